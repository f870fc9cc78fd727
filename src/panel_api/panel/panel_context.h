#pragma once
// The panel context: the handles through which every panel, every window a
// panel opens and every application window reaches the long-lived services.
// The services exist once per process (two engines would fight over one
// device); each main window's context pairs them with that window's own
// selection, shared query and tab hosts. Copies are cheap and every copy
// reaches the same objects. Created, copied and released on the UI thread.

#include <QPointer>

#include <memory>

#include "services/catalogue/library.h"
#include "services/cues/cues.h"
#include "services/player/backdrop.h"
#include "services/player/history.h"
#include "services/player/player.h"
#include "services/selection/selection.h"

namespace zyv::services {
// Services that join the context once they exist; until then their handles
// stay empty.
class Thumbs;
class Portraits;
class Radio;
class Scrobbler;
class ListenBrainz;
class LibreFm;
class DiscordPresence;
}  // namespace zyv::services

namespace zyv::services::plugins {
class PluginOperations;
}

namespace zyv::viz {
class SignalRouter;
}

namespace zyv::panel_api {

class TabHosts;
namespace query {
class SharedQuery;
}

/// The services are owned by the process's service bundle (and the window
/// state by its workspace); the handles here read null once those are gone,
/// which only happens while the program quits.
struct PanelContext {
    QPointer<services::Library> library;
    QPointer<services::Player> player;
    QPointer<services::Selection> selection;
    QPointer<services::Cues> cues;
    QPointer<query::SharedQuery> query;
    QPointer<TabHosts> tab_hosts;
    QPointer<services::NowPlayingArt> now_playing_art;
    QPointer<services::Thumbs> thumbs;
    QPointer<services::Portraits> portraits;
    QPointer<services::Radio> radio;
    QPointer<services::Scrobbler> lastfm;
    QPointer<services::ListenBrainz> listenbrainz;
    QPointer<services::LibreFm> librefm;
    QPointer<services::History> history;
    QPointer<services::DiscordPresence> discord;
    /// The pool of named signals; the one member other threads may reach.
    std::shared_ptr<viz::SignalRouter> signals;
    /// What panels that browse plugin sources ask of the plugin service; tests
    /// put a scripted table here. Empty: no plugin source can be reached.
    std::shared_ptr<services::plugins::PluginOperations> plugins;
};

}  // namespace zyv::panel_api
