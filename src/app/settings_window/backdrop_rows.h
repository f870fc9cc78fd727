#pragma once
// The Milkdrop backdrop's section of the Appearance page: the switch, the
// preset showing now with Choose, Random, the favourite mark and Reveal, the
// lock, the rotation choice (all presets, the favourites, or one preset
// folder), the tuning sliders (live at once, stored 200 ms after the last
// change), idle rule, colour and flips, and the engine's error. The backdrop
// engine answers the hooks (its preset folders, the preset it shows, its
// error, a changed configuration); without one there are no folders, no
// preset and no error. UI thread.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/settings_window/settings_window.h"
#include "core/settings/services.h"
#include "panel_api/panel_settings/setting_rows.h"

namespace zyv::settings_window {

/// A preset folder the rotation may walk, as the engine labels it.
struct RotationFolder {
    std::string path;
    std::string label;
    std::string icon;
};

/// What the page asks of the running backdrop; empty members answer none.
struct BackdropHooks {
    std::function<std::optional<std::filesystem::path>()> current_preset;
    std::function<std::vector<RotationFolder>()> rotation_folders;
    /// The live configuration changed: the engine reads it again.
    std::function<void()> config_changed;
    std::function<std::optional<std::string>()> engine_error;
    /// Whether the backdrop's preset library holds any preset.
    std::function<bool()> has_presets;
};
void set_backdrop_hooks(BackdropHooks hooks);
const BackdropHooks& backdrop_hooks();

/// One entry of the Rotation select.
struct RotationOption {
    enum class Kind { All, Favorites, Folder };
    Kind kind = Kind::All;
    std::string path;  // Folder
    std::string label;
    std::string icon;
};

/// All presets, Favorites with the count, then one entry per folder.
std::vector<RotationOption> rotation_options(std::size_t favorites,
                                             const std::vector<RotationFolder>& folders);
/// The entry the configuration names: Favorites while favourites only, All
/// without a folder, else the folder of the same path; the first entry when
/// none matches; none for an empty list.
std::optional<std::size_t> current_rotation(const std::vector<RotationOption>& options,
                                            const core::BackdropVisualConfig& config);

/// Live, the engine told, and stored at once.
void apply_backdrop_config_now(const core::BackdropVisualConfig& config);
/// Live and the engine told at once; stored 200 ms after the last change
/// (the appearance saver's timer), whether or not the window stays open.
void apply_backdrop_config(const core::BackdropVisualConfig& config);

/// The select's change: the live configuration with the chosen rotation.
void set_backdrop_rotation(const RotationOption& option);
/// Marks or unmarks the preset showing now; nothing while none shows.
void toggle_backdrop_favorite();

/// The file name without extension, or "Nothing loaded yet".
std::string now_showing_text(const std::optional<std::filesystem::path>& preset);
/// Locking pins the preset showing now (none when none shows); unlocking
/// clears the pin. Live, told and stored at once.
void set_backdrop_locked(bool on);

/// The whole section; while the backdrop is off only its switch.
void backdrop_section(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out);
/// The Rotation row.
void backdrop_rotation_row(panel_api::SectionBuilder& b, PageOut& out);

}  // namespace zyv::settings_window
