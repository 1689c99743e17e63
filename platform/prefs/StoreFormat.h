#pragma once
// StoreFormat: what makes a database file this game's store: the game's application id and the
// store's version in the SQLite header, and the table of typed values. New stores are marked when
// they are made; a file offered as a save is checked against the same marks.

#include <string>
#include <string_view>

namespace fen {

class SqliteConnection;

class StoreFormat {
public:
    // "FENH" in the header's application id field.
    static constexpr int applicationId = 0x46454E48;
    // Raised when the layout of the stored values changes.
    static constexpr int version = 1;

    // Marks a store that has no marks yet (a new file, or one made before the marks existed).
    static void stamp(SqliteConnection& connection);
    // Empty when the open file is a sound store of this game at this version; otherwise what it is
    // instead, in a few words ("damaged: ...", "not a Fenhollow save", "a save of version 2 ...").
    static std::string problemWith(SqliteConnection& connection);
    // An integrity check lists its findings under headings, over several lines; the first says enough.
    static std::string firstFinding(std::string_view verdict);
};

}  // namespace fen
