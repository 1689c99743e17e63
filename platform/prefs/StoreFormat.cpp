/*
 * Marks new stores and judges whether an open database is one the game can use. The judgement runs
 * from general to specific: integrity, application id and columns, version, then the kinds in the
 * rows. Each test relies on those before it, and the first failure decides the text returned.
 */
#include "platform/prefs/StoreFormat.h"

#include <algorithm>
#include <string_view>

#include "platform/prefs/SqliteConnection.h"
#include "platform/prefs/SqliteError.h"

namespace fen {

namespace {

int pragmaNumber(SqliteConnection& connection, const char* sql) {
    SqliteStatement read = connection.prepare(sql);
    return read.step() ? read.columnInt(0) : 0;
}

bool hasValueTable(SqliteConnection& connection) {
    SqliteStatement columns = connection.prepare("SELECT name FROM pragma_table_info('prefs') ORDER BY cid");
    std::string names;
    while (columns.step()) names += std::string(columns.columnText(0)) + ",";
    // Names and order must match exactly. A missing table yields no rows, so the empty string
    // fails as well.
    return names == "key,kind,value,";
}

}  // namespace

void StoreFormat::stamp(SqliteConnection& connection) {
    // Either mark being nonzero stops the stamping, so another program's database or another
    // version keeps its numbers.
    if (pragmaNumber(connection, "PRAGMA application_id") != 0 || pragmaNumber(connection, "PRAGMA user_version") != 0)
        return;
    connection.execute(("PRAGMA application_id = " + std::to_string(applicationId)).c_str());
    connection.execute(("PRAGMA user_version = " + std::to_string(version)).c_str());
}

std::string StoreFormat::firstFinding(std::string_view verdict) {
    std::size_t start = 0;
    while (start < verdict.size()) {
        // The last line may lack a newline; the minimum then ends it at the text's size. For "***
        // in database main ***\nrow 3 missing" the heading ends at 24, and the line from 25 is
        // returned. A verdict of headings alone comes back whole.
        const std::size_t end = std::min(verdict.find('\n', start), verdict.size());
        const std::string_view line = verdict.substr(start, end - start);
        if (!line.empty() && !line.starts_with("***")) return std::string(line);
        start = end + 1;
    }
    return std::string(verdict);
}

std::string StoreFormat::problemWith(SqliteConnection& connection) {
    try {
        // The argument 1 stops the check at the first finding, as only one is reported.
        SqliteStatement check = connection.prepare("PRAGMA integrity_check(1)");
        if (!check.step() || check.columnText(0) != "ok") return "damaged: " + firstFinding(check.columnText(0));
        if (pragmaNumber(connection, "PRAGMA application_id") != applicationId || !hasValueTable(connection))
            return "not a Fenhollow save";
        const int found = pragmaNumber(connection, "PRAGMA user_version");
        if (found != version)
            return "a save of store version " + std::to_string(found) + ", this game reads version " +
                   std::to_string(version);
        // Runs last because it needs the prefs table and the kind column confirmed above.
        SqliteStatement kinds =
            connection.prepare("SELECT count(*) FROM prefs WHERE kind NOT IN ('int', 'float', 'string')");
        if (kinds.step() && kinds.columnInt(0) != 0) return "damaged: values of unknown kind";
    } catch (const SqliteError& error) {
        // SQLite may notice damage only while running a query, so the exception becomes a verdict
        // like the others.
        return error.isDamage() ? "damaged: " + std::string(error.what())
                                : "not readable: " + std::string(error.what());
    }
    return {};
}

}  // namespace fen
