/*
 * Measures the tempo of tracks that lack one: the candidate list is read from the library
 * database, then worker threads claim candidates through one atomic index and estimate them in
 * parallel. Each worker gathers its results in two local batches and writes them over the single
 * shared connection, one worker at a time. A failed write is recorded in the shared run state and
 * makes the other workers leave their loops before they claim another track. The pace probe takes
 * the same candidate list, but times a small sample on the calling thread and stores nothing.
 */
#include "acoustic/tempo_pass.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>
#include <unordered_set>

#include "base/log.h"
#include "base/thread.h"
#include "library/store/library_db.h"

namespace zyv::acoustic {

namespace {

constexpr std::string_view kTarget = "zyv::tempo_job";
constexpr std::size_t kBatch = 32;

// What the workers of one pass share.
struct TempoRun {
    // Borrowed from the frame of run_tempo_pass, which joins the workers before it returns.
    const std::vector<library::TempoCandidate>* candidates = nullptr;
    const TempoWork* work = nullptr;
    TempoProgress* progress = nullptr;
    std::atomic<std::size_t> next{0};
    library::sqlite::Connection* conn = nullptr;
    std::mutex conn_lock;
    std::atomic<std::uint64_t> written{0};
    std::mutex error_lock;
    std::optional<std::string> error;

    bool failed() {
        std::lock_guard lock(error_lock);
        return error.has_value();
    }
    void fail(std::string text) {
        std::lock_guard lock(error_lock);
        error = std::move(text);
    }
};

void tempo_worker(TempoRun& run) {
    std::vector<library::TempoResult> measured;
    std::vector<library::TrackPart> refused;
    TempoProgress& progress = *run.progress;
    while (!progress.stop) {
        if (run.failed()) break;
        // Each fetch_add hands out an index once, so no entry is measured twice; a worker that
        // draws one past the end leaves.
        const std::size_t i = run.next.fetch_add(1);
        if (i >= run.candidates->size()) break;
        const library::TempoCandidate& c = (*run.candidates)[i];
        progress.set_current(c.path);
        const TempoOutcome outcome = run.work->estimate(c);
        switch (outcome.kind) {
            // Not put in refused, so the track stays a candidate for the next ordinary pass,
            // unlike one with no answer.
            case TempoOutcome::Kind::nothing_decoded:
                base::log_debug(kTarget, "tempo: nothing decoded for {}", c.path);
                ++progress.failed;
                break;
            case TempoOutcome::Kind::measured:
                measured.push_back({c.path, static_cast<std::uint16_t>(c.sub), outcome.bpm});
                break;
            case TempoOutcome::Kind::no_answer:
                base::log_debug(kTarget, "tempo: no answer for {}", c.path);
                ++progress.failed;
                refused.push_back({c.path, static_cast<std::uint16_t>(c.sub)});
                break;
        }
        ++progress.done;
        // Either batch reaching 32 writes both: 32 tempos and 3 refusals go out together.
        if (measured.size() >= kBatch || refused.size() >= kBatch) {
            if (auto ok =
                    flush_tempo_batches(measured, refused, *run.conn, run.conn_lock, run.written);
                !ok) {
                run.fail(ok.error().message);
                return;  // what this worker still holds is dropped
            }
        }
    }
    // Also reached after a stop or another worker's error, so finished work is still written. With
    // 70 tempos and no refusals, 64 went out in the loop and 6 go here.
    if (auto ok = flush_tempo_batches(measured, refused, *run.conn, run.conn_lock, run.written);
        !ok)
        run.fail(ok.error().message);
}

}  // namespace

base::Result<std::vector<library::TempoCandidate>> tempo_candidates(
    library::sqlite::Connection& conn, bool include_refused) {
    auto fresh = library::tracks_missing_tempo(conn, false);
    if (!fresh || !include_refused) return fresh;
    std::unordered_set<std::int64_t> seen;
    for (const auto& c : *fresh) seen.insert(c.id);
    auto all = library::tracks_missing_tempo(conn, true);
    if (!all) return all;
    // The second query returns the fresh tracks as well, so taking those away by id leaves the
    // refused ones.
    std::erase_if(*all, [&](const library::TempoCandidate& c) { return seen.contains(c.id); });
    return all;
}

TempoWork tempo_work() {
    return {[](const library::TempoCandidate& c) {
                return estimate_tempo(c.path, static_cast<std::uint32_t>(c.duration_ms));
            },
            base::usable_cpu_count()};
}

// The lock is taken per batch, so another worker may write in between. A batch is cleared only
// after its write succeeds; if the tempos fail, the refusals are not attempted. Only tempos add to
// written.
base::Result<> flush_tempo_batches(std::vector<library::TempoResult>& measured,
                                   std::vector<library::TrackPart>& refused,
                                   library::sqlite::Connection& conn, std::mutex& conn_lock,
                                   std::atomic<std::uint64_t>& written) {
    if (!measured.empty()) {
        std::lock_guard lock(conn_lock);
        auto n = library::store_measured_tempos(conn, measured);
        if (!n) return base::fail(n.error());
        written += static_cast<std::uint64_t>(*n);
        measured.clear();
    }
    if (!refused.empty()) {
        std::lock_guard lock(conn_lock);
        auto n = library::mark_tempo_refused(conn, refused);
        if (!n) return base::fail(n.error());
        refused.clear();
    }
    return {};
}

base::Result<std::uint64_t> run_tempo_pass(const std::filesystem::path& library_db,
                                           std::uint64_t workers, bool include_refused,
                                           TempoProgress& progress, const TempoWork& work) {
    auto conn = library::open_library_connection(library_db);
    if (!conn) return base::fail(conn.error());
    auto candidates = tempo_candidates(*conn, include_refused);
    if (!candidates) return base::fail(candidates.error());
    progress.total = candidates->size();
    i18n::pace_start(progress.pace);
    // No more threads than candidates, requested workers or processors: 5 candidates, 16 workers
    // and 8 processors give 5. Zero workers give 0 here, which the loop below raises to 1.
    const std::size_t threads =
        std::min(std::max<std::size_t>(candidates->size(), 1),
                 std::min(std::size_t(workers), std::size_t(std::max(work.processors, 1u))));
    TempoRun run;
    run.candidates = &*candidates;
    run.work = &work;
    run.progress = &progress;
    run.conn = &*conn;
    {
        // The jthreads join when this block closes, so after it the error can be read without its
        // lock.
        std::vector<std::jthread> pool;
        for (std::size_t t = 0; t < std::max<std::size_t>(threads, 1); ++t)
            pool.push_back(
                base::spawn_named("tempo-" + std::to_string(t), [&run] { tempo_worker(run); }));
    }
    if (run.error) return base::fail(*run.error);
    return run.written.load();
}

base::Result<float> probe_tempo_pace(const std::filesystem::path& library_db, bool include_refused,
                                     const TempoWork& work) {
    auto conn = library::open_library_connection(library_db);
    if (!conn) return base::fail(conn.error());
    auto candidates = tempo_candidates(*conn, include_refused);
    if (!candidates) return base::fail(candidates.error());
    if (candidates->empty()) return base::fail("there's nothing left to measure");
    const auto chosen = i18n::sample_indices(candidates->size(), 3);
    const auto started = std::chrono::steady_clock::now();
    for (std::uint64_t i : chosen) (void)work.estimate((*candidates)[std::size_t(i)]);
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Wall time per track with one estimate at a time, not divided by any number of workers.
    return static_cast<float>(elapsed / double(chosen.size()));
}

}  // namespace zyv::acoustic
