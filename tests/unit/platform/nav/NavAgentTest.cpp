/*
 * Checks how one navigation agent moves from frame to frame: arriving, speeding up, turning,
 * standing still, being copied and following a Steering. The scene holds only the agent, which
 * starts at the origin facing +z. Tests set its public fields and a destination, run frames, 64 to
 * the second, and read the transform back. One test installs a height field in the static Ground,
 * so TearDown resets it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Ground.h"
#include "tests/unit/platform/runtime/RuntimeFixture.h"

namespace fen::test {
namespace {

class NavAgentTest : public RuntimeFixture {
protected:
    NavAgent* agent = nullptr;

    void SetUp() override {
        RuntimeFixture::SetUp();
        loadBuilt([this](Scene& s) { agent = &s.createRoot("Deer").addComponent<NavAgent>(); });
    }
    void TearDown() override {
        Ground::reset();
        RuntimeFixture::TearDown();
    }
    glm::vec3 position() const { return agent->transform().position(); }
    // Leaves height out, so the result is the distance over the ground plan whatever the terrain
    // does.
    float flatDistanceTo(glm::vec3 p) const { return std::hypot(position().x - p.x, position().z - p.z); }
};

// One row of the arrival test. finalDistance equals stoppingDistance unless the agent already
// starts closer than that, in which case it is the starting distance.
struct Arrival {
    const char* name;
    glm::vec3 destination;
    float stoppingDistance;
    float finalDistance;
};

class NavAgentArrivalTest : public NavAgentTest, public ::testing::WithParamInterface<Arrival> {};

TEST_P(NavAgentArrivalTest, ReachesTheDestinationAndStopsAtTheStoppingDistance) {
    const Arrival& c = GetParam();
    agent->stoppingDistance = c.stoppingDistance;
    agent->SetDestination(c.destination);
    frames(64 * 10);
    EXPECT_NEAR(flatDistanceTo(c.destination), c.finalDistance, 1e-3f);
    EXPECT_NEAR(agent->remainingDistance(), c.finalDistance, 1e-3f);
    glm::vec3 settled = position();
    frames(30);
    // Compared exactly, since an agent that has arrived must not creep or tremble by even a
    // rounding error.
    EXPECT_EQ(position(), settled);
    EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
}

// In the last row the agent starts 1 m from its goal with a stopping distance of 2, so it must
// stay put and end 1 m away, not back off to 2.
INSTANTIATE_TEST_SUITE_P(Stops, NavAgentArrivalTest,
                         ::testing::Values(Arrival{"OnTheSpot", {10, 0, 5}, 0.0f, 0.0f},
                                           Arrival{"ShortOfIt", {-12, 0, 3}, 2.0f, 2.0f},
                                           Arrival{"AlreadyWithinReach", {1, 0, 0}, 2.0f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavAgentTest, AcceleratesUpToItsSpeedAndNoFurther) {
    agent->speed = 4.0f;
    agent->acceleration = 8.0f;
    // Far enough that slowing down for the goal cannot affect the two seconds measured here.
    agent->SetDestination({100, 0, 0});
    frames(1);
    // The speed is raised before the step is taken: after one frame it is 8 * dt, and moving at
    // that speed for dt gives 8 * dt * dt. Moving first would leave the agent at 0.
    EXPECT_NEAR(position().x, 8.0f * dt * dt, 1e-5f);
    // Reaching 4 m/s at 8 m/s² takes half a second, or 32 frames, so the 64 frames after these run
    // wholly at full speed and cover 4 m.
    frames(64);
    float before = position().x;
    frames(64);
    EXPECT_NEAR(position().x - before, 4.0f, 1e-3f);
    EXPECT_NEAR(glm::length(agent->velocity()), 4.0f, 1e-4f);
}

TEST_F(NavAgentTest, WalksOnTheGroundAndTurnsTowardsItsHeading) {
    Ground::setHeightField([](float x, float z) { return 0.25f * x + 0.1f * z; });
    agent->angularSpeed = 90.0f;
    agent->SetDestination({20, 0, 0});
    // Turning from +z to +x takes a second at 90 degrees a second; half-way it faces 45 degrees.
    frames(32);
    EXPECT_NEAR(agent->transform().eulerAngles().y, 45.0f, 0.5f);
    frames(64 * 8);
    EXPECT_NEAR(position().y, Ground::heightAt(position().x, position().z), 1e-4f);
    EXPECT_NEAR(position().x, 20.0f, 1e-3f);
    EXPECT_NEAR(agent->transform().eulerAngles().y, 90.0f, 1e-3f);
    // The ground climbs along x, yet the agent stays upright: only its heading turns, and the
    // slope shows in its height alone.
    EXPECT_NEAR(agent->transform().eulerAngles().x, 0.0f, 1e-3f);
}

TEST_F(NavAgentTest, StandsStillWhenDisabledStoppedOrWithoutADestination) {
    frames(10);
    EXPECT_EQ(position(), glm::vec3(0.0f));
    agent->SetDestination({10, 0, 0});
    agent->setEnabled(false);
    frames(20);
    EXPECT_EQ(position(), glm::vec3(0.0f));
    agent->setEnabled(true);
    agent->isStopped = true;
    frames(20);
    EXPECT_EQ(position(), glm::vec3(0.0f));
    // No new destination is given. The one set before disabling has to survive both the disabling
    // and the stop.
    agent->isStopped = false;
    frames(20);
    EXPECT_GT(position().x, 0.0f);
}

TEST_F(NavAgentTest, CopiesKeepWhetherADestinationWasGiven) {
    // The order matters: this copy is taken before the destination is set and the next one after
    // it, so only the second has somewhere to go.
    GameObject& idle = instantiate(agent->gameObject());
    agent->SetDestination({5, 0, 0});
    GameObject& walking = instantiate(agent->gameObject());
    frames(64 * 4);
    EXPECT_EQ(idle.transform().position(), glm::vec3(0.0f));
    EXPECT_NEAR(walking.transform().position().x, 5.0f, 1e-3f);
}

TEST_F(NavAgentTest, FollowsTheWaypointsOfItsSteering) {
    // A way round an obstacle: first to (0, 0, 10), then on to the destination.
    struct Detour : Steering {
        glm::vec3 nextWaypoint(const glm::vec3& position, const glm::vec3& destination) const override {
            // The small slack lets the corner count as reached when rounding leaves the agent just
            // short of z = 10. Without it the agent could be sent to the corner for ever.
            return position.z < 10.0f - 1e-4f ? glm::vec3(0, 0, 10) : destination;
        }
        float remainingDistance(const glm::vec3& position, const glm::vec3& destination) const override {
            // Measured along the bend: from the origin to (10, 0, 10) it is 10 + 10 = 20, where a
            // straight line would give about 14.1.
            glm::vec3 corner(0, 0, 10);
            return position.z < 10.0f - 1e-4f ? glm::distance(position, corner) + glm::distance(corner, destination)
                                              : glm::distance(position, destination);
        }
    };
    agent->setSteering(std::make_shared<Detour>());
    agent->SetDestination({10, 0, 10});
    frames(64 * 3);
    // Three seconds in, x is still 0, so the agent is following the first leg and not cutting
    // across to the destination.
    EXPECT_NEAR(position().x, 0.0f, 1e-4f);
    frames(64 * 6);
    EXPECT_NEAR(glm::distance(position(), glm::vec3(10, 0, 10)), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace fen::test
