#pragma once
// The length a fragmented MP4 file declares for its movie fragments (the
// movie extends header), for files whose ordinary duration reads as 0.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace zyv::library {

/// Random-access bytes to walk atoms in: a file or a buffer.
class AtomInput {
public:
    virtual ~AtomInput() = default;
    /// Reads exactly out.size() bytes at `pos`; false on a short read or error.
    virtual bool read_at(std::uint64_t pos, std::span<std::uint8_t> out) = 0;
};

/// [start, end) in bytes.
using AtomRange = std::pair<std::uint64_t, std::uint64_t>;

/// The body range of the first atom of `type` among the atoms that follow
/// one another from range.first; none when absent or when an atom's size is
/// broken (which ends the search).
std::optional<AtomRange> find_mp4_atom(AtomInput& in, AtomRange range, const char (&type)[5]);
/// The first min(n, body length) bytes of the body; none on a read error.
std::optional<std::vector<std::uint8_t>> read_atom_head(AtomInput& in, AtomRange body,
                                                        std::size_t n);
/// The fragment duration of an `mehd` body, in timescale units.
std::optional<std::uint64_t> read_mehd_duration(AtomInput& in, AtomRange body);

/// Seconds: the mehd duration over the mvhd timescale; none when the file
/// cannot be read, is not fragmented or declares 0. Any thread. The playback
/// engine's MP4 duration probe has this shape.
std::optional<double> mp4_fragment_duration(const std::filesystem::path& path);
/// The same over bytes already in memory (`length` = bytes.size()).
std::optional<double> mp4_fragment_duration_of(std::span<const std::uint8_t> bytes);

}  // namespace zyv::library
