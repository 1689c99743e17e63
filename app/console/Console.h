#pragma once
// The scenario console: `fenhollow --script FILE [--script FILE ...] [--data-dir DIR] [--dt S] [--window]`.
//
// Every script runs on a new game session from the start state (ScriptRunner), with an empty store
// in a new temporary folder, or the store in --data-dir kept as it is. The output is one line per
// failed expectation or error, "FILE:LINE: <the line>: <what was found>", then "N passed, M failed"
// for all scripts. The exit status is 0 when every expectation held, 1 when one failed, 2 when a
// script could not be run (it stops at the line that is wrong). With a display (--window) every
// script is drawn on it, one window for the whole run.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

namespace fen {

class ScriptDisplay;
class ScriptHost;

struct ConsoleOptions {
    std::optional<std::filesystem::path> dataDir;
    float dt = 1.0f / 64.0f;
    // Not owned; set, the scripts are drawn on it while they run (headless otherwise).
    ScriptDisplay* display = nullptr;
};

class Console {
public:
    // Makes the host a script runs on, with its store in `dataFolder`.
    using HostFactory = std::function<std::unique_ptr<ScriptHost>(const std::filesystem::path& dataFolder)>;

    static int run(const std::vector<std::filesystem::path>& scripts, const ConsoleOptions& options, std::ostream& out,
                   const HostFactory& makeHost);
};

// Runs the scripts on game sessions (the command line's entry point).
int runScripts(const std::vector<std::filesystem::path>& scripts, const ConsoleOptions& options, std::ostream& out);

}  // namespace fen
