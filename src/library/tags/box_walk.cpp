/*
 * Decodes box headers through a caller-supplied read function and chains siblings into a list.
 * walk_boxes asks read_box_header for the box at each position and jumps to the end it reports, so
 * only headers are read and box bodies are skipped. The descriptor overload does the same over
 * fd_reader.
 */
#include "library/tags/box_walk.h"

#include <unistd.h>

#include <cerrno>

namespace zyv::library {

std::optional<BoxHeader> read_box_header(const ReadAt& read, std::uint64_t pos,
                                         std::uint64_t limit) {
    std::uint8_t h[16];
    // Testing pos > limit first keeps the unsigned limit - pos from wrapping around.
    if (pos > limit || limit - pos < 8 || !read(pos, h, 8)) return std::nullopt;
    std::uint64_t size = (std::uint64_t{h[0]} << 24) | (std::uint64_t{h[1]} << 16) |
                         (std::uint64_t{h[2]} << 8) | h[3];
    std::uint64_t header = 8;
    if (size == 1) {
        if (limit - pos < 16 || !read(pos + 8, h + 8, 8)) return std::nullopt;
        size = 0;
        for (int i = 8; i < 16; ++i) size = (size << 8) | h[i];
        header = 16;
    } else if (size == 0) {
        size = limit - pos;
    }
    // Sizes 2 to 7 fail here, so end lies past pos and walk_boxes moves forward with each box.
    if (size < header || size > limit - pos) return std::nullopt;
    BoxHeader box;
    box.type.assign(reinterpret_cast<const char*>(h + 4), 4);
    box.start = pos;
    box.body_start = pos + header;
    box.end = pos + size;
    return box;
}

// The returned reader keeps only the descriptor number, so the descriptor must stay open while it
// is used.
ReadAt fd_reader(int fd) {
    return [fd](std::uint64_t offset, void* out, std::size_t n) {
        auto* p = static_cast<char*>(out);
        while (n > 0) {
            const ssize_t got = ::pread(fd, p, n, static_cast<off_t>(offset));
            if (got < 0 && errno == EINTR) continue;
            // pread may return fewer bytes than asked; 0 is the end of the file and counts as
            // failure.
            if (got <= 0) return false;
            p += got;
            n -= static_cast<std::size_t>(got);
            offset += static_cast<std::uint64_t>(got);
        }
        return true;
    };
}

std::optional<BoxHeader> read_box_header(int fd, std::uint64_t pos, std::uint64_t limit) {
    return read_box_header(fd_reader(fd), pos, limit);
}

std::vector<BoxHeader> walk_boxes(const ReadAt& read, std::uint64_t start, std::uint64_t end) {
    std::vector<BoxHeader> out;
    std::uint64_t pos = start;
    while (pos <= end && end - pos >= 8) {
        auto box = read_box_header(read, pos, end);
        if (!box) break;
        pos = box->end;
        out.push_back(std::move(*box));
    }
    return out;
}

}  // namespace zyv::library
