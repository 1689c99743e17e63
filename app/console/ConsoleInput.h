#pragma once
// ConsoleInput: what the `axis` and `key` commands drive. The input layer plugs its implementation
// in with use(); until one is plugged in, both commands report that input is not available yet.

#include <string>

namespace fen {

enum class KeyAction { Down, Up, Tap };

class ConsoleInput {
public:
    virtual ~ConsoleInput() = default;
    // Holds the axis ("Horizontal", "Vertical", "Mouse X", "Mouse Y") at `value` until changed.
    virtual void holdAxis(const std::string& axis, float value) = 0;
    // Holds, releases, or presses for one frame a key ("Space", "P", "Escape", letters, digits).
    virtual void key(const std::string& key, KeyAction action) = 0;

    // Not owned; nullptr unplugs it. Main thread only.
    static void use(ConsoleInput* input) { plugged = input; }
    static ConsoleInput* current() { return plugged; }

private:
    static inline ConsoleInput* plugged = nullptr;
};

}  // namespace fen
