#pragma once
// A gameplay-like scene built in code: the player's animal (with controller, animator, body, input
// component and its eight children, the skill effects hiding themselves), a camera and the sound
// cues. The gameplay controller is a stand-alone one set as the shared instance, so only the fields
// the input component reads are in play.

#include "game/creatures/AudioManager.h"
#include "game/creatures/BrenvikInput.h"
#include "game/creatures/DisabledParticals.h"
#include "game/gameplay/GameplayHandlerScript.h"
#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/input/OnScreenJoystick.h"
#include "platform/physics/Rigidbody.h"
#include "tests/unit/platform/runtime/StoreFixture.h"

namespace fen::test {

class PlayerFixture : public StoreFixture {
protected:
    GameplayHandlerScript game;
    GameObject* player = nullptr;
    GameObject* camera = nullptr;
    BrenvikInput* input = nullptr;
    AnimalController* controller = nullptr;
    Animator* animator = nullptr;
    AudioManager* sounds = nullptr;

    void SetUp() override {
        StoreFixture::SetUp();
        Input::reset();
        OnScreenJoystick::IsDis = false;
        OnScreenJoystick::DoubleDis = false;
        PlayState::current = &game;
    }
    void TearDown() override {
        StoreFixture::TearDown();
        PlayState::current = nullptr;
        Input::reset();
    }

    // Builds the scene; `parentName` and `playerName` place the animal as the rival or a cub.
    void loadPlayer(const std::string& parentName = "Players", const std::string& playerName = "Wolf",
                    int sceneIndex = 1) {
        loadBuilt(
            [&](Scene& s) {
                camera = &s.createRoot("Main Camera");
                game.cam = camera;
                GameObject& cues = s.createRoot("Sounds");
                sounds = &cues.addComponent<AudioManager>();
                sounds->AtackSound = &cues.createChild("Attack").addComponent<AudioSource>();
                sounds->JumpSound = &cues.createChild("Jump").addComponent<AudioSource>();
                player = &s.createRoot(parentName).createChild(playerName);
                animator = &player->addComponent<Animator>();
                player->addComponent<Rigidbody>();
                controller = &player->addComponent<AnimalController>();
                input = &player->addComponent<BrenvikInput>();
                for (int i = 0; i < 8; ++i) {
                    GameObject& child = player->createChild("Child" + std::to_string(i));
                    if (i >= 2) {
                        child.setActive(false);
                        if (i < 7) child.addComponent<DisabledParticals>();
                    }
                }
            },
            sceneIndex);
    }
    // A row of the input component on its own child object.
    InputRow& addRow(const std::string& name, const std::string& key, InputEdge edge = InputEdge::Held) {
        InputRow& row = player->createChild("Row " + name).addComponent<InputRow>();
        row.inputName = name;
        row.key = key;
        row.edge = edge;
        input->inputs.push_back(&row);
        return row;
    }
    int attackSounds() const { return sounds->AtackSound->playCount(); }
    int jumpSounds() const { return sounds->JumpSound->playCount(); }
};

}  // namespace fen::test
