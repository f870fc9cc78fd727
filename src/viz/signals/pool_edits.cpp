// The pool edits of the signal router: what the signal editors change, each
// under the router's mutex so an evaluation never sees half an edit.

#include <algorithm>
#include <cmath>
#include <limits>

#include "viz/signals/signal_labels.h"
#include "viz/signals/signal_router.h"

namespace zyv::viz {

namespace {

using Kind = core::Source::Kind;

// The kinds whose `lo` and `hi` edges count; level and aggregate signals ignore the band setters.
bool has_band(const core::Source& s) {
    return s.kind == Kind::band || s.kind == Kind::onset || s.kind == Kind::trigger;
}

// The frequency of a logarithmic control: 0 is 20 Hz, 1 is 20 kHz.
float control_frequency(float control) {
    // Each third of the control's travel multiplies the frequency by ten: 1/3 gives about 200 Hz,
    // 0.5 about 632 Hz. Clamping comes before the power, so the result stays within 20 Hz to 20
    // kHz.
    return 20.0f * std::pow(1000.0f, clamp_or_low(control, 0.0f, 1.0f));
}

}  // namespace

// Takes no lock itself: callers must already hold `mutex_`. The pointer leads into `pool_`, so it
// must not be kept past the lock or past an added or removed signal. An unknown id gives null.
core::Signal* SignalRouter::find(std::uint64_t id) {
    auto it = std::find_if(pool_.begin(), pool_.end(), [&](const auto& s) { return s.id == id; });
    return it == pool_.end() ? nullptr : &*it;
}

// Returns the new id with a copy of the whole pool, taken under the same lock, so the two belong
// together.
std::pair<std::uint64_t, std::vector<core::Signal>> SignalRouter::add_signal(core::Source source,
                                                                             float smooth) {
    std::lock_guard lock(mutex_);
    std::uint64_t id = 1;
    if (!pool_.empty()) {
        // One above the highest id rather than the first gap: ids 1, 2 and 5 give 6, so a gap left
        // by a removed signal isn't normally filled.
        std::uint64_t top = 0;
        for (const auto& s : pool_) top = std::max(top, s.id);
        id = top + 1;
        // Past the last id the count would wrap to 0, the signal every new
        // route starts on: take the smallest free id above 0 instead.
        if (top == std::numeric_limits<std::uint64_t>::max()) {
            std::vector<std::uint64_t> ids;
            ids.reserve(pool_.size());
            for (const auto& s : pool_) ids.push_back(s.id);
            std::sort(ids.begin(), ids.end());
            // Walks the sorted ids with the lowest candidate. Ids 1, 2, 4 and the maximum raise it
            // to 3, where 4 shows the gap.
            id = 1;
            for (std::uint64_t taken : ids) {
                // An id below the candidate is 0 or a repeat and must not end the search.
                if (taken < id) continue;
                if (taken != id) break;
                ++id;
            }
        }
    }
    core::Signal signal;
    signal.id = id;
    signal.source = source;
    signal.smooth = smooth;
    signal.threshold = 0;
    signal.reset_on_track = false;
    pool_.push_back(std::move(signal));
    reserve_states();
    return {id, pool_};
}

// Touches the pool alone: routes and aggregates that name the removed id keep it. An unknown id
// returns the pool unchanged.
std::vector<core::Signal> SignalRouter::remove_signal(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    std::erase_if(pool_, [&](const auto& s) { return s.id == id; });
    return pool_;
}

std::vector<core::Signal> SignalRouter::rename_signal(std::uint64_t id, std::string name) {
    std::lock_guard lock(mutex_);
    if (auto* s = find(id)) s->name = std::move(name);
    return pool_;
}

// The numbers are the editor's choices, not the enum's values: 0 band, 2 onset, 3 trigger, 4
// aggregate, and 1 or any other number level.
std::vector<core::Signal> SignalRouter::set_signal_kind(std::uint64_t id, std::size_t kind,
                                                        std::uint64_t default_source) {
    std::lock_guard lock(mutex_);
    auto* s = find(id);
    if (!s) return pool_;
    // The edges are read before the source is replaced, so going from band to onset or trigger
    // keeps them. Coming from level or aggregate starts at 30 to 120 Hz.
    const bool banded = has_band(s->source);
    const float lo = banded ? s->source.lo : 30.0f;
    const float hi = banded ? s->source.hi : 120.0f;
    core::Source next;
    switch (kind) {
        case 0: next = {Kind::band, lo, hi}; break;
        case 2: next = {Kind::onset, lo, hi}; break;
        case 3:
            next = {Kind::trigger, lo, hi};
            // A trigger needs a fire level to fire at all.
            if (!(s->threshold > 0.0f)) s->threshold = 0.5f;
            break;
        case 4:
            // Choosing aggregate again keeps the rate and source already set; only a change from
            // another kind starts at rate 1 on `default_source`.
            if (s->source.kind == Kind::aggregate)
                next = s->source;
            else
                next = {Kind::aggregate, 30.0f, 120.0f, default_source, 1.0f};
            break;
        default: next = {Kind::level}; break;
    }
    s->source = next;
    return pool_;
}

std::vector<core::Signal> SignalRouter::set_band_low(std::uint64_t id, float control) {
    std::lock_guard lock(mutex_);
    auto* s = find(id);
    if (s && has_band(s->source)) {
        // Keeps the low edge a factor of 1.2 under the high one: with `hi` at 120 Hz the limit is
        // about 100 Hz. The limit never drops under 20 Hz, which keeps the clamp's range in order.
        const float top = s->source.hi / 1.2f > 20.0f ? s->source.hi / 1.2f : 20.0f;
        s->source.lo = clamp_or_low(control_frequency(control), 20.0f, top);
    }
    return pool_;
}

std::vector<core::Signal> SignalRouter::set_band_high(std::uint64_t id, float control) {
    std::lock_guard lock(mutex_);
    auto* s = find(id);
    if (s && has_band(s->source)) {
        // The mirror of the low edge's rule: with `lo` at 100 Hz the high edge stops at about 120
        // Hz. Capping at 20 kHz keeps the lower limit from passing the upper one.
        const float bottom = s->source.lo * 1.2f < 20000.0f ? s->source.lo * 1.2f : 20000.0f;
        s->source.hi = clamp_or_low(control_frequency(control), bottom, 20000.0f);
    }
    return pool_;
}

std::vector<core::Signal> SignalRouter::set_aggregate_rate(std::uint64_t id, float control) {
    std::lock_guard lock(mutex_);
    auto* s = find(id);
    // Maps a control of 0 to 1 onto a rate of 0 to 8, so 0.25 gives 2.
    if (s && s->source.kind == Kind::aggregate)
        s->source.rate = clamp_or_low(8.0f * control, 0.0f, 8.0f);
    return pool_;
}

std::vector<core::Signal> SignalRouter::set_aggregate_source(std::uint64_t id,
                                                             std::uint64_t source) {
    std::lock_guard lock(mutex_);
    auto* s = find(id);
    // The id is stored without checking that such a signal exists.
    if (s && s->source.kind == Kind::aggregate) s->source.of = source;
    return pool_;
}

std::vector<core::Signal> SignalRouter::set_signal_smooth(std::uint64_t id, float value) {
    std::lock_guard lock(mutex_);
    if (auto* s = find(id)) s->smooth = clamp_or_low(value, 0.0f, 1.0f);
    return pool_;
}

std::vector<core::Signal> SignalRouter::set_signal_threshold(std::uint64_t id, float value) {
    std::lock_guard lock(mutex_);
    if (auto* s = find(id)) s->threshold = clamp_or_low(value, 0.0f, 1.0f);
    return pool_;
}

std::vector<core::Signal> SignalRouter::set_reset_on_track(std::uint64_t id, bool on) {
    std::lock_guard lock(mutex_);
    if (auto* s = find(id)) s->reset_on_track = on;
    return pool_;
}

}  // namespace zyv::viz
