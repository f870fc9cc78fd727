/*
 * Reads listening history as lists of HistoryRow: recent listens, most played tracks and local
 * tracks never played, plus the ids of local tracks matching a name. The list queries produce the
 * same 18 columns in the same order, which read_row decodes by position. Most go through
 * history_rows, which reads the whole result, while the paged recent_listens steps its statement
 * itself so it can filter and stop early. Listens are left-joined to tracks, so a listen outlives
 * its track's row. Genre matching uses the process-wide alias table and never touches the stored
 * folds.
 */
#include "library/listens/history_lists.h"

#include <algorithm>
#include <limits>

#include "library/genre/genre_aliases.h"
#include "library/genre/genre_split.h"
#include "library/projection/search.h"
#include "library/sqlite/error.h"
#include "library/store/query_helpers.h"
#include "library/unicode_text.h"

namespace zyv::library {
namespace {

// Columns 3 to 17: the track's current values, the listen's copies when the
// row is gone; a station's song comes from the listen.
constexpr const char* kColumns =
    "CASE WHEN t.remote_live THEN l.title ELSE COALESCE(t.title, l.title) END, "
    "CASE WHEN t.remote_live THEN l.artist ELSE COALESCE(t.artist, l.artist) END, "
    "CASE WHEN t.remote_live THEN l.album ELSE COALESCE(t.album, l.album) END, "
    "COALESCE(t.album_artist, ''), COALESCE(t.year, 0), COALESCE(t.genre, ''), "
    "COALESCE(t.duration_ms, 0), "
    "COALESCE(t.codec, ''), COALESCE(t.bitrate, 0), COALESCE(t.sample_rate, 0), "
    "COALESCE(t.bit_depth, 0), "
    "COALESCE(t.rating, 0), COALESCE(t.path, l.path), COALESCE(t.remote_live, 0), "
    "COALESCE(t.source, l.source)";

// For an ordinary track, or one whose row is gone, both CASE parts are NULL and the track id alone
// forms the group. For a live station the listen's artist and title join in, so each song is
// counted by itself.
constexpr const char* kGroupKey =
    "l.track_id, CASE WHEN t.remote_live THEN l.artist END, CASE WHEN t.remote_live THEN l.title "
    "END";

constexpr const char* kAlbumOrder = "album_artist, album, disc_no, track_no";

// SQLite takes a signed limit and reads a negative one as no limit, so larger unsigned values are
// cut to this before the cast.
constexpr auto kMaxLimit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());

base::Error conversion(const sqlite::Statement& st, int column) {
    return sqlite::make_error(
        sqlite::ErrorKind::OutOfRange,
        "value out of range in column " + std::string(st.column_name(column)));
}

// Unsigned targets are checked against their range: a year of 70,000 or -1 is an error, not a
// wrapped value. Signed targets are cast unchecked, which loses nothing for the 64-bit type used
// in this code.
template <class T>
base::Result<T> number(const sqlite::Statement& st, int column) {
    auto v = st.integer(column);
    if (!v) return base::fail(v.error());
    if constexpr (std::is_signed_v<T>) {
        return static_cast<T>(*v);
    } else {
        // The sign is tested first because the cast would turn a negative number into a huge
        // positive one.
        if (*v < 0 || static_cast<std::uint64_t>(*v) > std::numeric_limits<T>::max()) {
            return base::fail(conversion(st, column));
        }
        return static_cast<T>(*v);
    }
}

// Refuses NULL, numbers and blobs, so a value of the wrong type is reported with its column name
// and not passed on as converted text.
base::Result<std::string> strict_text(const sqlite::Statement& st, int column) {
    if (st.storage(column) != sqlite::Storage::Text) {
        return base::fail(
            sqlite::make_error(sqlite::ErrorKind::InvalidColumnType,
                               "column " + std::string(st.column_name(column)) + " is not text"));
    }
    return std::string(st.text(column));
}

// Stores the value of `expr` in `target`, or returns its error from the enclosing function. The
// do-while makes it a single statement.
#define ZYV_READ(target, expr)                        \
    do {                                              \
        auto zyv_v = (expr);                          \
        if (!zyv_v) return base::fail(zyv_v.error()); \
        target = std::move(*zyv_v);                   \
    } while (false)

// Columns 0 to 2 are the track id, the plays and the last play; 3 to 17 follow the order of
// kColumns. A query whose columns are in another order would fill the wrong fields, often without
// an error.
base::Result<HistoryRow> read_row(const sqlite::Statement& s) {
    HistoryRow r;
    ZYV_READ(r.track_id, number<std::int64_t>(s, 0));
    ZYV_READ(r.plays, number<std::int64_t>(s, 1));
    ZYV_READ(r.last_played_at, number<std::int64_t>(s, 2));
    ZYV_READ(r.title, strict_text(s, 3));
    ZYV_READ(r.artist, strict_text(s, 4));
    ZYV_READ(r.album, strict_text(s, 5));
    ZYV_READ(r.album_artist, strict_text(s, 6));
    ZYV_READ(r.year, number<std::uint16_t>(s, 7));
    ZYV_READ(r.genre, strict_text(s, 8));
    ZYV_READ(r.duration_ms, number<std::uint32_t>(s, 9));
    ZYV_READ(r.codec, strict_text(s, 10));
    ZYV_READ(r.bitrate, number<std::uint16_t>(s, 11));
    ZYV_READ(r.sample_rate, number<std::uint32_t>(s, 12));
    ZYV_READ(r.bit_depth, number<std::uint8_t>(s, 13));
    ZYV_READ(r.rating, number<std::uint8_t>(s, 14));
    ZYV_READ(r.path, strict_text(s, 15));
    std::int64_t live = 0;
    ZYV_READ(live, number<std::int64_t>(s, 16));
    r.remote_live = live != 0;
    ZYV_READ(r.source, strict_text(s, 17));
    return r;
}

#undef ZYV_READ

// Binds `args` to ?1, ?2 and so on in the order given. One unreadable row fails the whole call,
// and the rows read before it are dropped.
template <class... Args>
base::Result<std::vector<HistoryRow>> history_rows(sqlite::Connection& conn, const std::string& sql,
                                                   const Args&... args) {
    auto st = conn.cached(sql);
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind_all(args...));
    std::vector<HistoryRow> out;
    ZYV_TRY(detail::each_row(**st, [&](sqlite::Statement& s) -> base::Result<> {
        auto row = read_row(s);
        if (!row) return base::fail(row.error());
        out.push_back(std::move(*row));
        return {};
    }));
    return out;
}

// The text is spliced into the SQL, as a column or direction cannot be bound. It is put together
// from literals chosen by the enum, never from a caller's text.
std::string never_played_order(NeverPlayedSort sort, bool descending) {
    if (sort == NeverPlayedSort::Album) {
        // DESC is repeated because it applies to one column at a time; a single one at the end
        // would reverse the track number alone.
        return descending ? "album_artist DESC, album DESC, disc_no DESC, track_no DESC"
                          : kAlbumOrder;
    }
    // Stays in place for a sort value without a case below. NOCASE folds ASCII letters only.
    const char* column = "title COLLATE NOCASE";
    switch (sort) {
        case NeverPlayedSort::Artist: column = "artist COLLATE NOCASE"; break;
        case NeverPlayedSort::AlbumName: column = "album COLLATE NOCASE"; break;
        case NeverPlayedSort::Year: column = "year"; break;
        case NeverPlayedSort::Duration: column = "duration_ms"; break;
        case NeverPlayedSort::Rating: column = "rating"; break;
        case NeverPlayedSort::Added: column = "added"; break;
        default: break;
    }
    // The direction covers the chosen column, and ties stay in ascending album order: Year
    // descending gives "year DESC, album_artist, album, disc_no, track_no".
    return std::string(column) + (descending ? " DESC" : "") + ", " + kAlbumOrder;
}

const char* facet_column(TopListKind facet) {
    return facet == TopListKind::Artist  ? "artist"
           : facet == TopListKind::Album ? "album"
                                         : "genre";
}

bool names_equal(std::string_view a, std::string_view b, bool fold) {
    // Compares the bytes first, so equal names skip the lower-casing.
    return a == b || (fold && lower_full(a) == lower_full(b));
}

// `wanted` has to be canonical already, since only the value's parts are mapped here. With rock
// folded into Music, the value "Jazz; Rock" matches "Music" but not "Rock".
bool genre_names_match(std::string_view value, const std::string& wanted, bool fold) {
    GenreSplit split = split_genres(value);
    while (auto part = next_genre(split)) {
        if (names_equal(canonical_genre(*part), wanted, fold)) return true;
    }
    return false;
}

}  // namespace

// The range includes `from` and excludes `to`, so adjoining periods share no listen. Each row is
// one listen, hence the literal 1 for its plays, and the id orders listens of the same second.
base::Result<std::vector<HistoryRow>> recent_listens(sqlite::Connection& conn, std::int64_t from,
                                                     std::int64_t to, std::int64_t limit) {
    return history_rows(conn,
                        std::string("SELECT l.track_id, 1, l.played_at, ") + kColumns +
                            " FROM listens l LEFT JOIN tracks t ON t.id = l.track_id "
                            "WHERE l.played_at >= ?1 AND l.played_at < ?2 "
                            "ORDER BY l.played_at DESC, l.id DESC LIMIT ?3",
                        from, to, limit);
}

// Returns the next `limit` matching listens older than the cursor. The search runs here and not in
// SQL, so the statement carries no LIMIT: it is stepped until enough rows match or none are left.
base::Result<ListenPage> recent_listens(sqlite::Connection& conn, ListenCursor cursor,
                                        std::size_t limit, const ListenSearch& search) {
    ListenPage page;
    page.cursor = cursor;
    // The loop below adds a row before it looks at the limit, so 0 has to be answered here. The
    // cursor comes back unchanged.
    if (limit == 0) {
        page.more = true;
        return page;
    }
    // Time and id are compared as a pair, in the same order as the sort. After cursor (100, 5),
    // the listen (100, 4) comes next and then (90, 7); comparing times alone would lose the rest
    // of that second.
    auto st = conn.cached(std::string("SELECT l.track_id, 1, l.played_at, ") + kColumns +
                          ", l.id FROM listens l LEFT JOIN tracks t ON t.id = l.track_id "
                          "WHERE (l.played_at, l.id) < (?1, ?2) "
                          "ORDER BY l.played_at DESC, l.id DESC");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind_all(cursor.played_at, cursor.listen_id));
    // With neither terms nor filter, each row is accepted without building the fields below.
    const bool any_search = !search.terms.empty() || !filter_is_empty(search.filter);
    for (;;) {
        auto more = (*st)->step();
        if (!more) return base::fail(more.error());
        if (!*more) break;
        auto row = read_row(**st);
        if (!row) return base::fail(row.error());
        // The listen's id follows the 18 columns that read_row takes, so a column added to
        // kColumns moves this index.
        auto id = (*st)->integer(18);
        if (!id) return base::fail(id.error());
        if (any_search) {
            const EntryFields fields{.title = row->title,
                                     .artist = row->artist,
                                     .album_artist = row->album_artist,
                                     .album = row->album,
                                     .genre = row->genre,
                                     .codec = row->codec,
                                     .source = row->source,
                                     .path = row->path,
                                     .year = row->year,
                                     .track_id = row->track_id > 0
                                                     ? std::optional<TrackId>(row->track_id)
                                                     : std::nullopt};
            if (!entry_matches_query(search.terms, fields) ||
                !entry_matches_filter(search.filter, fields, search.fold_case))
                continue;
        }
        // Moves only onto rows that are returned, so the next page resumes right after the last
        // one shown.
        page.cursor = {row->last_played_at, *id};
        page.entries.push_back(std::move(*row));
        if (page.entries.size() >= limit) {
            // Says that the page was filled, not that another match exists; the page after it may
            // be empty.
            page.more = true;
            break;
        }
    }
    return page;
}

// Counts plays with `from` included and `to` excluded, and leaves out groups played once. SQLite
// takes the columns outside the aggregates from the row that supplied the MAX, so the texts copied
// from a listen are those of the latest one.
base::Result<std::vector<HistoryRow>> top_tracks_between(sqlite::Connection& conn,
                                                         std::int64_t from, std::int64_t to,
                                                         std::int64_t limit) {
    return history_rows(
        conn,
        std::string("SELECT l.track_id, COUNT(*) AS plays, MAX(l.played_at), ") + kColumns +
            " FROM listens l LEFT JOIN tracks t ON t.id = l.track_id "
            "WHERE l.played_at >= ?1 AND l.played_at < ?2 GROUP BY " +
            kGroupKey + " HAVING COUNT(*) > 1 ORDER BY plays DESC, MAX(l.played_at) DESC LIMIT ?3",
        from, to, limit);
}

namespace {

// The rows of the most played top-track groups read by `groups` (track_id,
// artist, title, plays, last_at; artist and title empty but for a station's
// songs), cut to the limit bound as ?`limit`. Each row's columns come from
// the group's latest listen, as the grouping query's bare columns do; equal
// plays and latest listen are ordered by group.
std::string latest_of_groups(const std::string& groups, int limit) {
    // Used both inside and outside the subquery, so whatever `groups` holds must be named g. The
    // last three keys give tied groups a fixed order, which also settles which of them the limit
    // cuts off.
    constexpr const char* kOrder = "g.plays DESC, g.last_at DESC, g.track_id, g.artist, g.title";
    // Sorts and cuts the groups before joining, so the latest listen is looked up only for those
    // kept. The outer ORDER BY is needed again because a join promises no order. Among listens of
    // the same second the highest id wins. The CASE parts yield '' for ordinary tracks, matching
    // the empty artist and title of their groups.
    return std::string("SELECT g.track_id, g.plays, g.last_at, ") + kColumns +
           " FROM (SELECT * FROM " + groups + " ORDER BY " + kOrder + " LIMIT ?" +
           std::to_string(limit) +
           ") g JOIN listens l ON l.id = (SELECT m.id FROM listens m LEFT JOIN tracks x ON x.id = "
           "m.track_id WHERE m.track_id = g.track_id AND m.played_at = g.last_at AND CASE WHEN "
           "x.remote_live THEN m.artist ELSE '' END = g.artist AND CASE WHEN x.remote_live THEN "
           "m.title ELSE '' END = g.title ORDER BY m.id DESC LIMIT 1) LEFT JOIN tracks t ON t.id = "
           "l.track_id ORDER BY " +
           kOrder;
}

}  // namespace

// Takes plays and latest times ready-made from listen_tracks, so no listens are counted here.
// `groups` is placed after FROM, which is why it can carry its own WHERE; the limit is the only
// bound value, hence ?1.
base::Result<std::vector<HistoryRow>> top_tracks_all_time(sqlite::Connection& conn,
                                                          std::int64_t limit) {
    return history_rows(conn, latest_of_groups("listen_tracks g WHERE g.plays > 1", 1), limit);
}

base::Result<std::vector<HistoryRow>> top_tracks_in_period(sqlite::Connection& conn,
                                                           std::int64_t from, std::int64_t to,
                                                           std::int64_t limit) {
    // Listens are counted per track over the index first; only a station's
    // tracks are grouped again by song, and a track's total bounds each of its
    // songs', so tracks played once drop out before any row is read.
    const std::string groups =
        "(WITH c AS (SELECT track_id, COUNT(*) AS plays, MAX(played_at) AS last_at FROM listens "
        "WHERE played_at >= ?1 AND played_at < ?2 GROUP BY track_id HAVING COUNT(*) > 1) "
        "SELECT c.track_id, '' AS artist, '' AS title, c.plays, c.last_at FROM c LEFT JOIN tracks "
        "x ON x.id = c.track_id WHERE NOT COALESCE(x.remote_live, 0) UNION ALL SELECT "
        "m.track_id, m.artist, m.title, COUNT(*), MAX(m.played_at) FROM c JOIN tracks x ON x.id = "
        "c.track_id JOIN listens m ON m.track_id = c.track_id WHERE x.remote_live AND "
        "m.played_at >= ?1 AND m.played_at < ?2 GROUP BY m.track_id, m.artist, m.title HAVING "
        "COUNT(*) > 1) g";
    // The period takes ?1 and ?2, used twice inside `groups`, which leaves ?3 for the limit. For a
    // station with song A heard twice and song B once, the first count of 3 lets the station
    // through; the second grouping then keeps A with 2 plays and drops B.
    return history_rows(conn, latest_of_groups(groups, 3), from, to, limit);
}

// Covers all listens and has no HAVING, so unlike the other top lists it includes tracks and songs
// played just once.
base::Result<std::vector<HistoryRow>> top_tracks(sqlite::Connection& conn, std::int64_t limit) {
    return history_rows(conn,
                        std::string("SELECT l.track_id, COUNT(*) AS plays, MAX(l.played_at), ") +
                            kColumns +
                            " FROM listens l LEFT JOIN tracks t ON t.id = l.track_id GROUP BY " +
                            kGroupKey + " ORDER BY plays DESC, MAX(l.played_at) DESC LIMIT ?1",
                        limit);
}

// The literal zeros stand in for plays, last play and the live flag, so the row keeps the
// positions read_row expects. Only local tracks are listed, and a single listen, estimated or
// real, takes a track off the list.
base::Result<std::vector<HistoryRow>> never_played(sqlite::Connection& conn, NeverPlayedSort sort,
                                                   bool descending, std::int64_t limit) {
    return history_rows(
        conn,
        "SELECT id, 0, 0, title, artist, album, album_artist, year, genre, duration_ms, codec, "
        "bitrate, sample_rate, bit_depth, rating, path, 0, source FROM tracks "
        "WHERE source = 'local' AND id NOT IN (SELECT track_id FROM listens) ORDER BY " +
            never_played_order(sort, descending) + " LIMIT ?1",
        limit);
}

// Chooses between two ways to match. Genres and case-folded names are compared here row by row,
// because a genre value can hold several names and the folding is done by lower_full. An exact
// artist or album is left to SQL. Both return ids in album order.
base::Result<std::vector<std::int64_t>> local_track_ids_matching(sqlite::Connection& conn,
                                                                 TopListKind facet,
                                                                 std::string_view name,
                                                                 std::uint64_t limit, bool fold) {
    std::vector<std::int64_t> out;
    // The scan below adds an id before it looks at the limit, so 0 has to be answered first.
    if (limit == 0) return out;
    const std::string column = facet_column(facet);
    if (facet == TopListKind::Genre || fold) {
        auto st = conn.cached("SELECT id, " + column +
                              " FROM tracks WHERE source = 'local' ORDER BY " + kAlbumOrder);
        if (!st) return base::fail(st.error());
        // Maps the requested genre once, while genre_names_match maps those of each row; a folded
        // spelling and its target therefore find the same tracks.
        const std::string wanted =
            facet == TopListKind::Genre ? canonical_genre(name) : std::string(name);
        for (;;) {
            auto more = (*st)->step();
            if (!more) return base::fail(more.error());
            if (!*more) break;
            const std::string_view value = (*st)->text(1);
            const bool hit = facet == TopListKind::Genre ? genre_names_match(value, wanted, fold)
                                                         : names_equal(value, wanted, fold);
            if (!hit) continue;
            auto id = (*st)->integer(0);
            if (!id) return base::fail(id.error());
            out.push_back(*id);
            if (out.size() >= limit) break;
        }
        return out;
    }
    auto st = conn.cached("SELECT id FROM tracks WHERE source = 'local' AND " + column +
                          " = ?1 ORDER BY " + kAlbumOrder + " LIMIT ?2");
    if (!st) return base::fail(st.error());
    // The minimum comes before the cast: the largest unsigned limit would otherwise become -1.
    ZYV_TRY((*st)->bind_all(name, static_cast<std::int64_t>(std::min(limit, kMaxLimit))));
    ZYV_TRY(detail::append_integers(**st, out));
    return out;
}

}  // namespace zyv::library
