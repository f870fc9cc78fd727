#pragma once
// The application's operations the panel layers call without depending on
// the application: one table of 32 slots the program installs once at
// start-up, and one opener per slot. An opener called before the table is
// installed logs one warning naming the slot, releases its arguments and
// returns its empty result. UI thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <QPointer>

#include "core/json/json.h"
#include "core/panel/dock_state.h"
#include "core/settings/workspace.h"
#include "library/store/track_queries.h"
#include "panel_api/menu/menu.h"
#include "panel_api/openers/preset_entry.h"
#include "panel_api/openers/shader_edit_target.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/preset_browser/picker_host.h"
#include "panel_api/windows/window_id.h"

namespace zyv::panel_api {

class PanelView;
class TabHost;

inline constexpr std::string_view kOpenersTarget = "zyv_panel_api::openers";

using TrackIds = std::vector<services::TrackId>;
using TrackLocation = library::TrackLocation;

/// Where "Go to" takes the source browser: a name, the display name, and a
/// kind whose low byte is a kind code and whose high byte the artist flag.
struct GoToTarget {
    std::string name;
    std::string display;
    std::uint16_t kind = 0;
    bool is_artist() const { return (kind & 0x100) != 0; }
    bool is_collection() const { return (kind & 0x200) != 0; }
    friend bool operator==(const GoToTarget&, const GoToTarget&) = default;
};

/// The lyrics editor and search open on a library track or a location.
using LyricsTarget = std::variant<services::TrackId, TrackLocation>;

/// A row with a message and a button that opens the log console.
struct ConsoleNotice {
    std::string message;
    std::string button_id;  // "open-console"
    std::string button_label;
    std::string button_icon;
    std::function<void()> open;
};

/// A panel's entity id; the same as its panel view's panel_id.
using EntityId = std::uint64_t;

/// What the preset apply builds a panel from: the preset (its `panel` a
/// stored panel state) and what the new panel then records as the preset it
/// came from (none: it records nothing).
struct PresetApplyRequest {
    core::PanelPreset preset;
    std::optional<AppliedPreset> origin;
};
/// Told the panel that took the old one's place.
using PanelReplaced = std::function<void(std::shared_ptr<PanelView>)>;

struct AppCallbacks {
    std::function<void(PanelContext, TrackIds)> open_tag_editor;
    std::function<void(QPointer<services::Library>, QPointer<services::Player>, TrackLocation)>
        open_metadata_compare;
    std::function<void(PanelContext, TrackIds)> open_cover_editor;
    std::function<void(PanelContext, TrackIds)> open_rename_dialog;
    std::function<void(PanelContext, TrackIds)> open_convert_dialog;
    std::function<bool()> conversion_available;
    std::function<void(PanelContext, TrackIds)> open_new_playlist_prompt;
    std::function<void(PanelContext, std::int64_t, std::string)> open_playlist_rename_prompt;
    std::function<void(PanelContext, TrackLocation, double)> open_new_bookmark_prompt;
    std::function<void(PanelContext, std::int64_t)> open_bookmark_edit_prompt;
    std::function<void(PanelContext, std::optional<std::int64_t>)> open_smart_playlist_editor;
    std::function<void()> open_equalizer_window;
    std::function<void(PanelContext)> open_stats_window;
    std::function<void(PanelContext)> open_health_window;
    std::function<void(PanelContext)> open_station_directory;
    std::function<void()> open_signals_window;
    std::function<void(PanelContext, ShaderEditTarget)> open_shader_editor;
    std::function<void(std::shared_ptr<preset_browser::PickerHost>)> open_preset_picker;
    std::function<std::optional<ConsoleNotice>(std::string)> console_notice;
    std::function<void(QPointer<QObject>, WindowId)> watch_lyrics;
    std::function<void(PanelContext, LyricsTarget)> open_lyrics_editor;
    std::function<void(PanelContext, LyricsTarget)> open_lyrics_search;
    std::function<void()> broadcast_lyrics_reload;
    std::function<void()> reread_lyrics_broadcast;
    std::function<Menu(Menu, QPointer<QObject>, WindowId)> add_panel_flyout;
    std::function<std::vector<PresetSourceEntry>(std::string)> open_preset_sources;
    std::function<void(std::shared_ptr<PanelView>, PresetApplyRequest, PanelContext, PanelReplaced)>
        apply_panel_preset;
    std::function<Menu(Menu, EntityId)> host_settings_entry;
    std::function<bool(EntityId)> check_composite_host;
    std::function<void(std::shared_ptr<PanelView>, std::weak_ptr<TabHost>, WindowId)>
        confirm_pinned_panel_close;
    std::function<void()> repaint_tasks;
    std::function<void(PanelContext, std::string, GoToTarget, WindowId)> open_go_to;
};

/// The label each slot's early-call warning names, in slot order; slot 24
/// has none (the framework never calls it) and slot 6 warns not at all.
extern const std::string_view kOpenerLabels[32];

/// Stores the table when none is installed yet; a second table is ignored.
void install_app_callbacks(AppCallbacks table);
/// The installed table, or null after the warning "{label} was called before
/// the app installed its openers".
const AppCallbacks* openers_table(std::string_view label);
bool app_callbacks_installed();

// One opener per slot.
void open_tag_editor(PanelContext context, TrackIds ids);
void open_metadata_compare(QPointer<services::Library> library, QPointer<services::Player> player,
                           TrackLocation at);
void open_cover_editor(PanelContext context, TrackIds ids);
void open_rename_dialog(PanelContext context, TrackIds ids);
void open_convert_dialog(PanelContext context, TrackIds ids);
/// False, silently, before the table is installed.
bool converter_available();
void open_new_playlist_prompt(PanelContext context, TrackIds ids);
void open_playlist_rename_prompt(PanelContext context, std::int64_t playlist, std::string name);
void open_new_bookmark_prompt(PanelContext context, TrackLocation at, double seconds);
void open_bookmark_edit_prompt(PanelContext context, std::int64_t bookmark);
void open_smart_playlist_editor(PanelContext context, std::optional<std::int64_t> playlist);
void open_equalizer_window();
void open_stats_window(PanelContext context);
void open_health_window(PanelContext context);
void open_station_directory(PanelContext context);
void open_signals_window();
/// Opens the shader editor on the target, or brings the one open for the
/// same key to the front.
void open_shader_editor(PanelContext context, ShaderEditTarget target);
/// Opens the MilkDrop preset picker for `host`, or re-targets the open one.
void open_preset_picker(std::shared_ptr<preset_browser::PickerHost> host);
std::optional<ConsoleNotice> console_notice(std::string message);
void watch_lyrics(QPointer<QObject> panel, WindowId window);
void open_lyrics_editor(PanelContext context, LyricsTarget target);
void open_lyrics_search(PanelContext context, LyricsTarget target);
void broadcast_lyrics_reload();
Menu add_panel_flyout(Menu menu, QPointer<QObject> target, WindowId window);
std::vector<PresetSourceEntry> open_preset_sources(std::string kind);
/// Replaces `panel` where it sits by one built from the request's preset, as
/// a deferred step of the window that hosts it; `done` runs only when the
/// swap happened.
void apply_panel_preset(std::shared_ptr<PanelView> panel, PresetApplyRequest request,
                        PanelContext context, PanelReplaced done);
Menu host_settings_entry(Menu menu, EntityId panel);
bool check_composite_host(EntityId panel);
void confirm_pinned_panel_close(std::shared_ptr<PanelView> panel, std::weak_ptr<TabHost> host,
                                WindowId window);
void repaint_tasks();
void open_go_to(PanelContext context, std::string source, GoToTarget target, WindowId window);

/// Whole milliseconds of a bookmark prompt's position: negative as 0,
/// rounded half away from zero, at most 4294967295.
std::uint32_t bookmark_position_ms(double seconds);

}  // namespace zyv::panel_api
