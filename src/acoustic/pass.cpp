/*
 * Computes the vectors a model still lacks for the library's tracks and stores them batch by
 * batch. Workers claim tracks from a shared index, take a vector from the file's tag or compute
 * it, and collect the results under a lock. Once they have been joined, the calling thread alone
 * writes to the database. The progress object is shared throughout: workers advance its counters,
 * and a stop request is a flag they check between tracks. The probe instead times a few tracks on
 * the calling thread.
 */
#include "acoustic/pass.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "base/log.h"
#include "base/thread.h"
#include "library/scanner/acoustic_tag.h"
#include "library/store/library_db.h"
#include "library/tag_writer/write_tags_atomic.h"

namespace zyv::acoustic {

namespace {

constexpr std::string_view kTarget = "zyv_acoustic";
// Vectors reach the database after each batch, so an abrupt end loses the database results of at
// most 32 tracks.
constexpr std::size_t kBatch = 32;

using Result = std::pair<library::TrackId, std::vector<float>>;

// What the workers of one batch share.
struct Batch {
    // Views the candidate list held by run_analysis_work, which outlives every batch.
    std::span<const library::AnalysisCandidate> items;
    // Hands each index to one worker only. It runs past the end on purpose: with 32 items and 4
    // workers, the final claims return 32 to 35 and end the workers.
    std::atomic<std::size_t> next{0};
    std::mutex results_mutex;
    std::vector<Result> results;
    std::mutex written_mutex;
    std::vector<std::string> written;
};

void analysis_worker(const AnalysisWork& work, core::AcousticSave save, Batch& batch,
                     AnalysisProgress& progress) {
    for (;;) {
        if (progress.stop) return;
        const std::size_t i = batch.next.fetch_add(1);
        if (i >= batch.items.size()) return;
        const library::AnalysisCandidate& item = batch.items[i];
        progress.set_current(item.path);
        const bool taggable = item.sub == 0 && library::is_acoustic_embeddable(item.path);
        std::optional<std::vector<float>> vector;
        // An existing tag spares a network run and is used whatever the save mode is.
        if (taggable) vector = library::read_acoustic_tag(item.path, work.model_id, work.dim);
        if (!vector) {
            auto described = work.describe(item);
            if (!described) {
                base::log_warn(kTarget, "acoustic: {}: {}", item.path, described.error().message);
                // A failed track also counts as done below, so `done` can still reach the total.
                ++progress.failed;
            } else {
                if (save == core::AcousticSave::tags && taggable) {
                    // Failing to write the tag costs only a warning; the vector still goes to the
                    // database. Only paths actually tagged are reported as written.
                    if (auto ok =
                            library::write_acoustic_tag(item.path, work.model_id, *described)) {
                        std::lock_guard lock(batch.written_mutex);
                        batch.written.push_back(item.path);
                    } else {
                        base::log_warn(kTarget, "acoustic: tagging {}: {}", item.path,
                                       ok.error().message);
                    }
                }
                // Has to follow the tag write, because it empties `described`.
                vector = std::move(*described);
            }
        }
        if (vector) {
            std::lock_guard lock(batch.results_mutex);
            batch.results.emplace_back(item.track_id, std::move(*vector));
        }
        ++progress.done;
        if (progress.stop) return;
    }
}

}  // namespace

std::uint64_t pass_done(const AnalysisProgress& p) {
    return p.done;
}
std::uint64_t pass_total(const AnalysisProgress& p) {
    return p.total;
}
std::uint64_t pass_failed(const AnalysisProgress& p) {
    return p.failed;
}
std::string pass_status_text(const AnalysisProgress& p) {
    return p.current();
}
std::string pass_model(const AnalysisProgress& p) {
    return p.model();
}
std::optional<double> pass_eta(const AnalysisProgress& p) {
    return i18n::pace_time_left(p.pace, p.done, p.total);
}
std::optional<double> pass_seconds_per_item(const AnalysisProgress& p) {
    return i18n::pace_rate(p.pace, p.done);
}
// Only sets the flag. Workers finish the track in hand, and what the batch has gathered is still
// stored.
void request_pass_stop(AnalysisProgress& p) {
    p.stop = true;
}
bool pass_stopping(const AnalysisProgress& p) {
    return p.stop;
}

AnalysisWork analysis_work(const AcousticModel& model, Describer describer) {
    AnalysisWork work;
    work.model_id = model.id();
    work.dim = describer_dim(describer);
    // The describer is captured by value, so the work stays usable after the caller's copy is
    // gone.
    work.describe = [describer](const library::AnalysisCandidate& c) {
        return describe_track(describer, c.path, c.duration_ms);
    };
    work.processors = base::usable_cpu_count();
    return work;
}

base::Result<PassSummary> run_analysis_pass(const AcousticModel& model,
                                            const std::filesystem::path& library_db,
                                            std::uint64_t workers, core::AcousticSave save,
                                            AnalysisProgress& progress) {
    // Loading comes first, so a model that can't be loaded fails before the database is opened.
    auto describer = load_model(model);
    if (!describer) return base::fail(describer.error());
    return run_analysis_work(analysis_work(model, std::move(*describer)), library_db, workers, save,
                             progress);
}

base::Result<PassSummary> run_analysis_work(const AnalysisWork& work,
                                            const std::filesystem::path& library_db,
                                            std::uint64_t workers, core::AcousticSave save,
                                            AnalysisProgress& progress) {
    auto conn = library::open_library_connection(library_db);
    if (!conn) return base::fail(conn.error());
    // Listed once at the start; tracks added during the pass wait for the next one.
    auto candidates = library::tracks_missing_embedding(*conn, work.model_id);
    if (!candidates) return base::fail(candidates.error());
    progress.total = candidates->size();
    i18n::pace_start(progress.pace);

    PassSummary summary;
    std::span<const library::AnalysisCandidate> remaining(*candidates);
    while (!progress.stop && !remaining.empty()) {
        // A new Batch for each round resets the index and the collected results.
        Batch batch;
        batch.items = remaining.first(std::min(kBatch, remaining.size()));
        batch.results.reserve(batch.items.size());
        // The smallest of three limits, and at least one thread: 8 workers on 4 processors give 4,
        // a last batch of 2 tracks gives 2, and 0 workers count as 1.
        const std::size_t threads =
            std::min({batch.items.size(), std::size_t(std::max<std::uint64_t>(workers, 1)),
                      std::size_t(std::max(work.processors, 1u))});
        {
            // The enclosing block matters: leaving it destroys the jthreads, which joins them.
            // Only then can the batch be read without its locks, and the references the threads
            // captured remain valid until that point.
            std::vector<std::jthread> pool;
            for (std::size_t t = 0; t < threads; ++t)
                pool.push_back(base::spawn_named("acoustic-" + std::to_string(t), [&] {
                    analysis_worker(work, save, batch, progress);
                }));
        }
        summary.written.insert(summary.written.end(), batch.written.begin(), batch.written.end());
        auto stored = library::store_embeddings(*conn, work.model_id, batch.results);
        if (!stored) return base::fail(stored.error());
        summary.stored += *stored;
        // A vector the store refused leaves its track to the next pass.
        progress.failed += batch.results.size() - *stored;
        // Advances by the whole batch, including tracks that failed, so one bad track can't make
        // the loop repeat.
        remaining = remaining.subspan(batch.items.size());
    }
    return summary;
}

base::Result<float> probe_analysis_pace(const AcousticModel& model,
                                        const std::filesystem::path& library_db) {
    auto describer = load_model(model);
    if (!describer) return base::fail(describer.error());
    return probe_analysis_work(analysis_work(model, std::move(*describer)), library_db);
}

base::Result<float> probe_analysis_work(const AnalysisWork& work,
                                        const std::filesystem::path& library_db) {
    auto conn = library::open_library_connection(library_db);
    if (!conn) return base::fail(conn.error());
    auto candidates = library::tracks_missing_embedding(*conn, work.model_id);
    if (!candidates) return base::fail(candidates.error());
    // Without a track to time there is no pace, so this is an error and not a zero.
    if (candidates->empty()) return base::fail("there's nothing left to analyze");
    std::vector<Result> results;
    std::optional<std::string> last_error;
    // Started after the model load and the query, so neither counts towards the pace.
    const auto started = std::chrono::steady_clock::now();
    for (std::uint64_t i : i18n::sample_indices(candidates->size(), 3)) {
        const auto& c = (*candidates)[std::size_t(i)];
        // Tags are not consulted here, since a vector read from one would make the pace look too
        // fast.
        auto v = work.describe(c);
        if (!v) {
            base::log_warn(kTarget, "acoustic: probing {}: {}", c.path, v.error().message);
            last_error = v.error().message;
            continue;
        }
        results.emplace_back(c.track_id, std::move(*v));
    }
    if (results.empty()) return base::fail(last_error.value_or("nothing decodable"));
    // Taken before storing, so the database write isn't timed. Time spent on failed tracks is
    // included: 12 s with two successes out of three gives 6 s per track.
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The sampled vectors are real results, so they are kept and not thrown away after timing.
    auto stored = library::store_embeddings(*conn, work.model_id, results);
    if (!stored) return base::fail(stored.error());
    return static_cast<float>(elapsed / double(results.size()));
}

}  // namespace zyv::acoustic
