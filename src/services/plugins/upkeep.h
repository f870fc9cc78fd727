#pragma once
// Keeping plugin rows in step with what the user does: picks that were only
// played expire after 30 days, unsaving plugin items sums one job per
// source, and favourite marks reach plugins one request at a time.

#include <QPointer>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/result.h"
#include "core/settings/session.h"
#include "services/catalogue/library.h"
#include "services/plugins/task.h"

namespace zyv::services::plugins {

inline constexpr std::int64_t kPickLifeSecs = 2592000;  // 30 days

/// The tracks the saved session names (last track, saved queue).
std::unordered_set<std::int64_t> session_keep_set(const core::SessionState& session);
/// Background: removes old pick-only plugin tracks; the count (0 on a
/// failure, which is logged).
std::uint64_t expire_old_picks(const std::filesystem::path& library_path);
/// UI thread: the expiry on the pool, then its log line and a catalogue
/// refresh when anything went.
void start_pick_expiry(QPointer<Library> catalogue);

/// One source's item keys to unsave.
struct UnsaveGroup {
    std::string source_key;
    std::vector<std::string> keys;
};
/// UI thread: one unsave job per group, all started at once; the total, or
/// the first failure in group order.
Task<base::Result<std::uint64_t>> unsave_items(QPointer<Library> catalogue,
                                               std::vector<UnsaveGroup> groups);
/// The waiting step of unsave_items over the started tasks.
Task<base::Result<std::uint64_t>> sum_results(std::vector<Task<base::Result<std::uint64_t>>> tasks);

}  // namespace zyv::services::plugins
