#pragma once
// ExpressionParser: reads values, expressions and references from a script line.
//
//   expression := term (("+" | "-") term)*        term := operand ("*" operand)*
//   operand    := "-" operand | NUMBER | STRING | true | false | null | int | float | string | absent
//               | "(" expression ")" | "(" expression ("," expression){1,3} ")" | SUBJECT | REFERENCE
//
// The parts of a reference and of a subject are written together; white space ends them, so values
// can follow each other on a line (`call X Op 5`, `~= $a 0.5`, `in 1 9`).

#include "app/console/references/Reference.h"
#include "app/console/script/LineReader.h"
#include "app/console/values/Expression.h"

namespace fen {

class ExpressionParser {
public:
    static ExpressionPtr expression(LineReader& in);
    // One value without + - * around it (call arguments): a literal, a subject, a reference, or a
    // parenthesised expression.
    static ExpressionPtr operand(LineReader& in);
    static Reference reference(LineReader& in);

private:
    static ExpressionPtr term(LineReader& in);
    static ExpressionPtr primary(LineReader& in);
    static ExpressionPtr parenthesised(LineReader& in);
    static ExpressionPtr word(LineReader& in);
    static ExpressionPtr subject(LineReader& in, const struct SubjectSpec& spec);
    static ReferenceHead head(LineReader& in);
    static ReferenceStep step(LineReader& in);
    static std::string objectName(LineReader& in);
};

}  // namespace fen
