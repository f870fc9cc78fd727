#pragma once
// ISO base media box headers: 32-bit size and type; size 1 means a 64-bit
// size follows, size 0 means the box runs to the end of its container.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zyv::library {

struct BoxHeader {
    std::string type;  // four bytes
    std::uint64_t start = 0, body_start = 0, end = 0;
};

/// Reads n bytes at an offset; false when fewer are available or on error.
using ReadAt = std::function<bool(std::uint64_t offset, void* out, std::size_t n)>;

/// The box at `pos` within a container ending at `limit`; none when it cannot
/// be read, its end overflows, lies inside its header or beyond the limit.
std::optional<BoxHeader> read_box_header(const ReadAt& read, std::uint64_t pos,
                                         std::uint64_t limit);
std::optional<BoxHeader> read_box_header(int fd, std::uint64_t pos, std::uint64_t limit);

/// The boxes that follow one another in [start, end) while 8 bytes remain;
/// the walk stops quietly at the first broken box.
std::vector<BoxHeader> walk_boxes(const ReadAt& read, std::uint64_t start, std::uint64_t end);

/// pread over a descriptor.
ReadAt fd_reader(int fd);

}  // namespace zyv::library
