#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/runtime/ScratchFolder.h"

namespace fen::test {

// An assets folder of our own for the game to run on, named by $FENHOLLOW_ASSETS while it lives;
// its main menu is one empty object.
class ScratchAssets {
public:
    ScratchAssets() {
        std::filesystem::create_directories(folder.path() / "scenes");
        std::filesystem::create_directories(folder.path() / "prefabs");
        std::filesystem::create_directories(folder.path() / "library");
        write("scenes/MainMenu.json", R"({ "objects": [ { "name": "Menu" } ] })");
        ::setenv("FENHOLLOW_ASSETS", folder.path().c_str(), 1);
    }
    ~ScratchAssets() { ::unsetenv("FENHOLLOW_ASSETS"); }
    ScratchAssets(const ScratchAssets&) = delete;
    ScratchAssets& operator=(const ScratchAssets&) = delete;

    void write(const std::string& name, const std::string& text) { std::ofstream(folder.path() / name) << text; }

private:
    ScratchFolder folder;
};

}  // namespace fen::test
