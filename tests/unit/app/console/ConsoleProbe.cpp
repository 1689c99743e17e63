/*
 * Lists the probe enum's names in declaration order, matching values 0 to 2.
 */
#include "tests/unit/app/console/ConsoleProbe.h"

namespace fen::test {

const std::vector<std::string>& enumNames(ProbeKind) {
    static const std::vector<std::string> names{"First", "Second", "Third"};
    return names;
}

}  // namespace fen::test
