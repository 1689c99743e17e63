#pragma once

#include <filesystem>

namespace fen {

// Moves a damaged database file, with its write-ahead log and shared-memory files if present, to a
// new name beside it (`<name>.damaged-<local date>-<time>`, with a number added when that is taken)
// and returns the new name of the file. Never replaces an existing file; throws
// std::filesystem::filesystem_error when a move fails.
std::filesystem::path moveAsideDamaged(const std::filesystem::path& file);

}  // namespace fen
