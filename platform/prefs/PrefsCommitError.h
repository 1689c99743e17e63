#pragma once

#include <stdexcept>
#include <string>

namespace fen {

// A commit that failed; the writes stay in memory for the next one. cause() says why in the
// player's words ("the disk is full", "the folder is read-only") where it can.
class PrefsCommitError : public std::runtime_error {
public:
    PrefsCommitError(const std::string& message, std::string cause)
        : std::runtime_error(message), why(std::move(cause)) {}

    const std::string& cause() const { return why; }

private:
    std::string why;
};

}  // namespace fen
