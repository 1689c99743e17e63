#include "platform/core/ObjectBlocks.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define FEN_OBJECTS_ON_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FEN_OBJECTS_ON_HEAP 1
#endif
#endif

namespace fen {

#ifdef FEN_OBJECTS_ON_HEAP

void* ObjectBlocks::allocate(std::size_t size) { return ::operator new(size); }

void* ObjectBlocks::allocateEndingAt(std::size_t size, std::size_t) { return ::operator new(size); }

void ObjectBlocks::release(void* memory, std::size_t) { ::operator delete(memory); }

#else

namespace {

constexpr std::size_t grain = 16;
constexpr std::size_t lineSize = ObjectBlocks::lineSize;
constexpr std::size_t largest = 4096;
constexpr std::size_t blockSize = 256 * 1024;

std::size_t roundedUp(std::size_t size) { return (size + grain - 1) / grain * grain; }

// The carving block, and a list of freed chunks per size. Objects are made on the game's thread,
// but the lock keeps a stray worker-thread asset from tearing the lists.
class Blocks {
public:
    // `endInLine` is where in a cache line the object should end, or noPlace.
    void* take(std::size_t size, std::size_t endInLine) {
        std::lock_guard lock(guard);
        FreeChunk*& spare = freed[size / grain];
        if (spare && (endInLine == noPlace || lineOffset(reinterpret_cast<std::byte*>(spare) + size) == endInLine)) {
            FreeChunk* chunk = spare;
            spare = chunk->next;
            return chunk;
        }
        std::size_t pad = padding(size, endInLine);
        if (static_cast<std::size_t>(end - next) < pad + size) {
            next = newBlock();
            end = next + blockSize;
            pad = padding(size, endInLine);
        }
        if (pad > 0) keep(next, pad);
        void* carved = next + pad;
        next += pad + size;
        return carved;
    }

    void give(void* memory, std::size_t size) {
        std::lock_guard lock(guard);
        keep(memory, size);
    }

    static constexpr std::size_t noPlace = lineSize;

private:
    static std::byte* newBlock() { return static_cast<std::byte*>(::operator new(blockSize)); }

    static std::size_t lineOffset(const std::byte* at) { return reinterpret_cast<std::uintptr_t>(at) % lineSize; }

    // The room to skip before carving `size` bytes so that they end at `endInLine`.
    std::size_t padding(std::size_t size, std::size_t endInLine) const {
        if (endInLine == noPlace) return 0;
        std::size_t ending = (reinterpret_cast<std::uintptr_t>(next) + size) % lineSize;
        return (endInLine + lineSize - ending) % lineSize;
    }

    void keep(void* memory, std::size_t size) {
        auto* chunk = static_cast<FreeChunk*>(memory);
        chunk->next = freed[size / grain];
        freed[size / grain] = chunk;
    }
    struct FreeChunk {
        FreeChunk* next;
    };

    std::mutex guard;
    std::byte* next = nullptr;
    std::byte* end = nullptr;
    std::array<FreeChunk*, largest / grain + 1> freed{};
};

// Never destroyed: objects deleted during the program's exit still give their room back.
Blocks& blocks() {
    static auto* all = new Blocks();
    return *all;
}

}  // namespace

void* ObjectBlocks::allocate(std::size_t size) {
    if (size > largest) return ::operator new(size);
    return blocks().take(roundedUp(size), Blocks::noPlace);
}

void* ObjectBlocks::allocateEndingAt(std::size_t size, std::size_t endInLine) {
    if (size > largest) return ::operator new(size);
    return blocks().take(roundedUp(size), roundedUp(endInLine) % lineSize);
}

void ObjectBlocks::release(void* memory, std::size_t size) {
    if (size > largest) return ::operator delete(memory, size);
    blocks().give(memory, roundedUp(size));
}

#endif

}  // namespace fen
