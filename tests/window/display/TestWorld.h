#pragma once
// A small world built in code for the window tests and the frame-rate run: ground, trees, rocks,
// animals in poses, coins, a flag, a sun, a camera on a rig and a screen with texts and buttons.

#include <memory>

#include "platform/core/Material.h"
#include "platform/core/Scene.h"

namespace fen::test {

struct TestWorld {
    // Materials the world refers to (assets live as long as the world).
    std::unique_ptr<Material> sky = std::make_unique<Material>("SkyDay");
    std::unique_ptr<Material> grass = std::make_unique<Material>("Grass");
    std::unique_ptr<Material> grey = std::make_unique<Material>("WolfGrey");

    // `trees` and `animals` set how heavy the world is; `rain` turns the weather on.
    void build(Scene& scene, int trees, int animals, bool rain);
};

}  // namespace fen::test
