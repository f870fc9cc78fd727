// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/actions/action_handlers.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "app/actions/action_targets.h"
#include "app/tags/title/title_window.h"
#include "app/workspace/main_window_opener.h"
#include "app/workspace/menubar/menubar_commands.h"
#include "app/workspace/root_actions.h"
#include "app/workspace/welcome.h"
#include "app/workspace/window_shader.h"
#include "app/workspace/window_state.h"
#include "app/workspace/workspace.h"
#include "app/workspace/workspace_dialogs.h"
#include "app/workspace/workspace_list.h"
#include "core/store/app_hooks.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "design/state/design_state.h"
#include "dock/tree/dock_area.h"
#include "panel_api/menu/position_menu.h"
#include "panel_kit/actions/action_registry.h"
#include "panel_kit/windows/window_registry.h"
#include "services/catalogue/library.h"
#include "services/player/eq_control.h"
#include "services/player/player.h"
#include "services/selection/selection.h"

namespace zyv::app_actions {
namespace {

using panel_kit::MenuAction;
using workspace::Workspace;

// Action names in the order they were installed. The views are stored without copying the text, so
// the names must stay alive as long as the list, as string literals do.
std::vector<std::string_view>& order() {
    static std::vector<std::string_view> list;
    return list;
}
// Whether a handler can act, by action, for the menus' disabled rows.
std::map<std::string, std::function<bool()>, std::less<>>& availability() {
    static std::map<std::string, std::function<bool()>, std::less<>> map;
    return map;
}

// Common entry point for the helpers below: it registers the runner, records when the action can
// act and appends the name to the order. Without a third argument the action counts as available
// at all times, even if its runner then finds nothing to act on.
void install(
    std::string_view action, panel_kit::ActionRunner runner,
    std::function<bool()> available = [] { return true; }) {
    panel_kit::set_action_runner(action, std::move(runner));
    availability()[std::string(action)] = std::move(available);
    order().push_back(action);
}

// A zero timer runs the step once control is back in the event loop, so a handler can return to
// its dispatcher before windows are opened, closed or refreshed. With qApp as context the step is
// dropped if the application object is gone.
void after_event(std::function<void()> step) {
    QTimer::singleShot(0, qApp, std::move(step));
}

// Where an action was dispatched: a key's window, or the window a client
// drove. Read in the handler, since the deferred step runs after the dispatch.
struct DispatchSite {
    // Goes null by itself when the window is destroyed between the dispatch and the deferred step.
    QPointer<QQuickWindow> window;
    // Kept apart from the pointer, so that a workspace closed in the meantime can be told from a
    // dispatch that had no workspace to begin with.
    bool in_workspace = false;
};

DispatchSite dispatch_site() {
    QQuickWindow* window = panel_kit::dispatching_window();
    return {window, window && workspace::workspace_of(window)};
}

// The workspace an action acts on: the one it was dispatched in, else the
// frontmost one. Null when neither is open any more.
Workspace* target_workspace(const DispatchSite& site) {
    // A dispatch workspace that has closed gives null and does not fall through to the frontmost
    // one: a key pressed in one window must not act on another.
    if (site.in_workspace) return site.window ? workspace::workspace_of(site.window) : nullptr;
    return workspace::first_workspace_window();
}

// I: runs inside the handler.
void immediate(std::string_view action, std::function<void()> run) {
    install(action, [run = std::move(run)](std::string_view) {
        run();
        return true;
    });
}

// W: deferred to the frontmost workspace window; nothing without one.
void on_workspace(std::string_view action, std::function<void(Workspace&)> op) {
    install(action, [op = std::move(op)](std::string_view) {
        // The site is captured while the handler still runs; the workspace is resolved only in the
        // step. op is copied, since the same runner serves later dispatches too. The handler
        // returns true before it is known whether a workspace exists.
        after_event([op, site = dispatch_site()] {
            if (Workspace* w = target_workspace(site)) op(*w);
        });
        return true;
    });
}

void on_player(std::string_view action, std::function<void(services::Player&)> op) {
    on_workspace(action, [op = std::move(op)](Workspace& w) {
        // The player is fetched when the step runs; without one the action does nothing, though it
        // has already been reported as handled.
        if (services::Player* player = w.context().player.data()) op(*player);
    });
}

// An operation whose owner installs it (action_targets.h); declines while
// none is installed. `needs_workspace` false: it works without a window.
void on_target(std::string_view action, bool needs_workspace = true) {
    const std::string name(action);
    install(
        action,
        [name, needs_workspace](std::string_view) {
            // Without an installed target there is nothing to defer: the answer of
            // run_action_target becomes the handler's own.
            if (!action_target_installed(name)) return run_action_target(name, nullptr);
            // Only the name is captured, so the step runs the target installed by then rather than
            // the one seen at dispatch.
            after_event([name, needs_workspace, site = dispatch_site()] {
                Workspace* w = target_workspace(site);
                // When no workspace is needed, the target is run with w null if none is open.
                if (needs_workspace && !w) return;
                run_action_target(name, w);
            });
            return true;
        },
        [name] { return action_target_installed(name); });
}

// M: the menu action of the same name on the frontmost workspace.
void as_menu(std::string_view action, MenuAction menu) {
    const panel_kit::MenubarCommand command{menu, 0, {}};
    install(
        action,
        [command](std::string_view) {
            // Checked at dispatch so that an unavailable action can return false; once deferred,
            // it could no longer decline.
            if (!workspace::menubar_command_available(command)) {
                base::log_debug(kActionsTarget, "menu action {}: not available in this build",
                                int(command.action));
                return false;
            }
            after_event([command, site = dispatch_site()] {
                if (Workspace* w = target_workspace(site))
                    workspace::run_menubar_command(*w, command);
            });
            return true;
        },
        [command] { return workspace::menubar_command_available(command); });
}

void set_font_size(float px) {
    design::set_app_font_size(px);
    // Read back rather than reusing px, so the settings store the size that design reports as
    // being in effect.
    const float stored = design::app_font_size();
    core::update_settings([stored](core::Settings& s) { s.app_font_size = stored; });
    after_event([] { core::hooks::refresh_windows(); });
}

// Asked each time an action runs; without similarity the actions that use it do nothing, yet still
// count as handled.
bool similarity() {
    return core::similarity_available();
}

}  // namespace

// Moves by whole pixels and holds at the ends: 20 up stays 20, and 12.5 down would be 11.5 and
// becomes 12.
float next_font_size(float current, int step) {
    return std::clamp(current + float(step), 12.0f, 20.0f);
}

// One step is 0.05, rounded to hundredths: 0.33 up gives 0.38, so a volume between notches keeps
// its offset. At the ends the clamp takes over: 0.97 up would be 1.02 and becomes 1.
float next_volume(float current, int step) {
    // Rounded to the notch so repeated steps land on 0 and 1 exactly.
    const float next = std::round((current + 0.05f * float(step)) * 100.0f) / 100.0f;
    return std::clamp(next, 0.0f, 1.0f);
}

// Accepts one decimal number with whitespace around it and nothing else: " 42 " gives 42, while
// "42x", "+42", an empty text and a number too large for 64 bits give nothing. A minus sign is
// accepted, and whether a track has the id is not checked here.
std::optional<std::int64_t> rename_track_id(std::string_view text) {
    // std::from_chars does not skip whitespace, so it is trimmed first. The cast to unsigned char
    // is needed because std::isspace is undefined for negative values other than EOF.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    std::int64_t id = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return id;
}

std::vector<std::string_view> handler_order() {
    return order();
}

// The check is evaluated at each call, so the answer can change as targets are installed. An
// action without a handler is never available.
bool action_available(std::string_view action) {
    auto it = availability().find(action);
    return it != availability().end() && it->second();
}

void register_app_action_handlers() {
    // A second call would append every name to the order again, so only the first does anything.
    static bool done = false;
    if (done) return;
    done = true;

    immediate("zyv::Quit", [] {
        // Window state is saved while the workspace is still open, so this has to come before
        // quit.
        if (Workspace* w = workspace::first_workspace_window()) workspace::persist_window_state(*w);
        QCoreApplication::quit();
    });
    // The window it was dispatched in, which a client may name while another
    // has the focus: closing that one instead could quit the program.
    install("zyv::CloseWindow", [](std::string_view) {
        // Guarded pointer: the window may be gone by the time the step runs, which is why the step
        // tests it again.
        QPointer<QWindow> window = panel_kit::dispatching_window();
        if (!window) window = QGuiApplication::focusWindow();
        if (!window) return true;
        after_event([window] {
            if (window) window->close();
        });
        return true;
    });
    install("zyv::MenuCommand", [](std::string_view text) {
        workspace::run_menu_command(text);
        return true;
    });
    on_player("zyv::TogglePlayback", [](auto& p) { p.toggle_pause(); });
    on_player("zyv::SeekBackward", [](auto& p) { p.seek_by(-5.0); });
    on_player("zyv::SeekForward", [](auto& p) { p.seek_by(5.0); });
    // For step, true means backward. The bookmark and marker steps below take the opposite sense,
    // where true means forward.
    on_player("zyv::StepBackward", [](auto& p) { p.step(true); });
    on_player("zyv::StepForward", [](auto& p) { p.step(false); });
    on_target("zyv::OpenGoTo");
    on_target("zyv::OpenQuickPlay");
    on_workspace("zyv::FocusSearch", [](Workspace& w) { workspace::focus_search(w); });
    on_target("zyv::OpenSettings");
    on_target("zyv::OpenStats");
    on_target("zyv::OpenHealth");
    on_target("zyv::OpenPowerSearch");
    on_workspace("zyv::RescanLibrary", [](Workspace& w) {
        if (auto* library = w.context().library.data()) library->catalog_rescan();
    });
    // The names are string literals, so the views that install keeps stay valid after this list is
    // gone.
    for (std::string_view pass :
         {"zyv::MeasureReplayGain", "zyv::AnalyzeTempo", "zyv::BuildAcoustic", "zyv::FillSortNames",
          "zyv::RomanizeLibrary"})
        on_target(pass);
    on_target("zyv::FindDuplicates");
    on_target("zyv::TagGenres");
    immediate("zyv::IncreaseFontSize",
              [] { set_font_size(next_font_size(design::app_font_size(), +1)); });
    immediate("zyv::DecreaseFontSize",
              [] { set_font_size(next_font_size(design::app_font_size(), -1)); });
    immediate("zyv::ResetFontSize", [] { set_font_size(16.0f); });
    immediate("zyv::TogglePostShader", [] {
        // Set inside the update, where the stored value is flipped; the lines after it depend on
        // the callback having run before update_settings returns.
        bool on = false;
        core::update_settings([&](core::Settings& s) {
            s.post_shader.enabled = !s.post_shader.enabled;
            on = s.post_shader.enabled;
        });
        core::set_window_shader_on(on);
        after_event([] { workspace::refresh_workspace_windows(); });
    });
    immediate("zyv::NewWindow",
              [] { workspace::open_main_window_with(workspace::LayoutChoice::saved()); });
    // The false from here to the preset picker lets these targets run with no workspace window
    // open.
    on_target("zyv::OpenConsole", false);
    on_target("zyv::OpenTasks", false);
    on_target("zyv::OpenEqualizer", false);
    on_target("zyv::OpenPresetPicker", false);
    install(
        "zyv::OpenWelcome",
        [](std::string_view) {
            if (!workspace::welcome_window_available()) return false;
            after_event([site = dispatch_site()] {
                if (Workspace* w = target_workspace(site))
                    workspace::open_welcome_window(w->context());
            });
            return true;
        },
        [] { return workspace::welcome_window_available(); });
    on_target("zyv::OpenAbout");
    on_player("zyv::NextTrack", [](auto& p) { p.next_track(); });
    on_player("zyv::PreviousTrack", [](auto& p) { p.previous_track(); });
    on_player("zyv::StopPlayback", [](auto& p) { p.stop(); });
    on_player("zyv::AbRepeat", [](auto& p) { p.mark_ab_point(); });
    on_workspace("zyv::AddBookmark",
                 [](Workspace& w) { panel_api::add_bookmark_at_playhead(w.context(), false); });
    on_workspace("zyv::AddNamedBookmark",
                 [](Workspace& w) { panel_api::add_bookmark_at_playhead(w.context(), true); });
    on_workspace("zyv::PrevBookmark",
                 [](Workspace& w) { panel_api::step_bookmark(w.context(), false); });
    on_workspace("zyv::NextBookmark",
                 [](Workspace& w) { panel_api::step_bookmark(w.context(), true); });
    on_workspace("zyv::Cue", [](Workspace& w) { panel_api::add_marker_at_playhead(w.context()); });
    on_workspace("zyv::CuePrev", [](Workspace& w) { panel_api::step_marker(w.context(), false); });
    on_workspace("zyv::CueNext", [](Workspace& w) { panel_api::step_marker(w.context(), true); });
    on_workspace("zyv::CueClear",
                 [](Workspace& w) { panel_api::clear_playing_markers(w.context()); });
    on_player("zyv::PlayRandom", [](auto& p) { p.play_random(); });
    on_player("zyv::ToggleMute", [](auto& p) { p.toggle_mute(); });
    on_player("zyv::ToggleShuffle", [](auto& p) { p.toggle_shuffle(); });
    on_player("zyv::CycleLoop", [](auto& p) { p.cycle_loop_mode(); });
    on_player("zyv::ToggleStopAfter", [](auto& p) { p.toggle_stop_after(); });
    on_player("zyv::ToggleContinuation", [](auto& p) { p.toggle_continuation(); });
    as_menu("zyv::SleepOff", MenuAction::sleep);
    on_player("zyv::ClearQueue", [](auto& p) { p.clear_upcoming(); });
    on_player("zyv::AbClear", [](auto& p) { p.clear_ab_loop(); });
    on_player("zyv::PlaySimilar", [](auto& p) {
        if (similarity()) p.play_similar_to_now_playing();
    });
    on_player("zyv::CycleShuffleMode", [](auto& p) {
        if (!similarity()) return;
        // Alternates between two modes: active similar shuffle goes to random, and anything else
        // goes to similar.
        p.set_shuffle_mode(p.similar_shuffle_active() ? core::ShuffleMode::random
                                                      : core::ShuffleMode::similar);
    });
    on_player("zyv::ToggleCrossfade", [](auto& p) { p.toggle_crossfade(); });
    // The value to flip comes from the stored settings, read when the step runs; the player's
    // setter gets the result.
    on_player("zyv::ToggleCrossfadeAlbums",
              [](auto& p) { p.set_crossfade_albums(!core::load_settings().crossfade_albums); });
    on_player("zyv::CycleReplayGainMode", [](auto& p) {
        using G = core::GainModeSetting;
        const G mode = core::live_replaygain_mode();
        // Cycles off, track, album and back to off, starting from the live mode rather than the
        // stored one.
        p.set_replaygain_mode(mode == G::off ? G::track : mode == G::track ? G::album : G::off);
    });
    on_player("zyv::ToggleExclusiveOutput",
              [](auto& p) { p.set_exclusive(!core::load_settings().output.exclusive); });
    immediate("zyv::ToggleEq", [] { services::set_eq_enabled(!services::eq_enabled()); });
    immediate("zyv::FlattenEq", [] {
        for (std::size_t band = 0; band < 10; ++band) services::set_eq_band_gain(band, 0.0f);
    });
    on_target("zyv::ToggleFavourite");
    // The action carries the track in its text; a key gives none, and then
    // the track last picked in a list of the frontmost window is the one.
    install("zyv::RenameTrack", [](std::string_view text) {
        const DispatchSite site = dispatch_site();
        Workspace* w = target_workspace(site);
        // A text that does not parse is treated like none at all: both fall back to the selection.
        // An id in the text wins over the selection.
        std::optional<services::TrackId> track = rename_track_id(text);
        if (!track && w && w->context().selection && !w->context().selection->ids().empty())
            track = w->context().selection->ids().front();
        if (!track) return false;
        // The id is fixed here, so a selection that changes before the step runs does not redirect
        // the rename. The step does nothing if it finds no workspace.
        after_event([id = *track, site] {
            if (Workspace* front = target_workspace(site))
                tags::title::on_rename_track(front->context(), id);
        });
        return true;
    });
    on_workspace("zyv::AbortScan", [](Workspace& w) {
        if (auto* library = w.context().library.data()) library->catalog_stop_scan();
    });
    on_player("zyv::VolumeUp",
              [](auto& p) { p.set_volume(next_volume(p.transport_snapshot().volume, +1)); });
    on_player("zyv::VolumeDown",
              [](auto& p) { p.set_volume(next_volume(p.transport_snapshot().volume, -1)); });
    as_menu("zyv::OpenSignals", MenuAction::open_signals);
    as_menu("zyv::NewEmptyWindow", MenuAction::new_empty_window);
    as_menu("zyv::ImportWorkspace", MenuAction::import_workspace);
    as_menu("zyv::ToggleQuitToTray", MenuAction::toggle_quit_to_tray);
    as_menu("zyv::ToggleMenubar", MenuAction::toggle_menubar);
    as_menu("zyv::ToggleDecorations", MenuAction::toggle_decorations);
    as_menu("zyv::ToggleDesignMode", MenuAction::toggle_design_mode);
    as_menu("zyv::ToggleArtTheming", MenuAction::toggle_art_theming);
    immediate("zyv::ToggleTheme", [] {
        // Chosen from the palette now in use, not from the stored theme, so the switch starts from
        // what is on screen.
        const core::Theme next =
            design::palette_is_light() ? core::Theme::dark : core::Theme::light;
        core::set_theme(next);
        design::set_theme_light(next == core::Theme::light, design::Clock::now());
        core::update_settings([next](core::Settings& s) { s.theme = next; });
    });
    immediate("zyv::ToggleResizeLock", [] {
        // The live value is flipped and the result written to the settings, here and in the next
        // two toggles, so the two agree afterwards even if they differed before.
        const bool on = !core::resize_lock();
        core::set_resize_lock(on);
        core::update_settings([on](core::Settings& s) { s.resize_lock = on; });
    });
    immediate("zyv::ToggleSeams", [] {
        const bool on = !core::seams();
        core::set_seams(on);
        core::update_settings([on](core::Settings& s) { s.look.bundle.appearance.seams = on; });
    });
    immediate("zyv::ToggleReadings", [] {
        const bool on = !core::show_readings();
        core::set_show_readings(on);
        core::update_settings([on](core::Settings& s) { s.show_readings = on; });
    });
    on_target("zyv::ToggleScrobbling");
    on_target("zyv::ToggleDiscord");
    on_target("zyv::ToggleBroadcast", false);
    on_target("zyv::ToggleCapture", false);
    on_target("zyv::ToggleMilkdropBackdrop", false);
    on_target("zyv::ToggleMilkdropHardCuts", false);
    on_target("zyv::RandomMilkdropPreset", false);
    immediate("zyv::ToggleBackdropShader", [] {
        // Without a config a default one is the starting point, so there is always a flag to flip;
        // the other fields are passed on unchanged.
        core::PostShaderConfig config =
            core::shader_pass_config().value_or(core::PostShaderConfig{});
        config.enabled = !config.enabled;
        workspace::apply_window_shader(std::move(config));
    });
    immediate("zyv::ToggleBackdropAllWindows", [] {
        const bool on = !design::backdrop_all_windows();
        design::set_backdrop_all_windows(on);
        panel_kit::sync_window_art_tints();
        core::update_settings(
            [on](core::Settings& s) { s.look.bundle.appearance.backdrop_all_windows = on; });
    });
    // Off is the only state that turns watching on; any other state turns it off.
    on_workspace("zyv::ToggleWatchFolders", [](Workspace& w) {
        if (auto* library = w.context().library.data())
            library->catalog_set_watch_library(library->watching() == services::Watching::Off);
    });
    on_target("zyv::ToggleMilkdropLock", false);
    on_workspace("zyv::ToggleMini", [](Workspace& w) { workspace::toggle_mini_layout(w); });
    on_workspace("zyv::SaveLayout", [](Workspace& w) { workspace::open_save_layout_dialog(w); });
    on_workspace("zyv::SaveWorkspace",
                 [](Workspace& w) { workspace::open_save_workspace_dialog(w); });
    as_menu("zyv::ReportIssue", MenuAction::report_issue);
    as_menu("zyv::OpenDiscussions", MenuAction::open_discussions);
    as_menu("zyv::OpenChat", MenuAction::open_chat);
    // Needs a workspace by default, so once installed the target is run only with a non-null one.
    on_target("zyv::ClosePanelAction");
}

}  // namespace zyv::app_actions
