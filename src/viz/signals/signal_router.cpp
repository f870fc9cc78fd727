/*
 * Turns the feed's spectrum into a value and a gated output for the pool's signals, on demand. A
 * value query locks the mutex and calls tick, which works out the step lengths and whether the
 * audio is new or stale, then hands the pool and its states to evaluate_signals. There band,
 * level, onset and trigger signals move first, the gates follow, and aggregates run last because
 * they add up other signals' outputs. State hangs on a signal's id, so it survives a replaced pool
 * as long as the id is still in it.
 */
#include "viz/signals/signal_router.h"

#include <algorithm>
#include <cmath>

#include "playback/dsp/spectrum.h"
#include "viz/signals/signal_labels.h"

namespace zyv::viz {

namespace {

using Kind = core::Source::Kind;
using namespace std::chrono_literals;

constexpr std::size_t kSpectrumSize = 2048;
constexpr float kLowHz = 20.0f;
constexpr float kHighHz = 20000.0f;
// The highest low edge that leaves room for a high edge 1.01 times above it.
constexpr float kHighestLowHz = kHighHz / 1.01f;
// The first tick has no earlier time to measure from, so it counts as one frame at 60 Hz.
constexpr float kFirstStep = 1.0f / 60.0f;
constexpr float kShortestStep = 0.003f;
constexpr float kLongestStep = 0.1f;
constexpr auto kStaleAfter = 150ms;
constexpr auto kRecentlyFed = 300ms;
constexpr float kActive = 0.004f;
constexpr float kDrainedAt = 0.002f;

// x += min(rate · dt, 1) · (target − x): a long step lands on the target.
void approach(float& x, float target, float rate, float dt) {
    // At rate 50 and a step of 1/60 s the factor is 0.83, so x covers 83 % of the gap. Without the
    // cap a factor above 1 would overshoot the target.
    x += std::min(rate * dt, 1.0f) * (target - x);
}

float seconds(std::chrono::nanoseconds d) {
    const auto whole = std::chrono::duration_cast<std::chrono::seconds>(d);
    return float(whole.count()) + float((d - whole).count()) / 1e9f;
}

// The level of a bin range in the dB window: -66 dB of a full-scale sine
// reads 0, -12 dB reads 1.
float range_level(const std::vector<float>& spectrum, std::size_t start, std::size_t end) {
    float peak = 0;
    for (std::size_t k = start; k < end; ++k)
        peak = spectrum[k] > peak ? spectrum[k] : peak;  // NaN never compares above
    // The 1e-9 keeps the logarithm finite for a silent or empty range: a peak of 0 becomes -180 dB
    // and clamps to 0. A peak of 0.01 is -40 dB, which gives 26 / 54, about 0.48.
    const float norm = (20.0f * std::log10(peak + 1e-9f) + 66.0f) / 54.0f;
    return clamp_or_low(norm, 0.0f, 1.0f);
}

// The measured edges of a band-like source. An edge that is not a number
// reads as its lower bound, and a low edge too high to leave a valid high
// edge is lowered to the highest that does.
std::pair<float, float> measured_edges(const core::Source& s) {
    if (s.kind == Kind::level) return {kLowHz, kHighHz};
    const float lo = clamp_or_low(s.lo, kLowHz, kHighestLowHz);
    // The high edge stays at least 1 % above the low one, so lo 100 with hi 50 measures 100 … 101
    // Hz. The min catches rounding that could lift this floor past kHighHz when lo is at its
    // highest.
    const float floor_hi = std::min(1.01f * lo, kHighHz);
    return {lo, clamp_or_low(s.hi, floor_hi, kHighHz)};
}

// Without a spectrum (bins 0) only the rates are used, so any cached bins do.
bool same_settings(const SignalState::Derived& d, const core::Signal& s, std::uint32_t rate,
                   std::size_t bins) {
    return d.source == s.source && d.smooth == s.smooth &&
           (bins == 0 || (d.rate == rate && d.bins == bins));
}

const SignalState::Derived& derived_of(SignalState& st, const core::Signal& s, std::uint32_t rate,
                                       std::size_t bins) {
    // An entry made on a tick without a spectrum has bins 0 and an empty range. It serves until a
    // spectrum arrives, when the differing bin count forces a new one.
    if (st.derived && same_settings(*st.derived, s, rate, bins)) return *st.derived;
    SignalState::Derived d;
    d.source = s.source;
    d.smooth = s.smooth;
    d.rate = rate;
    d.bins = bins;
    const float p = clamp_or_low(s.smooth, 0.0f, 1.0f);
    // All three rates fall geometrically as smooth goes from 0 to 1: attack 50 to 3, release 12 to
    // 1, pulse 16 to 1.5 per second. At 0.5 they are about 12.2, 3.5 and 4.9.
    d.attack = 50.0f * std::pow(0.06f, p);
    d.release = 12.0f * std::pow(1.0f / 12.0f, p);
    d.pulse = 16.0f * std::pow(0.09375f, p);
    // With fewer than two bins start and end both stay 0, which evaluate_signals reads as no range
    // and so as level 0.
    if (bins >= 2) {
        const auto [lo, hi] = measured_edges(s.source);
        const auto range = playback::spectrum_band(0, 1, rate, bins, lo, hi);
        d.start = range.start;
        d.end = range.end;
    }
    st.derived = d;
    return *st.derived;
}

// Signals on one band share its measurement within an evaluation.
float level_of(SignalStates& all, const std::vector<float>& spectrum, std::size_t start,
               std::size_t end) {
    // The list holds results for one spectrum only, so evaluate_signals must clear it before the
    // first call of each evaluation.
    for (const auto& l : all.levels)
        if (l.start == start && l.end == end) return l.norm;
    const float norm = range_level(spectrum, start, end);
    all.levels.push_back({start, end, norm});
    return norm;
}

float smoothstep_gate(float value, float threshold) {
    const float t = clamp_or_low(threshold, 0.0f, 1.0f);
    // A threshold of 0 bypasses the curve and passes the value through unchanged. Otherwise the
    // part above the threshold is stretched to 0 … 1 and eased: threshold 0.5 and value 0.75 give
    // x 0.5 and output 0.5, while 0.5 itself gives 0. The 0.001 avoids a division by zero at
    // threshold 1.
    if (t <= 0.0f) return value;
    const float x = clamp_or_low((value - t) / std::max(1.0f - t, 0.001f), 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

}  // namespace

MonotonicClock steady_monotonic_clock() {
    return [] { return std::chrono::steady_clock::now(); };
}

SignalRouter::SignalRouter(std::vector<core::Signal> pool,
                           std::shared_ptr<services::AnalysisFeed> feed, MonotonicClock clock)
    : pool_(std::move(pool)), feed_(std::move(feed)), clock_(std::move(clock)) {
    reserve_states();
}

void SignalRouter::reserve_states() {
    // Room for every id ahead of time, so a frame never grows the table.
    const std::size_t room = std::max<std::size_t>(64, 2 * pool_.size());
    states_.by_id.reserve(room);
    states_.in_pool.reserve(room);
    states_.levels.reserve(room);
}

void SignalRouter::set_signals(std::vector<core::Signal> pool) {
    std::lock_guard lock(mutex_);
    // Cached bins and rates need no clearing here: derived_of compares them with the new settings
    // at the next evaluation.
    pool_ = std::move(pool);
    reserve_states();
}

std::vector<core::Signal> SignalRouter::signal_snapshot() const {
    std::lock_guard lock(mutex_);
    return pool_;
}

std::optional<float> SignalRouter::signal_value(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    tick(clock_());
    auto it = states_.by_id.find(id);
    // No state exists without a feed, or for an id added since the last evaluation when this query
    // came too soon to run another.
    if (it == states_.by_id.end()) return std::nullopt;
    return it->second.output;
}

std::optional<float> SignalRouter::signal_raw_value(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    tick(clock_());
    auto it = states_.by_id.find(id);
    if (it == states_.by_id.end()) return std::nullopt;
    return it->second.value;
}

bool SignalRouter::signals_active() {
    std::lock_guard lock(mutex_);
    tick(clock_());
    for (const auto& s : pool_) {
        auto it = states_.by_id.find(s.id);
        if (it == states_.by_id.end()) continue;
        const auto& st = it->second;
        // A running aggregate keeps wrapping round for as long as its source gives output, so its
        // value says nothing about activity; only its drain counts.
        if (s.source.kind == Kind::aggregate ? st.draining
                                             : st.value > kActive || st.output > kActive)
            return true;
    }
    return false;
}

bool SignalRouter::feed_recently_fed() {
    std::lock_guard lock(mutex_);
    // One reading of the clock serves both the tick and the comparison, so audio found by this
    // very tick has age 0.
    const auto now = clock_();
    tick(now);
    return last_fresh_ && now - *last_fresh_ < kRecentlyFed;
}

void SignalRouter::reset_signal(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    auto it = states_.by_id.find(id);
    if (it == states_.by_id.end()) return;
    it->second.draining = it->second.value > kDrainedAt;
    if (!it->second.draining) it->second.value = 0;
}

// The caller must hold the mutex. Without a feed nothing is evaluated and the state table stays
// empty.
void SignalRouter::tick(Clock::time_point now) {
    if (!feed_) return;
    // A new audible entry, seen even on a tick too early to advance.
    const std::uint64_t marker = feed_->track_marker();
    // The no-track marker is not remembered, so a gap between two sightings of the same marker
    // resets nothing.
    if (marker != services::AnalysisFeed::kNoTrack && last_marker_ != marker) {
        last_marker_ = marker;
        for (const auto& s : pool_) {
            if (s.source.kind != Kind::aggregate || !s.reset_on_track) continue;
            auto it = states_.by_id.find(s.id);
            if (it == states_.by_id.end()) continue;
            if (it->second.value > kDrainedAt)
                it->second.draining = true;
            else
                it->second.value = 0;
        }
    }

    float dt = kFirstStep;
    if (last_tick_) {
        // Measured from the last tick that advanced, so short gaps add up: after queries at 1 and
        // 2 ms are turned away, one at 4 ms advances by the full 4 ms.
        const float elapsed = seconds(now - *last_tick_);
        // Too soon: the next query measures from the same point.
        if (elapsed < kShortestStep) return;
        dt = std::min(elapsed, kLongestStep);
    }
    last_tick_ = now;

    std::shared_ptr<const std::vector<float>> spectrum;
    bool stale = false;
    // An unchanged generation means no new audio, and the spectrum is then not requested. As
    // last_counter_ starts at 0, a feed still at generation 0 counts as stale, since last_fresh_
    // is empty.
    const std::uint64_t counter = feed_->generation();
    if (counter != last_counter_) {
        last_counter_ = counter;
        last_fresh_ = now;
        spectrum = feed_->spectrum(kSpectrumSize);
    } else {
        stale = !last_fresh_ || now - *last_fresh_ > kStaleAfter;
    }
    // The levels held since they last moved: a display drawing faster than
    // the player pushes must not slow their rise and fall.
    float moved_dt = dt;
    // With audio every 50 ms and ticks every 10 ms, dt is 0.01 but the levels move once with 0.05.
    // Stale ticks also set the mark, so the first audio after a pause doesn't step over the whole
    // silence.
    if (spectrum || stale) {
        if (last_moved_) moved_dt = std::min(seconds(now - *last_moved_), kLongestStep);
        last_moved_ = now;
    }
    evaluate_signals(pool_, states_, spectrum.get(), feed_->sample_rate(), stale, dt, moved_dt);
}

void evaluate_signals(const std::vector<core::Signal>& pool, SignalStates& all,
                      const std::vector<float>* spectrum, std::uint32_t rate, bool stale, float dt,
                      float moved_dt) {
    auto& states = all.by_id;
    // Every pool signal gets its state now (one lookup each), then the states
    // of ids that left the pool go.
    const std::uint64_t epoch = ++all.epoch;
    all.in_pool.clear();
    for (const auto& s : pool) {
        // The pointers kept in in_pool stay good for the whole evaluation: an unordered_map
        // doesn't move its elements when it grows, and the erase below removes only entries that
        // aren't in the list.
        SignalState& st = states.try_emplace(s.id).first->second;
        st.seen = epoch;
        all.in_pool.push_back(&st);
    }
    std::erase_if(states, [&](const auto& entry) { return entry.second.seen != epoch; });
    all.levels.clear();
    const std::size_t bins = spectrum ? spectrum->size() : 0;

    for (std::size_t i = 0; i < pool.size(); ++i) {
        const auto& s = pool[i];
        if (s.source.kind == Kind::aggregate) continue;
        SignalState& st = *all.in_pool[i];
        const auto& d = derived_of(st, s, rate, bins);
        const float norm =
            spectrum && d.end > d.start ? level_of(all, *spectrum, d.start, d.end) : 0;
        switch (s.source.kind) {
            case Kind::band:
            case Kind::level:
                // A rising level uses the attack rate and a falling one the slower release. With
                // neither a spectrum nor staleness the value holds, which bridges the gap between
                // two pushes.
                if (spectrum)
                    approach(st.value, norm, st.value < norm ? d.attack : d.release, moved_dt);
                else if (stale)
                    approach(st.value, 0.0f, d.release, dt);
                break;
            case Kind::onset:
                // The pulse decays on every tick by dt, with or without new audio, so it fades
                // evenly between pushes.
                st.value -= std::min(d.pulse * dt, 1.0f) * st.value;
                if (spectrum) {
                    // With an average of 0.2 a level above 0.32 fires, and the next firing needs a
                    // drop below 0.26 first. The gap between the two keeps a level hovering at the
                    // limit from firing repeatedly.
                    if (norm > 0.15f && norm > st.average + 0.12f && st.armed) {
                        st.value = 1;
                        st.armed = false;
                    } else if (norm < st.average + 0.06f && !st.armed) {
                        st.armed = true;
                    }
                    // Updated after the comparison, so a sudden peak is judged against the average
                    // before it. The average rises faster than it falls, and under a held loud
                    // level it climbs until the signal arms again.
                    approach(st.average, norm, norm > st.average ? 8.0f : 2.0f, moved_dt);
                } else if (stale) {
                    approach(st.average, 0.0f, 2.0f, dt);
                    st.armed = true;
                }
                break;
            case Kind::trigger:
                // A trigger's pulse lives in output, while value carries the unsmoothed level;
                // that is why the gate loop below leaves this kind out.
                st.output -= std::min(d.pulse * dt, 1.0f) * st.output;
                if (spectrum) {
                    st.value = norm;
                    const float fire = clamp_or_low(s.threshold, 0.0f, 1.0f);
                    if (fire > 0.0f) {
                        // A threshold of 0.5 fires at 0.5 and arms again below 0.375. A threshold
                        // of 0, or one that is not a number, never fires.
                        if (norm >= fire && st.armed) {
                            st.output = 1;
                            st.armed = false;
                        } else if (norm < 0.75f * fire && !st.armed) {
                            st.armed = true;
                        }
                    }
                } else if (stale) {
                    approach(st.value, 0.0f, 12.0f, dt);
                    st.armed = true;
                }
                break;
            case Kind::aggregate: break;
        }
    }

    // The gate, for every kind but the trigger (whose output is its pulse).
    // A total not advanced yet shows its previous value's gate to a total
    // earlier in the pool that follows it.
    for (std::size_t i = 0; i < pool.size(); ++i)
        if (pool[i].source.kind != Kind::trigger)
            all.in_pool[i]->output = smoothstep_gate(all.in_pool[i]->value, pool[i].threshold);

    // Runs after the gates so that a total adds this evaluation's output of its source. A source
    // that is missing, or the total itself, adds 0.
    for (std::size_t i = 0; i < pool.size(); ++i) {
        const auto& s = pool[i];
        if (s.source.kind != Kind::aggregate) continue;
        const float rate_per_s = clamp_or_low(s.source.rate, 0.0f, 8.0f);
        float source = 0;
        if (s.source.of != s.id)
            if (auto it = states.find(s.source.of); it != states.end()) source = it->second.output;
        SignalState& st = *all.in_pool[i];
        // While draining, the source is ignored. An exponential approach never quite reaches 0, so
        // the value snaps there at 0.002 and counting resumes on the next evaluation.
        if (st.draining) {
            approach(st.value, 0.0f, 8.0f, dt);
            if (st.value <= kDrainedAt) {
                st.value = 0;
                st.draining = false;
            }
        } else {
            // Rate 8, source 1 and a step of 0.1 s add 0.8, so 0.99 becomes 1.79 and wraps to
            // 0.79.
            const float total = st.value + rate_per_s * source * dt;
            st.value = total - std::trunc(total);  // wraps at 1
        }
        // Gated a second time, since the pass above saw the value before this advance.
        st.output = smoothstep_gate(st.value, s.threshold);
    }
}

std::shared_ptr<SignalRouter> signal_router_new(std::vector<core::Signal> pool,
                                                MonotonicClock clock) {
    return std::make_shared<SignalRouter>(std::move(pool), nullptr, std::move(clock));
}

std::shared_ptr<SignalRouter> signal_router_with_feed(std::vector<core::Signal> pool,
                                                      std::shared_ptr<services::AnalysisFeed> feed,
                                                      MonotonicClock clock) {
    return std::make_shared<SignalRouter>(std::move(pool), std::move(feed), std::move(clock));
}

}  // namespace zyv::viz
