/*
 * Ties the library's peak file functions to one folder, `peaks_dir()`, so that loading, saving and
 * clearing agree on the place; entries are keyed either by a pair of strings or by a local track's
 * path and stamps.
 */
#include "services/waveform/peak_folder.h"

#include "core/settings/paths.h"

namespace zyv::services {

// Only joins the path; the folder isn't created here.
std::filesystem::path peaks_dir() {
    return core::data_dir() / "waveforms";
}

std::optional<library::PeakLanes> load_peaks(std::string_view first, std::string_view second) {
    return library::read_peaks_file(peaks_dir(), first, second);
}

void save_peaks(std::string_view first, std::string_view second, const library::PeakLanes& lanes) {
    library::write_peaks_file(peaks_dir(), first, second, lanes);
}

std::optional<library::PeakLanes> load_file_peaks(const std::filesystem::path& track) {
    return library::read_stamped_peaks_file(peaks_dir(), track);
}

void save_file_peaks(const std::filesystem::path& track,
                     const std::optional<library::PeakStamp>& before,
                     const library::PeakLanes& lanes) {
    library::write_stamped_peaks_file(peaks_dir(), track, before, lanes);
}

void clear_peaks() {
    library::clear_peak_files(peaks_dir());
}

}  // namespace zyv::services
