#pragma once
// FEN_INVARIANT(condition, message): a promise the engine's own code keeps (not a check of a file,
// a store or a player's input, which report their problems). A broken one stops the program with
// the condition, the message and the place, where carrying on would read freed or foreign memory.
// Checked in builds without NDEBUG: the sanitizer build that runs the tests, and debug builds; the
// release build leaves the check out of the hot paths it sits in.

namespace fen {

[[noreturn]] void invariantBroken(const char* condition, const char* message, const char* file, int line);

}  // namespace fen

#ifdef NDEBUG
#define FEN_INVARIANT(condition, message) static_cast<void>(sizeof(static_cast<bool>(condition)))
#else
#define FEN_INVARIANT(condition, message) \
    ((condition) ? static_cast<void>(0) : ::fen::invariantBroken(#condition, message, __FILE__, __LINE__))
#endif
