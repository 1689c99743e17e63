#pragma once
// UiState: what the pointer has done to the screens, which the drawing shows.

#include <vector>

namespace fen {

class GameObject;
class InputField;

struct UiState {
    std::vector<const GameObject*> pressed;
    const InputField* focused = nullptr;
    bool caretOn = false;
    // The control the keyboard or pad has the focus on, ringed; nullptr shows no ring.
    const GameObject* focusRing = nullptr;
};

}  // namespace fen
