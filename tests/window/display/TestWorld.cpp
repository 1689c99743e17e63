/*
 * Fills a scene with a fixed outdoor view and a screen laid over it, the same on each run because
 * every position comes from constants or a loop index, not from chance. The materials are set
 * first, then props are placed through prop(), then the camera, and last the canvas, whose
 * fixed-size elements go through rect(). The scene and RenderSettings get raw pointers to
 * materials that TestWorld owns, so the TestWorld must outlive the scene built from it. Window
 * tests press and read pixels worked out from the numbers here, so moving an element means
 * changing those tests too.
 */
#include "tests/window/display/TestWorld.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/graphics/Renderer.h"
#include "platform/input/OnScreenJoystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace fen::test {

namespace {

// The mesh name also becomes the object's name, so props of one mesh share a name. `scale` is
// uniform; an uneven size is set afterwards on the returned object, as the terrain does.
GameObject& prop(Scene& scene, const std::string& mesh, glm::vec3 at, float scale = 1.0f,
                 Material* material = nullptr) {
    GameObject& o = scene.createRoot(mesh);
    o.transform().setLocalPosition(at);
    o.transform().setLocalScale(glm::vec3(scale));
    auto& r = o.addComponent<Renderer>();
    r.mesh = mesh;
    r.material = material;
    return o;
}

// With both anchors at one point, `size` is the element's real size and `position` its offset from
// that point, y upwards. PauseBtn hangs from (1, 1) by (-80, -60), so in a 1280 x 720 window its
// centre is at x 1200, 60 pixels below the top.
RectTransform& rect(GameObject& o, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    auto& rt = o.addComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = anchor;
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return rt;
}

}  // namespace

void TestWorld::build(Scene& scene, int trees, int animals, bool rain) {
    sky->color = {0.5f, 0.7f, 0.95f, 1.0f};
    grass->color = {0.4f, 0.62f, 0.3f, 1.0f};
    grass->texture = "grass";
    grey->color = {0.5f, 0.5f, 0.55f, 1.0f};
    RenderSettings::setSkybox(sky.get());
    RenderSettings::setAmbientMode(AmbientMode::Skybox);

    GameObject& sun = scene.createRoot("Sun");
    sun.transform().setEulerAngles({50.0f, 30.0f, 0.0f});
    sun.addComponent<Light>();

    prop(scene, "terrain", {0, 0, 0}, 1.0f, grass.get()).transform().setLocalScale({200.0f, 1.0f, 200.0f});
    for (int i = 0; i < trees; ++i) {
        // Each tree is turned 2.399 radians from the last, while its distance from (0, 0, 10)
        // grows from 8 to 93.8 over forty trees and then starts again. Tree 1 stands 10.2 away.
        float a = static_cast<float>(i) * 2.399f, d = 8.0f + static_cast<float>(i % 40) * 2.2f;
        prop(scene, i % 3 == 0 ? "broadleaf" : "tree", {std::sin(a) * d, 0, std::cos(a) * d + 10.0f},
             0.8f + 0.1f * static_cast<float>(i % 5));
        // One radian further round the same circle, so the rock does not stand inside its own
        // tree.
        if (i % 4 == 0) prop(scene, "rock", {std::sin(a + 1) * d, 0, std::cos(a + 1) * d + 10.0f}, 1.2f);
    }
    const char* kinds[] = {"deer", "rabbit", "fox", "bear", "moose", "pig", "sheep", "ibex"};
    for (int i = 0; i < animals; ++i) {
        // Rows of eight, 1.8 apart, each row 3 behind the last: animal 9 is a rabbit at x -4.2, z
        // 9.
        GameObject& a = prop(scene, kinds[i % 8],
                             {-6.0f + static_cast<float>(i % 8) * 1.8f, 0, 6.0f + static_cast<float>(i / 8) * 3.0f});
        a.transform().setEulerAngles({0, 200.0f + static_cast<float>(i) * 20.0f, 0});
        auto& animator = a.addComponent<Animator>();
        animator.parameters = {"Moving", "Attack", "Dead"};
        animator.SetBool(i % 3 == 0 ? "Moving" : i % 3 == 1 ? "Attack" : "Dead", true);
    }
    GameObject& wolf = prop(scene, "wolf", {0, 0, 2.0f}, 1.0f, grey.get());
    wolf.createChild("CamPivot").transform().setLocalPosition({0, 1.0f, 0});
    for (int i = 0; i < 5; ++i) prop(scene, "coin", {-2.0f + static_cast<float>(i), 0, 4.0f});
    prop(scene, "flag", {3.0f, 0, 5.0f});
    if (rain) prop(scene, "rain", {0, 0, 0});

    GameObject& eye = scene.createRoot("Main Camera");
    eye.tag = "MainCamera";
    eye.transform().setLocalPosition({0.0f, 3.0f, -4.5f});
    eye.transform().lookAt({0.0f, 0.8f, 5.0f});
    eye.addComponent<Camera>();

    GameObject& canvas = scene.createRoot("Canvas");
    canvas.layer = 5;
    canvas.addComponent<Canvas>();
    GameObject& health = canvas.createChild("HealthText");
    rect(health, {0, 1}, {150, -40}, {260, 50});
    auto& text = health.addComponent<Text>();
    text.text = "100 / 100";
    text.fontSize = 32;
    GameObject& bar = canvas.createChild("StaminaBar");
    rect(bar, {0, 1}, {150, -90}, {260, 24});
    auto& fill = bar.addComponent<Image>();
    fill.color = {0.95f, 0.75f, 0.2f, 1.0f};
    fill.fillMethod = FillMethod::Horizontal;
    fill.setFillAmount(0.6f);
    GameObject& button = canvas.createChild("PauseBtn");
    rect(button, {1, 1}, {-80, -60}, {120, 70});
    button.addComponent<Image>().color = {0.2f, 0.3f, 0.45f, 0.95f};
    auto& sound = button.addComponent<AudioSource>();
    auto& click = button.addComponent<Button>();
    // The click calls Play on the button's own AudioSource, so a test can count clicks by its play
    // count.
    click.onClick.push_back({&button, "AudioSource", "Play", {}});
    (void)sound;
    GameObject& label = button.createChild("Label");
    auto& labelRect = label.addComponent<RectTransform>();
    // Anchors on opposite corners with no size delta stretch the label over the whole button.
    labelRect.anchorMin = {0, 0};
    labelRect.anchorMax = {1, 1};
    labelRect.sizeDelta = {0, 0};
    label.addComponent<Text>().text = "Pause";

    GameObject& stick = canvas.createChild("Joystick");
    rect(stick, {0, 0}, {160, 160}, {200, 200});
    auto& pad = stick.addComponent<Image>();
    pad.color = {1, 1, 1, 0.3f};
    pad.sprite = "circle";
    stick.addComponent<OnScreenJoystick>();
    GameObject& knob = stick.createChild("Handle");
    rect(knob, {0.5f, 0.5f}, {0, 0}, {80, 80});
    auto& knobImage = knob.addComponent<Image>();
    knobImage.color = {1, 1, 1, 0.8f};
    knobImage.sprite = "circle";

    // A cover over the whole screen, shown by the tests to check that it blocks what lies under it.
    GameObject& cover = canvas.createChild("Cover");
    auto& coverRect = cover.addComponent<RectTransform>();
    coverRect.anchorMin = {0, 0};
    coverRect.anchorMax = {1, 1};
    coverRect.sizeDelta = {0, 0};
    cover.addComponent<Image>().color = {0, 0, 0, 0.5f};
    cover.setActive(false);
}

}  // namespace fen::test
