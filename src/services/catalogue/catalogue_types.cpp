#include "services/catalogue/catalogue_types.h"

#include <algorithm>

#include "library/sqlite/statement.h"
#include "library/store/track_queries.h"

namespace zyv::services {

std::string_view job_status_text(const LibraryJob& job) noexcept {
    struct Texts {
        std::string_view operator()(const LoadJob&) const { return "loading library..."; }
        std::string_view operator()(const ScanJob&) const { return "scanning..."; }
        std::string_view operator()(const RemoveRootJob&) const { return "removing..."; }
        std::string_view operator()(const RefreshJob&) const { return "refreshing..."; }
        std::string_view operator()(const RemoveFilesJob&) const { return "removing..."; }
        std::string_view operator()(const SyncJob&) const { return "syncing..."; }
    };
    return std::visit(Texts{}, job);
}

bool scan_progress_update(ScanProgress& progress, std::uint64_t done, std::uint64_t total,
                          std::string_view name) {
    // Called by every scan worker for every file: a value that does not
    // change is only read, so its cache line is not taken from the others.
    if (!progress.pace_started.load() && !progress.pace_started.exchange(true))
        i18n::pace_start(progress.pace);
    progress.done.store(done);
    if (progress.total.load() != total) progress.total.store(total);
    // The scan's workers all report here, one call per file; a worker that
    // finds the text being replaced by another (or read by the UI thread)
    // leaves it to that one rather than queue up behind the lock, and the
    // text shown is still a file being handled. The display text is lossy
    // UTF-8 rather than a failure for a path with invalid bytes.
    std::unique_lock lock(progress.lock, std::try_to_lock);
    if (lock.owns_lock()) {
        if (library::sqlite::valid_utf8(name))
            progress.current.assign(name);
        else
            progress.current = library::path_text(std::filesystem::path(name));
    }
    return !progress.stop_requested.load();
}

ScanSnapshot scan_snapshot(ScanProgress& progress) {
    ScanSnapshot s;
    s.done = progress.done.load();
    s.total = progress.total.load();
    {
        std::lock_guard lock(progress.lock);
        s.current = progress.current;
    }
    if (auto rate = i18n::pace_rate(progress.pace, s.done)) {
        const std::uint64_t left = s.total > s.done ? s.total - s.done : 0;
        s.time_left = *rate * static_cast<double>(left);
    }
    s.stopping = progress.stop_requested.load();
    return s;
}

std::string_view watching_text(Watching w) noexcept {
    switch (w) {
        case Watching::On: return "on";
        case Watching::OverBudget: return "over_budget";
        case Watching::Off: break;
    }
    return "off";
}

}  // namespace zyv::services
