/*
 * Holds the table of player and app states a custom button can follow, and resolves a button to
 * the tooltip, icon and colour it shows. A state key picks a row, the row's reader turns a
 * snapshot into a case key, and resolve_button_look matches that key against the button's own
 * cases. The caller joins the two steps: read_button_state returns a key or none, and none leads
 * to the button's first case. The tables are constant and the readers look only at the snapshot
 * they are given, so nothing is kept between calls.
 */
#include "panels/controls/button_states.h"

#include <algorithm>

#include "i18n/messages.h"
#include "panel_kit/actions/keymap_rows.h"
#include "panel_kit/choices/icon_catalogue.h"

namespace zyv::panels::controls {
namespace {

// clang-format off
std::string_view read_playback(const StateSnapshot& s) { return s.playing ? "playing" : "paused"; }
// Modes 1 and 2 have their own keys; any other number reads as off, so an unexpected mode still
// yields a key the case table has.
std::string_view read_repeat(const StateSnapshot& s) {
    return s.loop_mode == 1 ? "all" : s.loop_mode == 2 ? "one" : "off";
}
// Tells only which order shuffling uses, not whether it is on; flag_shuffle reads that from a
// separate field.
std::string_view read_shuffle_order(const StateSnapshot& s) { return s.similar_shuffle ? "similar" : "random"; }
std::string_view read_mute(const StateSnapshot& s) { return s.muted ? "muted" : "unmuted"; }
std::string_view read_stop_after(const StateSnapshot& s) { return s.stop_after ? "armed" : "off"; }
// Three stages in one number: 1 gives a-set, 2 gives looping, and everything else counts as off.
std::string_view read_ab(const StateSnapshot& s) {
    return s.ab_loop == 1 ? "a-set" : s.ab_loop == 2 ? "looping" : "off";
}
std::string_view read_continuation(const StateSnapshot& s) {
    return s.continuation == 1 ? "continue" : s.continuation == 2 ? "weighted" : "off";
}
// Follows engine_running rather than playing, so this key and the playback key come from separate
// fields and can change independently.
std::string_view read_stop(const StateSnapshot& s) { return s.engine_running ? "active" : "idle"; }
std::string_view read_sleep(const StateSnapshot& s) { return s.sleep_armed ? "armed" : "off"; }
// Same pattern as the repeat reader: 1 is track, 2 is album, the rest is off.
std::string_view read_replaygain(const StateSnapshot& s) {
    return s.replaygain == 1 ? "track" : s.replaygain == 2 ? "album" : "off";
}
std::string_view read_theme(const StateSnapshot& s) { return s.light_theme ? "light" : "dark"; }
std::string_view read_resize_lock(const StateSnapshot& s) { return s.resize_lock ? "locked" : "unlocked"; }
std::string_view read_mini(const StateSnapshot& s) { return s.mini ? "mini" : "primary"; }
// The field says hidden, so true maps to the hidden case; the sense is the reverse of the on/off
// flags.
std::string_view read_menubar(const StateSnapshot& s) { return s.hide_menubar ? "hidden" : "shown"; }
std::string_view read_milkdrop_lock(const StateSnapshot& s) { return s.milkdrop_lock ? "locked" : "unlocked"; }
// Forwards to the public read_favourite_state, so the table and outside callers share one rule.
std::string_view read_favourite(const StateSnapshot& s) { return read_favourite_state(s); }
// The flag readers from here on return on or off for one field each. A case table paired with one
// of them has to use exactly these two words as keys.
std::string_view flag_art_theming(const StateSnapshot& s) { return s.art_theming ? "on" : "off"; }
std::string_view flag_backdrop_all_windows(const StateSnapshot& s) { return s.backdrop_all_windows ? "on" : "off"; }
std::string_view flag_backdrop_shader(const StateSnapshot& s) { return s.backdrop_shader ? "on" : "off"; }
std::string_view flag_broadcast(const StateSnapshot& s) { return s.broadcast ? "on" : "off"; }
std::string_view flag_capture(const StateSnapshot& s) { return s.capture ? "on" : "off"; }
std::string_view flag_crossfade(const StateSnapshot& s) { return s.crossfade ? "on" : "off"; }
std::string_view flag_crossfade_albums(const StateSnapshot& s) { return s.crossfade_albums ? "on" : "off"; }
std::string_view flag_decorations(const StateSnapshot& s) { return s.decorations ? "on" : "off"; }
std::string_view flag_design_mode(const StateSnapshot& s) { return s.design_mode ? "on" : "off"; }
std::string_view flag_discord(const StateSnapshot& s) { return s.discord ? "on" : "off"; }
std::string_view flag_eq(const StateSnapshot& s) { return s.eq ? "on" : "off"; }
std::string_view flag_exclusive_output(const StateSnapshot& s) { return s.exclusive_output ? "on" : "off"; }
std::string_view flag_milkdrop_backdrop(const StateSnapshot& s) { return s.milkdrop_backdrop ? "on" : "off"; }
std::string_view flag_milkdrop_hard_cuts(const StateSnapshot& s) { return s.milkdrop_hard_cuts ? "on" : "off"; }
std::string_view flag_post_shader(const StateSnapshot& s) { return s.post_shader ? "on" : "off"; }
std::string_view flag_quit_to_tray(const StateSnapshot& s) { return s.quit_to_tray ? "on" : "off"; }
std::string_view flag_readings(const StateSnapshot& s) { return s.readings ? "on" : "off"; }
std::string_view flag_scrobbling(const StateSnapshot& s) { return s.scrobbling ? "on" : "off"; }
std::string_view flag_seams(const StateSnapshot& s) { return s.seams ? "on" : "off"; }
std::string_view flag_shuffle(const StateSnapshot& s) { return s.shuffle ? "on" : "off"; }
std::string_view flag_watch_folders(const StateSnapshot& s) { return s.watch_folders ? "on" : "off"; }

// Case tables list the key a reader can return, then a default icon and colour role. The icon here
// shows what a press would do, so playing carries the pause icon.
constexpr StateCase kCases0[] = {{"playing", "icons/pause.svg", "text"}, {"paused", "icons/play.svg", "text"}};
// Four cases, because half is told apart by its own icon, while off and none share the plain heart
// and differ only in colour role.
constexpr StateCase kCases1[] = {{"on", "icons/heart-filled.svg", "accent"}, {"half", "icons/heart-half.svg", "accent"}, {"off", "icons/heart.svg", "text"}, {"none", "icons/heart.svg", "text_faint"}};
// Off and all share an icon, so colour alone separates them; one has its own icon.
constexpr StateCase kCases2[] = {{"off", "icons/repeat.svg", "text_faint"}, {"all", "icons/repeat.svg", "accent"}, {"one", "icons/repeat-1.svg", "accent"}};
// Both orders use the plain text role, since neither of them means that shuffling is off.
constexpr StateCase kCases3[] = {{"random", "icons/shuffle.svg", "text"}, {"similar", "icons/radio.svg", "text"}};
// Here off is an order of its own, so it gets a different icon as well as the faint colour.
constexpr StateCase kCases4[] = {{"on", "icons/shuffle.svg", "accent"}, {"off", "icons/list-ordered.svg", "text_faint"}};
// The faint role marks muted, so here it stands for silence and not for a switch that is off.
constexpr StateCase kCases5[] = {{"muted", "icons/volume-x.svg", "text_faint"}, {"unmuted", "icons/volume-2.svg", "text"}};
constexpr StateCase kCases6[] = {{"armed", "icons/square.svg", "accent"}, {"off", "icons/square-dashed.svg", "text_faint"}};
constexpr StateCase kCases7[] = {{"off", "icons/move-horizontal.svg", "text_faint"}, {"a-set", "icons/flag.svg", "text"}, {"looping", "icons/iteration-ccw.svg", "accent"}};
// Continue and weighted have the same icon and colour; only their case labels tell them apart.
constexpr StateCase kCases8[] = {{"off", "icons/infinity.svg", "text_faint"}, {"continue", "icons/infinity.svg", "accent"}, {"weighted", "icons/infinity.svg", "accent"}};
constexpr StateCase kCases9[] = {{"active", "icons/square.svg", "text"}, {"idle", "icons/square.svg", "text_faint"}};
constexpr StateCase kCases10[] = {{"off", "icons/blend.svg", "text_faint"}, {"on", "icons/blend.svg", "accent"}};
// The same looks as the table before it, kept apart so that each state row can be changed without
// touching the other.
constexpr StateCase kCases11[] = {{"off", "icons/blend.svg", "text_faint"}, {"on", "icons/blend.svg", "accent"}};
constexpr StateCase kCases12[] = {{"armed", "icons/bed.svg", "accent"}, {"off", "icons/bed.svg", "text_faint"}};
constexpr StateCase kCases13[] = {{"on", "icons/sliders-horizontal.svg", "accent"}, {"off", "icons/sliders-horizontal.svg", "text_faint"}};
constexpr StateCase kCases14[] = {{"on", "icons/headphones.svg", "accent"}, {"off", "icons/headphones.svg", "text_faint"}};
// Track and album look alike here too, so a button that should show which mode is active needs a
// different icon or colour for one of them.
constexpr StateCase kCases15[] = {{"off", "icons/gauge.svg", "text_faint"}, {"track", "icons/gauge.svg", "accent"}, {"album", "icons/gauge.svg", "accent"}};
// The icon names the theme in use, unlike the playback table, where it names the outcome of a
// press.
constexpr StateCase kCases16[] = {{"dark", "icons/moon.svg", "text"}, {"light", "icons/sun.svg", "text"}};
constexpr StateCase kCases17[] = {{"on", "icons/layout-dashboard.svg", "accent"}, {"off", "icons/layout-dashboard.svg", "text_faint"}};
constexpr StateCase kCases18[] = {{"locked", "icons/lock.svg", "accent"}, {"unlocked", "icons/lock-open.svg", "text_faint"}};
// As with playback, the icon shows the outcome of a press: mini carries the maximize icon and
// primary the minimize one.
constexpr StateCase kCases19[] = {{"mini", "icons/maximize-2.svg", "text"}, {"primary", "icons/minimize-2.svg", "text"}};
// Accent goes with shown, so the button lights up while hide_menubar is false.
constexpr StateCase kCases20[] = {{"shown", "icons/eye.svg", "accent"}, {"hidden", "icons/eye-off.svg", "text_faint"}};
constexpr StateCase kCases21[] = {{"on", "icons/app-window.svg", "accent"}, {"off", "icons/app-window.svg", "text_faint"}};
constexpr StateCase kCases22[] = {{"on", "icons/disc-3.svg", "accent"}, {"off", "icons/disc-3.svg", "text_faint"}};
constexpr StateCase kCases23[] = {{"on", "icons/minimize-2.svg", "accent"}, {"off", "icons/minimize-2.svg", "text_faint"}};
constexpr StateCase kCases24[] = {{"on", "icons/columns-2.svg", "accent"}, {"off", "icons/columns-2.svg", "text_faint"}};
constexpr StateCase kCases25[] = {{"on", "icons/a-large-small.svg", "accent"}, {"off", "icons/a-large-small.svg", "text_faint"}};
constexpr StateCase kCases26[] = {{"on", "icons/cloud-upload.svg", "accent"}, {"off", "icons/cloud-off.svg", "text_faint"}};
constexpr StateCase kCases27[] = {{"on", "icons/gamepad-2.svg", "accent"}, {"off", "icons/gamepad-2.svg", "text_faint"}};
constexpr StateCase kCases28[] = {{"on", "icons/radio-tower.svg", "accent"}, {"off", "icons/radio-tower.svg", "text_faint"}};
constexpr StateCase kCases29[] = {{"on", "icons/circle-dot.svg", "accent"}, {"off", "icons/circle-dot.svg", "text_faint"}};
constexpr StateCase kCases30[] = {{"on", "icons/folder.svg", "accent"}, {"off", "icons/folder.svg", "text_faint"}};
// Uses the same icon as the two crossfade tables; buttons for these states look alike until their
// icons are changed.
constexpr StateCase kCases31[] = {{"on", "icons/blend.svg", "accent"}, {"off", "icons/blend.svg", "text_faint"}};
constexpr StateCase kCases32[] = {{"on", "icons/layers-2.svg", "accent"}, {"off", "icons/layers-2.svg", "text_faint"}};
constexpr StateCase kCases33[] = {{"on", "icons/app-window.svg", "accent"}, {"off", "icons/app-window.svg", "text_faint"}};
constexpr StateCase kCases34[] = {{"on", "icons/audio-lines.svg", "accent"}, {"off", "icons/audio-lines.svg", "text_faint"}};
constexpr StateCase kCases35[] = {{"on", "icons/activity.svg", "accent"}, {"off", "icons/activity.svg", "text_faint"}};
// Same keys as the resize lock's table but pin icons, which keeps the two locks distinct side by
// side.
constexpr StateCase kCases36[] = {{"locked", "icons/pin.svg", "accent"}, {"unlocked", "icons/pin-off.svg", "text_faint"}};

// A row holds the state key, its label's message id, an action id, its cases and its reader. Each
// reader may return only keys listed in the row's cases, or a button built from them would fall
// back to its first case. The numbers in the kCases names follow the row order, so a row put in
// the middle breaks that match unless later tables are renamed. Keys must be unique, because the
// search stops at the first hit.
constexpr ButtonStateRow kStates[] = {
    {"player.playback", "button-state-playback", "toggle_playback", kCases0, read_playback},
    {"player.favourite", "button-state-favourite", "toggle_favourite", kCases1, read_favourite},
    {"player.repeat", "button-state-repeat", "cycle_loop", kCases2, read_repeat},
    {"player.shuffle", "button-state-shuffle", "cycle_shuffle_mode", kCases3, read_shuffle_order},
    {"player.shuffle_on", "button-state-shuffling", "toggle_shuffle", kCases4, flag_shuffle},
    {"player.mute", "button-state-mute", "toggle_mute", kCases5, read_mute},
    {"player.stop_after", "button-state-stop-after", "toggle_stop_after", kCases6, read_stop_after},
    {"player.ab_repeat", "button-state-ab-repeat", "ab_repeat", kCases7, read_ab},
    {"player.continuation", "button-state-continuation", "toggle_continuation", kCases8, read_continuation},
    {"player.stop", "button-state-stop", "stop_playback", kCases9, read_stop},
    {"player.crossfade", "button-state-crossfade", "toggle_crossfade", kCases10, flag_crossfade},
    {"player.crossfade_albums", "button-state-crossfade-albums", "toggle_crossfade_albums", kCases11, flag_crossfade_albums},
    {"player.sleep", "button-state-sleep", "sleep_off", kCases12, read_sleep},
    {"player.eq", "button-state-eq", "toggle_eq", kCases13, flag_eq},
    {"player.exclusive_output", "button-state-exclusive-output", "toggle_exclusive_output", kCases14, flag_exclusive_output},
    {"player.replaygain", "button-state-replaygain", "cycle_replaygain_mode", kCases15, read_replaygain},
    {"app.theme", "button-state-theme", "toggle_theme", kCases16, read_theme},
    {"app.design_mode", "button-state-design-mode", "toggle_design_mode", kCases17, flag_design_mode},
    {"app.resize_lock", "button-state-resize-lock", "toggle_resize_lock", kCases18, read_resize_lock},
    {"app.mini", "button-state-mini", "toggle_mini", kCases19, read_mini},
    {"app.menubar", "button-state-menubar", "toggle_menubar", kCases20, read_menubar},
    {"app.decorations", "button-state-decorations", "toggle_decorations", kCases21, flag_decorations},
    {"app.art_theming", "button-state-art-theming", "toggle_art_theming", kCases22, flag_art_theming},
    {"app.quit_to_tray", "button-state-quit-to-tray", "toggle_quit_to_tray", kCases23, flag_quit_to_tray},
    {"app.seams", "button-state-seams", "toggle_seams", kCases24, flag_seams},
    {"app.readings", "button-state-readings", "toggle_readings", kCases25, flag_readings},
    {"app.scrobbling", "button-state-scrobbling", "toggle_scrobbling", kCases26, flag_scrobbling},
    {"app.discord", "button-state-discord", "toggle_discord", kCases27, flag_discord},
    {"app.broadcast", "button-state-broadcast", "toggle_broadcast", kCases28, flag_broadcast},
    {"app.capture", "button-state-capture", "toggle_capture", kCases29, flag_capture},
    {"app.watch_folders", "button-state-watch-folders", "toggle_watch_folders", kCases30, flag_watch_folders},
    {"app.post_shader", "button-state-post-shader", "toggle_post_shader", kCases31, flag_post_shader},
    {"app.backdrop_shader", "button-state-backdrop-shader", "toggle_backdrop_shader", kCases32, flag_backdrop_shader},
    {"app.backdrop_all_windows", "button-state-backdrop-all-windows", "toggle_backdrop_all_windows", kCases33, flag_backdrop_all_windows},
    {"app.milkdrop_backdrop", "button-state-milkdrop-backdrop", "toggle_milkdrop_backdrop", kCases34, flag_milkdrop_backdrop},
    {"app.milkdrop_hard_cuts", "button-state-milkdrop-hard-cuts", "toggle_milkdrop_hard_cuts", kCases35, flag_milkdrop_hard_cuts},
    {"app.milkdrop_lock", "button-state-milkdrop-lock", "toggle_milkdrop_lock", kCases36, read_milkdrop_lock},
};
// clang-format on

static_assert(std::size(kStates) == 37);

// Matched as whole ids, not as prefixes, so cue_next needs its own entry beside cue. ab_repeat is
// also the action id of a state row; the two tables are searched independently.
constexpr std::string_view kPositionBound[] = {"cue",           "cue_next",       "cue_prev",
                                               "bookmark",      "bookmark_named", "next_bookmark",
                                               "prev_bookmark", "ab_repeat"};

}  // namespace

// The span covers a static array, so it and pointers to its rows stay valid for the whole run.
std::span<const ButtonStateRow> button_state_table() {
    return kStates;
}

// Exact, case-sensitive search through the table. The pointer goes into that static table, so
// callers may keep it and must not free it; null means there is no such state.
const ButtonStateRow* find_button_state(std::string_view key) {
    for (const auto& row : kStates)
        if (row.key == key) return &row;
    return nullptr;
}

// For the player.ab_repeat row and a-set this gives button-state-ab-repeat-a-set. The case key
// isn't checked against the row, so a wrong one yields an id that no case of the row has.
std::string state_case_label_id(const ButtonStateRow& row, std::string_view case_key) {
    std::string id(row.label_id);
    id += '-';
    id += case_key;
    return id;
}

// The buttons offer the kit's icon catalogue, one list for every picker.
std::span<const std::string_view> button_icon_set() {
    return panel_kit::builtin_icon_paths();
}

// Compares the full path, so heart.svg without its icons/ folder doesn't match icons/heart.svg.
bool is_button_icon(std::string_view icon) {
    const auto icons = button_icon_set();
    return std::find(icons.begin(), icons.end(), icon) != icons.end();
}

std::span<const design::ColorToken> color_roles() {
    return design::color_tokens();
}

// Compares role names, not the labels the colour picker shows.
bool is_color_role(std::string_view name) {
    const auto roles = color_roles();
    return std::any_of(roles.begin(), roles.end(),
                       [&](const design::ColorToken& r) { return r.name == name; });
}

// None stands for both an empty key and one without a row. The result can go straight into
// resolve_button_look, whose key is optional in the same way. The returned view points at a string
// literal, so it outlives the snapshot.
std::optional<std::string_view> read_button_state(std::string_view key,
                                                  const StateSnapshot& snapshot) {
    if (key.empty()) return std::nullopt;
    // The row search alone would also reject an empty key, since no row has one; the check before
    // it just saves the scan.
    const ButtonStateRow* row = find_button_state(key);
    if (!row) return std::nullopt;
    return row->read(snapshot);
}

std::string_view read_favourite_state(const StateSnapshot& s) {
    // No favourite data at all is its own case, distinct from a track that is known not to be a
    // favourite.
    if (!s.favourite) return "none";
    const auto& f = *s.favourite;
    // The test for a missing source comes first because the comparison dereferences it. Without a
    // source the library flag decides alone; with one, both must agree. Library true and source
    // true give on, both false give off, and library true with source false gives half.
    if (!f.source || *f.source == f.library) return f.library ? "on" : "off";
    return "half";
}

std::string action_label(std::string_view action) {
    // An id the keymap doesn't know is returned as it stands, so an old or mistyped action still
    // shows something readable instead of a message id.
    if (!panel_kit::find_keymap_row(action)) return std::string(action);
    std::string id = "keymap-";
    // Turns toggle_mute into keymap-toggle-mute, the same mapping keymap_label_id in the button
    // editor makes; the two must change together or the picker and the button would name a command
    // differently.
    for (char c : action) id += c == '_' ? '-' : c;
    return i18n::tr(id);
}

// The look of a button that has no action or no cases yet. Its tooltip is translated at each call,
// so it isn't cached in a static.
ButtonLook placeholder_look() {
    return {i18n::tr("panel-controls-unconfigured"), std::string(kPlaceholderIcon), "text_muted"};
}

// Picks one case and then settles tooltip, icon and colour separately. With cases playing and
// paused, the key paused picks the second, while no key, or one such as off that matches neither,
// picks the first.
ButtonLook resolve_button_look(const CustomButton& button, std::optional<std::string_view> key) {
    // This check also guarantees that front() below has a case to return.
    if (button.action.empty() || button.cases.empty()) return placeholder_look();
    // Points into the button's own list, which stays unchanged during the call, so no case is
    // copied.
    const ButtonCase* chosen = &button.cases.front();
    if (key) {
        for (const auto& c : button.cases)
            if (c.when == *key) {
                // The first match wins if two cases carry the same key.
                chosen = &c;
                break;
            }
    }
    ButtonLook look;
    // A tip the user wrote goes before the command's label.
    look.tooltip = chosen->tip.empty() ? action_label(button.action) : chosen->tip;
    // The fallbacks are independent: an icon outside the catalogue becomes the placeholder, but
    // the case keeps its tooltip and colour.
    look.icon = is_button_icon(chosen->icon) ? chosen->icon : std::string(kPlaceholderIcon);
    // A name that is no longer a colour role becomes text, the ordinary role, and not the
    // text_muted of the placeholder look.
    look.color = is_color_role(chosen->color) ? chosen->color : "text";
    return look;
}

// An empty or unknown action is simply not in the list and gives false.
bool position_bound_action(std::string_view action) {
    return std::find(std::begin(kPositionBound), std::end(kPositionBound), action) !=
           std::end(kPositionBound);
}

}  // namespace zyv::panels::controls
