#pragma once
// A runtime with a physics world stepped in each frame, and a component that writes the trigger
// events its object receives into a journal: "<object> enter <other collider's object>".

#include <memory>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/unit/platform/runtime/RuntimeFixture.h"

namespace fen::test {

class TriggerLog : public Component {
public:
    static inline std::vector<std::string> journal;

    void onTriggerEnter(Collider& other) override { note("enter", other); }
    void onTriggerExit(Collider& other) override { note("exit", other); }

private:
    void note(const char* what, Collider& other) {
        journal.push_back(gameObject().name + " " + what + " " + other.gameObject().name);
    }
};

class PhysicsFixture : public RuntimeFixture {
protected:
    std::unique_ptr<PhysicsWorld> world;

    void SetUp() override {
        RuntimeFixture::SetUp();
        TriggerLog::journal.clear();
        world = std::make_unique<PhysicsWorld>();
        runtime->setPhysicsStep([this] { world->step(); });
        runtime->setSettleStep([this] { world->settle(); });
    }
    void TearDown() override {
        RuntimeFixture::TearDown();
        world.reset();
    }

    // Runs frames and returns the events they delivered.
    std::vector<std::string> eventsOver(int count) {
        TriggerLog::journal.clear();
        frames(count);
        return TriggerLog::journal;
    }

    static GameObject& at(GameObject& o, glm::vec3 position) {
        o.transform().setPosition(position);
        return o;
    }
    // An object with a rigid body and a small solid sphere, like the player's animal.
    static GameObject& mover(Scene& s, const std::string& name, glm::vec3 position) {
        GameObject& o = at(s.createRoot(name), position);
        o.addComponent<Rigidbody>();
        o.addComponent<SphereCollider>().setRadius(0.25f);
        o.addComponent<TriggerLog>();
        return o;
    }
    static GameObject& sphereTrigger(Scene& s, const std::string& name, glm::vec3 position, float radius = 1.0f) {
        GameObject& o = at(s.createRoot(name), position);
        auto& c = o.addComponent<SphereCollider>();
        c.setRadius(radius);
        c.isTrigger = true;
        o.addComponent<TriggerLog>();
        return o;
    }
};

}  // namespace fen::test
