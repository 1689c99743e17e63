#pragma once
// Comparer: how an expectation compares two values.
//
// Numbers compare as numbers whatever their kind (an int field equals 5 and 5.0); integers compare
// exactly (tick counts); when either side was read from a single-precision field both are rounded
// to single precision first, so `== 0.7` holds for a float holding 0.7f. `~=` allows a tolerance in
// every component of numbers, vectors and colours. Strings compare only with strings, booleans with
// booleans; references compare by identity, a component standing for its object; `null` equals only
// what names no object. Ordering (<, <=, >, >=, in) is for numbers.

#include <string>

#include "platform/core/Value.h"

namespace fen {

enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, Near };

class Comparer {
public:
    static constexpr double defaultTolerance = 0.0001;

    struct Outcome {
        bool holds = false;
        // Why the values could not be compared at all (kinds that do not compare); empty otherwise.
        std::string mismatch;
    };

    static Outcome compare(const Value& a, CompareOp op, const Value& b, double tolerance = defaultTolerance);
    // low <= v <= high.
    static Outcome within(const Value& v, const Value& low, const Value& high);
    static const char* symbol(CompareOp op);
};

}  // namespace fen
