/*
 * Answers a query with group hits followed by track hits, and later says which tracks an index
 * into that combined list stands for. find_results builds a Results; play_rows and
 * chosen_track_ids read it back with a projection and a row order, taking indices below
 * groups.size() as groups and the rest as tracks shifted by that count. A scope is expanded once
 * into ScopeSets and travels inside the Results, so a group opened later keeps to the same tracks.
 * Selection holds bare indices and learns the number of results from the total given to its calls.
 */
#include "app/quick_play/quick_play_results.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

#include <oneapi/tbb/task_arena.h>
#include <oneapi/tbb/task_group.h>

#include "library/projection/search.h"
#include "library/projection/visibility.h"

namespace zyv::quick_play {

namespace {

// One track in scope is enough to admit its album artist and its album, so a group hit can be
// tested by a set lookup without walking its rows.
ScopeSets scope_sets(const Projection& p, const QuickPlayScope& scope) {
    ScopeSets sets;
    sets.in_scope.assign(p.row_count(), 0);
    const std::unordered_set<TrackId> ids(scope.ids.begin(), scope.ids.end());
    // An empty id list leaves each row uncovered and both sets empty, so such a scope gives no
    // results, unlike a null scope, which filters nothing.
    if (ids.empty()) return sets;
    for (RowIndex row = 0; row < p.row_count(); ++row) {
        if (!ids.contains(p.ids[row])) continue;
        sets.in_scope[row] = 1;
        sets.artists.insert(p.album_artist[row]);
        sets.albums.insert({p.album_artist[row], p.album[row]});
    }
    return sets;
}

// An album hit must match on the artist as well, which keeps apart two artists' albums that share
// an album id.
bool in_group(const Projection& p, const GroupHit& hit, RowIndex row) {
    if (p.album_artist[row] != hit.album_artist) return false;
    return hit.kind == GroupHit::Kind::artist || p.album[row] == hit.album;
}

// `from` must not exceed the number of tracks; play_rows ensures it by checking the index first.
// With 1500 tracks, from 800 and cap 1000, the end is 1500 and 700 rows come back.
std::vector<RowIndex> track_hits(const Results& r, std::size_t from, std::size_t cap) {
    const auto& rows = *r.tracks;
    const std::size_t end = std::min(rows.size(), from + cap);
    return {rows.begin() + std::ptrdiff_t(from), rows.begin() + std::ptrdiff_t(end)};
}

}  // namespace

void shuffle_rows(std::vector<RowIndex>& rows, std::uint64_t seed) {
    // Zero would stay zero through the shifts and every pick would be row 0. Forcing the bit means
    // that seeds 6 and 7 give the same permutation.
    std::uint64_t x = seed | 1;
    // The first n rows are still unplaced; one of them, possibly the last itself, is swapped to
    // the end of that stretch before it shrinks.
    for (std::size_t n = rows.size(); n >= 2; --n) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        std::swap(rows[n - 1], rows[x % n]);
    }
}

Results find_results(const Projection& p, const std::vector<RowIndex>& order,
                     std::string_view query, const QuickPlayScope* scope, std::uint64_t seed,
                     const TrackSearch* wider) {
    Results out;
    if (scope) out.scope = scope_sets(p, *scope);
    const ScopeSets* sets = out.scope ? &*out.scope : nullptr;
    auto tracks = std::make_shared<std::vector<RowIndex>>();
    // This path leaves out.search without rows, so a following query is not narrowed from it but
    // searches the whole projection.
    if (query.empty()) {
        if (!sets) {
            *tracks = order;
            shuffle_rows(*tracks, seed);
        } else {
            for (RowIndex row : order)
                if (sets->covers(row)) tracks->push_back(row);
        }
        out.tracks = std::move(tracks);
        return out;
    }
    // The album and artist hits are found beside the track search, so a
    // keystroke waits on the longer of the two rather than on both. Each side
    // keeps to its own tasks while it waits: a side that fills one of the
    // projection's caches never takes up the other's work under its lock.
    std::vector<library::AlbumArtistListEntry> artists;
    std::vector<library::AlbumListEntry> albums;
    tbb::task_group side;
    side.run([&] {
        tbb::this_task_arena::isolate([&] {
            artists = library::search_album_artists(p, query, kArtistHits);
            albums = library::search_albums(p, query, kAlbumHits);
        });
    });
    // A query typed on from the last one finds its tracks among that one's.
    auto hits = std::make_shared<std::vector<RowIndex>>();
    // The isolation matches the one in the side task: while this search waits on its inner tasks,
    // this thread cannot pick up the side task.
    tbb::this_task_arena::isolate([&] {
        if (wider && wider->rows && library::query_narrows(query, wider->query))
            *hits =
                library::search_row_set_within(p, query, library::now_unix_seconds(), *wider->rows);
        else
            *hits = library::search_row_set(p, query);
    });
    // The side task writes artists and albums by reference, so neither may be read before this
    // wait returns.
    side.wait();
    // The scope filters hits that are already capped: six artists found with two of them in scope
    // give two groups, and no further artists are fetched to fill up.
    for (std::size_t i = 0; i < std::min(artists.size(), kArtistHits); ++i)
        if (!sets || sets->artists.contains(artists[i].album_artist))
            out.groups.push_back(
                {GroupHit::Kind::artist, artists[i].album_artist, 0, artists[i].first_row});
    for (std::size_t i = 0; i < std::min(albums.size(), kAlbumHits); ++i)
        if (!sets || sets->albums.contains({albums[i].album_artist, albums[i].album}))
            out.groups.push_back({GroupHit::Kind::album, albums[i].album_artist, albums[i].album,
                                  albums[i].first_row});
    // The rows are kept before the scope is applied, so they can serve a later query whatever its
    // scope. This copy of the pointer must be taken before hits is moved into out.tracks below.
    out.search = {std::string(query), hits};
    if (sets) {
        std::copy_if(hits->begin(), hits->end(), std::back_inserter(*tracks),
                     [&](RowIndex row) { return sets->covers(row); });
        out.tracks = std::move(tracks);
    } else {
        out.tracks = std::move(hits);
    }
    return out;
}

std::vector<RowIndex> group_rows(const Projection& p, const std::vector<RowIndex>& order,
                                 const GroupHit& hit, const ScopeSets* scope, std::size_t cap) {
    std::vector<RowIndex> out;
    for (RowIndex row : order) {
        if (out.size() >= cap) break;
        // A row number beyond the projection is skipped before in_group would index the columns
        // with it.
        if (row >= p.row_count() || !in_group(p, hit, row)) continue;
        if (scope && !scope->covers(row)) continue;
        out.push_back(row);
    }
    return out;
}

std::vector<RowIndex> play_rows(const Results& results, const Projection& p,
                                const std::vector<RowIndex>& order, std::size_t index) {
    if (index >= results.total()) return {};
    const ScopeSets* scope = results.scope ? &*results.scope : nullptr;
    if (index < results.groups.size())
        return group_rows(p, order, results.groups[index], scope, kPlayCap);
    // With 3 groups, index 5 starts at track 2. The check against total() above keeps the
    // subtraction and the start within the tracks.
    return track_hits(results, index - results.groups.size(), kPlayCap);
}

std::vector<TrackId> chosen_track_ids(const Results& results, const Projection& p,
                                      const std::vector<RowIndex>& order,
                                      const std::set<std::size_t>& selection) {
    const ScopeSets* scope = results.scope ? &*results.scope : nullptr;
    std::vector<TrackId> out;
    std::unordered_set<TrackId> seen;
    auto take = [&](RowIndex row) {
        if (row < p.row_count() && seen.insert(p.ids[row]).second) out.push_back(p.ids[row]);
    };
    for (std::size_t index : selection) {
        // The set runs in ascending order, so the first index beyond the results ends the walk.
        if (index >= results.total()) break;
        if (index < results.groups.size()) {
            // Groups are expanded without a cap because repeats are dropped afterwards: an artist
            // selected along with one of its albums counts the shared tracks once towards
            // kPlayCap.
            for (RowIndex row : group_rows(p, order, results.groups[index], scope, SIZE_MAX))
                take(row);
        } else {
            take((*results.tracks)[index - results.groups.size()]);
        }
    }
    if (out.size() > kPlayCap) out.resize(kPlayCap);
    return out;
}

bool Selection::move_cursor(long delta, std::size_t total) {
    if (total == 0) return false;
    const long last = long(total) - 1;
    // The sum is signed so that moving up from 0 gives -1 and clamps to 0 instead of wrapping
    // round.
    const auto next = std::size_t(std::clamp(long(cursor) + delta, 0L, last));
    // A cursor already stopped at an end still counts as a change when several results are
    // selected, since the move reduces them to one.
    if (next == cursor && selected.size() == 1) return false;
    cursor = next;
    anchor = next;
    selected = {next};
    return true;
}

bool Selection::click_select(std::size_t index, bool shift, bool ctrl, std::size_t total) {
    if (index >= total) return false;
    if (shift) {
        // Shift leaves the anchor in place, so successive clicks measure from the same result:
        // anchor 2 and a click on 5 select 2 to 5, then a click on 0 selects 0 to 2.
        const std::size_t from = anchor.value_or(index);
        std::set<std::size_t> range;
        for (std::size_t i = std::min(from, index); i <= std::max(from, index); ++i)
            range.insert(i);
        if (ctrl)
            selected.insert(range.begin(), range.end());
        else
            selected = std::move(range);
    } else if (ctrl) {
        if (!selected.erase(index)) selected.insert(index);
        anchor = index;
    } else {
        selected = {index};
        anchor = index;
    }
    // Ctrl may have removed the last selected result; the cursor then stays where it was.
    if (selected.empty()) return true;
    if (selected.contains(index)) {
        cursor = index;
        return true;
    }
    // The selected index nearest the click; the lower one on a tie.
    auto above = selected.lower_bound(index);
    if (above == selected.end()) {
        cursor = *selected.rbegin();
    } else if (above == selected.begin()) {
        cursor = *above;
    } else {
        const std::size_t below = *std::prev(above);
        // After Ctrl removes 6 from {3, 6, 8}, 3 is three away and 8 is two away, so the cursor
        // goes to 8.
        cursor = index - below <= *above - index ? below : *above;
    }
    return true;
}

bool Selection::select_all(std::size_t total) {
    if (total == 0) return false;
    selected.clear();
    for (std::size_t i = 0; i < total; ++i) selected.insert(i);
    // The cursor is left alone, while a following Shift click ranges from the first result.
    anchor = 0;
    return true;
}

}  // namespace zyv::quick_play
