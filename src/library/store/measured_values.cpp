/*
 * Stores measured tempos and gains in `tracks` and reads back what is there, what is missing and
 * what was measured. The columns bpm_source and rg_source carry the shared state: 1 marks a value
 * written here, and the store functions overwrite such values or fill a gap, leaving other values
 * alone. The three functions that take a batch go through one transaction helper, so a failure
 * partway commits none of it. Clearing the tempos undoes both kinds of mark and makes those rows
 * open to measuring again.
 */
#include "library/store/measured_values.h"

#include "library/album_group_key.h"
#include "library/embeddings/write_counter.h"
#include "library/store/query_helpers.h"

namespace zyv::library {

using detail::each_row;
using sqlite::Statement;

namespace {

// Two levels of outcome: the Result fails on a read error, while a NULL column is a success
// holding an empty optional. The narrowing to float drops digits, so don't compare the result with
// the stored double for equality.
base::Result<std::optional<float>> real32(const Statement& st, int column) {
    auto v = st.opt_real(column);
    if (!v) return base::fail(v.error());
    if (!*v) return std::optional<float>{};
    return std::optional<float>(static_cast<float>(**v));
}

// Reads four optional floats from consecutive columns.
base::Result<> read_gains(const Statement& st, int first, std::optional<float>* out[4]) {
    for (int i = 0; i < 4; ++i) {
        // The caller's query must list track gain, track peak, album gain and album peak side by
        // side in the order of `out`; with first = 2 this reads columns 2 to 5.
        auto v = real32(st, first + i);
        if (!v) return base::fail(v.error());
        *out[i] = *v;
    }
    return {};
}

// Runs `body` inside one deferred transaction, committing on success.
base::Result<std::int64_t> in_transaction(sqlite::Connection& conn,
                                          const std::function<base::Result<std::int64_t>()>& body) {
    auto tx = sqlite::Transaction::begin(conn);
    if (!tx) return base::fail(tx.error());
    // An error returns ahead of the commit. The body must therefore report each failed update
    // instead of skipping it, or a partial batch would be committed.
    auto n = body();
    if (!n) return n;
    ZYV_TRY(tx->commit());
    return n;
}

}  // namespace

base::Result<std::int64_t> store_measured_tempos(sqlite::Connection& conn,
                                                 std::span<const TempoResult> results) {
    return in_transaction(conn, [&]() -> base::Result<std::int64_t> {
        // A tempo with a value but no mark of 1 is left as it is. A row marked 2 by
        // mark_tempo_refused still has a NULL bpm, so a later successful measurement replaces the
        // refusal.
        auto st = conn.cached(
            "UPDATE tracks SET bpm = ?3, bpm_source = 1 WHERE source = 'local' AND path = ?1 "
            "AND sub = ?2 AND (bpm_source = 1 OR bpm IS NULL)");
        if (!st) return base::fail(st.error());
        std::int64_t total = 0;
        for (const TempoResult& r : results) {
            (*st)->reset();
            ZYV_TRY((*st)->bind_all(r.path, r.sub, r.bpm));
            ZYV_TRY((*st)->run());
            // changes() speaks of the latest statement only, so it is read right after the run and
            // before anything else touches the connection. It is 0 when the file has left the
            // library or its tempo is protected, so the total can be lower than the number of
            // results.
            if (const auto n = conn.changes(); n > 0) {
                note_library_write(conn);
                total += n;
            }
        }
        return total;
    });
}

base::Result<std::int64_t> mark_tempo_refused(sqlite::Connection& conn,
                                                std::span<const TrackPart> parts) {
    return in_transaction(conn, [&]() -> base::Result<std::int64_t> {
        // The NULL test keeps a refusal from marking a row that already has a tempo. Marking a row
        // twice does no harm but counts it again, since SQLite counts matched rows whether or not
        // the value differs.
        auto st = conn.cached(
            "UPDATE tracks SET bpm_source = 2 WHERE source = 'local' AND path = ?1 AND sub = ?2 "
            "AND bpm IS NULL");
        if (!st) return base::fail(st.error());
        std::int64_t total = 0;
        for (const TrackPart& p : parts) {
            (*st)->reset();
            ZYV_TRY((*st)->bind_all(p.path, p.sub));
            ZYV_TRY((*st)->run());
            total += conn.changes();
        }
        return total;
    });
}

base::Result<std::int64_t> clear_measured_tempos(sqlite::Connection& conn) {
    // Takes back measurements (1) and refusals (2) alike. A tempo whose bpm_source is NULL matches
    // neither and stays.
    auto st = conn.prepare(
        "UPDATE tracks SET bpm = NULL, bpm_source = NULL WHERE source = 'local' "
        "AND bpm_source IN (?1, ?2)");
    if (!st) return base::fail(st.error());
    ZYV_TRY(st->bind_all(1, 2));
    ZYV_TRY(st->run());
    const std::int64_t n = conn.changes();
    if (n > 0) note_library_write(conn);
    return n;
}

base::Result<std::int64_t> store_measured_gains(sqlite::Connection& conn,
                                                std::span<const MeasuredGain> gains) {
    return in_transaction(conn, [&]() -> base::Result<std::int64_t> {
        // COALESCE lets a partial measurement through without erasing the rest: with a track gain
        // of -7.5 and no album gain, a stored album gain of -6 stays -6. Only the row with sub = 0
        // is written, so other parts of the same file are not touched.
        auto st = conn.cached(
            "UPDATE tracks SET rg_track_gain = COALESCE(?2, rg_track_gain), "
            "rg_track_peak = COALESCE(?3, rg_track_peak), rg_album_gain = COALESCE(?4, rg_album_gain), "
            "rg_album_peak = COALESCE(?5, rg_album_peak), rg_source = 1 "
            "WHERE source = 'local' AND path = ?1 AND sub = 0 "
            "AND (rg_source = 1 OR rg_track_gain IS NULL)");
        if (!st) return base::fail(st.error());
        std::int64_t total = 0;
        for (const MeasuredGain& g : gains) {
            (*st)->reset();
            ZYV_TRY((*st)->bind_all(g.path, g.track_gain, g.track_peak, g.album_gain, g.album_peak));
            ZYV_TRY((*st)->run());
            total += conn.changes();
        }
        return total;
    });
}

base::Result<GainState> gain_state_for_path(sqlite::Connection& conn, std::string_view path) {
    auto st = conn.cached(
        "SELECT album_artist, album, rg_track_gain, rg_track_peak, rg_album_gain, rg_album_peak, id "
        "FROM tracks WHERE source = 'local' AND path = ?1 AND sub = 0");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind(1, path));
    auto row = (*st)->step();
    if (!row) return base::fail(row.error());
    GainState g;
    // An unknown path isn't an error: the caller gets a GainState with its default values.
    if (!*row) return g;
    std::optional<float>* gains[4] = {&g.track_gain, &g.track_peak, &g.album_gain, &g.album_peak};
    // Starts at column 2, after the two album texts; the id follows the gains in column 6. Change
    // the select list and these numbers together.
    ZYV_TRY(read_gains(**st, 2, gains));
    auto id = (*st)->integer(6);
    if (!id) return base::fail(id.error());
    g.id = *id;
    g.album_key = album_group_key((*st)->text(0), (*st)->text(1));
    return g;
}

base::Result<std::vector<AlbumGainGroup>> album_gain_candidates(sqlite::Connection& conn) {
    // Lists only tracks without a track gain, but the subquery counts all local rows of the album,
    // gains or not. An album of ten with three still to measure gives three paths and a count of
    // 10, so the caller can tell a partial group from a whole album.
    auto st = conn.prepare(
        "SELECT t.album_artist, t.album, t.path, (SELECT COUNT(*) FROM tracks c WHERE c.source = "
        "'local' AND c.album_artist = t.album_artist AND c.album = t.album) FROM tracks t "
        "WHERE t.source = 'local' AND t.sub = 0 AND t.rg_track_gain IS NULL "
        "ORDER BY t.album_artist, t.album, t.disc_no, t.track_no, t.path");
    if (!st) return base::fail(st.error());
    std::vector<AlbumGainGroup> groups;
    ZYV_TRY(each_row(*st, [&](Statement& s) -> base::Result<> {
        auto count = s.integer(3);
        if (!count) return base::fail(count.error());
        // These views point into the current row and end with the next step, hence the copies made
        // for a new group.
        const std::string_view artist = s.text(0), album = s.text(1);
        const auto key = album_group_key(artist, album);
        // Looking at the last group alone is enough because the query sorts by album artist and
        // album first. A track without a key never joins a group: it gets one of its own with a
        // count of 1.
        if (key && !groups.empty() && groups.back().album_artist == artist &&
            groups.back().album == album) {
            groups.back().paths.emplace_back(s.text(2));
            return {};
        }
        groups.push_back({key, std::string(artist), std::string(album), {std::string(s.text(2))},
                          key ? *count : 1});
        return {};
    }));
    return groups;
}

base::Result<std::vector<StoredGain>> measured_gains(sqlite::Connection& conn) {
    // A row with nothing but peaks is left out, as at least one gain must be present.
    auto st = conn.prepare(
        "SELECT path, sub, rg_track_gain, rg_track_peak, rg_album_gain, rg_album_peak FROM tracks "
        "WHERE source = 'local' AND rg_source = 1 AND (rg_track_gain IS NOT NULL OR rg_album_gain IS "
        "NOT NULL) ORDER BY path");
    if (!st) return base::fail(st.error());
    std::vector<StoredGain> out;
    ZYV_TRY(each_row(*st, [&](Statement& s) -> base::Result<> {
        StoredGain g;
        g.path = s.text(0);
        auto sub = s.integer(1);
        if (!sub) return base::fail(sub.error());
        // Assumes part numbers fit in 16 bits; a larger one would wrap without an error.
        g.sub = static_cast<std::uint16_t>(*sub);
        std::optional<float>* gains[4] = {&g.track_gain, &g.track_peak, &g.album_gain, &g.album_peak};
        ZYV_TRY(read_gains(s, 2, gains));
        out.push_back(std::move(g));
        return {};
    }));
    return out;
}

base::Result<ReplayGainCounts> replaygain_counts(sqlite::Connection& conn) {
    // Each comparison yields 0 or 1, so the sums count rows, and each row falls under exactly one
    // heading. A gain with a NULL rg_source counts as tagged: the inner COALESCE makes it 0, which
    // differs from 1. The outer ones turn the NULL sum of an empty table into 0.
    auto st = conn.prepare(
        std::string("SELECT "
                    "COALESCE(SUM((rg_track_gain IS NOT NULL OR rg_album_gain IS NOT NULL) AND "
                    "COALESCE(rg_source, 0) <> 1), 0), "
                    "COALESCE(SUM((rg_track_gain IS NOT NULL OR rg_album_gain IS NOT NULL) AND "
                    "rg_source = 1), 0), "
                    "COALESCE(SUM(rg_track_gain IS NULL AND rg_album_gain IS NULL), 0) FROM tracks "
                    "WHERE ") +
        std::string(detail::kLibraryTrackRows));
    if (!st) return base::fail(st.error());
    auto row = st->step();
    if (!row) return base::fail(row.error());
    ReplayGainCounts c;
    // Same order as the three sums above; swapping either side alone would mix up the counts
    // without an error.
    std::int64_t* fields[] = {&c.tagged, &c.measured, &c.missing};
    for (int i = 0; i < 3; ++i) {
        auto v = st->integer(i);
        if (!v) return base::fail(v.error());
        *fields[i] = *v;
    }
    return c;
}

}  // namespace zyv::library
