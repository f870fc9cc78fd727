#pragma once
// How fast a long job goes (seconds per item) and the words for the time left.

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace zyv::i18n {

/// The start instant of one running job; written by the job thread, read by
/// views on any thread.
class Pace {
public:
    using Clock = std::chrono::steady_clock;
    void start(Clock::time_point at) {
        std::lock_guard lock(mutex_);
        start_ = at;
    }
    std::optional<Clock::time_point> started() const {
        std::lock_guard lock(mutex_);
        return start_;
    }

private:
    mutable std::mutex mutex_;
    std::optional<Clock::time_point> start_;
};

/// Starts (or restarts) the measurement now.
void pace_start(Pace& pace);
/// Seconds per item since the start, once at least 3 items are done and 5 s
/// have passed; otherwise nothing.
std::optional<double> pace_rate(const Pace& pace, std::uint64_t done);
/// pace_rate as of `now`.
std::optional<double> pace_rate_at(const Pace& pace, std::uint64_t done,
                                   Pace::Clock::time_point now);
bool pace_known(const Pace& pace, std::uint64_t done);
/// Seconds left for the `total - done` items still to do (none when done
/// exceeds total) at the rate so far; nothing while pace_rate gives nothing.
std::optional<double> pace_time_left(const Pace& pace, std::uint64_t done, std::uint64_t total);
std::optional<double> pace_time_left_at(const Pace& pace, std::uint64_t done, std::uint64_t total,
                                        Pace::Clock::time_point now);
/// `min(total, count)` evenly spread indices of `total` items, ascending.
std::vector<std::uint64_t> sample_indices(std::uint64_t total, std::uint64_t count);

/// "under a minute", "about 5 minutes", "about 2.5 hours", "about 3 days".
std::string format_pace(double seconds);
/// The time left for `remaining` items at `rate` s per item over `workers`
/// threads (0 counts as 1); nothing when no item remains or the rate is not
/// positive.
std::optional<std::string> pace_estimate(std::uint64_t remaining, std::uint64_t workers,
                                         float rate);
/// "4 workers".
std::string format_pace_workers(std::uint64_t count);

}  // namespace zyv::i18n
