#include "services/plugins/upkeep.h"

#include <chrono>
#include <memory>

#include "base/log.h"
#include "core/store/settings_store.h"
#include "library/sources/membership.h"
#include "library/store/library_db.h"
#include "services/plugins/background.h"
#include "services/plugins/catalogue.h"
#include "services/plugins/library_jobs.h"
#include "services/plugins/picks.h"

namespace zyv::services::plugins {

std::unordered_set<std::int64_t> session_keep_set(const core::SessionState& session) {
    std::unordered_set<std::int64_t> keep;
    if (session.last_track) keep.insert(session.last_track->id);
    if (session.last_queue)
        for (const auto& e : session.last_queue->entries) keep.insert(e.id);
    return keep;
}

std::uint64_t expire_old_picks(const std::filesystem::path& library_path) {
    const auto keep = session_keep_set(core::load_settings().session);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::int64_t secs =
        std::max<std::int64_t>(0, std::chrono::duration_cast<std::chrono::seconds>(now).count());
    auto conn = library::open_library_connection(library_path);
    auto removed = conn ? library::expire_picks(*conn, secs - kPickLifeSecs, keep)
                        : base::Result<std::uint64_t>(base::fail(conn.error()));
    if (!removed) {
        base::log_warn(kTarget, "plugins: expiring old picks failed: {}", removed.error().message);
        return 0;
    }
    return *removed;
}

void start_pick_expiry(QPointer<Library> catalogue) {
    in_background([path = library_path_of(catalogue)] {
        return expire_old_picks(path);
    }).then([catalogue](std::uint64_t count) {
        if (count == 0) return;
        base::log_info(kTarget, "plugins: {} played but never added tracks expired", count);
        if (catalogue) catalogue->catalog_refresh_or_defer();
    });
}

namespace {

using Count = base::Result<std::uint64_t>;

struct Sum {
    std::vector<Task<Count>> tasks;
    std::size_t next = 0;
    std::uint64_t total = 0;
};

// Collects the outcomes in order; the first failure ends it.
void sum_next(const std::shared_ptr<Sum>& sum, const Task<Count>& out) {
    if (sum->next == sum->tasks.size()) return out.resolve(sum->total);
    sum->tasks[sum->next++].then([sum, out](Count got) {
        if (!got) return out.resolve(base::fail(got.error()));
        sum->total += *got;
        sum_next(sum, out);
    });
}

}  // namespace

Task<base::Result<std::uint64_t>> sum_results(
    std::vector<Task<base::Result<std::uint64_t>>> tasks) {
    Task<Count> out;
    sum_next(std::make_shared<Sum>(Sum{std::move(tasks)}), out);
    return out;
}

Task<base::Result<std::uint64_t>> unsave_items(QPointer<Library> catalogue,
                                               std::vector<UnsaveGroup> groups) {
    std::vector<Task<base::Result<std::uint64_t>>> tasks;
    for (auto& g : groups)
        tasks.push_back(
            spawn_background_call(catalogue, [g = std::move(g), path = library_path_of(catalogue)] {
                return unsave_job(g.source_key, g.keys, path);
            }));
    return sum_results(std::move(tasks));
}

}  // namespace zyv::services::plugins
