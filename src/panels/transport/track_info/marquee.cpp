/*
 * Moves over-wide lines and alternates rows from the time passed in, without timers of its own.
 * step_line advances one line and reports whether it is still, moving or resting; plan_after folds
 * these reports into one request for the next frame or wake-up. When rows take turns, step_cycle
 * reads the done flag that step_line sets at the end of a crawl, so a row is not faded out while a
 * long line is under way.
 */
#include "panels/transport/track_info/marquee.h"

#include <algorithm>

namespace zyv::panels::transport::track_info {

namespace {

float secs_between(Instant from, Instant to) {
    return std::chrono::duration<float>(to - from).count();
}

// Eases a 0 to 1 ramp with no slope at either end: 0.25 gives about 0.16, 0.5 gives 0.5.
float smooth(float t) {
    return t * t * (3 - 2 * t);
}

}  // namespace

void MarqueeLine::reset(Instant now) {
    offset = 0;
    direction = 1;
    rest_left = rest_length;
    timestamp = now;
    started = false;
    done = false;
}

LineStep step_line(MarqueeLine& line, float room, float max_offset, const MarqueeFrame& f) {
    // Stored before anything else because reset takes the rest from rest_length, not from the
    // frame.
    line.rest_length = f.rest;
    line.cycling = f.cycling;
    if (f.mode == MarqueeMode::off) return {};
    if (f.mode == MarqueeMode::loop) {
        if (!line.started) {
            if (max_offset <= 0) return {};
            line.started = true;
            line.timestamp = f.now;
            return {LineMotion::moving, 0};
        }
        // Once started, the content is two copies and a gap, so one copy is worked back from it:
        // room 200 and excess 448 give (648 - 48) / 2 = 300. If one copy now fits, the loop ends.
        const float copy = (room + max_offset - kLoopGap) / 2;
        if (copy <= room + 0.5f) {
            line.reset(f.now);
            return {};
        }
        if (!f.playing) {
            // The clock moves on while paused, or the whole pause would count as crawl time on
            // resuming.
            line.timestamp = f.now;
            return {};
        }
        const float dt = std::min(secs_between(line.timestamp, f.now), 0.1f);
        line.timestamp = f.now;
        line.offset += dt * f.speed;
        // At copy plus gap the second copy stands where the first began, so the jump is not seen.
        // Subtracting keeps the remainder: 349 of 348 goes on at 1.
        if (line.offset >= copy + kLoopGap) line.offset -= copy + kLoopGap;
        return {LineMotion::moving, 0};
    }
    // Scroll: crawl to the end, rest, crawl back, rest.
    line.started = false;
    if (max_offset <= 0) {
        if (line.offset != 0) line.reset(f.now);
        return {};
    }
    if (!f.playing) {
        line.timestamp = f.now;
        return {};
    }
    // Not capped here, since a rest is slept through in one wake-up and must be used up in one
    // step. Only the crawl caps it at 0.1 s, so a late frame does not make the text leap.
    const float dt = std::max(secs_between(line.timestamp, f.now), 0.0f);
    line.timestamp = f.now;
    if (line.rest_left > 0) {
        line.rest_left -= dt;
    } else if (!line.cycling) {
        line.offset += std::min(dt, 0.1f) * line.direction * f.speed;
        if (line.offset >= max_offset) {
            line.offset = max_offset;
            line.direction = -1;
            line.rest_left = line.rest_length;
        } else if (line.offset <= 0) {
            line.offset = 0;
            line.direction = 1;
            line.rest_left = line.rest_length;
        }
    } else if (line.offset < max_offset) {
        // A cycling line crawls once, rests at its end and stays there. One
        // caught heading back when cycling began still turns at its start.
        line.offset += std::min(dt, 0.1f) * line.direction * f.speed;
        if (line.offset >= max_offset) {
            line.offset = max_offset;
            line.rest_left = line.rest_length;
        } else if (line.offset <= 0) {
            line.offset = 0;
            line.direction = 1;
            line.rest_left = line.rest_length;
        }
    } else {
        // Reached only when the rest at the far end has run out, so the end stays readable before
        // the row may change.
        line.done = true;
    }
    if (line.rest_left > 0) return {LineMotion::resting, line.rest_left};
    if (line.done) return {};
    return {LineMotion::moving, 0};
}

CycleStep step_cycle(RowCycle& cycle, std::size_t rows, MarqueeMode mode, float interval,
                     std::span<const ShownLine> lines, Instant now) {
    if (cycle.shown >= rows) {
        cycle = RowCycle{0, now, std::nullopt};
    }
    const float elapsed = secs_between(cycle.start, now);
    // The interval counts from the end of the fade-in: 4 s means fading out from 4.4 s.
    const float hold = interval + kFadeSecs;
    if (!cycle.fade_out) {
        bool start = false;
        if (mode == MarqueeMode::scroll) {
            const bool all_long_done = std::all_of(
                lines.begin(), lines.end(), [](ShownLine l) { return !l.overflows || l.done; });
            // Before the hold is over, a row may leave early only if all its lines were long and
            // have finished; afterwards it waits just for the long ones.
            if (elapsed < hold)
                start = std::all_of(lines.begin(), lines.end(),
                                    [](ShownLine l) { return l.overflows && l.done; });
            else
                start = all_long_done;
        } else {
            start = elapsed >= hold;
        }
        if (start) cycle.fade_out = now;
    }
    if (!cycle.fade_out) {
        return {cycle.shown, smooth(std::min(elapsed / kFadeSecs, 1.0f)), false};
    }
    const float e = secs_between(*cycle.fade_out, now);
    if (e < kFadeSecs) return {cycle.shown, smooth(1 - e / kFadeSecs), false};
    cycle = RowCycle{(cycle.shown + 1) % rows, now, std::nullopt};
    return {cycle.shown, 0, true};
}

FramePlan plan_after(std::span<const LineStep> lines, bool cycling) {
    FramePlan plan;
    // A cycle needs every frame, as its fades and hold time are only checked when stepped. This
    // also rules out sleeping through a rest.
    plan.next_frame = cycling;
    std::optional<float> rest;
    for (const auto& l : lines) {
        if (l.motion == LineMotion::moving) plan.next_frame = true;
        if (l.motion == LineMotion::resting)
            rest = std::min(rest.value_or(l.rest_left), l.rest_left);
    }
    if (!plan.next_frame && rest) plan.wake_after = std::max(*rest, 0.0f);
    return plan;
}

}  // namespace zyv::panels::transport::track_info
