#pragma once
// The Milkdrop backdrop's configuration as the Appearance page changes it:
// the debounced save of a tuning change, the rotation choice (all presets,
// the favourites, or one preset folder, stored at once) and the favourite
// mark of the preset showing now. The backdrop engine answers the hooks
// (its preset folders, the preset it shows, a changed configuration);
// without one there are no folders and no preset. UI thread.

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

/// The Rotation row and the Preset row's favourite mark.
void backdrop_rotation_rows(SettingsWindow& w, panel_api::SectionBuilder& b, PageOut& out);

}  // namespace zyv::settings_window
