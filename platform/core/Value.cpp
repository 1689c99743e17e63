/*
 * Names a value's kind by its variant index, so the table must keep the order of Value::Data.
 */
#include "platform/core/Value.h"

namespace fen {

const char* Value::kindName() const {
    static constexpr const char* names[] = {"null",    "bool",    "int",    "float",  "string",
                                            "vector2", "vector3", "colour", "object", "array"};
    return names[data.index()];
}

}  // namespace fen
