#pragma once
// The Radio page: the saved stations (listed from library.db, where each is
// a track of the source "radio" keyed by its stream URL) with the add form
// that checks a typed address before keeping it, Find and Import; then the
// Capture section, which turns on saving songs from streams and sets their
// folder, names and album, and can make the folder a library source.
// UI thread.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/settings_window/settings_window.h"
#include "library/stations/stations.h"
#include "net/radio/station_probe.h"
#include "panel_kit/rows/settings_search.h"
#include "services/capture/capture_save.h"

namespace zyv::settings_window {

void radio_page(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out);

/// Seeds the page: the station list, the capture folder and the texts of
/// the capture name and album fields.
void init_radio_page(SettingsWindow& w);

/// The field ids of the add form and of the capture fields.
inline constexpr std::string_view kStationUrlField = "settings-sources-stations-url-placeholder";
inline constexpr std::string_view kStationNameField = "settings-sources-stations-name-placeholder";
inline constexpr std::string_view kCapturePatternField = "capture-pattern";
inline constexpr std::string_view kCaptureAlbumField = "settings-playback-capture-album";

// ---- stations

/// Reads the radio source's stations from the catalogue's database; none
/// when it is missing or unreadable.
void reload_stations(SettingsWindow& w);
/// Add, or Enter in a station field: a typed stream is checked first.
void submit_station(SettingsWindow& w);
/// The station with exactly this URL leaves the library.
void remove_station(SettingsWindow& w, const std::string& url);
/// Writes the rows in one transaction and reloads the list; the new list,
/// or none when nothing was saved.
std::optional<std::vector<StationRow>> save_stations(SettingsWindow& w,
                                                     const std::vector<StationRow>& rows);
/// The check of a typed station ended: stored unless it answered with
/// something other than audio.
void finish_station_add(SettingsWindow& w, const std::string& url, const std::string& name,
                        const net::StreamProbe& outcome);
/// Import: the picker, then the file's stations.
void choose_station_file(SettingsWindow& w);
void apply_station_import(SettingsWindow& w, std::vector<library::StationEntry> entries);
/// Keeps the direct streams among `entries` that are not saved yet; whether
/// any was added.
bool add_stations(SettingsWindow& w, std::vector<library::StationEntry> entries);

// ---- capture

void set_capture_enabled(SettingsWindow& w, bool on);
/// The Add to Library switch, drawn showing `current`.
void toggle_capture_in_library(SettingsWindow& w, bool current);
/// The capture folder as a library source, on or off.
void set_capture_library_source(SettingsWindow& w, bool on);
/// The folder picker's answer.
void apply_capture_folder(SettingsWindow& w, const std::filesystem::path& folder);
void reveal_capture_folder(SettingsWindow& w, const std::filesystem::path& folder);

/// How the Add to Library switch shows: switched on, operable, and the
/// library folder that already holds the capture folder.
struct CaptureLibrarySwitch {
    bool on = false, operable = false;
    std::optional<std::filesystem::path> held_by;
    bool operator==(const CaptureLibrarySwitch&) const = default;
};
CaptureLibrarySwitch capture_library_switch(const std::filesystem::path& folder,
                                            const std::vector<std::filesystem::path>& roots,
                                            bool library_idle);

/// The short-buffer warning's line for a live buffer of `secs`; none from
/// 900 s up.
std::optional<std::string> capture_buffer_note(std::uint32_t secs);

/// The name preview of `pattern` for `sample`, or the pattern's error; a
/// blank pattern previews the default one, which songs then get.
struct CapturePreview {
    std::string text;
    bool error = false;
};
CapturePreview capture_preview(const std::string& pattern,
                               const services::capture::PreviewSample& sample);

/// The operation of "zyv::ToggleCapture": saving from streams flipped,
/// applied to the capture service, the settings window drawn again.
void toggle_capture(services::capture::Capture* capture);
void install_capture_target();

}  // namespace zyv::settings_window
