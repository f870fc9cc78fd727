/*
 * Adds plays to the listens table, one at a time or as a batch. A single play brings its own texts
 * and takes only its source from the tracks table; a batched play is just an id and a time, so its
 * texts are read from the track's row. The batch hands its insert loop to write_listens_in_bulk,
 * which either leaves the tally triggers running or drops the tallies and builds them again, all
 * within the batch's transaction.
 */
#include "library/listens/history_writes.h"

#include <optional>
#include <unordered_map>

#include "library/listens/listen_tallies.h"
#include "library/store/query_helpers.h"

namespace zyv::library {
namespace {

// Filled by position, so the order must match columns 0 to 5 of the select in import_listens.
struct TrackFacts {
    std::string title, artist, album, genre, path, source;
};

// None when the track has no row or a column cannot be read as text; the
// import then skips the play.
std::optional<TrackFacts> read_facts(sqlite::Statement& st, std::int64_t track_id) {
    // One statement serves every track, and SQLite refuses a bind on a statement that is still
    // mid-run.
    st.reset();
    if (!st.bind(1, track_id)) return std::nullopt;
    auto row = st.step();
    if (!row || !*row) return std::nullopt;
    for (int c = 0; c < 6; ++c) {
        if (st.storage(c) != sqlite::Storage::Text) return std::nullopt;
    }
    // Copied because the column texts last only until the statement is next reset or stepped.
    return TrackFacts{std::string(st.text(0)), std::string(st.text(1)), std::string(st.text(2)),
                      std::string(st.text(3)), std::string(st.text(4)), std::string(st.text(5))};
}

}  // namespace

base::Result<std::int64_t> record_listen(sqlite::Connection& conn, const NewListen& listen) {
    auto st = conn.cached(
        "INSERT INTO listens (track_id, played_at, title, artist, album, genre, path, source) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, COALESCE((SELECT source FROM tracks WHERE id = ?1), "
        "''))");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind_all(listen.track_id, listen.played_at, listen.title, listen.artist,
                            listen.album, listen.genre, listen.path));
    ZYV_TRY((*st)->run());
    return conn.changes();
}

base::Result<std::uint64_t> import_listens(sqlite::Connection& conn,
                                           std::span<const ImportedPlay> plays,
                                           const std::function<void(std::size_t)>& progress) {
    if (plays.empty()) return std::uint64_t{0};
    auto tx = sqlite::Transaction::begin(conn);
    if (!tx) return base::fail(tx.error());
    std::uint64_t inserted = 0;
    // The list length is an upper bound on the inserts, and it picks the path: with a largest
    // listen id of 3200, 99 plays go through the triggers and 100 rebuild the tallies.
    ZYV_TRY(write_listens_in_bulk(conn, plays.size(), [&]() -> base::Result<> {
        auto exists = conn.cached("SELECT 1 FROM listens WHERE track_id = ?1 AND played_at = ?2");
        if (!exists) return base::fail(exists.error());
        // A sub-track 3 of a.flac is stored as a.flac#3, the form NewListen uses.
        auto facts = conn.cached(
            "SELECT title, artist, album, genre, CASE WHEN sub = 0 THEN path ELSE path || '#' || "
            "sub END, "
            "source FROM tracks WHERE id = ?1");
        if (!facts) return base::fail(facts.error());
        auto insert = conn.cached(
            "INSERT INTO listens (track_id, played_at, title, artist, album, genre, path, source, "
            "origin) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
        if (!insert) return base::fail(insert.error());

        // Misses are kept too, so a track without a row is looked up once however many plays name
        // it.
        std::unordered_map<std::int64_t, std::optional<TrackFacts>> known;
        for (std::size_t i = 0; i < plays.size(); ++i) {
            if (progress) progress(i);
            const auto [track_id, played_at] = plays[i];
            (*exists)->reset();
            ZYV_TRY((*exists)->bind_all(track_id, played_at));
            // Sees the rows this loop has already inserted, so a pair listed twice in one import
            // goes in once.
            auto dup = (*exists)->step();
            if (!dup) return base::fail(dup.error());
            if (*dup) continue;
            auto it = known.find(track_id);
            if (it == known.end())
                it = known.emplace(track_id, read_facts(**facts, track_id)).first;
            if (!it->second) continue;
            const TrackFacts& f = *it->second;
            (*insert)->reset();
            ZYV_TRY((*insert)->bind_all(track_id, played_at, f.title, f.artist, f.album, f.genre,
                                        f.path, f.source, "lastfm"));
            ZYV_TRY((*insert)->run());
            ++inserted;
        }
        if (progress) progress(plays.size());
        return {};
    }));
    ZYV_TRY(tx->commit());
    return inserted;
}

}  // namespace zyv::library
