/*
 * Routes calls from the panel layers through one process-wide table pointer to the std::function
 * in the matching slot. install_app_callbacks publishes the table; from then on ZYV_OPENER looks
 * it up and returns the slot's result straight out of the enclosing opener, or else falls through
 * to whatever follows the macro. A table with an empty slot falls through without a warning,
 * because openers_table warns only when there is no table. bookmark_position_ms stands apart and
 * touches no shared state.
 */
#include "panel_api/openers/app_callbacks.h"

#include <atomic>
#include <cmath>

#include "base/log.h"

namespace zyv::panel_api {

// Looked up by position, so the blank strings must stay: dropping one would shift the later
// warnings onto the wrong opener.
const std::string_view kOpenerLabels[32] = {
    "the tag editor",
    "the metadata compare",
    "the cover editor",
    "the rename dialog",
    "the convert dialog",
    "",
    "the new-playlist prompt",
    "the playlist rename prompt",
    "the new-bookmark prompt",
    "the bookmark edit prompt",
    "the smart playlist editor",
    "the equalizer window",
    "the stats window",
    "the health window",
    "the station directory",
    "the signals window",
    "the shader editor",
    "the preset picker",
    "the console notice",
    "the lyrics watch",
    "the lyrics editor",
    "the lyrics search",
    "the lyrics reload broadcast",
    "",
    "the Add Panel flyout",
    "the preset sources",
    "the preset apply",
    "the host settings row",
    "the composite host check",
    "the pinned-panel close confirm",
    "the tasks repaint",
    "Go to",
};

namespace {

// Written once on the UI thread before the event loop starts, never freed;
// readers only test whether it is there.
std::atomic<const AppCallbacks*> g_table{nullptr};

// Slots count from 1: slot 7 reads index 6, "the new-playlist prompt". There is no range check, so
// `slot` must be 1 to 32.
std::string_view label(int slot) {
    return kOpenerLabels[slot - 1];
}

}  // namespace

// The release store pairs with the acquire loads, so a reader that sees the pointer also sees a
// fully built table. The check and the store are separate steps and rely on installing from one
// thread.
void install_app_callbacks(AppCallbacks table) {
    if (g_table.load(std::memory_order_acquire)) return;
    g_table.store(new AppCallbacks(std::move(table)), std::memory_order_release);
}

bool app_callbacks_installed() {
    return g_table.load(std::memory_order_acquire) != nullptr;
}

// Warns again on each early call, as nothing remembers an earlier warning. Callers must test the
// result for null.
const AppCallbacks* openers_table(std::string_view label) {
    const AppCallbacks* table = g_table.load(std::memory_order_acquire);
    if (!table)
        base::log_warn(kOpenersTarget, "{} was called before the app installed its openers", label);
    return table;
}

// Arguments are taken by value: returning early releases them.
#define ZYV_OPENER(slot, member, ...) \
    if (const auto* t = openers_table(label(slot)); t && t->member) return t->member(__VA_ARGS__);

// The macro's moves run only once the slot is known to be filled; otherwise the arguments are
// still whole when the function ends.
void open_tag_editor(PanelContext context, TrackIds ids) {
    ZYV_OPENER(1, open_tag_editor, std::move(context), std::move(ids));
}
void open_metadata_compare(QPointer<services::Library> library, QPointer<services::Player> player,
                           TrackLocation at) {
    ZYV_OPENER(2, open_metadata_compare, std::move(library), std::move(player), std::move(at));
}
void open_cover_editor(PanelContext context, TrackIds ids) {
    ZYV_OPENER(3, open_cover_editor, std::move(context), std::move(ids));
}
void open_rename_dialog(PanelContext context, TrackIds ids) {
    ZYV_OPENER(4, open_rename_dialog, std::move(context), std::move(ids));
}
void open_convert_dialog(PanelContext context, TrackIds ids) {
    ZYV_OPENER(5, open_convert_dialog, std::move(context), std::move(ids));
}
// Reads the pointer directly instead of through openers_table, which is what keeps it silent. The
// middle test matters because calling an empty std::function throws.
bool converter_available() {
    const AppCallbacks* t = g_table.load(std::memory_order_acquire);
    return t && t->conversion_available && t->conversion_available();
}
void open_new_playlist_prompt(PanelContext context, TrackIds ids) {
    // Slot 6 belongs to converter_available, hence the jump from 5 to 7.
    ZYV_OPENER(7, open_new_playlist_prompt, std::move(context), std::move(ids));
}
void open_playlist_rename_prompt(PanelContext context, std::int64_t playlist, std::string name) {
    ZYV_OPENER(8, open_playlist_rename_prompt, std::move(context), playlist, std::move(name));
}
// Passes the seconds on unrounded; bookmark_position_ms is a separate step.
void open_new_bookmark_prompt(PanelContext context, TrackLocation at, double seconds) {
    ZYV_OPENER(9, open_new_bookmark_prompt, std::move(context), std::move(at), seconds);
}
void open_bookmark_edit_prompt(PanelContext context, std::int64_t bookmark) {
    ZYV_OPENER(10, open_bookmark_edit_prompt, std::move(context), bookmark);
}
void open_smart_playlist_editor(PanelContext context, std::optional<std::int64_t> playlist) {
    ZYV_OPENER(11, open_smart_playlist_editor, std::move(context), playlist);
}
void open_equalizer_window() {
    ZYV_OPENER(12, open_equalizer_window);
}
void open_stats_window(PanelContext context) {
    ZYV_OPENER(13, open_stats_window, std::move(context));
}
void open_health_window(PanelContext context) {
    ZYV_OPENER(14, open_health_window, std::move(context));
}
void open_station_directory(PanelContext context) {
    ZYV_OPENER(15, open_station_directory, std::move(context));
}
void open_signals_window() {
    ZYV_OPENER(16, open_signals_window);
}
void open_shader_editor(PanelContext context, ShaderEditTarget target) {
    ZYV_OPENER(17, open_shader_editor, std::move(context), std::move(target));
}
void open_preset_picker(std::shared_ptr<preset_browser::PickerHost> host) {
    ZYV_OPENER(18, open_preset_picker, std::move(host));
}
std::optional<ConsoleNotice> console_notice(std::string message) {
    ZYV_OPENER(19, console_notice, std::move(message));
    return std::nullopt;
}
void watch_lyrics(QPointer<QObject> panel, WindowId window) {
    ZYV_OPENER(20, watch_lyrics, std::move(panel), window);
}
void open_lyrics_editor(PanelContext context, LyricsTarget target) {
    ZYV_OPENER(21, open_lyrics_editor, std::move(context), std::move(target));
}
void open_lyrics_search(PanelContext context, LyricsTarget target) {
    ZYV_OPENER(22, open_lyrics_search, std::move(context), std::move(target));
}
void broadcast_lyrics_reload() {
    ZYV_OPENER(23, broadcast_lyrics_reload);
}
Menu add_panel_flyout(Menu menu, QPointer<QObject> target, WindowId window) {
    // Slot 24, reread_lyrics_broadcast, has no opener but still counts. On the fallback path
    // `menu` has not been moved from, so the caller gets its entries back intact.
    ZYV_OPENER(25, add_panel_flyout, std::move(menu), std::move(target), window);
    return menu;
}
// An empty list can also mean that the slot was not filled, so it does not prove there are no
// presets.
std::vector<PresetSourceEntry> open_preset_sources(std::string kind) {
    ZYV_OPENER(26, open_preset_sources, std::move(kind));
    return {};
}
// When nothing is installed, `done` is destroyed without being called.
void apply_panel_preset(std::shared_ptr<PanelView> panel, PresetApplyRequest request,
                        PanelContext context, PanelReplaced done) {
    ZYV_OPENER(27, apply_panel_preset, std::move(panel), std::move(request), std::move(context),
               std::move(done));
}
Menu host_settings_entry(Menu menu, EntityId panel) {
    ZYV_OPENER(28, host_settings_entry, std::move(menu), panel);
    return menu;
}
// False covers both a handler's own no and an unfilled slot.
bool check_composite_host(EntityId panel) {
    ZYV_OPENER(29, check_composite_host, panel);
    return false;
}
// The Close entry leaves a locked panel entirely to this call, so with the slot unfilled the panel
// stays open.
void confirm_pinned_panel_close(std::shared_ptr<PanelView> panel, std::weak_ptr<TabHost> host,
                                WindowId window) {
    ZYV_OPENER(30, confirm_pinned_panel_close, std::move(panel), std::move(host), window);
}
void repaint_tasks() {
    ZYV_OPENER(31, repaint_tasks);
}
void open_go_to(PanelContext context, std::string source, GoToTarget target, WindowId window) {
    ZYV_OPENER(32, open_go_to, std::move(context), std::move(source), std::move(target), window);
}

#undef ZYV_OPENER

std::uint32_t bookmark_position_ms(double seconds) {
    // Written as a negated comparison so that NaN gives 0 too.
    if (!(seconds > 0)) return 0;
    // 0.0625 s is 62.5 ms and becomes 63.
    const double ms = std::round(seconds * 1000.0);
    // The limit is tested before the cast, since converting an out-of-range double is undefined.
    // 5000000 s would be 5000000000 ms and gives 4294967295, as does infinity.
    return ms >= 4294967295.0 ? 4294967295u : std::uint32_t(ms);
}

}  // namespace zyv::panel_api
