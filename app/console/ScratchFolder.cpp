/*
 * Creates a uniquely named folder on construction and deletes it on destruction.
 */
#include "app/console/ScratchFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace fen {

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fenhollow-console-XXXXXX").string();
    // mkdtemp replaces the X's in the buffer itself, so afterwards `pattern` holds the real name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder for the store");
    folder = pattern;
}

ScratchFolder::~ScratchFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace fen
