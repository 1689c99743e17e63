#pragma once
// GroundAudit: whether what the levels and environments place stands on the ground. For every
// environment and every level it runs the level's setup in the gameplay scene, headless on a store
// of its own, and compares each drawn object (active or waiting to be shown) with the ground's
// height under it. An object is reported when it lies outside the ground, is buried more than
// `tolerance` below it, or — when its author put it at ground level (no step of its placement below
// the level or environment is raised above its parent) — floats more than `tolerance` above it.
// Things that fly or swim, by their tag, are left out, and so is everything under them.

#include <string>
#include <vector>

namespace fen {

class GameObject;

class GroundAudit {
public:
    static constexpr float tolerance = 0.3f;

    struct Finding {
        int environment;
        // 0 for the environment's own objects.
        int level;
        std::string path;
        std::string problem;

        std::string format() const;
    };

    // Plays every level's setup in every environment; returns what does not stand on the ground.
    static std::vector<Finding> run();
    // The findings under one object of a loaded scene (its path starts the reported paths).
    static void audit(const GameObject& root, int environment, int level, std::vector<Finding>& into);
    // Tags of things that are meant to be off the ground.
    static bool fliesOrSwims(const std::string& tag);
};

}  // namespace fen
