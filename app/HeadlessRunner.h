#pragma once
// HeadlessRunner: plays the game without a window from the main menu, a fixed step per frame, with
// the log on standard error. With a time limit it runs as fast as it can; without one it keeps real
// time until interrupted (SIGINT or SIGTERM), then commits the store and exits cleanly.

#include <filesystem>
#include <optional>

namespace fen {

class HeadlessRunner {
public:
    // Returns the process exit status.
    static int run(const std::filesystem::path& dataFolder, double step, std::optional<double> seconds);
};

}  // namespace fen
