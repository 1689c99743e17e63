/*
 * Checks the order in which the data folder is chosen: the explicit override, then XDG_DATA_HOME,
 * then HOME, then the account's own folder. Each test sets the environment through scoped objects
 * that put the old values back, so cases don't leak into each other.
 */
#include "platform/prefs/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace fen {
namespace {

// Sets or unsets one environment variable for the test's duration and restores it afterwards.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name(name) {
        // The old value is copied at once, because changing the environment can invalidate the
        // pointer from getenv. A variable that was unset leaves saved empty, and the destructor
        // unsets it again.
        if (const char* previous = std::getenv(name)) saved = previous;
        apply(value);
    }
    ~ScopedVariable() { apply(saved); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void apply(const std::optional<std::string>& value) {
        // No value removes the variable, while an empty string sets it to empty; the cases tell
        // the two apart.
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }

    // Borrowed, so it must outlive this object; the tests pass literals.
    const char* name;
    std::optional<std::string> saved;
};

struct DataFolderCase {
    const char* what;
    std::optional<std::filesystem::path> override;
    std::optional<std::string> dataHome;
    std::optional<std::string> home;
    std::filesystem::path expected;
};

TEST(DataFolder, OverrideThenDataHomeThenHome) {
    const std::vector<DataFolderCase> cases = {
        {"override wins", "/srv/games/fen", "/xdg", "/home/fen", "/srv/games/fen"},
        {"relative override kept as given", "saves", "/xdg", "/home/fen", "saves"},
        {"data home", std::nullopt, "/xdg/data", "/home/fen", "/xdg/data/fenhollow"},
        {"data home unset", std::nullopt, std::nullopt, "/home/fen", "/home/fen/.local/share/fenhollow"},
        {"data home empty", std::nullopt, "", "/home/fen", "/home/fen/.local/share/fenhollow"},
        {"relative data home ignored", std::nullopt, "data", "/home/fen", "/home/fen/.local/share/fenhollow"},
    };
    for (const DataFolderCase& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
        ScopedVariable home("HOME", c.home);
        EXPECT_EQ(resolveDataFolder(c.override), c.expected);
    }
}

TEST(DataFolder, WithoutHomeTheAccountsFolderIsUsed) {
    ScopedVariable dataHome("XDG_DATA_HOME", std::nullopt);
    ScopedVariable home("HOME", std::nullopt);
    // The account's folder differs between machines, so only the end of the path is compared.
    const std::filesystem::path folder = resolveDataFolder(std::nullopt);
    EXPECT_TRUE(folder.is_absolute()) << folder;
    EXPECT_EQ(folder.filename(), "fenhollow");
    EXPECT_EQ(folder.parent_path().filename(), "share");
}

}  // namespace
}  // namespace fen
