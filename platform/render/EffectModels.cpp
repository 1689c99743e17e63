/*
 * Builds small procedural models, chosen by name, out of primitives placed in loops. Each builder
 * starts an empty Model, points a MeshBuilder at the mesh of its Spin part, fills that one mesh
 * and returns the model by value. Positions and sizes follow from the loop index, with no stored
 * state between calls.
 */
#include "platform/render/EffectModels.h"

#include <cmath>

#include "platform/render/MeshBuilder.h"

namespace fen {

namespace {

const glm::vec4 tinted{1.0f, 1.0f, 1.0f, 1.0f};
// Same hue as tinted but 35% stronger, which sets some shapes apart within a single mesh; alpha
// stays at 1.
const glm::vec4 bright{1.35f, 1.35f, 1.35f, 1.0f};
// An even share of a full turn in degrees: 9 gives 40. The count must not be 0.
constexpr float degreesPerStep(int count) { return 360.0f / static_cast<float>(count); }

Model fire() {
    Model m;
    MeshBuilder b(m.part(PartRole::Spin).mesh);
    // Tongues leaning out from a hot core, taller towards the middle.
    for (int i = 0; i < 9; ++i) {
        // Yaw goes round in steps of 40 degrees while the lean cycles through 18, 28 and 38, so i
        // = 4 stands at 160 degrees and leans 28.
        float yaw = static_cast<float>(i) * degreesPerStep(9), lean = 18.0f + static_cast<float>(i % 3) * 10.0f;
        // Heights repeat as 0.9, 1.6, 1.25, since (i * 5) % 3 runs 0, 2, 1.
        float height = 0.9f + 0.35f * static_cast<float>((i * 5) % 3);
        b.cylinder(MeshBuilder::at({0.0f, -0.6f, 0.0f}, {0.28f, height, 0.28f}, {lean, yaw, 0.0f}),
                   i % 2 ? tinted : bright, 0.0f, 5);
    }
    b.ball(MeshBuilder::at({0.0f, -0.35f, 0.0f}, glm::vec3(0.45f, 0.35f, 0.45f)), bright, 7, 4);
    return m;
}

Model frost() {
    Model m;
    MeshBuilder b(m.part(PartRole::Spin).mesh);
    // Crystals: four-sided spikes both ways from the middle, pointing every way.
    for (int i = 0; i < 10; ++i) {
        float yaw = static_cast<float>(i) * degreesPerStep(10), pitch = -50.0f + static_cast<float>(i % 4) * 35.0f;
        glm::vec3 size(0.12f, 0.55f + 0.1f * static_cast<float>(i % 3), 0.12f);
        b.cylinder(MeshBuilder::at(glm::vec3(0.0f), size, {pitch, yaw, 90.0f}), i % 3 ? tinted : bright, 0.0f, 4);
        // The partner spike keeps the thickness and has 0.4 of the length: 0.55 becomes 0.22 at i
        // = 0.
        b.cylinder(MeshBuilder::at(glm::vec3(0.0f), size * glm::vec3(1.0f, 0.4f, 1.0f), {pitch + 180.0f, yaw, 90.0f}),
                   tinted, 0.0f, 4);
    }
    return m;
}

Model storm() {
    Model m;
    MeshBuilder b(m.part(PartRole::Spin).mesh);
    // A crown of bolts: each a zigzag of three thin bars dropping from the rim.
    for (int i = 0; i < 7; ++i) {
        float yaw = glm::radians(static_cast<float>(i) * degreesPerStep(7));
        glm::vec3 rim(std::sin(yaw) * 0.85f, 0.7f, std::cos(yaw) * 0.85f);
        // At right angles to the rim's direction from the centre, so a bolt swings sideways along
        // the rim. For i = 0 the four points have x = 0, 0.25, -0.25, 0 and y = 0.7, 0.25, -0.2,
        // -0.7.
        glm::vec3 kink(0.25f * std::cos(yaw), 0.0f, -0.25f * std::sin(yaw));
        glm::vec3 points[4] = {rim, rim + kink + glm::vec3(0, -0.45f, 0), rim - kink + glm::vec3(0, -0.9f, 0),
                               rim + glm::vec3(0, -1.4f, 0)};
        for (int k = 0; k < 3; ++k) {
            glm::vec3 mid = (points[k] + points[k + 1]) * 0.5f, along = points[k + 1] - points[k];
            // The bar's angle away from straight down: the first bar of bolt 0 runs 0.25 sideways
            // and 0.45 down, which gives about 29 degrees.
            float tilt = glm::degrees(std::atan2(glm::length(glm::vec2(along.x, along.z)), -along.y));
            b.box(MeshBuilder::at(mid, {0.07f, glm::length(along), 0.07f},
                                  {0.0f, glm::degrees(std::atan2(along.x, along.z)), 0.0f}) *
                      MeshBuilder::at(glm::vec3(0.0f), glm::vec3(1.0f), {tilt, 0.0f, 0.0f}),
                  bright);
        }
    }
    b.lumpyBall(MeshBuilder::at({0.0f, 0.1f, 0.0f}, glm::vec3(0.3f)), tinted, 3u, 0.3f);
    return m;
}

Model shadow() {
    Model m;
    MeshBuilder b(m.part(PartRole::Spin).mesh);
    // Puffs of smoke, thickest low down.
    for (int i = 0; i < 8; ++i) {
        float yaw = glm::radians(static_cast<float>(i) * degreesPerStep(8));
        // Radii alternate between 0.22 and 0.36 while heights cycle through three levels, so a
        // pairing comes back only after six puffs.
        float r = 0.22f + 0.14f * static_cast<float>(i % 2);
        glm::vec3 at(std::sin(yaw) * 0.55f, -0.3f + 0.2f * static_cast<float>(i % 3), std::cos(yaw) * 0.55f);
        b.lumpyBall(MeshBuilder::at(at, glm::vec3(r)), tinted, static_cast<unsigned>(i + 11), 0.25f);
    }
    return m;
}

Model spirit() {
    Model m;
    MeshBuilder b(m.part(PartRole::Spin).mesh);
    // Two tilted rings of light and wisps around them.
    for (int ring = 0; ring < 2; ++ring) {
        float tilt = ring ? 35.0f : -35.0f;
        for (int i = 0; i < 16; ++i) {
            float yaw = static_cast<float>(i) * degreesPerStep(16);
            // The left matrix applies last: a bar is first put on a flat circle, then the tilt
            // turns the circle as a whole.
            b.box(MeshBuilder::at(glm::vec3(0.0f), glm::vec3(1.0f), {tilt, 0.0f, 0.0f}) *
                      MeshBuilder::at(
                          glm::vec3(std::sin(glm::radians(yaw)) * 0.85f, 0.0f, std::cos(glm::radians(yaw)) * 0.85f),
                          {0.34f, 0.05f, 0.06f}, {0.0f, yaw + 90.0f, 0.0f}),
                  bright);
        }
    }
    for (int i = 0; i < 6; ++i) {
        // The 30 degree offset makes sin(yaw * 3) alternate between 1 and -1, so wisps sit 0.35
        // above and below the middle in turn; starting at 0 they would all lie flat.
        float yaw = glm::radians(static_cast<float>(i) * degreesPerStep(6) + 30.0f);
        b.ball(MeshBuilder::at({std::sin(yaw) * 0.55f, 0.35f * std::sin(yaw * 3.0f), std::cos(yaw) * 0.55f},
                               glm::vec3(0.12f)),
               bright, 6, 4);
    }
    return m;
}

}  // namespace

// Names must match exactly, case included. A match builds the whole model again on each call.
std::optional<Model> EffectModels::build(std::string_view name) {
    if (name == "skill_fire") return fire();
    if (name == "skill_frost") return frost();
    if (name == "skill_storm") return storm();
    if (name == "skill_shadow") return shadow();
    if (name == "skill_spirit") return spirit();
    return std::nullopt;
}

}  // namespace fen
