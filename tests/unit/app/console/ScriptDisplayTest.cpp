/*
 * Checks how scripts draw on a display and save screenshots. A counting display stands in for a
 * window: it is passed in through the console options or straight to the script runner, counts its
 * frames and records the files requested. The tests compare those records with the script's frames
 * and with the console's report.
 */
#include <fstream>
#include <sstream>

#include "app/console/Script.h"
#include "app/console/ScriptRunner.h"
#include "app/console/context/ScriptDisplay.h"
#include "tests/unit/app/console/ConsoleTestSupport.h"

namespace fen::test {
namespace {

// Counts the frames drawn and keeps the screenshots asked for, answering with `failure`.
class CountingDisplay : public ScriptDisplay {
public:
    void frame() override { ++frames; }
    std::string saveScreenshot(const std::filesystem::path& file) override {
        saved.push_back(file);
        // The file is written only on success; an empty answer means that the screenshot was
        // saved.
        if (failure.empty()) std::ofstream(file) << "png";
        return failure;
    }

    int frames = 0;
    std::vector<std::filesystem::path> saved;
    std::string failure;
};

// The options keep a plain pointer, so the display has to outlive the run.
ConsoleOptions drawnOn(CountingDisplay& display) {
    ConsoleOptions options;
    options.display = &display;
    return options;
}

TEST(ScriptDisplayTest, EveryFrameOfEveryScriptIsDrawnOnTheOneDisplay) {
    CountingDisplay display;
    // At 1/64 s a frame, 0.05 s is 3.2 steps, and wait rounds up to 4. Both scripts add to the
    // same counter, giving 11.
    ScriptRun run = runScripts({"load 1\nframes 3\n", "load 1\nwait 0.05\n"}, drawnOn(display));
    EXPECT_EQ(run.output, "0 passed, 0 failed\n");
    // load: the frame that applies it and one more; wait 0.05 at 1/64 s: 4 frames.
    EXPECT_EQ(display.frames, 2 + 3 + 2 + 4);
    EXPECT_TRUE(display.saved.empty());
}

TEST(ScriptDisplayTest, TheRuntimeStopsDrawingWhenItsScriptEnds) {
    ScratchFolder data;
    FixtureHost host(data.path());
    CountingDisplay display;
    // The script stops on the unclickable button, before its last frames.
    std::istringstream source("load 1\nframes 1\nclick @OkBtn\nframes 5\n");
    std::ostringstream out;
    ScriptRunner::run(Script::parse(source), "a.scn", host, 1.0f / 64.0f, out, &display);
    // Two frames for the load and one for "frames 1"; the five after the failed click are not run.
    EXPECT_EQ(display.frames, 3);
    // The host outlives the run, so a frame run on it now must no longer reach the display.
    host.frame(1.0f / 64.0f);
    EXPECT_EQ(display.frames, 3);
}

TEST(ScriptDisplayTest, ScreenshotsGoIntoFoldersMadeForThem) {
    ScratchFolder shots;
    CountingDisplay display;
    // The menu folder does not exist yet; the display itself would not create it.
    std::filesystem::path file = shots.path() / "menu" / "first.png";
    ScriptRun run = runScript("load 1\nscreenshot \"" + file.string() + "\"\nexpect 1 == 1\n", drawnOn(display));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "1 passed, 0 failed\n");
    ASSERT_EQ(display.saved.size(), 1u);
    EXPECT_EQ(display.saved[0], file);
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

TEST(ScriptDisplayTest, AScreenshotThatCannotBeSavedStopsTheScriptWithItsReason) {
    ScratchFolder shots;
    // A plain file sits where the second case needs a folder, so making that folder fails.
    std::ofstream(shots.path() / "taken") << "a file, not a folder";
    const std::string underAFile = (shots.path() / "taken" / "a.png").string();
    // The second message stops after the colon because the system's own reason follows, and its
    // wording differs between platforms.
    const std::pair<std::string, std::string> cases[] = {
        {"screenshot menu.png",
         "case1.scn:2: screenshot menu.png: the screenshot could not be saved: the disk is full"},
        {"screenshot \"" + underAFile + "\"", "case1.scn:2: screenshot \"" + underAFile +
                                                  "\": cannot make the folder " + (shots.path() / "taken").string() +
                                                  ": "},
    };
    for (const auto& [line, message] : cases) {
        CountingDisplay display;
        // Set in both cases. That the second still reports the folder shows that the folder is
        // made before the display is asked.
        display.failure = "the disk is full";
        ScriptRun run = runScript("load 1\n" + line + "\nexpect 1 == 1\n", drawnOn(display));
        EXPECT_EQ(run.status, 2) << line;
        // rfind with position 0 matches at the very start only, so this is a "starts with" test.
        EXPECT_EQ(run.output.rfind(message, 0), 0u) << run.output;
        // The expectation after the screenshot would have passed; a count of 0 shows that it did
        // not run.
        EXPECT_NE(run.output.find("\n0 passed, 0 failed\n"), std::string::npos) << run.output;
    }
}

}  // namespace
}  // namespace fen::test
