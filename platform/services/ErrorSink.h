#pragma once

#include <functional>
#include <string>

namespace fen {

// Where a service writes a developer diagnostic, one plain line per call. The engine wires it to its
// log; an empty sink drops the line. It may be called from the analytics worker thread.
using ErrorSink = std::function<void(std::string line)>;

}  // namespace fen
