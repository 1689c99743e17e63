#pragma once
// GamepadInput: the window's game controllers, through SDL's game-controller layer (so the common
// pads are known by SDL's mapping database, and SDL_GAMECONTROLLERCONFIG adds others). Pads plugged
// in or pulled out while the game runs are opened and closed as they come; all of them drive the one
// Gamepad the game reads. Buttons go by their place on the pad, not by their printed letter, so
// "south" is the bottom face button on every make. Rumble requests shake every open pad.

#include <SDL2/SDL.h>

#include <map>

#include <glm/glm.hpp>

namespace fen {

class GamepadInput {
public:
    GamepadInput();
    GamepadInput(const GamepadInput&) = delete;
    GamepadInput& operator=(const GamepadInput&) = delete;
    ~GamepadInput();

    // Takes the controller events among the window's events; others are ignored.
    void handle(const SDL_Event& event);

private:
    void moveAxis(Uint8 axis, float value);
    void open(int deviceIndex);
    void close(SDL_JoystickID id);
    void rumble(float strength, float seconds);

    bool started = false;
    std::map<SDL_JoystickID, SDL_GameController*> pads;
    glm::vec2 left{0.0f};
    glm::vec2 right{0.0f};
};

}  // namespace fen
