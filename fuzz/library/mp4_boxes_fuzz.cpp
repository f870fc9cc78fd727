// MP4 box structures from audio files: the box walker must never read past
// its container or loop on sizes that overflow.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "library/tags/box_walk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const zyv::library::ReadAt read = [&](std::uint64_t off, void* out, std::size_t n) {
        if (off > size || n > size - off) return false;
        std::memcpy(out, data + off, n);
        return true;
    };
    for (const auto& box : zyv::library::walk_boxes(read, 0, size)) {
        if (box.end > size || box.body_start > box.end || box.start >= box.body_start)
            __builtin_trap();
        // One level down, as the fragment and track walks go.
        for (const auto& child : zyv::library::walk_boxes(read, box.body_start, box.end))
            if (child.end > box.end) __builtin_trap();
    }
    return 0;
}
