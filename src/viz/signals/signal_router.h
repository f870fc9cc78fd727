#pragma once
// The workspace's pool of named signals and their run-time states, evaluated
// from the analysis feed lazily: every value query first advances the
// signals by the time since the last advance (at most once every 3 ms, at
// most 0.1 s per step), so the first reader of a frame does the work and no
// thread or timer runs. One router per process, made by the workspace
// services over the player's feed and shared through the panel context.
// Every operation holds the router's mutex for its whole duration; the lock
// order is this mutex, then the feed's cache lock, then its ring lock. Pool
// edits (below) change the pool in place and hand back a copy for saving.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/settings/shaders.h"
#include "services/player/analysis_feed.h"

namespace zyv::viz {

/// A monotonic clock with nanosecond resolution; tests step their own.
using MonotonicClock = std::function<std::chrono::steady_clock::time_point()>;

/// The run-time state of one signal, found by id.
struct SignalState {
    float value = 0;    // before the gate: level, pulse, trigger level or running total
    float average = 0;  // onset: the running average its level is compared with
    float output = 0;   // after the gate; a trigger's pulse
    bool armed = true;
    bool draining = false;   // aggregate: running down to zero
    std::uint64_t seen = 0;  // evaluation that last found the id in the pool

    /// What follows from the signal's settings alone (its bins and rates),
    /// kept while those settings, the rate and the spectrum's length stay.
    struct Derived {
        core::Source source;
        float smooth = 0;
        std::uint32_t rate = 0;
        std::size_t bins = 0;
        std::size_t start = 0, end = 0;
        float attack = 0, release = 0, pulse = 0;
    };
    std::optional<Derived> derived;
};

/// The states of a pool, by id; the epoch marks which ids the last
/// evaluation found in the pool. The rest is scratch room an evaluation
/// reuses, so a frame allocates nothing.
struct SignalStates {
    std::unordered_map<std::uint64_t, SignalState> by_id;
    std::uint64_t epoch = 0;
    std::vector<SignalState*> in_pool;  // the pool's states, in pool order
    struct Level {
        std::size_t start, end;
        float norm;
    };
    std::vector<Level> levels;  // each bin range measured in this evaluation
};

/// One evaluation of the pool (the router's step after each tick): prunes
/// the states of ids that left the pool, advances band, level, onset and
/// trigger signals from `spectrum` (a 2048-point magnitude spectrum at
/// `rate`, or none on a tick without new audio, when `stale` says the audio
/// stopped more than 0.15 s ago), gates, then runs the aggregates. `dt` is
/// the tick's step in seconds; `moved_dt` the time since the levels last
/// moved (a tick with new audio or a stale one), the step of the approaches
/// towards the spectrum: between two pushes the levels hold, so they move at
/// their rates however many ticks a frame rate puts in between. Allocates
/// only for ids seen for the first time.
void evaluate_signals(const std::vector<core::Signal>& pool, SignalStates& states,
                      const std::vector<float>* spectrum, std::uint32_t rate, bool stale, float dt,
                      float moved_dt);

class SignalRouter {
public:
    /// `feed` may be null: such a router never produces a value.
    SignalRouter(std::vector<core::Signal> pool, std::shared_ptr<services::AnalysisFeed> feed,
                 MonotonicClock clock);

    /// Replaces the pool; states follow by id and are pruned at the next
    /// evaluation. No tick.
    void set_signals(std::vector<core::Signal> pool);
    std::vector<core::Signal> signal_snapshot() const;

    /// After a tick: the output of the id's state, or none.
    std::optional<float> signal_value(std::uint64_t id);
    /// After a tick: the value before the gate, or none.
    std::optional<float> signal_raw_value(std::uint64_t id);
    /// After a tick: some signal with a state is moving (value or output
    /// above 0.004; an aggregate only while it drains).
    bool signals_active();
    /// After a tick: new audio was seen less than 0.3 s ago.
    bool feed_recently_fed();
    /// Without a tick: an aggregate above 0.002 drains, anything else is set
    /// to 0.
    void reset_signal(std::uint64_t id);

    // ---- pool edits: none ticks; an id not in the pool changes nothing.
    // Each returns a copy of the pool after the change.

    /// Appends a signal (empty name, threshold 0, no track reset) under the
    /// next id: 1 above the largest, or the smallest unused id above 0 when
    /// the largest is the last there is.
    std::pair<std::uint64_t, std::vector<core::Signal>> add_signal(core::Source source,
                                                                   float smooth);
    std::vector<core::Signal> remove_signal(std::uint64_t id);
    /// The text as given; empty brings back the derived label.
    std::vector<core::Signal> rename_signal(std::uint64_t id, std::string name);
    /// Kind index 0 band, 1 level, 2 onset, 3 trigger, 4 aggregate (above 4:
    /// level). Band edges carry over (30 … 120 Hz from other kinds); a new
    /// trigger without a fire level gets 0.5; a new aggregate follows
    /// `default_source` at rate 1.
    std::vector<core::Signal> set_signal_kind(std::uint64_t id, std::size_t kind,
                                              std::uint64_t default_source);
    /// From a logarithmic control 0 … 1 (20 · 1000^v Hz), kept a factor 1.2
    /// below the high edge; band, onset and trigger only.
    std::vector<core::Signal> set_band_low(std::uint64_t id, float control);
    /// As set_band_low, kept a factor 1.2 above the low edge.
    std::vector<core::Signal> set_band_high(std::uint64_t id, float control);
    /// 8 · control, clamped to 0 … 8; aggregates only.
    std::vector<core::Signal> set_aggregate_rate(std::uint64_t id, float control);
    std::vector<core::Signal> set_aggregate_source(std::uint64_t id, std::uint64_t source);
    std::vector<core::Signal> set_signal_smooth(std::uint64_t id, float value);
    std::vector<core::Signal> set_signal_threshold(std::uint64_t id, float value);
    std::vector<core::Signal> set_reset_on_track(std::uint64_t id, bool on);

private:
    using Clock = std::chrono::steady_clock;

    void tick(Clock::time_point now);
    core::Signal* find(std::uint64_t id);
    void reserve_states();

    mutable std::mutex mutex_;
    std::vector<core::Signal> pool_;
    SignalStates states_;
    std::shared_ptr<services::AnalysisFeed> feed_;
    MonotonicClock clock_;
    std::optional<std::uint64_t> last_marker_;
    std::optional<Clock::time_point> last_tick_;
    std::optional<Clock::time_point> last_fresh_;
    std::optional<Clock::time_point> last_moved_;  // the last tick with audio or stale
    std::uint64_t last_counter_ = 0;
};

/// The steady clock of the process.
MonotonicClock steady_monotonic_clock();

/// A router without a feed (a context built without the player's services).
std::shared_ptr<SignalRouter> signal_router_new(std::vector<core::Signal> pool,
                                                MonotonicClock clock = steady_monotonic_clock());
std::shared_ptr<SignalRouter> signal_router_with_feed(
    std::vector<core::Signal> pool, std::shared_ptr<services::AnalysisFeed> feed,
    MonotonicClock clock = steady_monotonic_clock());

}  // namespace zyv::viz
