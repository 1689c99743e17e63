#pragma once
// A runtime with one animal (AnimalController, Animator, Rigidbody) on flat ground, input cleared,
// frames run the way the engine will run them: input first, then the frame.

#include <cmath>
#include <functional>

#include "platform/anim/Animator.h"
#include "platform/animal/AnimalController.h"
#include "platform/input/Input.h"
#include "platform/physics/Ground.h"
#include "platform/physics/Rigidbody.h"
#include "tests/unit/platform/runtime/RuntimeFixture.h"

namespace fen::test {

class AnimalFixture : public RuntimeFixture {
protected:
    AnimalController* animal = nullptr;
    Animator* animator = nullptr;
    Rigidbody* body = nullptr;

    void SetUp() override {
        Input::reset();
        Ground::reset();
        RuntimeFixture::SetUp();
    }
    void TearDown() override {
        RuntimeFixture::TearDown();
        Ground::reset();
        Input::reset();
    }

    // Loads a scene with the animal "Wolf" at the origin facing +Z; `more` adds to the scene.
    void loadAnimal(std::function<void(Scene&)> more = {}) {
        loadBuilt([this, more](Scene& s) {
            GameObject& wolf = s.createRoot("Wolf");
            animal = &wolf.addComponent<AnimalController>();
            animator = &wolf.addComponent<Animator>();
            body = &wolf.addComponent<Rigidbody>();
            if (more) more(s);
        });
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            Input::beginFrame();
            runtime->frame(dt);
        }
    }
    void seconds(double s) { step(static_cast<int>(std::lround(s / dt))); }
    glm::vec3 position() const { return animal->transform().position(); }
    float yaw() const { return animal->transform().eulerAngles().y; }
};

}  // namespace fen::test
