#pragma once

#include <stdexcept>
#include <string>

namespace fen {

// A failed SQLite call: the primary result code (so callers can tell damage from other failures),
// SQLite's own message, and the system's error number behind it when there is one.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message, int systemError = 0)
        : std::runtime_error(message), code(code), systemError(systemError) {}

    int resultCode() const { return code; }
    // The file is not a database or its contents are inconsistent.
    bool isDamage() const;
    // Why, in the player's words when the reason is a common one ("the disk is full", "the folder
    // is read-only"), else SQLite's message with the system's reason.
    std::string cause() const;

private:
    int code;
    int systemError;
};

}  // namespace fen
