#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/ScratchFolder.h"

namespace fen {
namespace {

// The child's game loop: each frame writes three keys that belong together, commits, then reports the
// frame number to the parent. It runs until it is killed.
[[noreturn]] void runFrames(const std::filesystem::path& folder, int report) {
    try {
        std::ostringstream diagnostics;
        auto store = PrefsStore::open(folder, diagnostics);
        for (int frame = store->getInt("Frame") + 1;; ++frame) {
            store->setInt("Frame", frame);
            store->setString("FrameText", std::to_string(frame));
            store->setFloat("FrameHalf", static_cast<float>(frame) / 2.0f);
            store->commit();
            if (::write(report, &frame, sizeof frame) != sizeof frame) ::_exit(2);
        }
    } catch (...) {
        ::_exit(1);
    }
}

// Reads one report; false at the end of the pipe.
bool readReport(int pipe, int& frame) { return ::read(pipe, &frame, sizeof frame) == sizeof frame; }

TEST(PrefsStoreKill, AKilledProcessLosesNothingItHadCommitted) {
    ScratchFolder folder;
    int storedBefore = 0;
    // Each round kills the writer at another moment and restarts it on the recovered store.
    for (int framesBeforeKill : {1, 37, 150, 400}) {
        SCOPED_TRACE(framesBeforeKill);
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe[0]);
            runFrames(folder.path(), pipe[1]);
        }
        ::close(pipe[1]);

        int lastReported = storedBefore;
        for (int seen = 0; seen < framesBeforeKill && readReport(pipe[0], lastReported); ++seen) {}
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        for (int frame = 0; readReport(pipe[0], frame);) lastReported = frame;
        ::close(pipe[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself: " << status;
        ASSERT_GT(lastReported, storedBefore) << "the writer committed no frame";

        std::ostringstream diagnostics;
        auto store = PrefsStore::open(folder.path(), diagnostics);
        EXPECT_EQ(diagnostics.str(), "");
        const int stored = store->getInt("Frame");
        // The frame being committed when the kill came may or may not have landed; nothing earlier is lost.
        EXPECT_GE(stored, lastReported);
        EXPECT_LE(stored, lastReported + 1);
        EXPECT_EQ(store->getString("FrameText"), std::to_string(stored));
        EXPECT_EQ(store->getFloat("FrameHalf"), static_cast<float>(stored) / 2.0f);
        storedBefore = stored;
    }
}

}  // namespace
}  // namespace fen
