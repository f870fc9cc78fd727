/*
 * Counts what the idle passes still have to do, in two steps. survey_inputs copies what is needed
 * out of the library service and the settings; survey_pass_workloads then works from that copy
 * alone, opening its own database connection and pairing the counts with saved paces as raw
 * estimates. Counts that cannot be read stay 0.
 */
#include "app/tools/tasks/task_survey.h"

#include <algorithm>

#include "acoustic/models.h"
#include "core/store/settings_store.h"
#include "library/health/coverage_counts.h"
#include "library/sqlite/connection.h"
#include "services/acoustic/acoustic_model.h"
#include "services/catalogue/library.h"
#include "services/passes/workloads.h"

namespace zyv::tools::tasks {

namespace {

constexpr double kSortNamePace = 1.3;  // seconds per name, one lookup at a time

// A negative count becomes 0; cast directly, -1 would turn into the largest unsigned value.
std::uint64_t u(std::int64_t v) {
    return v > 0 ? static_cast<std::uint64_t>(v) : 0;
}

}  // namespace

SurveyInputs survey_inputs(services::Library& library) {
    SurveyInputs in;
    in.library_db = library.db_path();
    in.projection = library.projection();
    // Id and label come from the same model, so the described count, the pace and the name shown
    // belong together.
    const acoustic::AcousticModel active = services::active_acoustic_model();
    in.model_id = active.id();
    in.model_label = acoustic::model_display_name(active);
    in.music_folders = library.catalog_roots().size();
    in.settings = core::load_settings();
    return in;
}

PassWorkloads survey_pass_workloads(const SurveyInputs& in) {
    PassWorkloads w;
    const core::Settings& s = in.settings;
    w.model_label = in.model_label;
    w.music_folders = in.music_folders;
    w.last_scan = s.session.last_scan;
    w.acoustic_enabled = s.acoustic_analysis;
    w.tempo_enabled = s.tempo_analysis;
    library::sqlite::OpenOptions options;
    options.wal = false;  // the catalogue set the journal mode; a reader leaves it be
    if (auto conn = library::sqlite::Connection::open(in.library_db, options)) {
        // One pass over the tracks for the three coverages.
        if (auto c = library::coverage_counts(*conn)) {
            // Both acoustic counts are set together or not at all: if this query fails, scanned
            // stays 0 too, rather than the row claiming that none of the tracks are described.
            if (auto described = library::described_track_count(*conn, in.model_id)) {
                w.embedded = *described;
                w.scanned = u(c->playable);
            }
            w.replaygain_missing = u(c->gains.missing);
            w.replaygain_total = u(c->gains.tagged) + u(c->gains.measured) + u(c->gains.missing);
            w.tempo_measured = u(c->tempo.measured);
            w.tempo_tagged = u(c->tempo.tagged);
            w.tempo_refused = u(c->tempo.not_found);
            w.tempo_missing = u(c->tempo.missing);
        }
    }
    // Runs outside the connection block, so name and romanization counts are still gathered when
    // the open above fails.
    const auto names = services::passes::sortnames_candidates(in.projection.get());
    w.sortnames_missing = names.missing;
    w.sortnames_total = names.total;
    w.sortnames_non_latin = names.non_latin;
    const auto stale = services::passes::stale_romanizations(in.library_db);
    const auto roman = services::passes::romanize_workload(in.projection.get(), stale);
    w.romanize_missing = roman.missing;
    w.romanize_total = roman.total;
    w.romanize_kanji = roman.kanji;

    // Guards the unsigned subtraction: 12 described against 10 playable gives 0, not a huge
    // number.
    const std::uint64_t unembedded = w.scanned > w.embedded ? w.scanned - w.embedded : 0;
    // Paces are kept per model, so one without a saved pace gets no acoustic estimate.
    if (auto pace = s.session.acoustic_pace.find(in.model_id);
        pace != s.session.acoustic_pace.end())
        w.acoustic_estimate = PassEstimate{unembedded, s.acoustic_workers, pace->second};
    w.replaygain_estimate =
        PassEstimate{w.replaygain_missing, s.replaygain_workers, s.session.replaygain_pace};
    w.tempo_estimate = PassEstimate{w.tempo_missing, s.tempo_workers, s.session.tempo_pace};
    // Counts only the non-Latin names, the figure job_summary_lines quotes beside it; 20 of them
    // at 1.3 seconds make 26 seconds.
    w.sortnames_estimate = PassEstimate{w.sortnames_non_latin, 1, kSortNamePace};
    w.romanize_estimate = PassEstimate{w.romanize_missing, 1, s.session.romanize_pace};
    return w;
}

}  // namespace zyv::tools::tasks
