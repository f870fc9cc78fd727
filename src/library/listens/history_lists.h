#pragma once
// The lists of the history panel and the statistics window: recent plays,
// most played tracks, never-played tracks, and the look-up of local tracks
// by artist, album or genre name. Read-only.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "library/listed_track.h"
#include "library/listens/top_lists.h"
#include "library/projection/filter_set.h"
#include "library/projection/query_terms.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

/// One listed track. A row whose track is gone shows the listen's copies.
struct HistoryRow : ListedTrack {
    std::int64_t track_id = 0;
    std::int64_t plays = 0;           // 1 for a single play, 0 for never-played rows
    std::int64_t last_played_at = 0;  // 0 for never-played rows
    std::string path;
    bool remote_live = false;  // a station: its plays group by the song on air
    std::string source;
};

/// Orders of never_played: 0 album order, else the column named.
enum class NeverPlayedSort : std::uint8_t {
    Album = 0,
    Title = 1,
    Artist = 2,
    AlbumName = 3,
    Year = 4,
    Duration = 5,
    Rating = 6,
    Added = 7,
};

/// Plays in [from, to), newest first (same second: newest row first).
base::Result<std::vector<HistoryRow>> recent_listens(sqlite::Connection& conn, std::int64_t from,
                                                     std::int64_t to, std::int64_t limit);
/// Where a page of recent listens stops: the (played_at, listen id) of the
/// last listen taken. The first page starts above every listen.
struct ListenCursor {
    std::int64_t played_at = std::numeric_limits<std::int64_t>::max();
    std::int64_t listen_id = std::numeric_limits<std::int64_t>::max();
    friend bool operator==(const ListenCursor&, const ListenCursor&) = default;
};

/// One page of the history panel's recent list.
struct ListenPage {
    std::vector<HistoryRow> entries;
    bool more = false;    // the limit was reached: a later page may hold more
    ListenCursor cursor;  // of the last listen taken; the given one when none was
};

/// The search a page is read under: terms against each listen's facts, then
/// the filter (with `fold_case`). No terms and an empty filter take every listen.
struct ListenSearch {
    std::vector<QueryTerm> terms;
    FilterSet filter;
    bool fold_case = true;
};

/// Listens older than `cursor`, newest first, that pass `search`, at most
/// `limit`. Rows are read one by one and the search applied while reading,
/// so a narrow search over a long history reads on until the page is full.
/// A failing statement or row gives the error and no entries.
base::Result<ListenPage> recent_listens(sqlite::Connection& conn, ListenCursor cursor,
                                        std::size_t limit, const ListenSearch& search);
/// Tracks played at least twice in [from, to), most plays first.
base::Result<std::vector<HistoryRow>> top_tracks_between(sqlite::Connection& conn,
                                                         std::int64_t from, std::int64_t to,
                                                         std::int64_t limit);
/// The same over every listen, from the kept tallies (listen_tallies.h);
/// equal plays and latest listen are ordered by track.
base::Result<std::vector<HistoryRow>> top_tracks_all_time(sqlite::Connection& conn,
                                                          std::int64_t limit);
/// `top_tracks_between` again, counting listens per track before any is
/// joined to its track: several times quicker over a large part of the
/// record, the same rows (equal plays and latest listen ordered by track).
base::Result<std::vector<HistoryRow>> top_tracks_in_period(sqlite::Connection& conn,
                                                           std::int64_t from, std::int64_t to,
                                                           std::int64_t limit);
/// All time, most plays first.
base::Result<std::vector<HistoryRow>> top_tracks(sqlite::Connection& conn, std::int64_t limit);
/// Local tracks without a listen.
base::Result<std::vector<HistoryRow>> never_played(sqlite::Connection& conn, NeverPlayedSort sort,
                                                   bool descending, std::int64_t limit);
/// Ids of local tracks whose artist, album or genre is `name`, in album
/// order, at most `limit` (a limit of 0 gives none).
base::Result<std::vector<std::int64_t>> local_track_ids_matching(sqlite::Connection& conn,
                                                                 TopListKind facet,
                                                                 std::string_view name,
                                                                 std::uint64_t limit, bool fold);

}  // namespace zyv::library
