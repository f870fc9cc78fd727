#pragma once
// What the tasks window and its menubar chip show for each kind of job: the
// fixed table of titles, icons and buttons, the status line of a running
// job, the summary lines of an idle pass, and the chip's text. Pure: every
// input is a value the caller read from the job records. Any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zyv::tools::tasks {

/// The kinds of the window's rows; kinds scan..romanize always have a row.
enum class JobKind : std::uint8_t {
    scan,
    acoustic,
    replaygain,
    tempo,
    sortnames,
    romanize,
    loved_import,
    plays_import,
    convert,
    bake,
    plugin,
};

struct JobInfo {
    std::string_view title_id;  // empty: the bake's fixed title, or a plugin job's own
    std::string_view icon;
    std::string_view start_id;   // empty: no Start button
    std::string_view chip_verb;  // empty: no chip entry (the scan)
    bool current_is_path = false;
};
const JobInfo& job_info(JobKind kind);

/// The row's title; `plugin_title` is used for plugin jobs only.
std::string job_title(JobKind kind, std::string_view plugin_title = {});

/// A running job's counts as the row renders them.
struct JobProgress {
    std::optional<double> time_left;  // seconds; none for plugin jobs
    std::string current;
    std::uint64_t done = 0, total = 0, failed = 0;
    bool current_is_path = false;
    bool stopping = false;
    bool is_plugin_job = false;
};

/// The bar's fill, 0 to 1: done capped at total over total, 0 without a total.
double bar_fraction(std::uint64_t done, std::uint64_t total);
/// "3 of 10, about 5 minutes left (1 failed)", "Working out what's missing...",
/// or a plugin job's percent.
std::string status_line(const JobProgress& progress);
/// The current item as shown: only the file name of a path.
std::string shown_current(const JobProgress& progress);

/// What the window remembers of a pass that ended while it was open.
struct LastRun {
    std::uint64_t done = 0, failed = 0;
    bool stopped = false;
};
std::string last_run_line(const LastRun& run);

/// "about 5 minutes at 4 workers"; none without items or a measured pace.
std::optional<std::string> estimate_at_workers(std::uint64_t count, std::uint64_t workers,
                                               double seconds_per_item);

/// What a pass's estimate is made of, kept so that it is worded with the rows
/// and a language switched while the window is open reaches it.
struct PassEstimate {
    std::uint64_t count = 0, workers = 1;
    double seconds_per_item = 0;
};
std::optional<std::string> estimate_at_workers(const std::optional<PassEstimate>& estimate);

/// What each idle pass still has to do, as the last survey counted it.
struct PassWorkloads {
    std::string model_label;
    std::optional<PassEstimate> acoustic_estimate, replaygain_estimate, tempo_estimate,
        sortnames_estimate, romanize_estimate;
    std::uint64_t music_folders = 0;
    std::int64_t last_scan = 0;  // seconds since the epoch; 0 or less: never
    std::uint64_t embedded = 0, scanned = 0;
    std::uint64_t replaygain_missing = 0, replaygain_total = 0;
    std::uint64_t tempo_measured = 0, tempo_tagged = 0, tempo_refused = 0, tempo_missing = 0;
    std::uint64_t sortnames_missing = 0, sortnames_total = 0, sortnames_non_latin = 0;
    std::uint64_t romanize_missing = 0, romanize_total = 0, romanize_kanji = 0;
    bool acoustic_enabled = true, tempo_enabled = true;
};

/// What else an idle row of kinds scan..romanize says beside the workloads.
struct SummaryFacts {
    std::optional<std::string> catalogue_status;  // the catalogue's own status text
    std::int64_t now = 0;                         // seconds since the epoch
    std::optional<LastRun> last_run;              // of this row's pass
    std::optional<std::string> last_stop_reason;  // the acoustic pass's
    bool dictionary_installed = false;
    std::uint64_t romanize_skipped = 0;
};
std::vector<std::string> job_summary_lines(const PassWorkloads& w, JobKind kind,
                                           const SummaryFacts& facts);

/// Whether an idle pass's Start button may be pressed, and why not.
struct StartState {
    enum Kind : std::uint8_t { enabled, nothing_to_do, busy } kind = enabled;
    std::string note;
};
struct StartFacts {
    bool scanning = false;  // the catalogue runs a scan
    bool busy = false;      // the catalogue is busy with anything
    bool model_downloading = false;
};
StartState start_state(const PassWorkloads& w, JobKind kind, const StartFacts& facts);

/// One running job on the menubar chip.
struct ChipEntry {
    std::string icon;
    std::string text;
};
/// "..." without a total, else the percent of done capped at total.
std::string chip_progress(std::uint64_t done, std::uint64_t total);
/// "Measuring 42%": the kind's verb over the progress; `action` names a plugin job.
ChipEntry chip_entry(JobKind kind, std::uint64_t done, std::uint64_t total,
                     std::string_view action = {});
/// No entry: the list icon alone (empty text); one: that entry; more: the
/// list icon and the count.
ChipEntry compose_chip(const std::vector<ChipEntry>& entries);
inline constexpr std::string_view kChipIcon = "icons/list-checks.svg";

}  // namespace zyv::tools::tasks
