#pragma once
// ValueArithmetic: +, - and * of script values. Integers stay 64-bit integers (tick counts are
// exact) and an overflow is an error; a float on either side makes a float; vectors and colours
// add and subtract component by component and are scaled by numbers; + joins two strings.
// Anything else throws ScriptError naming both kinds.

#include "platform/core/Value.h"

namespace fen {

class ValueArithmetic {
public:
    static Value add(const Value& a, const Value& b);
    static Value subtract(const Value& a, const Value& b);
    static Value multiply(const Value& a, const Value& b);
    static Value negate(const Value& a);
};

}  // namespace fen
