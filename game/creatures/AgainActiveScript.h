#pragma once
// AgainActiveScript: brings back child 0 of its object (a killed animal in the free mode) a random
// whole number of seconds, 15 to 19, after the component is enabled; then it disables itself, so it
// fires once per enabling.

#include "platform/core/ComponentRegistry.h"

namespace fen {

class AgainActiveScript : public Component {
public:
    void onEnable() override;
    void Active();

    static void reflect(Reflection<AgainActiveScript>& r);
};

}  // namespace fen
