/*
 * Runs each script file in turn on a host of its own, adds up the outcomes and turns them into an
 * exit status. A file that cannot be opened, parsed or started is reported and counted as stopped,
 * and the next file still runs. Hosts come from a factory, so run() does not depend on game
 * sessions; runScripts() supplies the factory that makes them.
 */
#include "app/console/Console.h"

#include <fstream>
#include <string>

#include "app/console/Script.h"
#include "app/console/ScriptRunner.h"
#include "app/console/SessionHost.h"
#include "app/console/context/ScriptHost.h"
#include "platform/runtime/ScratchFolder.h"

namespace fen {

namespace {

ScriptRunner::Outcome runFile(const std::filesystem::path& file, const ConsoleOptions& options, std::ostream& out,
                              const Console::HostFactory& makeHost) {
    const std::string name = file.string();
    std::ifstream source(file);
    if (!source) {
        out << name << ": cannot open the script\n";
        return ScriptRunner::Outcome{0, 0, true};
    }
    Script script = Script::parse(source);
    // Checked before a folder or host is made, so a broken script costs no session start.
    if (script.broken) {
        out << name << ':' << script.broken->number << ": " << script.broken->text << ": " << script.broken->message
            << '\n';
        return ScriptRunner::Outcome{0, 0, true};
    }
    try {
        // Declared before the host so that it is destroyed after it: the store's folder must still
        // exist while the host shuts down.
        std::optional<ScratchFolder> scratch;
        if (!options.dataDir) scratch.emplace();
        std::unique_ptr<ScriptHost> host = makeHost(options.dataDir ? *options.dataDir : scratch->path());
        return ScriptRunner::run(script, name, *host, options.dt, out, options.display);
    } catch (const std::exception& e) {
        out << name << ": cannot start the game: " << e.what() << '\n';
        return ScriptRunner::Outcome{0, 0, true};
    }
}

}  // namespace

int Console::run(const std::vector<std::filesystem::path>& scripts, const ConsoleOptions& options, std::ostream& out,
                 const HostFactory& makeHost) {
    int passed = 0;
    int failed = 0;
    bool stopped = false;
    for (const auto& file : scripts) {
        ScriptRunner::Outcome outcome = runFile(file, options, out, makeHost);
        passed += outcome.passed;
        failed += outcome.failed;
        stopped = stopped || outcome.stopped;
    }
    out << passed << " passed, " << failed << " failed\n";
    // A stopped script outranks failed expectations: 5 passed, 1 failed and one script stopped
    // gives 2, not 1.
    return stopped ? 2 : failed > 0 ? 1 : 0;
}

int runScripts(const std::vector<std::filesystem::path>& scripts, const ConsoleOptions& options, std::ostream& out) {
    return Console::run(scripts, options, out,
                        [](const std::filesystem::path& dataFolder) -> std::unique_ptr<ScriptHost> {
                            return std::make_unique<SessionHost>(dataFolder);
                        });
}

}  // namespace fen
