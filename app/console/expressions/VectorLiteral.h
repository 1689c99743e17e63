#pragma once
// VectorLiteral: (x, y) is a 2-vector, (x, y, z) a 3-vector, (r, g, b, a) a colour.

#include <vector>

#include "app/console/values/Expression.h"

namespace fen {

class VectorLiteral : public Expression {
public:
    explicit VectorLiteral(std::vector<ExpressionPtr> parts) : parts(std::move(parts)) {}
    Value evaluate(ScriptContext& context) const override;
    bool isLiteral() const override;

private:
    std::vector<ExpressionPtr> parts;
};

}  // namespace fen
