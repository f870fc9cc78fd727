/*
 * Reads the `tracks` table without changing it: where a track is, what to play for it, which local
 * tracks lack a tempo, and how many rows fall into each group. Lookups for a list of ids go
 * through per_id, which passes over ids it can't read, so their results may be shorter than the
 * input. The table-wide queries instead give up at the first error. No transaction is opened here,
 * so two calls may see different states of the table unless the caller holds one.
 */
#include "library/store/track_queries.h"

#include "library/sqlite/error.h"
#include "library/store/query_helpers.h"

namespace zyv::library {

using detail::append_integers;
using detail::each_row;
using sqlite::Statement;

base::Result<std::optional<TrackLocation>> track_location(sqlite::Connection& conn, TrackId id) {
    auto st = conn.cached("SELECT source, path, sub FROM tracks WHERE id = ?1");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind(1, id));
    auto row = (*st)->step();
    if (!row) return base::fail(row.error());
    if (!*row) return std::optional<TrackLocation>{};
    auto sub = (*st)->integer(2);
    if (!sub) return base::fail(sub.error());
    // Checked before the cast to 16 bits, where 65536 would turn into 0 and name a different
    // sub-track.
    if (*sub < 0 || *sub > 65535) {
        return base::fail(sqlite::make_error(sqlite::ErrorKind::OutOfRange,
                                             "sub-track number out of range: " + std::to_string(*sub)));
    }
    return std::optional<TrackLocation>(TrackLocation{
        source_name((*st)->text(0)), std::string((*st)->text(1)), static_cast<std::uint16_t>(*sub)});
}

base::Result<std::optional<TrackId>> track_id_by_path(sqlite::Connection& conn,
                                                      std::string_view source, std::string_view path) {
    // Neither `sub` nor an order is given, so for a path with several sub-tracks the id is that of
    // whichever row SQLite returns first.
    auto st = conn.cached("SELECT id FROM tracks WHERE source = ?1 AND path = ?2");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind_all(source, path));
    auto row = (*st)->step();
    if (!row) return base::fail(row.error());
    if (!*row) return std::optional<TrackId>{};
    auto id = (*st)->integer(0);
    if (!id) return base::fail(id.error());
    return std::optional<TrackId>(*id);
}

namespace {

// Runs a single-row statement per id; `take` reads the row and returns false
// to skip it. Ids whose run fails are skipped.
base::Result<> per_id(sqlite::Connection& conn, std::string_view sql, std::span<const TrackId> ids,
                      const std::function<void(TrackId, Statement&)>& take) {
    // Failing to get the statement ends the call, as no id could be looked up without it.
    auto st = conn.cached(sql);
    if (!st) return base::fail(st.error());
    // Results follow the order of `ids`, and an id listed twice is handed to `take` twice.
    for (TrackId id : ids) {
        (*st)->reset();
        if (!(*st)->bind(1, id)) continue;
        auto row = (*st)->step();
        if (!row || !*row) continue;
        // SQLite's column text lasts only until the statement is stepped or reset, so `take` must
        // copy whatever it keeps.
        take(id, **st);
    }
    return {};
}

}  // namespace

base::Result<std::unordered_map<TrackId, std::string>> track_path(sqlite::Connection& conn,
                                                                  std::span<const TrackId> ids) {
    // Keyed by id, so a caller can tell which ids had no row. A repeated id keeps its first entry.
    std::unordered_map<TrackId, std::string> out;
    ZYV_TRY(per_id(conn, "SELECT path FROM tracks WHERE id = ?1", ids,
                   [&](TrackId id, Statement& st) { out.emplace(id, std::string(st.text(0))); }));
    return out;
}

base::Result<std::vector<std::string>> track_paths(sqlite::Connection& conn,
                                                   std::span<const TrackId> ids) {
    // Positions don't line up with `ids` once one is skipped: for ids 4, 5 and 6 with no row for
    // 5, the second path belongs to 6. track_path keeps the pairing.
    std::vector<std::string> out;
    ZYV_TRY(per_id(conn, "SELECT path FROM tracks WHERE id = ?1", ids,
                   [&](TrackId, Statement& st) { out.emplace_back(st.text(0)); }));
    return out;
}

base::Result<std::vector<std::pair<std::string, std::string>>> track_artists_titles(
    sqlite::Connection& conn, std::span<const TrackId> ids) {
    std::vector<std::pair<std::string, std::string>> out;
    ZYV_TRY(per_id(conn, "SELECT artist, title FROM tracks WHERE id = ?1", ids,
                   [&](TrackId, Statement& st) {
                       // Every returned pair has both texts; a track lacking either is left out.
                       if (st.text(0).empty() || st.text(1).empty()) return;
                       out.emplace_back(st.text(0), st.text(1));
                   }));
    return out;
}

base::Result<std::vector<PlayTarget>> play_targets(sqlite::Connection& conn,
                                                   std::span<const TrackId> ids) {
    std::vector<PlayTarget> out;
    // The source decides the kind of target: a local track plays from its path, a plugin track is
    // named by source and path, and any source not matched by the earlier branches plays from
    // remote_url.
    ZYV_TRY(per_id(
        conn, "SELECT source, path, remote_url, remote_live, duration_ms FROM tracks WHERE id = ?1", ids,
        [&](TrackId, Statement& st) {
            const std::string_view source = st.text(0);
            auto live = st.integer(3);
            auto duration = st.integer(4);
            if (!live || !duration) return;  // an unreadable row is skipped like a missing one
            if (source == "local") {
                out.push_back(LocalTarget{std::string(st.text(1))});
            } else if (source == "unknown") {
                // Placeholder rows must be caught before the last branch, which would make a
                // RemoteTarget of them although ensure_stub_track gives them no remote_url.
                return;
            } else if (source.substr(0, 7) == "plugin:") {
                // Only 1 to 4294967295 ms is passed on, the non-zero values that fit 32 bits. A
                // stored 0 leaves the duration empty instead of announcing a track of no length.
                std::optional<std::uint32_t> d;
                if (*duration >= 1 && *duration <= 4294967295LL) d = static_cast<std::uint32_t>(*duration);
                out.push_back(PluginTarget{std::string(source), std::string(st.text(1)), d, *live != 0});
            } else {
                out.push_back(RemoteTarget{std::string(st.text(2)), *live != 0});
            }
        }));
    return out;
}

base::Result<std::vector<std::tuple<TrackId, std::string, std::string>>> local_artist_title_index(
    sqlite::Connection& conn) {
    // The second half lists a track again under its album artist when that differs: artist "A
    // feat. B" with album artist "A" gives two entries with one id. A track with an empty artist
    // can still enter this way. The two halves can't yield the same row, so UNION ALL needs no
    // duplicate check.
    auto st = conn.prepare(
        "SELECT id, artist, title FROM tracks WHERE source = 'local' AND artist <> '' AND title <> '' "
        "UNION ALL "
        "SELECT id, album_artist, title FROM tracks WHERE source = 'local' AND album_artist <> '' "
        "AND album_artist <> artist AND title <> ''");
    if (!st) return base::fail(st.error());
    return detail::id_text_pairs(*st);
}

base::Result<std::vector<TempoCandidate>> tracks_missing_tempo(sqlite::Connection& conn,
                                                               bool include_refused) {
    auto st = conn.cached(
        "SELECT id, path, duration_ms, sub FROM tracks WHERE bpm IS NULL AND source = 'local' "
        "AND duration_ms > 0 AND (?1 OR COALESCE(bpm_source, 0) <> ?2) ORDER BY id");
    if (!st) return base::fail(st.error());
    // The 2 is the bpm_source value of a refused track; with ?1 set to 1 the test passes for every
    // row. COALESCE matters for rows whose bpm_source is NULL: comparing NULL with 2 gives NULL,
    // and the row would be dropped.
    ZYV_TRY((*st)->bind_all(include_refused ? 1 : 0, 2));
    std::vector<TempoCandidate> out;
    ZYV_TRY(each_row(**st, [&](Statement& s) -> base::Result<> {
        auto id = s.integer(0);
        auto duration = s.integer(2);
        auto sub = s.integer(3);
        if (!id) return base::fail(id.error());
        if (!duration) return base::fail(duration.error());
        if (!sub) return base::fail(sub.error());
        out.push_back({*id, std::string(s.text(1)), *duration, *sub});
        return {};
    }));
    return out;
}

base::Result<TempoCounts> tempo_counts(sqlite::Connection& conn) {
    // Each comparison is 1 or 0, so SUM counts rows, and every selected row falls into exactly one
    // of the four groups. A bpm of 120 with bpm_source 1 is measured, with NULL it is tagged; no
    // bpm with bpm_source 2 is not_found. The outer COALESCE covers an empty selection, where SUM
    // gives NULL.
    auto st = conn.prepare(
        "SELECT "
        "COALESCE(SUM(bpm IS NOT NULL AND COALESCE(bpm_source, 0) <> 1), 0), "
        "COALESCE(SUM(bpm IS NOT NULL AND bpm_source = 1), 0), "
        "COALESCE(SUM(bpm IS NULL AND bpm_source = 2), 0), "
        "COALESCE(SUM(bpm IS NULL AND COALESCE(bpm_source, 0) <> 2), 0) FROM tracks WHERE " +
        std::string(detail::kLibraryTrackRows));
    if (!st) return base::fail(st.error());
    auto row = st->step();
    if (!row) return base::fail(row.error());
    TempoCounts c;
    // Must keep the order of the four sums above; swapped entries would still compile and fill the
    // wrong fields.
    std::int64_t* fields[] = {&c.tagged, &c.measured, &c.not_found, &c.missing};
    for (int i = 0; i < 4; ++i) {
        auto v = st->integer(i);
        if (!v) return base::fail(v.error());
        *fields[i] = *v;
    }
    return c;
}

// Both ends of the range are included, so a batch that follows 1 to 1000 starts at 1001. The unary
// plus before `source` is what keeps SQLite from using an index for that term.
base::Result<> for_each_local_stamp(sqlite::Connection& conn, TrackId first, TrackId last,
                                    const std::function<void(std::string_view, FileStamp)>& row) {
    // The id range leads: read through the index on source, the rows would
    // be looked up one by one and sorted again.
    auto st = conn.prepare(
        "SELECT path, mtime, size FROM tracks WHERE +source = 'local' AND id BETWEEN ?1 AND ?2 "
        "ORDER BY id");
    if (!st) return base::fail(st.error());
    ZYV_TRY(st->bind_all(static_cast<std::int64_t>(first), static_cast<std::int64_t>(last)));
    return each_row(*st, [&](Statement& s) -> base::Result<> {
        auto mtime = s.integer(1);
        auto size = s.integer(2);
        if (!mtime) return base::fail(mtime.error());
        if (!size) return base::fail(size.error());
        // The path is a view into the current row; a callback that needs it later has to copy it.
        row(s.text(0), FileStamp{*mtime, *size});
        return {};
    });
}

base::Result<std::vector<std::pair<std::string, std::uint16_t>>> local_files_first_sub(
    sqlite::Connection& conn) {
    // Grouping gives one entry per file: sub-tracks 1, 2 and 3 of one path come back as that path
    // with 1.
    auto st = conn.prepare(
        "SELECT path, MIN(sub) FROM tracks WHERE source = 'local' GROUP BY path ORDER BY path");
    if (!st) return base::fail(st.error());
    std::vector<std::pair<std::string, std::uint16_t>> out;
    ZYV_TRY(each_row(*st, [&](Statement& s) -> base::Result<> {
        auto sub = s.integer(1);
        if (!sub) return base::fail(sub.error());
        out.emplace_back(std::string(s.text(0)), static_cast<std::uint16_t>(*sub));
        return {};
    }));
    return out;
}

base::Result<std::vector<TrackId>> local_ids_in_album_order(sqlite::Connection& conn) {
    // Disc comes before track number, so disc 1 track 12 precedes disc 2 track 1. The title
    // settles ties, such as tracks that all have number 0.
    auto st = conn.prepare(
        "SELECT id FROM tracks WHERE source = 'local' "
        "ORDER BY album_artist, album, disc_no, track_no, title");
    if (!st) return base::fail(st.error());
    std::vector<TrackId> out;
    ZYV_TRY(append_integers(*st, out));
    return out;
}

base::Result<std::vector<std::pair<std::string, std::int64_t>>> source_counts(
    sqlite::Connection& conn) {
    // Counts plain rows without the kLibraryTrackRows filter, so 'radio' and 'unknown' appear too
    // and the sum can exceed that of tempo_counts. A source without rows has no entry.
    auto st = conn.prepare("SELECT source, COUNT(*) FROM tracks GROUP BY source ORDER BY source");
    if (!st) return base::fail(st.error());
    std::vector<std::pair<std::string, std::int64_t>> out;
    ZYV_TRY(each_row(*st, [&](Statement& s) -> base::Result<> {
        auto n = s.integer(1);
        if (!n) return base::fail(n.error());
        out.emplace_back(std::string(s.text(0)), *n);
        return {};
    }));
    return out;
}

base::Result<std::int64_t> max_track_id(sqlite::Connection& conn) {
    // MAX over an empty table is NULL; COALESCE makes it 0.
    return conn.query_int("SELECT COALESCE(MAX(id), 0) FROM tracks");
}

// SQLite keeps the written order of a CROSS JOIN, whereas a plain JOIN would let the planner start
// from `tracks`. A saved path with several sub-tracks yields the id of each, and a saved item
// without a track row yields none.
base::Result<std::vector<TrackId>> saved_plugin_track_ids(sqlite::Connection& conn) {
    // Saved items are few beside the tracks: the join starts from them, so a
    // load reads one index entry per saved item instead of one per track.
    auto st = conn.prepare(
        "SELECT t.id FROM source_saved s CROSS JOIN tracks t ON s.source = t.source AND "
        "s.path = t.path");
    if (!st) return base::fail(st.error());
    std::vector<TrackId> out;
    ZYV_TRY(append_integers(*st, out));
    return out;
}

}  // namespace zyv::library
