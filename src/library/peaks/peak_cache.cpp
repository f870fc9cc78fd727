/*
 * Stores waveform peaks in binary files and reads them back, treating whatever does not fit as a
 * miss. There are two kinds of file: stamped ones for local tracks, tied to the size and
 * modification time of the audio file, and stampless ones keyed by two texts. Both start with an
 * eight-byte format tag and carry the full key before the lanes, so two keys with the same hash
 * cannot return each other's peaks. Writer and reader must agree on each offset, and the lane
 * block is shared by both kinds.
 */
#include "library/peaks/peak_cache.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "base/hash.h"
#include "base/log.h"

namespace zyv::library {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Numbers are written lowest byte first whatever the machine's own order, and get_u32 reads them
// back the same way: 0x0102 becomes 02 01 00 00.
void put_u32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put_u64(Bytes& b, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
// Copies the bit pattern, so a value comes back exactly, with no rounding through text.
void put_f32(Bytes& b, float f) {
    std::uint32_t v;
    std::memcpy(&v, &f, 4);
    put_u32(b, v);
}
std::uint32_t get_u32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint64_t get_u64(const std::uint8_t* p) {
    return static_cast<std::uint64_t>(get_u32(p)) | (static_cast<std::uint64_t>(get_u32(p + 4)) << 32);
}
float get_f32(const std::uint8_t* p) {
    const std::uint32_t v = get_u32(p);
    float f;
    std::memcpy(&f, &v, 4);
    return f;
}

std::string hash_name(std::string_view key) {
    static const char* digits = "0123456789abcdef";
    std::uint64_t h = base::fnv1a64(key);
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i, h >>= 4) out[static_cast<std::size_t>(i)] = digits[h & 15];
    return out;
}

// The zero byte separates the parts, so "ab" with "c" and "a" with "bc" get different keys.
std::string stampless_key(std::string_view a, std::string_view b) {
    std::string key(a);
    key.push_back('\0');
    key.append(b);
    return key;
}

std::optional<Bytes> read_all(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    Bytes out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return out;
}

// Must match what encode_peak_lanes writes: a count, then for each lane a length and 12 bytes per
// point. Two lanes of 100 points take 4 + 2 * (4 + 1200) = 2412 bytes. It is only used to reserve
// memory.
std::size_t lanes_size(const PeakLanes& lanes) {
    std::size_t n = 4;
    for (const auto& lane : lanes) n += 4 + 12 * lane.size();
    return n;
}

// A failure is only logged, since the peaks can be computed again. A file cut short by it fails
// the length checks on reading.
void write_all(const std::filesystem::path& p, const Bytes& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (out) out.flush();
    if (!out) base::log_warn("zyv_library::peaks", "peaks cache: writing {}: {}", p.string(), std::strerror(errno));
}

// The error is dropped here; if the folder is missing, opening the file in write_all fails and is
// logged there.
void make_folder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
}

}  // namespace

std::filesystem::path stamped_peaks_name(const std::filesystem::path& track) {
    return hash_name(track.native()) + ".peaks";
}

// The leading "r" keeps these names apart from stamped ones in the same folder.
std::filesystem::path stampless_peaks_name(std::string_view first, std::string_view second) {
    return "r" + hash_name(stampless_key(first, second)) + ".peaks";
}

std::optional<PeakStamp> peak_file_stamp(const std::filesystem::path& track) {
    struct stat st {};
    if (::stat(track.c_str(), &st) != 0 || st.st_mtim.tv_sec < 0) return std::nullopt;
    return PeakStamp{static_cast<std::uint64_t>(st.st_size), static_cast<std::uint64_t>(st.st_mtim.tv_sec)};
}

void encode_peak_lanes(const PeakLanes& lanes, Bytes& out) {
    put_u32(out, static_cast<std::uint32_t>(lanes.size()));
    for (const auto& lane : lanes) {
        put_u32(out, static_cast<std::uint32_t>(lane.size()));
        for (const PeakPoint& p : lane) {
            put_f32(out, p.min);
            put_f32(out, p.max);
            put_f32(out, p.rms);
        }
    }
}

// Reads what encode_peak_lanes wrote and gives none as soon as a length does not fit the data.
// `at` never passes the end, so the subtractions from b.size() cannot wrap. Bytes after the last
// lane are ignored.
std::optional<PeakLanes> parse_peak_lanes(std::span<const std::uint8_t> b) {
    if (b.size() < 4) return std::nullopt;
    const std::uint32_t count = get_u32(b.data());
    std::size_t at = 4;
    PeakLanes lanes;
    // `count` comes from the file, so the reservation is capped; a damaged count cannot ask for a
    // huge block, and more than 8 lanes still work.
    lanes.reserve(std::min<std::uint32_t>(count, 8));
    for (std::uint32_t l = 0; l < count; ++l) {
        if (b.size() - at < 4) return std::nullopt;
        const std::uint64_t n = get_u32(b.data() + at);
        at += 4;
        // Checked before the lane is allocated, and by division so that no product can overflow.
        // With 30 bytes left, 30 / 12 = 2, so a lane of 3 points is refused.
        if ((b.size() - at) / 12 < n) return std::nullopt;
        std::vector<PeakPoint> lane(static_cast<std::size_t>(n));
        for (auto& p : lane) {
            p = {get_f32(b.data() + at), get_f32(b.data() + at + 4), get_f32(b.data() + at + 8)};
            at += 12;
        }
        lanes.push_back(std::move(lane));
    }
    return lanes;
}

std::optional<PeakLanes> read_stamped_peaks_file(const std::filesystem::path& folder,
                                                 const std::filesystem::path& track) {
    const auto stamp = peak_file_stamp(track);
    if (!stamp) return std::nullopt;
    const auto bytes = read_all(folder / stamped_peaks_name(track));
    if (!bytes) return std::nullopt;
    const Bytes& b = *bytes;
    // The header is 8 bytes of tag, 8 of size, 8 of time and 4 of key length, 28 in all. The
    // length tests come before the reads that need them, and a stamp that differs from the file's
    // present one is a miss.
    if (b.size() < 24 || std::memcmp(b.data(), "zyvwave3", 8) != 0 || get_u64(b.data() + 8) != stamp->first ||
        b.size() < 28 || get_u64(b.data() + 16) != stamp->second) {
        return std::nullopt;
    }
    const std::uint32_t k = get_u32(b.data() + 24);
    const std::string& key = track.native();
    // The size is known to be at least 28 here, so the subtraction is valid; `k` must fit before
    // the key bytes are compared.
    if (k > b.size() - 28 || k != key.size() || std::memcmp(b.data() + 28, key.data(), k) != 0) return std::nullopt;
    return parse_peak_lanes(std::span<const std::uint8_t>(b).subspan(28 + k));
}

// `before` must be taken before the audio is decoded. If the file changed in between, the peaks
// may belong to the old content and nothing is written, so they are never stored under the new
// stamp.
void write_stamped_peaks_file(const std::filesystem::path& folder, const std::filesystem::path& track,
                              const std::optional<PeakStamp>& before, const PeakLanes& lanes) {
    if (!before) return;
    const auto now = peak_file_stamp(track);
    if (!now || *now != *before) return;  // changed while its peaks were computed
    make_folder(folder);
    const std::string& key = track.native();
    Bytes b;
    b.reserve(28 + key.size() + lanes_size(lanes));
    b.insert(b.end(), {'z', 'y', 'v', 'w', 'a', 'v', 'e', '3'});
    put_u64(b, before->first);
    put_u64(b, before->second);
    put_u32(b, static_cast<std::uint32_t>(key.size()));
    b.insert(b.end(), key.begin(), key.end());
    encode_peak_lanes(lanes, b);
    write_all(folder / stamped_peaks_name(track), b);
}

// The header is shorter than the stamped one, 8 bytes of tag and 4 of key length, so the key
// starts at 12. With no stamp to compare, an entry stays valid until it is overwritten or deleted.
std::optional<PeakLanes> read_peaks_file(const std::filesystem::path& folder, std::string_view first,
                                         std::string_view second) {
    const std::string key = stampless_key(first, second);
    const auto bytes = read_all(folder / stampless_peaks_name(first, second));
    if (!bytes) return std::nullopt;
    const Bytes& b = *bytes;
    if (b.size() < 12 || std::memcmp(b.data(), "zyvwavr1", 8) != 0) return std::nullopt;
    const std::uint32_t k = get_u32(b.data() + 8);
    if (k > b.size() - 12 || k != key.size() || std::memcmp(b.data() + 12, key.data(), k) != 0) return std::nullopt;
    return parse_peak_lanes(std::span<const std::uint8_t>(b).subspan(12 + k));
}

void write_peaks_file(const std::filesystem::path& folder, std::string_view first, std::string_view second,
                      const PeakLanes& lanes) {
    make_folder(folder);
    const std::string key = stampless_key(first, second);
    Bytes b;
    b.reserve(12 + key.size() + lanes_size(lanes));
    b.insert(b.end(), {'z', 'y', 'v', 'w', 'a', 'v', 'r', '1'});
    put_u32(b, static_cast<std::uint32_t>(key.size()));
    b.insert(b.end(), key.begin(), key.end());
    encode_peak_lanes(lanes, b);
    write_all(folder / stampless_peaks_name(first, second), b);
}

// Removes the folder itself with everything in it; the next write creates it again.
void clear_peak_files(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

}  // namespace zyv::library
