// The source browser's jobs on tracks and collections: playing and queueing
// rows (stored as picks first), a page or a node played whole, saving and
// unsaving, keeping a collection, and the library membership (saved and kept
// marks, member counts) those read back.
#include <QPointer>
#include <QThreadPool>

#include <algorithm>

#include "i18n/messages.h"
#include "library/source_name.h"
#include "library/sources/membership_queries.h"
#include "library/store/library_db.h"
#include "panels/source_browser/source_browser_panel.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"
#include "services/plugins/plugin_operations.h"
#include "services/plugins/radio.h"
#include "services/plugins/service_queries.h"

namespace zyv::panels::source_browser {

namespace {

namespace sp = services::plugins;

// A source key such as "plugin:abc" gives "abc". A key without the prefix, or one shorter than it,
// compares unequal and gives an empty string, which reload_membership reads as a source with no
// kept collections.
std::string plugin_id_of(const std::string& source) {
    constexpr std::string_view prefix = "plugin:";
    if (source.compare(0, prefix.size(), prefix) != 0) return {};
    return source.substr(prefix.size());
}

}  // namespace

// The result has one item for each row, in the same order, so a start index counted in rows is
// also valid in the items. The trailing 0 is the sub-track.
std::vector<services::ItemKey> SourceBrowserPanel::play_items(
    const std::vector<TrackItem>& rows) const {
    std::vector<services::ItemKey> items;
    items.reserve(rows.size());
    for (const auto& r : rows) items.push_back({r.key, config().source, 0});
    return items;
}

// The library files its rows under source_name of the source key, so the key is converted before
// the lookup. No library and no matching row both give nullopt.
std::optional<services::TrackId> SourceBrowserPanel::library_id(const std::string& key) const {
    if (!context_.library) return std::nullopt;
    return context_.library->lookup_entry_facts(
        {zyv::library::source_name(config().source), key, 0});
}

void SourceBrowserPanel::refresh_saved_keys() {
    saved_keys_.clear();
    for (const auto& row : state_.rows)
        if (const auto* t = std::get_if<TrackItem>(&row))
            if (auto id = library_id(t->key)) saved_keys_[t->key] = *id;
    saved_alone_.clear();
    kept_keys_.clear();
    // saved_keys_ stays filled on this exit, so playing can still skip storing picks even when
    // nobody can say who holds them.
    if (saved_keys_.empty() || !context_.plugins) return;
    std::vector<std::int64_t> ids;
    for (const auto& [key, id] : saved_keys_) ids.push_back(std::int64_t(id));
    // One call covers the whole page. The first half of the answer names the tracks saved on their
    // own; the second is used here just to learn whether any collection holds any of these ids.
    const auto holders = context_.plugins->rows_holders(ids);
    for (const auto& s : holders.first)
        if (s.source_key == config().source) saved_alone_.insert(s.path);
    // A track made ready to play is in the library as a pick only: neither
    // saved nor kept. Only a kept collection holding it makes it "kept".
    if (holders.second.empty()) return;
    // The page-wide answer is not matched to single tracks, so each track not saved on its own is
    // asked about separately. With 50 known tracks of which 48 are saved alone, that makes two
    // further calls, and none when no collection turned up.
    for (const auto& [key, id] : saved_keys_)
        if (!saved_alone_.count(key) &&
            !context_.plugins->rows_holders({std::int64_t(id)}).second.empty())
            kept_keys_.insert(key);
}

// A track saved on its own reads "saved" even if a kept collection holds it too. A pick gives the
// empty string, like a track the library does not know, so row_menu still offers to add it.
std::string SourceBrowserPanel::saved_state(const std::string& key) const {
    if (saved_alone_.count(key)) return "saved";
    return kept_keys_.count(key) ? "kept" : "";
}

// Makes sure the rows are in the library, then runs hand_over. When every row already has an id,
// hand_over runs before this returns; otherwise it runs later, from the completion. It is not run
// if there is no plugin service, if storing fails, or if the panel is gone by then, so callers
// must not count on it.
void SourceBrowserPanel::prepare(std::vector<TrackItem> rows, std::vector<std::string> busy,
                                 std::function<void()> hand_over) {
    std::vector<TrackItem> unprepared;
    for (auto& r : rows)
        if (!saved_keys_.count(r.key)) unprepared.push_back(r);
    if (unprepared.empty()) {
        hand_over();
        return;
    }
    if (!context_.plugins) return;
    // Storing can fail twice: at once, when the job cannot start, and later through the
    // completion. Both end in the same notice.
    auto started = context_.plugins->store_picks(config().source, std::move(unprepared));
    error_notice_.reset();
    if (!started) {
        error_notice_ = ErrorNotice{"source-browser-pick-failed", {}, started.error().message};
        rows_changed();
        return;
    }
    // The busy marks go on once the job has started, so the early failure above has none to take
    // off.
    for (const auto& k : busy) busy_keys_.insert(k);
    rows_changed();
    QPointer<SourceBrowserPanel> self(this);
    started->then(
        [self, busy, hand_over](base::Result<std::vector<zyv::library::TrackLocation>> done) {
            if (!self) return;
            for (const auto& k : busy) self->busy_keys_.erase(k);
            if (!done) {
                self->error_notice_ =
                    ErrorNotice{"source-browser-pick-failed", {}, done.error().message};
            } else {
                // The ids have to be read back before hand_over runs: the Add to Playlist producer
                // in row_menu takes the new tracks' ids from saved_keys_.
                self->refresh_saved_keys();
                hand_over();
            }
            self->rows_changed();
        });
}

// Remembers the page and the track keys playback begins from, which back_chip_label and
// return_to_playing use later, then stores the picks and starts the player.
void SourceBrowserPanel::play_rows(std::vector<TrackItem> rows, std::size_t start,
                                   Location origin) {
    playing_location_ = std::move(origin);
    playing_keys_.clear();
    for (const auto& r : rows) playing_keys_.insert(r.key);
    std::vector<std::string> busy;
    // With a valid start just the row that will sound first shows as busy. A start past the end
    // marks every row that still has to be stored.
    if (start < rows.size()) {
        busy.push_back(rows[start].key);
    } else {
        for (const auto& r : rows)
            if (!saved_keys_.count(r.key)) busy.push_back(r.key);
    }
    // The items are built before rows is moved into prepare. The callback below works on these
    // copies and a guarded player handle, and reads nothing from the panel.
    auto items = play_items(rows);
    QPointer<services::Player> player = context_.player;
    auto plugins = context_.plugins;
    const std::string source = config().source;
    const auto db = deps_.library_db();
    prepare(std::move(rows), std::move(busy), [player, plugins, source, items, start, db] {
        if (!player) return;
        player->play_items(items, start);
        // The source's radio carries on once the played tracks run out.
        if (plugins && plugins->has_radio(source) && !items.empty()) {
            auto radio = std::make_shared<sp::RadioState>();
            radio->source = source;
            radio->library_path = db;
            // The seed is the track playback starts on, clamped to the list: start 7 with 3 items
            // gives index 2. The check for empty items above keeps size() - 1 from wrapping round.
            radio->seed = items[std::min(start, items.size() - 1)].path;
            radio->skip = radio->seed;
            player->set_queue_continuation(sp::radio_continuation(std::move(radio)));
        }
    });
}

// Leaves playing_location_ and playing_keys_ alone, so queueing from another page does not move
// the chip that leads back to where playback began.
void SourceBrowserPanel::enqueue_rows(std::vector<TrackItem> rows, bool next) {
    std::vector<std::string> busy;
    for (const auto& r : rows)
        if (!saved_keys_.count(r.key)) busy.push_back(r.key);
    auto items = play_items(rows);
    QPointer<services::Player> player = context_.player;
    prepare(std::move(rows), std::move(busy), [player, items, next] {
        if (!player) return;
        if (next) {
            player->enqueue_next(items);
        } else {
            player->enqueue_end(items);
        }
    });
}

// The window's start is used as an index into the tracks that track_rows returns, so it lands on
// the right one as long as the window's rows are all tracks.
void SourceBrowserPanel::play_from_row(std::size_t row) {
    auto window = play_window(state_.rows, row);
    if (!window) return;
    play_rows(track_rows(window->rows), window->start, state_.location);
}

// Keeps the given order and skips headings, nodes and indices past the end, so the result can be
// shorter than the input.
std::vector<TrackItem> SourceBrowserPanel::track_rows(const std::vector<std::size_t>& rows) const {
    std::vector<TrackItem> out;
    for (auto k : rows)
        if (k < state_.rows.size())
            if (const auto* t = std::get_if<TrackItem>(&state_.rows[k])) out.push_back(*t);
    return out;
}

// Tells whether the page is a node that can be played whole: not the root, not search results, and
// with at least one track loaded.
bool SourceBrowserPanel::node_actions() const {
    const auto& l = state_.location;
    if (l.query || l.path.empty() || l.path.back().query) return false;
    return std::any_of(state_.rows.begin(), state_.rows.end(),
                       [](const PageRow& r) { return std::holds_alternative<TrackItem>(r); });
}

void SourceBrowserPanel::play_page(PlayMode mode) {
    const auto& l = state_.location;
    if (l.query || l.path.empty() || l.path.back().query) return;
    // A cursor means the page has more rows to load, so the node is asked for its full track list
    // instead of playing just the loaded part.
    if (state_.cursor) {
        play_node(l.path.back().node_id, mode);
        return;
    }
    std::vector<TrackItem> tracks;
    for (const auto& r : state_.rows)
        if (const auto* t = std::get_if<TrackItem>(&r)) tracks.push_back(*t);
    if (mode == PlayMode::play) {
        play_rows(std::move(tracks), 0, l);
    } else {
        enqueue_rows(std::move(tracks), mode == PlayMode::next);
    }
}

// Fetches the node's tracks, then goes on through play_rows or enqueue_rows. The node shows as
// busy until the list arrives.
void SourceBrowserPanel::play_node(const std::string& node_id, PlayMode mode) {
    if (!context_.plugins) return;
    error_notice_.reset();
    busy_keys_.insert(node_id);
    rows_changed();
    Location origin = state_.location;
    const auto& l = state_.location;
    // The origin should be the node's own page. If that page is open, the current location serves;
    // if the node is a row here, the location that row would open is taken; if neither holds, the
    // current location stays.
    const bool own =
        !l.query && !l.path.empty() && !l.path.back().query && l.path.back().node_id == node_id;
    if (!own)
        for (std::size_t k = 0; k < state_.rows.size(); ++k)
            if (const auto* n = std::get_if<NodeItem>(&state_.rows[k]); n && n->id == node_id) {
                if (auto to = location_for_row(state_, k)) origin = *to;
                break;
            }
    QPointer<SourceBrowserPanel> self(this);
    context_.plugins->node_tracks(config().source, node_id)
        .then([self, node_id, mode, origin](base::Result<std::vector<TrackItem>> tracks) {
            if (!self) return;
            // The node's mark comes off before play_rows or enqueue_rows sets marks of its own on
            // the tracks.
            self->busy_keys_.erase(node_id);
            if (!tracks) {
                self->error_notice_ =
                    ErrorNotice{"source-browser-pick-failed", {}, tracks.error().message};
            } else if (tracks->empty()) {
                // An empty list stops here. Passed on, it would still replace the remembered
                // location and hand the player nothing to play.
                self->error_notice_ = ErrorNotice{
                    "source-browser-pick-failed", {}, "source-browser-node-empty", true};
            } else if (mode == PlayMode::play) {
                self->play_rows(std::move(*tracks), 0, origin);
            } else {
                self->enqueue_rows(std::move(*tracks), mode == PlayMode::next);
            }
            self->rows_changed();
        });
}

// The rows are taken by value because the job outlives the call. The redraw at the end lets the
// cleared notice disappear while the job runs.
void SourceBrowserPanel::save_rows(std::vector<TrackItem> rows) {
    if (!context_.plugins || rows.empty()) return;
    error_notice_.reset();
    QPointer<SourceBrowserPanel> self(this);
    context_.plugins->save_items(config().source, std::move(rows))
        .then([self](base::Result<std::uint64_t> done) {
            if (self) self->library_write_done(done, "source-browser-save-failed");
        });
    redraw();
}

void SourceBrowserPanel::unsave_rows(std::vector<TrackItem> rows) {
    if (!context_.plugins || rows.empty()) return;
    error_notice_.reset();
    sp::UnsaveGroup group;
    group.source_key = config().source;
    for (const auto& r : rows) group.keys.push_back(r.key);
    QPointer<SourceBrowserPanel> self(this);
    context_.plugins->unsave_items({std::move(group)})
        .then([self](base::Result<std::uint64_t> done) {
            if (self) self->library_write_done(done, "source-browser-unsave-failed");
        });
    redraw();
}

// On success the marks are read again from the library rather than edited by hand, so they show
// what was really written. On failure they stay as they were and the notice explains why.
void SourceBrowserPanel::library_write_done(const base::Result<std::uint64_t>& done,
                                            std::string_view failed_key) {
    if (!done)
        error_notice_ = ErrorNotice{std::string(failed_key), {}, done.error().message};
    else
        refresh_saved_keys();
    rows_changed();
}

void SourceBrowserPanel::set_kept(core::SyncedCollection collection, bool keep) {
    // One switch at a time for each collection: while its id is in syncing_ids_, a second request
    // is dropped.
    if (!context_.plugins || syncing_ids_.count(collection.id)) return;
    auto started = context_.plugins->switch_collection_sync(config().source, collection, keep);
    error_notice_.reset();
    if (!started) {
        error_notice_ =
            ErrorNotice{"source-browser-sync-failed", collection.title, started.error().message};
        rows_changed();
        return;
    }
    // The kept list is read once now that the switch has been accepted, and again when the job
    // ends.
    reload_membership();
    syncing_ids_.insert(collection.id);
    rows_changed();
    QPointer<SourceBrowserPanel> self(this);
    const std::string id = collection.id, title = collection.title;
    started->then([self, id, title](base::Result<std::uint64_t> done) {
        if (!self) return;
        self->syncing_ids_.erase(id);
        if (!done)
            self->error_notice_ =
                ErrorNotice{"source-browser-sync-failed", title, done.error().message};
        // Runs after a failure too, so the kept list follows what is stored and not what was asked
        // for.
        self->reload_membership();
        const auto& l = self->state_.location;
        // If the collection's own page is still open, it is loaded afresh, since its contents may
        // have changed. Any other page just has its rows updated.
        if (!l.query && !l.path.empty() && !l.path.back().query && l.path.back().node_id == id) {
            self->open_location(l);
            return;
        }
        self->rows_changed();
    });
}

// The bare source key stays as the label while no running source matches it.
void SourceBrowserPanel::update_source_label() {
    source_label_ = config().source;
    if (context_.plugins)
        for (const auto& s : context_.plugins->sources())
            if (s.key == config().source) source_label_ = s.label;
}

// Reads the kept collections at once and their member counts on a pool thread. The old counts are
// cleared first, so none are shown until the new ones arrive.
void SourceBrowserPanel::reload_membership() {
    const auto id = plugin_id_of(config().source);
    kept_ = id.empty() ? std::vector<core::SyncedCollection>{} : deps_.kept(id);
    update_source_label();
    member_counts_.clear();
    if (kept_.empty()) return;
    // The path, source and generation are copied on the UI thread, so the database work needs no
    // panel state.
    const auto db = deps_.library_db();
    const std::string source = config().source;
    QPointer<SourceBrowserPanel> self(this);
    const auto generation = generation_;
    QThreadPool::globalInstance()->start([self, db, source, generation] {
        std::unordered_map<std::string, std::int64_t> counts;
        if (auto conn = zyv::library::open_library_connection(db); conn && !db.empty())
            if (auto rows = zyv::library::collection_counts(*conn, source))
                for (const auto& [collection, n] : *rows) counts[collection] = n;
        QMetaObject::invokeMethod(
            self.data(),
            [self, generation, counts = std::move(counts)]() mutable {
                // The answer is dropped if generation_ has moved on since the request, which keeps
                // late counts from landing on a newer page.
                if (!self || generation != self->generation_) return;
                self->member_counts_ = std::move(counts);
                self->redraw_rows();
            },
            Qt::QueuedConnection);
    });
}

void SourceBrowserPanel::catalogue_changed() {
    // Plugins loading or going away change the catalogue too: the picker
    // lists the sources running now.
    if (!has_source()) return redraw();
    // Membership comes first because kept_at below reads the fresh kept_ list.
    reload_membership();
    refresh_saved_keys();
    // If the source has just been opened again, the second opening below is skipped. That one also
    // waits for an idle page and concerns just library pages and kept collections.
    const bool asked = recover_source();
    if (!asked && state_.idle() && (state_.location.library || kept_at(state_.location, kept_))) {
        open_location(state_.location);
        return;
    }
    redraw_rows();
    redraw();
}

// Tries the page again after a problem, once source_status reports nothing for the source. Returns
// true when it has opened the location, so the caller does not open it twice.
bool SourceBrowserPanel::recover_source() {
    if (!problem_ || !state_.idle() || !context_.plugins) return false;
    if (context_.plugins->source_status(config().source)) return false;
    open_location(state_.location);
    return true;
}

}  // namespace zyv::panels::source_browser
