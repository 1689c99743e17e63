#pragma once
// InputRow: one configured button row of an animal's input component (the `inputs` of BrenvikInput):
// the controller input it feeds ("Jump", "Attack1", "Speed1", ...), where its button comes from (a
// keyboard key or a named virtual button) and which edge of it counts. A row sits alone on its own
// object, so a scene names each row by the object's path; an inactive row reads as false.

#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"

namespace fen {

enum class InputSource { Key, VirtualButton };
const std::vector<std::string>& enumNames(InputSource);

// Held: while the button is down; Down / Up: in the frame it is pressed / released.
enum class InputEdge { Held, Down, Up };
const std::vector<std::string>& enumNames(InputEdge);

class InputRow : public Component {
public:
    bool active = true;
    std::string inputName;
    InputSource source = InputSource::Key;
    std::string button;
    std::string key;
    InputEdge edge = InputEdge::Held;

    // The row's state in this frame: false while inactive.
    bool state() const;

    static void reflect(Reflection<InputRow>& r);
};

}  // namespace fen
