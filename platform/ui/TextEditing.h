#pragma once
// dropLastCharacter: what Backspace does to a typed text, wherever it is typed (a key, the on-screen
// keyboard): it removes the last UTF-8 character, all of its bytes.

#include <string>

namespace fen {

inline void dropLastCharacter(std::string& s) {
    while (!s.empty()) {
        bool continuation = (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80;
        s.pop_back();
        if (!continuation) break;
    }
}

}  // namespace fen
