#pragma once
// Place: a value as a reference reads it, with the way to write it back when it can be written
// (a field, a virtual field, an element of an array field) and its reflected type when known.

#include <functional>
#include <optional>
#include <string>

#include "platform/core/FieldType.h"
#include "platform/core/Value.h"

namespace fen {

struct Place {
    Value value;
    // Empty for what cannot be set (activeInHierarchy, childCount, a computed value).
    std::function<void(const Value&)> assign;
    // The declared type of a reflected field (enums take names, arrays know their elements).
    std::optional<FieldType> type;
};

}  // namespace fen
