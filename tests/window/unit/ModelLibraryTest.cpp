/*
 * Builds models by name and judges them by their geometry: names are matched loosely, each skill
 * effect differs from the others, and the faces of the basic solids point outwards. Two models
 * count as the same shape when they have as many parts and each pair of parts has as many
 * vertices, so positions, normals and roles play no role in that comparison.
 */
#include <gtest/gtest.h>

#include "platform/render/ModelLibrary.h"

namespace fen::test {

namespace {

bool sameShape(const Model& a, const Model& b) {
    // The counts must agree before the loop, which indexes both lists up to the length of the
    // first.
    if (a.parts.size() != b.parts.size()) return false;
    for (std::size_t i = 0; i < a.parts.size(); ++i)
        if (a.parts[i].mesh.vertices.size() != b.parts[i].mesh.vertices.size()) return false;
    return true;
}

TEST(ModelLibraryTest, NamesAreReadWithoutCaseOrNumbersAndUnknownOnesAreCubes) {
    EXPECT_TRUE(sameShape(ModelLibrary::build("Wolf"), ModelLibrary::build("wolf")));
    EXPECT_TRUE(sameShape(ModelLibrary::build("tree 2"), ModelLibrary::build("tree")));
    EXPECT_TRUE(sameShape(ModelLibrary::build("Rock_3"), ModelLibrary::build("rock")));
    Model unknown = ModelLibrary::build("spaceship");
    EXPECT_TRUE(sameShape(unknown, ModelLibrary::build("cube")));
    // A cube as a plain triangle list shares no corners: 6 faces x 2 triangles x 3 corners = 36.
    EXPECT_EQ(unknown.parts.front().mesh.vertices.size(), 36u);
}

TEST(ModelLibraryTest, EachSkillsEffectIsAShapeOfItsOwnThatTurns) {
    const char* effects[] = {"skill_fire", "skill_frost", "skill_storm", "skill_shadow", "skill_spirit"};
    for (const char* a : effects) {
        Model m = ModelLibrary::build(a);
        EXPECT_FALSE(sameShape(m, ModelLibrary::build("cube"))) << a;
        EXPECT_FALSE(sameShape(m, ModelLibrary::build("sphere"))) << a;
        ASSERT_FALSE(m.parts.empty()) << a;
        EXPECT_EQ(m.parts.front().role, PartRole::Spin) << a;
        // About a unit ball around the centre, as the sphere they replace.
        glm::vec4 b = m.bounds();
        EXPECT_GT(b.w, 0.6f) << a;
        EXPECT_LT(b.w, 2.0f) << a;
        for (const char* other : effects) {
            // Both names come from the same array, so comparing the pointers is enough to skip the
            // effect itself.
            if (other != a) {
                EXPECT_FALSE(sameShape(m, ModelLibrary::build(other))) << a << " " << other;
            }
        }
    }
}

TEST(ModelLibraryTest, FacesPointOutwards) {
    // Every face of the closed primitives faces away from the centre, which back-face culling needs.
    for (const char* name : {"cube", "sphere", "cylinder", "cone"}) {
        Model m = ModelLibrary::build(name);
        for (const auto& part : m.parts) {
            const auto& v = part.mesh.vertices;
            for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
                glm::vec3 centre = (v[i].position + v[i + 1].position + v[i + 2].position) / 3.0f;
                // The middle of the triangle, seen as a vector from the origin, gives the outward
                // direction of a convex solid around the origin. A positive dot product means the
                // first corner's normal leans the same way.
                EXPECT_GT(glm::dot(v[i].normal, centre), 0.0f) << name;
            }
        }
    }
}

}  // namespace

}  // namespace fen::test
