#pragma once
// FloatingNotice: a short notice copied from a template ("Not enough diamonds") that removes itself
// a set time after it is shown. The template itself stays hidden and never removes itself.

#include "platform/core/ComponentRegistry.h"

namespace fen {

class FloatingNotice : public Component {
public:
    float lifetime = 2.0f;

    void start() override;

    static void reflect(Reflection<FloatingNotice>& r);
};

}  // namespace fen
