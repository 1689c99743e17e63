/*
 * Checks three components that act by themselves as the scene runs: a scrolling texture, a model
 * that takes its material from the stored selection, and a water event. The scroll is measured
 * against elapsed time, the material is chosen again whenever the model is switched on, and the
 * event is checked by its place among the updates of a frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/environment/TextureChangeScript.h"
#include "game/environment/textureoffset.h"
#include "game/gameplay/WaterHandlerScript.h"
#include "game/state/ProgressKeys.h"
#include "platform/graphics/Renderer.h"
#include "tests/unit/game/gameplay/EventsFixture.h"

namespace fen::test {
namespace {

class SurfacesTest : public EventsFixture {
protected:
    // Owns the materials through pointers, so the addresses handed out stay valid when the vector
    // grows.
    std::vector<std::unique_ptr<Material>> materials;

    Material* material(const std::string& name) {
        materials.push_back(std::make_unique<Material>(name));
        return materials.back().get();
    }
};

TEST_F(SurfacesTest, AScrollingTextureFollowsTheTimeSinceTheGameStarted) {
    Renderer* renderer = nullptr;
    Renderer* other = nullptr;
    loadBuilt([&](Scene& s) {
        GameObject& water = s.createRoot("Water");
        renderer = &water.addComponent<Renderer>();
        water.addComponent<textureoffset>();
        other = &s.createRoot("Fast Water").addComponent<Renderer>();
        other->gameObject().addComponent<textureoffset>().scrollSpeed = 2.0f;
    });
    // The scroll time stands at 640 frames, or 10 s, after these 639, so loading accounts for one.
    // The default speed gives -0.5 × 10 = -5 and a speed of 2 gives -20.
    frames(640 - 1);
    EXPECT_NEAR(renderer->mainTextureOffset.x, -5.0f, 1e-4f);
    EXPECT_EQ(renderer->mainTextureOffset.y, 0.0f);
    EXPECT_NEAR(other->mainTextureOffset.x, -20.0f, 1e-3f) << "never wrapped";
}

TEST_F(SurfacesTest, TheWolfModelWearsTheSelectedWolfsMaterialEachTimeItShows) {
    std::vector<Material*> skins{material("Grey"), material("Black"), material("Snow")};
    Renderer* renderer = nullptr;
    auto build = [&](Scene& s) {
        GameObject& model = s.createRoot("Model");
        renderer = &model.addComponent<Renderer>();
        renderer->material = material("Scene");
        auto& change = model.addComponent<TextureChangeScript>();
        // The list is filled after the component is added but before it first picks a material, as
        // the check for skins[0] after loading shows.
        for (Material* m : skins) change.mat.emplace_back(m);
    };
    loadBuilt(build);
    EXPECT_EQ(renderer->material.get(), skins[0]) << "without a selection, wolf 1";

    // The stored number counts from 1, so 3 selects skins[2]. The choice is made on activation,
    // which is why the model is switched off and on again.
    Prefs::setInt(keys::SelectedBus, 3);
    renderer->gameObject().setActive(false);
    renderer->gameObject().setActive(true);
    EXPECT_EQ(renderer->material.get(), skins[2]);

    Prefs::setInt(keys::SelectedBus, 7);
    renderer->gameObject().setActive(false);
    renderer->gameObject().setActive(true);
    // Number 7 is past the three materials. The model keeps the last one applied, and falls back
    // neither to wolf 1 nor to the scene's own material.
    EXPECT_EQ(renderer->material.get(), skins[2]) << "a wolf without a material leaves the model as it was";
}

struct Listener : Component {
    // Static, because the scene creates the component and passes it no arguments. It has to be set
    // before loading, since an update writes through it.
    static inline std::vector<std::string>* journal = nullptr;
    void update() override { journal->push_back("update"); }
    void onWater() { journal->push_back("water"); }
};

TEST_F(SurfacesTest, TheWaterEventIsRaisedOnceAFrameAfterTheUpdates) {
    std::vector<std::string> journal;
    Listener::journal = &journal;
    Listener* listener = nullptr;
    loadBuilt([&](Scene& s) {
        s.createRoot("Water").addComponent<WaterHandlerScript>();
        listener = &s.createRoot("Listener").addComponent<Listener>();
    });
    WaterHandlerScript::Water.subscribe<&Listener::onWater>(*listener);
    // Drops whatever loading has recorded, so that the journal covers exactly the two frames
    // below.
    journal.clear();
    frames(2);
    WaterHandlerScript::Water.unsubscribe<&Listener::onWater>(*listener);
    // The water object was created before the listener, yet its event follows the listener's
    // update, so creation order does not decide this.
    EXPECT_EQ(journal, (std::vector<std::string>{"update", "water", "update", "water"}));
    frames(1);
    EXPECT_EQ(journal.size(), 5u) << "without listeners it raises nothing";
}

}  // namespace
}  // namespace fen::test
