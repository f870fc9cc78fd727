// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/settings_store.h"

#include "app/workspace/app_openers.h"

#include "app/panel_presets/add_panel_menu.h"
#include "app/panel_presets/apply_preset.h"

#include <QCoreApplication>
#include <QProcess>

#include <future>
#include <map>
#include <mutex>
#include <string_view>

#include "app/bookmark_dialog/bookmark_window.h"
#include "app/convert_dialog/convert_window.h"
#include "app/cover/editor/cover_editor_window.h"
#include "app/editors/editor_openers.h"
#include "app/eq_window/eq_window.h"
#include "app/lyrics/lyrics_watch.h"
#include "app/lyrics/lyrics_windows.h"
#include "app/milkdrop_picker/picker_window.h"
#include "app/playlist_create/playlist_name_window.h"
#include "app/preset_sources/preset_sources.h"
#include "app/shader_editor/shader_editor.h"
#include "app/smart_playlist/smart_playlist_window.h"
#include "app/station_directory/station_directory.h"
#include "app/tags/editor/tag_editor_window.h"
#include "app/tags/matcher/tag_match.h"
#include "app/tags/rename/rename_window.h"
#include "app/tasks/task_registry.h"
#include "app/tools/console/console_window.h"
#include "app/tools/health/health_window.h"
#include "app/tools/signals/signals_window.h"
#include "app/tools/stats/stats_window.h"
#include "app/workspace/workspace.h"
#include "app/workspace/workspace_dialogs.h"
#include "app/workspace/workspace_list.h"
#include "app/workspace/workspace_services.h"
#include "base/log.h"
#include "dock/tree/dock_area.h"
#include "dock/tree/tab_panel.h"
#include "i18n/messages.h"
#include "panel_api/panel/panel_view.h"
#include "panels/composite/host_registry.h"
#include "panels/source_browser/source_browser_panel.h"
#include "services/jobs/job_threads.h"

namespace zyv::workspace {

namespace {

constexpr std::string_view kTarget = "zyv::workspace";

// The main window whose dock holds the group asks before the pinned panel goes.
void confirm_pinned_close(std::shared_ptr<panel_api::PanelView> panel,
                          std::weak_ptr<panel_api::TabHost> host, panel_api::WindowId) {
    // The host is held weakly and may be gone, or may not be a TabPanel. Either way group and area
    // are null, no window matches, and the panel stays open with only the warning below.
    auto group = std::dynamic_pointer_cast<dock::TabPanel>(host.lock());
    auto area = group ? group->dock_area().lock() : nullptr;
    for (Workspace* workspace : workspace_windows())
        if (area && workspace->dock_area() == area) {
            // The panel is moved into the dialog, so the loop must end after the first match.
            open_close_panel_dialog(*workspace, std::move(panel), group);
            return;
        }
    base::log_warn(kTarget, "no main window holds the pinned panel to close");
}

}  // namespace

namespace {

// One answer per program path; a caller that comes while the program is
// still being asked waits for that answer instead of starting it again.
struct ConversionProbes {
    // Guards the map only. Waiting for an answer and running the program both happen without it.
    std::mutex mutex;
    // Shared futures let any number of callers read one answer. Entries are never removed, so a
    // false answer lasts for the life of the process just as a true one does.
    std::map<std::string, std::shared_future<bool>> answers;
};

// Built on first use; C++ makes that initialisation safe when several threads arrive together.
ConversionProbes& conversion_probes() {
    static ConversionProbes probes;
    return probes;
}

// Blocks the calling thread for up to 15 seconds, 5 for the start and 10 for the run. A program
// that cannot start, takes too long, crashes or exits with a code other than 0 counts as not
// running.
bool answers_version(const std::string& path) {
    QProcess probe;
    probe.setProgram(QString::fromStdString(path));
    probe.setArguments({QStringLiteral("-version")});
    // Only the exit code matters, so the output is discarded and not collected in memory.
    probe.setStandardOutputFile(QProcess::nullDevice());
    probe.setStandardErrorFile(QProcess::nullDevice());
    probe.start();
    return probe.waitForStarted(5000) && probe.waitForFinished(10000) &&
           probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

}  // namespace

// The first caller for a path puts a future in the map and keeps the promise; later callers copy
// that future. If three threads ask for "ffmpeg" at once, one starts the program and two wait.
// Paths are compared as text, so "" and "ffmpeg" share an answer while "/usr/bin/ffmpeg" is asked
// separately.
bool conversion_program_runs(const std::string& program) {
    const std::string path = program.empty() ? "ffmpeg" : program;
    ConversionProbes& probes = conversion_probes();
    std::promise<bool> mine;
    std::shared_future<bool> asked;
    {
        std::lock_guard lock(probes.mutex);
        // A new entry starts as an empty future and is filled before the lock is released, so no
        // other caller can find it without a state.
        auto [it, fresh] = probes.answers.try_emplace(path);
        if (fresh)
            it->second = mine.get_future().share();
        else
            asked = it->second;
    }
    // Valid only for a caller that found an existing entry. get() returns at once if the answer is
    // there and otherwise blocks until the first caller sets it.
    if (asked.valid()) return asked.get();
    // Asked outside the lock: other paths are not held up meanwhile.
    const bool ok = answers_version(path);
    // Wakes the callers waiting in get() above. Whoever made the entry has to reach this line,
    // since nobody else can answer for that path.
    mine.set_value(ok);
    return ok;
}

void probe_conversion_program_ahead() {
    // The settings are read on the calling thread and only the path goes to the worker. The result
    // is dropped because the point is the kept answer. The stop token is not looked at, so a probe
    // once begun runs to its end or its timeout.
    services::spawn_job("convert-probe",
                        [program = core::load_settings().convert.ffmpeg](std::stop_token) {
                            conversion_program_runs(program);
                        });
}

// Besides filling the table this registers the editor windows and installs the lyrics listeners,
// so calling it has effects beyond the returned value.
panel_api::AppCallbacks app_openers() {
    using namespace panel_api;
    AppCallbacks t;
    // The tag, cover and rename windows are registered with the editors layer, and the table's
    // slots for them call that layer's openers instead of the windows directly.
    editors::tag_editor_register().set_opener(tags::editor::open_tag_editor_window);
    editors::cover_editor_register().set_opener(cover::editor::open_cover_editor_window);
    editors::tag_rename_register().set_opener(tags::rename::open_rename_window);
    t.open_tag_editor = [](PanelContext context, TrackIds ids) {
        editors::tag_editor_opener(std::move(context), std::move(ids));
    };
    // The player is part of the slot's signature and is not used here.
    t.open_metadata_compare = [](QPointer<services::Library> library, QPointer<services::Player>,
                                 TrackLocation at) {
        tags::matcher::open_tag_matcher(std::move(library), std::move(at), std::nullopt);
    };
    t.open_cover_editor = [](PanelContext context, TrackIds ids) {
        editors::cover_editor_opener(std::move(context), std::move(ids));
    };
    t.open_rename_dialog = [](PanelContext context, TrackIds ids) {
        editors::tag_rename_opener(std::move(context), std::move(ids));
    };
    t.open_convert_dialog = [](PanelContext context, TrackIds ids) {
        // Tested first, so that an empty selection never starts the conversion program.
        if (ids.empty()) return;
        // Returns at once when the answer is kept; otherwise the caller waits here for the probe.
        // The dialog is opened either way and is told the result.
        const bool runs = conversion_program_runs(core::load_settings().convert.ffmpeg);
        convert_dialog::convert_selection(std::move(context), std::move(ids), runs);
    };
    // The path is read from the settings on each call, so a changed path gets a probe of its own
    // while the old path's answer stays kept.
    t.conversion_available = [] {
        return conversion_program_runs(core::load_settings().convert.ffmpeg);
    };
    t.open_new_playlist_prompt = playlist_create::open_new_playlist_dialog;
    t.open_playlist_rename_prompt = playlist_create::open_rename_playlist_dialog;
    t.open_new_bookmark_prompt = bookmark_dialog::open_new_bookmark_dialog;
    t.open_bookmark_edit_prompt = bookmark_dialog::open_edit_bookmark_dialog;
    t.open_smart_playlist_editor = smart_playlist::open_smart_playlist_dialog;
    // Opened once the caller's update has finished, never inside it.
    t.open_equalizer_window = [] {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [] {
                // Looked up when the queued call runs, not when the slot is called, so the window
                // gets the services current at that moment, or a null player if there are none.
                const WorkspaceServices* services = current_workspace_services();
                eq_window::open_eq_window(services ? services->context().player : nullptr);
            },
            Qt::QueuedConnection);
    };
    t.open_stats_window = [](PanelContext context) {
        // The context is moved into the queued call because the caller's copy is gone by the time
        // it runs.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [context = std::move(context)] { tools::stats::open_stats_window(context); },
            Qt::QueuedConnection);
    };
    t.open_health_window = [](PanelContext context) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [context = std::move(context)] { tools::health::open_health_window(context); },
            Qt::QueuedConnection);
    };
    // Opened directly within the caller's event, unlike the queued tool windows around it.
    t.open_station_directory = [](PanelContext context) {
        station_directory::open_station_directory(std::move(context));
    };
    t.open_signals_window = [] {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { tools::signals_window::open_signals_window(); },
            Qt::QueuedConnection);
    };
    // Runs after the asking event, like the other tool windows. A context
    // without a player (a settings window's) takes the main window's, whose
    // signals, player and backdrop the editor shows.
    t.open_shader_editor = [](PanelContext context, panel_api::ShaderEditTarget target) {
        // Replaced before queuing, so the context is settled at the time of asking. With no main
        // window the context goes on without a player.
        if (!context.player)
            if (auto* main = first_workspace_window()) context = main->context();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [context = std::move(context), target = std::move(target)] {
                shader_editor::open_shader_editor(context, target);
            },
            Qt::QueuedConnection);
    };
    // Runs after the asking event is handled, so a menu that asked has closed.
    t.open_preset_picker = [](std::shared_ptr<panel_api::preset_browser::PickerHost> host) {
        // The queued call shares ownership of the host, which keeps it alive until the picker has
        // been opened.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [host = std::move(host)] { milkdrop_picker::open_milkdrop_picker(host); },
            Qt::QueuedConnection);
    };
    // The button's label is translated when the notice is made, and its action opens the console.
    t.console_notice = [](std::string message) -> std::optional<ConsoleNotice> {
        return ConsoleNotice{std::move(message), "open-console", i18n::tr("console-open-button"),
                             "icons/file-text.svg", tools::console::open_console_later};
    };
    // The lyrics windows' notices and the broadcasts reach every watched panel.
    lyrics::install_lyrics_listeners(lyrics::watched_panel_listeners());
    t.watch_lyrics = lyrics::watch_lyrics_panel;
    t.open_lyrics_editor = lyrics::open_lyrics_editor_for;
    t.open_lyrics_search = lyrics::open_lyrics_search_for;
    // This slot and the next one run the same reload of the watched panels.
    t.broadcast_lyrics_reload = lyrics::reload_watched_lyrics;
    t.reread_lyrics_broadcast = lyrics::reload_watched_lyrics;
    // The target is a guarded pointer, so if the object has been deleted the flyout is given null
    // and not a dangling address.
    t.add_panel_flyout = [](Menu menu, QPointer<QObject> target, WindowId window) {
        return add_panel_flyout(std::move(menu), target.data(), window);
    };
    t.open_preset_sources = [](std::string kind) { return preset_sources::preset_sources(kind); };
    t.apply_panel_preset = workspace::apply_panel_preset;
    t.host_settings_entry = [](Menu menu, EntityId panel) {
        return panels::composite::composite_host_settings_entry(std::move(menu), panel);
    };
    // Reduces the lookup to yes or no, so callers need not know the host's type.
    t.check_composite_host = [](EntityId panel) {
        return panels::composite::composite_host_of(panel) != nullptr;
    };
    t.confirm_pinned_panel_close = confirm_pinned_close;
    // One redraw of the task views; a plugin job never starts their loop.
    t.repaint_tasks = [] { Q_EMIT tasks::task_ticker().ticked(); };
    t.open_go_to = [](PanelContext context, std::string source, GoToTarget target, WindowId) {
        // The window is found through the context's tab hosts, so the window id goes unused. If it
        // has no source browser the request ends in a log line and nothing is shown to the user.
        if (!panels::source_browser::go_to_in_window(context.tab_hosts.data(), source,
                                                     panels::source_browser::go_to_node(target)))
            base::log_info(kTarget, "go to: this window has no source browser");
    };
    return t;
}

}  // namespace zyv::workspace
