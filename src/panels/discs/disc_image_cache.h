#pragma once
// The disc looks of the album shelf's covers, by art path: a bounded map one
// panel owns, filled by background jobs that build each disc from the
// decoded cover. A frame asks `get` and, on a miss, `begin` reserves the path
// and says whether to start a job; the job's `finish` lands on the UI
// thread. At most `disc_job_limit()` jobs of one cache run at once; pending
// entries are never let go, finished ones leave least recently used first
// past the capacity. A path whose build failed is not tried again until it
// has been let go. UI thread (the jobs' work runs on the pool).

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/panel/panel_enums.h"

namespace zyv::panels::discs {

using SharedDisc = std::shared_ptr<const QImage>;

/// Jobs one cache lets run at once: 2 below 8 usable CPUs, else a quarter of
/// them, at most 8. Computed once per process.
std::size_t disc_job_limit();
/// The rule itself, for a CPU count (0: unknown).
std::size_t disc_job_limit_for(unsigned cpus);

/// Two spellings of one path that differ only in repeated or trailing
/// separators give the same key.
std::string disc_cache_key(std::string_view path);

class DiscImageCache {
public:
    enum class State { pending, ready, failed };
    static constexpr std::size_t kCapacity = 128;

    explicit DiscImageCache(std::size_t job_limit = disc_job_limit(),
                            std::size_t capacity = kCapacity)
        : job_limit_(job_limit), capacity_(capacity) {}

    /// The finished disc, or null (pending, failed, unknown). A hit stamps
    /// the entry as just used.
    SharedDisc get(std::string_view path);
    /// True: the path is now pending and the caller starts its job. False,
    /// changing nothing, for a known path or while the job limit is reached.
    bool begin(std::string_view path);
    /// A job's end: `image` null marks the path failed. A path no longer (or
    /// never) known only lowers the count of running jobs.
    void finish(std::string_view path, SharedDisc image);

    std::size_t size() const { return entries_.size(); }
    std::size_t in_flight() const { return in_flight_; }
    std::optional<State> state(std::string_view path) const;

private:
    struct Entry {
        State state = State::pending;
        SharedDisc image;
        std::uint64_t last_used = 0;
    };
    void make_room();

    std::size_t job_limit_, capacity_;
    std::unordered_map<std::string, Entry> entries_;
    std::uint64_t clock_ = 0;
    std::size_t in_flight_ = 0;
};

/// How a job's background half runs (default: the global thread pool).
using DiscRunner = std::function<void(std::function<void()>)>;
/// Where a finished job lands, on the UI thread: the owner keeps it alive
/// (usually calling its cache's `finish`, then drawing again).
using DiscLanding = std::function<void(const std::string& path, SharedDisc disc)>;

/// Makes `from` into another look with `make` on `run` (none: failed), then
/// hands it to `landing` on the application's thread, keyed by `key`.
void build_look_job(std::string key, QImage from,
                    std::function<std::optional<QImage>(const QImage&)> make,
                    std::weak_ptr<const DiscLanding> landing, const DiscRunner& run = {});

/// Builds the disc of `cover` in `style` on `run`, then hands it to
/// `landing` on the application's thread; dropped when the landing is gone
/// by then. Call after `begin` answered true.
void build_disc_image_job(std::string path, QImage cover, core::DiscStyle style,
                          std::weak_ptr<const DiscLanding> landing, const DiscRunner& run = {});

}  // namespace zyv::panels::discs
