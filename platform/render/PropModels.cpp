/*
 * Builds named models out of cylinders, balls, boxes and grids. PropModels::build looks the name
 * up in the table from makers() and runs the function it finds, which fills the parts of a new
 * Model through a MeshBuilder and sets its defaultColor. Cylinders rise along y from their base,
 * and their third argument is the top's width as a share of the base's, so 0 makes a cone; balls
 * and boxes are placed by their centre. Pivots use the same coordinates as the meshes.
 */
#include "platform/render/PropModels.h"

#include <functional>
#include <map>
#include <string>

#include "platform/render/MeshBuilder.h"

namespace fen {

namespace {

// The fourth component is 1 on surfaces that go with defaultColor and 0 on those that bring their
// own colour, such as bark, poles and snow.
const glm::vec4 tinted{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 bark{0.36f, 0.25f, 0.16f, 0.0f};
const glm::vec4 pole{0.85f, 0.85f, 0.82f, 0.0f};
const glm::vec4 snowCap{0.95f, 0.96f, 0.98f, 0.0f};

// `make` runs before this returns, so a lambda may capture its caller's locals by reference, as
// tuft does.
Model single(const glm::vec3& color, const std::function<void(MeshBuilder&)>& make, PartRole role = PartRole::Fixed) {
    Model m;
    m.defaultColor = color;
    MeshBuilder b(m.part(role).mesh);
    make(b);
    return m;
}

Model pine() {
    return single({0.2f, 0.45f, 0.22f}, [](MeshBuilder& b) {
        // The trunk ends at 1.4, inside the lowest cone, and each higher cone starts below the tip
        // of the one before (2.0 against 3.0, then 3.0 against 3.8), so the tree has no gaps.
        b.cylinder(MeshBuilder::at({0, 0, 0}, {0.18f, 1.4f, 0.18f}), bark, 0.8f, 6);
        b.cylinder(MeshBuilder::at({0, 1.0f, 0}, {1.3f, 2.0f, 1.3f}), tinted, 0.0f, 8);
        b.cylinder(MeshBuilder::at({0, 2.0f, 0}, {1.0f, 1.8f, 1.0f}), tinted, 0.0f, 8);
        b.cylinder(MeshBuilder::at({0, 3.0f, 0}, {0.7f, 1.5f, 0.7f}), tinted, 0.0f, 8);
    });
}

Model broadleaf() {
    return single({0.3f, 0.55f, 0.22f}, [](MeshBuilder& b) {
        b.cylinder(MeshBuilder::at({0, 0, 0}, {0.2f, 2.0f, 0.2f}), bark, 0.7f, 6);
        b.lumpyBall(MeshBuilder::at({0, 2.6f, 0}, {1.4f, 1.2f, 1.4f}), tinted, 3, 0.35f);
        b.lumpyBall(MeshBuilder::at({0.6f, 2.1f, 0.3f}, {0.8f, 0.7f, 0.8f}), tinted, 5, 0.3f);
    });
}

Model coin() {
    Model m;
    m.defaultColor = {0.98f, 0.78f, 0.2f};
    glm::vec3 centre(0, 0.5f, 0);
    MeshBuilder b(m.part(PartRole::Spin, centre).mesh);
    // Turned 90 degrees about x, the disc stands upright with its thickness along z, from -0.04 to
    // 0.04 and so centred on the pivot. The inner disc runs from -0.05 to 0.05 and stands 0.01
    // proud of both faces.
    b.cylinder(MeshBuilder::at({0, 0.5f, -0.04f}, {0.35f, 0.08f, 0.35f}, {90, 0, 0}), tinted, 1.0f, 14);
    b.cylinder(MeshBuilder::at({0, 0.5f, -0.05f}, {0.22f, 0.1f, 0.22f}, {90, 0, 0}), glm::vec4(1.1f, 1.05f, 0.8f, 1.0f),
               1.0f, 10);
    return m;
}

Model flag() {
    Model m;
    m.defaultColor = {0.85f, 0.15f, 0.12f};
    MeshBuilder(m.part(PartRole::Fixed).mesh).cylinder(MeshBuilder::at({0, 0, 0}, {0.05f, 3.0f, 0.05f}), pole, 1.0f, 6);
    // The cloth spans x from 0.05, the pole's radius, to 1.15. Its pivot lies on the pole's axis,
    // so the waving swings it round the pole and keeps that edge attached.
    MeshBuilder(m.part(PartRole::Cloth, {0, 2.6f, 0}).mesh)
        .box(MeshBuilder::at({0.6f, 2.6f, 0}, {1.1f, 0.7f, 0.03f}), tinted);
    return m;
}

Model finishLine() {
    Model m;
    m.defaultColor = {0.95f, 0.95f, 0.95f};
    MeshBuilder b(m.part(PartRole::Fixed).mesh);
    for (float x : {-3.0f, 3.0f}) b.cylinder(MeshBuilder::at({x, 0, 0}, {0.1f, 3.2f, 0.1f}), pole, 1.0f, 6);
    for (int i = 0; i < 12; ++i) {
        bool darkSquare = i % 2 == 0;
        glm::vec4 c = darkSquare ? glm::vec4(0.1f, 0.1f, 0.1f, 0.0f) : tinted;
        // Twelve squares of 0.5 fill the 6 units between the poles: the first is centred at -2.75
        // and starts at -3.0, the last ends at 3.0. Changing the count or the size means changing
        // the start as well.
        b.box(MeshBuilder::at({-2.75f + 0.5f * static_cast<float>(i), 2.9f, 0}, {0.5f, 0.5f, 0.05f}), c);
    }
    return m;
}

Model mountain() {
    return single({0.45f, 0.45f, 0.48f}, [](MeshBuilder& b) {
        b.cylinder(MeshBuilder::at({0, 0, 0}, {1.0f, 1.0f, 1.0f}), tinted, 0.0f, 9);
        // At height 0.7 the cone below is 0.3 wide in radius. The cap's 0.31, with the same slope
        // and the same 9 sides, keeps it just outside the rock all the way up.
        b.cylinder(MeshBuilder::at({0, 0.7f, 0}, {0.31f, 0.31f, 0.31f}), snowCap, 0.0f, 9);
    });
}

Model ghost() {
    return single(
        {0.85f, 0.9f, 1.0f},
        [](MeshBuilder& b) {
            b.ball(MeshBuilder::at({0, 0.9f, 0}, {0.35f, 0.45f, 0.35f}), tinted, 10, 6);
            // The body narrows to 0.4 × 0.85 = 0.34 at height 0.9, where the head is at its widest
            // with 0.35, so the two meet without a visible step.
            b.cylinder(MeshBuilder::at({0, 0.1f, 0}, {0.4f, 0.8f, 0.4f}), tinted, 0.85f, 10);
            for (float x : {-0.12f, 0.12f})
                b.ball(MeshBuilder::at({x, 1.0f, 0.3f}, glm::vec3(0.06f)), glm::vec4(0.05f, 0.05f, 0.1f, 0.0f), 6, 4);
        },
        PartRole::Spin);
}

Model plant() {
    return single({0.35f, 0.7f, 0.3f}, [](MeshBuilder& b) {
        b.cylinder(MeshBuilder::at({0, 0, 0}, {0.03f, 0.5f, 0.03f}), tinted, 1.0f, 5);
        // Each leaf is centred on the stem and sticks out on both sides, so five turns of 72
        // degrees give ten leaf ends 36 degrees apart, climbing from 0.2 to 0.48.
        for (int i = 0; i < 5; ++i)
            b.box(MeshBuilder::at({0, 0.2f + 0.07f * static_cast<float>(i), 0}, {0.3f, 0.02f, 0.1f},
                                  {0, 72.0f * static_cast<float>(i), 20}),
                  tinted);
        b.ball(MeshBuilder::at({0, 0.55f, 0}, glm::vec3(0.08f)), glm::vec4(0.95f, 0.4f, 0.7f, 0.0f), 6, 4);
    });
}

Model gem() {
    Model m;
    m.defaultColor = {0.3f, 0.8f, 1.0f};
    MeshBuilder b(m.part(PartRole::Spin, {0, 0.6f, 0}).mesh);
    // Two four-sided pyramids base to base at the pivot's height, the second turned upside down:
    // the tips lie at 1.0 and 0.2.
    b.cylinder(MeshBuilder::at({0, 0.6f, 0}, {0.3f, 0.4f, 0.3f}), tinted, 0.0f, 4);
    b.cylinder(MeshBuilder::at({0, 0.6f, 0}, {0.3f, 0.4f, 0.3f}, {180, 0, 0}), tinted, 0.0f, 4);
    return m;
}

Model zone() {
    return single({1.0f, 0.85f, 0.2f}, [](MeshBuilder& b) {
        // Sixteen steps of 22.5 degrees close the circle. The left matrix also scales the right
        // one: the offset of 2.45 becomes 0.245 and the width 0.2 × 5 = 1.0.
        for (int i = 0; i < 16; ++i)
            b.box(MeshBuilder::at({0, 0.03f, 0}, {0.2f, 0.05f, 0.1f}, {0, 22.5f * static_cast<float>(i), 0}) *
                      MeshBuilder::at({0, 0, 2.45f}, {5.0f, 1.0f, 1.0f}),
                  tinted);
    });
}

// A tuft of blades leaning out from one root, coloured by `tip` towards the top.
Model tuft(const glm::vec3& color, const glm::vec4& tip) {
    return single(color, [&](MeshBuilder& b) {
        // The remainders vary the blades without random numbers, so each build gives the same
        // tuft: turns of 0, 89, 144, 233 and 288 degrees, heights of 0.28, 0.46, 0.40, 0.34 and
        // 0.28. Blades 1 and 3 take `tip` over their whole length.
        for (int i = 0; i < 5; ++i) {
            float turn = 72.0f * static_cast<float>(i) + 17.0f * static_cast<float>(i % 2);
            float lean = 14.0f + 6.0f * static_cast<float>(i % 3);
            float tall = 0.28f + 0.06f * static_cast<float>((i * 7) % 4);
            b.cylinder(MeshBuilder::at({0, 0, 0}, {0.05f, tall, 0.05f}, {lean, turn, 0}), i % 2 ? tip : tinted, 0.0f,
                       3);
        }
    });
}

// A low mound of snow, a little bluer than the snow around it so it reads as a shadowed ripple.
Model snowDrift() {
    return single({0.7f, 0.74f, 0.84f}, [](MeshBuilder& b) {
        // Centred just below the ground, the mounds rise only 0.08 and 0.04 above it.
        b.ball(MeshBuilder::at({0, -0.04f, 0}, {0.55f, 0.12f, 0.35f}), tinted, 10, 4);
        b.ball(MeshBuilder::at({0.35f, -0.04f, 0.1f}, {0.3f, 0.08f, 0.22f}), tinted, 8, 4);
    });
}

using Maker = std::function<Model()>;

// Built on the first call and kept. std::less<> lets find take a string_view without making a
// string. Names match exactly, case included, and several may share one maker, as "gem", "item"
// and "powerup" do.
const std::map<std::string, Maker, std::less<>>& makers() {
    static const std::map<std::string, Maker, std::less<>> table{
        {"cube",
         [] {
             return single({0.8f, 0.8f, 0.8f}, [](MeshBuilder& b) { b.box(glm::mat4(1.0f), tinted); });
         }},
        {"sphere",
         [] {
             return single({0.8f, 0.8f, 0.8f},
                           [](MeshBuilder& b) { b.ball(MeshBuilder::at({}, glm::vec3(0.5f)), tinted, 16, 10); });
         }},
        {"cylinder",
         [] {
             return single({0.8f, 0.8f, 0.8f}, [](MeshBuilder& b) {
                 b.cylinder(MeshBuilder::at({0, -0.5f, 0}, {0.5f, 1.0f, 0.5f}), tinted, 1.0f, 16);
             });
         }},
        {"cone",
         [] {
             return single({0.8f, 0.8f, 0.8f}, [](MeshBuilder& b) {
                 b.cylinder(MeshBuilder::at({0, -0.5f, 0}, {0.5f, 1.0f, 0.5f}), tinted, 0.0f, 16);
             });
         }},
        {"plane",
         [] {
             return single({0.7f, 0.7f, 0.7f}, [](MeshBuilder& b) { b.grid(glm::mat4(1.0f), tinted, 1, 1.0f, 0.0f); });
         }},
        {"terrain",
         [] {
             return single({0.36f, 0.52f, 0.26f},
                           [](MeshBuilder& b) { b.grid(glm::mat4(1.0f), tinted, 48, 24.0f, 0.12f); });
         }},
        {"water",
         [] {
             return single({0.2f, 0.4f, 0.6f}, [](MeshBuilder& b) { b.grid(glm::mat4(1.0f), tinted, 32, 8.0f, 0.0f); });
         }},
        {"tree", pine},
        {"pine", pine},
        {"broadleaf", broadleaf},
        {"bush",
         [] {
             return single({0.25f, 0.5f, 0.2f}, [](MeshBuilder& b) {
                 b.lumpyBall(MeshBuilder::at({0, 0.4f, 0}, {0.7f, 0.5f, 0.7f}), tinted, 11, 0.4f);
             });
         }},
        {"grass tuft",
         [] {
             return tuft({0.3f, 0.52f, 0.2f}, {0.62f, 0.68f, 0.3f, 0.0f});
         }},
        {"alpine tuft",
         [] {
             return tuft({0.45f, 0.5f, 0.28f}, {0.7f, 0.66f, 0.42f, 0.0f});
         }},
        {"snow drift", snowDrift},
        {"rock",
         [] {
             return single({0.5f, 0.5f, 0.52f}, [](MeshBuilder& b) {
                 b.lumpyBall(MeshBuilder::at({0, 0.3f, 0}, {0.6f, 0.45f, 0.55f}), tinted, 7, 0.45f);
             });
         }},
        {"stump",
         [] {
             return single({0.45f, 0.32f, 0.2f}, [](MeshBuilder& b) {
                 b.cylinder(MeshBuilder::at({}, {0.35f, 0.4f, 0.35f}), tinted, 0.9f, 8);
             });
         }},
        {"log",
         [] {
             return single({0.45f, 0.32f, 0.2f}, [](MeshBuilder& b) {
                 // Laid along z from -1 to 1; the height of 0.25 equals the radius, so it rests on
                 // the ground.
                 b.cylinder(MeshBuilder::at({0, 0.25f, -1.0f}, {0.25f, 2.0f, 0.25f}, {90, 0, 0}), tinted, 1.0f, 8);
             });
         }},
        {"mountain", mountain},
        {"coin", coin},
        {"flag", flag},
        {"finish", finishLine},
        {"finishline", finishLine},
        {"ghost", ghost},
        {"plant", plant},
        {"gem", gem},
        {"item", gem},
        {"powerup", gem},
        {"zone", zone},
    };
    return table;
}

}  // namespace

std::optional<Model> PropModels::build(std::string_view name) {
    auto it = makers().find(name);
    if (it == makers().end()) return std::nullopt;
    // Each call builds a new model; nothing is cached here, so a caller that needs it often should
    // keep the result.
    return it->second();
}

}  // namespace fen
