// Fuzzing the console's parser: an input is a scenario script. Parsing it must give its actions or
// name its first broken line; nothing may crash, leak or reach undefined behaviour.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/console/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream source(std::string(reinterpret_cast<const char*>(data), size));
    fen::Script::parse(source);
    return 0;
}
