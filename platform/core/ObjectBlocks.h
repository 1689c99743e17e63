#pragma once
// ObjectBlocks: where game objects, components and assets live. They are carved one after another
// from large blocks in the order they are made, so an object and the components added to it right
// after lie side by side, and a frame that visits a scene in creation order reads memory in order
// instead of hopping between scattered allocations. Freed room is kept per size and reused by the
// next object of that size; blocks are never given back. Address-sanitized builds use the plain
// heap instead, so that every object keeps its own guarded allocation.

#include <cstddef>

namespace fen {

class ObjectBlocks {
public:
    static constexpr std::size_t lineSize = 64;

    static void* allocate(std::size_t size);
    // As allocate, placed so that the object ends `endInLine` bytes into a cache line (when it is
    // carved afresh or reuses room placed the same way).
    static void* allocateEndingAt(std::size_t size, std::size_t endInLine);
    static void release(void* memory, std::size_t size);
};

}  // namespace fen
