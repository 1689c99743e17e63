#pragma once

#include <stdexcept>
#include <string>

namespace fen {

// A failed SQLite call: the primary result code (so callers can tell damage from other failures) and
// SQLite's own message.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code(code) {}

    int resultCode() const { return code; }
    // The file is not a database or its contents are inconsistent.
    bool isDamage() const;

private:
    int code;
};

}  // namespace fen
