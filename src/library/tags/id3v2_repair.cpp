/*
 * Looks in the raw bytes of a leading ID3v2 tag for doubled unsynchronisation flags and stray zero
 * bytes, and answers whether a file needs a repair. The helpers walk the tag body frame by frame,
 * a ten-byte header and then its data, and stop at the first thing that isn't a plausible frame,
 * such as zero padding. needs_tag_repair runs them on a copy in memory and then looks at where the
 * audio starts; the file itself is only read.
 */
#include "library/tags/id3v2_repair.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "library/tags/tag_source.h"

namespace zyv::library {
namespace {

std::uint32_t be32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

// Fills the four bytes from the last to the first, with 7 bits each for v2.4 and 8 otherwise: 257
// becomes 00 00 02 01 or 00 00 01 01.
void put_size(std::uint8_t major, std::uint32_t size, std::uint8_t* p) {
    if (major == 4) {
        for (int i = 3; i >= 0; --i, size >>= 7) p[i] = static_cast<std::uint8_t>(size & 0x7f);
    } else {
        for (int i = 3; i >= 0; --i, size >>= 8) p[i] = static_cast<std::uint8_t>(size & 0xff);
    }
}

}  // namespace

bool valid_frame_id(std::span<const std::uint8_t> id) noexcept {
    if (id.size() < 4) return false;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::uint8_t c = id[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

bool read_syncsafe(std::span<const std::uint8_t> four, std::uint32_t& out) noexcept {
    if (four.size() < 4) return false;
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // A set top bit means the bytes aren't syncsafe; out then keeps its old value.
        if (four[i] & 0x80) return false;
        v = (v << 7) | four[i];
    }
    out = v;
    return true;
}

bool clear_redundant_unsync(std::uint8_t header_flags,
                            std::span<const std::uint8_t> body) noexcept {
    std::size_t off = 0;
    if (header_flags & 0x40) {
        std::uint32_t ext = 0;
        if (body.size() < 4 || !read_syncsafe(body.first(4), ext)) return false;
        off = ext;
    }
    // Ten bytes must remain, which keeps the size field and frame[9] inside the span. An oversized
    // frame pushes off past the end and stops the loop.
    while (off + 10 <= body.size()) {
        const auto frame = body.subspan(off);
        std::uint32_t size = 0;
        if (!valid_frame_id(frame) || !read_syncsafe(frame.subspan(4, 4), size)) return false;
        if (frame[9] & 0x02) return true;
        off += 10 + std::size_t{size};
    }
    return false;
}

bool trim_utf16_text_frames(std::uint8_t major, std::uint8_t header_flags,
                            std::span<std::uint8_t> body) noexcept {
    if (body.size() < 10 || (header_flags & 0x40)) return false;
    // Under whole-tag unsynchronisation a trailing zero may be a real byte
    // after the 0xFF 0x00 pairs are undone; trimming it would cut text.
    if (header_flags & 0x80) return false;
    const std::size_t len = body.size();
    std::size_t r = 0, w = 0;
    bool changed = false;
    while (r + 4 <= len) {
        std::uint8_t* f = body.data() + r;
        if (!valid_frame_id(std::span<const std::uint8_t>(f, 4))) break;
        if (r + 10 > len) break;
        std::uint32_t size = 0;
        if (major == 4) {
            if (!read_syncsafe(std::span<const std::uint8_t>(f + 4, 4), size)) break;
        } else {
            size = be32(f + 4);
        }
        if (size == 0 || r + 10 + std::size_t{size} > len) break;
        const std::uint8_t* data = f + 10;
        // One encoding byte plus two-byte units makes an odd size, so an even one ending in zero
        // has a byte too many: 01 FF FE 41 00 00 shrinks from 6 to 5. Frames with format flags are
        // left alone, since their data may not start with the encoding byte.
        const bool repair = f[0] == 'T' && f[9] == 0 && size % 2 == 0 &&
                            (data[0] == 1 || data[0] == 2) && data[size - 1] == 0;
        if (repair) {
            // Once an earlier frame has shrunk, w is behind r and moving the data overwrites this
            // header, so it is saved first.
            std::uint8_t head[10];
            std::memcpy(head, f, 10);
            put_size(major, size - 1, head + 4);
            std::memmove(body.data() + w + 10, data, size - 1);
            std::memcpy(body.data() + w, head, 10);
            w += 10 + std::size_t{size} - 1;
            changed = true;
        } else {
            if (w != r) std::memmove(body.data() + w, f, 10 + std::size_t{size});
            w += 10 + std::size_t{size};
        }
        r += 10 + std::size_t{size};
        if (r + 10 > len) break;
    }
    // The gap between w and r is exactly the bytes saved; anything from r on was not moved.
    if (changed) std::memset(body.data() + w, 0, r - w);
    return changed;
}

bool needs_tag_repair(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::uint8_t head[10];
    if (!in.read(reinterpret_cast<char*>(head), 10)) return false;
    std::uint32_t size = 0;
    if (std::memcmp(head, "ID3", 3) != 0 || (head[3] != 3 && head[3] != 4) ||
        !read_syncsafe(std::span<const std::uint8_t>(head + 6, 4), size))
        return false;
    std::vector<std::uint8_t> body(size);
    if (!in.read(reinterpret_cast<char*>(body.data()), static_cast<std::streamsize>(size)))
        return false;
    // trim_utf16_text_frames declines while the 0x80 flag is set, so this case needs its own test.
    if (head[3] == 4 && (head[5] & 0x80) && clear_redundant_unsync(head[5], body)) return true;
    if (trim_utf16_text_frames(head[3], head[5], body)) return true;
    in.close();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const MpegAudioStart start = mpeg_audio_start(fd);
    ::close(fd);
    return start.status == MpegAudioStart::Found && start.offset > 1024;
}

}  // namespace zyv::library
