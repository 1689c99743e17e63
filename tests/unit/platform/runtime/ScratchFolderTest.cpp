#include "platform/runtime/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fen::test {
namespace {

namespace fs = std::filesystem;

TEST(ScratchFolderTest, EachIsANewEmptyFolderOfItsOwn) {
    ScratchFolder first, second;
    EXPECT_TRUE(fs::is_directory(first.path()));
    EXPECT_TRUE(fs::is_empty(first.path()));
    EXPECT_NE(first.path(), second.path());
    EXPECT_EQ(first.path().parent_path(), fs::temp_directory_path());
}

// What a test leaves inside goes too: files, folders, and a folder the owner may no longer enter.
TEST(ScratchFolderTest, GoesWithEverythingInIt) {
    fs::path where;
    {
        ScratchFolder scratch;
        where = scratch.path();
        fs::create_directories(where / "a" / "b");
        std::ofstream(where / "a" / "b" / "file") << "bytes";
        fs::permissions(where, fs::perms::owner_write, fs::perm_options::remove);
    }
    EXPECT_FALSE(fs::exists(where));
}

}  // namespace
}  // namespace fen::test
