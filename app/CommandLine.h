#pragma once
// CommandLine: what the fenhollow executable was asked to do.

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/window/WindowOptions.h"

namespace fen {

struct CommandLine {
    enum class Mode { Play, Headless, Scripts, CheckScenes, ExportSave, ImportSave, Help, Version };

    Mode mode = Mode::Play;
    std::optional<double> seconds;
    std::optional<std::filesystem::path> dataDir;
    std::optional<double> dt;
    std::vector<std::filesystem::path> scripts;
    // The file of --export-save or --import-save.
    std::filesystem::path saveFile;
    bool window = false;
    // The window's size (also the console's with --window) and how the game opens; its data folder
    // is the one dataDir names.
    WindowOptions windowOptions;

    // The parsed command line, or one line naming the argument that is wrong.
    static std::variant<CommandLine, std::string> parse(const std::vector<std::string>& args);
    static const char* usage();
};

}  // namespace fen
