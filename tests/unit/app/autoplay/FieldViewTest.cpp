/*
 * Checks which object autoplay picks as its next goal in a loaded level. Helpers hang objects
 * under the level root, recognisable by tag or by component, and look() asks for the choice as
 * seen from the world origin. The tests then add, hide or kill objects and compare the chosen
 * object or its kind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/FieldView.h"
#include "game/creatures/EnemyScript.h"
#include "game/minimap/MinimapMarker.h"
#include "tests/unit/game/gameplay/EventsFixture.h"

namespace fen::test {
namespace {

class FieldViewTest : public EventsFixture {
protected:
    // Points at the level root that SetUp loads; it is null before that.
    GameObject* field = nullptr;

    void SetUp() override {
        EventsFixture::SetUp();
        loadLevel(5);
        field = &level();
    }

    // Sets the world position, so with the viewer at the origin the distance is simply the length
    // of (x, z).
    GameObject& at(GameObject& object, float x, float z) {
        object.transform().setPosition(glm::vec3(x, 0.0f, z));
        return object;
    }
    GameObject& tagged(const std::string& tag, float x, float z) {
        GameObject& object = field->createChild(tag);
        object.tag = tag;
        return at(object, x, z);
    }
    // An animal counts as prey through its EnemyScript; it gets no tag here.
    GameObject& prey(float x, float z) {
        GameObject& animal = field->createChild("Animal");
        animal.addComponent<EnemyScript>();
        return at(animal, x, z);
    }
    GameObject& marked(float x, float z) {
        GameObject& place = field->createChild("Place");
        place.addComponent<MinimapMarker>();
        return at(place, x, z);
    }
    // Empty when nothing qualifies, so tests that dereference the result must have placed a goal
    // first.
    std::optional<FieldView::Goal> look(bool carrying = false) {
        return FieldView::choose(*game, glm::vec3(0.0f), carrying);
    }
};

// From the finish line on, each new object lies farther away than those before it, at 50, 60, 70
// and 80, so it can win by its kind alone and not by distance.
TEST_F(FieldViewTest, TheObjectiveDecidesWhatComesFirstAndTheNearestWithinAKind) {
    GameObject& farMarked = marked(40, 0);
    EXPECT_EQ(look()->object.get(), &farMarked);
    GameObject& nearMarked = marked(-20, 0);
    EXPECT_EQ(look()->object.get(), &nearMarked) << "the nearest of a kind";
    GameObject& line = tagged("Complete", 50, 0);
    EXPECT_EQ(look()->kind, FieldView::Kind::Finish) << "a finish line before a marked place";
    GameObject& animal = prey(60, 0);
    EXPECT_EQ(look()->object.get(), &animal) << "prey before the finish line";
    GameObject& coin = tagged("Coin", 70, 0);
    EXPECT_EQ(look()->object.get(), &coin) << "coins before prey";
    for (const char* tag : {"power", "Ghost", "Plant", "Mate"}) {
        GameObject& item = tagged(tag, 80, 0);
        EXPECT_EQ(look()->object.get(), &item) << tag << " before coins";
        // Hidden again so that the next tag, placed at the same spot, has no rival of equal
        // distance.
        item.setActive(false);
    }
    // The coin at 70 and the animal at 60 are still active, and marked places lie nearer at 20 and
    // 40, yet the line at 50 wins.
    EXPECT_EQ(look(true)->object.get(), &line) << "carrying, the finish line is the delivery";
    EXPECT_EQ(look(true)->kind, FieldView::Kind::Delivery);
}

TEST_F(FieldViewTest, WhatIsHiddenGoneOrDeadIsNotAGoal) {
    GameObject& coin = tagged("Coin", 10, 0);
    coin.setActive(false);
    GameObject& animal = prey(10, 0);
    animal.getComponent<EnemyScript>()->health = 0.0f;
    // About 0.71 from the origin, close enough to count as already reached.
    marked(0.5f, 0.5f);
    EXPECT_FALSE(look().has_value()) << "a marked place under the paws is reached";

    // A root of its own, outside the level, so its Coin tag must not matter.
    GameObject& elsewhere = scene().createRoot("Elsewhere");
    elsewhere.tag = "Coin";
    EXPECT_FALSE(look().has_value()) << "only the level being played counts";
}

}  // namespace
}  // namespace fen::test
