#include "library/health/coverage_counts.h"

#include "library/store/query_helpers.h"

namespace zyv::library {

base::Result<CoverageCounts> coverage_counts(sqlite::Connection& conn) {
    // g: a track or album gain is present; t: a tempo is present.
    auto st = conn.prepare(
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
        "bpm IS NOT NULL AS t, rg_source, bpm_source, source, duration_ms FROM tracks)");
    if (!st) return base::fail(st.error());
    auto row = st->step();
    if (!row) return base::fail(row.error());
    CoverageCounts c;
    std::int64_t* fields[] = {&c.gains.tagged, &c.gains.measured, &c.gains.missing,
                              &c.tempo.tagged, &c.tempo.measured, &c.tempo.not_found,
                              &c.tempo.missing, &c.playable};
    for (int i = 0; i < 8; ++i) {
        auto v = st->integer(i);
        if (!v) return base::fail(v.error());
        *fields[i] = *v;
    }
    return c;
}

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
    return static_cast<std::uint64_t>(*v > 0 ? *v : 0);
}

}  // namespace zyv::library
