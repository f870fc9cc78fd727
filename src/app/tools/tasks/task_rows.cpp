/*
 * Turns surveyed counts and running-job records into the localized text, icons and button states
 * of the job rows and the chip. A fixed table indexed by job kind supplies titles, icons and
 * verbs, and small helpers shared by the row and chip functions cap the counts and add failure or
 * estimate suffixes. An idle row draws on job_summary_lines and start_state, which read the same
 * PassWorkloads and so must agree on when a pass has work left. A running job goes through
 * status_line and bar_fraction for its row, and through chip_entry and then compose_chip for the
 * chip. No state is kept between calls.
 */
#include "app/tools/tasks/task_rows.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>

#include "i18n/format.h"
#include "i18n/messages.h"
#include "i18n/pace.h"
#include "i18n/reason_text.h"

namespace zyv::tools::tasks {

namespace {

// Message arguments are signed, so a count above the signed maximum is held at that maximum; a
// plain cast would turn it negative.
std::int64_t n(std::uint64_t v) {
    return static_cast<std::int64_t>(
        std::min<std::uint64_t>(v, std::numeric_limits<std::int64_t>::max()));
}

std::string count_msg(std::string_view id, std::uint64_t count) {
    return i18n::tr(id, {{"count", n(count)}});
}

// Kind order; the bake's title is a fixed text and a plugin job titles itself.
constexpr std::array<JobInfo, 11> kJobs = {{
    {"tasks-job-scan", "icons/refresh-cw.svg", "tasks-start-rescan", "", true},
    {"tasks-job-acoustic", "icons/flask-conical.svg", "tasks-start-analyze-missing",
     "tasks-analyzing", true},
    {"tasks-job-replaygain", "icons/gauge.svg", "tasks-start-measure-missing", "tasks-measuring",
     true},
    {"tasks-job-tempo", "icons/clock.svg", "tasks-start-analyze-missing", "tasks-timing", true},
    {"tasks-job-sortnames", "icons/align-left.svg", "tasks-start-fill-missing", "tasks-filling",
     false},
    {"tasks-job-romanize", "icons/globe.svg", "tasks-start-romanize", "tasks-romanizing", false},
    {"tasks-job-loved-import", "icons/heart.svg", "", "tasks-importing", false},
    {"tasks-job-plays-import", "icons/play.svg", "", "tasks-importing", false},
    {"tasks-job-convert", "icons/audio-lines.svg", "", "tasks-converting", true},
    {"", "icons/upload.svg", "", "tasks-embedding", true},
    {"", "icons/plug.svg", "", "tasks-plugin-job", false},
}};

// Needs a total above 0, which both callers test first. The division rounds down: 2 of 3 gives 66,
// and 999 of 1000 gives 99, so small totals do not reach 100 before the last item is done.
std::uint64_t percent_of(std::uint64_t done, std::uint64_t total) {
    return std::min<std::uint64_t>(100, std::min(done, total) * 100 / total);
}

}  // namespace

// The kind's numeric value is the index, so the table must keep the enum's order. A new kind needs
// its entry at the same position, or the later kinds take on each other's titles and icons.
const JobInfo& job_info(JobKind kind) {
    return kJobs[static_cast<std::size_t>(kind)];
}

// Plugin and bake rows have an empty title id in the table, so both must return before the lookup
// at the end.
std::string job_title(JobKind kind, std::string_view plugin_title) {
    if (kind == JobKind::plugin) return std::string(plugin_title);
    // The writing of stored facts keeps its English title in every language.
    if (kind == JobKind::bake) return "Embed Stored Metadata";
    return i18n::tr(job_info(kind).title_id);
}

// Not rounded to whole percents as the text is: 999 of 1000 fills 0.999 of the bar while a percent
// would read 99.
double bar_fraction(std::uint64_t done, std::uint64_t total) {
    if (total == 0) return 0.0;
    return double(std::min(done, total)) / double(total);
}

// Built left to right: the progress, then the time left, then the failures. A plugin job without a
// total contributes no progress text, while another kind in that state says it is still working
// out what is missing.
std::string status_line(const JobProgress& p) {
    std::string line;
    if (p.is_plugin_job) {
        if (p.total > 0) line = i18n::format_percent(double(percent_of(p.done, p.total)));
    } else if (p.total > 0) {
        // Done is capped so that a job that ran past its total, say 12 of 10, reads 10 of 10.
        line = i18n::tr("tasks-count-of-total",
                        {{"done", n(std::min(p.done, p.total))}, {"total", n(p.total)}});
    } else {
        line = i18n::tr("tasks-working-out-missing");
    }
    // No separator is added here, so the message has to bring its own; the failure suffix below
    // gets its space from the code instead.
    if (p.time_left)
        line += i18n::tr("tasks-time-left", {{"left", i18n::format_pace(*p.time_left)}});
    if (p.failed > 0) line += " " + count_msg("tasks-failed-suffix", p.failed);
    return line;
}

// The flag decides, not the text: a title such as "AC/DC" stays whole unless it is marked as a
// path, while "music/a/b.flac" becomes "b.flac".
std::string shown_current(const JobProgress& p) {
    if (!p.current_is_path) return p.current;
    return std::filesystem::path(p.current).filename().string();
}

std::string last_run_line(const LastRun& run) {
    std::string line =
        count_msg(run.stopped ? "tasks-last-run-stopped" : "tasks-last-run-finished", run.done);
    if (run.failed > 0) line += " " + count_msg("tasks-failed-suffix", run.failed);
    return line;
}

std::optional<std::string> estimate_at_workers(std::uint64_t count, std::uint64_t workers,
                                               double seconds_per_item) {
    // A setting of 0 runs one worker: the estimate is for one, and so says the text.
    workers = std::max<std::uint64_t>(workers, 1);
    // The raised worker count goes into both the calculation and the text, so the two cannot
    // disagree. No estimate here means no text at all, and callers then leave out the whole
    // suffix.
    auto estimate = i18n::pace_estimate(count, workers, float(seconds_per_item));
    if (!estimate) return std::nullopt;
    return i18n::tr("tasks-estimate-at",
                    {{"estimate", *estimate}, {"workers", i18n::format_pace_workers(workers)}});
}

std::optional<std::string> estimate_at_workers(const std::optional<PassEstimate>& estimate) {
    if (!estimate) return std::nullopt;
    return estimate_at_workers(estimate->count, estimate->workers, estimate->seconds_per_item);
}

namespace {

void add_last_run(std::vector<std::string>& out, const SummaryFacts& f) {
    if (f.last_run) out.push_back(last_run_line(*f.last_run));
}

// Without an estimate the line comes back unchanged. The inserted text already names the workers,
// so the suffix message only wraps it.
std::string with_estimate(std::string line, std::string_view suffix_id,
                          const std::optional<PassEstimate>& pass_estimate) {
    if (auto estimate = estimate_at_workers(pass_estimate))
        line += i18n::tr(suffix_id, {{"estimate", *estimate}});
    return line;
}

}  // namespace

// The state of the pass comes first and its last run after it. Kinds past romanize have no summary
// and give an empty list.
std::vector<std::string> job_summary_lines(const PassWorkloads& w, JobKind kind,
                                           const SummaryFacts& f) {
    std::vector<std::string> out;
    switch (kind) {
        case JobKind::scan: {
            if (f.catalogue_status && !f.catalogue_status->empty())
                out.push_back(*f.catalogue_status);
            if (w.music_folders > 0) {
                const std::string folders = count_msg("tasks-scan-folder-count", w.music_folders);
                // Zero and negative times both count as never scanned.
                if (w.last_scan >= 1) {
                    // A clock set back since the scan would give a negative age; with a scan at
                    // 1000 and now at 990 the age is held at 0.
                    const double ago = double(std::max<std::int64_t>(0, f.now - w.last_scan));
                    out.push_back(
                        i18n::tr("tasks-scan-last-scanned",
                                 {{"folders", folders}, {"ago", i18n::format_pace(ago)}}));
                } else {
                    out.push_back(i18n::tr("tasks-scan-never-scanned", {{"folders", folders}}));
                }
            } else {
                out.push_back(i18n::tr("tasks-scan-no-folders"));
            }
            break;
        }
        case JobKind::acoustic:
            // The order of the tests matters: a disabled pass says so whatever its counts, and the
            // empty library must be caught before the last branch, where 0 of 0 would read as all
            // described.
            if (!w.acoustic_enabled)
                out.push_back(i18n::tr("tasks-acoustic-off"));
            else if (w.scanned == 0)
                out.push_back("Nothing scanned to analyze yet");  // fixed, never looked up
            else if (w.embedded < w.scanned)
                out.push_back(
                    with_estimate(i18n::tr("tasks-acoustic-partial", {{"label", w.model_label},
                                                                      {"embedded", n(w.embedded)},
                                                                      {"total", n(w.scanned)}}),
                                  "tasks-rest-takes", w.acoustic_estimate));
            else
                out.push_back(i18n::tr("tasks-acoustic-all-described",
                                       {{"count", n(w.scanned)}, {"label", w.model_label}}));
            // Added whichever line came before it, so the reason for a stop shows even when
            // analysis is now off.
            if (f.last_stop_reason)
                out.push_back(i18n::tr("tasks-last-pass-stopped",
                                       {{"reason", i18n::reason_text(*f.last_stop_reason)}}));
            add_last_run(out, f);
            break;
        case JobKind::replaygain:
            if (w.replaygain_total == 0)
                out.push_back(i18n::tr("tasks-nothing-to-measure"));
            else if (w.replaygain_missing > 0)
                out.push_back(with_estimate(
                    i18n::tr("tasks-rg-partial", {{"missing", n(w.replaygain_missing)},
                                                  {"total", n(w.replaygain_total)}}),
                    "tasks-measuring-takes", w.replaygain_estimate));
            else
                out.push_back(count_msg("tasks-rg-all-gain", w.replaygain_total));
            add_last_run(out, f);
            break;
        case JobKind::tempo: {
            // Refused tracks belong to the total but are not missing. With 50 measured, 20 tagged,
            // 5 refused and 25 missing, the row reads 25 missing of 100.
            const std::uint64_t total =
                w.tempo_measured + w.tempo_tagged + w.tempo_refused + w.tempo_missing;
            // Leaves early so that the refused count is not listed for a disabled pass; the last
            // run still is.
            if (!w.tempo_enabled) {
                out.push_back(i18n::tr("tasks-tempo-off"));
                add_last_run(out, f);
                break;
            }
            if (total == 0)
                out.push_back("Nothing scanned to analyze yet");  // fixed, never looked up
            else if (w.tempo_missing > 0)
                out.push_back(
                    with_estimate(i18n::tr("tasks-tempo-partial",
                                           {{"missing", n(w.tempo_missing)}, {"total", n(total)}}),
                                  "tasks-working-out-takes", w.tempo_estimate));
            else if (w.tempo_refused > 0)
                out.push_back(count_msg("tasks-tempo-counted", w.tempo_measured + w.tempo_tagged));
            else
                out.push_back(count_msg("tasks-tempo-all", total));
            // Stands beside either the partial or the finished line. With 70 measured, 20 tagged,
            // 10 refused and none missing, the line above counts 90 and this one the other 10.
            if (w.tempo_refused > 0)
                out.push_back(count_msg("tasks-tempo-refused", w.tempo_refused));
            add_last_run(out, f);
            break;
        }
        case JobKind::sortnames:
            if (w.sortnames_total == 0) {
                out.push_back(i18n::tr("tasks-sortnames-nothing"));
            } else if (w.sortnames_missing > 0) {
                std::string line = i18n::tr(
                    "tasks-sortnames-partial",
                    {{"missing", n(w.sortnames_missing)}, {"total", n(w.sortnames_total)}});
                // The estimate covers only the non-Latin names, not all the missing ones, so the
                // suffix states that count too: with 500 missing and 20 non-Latin, the time is for
                // 20.
                if (auto estimate = estimate_at_workers(w.sortnames_estimate))
                    line +=
                        i18n::tr("tasks-sortnames-non-latin",
                                 {{"count", n(w.sortnames_non_latin)}, {"estimate", *estimate}});
                out.push_back(std::move(line));
            } else {
                out.push_back(count_msg("tasks-sortnames-all", w.sortnames_total));
            }
            add_last_run(out, f);
            break;
        case JobKind::romanize:
            if (w.romanize_total == 0)
                out.push_back(i18n::tr("tasks-romanize-nothing"));
            else if (w.romanize_missing > 0)
                out.push_back(with_estimate(
                    i18n::tr("tasks-romanize-partial",
                             {{"missing", n(w.romanize_missing)}, {"total", n(w.romanize_total)}}),
                    "tasks-reading-takes", w.romanize_estimate));
            else
                out.push_back(count_msg("tasks-romanize-all", w.romanize_total));
            // Says that kanji are skipped only while there is work left and no dictionary is
            // installed.
            if (w.romanize_kanji > 0 && w.romanize_missing > 0 && !f.dictionary_installed)
                out.push_back(
                    i18n::tr("tasks-romanize-skipping", {{"kanji", n(w.romanize_kanji)}}));
            add_last_run(out, f);
            if (f.romanize_skipped > 0)
                out.push_back(count_msg("tasks-romanize-skipped", f.romanize_skipped));
            break;
        default: break;
    }
    return out;
}

// Busy is tested before the workloads, so its note wins even for a pass with nothing to do. The
// scanning flag only picks the wording and has no effect unless busy is set. Kinds without a case
// of their own come out enabled.
StartState start_state(const PassWorkloads& w, JobKind kind, const StartFacts& f) {
    if (f.busy)
        return {StartState::busy,
                i18n::tr(f.scanning ? "tasks-library-scanning" : "tasks-library-busy")};
    const auto nothing = StartState{StartState::nothing_to_do, {}};
    switch (kind) {
        case JobKind::scan:
            if (w.music_folders == 0) return nothing;
            break;
        case JobKind::acoustic:
            // Mirrors the comparison in job_summary_lines, so a row that says all is described
            // cannot offer Start. It also comes before the download test: without work to do, the
            // model download is not mentioned.
            if (!w.acoustic_enabled || w.scanned <= w.embedded) return nothing;
            if (f.model_downloading) return {StartState::busy, i18n::tr("tasks-model-downloading")};
            break;
        case JobKind::replaygain:
            if (w.replaygain_missing == 0) return nothing;
            break;
        case JobKind::tempo:
            // Only missing tracks count; refused ones alone do not enable another pass.
            if (!w.tempo_enabled || w.tempo_missing == 0) return nothing;
            break;
        case JobKind::sortnames:
            if (w.sortnames_missing == 0) return nothing;
            break;
        case JobKind::romanize:
            if (w.romanize_missing == 0) return nothing;
            break;
        default: break;
    }
    return {};
}

std::string chip_progress(std::uint64_t done, std::uint64_t total) {
    if (total == 0) return "...";
    return i18n::format_percent(double(percent_of(done, total)));
}

// Meant for kinds with a chip verb; the scan's is empty. Only the plugin message takes an action,
// so the argument is added for that kind alone.
ChipEntry chip_entry(JobKind kind, std::uint64_t done, std::uint64_t total,
                     std::string_view action) {
    const JobInfo& info = job_info(kind);
    i18n::MessageArgs args{{"progress", chip_progress(done, total)}};
    if (kind == JobKind::plugin) args.push_back({"action", std::string(action)});
    return {std::string(info.icon), i18n::tr(info.chip_verb, args)};
}

// A lone job keeps its own icon and progress. From two on, the individual progress gives way to
// the number of jobs.
ChipEntry compose_chip(const std::vector<ChipEntry>& entries) {
    if (entries.empty()) return {std::string(kChipIcon), {}};
    if (entries.size() == 1) return entries.front();
    return {std::string(kChipIcon), count_msg("tasks-chip-count", entries.size())};
}

}  // namespace zyv::tools::tasks
