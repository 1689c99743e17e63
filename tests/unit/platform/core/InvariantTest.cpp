#include <gtest/gtest.h>

#include "platform/core/LifeTable.h"
#include "platform/core/Scene.h"
#include "platform/engine/Runtime.h"

namespace fen::test {
namespace {

// A broken invariant stops the program naming what broke; the release build leaves the checks out.
TEST(InvariantTest, ABrokenInvariantStopsTheProgramNamingIt) {
#ifdef NDEBUG
    GTEST_SKIP() << "invariants are checked in builds without NDEBUG";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(LifeTable::markOf(1u << 30), "invariant broken: a life-table slot that was never claimed");
    EXPECT_DEATH(
        {
            Runtime runtime([](Scene&) {});
            Scene elsewhere(0, "Elsewhere");
            elsewhere.beginBuild();
            runtime.instantiate(elsewhere.createRoot("Original"), nullptr);
        },
        "invariant broken: instantiate with no scene loaded");
#endif
}

}  // namespace
}  // namespace fen::test
