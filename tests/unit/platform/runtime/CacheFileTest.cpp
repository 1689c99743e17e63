/*
 * Tests a file cache that returns stored bytes only for the same name and key, and treats a
 * damaged file as absent. The fixture points XDG_CACHE_HOME at a scratch folder, so store() and
 * load() work there, and the tests reach the file behind the cache's back to inspect or damage it.
 * The last test sets the environment itself to check how the folder is chosen.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/runtime/CacheFile.h"
#include "platform/runtime/ScratchFolder.h"
#include "tests/unit/platform/runtime/EnvironmentOverride.h"

namespace fen::test {

namespace {

// Points the cache folder at a scratch folder for the test and back afterwards.
class CacheFileTest : public ::testing::Test {
protected:
    // Must stay ahead of cacheHome, which takes its path from here. Destruction runs in reverse,
    // so the variable is restored before the folder is removed.
    ScratchFolder scratch;
    EnvironmentOverride cacheHome{"XDG_CACHE_HOME", scratch.path().string()};

    std::filesystem::path fileOf(const char* name) const { return scratch.path() / "fenhollow" / name; }
    std::vector<char> bytesOf(const char* name) const {
        std::ifstream in(fileOf(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Does not create the cache folder, so a store() has to come first.
    void write(const char* name, const std::vector<char>& bytes) const {
        std::ofstream out(fileOf(name), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
};

const std::vector<std::uint8_t> payload = {1, 2, 3, 250, 0, 7, 9};

TEST_F(CacheFileTest, WhatIsStoredUnderAKeyReadsBackOnlyUnderThatKey) {
    EXPECT_FALSE(CacheFile::load("atlas.bin", "glyphs v1")) << "nothing stored yet";
    ASSERT_TRUE(CacheFile::store("atlas.bin", "glyphs v1", payload));
    EXPECT_EQ(CacheFile::folder(), scratch.path() / "fenhollow");
    EXPECT_EQ(CacheFile::load("atlas.bin", "glyphs v1"), payload);
    EXPECT_FALSE(CacheFile::load("atlas.bin", "glyphs v2")) << "a stale key reads as absent";
    EXPECT_FALSE(CacheFile::load("other.bin", "glyphs v1"));

    // The name selects the file and the key is checked against it, so storing under v2 leaves
    // nothing to find under v1.
    ASSERT_TRUE(CacheFile::store("atlas.bin", "glyphs v2", {4, 5}));
    EXPECT_EQ(CacheFile::load("atlas.bin", "glyphs v2"), (std::vector<std::uint8_t>{4, 5}))
        << "a new store replaces the old";
    EXPECT_FALSE(CacheFile::load("atlas.bin", "glyphs v1"));
}

TEST_F(CacheFileTest, ADamagedFileReadsAsAbsentAndIsReplacedByTheNextStore) {
    ASSERT_TRUE(CacheFile::store("kept.bin", "sound rain", payload));
    const std::vector<char> good = bytesOf("kept.bin");
    ASSERT_GT(good.size(), payload.size());
    struct Case {
        const char* damage;
        // Takes the good bytes by value and returns the damaged ones, so each case starts from an
        // intact file and damages do not add up.
        std::function<std::vector<char>(std::vector<char>)> apply;
    };
    const Case cases[] = {
        {"empty", [](std::vector<char>) { return std::vector<char>{}; }},
        {"cut short",
         [](std::vector<char> b) {
             b.pop_back();
             return b;
         }},
        {"one byte more",
         [](std::vector<char> b) {
             b.push_back(0);
             return b;
         }},
        {"a payload byte flipped",
         [](std::vector<char> b) {
             b[b.size() - 3] ^= 0x10;
             return b;
         }},
        {"another format",
         [](std::vector<char> b) {
             b[0] = 'X';
             return b;
         }},
        {"a key byte flipped",
         [](std::vector<char> b) {
             b[17] ^= 0x01;
             return b;
         }},
        {"a length past the end",
         [](std::vector<char> b) {
             // With a payload of 7 bytes this is the 16th byte from the end. This offset and the
             // other fixed ones depend on the layout CacheFile writes and must move with it.
             b[b.size() - payload.size() - 9] = 0x7f;
             return b;
         }},
    };
    for (const Case& c : cases) {
        write("kept.bin", c.apply(good));
        EXPECT_FALSE(CacheFile::load("kept.bin", "sound rain")) << c.damage;
        ASSERT_TRUE(CacheFile::store("kept.bin", "sound rain", payload)) << c.damage;
        EXPECT_EQ(CacheFile::load("kept.bin", "sound rain"), payload) << c.damage;
    }
}

TEST_F(CacheFileTest, NamesStayInsideTheCacheFolder) {
    // Joining a folder with "/abs.bin" gives "/abs.bin" itself, so an absolute name would leave
    // the folder just as ".." does.
    for (const char* name : {"../escape.bin", "sub/file.bin", "", ".hidden", "/abs.bin"}) {
        EXPECT_FALSE(CacheFile::store(name, "k", payload)) << name;
        EXPECT_FALSE(CacheFile::load(name, "k")) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(scratch.path() / "escape.bin"));
}

TEST_F(CacheFileTest, AnUnwritableFolderStoresNothingAndLeavesNoPartialFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
    std::filesystem::create_directories(scratch.path() / "fenhollow");
    // Without the write right, no file can be created in the folder, not even a temporary one.
    std::filesystem::permissions(scratch.path() / "fenhollow",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    bool stored = CacheFile::store("kept.bin", "k", payload);
    // Restored before the checks, so that cleanup can delete a leftover file even when they fail.
    std::filesystem::permissions(scratch.path() / "fenhollow", std::filesystem::perms::owner_all);
    EXPECT_FALSE(stored);
    EXPECT_TRUE(std::filesystem::is_empty(scratch.path() / "fenhollow"));
}

TEST(CacheFolder, FollowsTheXdgRulesAndOtherwiseHome) {
    // Both variables are overridden, as the fallback is built from HOME.
    EnvironmentOverride cacheHome("XDG_CACHE_HOME", ""), home("HOME", "/home/luna");
    struct Case {
        const char* xdg;
        const char* expected;
    };
    for (const Case& c :
         {Case{"/var/cache/u", "/var/cache/u/fenhollow"}, Case{"relative/cache", "/home/luna/.cache/fenhollow"},
          Case{"", "/home/luna/.cache/fenhollow"}}) {
        // folder() has to read the environment on each call. An absolute path is used as it is; a
        // relative or empty one is ignored, which gives .cache/fenhollow under HOME.
        cacheHome.set(c.xdg);
        EXPECT_EQ(CacheFile::folder(), std::filesystem::path(c.expected)) << c.xdg;
    }
}

}  // namespace

}  // namespace fen::test
