#pragma once
// OnceLog: reports bad stored data once per holder. A menu refresh runs several times per visit, and
// a damaged value should cost one line in the log, not one per refresh.

#include <set>
#include <string>

namespace fen {

class OnceLog {
public:
    // Writes the line as a warning unless this holder has written it before.
    void warning(const std::string& line);

private:
    std::set<std::string> written;
};

}  // namespace fen
