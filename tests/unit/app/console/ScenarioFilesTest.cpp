/*
 * Checks the scenario scripts kept with the project and the console's own way of running scripts.
 * The first test only parses the files, so a broken line shows up without playing a scenario. The
 * second writes a short script and runs it on a real game session instead of a fixture host.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/console/Console.h"
#include "app/console/Script.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/ScratchFolder.h"

namespace fen::test {
namespace {

// tests/scenarios, next to the unit tests' data folder (tests/unit/data).
const std::filesystem::path scenarioFolder =
    std::filesystem::path(FENHOLLOW_TEST_DATA).parent_path().parent_path() / "scenarios";

TEST(ScenarioFilesTest, EveryProjectScenarioParses) {
    // Counted so that an empty folder fails instead of passing with nothing checked.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(scenarioFolder)) {
        if (entry.path().extension() != ".scn") continue;
        ++files;
        std::ifstream source(entry.path());
        Script script = Script::parse(source);
        EXPECT_FALSE(script.broken) << entry.path().filename().string() << ":" << script.broken->number << ": "
                                    << script.broken->text << ": " << script.broken->message;
    }
    EXPECT_GT(files, 0);
}

TEST(ScenarioFilesTest, RunsScriptsOnGameSessions) {
    ScratchFolder folder;
    std::filesystem::path file = folder.path() / "session.scn";
    // Three of the five lines are expectations, hence "3 passed" below. The last one tells a game
    // session from a fixture host, where a script finds no ad initialisation.
    std::ofstream(file) << "pref.int Cash 5\n"
                           "expect pref.int(Cash) == 5\n"
                           "load Loading\n"
                           "expect scene.name == \"Loading\"\n"
                           "expect ads.count(init) == 1\n";
    std::ostringstream out;
    int status = runScripts({file}, ConsoleOptions{}, out);
    // Recording is a process-wide setting, switched off here for the tests that follow.
    Log::setRecording(false);
    EXPECT_EQ(out.str(), "3 passed, 0 failed\n");
    EXPECT_EQ(status, 0);
    // A run pins the clock to give repeatable times and has to let go of it afterwards.
    EXPECT_FALSE(Clock::isPinned());
}

}  // namespace
}  // namespace fen::test
