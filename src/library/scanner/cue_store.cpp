/*
 * Runs SELECTs over the tracks and cue_tracks tables and gathers the rows into maps, id lists or
 * one set of playback facts. The public reads share nothing but the connection, and statements
 * that run in a loop are reset and rebound for each id or path. A failed prepare, bind or step
 * ends the call at once and drops what was gathered so far. A row that is simply not there is no
 * error: it leaves a gap in the result.
 */
#include "library/scanner/cue_store.h"

#include "library/album_group_key.h"
#include "library/projection/enrichment_reads.h"
#include "library/store/query_helpers.h"
#include "library/store/track_queries.h"

namespace zyv::library {

namespace {

using detail::each_row;

// Keeps three outcomes apart: a read error, SQL NULL as an empty optional, and a value narrowed to
// float.
base::Result<std::optional<float>> opt_float(const sqlite::Statement& s, int col) {
    auto v = s.opt_real(col);
    if (!v) return base::fail(v.error());
    if (!*v) return std::optional<float>{};
    return std::optional<float>{static_cast<float>(**v)};
}

}  // namespace

base::Result<std::unordered_map<std::string, std::vector<std::uint16_t>>> load_cue_subs(
    sqlite::Connection& conn) {
    // The inner join drops local rows without a cue_tracks row. Sorting by sub is what makes each
    // list ascending, since rows are appended as they arrive: subs 3, 1 and 2 of one path come out
    // as {1, 2, 3}.
    auto st = conn.prepare(
        "SELECT t.path, t.sub FROM tracks t JOIN cue_tracks c ON c.track_id = t.id "
        "WHERE t.source = 'local' ORDER BY t.path, t.sub");
    if (!st) return base::fail(st.error());
    std::unordered_map<std::string, std::vector<std::uint16_t>> out;
    ZYV_TRY(each_row(*st, [&](sqlite::Statement& s) -> base::Result<> {
        auto sub = s.integer(1);
        if (!sub) return base::fail(sub.error());
        out[std::string(s.text(0))].push_back(static_cast<std::uint16_t>(*sub));
        return {};
    }));
    return out;
}

base::Result<std::unordered_map<TrackId, CueSpan>> load_cue_spans(sqlite::Connection& conn) {
    return cue_ranges_by_track(conn);
}

base::Result<std::unordered_map<TrackId, CueSpan>> cue_spans_for_ids(sqlite::Connection& conn,
                                                                     std::span<const TrackId> ids) {
    auto st = conn.cached("SELECT start_ms, end_ms FROM cue_tracks WHERE track_id = ?1");
    if (!st) return base::fail(st.error());
    std::unordered_map<TrackId, CueSpan> out;
    // The one statement serves every id, so it must be reset before each bind. An id given twice
    // writes the same key again.
    for (TrackId id : ids) {
        (*st)->reset();
        ZYV_TRY((*st)->bind_all(id));
        auto row = (*st)->step();
        if (!row) return base::fail(row.error());
        // No row means the id is no cue track; it stays out of the map.
        if (!*row) continue;
        auto start = (*st)->integer(0);
        if (!start) return base::fail(start.error());
        auto end = (*st)->opt_integer(1);
        if (!end) return base::fail(end.error());
        // A NULL end leaves end_ms empty, so a row of 185000 and NULL runs from 185000 ms to the
        // end of the file.
        CueSpan span{static_cast<std::uint32_t>(*start), std::nullopt};
        if (*end) span.end_ms = static_cast<std::uint32_t>(**end);
        out[id] = span;
    }
    return out;
}

base::Result<std::vector<TrackId>> track_ids_for_paths(
    sqlite::Connection& conn, std::span<const std::filesystem::path> paths) {
    auto own = conn.cached("SELECT id FROM tracks WHERE source = 'local' AND path = ?1");
    if (!own) return base::fail(own.error());
    auto sheet = conn.cached("SELECT track_id FROM cue_tracks WHERE cue_path = ?1");
    if (!sheet) return base::fail(sheet.error());
    std::vector<TrackId> out;
    // Appends to the shared `out`, so the order of the calls below is the order of the result.
    auto collect = [&](sqlite::Statement& st, const std::string& text) -> base::Result<> {
        st.reset();
        ZYV_TRY(st.bind_all(text));
        return detail::append_integers(st, out);
    };
    // An audio path matches the first query and a sheet path the second, so both run for each
    // path. Nothing removes repeats: a file and its sheet both listed give the sheet's tracks
    // twice.
    for (const auto& p : paths) {
        const std::string text = path_text(p);
        ZYV_TRY(collect(**own, text));
        ZYV_TRY(collect(**sheet, text));
    }
    return out;
}

base::Result<EntryFacts> replaygain_for_path(sqlite::Connection& conn, std::string_view source,
                                             std::string_view path, std::uint16_t sub) {
    // The left join keeps ordinary tracks, whose cue columns then read as NULL.
    auto st = conn.cached(
        "SELECT t.album_artist, t.album, t.rg_track_gain, t.rg_track_peak, "
        "t.rg_album_gain, t.rg_album_peak, t.id, c.start_ms, c.end_ms "
        "FROM tracks t LEFT JOIN cue_tracks c ON c.track_id = t.id "
        "WHERE t.source = ?1 AND t.path = ?2 AND t.sub = ?3");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind_all(source, path, sub));
    auto row = (*st)->step();
    if (!row) return base::fail(row.error());
    EntryFacts f;
    if (!*row) return f;
    auto& s = **st;
    f.album_key = album_group_key(s.text(0), s.text(1));
    // Must stay in the order of SELECT columns 2 to 5, because the loop pairs them by position.
    std::optional<float>* gains[] = {&f.rg_track_gain, &f.rg_track_peak, &f.rg_album_gain,
                                     &f.rg_album_peak};
    for (int i = 0; i < 4; ++i) {
        auto g = opt_float(s, 2 + i);
        if (!g) return base::fail(g.error());
        *gains[i] = *g;
    }
    auto id = s.integer(6);
    if (!id) return base::fail(id.error());
    f.track_id = *id;
    auto start = s.opt_integer(7);
    if (!start) return base::fail(start.error());
    // A NULL start means the track has no cue_tracks row, and `cue` stays absent.
    if (*start) {
        CueSpan span{static_cast<std::uint32_t>(**start), std::nullopt};
        if (auto end = s.opt_integer(8); end && *end)
            span.end_ms = static_cast<std::uint32_t>(**end);
        f.cue = span;
    }
    return f;
}

}  // namespace zyv::library
