/*
 * Turns the command line into one run of the program and an exit status. The arguments are parsed
 * once, and the chosen mode then picks a helper or runner whose result becomes the status. Bad
 * arguments, a missing display for --window and a refused save transfer end with 2. Exceptions
 * that reach main are printed as one line on the error stream and end with 2 when the data folder
 * is in use, otherwise with 1.
 */
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/SceneCheck.h"
#include "app/console/Console.h"
#include "app/session/GameSession.h"
#include "app/window/ScriptWindow.h"
#include "app/window/WindowRunner.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/FolderLock.h"
#include "platform/prefs/SaveTransfer.h"
#include "platform/prefs/StoreFolderError.h"

namespace {

// The console, drawn in one window for the whole run when --window asks for it.
int runScriptsOf(const fen::CommandLine& line) {
    using namespace fen;
    // Scripts step by 1/64 of a second unless told otherwise. That is exact in binary, so 64 steps
    // add up to exactly one second.
    ConsoleOptions options{line.dataDir, static_cast<float>(line.dt.value_or(1.0 / 64.0))};
    // Declared outside the block because options keeps only a raw pointer to the window, which has
    // to live until runScripts() returns.
    std::unique_ptr<ScriptWindow> window;
    if (line.window) {
        if (!WindowRunner::displayAvailable()) {
            std::cerr << "fenhollow: --window: no display found to draw the scripts on\n";
            return 2;
        }
        // Only a failure to create the window is reported as a --window problem; exceptions from
        // the scripts themselves go on to main().
        try {
            window = std::make_unique<ScriptWindow>(line.windowOptions.width, line.windowOptions.height);
        } catch (const std::runtime_error& e) {
            std::cerr << "fenhollow: --window: " << e.what() << '\n';
            return 2;
        }
        options.display = window.get();
    }
    return runScripts(line.scripts, options, std::cout);
}

// A refusal is one line and exit 2, with nothing changed.
// The play command's window, on the data folder the line names.
fen::WindowOptions windowOptionsOf(const fen::CommandLine& line) {
    // Works on a copy, so the parsed line keeps the options as they were given.
    fen::WindowOptions options = line.windowOptions;
    options.dataFolder = fen::resolveDataFolder(line.dataDir);
    return options;
}

// Serves both transfer modes: whatever is not ExportSave is treated as an import, so main() must
// send only those two here.
int transferSave(const fen::CommandLine& line) {
    using namespace fen;
    std::filesystem::path folder = resolveDataFolder(line.dataDir);
    SaveTransfer::Outcome outcome = line.mode == CommandLine::Mode::ExportSave
                                        ? SaveTransfer::exportTo(folder, line.saveFile)
                                        : SaveTransfer::importFrom(folder, line.saveFile);
    // The same outcome line goes to the error stream on refusal and to standard output on success.
    if (!outcome.done) {
        std::cerr << "fenhollow: " << outcome.line << '\n';
        return 2;
    }
    std::cout << outcome.line << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace fen;
    try {
        // Starts at argv + 1 to leave out the program's own name.
        auto parsed = CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
        // The parse result holds either a problem text or a command line. Returning here is what
        // lets std::get below succeed.
        if (auto* problem = std::get_if<std::string>(&parsed)) {
            std::cerr << *problem << '\n';
            return 2;
        }
        const CommandLine& line = std::get<CommandLine>(parsed);
        switch (line.mode) {
            case CommandLine::Mode::Help: std::cout << CommandLine::usage(); return 0;
            // The version macro has to be a string literal, since it is joined to its neighbours
            // at compile time.
            case CommandLine::Mode::Version: std::cout << "fenhollow " FENHOLLOW_VERSION "\n"; return 0;
            case CommandLine::Mode::CheckScenes: return SceneCheck::run(GameSession::assetsFolder(), std::cout);
            case CommandLine::Mode::Scripts: return runScriptsOf(line);
            case CommandLine::Mode::ExportSave:
            case CommandLine::Mode::ImportSave: return transferSave(line);
            case CommandLine::Mode::Play:
                // Without a display, play still runs, but headless and with a notice on the error
                // stream. The default step here is 1/60 of a second, not the 1/64 that scripts
                // use.
                if (WindowRunner::displayAvailable()) return WindowRunner::run(windowOptionsOf(line));
                std::cerr << "fenhollow: no display found; running the headless game instead\n";
                return HeadlessRunner::run(resolveDataFolder(line.dataDir), line.dt.value_or(1.0 / 60.0), line.seconds);
            case CommandLine::Mode::Headless:
                return HeadlessRunner::run(resolveDataFolder(line.dataDir), line.dt.value_or(1.0 / 60.0), line.seconds);
        }
    } catch (const FolderInUseError& e) {
        // The first matching handler wins, so the specific types stand before std::exception.
        std::cerr << "fenhollow: " << e.what() << '\n';
        return 2;
    } catch (const StoreFolderError& e) {
        std::cerr << "fenhollow: " << e.what() << '\n';
        return 1;
    } catch (const std::exception& e) {
        // Whatever else stopped the run is said in one line rather than by an abort.
        std::cerr << "fenhollow: " << e.what() << '\n';
        return 1;
    }
    // Every case returns, so this is reached only by a mode that matches none of them.
    return 0;
}
