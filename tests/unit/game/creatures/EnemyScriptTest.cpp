/*
 * Builds one animal at a time, switches it on and checks how it finds its health bar and player,
 * subscribes to the shared movement event, takes bites and picks its behaviour by distance. The
 * animal is built inactive, so its start-up runs when a test activates it, after the log, the
 * subscriber count or the player's place has been prepared. Movement decisions are tested by
 * calling the step directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/creatures/EnemyScript.h"
#include "game/gameplay/GameplayHandlerScript.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Image.h"
#include "tests/unit/platform/runtime/StoreFixture.h"

namespace fen::test {
namespace {

// One animal holder built in code: holder → animal (child 0) and the patrol points (child 1).
class EnemyScriptTest : public StoreFixture {
protected:
    // Describes one animal to build. The defaults give a complete fox, so a test names only what
    // it changes.
    struct Layout {
        AnimalType species = AnimalType::Fox;
        bool points = true;
        // Where the health bar image sits: the child path from the animal, or none.
        std::vector<std::size_t> barPath{3, 0, 0};
        bool namedBar = false;
    };

    GameObject* animal = nullptr;
    EnemyScript* enemy = nullptr;
    Image* bar = nullptr;

    // `extra` adds to the scene while it is built, after the animal.
    void build(const Layout& layout, const std::function<void(Scene&)>& extra = {}) {
        loadBuilt([&](Scene& s) {
            GameObject& holder = s.createRoot("Holder");
            GameObject& body = holder.createChild("Animal");
            // Must come before the components are added: start-up has to wait until the species,
            // the bar and the patrol points are in place.
            body.setActive(false);
            animal = &body;
            body.addComponent<Animator>().parameters = {"Moving", "Fighting", "Dead", "Attack"};
            body.addComponent<NavAgent>();
            body.addComponent<BoxCollider>().isTrigger = true;
            // Children 0 to 4 exist for every layout, so a bar path such as 3, 0, 0 starts at a
            // real part and a missing bar means the search meets a part without children.
            for (int i = 0; i < 5; ++i) body.createChild("Part " + std::to_string(i));
            if (!layout.barPath.empty()) {
                // Walks down the path, adding filler children until the wanted index exists. For
                // 3, 0, 0 it takes Part 3, then creates one Slot below it and another below that,
                // which gets the image.
                GameObject* at = &body;
                for (std::size_t step : layout.barPath) {
                    while (at->childCount() <= step) at->createChild("Slot");
                    at = at->child(step);
                }
                bar = &at->addComponent<Image>();
            }
            // This bar hangs under a child found by name, at index 5 or later, after the five
            // parts.
            if (layout.namedBar) bar = &body.createChild("HealthBar").createChild("Fill").addComponent<Image>();
            enemy = &body.addComponent<EnemyScript>();
            enemy->AnimalTyp = layout.species;
            if (layout.points) {
                // Created after the animal so that it becomes child 1 of the holder. Without it
                // the holder has no second child at all.
                GameObject& points = holder.createChild("Points");
                for (int i = 0; i < 3; ++i) points.createChild("Point").transform().setLocalPosition({6.0f * i, 0, 0});
            }
            if (extra) extra(s);
        });
    }
    // The event is static and shared, so tests compare this with a count taken earlier instead of
    // expecting a fixed number.
    std::size_t subscribers() const { return GameplayHandlerScript::Move.size(); }
};

TEST_F(EnemyScriptTest, TheHealthBarIsFoundWhereTheSpeciesKeepsIt) {
    struct Case {
        const char* what;
        AnimalType species;
        std::vector<std::size_t> barPath;
        bool namedBar;
        bool found;
    };
    const Case cases[] = {
        {"a fox at child 3 → 0 → 0", AnimalType::Fox, {3, 0, 0}, false, true},
        {"an ibex at child 1 → 0 → 0", AnimalType::Ibex, {1, 0, 0}, false, true},
        {"an ibex does not look at child 3", AnimalType::Ibex, {3, 0, 0}, false, false},
        {"a bear under its child named HealthBar", AnimalType::Bear, {}, true, true},
        {"a deer with no bar anywhere", AnimalType::Deer, {}, false, false},
    };
    for (const Case& c : cases) {
        // build() sets this only when it makes a bar, so a pointer from the previous case would
        // otherwise survive.
        bar = nullptr;
        build({c.species, true, c.barPath, c.namedBar});
        animal->setActive(true);
        if (c.found) {
            // Comparing with the image just built proves the right one was found, not merely some
            // image.
            EXPECT_EQ(enemy->HealthBar.get(), bar) << c.what;
            EXPECT_EQ(bar->fillAmount(), 1.0f) << c.what;
        } else {
            EXPECT_EQ(enemy->HealthBar.get(), nullptr) << c.what;
        }
    }
}

// Bad scene data costs one log line naming the animal, and the animal stays out of the movement.
TEST_F(EnemyScriptTest, AnAnimalMissingAPartLogsOneLineAndStaysIdle) {
    struct Case {
        const char* what;
        Layout layout;
        const char* logged;
    };
    const Case cases[] = {
        {"no patrol points", {AnimalType::Deer, false, {3, 0, 0}, false}, "no patrol points"},
        {"no health bar", {AnimalType::Deer, true, {}, false}, "no health bar"},
        {"a species outside the table",
         {static_cast<AnimalType>(9), true, {3, 0, 0}, false},
         "a species value outside the table (9)"},
    };
    for (const Case& c : cases) {
        build(c.layout);
        // Drops anything logged while building, so the single line counted below comes from the
        // activation.
        Log::clear();
        std::size_t before = subscribers();
        animal->setActive(true);
        // Stops the test here if the count is wrong, because the next checks read the first line.
        ASSERT_EQ(Log::lines().size(), 1u) << c.what;
        EXPECT_NE(Log::lines()[0].find("/Holder/Animal"), std::string::npos) << c.what;
        EXPECT_NE(Log::lines()[0].find(c.logged), std::string::npos) << c.what << ": " << Log::lines()[0];
        EXPECT_EQ(subscribers(), before) << c.what;
        animal->setActive(false);
    }
}

TEST_F(EnemyScriptTest, ASoundAnimalSubscribesWhileEnabledWithItsSpeciesStats) {
    build({AnimalType::Bear});
    std::size_t before = subscribers();
    animal->setActive(true);
    EXPECT_TRUE(Log::lines().empty());
    EXPECT_EQ(subscribers(), before + 1);
    EXPECT_EQ(animal->tag, "Bear");
    EXPECT_EQ(enemy->Defense, 30.0f);
    // The starting patrol point is not fixed, so the test accepts any valid index of the three
    // points.
    EXPECT_GE(enemy->currentPoint, 0);
    EXPECT_LT(enemy->currentPoint, 3);
    animal->setActive(false);
    EXPECT_EQ(subscribers(), before);
}

// Without a gameplay controller or quest board in the scene a kill still counts and vanishes.
TEST_F(EnemyScriptTest, AKillWithoutControllerOrBoardStillCountsAndVanishes) {
    build({AnimalType::Pig});
    animal->setActive(true);
    // Three bites are enough for a pig, and any that land after its death must not count a second
    // kill.
    enemy->damagecall();
    enemy->damagecall();
    enemy->damagecall();
    EXPECT_EQ(Prefs::getInt("PigKilled"), 1) << "the death runs once";
    EXPECT_EQ(Prefs::getInt("AnimalsKilled"), 1);
    // The collider goes at once, while the body stays for a while and is gone by 2 s.
    EXPECT_FALSE(animal->getComponent<BoxCollider>()->enabled());
    seconds(2.0);
    EXPECT_FALSE(animal->activeSelf());
}

// Before the controller wakes there is no current play state; the animal finds the scene's one.
TEST_F(EnemyScriptTest, AnAnimalEnabledBeforeTheControllerWakesTakesThePlayerFromTheScene) {
    GameObject* player = nullptr;
    build({AnimalType::Fox}, [&](Scene& s) {
        auto& game = s.createRoot("GameManager").addComponent<GameplayHandlerScript>();
        player = &s.createRoot("Player");
        game.Player = player;
    });
    // Building the scene has already woken the controller, so the state from before that is
    // restored by hand.
    PlayState::current = nullptr;
    animal->setActive(true);
    EXPECT_EQ(enemy->Player.get(), player);
}

TEST_F(EnemyScriptTest, EveryBiteThatDoesNotKillMakesTheAnimalFlinchAndTheKillingOneDoesNot) {
    build({AnimalType::Deer});
    animal->setActive(true);
    const Animator& animator = *animal->getComponent<Animator>();
    int bitesToKill = 0;
    // Bites until the animal dies, whatever its strength. If three bites killed it, the flinch
    // count would go 1, 2, 2, as the last bite adds none.
    for (unsigned flinches = 0; !animator.GetBool("Dead"); ++bitesToKill) {
        EXPECT_EQ(animator.playCount("Hurt"), flinches);
        enemy->damagecall();
        if (!animator.GetBool("Dead")) ++flinches;
        EXPECT_EQ(animator.playCount("Hurt"), flinches) << "bite " << bitesToKill + 1;
    }
    // Guards against an animal that dies at once, for which no flinch would have been tested.
    EXPECT_GT(bitesToKill, 1);
}

// The movement step decides by the player's distance: at 15 and beyond an animal holds still, a
// bear chases inside 10 and waits outside it, and inside 2 every species but the rabbit stops to
// fight; everyone else walks its patrol. Each row stands on one side of one of those lines.
TEST_F(EnemyScriptTest, ThePlayersDistanceDecidesBetweenRestPatrolChaseAndFight) {
    struct Case {
        AnimalType species;
        float distance;
        bool moving;
        bool fighting;
    };
    // The limits are strict: at 1.99 a fox fights and at 2.0 it moves on, and a bear chases at
    // 9.99 but rests at 10.0.
    const Case cases[] = {
        {AnimalType::Fox, 1.99f, false, true},    {AnimalType::Fox, 2.0f, true, false},
        {AnimalType::Fox, 14.99f, true, false},   {AnimalType::Fox, 15.0f, false, false},
        {AnimalType::Bear, 1.99f, false, true},   {AnimalType::Bear, 2.0f, true, false},
        {AnimalType::Bear, 9.99f, true, false},   {AnimalType::Bear, 10.0f, false, false},
        {AnimalType::Bear, 15.0f, false, false},  {AnimalType::Rabbit, 0.5f, true, false},
        {AnimalType::Rabbit, 1.99f, true, false}, {AnimalType::Rabbit, 15.0f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(speciesOf(c.species)->tag) + " at " + std::to_string(c.distance));
        GameObject* player = nullptr;
        build({c.species}, [&](Scene& s) {
            auto& game = s.createRoot("GameManager").addComponent<GameplayHandlerScript>();
            player = &s.createRoot("Player");
            game.Player = player;
        });
        GameplayHandlerScript::instance()->isGameStart = true;
        // Placed before the activation and measured from the animal itself, so the distance is the
        // row's own value when the step runs.
        player->transform().setPosition(animal->transform().position() + glm::vec3(0.0f, 0.0f, c.distance));
        animal->setActive(true);
        // One direct call and no frames: the animal has not moved yet, which could carry it across
        // a limit only 0.01 away.
        enemy->UpdateMovement();
        const Animator& animator = *animal->getComponent<Animator>();
        EXPECT_EQ(animator.GetBool("Moving"), c.moving);
        EXPECT_EQ(animator.GetBool("Fighting"), c.fighting);
    }
}

}  // namespace
}  // namespace fen::test
