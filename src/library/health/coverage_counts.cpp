/*
 * Counts gain and tempo coverage with one aggregate query over tracks, and lists or counts the
 * tracks that have measured gains or vectors. Both coverage functions build their SQL from the
 * same sums, differ in the row condition alone, and hand the statement to read_sums. The id lists
 * go through ids_of. A failure to prepare, bind or read is returned to the caller, without partial
 * counts.
 */
#include "library/health/coverage_counts.h"

#include <string>

#include "library/store/query_helpers.h"

namespace zyv::library {

namespace {

// g: a track or album gain is present; t: a tempo is present. A kept
// station is a row of its own but no track: it has no gain or tempo to find.
constexpr std::string_view kCoverageSums =
    "SELECT "
    "COALESCE(SUM(g AND COALESCE(rg_source, 0) <> 1), 0), "
    "COALESCE(SUM(g AND rg_source = 1), 0), "
    "COALESCE(SUM(NOT g), 0), "
    "COALESCE(SUM(t AND COALESCE(bpm_source, 0) <> 1), 0), "
    "COALESCE(SUM(t AND bpm_source = 1), 0), "
    "COALESCE(SUM(NOT t AND bpm_source = 2), 0), "
    "COALESCE(SUM(NOT t AND COALESCE(bpm_source, 0) <> 2), 0), "
    "COALESCE(SUM(source = 'local' AND duration_ms > 0), 0) "
    "FROM (SELECT (rg_track_gain IS NOT NULL OR rg_album_gain IS NOT NULL) AS g, "
    "bpm IS NOT NULL AS t, rg_source, bpm_source, source, duration_ms FROM tracks WHERE ";

// The sums over the library's tracks, then `rest` (more of the inner
// condition, which the caller closes).
std::string coverage_sums(std::string_view rest) {
    return std::string(kCoverageSums) + std::string(detail::kLibraryTrackRows) + std::string(rest);
}

// Needs no check for a missing row: an aggregate without GROUP BY yields one row even over an
// empty table, and the COALESCE around each sum turns its NULL into 0.
base::Result<CoverageCounts> read_sums(sqlite::Statement& st) {
    auto row = st.step();
    if (!row) return base::fail(row.error());
    CoverageCounts c;
    // The order here is the order of the sums in kCoverageSums. A sum added, removed or moved
    // there has to be matched here and in the loop's bound, or counts land in the wrong fields.
    std::int64_t* fields[] = {&c.gains.tagged, &c.gains.measured, &c.gains.missing,
                              &c.tempo.tagged, &c.tempo.measured, &c.tempo.not_found,
                              &c.tempo.missing, &c.playable};
    for (int i = 0; i < 8; ++i) {
        auto v = st.integer(i);
        if (!v) return base::fail(v.error());
        *fields[i] = *v;
    }
    return c;
}

base::Result<std::vector<std::int64_t>> ids_of(sqlite::Statement& st) {
    std::vector<std::int64_t> out;
    ZYV_TRY(detail::append_integers(st, out));
    return out;
}

}  // namespace

base::Result<CoverageCounts> coverage_counts(sqlite::Connection& conn) {
    auto st = conn.prepare(coverage_sums(")"));
    if (!st) return base::fail(st.error());
    return read_sums(*st);
}

base::Result<CoverageCounts> coverage_counts_of_source(sqlite::Connection& conn,
                                                       std::string_view source) {
    auto st = conn.prepare(coverage_sums(" AND source = ?1)"));
    if (!st) return base::fail(st.error());
    ZYV_TRY(st->bind(1, source));
    return read_sums(*st);
}

// Tests the source mark alone, while the measured gain sum also asks for a gain to be present and
// for a library row. The two numbers can therefore differ.
base::Result<std::vector<std::int64_t>> measured_gain_rows(sqlite::Connection& conn) {
    auto st = conn.prepare("SELECT id FROM tracks WHERE rg_source = 1 ORDER BY id");
    if (!st) return base::fail(st.error());
    return ids_of(*st);
}

base::Result<std::vector<std::int64_t>> tracks_with_vector(sqlite::Connection& conn,
                                                           std::string_view model) {
    auto st = conn.prepare("SELECT track_id FROM embeddings WHERE model = ?1");
    if (!st) return base::fail(st.error());
    ZYV_TRY(st->bind(1, model));
    return ids_of(*st);
}

// The join drops vectors whose track row is gone, and the source and duration tests are those of
// the playable sum, which lets the two be set against each other.
base::Result<std::uint64_t> described_track_count(sqlite::Connection& conn, std::string_view model) {
    auto st = conn.prepare(
        "SELECT COUNT(*) FROM embeddings e JOIN tracks t ON t.id = e.track_id "
        "WHERE e.model = ?1 AND t.source = 'local' AND t.duration_ms > 0");
    if (!st) return base::fail(st.error());
    ZYV_TRY(st->bind(1, model));
    auto row = st->step();
    if (!row) return base::fail(row.error());
    auto v = st->integer(0);
    if (!v) return base::fail(v.error());
    // Keeps a negative value from turning into a huge unsigned count.
    return static_cast<std::uint64_t>(*v > 0 ? *v : 0);
}

}  // namespace zyv::library
