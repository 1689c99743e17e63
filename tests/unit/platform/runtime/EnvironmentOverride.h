#pragma once
// EnvironmentOverride: sets one environment variable for as long as it lives, then gives it back the
// value it had, or unsets it again, so a test that points the cache folder elsewhere leaves no trace.

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace fen::test {

class EnvironmentOverride {
public:
    EnvironmentOverride(std::string name, const std::string& value) : name(std::move(name)) {
        if (const char* old = std::getenv(this->name.c_str())) before = old;
        set(value);
    }
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;
    ~EnvironmentOverride() {
        if (before)
            setenv(name.c_str(), before->c_str(), 1);
        else
            unsetenv(name.c_str());
    }

    void set(const std::string& value) { setenv(name.c_str(), value.c_str(), 1); }

private:
    std::string name;
    std::optional<std::string> before;
};

}  // namespace fen::test
