#pragma once
// ButtonState: one key or virtual button as the game reads it in a frame. Requests (press, release,
// tap) may come at any time between frames; beginFrame() turns them into the frame's state, so every
// reader in a frame sees the same held flag and the same edges.

namespace fen {

class ButtonState {
public:
    void press() { requested = true; }
    void release() { requested = false; }
    // Held for exactly the next frame (if not held already), released in the one after.
    void tap() { tapRequested = true; }

    // Called once at the start of each frame, before any component reads the state.
    void beginFrame() {
        heldBefore = heldNow;
        heldNow = requested || tapRequested;
        tapRequested = false;
    }

    bool held() const { return heldNow; }
    bool pressedThisFrame() const { return heldNow && !heldBefore; }
    bool releasedThisFrame() const { return !heldNow && heldBefore; }

private:
    bool requested = false;
    bool tapRequested = false;
    bool heldNow = false;
    bool heldBefore = false;
};

}  // namespace fen
