/*
 * Checks that scene, prefab and library JSON becomes the right objects, and that bad input becomes
 * readable errors. Tests write files into a scratch folder, run SceneLoader or AssetLoader on it,
 * and examine either the built Scene or the returned SceneError list, where an empty list means
 * success. The failing cases are tables of input and expected message fragment, so a new rule in a
 * loader usually needs just a new row. Error paths begin with "assets/" wherever the folder really
 * is.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Scene.h"
#include "platform/runtime/ScratchFolder.h"
#include "platform/scene/AssetLoader.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/unit/platform/runtime/Probe.h"

namespace fen::test {
namespace {

namespace fs = std::filesystem;

// A scratch assets folder with one prefab; each test writes the scene it needs.
class SceneLoaderTest : public ::testing::Test {
protected:
    // Must stay declared before folder, which is initialised from it. It removes the files when
    // the test ends.
    ScratchFolder scratch;
    const fs::path folder = scratch.path();

    // The directories have to exist before write is called, because an output stream does not
    // create them and would fail silently. Critter's buddy, "./Eye", is relative to the object
    // that holds the component, so each copy of the prefab refers to its own Eye.
    void SetUp() override {
        fs::create_directories(folder / "scenes");
        fs::create_directories(folder / "prefabs");
        write("prefabs/Critter.json", R"({
            "name": "Critter",
            "components": [ { "type": "Probe", "label": "critter", "buddy": "./Eye" } ],
            "children": [ { "name": "Eye", "components": [ { "type": "Probe", "label": "eye" } ] } ]
        })");
    }

    // Replaces an existing file. The temporary stream closes at the end of the statement, so a
    // loader called next reads the complete text.
    void write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }

    // Wraps the given objects, a comma-separated list without brackets, into Gameplay.json and
    // builds it into the scene. The build is left open: a test that needs live components must
    // call endBuild and wakeAll itself, as the first test does. The text before the objects has no
    // line break, so line numbers in syntax errors count from the start of the objects.
    std::vector<SceneError> load(const std::string& objects, Scene& scene) {
        write("scenes/Gameplay.json", "{ \"objects\": [" + objects + "] }");
        SceneLoader loader(folder);
        scene.beginBuild();
        return loader.build(scene, "Gameplay");
    }
};

// One scene exercises the features together. The button in Hud targets "/Pack/#0", an object that
// appears later in the file, so references and bindings can only be resolved once the objects
// exist. "#0" picks a child by position, here Rabbit 1. In the overrides, ":Probe" means the
// prefab's root and "Eye:Probe" its child.
TEST_F(SceneLoaderTest, BuildsObjectsPrefabsOverridesReferencesAndBindings) {
    Scene scene(1, "Gameplay");
    auto errors = load(R"(
        { "name": "Hud", "layer": 5, "active": false, "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2,
          "components": [ { "type": "Text", "text": "hi", "alignment": "UpperLeft" } ],
          "children": [ { "name": "Go", "components": [
              { "type": "Button", "onClick": [ { "target": "/Pack/#0", "component": "Probe", "method": "Say", "arg": "woof" } ] } ] } ] },
        { "name": "Pack", "children": [
            { "prefab": "Critter", "name": "Rabbit 1", "overrides": { ":Probe": { "counter": 3 }, "Eye:Probe": { "buddy": "/Hud" } } },
            { "prefab": "Critter" } ] }
    )",
                       scene);
    // Stops the test if the load failed, since the lookups below would have nothing to work on.
    // The message is evaluated only on failure, when there is a first error to print.
    ASSERT_TRUE(errors.empty()) << errors.front().format();
    GameObject* hud = scene.findByPath("/Hud");
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_EQ(hud->layer, 5);
    // The single number 2 in the file scales all three axes.
    EXPECT_EQ(hud->transform().localScale(), glm::vec3(2.0f));
    EXPECT_NEAR(hud->transform().localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(hud->getComponent<Text>()->alignment, TextAnchor::UpperLeft);

    GameObject* rabbit = scene.findByPath("/Pack/Rabbit 1");
    ASSERT_NE(rabbit, nullptr);
    auto* critter = rabbit->getComponent<Probe>();
    EXPECT_EQ(critter->counter, 3);
    // The prefab's "./Eye" leads to this copy's own child, while the override on Eye leads out of
    // the prefab to Hud.
    EXPECT_EQ(critter->buddy.get(), rabbit->child(0));
    EXPECT_EQ(rabbit->child(0)->getComponent<Probe>()->buddy.get(), hud);
    // The second Critter keeps the prefab's name and the default counter of 0, so overrides on its
    // sibling did not leak into the shared prefab.
    EXPECT_EQ(scene.findByPath("/Pack/#1")->name, "Critter");
    EXPECT_EQ(scene.findByPath("/Pack/#1")->getComponent<Probe>()->counter, 0);

    scene.endBuild();
    scene.wakeAll();
    // Hud was loaded inactive, so it is activated before its button is clicked. Clearing the
    // journal afterwards removes the wake and enable entries and leaves only what the click
    // causes.
    hud->setActive(true);
    Probe::journal.clear();
    EXPECT_TRUE(scene.findByPath("/Hud/Go")->getComponent<Button>()->click());
    // The label "critter" comes from the prefab and shows that the call reached Rabbit 1 with the
    // argument from the file.
    EXPECT_EQ(Probe::journal, (std::vector<std::string>{"critter Say woof"}));
}

// The first text names the test, the second is the object list passed to load, and the third is a
// fragment the first error must contain.
struct BrokenCase {
    const char* what;
    const char* objects;
    const char* expected;
};

// Combines the scratch folder fixture with a parameter, so each row runs as its own test with
// fresh files.
class BrokenSceneTest : public SceneLoaderTest, public ::testing::WithParamInterface<BrokenCase> {};

// Only the first error is examined, so a row should contain one mistake, or have the expected one
// reported first.
TEST_P(BrokenSceneTest, NamesTheFileTheObjectAndTheField) {
    Scene scene(1, "Gameplay");
    auto errors = load(GetParam().objects, scene);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().format().find(GetParam().expected), std::string::npos) << errors.front().format();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It keeps the scratch folder's real path out of messages.
    EXPECT_EQ(errors.front().file.rfind("assets/", 0), 0u) << errors.front().file;
}

// Each row breaks one thing in an otherwise valid object. A reference such as "/A:Text" asks for a
// component on an object, so it can fail either because the path leads nowhere or because the
// object lacks that component. The last row leaves its object unclosed, which makes the whole file
// unreadable, and so the message gives a line and no object.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSceneTest,
    ::testing::Values(
        BrokenCase{"unknown type", R"({ "name": "A", "components": [ { "type": "Nope" } ] })",
                   "scenes/Gameplay.json: /A: Nope: unknown component type"},
        BrokenCase{"unknown field", R"({ "name": "A", "components": [ { "type": "Text", "txt": "x" } ] })",
                   "/A: Text.txt: unknown field"},
        BrokenCase{"wrong kind", R"({ "name": "A", "components": [ { "type": "Text", "text": 5 } ] })",
                   "/A: Text.text: expected string, got number"},
        BrokenCase{"broken reference", R"({ "name": "A", "components": [ { "type": "Probe", "buddy": "/Missing" } ] })",
                   "/A: Probe.buddy: no object at \"/Missing\""},
        BrokenCase{"component absent", R"({ "name": "A", "components": [ { "type": "Probe", "buddy": "/A:Text" } ] })",
                   "Probe.buddy: no Text on \"/A:Text\""},
        BrokenCase{"unknown enum", R"({ "name": "A", "components": [ { "type": "Text", "alignment": "Sideways" } ] })",
                   "Text.alignment: \"Sideways\" is not a value"},
        BrokenCase{
            "binding to a missing operation",
            R"({ "name": "A", "components": [ { "type": "Probe" }, { "type": "Button", "onClick": [ { "target": "/A", "component": "Probe", "method": "Jump" } ] } ] })",
            "Button.onClick: [0]: Probe has no operation Jump"},
        BrokenCase{
            "binding argument of the wrong kind",
            R"({ "name": "A", "components": [ { "type": "Probe" }, { "type": "Button", "onClick": [ { "target": "/A", "component": "Probe", "method": "Say", "arg": 3 } ] } ] })",
            "expected string"},
        BrokenCase{"unknown prefab", R"({ "prefab": "Ghost" })", "no prefab named \"Ghost\""},
        BrokenCase{"override of a missing component",
                   R"({ "prefab": "Critter", "overrides": { "Eye:Text": { "text": "x" } } })",
                   "/Critter: Eye:Text: no such object"},
        BrokenCase{"unknown object key", R"({ "name": "A", "colour": 3 })", "/A: colour: unknown key"},
        BrokenCase{"syntax error", R"({ "name": "A", )", "scenes/Gameplay.json: line 1"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "unknown
        // type" becomes "unknown_type". Names must also be unique, so two rows may not differ in
        // punctuation alone.
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// Three files are broken: two scenes and a prefab that no scene uses. The count of exactly three
// also shows that checking goes on after the first bad file and that Gameplay and Critter, which
// are valid, add nothing.
TEST_F(SceneLoaderTest, CheckAllReportsEveryBrokenFile) {
    write("scenes/MainMenu.json", R"({ "objects": [ { "name": "A", "components": [ { "type": "Nope" } ] } ] })");
    write("scenes/Gameplay.json", R"({ "objects": [] })");
    write("scenes/Loading.json",
          R"({ "objects": [ { "name": "B", "components": [ { "type": "Text", "text": 1 } ] } ] })");
    write("prefabs/Broken.json",
          R"({ "name": "Broken", "components": [ { "type": "Probe", "buddy": "./Nowhere" } ] })");
    auto errors = SceneLoader(folder).checkAll();
    std::string all;
    for (const auto& e : errors) all += e.format() + "\n";
    EXPECT_EQ(errors.size(), 3u) << all;
    EXPECT_NE(all.find("scenes/MainMenu.json"), std::string::npos);
    EXPECT_NE(all.find("scenes/Loading.json"), std::string::npos);
    EXPECT_NE(all.find("prefabs/Broken.json: /Broken: Probe.buddy"), std::string::npos) << all;
}

// Files a fuzzer or a careless edit could produce: each is one error line naming the file, the object
// and the field, with quoted values cut, and never an exception or a crash.
struct HostileCase {
    // Strings are owned here, unlike in BrokenCase, because many rows are assembled at run time
    // and a pointer into a temporary would dangle.
    std::string what;
    std::string objects;
    // May appear in any of the reported errors, not necessarily the first.
    std::string expected;
    // Another file the case needs ("prefabs/X.json"), and its text.
    std::string extraFile = "";
    // Used only when extraFile is set; the defaults let most rows leave both out.
    std::string extraText = "";
};

// Repeats the opening text, adds the inner text and repeats the closing text, so "[" with depth 3
// and "]" gives "[[[]]]". Depth 0 gives just the inner text, and an empty closing text turns it
// into plain repetition.
std::string nested(const std::string& open, int depth, const std::string& inner, const std::string& close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

// Lists inputs that are wrong in kind, range, length or depth, with the message fragment each must
// produce. An object whose own name is unusable is reported as "/?".
std::vector<HostileCase> hostileCases() {
    // Far longer than the 400-byte limit the test puts on an error line, so a message that quoted
    // it whole would fail.
    const std::string longText(5000, 'x');
    return {
        {"component type not a string", R"({ "name": "A", "components": [ { "type": 5 } ] })",
         "scenes/Gameplay.json: /A: type: "},
        {"component entry not an object", R"({ "name": "A", "components": [ "Text" ] })", "/A: type: "},
        {"object name not a string", R"({ "name": 5 })", "scenes/Gameplay.json: /?: name: expected string, got number"},
        {"prefab entry name not a string", R"({ "prefab": "Critter", "name": [1] })",
         "/?: name: expected string, got array"},
        {"prefab name not a string", R"({ "prefab": 7 })", "prefab: expected a prefab name, got number"},
        {"prefab file an array", R"({ "prefab": "Flat" })", "prefabs/Flat.json: a prefab file is one object",
         "prefabs/Flat.json", "[]"},
        {"prefab file null", R"({ "prefab": "Flat" })", "prefabs/Flat.json: a prefab file is one object",
         "prefabs/Flat.json", "null"},
        {"prefab file a string", R"({ "prefab": "Flat" })", "prefabs/Flat.json: a prefab file is one object",
         "prefabs/Flat.json", "\"x\""},
        {"prefab's own name not a string", R"({ "prefab": "Odd" })", "prefabs/Odd.json: /?: name: expected string",
         "prefabs/Odd.json", R"({ "name": {} })"},
        {"number beyond double range", "{ \"name\": \"A\",\n \"position\": [1e400, 0, 0] }",
         "scenes/Gameplay.json: line 2: "},
        {"prefab name too long", "{ \"prefab\": \"" + std::string(300, 'a') + "\" }",
         "prefab: a prefab name has at most 100 characters"},
        {"prefab name leaving the folder", R"({ "prefab": "../scenes/MainMenu" })",
         "prefab: \"../scenes/MainMenu\" is not a prefab name"},
        {"absolute prefab name", R"({ "prefab": "/etc/passwd" })", "is not a prefab name"},
        {"prefab name into a subfolder", R"({ "prefab": "sub/Critter" })", "is not a prefab name"},
        {"empty prefab name", R"({ "prefab": "" })", "a prefab name must not be empty"},
        {"tag not a string", R"({ "name": "A", "tag": 5 })", "/A: tag: expected string"},
        {"layer a fraction", R"({ "name": "A", "layer": 2.5 })", "/A: layer: a layer is a whole number from 0 to 31"},
        {"layer beyond int", R"({ "name": "A", "layer": 99999999999 })", "/A: layer: a layer is"},
        {"active not a bool", R"({ "name": "A", "active": "yes" })", "/A: active: expected bool"},
        {"override fields not an object", R"({ "prefab": "Critter", "overrides": { ":Probe": 5 } })",
         "/Critter: :Probe: must map fields to values"},
        {"binding names not strings",
         R"({ "name": "A", "components": [ { "type": "Probe" }, { "type": "Button", "onClick": [ { "target": "/A", "component": 1, "method": 2 } ] } ] })",
         "/A: Button.onClick: [0]: a call binding names its component and method as strings"},
        {"int field beyond int range",
         R"({ "name": "A", "components": [ { "type": "Probe", "counter": 3000000000 } ] })",
         "/A: Probe.counter: int value out of range"},
        {"int field a huge float", R"({ "name": "A", "components": [ { "type": "Probe", "counter": 1e300 } ] })",
         "/A: Probe.counter: expected int"},
        {"long wrong value cut",
         R"({ "name": "A", "components": [ { "type": "Text", "text": [")" + longText + R"("] } ] })",
         "Text.text: expected string, got array [\"xxx"},
        {"long unknown type cut", R"({ "name": "A", "components": [ { "type": ")" + longText + R"(" } ] })", "/A: xxx"},
        {"long reference cut",
         R"({ "name": "A", "components": [ { "type": "Probe", "buddy": "/)" + longText + R"(" } ] })",
         "Probe.buddy: no object at \"/xxx"},
        {"long object name cut", R"({ "name": ")" + longText + R"(", "tag": 5 })", "scenes/Gameplay.json: /xxx"},
        {"long enum value cut",
         R"({ "name": "A", "components": [ { "type": "Text", "alignment": ")" + longText + R"(" } ] })",
         "Text.alignment: \"xxx"},
        {"children nested too deep", nested(R"({ "name": "L", "children": [)", 100, R"({ "name": "Bottom" })", "] }"),
         "children: objects nest more than 64 levels deep"},
        {"children too deep inside a prefab", R"({ "prefab": "Tower" })",
         "children: objects nest more than 64 levels deep", "prefabs/Tower.json",
         nested(R"({ "name": "L", "children": [)", 70, R"({ "name": "Top" })", "] }")},
        {"arrays nested too deep", R"({ "name": "A", "position": )" + nested("[", 100000, "", "]") + " }",
         "scenes/Gameplay.json: line 1: nested more than 256 levels deep"},
        {"objects nested too deep", R"({ "name": "A", "x": )" + nested(R"({"a":)", 300, "1", "}") + " }",
         "nested more than 256 levels deep"},
        {"deep prefab json", R"({ "prefab": "Pit" })", "prefabs/Pit.json: line 1: nested more than 256 levels deep",
         "prefabs/Pit.json", nested("[", 5000, "", "]")},
    };
}

// The camera culls by 32 layers: a scene file's layer is 0 to 31, the ends included.
TEST_F(SceneLoaderTest, ALayerIsTakenFromZeroToThirtyOneAndRefusedOutside) {
    // The layer is kept as text because it is pasted into the JSON as it stands.
    struct Case {
        const char* layer;
        bool taken;
    };
    // Covers both ends of the range and the values on either side of them: -1 and 32 are refused,
    // 0 and 31 are taken.
    const Case cases[] = {{"-1", false}, {"0", true},   {"1", true},  {"30", true},
                          {"31", true},  {"32", false}, {"33", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("layer ") + c.layer);
        Scene scene(1, "Gameplay");
        auto errors = load(std::string(R"({ "name": "A", "layer": )") + c.layer + " }", scene);
        if (c.taken) {
            ASSERT_TRUE(errors.empty()) << errors.front().format();
            EXPECT_EQ(scene.findByPath("/A")->layer, std::stoi(c.layer));
        } else {
            // Exactly one error is required, so a refused layer must not cause follow-up errors.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors.front().format().find("/A: layer: a layer is a whole number from 0 to 31"),
                      std::string::npos)
                << errors.front().format();
        }
    }
}

// Runs the table in a single test. The rows share one scratch folder, so a later row that uses the
// same extra file, as the Flat rows do, overwrites the earlier text.
TEST_F(SceneLoaderTest, HostileFilesGiveOneErrorLineNamingTheFileObjectAndField) {
    for (const HostileCase& c : hostileCases()) {
        SCOPED_TRACE(c.what);
        // The extra file has to be in place before load, which reads it when the scene refers to
        // it.
        if (!c.extraFile.empty()) write(c.extraFile, c.extraText);
        Scene scene(1, "Gameplay");
        std::vector<SceneError> errors;
        // The list is declared outside the macro so that it outlives the checked statement. An
        // exception ends the test here, since there would be no errors to examine.
        ASSERT_NO_THROW(errors = load(c.objects, scene));
        ASSERT_FALSE(errors.empty());
        std::string all;
        for (const auto& e : errors) all += e.format() + "\n";
        const std::string first = errors.front().format();
        EXPECT_NE(all.find(c.expected), std::string::npos) << all;
        // Whatever the input contains, the message must stay on one line and under 400 bytes; this
        // holds for the first error, while the expected fragment is sought in all of them.
        EXPECT_EQ(first.find('\n'), std::string::npos) << first;
        EXPECT_LT(first.size(), 400u) << first;
    }
}

// The accepted side of the depth limit: 63 wrappers plus Bottom make exactly 64 levels.
TEST_F(SceneLoaderTest, SixtyFourLevelsOfChildrenLoad) {
    Scene scene(1, "Gameplay");
    auto errors = load(nested(R"({ "name": "L", "children": [)", 63, R"({ "name": "Bottom" })", "] }"), scene);
    ASSERT_TRUE(errors.empty()) << errors.front().format();
    // The path needs 63 steps named L before Bottom: one written out and 62 from nested, used here
    // only to repeat text.
    EXPECT_NE(scene.findByPath("/L" + nested("/L", 62, "", "") + "/Bottom"), nullptr);
}

// Library files group entries in lists by kind, and the messages name the file, the kind and the
// index of the entry. Problems that make the JSON itself unreadable give a line number or the
// depth limit instead.
TEST_F(SceneLoaderTest, HostileLibraryEntriesAreErrorsNamingTheFileAndKind) {
    struct LibraryCase {
        const char* what;
        std::string text;
        const char* expected;
    };
    const LibraryCase cases[] = {
        {"entry a number", R"({ "Material": [5] })", "assets/library/bad.json: Material: [0]: an entry is an object"},
        {"entry without a name", R"({ "Material": [ { "color": [1, 1, 1, 1] } ] })",
         "Material: [0]: an entry is an object"},
        {"name not a string", R"({ "AudioClip": [ { "name": 3 } ] })", "AudioClip: [0]: an entry is an object"},
        {"entries not a list", R"({ "Material": 5 })", "Material: must be a list"},
        {"top level a list", "[1, 2]", "assets/library/bad.json: a library file is"},
        {"number beyond double range", R"({ "Material": [ { "name": "M", "color": [1e999, 0, 0, 1] } ] })", "line 1: "},
        {"nested too deep", nested("[", 300, "", "]"), "nested more than 256 levels deep"},
    };
    for (const LibraryCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The library is read once per folder, so each case gets its own.
        const fs::path library = folder / ("library-" + std::to_string(&c - cases));
        // The loader is given the outer folder and looks for a "library" folder inside it. The
        // outer name ends in the row's index, from the pointer difference, so no two rows share
        // one.
        fs::create_directories(library / "library");
        std::ofstream(library / "library" / "bad.json") << c.text;
        std::vector<SceneError> errors;
        // Bad entries must come back as a list of errors and not as an exception.
        ASSERT_NO_THROW(errors = AssetLoader::loadOnce(library));
        std::string all;
        for (const auto& e : errors) all += e.format() + "\n";
        EXPECT_NE(all.find(c.expected), std::string::npos) << all;
    }
}

// Of the five clips, CheckGood and CheckFile are sound and the other three each fail for a
// different reason: an unknown recipe, no source at all, and a missing file.
TEST_F(SceneLoaderTest, CheckAllReportsEverySoundClipWithoutASound) {
    fs::create_directories(folder / "library");
    fs::create_directories(folder / "sounds");
    // Four bytes are no playable sound, yet CheckFile must give no error: this check asks whether
    // the file is there, not whether it can be decoded.
    write("sounds/drip.wav", "RIFF");
    write("library/sounds.json", R"({ "AudioClip": [
        { "name": "CheckGood", "synth": "bite" },
        { "name": "CheckFile", "file": "drip.wav" },
        { "name": "CheckUnknown", "synth": "beep" },
        { "name": "CheckNothing", "length": 2 },
        { "name": "CheckMissingFile", "file": "gone.ogg" } ] })");
    // The scenes are valid and empty, so the three errors counted below come from the clips alone.
    for (const char* scene : {"MainMenu", "Gameplay", "Loading"})
        write(std::string("scenes/") + scene + ".json", R"({ "objects": [] })");
    auto errors = SceneLoader(folder).checkAll();
    std::string all;
    for (const auto& e : errors) all += e.format() + "\n";
    EXPECT_EQ(errors.size(), 3u) << all;
    // Each failing clip must be named together with its own reason, in whatever order the errors
    // arrive.
    for (const char* expected :
         {"CheckUnknown: no sound: no synth recipe \"beep\"", "CheckNothing: no sound: the clip names neither",
          "CheckMissingFile: no sound: assets/sounds/gone.ogg is missing"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n" << all;
}

}  // namespace
}  // namespace fen::test
