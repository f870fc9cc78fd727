/*
 * Carries changes of the local favourites over to the plugins the tracks come from. A library
 * event leads to a comparison of the favourite ids with those last seen; the tracks added or
 * removed are grouped by source, cut into chunks and queued as plugin actions.
 * run_next_favourites_sync sends one queued action at a time, and the end of each starts the next.
 * The queue, the ids and the busy flag share one static without a lock, so the code that touches
 * them has to stay on one thread.
 */
#include "services/plugins/favourites.h"

#include <algorithm>
#include <deque>
#include <map>

#include "base/log.h"
#include "base/utf8.h"
#include "core/json/json_in.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "library/playlists/favourites.h"
#include "services/plugins/action_jobs.h"
#include "services/plugins/catalogue.h"
#include "services/plugins/item_flags.h"
#include "services/plugins/registry.h"

namespace zyv::services::plugins {
namespace {

// One action call waiting its turn: the keys all belong to `source` and number at most
// kFavouritesChunk.
struct SyncItem {
    std::string source;
    zyv::plugins::ActionDecl action;
    std::vector<std::string> items;
};

struct FavouritesState {
    std::deque<SyncItem> queue;
    // The ids the next change is compared with. None means there is nothing to compare yet, which
    // differs from an empty set, where each favourite found would count as added.
    std::optional<std::set<std::int64_t>> favourite_ids;
    // True from just before an action starts until it, or the job it began, has ended.
    bool busy = false;
};

FavouritesState& state() {
    static FavouritesState s;
    return s;
}

std::set<std::int64_t> playlist_members(const QPointer<Library>& catalogue) {
    std::set<std::int64_t> out;
    if (!catalogue || !catalogue->store()) return out;
    auto ids = library::favourite_track_ids(*catalogue->store());
    if (ids) out.insert(ids->begin(), ids->end());
    return out;
}

std::vector<library::TrackLocation> locations_of(const QPointer<Library>& catalogue,
                                                 const std::set<std::int64_t>& ids) {
    if (!catalogue) return {};
    auto found = catalogue->resolve_queue_items(std::vector<std::int64_t>(ids.begin(), ids.end()));
    return found ? std::move(*found) : std::vector<library::TrackLocation>{};
}

// The flag must fall first, because run_next_favourites_sync returns at once while it is set.
void finish_favourites_sync() {
    state().busy = false;
    run_next_favourites_sync();
}

void warn(const std::string& source, const std::string& failure) {
    base::log_warn(kFavouritesTarget, "{}: syncing favourites: {}", source, failure);
}

}  // namespace

// The pair holds action ids, add first and remove second, not the actions themselves.
std::optional<std::pair<std::string, std::string>> plugin_favourites_decl(
    std::string_view source_key) {
    auto plugin = plugin_by_id(source_key);
    if (!plugin || !plugin->source() || !plugin->source()->favourites) return std::nullopt;
    return std::pair{plugin->source()->favourites->add, plugin->source()->favourites->remove};
}

FavouriteState plugin_favourite_state(const library::TrackLocation& track) {
    if (!core::plugin_favourites()) return FavouriteState::Unknown;
    const std::string source = track.source ? *track.source : std::string();
    if (!plugin_id_of(source)) return FavouriteState::Unknown;
    if (!plugin_favourites_decl(source)) return FavouriteState::Unknown;
    if (!base::utf8::is_valid(track.path)) return FavouriteState::Unknown;
    auto flags = flag_override(source, track.path);
    // No recorded flags means nothing is known about the track; flags that lack "favourite" mean
    // it is known not to be one.
    if (!flags) return FavouriteState::Unknown;
    return std::find(flags->begin(), flags->end(), "favourite") != flags->end()
               ? FavouriteState::Favourite
               : FavouriteState::NotFavourite;
}

void sync_plugin_favourites(const std::vector<library::TrackLocation>& tracks, bool love) {
    std::map<std::string, std::vector<std::string>> by_source;
    const FavouriteState wanted = love ? FavouriteState::Favourite : FavouriteState::NotFavourite;
    for (const auto& t : tracks) {
        const std::string source = t.source ? *t.source : std::string();
        if (!plugin_id_of(source)) continue;
        // Skips tracks whose flags already show the wanted state. Unknown equals neither wanted
        // state, so such tracks are sent.
        if (plugin_favourite_state(t) == wanted) continue;
        // Needed although plugin_favourite_state looks at the path as well: it answers Unknown for
        // a bad one, which gets past the comparison above.
        if (!base::utf8::is_valid(t.path)) continue;
        by_source[source].push_back(t.path);
    }
    for (auto& [source, keys] : by_source) {
        auto decl = plugin_favourites_decl(source);
        if (!decl) continue;
        const std::string& action_id = love ? decl->first : decl->second;
        const auto actions = plugin_declared_actions(source);
        auto action =
            std::find_if(actions.begin(), actions.end(),
                         [&](const zyv::plugins::ActionDecl& a) { return a.id == action_id; });
        // The favourites declaration only names an id; without a declared action of that id there
        // is nothing to start, and this source's keys are dropped.
        if (action == actions.end()) continue;
        // If the chunk size were 50, 120 keys would be queued as 50, 50 and 20.
        for (std::size_t at = 0; at < keys.size(); at += kFavouritesChunk) {
            const auto end = std::min(keys.size(), at + kFavouritesChunk);
            state().queue.push_back(
                SyncItem{source, *action,
                         std::vector<std::string>(keys.begin() + std::ptrdiff_t(at),
                                                  keys.begin() + std::ptrdiff_t(end))});
        }
    }
    run_next_favourites_sync();
}

void run_next_favourites_sync() {
    auto& s = state();
    // Makes the call harmless at any time: while an action runs, its end will pick up the queue.
    if (s.busy || s.queue.empty()) return;
    SyncItem item = std::move(s.queue.front());
    s.queue.pop_front();
    s.busy = true;
    const std::string source = item.source;
    // Each way through the continuations ends in finish_favourites_sync; a path without it would
    // leave `busy` set and stall the queue for good. A failed action is logged and not queued
    // again, so the items behind it still get their turn.
    start_plugin_action(item.source, item.action, item.items, core::Json())
        .then([source](ActionStart start) {
            if (start.kind == ActionStart::Kind::Failed) {
                warn(source, start.failure);
                return finish_favourites_sync();
            }
            if (start.kind == ActionStart::Kind::Done) return finish_favourites_sync();
            // The start was neither a failure nor already done, so a job is running and the next
            // item waits for its end.
            await_action_job(start.job).then([source](JobEnd end) {
                if (end.kind == JobEnd::Kind::Failed) warn(source, end.failure);
                finish_favourites_sync();
            });
        });
}

void refresh_favourite_ids(QPointer<Library> catalogue) {
    auto& s = state();
    if (core::plugin_favourites()) {
        s.favourite_ids = playlist_members(catalogue);
    } else {
        s.favourite_ids.reset();
    }
}

void set_plugin_favourites_enabled(bool on, QPointer<Library> catalogue) {
    // Comes before refresh_favourite_ids, which reads this live value to choose between taking the
    // ids and forgetting them.
    core::set_plugin_favourites(on);
    core::update_settings([on](core::Settings& settings) { settings.plugin_favourites = on; });
    // plugin_favourite_state answers Unknown while the setting is off, so the switch changes its
    // answers although no flag changed.
    bump_flag_overrides_revision();
    refresh_favourite_ids(catalogue);
    // Only waiting items are dropped. An action already under way runs to its end and then finds
    // the queue empty.
    if (!on) state().queue.clear();
}

void subscribe_plugin_favourites(QPointer<Library> catalogue) {
    if (!catalogue) return;
    // The catalogue is also the context object, so Qt drops the connection when it is destroyed.
    QObject::connect(catalogue.data(), &Library::library_event, catalogue.data(),
                     [catalogue](LibraryEvent event) {
                         // Takes the ids as the new base without comparing, so favourites that
                         // come or go with a change of the library send nothing to plugins.
                         if (event == LibraryEvent::Changed)
                             return refresh_favourite_ids(catalogue);
                         if (event != LibraryEvent::PlaylistsChanged || !core::plugin_favourites())
                             return;
                         auto& s = state();
                         auto now = playlist_members(catalogue);
                         // Stores the new ids before anything is sent, so the next event compares
                         // with this state. Without earlier ids this event only sets the base.
                         auto old = std::exchange(s.favourite_ids, now);
                         if (!old) return;
                         std::set<std::int64_t> added, removed;
                         // set_difference needs sorted ranges, which std::set gives. With old {1,
                         // 2, 3} and now {2, 3, 5}, added is {5} and removed is {1}.
                         std::set_difference(now.begin(), now.end(), old->begin(), old->end(),
                                             std::inserter(added, added.end()));
                         std::set_difference(old->begin(), old->end(), now.begin(), now.end(),
                                             std::inserter(removed, removed.end()));
                         if (!added.empty())
                             sync_plugin_favourites(locations_of(catalogue, added), true);
                         if (!removed.empty())
                             sync_plugin_favourites(locations_of(catalogue, removed), false);
                     });
}

std::size_t queued_favourite_requests() {
    return state().queue.size();
}
bool favourites_sync_busy() {
    return state().busy;
}

}  // namespace zyv::services::plugins
