/*
 * Compares each track's stored listens with an external play count and inserts the difference as
 * estimated plays. For each item it reads the present count and earliest listen, copies the
 * track's texts, and spaces the missing plays backwards from an anchor time. All inserts run
 * inside write_listens_in_bulk within one transaction, which is committed once every item is
 * through. Listens already present count towards the target, so repeating an import with the same
 * counts adds nothing for a track already topped up.
 */
#include "library/listens/backfill.h"

#include <algorithm>
#include <limits>
#include <string>

#include "base/log.h"
#include "library/listens/listen_tallies.h"
#include "library/store/query_helpers.h"

namespace zyv::library {
namespace {

// Distance of the anchor before now for a track that has no listens yet.
constexpr std::int64_t kAnchorAge = 7'776'000;   // 90 days
// Distance of the floor before now when the registration time is unknown.
constexpr std::int64_t kFloorAge = 157'680'000;  // 5 years of 365 days
constexpr std::uint64_t kProgressStep = 50;

// Clamps instead of overflowing, which would be undefined for signed values. Taking away a
// positive number can only overflow downwards, a negative one only upwards.
std::int64_t sub_sat(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_sub_overflow(a, b, &r)) {
        return b > 0 ? std::numeric_limits<std::int64_t>::min()
                     : std::numeric_limits<std::int64_t>::max();
    }
    return r;
}

// A product that overflows has two non-zero factors, so their signs alone tell which end to clamp
// to.
std::int64_t mul_sat(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r)) {
        return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min()
                                  : std::numeric_limits<std::int64_t>::max();
    }
    return r;
}

struct Facts {
    std::string title, artist, album, genre, path;
};

// Gives false for an unknown track, a failed read and a column that is not text alike; the caller
// then skips that track and the import goes on.
bool read_facts(sqlite::Statement& st, std::int64_t track_id, Facts& out) {
    st.reset();
    if (!st.bind(1, track_id)) return false;
    auto row = st.step();
    if (!row || !*row) return false;
    for (int c = 0; c < 5; ++c) {
        if (st.storage(c) != sqlite::Storage::Text) return false;
    }
    out = {std::string(st.text(0)), std::string(st.text(1)), std::string(st.text(2)),
           std::string(st.text(3)), std::string(st.text(4))};
    return true;
}

}  // namespace

// Scrambles the id so that neighbouring ids get unrelated offsets, in unsigned arithmetic because
// that wraps by definition. `step` must be at least 1, since it is the divisor; a step of 1 gives
// 1 for each id.
std::int64_t backfill_jitter(std::int64_t track_id, std::int64_t step) {
    std::uint64_t z = static_cast<std::uint64_t>(track_id) * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<std::int64_t>(z % static_cast<std::uint64_t>(step)) + 1;
}

base::Result<std::uint64_t> backfill_play_counts(sqlite::Connection& conn,
                                                 std::span<const PlayCount> counts,
                                                 const BackfillWindow& window,
                                                 BackfillStatus& status) {
    if (counts.empty()) return std::uint64_t{0};
    auto tx = sqlite::Transaction::begin(conn);
    if (!tx) return base::fail(tx.error());
    const std::uint64_t total_items = counts.size();
    std::uint64_t inserted = 0;
    // At most the capped counts are written.
    std::uint64_t most = 0;
    for (const auto& [track_id, play_count] : counts)
        most += std::uint64_t(std::min(play_count, kBackfillCap));
    ZYV_TRY(write_listens_in_bulk(conn, most, [&]() -> base::Result<> {
        auto have_q =
            conn.cached("SELECT COUNT(*), MIN(played_at) FROM listens WHERE track_id = ?1");
        if (!have_q) return base::fail(have_q.error());
        auto facts_q = conn.cached(
            "SELECT title, artist, album, genre, CASE WHEN sub = 0 THEN path ELSE path || '#' || "
            "sub END "
            "FROM tracks WHERE id = ?1");
        if (!facts_q) return base::fail(facts_q.error());
        auto insert = conn.cached(
            "INSERT INTO listens (track_id, played_at, title, artist, album, genre, path, origin) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
        if (!insert) return base::fail(insert.error());

        for (std::size_t i = 0; i < counts.size(); ++i) {
            // Set before any skip, so items that need no plays still move the progress on.
            if (i % kProgressStep == 0) status = {i, total_items};
            const auto [track_id, play_count] = counts[i];
            if (play_count == 0) continue;
            const std::int64_t cap_count = std::min(play_count, kBackfillCap);
            if (play_count > kBackfillCap) {
                base::log_warn("zyv_library::listens",
                               "listens: track {} claims more plays than anyone has, clamping the "
                               "backfill to {}",
                               track_id, kBackfillCap);
            }
            (*have_q)->reset();
            ZYV_TRY((*have_q)->bind(1, track_id));
            auto row = (*have_q)->step();
            if (!row) return base::fail(row.error());
            auto have = (*have_q)->integer(0);
            if (!have) return base::fail(have.error());
            auto earliest = (*have_q)->opt_integer(1);
            if (!earliest) return base::fail(earliest.error());
            // The query sees the inserts made earlier in this transaction, so a track listed twice
            // ends at the larger of its two counts.
            if (*have >= cap_count) continue;
            const std::int64_t missing = cap_count - *have;

            Facts f;
            if (!read_facts(**facts_q, track_id, f)) continue;

            // MIN over no rows is NULL, which arrives here as an empty optional and selects the
            // fallback anchor.
            const std::int64_t anchor = *earliest ? **earliest : sub_sat(window.now, kAnchorAge);
            const std::int64_t floor =
                window.registered ? *window.registered : sub_sat(window.now, kFloorAge);
            // Reaches back to the floor, or further if the anchor is so close to it that the
            // missing plays would not get a second each.
            const std::int64_t start = std::min(sub_sat(anchor, missing), floor);
            // The maximum matters when a subtraction was clamped and the span came out too short;
            // it keeps the step below at 1 or more.
            const std::int64_t span = std::max(sub_sat(anchor, start), missing);
            // With anchor 1,000,000, floor 400,000 and 3 missing plays, the span is 600,000 and
            // the step 200,000. A jitter of 50,000 then puts the plays at 950,000, 750,000 and
            // 550,000.
            std::int64_t step = span / missing;
            if (step < 2) step = 1;
            const std::int64_t jitter = backfill_jitter(track_id, step);
            for (std::int64_t k = 0; k < missing; ++k) {
                // The jitter is at least 1, so the first estimate lies before the anchor, and at
                // most one step, so the last one does not pass `start`.
                const std::int64_t at = sub_sat(sub_sat(anchor, mul_sat(k, step)), jitter);
                (*insert)->reset();
                ZYV_TRY((*insert)->bind_all(track_id, at, f.title, f.artist, f.album, f.genre,
                                            f.path, "estimate"));
                ZYV_TRY((*insert)->run());
            }
            inserted += static_cast<std::uint64_t>(missing);
        }
        status = {total_items, total_items};
        return {};
    }));
    ZYV_TRY(tx->commit());
    return inserted;
}

}  // namespace zyv::library
