#pragma once
// The bake: what the library keeps outside the audio files (lyrics files,
// measured ReplayGain values, acoustic descriptions) written into MP3 and
// FLAC files, so other players see it. A survey finds what is stored and
// what the files already hold; a run writes the chosen kinds, each file once
// through a verified copy.

#include <QPointer>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "library/scanner/bake_plan.h"
#include "library/sqlite/connection.h"
#include "services/passes/pass_status.h"

namespace zyv::services {
class Library;
}

namespace zyv::services::passes {

inline constexpr std::string_view kBakeTarget = "zyv::bake";

enum class BakeFactStatus : std::uint8_t { write, cue, format, present };

/// One stored value that could go into one file. `item.path` is the track's
/// path as the library holds it.
struct BakeFact {
    library::BakeItem item;
    BakeFactStatus status = BakeFactStatus::write;
};

/// Shared with the dialog: `total` is 0 until the values are collected.
struct BakeSurveyProgress {
    std::atomic<std::uint64_t> done{0}, total{0};
    std::atomic<bool> cancel{false};
};

/// Lyrics (from sidecars or the lyrics folder, not from the file's own tag),
/// measured gains and the model's vectors, each list by path, with the first
/// status: cue for a sub-track, format for a file neither MP3 nor FLAC.
base::Result<std::vector<BakeFact>> collect_bake_facts(library::sqlite::Connection& conn,
                                                       const std::string& model,
                                                       const std::filesystem::path& lyrics_dir);
/// Turns `write` into `present` when the file already holds the lyrics
/// (trimmed text equal) or a vector of the model with that length. Gains are
/// always written again.
void check_fact_in_file(BakeFact& fact);
/// Collects and checks every fact on up to four threads; changes nothing.
base::Result<std::vector<BakeFact>> survey_bake(const std::filesystem::path& library_db,
                                                const std::string& model,
                                                const std::filesystem::path& lyrics_dir,
                                                BakeSurveyProgress& progress);

struct BakeCounts {
    std::uint64_t to_write = 0, other = 0;
};
BakeCounts count_bake_facts(const std::vector<BakeFact>& facts, library::BakeSource kind);

/// The files to rewrite for the chosen kinds, each once with all its edits.
std::vector<library::BakeFile> bake_plan_of(const std::vector<BakeFact>& facts,
                                            const std::vector<library::BakeSource>& chosen);

struct BakeStatus : PassStatus {
    std::atomic<std::uint64_t> updated{0};
    std::atomic<std::uint64_t> skipped{0};  // set at creation
};

struct BakeOutcome {
    std::vector<std::filesystem::path> written;
    std::optional<std::string> first_error;
};

/// Writes every entry (one file per worker at a time); a stop takes no new
/// file. Half the processors, 1 to 4 threads, unless `workers` says.
BakeOutcome run_bake(const std::vector<library::BakeFile>& plan, BakeStatus& status,
                     std::optional<std::size_t> workers = std::nullopt);

struct BakeSummary {
    std::uint64_t updated = 0, skipped = 0, failed = 0;
    bool stopped = false;
};
/// "1 file updated, 3 skipped, 0 failed".
std::string bake_summary_text(const BakeSummary& summary);

/// UI thread: the running run, the last run's summary and first error.
std::shared_ptr<BakeStatus> running_bake();
const std::optional<BakeSummary>& last_bake_summary();
const std::optional<std::string>& last_bake_error();
void cancel_bake_job();

/// Starts a run unless one runs or the plan is empty. The written files are
/// handed to the catalogue to re-read. UI thread.
void start_bake_job(QPointer<Library> catalogue, std::vector<library::BakeFile> plan,
                    std::uint64_t skipped);

}  // namespace zyv::services::passes
