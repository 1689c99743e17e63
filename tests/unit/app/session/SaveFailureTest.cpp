/*
 * Runs the game and its store on a tiny file system that is filled on purpose, to see what happens
 * when saving fails. TinyDisk mounts the file system, and playWriting() produces data to save
 * frame by frame. Mounting usually needs special rights, so the tests skip themselves with the
 * system's reason when it is refused. The order is open, fill, write, then free the space or
 * close, since the store must exist before the room runs out.
 */
#include <sys/mount.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "app/session/GameSession.h"
#include "app/session/SaveNotice.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/ScratchFolder.h"
#include "platform/ui/Text.h"
#include "tests/unit/app/session/ScratchAssets.h"

namespace fen::test {
namespace {

// A real, small file system (tmpfs) that a test can fill to the last byte and free again.
class TinyDisk {
public:
    // The scratch member already exists here, so its folder can serve as the mount point. errno is
    // turned into text at once, before another call can change it.
    TinyDisk() {
        if (::mount("tmpfs", scratch.path().c_str(), "tmpfs", 0, "size=1m") == 0)
            mounted = true;
        else
            problem = std::strerror(errno);
    }
    // Runs before scratch is destroyed, so the file system is off the folder by then. MNT_DETACH
    // lets the unmount succeed even if a file is still open.
    ~TinyDisk() {
        if (mounted) ::umount2(scratch.path().c_str(), MNT_DETACH);
    }
    // A copy would unmount the same folder a second time.
    TinyDisk(const TinyDisk&) = delete;
    TinyDisk& operator=(const TinyDisk&) = delete;

    bool ready() const { return mounted; }
    const std::string& why() const { return problem; }
    std::filesystem::path path() const { return scratch.path(); }

    // Takes every free byte.
    void fill() {
        // Flushing after each block brings a failed write to light at once and so ends the loop.
        // The file stays behind and holds the space until free() removes it.
        std::ofstream filler(scratch.path() / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
    }
    void free() { std::filesystem::remove(scratch.path() / "filler"); }

private:
    ScratchFolder scratch;
    bool mounted = false;
    std::string problem;
};

// Writes that make the log grow, as a long level does.
void playWriting(GameSession& session, int frames) {
    for (int i = 0; i < frames; ++i) {
        // After n frames Cash is n - 1, so a run of 40 frames leaves 39.
        Prefs::setInt("Cash", i);
        // A new key each frame adds 8000 characters instead of replacing the previous ones.
        Prefs::setString("Journal" + std::to_string(i), std::string(8000, static_cast<char>('a' + i % 26)));
        session.play(1.0f / 64);
    }
}

TEST(SaveFailure, AFullDiskIsToldOnceKeepsEverythingInMemoryAndSavesWhenThereIsRoomAgain) {
    TinyDisk disk;
    if (!disk.ready()) GTEST_SKIP() << "cannot mount a small file system here: " << disk.why();
    ScratchAssets assets;
    const std::filesystem::path data = disk.path() / "data";
    {
        GameSession session({data, false, true});
        session.runtime().loadScene(Runtime::mainMenuScene);
        session.play(1.0f / 64);
        disk.fill();
        // Cleared after the setup so that the counts below cover just the frames played on the
        // full disk.
        Log::clear();
        playWriting(session, 40);

        // Forty frames of writing, but one message.
        EXPECT_EQ(Log::count("the disk is full"), 1u);
        EXPECT_EQ(Log::count(data.string()), 1u);
        EXPECT_TRUE(session.savingFails());
        EXPECT_EQ(Prefs::getInt("Cash"), 39);
        GameObject* notice =
            session.runtime().activeScene()->findByPath(std::string("/") + SaveNotice::objectName + "/Backing/Text");
        // Fatal, because notice is dereferenced next.
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->getComponent<Text>()->text,
                  "Progress cannot be saved: the disk is full. The game keeps trying.");

        disk.free();
        // One step after space is freed must be enough for the pending data to be saved.
        session.play(1.0f / 64);
        EXPECT_FALSE(session.savingFails());
        EXPECT_EQ(Log::count("saved again"), 1u);
        EXPECT_TRUE(session.close());
    }
    std::ostringstream diagnostics;
    // The session's scope has ended, so these values come from the files on disk and not from its
    // memory.
    auto store = PrefsStore::open(data, diagnostics);
    EXPECT_EQ(store->getInt("Cash"), 39);
    EXPECT_EQ(store->getString("Journal39").size(), 8000u);
}

TEST(SaveFailure, ARunWhoseLastSaveFailedEndsWithStatusOne) {
    TinyDisk disk;
    if (!disk.ready()) GTEST_SKIP() << "cannot mount a small file system here: " << disk.why();
    ScratchAssets assets;
    // Declared after disk, so the session is destroyed before the file system is unmounted.
    GameSession session({disk.path() / "data", false, true});
    session.runtime().loadScene(Runtime::mainMenuScene);
    session.play(1.0f / 64);
    disk.fill();
    playWriting(session, 20);
    // The space is not freed first, so the final save fails and the exit status shows it.
    EXPECT_EQ(session.closeForExit(), 1);
}

// With no room left at all, the game does not start; its one line says why in plain words, not
// SQLite's "disk I/O error".
TEST(SaveFailure, AFullDiskAtStartIsNamedAsSuch) {
    TinyDisk disk;
    if (!disk.ready()) GTEST_SKIP() << "cannot mount a small file system here: " << disk.why();
    // Covers both an empty folder and one that already holds a saved store.
    for (const char* folder : {"new", "used"}) {
        SCOPED_TRACE(folder);
        std::ostringstream diagnostics;
        if (std::string(folder) == "used")
            PrefsStore::open(disk.path() / folder, diagnostics)->setInt("Cash", 5);
        else
            std::filesystem::create_directories(disk.path() / folder);
        // Filled after the folder is prepared, since that step needs space itself.
        disk.fill();
        try {
            PrefsStore::open(disk.path() / folder, diagnostics);
            ADD_FAILURE() << "opened on a full disk";
        } catch (const StoreFolderError& error) {
            EXPECT_NE(std::string(error.what()).find("the disk is full"), std::string::npos) << error.what();
        }
        // Makes room for the next folder's preparation.
        disk.free();
    }
}

}  // namespace
}  // namespace fen::test
