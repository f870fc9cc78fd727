/*
 * Finds the byte ranges of a file that hold audio rather than tags, so that a digest over them
 * stays the same when only tags change. find_audio_ranges opens the file once, takes its size and
 * hands over to the walker for the format; MP4 ranges come from mp4_media_ranges. Ranges are
 * [start, end) and are clamped to the file size.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "library/tag_writer/write_tags_atomic.h"

namespace zyv::library {
namespace {

std::string err() {
    return std::error_code(errno, std::generic_category()).message();
}

// Loops because pread may return fewer bytes than asked or be interrupted. End of file sets EIO,
// since a zero return leaves errno untouched and err() would report something unrelated.
bool pread_full(int fd, void* out, std::size_t n, std::uint64_t off) {
    auto* p = static_cast<char*>(out);
    while (n > 0) {
        const ssize_t got = ::pread(fd, p, n, static_cast<off_t>(off));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            if (got == 0) errno = EIO;
            return false;
        }
        p += got;
        n -= static_cast<std::size_t>(got);
        off += static_cast<std::uint64_t>(got);
    }
    return true;
}

// Each byte is widened before the shift, because a plain int could overflow at `<< 24`.
std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}

base::Result<std::vector<ByteRange>> flac_ranges(int fd, std::uint64_t size) {
    unsigned char b[4];
    if (!pread_full(fd, b, 4, 0)) return base::fail("read: " + err());
    if (std::memcmp(b, "fLaC", 4) != 0) return base::fail("not a flac stream");
    std::uint64_t pos = 4;
    for (;;) {
        if (!pread_full(fd, b, 4, pos)) return base::fail("read: " + err());
        // A block header is one flag and type byte plus a 24-bit big-endian length. A first block
        // of 34 bytes moves pos from 4 to 42. The last-block bit is tested after the move, so pos
        // ends behind that block.
        pos += 4 + ((std::uint64_t{b[1]} << 16) | (std::uint64_t{b[2]} << 8) | b[3]);
        if (b[0] & 0x80) break;
    }
    return std::vector<ByteRange>{{std::min(pos, size), size}};
}

base::Result<std::vector<ByteRange>> mpeg_ranges(int fd, std::uint64_t size) {
    unsigned char h[10];
    std::uint64_t tag_end = 0;
    // A file too short for the ten header bytes counts as untagged, not as an error.
    if (pread_full(fd, h, 10, 0) && std::memcmp(h, "ID3", 3) == 0) {
        std::uint32_t body = 0;
        for (int i = 6; i < 10; ++i) {
            if (h[i] & 0x80) return base::fail("malformed ID3v2 size");
            // The size has seven bits per byte: 00 00 02 01 is 2 * 128 + 1 = 257. The ten-byte
            // header is not included, nor is the footer that flag 0x10 announces, so tag_end
            // becomes 267 or 277.
            body = (body << 7) | h[i];
        }
        tag_end = 10 + std::uint64_t{body} + ((h[5] & 0x10) ? 10 : 0);
    }
    std::uint64_t pos = std::min(tag_end, size);
    if (::lseek(fd, static_cast<off_t>(pos), SEEK_SET) < 0) return base::fail("seek: " + err());
    std::uint64_t start = pos;
    bool found = false, prev_ff = false;
    std::uint64_t scanned = 0;
    unsigned char buf[8192];
    while (!found && scanned < 0x1000000) {
        const ssize_t got = ::read(fd, buf, sizeof buf);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return base::fail("read: " + err());
        if (got == 0) break;
        for (ssize_t i = 0; i < got; ++i) {
            // A frame starts with eleven set bits: 0xFF, then a byte of at least 0xE0. prev_ff
            // survives the buffer refill, so a pair split across two reads is found; the -1 points
            // back at the 0xFF.
            if (prev_ff && buf[i] >= 0xE0) {
                start = pos + scanned + static_cast<std::uint64_t>(i) - 1;
                found = true;
                break;
            }
            prev_ff = buf[i] == 0xFF;
        }
        scanned += static_cast<std::uint64_t>(got);
    }
    // Without a sync in the first 16 MiB, everything behind the tag counts as audio.
    if (!found) start = pos;
    std::uint64_t end = size;
    if (size >= start && size - start >= 128) {
        unsigned char t[3];
        if (!pread_full(fd, t, 3, size - 128)) return base::fail("read: " + err());
        if (std::memcmp(t, "TAG", 3) == 0) end = size - 128;
    }
    // Looked for before `end`, which already excludes an ID3v1 trailer. The APE size counts items
    // and footer but not the header, so a stored 132 with the header flag set removes 164 bytes.
    if (end >= start && end - start >= 32) {
        unsigned char f[32];
        if (!pread_full(fd, f, 32, end - 32)) return base::fail("read: " + err());
        if (std::memcmp(f, "APETAGEX", 8) == 0) {
            std::uint64_t back = le32(f + 12);
            if (le32(f + 20) & 0x80000000u) back += 32;
            end = back > end ? 0 : end - back;
        }
    }
    start = std::min(start, size);
    // Trailers that reach back past the start give an empty range, never an inverted one.
    return std::vector<ByteRange>{{start, std::max(end, start)}};
}

}  // namespace

base::Result<std::vector<ByteRange>> find_audio_ranges(const std::filesystem::path& path,
                                                       WritableFormat format) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return base::fail("open: " + err());
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // The message is built before close, which may change errno.
        const std::string e = "stat: " + err();
        ::close(fd);
        return base::fail(e);
    }
    const auto size = static_cast<std::uint64_t>(st.st_size);
    base::Result<std::vector<ByteRange>> r;
    switch (format) {
        case WritableFormat::Flac: r = flac_ranges(fd, size); break;
        case WritableFormat::Mpeg: r = mpeg_ranges(fd, size); break;
        case WritableFormat::Mp4: {
            auto m = mp4_media_ranges(path);
            if (!m)
                r = base::fail("no mp4 audio to hash: " + path.string());
            else {
                for (auto& [s, e] : *m) {
                    s = std::min(s, size);
                    e = std::min(e, size);
                }
                r = std::move(*m);
            }
            break;
        }
    }
    ::close(fd);
    return r;
}

}  // namespace zyv::library
