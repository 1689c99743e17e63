#pragma once
// DestroyScript: a one-shot effect object that removes itself one second after it starts.

#include "platform/core/ComponentRegistry.h"

namespace fen {

class DestroyScript : public Component {
public:
    void start() override;

    static void reflect(Reflection<DestroyScript>& r);
};

}  // namespace fen
