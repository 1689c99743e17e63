/*
 * Walks navigation agents through a physics scene and checks where they end, how fast they get
 * there and how often NavWorld plans for them. SetUp fixes the play area before it loads the
 * scene, and each test then gives a destination, runs frames and reads back the position, the log
 * or the plan counter. The play area is static state in Ground, so TearDown resets it for the next
 * test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavWorld.h"
#include "platform/physics/Ground.h"
#include "tests/unit/platform/physics/PhysicsFixture.h"

namespace fen::test {
namespace {

constexpr float rockHalf = 3.0f;

// How far (x, z) lies outside the rock standing at the origin (negative inside).
float outsideRock(const glm::vec3& p) {
    // Beyond a face this holds the overshoot on each axis: (5, 4) gives (2, 1) and a distance of
    // about 2.24. Inside the rock both parts are zero.
    glm::vec2 d = glm::max(glm::abs(glm::vec2(p.x, p.z)) - glm::vec2(rockHalf), glm::vec2(0.0f));
    // Inside the rock this is minus the distance to the nearest face: (1, 0.5) gives max(-2, -2.5)
    // = -2. Outside it is capped at 0, so only one of the two terms ever counts.
    float inside = std::min(std::max(std::abs(p.x) - rockHalf, std::abs(p.z) - rockHalf), 0.0f);
    return glm::length(d) + inside;
}

// A 40 m plain with a rock in the middle and a walled yard (an island) round (12, 12).
class DetourSteeringTest : public PhysicsFixture {
protected:
    NavAgent* agent = nullptr;

    void SetUp() override {
        PhysicsFixture::SetUp();
        Ground::setPlayArea(Ground::Area{{-20, -20}, {20, 20}});
        loadBuilt([this](Scene& s) {
            solid(s, "Rock", {0, 1, 0}, {2 * rockHalf, 2, 2 * rockHalf});
            // Sizes are full edge lengths. The south and north walls cover x from 5.5 to 18.5, and
            // the side walls fill z from 6.5 to 17.5 between them, so the ring has no gap and its
            // outer faces lie at 5.5 and 18.5 on both axes.
            solid(s, "South wall", {12, 1, 6}, {13, 2, 1});
            solid(s, "North wall", {12, 1, 18}, {13, 2, 1});
            solid(s, "West wall", {6, 1, 12}, {1, 2, 11});
            solid(s, "East wall", {18, 1, 12}, {1, 2, 11});
            GameObject& deer = s.createRoot("Deer");
            deer.transform().setPosition({-10, 0, 0.5f});
            agent = &deer.addComponent<NavAgent>();
        });
    }
    void TearDown() override {
        Ground::reset();
        PhysicsFixture::TearDown();
    }
    static void solid(Scene& s, const char* name, glm::vec3 position, glm::vec3 size) {
        at(s.createRoot(name), position).addComponent<BoxCollider>().setSize(size);
    }
    glm::vec3 position() const { return agent->transform().position(); }
};

TEST_F(DetourSteeringTest, WalksRoundTheRockAtItsSpeedAndStopsAtTheStoppingDistance) {
    agent->speed = 4.0f;
    agent->stoppingDistance = 1.0f;
    glm::vec3 goal(10, 0, -0.5f);
    agent->SetDestination(goal);
    ASSERT_TRUE(NavWorld::mesh());
    float closest = 1e9f;
    glm::vec3 last = position();
    // Twelve seconds at 4 m/s would cover 48 m, over twice the straight distance of about 20 m, so
    // the agent has time to go round and settle.
    for (int i = 0; i < 64 * 12; ++i) {
        frames(1);
        closest = std::min(closest, outsideRock(position()));
        // Checked on every frame, because a jump past the rock could still end at the right place.
        // The limit is one frame's walk plus a little rounding.
        EXPECT_LE(glm::distance(position(), last), agent->speed * dt + 1e-3f) << "frame " << i;
        last = position();
    }
    EXPECT_GT(closest, 0.0f) << "the agent never enters the rock";
    EXPECT_NEAR(glm::distance(glm::vec2(position().x, position().z), glm::vec2(goal.x, goal.z)), 1.0f, 0.05f);
    EXPECT_NEAR(agent->remainingDistance(), 1.0f, 0.05f);
    EXPECT_EQ(Log::lines().size(), 0u);
}

TEST_F(DetourSteeringTest, AGoalItCannotReachLeadsToTheNearestReachablePointOrNowhere) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        glm::vec3 goal;
        // Where the agent should end (x, z), within `tolerance`.
        glm::vec2 expected;
        float tolerance;
    };
    // Goals in the rock or past the edge end one agent radius away from the face or border. A
    // tolerance of 0 marks the yard row, which is checked by the other branch and leaves its
    // expected point unused. The NaN goal must leave the agent at its start.
    const Case cases[] = {
        {"inside the rock", {-2.5f, 0, 0.5f}, {-rockHalf - NavMeshBuilder::agentRadius, 0.5f}, 0.7f},
        {"beyond the edge", {-60, 0, 0.5f}, {-20 + NavMeshBuilder::agentRadius, 0.5f}, 0.7f},
        {"inside the walled yard", {12, 0, 12}, {0, 0}, 0.0f},
        {"not a number", {nan, 0, nan}, {-10, 0.5f}, 1e-4f},
    };
    for (const Case& c : cases) {
        // The cases share one agent, so each begins from the same spot and with an empty log;
        // otherwise a result would depend on the row before it.
        agent->transform().setPosition({-10, 0, 0.5f});
        Log::clear();
        agent->SetDestination(c.goal);
        frames(64 * 15);
        glm::vec2 at(position().x, position().z);
        if (c.tolerance > 0.0f) {
            EXPECT_NEAR(glm::distance(at, c.expected), 0.0f, c.tolerance) << c.name;
        } else {
            bool outsideYard = at.x < 5.5f || at.x > 18.5f || at.y < 5.5f || at.y > 18.5f;
            EXPECT_TRUE(outsideYard) << c.name << ": " << at.x << ", " << at.y;
            // At the ring: the wall's outer face is 6.5 away, its outer corners 9.2; the search picks the
            // reachable polygon it judges nearest by where it entered it, which may be a corner's.
            EXPECT_LT(glm::distance(at, glm::vec2(12, 12)), 6.5f + 2.0f * NavMeshBuilder::agentRadius + 3.0f)
                << c.name << ": it waits at the wall";
        }
        glm::vec3 settled = position();
        frames(30);
        EXPECT_LT(glm::distance(position(), settled), 1e-3f) << c.name << ": it stays there";
        EXPECT_EQ(Log::lines().size(), 0u) << c.name << ": no line per frame";
    }
}

TEST_F(DetourSteeringTest, AnAgentStandingInsideTheRockIsSetDownOutsideWithOneLogLine) {
    // This point is 2 m inside the nearest face, so outsideRock starts at -2 and has to become
    // positive within three frames.
    agent->transform().setPosition({1, 0, 0.5f});
    agent->SetDestination({10, 0, 10});
    frames(3);
    EXPECT_GT(outsideRock(position()), 0.0f);
    EXPECT_LT(outsideRock(position()), 1.5f) << "set down on the nearest point, not thrown across the map";
    // Two more seconds of walking show that the message is written once for the event and not once
    // per frame.
    frames(64 * 2);
    EXPECT_EQ(Log::count("stood off the navigation mesh"), 1u);
    EXPECT_EQ(Log::lines().size(), 1u);
}

TEST_F(DetourSteeringTest, PathLengthIsTheWayRoundAndAbsentWithoutAWay) {
    EXPECT_FALSE(agent->pathLength()) << "no destination";
    agent->SetDestination({10, 0, -0.5f});
    frames(1);
    std::optional<float> length = agent->pathLength();
    ASSERT_TRUE(length);
    // About 20.02 m. The rock blocks that line, so the planned way must be at least half a metre
    // longer.
    float straight = glm::distance(glm::vec2(-10, 0.5f), glm::vec2(10, -0.5f));
    EXPECT_GT(*length, straight + 0.5f) << "round the rock";
    // The agent has already had a frame to move, so the comparison path starts from where it is
    // now and not from its first position.
    EXPECT_NEAR(*length, NavWorld::mesh()->findPath(position(), {10, 0, -0.5f}).length(), 0.3f);
    agent->isStopped = true;
    EXPECT_FALSE(agent->pathLength());
    // Cleared again so that the NaN goal is the only reason left for having no length.
    agent->isStopped = false;
    agent->SetDestination({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    frames(1);
    EXPECT_FALSE(agent->pathLength());
}

TEST_F(DetourSteeringTest, PlansAreSpreadOverFramesAndRepeatedOnlyForAGoalMovedByAMetre) {
    std::vector<NavAgent*> herd;
    // Three times one frame's share, so the plans cannot all be made at once and need at least
    // three frames.
    for (int i = 0; i < 3 * NavWorld::plansPerFrame; ++i) {
        GameObject& copy = instantiate(agent->gameObject());
        // Rows of twenty, half a metre apart: copy 25 stands at x = -15 + 2.5 = -12.5 and z = -15
        // + 1 = -14.
        copy.transform().setPosition(
            {-15.0f + 0.5f * static_cast<float>(i % 20), 0, -15.0f + static_cast<float>(i / 20)});
        herd.push_back(copy.getComponent<NavAgent>());
    }
    // Run before the positions are recorded, so that anything this frame does to the new copies is
    // not taken for walking.
    frames(1);
    for (std::size_t i = 0; i < herd.size(); ++i) herd[i]->SetDestination({15, 0, 15 - 0.1f * static_cast<float>(i)});
    std::vector<glm::vec3> before;
    for (NavAgent* a : herd) before.push_back(a->transform().position());
    frames(1);
    int moved = 0;
    // An agent still waiting for its plan stays exactly where it was, so the number that moved
    // shows how many plans the frame made.
    for (std::size_t i = 0; i < herd.size(); ++i) moved += herd[i]->transform().position() != before[i];
    EXPECT_EQ(moved, NavWorld::plansPerFrame) << "one frame's share of plans";
    // With the frame above this makes four, one more than the three that the herd's plans need.
    frames(3);
    for (NavAgent* a : herd) EXPECT_TRUE(a->pathLength()) << "every agent has its way a few frames later";
}

TEST_F(DetourSteeringTest, AGoalNudgedByLessThanAMetreKeepsTheWayAndAFartherMovePlansAgain) {
    agent->SetDestination({10, 0, -5});
    // Lets the first plan be made before the loop starts counting.
    frames(2);
    struct Move {
        glm::vec3 goal;
        std::uint64_t plans;
    };
    // Distance counts from the goal last planned for, not from the last goal given. The first two
    // moves lie 0.5 m and about 0.72 m from (10, -5) and keep the way. The third is only about
    // 0.72 m from the second but 1.2 m from (10, -5), so it plans again.
    const Move moves[] = {{{10.4f, 0, -5.3f}, 0}, {{10.6f, 0, -5.4f}, 0}, {{11.2f, 0, -5.0f}, 1}, {{14, 0, -12}, 1}};
    for (const Move& m : moves) {
        std::uint64_t before = NavWorld::plansMade();
        agent->SetDestination(m.goal);
        frames(1);
        EXPECT_EQ(NavWorld::plansMade() - before, m.plans) << m.goal.x << ", " << m.goal.z;
        // This holds for the moves without a plan too: the kept way has its end shifted to the new
        // goal, or the agent would stop up to a metre off.
        glm::vec3 end = agent->wayEnd();
        EXPECT_LT(glm::distance(glm::vec2(end.x, end.z), glm::vec2(m.goal.x, m.goal.z)), 1e-3f)
            << "the way ends at the moved goal";
    }
    frames(64 * 10);
    EXPECT_LT(glm::distance(glm::vec2(position().x, position().z), glm::vec2(14, -12)), 0.05f);
}

}  // namespace
}  // namespace fen::test
