#include <gtest/gtest.h>

#include "platform/render/ModelLibrary.h"

namespace fen::test {

namespace {

bool sameShape(const Model& a, const Model& b) {
    if (a.parts.size() != b.parts.size()) return false;
    for (std::size_t i = 0; i < a.parts.size(); ++i)
        if (a.parts[i].mesh.vertices.size() != b.parts[i].mesh.vertices.size()) return false;
    return true;
}

TEST(ModelLibraryTest, AnimalsHaveLegsHeadAndTailAndStandOnTheGround) {
    for (const char* name : {"wolf", "cub", "rabbit", "fox", "deer", "ibex", "sheep", "bear", "moose", "pig"}) {
        Model m = ModelLibrary::build(name);
        EXPECT_TRUE(m.animal) << name;
        int legs = 0;
        bool head = false, tail = false;
        float lowest = 1e9f;
        for (const auto& p : m.parts) {
            legs += p.role >= PartRole::LegFrontLeft && p.role <= PartRole::LegBackRight;
            head |= p.role == PartRole::Head;
            tail |= p.role == PartRole::Tail;
            for (const auto& v : p.mesh.vertices) lowest = std::min(lowest, v.position.y);
        }
        EXPECT_EQ(legs, 4) << name;
        EXPECT_TRUE(head && tail) << name;
        EXPECT_NEAR(lowest, 0.0f, 0.01f) << name;
    }
}

TEST(ModelLibraryTest, SpeciesDifferInShapeOrColour) {
    const char* names[] = {"wolf", "cub", "rabbit", "fox", "deer", "ibex", "sheep", "bear", "moose", "pig"};
    for (const char* a : names)
        for (const char* b : names) {
            if (a == b) continue;
            Model ma = ModelLibrary::build(a), mb = ModelLibrary::build(b);
            EXPECT_TRUE(!sameShape(ma, mb) || ma.defaultColor != mb.defaultColor || ma.bounds() != mb.bounds()) << a << " " << b;
        }
}

TEST(ModelLibraryTest, NamesAreReadWithoutCaseOrNumbersAndUnknownOnesAreCubes) {
    EXPECT_TRUE(sameShape(ModelLibrary::build("Wolf"), ModelLibrary::build("wolf")));
    EXPECT_TRUE(sameShape(ModelLibrary::build("tree 2"), ModelLibrary::build("tree")));
    EXPECT_TRUE(sameShape(ModelLibrary::build("Rock_3"), ModelLibrary::build("rock")));
    Model unknown = ModelLibrary::build("spaceship");
    EXPECT_TRUE(sameShape(unknown, ModelLibrary::build("cube")));
    EXPECT_EQ(unknown.parts.front().mesh.vertices.size(), 36u);
}

TEST(ModelLibraryTest, FacesPointOutwards) {
    // Every face of the closed primitives faces away from the centre, which back-face culling needs.
    for (const char* name : {"cube", "sphere", "cylinder", "cone"}) {
        Model m = ModelLibrary::build(name);
        for (const auto& part : m.parts) {
            const auto& v = part.mesh.vertices;
            for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
                glm::vec3 centre = (v[i].position + v[i + 1].position + v[i + 2].position) / 3.0f;
                EXPECT_GT(glm::dot(v[i].normal, centre), 0.0f) << name;
            }
        }
    }
}

}  // namespace

}  // namespace fen::test
