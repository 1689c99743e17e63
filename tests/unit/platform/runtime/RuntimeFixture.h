#pragma once
// A runtime whose scenes are built by test code instead of files.

#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <memory>

#include "platform/engine/Runtime.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "tests/unit/platform/runtime/Probe.h"

namespace fen::test {

class RuntimeFixture : public ::testing::Test {
protected:
    std::map<int, std::function<void(Scene&)>> scenes;
    std::unique_ptr<Runtime> runtime;
    static constexpr float dt = 1.0f / 64.0f;

    void SetUp() override {
        Time::reset();
        Probe::journal.clear();
        Log::setEcho(false);
        Log::setRecording(true);
        Log::clear();
        runtime = std::make_unique<Runtime>([this](Scene& s) {
            auto it = scenes.find(s.buildIndex());
            if (it != scenes.end()) it->second(s);
        });
    }
    void TearDown() override {
        runtime.reset();
        Log::setRecording(false);
        Log::setEcho(true);
    }

    // Loads scene 1 built by `build` and runs the frame that applies it.
    void loadBuilt(std::function<void(Scene&)> build, int index = 1) {
        scenes[index] = std::move(build);
        runtime->loadScene(index);
        runtime->frame(dt);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) runtime->frame(dt);
    }
    Scene& scene() { return *runtime->activeScene(); }
};

}  // namespace fen::test
