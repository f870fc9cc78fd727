#pragma once
// What the started service keeps for its UI-thread operations: the catalogue
// service and the player it was started with, and the plugins folder watcher
// once a reload has armed it. Touched on the UI thread only.

#include <QPointer>

#include <memory>

#include "plugins/loader/watcher.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"

namespace zyv::services::plugins {

struct Wiring {
    QPointer<Library> library;
    QPointer<Player> player;
    std::shared_ptr<zyv::plugins::PluginsFolderWatcher> watcher;
};

/// Null until start_plugin_service set it.
Wiring* wiring();
void set_wiring(QPointer<Library> library, QPointer<Player> player);

}  // namespace zyv::services::plugins
