// Where a landed bite shows: at the jaw of the animal that bit, found from who is near whom when the
// blow lands, following that jaw for a moment and gone when it is spent or the biter leaves the view.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/BiteMarks.h"

namespace fen::test {

namespace {

// Three animals by name; their ids are the names' addresses.
const char wolf[] = "wolf", deer[] = "deer", fox[] = "fox";

BiteMarks::Animal animal(const char* id, glm::vec3 jaw, glm::vec3 centre, float radius = 0.6f) {
    BiteMarks::Animal a;
    a.id = id;
    a.jaw = jaw;
    a.centre = centre;
    a.radius = radius;
    return a;
}

std::vector<const void*> biters(const BiteMarks& marks) {
    std::vector<const void*> out;
    for (const BiteMarks::Mark& m : marks.marks()) out.push_back(m.biter);
    return out;
}

}  // namespace

TEST(BiteMarksTest, ABlowShowsAtTheNearestJawInReach) {
    // The deer's body is centred at the origin with a radius of 0.6 m; it takes a blow.
    struct Case {
        const char* what;
        glm::vec3 wolfJaw, foxJaw;
        std::vector<const void*> shownAt;
    };
    const Case cases[] = {
        {"the wolf's jaw at the deer's flank", {0.9f, 0.0f, 0.0f}, {9.0f, 0.0f, 0.0f}, {wolf}},
        {"the fox is nearer", {1.0f, 0.0f, 0.0f}, {0.0f, 0.7f, 0.0f}, {fox}},
        {"just within reach", {0.6f + BiteMarks::reach - 0.01f, 0.0f, 0.0f}, {9.0f, 0.0f, 0.0f}, {wolf}},
        {"no jaw within reach (a skill, a biter out of view)",
         {0.6f + BiteMarks::reach + 0.05f, 0.0f, 0.0f},
         {0.0f, 0.0f, 3.0f},
         {}},
    };
    for (const Case& c : cases) {
        BiteMarks marks;
        auto bitten = animal(deer, {0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f});
        bitten.struck = true;
        marks.update(1.0f,
                     {animal(wolf, c.wolfJaw, {3.0f, 0.0f, 0.0f}), bitten, animal(fox, c.foxJaw, {0.0f, 2.0f, 0.0f})});
        EXPECT_EQ(biters(marks), c.shownAt) << c.what;
    }
}

TEST(BiteMarksTest, TheBittenAnimalsOwnJawAndADeadJawBiteNot) {
    BiteMarks marks;
    auto bitten = animal(deer, {0.1f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    bitten.struck = true;
    auto lying = animal(wolf, {0.8f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f});
    lying.dead = true;
    marks.update(1.0f, {bitten, lying});
    EXPECT_TRUE(marks.marks().empty());
}

TEST(BiteMarksTest, AMarkAgesWithItsJawAndEndsWhenSpentOrOutOfView) {
    auto wolfNear = animal(wolf, {0.9f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f});
    auto bitten = animal(deer, {0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f});
    auto calm = bitten;
    bitten.struck = true;

    BiteMarks marks;
    marks.update(1.0f, {wolfNear, bitten});
    ASSERT_EQ(marks.marks().size(), 1u);
    EXPECT_FLOAT_EQ(marks.marks()[0].age, 0.0f);
    // The wolf moves on; the mark is its jaw's and goes on showing there.
    wolfNear.jaw = {5.0f, 0.0f, 0.0f};
    marks.update(1.1f, {wolfNear, calm});
    ASSERT_EQ(biters(marks), std::vector<const void*>{wolf});
    EXPECT_NEAR(marks.marks()[0].age, 0.1f, 1e-5f);
    marks.update(1.0f + BiteMarks::seconds + 0.01f, {wolfNear, calm});
    EXPECT_TRUE(marks.marks().empty()) << "spent";

    BiteMarks gone;
    gone.update(1.0f, {wolfNear, bitten});
    gone.update(1.05f, {calm});
    EXPECT_TRUE(gone.marks().empty()) << "the biter left the view";

    // Two blows in quick succession are two marks.
    BiteMarks twice;
    wolfNear.jaw = {0.9f, 0.0f, 0.0f};
    twice.update(1.0f, {wolfNear, bitten});
    twice.update(1.1f, {wolfNear, bitten});
    EXPECT_EQ(twice.marks().size(), 2u);
}

}  // namespace fen::test
