#pragma once
// The waveform peak cache: one small binary file per track in a folder.
// Nothing here fails towards the caller: a bad or missing file is a miss.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace zyv::library {

struct PeakPoint {
    float min = 0, max = 0, rms = 0;
    friend bool operator==(const PeakPoint&, const PeakPoint&) = default;
};

using PeakLanes = std::vector<std::vector<PeakPoint>>;

/// (size in bytes, mtime in whole seconds); none when unreadable or before 1970.
using PeakStamp = std::pair<std::uint64_t, std::uint64_t>;

std::optional<PeakStamp> peak_file_stamp(const std::filesystem::path& track);

/// Peaks of a local file, only while the file's size and time are unchanged.
std::optional<PeakLanes> read_stamped_peaks_file(const std::filesystem::path& folder,
                                                 const std::filesystem::path& track);
/// Writes only when `before` (taken before computing) still matches the file.
void write_stamped_peaks_file(const std::filesystem::path& folder, const std::filesystem::path& track,
                              const std::optional<PeakStamp>& before, const PeakLanes& lanes);

/// Peaks of a streamed track keyed by two texts; never invalidated.
std::optional<PeakLanes> read_peaks_file(const std::filesystem::path& folder, std::string_view first,
                                         std::string_view second);
void write_peaks_file(const std::filesystem::path& folder, std::string_view first, std::string_view second,
                      const PeakLanes& lanes);

void clear_peak_files(const std::filesystem::path& folder);

std::optional<PeakLanes> parse_peak_lanes(std::span<const std::uint8_t> bytes);
void encode_peak_lanes(const PeakLanes& lanes, std::vector<std::uint8_t>& out);

/// The file name of each kind (16 hex digits of FNV-1a over the key bytes).
std::filesystem::path stamped_peaks_name(const std::filesystem::path& track);
std::filesystem::path stampless_peaks_name(std::string_view first, std::string_view second);

}  // namespace zyv::library
