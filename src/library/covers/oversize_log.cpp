/*
 * Logs one warning per distinct path through a process-wide set under a mutex; the lock is
 * released before logging, and a repeated path stays silent even with another size.
 */
#include "library/covers/oversize_log.h"

#include <mutex>
#include <set>

#include "base/log.h"
#include "library/covers/cover_types.h"

namespace zyv::library {

void log_oversize_once(const std::filesystem::path& path, std::uint64_t bytes) {
    static std::mutex lock;
    static std::set<std::string> seen;
    {
        std::lock_guard guard(lock);
        if (!seen.insert(path.native()).second) return;
    }
    base::log_warn("zyv_library::covers", "skipping a picture of {} bytes in {} (limit {} bytes)", bytes,
                   path.string(), kMaxCoverBytes);
}

}  // namespace zyv::library
