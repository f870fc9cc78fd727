// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/workspace/menubar/menubar_commands.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>

#include <chrono>

#include "app/actions/action_targets.h"
#include "app/integrations/tray/tray.h"
#include "app/workspace/main_window_opener.h"
#include "app/workspace/panel_placement.h"
#include "app/workspace/sleep_timer_menu.h"
#include "app/workspace/welcome.h"
#include "app/workspace/window_shader.h"
#include "app/workspace/window_state.h"
#include "app/workspace/workspace.h"
#include "app/workspace/workspace_dialogs.h"
#include "app/workspace/workspace_list.h"
#include "app/workspaces/package_description.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "design/state/design_state.h"
#include "panels/catalog/panel_catalog.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"

namespace zyv::workspace {
namespace {

using panel_kit::MenuAction;
using panel_kit::MenubarCommand;

// After the current event, on the workspace if it is still there.
void later(Workspace& workspace, std::function<void(Workspace&)> step) {
    // Qt drops the timer with its context object, the workspace, and the held pointer turns null
    // when the workspace is destroyed, so the step never sees a dead one.
    QPointer<Workspace> held(&workspace);
    QTimer::singleShot(0, &workspace, [held, step = std::move(step)] {
        if (held) step(*held);
    });
}

// Does nothing without a player. `run` is called before this returns, which lets callers capture
// their locals by reference.
void with_player(Workspace& workspace, const std::function<void(services::Player&)>& run) {
    if (services::Player* player = workspace.context().player.data()) run(*player);
}

// `which` is 0 for issues, 1 for discussions and 2 for the chat, the same numbers
// menubar_command_available() tests; an empty link opens nothing.
void open_help_link(int which) {
    const std::string_view url = app_actions::help_link(which);
    if (!url.empty())
        QDesktopServices::openUrl(QUrl(QString::fromUtf8(url.data(), qsizetype(url.size()))));
}

}  // namespace

// Names the action target that carries out a command. An empty result means run_menubar_command()
// handles the action itself, so an action added here stops reaching its case in that switch. The
// views point at string literals and stay valid.
std::string_view menu_action_route(MenuAction action) {
    switch (action) {
        case MenuAction::go_to_time: return "zyv::OpenGoTo";
        case MenuAction::open_settings: return "zyv::OpenSettings";
        case MenuAction::open_stats: return "zyv::OpenStats";
        case MenuAction::open_health: return "zyv::OpenHealth";
        case MenuAction::open_power_search: return "zyv::OpenPowerSearch";
        case MenuAction::open_quick_play: return "zyv::OpenQuickPlay";
        case MenuAction::open_console: return "zyv::OpenConsole";
        case MenuAction::open_tasks: return "zyv::OpenTasks";
        case MenuAction::open_equalizer: return "zyv::OpenEqualizer";
        case MenuAction::measure_replaygain: return "zyv::MeasureReplayGain";
        case MenuAction::analyze_tempo: return "zyv::AnalyzeTempo";
        case MenuAction::build_acoustic: return "zyv::BuildAcoustic";
        case MenuAction::fill_sort_names: return "zyv::FillSortNames";
        case MenuAction::romanize_library: return "zyv::RomanizeLibrary";
        case MenuAction::find_duplicates: return "zyv::FindDuplicates";
        case MenuAction::tag_genres: return "zyv::TagGenres";
        case MenuAction::open_signals: return "zyv::OpenSignals";
        case MenuAction::open_about: return "zyv::OpenAbout";
        case MenuAction::import_workspace: return "zyv::ImportWorkspace";
        default: return {};
    }
}

// Help links, the welcome window and panels have their own tests; what is left depends on its
// route. go_to_time needs its target installed, while stop_playback has no route and is available
// even without a player.
bool menubar_command_available(const MenubarCommand& command) {
    switch (command.action) {
        case MenuAction::report_issue: return !app_actions::help_link(0).empty();
        case MenuAction::open_discussions: return !app_actions::help_link(1).empty();
        case MenuAction::open_chat: return !app_actions::help_link(2).empty();
        case MenuAction::open_welcome: return welcome_window_available();
        case MenuAction::add_panel: {
            const auto* item = panels::panel_catalog_item(command.kind);
            return item && item->built();
        }
        default: break;
    }
    const std::string_view route = menu_action_route(command.action);
    return route.empty() || app_actions::action_target_installed(route);
}

void toggle_quit_to_tray() {
    // The new value is worked out once from the live flag and written to both the flag and the
    // settings record, so the two agree afterwards. The tray is synced last, when both hold it.
    const bool on = !core::quit_to_tray();
    core::set_quit_to_tray(on);
    core::update_settings([on](core::Settings& s) { s.quit_to_tray = on; });
    integrations::tray::sync_tray();
}

// Routed commands go first and return, so the switch sees only the actions without a route.
// Playback and the settings toggles act at once; window closing waits for the next event-loop
// turn.
void run_menubar_command(Workspace& workspace, const MenubarCommand& command) {
    const std::string_view route = menu_action_route(command.action);
    if (!route.empty()) {
        // Windows open after the current event, outside the menu's own handler.
        const std::string action(route);
        later(workspace, [action](Workspace& w) { app_actions::run_action_target(action, &w); });
        return;
    }
    switch (command.action) {
        case MenuAction::new_window: open_main_window_with(LayoutChoice::saved()); break;
        case MenuAction::new_empty_window: open_main_window_with(LayoutChoice::empty()); break;
        case MenuAction::toggle_playback:
            with_player(workspace, [](auto& p) { p.toggle_pause(); });
            break;
        case MenuAction::stop_playback: with_player(workspace, [](auto& p) { p.stop(); }); break;
        case MenuAction::ab_repeat:
            with_player(workspace, [](auto& p) { p.mark_ab_point(); });
            break;
        case MenuAction::sleep:
            with_player(workspace, [&](auto& p) { set_sleep_choice(p, command.choice); });
            break;
        case MenuAction::next_track: with_player(workspace, [](auto& p) { p.next_track(); }); break;
        case MenuAction::previous_track:
            with_player(workspace, [](auto& p) { p.previous_track(); });
            break;
        case MenuAction::rescan_library:
            if (auto* library = workspace.context().library.data()) library->catalog_rescan();
            break;
        case MenuAction::open_welcome: open_welcome_window(workspace.context()); break;
        case MenuAction::report_issue: open_help_link(0); break;
        case MenuAction::open_discussions: open_help_link(1); break;
        case MenuAction::open_chat: open_help_link(2); break;
        case MenuAction::toggle_menubar: {
            const bool hide = !core::hide_menubar();
            core::set_hide_menubar(hide);
            core::update_settings(
                [hide](core::Settings& s) { s.look.bundle.appearance.hide_menubar = hide; });
            break;
        }
        case MenuAction::toggle_decorations: {
            const bool on = !core::os_decorations();
            core::set_os_decorations(on);
            core::update_settings(
                [on](core::Settings& s) { s.look.bundle.appearance.os_decorations = on; });
            break;
        }
        case MenuAction::toggle_design_mode: {
            const bool on = !core::design_mode();
            core::set_design_mode(on);
            core::update_settings([on](core::Settings& s) { s.design_mode = on; });
            break;
        }
        case MenuAction::toggle_art_theming: {
            const bool on = !design::art_theming();
            design::set_art_theming(on, design::Clock::now());
            core::update_settings(
                [on](core::Settings& s) { s.look.bundle.appearance.art_theming = on; });
            break;
        }
        case MenuAction::toggle_post_shader: {
            // Unlike the other toggles, this one takes the current value from the settings record,
            // not from a live flag.
            const bool on = !core::load_settings().post_shader.enabled;
            core::set_window_shader_on(on);
            core::update_settings([on](core::Settings& s) { s.post_shader.enabled = on; });
            // Tied to the application, not this workspace, so the other windows are refreshed even
            // if this one closes first.
            QTimer::singleShot(0, qApp, [] { refresh_workspace_windows(); });
            break;
        }
        case MenuAction::add_panel: add_catalog_panel(workspace, command.kind); break;
        case MenuAction::toggle_quit_to_tray: toggle_quit_to_tray(); break;
        case MenuAction::close_window:
            // The command may come from this window's own menu, whose handler has to return before
            // the window closes.
            later(workspace, [](Workspace& w) {
                if (QQuickWindow* window = w.window()) window->close();
            });
            break;
        case MenuAction::quit:
            // Saved before quitting is asked for, while the workspace still stands.
            persist_window_state(workspace);
            QCoreApplication::quit();
            break;
        default: break;
    }
}

void open_workspace_apply(Workspace& workspace, const std::string& name) {
    open_described_workspace_apply(workspace, workspaces::describe_workspace_by_name(name), name,
                                   false);
}

namespace {

// Copies only the texts and the missing plugins. Name, shaders and the imported mark are left
// alone, which lets retell_workspace_apply() refresh a filled record without losing them.
void take_description_texts(ApplyWorkspaceData& data, const workspaces::WorkspaceDescription& d) {
    data.byline = d.byline;
    data.description = d.blurb;
    data.screen_shader_line = d.screen_shader;
    data.requirements = d.missing_plugins;
}

}  // namespace

void retell_workspace_apply(ApplyWorkspaceData& data) {
    // An imported package was saved with the others, so it is found by name too.
    take_description_texts(data, workspaces::describe_workspace_by_name(data.load_name()));
}

void open_described_workspace_apply(Workspace& workspace, const workspaces::WorkspaceDescription& d,
                                    const std::string& name, bool imported) {
    ApplyWorkspaceData data;
    take_description_texts(data, d);
    // The description's own name is taken when it has one, while `listed` keeps the name the
    // caller used: a description named Dusk opened as dusk-2 gives Dusk and dusk-2.
    data.name = d.name.empty() ? name : d.name;
    data.listed = name;
    for (const auto& [label, source] : d.unapproved)
        data.pending_shaders.push_back({label, source});
    data.has_shaders = d.uses_shaders;
    data.imported = imported;
    open_apply_workspace_dialog(workspace, std::move(data));
}

// Looks through the groups as they stand under the live experimental flag, so the answer can
// change with it; a kind in none of them is refused.
bool command_panel_kind(std::string_view kind) {
    // The full catalogue group: only the menus leave the source browser out
    // while plugins are off.
    for (const panels::CatalogGroup* group :
         panels::catalog_menu_groups(core::experimental(), true))
        for (const panels::CatalogItem& item : group->entries)
            if (item.kind == kind) return true;
    return false;
}

// Works in two stages. The text is decoded at once into a step that owns copies of what it needs,
// since the view may not outlive the call; the step then runs from the event loop on a workspace
// window. Text that gives no step is dropped silently.
void run_menu_command(std::string_view text) {
    using Step = std::function<void(Workspace&)>;
    Step step;
    // Split at the first colon only, so a payload may hold more: layout-apply:Day:2 gives the
    // prefix layout-apply and the payload Day:2. Without a colon the prefix is the whole text.
    const std::size_t colon = text.find(':');
    const std::string payload =
        colon == std::string_view::npos ? std::string() : std::string(text.substr(colon + 1));
    const std::string_view prefix = text.substr(0, colon);
    // Parses the whole text, prefix included, and checks panel kinds with command_panel_kind().
    // The lambda borrows the locals and is used only within this call; the step it returns holds
    // its own command.
    auto decode_action = [&]() -> Step {
        auto command = panel_kit::parse_command_id(text, command_panel_kind);
        if (!command) return {};
        return [command = *command](Workspace& w) { run_menubar_command(w, command); };
    };

    if (colon == std::string_view::npos) {
        if (text == "layout-save-new")
            step = [](Workspace& w) { open_save_layout_dialog(w); };
        else if (text == "workspace-save-new")
            step = [](Workspace& w) { open_save_workspace_dialog(w); };
        else
            step = decode_action();
    } else if (prefix == "layout-new") {
        step = [payload](Workspace& w) { open_layout_dialog(w, payload, 0); };
    } else if (prefix == "layout-save") {
        // Opens the dialog for the named layout and runs its action straight away. The order
        // matters: the action carries no name, so it relies on the dialog opened before it.
        // layout-apply and workspace-save work alike.
        step = [payload](Workspace& w) {
            open_layout_dialog(w, payload, 1);
            run_dialog_action(w, DialogAction::overwrite_layout);
        };
    } else if (prefix == "layout-apply") {
        step = [payload](Workspace& w) {
            open_layout_dialog(w, payload, 2);
            run_dialog_action(w, DialogAction::apply_layout);
        };
    } else if (prefix == "workspace-save") {
        step = [payload](Workspace& w) {
            open_overwrite_workspace_dialog(w, payload);
            run_dialog_action(w, DialogAction::overwrite_workspace);
        };
    } else if (prefix == "workspace-apply") {
        // Stops at the dialog, unlike layout-apply, which goes on to apply at once.
        step = [payload](Workspace& w) { open_workspace_apply(w, payload); };
    } else if (prefix == "panel-preset" || prefix == "panel-preset-window" ||
               prefix == "panel-preset-global" || prefix == "panel-preset-global-window") {
        // Two flags cover the four prefixes: panel-preset-global-window sets both,
        // panel-preset-window only `window`, and panel-preset neither.
        const bool global = prefix.find("-global") != std::string_view::npos;
        const bool window = prefix.ends_with("-window");
        step = [payload, global, window](Workspace& w) {
            add_preset_panel(w, global, payload, window);
        };
    } else if (prefix == "plugin-panel" || prefix == "plugin-panel-window") {
        // The first slash parts plugin and panel name: meters/Left/Big gives meters and Left/Big.
        // A payload without one is dropped.
        const std::size_t slash = payload.find('/');
        if (slash == std::string::npos) return;
        const bool window = prefix == "plugin-panel-window";
        step = [plugin = payload.substr(0, slash), name = payload.substr(slash + 1),
                window](Workspace& w) { add_declared_panel(w, plugin, name, window); };
    } else if (prefix == "panel-window") {
        // Checked before anything is scheduled, so an unknown kind does nothing.
        if (!command_panel_kind(payload)) return;
        step = [payload](Workspace& w) { open_catalog_panel_window(w, payload); };
    } else {
        step = decode_action();
    }
    if (!step) return;
    // The window is looked up when the timer fires, not now, so the step gets a workspace that
    // exists at that moment; with none, the request is lost.
    QTimer::singleShot(0, qApp, [step = std::move(step)] {
        if (Workspace* w = first_workspace_window()) step(*w);
    });
}

}  // namespace zyv::workspace
