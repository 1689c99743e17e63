#pragma once
// CheethaScript: a marker component that scenes attach to some animals; it has no behaviour.

#include "platform/core/ComponentRegistry.h"

namespace fen {

class CheethaScript : public Component {
public:
    static void reflect(Reflection<CheethaScript>& r);
};

}  // namespace fen
