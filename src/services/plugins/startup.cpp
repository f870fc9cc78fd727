#include "services/plugins/startup.h"

#include <QCoreApplication>

#include <stop_token>
#include <thread>

#include "base/channel.h"
#include "base/log.h"
#include "base/thread.h"
#include "core/settings/paths.h"
#include "core/store/live_settings.h"
#include "plugins/host/host.h"
#include "plugins/loader/library_debouncer.h"
#include "services/catalogue/neighbours.h"
#include "services/jobs/job_threads.h"
#include "services/player/player_types.h"
#include "services/plugins/catalogue.h"
#include "services/plugins/favourites.h"
#include "services/plugins/hooks.h"
#include "services/plugins/plugin_playback.h"
#include "services/plugins/registry.h"
#include "services/plugins/reload.h"
#include "services/plugins/service_queries.h"
#include "services/plugins/task.h"
#include "services/plugins/upkeep.h"
#include "services/plugins/wiring.h"

namespace zyv::services::plugins {
namespace {

UnknownResolverInstaller& resolver_installer() {
    static UnknownResolverInstaller installer;
    return installer;
}

bool any_loaded_radio() {
    bool any = false;
    read_registry([&](const Registry& map) {
        for (const auto& [key, p] : map)
            if (p->source() && p->source()->radio) any = true;
    });
    return any;
}

// Forwards the watcher's messages to the UI thread, one rescan each. The
// thread ends once the watcher, which holds the sending side, is gone.
void follow_watch(base::Receiver<zyv::plugins::PluginsFolderChanged> rx,
                  std::weak_ptr<zyv::plugins::PluginsFolderWatcher> watcher) {
    std::jthread t = base::spawn_named("plugin-watch", [rx = std::move(rx), watcher]() mutable {
        while (rx.recv()) {
            if (!post_to_ui([watcher] {
                    if (auto w = watcher.lock()) zyv::plugins::rearm_plugins_watch(*w);
                    rescan_plugins();
                }))
                return;
        }
    });
    t.detach();
}

}  // namespace

void set_unknown_resolver_installer(UnknownResolverInstaller installer) {
    resolver_installer() = std::move(installer);
}

void arm_folder_watch() {
    Wiring* w = wiring();
    if (!w || w->watcher) return;
    auto [tx, rx] = base::make_channel<zyv::plugins::PluginsFolderChanged>();
    auto watcher = zyv::plugins::watch_plugins_folder(core::plugins_dir(), std::move(tx),
                                                      zyv::plugins::library_debouncer_factory());
    if (!watcher) {
        base::log_warn(kTarget, "plugins: not watching the plugins folder: {}",
                       watcher.error().message);
        return;
    }
    w->watcher = *watcher;
    try {
        follow_watch(std::move(rx), *watcher);
    } catch (const std::system_error& e) {
        base::log_warn(kTarget, "plugins: not watching the plugins folder: {}", e.what());
    }
}

void stop_hosts_at_quit(std::vector<std::shared_ptr<zyv::plugins::PluginHost>> hosts) {
    for (auto& host : hosts) {
        zyv::plugins::host_stop(*host, "zyv quit");
        host.reset();
    }
}

void stop_plugins_at_quit() {
    install_plugin_queries(nullptr);
    std::vector<std::shared_ptr<zyv::plugins::PluginHost>> hosts;
    read_registry([&](const Registry& map) {
        for (const auto& [key, p] : map) hosts.push_back(p->host);
    });
    stop_hosts_at_quit(std::move(hosts));
    // No folder events after this; the watcher's threads end with it.
    if (Wiring* w = wiring()) w->watcher.reset();
    // Shutdowns of unloaded plugins take at most their 2 s and the grace.
    plugin_pool().waitForDone(5000);
}

void offer_plugin_lookups() {
    set_source_plugin_lookup([](std::string_view id) { return plugin_installed(id); });
    set_plugin_radio_probe([] { return any_loaded_radio(); });
}

void start_plugin_service(QPointer<Library> catalogue, QPointer<Player> player) {
    if (!claim_service_start()) return;
    start_pick_expiry(catalogue);
    set_plugin_hooks(service_plugin_hooks(catalogue));
    if (auto& install = resolver_installer()) install(catalogue, player);
    set_wiring(catalogue, player);
    set_plugin_stream_opener(std::make_shared<ServiceStreamOpener>());
    offer_plugin_lookups();
    install_plugin_queries(service_plugin_queries());
    if (player) new PreopenWatch(player.data());
    subscribe_plugin_favourites(catalogue);

    // Watching before the first scan: a plugin that lands between that scan
    // and the first reload would be seen by neither.
    if (core::plugins_enabled()) arm_folder_watch();

    // The first scan off the UI thread, so the window opens without it.
    // A job, so a quit during the scan waits for it before the registries
    // it fills are destroyed.
    try {
        spawn_job("plugin-scan", [](std::stop_token) {
            (void)plugin_catalogue();
            post_to_ui([] { reload_plugins(); });
        });
    } catch (const std::system_error& e) {
        base::log_warn(kTarget, "plugins: scanning on the UI thread, no scan thread: {}", e.what());
        reload_plugins();
    }

    if (auto* app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, [] { stop_plugins_at_quit(); });
}

}  // namespace zyv::services::plugins
