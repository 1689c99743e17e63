/*
 * Loads scenes and prefabs from JSON written to a scratch folder, then checks the objects built or
 * the errors reported. load() wraps a list of objects as the Gameplay scene, and a new SceneLoader
 * builds it into the scene given and returns its errors as a list. The first test goes on to
 * finish and wake the scene, so that a button's binding can be clicked. The broken cases look at
 * the first error of a load, and the last test checks a whole folder without building a scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/runtime/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/unit/runtime/Probe.h"

namespace fen::test {
namespace {

namespace fs = std::filesystem;

// A scratch assets folder with one prefab; each test writes the scene it needs.
class SceneLoaderTest : public ::testing::Test {
protected:
    fs::path folder;

    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        folder = fs::temp_directory_path() / ("fenhollow-scenes-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "scenes");
        fs::create_directories(folder / "prefabs");
        // "./Eye" is relative to the object that holds the Probe, so a copy of the prefab points
        // at its own Eye.
        write("prefabs/Critter.json", R"({
            "name": "Critter",
            "components": [ { "type": "Probe", "label": "critter", "buddy": "./Eye" } ],
            "children": [ { "name": "Eye", "components": [ { "type": "Probe", "label": "eye" } ] } ]
        })");
    }
    void TearDown() override { fs::remove_all(folder); }

    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a loader reads it. The subfolder must exist already.
    void write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }

    std::vector<SceneError> load(const std::string& objects, Scene& scene) {
        // The text goes in unchecked, which lets a test pass several objects separated by commas,
        // or broken JSON.
        write("scenes/Gameplay.json", "{ \"objects\": [" + objects + "] }");
        SceneLoader loader(folder);
        // The build is left open on return; a test that wants a running scene calls endBuild() and
        // wakeAll() itself.
        scene.beginBuild();
        return loader.build(scene, "Gameplay");
    }
};

TEST_F(SceneLoaderTest, BuildsObjectsPrefabsOverridesReferencesAndBindings) {
    Scene scene(1, "Gameplay");
    // Hud's button points forward to Pack, and an override inside Pack points back to Hud, so
    // references have to work in both directions. "#0" picks a child by its position, here Rabbit
    // 1. In the overrides, ":Probe" means the component on the prefab's root and "Eye:Probe" the
    // one on its child.
    auto errors = load(R"(
        { "name": "Hud", "layer": 5, "active": false, "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2,
          "components": [ { "type": "Text", "text": "hi", "alignment": "UpperLeft" } ],
          "children": [ { "name": "Go", "components": [
              { "type": "Button", "onClick": [ { "target": "/Pack/#0", "component": "Probe", "method": "Say", "arg": "woof" } ] } ] } ] },
        { "name": "Pack", "children": [
            { "prefab": "Critter", "name": "Rabbit 1", "overrides": { ":Probe": { "counter": 3 }, "Eye:Probe": { "buddy": "/Hud" } } },
            { "prefab": "Critter" } ] }
    )", scene);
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
    EXPECT_EQ(critter->buddy.get(), rabbit->child(0));
    EXPECT_EQ(rabbit->child(0)->getComponent<Probe>()->buddy.get(), hud);
    // The second copy has no name or overrides of its own, so it keeps the prefab's name and a
    // counter of 0: the first copy's changes did not leak into the prefab.
    EXPECT_EQ(scene.findByPath("/Pack/#1")->name, "Critter");
    EXPECT_EQ(scene.findByPath("/Pack/#1")->getComponent<Probe>()->counter, 0);

    scene.endBuild();
    scene.wakeAll();
    // Go sits under Hud, which the file makes inactive, so Hud is switched on before the click.
    // The journal is cleared after waking to leave just what the click writes.
    hud->setActive(true);
    Probe::journal.clear();
    EXPECT_TRUE(scene.findByPath("/Hud/Go")->getComponent<Button>()->click());
    EXPECT_EQ(Probe::journal, (std::vector<std::string>{"critter Say woof"}));
}

struct BrokenCase {
    const char* what;
    const char* objects;
    // A fragment to find anywhere in the formatted error, so a case may leave out the file or the
    // path.
    const char* expected;
};

class BrokenSceneTest : public SceneLoaderTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenSceneTest, NamesTheFileTheObjectAndTheField) {
    Scene scene(1, "Gameplay");
    auto errors = load(GetParam().objects, scene);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().format().find(GetParam().expected), std::string::npos) << errors.front().format();
    // rfind from position 0 matches at the start alone, so this is a prefix test. Errors name the
    // file under "assets/", whatever the real folder is called.
    EXPECT_EQ(errors.front().file.rfind("assets/", 0), 0u) << errors.front().file;
}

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
        BrokenCase{"binding to a missing operation",
                   R"({ "name": "A", "components": [ { "type": "Probe" }, { "type": "Button", "onClick": [ { "target": "/A", "component": "Probe", "method": "Jump" } ] } ] })",
                   "Button.onClick: [0]: Probe has no operation Jump"},
        BrokenCase{"binding argument of the wrong kind",
                   R"({ "name": "A", "components": [ { "type": "Probe" }, { "type": "Button", "onClick": [ { "target": "/A", "component": "Probe", "method": "Say", "arg": 3 } ] } ] })",
                   "expected string"},
        BrokenCase{"unknown prefab", R"({ "prefab": "Ghost" })", "no prefab named \"Ghost\""},
        BrokenCase{"override of a missing component", R"({ "prefab": "Critter", "overrides": { "Eye:Text": { "text": "x" } } })",
                   "/Critter: Eye:Text: no such object"},
        BrokenCase{"unknown object key", R"({ "name": "A", "colour": 3 })", "/A: colour: unknown key"},
        BrokenCase{"syntax error", R"({ "name": "A", )", "scenes/Gameplay.json: line 1"}),
    [](const auto& info) {
        // GoogleTest allows letters, digits and underscores in these names, so "unknown type"
        // becomes "unknown_type".
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST_F(SceneLoaderTest, CheckAllReportsEveryBrokenFile) {
    write("scenes/MainMenu.json", R"({ "objects": [ { "name": "A", "components": [ { "type": "Nope" } ] } ] })");
    write("scenes/Gameplay.json", R"({ "objects": [] })");
    write("scenes/Loading.json", R"({ "objects": [ { "name": "B", "components": [ { "type": "Text", "text": 1 } ] } ] })");
    write("prefabs/Broken.json", R"({ "name": "Broken", "components": [ { "type": "Probe", "buddy": "./Nowhere" } ] })");
    // Gameplay and the Critter prefab are valid, so the three errors come from MainMenu, Loading
    // and Broken, one from each; a bad file does not stop the check of the rest.
    auto errors = SceneLoader(folder).checkAll();
    std::string all;
    for (const auto& e : errors) all += e.format() + "\n";
    EXPECT_EQ(errors.size(), 3u) << all;
    EXPECT_NE(all.find("scenes/MainMenu.json"), std::string::npos);
    EXPECT_NE(all.find("scenes/Loading.json"), std::string::npos);
    EXPECT_NE(all.find("prefabs/Broken.json: /Broken: Probe.buddy"), std::string::npos) << all;
}

}  // namespace
}  // namespace fen::test
