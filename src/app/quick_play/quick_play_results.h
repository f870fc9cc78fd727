#pragma once
// What quick play finds and plays, without Qt: the hits of one query (album
// artists, albums, then tracks) over a projection and the catalogue's row
// order, the tracks a hit stands for, and the selection over the results.
// Plain C++; any thread (a search runs on a worker, the rest on the UI
// thread), one thread at a time per object.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "library/projection/projection.h"

namespace zyv::quick_play {

using library::PoolId;
using library::Projection;
using library::RowIndex;
using library::TrackId;

inline constexpr std::size_t kArtistHits = 6;
inline constexpr std::size_t kAlbumHits = 8;
/// The most tracks one play or one menu takes.
inline constexpr std::size_t kPlayCap = 1000;

/// An album artist or an (album artist, album) pair among the results.
struct GroupHit {
    enum class Kind : std::uint8_t { artist, album };
    Kind kind = Kind::artist;
    PoolId album_artist = 0;
    PoolId album = 0;  // albums only
    RowIndex cover_row = 0;
    bool operator==(const GroupHit&) const = default;
};

/// A labelled list of tracks the search keeps to.
struct QuickPlayScope {
    std::string label;
    std::vector<TrackId> ids;
};

/// What of the projection a scope covers.
struct ScopeSets {
    std::set<PoolId> artists;
    std::set<std::pair<PoolId, PoolId>> albums;
    std::vector<std::uint8_t> in_scope;  // per projection row
    bool covers(RowIndex row) const { return row < in_scope.size() && in_scope[row] != 0; }
};

/// A query's track search as the projection's search answered it, before any
/// scope: a later query that narrows it is looked for among its rows.
struct TrackSearch {
    std::string query;
    std::shared_ptr<const std::vector<RowIndex>> rows;  // none for an empty query
};

/// The results of one refresh: group hits, then track hits.
struct Results {
    std::vector<GroupHit> groups;
    std::shared_ptr<const std::vector<RowIndex>> tracks = std::make_shared<std::vector<RowIndex>>();
    std::optional<ScopeSets> scope;
    TrackSearch search;
    std::size_t total() const { return groups.size() + tracks->size(); }
};

/// Permutes `rows` by the xorshift walk from `seed` (its lowest bit forced on).
void shuffle_rows(std::vector<RowIndex>& rows, std::uint64_t seed);

/// The hits of `query` (passed to the projection's searches unchanged):
/// every row of `order` shuffled for an empty query without a scope, the
/// scope's rows in `order` for an empty query with one; else the first six
/// album artists and eight albums, then the matching tracks, each kept to
/// the scope when one is given. `wider`: an earlier search on the same
/// projection, whose rows are all that are tested when `query` narrows its
/// query (the answer is the same).
Results find_results(const Projection& p, const std::vector<RowIndex>& order,
                     std::string_view query, const QuickPlayScope* scope, std::uint64_t seed,
                     const TrackSearch* wider = nullptr);

/// The rows of a group hit in `order`, kept to the scope, at most `cap`.
std::vector<RowIndex> group_rows(const Projection& p, const std::vector<RowIndex>& order,
                                 const GroupHit& hit, const ScopeSets* scope, std::size_t cap);

/// What playing result `index` queues: a group's rows, or the track hits from
/// it on; at most kPlayCap. Empty for an index beyond the results.
std::vector<RowIndex> play_rows(const Results& results, const Projection& p,
                                const std::vector<RowIndex>& order, std::size_t index);

/// The ids of the selected results in index order (a group's every row),
/// repeats dropped, at most kPlayCap.
std::vector<TrackId> chosen_track_ids(const Results& results, const Projection& p,
                                      const std::vector<RowIndex>& order,
                                      const std::set<std::size_t>& selection);

/// The cursor, anchor and selection over `total` results.
struct Selection {
    std::set<std::size_t> selected{0};
    std::size_t cursor = 0;
    std::optional<std::size_t> anchor = 0;

    /// Back to the state of a fresh refresh.
    void reset() { *this = Selection{}; }
    /// Moves the cursor by `delta` (clamped), selecting it alone; false when
    /// nothing changed.
    bool move_cursor(long delta, std::size_t total);
    /// A click with Shift and/or Ctrl held; false for an index beyond the results.
    bool click_select(std::size_t index, bool shift, bool ctrl, std::size_t total);
    bool select_all(std::size_t total);
};

}  // namespace zyv::quick_play
