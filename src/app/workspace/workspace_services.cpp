/*
 * Builds the process's set of player, library, artwork and scrobbling services, connects them, and
 * carries the play session from one run to the next. ensure_workspace_services creates the set on
 * first use and hooks the application's quit. create_workspace_services makes the player first,
 * then the catalogue it reads through an adapter, then the services that listen to those two.
 * Windows get a copy of the shared context plus a selection, query and tab hosts of their own. At
 * quit session_of reduces the queue to catalogue ids, which restore_session resolves again at the
 * next start if the settings ask for it.
 */
#include "app/workspace/workspace_services.h"

#include "app/workspace/broadcast_feed.h"

#include <algorithm>
#include <chrono>

#include <QCoreApplication>
#include <QTimer>

#include "app/integrations/media_controls/media_session.h"
#include "app/integrations/taskbar/launcher_progress.h"
#include "app/integrations/tray/tray.h"
#include "app/startup/allocator.h"
#include "app/workspace/package_apply.h"
#include "app/workspace/workspace_list.h"
#include "app/workspaces/package_watch.h"
#include "base/log.h"
#include "core/settings/paths.h"
#include "core/store/settings_store.h"
#include "library/projection/projection.h"
#include "panel_api/panel/tab_hosts.h"
#include "panel_api/query/shared_query.h"
#include "panel_kit/actions/action_registry.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/windows/window_registry.h"
#include "panels/common/stream_refused.h"
#include "playback/streams/station.h"
#include "services/discord_presence/discord_presence.h"
#include "services/lastfm/scrobbler.h"
#include "services/librefm/librefm.h"
#include "services/listenbrainz/listenbrainz.h"
#include "services/player/backdrop.h"
#include "services/player/history.h"
#include "services/player/player_services.h"
#include "services/plugins/plugin_operations.h"
#include "services/plugins/radio.h"
#include "services/plugins/startup.h"
#include "services/portraits/portraits.h"
#include "services/radio/art_sources.h"
#include "services/radio/radio.h"
#include "services/thumbs/thumbs.h"
#include "services/unknown_resolver/unknown_resolver.h"
#include "viz/signals/signal_router.h"

namespace zyv::workspace {
namespace {

constexpr std::string_view kTarget = "zyv::workspace";

// A location without a source gets the source "local" in its key; location_of makes the way back
// through library::source_name.
services::ItemKey item_of(const library::TrackLocation& at) {
    return services::ItemKey{at.path, at.source ? *at.source : std::string("local"), at.sub};
}

library::TrackLocation location_of(const services::ItemKey& item) {
    return library::TrackLocation{library::source_name(item.source), item.path, item.sub_track};
}

// The player's reads of the catalogue, translated between the player's keys and the library's
// locations. The library is held weakly, so before set_library and after the library is destroyed
// each read comes back empty instead of failing.
class CatalogForPlayer final : public services::PlayerCatalog {
public:
    explicit CatalogForPlayer(QPointer<services::Library> library) : library_(std::move(library)) {}
    /// The catalogue is made after the player that reads it.
    void set_library(QPointer<services::Library> library) { library_ = std::move(library); }

    base::Result<std::vector<services::ItemKey>> resolve_queue_items(
        const std::vector<services::TrackId>& ids) override {
        if (!library_) return std::vector<services::ItemKey>{};
        // Only an error of the library itself is passed on as one; having no library counts as
        // finding nothing.
        auto found = library_->resolve_queue_items(ids);
        if (!found) return base::fail(found.error());
        std::vector<services::ItemKey> out;
        out.reserve(found->size());
        for (const auto& at : *found) out.push_back(item_of(at));
        return out;
    }

    std::vector<services::TrackId> projection_tracks() override {
        if (!library_) return {};
        auto p = library_->projection();
        // Hands out a copy of the ids, so the caller's list does not change with a later
        // projection.
        return p ? p->ids : std::vector<services::TrackId>{};
    }

    std::optional<services::PlayerTrack> catalog_read_track(
        const services::ItemKey& item) override {
        if (!library_) return std::nullopt;
        auto found = library_->catalog_read_track(location_of(item));
        if (!found) return std::nullopt;
        const auto& [id, t] = *found;
        return services::PlayerTrack{id, t.title, t.artist, t.album, t.genre};
    }

private:
    QPointer<services::Library> library_;
};

// The saved queue resolved through the catalogue: entries that no longer
// resolve are dropped, and the cursor follows the last kept entry at or
// before it.
void restore_session(services::Player& player, services::Library& library,
                     const core::SessionState& session) {
    // A saved queue with entries takes precedence: the last track below is used only when no
    // entries were stored, not when the stored ones fail to resolve.
    if (session.last_queue && !session.last_queue->entries.empty()) {
        const auto& saved = *session.last_queue;
        std::vector<services::ItemKey> items;
        std::vector<std::uint8_t> marks;
        std::size_t cursor = 0;
        for (std::size_t i = 0; i < saved.entries.size(); ++i) {
            // Asked one id at a time, so an entry that fails or finds nothing drops out alone and
            // the saved index still tells which entry is at hand.
            auto found = library.resolve_queue_items({saved.entries[i].id});
            if (!found || found->empty()) continue;
            // items.size() is the index this entry is about to get. With entries A, B, C, D and
            // the saved cursor on C, losing B gives A, C, D and cursor 1, still C; losing B and C
            // gives A, D and cursor 0, which is A. If nothing up to the cursor resolves, it stays
            // 0, the first kept entry.
            if (i <= saved.cursor) cursor = items.size();
            auto item = item_of(found->back());
            // A saved sub-track of 0 leaves the one the catalogue gave.
            if (saved.entries[i].sub != 0) item.sub_track = saved.entries[i].sub;
            items.push_back(std::move(item));
            // Pushed together with the item, so both lists keep the same length and order for
            // restore_queue.
            marks.push_back(saved.entries[i].explicit_ ? 1 : 0);
        }
        if (items.empty()) return;
        player.restore_queue(std::move(items), std::move(marks), cursor, saved.position_secs);
        // A saved plugin radio is kept as JSON where a station's address goes.
        if (saved.station.starts_with('{'))
            if (auto radio = services::plugins::restore_radio(saved.station))
                player.set_queue_continuation(std::move(radio));
        return;
    }
    if (session.last_track) {
        auto found = library.resolve_queue_items({session.last_track->id});
        if (!found || found->empty()) return;
        player.play_item_at(item_of(found->back()), session.last_track->position_secs);
    }
}

}  // namespace

// The QPointers do not own: those services are children of the owner object given at creation, and
// the pointers turn null when it destroys them. The capture service and the socket are owned here
// and end with this struct, in reverse order of declaration, so the socket goes first.
struct WorkspaceServices::Parts {
    QPointer<services::Player> player;
    QPointer<services::Library> catalogue;
    QPointer<services::Cues> cues;
    QPointer<services::History> history;
    QPointer<services::Scrobbler> scrobbler;
    QPointer<services::LibreFm> librefm;
    QPointer<services::ListenBrainz> listenbrainz;
    QPointer<services::Thumbs> thumbs;
    QPointer<services::Radio> radio;
    QPointer<services::Portraits> portraits;
    QPointer<services::NowPlayingArt> now_playing_art;
    QPointer<services::DiscordPresence> discord;
    std::shared_ptr<viz::SignalRouter> signals;
    std::unique_ptr<services::CaptureService> capture;  // goes before the player
    std::unique_ptr<control::ControlSocket> socket;
};

services::Scrobbler* WorkspaceServices::scrobbler() const {
    return parts_->scrobbler.data();
}

services::DiscordPresence* WorkspaceServices::discord_presence() const {
    return parts_->discord.data();
}

services::capture::Capture* WorkspaceServices::capture() const {
    return parts_->capture ? &parts_->capture->capture() : nullptr;
}

// Copies the pointers into the context once, so the parts have to be complete before they are
// handed over. The capture service and the socket stay out of the context.
WorkspaceServices::WorkspaceServices(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {
    context_.library = parts_->catalogue;
    context_.player = parts_->player;
    context_.cues = parts_->cues;
    context_.history = parts_->history;
    context_.lastfm = parts_->scrobbler;
    context_.listenbrainz = parts_->listenbrainz;
    context_.librefm = parts_->librefm;
    context_.discord = parts_->discord;
    context_.thumbs = parts_->thumbs;
    context_.radio = parts_->radio;
    context_.portraits = parts_->portraits;
    context_.now_playing_art = parts_->now_playing_art;
    context_.signals = parts_->signals;
    context_.plugins = services::plugins::plugin_operations();
}

// `shared` is taken by value, so the caller's context is not changed. Two windows use the same
// player and library, but each has its own selection, query and tab hosts, which are children of
// `owner` and are destroyed with it.
panel_api::PanelContext window_context_of(panel_api::PanelContext shared, QObject* owner) {
    shared.selection = new services::Selection(owner);
    shared.query = new panel_api::query::SharedQuery(owner);
    shared.tab_hosts = new panel_api::TabHosts(owner);
    return shared;
}

panel_api::PanelContext WorkspaceServices::window_context(QObject* owner) const {
    return window_context_of(context_, owner);
}

// Defined here because destroying the unique_ptr needs the full definition of Parts.
WorkspaceServices::~WorkspaceServices() = default;

// For a library that exists already; a player made before its library needs set_library, as in
// create_workspace_services.
std::shared_ptr<services::PlayerCatalog> catalog_for_player(QPointer<services::Library> library) {
    return std::make_shared<CatalogForPlayer>(std::move(library));
}

// The order of the steps follows what each constructor takes: the catalogue is needed by the
// history, scrobbler and thumbnails, and the thumbnails by the station service and the now-playing
// art. The services made with `owner` belong to it, so the returned object must not be taken as
// keeping them alive.
std::unique_ptr<WorkspaceServices> create_workspace_services(const std::filesystem::path& data_dir,
                                                             QObject* owner,
                                                             ServiceOptions options) {
    auto parts = std::make_unique<WorkspaceServices::Parts>();
    // The player first, as the panel context orders them; its reads of the
    // catalogue reach it once the catalogue exists.
    auto reads = std::make_shared<CatalogForPlayer>(QPointer<services::Library>());
    services::PlayerEnv env;
    env.catalog = reads;
    // Stations and Subsonic tracks stream through the station reader.
    env.station_opener = playback::streams::station_opener();
    // Without an opener from the caller, the one PlayerEnv starts with stays in place.
    if (options.open_output) env.open_output = std::move(options.open_output);
    auto* player = new services::Player(std::move(env), owner);
    // A station that does not answer stops the player; the window says why.
    panels::toast_stream_refusals(*player);
    services::plugins::offer_plugin_lookups();
    auto* catalogue = new services::Library(services::CatalogueSetup{data_dir}, owner);
    // The player holds the same adapter object, so from here on its reads reach the catalogue.
    reads->set_library(catalogue);
    // A scan's workers leave their arenas holed with what they freed, and
    // the views rebuilt after it free their old rows: a second after the
    // last scan ended, those pages go back.
    auto* trim = new QTimer(catalogue);
    trim->setSingleShot(true);
    trim->setInterval(std::chrono::seconds(1));
    QObject::connect(trim, &QTimer::timeout, catalogue, [] { startup::trim_free_memory_soon(); });
    QObject::connect(catalogue, &services::Library::scan_event, trim,
                     [trim](services::ScanEvent event) {
                         // Starting a running timer begins its second anew, so events at 0 s and
                         // 0.4 s lead to one trim, at 1.4 s.
                         if (event != services::ScanEvent::Started) trim->start();
                     });
    // The menubar's track count is the catalogue's last report, written as
    // text: a language switch writes it again.
    QObject::connect(&panel_kit::language_watch(), &panel_kit::LanguageWatch::changed, catalogue,
                     &services::Library::follow_language);
    parts->player = player;
    parts->catalogue = catalogue;
    parts->cues = new services::Cues(owner);
    parts->capture = services::new_capture_service(*player, catalogue);

    // The scrobbler is the one watcher of plays: the history records what it
    // counts, Libre.fm and ListenBrainz relay what it announces.
    auto* history = new services::History(catalogue->db_path(), owner);
    auto* scrobbler = services::new_scrobbler(*player, *catalogue, owner);
    // A counted listen travels in two steps: the scrobbler tells the history, and the catalogue
    // hears of it only when the history announces the record, not straight from the scrobbler.
    QObject::connect(scrobbler, &services::Scrobbler::listen_counted, history,
                     &services::History::record_play);
    QObject::connect(history, &services::History::listen_recorded, catalogue,
                     &services::Library::catalog_listen_recorded);
    parts->history = history;
    parts->scrobbler = scrobbler;
    parts->librefm = new services::LibreFm(scrobbler, owner);

    // Pictures: thumbnails (thumbs.db in the data folder), portraits, and the
    // station service that stores station icons through the same cache and
    // announces the live titles the now-playing art and the scrobbler follow.
    auto* thumbs = services::new_thumbnail_service(catalogue, data_dir, owner);
    auto* radio = services::new_station_service(*player, catalogue, thumbs, owner);
    // The cover's colours tint the windows that paint its backdrop.
    auto* art = new services::NowPlayingArt(
        *player, services::service_art_sources(thumbs->thumb_db()),
        [](std::optional<services::ArtColors> colors) {
            // No colours clears the tint, so the windows do not keep that of an earlier cover.
            panel_kit::set_playing_art_tint(colors ? std::optional(services::art_tint_of(*colors))
                                                   : std::nullopt);
        },
        owner);
    // `art` is also the context object of the connection, so Qt drops it when `art` is destroyed
    // and the captured pointer is not used after that. The scrobbler's connection below relies on
    // the same rule.
    QObject::connect(radio, &services::Radio::LiveTitleChanged, art,
                     [art](const services::ItemKey&, const std::string& artist,
                           const std::string& title) { art->follow_station_title(artist, title); });
    QObject::connect(radio, &services::Radio::LiveTitleChanged, scrobbler,
                     [scrobbler](const services::ItemKey& key, const std::string& artist,
                                 const std::string& title) {
                         scrobbler->on_station_title(key, services::StreamTags{artist, title});
                     });
    parts->thumbs = thumbs;
    parts->radio = radio;
    parts->portraits = new services::Portraits({}, owner);
    parts->now_playing_art = art;
    parts->listenbrainz = new services::ListenBrainz(scrobbler, owner);
    // Shows nothing until the user turns it on.
    parts->discord = new services::DiscordPresence(player, catalogue, owner);

    // The resolver searches through plugins, so it starts with their service.
    services::plugins::set_unknown_resolver_installer(services::install_unknown_resolver);
    services::plugins::start_plugin_service(catalogue, player);
    refresh_views_after_plugin_reloads();
    // One snapshot serves both the signal pool and the session to restore.
    const auto settings = core::load_settings();
    // One router for the process, over the player's feed; the pool is the
    // live workspace's until a package replaces it.
    parts->signals =
        viz::signal_router_with_feed(settings.look.bundle.signals, player->analysis_feed());
    // Placed after the catalogue and the plugin service, since the entries are resolved through
    // the one and a saved radio is restored through the other. The scrobbler, art and presence are
    // made by now as well, so they are there when the player takes up the session.
    if (settings.restore_last_track) restore_session(*player, *catalogue, settings.session);

    // The desktop's media controls and the launcher's progress bar.
    panel_api::PanelContext for_media;
    // A partial context with just the player and the thumbnails; the full one is built later, in
    // the constructor of WorkspaceServices.
    for_media.player = player;
    for_media.thumbs = thumbs;
    integrations::media_controls::MediaWindowActions window_actions;
    window_actions.raise = [] { integrations::tray::raise_program_window(); };
    window_actions.quit = [] { panel_kit::dispatch_action("zyv::Quit", nullptr); };
    integrations::media_controls::start_media_session(for_media, std::move(window_actions), owner);
    integrations::taskbar::start_launcher_progress(catalogue);

    const control::AppServices handles{player, catalogue, thumbs};
    // Opened last, so the services its commands are handed are already built and connected.
    parts->socket = control::start_ipc_server(data_dir, control::app_handler_state(handles), owner);
    base::log_debug(kTarget, "workspace services ready");
    return std::make_unique<WorkspaceServices>(std::move(parts));
}

// The counterpart of restore_session. A playing item the catalogue does not know leaves last_track
// unset, and a player without a queue view gives a session without a queue.
SavedSession session_of(const services::Player& player, services::Library& library) {
    SavedSession saved;
    const auto np = player.now_playing();
    if (np) {
        if (auto id = library.lookup_entry_facts(location_of(np->item)))
            saved.last_track = core::LastTrack{*id, np->item.sub_track, np->position};
    }
    const auto view = player.queue_view();
    if (!view) return saved;
    const auto& [rows, cursor] = *view;
    std::vector<SavedRow> known;
    known.reserve(rows.size());
    for (const auto& row : rows) {
        std::optional<std::int64_t> id;
        if (auto found = library.lookup_entry_facts(location_of(row.item))) id = *found;
        // Rows the catalogue does not know are kept with an empty id, because `cursor` counts all
        // rows; saved_queue drops them and moves the cursor to match.
        known.push_back(SavedRow{id, row.item.sub_track, row.queued});
    }
    core::QueueState queue =
        saved_queue(known, cursor, np ? std::optional<double>(np->position) : std::nullopt);
    // For a live station the stored value is its address. A queue continuation that can save
    // itself replaces it just below, so the plugin radio wins when both are there.
    if (np && np->live && np->item.source == "radio") queue.station = np->item.path;
    if (auto radio = player.queue_continuation())
        if (auto text = radio->save()) queue.station = std::move(*text);
    // A queue whose rows were all dropped is still stored if it has a station; with neither,
    // last_queue stays unset.
    if (!queue.entries.empty() || !queue.station.empty()) saved.last_queue = std::move(queue);
    return saved;
}

// Drops the rows without an id and moves the cursor to the last kept row at or before it. Rows
// with the ids 10, none, 30 and cursor 2 give the entries 10, 30 and cursor 1; with cursor 1 the
// playing row is the dropped one, so the cursor becomes 0.
core::QueueState saved_queue(const std::vector<SavedRow>& rows, std::size_t cursor,
                             std::optional<double> position) {
    core::QueueState queue;
    bool playing_kept = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].id) continue;
        if (i <= cursor) queue.cursor = queue.entries.size();
        if (i == cursor) playing_kept = true;
        queue.entries.push_back(core::QueuedTrack{*rows[i].id, rows[i].sub, rows[i].queued});
    }
    // The position belongs to the playing row alone. If that row was dropped, the position is left
    // out, so its neighbour does not resume at another track's time.
    if (position && playing_kept) queue.position_secs = *position;
    return queue;
}

namespace {
// Returns the holder itself, not the services, so that ensure_workspace_services can fill it and
// the quit handler can empty it.
std::unique_ptr<WorkspaceServices>& process_services() {
    static std::unique_ptr<WorkspaceServices> services;
    return services;
}
}  // namespace

// Needs the application object to exist, as it becomes the parent of the services and its
// aboutToQuit signal stores the session. The title feed, the folder watch and the quit handler are
// set up only on the call that creates the services.
WorkspaceServices& ensure_workspace_services() {
    auto& services = process_services();
    if (!services) {
        services = create_workspace_services(core::data_dir(), QCoreApplication::instance());
        start_broadcast_with_title_feed(services->context());
        // A hand edit of the live package's file applies it again.
        workspaces::watch_workspaces_folder(apply_workspace_by_name);
        // At quit the session is stored, then the handles go before the
        // application object destroys the services it parents.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] {
            // The holder is looked up again, as the lambda captures nothing. The player and
            // library are checked because their pointers are null once the objects are destroyed.
            auto& running = process_services();
            if (running && running->context().player && running->context().library) {
                const auto session =
                    session_of(*running->context().player, *running->context().library);
                // Both fields are assigned even when unset, so a run that ends with nothing to
                // resume clears what an earlier one stored.
                core::update_settings([&](core::Settings& s) {
                    s.session.last_track = session.last_track;
                    s.session.last_queue = session.last_queue;
                });
            }
            // Outside the check, so the handles are let go even when no session could be stored.
            // The capture service ends here while the player, a child of the application object,
            // still exists.
            running.reset();
        });
    }
    return *services;
}

// Does not create anything: null until ensure_workspace_services has run, and again once the quit
// handler has emptied the holder.
WorkspaceServices* current_workspace_services() {
    return process_services().get();
}

}  // namespace zyv::workspace
