#pragma once
// The waveform peak cache in the data folder's "waveforms" folder: the
// waveform panel stores and reads peaks here, the storage page shows and
// clears the folder. No caller builds the path itself.

#include <filesystem>
#include <optional>
#include <string_view>

#include "library/peaks/peak_cache.h"

namespace zyv::services {

/// The data folder's "waveforms", resolved at each call.
std::filesystem::path peaks_dir();

/// Peaks of a stream or another entry that is no local file.
std::optional<library::PeakLanes> load_peaks(std::string_view first, std::string_view second);
void save_peaks(std::string_view first, std::string_view second, const library::PeakLanes& lanes);

/// Peaks of a local file while its stamps still match.
std::optional<library::PeakLanes> load_file_peaks(const std::filesystem::path& track);
/// Nothing is written without `before`.
void save_file_peaks(const std::filesystem::path& track,
                     const std::optional<library::PeakStamp>& before,
                     const library::PeakLanes& lanes);

/// Removes the folder and everything in it; errors are ignored.
void clear_peaks();

}  // namespace zyv::services
