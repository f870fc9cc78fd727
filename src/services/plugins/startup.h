#pragma once
// Starting the plugin service with the first workspace: the first scan on a
// thread of its own, the first reload when it is done, the expiry of old
// picks, the engine's stream opener, the pre-open watch on the player, and
// the quit hook that stops every plugin process. Later calls do nothing.

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

#include "plugins/host/host_types.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"

namespace zyv::services::plugins {

/// UI thread, once per process. Installs the scrobbling side's plugin hooks
/// and, when one is set, the unknown-track resolver.
void start_plugin_service(QPointer<Library> catalogue, QPointer<Player> player);

/// Lets the catalogue ask which plugins are installed (its loads show their
/// rows) and the player whether a loaded plugin offers a radio. The first
/// workspace calls it before it makes the catalogue, so that the first load
/// already sees the plugin sources; the start calls it too.
void offer_plugin_lookups();

/// Creates the plugins folder watch (when none is armed yet) and rescans on
/// each change; a failure is logged and tried again by the next reload.
void arm_folder_watch();

/// Stops every host ("zyv quit"), in order.
void stop_hosts_at_quit(std::vector<std::shared_ptr<zyv::plugins::PluginHost>> hosts);
/// The quit hook's body: every loaded plugin's host stopped, the folder
/// watch ended, then the service's background work waited for (calls of
/// stopped plugins fail at once), so none of it runs while the program ends.
/// UI thread.
void stop_plugins_at_quit();

/// The unknown-track resolver that observes the player; the composition root
/// sets it. Until then the start installs nothing.
using UnknownResolverInstaller = std::function<void(QPointer<Library>, QPointer<Player>)>;
void set_unknown_resolver_installer(UnknownResolverInstaller installer);

}  // namespace zyv::services::plugins
