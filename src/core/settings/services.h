#pragma once
// Service switches, the Discord presence, the MilkDrop backdrop and preset
// lists, a local analysis model and the update-check cache.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/json/codec.h"
#include "core/settings/appearance.h"
#include "core/settings/enums.h"

namespace zyv::core {

/// Online metadata providers. `acoustid_key` is a credential and lives in
/// accounts.json.
struct Providers {
    bool lrclib = true;
    LyricsSave lyrics_save = LyricsSave::store;
    bool musicbrainz = true;
    bool itunes = true;
    bool deezer = true;
    bool lastfm_art = true;
    bool artist = true;
    bool acoustid = true;
    std::string acoustid_key;
    bool operator==(const Providers&) const = default;
    static constexpr std::string_view kName = "Providers";
    static const Fields<Providers>& fields();
};

struct DiscordSettings {
    bool enabled = false;
    bool show_lastfm_button = true;
    bool show_youtube_button = true;
    std::string first_line = "%artist% - %title%";
    std::string second_line = "%album%";
    std::string hover_line = "%format%";
    DiscordStatusLine status_line = DiscordStatusLine::first;
    bool operator==(const DiscordSettings&) const = default;
    static constexpr std::string_view kName = "DiscordSettings";
    static const Fields<DiscordSettings>& fields();
};

/// The MilkDrop backdrop's machine settings. `look` is never stored: after
/// each read it holds the fixed start look, and the store copies the live
/// workspace's MilkDrop look into it.
struct BackdropVisualConfig {
    float scale = 0.5f;
    std::uint32_t fps = 30;
    float beat_sensitivity = 1.0f;
    bool hard_cuts = true;
    std::optional<std::string> rotation_folder;
    bool favorites_only = false;
    bool locked = true;
    double duration_secs = 30.0;
    bool fade = true;
    float fade_secs = 0.7f;
    std::optional<std::filesystem::path> preset;
    MilkdropLook look;
    bool operator==(const BackdropVisualConfig&) const = default;
    static constexpr std::string_view kName = "BackdropVisualConfig";
    static const Fields<BackdropVisualConfig>& fields();
};

struct MilkdropSettings {
    std::vector<std::filesystem::path> favorites;
    std::vector<std::filesystem::path> roots;
    bool operator==(const MilkdropSettings&) const = default;
    static constexpr std::string_view kName = "MilkdropSettings";
    static const Fields<MilkdropSettings>& fields();
};

/// An acoustic-analysis model file of the user's; `path` and `id` required.
struct LocalModel {
    std::filesystem::path path;
    std::string id;
    std::uint64_t bytes = 0;
    std::int64_t mtime = 0;
    bool operator==(const LocalModel&) const = default;
    static constexpr std::string_view kName = "LocalModel";
    static const Fields<LocalModel>& fields();
};

struct UpdateCache {
    std::uint64_t checked_at = 0;  // seconds since the Unix epoch
    std::string latest;
    std::string url;
    bool operator==(const UpdateCache&) const = default;
    static constexpr std::string_view kName = "UpdateCache";
    static const Fields<UpdateCache>& fields();
};

DiscordSettings default_discord_settings();

}  // namespace zyv::core
