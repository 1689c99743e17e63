#include "tests/unit/app/console/ConsoleProbe.h"

namespace fen::test {

const std::vector<std::string>& enumNames(ProbeKind) {
    static const std::vector<std::string> names{"First", "Second", "Third"};
    return names;
}

}  // namespace fen::test

using fen::test::ConsoleProbe;
using fen::test::ConsoleStatic;
FEN_REGISTER_COMPONENT(ConsoleProbe)
FEN_REGISTER_COMPONENT(ConsoleStatic)
