// The animals' model files as the game ships them: every one loads, has the rig the motion needs
// and stands on the ground; and the file format keeps what is written to it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/anim/ModelFile.h"
#include "platform/runtime/ScratchFolder.h"
#include "tests/unit/platform/anim/AnimalRig.h"

namespace fen::test {

namespace {

// Written out by hand so that a species dropped from the assets is noticed; the first test checks
// these names against the list of shipped animals.
const char* const shippedModels[] = {"wolf", "cub", "rabbit", "fox", "deer", "ibex", "sheep", "bear", "moose", "pig"};

std::filesystem::path modelFile(const std::string& name) {
    return std::filesystem::path(FENHOLLOW_ASSETS_DIR) / "models" / (name + ".glb");
}

// A model that fails to load is recorded as a test failure with the loader's reason, and an empty
// model is returned in its place, since EXPECT does not stop the test.
SkinnedModel loadAnimal(const std::string& name) {
    std::string error;
    auto model = ModelFile::load(modelFile(name), error);
    EXPECT_TRUE(model) << error;
    return model ? std::move(*model) : SkinnedModel{};
}

TEST(AnimalModelTest, EveryAnimalHasJointedLegsNeckHeadJawAndTailAndStandsOnTheGround) {
    auto shipped = shippedAnimalNames();
    for (const char* name : shippedModels)
        EXPECT_NE(std::find(shipped.begin(), shipped.end(), name), shipped.end()) << name;
    for (const std::string& name : shipped) {
        SkinnedModel m = loadAnimal(name);
        const Skeleton& s = m.skeleton;
        // Joint names are put together from leg and part, such as hindL.upper, giving sixteen leg
        // joints; find returns a negative index for a name the skeleton lacks.
        for (const char* leg : {"hindL", "frontL", "hindR", "frontR"})
            for (const char* part : {".upper", ".lower", ".foot", ".toe"})
                EXPECT_GE(s.find(std::string(leg) + part), 0) << name << " " << leg << part;
        for (const char* bone : {"root", "body", "chest", "neck", "head", "jaw", "tail.1", "tail.2", "tail.3"})
            EXPECT_GE(s.find(bone), 0) << name << " " << bone;
        // Starting from a huge value makes a model without vertices fail here too. The lowest
        // point may be up to 0.01 above or below zero height.
        float lowest = 1e9f;
        for (const SkinnedVertex& v : m.vertices) lowest = std::min(lowest, v.position.y);
        EXPECT_NEAR(lowest, 0.0f, 0.01f) << name;
        for (const char* clip : {"idle", "walk", "trot", "gallop", "attack", "jump", "land", "hurt", "death"})
            EXPECT_NE(m.clip(clip), nullptr) << name << " " << clip;
        // Gaits have to loop and carry a ground speed above zero, which the motion tests use as
        // the speed that calls for that gait.
        for (const char* gait : {"walk", "trot", "gallop"})
            if (const AnimationClip* c = m.clip(gait)) {
                EXPECT_TRUE(c->loops) << name << " " << gait;
                EXPECT_GT(c->groundSpeed, 0.0f) << name << " " << gait;
            }
    }
}

TEST(AnimalModelTest, SpeciesDifferInBuildOrColour) {
    for (const char* a : shippedModels)
        for (const char* b : shippedModels) {
            if (a == b) continue;
            SkinnedModel ma = loadAnimal(a), mb = loadAnimal(b);
            EXPECT_TRUE(ma.bounds() != mb.bounds() || ma.defaultColor != mb.defaultColor) << a << " " << b;
        }
}

TEST(AnimalModelTest, FacesPointOutwardsAfterTheMirrorIntoTheGamesFrame) {
    // The file is right-handed and the game left-handed; turned around wrongly, every face would be
    // culled from the outside.
    for (const char* name : shippedModels) {
        SkinnedModel m = loadAnimal(name);
        std::size_t agreeing = 0, triangles = m.indices.size() / 3;
        // Mirroring one axis turns a triangle's corner order around, so the cross product of its
        // edges would point inwards, against the mirrored normals, unless the order is reversed as
        // well. A positive dot product with the summed corner normals means that winding and
        // normals agree.
        for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            const SkinnedVertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]],
                                &c = m.vertices[m.indices[i + 2]];
            // Corners are shared between faces, so their normals lean; together they still point out.
            if (glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.normal + b.normal + c.normal) >
                0.0f)
                ++agreeing;
        }
        EXPECT_EQ(agreeing, triangles) << name;
        // And the animal faces +Z: its head is ahead of its tail.
        glm::vec3 head(0.0f), tail(0.0f);
        std::vector<glm::mat4> rest;
        // Model matrices place the bones in the model's own space; column 3 of a bone's matrix is
        // its position.
        m.skeleton.modelMatrices(m.skeleton.restPose(), rest);
        head = glm::vec3(rest[static_cast<std::size_t>(m.skeleton.find("head"))][3]);
        tail = glm::vec3(rest[static_cast<std::size_t>(m.skeleton.find("tail.3"))][3]);
        EXPECT_GT(head.z, tail.z) << name;
        // Facing +Z with Y up in a left-handed frame puts the right side at +X, so a left hip has
        // a negative x.
        glm::vec3 leftHip(rest[static_cast<std::size_t>(m.skeleton.find("hindL.upper"))][3]);
        EXPECT_LT(leftHip.x, 0.0f) << name << ": the left legs are on the left (−X)";
    }
}

TEST(AnimalModelTest, WhatIsSavedLoadsBackTheSame) {
    SkinnedModel wolf = loadAnimal("wolf");
    ScratchFolder scratch;
    const std::filesystem::path& folder = scratch.path();
    for (const char* extension : {".glb", ".gltf"}) {
        std::string error;
        auto file = folder / (std::string("copy") + extension);
        ASSERT_TRUE(ModelFile::save(wolf, file, error)) << error;
        auto copy = ModelFile::load(file, error);
        ASSERT_TRUE(copy) << error;
        // Sizes are asserted, not merely expected, because the loops below index the copy by the
        // wolf's counts.
        ASSERT_EQ(copy->vertices.size(), wolf.vertices.size());
        ASSERT_EQ(copy->indices, wolf.indices);
        // A stride of 97 samples the whole length of the mesh: vertices 0, 97, 194 and so on.
        // Joints must match exactly, while weights may lose a little precision.
        for (std::size_t i = 0; i < wolf.vertices.size(); i += 97) {
            EXPECT_LT(glm::length(copy->vertices[i].position - wolf.vertices[i].position), 1e-6f);
            EXPECT_EQ(copy->vertices[i].joints, wolf.vertices[i].joints);
            EXPECT_LT(glm::length(copy->vertices[i].weights - wolf.vertices[i].weights), 0.01f);
        }
        ASSERT_EQ(copy->skeleton.bones.size(), wolf.skeleton.bones.size());
        for (std::size_t b = 0; b < wolf.skeleton.bones.size(); ++b) {
            EXPECT_EQ(copy->skeleton.bones[b].name, wolf.skeleton.bones[b].name);
            EXPECT_EQ(copy->skeleton.bones[b].parent, wolf.skeleton.bones[b].parent);
            EXPECT_EQ(copy->skeleton.bones[b].bend.has_value(), wolf.skeleton.bones[b].bend.has_value());
        }
        ASSERT_EQ(copy->clips.size(), wolf.clips.size());
        for (std::size_t c = 0; c < wolf.clips.size(); ++c) {
            EXPECT_EQ(copy->clips[c].name, wolf.clips[c].name);
            EXPECT_FLOAT_EQ(copy->clips[c].groundSpeed, wolf.clips[c].groundSpeed);
            EXPECT_EQ(copy->clips[c].loops, wolf.clips[c].loops);
            // Both poses begin as the rest pose, so a bone that a clip does not write would still
            // compare equal.
            LocalPose a = wolf.skeleton.restPose(), b = a;
            wolf.clips[c].sample(wolf.clips[c].duration * 0.37f, a);
            copy->clips[c].sample(wolf.clips[c].duration * 0.37f, b);
            // A quaternion and its negative are the same rotation, hence the absolute value.
            // 0.99999 allows a difference of about half a degree.
            for (std::size_t k = 0; k < a.size(); ++k)
                EXPECT_GT(std::abs(glm::dot(a[k].rotation, b[k].rotation)), 0.99999f) << wolf.clips[c].name;
        }
    }
}

TEST(AnimalModelTest, FilesThatCannotServeSayWhyAndWhere) {
    ScratchFolder scratch;
    const std::filesystem::path& folder = scratch.path();
    struct Case {
        const char* file;
        const char* content;
        const char* says;
    };
    // Null content means that the file is not created. The last row is valid JSON with a node but
    // nothing to skin, so it fails on content and not on syntax.
    const Case cases[] = {
        {"missing.glb", nullptr, "missing.glb"},
        {"junk.gltf", "not json at all", "junk.gltf"},
        {"noskin.gltf", R"({"asset": {"version": "2.0"}, "nodes": [{"name": "a"}]})", "no skin"},
    };
    for (const Case& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the load.
        if (c.content) std::ofstream(folder / c.file) << c.content;
        std::string error;
        EXPECT_FALSE(ModelFile::load(folder / c.file, error)) << c.file;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

}  // namespace

}  // namespace fen::test
