#pragma once
// How a script line can go wrong.
//
// ScriptError: the line cannot be run (bad syntax, an unknown command, a reference that names
// nothing, an operation that cannot be done); the script stops there and the run exits with 2.
// NotFound: a ScriptError for a reference that names nothing *now* (no such object in the scene,
// no scene loaded); `waitfor` keeps waiting through it, since the object may yet appear.
// ValueUnavailable: a subject has no value right now (an absent store key, a key of another kind);
// inside an expectation that makes the expectation fail, anywhere else it is a ScriptError.

#include <stdexcept>
#include <string>

namespace fen {

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class NotFound : public ScriptError {
public:
    using ScriptError::ScriptError;
};

class ValueUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace fen
