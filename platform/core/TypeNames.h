#pragma once
// TypeNames: the names scene files and messages use for engine and game classes.

#include <string>
#include <typeindex>

namespace fen {

class TypeNames {
public:
    static void add(std::type_index type, std::string name);
    // The registered name, or the compiler's name when there is none.
    static std::string of(std::type_index type);
};

}  // namespace fen
