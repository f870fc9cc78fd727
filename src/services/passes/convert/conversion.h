#pragma once
// A conversion run: copies of chosen tracks written by ffmpeg, one child per
// file, 1 to 4 at a time. ffmpeg writes a hidden sibling of the destination
// that is renamed onto it only when it is complete, so a stop, a failure or a
// crash never leaves a partial file under the destination's name and never
// removes a file the run did not write.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "services/passes/convert/convert_format.h"
#include "services/passes/pass_status.h"

namespace zyv::services::passes {

inline constexpr std::string_view kConvertTarget = "zyv::convert";

/// A run's progress: `total` is set at creation to the items handed over,
/// `skipped` starts at the rows the dialog already skipped.
struct ConvertStatus : PassStatus {
    std::atomic<std::uint64_t> skipped{0};
    std::atomic<std::uint64_t> converted{0};
};

enum class ConvertOutcome : std::uint8_t { converted, skipped, stopped };

/// `.<stem>.zyv-part.<ext>` beside `destination`: where ffmpeg writes.
std::filesystem::path partial_sibling(const std::filesystem::path& destination);

/// One file: skipped when the destination exists (before or after ffmpeg ran),
/// converted once the finished sibling took the destination's name; an error
/// text when the folder cannot be made, ffmpeg cannot start or fails.
std::variant<ConvertOutcome, std::string> convert_file(const ConvertItem& item,
                                                       const ConvertFormat& format,
                                                       const std::string& ffmpeg,
                                                       ConvertStatus& status);

/// Half the usable processors, at least 1 and at most 4.
std::size_t convert_workers();

/// Every item on `workers` threads (convert_workers() when none), fewer when
/// there are fewer items; returns the first error text.
std::optional<std::string> run_conversion(const std::vector<ConvertItem>& items,
                                          const ConvertFormat& format, const std::string& ffmpeg,
                                          ConvertStatus& status,
                                          std::optional<std::size_t> workers = std::nullopt);

struct ConvertSummary {
    std::filesystem::path destination;
    std::uint64_t converted = 0, skipped = 0, failed = 0;
    bool stopped = false;
};

/// The running run's status; none when idle. UI thread.
std::shared_ptr<ConvertStatus> running_conversion();
/// What the last finished run did, and its first error. UI thread.
const std::optional<ConvertSummary>& last_convert_summary();
const std::optional<std::string>& last_convert_error();

/// Starts a run unless one runs (then false). `skipped` counts the rows the
/// plan left out; `finished` runs on the UI thread after the summary is kept.
bool start_conversion_run(std::vector<ConvertItem> items, ConvertFormat format,
                          std::filesystem::path destination, std::uint64_t skipped,
                          std::function<void()> finished = {});

/// The tasks window's view of a run.
struct ConvertSnapshot {
    std::optional<double> time_left;
    std::string current;
    std::uint64_t done = 0, total = 0, failed = 0;
    bool stopping = false;
};
ConvertSnapshot convert_status(const ConvertStatus& status);

}  // namespace zyv::services::passes
