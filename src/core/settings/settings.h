#pragma once
// The whole settings record. Its JSON form (settings.json) holds only the
// preferences; the records of the other five state files ride along as
// fields that the Settings codec neither reads nor writes.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/json/codec.h"
#include "core/settings/accounts.h"
#include "core/settings/audio.h"
#include "core/settings/enums.h"
#include "core/settings/services.h"
#include "core/settings/session.h"
#include "core/settings/shaders.h"
#include "core/settings/windows.h"

namespace zyv::core {

struct Settings {
    std::vector<std::filesystem::path> library_roots;
    std::optional<std::filesystem::path> library_root;  // older single folder: read, never written
    std::vector<std::string> library_exclude;
    bool watch_library = true;
    bool fold_case = false;
    bool split_genre_compounds = true;
    bool show_readings = true;
    Theme theme = Theme::system;
    std::optional<std::string> language;
    float app_font_size = 16.0f;
    bool restore_last_track = true;
    bool scrobbling = true;
    float scrobble_threshold = 0.5f;
    EqSettings eq;
    float crossfade_secs = 0.0f;
    float crossfade_restore_secs = 4.0f;
    bool crossfade_albums = false;
    float step_ms = 25.0f;
    float step_preview_ms = 100.0f;
    ReplayGainSettings replay_gain;
    OutputSettings output;
    BroadcastSettings broadcast;
    CaptureSettings capture;
    std::uint32_t live_buffer_secs = 900;
    bool quit_to_tray = false;
    bool design_mode = true;
    bool resize_lock = false;
    bool check_updates = true;
    bool prerelease_updates = false;
    bool download_updates = false;
    bool experimental = false;
    bool ai_enabled = false;
    bool plugins_enabled = false;
    bool plugin_favourites = false;
    std::optional<std::string> unknown_plugin;
    std::string program_folders;  // folders searched before PATH, ':'-separated, kept as typed
    bool mcp_enabled = false;
    bool mcp_plugins = false;
    bool acoustic_analysis = false;
    bool acoustic_auto = false;
    bool tempo_analysis = false;
    bool tempo_auto = false;
    std::uint64_t acoustic_workers = 4;
    std::uint64_t replaygain_workers = 4;
    std::uint64_t tempo_workers = 4;
    std::string acoustic_model = "dsp-timbre-1";
    std::string acoustic_ml_model = "panns-cnn10";
    std::optional<LocalModel> acoustic_local_model;
    AcousticSave acoustic_save = AcousticSave::database;
    PostShaderConfig post_shader;
    BackdropVisualConfig backdrop_visual;
    MilkdropSettings milkdrop;
    ConvertSettings convert;
    std::map<std::string, std::vector<std::string>> keymap;  // action to key bindings

    // The parts kept in the other state files.
    SessionState session;
    LookState look;
    AccountsState accounts;
    PresetsState presets;
    WindowsState windows;
    /// Set by loading while the one-time split of an old single settings file
    /// is pending; never stored.
    bool pending_split = false;

    ZYV_RECORD(Settings)
    /// Readers start from default_settings().
    static Settings read_base();
};

/// Every setting no file gives. Calls captures_dir() once for the capture
/// folder and resolves nothing else from the system.
Settings default_settings();

/// The program folders of `program_folders`: cut at every colon, each piece
/// stripped of Unicode white space, empty pieces dropped, order kept.
std::vector<std::string> split_program_folders(std::string_view text);

}  // namespace zyv::core
