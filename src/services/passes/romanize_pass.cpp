/*
 * Gives names a Latin reading on a worker thread and stores it in the library database. The start
 * step gathers the candidates on the UI thread, the worker reads and writes them in batches, and
 * the closing step runs on the UI thread again to free the slot and refresh the catalogue. The
 * shared `PassStatus` links the two sides: the worker raises its counters and checks `cancel`
 * between names. The sample timer takes the same reading step without the database.
 */
#include "services/passes/romanize_pass.h"

#include <algorithm>
#include <chrono>

#include "base/log.h"
#include "base/thread.h"
#include "core/store/settings_store.h"
#include "library/name_meta/sort_name_writes.h"
#include "library/sqlite/connection.h"
#include "library/store/library_db.h"
#include "library/track_meta/title_sort.h"
#include "romanize/reader.h"
#include "romanize/romanize.h"
#include "romanize/script.h"
#include "services/catalogue/library.h"
#include "services/passes/ui_post.h"

namespace zyv::services::passes {

namespace {

// Names per transaction, and so the most that one failed write can undo.
constexpr std::size_t kBatch = 1000;

// Albums and artists are saved once by name, while a title is saved for each track that carries
// it. The first failing save returns at once; undoing the tracks already saved is left to the
// caller's transaction.
base::Result<> write_reading(library::sqlite::Connection& conn, const RomanizeCandidate& c,
                             std::string_view reading, std::string_view marker) {
    switch (c.kind) {
        case RomanizeTargetKind::album:
            return library::save_album_sort_name(conn, c.name, reading, marker);
        case RomanizeTargetKind::artist:
            return library::save_artist_sort_name(conn, c.name, reading, marker);
        case RomanizeTargetKind::titles:
            for (library::TrackId id : c.tracks)
                if (auto saved = library::save_title_sort(conn, id, reading, marker); !saved)
                    return saved;
            return {};
    }
    return {};
}

// Runs for every outcome. The pace is saved and the slot emptied before the error check, so a
// failed run also leaves the slot free for the next start.
void finish_romanize_job(base::Result<std::uint64_t> outcome,
                         const std::shared_ptr<PassStatus>& status, QPointer<Library> catalogue) {
    if (auto rate = i18n::pace_rate(status->pace, status->done)) {
        const float pace = static_cast<float>(*rate);
        core::update_settings([pace](core::Settings& s) { s.session.romanize_pace = pace; });
    }
    pass_status_slots().empty(PassKind::romanize);
    if (!outcome) {
        base::log_error(kRomanizeTarget, "romanize: {}", outcome.error().message);
        return;
    }
    // Nothing was written, so the catalogue has nothing new to load.
    if (*outcome == 0) return;
    base::log_info(kRomanizeTarget, "romanize: {} values filled", *outcome);
    if (catalogue) catalogue->catalog_refresh_or_defer();
}

}  // namespace

base::Result<std::uint64_t> run_romanize(const std::filesystem::path& library_db,
                                         const std::vector<RomanizeCandidate>& candidates,
                                         const std::shared_ptr<PassStatus>& status) {
    auto conn = library::open_library_connection(library_db);
    if (!conn) return base::fail(conn.error());
    status->total = candidates.size();
    i18n::pace_start(status->pace);
    // The dictionary is loaded only when at least one name needs it, and then once for the whole
    // run.
    const bool needs_dictionary = std::any_of(
        candidates.begin(), candidates.end(),
        [](const RomanizeCandidate& c) { return romanize::needs_dictionary(c.name, c.japanese); });
    std::shared_ptr<const romanize::Tokenizer> dictionary;
    if (needs_dictionary) dictionary = romanize::load_dictionary(models_dir());
    const std::string marker = romanized_source(kRomanizeVersion);
    std::uint64_t written = 0;
    // One transaction per round: 2500 candidates give the ranges 0-999, 1000-1999 and 2000-2499.
    for (std::size_t start = 0; start < candidates.size(); start += kBatch) {
        if (status->cancel) break;
        auto tx = library::sqlite::Transaction::begin(*conn);
        if (!tx) return base::fail(tx.error());
        const std::size_t end = std::min(candidates.size(), start + kBatch);
        // A stop leaves only this inner loop, so the commit below still keeps the names already
        // written in this batch.
        for (std::size_t i = start; i < end && !status->cancel; ++i) {
            const RomanizeCandidate& c = candidates[i];
            status->set_current(c.name);
            auto reading = romanize::romanize(c.name, dictionary.get(), c.japanese);
            if (!reading) {
                ++status->failed;
                // `skipped_kanji` is a subset of `failed`: it counts names without a reading that
                // needed the dictionary while none was loaded.
                if (!dictionary && romanize::needs_dictionary(c.name, c.japanese))
                    ++status->skipped_kanji;
            } else {
                // A failing write rolls back its own batch (the transaction's destructor).
                if (auto saved = write_reading(*conn, c, *reading, marker); !saved)
                    return base::fail(saved.error());
                // Counts names, not rows: a title shared by three tracks adds one.
                ++written;
            }
            ++status->done;
        }
        if (auto committed = tx->commit(); !committed) return base::fail(committed.error());
    }
    return written;
}

base::Result<float> time_romanize_sample(const std::vector<RomanizeCandidate>& candidates) {
    if (candidates.empty()) return base::fail("nothing left to romanize");
    const bool needs_dictionary = std::any_of(
        candidates.begin(), candidates.end(),
        [](const RomanizeCandidate& c) { return romanize::needs_dictionary(c.name, c.japanese); });
    // Loaded before the clock starts: a run loads it once too.
    std::shared_ptr<const romanize::Tokenizer> dictionary;
    if (needs_dictionary) dictionary = romanize::load_dictionary(models_dir());
    // At least 1, since an empty list was turned away above, so the division below is sound. With
    // 40 candidates taking 2 seconds the result is 0.05.
    const std::size_t count = std::min<std::size_t>(100, candidates.size());
    const auto start = std::chrono::steady_clock::now();
    // The readings are thrown away; a name that yields none still counts towards the time.
    for (std::size_t i = 0; i < count; ++i)
        (void)romanize::romanize(candidates[i].name, dictionary.get(), candidates[i].japanese);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return static_cast<float>(elapsed.count() / static_cast<double>(count));
}

void start_romanize_job(QPointer<Library> catalogue) {
    if (pass_status_slots().running(PassKind::romanize) || !catalogue) return;
    auto status = occupy_slot(PassKind::romanize);
    // Collected here on the UI thread, where the projection lives.
    const std::filesystem::path db = catalogue->db_path();
    const StaleRomanizations stale = stale_romanizations(db);
    std::vector<RomanizeCandidate> candidates;
    if (auto projection = catalogue->projection())
        candidates = romanize_candidates(*projection, stale).list;
    // The worker owns its copies of the path and the list, so it never touches the projection. It
    // only passes `catalogue` along; the pointer is checked and used in the closing step on the UI
    // thread.
    spawn_pass("romanize", status, [db, candidates = std::move(candidates), status, catalogue] {
        auto outcome = run_romanize(db, candidates, status);
        post_to_ui([outcome = std::move(outcome), status, catalogue]() mutable {
            finish_romanize_job(std::move(outcome), status, catalogue);
        });
    });
}

}  // namespace zyv::services::passes
