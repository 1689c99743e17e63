#pragma once
// Subjects: the named values a script can read besides references — pref.int(KEY), scene.index,
// clock.ticks, str(EXPR), log.count("T"), ads.count(KIND), sound.count(REF), ... — with the
// arguments each takes. Time.timeScale can also be set.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Value.h"

namespace fen {

class ScriptContext;

enum class SubjectArgument {
    Word,  // a bare word taken as it is (a key, an ad kind, a status), or an expression giving a string
    Any,   // any expression
};

struct SubjectSpec {
    std::string name;
    std::vector<SubjectArgument> arguments;
    std::function<Value(ScriptContext&, const std::vector<Value>&)> read;
    // Empty for the subjects that cannot be set.
    std::function<void(const Value&)> assign;
};

class Subjects {
public:
    // The subject of that name ("pref.int", "str", ...), or nullptr.
    static const SubjectSpec* find(std::string_view name);
    // Every subject's name, in the table's order.
    static std::vector<std::string> names();
};

}  // namespace fen
