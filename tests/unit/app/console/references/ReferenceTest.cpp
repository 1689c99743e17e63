/*
 * Resolves console references against the test scene, reading through evaluate() and writing
 * through the fixture's assign(). A reference starts at a head, such as a component type, a named
 * object, a root path or a tag, and its tails then step through fields, indexes, children and
 * components. The tests pin down the described value or the error text, and they look at the live
 * C++ objects to confirm that writes arrived.
 */
#include "app/console/expressions/ExpressionParser.h"
#include "app/console/script/ScriptError.h"
#include "app/console/values/ValueText.h"
#include "platform/core/Scene.h"
#include "tests/unit/app/console/ConsoleProbe.h"
#include "tests/unit/app/console/ConsoleTestSupport.h"

namespace fen::test {
namespace {

// The helpers reach into the scene that the base fixture's host is running, so C++ checks and
// console references see the same objects.
class ReferenceTest : public ConsoleTest {
protected:
    // Needs an active scene, since the pointer is dereferenced unchecked.
    Scene& scene() { return *host->runtime().activeScene(); }
    // Relies on a root object named Game that carries a ConsoleProbe.
    ConsoleProbe& probe() { return *scene().findRoot("Game")->getComponent<ConsoleProbe>(); }

    // Sets through a reference as `set` does.
    void assign(const std::string& reference, const Value& value) {
        LineReader in(reference);
        ExpressionPtr parsed = ExpressionParser::operand(in);
        Place place = parsed->evaluatePlace(*context);
        // ASSERT_TRUE leaves this helper but not the calling test. It keeps an empty assign from
        // being called, and since it does not throw here, a read-only place cannot pass for a
        // refused value in the tests that expect a ScriptError.
        ASSERT_TRUE(place.assign) << reference;
        place.assign(value);
    }
};

// Child indexes count from zero. ConsoleProbe.hud/#1:Image.fillAmount goes from the hud object to
// its second child, then to that child's Image and its field, giving 0.7. Inactive objects are
// still found by name or type, but tag() counts just those active in the hierarchy: Coin0 carries
// the tag, yet index 0 is Coin1.
TEST_F(ReferenceTest, FollowsHeadsAndTails) {
    const std::pair<const char*, const char*> cases[] = {
        {"ConsoleProbe.level", "5"},
        {"ConsoleProbe.label", "\"probe\""},
        {"ConsoleProbe.hud.name", "\"Hud\""},
        {"ConsoleProbe.text.text", "\"95 / 100\""},
        {"ConsoleProbe.hud/HealthText:Text.text", "\"95 / 100\""},
        {"ConsoleProbe.hud/#1:Image.fillAmount", "0.7"},
        {"ConsoleProbe.items[1].activeSelf", "false"},
        {"ConsoleProbe.items.length", "2"},
        {"ConsoleProbe.numbers[2]", "30"},
        {"ConsoleProbe.text.parent", "/Canvas/Hud"},
        {"ConsoleProbe.text.gameObject.name", "\"HealthText\""},
        {"ConsoleProbe.enabled", "true"},
        {"ConsoleProbe.childCount", "0"},
        {"ConsoleProbe.empty", "null"},
        {"ConsoleProbe.offset", "(1, 2, 3)"},
        {"ConsoleProbe.kind", "0"},
        {"ConsoleProbe.shared", "false"},
        {"ConsoleStatic.count", "3"},
        {"Text@HealthText.text", "\"95 / 100\""},
        {"Button.interactable", "true"},
        {"Button.activeInHierarchy", "false"},
        {"@OkBtn.activeSelf", "true"},
        {"@\"Family Cub\".name", "\"Family Cub\""},
        {"/Canvas/#1.name", "\"Panel\""},
        {"/Canvas/Panel/OkBtn.parent.parent", "/Canvas"},
        {"/#1", "/Game"},
        {"tag(\"Coin\").name", "\"Coin1\""},
        {"tag(\"Coin\", 1).name", "\"Coin2\""},
        {"/Coins.childCount", "3"},
        {"@Coin0.tag", "\"Coin\""},
        {"@Bar.position", "(0, 0, 0)"},
        {"@Bar.layer", "0"},
    };
    for (const auto& [reference, expected] : cases)
        EXPECT_EQ(ValueText::describe(evaluate(reference)), expected) << reference;
}

// Some messages quote the reference as written and others the object's scene path: an index past
// the end names ConsoleProbe.items, while a missing child of the same probe's hud names
// /Canvas/Hud. With two active coins the valid tag indexes are 0 and 1, so 2 is refused with the
// count.
TEST_F(ReferenceTest, SaysWhatIsMissing) {
    const std::pair<const char*, const char*> cases[] = {
        {"Nope.level", "unknown component type Nope"},
        {"@Missing", "no object named \"Missing\" in the scene"},
        {"/Hud", "no root object named \"Hud\""},
        {"ConsoleProbe.missing", "ConsoleProbe has no field missing"},
        {"ConsoleProbe.items[5]", "index 5 is outside ConsoleProbe.items (length 2)"},
        {"ConsoleProbe.items[\"a\"]", "an array index must be an integer, not string"},
        {"ConsoleProbe.hud/#9", "/Canvas/Hud has 2 children, so no #9"},
        {"ConsoleProbe.hud/Nope", "/Canvas/Hud has no child named \"Nope\""},
        {"ConsoleProbe.level.size", "ConsoleProbe.level is int, which has no field size"},
        {"ConsoleProbe.empty.name", "ConsoleProbe.empty is null"},
        {"ConsoleProbe.items.first", "ConsoleProbe.items is an array; it has only .length and [N]"},
        {"@Coins.level", "@Coins is an object; it has no field level (a component's field is :Type.level)"},
        {"@Coins:Text", "/Coins has no Text"},
        {"Text@Coins", "/Coins has no Text"},
        {"tag(\"Coin\", 2)", "there are 2 objects tagged \"Coin\" active in the hierarchy, so none with index 2"},
        {"$kept", "$kept is not set (no `let kept = ...` before this line)"},
        {"Image@Bar.position.x", "Image@Bar.position is vector3, which has no field x"},
    };
    for (const auto& [reference, message] : cases) EXPECT_EQ(errorOf(reference), message) << reference;
}

// NotFound is for something that may turn up later, such as an object not yet in the scene. An
// unknown component type must give a different error, because waiting for it would be pointless.
TEST_F(ReferenceTest, NamingNothingNowIsNotFoundWhileMeaningNothingIsAnError) {
    EXPECT_THROW(evaluate("@Missing"), NotFound);
    EXPECT_THROW(evaluate("ConsoleProbe.empty.name"), NotFound);
    try {
        evaluate("Nope");
        // Reached when nothing was thrown at all.
        ADD_FAILURE();
    } catch (const NotFound&) {
        ADD_FAILURE() << "an unknown type can never appear";
    } catch (const ScriptError&) {}
}

// Results are checked on the C++ side or through another reference, so a write that merely reads
// back its own input would not be enough.
TEST_F(ReferenceTest, WritesThroughFieldsElementsAndVirtualFields) {
    assign("ConsoleProbe.level", Value(9));
    EXPECT_EQ(probe().level, 9);
    assign("ConsoleProbe.numbers[1]", Value(21));
    EXPECT_EQ(probe().numbers, (std::vector<int>{10, 21, 30}));
    // An enum field reads as its number but accepts the name of an enumerator.
    assign("ConsoleProbe.kind", Value("Third"));
    EXPECT_EQ(probe().kind, ProbeKind::Third);
    // OkBtn was active itself but hidden by its inactive parent, so switching on Panel is enough
    // to make it active in the hierarchy.
    assign("@Panel.activeSelf", Value(true));
    EXPECT_TRUE(scene().findByPath("/Canvas/Panel/OkBtn")->activeInHierarchy());
    assign("ConsoleProbe.enabled", Value(false));
    EXPECT_FALSE(probe().isLive());
    assign("@Bar.localPosition", Value(glm::vec3(1, 2, 3)));
    EXPECT_EQ(evaluate("@Bar.position").asVec3(), glm::vec3(1, 2, 3));
    assign("ConsoleStatic.count", Value(4));
    EXPECT_EQ(ConsoleStatic::count, 4);
    // A static field outlives the fixture, and another test here expects 3. EXPECT_EQ does not end
    // the test, so this line runs even after a mismatch.
    ConsoleStatic::count = 3;
}

// Values are not converted to fit: activeSelf refuses the integer 1, and a position refuses a
// single number. An enumerator name that does not exist is refused as well.
TEST_F(ReferenceTest, RefusesValuesOfTheWrongKind) {
    const std::pair<const char*, Value> cases[] = {
        {"ConsoleProbe.level", Value("five")}, {"ConsoleProbe.kind", Value("Fourth")},
        {"@Panel.activeSelf", Value(1)},       {"@Bar.layer", Value(32)},
        {"@Bar.position", Value(3)},
    };
    for (const auto& [reference, value] : cases) EXPECT_THROW(assign(reference, value), ScriptError) << reference;
}

// The same range as a scene file's: the camera culls by 32 layers.
TEST_F(ReferenceTest, ALayerIsSetFromZeroToThirtyOne) {
    // Both ends of the range and the nearest value outside each.
    const std::pair<int, bool> cases[] = {{-1, false}, {0, true}, {31, true}, {32, false}};
    for (const auto& [layer, taken] : cases) {
        if (taken) {
            assign("@Bar.layer", Value(layer));
            EXPECT_EQ(evaluate("@Bar.layer").asInt(), layer);
        } else {
            EXPECT_THROW(assign("@Bar.layer", Value(layer)), ScriptError) << layer;
        }
    }
}

}  // namespace
}  // namespace fen::test
