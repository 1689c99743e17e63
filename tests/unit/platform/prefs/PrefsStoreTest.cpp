/*
 * Exercises a key-value store of ints, floats and strings kept in a folder, here a scratch folder
 * per test. A write shows in reads at once but stays pending until commit() or until the store is
 * destroyed. Tests about lasting values therefore end one store, by closing a scope or dropping a
 * temporary, before they open the next on the same folder. Reads pass a default that differs from
 * the stored value wherever a missing key must be told from a real one.
 */
#include "platform/prefs/PrefsStore.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime/ScratchFolder.h"

namespace fen {
namespace {

class PrefsStoreTest : public ::testing::Test {
protected:
    // The diagnostics stream lives as long as the test and is never emptied, so a reopen also
    // fails if an earlier store in the same test reported something.
    std::unique_ptr<PrefsStore> open() {
        auto store = PrefsStore::open(folder.path(), diagnostics);
        EXPECT_EQ(diagnostics.str(), "");
        return store;
    }

    ScratchFolder folder;
    std::ostringstream diagnostics;
};

TEST_F(PrefsStoreTest, AbsentKeysReadAsTheCallersDefault) {
    auto store = open();
    EXPECT_EQ(store->kind("Cash"), PrefKind::Absent);
    EXPECT_EQ(store->getInt("Cash"), 0);
    EXPECT_EQ(store->getInt("Cash", 7), 7);
    EXPECT_EQ(store->getFloat("Experience"), 0.0f);
    EXPECT_EQ(store->getFloat("Experience", 1000.0f), 1000.0f);
    EXPECT_EQ(store->getString("Name"), "");
    EXPECT_EQ(store->getString("Name", "abc"), "abc");
    // Reading with a default must not store that default, or a mere read would leave something to
    // commit.
    EXPECT_FALSE(store->hasPendingWrites());
}

TEST_F(PrefsStoreTest, KeyNamesAreCaseSensitive) {
    auto store = open();
    store->setInt("totalLevels", 4);
    EXPECT_EQ(store->getInt("TotalLevels", -1), -1);
    EXPECT_EQ(store->kind("TotalLevels"), PrefKind::Absent);
}

// Each key answers only reads of the kind it was last written with; other reads give their default.
TEST_F(PrefsStoreTest, KeyKeepsItsKindAndOtherKindReadsGiveTheDefault) {
    auto store = open();
    store->setInt("Number", 12);
    store->setFloat("Real", 2.5f);
    store->setString("Text", "wolf");

    // The expected values are what the reads below give with the defaults -1, -1.0f and "none".
    // "Real" holds 2.5, so getFloat gives 2.5 while getInt gives -1 and not a converted 2.
    struct Case {
        const char* key;
        PrefKind kind;
        int asInt;
        float asFloat;
        std::string asString;
    };
    const std::vector<Case> cases = {
        {"Number", PrefKind::Int, 12, -1.0f, "none"},
        {"Real", PrefKind::Float, -1, 2.5f, "none"},
        {"Text", PrefKind::String, -1, -1.0f, "wolf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store->kind(c.key), c.kind);
        EXPECT_EQ(store->getInt(c.key, -1), c.asInt);
        EXPECT_EQ(store->getFloat(c.key, -1.0f), c.asFloat);
        EXPECT_EQ(store->getString(c.key, "none"), c.asString);
    }
}

TEST_F(PrefsStoreTest, WritingAnotherKindReplacesTheKind) {
    {
        auto store = open();
        store->setString("Changing", "text");
        store->setFloat("Changing", 3.0f);
        EXPECT_EQ(store->kind("Changing"), PrefKind::Float);
        EXPECT_EQ(store->getString("Changing", "none"), "none");
        store->commit();
        // The kind changes again after a commit, so the stored Float entry has to be replaced, not
        // just the value held in memory.
        store->setInt("Changing", 9);
        store->commit();
    }
    auto reopened = open();
    EXPECT_EQ(reopened->kind("Changing"), PrefKind::Int);
    EXPECT_EQ(reopened->getInt("Changing"), 9);
}

TEST_F(PrefsStoreTest, WritesAreVisibleAtOnceAndPendingUntilCommit) {
    auto store = open();
    store->setInt("Cash", 50);
    EXPECT_EQ(store->getInt("Cash"), 50);
    EXPECT_TRUE(store->hasPendingWrites());
    // The read inside the call sees the uncommitted 50, so 70 is written.
    store->setInt("Cash", store->getInt("Cash") + 20);
    EXPECT_EQ(store->getInt("Cash"), 70);
    store->commit();
    EXPECT_FALSE(store->hasPendingWrites());
    EXPECT_EQ(store->getInt("Cash"), 70);
}

TEST_F(PrefsStoreTest, CommittedValuesSurviveReopenBitForBit) {
    const std::vector<int> ints = {0, 1, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       1000.0f,
                                       1.0f / 3.0f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::lowest(),
                                       std::numeric_limits<float>::infinity()};
    // Quotes and SQL text must come back as plain data, and the keys below contain quotes for the
    // same reason. The explicit length 10 keeps the bytes after the NUL (3 + 1 + 6), and \xff\xfe
    // is not valid UTF-8.
    const std::vector<std::string> strings = {"",
                                              "abc",
                                              "Grey Wolf's \"den\"",
                                              "'); DROP TABLE prefs; --",
                                              std::string("nul\0inside", 10),
                                              "\xff\xfe not text",
                                              "637123456789012345",
                                              std::string(100000, 'x')};
    {
        auto store = open();
        for (std::size_t i = 0; i < ints.size(); ++i) store->setInt("int " + std::to_string(i), ints[i]);
        for (std::size_t i = 0; i < floats.size(); ++i) store->setFloat("float '" + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < strings.size(); ++i) store->setString("string \"" + std::to_string(i), strings[i]);
        store->setFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store->commit();
    }
    auto store = open();
    for (std::size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(store->getInt("int " + std::to_string(i)), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i) {
        const std::string key = "float '" + std::to_string(i);
        EXPECT_EQ(store->kind(key), PrefKind::Float);
        // Bits are compared because -0.0f == 0.0f holds, so a lost sign would pass an ordinary
        // comparison.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store->getFloat(key)), std::bit_cast<std::uint32_t>(floats[i])) << key;
    }
    for (std::size_t i = 0; i < strings.size(); ++i)
        EXPECT_EQ(store->getString("string \"" + std::to_string(i)), strings[i]) << i;
    EXPECT_EQ(store->kind("nan"), PrefKind::Float);
    // NaN is unequal to itself, so it is kept out of the list and tested by class; the default
    // 0.0f would fail here.
    EXPECT_TRUE(std::isnan(store->getFloat("nan")));
}

TEST_F(PrefsStoreTest, ClosingTheStoreCommitsPendingWrites) {
    // The temporary store is destroyed at the end of this statement, which commits the string
    // before the next line opens the folder again.
    open()->setString("LastChestOpen", "638000000000000000");
    EXPECT_EQ(open()->getString("LastChestOpen"), "638000000000000000");
}

TEST_F(PrefsStoreTest, OnlyTheLatestValueOfAKeyIsStored) {
    {
        auto store = open();
        for (int value = 1; value <= 5; ++value) store->setInt("DayNo", value);
        store->commit();
        // These two writes are left to the commit at scope end. The last one wins, not the
        // largest: 6 is written, then 2, and 2 is read back.
        store->setInt("DayNo", 6);
        store->setInt("DayNo", 2);
    }
    EXPECT_EQ(open()->getInt("DayNo"), 2);
}

TEST_F(PrefsStoreTest, ClearForgetsEveryKeyAndTheNextCommitStoresThat) {
    {
        auto store = open();
        store->setInt("Cash", 500);
        store->setString("Name", "Fen");
        store->commit();
        store->clear();
        EXPECT_EQ(store->kind("Cash"), PrefKind::Absent);
        EXPECT_EQ(store->getString("Name", "abc"), "abc");
        EXPECT_TRUE(store->hasPendingWrites());
        // This write follows the clear within the same commit, so the stored clear must remove
        // Cash and Name but spare Gender.
        store->setInt("Gender", 2);
        store->commit();
        EXPECT_FALSE(store->hasPendingWrites());
    }
    auto store = open();
    EXPECT_EQ(store->kind("Cash"), PrefKind::Absent);
    EXPECT_EQ(store->kind("Name"), PrefKind::Absent);
    EXPECT_EQ(store->getInt("Gender"), 2);
}

TEST_F(PrefsStoreTest, ClearThenRewriteOfTheSameKeyKeepsTheNewValue) {
    {
        auto store = open();
        store->setInt("Cash", 500);
        store->clear();
        // Nothing has been committed yet, so the closing commit has to settle 500, the clear and
        // 30 in the order of the calls.
        store->setInt("Cash", 30);
    }
    EXPECT_EQ(open()->getInt("Cash"), 30);
}

}  // namespace
}  // namespace fen
