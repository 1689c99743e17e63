/*
 * Computes the parts of a vector in order and picks the type by their number.
 */
#include "app/console/expressions/VectorLiteral.h"

#include "app/console/script/ScriptError.h"

namespace fen {

Value VectorLiteral::evaluate(ScriptContext& context) const {
    float v[4] = {};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Value part = parts[i]->evaluate(context);
        if (!part.isNumber()) throw ScriptError(std::string("a vector holds numbers, not ") + part.kindName());
        v[i] = static_cast<float>(part.asNumber());
    }
    if (parts.size() == 2) return Value(glm::vec2(v[0], v[1]));
    if (parts.size() == 3) return Value(glm::vec3(v[0], v[1], v[2]));
    // The parser returns a single part unwrapped and stops at four, so here four are left.
    return Value(Color{v[0], v[1], v[2], v[3]});
}

// One part that is not a literal is enough for false.
bool VectorLiteral::isLiteral() const {
    for (const auto& part : parts)
        if (!part->isLiteral()) return false;
    return true;
}

}  // namespace fen
