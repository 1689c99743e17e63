/*
 * Turns the program's arguments into one CommandLine value or one error text. A single
 * left-to-right pass fills the fields and records which mode was picked, and the first bad
 * argument ends it. Options tied to a mode are judged only after the pass, because the mode may be
 * named after them; their order on the line therefore does not matter. Text becomes numbers
 * through two strict helpers that yield nothing unless the whole string is an acceptable value.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace fen {

namespace {

// The end check rejects trailing text, so "800" gives 800 while "800px" gives nothing. Empty text
// and values too large for an int fail through ec, and zero or a negative number fails the last
// test.
std::optional<int> positiveInteger(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

// Works like positiveInteger for fractions, with zero left to the caller: "0" passes for --dt and
// fails for --seconds.
std::optional<double> positiveNumber(const std::string& text, bool zeroAllowed) {
    double value = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan" as numbers, so the finite test is needed besides the
    // error code.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    if (value < 0.0 || (value == 0.0 && !zeroAllowed)) return std::nullopt;
    return value;
}

}  // namespace

// This text repeats facts held elsewhere, such as the flags parse accepts and the default steps,
// so a change there has to be made here too.
const char* CommandLine::usage() {
    return "usage: fenhollow [options]\n"
           "  (no mode)            play the game in a window (headless when there is no display)\n"
           "  --width N, --height N, --fullscreen, --mute   the window's size, full screen, no sound\n"
           "  --ads all            show every ad placeholder (by default only rewarded videos)\n"
           "  --headless           run the game from the main menu with a fixed step, printing the log\n"
           "  --seconds S          stop a headless run after S seconds of game time (as fast as it can)\n"
           "  --script FILE        run a scenario script (repeatable); the console guide is docs/console.md\n"
           "  --check-scenes       load every scene and prefab and report every error\n"
           "  --export-save FILE   write the player's progress to FILE (a copy for another machine)\n"
           "  --import-save FILE   replace the progress with the save in FILE (the old one is kept)\n"
           "  --data-dir DIR       keep the store and the analytics log in DIR\n"
           "  --dt S               fixed frame step in seconds (default 1/60, scripts 1/64)\n"
           "  --window             run the scripts in a window (--width, --height set its size)\n"
           "  --help, --version\n";
}

std::variant<CommandLine, std::string> CommandLine::parse(const std::vector<std::string>& args) {
    CommandLine line;
    std::optional<Mode> chosen;
    std::string windowOption;
    std::string sizeOption;
    // Giving the same mode twice is accepted, which is what makes --script repeatable. A different
    // second mode returns the error text, and the mode chosen first stays.
    auto choose = [&](Mode mode, const std::string& flag) -> std::optional<std::string> {
        if (chosen && *chosen != mode) return "fenhollow: " + flag + " cannot be combined with the other mode given";
        chosen = mode;
        return std::nullopt;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it as a flag. It does not look at the value: "--script --mute" takes "--mute" as
        // the file. arg still refers to the flag afterwards, so messages name the right option.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        std::optional<std::string> problem;
        if (arg == "--help" || arg == "-h") {
            problem = choose(Mode::Help, arg);
        } else if (arg == "--version") {
            problem = choose(Mode::Version, arg);
        } else if (arg == "--headless") {
            problem = choose(Mode::Headless, arg);
        } else if (arg == "--check-scenes") {
            problem = choose(Mode::CheckScenes, arg);
        } else if (arg == "--window") {
            line.window = true;
        } else if (arg == "--fullscreen" || arg == "--mute") {
            (arg == "--mute" ? line.windowOptions.mute : line.windowOptions.fullscreen) = true;
            // Remembered for the mode check after the loop; with several such options the message
            // names the last one.
            windowOption = arg;
        } else if (arg == "--ads") {
            auto kinds = value();
            // A missing value compares unequal to "all" as well, so both cases give this message.
            if (kinds != "all") return "fenhollow: --ads needs the word all";
            line.windowOptions.allAds = true;
            windowOption = arg;
        } else if (arg == "--width" || arg == "--height") {
            auto text = value();
            auto number = text ? positiveInteger(*text) : std::nullopt;
            if (!number) return "fenhollow: " + arg + " needs a whole number of pixels";
            (arg == "--width" ? line.windowOptions.width : line.windowOptions.height) = *number;
            sizeOption = arg;
            // Lets readers of the options tell a requested size from the default one; a single
            // dimension is enough to set it.
            line.windowOptions.sizeGiven = true;
        } else if (arg == "--script") {
            auto file = value();
            if (!file) return "fenhollow: --script needs a file";
            line.scripts.emplace_back(*file);
            problem = choose(Mode::Scripts, arg);
        } else if (arg == "--export-save" || arg == "--import-save") {
            auto file = value();
            if (!file || file->empty()) return "fenhollow: " + arg + " needs a file";
            line.saveFile = *file;
            problem = choose(arg == "--export-save" ? Mode::ExportSave : Mode::ImportSave, arg);
        } else if (arg == "--data-dir") {
            auto dir = value();
            if (!dir || dir->empty()) return "fenhollow: --data-dir needs a folder";
            line.dataDir = *dir;
        } else if (arg == "--seconds" || arg == "--dt") {
            auto text = value();
            if (!text) return "fenhollow: " + arg + " needs a number of seconds";
            // The flag doubles as the zeroAllowed argument, so only --dt may be 0.
            auto number = positiveNumber(*text, arg == "--dt");
            if (!number) return "fenhollow: " + arg + " " + *text + " is not a valid number of seconds";
            (arg == "--dt" ? line.dt : line.seconds) = *number;
        } else {
            return "fenhollow: unknown argument " + arg + " (see fenhollow --help)";
        }
        // Mode conflicts from every branch are reported here, after the option's value has been
        // consumed.
        if (problem) return *problem;
    }
    // From here on the mode is final, and the combinations can be checked.
    line.mode = chosen.value_or(Mode::Play);
    // Play is let through too, since playing becomes a headless run when there is no display.
    if (line.seconds && line.mode != Mode::Headless && line.mode != Mode::Play)
        return "fenhollow: --seconds only applies to a headless run";
    if (line.window && line.mode != Mode::Scripts) return "fenhollow: --window only applies to --script";
    if (!windowOption.empty() && line.mode != Mode::Play)
        return "fenhollow: " + windowOption + " only applies to playing in a window";
    // A size is also valid for scripts run in a window; the check above has already tied window to
    // Scripts. For example, "--width 800 --headless" ends here with a message naming --width.
    if (!sizeOption.empty() && line.mode != Mode::Play && !line.window)
        return "fenhollow: " + sizeOption + " only applies to a window (playing, or --script with --window)";
    return line;
}

}  // namespace fen
