/*
 * Feeds SDL's controller events into Gamepad and sends Gamepad's rumble requests back to the
 * hardware. The constructor starts the SDL subsystem and installs the rumble sink; from then on
 * handle() opens and closes pads and passes on buttons and sticks. The pads map owns the open pads
 * by instance id until removal or the destructor closes them. All pads write to the same left and
 * right values, so for each axis the last one moved wins.
 */
#include "platform/input/sdl/GamepadInput.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Gamepad.h"
#include "platform/runtime/Log.h"

namespace fen {

namespace {

const char* buttonName(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return "south";
        case SDL_CONTROLLER_BUTTON_B: return "east";
        case SDL_CONTROLLER_BUTTON_X: return "west";
        case SDL_CONTROLLER_BUTTON_Y: return "north";
        case SDL_CONTROLLER_BUTTON_START: return "start";
        case SDL_CONTROLLER_BUTTON_BACK: return "back";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "leftshoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "rightshoulder";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "dpup";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "dpdown";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "dpleft";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "dpright";
        default: return nullptr;
    }
}

// Sint16 reaches one further down than up: 32767 gives 1, while -32768 would give -1.00003 and is
// held at -1.
float axisValue(Sint16 raw) { return std::max(-1.0f, static_cast<float>(raw) / 32767.0f); }

}  // namespace

GamepadInput::GamepadInput() {
    // Positions, not labels: a pad that prints B where others print A still jumps with its bottom button.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // A failed start is not fatal; the flag keeps the destructor from quitting a subsystem that
    // never started.
    started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started) Log::warning(std::string("Game controllers are not available: ") + SDL_GetError());
    Gamepad::setRumbleSink([this](float strength, float seconds) { rumble(strength, seconds); });
}

GamepadInput::~GamepadInput() {
    // The sink captures this, so it has to go before the object does; the pads are then closed
    // while the subsystem still runs.
    Gamepad::setRumbleSink({});
    for (auto& [id, pad] : pads) SDL_GameControllerClose(pad);
    if (started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GamepadInput::handle(const SDL_Event& e) {
    switch (e.type) {
        // For an added device SDL puts a device index in which, but for a removed one the instance
        // id, hence the different parameters of open() and close().
        case SDL_CONTROLLERDEVICEADDED: open(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: close(e.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const char* name = buttonName(e.cbutton.button)) {
                if (e.type == SDL_CONTROLLERBUTTONDOWN)
                    Gamepad::press(name);
                else
                    Gamepad::release(name);
            }
            break;
        case SDL_CONTROLLERAXISMOTION: moveAxis(e.caxis.axis, axisValue(e.caxis.value)); break;
        default: break;
    }
}

// SDL's sticks have y down; the game's have y up.
void GamepadInput::moveAxis(Uint8 axis, float value) {
    // SDL reports one axis per event, so the other half of the stick comes from the stored value:
    // after x = 0.5, a y event of -0.25 sends (0.5, 0.25).
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: left.x = value; break;
        case SDL_CONTROLLER_AXIS_LEFTY: left.y = -value; break;
        case SDL_CONTROLLER_AXIS_RIGHTX: right.x = value; break;
        case SDL_CONTROLLER_AXIS_RIGHTY: right.y = -value; break;
        default: return;
    }
    Gamepad::setLeftStick(left);
    Gamepad::setRightStick(right);
}

void GamepadInput::open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        Log::warning(std::string("A game controller could not be opened: ") + SDL_GetError());
        return;
    }
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // SDL counts opens of the same pad, so closing a duplicate gives back only the extra open and
    // the stored pointer stays valid.
    if (!pads.emplace(id, pad).second) {
        // SDL announces pads that were already there when the subsystem started as well.
        SDL_GameControllerClose(pad);
        return;
    }
    const char* name = SDL_GameControllerName(pad);
    Log::info(std::string("Game controller connected: ") + (name ? name : "unnamed"));
}

// A pad pulled out mid-press would leave its buttons held: everything lets go.
void GamepadInput::close(SDL_JoystickID id) {
    auto it = pads.find(id);
    if (it == pads.end()) return;
    SDL_GameControllerClose(it->second);
    pads.erase(it);
    for (Uint8 button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button)
        if (const char* name = buttonName(button)) Gamepad::release(name);
    left = right = glm::vec2(0.0f);
    Gamepad::setLeftStick(left);
    Gamepad::setRightStick(right);
    Log::info("Game controller disconnected");
}

void GamepadInput::rumble(float strength, float seconds) {
    // Gamepad::rumble() has already limited the strength to 0..1, so the product fits a Uint16: 1
    // gives 65535 and 0.5 gives 32768. A time of 0.25 s becomes 250 ms.
    auto level = static_cast<Uint16>(std::lround(strength * 65535.0f));
    auto ms = static_cast<Uint32>(std::lround(seconds * 1000.0f));
    for (auto& [id, pad] : pads) SDL_GameControllerRumble(pad, level, level, ms);
}

}  // namespace fen
