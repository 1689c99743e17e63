#pragma once
// Reference: a parsed path to an object, a component or a value of the loaded scene, as
//   HEAD TAIL*  with  HEAD := Type | Type@Name | @Name | /Name | /#N | tag("T"[, N]) | $NAME
//                and  TAIL := .field | [EXPR] | /Name | /#N | :Type
// It is resolved (ReferenceResolver) each time its line runs.

#include <cstdint>
#include <string>
#include <vector>

#include "app/console/values/Expression.h"

namespace fen {

struct ReferenceHead {
    enum class Kind { Type, TypeAtName, Named, Root, RootIndex, Tag, Variable };
    Kind kind = Kind::Type;
    std::string type;        // Type, TypeAtName
    std::string name;        // the object's name, the root's name or the variable's name
    std::int64_t index = 0;  // RootIndex
    ExpressionPtr tag;       // Tag: the tag and, optionally, which of the tagged objects
    ExpressionPtr tagIndex;
    std::string text;  // as written
};

struct ReferenceStep {
    enum class Kind { Field, Element, Child, ChildIndex, Component };
    Kind kind = Kind::Field;
    std::string name;        // Field, Child, Component (a type name)
    std::int64_t index = 0;  // ChildIndex
    ExpressionPtr element;   // Element
    std::string text;        // as written, with its leading punctuation
};

struct Reference {
    ReferenceHead head;
    std::vector<ReferenceStep> steps;

    // The reference as written, up to and including step `count`.
    std::string textUpTo(std::size_t count) const;
    std::string text() const { return textUpTo(steps.size()); }
};

}  // namespace fen
