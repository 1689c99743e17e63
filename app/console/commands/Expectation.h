#pragma once
// Expectation: `SUBJECT OP VALUE`, `SUBJECT ~= VALUE [TOLERANCE]` or `SUBJECT in LOW HIGH`, read
// when its line runs. An enum field compares with a value's name as a bare word or a string.

#include <string>
#include <vector>

#include "app/console/values/Comparer.h"
#include "app/console/values/Expression.h"

namespace fen {

class LineReader;
class ScriptContext;

class Expectation {
public:
    // Reads an expectation followed by exactly `trailing` more values (waitfor's timeout), which
    // are put into `rest`. Throws ScriptError on bad syntax.
    static Expectation parse(LineReader& in, std::size_t trailing, std::vector<ExpressionPtr>& rest);

    struct Result {
        bool holds = false;
        // What was found, for the report of a failure.
        std::string found;
    };
    // Throws ScriptError when a side cannot be read at all (a reference naming nothing).
    Result check(ScriptContext& context) const;

private:
    struct Side {
        ExpressionPtr expression;
        std::string text;
    };

    Result compare(ScriptContext& context) const;
    static std::string shown(const Side& side, const Value& value);

    Side subject;
    bool range = false;
    CompareOp op = CompareOp::Equal;
    std::vector<Side> operands;  // VALUE [TOLERANCE], or LOW HIGH
};

}  // namespace fen
