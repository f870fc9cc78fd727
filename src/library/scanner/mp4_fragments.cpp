/*
 * Works out a fragmented MP4's length by walking its atoms: moov, then mvhd for the timescale,
 * then mvex and mehd for the duration. The walk reads through AtomInput, so a file descriptor and
 * a memory buffer share the same code. A missing atom, a broken size or a failed read ends the
 * attempt with no value.
 */
#include "library/scanner/mp4_fragments.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace zyv::library {

namespace {

// Big-endian integer of n bytes, at most 8: 00 00 03 E8 gives 1000.
std::uint64_t be(const std::uint8_t* p, int n) noexcept {
    std::uint64_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | p[i];
    return v;
}

// Owns the descriptor and closes it on destruction; copying is deleted because two owners would
// close it twice.
class FileInput final : public AtomInput {
public:
    explicit FileInput(int fd) : fd_(fd) {}
    ~FileInput() override { ::close(fd_); }
    FileInput(const FileInput&) = delete;
    FileInput& operator=(const FileInput&) = delete;

    bool read_at(std::uint64_t pos, std::span<std::uint8_t> out) override {
        std::size_t done = 0;
        while (done < out.size()) {
            // pread may return fewer bytes than asked, so the loop carries on from where it
            // stopped. End of file gives 0, which counts as failure.
            const ssize_t n =
                ::pread(fd_, out.data() + done, out.size() - done, static_cast<off_t>(pos + done));
            if (n <= 0) return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    }

private:
    int fd_;
};

// Borrows the bytes, which must outlive this object.
class BufferInput final : public AtomInput {
public:
    explicit BufferInput(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool read_at(std::uint64_t pos, std::span<std::uint8_t> out) override {
        // Checking pos first keeps the subtraction from wrapping, and comparing against the
        // remainder avoids an overflowing pos + size.
        if (pos > bytes_.size() || out.size() > bytes_.size() - pos) return false;
        if (!out.empty()) std::memcpy(out.data(), bytes_.data() + pos, out.size());
        return true;
    }

private:
    std::span<const std::uint8_t> bytes_;
};

std::optional<double> fragment_duration(AtomInput& in, std::uint64_t length) {
    const auto moov = find_mp4_atom(in, {0, length}, "moov");
    if (!moov) return std::nullopt;
    const auto mvhd = find_mp4_atom(in, *moov, "mvhd");
    if (!mvhd) return std::nullopt;
    const auto head = read_atom_head(in, *mvhd, 24);
    if (!head || head->empty()) return std::nullopt;
    std::size_t at = 0;
    // The first byte is the mvhd version. Four bytes of version and flags come first, then two
    // times of 4 bytes (4 + 8 = 12) or of 8 bytes (4 + 16 = 20), then the timescale. The 24 bytes
    // read above cover both layouts.
    if ((*head)[0] == 0)
        at = 12;
    else if ((*head)[0] == 1)
        at = 20;
    else
        return std::nullopt;
    if (head->size() < at + 4) return std::nullopt;
    const std::uint64_t timescale = be(head->data() + at, 4);
    const auto mvex = find_mp4_atom(in, *moov, "mvex");
    if (!mvex) return std::nullopt;
    const auto mehd = find_mp4_atom(in, *mvex, "mehd");
    if (!mehd) return std::nullopt;
    const auto duration = read_mehd_duration(in, *mehd);
    if (!duration || *duration == 0 || timescale == 0) return std::nullopt;
    // For example, a duration of 215500 at timescale 1000 is 215.5 seconds.
    return static_cast<double>(*duration) / static_cast<double>(timescale);
}

}  // namespace

std::optional<AtomRange> find_mp4_atom(AtomInput& in, AtomRange range, const char (&type)[5]) {
    const auto [start, end] = range;
    std::uint64_t pos = start;
    while (pos <= end && end - pos >= 8) {
        std::uint8_t h[8];
        if (!in.read_at(pos, h)) return std::nullopt;
        std::uint64_t size = be(h, 4);
        std::uint64_t header = 8;
        // A size of 1 means the real size is in the 8 bytes after the type, making the header 16
        // bytes long; 0 means the atom runs to the end of the range.
        if (size == 1) {
            std::uint8_t ext[8];
            if (!in.read_at(pos + 8, ext)) return std::nullopt;
            size = be(ext, 8);
            header = 16;
        } else if (size == 0) {
            size = end - pos;
        }
        if (size < header || size > end - pos) return std::nullopt;  // also catches overflow
        const std::uint64_t atom_end = pos + size;
        if (std::memcmp(h + 4, type, 4) == 0) return AtomRange{pos + header, atom_end};
        // The size is at least the header's, so each step moves forward by 8 bytes or more and the
        // loop ends.
        pos = atom_end;
    }
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> read_atom_head(AtomInput& in, AtomRange body,
                                                        std::size_t n) {
    const std::uint64_t len = body.second > body.first ? body.second - body.first : 0;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(std::min<std::uint64_t>(n, len)));
    if (!in.read_at(body.first, out)) return std::nullopt;
    return out;
}

std::optional<std::uint64_t> read_mehd_duration(AtomInput& in, AtomRange body) {
    const auto head = read_atom_head(in, body, 12);
    if (!head || head->empty()) return std::nullopt;
    const auto& h = *head;
    // Version 0 holds a 4-byte duration and version 1 an 8-byte one, both after the 4 bytes of
    // version and flags.
    if (h[0] == 0 && h.size() >= 8) return be(h.data() + 4, 4);
    if (h[0] == 1 && h.size() >= 12) return be(h.data() + 4, 8);
    return std::nullopt;
}

std::optional<double> mp4_fragment_duration(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // Takes over the descriptor at once, so the early return below closes it too.
    FileInput in(fd);
    const off_t length = ::lseek(fd, 0, SEEK_END);
    if (length < 0) return std::nullopt;
    return fragment_duration(in, static_cast<std::uint64_t>(length));
}

std::optional<double> mp4_fragment_duration_of(std::span<const std::uint8_t> bytes) {
    BufferInput in(bytes);
    return fragment_duration(in, bytes.size());
}

}  // namespace zyv::library
