/*
 * Builds a low-poly animal from one row of a proportion table. The public build call finds the row
 * by name and quadruped assembles the model, with helpers for the legs, head and tail, each
 * writing into the mesh of its own part. Positions are worked out in model space from the row
 * alone, so a longer leg lifts the hips, body, neck and tail root together. Some details depend on
 * the species name as well as on the row's enums.
 */
#include "platform/render/AnimalModels.h"

#include <array>
#include <tuple>
#include <string>

#include "platform/render/MeshBuilder.h"

namespace fen {

namespace {

enum class Ears { Pointed, Long, Round, Floppy };
enum class Tail { Bushy, Puff, Short, Curl };
enum class Headwear { None, Antlers, Palms, CurvedHorns, CurledHorns };

// Proportions in metres; the model stands on y = 0 and faces +Z.
struct Shape {
    // Not just a lookup key: addHead, addTail and quadruped compare it too, so a renamed fox would
    // lose its white tail tip.
    std::string_view name;
    float length, width, bodyHeight, legLength, legRadius;
    float headSize, snoutLength;
    float frontLegScale;  // rabbits have short front legs
    Ears ears;
    Tail tail;
    Headwear headwear;
    glm::vec3 color;
};

// Rows are filled by position and must follow the field order of Shape. The array size must match
// the number of rows: a larger one would leave zeroed shapes at the end.
constexpr std::array<Shape, 10> shapes{{
    {"wolf", 1.2f, 0.34f, 0.42f, 0.5f, 0.055f, 0.3f, 0.2f, 1.0f, Ears::Pointed, Tail::Bushy, Headwear::None, {0.55f, 0.55f, 0.58f}},
    {"cub", 0.62f, 0.24f, 0.28f, 0.24f, 0.04f, 0.26f, 0.1f, 1.0f, Ears::Pointed, Tail::Bushy, Headwear::None, {0.68f, 0.62f, 0.55f}},
    {"rabbit", 0.36f, 0.18f, 0.2f, 0.1f, 0.03f, 0.14f, 0.04f, 0.7f, Ears::Long, Tail::Puff, Headwear::None, {0.62f, 0.52f, 0.42f}},
    {"fox", 0.8f, 0.22f, 0.26f, 0.3f, 0.035f, 0.2f, 0.16f, 1.0f, Ears::Pointed, Tail::Bushy, Headwear::None, {0.86f, 0.42f, 0.14f}},
    {"deer", 1.4f, 0.34f, 0.5f, 0.8f, 0.045f, 0.26f, 0.18f, 1.0f, Ears::Floppy, Tail::Short, Headwear::Antlers, {0.6f, 0.42f, 0.25f}},
    {"ibex", 1.2f, 0.34f, 0.48f, 0.6f, 0.05f, 0.24f, 0.14f, 1.0f, Ears::Floppy, Tail::Short, Headwear::CurvedHorns, {0.55f, 0.48f, 0.38f}},
    {"sheep", 1.0f, 0.44f, 0.5f, 0.4f, 0.05f, 0.22f, 0.1f, 1.0f, Ears::Floppy, Tail::Short, Headwear::CurledHorns, {0.93f, 0.91f, 0.86f}},
    {"bear", 1.7f, 0.7f, 0.75f, 0.55f, 0.12f, 0.4f, 0.16f, 1.0f, Ears::Round, Tail::Short, Headwear::None, {0.36f, 0.23f, 0.14f}},
    {"moose", 2.2f, 0.55f, 0.8f, 1.1f, 0.08f, 0.4f, 0.35f, 1.0f, Ears::Floppy, Tail::Short, Headwear::Palms, {0.3f, 0.2f, 0.12f}},
    {"pig", 1.0f, 0.45f, 0.5f, 0.28f, 0.06f, 0.3f, 0.12f, 1.0f, Ears::Floppy, Tail::Curl, Headwear::None, {0.95f, 0.7f, 0.7f}},
}};

const glm::vec4 tinted{1.0f, 1.0f, 1.0f, 1.0f};
// The components above 1 are what lighten it, so storage clamped to 0..1 would make it equal to
// tinted. Like tinted it has 1 as its fourth component, while the colours of eyes, hooves, antlers
// and white fur have 0.
const glm::vec4 pale{1.25f, 1.25f, 1.25f, 1.0f};
const glm::vec4 dark{0.08f, 0.07f, 0.06f, 0.0f};
const glm::vec4 hoof{0.2f, 0.16f, 0.12f, 0.0f};
const glm::vec4 antler{0.78f, 0.7f, 0.55f, 0.0f};
const glm::vec4 white{0.95f, 0.95f, 0.93f, 0.0f};

void addLegs(Model& model, const Shape& s) {
    const float x = s.width * 0.55f, zFront = s.length * 0.32f, zBack = -s.length * 0.32f;
    const std::array<std::tuple<PartRole, float, float, float>, 4> legs{{
        {PartRole::LegFrontLeft, -x, zFront, s.frontLegScale},
        {PartRole::LegFrontRight, x, zFront, s.frontLegScale},
        {PartRole::LegBackLeft, -x, zBack, 1.0f},
        {PartRole::LegBackRight, x, zBack, 1.0f},
    }};
    for (const auto& [role, lx, lz, scale] : legs) {
        // The hip sits a fifth of the body height inside the body, so no gap opens at the joint,
        // and the leg is longer by the same amount. For the wolf both the hip height and the
        // length are 0.5 + 0.084 = 0.584, which puts the foot at y = 0.
        float length = s.legLength * scale + s.bodyHeight * 0.2f;
        glm::vec3 hip(lx, s.legLength + s.bodyHeight * 0.2f, lz);
        MeshBuilder b(model.part(role, hip).mesh);
        float top = hip.y;
        b.cylinder(MeshBuilder::at({lx, top - length, lz}, {s.legRadius, length, s.legRadius}), tinted, 0.9f, 6);
        // The foot is a tenth wider than the leg so that it covers the leg's surface instead of
        // coinciding with it. Headwear decides its colour: species with antlers or horns get dark
        // hooves, the others keep the coat.
        b.cylinder(MeshBuilder::at({lx, top - length, lz}, {s.legRadius * 1.1f, s.legLength * 0.12f, s.legRadius * 1.1f}),
                   s.headwear == Headwear::None ? tinted : hoof, 1.0f, 6);
    }
}

// Draws into the head's own builder, so antlers and horns belong to the head part and move with
// it. Multiplying the sideways offset and the roll by side mirrors one description onto both
// sides; the minus sign in the roll leans it outwards.
void addHeadwear(MeshBuilder& b, const Shape& s, const glm::vec3& head) {
    const float h = s.headSize;
    for (float side : {-1.0f, 1.0f}) {
        glm::vec3 base = head + glm::vec3(side * h * 0.3f, h * 0.35f, -h * 0.1f);
        switch (s.headwear) {
            case Headwear::Antlers:
                b.cylinder(MeshBuilder::at(base, {0.02f, h * 1.6f, 0.02f}, {-15, 0, side * -25}), antler, 0.6f, 5);
                // Both branches start close to the main beam, which leans out by 25 degrees: 0.9h
                // up it has moved about 0.42h sideways, near the 0.4h used here. Changing the
                // beam's lean means moving them too.
                b.cylinder(MeshBuilder::at(base + glm::vec3(side * h * 0.4f, h * 0.9f, 0), {0.015f, h * 0.8f, 0.015f}, {25, 0, side * -55}),
                           antler, 0.5f, 5);
                b.cylinder(MeshBuilder::at(base + glm::vec3(side * h * 0.2f, h * 0.5f, 0), {0.015f, h * 0.7f, 0.015f}, {40, 0, side * 10}),
                           antler, 0.5f, 5);
                break;
            case Headwear::Palms:
                b.cylinder(MeshBuilder::at(base, {0.04f, h * 0.5f, 0.04f}, {0, 0, side * -70}), antler, 0.8f, 5);
                b.box(MeshBuilder::at(base + glm::vec3(side * h * 0.9f, h * 0.45f, 0), {h * 1.2f, h * 0.7f, 0.05f}, {0, 0, side * -20}), antler);
                break;
            case Headwear::CurvedHorns:
                b.cylinder(MeshBuilder::at(base, {0.035f, h * 1.1f, 0.035f}, {-40, 0, side * -8}), antler, 0.4f, 5);
                // Starts where the first segment ends: 1.1h long and tilted back by 40 degrees,
                // that one rises about 0.84h and runs back about 0.71h. The steeper angle then
                // bends the horn backwards and down.
                b.cylinder(MeshBuilder::at(base + glm::vec3(0, h * 0.85f, -h * 0.7f), {0.025f, h * 0.9f, 0.025f}, {-110, 0, side * -8}),
                           antler, 0.2f, 5);
                break;
            case Headwear::CurledHorns:
                b.ball(MeshBuilder::at(base + glm::vec3(side * h * 0.25f, -h * 0.15f, -h * 0.1f), glm::vec3(h * 0.28f, h * 0.32f, h * 0.32f)),
                       antler, 8, 5);
                break;
            case Headwear::None: break;
        }
    }
}

void addHead(Model& model, const Shape& s) {
    const float h = s.headSize;
    glm::vec3 neck(0, s.legLength + s.bodyHeight * 0.75f, s.length * 0.38f);
    glm::vec3 head = neck + glm::vec3(0, h * 0.45f, h * 0.6f);
    // These species carry the head level with the neck. The others hold it 0.45h higher, which for
    // the wolf is 0.135 above a neck at 0.815.
    if (s.name == "bear" || s.name == "pig" || s.name == "sheep") head.y = neck.y;
    MeshBuilder b(model.part(PartRole::Head, neck).mesh);
    b.ball(MeshBuilder::at((neck + head) * 0.5f, {h * 0.45f, h * 0.6f, h * 0.6f}), tinted, 8, 5);
    b.ball(MeshBuilder::at(head, glm::vec3(h * 0.5f, h * 0.45f, h * 0.55f)), tinted, 10, 6);
    glm::vec3 snoutBase = head + glm::vec3(0, -h * 0.1f, h * 0.35f);
    if (s.name == "pig") {
        b.cylinder(MeshBuilder::at(snoutBase, {h * 0.22f, s.snoutLength, h * 0.18f}, {90, 0, 0}), tinted, 1.0f, 8);
        b.box(MeshBuilder::at(snoutBase + glm::vec3(0, 0, s.snoutLength), {h * 0.2f, h * 0.12f, 0.01f}), pale);
    } else {
        // The quarter turn about X points the cylinder along +Z. Its length is repeated in the
        // nose's offset below, so the two must change together or the nose leaves the tip.
        b.cylinder(MeshBuilder::at(snoutBase, {h * 0.22f, s.snoutLength + h * 0.2f, h * 0.18f}, {90, 0, 0}), tinted, 0.55f, 8);
        b.ball(MeshBuilder::at(snoutBase + glm::vec3(0, 0.01f, s.snoutLength + h * 0.2f), glm::vec3(h * 0.08f)), dark, 6, 4);
    }
    for (float side : {-1.0f, 1.0f}) {
        b.ball(MeshBuilder::at(head + glm::vec3(side * h * 0.28f, h * 0.12f, h * 0.38f), glm::vec3(h * 0.07f)), dark, 6, 4);
        glm::vec3 ear = head + glm::vec3(side * h * 0.28f, h * 0.3f, -h * 0.1f);
        switch (s.ears) {
            case Ears::Pointed:
                b.cylinder(MeshBuilder::at(ear, {h * 0.14f, h * 0.4f, h * 0.07f}, {0, 0, side * -12}), tinted, 0.0f, 4);
                break;
            case Ears::Long:
                b.cylinder(MeshBuilder::at(ear, {h * 0.12f, h * 1.3f, h * 0.05f}, {-10, 0, side * -8}), tinted, 0.4f, 5);
                break;
            case Ears::Round:
                b.ball(MeshBuilder::at(ear + glm::vec3(0, h * 0.05f, 0), {h * 0.13f, h * 0.13f, h * 0.06f}), tinted, 6, 4);
                break;
            case Ears::Floppy:
                b.cylinder(MeshBuilder::at(ear, {h * 0.1f, h * 0.45f, h * 0.05f}, {0, 0, side * -75}), tinted, 0.3f, 5);
                break;
        }
    }
    addHeadwear(b, s, head);
}

void addTail(Model& model, const Shape& s) {
    glm::vec3 root(0, s.legLength + s.bodyHeight * 0.65f, -s.length * 0.48f);
    MeshBuilder b(model.part(PartRole::Tail, root).mesh);
    switch (s.tail) {
        case Tail::Bushy: {
            float length = s.length * 0.45f;
            b.cylinder(MeshBuilder::at(root, {s.width * 0.22f, length, s.width * 0.22f}, {-130, 0, 0}), tinted, 0.5f, 7);
            if (s.name == "fox") {
                // The factors are the cosine and sine of the 130 degree tilt above, which place
                // the tip at the tail's end. The fox's tail is 0.36 long, so the tip lies about
                // 0.23 below and 0.28 behind the root; a new angle needs new factors.
                glm::vec3 tip = root + glm::vec3(0, -length * 0.64f, -length * 0.77f);
                b.ball(MeshBuilder::at(tip, glm::vec3(s.width * 0.14f)), white, 6, 4);
            }
            break;
        }
        case Tail::Puff: b.ball(MeshBuilder::at(root, glm::vec3(s.width * 0.35f)), white, 6, 4); break;
        case Tail::Short:
            b.cylinder(MeshBuilder::at(root, {s.width * 0.12f, s.length * 0.12f, s.width * 0.08f}, {-150, 0, 0}), tinted, 0.4f, 5);
            break;
        case Tail::Curl:
            b.ball(MeshBuilder::at(root + glm::vec3(0, 0.02f, -0.03f), {0.04f, 0.07f, 0.07f}), tinted, 6, 4);
            break;
    }
}

Model quadruped(const Shape& s) {
    Model model;
    model.animal = true;
    model.defaultColor = s.color;
    addLegs(model, s);
    MeshBuilder body(model.part(PartRole::Body).mesh);
    // Puts the underside of the body at the top of the legs: for the wolf the centre is 0.71 and
    // half the height 0.21, leaving the belly at 0.5.
    float centreY = s.legLength + s.bodyHeight * 0.5f;
    body.ball(MeshBuilder::at({0, centreY, 0}, {s.width * 0.5f * 1.2f, s.bodyHeight * 0.5f, s.length * 0.5f}), tinted, 12, 7);
    // A lighter chest, as most of these animals have.
    body.ball(MeshBuilder::at({0, centreY - s.bodyHeight * 0.12f, s.length * 0.25f}, {s.width * 0.5f, s.bodyHeight * 0.42f, s.length * 0.25f}),
              s.name == "sheep" ? tinted : pale, 8, 5);
    addHead(model, s);
    addTail(model, s);
    return model;
}

}  // namespace

std::optional<Model> AnimalModels::build(std::string_view name) {
    // The match is exact and case-sensitive, and each call builds a new model.
    for (const Shape& s : shapes)
        if (s.name == name) return quadruped(s);
    return std::nullopt;
}

}  // namespace fen
