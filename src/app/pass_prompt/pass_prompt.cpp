/*
 * Prepares, words and launches the library passes offered in a prompt. new_pass_prompt snapshots
 * settings and pending work into a PassPrompt, from which pass_texts, the notes, can_confirm and
 * estimate_line derive what is shown; start_prompt_pass launches the job. Timing is a chain of
 * three steps: estimate_inputs copies what a probe needs out of the library, time_pass_sample
 * measures from those copies without a Library pointer, and apply_pace_probe saves the pace and
 * updates the prompt if it still shows the same kind of pass.
 */
#include "app/pass_prompt/pass_prompt.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "acoustic/models.h"
#include "base/log.h"
#include "base/thread.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "i18n/pace.h"
#include "i18n/reason_text.h"
#include "romanize/script.h"
#include "services/acoustic/acoustic_model.h"
#include "services/catalogue/library.h"
#include "services/passes/pace_timers.h"
#include "services/passes/replaygain_pass.h"
#include "services/passes/romanize_pass.h"
#include "services/passes/unavailable_passes.h"

namespace zyv::pass_prompt {

namespace {

namespace passes = services::passes;
constexpr std::string_view kPromptTarget = "zyv::pass_prompt";
// Seconds per item. The sort-name pass can't be timed, as time_pass_sample refuses it, so its pace
// is this constant and not a saved one.
constexpr float kSortNamePace = 1.3f;

// Message arguments are signed; a count above the int64 maximum is capped there instead of turning
// negative.
std::int64_t n(std::uint64_t v) {
    return static_cast<std::int64_t>(
        std::min<std::uint64_t>(v, std::numeric_limits<std::int64_t>::max()));
}

std::uint64_t acoustic_missing(services::Library* library, const std::string& model) {
    if (!library) return 0;
    const auto c = library->catalog_embedding_coverage(model);
    // The unsigned subtraction would wrap if more tracks were described than are playable, so that
    // case gives 0; 120 playable and 90 described leave 30.
    return c.playable > c.described ? c.playable - c.described : 0;
}

}  // namespace

std::uint64_t available_workers() {
    // At least 1, because new_pass_prompt uses this as the upper bound of a clamp that starts at
    // 1, and std::clamp needs its bounds in order.
    return std::max(1u, base::usable_cpu_count());
}

// With the catalogue gone, the prompt still gets its workers, tag flags and any pace; just the
// library counts have nothing to read.
PassPrompt new_pass_prompt(PassKind kind, bool option, QPointer<services::Library> catalogue) {
    const auto settings = core::load_settings();
    const acoustic::AcousticModel active = services::active_acoustic_model();
    const std::string model = active.id();
    services::Library* library = catalogue.data();
    PassPrompt p;
    p.kind = kind;
    p.option = option;
    p.catalogue = catalogue;
    // Stays 1 for the sort-name and romanize passes, which read no worker setting.
    std::uint64_t saved = 1;
    switch (kind) {
        case PassKind::acoustic: {
            p.count = acoustic_missing(library, model);
            // The stored choice did not resolve: its weights are not here.
            if (settings.acoustic_model != model) {
                const auto* entry = acoustic::find_model(settings.acoustic_model);
                // An id that the model list doesn't know is shown as stored. Setting this field is
                // also what makes can_confirm refuse.
                p.absent_model = entry ? entry->name : settings.acoustic_model;
            }
            // One pace per model id, so a change of model doesn't reuse the other's timing.
            // save_probed_pace writes to the same map.
            const auto& paces = settings.session.acoustic_pace;
            if (auto found = paces.find(model); found != paces.end()) p.pace = found->second;
            saved = settings.acoustic_workers;
            break;
        }
        case PassKind::replaygain:
            p.count = library ? library->catalog_replaygain_coverage().missing : 0;
            p.pace = settings.session.replaygain_pace;
            saved = settings.replaygain_workers;
            break;
        case PassKind::tempo: {
            const auto c = library ? library->catalog_tempo_coverage() : services::TempoCoverage{};
            // With the option set, the pass covers the refused tracks instead of the missing ones.
            p.count = option ? c.refused : c.missing;
            p.pace = settings.session.tempo_pace;
            saved = settings.tempo_workers;
            break;
        }
        case PassKind::sortnames: {
            const auto projection = library ? library->projection() : nullptr;
            const auto counts = passes::sortnames_candidates(projection.get());
            // Both counts are kept so that toggle_scope can switch between them without asking the
            // library again.
            p.all_names = counts.missing;
            p.non_latin = counts.non_latin;
            p.count = option ? p.all_names : p.non_latin;
            p.pace = kSortNamePace;
            break;
        }
        case PassKind::romanize: {
            if (library) {
                const auto stale = passes::stale_romanizations(library->db_path());
                const auto projection = library->projection();
                const auto w = passes::romanize_workload(projection.get(), stale);
                p.count = w.missing;
                p.kanji = w.kanji;
            }
            p.pace = settings.session.romanize_pace;
            break;
        }
    }
    // The saved number may exceed what this machine offers: 16 saved with 8 usable gives 8, and a
    // saved 0 gives 1.
    p.workers = std::clamp<std::uint64_t>(saved, 1, available_workers());
    p.model_name = acoustic::model_display_name(active);
    p.replaygain_tags = settings.replay_gain.save == core::ReplayGainSave::tags;
    p.acoustic_tags = settings.acoustic_save == core::AcousticSave::tags;
    return p;
}

PassTexts pass_texts(const PassPrompt& p) {
    const i18n::MessageArgs count{{"count", n(p.count)}};
    switch (p.kind) {
        case PassKind::acoustic: {
            const std::string lands = i18n::tr(p.acoustic_tags ? "pass-acoustic-lands-tags"
                                                               : "pass-acoustic-lands-database");
            return {i18n::tr("pass-acoustic-title", count),
                    i18n::tr("pass-acoustic-body", {{"model", p.model_name}, {"lands", lands}}),
                    i18n::tr("pass-analyze")};
        }
        case PassKind::replaygain: {
            const std::string lands =
                i18n::tr(p.replaygain_tags ? "pass-replaygain-lands-tags"
                                           : "pass-replaygain-lands-database");
            return {i18n::tr("pass-replaygain-title", count),
                    i18n::tr("pass-replaygain-body", {{"lands", lands}}), i18n::tr("pass-measure")};
        }
        case PassKind::tempo:
            if (p.option)
                return {i18n::tr("pass-tempo-retry-title", count),
                        i18n::tr("pass-tempo-retry-body"), i18n::tr("pass-analyze")};
            return {i18n::tr("pass-tempo-title", count), i18n::tr("pass-tempo-body"),
                    i18n::tr("pass-analyze")};
        case PassKind::sortnames:
            return {i18n::tr("pass-sortnames-title", count), i18n::tr("pass-sortnames-body"),
                    i18n::tr("pass-fill")};
        case PassKind::romanize:
            return {i18n::tr("pass-romanize-title", count), i18n::tr("pass-romanize-body"),
                    i18n::tr("pass-romanize")};
    }
    // Each listed kind has returned by now; a value outside the enumerators gets empty texts.
    return {};
}

// Needs kanji names in the workload and no dictionary installed. With 12 such names and a count of
// 40, the message gets kanji 12 and total 40.
std::optional<std::string> kanji_skip_note(const PassPrompt& p) {
    if (p.kind != PassKind::romanize || p.kanji == 0 || passes::dictionary_installed())
        return std::nullopt;
    return i18n::tr("pass-romanize-skips-kanji", {{"kanji", n(p.kanji)}, {"total", n(p.count)}});
}

std::optional<std::string> absent_model_note(const PassPrompt& p) {
    if (p.kind != PassKind::acoustic || !p.absent_model) return std::nullopt;
    return i18n::tr("pass-acoustic-no-weights", {{"model", *p.absent_model}});
}

bool can_confirm(const PassPrompt& p) {
    // The absent model is the one thing that blocks confirming; a count of 0 doesn't.
    return !absent_model_note(p);
}

// The states are tried in order: a running probe, then a usable estimate, then the offer to time a
// sample.
EstimateLine estimate_line(const PassPrompt& p) {
    // Nothing to do means no estimate, even when the pace is known.
    const auto estimate =
        p.count > 0 ? i18n::pace_estimate(p.count, p.workers, p.pace) : std::nullopt;
    EstimateLine line;
    if (p.estimating) {
        line.text = i18n::tr("pass-timing");
        // The button is offered just while there is no estimate, so that is also the case in which
        // it stays, disabled, during timing.
        if (!estimate) {
            line.button = i18n::tr("pass-estimating");
            line.button_enabled = false;
        }
        return line;
    }
    if (estimate) {
        line.text = i18n::tr(
            "pass-estimate-at",
            {{"estimate", *estimate}, {"workers_phrase", i18n::format_pace_workers(p.workers)}});
        return line;
    }
    line.button = i18n::tr("pass-estimate-button");
    // A pace that still yields an estimate has returned above, so a failed probe is reported just
    // when there is no figure to show.
    if (p.timing_error) {
        line.text = i18n::tr("pass-timing-failed", {{"error", i18n::reason_text(*p.timing_error)}});
        line.amber = true;
    } else {
        line.text = i18n::tr("pass-no-estimate");
    }
    return line;
}

std::uint64_t workers_from_slider(float value, std::uint64_t parallelism) {
    std::uint64_t w = 0;
    if (std::isfinite(value) && value > 0)
        w = value >= 1.8e19f ? std::numeric_limits<std::uint64_t>::max()
                             : static_cast<std::uint64_t>(std::lround(value));
    // NaN, infinities and negatives left w at 0 and end here as 1, as does 0.4 by rounding. With a
    // parallelism of 8, 3.6 gives 4 and 12 gives 8; a parallelism of 0 counts as 1.
    if (w == 0) return 1;
    return std::min(w, std::max<std::uint64_t>(parallelism, 1));
}

void save_prompt_workers(const PassPrompt& p) {
    const std::uint64_t w = p.workers;
    switch (p.kind) {
        case PassKind::acoustic:
            core::update_settings([w](core::Settings& s) { s.acoustic_workers = w; });
            break;
        case PassKind::replaygain:
            core::update_settings([w](core::Settings& s) { s.replaygain_workers = w; });
            break;
        case PassKind::tempo:
            core::update_settings([w](core::Settings& s) { s.tempo_workers = w; });
            break;
        // The sort-name and romanize passes have no worker setting to store.
        default: break;
    }
}

// The count must move with the option, because the title and the estimate both read it. For other
// kinds the option stays as it was when the prompt opened.
void toggle_scope(PassPrompt& p) {
    if (p.kind != PassKind::sortnames) return;
    p.option = !p.option;
    p.count = p.option ? p.all_names : p.non_latin;
}

void start_prompt_pass(const PassPrompt& p) {
    // Starting the pass also turns its analysis on. Both the live switch and the stored setting
    // are changed before the job is launched, and neither is touched when the live switch is
    // already on.
    if (p.kind == PassKind::acoustic && !core::acoustic_analysis()) {
        core::set_acoustic_analysis(true);
        core::update_settings([](core::Settings& s) { s.acoustic_analysis = true; });
    }
    if (p.kind == PassKind::tempo && !core::tempo_analysis()) {
        core::set_tempo_analysis(true);
        core::update_settings([](core::Settings& s) { s.tempo_analysis = true; });
    }
    switch (p.kind) {
        case PassKind::acoustic: passes::run_embeddings_job(p.catalogue); break;
        case PassKind::replaygain: passes::start_replaygain_job(p.catalogue); break;
        case PassKind::tempo: passes::run_tempo_job(p.catalogue, p.option); break;
        case PassKind::sortnames: passes::start_sortnames_job(p.catalogue, p.option); break;
        case PassKind::romanize: passes::start_romanize_job(p.catalogue); break;
    }
}

EstimateInputs estimate_inputs(const PassPrompt& p) {
    EstimateInputs in;
    in.kind = p.kind;
    in.option = p.option;
    services::Library* library = p.catalogue.data();
    // With the library gone, the inputs carry just the kind and the option.
    if (!library) return in;
    in.library_db = library->db_path();
    in.model = services::active_acoustic_model().id();
    if (p.kind == PassKind::romanize) {
        const auto stale = passes::stale_romanizations(in.library_db);
        if (auto projection = library->projection()) {
            auto list = passes::romanize_candidates(*projection, stale).list;
            // Caps the sample: 250 candidates are cut to the first 100, while 30 stay 30.
            if (list.size() > 100) list.resize(100);
            in.names = std::move(list);
        }
    }
    return in;
}

PaceProbe time_pass_sample(const EstimateInputs& in) {
    PaceProbe probe{in.kind, {}, 0.0f};
    switch (in.kind) {
        case PassKind::replaygain:
            probe.pace = passes::time_replaygain_sample(in.library_db);
            break;
        case PassKind::romanize: probe.pace = passes::time_romanize_sample(in.names); break;
        case PassKind::sortnames:
            probe.pace = base::fail(
                "the sort-name pass is paced by MusicBrainz's rate limit, so there's nothing to "
                "time "
                "here");
            break;
        case PassKind::acoustic:
        case PassKind::tempo: {
            auto timer = passes::pace_timer(in.kind);
            // A missing timer becomes an ordinary probe failure, which the prompt can show,
            // instead of a call through an empty function.
            if (!timer) {
                probe.pace = base::fail(fmt::format("the {} pass is not available in this build",
                                                    passes::pass_name(in.kind)));
                break;
            }
            auto timed = timer(in.library_db, in.model, in.option);
            if (timed) {
                probe.pace = timed->seconds_per_item;
                // The model the timer reports is kept, not the one asked for, so the pace is filed
                // under what was timed.
                probe.model = timed->model;
            } else {
                probe.pace = base::fail(timed.error());
            }
            break;
        }
    }
    return probe;
}

void save_probed_pace(const PaceProbe& probe) {
    // A failed probe writes nothing, so the last good pace stays in the settings.
    if (!probe.pace) return;
    const float pace = *probe.pace;
    core::update_settings([&](core::Settings& s) {
        switch (probe.kind) {
            case PassKind::acoustic: s.session.acoustic_pace[probe.model] = pace; break;
            case PassKind::replaygain: s.session.replaygain_pace = pace; break;
            case PassKind::tempo: s.session.tempo_pace = pace; break;
            case PassKind::romanize: s.session.romanize_pace = pace; break;
            // time_pass_sample gives no pace for this kind, so there is nothing to store.
            case PassKind::sortnames: break;
        }
    });
}

void apply_pace_probe(std::optional<PassPrompt>& prompt, const PaceProbe& probe) {
    // Saved before the prompt is looked at, so a measurement isn't wasted when its prompt has
    // closed meanwhile; the next one opens with it.
    save_probed_pace(probe);
    // A closed prompt, or one since opened for another pass, takes nothing:
    // a failure is then dropped silently.
    if (!prompt || prompt->kind != probe.kind) return;
    // Lowered on failure too, or estimate_line would stay at its timing text.
    prompt->estimating = false;
    if (!probe.pace) {
        base::log_warn(kPromptTarget, "pace probe: {}", probe.pace.error().message);
        prompt->timing_error = probe.pace.error().message;
        return;
    }
    prompt->pace = *probe.pace;
    // Acoustic work is counted afresh for the model active now, since the model or its coverage
    // may have changed while the sample ran.
    if (prompt->kind == PassKind::acoustic)
        prompt->count =
            acoustic_missing(prompt->catalogue.data(), services::active_acoustic_model().id());
}

}  // namespace zyv::pass_prompt
