/*
 * Checks the comparison of placed objects with the ground in two ways. The first test turns each
 * finding of GroundAudit::run() into a failure. The table-driven cases install a known slope,
 * build one small level in a scene, audit it and compare the finding's text with the expected one.
 * The slope is set through a static call on Ground, so each case has to clear it again when it
 * ends.
 */
#include <gtest/gtest.h>

#include "app/GroundAudit.h"
#include "platform/graphics/Renderer.h"
#include "platform/physics/Ground.h"
#include "tests/unit/platform/runtime/RuntimeFixture.h"

namespace fen::test {
namespace {

// Every level in every environment: the ground's height under each of its objects.
TEST(GroundAudit, EveryLevelsObjectsStandOnTheGroundInEveryEnvironment) {
    // ADD_FAILURE does not stop the loop, so one run lists every finding.
    for (const auto& finding : GroundAudit::run()) ADD_FAILURE() << finding.format();
}

struct Placement {
    // Printed in failure messages, because the generated test names carry just an index, such as
    // Case3.
    const char* what;
    glm::vec3 group;  // the group's local position under the level
    glm::vec3 thing;  // the object's local position under the group
    const char* tag;
    // The words that follow "is " in the finding's text, so the measured distance is checked too.
    const char* problem;  // nullptr: nothing reported
};

class GroundAuditCases : public RuntimeFixture, public ::testing::WithParamInterface<Placement> {
protected:
    void TearDown() override {
        // The scene is taken down first, while the slope it was built on is still in place.
        RuntimeFixture::TearDown();
        Ground::reset();
    }
};

TEST_P(GroundAuditCases, ReportsWhatDoesNotStandOnTheGround) {
    const Placement& c = GetParam();
    // Ground rising one metre in ten along x.
    Ground::setHeightField([](float x, float) { return x * 0.1f; });
    loadBuilt([&](Scene& s) {
        GameObject& level = s.createRoot("Level");
        GameObject& group = level.createChild("Group");
        group.transform().setLocalPosition(c.group);
        GameObject& thing = group.createChild("Thing");
        thing.tag = c.tag;
        thing.transform().setLocalPosition(c.thing);
        thing.addComponent<Renderer>().mesh = "rock";
    });
    std::vector<GroundAudit::Finding> findings;
    // The 1 and the 4 come back in the finding's text as the environment and the level.
    GroundAudit::audit(*scene().findRoot("Level"), 1, 4, findings);
    if (!c.problem) {
        EXPECT_TRUE(findings.empty()) << c.what << ": " << (findings.empty() ? "" : findings.front().format());
        return;
    }
    // An assertion, because front() below needs at least one finding.
    ASSERT_EQ(findings.size(), 1u) << c.what;
    EXPECT_EQ(findings.front().format(), std::string("environment 1, level 4: /Level/Group/Thing is ") + c.problem)
        << c.what;
}

// The object at (50, 2, 0) has ground of height 5 over it, so it is buried 3.00 m even though its
// own height was raised. The one at (10, 1.25, 0) is 0.25 above ground of height 1, which is
// tolerated. A height set on the object or on its group explains floating, but does not excuse
// being buried.
INSTANTIATE_TEST_SUITE_P(
    Ground, GroundAuditCases,
    ::testing::Values(
        Placement{"on the ground", {}, {10, 1, 0}, "Untagged", nullptr},
        Placement{"within the tolerance", {}, {10, 1.25f, 0}, "Untagged", nullptr},
        Placement{
            "at ground level where the ground has risen", {}, {10, 0, 0}, "Untagged", "buried 1.00 m below the ground"},
        Placement{"at ground level where the ground has fallen",
                  {},
                  {-10, 0, 0},
                  "Untagged",
                  "floating 1.00 m above the ground"},
        Placement{"raised on purpose by its author", {}, {0, 2, 0}, "Untagged", nullptr},
        Placement{"under a raised group", {0, 3, 0}, {0, 0, 0}, "Untagged", nullptr},
        Placement{
            "raised, but under the ground all the same", {}, {50, 2, 0}, "Untagged", "buried 3.00 m below the ground"},
        Placement{"a spirit hovering", {}, {-10, 0, 0}, "Ghost", nullptr},
        Placement{"past the end of the ground", {}, {0, 0, 5000}, "Untagged", "outside the ground"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace fen::test
