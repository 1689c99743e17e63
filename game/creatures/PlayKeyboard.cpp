/*
 * Turns key and pad presses into clicks on the play screen's buttons. start builds a list that
 * ties each action's key and pad button to an on-screen button, and update goes through it each
 * frame, clicking what was pressed. At time scale zero only the separate resume binding is tested.
 */
#include "game/creatures/PlayKeyboard.h"

#include "game/state/PlayBindings.h"
#include "game/state/PlayState.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"
#include "platform/runtime/Time.h"

namespace fen {

void PlayKeyboard::start() {
    using Device = PlayBindings::Device;
    auto bind = [this](std::string_view action, const Ref<Button>& button, std::ptrdiff_t skill) {
        bindings.push_back({PlayBindings::boundTo(Device::Keyboard, action), PlayBindings::boundTo(Device::Pad, action),
                            button, skill});
    };
    // Emptying the list first keeps a repeated start from doubling each binding.
    bindings.clear();
    bind("Jump", jumpButton, -1);
    bind("Run", runButton, -1);
    bind("Attack", attackButton, -1);
    bind("Pick", pickButton, -1);
    bind("Pause", pauseButton, -1);
    // Skill i takes action 5 + i, so the first skill button gets actions[5]; buttons past the
    // fifth get no binding.
    for (std::size_t i = 0; i < skillButtons.size() && i < 5; ++i)
        bind(PlayBindings::actions[5 + i], skillButtons[i], static_cast<std::ptrdiff_t>(i));
    // Index 4 is the Pause binding, the fifth bind call above. Moving those calls would give
    // resume another action's key.
    resume = bindings[4];
    resume.button = resumeButton;
}

bool PlayKeyboard::pressed(const Binding& binding) {
    return binding.button && (Input::getKeyDown(binding.key) || Gamepad::pressedThisFrame(binding.padButton));
}

void PlayKeyboard::update() {
    if (Time::timeScale() == 0.0f) {
        if (pressed(resume)) resume.button->click();
        // Returning here keeps the press that resumes from also reaching the pause binding in the
        // same frame.
        return;
    }
    for (const Binding& binding : bindings) {
        if (binding.skill >= 0 && isSkillCovered(binding.skill)) continue;
        if (pressed(binding)) binding.button->click();
    }
}

// Without a current play state or a cover object the skill counts as uncovered, so its key works.
bool PlayKeyboard::isSkillCovered(std::ptrdiff_t index) {
    const PlayState* play = PlayState::current;
    const GameObject* cover = play ? play->skillCover(static_cast<std::size_t>(index)) : nullptr;
    return cover && cover->activeInHierarchy();
}

void PlayKeyboard::reflect(Reflection<PlayKeyboard>& r) {
    r.field("jumpButton", &PlayKeyboard::jumpButton)
        .field("runButton", &PlayKeyboard::runButton)
        .field("attackButton", &PlayKeyboard::attackButton)
        .field("skillButtons", &PlayKeyboard::skillButtons)
        .field("pickButton", &PlayKeyboard::pickButton)
        .field("pauseButton", &PlayKeyboard::pauseButton)
        .field("resumeButton", &PlayKeyboard::resumeButton);
}

}  // namespace fen
