// A herd in a real window (xvfb-run in the test run): animals of one build are drawn together, their
// bones read per copy, so each must still stand at its own place in its own pose. Read back from the
// depth buffer: at each animal's chest the nearest thing is that animal, between them the far ground.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/gtc/matrix_inverse.hpp>

#include "platform/anim/ModelFile.h"
#include "platform/core/Material.h"
#include "platform/engine/Runtime.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/graphics/Renderer.h"
#include "platform/render/WindowPresenter.h"
#include "platform/runtime/AssetFolder.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/scene/EngineTypes.h"

namespace fen::test {

namespace {

constexpr int herdSize = 7;
constexpr float herdDistance = 7.0f, spacing = 1.5f;
const glm::vec3 eye{0.0f, 1.0f, -herdDistance};

float herdX(int i) { return (static_cast<float>(i) - (herdSize - 1) * 0.5f) * spacing; }

// How far beyond the herd's line (world z) lies what the depth buffer holds at a world point's pixel.
float beyondHerd(const std::vector<float>& depth, glm::ivec2 size, const ViewCamera& view, const glm::vec3& point) {
    glm::vec4 clip = view.projection * view.view * glm::vec4(point, 1.0f);
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    glm::ivec2 pixel((ndc * 0.5f + 0.5f) * glm::vec2(size));
    float d =
        depth[static_cast<std::size_t>(pixel.y) * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(pixel.x)];
    glm::vec4 seen = glm::inverse(view.projection * view.view) * glm::vec4(ndc, d * 2.0f - 1.0f, 1.0f);
    return seen.z / seen.w;
}

class HerdTest : public ::testing::Test {
protected:
    Material sky{"SkyDay"}, grass{"Grass"}, tawny{"DeerTawny"}, pale{"DeerPale"};
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<WindowPresenter> presenter;
    float chest = 0.0f;

    void SetUp() override {
        if (!WindowPresenter::displayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
        registerEngineTypes();
        Log::setEcho(false);
        Time::reset();
        std::string error;
        auto deer = ModelFile::load(AssetFolder::path() / "models" / "deer.glb", error);
        ASSERT_TRUE(deer) << error;
        chest = deer->bounds().y;
        sky.color = {0.5f, 0.7f, 0.95f, 1.0f};
        grass.color = {0.4f, 0.62f, 0.3f, 1.0f};
        tawny.color = {0.6f, 0.4f, 0.25f, 1.0f};
        pale.color = {0.8f, 0.75f, 0.65f, 1.0f};
        runtime = std::make_unique<Runtime>([this](Scene& s) { build(s); });
        presenter = std::make_unique<WindowPresenter>(WindowPresenter::Options{1280, 720, false});
        runtime->setRenderStep([this] { presenter->present(); });
        runtime->loadScene(Runtime::gameplayScene);
    }
    void TearDown() override {
        if (runtime) runtime->setRenderStep({});
        presenter.reset();
        runtime.reset();
        Log::setEcho(true);
    }
    // A row of deer across the view, each facing the eye so there is ground between them; two coats,
    // so the row is more than one batch.
    void build(Scene& scene) {
        RenderSettings::setSkybox(&sky);
        scene.createRoot("Sun").addComponent<Light>();
        GameObject& ground = scene.createRoot("terrain");
        ground.transform().setLocalScale({200.0f, 1.0f, 200.0f});
        auto& g = ground.addComponent<Renderer>();
        g.mesh = "terrain";
        g.material = &grass;
        for (int i = 0; i < herdSize; ++i) {
            GameObject& deer = scene.createRoot("deer");
            deer.transform().setLocalPosition({herdX(i), 0.0f, 0.0f});
            deer.transform().setEulerAngles({0.0f, 180.0f + static_cast<float>(i % 3 - 1) * 8.0f, 0.0f});
            auto& r = deer.addComponent<Renderer>();
            r.mesh = "deer";
            r.material = i % 3 == 2 ? &pale : &tawny;
        }
        GameObject& camera = scene.createRoot("Main Camera");
        camera.tag = "MainCamera";
        camera.transform().setLocalPosition(eye);
        camera.transform().lookAt({0.0f, eye.y, 0.0f});
        camera.addComponent<Camera>();
    }
};

TEST_F(HerdTest, EachAnimalOfAHerdStandsAtItsOwnPlace) {
    for (int i = 0; i < 3; ++i) {
        presenter->pollEvents(true);
        runtime->frame(1.0f / 60.0f);
    }
    glm::ivec2 size{0};
    std::vector<float> depth = presenter->worldDepth(size);
    if (depth.empty()) GTEST_SKIP() << "this GL cannot read depth back";
    const ViewCamera& view = presenter->worldView();
    for (int i = 0; i < herdSize; ++i) {
        EXPECT_NEAR(beyondHerd(depth, size, view, {herdX(i), chest, 0.0f}), 0.0f, 0.6f) << "deer " << i;
        if (i + 1 < herdSize) {
            EXPECT_GT(beyondHerd(depth, size, view, {(herdX(i) + herdX(i + 1)) * 0.5f, chest, 0.0f}), 3.0f)
                << "between deer " << i << " and " << i + 1;
        }
    }
}

}  // namespace
}  // namespace fen::test
