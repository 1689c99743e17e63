#pragma once
// AnimalDescription: one animal as the model tool reads it from tools/models/NAME.json: its
// proportions in metres, its features (ears, tail, horns) and, per gait, the ground speed and the
// seconds of one cycle. Unknown keys and wrong kinds are errors naming the file and the key.

#include <array>
#include <filesystem>
#include <string>

#include <glm/glm.hpp>

namespace fen::tools {

struct LegShape {
    float upper = 0.25f, lower = 0.25f, foot = 0.12f, radius = 0.05f;
};

struct Gait {
    // Metres per second and seconds per cycle; 0 lets the tool choose: the speed from the hip height
    // (animals of one shape change gait at the same speed relative to the length of their legs),
    // the cycle so the stride fits the legs' reach.
    float speed = 0.0f;
    float seconds = 0.0f;
    // The fraction of a cycle each foot is on the ground.
    float duty = 0.6f;
    // When each foot (left hind, left front, right hind, right front) lands, as a fraction of the cycle.
    std::array<float, 4> phases{0.0f, 0.25f, 0.5f, 0.75f};
    // How high a foot lifts in swing, as a fraction of the hip height.
    float lift = 0.12f;
    // The body's rise and fall, as a fraction of the hip height, and how many times it falls per cycle.
    float bob = 0.015f;
    int bobsPerCycle = 2;
    // Fore-and-aft rocking of the spine, in degrees (a gallop's flex and stretch).
    float rock = 0.0f;
};

struct AnimalDescription {
    std::string name;
    glm::vec3 color{0.6f};
    glm::vec3 belly{1.2f};
    float bodyLength = 1.0f, bodyWidth = 0.3f, bodyDepth = 0.34f;
    LegShape hind, front;
    float neckLength = 0.28f, neckRadius = 0.09f, neckRise = 45.0f;
    float headSize = 0.24f, snout = 0.18f;
    float tailLength = 0.45f, tailRadius = 0.06f, tailDroop = 50.0f;
    std::string ears = "pointed", tail = "bushy", headwear = "none", snoutKind = "long", coat = "smooth";
    Gait walk, trot, gallop;

    // Throws std::runtime_error naming the file and what is wrong.
    static AnimalDescription read(const std::filesystem::path& file);
};

}  // namespace fen::tools
