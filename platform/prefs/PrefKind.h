#pragma once

namespace fen {

// The kind a preference was last written with; Absent for a key that holds nothing.
enum class PrefKind { Absent, Int, Float, String };

}  // namespace fen
