/*
 * Checks the static Prefs calls, which forward to whichever store was last given to Prefs::use()
 * and throw std::logic_error while none is attached. The test keeps ownership of the store, and
 * values must be visible from both sides.
 */
#include "platform/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "platform/runtime/ScratchFolder.h"

namespace fen {
namespace {

class PrefsTest : public ::testing::Test {
protected:
    // The attachment outlives a single test, so it is dropped here, before the fixture destroys
    // the store it points to.
    void TearDown() override { Prefs::use(nullptr); }

    ScratchFolder folder;
    std::ostringstream diagnostics;
    // Declared last: it needs the folder and the stream, and is destroyed before them.
    std::unique_ptr<PrefsStore> store = PrefsStore::open(folder.path(), diagnostics);
};

TEST_F(PrefsTest, WithoutAStoreEveryCallThrows) {
    Prefs::use(nullptr);
    EXPECT_THROW(Prefs::store(), std::logic_error);
    EXPECT_THROW(Prefs::getInt("Cash"), std::logic_error);
    EXPECT_THROW(Prefs::setString("Name", "Fen"), std::logic_error);
}

TEST_F(PrefsTest, CallsReachTheAttachedStore) {
    Prefs::use(store.get());
    EXPECT_EQ(&Prefs::store(), store.get());
    Prefs::setInt("Cash", 30);
    Prefs::setFloat("Experience", 50.5f);
    Prefs::setString("Name", "Fen");
    EXPECT_EQ(store->getInt("Cash"), 30);
    EXPECT_EQ(store->getFloat("Experience"), 50.5f);
    EXPECT_EQ(store->getString("Name"), "Fen");

    store->setInt("Diamond", 4);
    EXPECT_EQ(Prefs::getInt("Diamond"), 4);
    EXPECT_EQ(Prefs::getInt("Gender", 1), 1);
    EXPECT_EQ(Prefs::getFloat("TotalExperience", 1000.0f), 1000.0f);
    EXPECT_EQ(Prefs::getString("LastChestOpen", "0"), "0");
}

TEST_F(PrefsTest, DetachingStopsTheCalls) {
    Prefs::use(store.get());
    Prefs::use(nullptr);
    EXPECT_THROW(Prefs::getFloat("Experience"), std::logic_error);
}

}  // namespace
}  // namespace fen
