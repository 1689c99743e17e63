#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Scene.h"

namespace fen {
namespace {

// An unloaded scene's slots and memory are both handed out again at once to the next scene's
// objects: references into the old scene must still read as null, never as a newcomer in its place.
TEST(Ref, ReadsNullForGoodOnceItsObjectIsGoneEvenWhenItsPlaceIsReused) {
    auto before = std::make_unique<Scene>(1, "Gameplay");
    Ref<GameObject> old(&before->createRoot("Old"));
    Ref<Object> copy = old;
    EXPECT_NE(old.get(), nullptr);
    before.reset();
    EXPECT_FALSE(old);
    EXPECT_FALSE(copy);

    Scene after(1, "Gameplay");
    std::vector<GameObject*> newcomers;
    for (int i = 0; i < 64; ++i) newcomers.push_back(&after.createRoot("New"));
    EXPECT_EQ(old.get(), nullptr);
    EXPECT_THROW(old->setActive(true), MissingReference);
    for (GameObject* n : newcomers) {
        EXPECT_FALSE(old.refersTo(n));
        EXPECT_TRUE(Ref<GameObject>(n).refersTo(n));
    }
}

}  // namespace
}  // namespace fen
