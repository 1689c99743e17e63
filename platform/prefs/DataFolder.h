#pragma once

#include <filesystem>
#include <optional>

namespace fen {

// The game's data folder (preferences, analytics): the override when given (--data-dir), else
// $XDG_DATA_HOME/fenhollow, else ~/.local/share/fenhollow. A relative $XDG_DATA_HOME is ignored, as
// the base-directory convention asks. The folder is not created here.
std::filesystem::path resolveDataFolder(const std::optional<std::filesystem::path>& override);

}  // namespace fen
