#pragma once
// The changes of stored settings that carry a rule of their own (creating an
// entry with its defaults, keeping list order, dropping a recorded edit).
// Each edits a freshly loaded record inside update_settings:
//   update_settings([&](Settings& s) { save_layout(s.look, name, dump, size); });
// Changes that only assign one field are written as such a lambda.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/settings.h"

namespace zyv::core {

/// The window entry, created with its record's defaults when absent (signals
/// `about` true; MilkDrop picker `favorites_only` false and `nested` true;
/// statistics range empty, size 0 x 0).
template <class T>
T& window_entry(std::optional<T>& slot) {
    if (!slot) slot.emplace();
    return *slot;
}
/// Sets width and height of a tool window's entry, creating it when absent.
template <class T>
void set_window_size(std::optional<T>& slot, float width, float height) {
    T& entry = window_entry(slot);
    entry.width = width;
    entry.height = height;
}

// ---- layouts of the live workspace

/// Drops the recorded edit of `name`; the layout of that name takes the dump
/// and size in place, else a new layout is appended.
void save_layout(LookState& look, std::string_view name, Json dump, std::optional<LayoutSize> size);
void append_layout(LookState& look, NamedLayout layout);
/// Gives the layout of `name` a new dump and size; nothing when there is none.
void update_layout(LookState& look, std::string_view name, Json dump,
                   std::optional<LayoutSize> size);
/// Drops its edit, removes it, and clears the primary and mini layout where
/// they name it.
void delete_layout(LookState& look, std::string_view name);
/// Records the unsaved edit of a named layout, replacing an earlier one.
void record_layout_edit(LookState& look, std::string_view name, LayoutEdit edit);
/// Makes a layout active (or none) and drops the edit of the one made active.
void set_active_layout(LookState& look, std::optional<std::string> name);

// ---- panel presets: the global pool of presets.json, or the live workspace's

enum class PresetPool : std::uint8_t { global, workspace };
/// The preset of the same name is replaced in place, else appended.
void store_panel_preset(Settings& s, PresetPool pool, PanelPreset preset);
void remove_panel_preset(Settings& s, PresetPool pool, std::string_view name);

// ---- keymap overrides

/// Adds a keystroke text to an action's list; an absent action is first
/// seeded with `defaults` (its default bindings).
void keymap_add(Settings& s, const std::string& action, const std::string& keys,
                const std::vector<std::string>& defaults);
/// Removes a keystroke text from an action's list (seeded the same way).
void keymap_remove(Settings& s, const std::string& action, const std::string& keys,
                   const std::vector<std::string>& defaults);

// ---- accounts

/// Calls `edit` on the first Subsonic server `pick` accepts (callers name a
/// server by its source key, since positions shift under asynchronous work);
/// false, and nothing edited, when `pick` accepts none.
bool edit_subsonic_server(Settings& s, const std::function<bool(const SubsonicAccount&)>& pick,
                          const std::function<void(SubsonicAccount&)>& edit);
/// Calls `edit` on the plugin record of `id`; nothing when there is none.
void edit_plugin_record(Settings& s, std::string_view id,
                        const std::function<void(PluginRecord&)>& edit);
/// Replaces the record of the same id, else appends it.
void upsert_plugin_record(Settings& s, PluginRecord record);
void remove_plugin_record(Settings& s, std::string_view id);
/// The Last.fm account with the two scrobbling preferences, in one change.
void store_lastfm(Settings& s, Lastfm account, bool scrobbling, float threshold);

// ---- session and window placement

/// The player's playback values stored together.
struct PlaybackValues {
    float crossfade_secs = 0.0f;
    float crossfade_restore_secs = 4.0f;
    float step_ms = 25.0f;
    float step_preview_ms = 100.0f;
    std::uint32_t live_buffer_secs = 900;
    ReplayGainSettings replay_gain;
    float volume = 1.0f;
    bool muted = false;
};
void store_playback_values(Settings& s, const PlaybackValues& v);

/// A shuffle mode asked for by a plugin source: the mode, with shuffle on.
void set_shuffle_mode_on(Settings& s, ShuffleMode mode);

/// The workspace's state on the way out: the dock layout (when given), the
/// main window, the last track and the last queue.
void store_workspace_state(Settings& s, std::optional<Json> layout, std::optional<WindowState> main,
                           std::optional<LastTrack> last_track,
                           std::optional<QueueState> last_queue);

/// Sets `pinned` of the placement of a layout, creating it with no origin.
void set_placement_pinned(Settings& s, const std::string& layout, bool pinned);

/// The backdrop visual configuration; its look values also become the live
/// workspace's MilkDrop look.
void store_backdrop_visual(Settings& s, const BackdropVisualConfig& config);

/// One choice of look from the appearance page; the override map of one
/// palette is replaced only when the choice carries one.
struct LookChoice {
    float surface_opacity = 1.0f;
    float backdrop_strength = 1.0f;
    Frame frame;
    SliderLook slider;
    float app_font_size = 16.0f;
    std::optional<std::map<std::string, std::string>> palette;
    bool light = false;  // which palette `palette` replaces
};
void store_look_choice(Settings& s, const LookChoice& choice);

}  // namespace zyv::core
