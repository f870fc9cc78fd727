/*
 * Answers thumbnail look-ups from a bounded memory cache and fills it in the background. A miss
 * goes from look_up to start_fetch, is fetched and decoded on a pool thread, and comes back
 * through a queued call to land, which stores it, evicts old entries and emits changed. A
 * generation number ties each fetch to the library state it began in, so a library change turns
 * results still on their way into no-ops. The same change marks the entries stale and schedules a
 * warm-up that makes the thumbnails of album first tracks ahead of need.
 */
#include "services/thumbs/thumbs.h"

#include <malloc.h>

#include <QCoreApplication>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>

#include "core/settings/paths.h"
#include "library/projection/projection.h"
#include "library/store/library_db.h"
#include "library/store/track_queries.h"
#include "services/thumbs/remote_art.h"

namespace zyv::services {

const core::Fields<Stats>& Stats::fields() {
    static const core::Fields<Stats> f = {
        core::field("requests", &Stats::requests), core::field("starts", &Stats::starts),
        core::field("lands", &Stats::lands),       core::field("refused", &Stats::refused),
        core::field("pending", &Stats::pending),   core::field("entries", &Stats::entries),
    };
    return f;
}

// The local store is asked first, and remote art only when that gives nothing.
std::optional<ImageBytes> thumb_for_path(const ThumbDb& db, std::string_view key) {
    if (auto stored = library::thumb_get_or_make(db, key)) return stored;
    return remote_thumbnail(db, key);
}

std::vector<std::vector<TrackId>> warm_up_chunks(const std::vector<TrackId>& ids) {
    std::vector<std::vector<TrackId>> out;
    if (ids.empty()) return out;
    // Rounds up, so there are at most four chunks and the last may be short: 10 ids give a size of
    // 3 and chunks of 3, 3, 3 and 1, while 5 ids give 2, 2 and 1.
    const std::size_t size = std::max<std::size_t>(1, (ids.size() + 3) / 4);
    for (std::size_t at = 0; at < ids.size(); at += size)
        out.emplace_back(ids.begin() + std::ptrdiff_t(at),
                         ids.begin() + std::ptrdiff_t(std::min(ids.size(), at + size)));
    return out;
}

void warm_album_thumbs(const std::vector<TrackId>& ids, const std::filesystem::path& library_db,
                       const std::shared_ptr<std::atomic<bool>>& cancel, const ThumbDb& db) {
    // Each job opens its own connection, so chunks running side by side share none.
    auto conn = library::open_library_connection(library_db);
    if (!conn) return;
    for (TrackId id : ids) {
        // Checked before each track, so a cancelled job still finishes the thumbnail it is making.
        if (cancel->load()) return;
        auto paths = library::track_paths(*conn, std::span<const TrackId>(&id, 1));
        if (!paths || paths->empty()) continue;
        (void)library::thumb_get_or_make(db, paths->front());
    }
}

// Keeps a row's track when its artist or album differs from the row before. It relies on the order
// putting an album's rows next to each other: an album split by another one is listed again.
std::vector<TrackId> album_first_tracks(const Library& catalogue) {
    std::vector<TrackId> out;
    auto projection = catalogue.projection();
    auto order = catalogue.order();
    if (!projection || !order) return out;
    const library::Projection& p = *projection;
    // Pool id 0 may be a real value, so the first row is marked by this flag and not by comparing
    // it with the zeros below.
    bool first = true;
    library::PoolId artist = 0, album = 0;
    for (auto row : *order) {
        const auto a = p.album_artist.at(row), b = p.album.at(row);
        if (first || a != artist || b != album) out.push_back(p.ids.at(row));
        first = false;
        artist = a;
        album = b;
    }
    return out;
}

Thumbs::Thumbs(QPointer<Library> catalogue, ThumbsDeps deps, QObject* parent)
    : QObject(parent),
      catalogue_(std::move(catalogue)),
      deps_(std::move(deps)),
      warm_up_cancel_(std::make_shared<std::atomic<bool>>(false)) {
    // Only the parts the caller left empty get defaults. An empty db stays empty, and then nothing
    // is fetched or warmed up.
    if (!deps_.fetch) {
        deps_.fetch = [](const ThumbDb& db, const std::string& key,
                         const std::optional<RemoteItem>& item) {
            if (item) return plugin_thumbnail(db, item->source, item->key);
            return thumb_for_path(db, key);
        };
    }
    if (!deps_.run_background) {
        deps_.run_background = [](std::function<void()> job) {
            QThreadPool::globalInstance()->start(std::move(job));
        };
    }
    if (!deps_.run_later) {
        // The timer has this object as its context, so a pending call dies with it. That matters
        // because schedule_warm_up hands over a callback holding a bare this.
        deps_.run_later = [this](std::chrono::milliseconds delay, std::function<void()> f) {
            QTimer::singleShot(delay, this, std::move(f));
        };
    }
    if (deps_.library_db.empty()) deps_.library_db = core::data_dir() / "library.db";
    if (catalogue_)
        connect(catalogue_.data(), &Library::library_event, this, &Thumbs::on_library_event);
}

Thumbs::~Thumbs() {
    // Warm-up jobs share ownership of the flag, so they can read it after this object is gone and
    // stop at their next track.
    warm_up_cancel_->store(true);
}

ThumbLookup Thumbs::thumbnail(const std::string& key) {
    return look_up(key, std::nullopt);
}

ThumbLookup Thumbs::remote_item_thumbnail(const std::string& source, const std::string& key) {
    return look_up(item_key_text(source, key), RemoteItem{source, key});
}

ThumbLookup Thumbs::look_up(const std::string& key, const std::optional<RemoteItem>& item) {
    // A counter rather than a time: it orders entries by last use for evict.
    ++clock_;
    ++counts_.requests;
    // An entry with a null picture records that there is no art. While it is fresh it answers
    // missing without another fetch.
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second.last_used = clock_;
        // A stale picture keeps showing until its refresh lands.
        auto answer =
            it->second.picture ? ThumbLookup::ready(it->second.picture) : ThumbLookup::missing();
        if (!it->second.fresh) start_fetch(key, item);
        return answer;
    }
    if (!deps_.db) return ThumbLookup::missing();
    start_fetch(key, item);
    // Also the answer when start_fetch refused for lack of room. Nothing is queued then, so the
    // key is fetched only when a view asks again, for instance after the next changed.
    return ThumbLookup::loading();
}

void Thumbs::start_fetch(const std::string& key, const std::optional<RemoteItem>& item) {
    if (!deps_.db) return;
    // One fetch per key at a time, and a cap on the total so that fast scrolling can't flood the
    // pool.
    if (in_flight_.contains(key) || in_flight_.size() >= kThumbsInFlight) {
        ++counts_.refused;
        return;
    }
    ++counts_.starts;
    in_flight_.insert(key);
    QPointer<Thumbs> self(this);
    auto* app = QCoreApplication::instance();
    // The job holds copies of all it needs and never touches this object. It posts to the
    // application object, and self is tested only there, on the thread that owns the service.
    deps_.run_background(
        [self, app, key, item, db = *deps_.db, fetch = deps_.fetch, generation = generation_] {
            auto bytes = fetch(db, key, item);
            // Decoded here, never on the UI thread; art that does not decode is no art.
            SharedPicture picture = bytes ? decode_picture(*bytes) : nullptr;
            if (!app) return;
            QMetaObject::invokeMethod(
                app,
                [self, key, generation, picture = std::move(picture)]() mutable {
                    if (self) self->land(key, generation, std::move(picture));
                },
                Qt::QueuedConnection);
        });
}

// Maps a new picture to the one already held for the same id. The slots are weak, so this map
// keeps no image alive, and an expired slot is simply filled again.
SharedPicture Thumbs::shared_picture(SharedPicture picture) {
    if (!picture) return nullptr;
    auto& slot = pictures_[picture->id];
    if (auto held = slot.lock()) return held;  // identical bytes keep one image
    slot = picture;
    return picture;
}

// Call this only after the cache entry has let go of the picture. Otherwise the loop finds that
// entry and the release is never announced.
void Thumbs::release(const SharedPicture& picture) {
    if (!picture) return;
    // Still shown under another key: the renderer keeps its copy.
    for (const auto& [key, entry] : cache_)
        if (entry.picture == picture) return;
    pictures_.erase(picture->id);
    Q_EMIT picture_released(picture->id);
}

void Thumbs::land(const std::string& key, std::uint64_t generation, SharedPicture picture) {
    // The library changed since the fetch started: a newer one will come.
    if (generation != generation_) return;
    in_flight_.erase(key);
    ++counts_.lands;
    picture = shared_picture(std::move(picture));
    SharedPicture old;
    auto& entry = cache_[key];
    old = std::exchange(entry.picture, picture);
    entry.last_used = clock_;
    entry.fresh = true;
    // A refresh that brought the same bytes gets the same pointer back from shared_picture, so
    // nothing is released and the renderer's copy stays valid.
    if (old && old != entry.picture) release(old);
    evict();
    Q_EMIT changed();
}

// Drops the least recently used entries until the cache fits. The scan is linear, but after a
// landing there is normally just one entry to drop.
void Thumbs::evict() {
    while (cache_.size() > kThumbsCapacity) {
        auto oldest = std::min_element(
            cache_.begin(), cache_.end(),
            [](const auto& a, const auto& b) { return a.second.last_used < b.second.last_used; });
        // The picture is taken out and the entry erased before release, which searches the cache
        // for other users of it.
        SharedPicture picture = std::move(oldest->second.picture);
        cache_.erase(oldest);
        release(picture);
    }
}

// Only marks the entry. The refetch starts at the next look-up, which changed prompts, and the old
// picture shows until then. A key that isn't cached needs nothing.
void Thumbs::invalidate_thumbnail(const std::string& key) {
    auto it = cache_.find(key);
    if (it == cache_.end()) return;
    it->second.fresh = false;
    Q_EMIT changed();
}

Stats Thumbs::stats() const {
    Stats s = counts_;
    // These two are read from the live containers, while the other counts add up over the object's
    // life.
    s.pending = in_flight_.size();
    s.entries = cache_.size();
    return s;
}

void Thumbs::on_library_event(LibraryEvent event) {
    if (event != LibraryEvent::Changed) return;
    for (auto& [key, entry] : cache_) entry.fresh = false;
    // The bump and the clear belong together: the bump makes land ignore older fetches, and the
    // clear lets their keys be fetched again at once.
    ++generation_;
    in_flight_.clear();
    schedule_warm_up();
}

void Thumbs::schedule_warm_up() {
    // A newer ticket makes the pending one do nothing: one warm-up after a burst.
    const std::uint64_t ticket = ++warm_up_ticket_;
    deps_.run_later(kThumbsWarmUpDelay, [this, ticket] {
        if (ticket == warm_up_ticket_) warm_up();
    });
}

void Thumbs::warm_up() {
    // Stops the previous warm-up even if no new one can start below.
    warm_up_cancel_->store(true);
    if (!deps_.db || !catalogue_) return;
    if (!catalogue_->projection()) return;
    const auto ids = album_first_tracks(*catalogue_);
    // A new flag, not the old one reset: jobs of the previous warm-up still read theirs and would
    // carry on if it went back to false.
    warm_up_cancel_ = std::make_shared<std::atomic<bool>>(false);
    auto chunks = warm_up_chunks(ids);
    // What the warm-up read and decoded is free once it ends, but stays
    // resident in its threads' arenas: the last chunk to end gives it back.
    auto left = std::make_shared<std::atomic<std::size_t>>(chunks.size());
    for (auto& chunk : chunks) {
        deps_.run_background([chunk = std::move(chunk), path = deps_.library_db,
                              cancel = warm_up_cancel_, db = *deps_.db, left] {
            warm_album_thumbs(chunk, path, cancel, db);
            // fetch_sub gives the value before the subtraction, so 1 means this is the last chunk.
            // Cancelled chunks count down too, as warm_album_thumbs just returns early.
            if (left->fetch_sub(1) == 1) malloc_trim(0);
        });
    }
}

Thumbs* new_thumbnail_service(QPointer<Library> catalogue, const std::filesystem::path& data_dir,
                              QObject* parent) {
    ThumbsDeps deps;
    deps.library_db = data_dir / "library.db";  // the warm-up's own connections
    // If the database can't be opened, db stays empty and the service still works, answering
    // missing to each look-up.
    if (auto conn = library::open_thumbs_db(data_dir / "thumbs.db"))
        deps.db = std::make_shared<library::ThumbCache>(std::move(*conn));
    return new Thumbs(std::move(catalogue), std::move(deps), parent);
}

}  // namespace zyv::services
