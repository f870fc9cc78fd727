/*
 * Answers the three JSON task methods by joining settings, catalogue counts and the live pass and
 * job records. A status call reads all of these anew and gives each pass one entry, built by
 * pass_entry from shared keys plus the pass's own. A start call goes through its refusals first,
 * then counts the work, launches the pass and estimates the time from that count. A stop call
 * tries a plugin job number before a pass name. Outcomes travel back as answers or error values,
 * and stopping is only requested here, not waited for.
 */
#include "app/control/task_methods.h"

#include <fmt/format.h>

#include <cmath>

#include "core/store/settings_store.h"
#include "i18n/pace.h"
#include "ipc/method_table.h"
#include "services/acoustic/acoustic_model.h"
#include "services/catalogue/library.h"
#include "services/passes/replaygain_pass.h"
#include "services/passes/romanize_pass.h"
#include "services/passes/unavailable_passes.h"
#include "services/passes/workloads.h"

namespace zyv::control {

namespace {

using ipc::Json;
using services::passes::PassKind;
namespace passes = services::passes;

// Sent as the error text when the "pass" member can't be matched. The names are typed out by hand
// here and in kStopUsage, so a new PassKind has to be added to both.
constexpr std::string_view kPassUsage =
    "takes {\"pass\": \"acoustic\" | \"replaygain\" | \"tempo\" | \"sortnames\" | \"romanize\"}";
// A stop names a plugin job or a pass; one that names neither, or a `job` that
// is no job number, is told both.
constexpr std::string_view kStopUsage =
    "stop takes {\"job\": <number>} for a plugin job, or {\"pass\": "
    "\"acoustic\" | \"replaygain\" | \"tempo\" | \"sortnames\" | \"romanize\"}";

// Read from the running pass's own record at each call.
std::optional<Json> progress_of(PassKind kind) {
    // An empty reading means the pass isn't running. pass_entry takes "running" from whether this
    // optional holds a value, so idle must stay nullopt and not become an empty object.
    if (auto reading = passes::pass_status_slots().read(kind)) return pass_progress(*reading);
    return std::nullopt;
}

// The counts are unsigned, so a plain subtraction would wrap: 10 playable and 12 described would
// give 18446744073709551614 missing, where this gives 0.
std::uint64_t saturating_minus(std::uint64_t a, std::uint64_t b) {
    return a > b ? a - b : 0;
}

// A closed store or an absent catalogue counts zero.
services::EmbeddingCoverage embedding_coverage(services::Library* library,
                                               const std::string& model) {
    return library ? library->catalog_embedding_coverage(model) : services::EmbeddingCoverage{};
}

passes::RomanizeWorkload romanize_workload_of(services::Library* library) {
    if (!library) return {};
    // The stale sets only serve this one count.
    const auto stale = passes::stale_romanizations(library->db_path());
    // Held in a local so that the raw pointer from get() stays valid until the count returns.
    const auto projection = library->projection();
    return passes::romanize_workload(projection.get(), stale);
}

passes::SortNameCounts sortnames_of(services::Library* library) {
    if (!library) return {};
    const auto projection = library->projection();
    return passes::sortnames_candidates(projection.get());
}

// There is no default case, so a compiler that warns about unhandled enum values can point here
// when a PassKind is added.
std::string_view running_refusal(PassKind kind) {
    switch (kind) {
        case PassKind::acoustic: return "the acoustic pass is already running";
        case PassKind::replaygain: return "the ReplayGain pass is already running";
        case PassKind::tempo: return "the tempo pass is already running";
        case PassKind::sortnames: return "the sort-name pass is already running";
        case PassKind::romanize: return "the romanization pass is already running";
    }
    // Reached only by a value outside the enum; the refusal would then carry no text.
    return "";
}

// For requests that are well formed but can't be carried out now. Malformed parameters are
// answered with invalid_params instead, so a client can tell the two apart.
ipc::IpcAnswer refuse(std::string text) {
    return ipc::answer_error(ipc::app_error(std::move(text)));
}

const char* save_text(bool tags) {
    return tags ? "tags" : "database";
}

}  // namespace

// Keys are written in the order a client sees them, since the objects are ordered. pass_entry
// starts from this object, which puts these keys ahead of its own.
Json pass_progress(const passes::PassReading& reading) {
    Json p = Json::object();
    p["done"] = reading.done;
    p["total"] = reading.total;
    p["failed"] = reading.failed;
    p["current"] = reading.current;
    p["stopping"] = reading.stopping;
    const auto& left = reading.eta_secs;
    // JSON has no infinity or NaN, so an estimate that isn't finite is reported as null, just like
    // one that isn't there yet; 12.5 stays 12.5.
    p["eta_secs"] = left && std::isfinite(*left) ? Json(*left) : Json(nullptr);
    return p;
}

// Goes through the reading form so that both overloads give the same keys and the same null rule.
Json pass_progress(const passes::PassStatus& status) {
    return pass_progress(passes::reading_of(status));
}

// `own` is applied last and therefore wins. With a running pass at total 10 and an `own` total of
// 40, the entry says 40, in the place where the progress put "total". The sort-name and
// romanization entries rely on this: their "total" is the library count even during a run.
Json pass_entry(bool enabled, std::uint64_t missing, const Json& own,
                const std::optional<Json>& progress) {
    Json entry = progress ? *progress : Json::object();
    entry["running"] = progress.has_value();
    entry["enabled"] = enabled;
    entry["missing"] = missing;
    // Ordered objects keep an existing key's place when it is assigned again.
    for (const auto& [key, value] : own.items()) entry[key] = value;
    return entry;
}

Json plugin_job_entry(const services::plugins::ActionJob& job) {
    Json e = Json::object();
    // The number a client sends back as "job" to stop_task_command.
    e["job"] = job.handle;
    e["plugin"] = job.plugin_name;
    e["action"] = job.action_label;
    e["done"] = services::plugins::job_done(job);
    e["total"] = services::plugins::job_total(job);
    e["text"] = services::plugins::job_status_text(job);
    e["stopping"] = services::plugins::job_stop_requested(job);
    return e;
}

Json tasks_status_report(const AppServices& services) {
    const auto settings = core::load_settings();
    const std::string model = services::active_acoustic_model().id();
    // Null once the catalogue is gone. Each count below then falls back to an empty value, so the
    // answer keeps all its pass entries instead of failing.
    services::Library* library = services.library.data();
    const auto tempo = library ? library->catalog_tempo_coverage() : services::TempoCoverage{};
    const auto sortnames = sortnames_of(library);
    const auto romanize = romanize_workload_of(library);

    Json answer = Json::object();
    const auto embedding = embedding_coverage(library, model);
    answer["acoustic"] = pass_entry(settings.acoustic_analysis,
                                    saturating_minus(embedding.playable, embedding.described),
                                    Json::object(), progress_of(PassKind::acoustic));
    const auto replaygain =
        library ? library->catalog_replaygain_coverage() : services::ReplayGainCoverage{};
    // "enabled" is fixed to true here and for sort names and romanization, because
    // start_task_command tests no setting for them. Only the acoustic and tempo passes have a
    // switch.
    answer["replaygain"] =
        pass_entry(true, replaygain.missing, Json::object(), progress_of(PassKind::replaygain));
    // Refused tracks are reported beside "missing" because a start works on one group or the
    // other, chosen by "retry_refused".
    answer["tempo"] = pass_entry(settings.tempo_analysis, tempo.missing,
                                 Json{{"refused", tempo.refused}}, progress_of(PassKind::tempo));
    Json sort_keys = Json::object();
    sort_keys["unit"] = "artists";
    sort_keys["non_latin"] = sortnames.non_latin;
    sort_keys["total"] = sortnames.total;
    answer["sortnames"] =
        pass_entry(true, sortnames.missing, sort_keys, progress_of(PassKind::sortnames));
    Json roman_keys = Json::object();
    roman_keys["unit"] = "values";
    roman_keys["total"] = romanize.total;
    roman_keys["kanji"] = romanize.kanji;
    // Asked once, so that "dictionary_installed" and "skipped" can't disagree within one answer.
    const bool dictionary = passes::dictionary_installed();
    roman_keys["dictionary_installed"] = dictionary;
    // Kanji values count as skipped only without the dictionary: 30 of them give 30 without it and
    // 0 with it.
    roman_keys["skipped"] = dictionary ? 0 : romanize.kanji;
    answer["romanize"] =
        pass_entry(true, romanize.missing, roman_keys, progress_of(PassKind::romanize));
    Json jobs = Json::array();
    for (const auto& job : services::plugins::action_jobs()) jobs.push_back(plugin_job_entry(*job));
    answer["plugin_jobs"] = std::move(jobs);
    return answer;
}

// A name that can't be read and a name that is no pass both fall through to the same usage error,
// so callers need to handle only one kind of failure.
base::Expected<PassKind, ipc::RpcError> parse_pass_name(const Json& params) {
    if (auto name = ipc::read_text_param(params, "pass"))
        if (auto kind = passes::pass_kind_by_name(*name)) return *kind;
    return base::Unexpected<ipc::RpcError>(ipc::invalid_params(kPassUsage));
}

ipc::IpcAnswer start_task_command(const AppServices& services, const Json& params) {
    auto kind = parse_pass_name(params);
    if (!kind) return ipc::answer_error(kind.error());
    const auto settings = core::load_settings();
    // The passes are handed this QPointer, which turns null if the catalogue is destroyed. The raw
    // pointer below is for the counts made within this call.
    QPointer<services::Library> catalogue = services.library;
    services::Library* library = catalogue.data();
    // Without the catalogue there is nothing a pass could work on.
    if (!library) return refuse("the library passes are not running");
    // Tested before the switches, so a pass that still runs after its analysis was switched off is
    // reported as running, not as switched off.
    if (passes::pass_status_slots().running(*kind))
        return refuse(std::string(running_refusal(*kind)));
    if (*kind == PassKind::acoustic && !settings.acoustic_analysis)
        return refuse(
            "acoustic analysis is switched off; turn on \"Describe How Tracks Sound\" on Settings "
            "> Library first");
    if (*kind == PassKind::tempo && !settings.tempo_analysis)
        return refuse(
            "tempo analysis is switched off; turn on \"Work Out How Fast Tracks Run\" on Settings "
            "> Library first");

    // A pass whose engine this build lacks is refused rather than reported
    // as started.
    if (!passes::pass_available(*kind))
        return refuse(fmt::format("the {} pass is not available in this build", passes::pass_name(*kind)));

    const auto& session = settings.session;
    // Defaults for the cases that set no value: sort names and romanization leave workers at 1,
    // and an acoustic model without a recorded pace leaves pace at 0.
    std::uint64_t missing = 0, workers = 1;
    float pace = 0.0f;
    Json own = Json::object();
    // Each case counts its workload before it starts the pass; counted afterwards, the figure
    // could already lack items the pass had finished.
    switch (*kind) {
        case PassKind::acoustic: {
            const auto active = services::active_acoustic_model();
            const std::string& model = active.id();
            const auto coverage = embedding_coverage(library, model);
            missing = saturating_minus(coverage.playable, coverage.described);
            own["model"] = acoustic::model_display_name(active);
            own["save"] = save_text(settings.acoustic_save == core::AcousticSave::tags);
            passes::run_embeddings_job(catalogue);
            workers = settings.acoustic_workers;
            // The acoustic pace is kept per model, so a pace measured with one model isn't used to
            // estimate another.
            if (auto found = session.acoustic_pace.find(model);
                found != session.acoustic_pace.end())
                pace = found->second;
            break;
        }
        case PassKind::replaygain: {
            missing = library->catalog_replaygain_coverage().missing;
            own["save"] = save_text(settings.replay_gain.save == core::ReplayGainSave::tags);
            passes::start_replaygain_job(catalogue);
            workers = settings.replaygain_workers;
            pace = session.replaygain_pace;
            break;
        }
        case PassKind::tempo: {
            // Parameters that are no object, or lack the key, give a null value here. Only a JSON
            // true then turns the retry on; 1 or "true" count as false.
            const auto flag = params.is_object() && params.contains("retry_refused")
                                  ? params["retry_refused"]
                                  : Json();
            const bool retry_refused = flag.is_boolean() && flag.get<bool>();
            const auto coverage = library->catalog_tempo_coverage();
            // With 8 missing and 3 refused tracks, a retry reports 3 and a normal start 8.
            missing = retry_refused ? coverage.refused : coverage.missing;
            own["retry_refused"] = retry_refused;
            passes::run_tempo_job(catalogue, retry_refused);
            workers = settings.tempo_workers;
            pace = session.tempo_pace;
            break;
        }
        case PassKind::sortnames: {
            // Counts the non-Latin artists, matching the "scope" below, while the status entry
            // reports sortnames.missing. The two figures may differ.
            missing = sortnames_of(library).non_latin;
            own["scope"] = "non-latin";
            own["unit"] = "artists";
            passes::start_sortnames_job(catalogue, false);
            pace = 1.3f;
            break;
        }
        case PassKind::romanize: {
            const auto workload = romanize_workload_of(library);
            missing = workload.missing;
            own["unit"] = "values";
            own["kanji"] = workload.kanji;
            own["skipped"] = passes::dictionary_installed() ? 0 : workload.kanji;
            passes::start_romanize_job(catalogue);
            pace = session.romanize_pace;
            break;
        }
    }
    // A worker setting of 0 becomes 1 before it reaches the answer and the estimate.
    workers = std::max<std::uint64_t>(workers, 1);
    Json answer = Json::object();
    answer["started"] = true;
    answer["missing"] = missing;
    answer["workers"] = workers;
    const auto estimate = i18n::pace_estimate(missing, workers, pace);
    // "estimate" is present in every successful answer, as null when no estimate could be made.
    answer["estimate"] = estimate ? Json(*estimate) : Json(nullptr);
    for (const auto& [key, value] : own.items()) answer[key] = value;
    return answer;
}

// "job" is looked at first and decides alone when it is a number of 0 or more. Any other "job"
// value falls through to the pass name, so {"job": "x", "pass": "tempo"} stops the tempo pass,
// while {"job": -1} is answered with the stop usage.
ipc::IpcAnswer stop_task_command(const Json& params) {
    if (params.is_object() && params.contains("job")) {
        const Json& job = params["job"];
        // A JSON integer of 0 or more is looked up as a job number (they
        // start at 1, so 0 is told no such job runs); anything else is no job.
        if (job.is_number_unsigned() || (job.is_number_integer() && job.get<std::int64_t>() >= 0)) {
            const auto handle = job.get<std::uint64_t>();
            auto found = services::plugins::find_action_job(handle);
            if (!found) return refuse(fmt::format("no plugin job {} is running", handle));
            services::plugins::request_job_stop(*found);
            return Json{{"stopping", true}};
        }
    }
    auto kind = parse_pass_name(params);
    // Only a pass that was named, with no job, but is none is told the pass form alone.
    if (!kind && (!params.is_object() || params.contains("job") || !params.contains("pass")))
        return ipc::answer_error(ipc::invalid_params(kStopUsage));
    if (!kind) return ipc::answer_error(kind.error());
    // Asking and testing are one call: the result tells whether a pass was there to stop, so no
    // separate running test is needed that could be outdated by the time of the request.
    if (!passes::pass_status_slots().request_stop(*kind))
        return refuse(fmt::format("the {} pass isn't running", passes::pass_name(*kind)));
    return Json{{"stopping", true}};
}

}  // namespace zyv::control
