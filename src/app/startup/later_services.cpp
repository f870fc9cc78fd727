// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/startup/later_services.h"

#include <QThreadPool>

#include "app/actions/action_handlers.h"
#include "app/actions/app_actions.h"
#include "app/backdrop_visual/backdrop_visual.h"
#include "app/eq_window/eq_window.h"
#include "app/keymap/keymap.h"
#include "app/milkdrop_picker/picker_window.h"
#include "app/preset_sources/kind_presets.h"
#include "app/quick_play/quick_play_target.h"
#include "app/settings_window/integrations_page.h"
#include "app/settings_window/settings_window.h"
#include "app/tools/about/about_window.h"
#include "app/tools/console/console_window.h"
#include "app/tools/goto/goto_dialog.h"
#include "app/tools/health/health_window.h"
#include "app/tools/search/search_window.h"
#include "app/tools/signals/signals_window.h"
#include "app/tools/stats/stats_window.h"
#include "app/tools/tasks/tasks_window.h"
#include "app/workspace/app_openers.h"
#include "app/workspace/import_workspace.h"
#include "app/workspace/job_targets.h"
#include "app/workspace/workspace.h"
#include "app/workspace/workspace_services.h"
#include "base/log.h"
#include "core/settings/paths.h"
#include "net/providers/switches.h"
#include "plugins/process/search_path.h"
#include "services/acoustic/acoustic_model.h"
#include "services/artists/artist_files.h"
#include "services/passes/acoustic_pass.h"
#include "services/passes/sortnames_pass.h"
#include "services/sources/accounts.h"

namespace zyv::startup::later {

// Each of these waits for the subsystem named beside its declaration; start-up
// already calls it at its place in the order.
void install_app_callbacks() {
    // The workspace supplies the openers and panel_api only receives them, so a change to what can
    // be opened belongs in workspace::app_openers, not here.
    panel_api::install_app_callbacks(workspace::app_openers());
    preset_sources::install_panel_kind_presets();
}
void install_backdrop_hooks() {
    backdrop_visual::connect_backdrop_hooks();
}
void init_widget_package() {}
void init_panel_kit() {}
void register_app_action_handlers() {
    // The actions are registered first, then their handlers, then the separate targets of the
    // workspace, the windows and the tools. Keep that order when adding an install call.
    app_actions::register_app_actions();
    app_actions::register_app_action_handlers();
    workspace::install_library_job_targets();
    workspace::install_import_workspace_target();
    workspace::install_queue_modal();
    workspace::install_close_panel_target();
    workspace::install_favourite_target();
    quick_play::install_quick_play_target();
    eq_window::install_eq_window_target();
    tools::tasks::install_tasks_window();
    settings_window::install_settings_window_target();
    settings_window::install_integration_targets();
    tools::console::install_console_window();
    tools::go_to::install_go_to_target();
    tools::about::install_about_window();
    tools::health::install_health_window();
    tools::stats::install_stats_window();
    tools::signals_window::install_signals_window();
    milkdrop_picker::install_preset_picker_action();
    tools::search::install_search_window();
}
void bind_keys() {
    keymap::init();
}
void set_program_folders(const std::vector<std::filesystem::path>& folders) {
    plugins::set_extra_program_folders(folders);
}
void push_provider_switches(const core::Settings& settings) {
    // Only the providers part of the account settings is passed on; a later change to the settings
    // reaches the network layer only when the switches are applied again.
    net::apply_provider_switches(settings.accounts.providers);
}
void open_saved_sources(const core::Settings&) {
    // The settings argument is left unnamed because the service is called without it.
    services::sources::open_saved_sources();
}
void tidy_caches() {
    // The sweep runs on a pool thread, so start-up does not wait for the disk. The lambda captures
    // nothing and can therefore outlive this call; the folder is looked up on the pool thread as
    // well. A count of zero leaves no log line.
    QThreadPool::globalInstance()->start([] {
        if (const auto n = services::artists::remove_stale_write_temps(core::artists_dir()))
            base::log_info("zyv", "removed {} unfinished artist cache file(s)", n);
    });
}

// The model catalogue's part of start-up: the stored choice put in force
// (the built-in sketch until then), and the analysis passes made startable,
// with the sort-name pass that asks MusicBrainz.
void select_acoustic_model(const core::Settings& settings) {
    // The stored model is made active before the analysis passes become startable, so a pass
    // started through them does not run ahead of the user's choice. The sort-name function is
    // handed over as a callback, and nothing is looked up at this point.
    services::set_active_acoustic_model(settings.acoustic_model);
    services::passes::install_analysis_pass_starters();
    services::passes::install_sortnames_lookup(services::passes::musicbrainz_sort_name);
}

std::optional<WindowSize> take_pending_window_size() {
    return std::nullopt;
}

// Turns the launch's files into player items, then either appends them to the queue or plays them.
// The window is not used.
void hand_files_to_player(QQuickWindow*, const Launch& launch) {
    // Leaving here keeps a launch without files from reaching ensure_workspace_services below, and
    // from logging a line about 0 files.
    if (launch.files.empty()) return;
    // Written before the player is looked up, so this line records the request and not that
    // playback began. It gives the number of files, not their paths.
    base::log_info("zyv", "{} {} file(s)", launch.enqueue ? "queue" : "play", launch.files.size());
    // One key is made per file, in launch order and with duplicates kept: /a.flac, /b.flac,
    // /a.flac gives three items, the first and last alike.
    std::vector<services::ItemKey> items;
    items.reserve(launch.files.size());
    for (const auto& file : launch.files)
        items.push_back(services::ItemKey{file.string(), "local", 0});
    // The player pointer can be null, in which case the items are dropped and nothing is queued or
    // played.
    services::Player* player = workspace::ensure_workspace_services().context().player.data();
    if (!player) return;
    // Both branches move the list away, so `items` must not be read after this point.
    if (launch.enqueue)
        player->enqueue_end(std::move(items));
    else
        player->play_items(std::move(items), 0);
}

}  // namespace zyv::startup::later
