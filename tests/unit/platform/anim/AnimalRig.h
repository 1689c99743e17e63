#pragma once
// Helpers for the motion tests: the shipped model of an animal and where its bones are in a pose.

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/anim/ModelFile.h"

namespace fen::test {

inline const SkinnedModel& shippedAnimal(const std::string& name) {
    static std::map<std::string, SkinnedModel> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    std::string error;
    auto model = ModelFile::load(std::filesystem::path(FENHOLLOW_ASSETS_DIR) / "models" / (name + ".glb"), error);
    EXPECT_TRUE(model) << error;
    return cache.emplace(name, model ? std::move(*model) : SkinnedModel{}).first->second;
}

// Each bone's position in the model for a pose.
inline std::vector<glm::vec3> bonePositions(const SkinnedModel& m, const LocalPose& pose) {
    std::vector<glm::mat4> matrices;
    m.skeleton.modelMatrices(pose, matrices);
    std::vector<glm::vec3> out;
    for (const glm::mat4& b : matrices) out.emplace_back(b[3]);
    return out;
}

inline int bone(const SkinnedModel& m, const char* name) {
    int b = m.skeleton.find(name);
    EXPECT_GE(b, 0) << name;
    return std::max(b, 0);
}

// Every model the game ships (assets/models/*.glb), by name, sorted.
inline std::vector<std::string> shippedAnimalNames() {
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(FENHOLLOW_ASSETS_DIR) / "models"))
        if (entry.path().extension() == ".glb") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

inline const char* const legNames[4] = {"hindL", "frontL", "hindR", "frontR"};

inline int toe(const SkinnedModel& m, int leg) { return bone(m, (std::string(legNames[leg]) + ".toe").c_str()); }

}  // namespace fen::test
