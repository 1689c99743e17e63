#pragma once
// ArgumentValues: a command's evaluated argument as the kind the command needs, or a ScriptError
// naming the argument and the kind it got.

#include <cstdint>
#include <glm/glm.hpp>
#include <string>

#include "platform/core/Value.h"

namespace fen {

class ArgumentValues {
public:
    static std::int64_t integer(const Value& v, const char* what);
    static int integer32(const Value& v, const char* what);
    static double number(const Value& v, const char* what);
    // A number that is at least 0 and finite (seconds, a frame step).
    static double duration(const Value& v, const char* what);
    static std::string text(const Value& v, const char* what);
    static glm::vec3 vector(const Value& v, const char* what);
};

}  // namespace fen
