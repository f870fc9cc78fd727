/*
 * Opens a file for tag parsing and does the raw byte work around a tag write: finding where MPEG
 * audio starts, listing MP4 media ranges, digesting ranges and syncing a descriptor.
 * open_tag_source hands over either the open descriptor, rewound to offset 0, or the whole file in
 * memory when repair_head changed its leading ID3v2 tag. After a repair the descriptor stands just
 * behind the tag, and the in-memory path counts on that to append the rest. Reads interrupted by a
 * signal are retried, and descriptors opened here sit in Fd until they are closed or handed over.
 */
#include "library/tags/tag_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/hash.h"
#include "library/tags/box_walk.h"
#include "library/tags/id3v2_repair.h"

namespace zyv::library {
namespace {

// Must run right after the failed call, before another call can overwrite errno.
std::error_code last_error() {
    return {errno, std::generic_category()};
}

// Reads exactly n bytes at the current position; false on error or end.
bool read_full(int fd, void* out, std::size_t n) {
    auto* p = static_cast<std::uint8_t*>(out);
    while (n > 0) {
        const ssize_t got = ::read(fd, p, n);
        if (got < 0 && errno == EINTR) continue;
        // A result of 0 is the end of the file; it counts as failure here because the caller needs
        // all n bytes.
        if (got <= 0) return false;
        p += got;
        n -= static_cast<std::size_t>(got);
    }
    return true;
}

// Setting fd to -1 passes ownership on and turns the destructor into a no-op, as open_tag_source
// does when it hands the file over.
struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
};

// Up to n bytes at the current position.
std::vector<std::uint8_t> read_some(int fd, std::size_t n) {
    std::vector<std::uint8_t> out(n);
    std::size_t got = 0;
    while (got < n) {
        const ssize_t r = ::read(fd, out.data() + got, n - got);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        got += static_cast<std::size_t>(r);
    }
    out.resize(got);
    return out;
}

// The repaired header and body of the leading tag, when a repair applies.
// `probe` collects the bytes the content probe needs on the way.
std::optional<std::vector<std::uint8_t>> repair_head(int fd, TagSource* probe = nullptr) {
    std::uint8_t head[10];
    // With a probe, up to 64 bytes are read at once, and the seek back to 10 puts the descriptor
    // where the plain 10-byte read leaves it. A file shorter than 10 bytes has no tag to repair,
    // but its bytes stay in probe->head.
    if (probe) {
        probe->head = read_some(fd, 64);
        if (probe->head.size() < 10) return std::nullopt;
        std::memcpy(head, probe->head.data(), 10);
        if (::lseek(fd, 10, SEEK_SET) < 0) return std::nullopt;
    } else if (!read_full(fd, head, 10)) {
        return std::nullopt;
    }
    if (std::memcmp(head, "ID3", 3) != 0 || (head[3] != 3 && head[3] != 4)) return std::nullopt;
    std::uint32_t size = 0;
    if (!read_syncsafe(std::span<const std::uint8_t>(head + 6, 4), size)) return std::nullopt;
    std::vector<std::uint8_t> out(10 + std::size_t{size});
    std::memcpy(out.data(), head, 10);
    // A tag whose stated size runs past the end of the file is not repaired.
    if (!read_full(fd, out.data() + 10, size)) return std::nullopt;
    // A view into `out`, so the repairs below change the copy in place and the file stays
    // untouched.
    std::span<std::uint8_t> body(out.data() + 10, size);
    std::uint8_t flags = head[5];
    bool repaired = false;
    // Tried for version 4 only. When the body no longer needs the flag, it is cleared in the
    // copied header too, and the trimming below gets the new flags so that they match the changed
    // body.
    if (head[3] == 4 && (flags & 0x80) && clear_redundant_unsync(flags, body)) {
        flags = static_cast<std::uint8_t>(flags & ~0x80);
        out[5] = flags;
        repaired = true;
    }
    if (trim_utf16_text_frames(head[3], flags, body)) repaired = true;
    // No change means no result, so the caller can read the file itself instead of holding it in
    // memory.
    if (!repaired) return std::nullopt;
    return out;
}

}  // namespace

OwnedFd& OwnedFd::operator=(OwnedFd&& o) noexcept {
    // Without this check a self-move would close the very descriptor it should keep.
    if (this != &o) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(o.fd_, -1);
    }
    return *this;
}

OwnedFd::~OwnedFd() {
    if (fd_ >= 0) ::close(fd_);
}

base::Result<TagSource> open_tag_source(const std::filesystem::path& path) {
    const int raw = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (raw < 0) return base::fail(last_error().message());
    Fd fd(raw);
    TagSource src;
    src.path = path;
    if (struct stat st{}; ::fstat(fd.fd, &st) == 0) {
        src.stat_known = true;
        src.regular = S_ISREG(st.st_mode);
        src.size = static_cast<std::int64_t>(st.st_size);
        src.mtime = st.st_mtim.tv_sec < 0 ? 0 : st.st_mtim.tv_sec;
    }
    auto head = repair_head(fd.fd, &src);
    if (!head) {
        // Any leading ID3v2 tag (v2.2 too): the probe looks behind it.
        std::uint32_t size = 0;
        if (src.head.size() >= 10 && std::memcmp(src.head.data(), "ID3", 3) == 0 &&
            read_syncsafe(std::span<const std::uint8_t>(src.head.data() + 6, 4), size)) {
            // With a tag size of 257 the data behind the tag starts at 267, or at 277 when flag
            // 0x10 announces a footer.
            const off_t at = 10 + off_t{size} + ((src.head[5] & 0x10) ? 10 : 0);
            // Filled with pread, which leaves the file offset alone. A read error, or a tag
            // reaching past the end, gives an empty after_tag and no failure.
            src.after_tag.resize(1024 + 64);
            ssize_t got;
            do {
                got = ::pread(fd.fd, src.after_tag.data(), src.after_tag.size(), at);
            } while (got < 0 && errno == EINTR);
            src.after_tag.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        }
        // repair_head has moved the offset, and the reader of `file` expects to begin at 0. A
        // descriptor that cannot seek fails here.
        if (::lseek(fd.fd, 0, SEEK_SET) < 0) return base::fail(last_error().message());
        src.file = OwnedFd(std::exchange(fd.fd, -1));
        return src;
    }
    // These bytes came from the unrepaired file; from here on `bytes` is the content.
    src.head.clear();
    src.after_tag.clear();
    src.in_memory = true;
    src.bytes = std::move(*head);
    std::uint8_t buf[65536];
    for (;;) {
        // The descriptor stands at 10 + size, so this appends exactly what follows the tag.
        const ssize_t got = ::read(fd.fd, buf, sizeof buf);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return base::fail(last_error().message());
        if (got == 0) break;
        src.bytes.insert(src.bytes.end(), buf, buf + got);
    }
    return src;
}

std::optional<std::vector<std::uint8_t>> repaired_tag_head(const std::filesystem::path& path) {
    const int raw = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (raw < 0) return std::nullopt;
    Fd fd(raw);
    return repair_head(fd.fd);
}

MpegAudioStart mpeg_audio_start(int fd) {
    MpegAudioStart out;
    if (::lseek(fd, 0, SEEK_SET) < 0) {
        out.status = MpegAudioStart::IoError;
        out.error = last_error();
        return out;
    }
    std::uint8_t head[10];
    // The status is still NoTag, so a file of under 10 bytes reports no tag and no error.
    if (!read_full(fd, head, 10)) return out;
    std::uint32_t size = 0;
    if (std::memcmp(head, "ID3", 3) != 0 || (head[3] != 3 && head[3] != 4) || (head[5] & 0x10) ||
        !read_syncsafe(std::span<const std::uint8_t>(head + 6, 4), size))
        return out;
    out.body_size = size;
    if (::lseek(fd, 10 + off_t{size}, SEEK_SET) < 0) {
        out.status = MpegAudioStart::IoError;
        out.error = last_error();
        return out;
    }
    constexpr std::uint64_t kLimit = 0x1000000;
    std::uint8_t buf[8192];
    std::uint64_t scanned = 0;
    // Kept across reads, so that a sync split between two buffers is found.
    bool prev_ff = false;
    while (scanned < kLimit) {
        const ssize_t got = ::read(fd, buf, sizeof buf);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            out.status = MpegAudioStart::IoError;
            out.error = last_error();
            return out;
        }
        if (got == 0) break;
        for (ssize_t i = 0; i < got; ++i) {
            // A frame sync is eleven set bits: 0xFF, then a byte of 0xE0 or more. The offset names
            // the 0xFF: with 8192 bytes scanned and the match at i = 0 it is 8191.
            if (prev_ff && buf[i] > 0xDF) {
                out.offset = scanned + static_cast<std::uint64_t>(i) - 1;
                out.status = MpegAudioStart::Found;
                return out;
            }
            prev_ff = buf[i] == 0xFF;
        }
        scanned += static_cast<std::uint64_t>(got);
    }
    // Without a sync the offset is the number of bytes scanned.
    out.offset = scanned;
    out.status = MpegAudioStart::NotFound;
    return out;
}

std::optional<std::vector<ByteRange>> mp4_media_ranges(const std::filesystem::path& path) {
    const int raw = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (raw < 0) return std::nullopt;
    Fd fd(raw);
    const off_t len = ::lseek(fd.fd, 0, SEEK_END);
    if (len < 8) return std::nullopt;
    std::vector<ByteRange> out;
    bool mdat = false;
    std::uint64_t pos = 0;
    const auto end = static_cast<std::uint64_t>(len);
    // Fewer than 8 bytes cannot hold a box header, so such a rest at the end is ignored.
    while (end - pos >= 8) {
        const auto box = read_box_header(fd.fd, pos, end);
        if (!box) return std::nullopt;
        if (box->type == "mdat" || box->type == "moof") {
            out.emplace_back(box->body_start, box->end);
            mdat = mdat || box->type == "mdat";
        }
        pos = box->end;
    }
    if (!mdat) return std::nullopt;
    return out;
}

base::Result<std::uint64_t> digest_file_ranges(const std::filesystem::path& path,
                                               std::vector<ByteRange> ranges) {
    const int raw = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (raw < 0) return base::fail("open: " + last_error().message());
    Fd fd(raw);
    std::uint64_t h = base::kFnvOffset;
    std::vector<char> buf(65536);
    for (const auto& [start, end] : ranges) {
        if (::lseek(fd.fd, static_cast<off_t>(start), SEEK_SET) < 0)
            return base::fail("seek: " + last_error().message());
        // A range whose end lies at or before its start is empty; a plain subtraction would wrap
        // to a huge length.
        std::uint64_t left = end > start ? end - start : 0;
        while (left > 0) {
            const std::size_t want =
                left < buf.size() ? static_cast<std::size_t>(left) : buf.size();
            const ssize_t got = ::read(fd.fd, buf.data(), want);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return base::fail(read_error_text(last_error()));
            // A file that ends inside a range is no error: the digest covers the bytes there were.
            if (got == 0) break;
            // h goes back in as the seed, so the result depends on the bytes and their order, not
            // on how they fell into reads.
            h = base::fnv1a64(std::string_view(buf.data(), static_cast<std::size_t>(got)), h);
            left -= static_cast<std::uint64_t>(got);
        }
    }
    return h;
}

std::filesystem::path temp_copy_path(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    return path.parent_path() / (name + ".zyv-write");
}

std::error_code sync_and_close(int fd) {
    int rc = 0;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    // Taken before the close, which may set errno itself.
    const std::error_code ec = rc == 0 ? std::error_code{} : last_error();
    ::close(fd);
    return ec;
}

std::string read_error_text(const std::error_code& error) {
    return "read: " + error.message();
}

}  // namespace zyv::library
