#pragma once
// LiveSlots: entries kept by handle, with the live ones listed densely for the step's loops. A
// released handle is handed out again; the live list is kept dense by moving its last handle into
// the gap, so each entry remembers where it stands in the list (`liveIndex`).

#include <cstdint>
#include <vector>

namespace fen {

template <typename Entry>
class LiveSlots {
public:
    // A fresh entry, at the end of the live list; returns its handle.
    std::uint32_t claim() {
        std::uint32_t h;
        if (freeHandles.empty()) {
            h = static_cast<std::uint32_t>(entries.size());
            entries.emplace_back();
        } else {
            h = freeHandles.back();
            freeHandles.pop_back();
            entries[h] = Entry{};
        }
        entries[h].liveIndex = static_cast<std::uint32_t>(handles.size());
        handles.push_back(h);
        return h;
    }

    void release(std::uint32_t h) {
        std::uint32_t last = handles.back();
        handles[entries[h].liveIndex] = last;
        entries[last].liveIndex = entries[h].liveIndex;
        handles.pop_back();
        entries[h] = Entry{};
        freeHandles.push_back(h);
    }

    Entry& operator[](std::uint32_t h) { return entries[h]; }
    const Entry& operator[](std::uint32_t h) const { return entries[h]; }
    // Every handle ever handed out is below this.
    std::size_t slotCount() const { return entries.size(); }
    const std::vector<std::uint32_t>& live() const { return handles; }

private:
    std::vector<Entry> entries;
    std::vector<std::uint32_t> freeHandles;
    std::vector<std::uint32_t> handles;
};

}  // namespace fen
