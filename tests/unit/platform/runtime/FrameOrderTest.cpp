// The frame's phases in the order the game relies on: a scene load's commit, pending starts,
// physics (with its trigger events), updates, scheduled calls, routines, late updates, render,
// destruction and the store's commit. Every phase writes one line into a journal.

#include <gtest/gtest.h>

#include <mutex>

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/unit/platform/runtime/RuntimeFixture.h"

namespace fen::test {

using Journal = std::vector<std::string>;

// Notes every call it gets; in its first update it schedules a call, starts a routine and moves
// the visitor into its trigger, in its second it marks the doomed object for destruction.
class PhaseJournal : public Component {
public:
    static inline Journal journal;
    Ref<GameObject> visitor;
    Ref<GameObject> doomed;

    void start() override { journal.push_back("start"); }
    void update() override {
        journal.push_back("update");
        if (++updates == 1) {
            invoke("Scheduled", 0.0f);
            startCoroutine(Stepper());
            visitor->transform().setPosition(transform().position());
        } else if (updates == 2) {
            destroy(*doomed);
        }
    }
    void lateUpdate() override { journal.push_back("lateUpdate"); }
    void onTriggerEnter(Collider&) override { journal.push_back("trigger enter"); }
    void Scheduled() { journal.push_back("scheduled call"); }

    static void reflect(Reflection<PhaseJournal>& r) { r.method("Scheduled", &PhaseJournal::Scheduled); }

private:
    Routine Stepper() {
        for (;;) {
            co_await NextFrame();
            journal.push_back("routine");
        }
    }
    int updates = 0;
};

class DoomedJournal : public Component {
public:
    void onDestroy() override { PhaseJournal::journal.push_back("destroy"); }
    static void reflect(Reflection<DoomedJournal>&) {}
};

namespace {

class FrameOrderTest : public RuntimeFixture {
protected:
    PhysicsWorld physics;

    // The journals are this file's own components, registered once for the whole run.
    static void SetUpTestSuite() {
        static std::once_flag once;
        std::call_once(once, [] {
            ComponentRegistry::add<PhaseJournal>("PhaseJournal");
            ComponentRegistry::add<DoomedJournal>("DoomedJournal");
        });
    }

    void SetUp() override {
        RuntimeFixture::SetUp();
        PhaseJournal::journal.clear();
        runtime->setPhysicsStep([this] {
            PhaseJournal::journal.push_back("physics");
            physics.step();
        });
        runtime->setRenderStep([] { PhaseJournal::journal.push_back("render"); });
        runtime->setCommitStep([] { PhaseJournal::journal.push_back("commit"); });
    }
};

TEST_F(FrameOrderTest, EveryPhaseRunsInTheDesignedOrder) {
    loadBuilt([](Scene& s) {
        GameObject& watcher = s.createRoot("Watcher");
        auto& phases = watcher.addComponent<PhaseJournal>();
        auto& trigger = watcher.addComponent<SphereCollider>();
        trigger.isTrigger = true;
        GameObject& visitor = s.createRoot("Visitor");
        visitor.transform().setPosition({50.0f, 0.0f, 0.0f});
        visitor.addComponent<Rigidbody>();
        visitor.addComponent<SphereCollider>();
        GameObject& doomed = s.createRoot("Doomed");
        doomed.addComponent<DoomedJournal>();
        phases.visitor = &visitor;
        phases.doomed = &doomed;
    });
    EXPECT_EQ(PhaseJournal::journal,
              (Journal{"commit", "start", "physics", "update", "lateUpdate", "render", "commit"}))
        << "the loading frame: the load commits, then the new scene's first frame";

    PhaseJournal::journal.clear();
    frames(1);
    EXPECT_EQ(PhaseJournal::journal, (Journal{"physics", "trigger enter", "update", "scheduled call", "routine",
                                              "lateUpdate", "render", "destroy", "commit"}));

    PhaseJournal::journal.clear();
    frames(1);
    EXPECT_EQ(PhaseJournal::journal, (Journal{"physics", "update", "routine", "lateUpdate", "render", "commit"}));
}

}  // namespace
}  // namespace fen::test
