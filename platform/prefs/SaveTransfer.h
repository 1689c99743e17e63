#pragma once
// SaveTransfer: the player's progress to one file and back, for a copy on another machine. The
// file is a whole store (SQLite, standing alone). Paths come from the player, so nothing is taken on
// trust: an export never writes over the store or a folder and replaces its file only once the
// copy is complete; an import reads only a regular file of sane size, works on a private copy of
// it, checks that it is a sound store of this game at this version, keeps a backup of the current
// store, and only then replaces it. A refusal changes nothing and says why in one line.

#include <filesystem>
#include <string>

namespace fen {

class SaveTransfer {
public:
    struct Outcome {
        bool done = false;
        // What happened, or why nothing did: one line for the player.
        std::string line;
    };

    // Larger than any store the game writes by far; a bigger file is not a save.
    static constexpr std::uintmax_t largestSave = 64ull * 1024 * 1024;

    // Writes the store of the data folder `folder` to `file`.
    static Outcome exportTo(const std::filesystem::path& folder, const std::filesystem::path& file);
    // Replaces the store of `folder` with the save in `file`.
    static Outcome importFrom(const std::filesystem::path& folder, const std::filesystem::path& file);
};

}  // namespace fen
