#include "library/projection/projection_load.h"

#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_group.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "base/thread.h"
#include "library/projection/enrichment_reads.h"
#include "library/projection/projection_builder.h"
#include "library/projection/projection_merge.h"
#include "library/projection/visibility.h"
#include "library/store/library_db.h"
#include "library/store/track_queries.h"
#include "library/store/track_rows.h"
#include "library/track_meta/title_sort.h"

namespace zyv::library {
namespace {

// New title-sort arenas: each row's own text first, then the map's, else
// empty. None when a push hits the ceiling (the old arenas stay).
template <class OwnText>
std::optional<std::pair<StringArena, StringArena>> rebuild_title_sorts(
    const std::vector<TrackId>& ids, const std::unordered_map<std::int64_t, std::string>& map,
    OwnText own) {
    StringArena raw;
    StringArena folded;
    for (std::size_t r = 0; r < ids.size(); ++r) {
        std::string_view text = own(r);
        if (text.empty()) {
            if (auto it = map.find(ids[r]); it != map.end()) text = it->second;
        }
        if (!arena_push(raw, text) || !arena_push_folded(folded, text)) return std::nullopt;
    }
    return std::pair{std::move(raw), std::move(folded)};
}

// Frees what it is handed on threads of its own while the load goes on:
// the loader parts' pools are hundreds of thousands of small blocks, which
// would otherwise wait for the merge's end and then hold up its return.
// Things are freed one at a time, in the order handed; those the threads
// have not reached when the releaser is destroyed are freed there on the
// worker pool, idle by then, rather than one after another while the load's
// return waits. Without a thread, things are freed as handed over.
class Releaser {
public:
    explicit Releaser(unsigned threads) {
        try {
            for (unsigned t = 0; t < threads; ++t)
                threads_.push_back(base::spawn_named("zyv-proj-free", [this] { run(); }));
        } catch (const std::system_error&) {
        }
    }
    ~Releaser() {
        std::deque<std::shared_ptr<void>> rest;
        {
            std::lock_guard guard(lock_);
            done_ = true;
            rest = std::exchange(queue_, {});
        }
        wake_.notify_all();
        tbb::parallel_for(std::size_t{0}, rest.size(), [&](std::size_t i) { rest[i].reset(); });
    }
    Releaser(const Releaser&) = delete;
    Releaser& operator=(const Releaser&) = delete;

    template <class T>
    void hand(T&& garbage) {
        if (threads_.empty()) return;  // freed here, as `garbage` goes
        auto owned = std::make_shared<std::decay_t<T>>(std::forward<T>(garbage));
        {
            std::lock_guard guard(lock_);
            queue_.push_back(std::move(owned));
        }
        wake_.notify_one();
    }

    /// Each element as a thing of its own.
    template <class T>
    void hand_each(std::vector<T>&& garbage) {
        for (auto& g : garbage) hand(std::move(g));
    }

private:
    void run() {
        std::unique_lock guard(lock_);
        while (true) {
            wake_.wait(guard, [&] { return done_ || !queue_.empty(); });
            if (queue_.empty()) return;
            std::shared_ptr<void> next = std::move(queue_.front());
            queue_.pop_front();
            guard.unlock();
            next.reset();
            guard.lock();
        }
    }

    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<void>> queue_;
    bool done_ = false;
    std::vector<std::jthread> threads_;  // last: joined before the queue goes
};

// What a full load reads from the side tables, read on a connection of its
// own while the loaders run: the calling thread waits for parts meanwhile.
struct SideTables {
    SortNameMap artist_sorts;
    SortNameMap album_sorts;
    std::unordered_map<std::int64_t, std::string> title_sorts;
    std::unordered_map<TrackId, std::uint32_t> plays;
    std::unordered_map<TrackId, CueRange> cues;
};

base::Result<SideTables> read_side_tables(const std::filesystem::path& db) {
    auto open = open_library_connection(db);
    if (!open) return base::fail(open.error());
    sqlite::Connection& conn = *open;
    SideTables t;
    std::optional<base::Error> failed;
    // Each table into its field; the first failure ends the reading.
    auto read = [&](auto table, auto& into) {
        if (failed) return;
        auto r = table(conn);
        if (r)
            into = std::move(*r);
        else
            failed = r.error();
    };
    read(artist_sort_names, t.artist_sorts);
    read(album_sort_names, t.album_sorts);
    read(load_title_sorts, t.title_sorts);
    read(play_counts, t.plays);
    read(cue_ranges_by_track, t.cues);
    if (failed) return base::fail(std::move(*failed));
    return t;
}

void use_artist_sort_names(Projection& p, const SortNameMap& map) {
    if (map.empty()) return;
    p.search_index_cache.reset();
    pool_apply_sort_names(p.artist_pool, map);
    pool_apply_sort_names(p.album_artist_pool, map);
}

void use_album_sort_names(Projection& p, const SortNameMap& map) {
    if (map.empty()) return;
    p.search_index_cache.reset();
    pool_apply_sort_names(p.album_pool, map);
}

void use_title_sorts(Projection& p, const std::unordered_map<std::int64_t, std::string>& map) {
    if (map.empty()) return;
    p.search_index_cache.reset();
    auto rebuilt = rebuild_title_sorts(p.ids, map, [&](std::size_t r) {
        return p.title_sorts ? arena_str(p.title_sorts->raw, r) : std::string_view();
    });
    if (rebuilt) p.title_sorts = TitleSorts{std::move(rebuilt->first), std::move(rebuilt->second)};
}

void use_play_counts(Projection& p, const std::unordered_map<TrackId, std::uint32_t>& map) {
    if (map.empty()) return;
    for (RowIndex r = 0; r < p.row_count(); ++r)
        if (auto it = map.find(p.ids[r]); it != map.end()) p.plays.set_exclusive(r, it->second);
}

void use_cue_ranges(Projection& p, const std::unordered_map<TrackId, CueRange>& map) {
    if (map.empty()) return;
    for (RowIndex r = 0; r < p.row_count(); ++r)
        if (auto it = map.find(p.ids[r]); it != map.end()) p.cue_ranges[r] = it->second;
}

}  // namespace

base::Result<> load_track_rows(sqlite::Connection& conn, const std::vector<TrackId>& ids,
                               ProjectionBuilder& builder) {
    for (TrackId id : ids) {
        auto r = for_each_track_row(conn, id - 1, id,
                                    [&](const TrackRow& row) { push_track_row(builder, row); });
        if (!r) return r;
    }
    return {};
}

base::Result<ProjectionBuilder> load_track_rows_range(const std::filesystem::path& db, TrackId lo,
                                                      TrackId hi, bool fold_case) {
    auto conn = open_library_connection(db);
    if (!conn) return base::fail(conn.error());
    ProjectionBuilder builder = new_projection_builder(fold_case);
    auto r = for_each_track_row(*conn, lo, hi,
                                [&](const TrackRow& row) { push_track_row(builder, row); });
    if (!r) return base::fail(r.error());
    return builder;
}

std::vector<std::pair<TrackId, TrackId>> load_ranges(TrackId max_id, unsigned threads) {
    if (threads == 0) std::abort();  // broken precondition
    const TrackId chunk = (max_id + threads - 1) / static_cast<TrackId>(threads);
    std::vector<std::pair<TrackId, TrackId>> ranges;
    for (unsigned k = 0; k < threads; ++k) {
        const TrackId lo = static_cast<TrackId>(k) * chunk;
        ranges.emplace_back(lo, std::min(lo + chunk, max_id));
    }
    return ranges;
}

std::size_t load_part_count(TrackId max_id, unsigned threads) {
    // Several ranges per loader, handed out in order: the merge takes the
    // first parts while later ones still load, and a loader that finishes
    // early takes more. A range is kept large enough that its statement's
    // set-up stays small beside its rows.
    constexpr TrackId kLeastIds = 4096;
    constexpr unsigned kPerLoader = 4;
    const auto by_size = static_cast<std::size_t>(std::max<TrackId>(1, max_id / kLeastIds));
    return std::clamp<std::size_t>(by_size, threads, std::size_t{threads} * kPerLoader);
}

base::Result<Projection> load_projection_parallel(const std::filesystem::path& db, unsigned threads,
                                                  bool fold_case) {
    if (threads == 0) std::abort();  // broken precondition
    TrackId max_id = 0;
    {
        auto conn = open_library_connection(db);
        if (!conn) return base::fail(conn.error());
        auto m = max_track_id(*conn);
        if (!m) return base::fail(m.error());
        max_id = *m;
    }
    const auto ranges =
        load_ranges(max_id, static_cast<unsigned>(load_part_count(max_id, threads)));
    // Filled by the loaders in any order, taken by the merge in range order.
    std::vector<std::optional<base::Result<ProjectionBuilder>>> results(ranges.size());
    std::mutex lock;
    std::condition_variable arrived;
    std::atomic<std::size_t> next{0};
    auto deliver = [&](std::size_t k, base::Result<ProjectionBuilder> r) {
        {
            std::lock_guard guard(lock);
            results[k] = std::move(r);
        }
        arrived.notify_one();
    };
    auto loader = [&] {
        std::optional<base::Result<sqlite::Connection>> conn;
        // Entries of each pool in this loader's part before: the next part's
        // indexes start about that large instead of growing by rehashes.
        std::size_t entries[8] = {};
        for (std::size_t k; (k = next.fetch_add(1)) < ranges.size();) {
            try {
                if (!conn) conn = open_library_connection(db);
                if (!*conn) {
                    deliver(k, base::fail((*conn).error()));
                    continue;
                }
                ProjectionBuilder builder = new_projection_builder(fold_case);
                std::size_t i = 0;
                for (auto pool : builder_pools) (builder.*pool).index.reserve(entries[i++]);
                auto r =
                    for_each_track_row(**conn, ranges[k].first, ranges[k].second,
                                       [&](const TrackRow& row) { push_track_row(builder, row); });
                i = 0;
                for (auto pool : builder_pools) entries[i++] = (builder.*pool).size();
                if (!r)
                    deliver(k, base::fail(r.error()));
                else
                    deliver(k, std::move(builder));
            } catch (const std::exception& e) {
                deliver(k, base::fail(std::string("projection loader failed: ") + e.what()));
            }
        }
    };
    std::vector<std::jthread> loaders;
    loaders.reserve(threads);
    try {
        for (unsigned t = 0; t < threads; ++t)
            loaders.push_back(base::spawn_named("zyv-proj-load", loader));
    } catch (const std::system_error& e) {
        // The loaders already started take every range between them.
        if (loaders.empty())
            return base::fail(std::string("projection loader could not start: ") + e.what());
    }
    // One thread alone was still freeing parts when the search index was
    // done, two at times.
    Releaser releaser(3);
    auto merge = std::make_unique<ProjectionMerge>(fold_case, static_cast<std::size_t>(max_id),
                                                   ranges.size());
    const auto side = read_side_tables(db);
    std::optional<base::Error> failed;
    for (std::size_t k = 0; k < ranges.size(); ++k) {
        std::optional<base::Result<ProjectionBuilder>> part;
        {
            std::unique_lock guard(lock);
            arrived.wait(guard, [&] { return results[k].has_value(); });
            part = std::move(results[k]);
            results[k].reset();
        }
        if (!*part) {
            // The first error in range order; the loaders stop taking ranges.
            failed = part->error();
            next.store(ranges.size());
            break;
        }
        merge->add(std::move(**part));
        releaser.hand_each(merge->take_spent_parts());
    }
    loaders.clear();  // joined
    if (failed) return base::fail(std::move(*failed));
    Projection p = merge->finish();
    // What the merge still holds (the last parts, its pools' indexes and
    // counts) is freed beside the enrichment and the search index rather than
    // before them, a part or a pool at a time.
    releaser.hand_each(merge->take_spent_parts());
    releaser.hand_each(merge->take_pools());
    releaser.hand(std::move(merge));
    if (!side) return base::fail(side.error());
    use_artist_sort_names(p, side->artist_sorts);
    use_album_sort_names(p, side->album_sorts);
    use_title_sorts(p, side->title_sorts);
    use_play_counts(p, side->plays);
    use_cue_ranges(p, side->cues);
    // The first keystroke should not wait for the search index, nor for the
    // album and album-artist lists its group hits come from.
    tbb::task_group lists;
    lists.run([&] {
        (void)albums_in_name_order(p);
        (void)album_artists_in_name_order(p);
    });
    (void)search_index(p);
    lists.wait();
    return p;
}

base::Result<ProjectionBuilder> build_projection(sqlite::Connection& conn, std::vector<TrackId> ids,
                                                 bool fold_case) {
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    ProjectionBuilder b = new_projection_builder(fold_case);
    if (auto r = load_track_rows(conn, ids, b); !r) return base::fail(r.error());
    if (b.row_count() == 0) return b;
    auto artists = artist_sort_names(conn);
    if (!artists) return base::fail(artists.error());
    builder_apply_sort_names(b.artist_pool, *artists);
    builder_apply_sort_names(b.album_artist_pool, *artists);
    auto albums = album_sort_names(conn);
    if (!albums) return base::fail(albums.error());
    builder_apply_sort_names(b.album_pool, *albums);

    std::unordered_map<std::int64_t, std::string> meta;
    for (TrackId id : b.ids) {
        auto st = conn.cached("SELECT title_sort FROM track_meta WHERE track_id = ?1");
        if (!st) return base::fail(st.error());
        if (auto r = (*st)->bind(1, id); !r) return base::fail(r.error());
        auto row = (*st)->step();
        if (!row) return base::fail(row.error());
        if (*row && !(*st)->text(0).empty()) meta.emplace(id, std::string((*st)->text(0)));
    }
    if (!meta.empty()) {
        auto rebuilt = rebuild_title_sorts(
            b.ids, meta, [&](std::size_t r) { return arena_str(b.title_sorts, r); });
        if (rebuilt) {
            b.title_sorts = std::move(rebuilt->first);
            b.folded_title_sorts = std::move(rebuilt->second);
        }
    }
    return b;
}

}  // namespace zyv::library
