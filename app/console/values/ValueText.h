#pragma once
// ValueText: values written as text, for str(EXPR) and for the console's messages.

#include <string>

#include "platform/core/Value.h"

namespace fen {

class ValueText {
public:
    // As the game shows it: integers in plain decimal, floats in their shortest form (a value read
    // from a single-precision field in the shortest form that reads back as that float), strings as
    // they are, a reference as its object's path.
    static std::string show(const Value& value);
    // As a message shows it: like show(), with strings quoted.
    static std::string describe(const Value& value);
    static std::string number(double value, bool singlePrecision);
};

}  // namespace fen
