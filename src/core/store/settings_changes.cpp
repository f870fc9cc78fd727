/*
 * Applies single changes to the settings record in memory: layouts, panel presets, key bindings,
 * accounts, playback values and look choices. Saving is left to the caller, as nothing here writes
 * a file. Named entries live in plain lists, so most functions search by name or id and then
 * replace, append or erase. Unsaved layout edits sit apart in a map by layout name, and the
 * functions that save, delete or activate a layout drop the matching edit. Some values are kept in
 * two places and must be written together.
 */
#include "core/store/settings_changes.h"

#include <algorithm>

namespace zyv::core {

namespace {

// Returns the first match or the list's end. The list itself does not prevent duplicate names, and
// a later duplicate is not reached.
template <class List, class Name>
auto find_named(List& list, const Name& name) {
    return std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.name == name; });
}

// The first change to an action copies its defaults into the keymap, so the change builds on them:
// defaults of Space plus an added K give Space and K. A list already there is left alone, even
// when empty, so removing the last key does not bring the defaults back.
std::vector<std::string>& seeded(Settings& s, const std::string& action,
                                 const std::vector<std::string>& defaults) {
    auto [it, inserted] = s.keymap.try_emplace(action, defaults);
    return it->second;
}

}  // namespace

// The dump takes over from any recorded edit of this layout, so the edit is dropped. A replaced
// layout keeps its position in the list.
void save_layout(LookState& look, std::string_view name, Json dump,
                 std::optional<LayoutSize> size) {
    look.layout_edits.erase(std::string(name));
    auto& layouts = look.bundle.layouts;
    if (auto it = find_named(layouts, name); it != layouts.end()) {
        it->dump = std::move(dump);
        it->size = size;
    } else {
        layouts.push_back(NamedLayout{std::string(name), std::move(dump), size});
    }
}

// No check for an existing name is made; the caller must pick a free one, or lookups by name will
// find the earlier layout.
void append_layout(LookState& look, NamedLayout layout) {
    look.bundle.layouts.push_back(std::move(layout));
}

// Differs from save_layout in two ways: a recorded edit is kept, and an unknown name changes
// nothing instead of adding a layout.
void update_layout(LookState& look, std::string_view name, Json dump,
                   std::optional<LayoutSize> size) {
    auto& layouts = look.bundle.layouts;
    auto it = find_named(layouts, name);
    if (it == layouts.end()) return;
    it->dump = std::move(dump);
    it->size = size;
}

// `name` is read again after the list has been erased from, so it must not view the text of a
// layout stored there.
void delete_layout(LookState& look, std::string_view name) {
    look.layout_edits.erase(std::string(name));
    auto& layouts = look.bundle.layouts;
    layouts.erase(std::remove_if(layouts.begin(), layouts.end(),
                                 [&](const NamedLayout& l) { return l.name == name; }),
                  layouts.end());
    // The primary and mini choices refer to layouts by name, so they are cleared rather than left
    // naming a deleted one. An unset choice never equals `name`.
    if (look.bundle.primary_layout == name) look.bundle.primary_layout.reset();
    if (look.bundle.mini_layout == name) look.bundle.mini_layout.reset();
}

void record_layout_edit(LookState& look, std::string_view name, LayoutEdit edit) {
    look.layout_edits.insert_or_assign(std::string(name), std::move(edit));
}

void set_active_layout(LookState& look, std::optional<std::string> name) {
    // Activating a layout discards its recorded edit. This must come before the move below, which
    // empties `name`. Passing no name leaves the edits alone.
    if (name) look.layout_edits.erase(*name);
    look.active_layout = std::move(name);
}

void store_panel_preset(Settings& s, PresetPool pool, PanelPreset preset) {
    auto& list = pool == PresetPool::global ? s.presets.panel_presets : s.look.bundle.panel_presets;
    // The search finishes before the preset is moved, since it compares against the name inside
    // that preset.
    if (auto it = find_named(list, preset.name); it != list.end()) {
        *it = std::move(preset);
    } else {
        list.push_back(std::move(preset));
    }
}

void remove_panel_preset(Settings& s, PresetPool pool, std::string_view name) {
    auto& list = pool == PresetPool::global ? s.presets.panel_presets : s.look.bundle.panel_presets;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const PanelPreset& p) { return p.name == name; }),
               list.end());
}

void keymap_add(Settings& s, const std::string& action, const std::string& keys,
                const std::vector<std::string>& defaults) {
    auto& list = seeded(s, action, defaults);
    if (std::find(list.begin(), list.end(), keys) == list.end()) list.push_back(keys);
}

void keymap_remove(Settings& s, const std::string& action, const std::string& keys,
                   const std::vector<std::string>& defaults) {
    auto& list = seeded(s, action, defaults);
    list.erase(std::remove(list.begin(), list.end(), keys), list.end());
}

// Only the first account that `pick` accepts is edited, in place. `edit` holds a reference into
// the list, so it must not add or remove servers.
bool edit_subsonic_server(Settings& s, const std::function<bool(const SubsonicAccount&)>& pick,
                          const std::function<void(SubsonicAccount&)>& edit) {
    for (auto& account : s.accounts.subsonic_servers)
        if (pick(account)) {
            edit(account);
            return true;
        }
    return false;
}

// An unknown id is ignored and `edit` is not called. Use upsert_plugin_record when the record may
// not exist yet.
void edit_plugin_record(Settings& s, std::string_view id,
                        const std::function<void(PluginRecord&)>& edit) {
    auto& list = s.accounts.plugins;
    auto it =
        std::find_if(list.begin(), list.end(), [&](const PluginRecord& r) { return r.id == id; });
    if (it != list.end()) edit(*it);
}

void upsert_plugin_record(Settings& s, PluginRecord record) {
    auto& list = s.accounts.plugins;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const PluginRecord& r) { return r.id == record.id; });
    if (it != list.end()) {
        *it = std::move(record);
    } else {
        list.push_back(std::move(record));
    }
}

void remove_plugin_record(Settings& s, std::string_view id) {
    auto& list = s.accounts.plugins;
    list.erase(
        std::remove_if(list.begin(), list.end(), [&](const PluginRecord& r) { return r.id == id; }),
        list.end());
}

// The scrobbling switch and threshold belong to the settings themselves; the account's own fields
// for them are older ones that loading empties.
void store_lastfm(Settings& s, Lastfm account, bool scrobbling, float threshold) {
    s.accounts.lastfm = std::move(account);
    s.scrobbling = scrobbling;
    s.scrobble_threshold = threshold;
}

// Volume and mute go to the session part, which is saved separately from the preferences that take
// the other values. Nothing is clamped here.
void store_playback_values(Settings& s, const PlaybackValues& v) {
    s.crossfade_secs = v.crossfade_secs;
    s.crossfade_restore_secs = v.crossfade_restore_secs;
    s.step_ms = v.step_ms;
    s.step_preview_ms = v.step_preview_ms;
    s.live_buffer_secs = v.live_buffer_secs;
    s.replay_gain = v.replay_gain;
    s.session.volume = v.volume;
    s.session.muted = v.muted;
}

// Choosing a mode also turns shuffle on, whatever its state was.
void set_shuffle_mode_on(Settings& s, ShuffleMode mode) {
    s.session.shuffle_mode = mode;
    s.session.shuffle = true;
}

void store_workspace_state(Settings& s, std::optional<Json> layout, std::optional<WindowState> main,
                           std::optional<LastTrack> last_track,
                           std::optional<QueueState> last_queue) {
    // A missing layout keeps the stored one, whereas a missing window, track or queue below clears
    // what was stored.
    if (layout) s.look.layout = std::move(layout);
    s.windows.main = std::move(main);
    s.session.last_track = std::move(last_track);
    s.session.last_queue = std::move(last_queue);
}

void set_placement_pinned(Settings& s, const std::string& layout, bool pinned) {
    // A layout with no placement yet gets a new entry here, even when `pinned` is false.
    s.windows.placements[layout].pinned = pinned;
}

// The look is written to both places because seed_backdrop_look overwrites the backdrop visual's
// copy from the bundle on load. Storing it in the first alone would lose the change.
void store_backdrop_visual(Settings& s, const BackdropVisualConfig& config) {
    s.backdrop_visual = config;
    s.look.bundle.appearance.milkdrop = config.look;
}

void store_look_choice(Settings& s, const LookChoice& c) {
    AppearanceBundle& a = s.look.bundle.appearance;
    a.surface_opacity = c.surface_opacity;
    a.backdrop_strength = c.backdrop_strength;
    a.frame = c.frame;
    a.slider = c.slider;
    s.app_font_size = c.app_font_size;
    // Only the palette for the chosen mode is replaced; without a palette both stay as they are.
    if (c.palette)
        (c.light ? s.look.bundle.palette_light : s.look.bundle.palette_dark) = *c.palette;
}

}  // namespace zyv::core
