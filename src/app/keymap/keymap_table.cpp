/*
 * Holds the program's key bindings as constant tables and answers lookups on them. A row pairs an
 * id with an action, group, context and default keys; the rebuild in `keymap.cpp` walks the rows
 * in order, swaps in the user's keys by id and makes one binding per key text. The fixed bindings
 * are installed ahead of the rows and take no overrides. An id is also the key of the user's
 * override and the source of the message ids, so renaming one detaches both. The asserted row
 * count must change with the table.
 */
#include "app/keymap/keymap_table.h"

#include <algorithm>

#include "i18n/messages.h"

namespace zyv::keymap {
namespace {

using G = KeymapGroup;
using C = RowContext;

// clang-format off
constexpr KeymapRow kRows[] = {
    {"toggle_playback", "zyv::TogglePlayback", G::playback, C::guarded, {"space"}},
    {"seek_backward", "zyv::SeekBackward", G::playback, C::guarded_nav, {"left"}},
    {"seek_forward", "zyv::SeekForward", G::playback, C::guarded_nav, {"right"}},
    {"step_backward", "zyv::StepBackward", G::playback, C::guarded_nav, {","}},
    {"step_forward", "zyv::StepForward", G::playback, C::guarded_nav, {"."}},
    {"go_to_time", "zyv::OpenGoTo", G::playback, C::workspace, {"ctrl-g"}},
    {"stop_playback", "zyv::StopPlayback", G::playback, C::workspace, {"ctrl-."}},
    {"ab_repeat", "zyv::AbRepeat", G::playback, C::guarded, {"l", "ctrl-shift-l"}},
    {"ab_clear", "zyv::AbClear", G::playback, C::workspace, {}},
    {"bookmark", "zyv::AddBookmark", G::playback, C::guarded, {"m"}},
    {"bookmark_named", "zyv::AddNamedBookmark", G::playback, C::guarded, {"shift-m"}},
    {"prev_bookmark", "zyv::PrevBookmark", G::playback, C::workspace, {"ctrl-shift-left"}},
    {"next_bookmark", "zyv::NextBookmark", G::playback, C::workspace, {"ctrl-shift-right"}},
    {"cue", "zyv::Cue", G::playback, C::guarded, {"n"}},
    {"cue_prev", "zyv::CuePrev", G::playback, C::workspace, {}},
    {"cue_next", "zyv::CueNext", G::playback, C::workspace, {}},
    {"cue_clear", "zyv::CueClear", G::playback, C::workspace, {}},
    {"next_track", "zyv::NextTrack", G::playback, C::workspace, {"ctrl-right"}},
    {"previous_track", "zyv::PreviousTrack", G::playback, C::workspace, {"ctrl-left"}},
    {"play_random", "zyv::PlayRandom", G::playback, C::workspace, {"ctrl-r"}},
    {"play_similar", "zyv::PlaySimilar", G::playback, C::workspace, {}},
    {"toggle_mute", "zyv::ToggleMute", G::playback, C::workspace, {"ctrl-shift-m"}},
    {"toggle_shuffle", "zyv::ToggleShuffle", G::playback, C::workspace, {}},
    {"cycle_shuffle_mode", "zyv::CycleShuffleMode", G::playback, C::workspace, {}},
    {"cycle_loop", "zyv::CycleLoop", G::playback, C::workspace, {}},
    {"toggle_stop_after", "zyv::ToggleStopAfter", G::playback, C::workspace, {}},
    {"toggle_continuation", "zyv::ToggleContinuation", G::playback, C::workspace, {}},
    {"sleep_off", "zyv::SleepOff", G::playback, C::workspace, {}},
    {"clear_queue", "zyv::ClearQueue", G::playback, C::workspace, {}},
    {"toggle_favourite", "zyv::ToggleFavourite", G::playback, C::workspace, {}},
    {"volume_up", "zyv::VolumeUp", G::playback, C::workspace, {}},
    {"volume_down", "zyv::VolumeDown", G::playback, C::workspace, {}},
    {"toggle_crossfade", "zyv::ToggleCrossfade", G::playback, C::workspace, {}},
    {"toggle_crossfade_albums", "zyv::ToggleCrossfadeAlbums", G::playback, C::workspace, {}},
    {"cycle_replaygain_mode", "zyv::CycleReplayGainMode", G::playback, C::workspace, {}},
    {"toggle_exclusive_output", "zyv::ToggleExclusiveOutput", G::playback, C::workspace, {}},
    {"toggle_eq", "zyv::ToggleEq", G::playback, C::workspace, {}},
    {"flatten_eq", "zyv::FlattenEq", G::playback, C::workspace, {}},
    {"toggle_scrobbling", "zyv::ToggleScrobbling", G::playback, C::workspace, {}},
    {"toggle_discord", "zyv::ToggleDiscord", G::playback, C::workspace, {}},
    {"toggle_broadcast", "zyv::ToggleBroadcast", G::playback, C::workspace, {}},
    {"toggle_capture", "zyv::ToggleCapture", G::playback, C::workspace, {}},
    {"rename_track", "zyv::RenameTrack", G::library, C::guarded, {"f2"}},
    {"rescan_library", "zyv::RescanLibrary", G::library, C::workspace, {}},
    {"toggle_watch_folders", "zyv::ToggleWatchFolders", G::library, C::workspace, {}},
    {"abort_scan", "zyv::AbortScan", G::library, C::workspace, {}},
    {"measure_replaygain", "zyv::MeasureReplayGain", G::library, C::workspace, {}},
    {"analyze_tempo", "zyv::AnalyzeTempo", G::library, C::workspace, {}},
    {"build_acoustic", "zyv::BuildAcoustic", G::library, C::workspace, {}},
    {"fill_sort_names", "zyv::FillSortNames", G::library, C::workspace, {}},
    {"romanize_library", "zyv::RomanizeLibrary", G::library, C::workspace, {}},
    {"find_duplicates", "zyv::FindDuplicates", G::library, C::workspace, {}},
    {"tag_genres", "zyv::TagGenres", G::library, C::workspace, {}},
    {"open_health", "zyv::OpenHealth", G::library, C::workspace, {"ctrl-shift-h"}},
    {"open_power_search", "zyv::OpenPowerSearch", G::library, C::workspace, {"ctrl-shift-f"}},
    {"type_ahead_next", "zyv::TypeAheadNext", G::browsing, C::type_ahead_cycle, {"tab"}},
    {"type_ahead_prev", "zyv::TypeAheadPrev", G::browsing, C::type_ahead_cycle, {"shift-tab"}},
    {"next_tab", "zyv_dock::NextTab", G::browsing, C::workspace, {"ctrl-tab"}},
    {"prev_tab", "zyv_dock::PrevTab", G::browsing, C::workspace, {"ctrl-shift-tab"}},
    {"close_panel", "zyv::ClosePanelAction", G::browsing, C::workspace, {}},
    {"new_window", "zyv::NewWindow", G::windows, C::workspace, {"ctrl-n"}},
    {"new_empty_window", "zyv::NewEmptyWindow", G::windows, C::workspace, {}},
    {"open_tasks", "zyv::OpenTasks", G::windows, C::workspace, {"ctrl-j"}},
    {"open_equalizer", "zyv::OpenEqualizer", G::windows, C::workspace, {"ctrl-e"}},
    {"open_preset_picker", "zyv::OpenPresetPicker", G::windows, C::workspace, {"ctrl-shift-v"}},
    {"open_console", "zyv::OpenConsole", G::windows, C::workspace, {"f12"}},
    {"open_welcome", "zyv::OpenWelcome", G::windows, C::workspace, {"f1"}},
    {"open_about", "zyv::OpenAbout", G::windows, C::workspace, {"shift-f1"}},
    {"report_issue", "zyv::ReportIssue", G::windows, C::workspace, {}},
    {"open_discussions", "zyv::OpenDiscussions", G::windows, C::workspace, {}},
    {"open_chat", "zyv::OpenChat", G::windows, C::workspace, {}},
    {"open_settings", "zyv::OpenSettings", G::windows, C::workspace, {"ctrl-,", "ctrl-i"}},
    {"open_panel_settings", "zyv_dock::OpenPanelSettings", G::windows, C::workspace, {"ctrl-<"}},
    {"open_stats", "zyv::OpenStats", G::windows, C::workspace, {"ctrl-shift-s"}},
    {"open_quick_play", "zyv::OpenQuickPlay", G::library, C::workspace, {"ctrl-p", "ctrl-f"}},
    {"open_signals", "zyv::OpenSignals", G::windows, C::workspace, {}},
    {"import_workspace", "zyv::ImportWorkspace", G::windows, C::workspace, {}},
    {"save_layout", "zyv::SaveLayout", G::windows, C::workspace, {}},
    {"save_workspace", "zyv::SaveWorkspace", G::windows, C::workspace, {}},
    {"toggle_quit_to_tray", "zyv::ToggleQuitToTray", G::windows, C::workspace, {}},
    {"close_window", "zyv::CloseWindow", G::windows, C::everywhere, {"ctrl-w"}},
    {"quit", "zyv::Quit", G::windows, C::everywhere, {"alt-f4"}},
    {"focus_search", "zyv::FocusSearch", G::view, C::workspace, {"ctrl-l"}},
    {"toggle_zoom", "zyv_dock::ToggleZoom", G::view, C::workspace, {"shift-escape"}},
    {"increase_font_size", "zyv::IncreaseFontSize", G::view, C::everywhere, {"ctrl-=", "ctrl-+"}},
    {"decrease_font_size", "zyv::DecreaseFontSize", G::view, C::everywhere, {"ctrl--"}},
    {"reset_font_size", "zyv::ResetFontSize", G::view, C::everywhere, {"ctrl-0"}},
    {"toggle_post_shader", "zyv::TogglePostShader", G::view, C::everywhere, {"ctrl-shift-x"}},
    {"toggle_backdrop_shader", "zyv::ToggleBackdropShader", G::view, C::workspace, {}},
    {"toggle_backdrop_all_windows", "zyv::ToggleBackdropAllWindows", G::view, C::workspace, {}},
    {"toggle_theme", "zyv::ToggleTheme", G::view, C::everywhere, {"ctrl-shift-t"}},
    {"toggle_design_mode", "zyv::ToggleDesignMode", G::view, C::workspace, {"ctrl-shift-d"}},
    {"toggle_resize_lock", "zyv::ToggleResizeLock", G::view, C::workspace, {}},
    {"toggle_menubar", "zyv::ToggleMenubar", G::view, C::workspace, {}},
    {"toggle_decorations", "zyv::ToggleDecorations", G::view, C::workspace, {}},
    {"toggle_art_theming", "zyv::ToggleArtTheming", G::view, C::workspace, {}},
    {"toggle_seams", "zyv::ToggleSeams", G::view, C::workspace, {}},
    {"toggle_readings", "zyv::ToggleReadings", G::view, C::workspace, {}},
    {"toggle_milkdrop_backdrop", "zyv::ToggleMilkdropBackdrop", G::view, C::workspace, {}},
    {"toggle_milkdrop_hard_cuts", "zyv::ToggleMilkdropHardCuts", G::view, C::workspace, {}},
    {"random_milkdrop_preset", "zyv::RandomMilkdropPreset", G::view, C::workspace, {}},
    {"toggle_milkdrop_lock", "zyv::ToggleMilkdropLock", G::view, C::workspace, {}},
    {"toggle_mini", "zyv::ToggleMini", G::view, C::workspace, {}},
    {"stamp_line", "lyrics::StampLine", G::editing, C::lyrics_edit, {"shift-enter"}},
};
// clang-format on
static_assert(std::size(kRows) == 104);

// Keys repeat here, so the context decides which dialog an entry belongs to. Each plain "enter"
// entry also demands `!FocusedControl`, which keeps the dialog's action from matching while that
// context is present; the "escape" and "ctrl-enter" entries have no such condition. These contexts
// are installed as written and do not pass through `effective_context`, so a modifier does not
// widen where a binding works.
constexpr FixedBinding kFixed[] = {
    {"tab", "tag_editor::FieldTab", "TagField"},
    {"shift-tab", "tag_editor::FieldTabPrev", "TagField"},
    {"enter", "tag_editor::Save", "TagEditor && !FocusedControl"},
    {"enter", "rename::Apply", "RenameFiles && !FocusedControl"},
    {"enter", "track_title::Save", "TrackTitle && !FocusedControl"},
    {"enter", "tag_repair::Repair", "TagRepair && !FocusedControl"},
    {"enter", "smart_playlist::Save", "SmartPlaylist && !FocusedControl"},
    {"enter", "playlist_create::Save", "PlaylistName && !FocusedControl"},
    {"enter", "bookmark_dialog::Save", "BookmarkName && !FocusedControl"},
    {"escape", "bookmark_dialog::Cancel", "BookmarkName"},
    {"enter", "bake_dialog::Embed", "BakeDialog && !FocusedControl"},
    {"enter", "convert_dialog::Convert", "ConvertDialog && !FocusedControl"},
    {"ctrl-enter", "lyrics_edit::Save", "LyricsEdit"},
    {"ctrl-enter", "shader_editor::Apply", "ShaderEditor > Input"},
    {"enter", "cover_editor::Save", "CoverEditor && !FocusedControl"},
    {"enter", "shader_confirm::Keep", "ShaderConfirm && !FocusedControl"},
    {"escape", "shader_confirm::Revert", "ShaderConfirm"},
    {"enter", "panel_settings::Rename", "PanelRename && !FocusedControl"},
    {"enter", "panel_settings::SavePreset", "PanelSavePreset && !FocusedControl"},
};

// Ids for which `by_id_blocked` answers true: the four `zyv_dock` actions, the three rows with a
// context of their own (type-ahead and lyrics editing) and `close_panel`. They must be spelled
// exactly as in `kRows`; the compiler does not check this, and a misspelt id would simply leave
// its row unblocked.
constexpr std::string_view kBlocked[] = {
    "type_ahead_next", "type_ahead_prev",     "next_tab",    "prev_tab",
    "close_panel",     "open_panel_settings", "toggle_zoom", "stamp_line"};

}  // namespace

// Skips empty slots and keeps the order, which matters because the first key becomes the row's
// shortcut text: `open_settings` yields "ctrl-," and then "ctrl-i", and shows the former. A row
// declared with `{}`, such as `ab_clear`, yields an empty list and so has no binding until the
// user gives it one.
std::vector<std::string> KeymapRow::defaults() const {
    std::vector<std::string> out;
    for (std::string_view k : keys)
        if (!k.empty()) out.emplace_back(k);
    return out;
}

// The text a binding of this row carries, before `effective_context` may widen a guarded one. That
// function recognises guarded rows by comparing with the same two constants returned here. An
// empty optional is a real answer, meaning a binding without a context, as for `quit`.
std::optional<std::string> KeymapRow::context_text() const {
    switch (context) {
        case C::workspace: return std::string(kWorkspaceContext);
        case C::guarded: return std::string(kGuardedContext);
        case C::guarded_nav: return std::string(kGuardedNavContext);
        case C::everywhere: return std::nullopt;
        case C::type_ahead_cycle: return std::string("TypeAheadCycle");
        case C::lyrics_edit: return std::string("LyricsEdit");
    }
    // Reached only for a value outside the listed cases. The switch has no default, so a compiler
    // that warns about unhandled enumerators can point out a new context; without its own case it
    // would end up bound with no context.
    return std::nullopt;
}

// Derives the message id from the row id: "ab_repeat" becomes "keymap-ab-repeat". Adding a row
// therefore also calls for a message under the derived id.
std::string KeymapRow::label_id() const {
    std::string out = "keymap-" + std::string(id);
    std::replace(out.begin(), out.end(), '_', '-');
    return out;
}

// Looked up on each call and not cached here.
std::string KeymapRow::label() const {
    return i18n::tr(label_id());
}

// The description is optional: for `ab_repeat` the id is "keymap-ab-repeat.description", and when
// no such message is found the result is an empty string.
std::string KeymapRow::description() const {
    return i18n::try_tr(label_id() + ".description").value_or(std::string());
}

// Compares the row's id, not its action name. `install_rows` copies the answer into the row info
// it registers, so callers there see the value from that one time.
bool KeymapRow::by_id_blocked() const {
    return std::find(std::begin(kBlocked), std::end(kBlocked), id) != std::end(kBlocked);
}

// The span views a constant array that lives as long as the program, so it can be kept. Its order
// is the order in which the rebuild adds the rows' bindings.
std::span<const KeymapRow> keymap_table() {
    return kRows;
}

// Matches the exact underscore form, so "ab_repeat" is found and "ab-repeat" is not. Returns null
// for an unknown id, which callers must check; otherwise the pointer refers to the constant table
// and must not be freed. The first match wins, and the assert on the row count does not catch
// duplicate ids.
const KeymapRow* find_row(std::string_view id) {
    for (const KeymapRow& row : kRows)
        if (row.id == id) return &row;
    return nullptr;
}

// Gives a message id, not display text; the caller still has to translate it. The views point at
// string literals and stay valid. A new group needs a case here, or its heading id comes back
// empty.
std::string_view group_heading_id(KeymapGroup group) {
    switch (group) {
        case G::playback: return "keymap-group-playback";
        case G::library: return "keymap-group-library";
        case G::windows: return "keymap-group-windows";
        case G::browsing: return "keymap-group-browsing";
        case G::view: return "keymap-group-view";
        case G::editing: return "keymap-group-editing";
    }
    return {};
}

// A view of constant storage, like `keymap_table`. The strings are copied when the rebuild turns
// each entry into a binding.
std::span<const FixedBinding> fixed_bindings() {
    return kFixed;
}

}  // namespace zyv::keymap
