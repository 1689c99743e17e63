#pragma once
// Helpers for the console tests: a fixture host with its scene loaded and a context to evaluate
// expressions in, and whole scripts run through the console on fixture hosts.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/console/Console.h"
#include "app/console/context/ScriptContext.h"
#include "platform/core/Value.h"
#include "platform/runtime/ScratchFolder.h"
#include "tests/unit/app/console/FixtureHost.h"

namespace fen::test {

// A fixture host with the fixture scene loaded, and a script context on it.
class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Parses and evaluates one expression; throws what evaluation throws.
    Value evaluate(const std::string& expression);
    // The message of the ScriptError (or ValueUnavailable) the expression throws; fails the test if none.
    std::string errorOf(const std::string& expression);

    ScratchFolder folder;
    std::unique_ptr<FixtureHost> host;
    std::ostringstream output;
    std::unique_ptr<ScriptContext> context;
};

struct ScriptRun {
    int status = -1;
    // The console's output, with the scripts' folder left out of the file names.
    std::string output;
};

// Runs the scripts (their texts) one after another, each on a new fixture host, as the console does.
ScriptRun runScripts(const std::vector<std::string>& scripts, ConsoleOptions options = {});
inline ScriptRun runScript(const std::string& script, ConsoleOptions options = {}) {
    return runScripts({script}, std::move(options));
}

}  // namespace fen::test
