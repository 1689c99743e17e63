/*
 * Checks where a CharacterBody ends up among solids, other characters, sloping ground and the edge
 * of the play area. The tests build a scene with loadBuilt, then drive it by a direct slide call,
 * by whole frames in which an AnimalController supplies the movement, or by setting a transform
 * and stepping the world. Ground and Input hold static state, so the fixture resets both before
 * and after a test; a height field or play area is set before the scene is loaded.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/animal/AnimalController.h"
#include "platform/input/Input.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/Ground.h"
#include "tests/unit/platform/physics/PhysicsFixture.h"

namespace fen::test {
namespace {

constexpr float radius = 0.3f;
constexpr float runSpeed = 8.0f;
// The longest frame the game runs.
constexpr float longestFrame = 0.1f;

class CharacterTest : public PhysicsFixture {
protected:
    void SetUp() override {
        Ground::reset();
        Input::reset();
        PhysicsFixture::SetUp();
    }
    void TearDown() override {
        PhysicsFixture::TearDown();
        Ground::reset();
        Input::reset();
    }

    static CharacterBody& character(Scene& s, const std::string& name, glm::vec3 at) {
        GameObject& o = at_(s.createRoot(name), at);
        auto& body = o.addComponent<CharacterBody>();
        body.radius = radius;
        body.height = 1.0f;
        return body;
    }
    // A running animal facing +Z.
    static AnimalController& runner(Scene& s, glm::vec3 at) {
        CharacterBody& body = character(s, "Wolf", at);
        body.gameObject().addComponent<Animator>();
        auto& animal = body.gameObject().addComponent<AnimalController>();
        animal.runSpeed = runSpeed;
        animal.setInput("Speed3", true);
        // Given once and not repeated: the tests rely on this one command lasting for as many as
        // 272 frames.
        animal.Move({0, 0, 1}, false);
        return animal;
    }
    static void wall(Scene& s, glm::vec3 centre, glm::vec3 size) {
        // The size is the full extent, half of it on either side of the centre: centre x 2 with
        // size 1 puts the near face at 1.5.
        at_(s.createRoot("Wall"), centre).addComponent<BoxCollider>().setSize(size);
    }
    static void trunk(Scene& s, glm::vec3 foot, float trunkRadius) {
        auto& c = at_(s.createRoot("Trunk"), foot + glm::vec3(0, 2, 0)).addComponent<CapsuleCollider>();
        c.setRadius(trunkRadius);
        c.setHeight(4.0f);
    }
    static void rock(Scene& s, glm::vec3 centre, float rockRadius) {
        at_(s.createRoot("Rock"), centre).addComponent<SphereCollider>().setRadius(rockRadius);
    }
    static GameObject& at_(GameObject& o, glm::vec3 p) { return at(o, p); }

    glm::vec3 positionOf(const std::string& name) { return scene().findRoot(name)->transform().position(); }
};

struct SlideCase {
    const char* name;
    glm::vec3 to;
    glm::vec3 expected;
};

class CharacterSlideTest : public CharacterTest, public ::testing::WithParamInterface<SlideCase> {};

// A wall whose near face is the plane x = 1.5, and a trunk 0.25 thick standing at (0, 3).
TEST_P(CharacterSlideTest, EndsWhereTheObstaclesLetIt) {
    const SlideCase& c = GetParam();
    CharacterBody* body = nullptr;
    loadBuilt([&](Scene& s) {
        body = &character(s, "Wolf", {0, 0, 0});
        wall(s, {2, 1, 0}, {1, 2, 40});
        trunk(s, {0, 0, 3}, 0.25f);
    });
    glm::vec3 reached = body->slide({0, 0, 0}, c.to);
    EXPECT_NEAR(reached.x, c.expected.x, 0.02f);
    EXPECT_NEAR(reached.z, c.expected.z, 0.02f);
}

// A blocked character's centre stays one radius short of the surface: 1.5 - 0.3 = 1.2 at the wall,
// 3 - 0.25 - 0.3 = 2.45 at the trunk. In the broken case a NaN in the result would fail as well,
// since EXPECT_NEAR accepts no NaN, so the start has to come back.
INSTANTIATE_TEST_SUITE_P(
    Obstacles, CharacterSlideTest,
    ::testing::Values(SlideCase{"FreeWay", {1, 0, -1}, {1, 0, -1}},
                      // Into the wall at 45 degrees: the part along the wall goes on, the part into it stops.
                      SlideCase{"SlidesAlongTheWall", {3, 0, -3}, {1.5f - radius, 0, -3}},
                      SlideCase{"StopsAtTheTrunk", {0, 0, 5}, {0, 0, 3 - 0.25f - radius}},
                      // Far past the wall in one call: still stopped at its face.
                      SlideCase{"NeverPassesTheWall", {30, 0, 0}, {1.5f - radius, 0, 0}},
                      SlideCase{"BrokenTargetMovesNothing", {std::nanf(""), 0, 1}, {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterTest, RunningAtTopSpeedOverTheLongestFrameNeverPassesAThinWall) {
    AnimalController* animal = nullptr;
    loadBuilt([&](Scene& s) {
        animal = &runner(s, {0, 0, 0});
        // 10 cm thick, its near face 0.55 ahead: one frame's run (0.8 m) would carry the wolf through.
        wall(s, {0, 1, 0.6f}, {4, 2, 0.1f});
    });
    // The frame length is passed by hand to get the full 0.1 s. Five such frames would cover 4 m
    // at full speed, but the centre has to stay at 0.55 - 0.3 = 0.25.
    for (int i = 0; i < 5; ++i) runtime->frame(longestFrame);
    EXPECT_NEAR(animal->transform().position().z, 0.55f - radius, 0.01f);
}

TEST_F(CharacterTest, ClimbsTheGroundsSlopeAtFullSpeed) {
    Ground::setHeightField([](float, float z) { return 0.4f * z; });
    AnimalController* animal = nullptr;
    loadBuilt([&](Scene& s) { animal = &runner(s, {0, 0, 0}); });
    frames(64);
    glm::vec3 p = animal->transform().position();
    // Only the distance along z counts: 0.95 * 8 = 7.6 m in 64 frames, so the climb may not be
    // paid for with horizontal speed.
    EXPECT_GT(p.z, 0.95f * runSpeed);
    EXPECT_NEAR(p.y, Ground::heightAt(p.x, p.z), 1e-4f);
}

TEST_F(CharacterTest, ARunnerStopsAtAStandingCharacterWithoutEnteringIt) {
    AnimalController* animal = nullptr;
    loadBuilt([&](Scene& s) {
        animal = &runner(s, {0, 0, 0});
        character(s, "Deer", {0, 0, 3});
    });
    frames(64);
    // The centres stay two radii apart, 3 - 0.6 = 2.4, and the deer must hold its place: it stops
    // the runner and is not pushed along.
    EXPECT_NEAR(animal->transform().position().z, 3 - 2 * radius, 0.01f);
    EXPECT_NEAR(positionOf("Deer").z, 3.0f, 1e-4f);
    EXPECT_LT(world->maxPenetration(), 0.01f);
}

TEST_F(CharacterTest, TwoCharactersPutIntoEachOtherMoveApartEvenly) {
    loadBuilt([&](Scene& s) {
        character(s, "A", {0, 0, 0});
        character(s, "B", {0.2f, 0, 0});
    });
    frames(1);
    glm::vec3 a = positionOf("A");
    glm::vec3 b = positionOf("B");
    // The centres start 0.2 apart and need 0.6, so each gives way by 0.2: A to -0.2 and B to 0.4.
    // Their sum stays 0.2, which is what shows an even split.
    EXPECT_GE(glm::length(b - a), 2 * radius - 1e-3f);
    EXPECT_NEAR(a.x + b.x, 0.2f, 1e-3f);
    EXPECT_LT(world->maxPenetration(), 0.01f);
}

struct Teleport {
    const char* name;
    glm::vec3 into;
};

class CharacterTeleportTest : public CharacterTest, public ::testing::WithParamInterface<Teleport> {};

// A rock of radius 1 at (5, 0.5, 0), a trunk at (-5, 0): a character put into either stands clear
// of it after the next physics step, on the side nearest to where it was put.
TEST_P(CharacterTeleportTest, IsPushedOutAtTheNextPhysicsStep) {
    CharacterBody* body = nullptr;
    loadBuilt([&](Scene& s) {
        body = &character(s, "Wolf", {0, 0, 0});
        rock(s, {5, 0.5f, 0}, 1.0f);
        trunk(s, {-5, 0, 0}, 0.25f);
    });
    glm::vec3 into = GetParam().into;
    body->transform().setPosition(into);
    world->step();
    glm::vec3 p = body->transform().position();
    // The lower bound shows that the character was moved, the upper that it took a short way out:
    // the longest one needed is 1.3, from the rock's middle, where both radii have to be covered
    // in full.
    EXPECT_GT(glm::length(glm::vec2(p.x, p.z) - glm::vec2(into.x, into.z)), 0.05f);
    EXPECT_LT(glm::length(glm::vec2(p.x, p.z) - glm::vec2(into.x, into.z)), 1.5f);
    frames(1);
    // Exact equality: once out, the character may not shift at all in a further frame, or it would
    // creep or jitter beside the solid.
    EXPECT_EQ(body->transform().position(), p);
    EXPECT_LT(world->maxPenetration(), 1e-3f);
}

// Beside the rock the offset from its centre is (-0.6, 0.3), about 0.67 long, so about 0.63 is
// missing to 1.3. In the trunk it is (-0.1, 0.1), about 0.14, with 0.41 missing to 0.55. In the
// rock's middle there is no offset to give a direction, so any side will do.
INSTANTIATE_TEST_SUITE_P(Solids, CharacterTeleportTest,
                         ::testing::Values(Teleport{"IntoTheRocksSide", {4.4f, 0, 0.3f}},
                                           Teleport{"IntoTheRocksMiddle", {5, 0, 0}},
                                           Teleport{"IntoTheTrunk", {-5.1f, 0, 0.1f}}),
                         [](const auto& info) { return std::string(info.param.name); });

// How a character's object is put together, and what is moved to put it into the rock: the step
// has to hear of the move through the object's own transform or a parent's, whatever else the
// object holds and whatever came and went on it.
struct Holding {
    const char* name;
    // Completes the running character standing at the origin; returns the object to move.
    GameObject& (*build)(Scene& s, CharacterBody& body);
};

class CharacterMovedTest : public CharacterTest, public ::testing::WithParamInterface<Holding> {};

// The world sorts a collider into solids and triggers as it becomes live.
BoxCollider& trigger(GameObject& o) {
    auto& box = o.addComponent<BoxCollider>();
    // A component added to an active object is live at once as a solid, so the flag is changed
    // while the collider is off; enabling it then sorts it among the triggers.
    box.setEnabled(false);
    box.isTrigger = true;
    box.setEnabled(true);
    return box;
}

TEST_P(CharacterMovedTest, IsPushedOutOfTheRockAtTheNextStep) {
    CharacterBody* body = nullptr;
    GameObject* moved = nullptr;
    loadBuilt([&](Scene& s) {
        rock(s, {5, 0.5f, 0}, 1.0f);
        body = &character(s, "Wolf", {0, 0, 0});
    });
    moved = &GetParam().build(scene(), *body);
    frames(1);
    moved->transform().setPosition(moved->transform().position() + glm::vec3(4.6f, 0, 0));
    world->step();
    glm::vec3 p = body->transform().position();
    // The move ends at x = 4.6, 0.4 short of the rock's centre; the nearest way out is back along
    // x to 5 - 1.3 = 3.7.
    EXPECT_NEAR(glm::length(glm::vec2(p.x - 5, p.z)), 1 + radius, 0.01f);
    EXPECT_LT(p.x, 5.0f);
    frames(1);
    EXPECT_LT(world->maxPenetration(), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Objects, CharacterMovedTest,
    ::testing::Values(Holding{"Alone", [](Scene&, CharacterBody& b) -> GameObject& { return b.gameObject(); }},
                      Holding{"WithATriggerAddedLater",
                              [](Scene&, CharacterBody& b) -> GameObject& {
                                  trigger(b.gameObject());
                                  return b.gameObject();
                              }},
                      Holding{"WithTriggersAddedBeforeAndAfterTheLaterGone",
                              [](Scene&, CharacterBody& b) -> GameObject& {
                                  GameObject& o = b.gameObject();
                                  // With the body off, the first trigger goes in ahead of it; the
                                  // body, enabled again, comes second and the last trigger third.
                                  b.setEnabled(false);
                                  trigger(o);
                                  b.setEnabled(true);
                                  trigger(o).setEnabled(false);
                                  return o;
                              }},
                      Holding{"WithTriggersAddedBeforeAndAfterTheEarlierGone",
                              [](Scene&, CharacterBody& b) -> GameObject& {
                                  GameObject& o = b.gameObject();
                                  b.setEnabled(false);
                                  BoxCollider& earlier = trigger(o);
                                  b.setEnabled(true);
                                  trigger(o);
                                  earlier.setEnabled(false);
                                  return o;
                              }},
                      Holding{"DisabledAndEnabledAgain",
                              [](Scene&, CharacterBody& b) -> GameObject& {
                                  trigger(b.gameObject());
                                  b.setEnabled(false);
                                  b.setEnabled(true);
                                  return b.gameObject();
                              }},
                      Holding{"UnderAMovedParent",
                              [](Scene& s, CharacterBody& b) -> GameObject& {
                                  GameObject& holder = s.createRoot("Holder");
                                  trigger(holder);
                                  b.gameObject().setParent(&holder);
                                  return holder;
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

// A collider of another world's keeps the object's transform reporting there: the character is then
// checked at every settle of its own world.
TEST_F(CharacterTest, OneWhoseObjectReportsToAnotherWorldIsPushedOutAllTheSame) {
    CharacterBody* body = nullptr;
    loadBuilt([&](Scene& s) { rock(s, {5, 0.5f, 0}, 1.0f); });
    // The fixture's world goes first so that the wolf's trigger becomes live under the other one.
    // No frame may run while world is empty, as the runtime's steps go through that pointer.
    world.reset();
    auto other = std::make_unique<PhysicsWorld>();
    GameObject& wolf = scene().createRoot("Wolf");
    trigger(wolf);
    // The steps set in the fixture read the world member at each call, so from here on the runtime
    // drives this new world, and the body added below belongs to it.
    world = std::make_unique<PhysicsWorld>();
    rock(scene(), {5, 0.5f, 0}, 1.0f);
    body = &wolf.addComponent<CharacterBody>();
    body->radius = radius;
    frames(1);
    wolf.transform().setPosition({4.6f, 0, 0});
    world->step();
    EXPECT_NEAR(glm::length(glm::vec2(body->transform().position().x - 5, body->transform().position().z)), 1 + radius,
                0.01f);
    // The other world is local to this test and would be gone before TearDown; ending the runtime
    // here takes the wolf's trigger down while its world still exists.
    runtime.reset();
}

TEST_F(CharacterTest, OneSpawnedInARockMovesToTheNearestFreePointWithOneLogLine) {
    loadBuilt([&](Scene& s) {
        rock(s, {0, 0.5f, 0}, 1.0f);
        character(s, "Deer", {0.5f, 0, 0});
        character(s, "Fox", {8, 0, 0});
    });
    frames(3);
    glm::vec3 p = positionOf("Deer");
    // The rock's centre is within the capsule's height: the two radii apart.
    EXPECT_NEAR(glm::length(glm::vec2(p.x, p.z)), 1 + radius, 0.01f);
    EXPECT_GT(p.x, 0.0f);
    EXPECT_EQ(Log::count("Deer stood in a solid"), 1u);
    EXPECT_EQ(Log::count("Fox stood"), 0u);
}

TEST_F(CharacterTest, ThePlayAreasEdgeSlowsARunnerToAStopWithinItsSoftBand) {
    Ground::setPlayArea(Ground::Area{{-10, -10}, {10, 10}});
    AnimalController* animal = nullptr;
    loadBuilt([&](Scene& s) { animal = &runner(s, {0, 0, 5}); });
    frames(64 * 4);
    float z = animal->transform().position().z;
    // The soft band lies outside the area: the runner starts 5 short of the edge, may pass 10, and
    // must come to rest beyond 10.5 but within edgeSoftness.
    EXPECT_GT(z, 10.5f);
    EXPECT_LE(z, 10 + CharacterSpace::edgeSoftness);
    float before = z;
    // The run command is still on, so moving less than 0.05 in sixteen more frames shows that the
    // runner has stopped and is not creeping outwards.
    frames(16);
    EXPECT_NEAR(animal->transform().position().z, before, 0.05f);
}

TEST_F(CharacterTest, OneSpawnedOffThePlayAreaIsBroughtToItsEdge) {
    Ground::setPlayArea(Ground::Area{{-10, -10}, {10, 10}});
    loadBuilt([&](Scene& s) { character(s, "Deer", {30, 0, 0}); });
    frames(1);
    EXPECT_NEAR(positionOf("Deer").x, 10.0f, 1e-3f);
    EXPECT_EQ(Log::count("Deer stood in a solid or off the play area"), 1u);
}

}  // namespace
}  // namespace fen::test
