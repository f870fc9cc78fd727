/*
 * Runs the acoustic and tempo analyses as background jobs, at most one of each kind at a time. A
 * start function reads the settings, takes the slot of its kind and spawns the job; the job posts
 * its result to the UI, where the matching finish function empties the slot, stores the pace and
 * informs the catalogue. The slot, the job and the finish step share one progress record, through
 * which a running pass is also told to stop. Settings read at the start hold for the whole pass.
 */
#include "services/passes/acoustic_pass.h"

#include <QCoreApplication>

#include <algorithm>
#include <stop_token>

#include "base/log.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "services/acoustic/acoustic_model.h"
#include "services/catalogue/catalogue_types.h"
#include "services/catalogue/library.h"
#include "services/jobs/job_threads.h"
#include "services/passes/pace_timers.h"
#include "services/passes/pass_status.h"
#include "services/passes/ui_post.h"
#include "services/passes/unavailable_passes.h"

namespace zyv::services::passes {

namespace {

// Built on first use and returned by reference, so a start can clear it and a failed finish can
// fill it. It holds acoustic failures; tempo failures are just logged.
std::optional<std::string>& last_failure() {
    static std::optional<std::string> text;
    return text;
}

// Quitting raises the record's stop flag; the pass is not waited for.
template <class Record>
void stop_on_quit(const std::shared_ptr<Record>& record, void (*stop)(Record&)) {
    auto* app = QCoreApplication::instance();
    if (!app) return;
    // The connection lasts as long as the application, so a shared pointer in it would keep the
    // record of each finished pass alive.
    std::weak_ptr<Record> weak = record;
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, [weak, stop] {
        if (auto r = weak.lock()) stop(*r);
    });
}

// seconds per item x workers, once at least 16 items were done.
std::optional<float> pace_to_store(const i18n::Pace& pace, std::uint64_t done,
                                   std::uint64_t workers) {
    if (done < 16) return std::nullopt;
    const auto rate = i18n::pace_rate(pace, done);
    if (!rate) return std::nullopt;
    // With 4 workers finishing an item every 0.5 seconds, the stored pace is 2.0, the cost of an
    // item to one worker, which can be compared between different worker counts.
    return static_cast<float>(*rate * double(workers));
}

}  // namespace

void start_acoustic_job(QPointer<Library> catalogue) {
    const auto settings = core::load_settings();
    if (pass_status_slots().running(PassKind::acoustic)) return;
    if (!settings.acoustic_analysis) return;
    // A stored 0 still gives one worker.
    const std::uint64_t workers = std::max<std::uint64_t>(1, settings.acoustic_workers);
    const core::AcousticSave save = settings.acoustic_save;
    // Chosen once for the whole pass: the job works on its own copy, and the finish step compares
    // this id with the model active by then.
    const acoustic::AcousticModel model = active_acoustic_model();
    auto progress = std::make_shared<acoustic::AnalysisProgress>(model.id());
    // Taken before the job exists, so a further start is refused from here on.
    occupy_slot(PassKind::acoustic, progress);
    last_failure().reset();
    stop_on_quit<acoustic::AnalysisProgress>(progress, acoustic::request_pass_stop);
    if (!catalogue) {  // the application is being torn down
        // The slot was taken above and has to be given back, or later starts would be refused.
        pass_status_slots().empty(PassKind::acoustic);
        return;
    }
    // Read here because the job does not dereference the catalogue; it carries the pointer to the
    // UI step, which tests it before use.
    const std::filesystem::path db = catalogue->db_path();
    // A job, not a detached thread: the pass writes the database and logs,
    // so it must end before main returns and the statics it reaches go.
    spawn_job("acoustic", [model, db, workers, save, progress, catalogue](std::stop_token st) {
        // Registered before the pass begins. If a stop has already been requested, the callback
        // runs at once, so an early request is not missed.
        std::stop_callback stop(st, [&progress] { acoustic::request_pass_stop(*progress); });
        auto result = acoustic::run_analysis_pass(model, db, workers, save, *progress);
        post_to_ui(
            [result = std::move(result), progress, id = model.id(), workers, catalogue]() mutable {
                finish_acoustic_job(std::move(result), progress, id, workers, catalogue);
            });
    });
}

void finish_acoustic_job(base::Result<acoustic::PassSummary> result,
                         const std::shared_ptr<acoustic::AnalysisProgress>& progress,
                         const std::string& model_id, std::uint64_t workers,
                         QPointer<Library> catalogue) {
    // Emptied first, so that a failed pass also leaves room for a new one.
    pass_status_slots().empty(PassKind::acoustic);
    // Done before the result is looked at: a pass that failed after enough items has still timed
    // them. The pace is kept under the model's id.
    if (auto pace = pace_to_store(progress->pace, acoustic::pass_done(*progress), workers))
        core::update_settings(
            [&](core::Settings& s) { s.session.acoustic_pace[model_id] = *pace; });
    if (!result) {
        base::log_error(kAcousticJobTarget, "acoustic: {}", result.error().message);
        last_failure() = result.error().message;
        return;
    }
    // The flag speaks for the model in force: a pass that kept describing
    // with the model the user has since left says nothing about the new one.
    if (result->stored > 0)
        core::set_embeddings_ready(
            active_acoustic_model().id() == model_id ||
            (catalogue && catalogue->catalog_has_vectors(active_acoustic_model().id())));
    base::log_info(kAcousticJobTarget, "acoustic: {} tracks analyzed with {}, {} tagged",
                   result->stored, model_id, result->written.size());
    // The pass wrote to these files itself, so the catalogue is told which ones changed.
    if (catalogue && !result->written.empty()) {
        PathList paths(result->written.begin(), result->written.end());
        catalogue->catalog_files_written(paths);
    }
}

// This just asks: the slot stays taken until the job has returned and its finish step has run, so
// a new start is refused until then.
void cancel_acoustic_job() {
    if (auto progress = active_acoustic_pass()) acoustic::request_pass_stop(*progress);
}

// The record type must be the one start_acoustic_job put in the slot. The result is null when no
// pass is active.
std::shared_ptr<acoustic::AnalysisProgress> active_acoustic_pass() {
    return pass_status_slots().record<acoustic::AnalysisProgress>(PassKind::acoustic);
}

std::optional<std::string> last_acoustic_pass_failure() {
    return last_failure();
}

// Goes through the same steps as start_acoustic_job, but keeps no failure text and passes
// include_refused on to the pass unchanged.
void start_tempo_job(QPointer<Library> catalogue, bool include_refused) {
    const auto settings = core::load_settings();
    if (pass_status_slots().running(PassKind::tempo)) return;
    if (!settings.tempo_analysis) return;
    const std::uint64_t workers = std::max<std::uint64_t>(1, settings.tempo_workers);
    auto progress = std::make_shared<acoustic::TempoProgress>();
    occupy_slot(PassKind::tempo, progress);
    stop_on_quit<acoustic::TempoProgress>(progress,
                                          [](acoustic::TempoProgress& p) { p.stop = true; });
    if (!catalogue) {
        pass_status_slots().empty(PassKind::tempo);
        return;
    }
    const std::filesystem::path db = catalogue->db_path();
    spawn_job("tempo", [db, workers, include_refused, progress, catalogue](std::stop_token st) {
        // The job's stop token, the quitting application and cancel_tempo_job all raise this same
        // flag.
        std::stop_callback stop(st, [&progress] { progress->stop = true; });
        auto result = acoustic::run_tempo_pass(db, workers, include_refused, *progress);
        post_to_ui([result = std::move(result), progress, workers, catalogue]() mutable {
            finish_tempo_job(std::move(result), progress, workers, catalogue);
        });
    });
}

void finish_tempo_job(base::Result<std::uint64_t> result,
                      const std::shared_ptr<acoustic::TempoProgress>& progress,
                      std::uint64_t workers, QPointer<Library> catalogue) {
    pass_status_slots().empty(PassKind::tempo);
    // There is one tempo pace for all passes, as no model is involved.
    if (auto pace = pace_to_store(progress->pace, progress->done, workers))
        core::update_settings([&](core::Settings& s) { s.session.tempo_pace = *pace; });
    if (!result) {
        base::log_error(kTempoJobTarget, "tempo: {}", result.error().message);
        return;
    }
    // With nothing measured the catalogue has nothing new to show, so the refresh is spared.
    if (*result == 0) return;
    base::log_info(kTempoJobTarget, "tempo: {} tracks measured", *result);
    if (catalogue) catalogue->catalog_refresh_or_defer();
}

void cancel_tempo_job() {
    if (auto progress = active_tempo_pass()) progress->stop = true;
}

std::shared_ptr<acoustic::TempoProgress> active_tempo_pass() {
    return pass_status_slots().record<acoustic::TempoProgress>(PassKind::tempo);
}

// Fits both start functions to the one signature that the starter table calls; the acoustic one
// has no use for the flag and drops it.
void install_analysis_pass_starters() {
    install_pass_starter(PassKind::acoustic,
                         [](QPointer<Library> catalogue, bool) { start_acoustic_job(catalogue); });
    install_pass_starter(PassKind::tempo, [](QPointer<Library> catalogue, bool include_refused) {
        start_tempo_job(catalogue, include_refused);
    });
    // The estimates time the very work the passes do, on a few tracks.
    install_pace_timer(
        PassKind::acoustic,
        [](const std::filesystem::path& db, const std::string&, bool) -> base::Result<TimedPace> {
            // Read at each call, so an estimate follows a change of model. The id goes back with
            // the pace, matching the way finish_acoustic_job stores paces by model.
            const acoustic::AcousticModel model = active_acoustic_model();
            auto pace = acoustic::probe_analysis_pace(model, db);
            if (!pace) return base::fail(pace.error());
            return TimedPace{*pace, model.id()};
        });
    install_pace_timer(PassKind::tempo,
                       [](const std::filesystem::path& db, const std::string&,
                          bool include_refused) -> base::Result<TimedPace> {
                           auto pace = acoustic::probe_tempo_pace(db, include_refused);
                           if (!pace) return base::fail(pace.error());
                           return TimedPace{*pace, {}};
                       });
}

}  // namespace zyv::services::passes
