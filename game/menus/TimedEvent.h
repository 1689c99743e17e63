#pragma once
// TimedEvent: runs its calls a set time after its object is shown, as the end event of an
// animation clip would. It starts over each time the object is shown and is dropped when the object
// is hidden first (an intro that is skipped never reaches its end). A delay of 0 runs the calls in
// the next frame, after every component of a freshly loaded scene has started.

#include <vector>

#include "platform/core/CallBinding.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Routine.h"

namespace fen {

class TimedEvent : public Component {
public:
    float delay = 0.0f;
    std::vector<CallBinding> calls;

    void onEnable() override;

    static void reflect(Reflection<TimedEvent>& r);

private:
    Routine runAfterDelay();
};

}  // namespace fen
