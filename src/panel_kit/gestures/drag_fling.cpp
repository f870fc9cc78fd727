/*
 * Turns pointer positions into scroll deltas and, after the release, into decaying per-frame
 * displacements. A press seeds the sample queue, moves append to it and trim it, and the release
 * reduces it to one velocity that the fling steps then spend. The motion and pressed locks are
 * taken one after the other, never nested.
 */
#include "panel_kit/gestures/drag_fling.h"

#include <cmath>

namespace zyv::panel_kit {

DragFling::DragFling(const Clock& clock)
    : clock_(&clock), motion_(std::make_shared<Motion>()), pressed_(std::make_shared<Pressed>()) {}

void DragFling::drop_old(Motion& m, Instant now) const {
    while (!m.samples.empty() && seconds_f32(now - m.samples.front().at) > kSampleWindow)
        m.samples.pop_front();
}

void DragFling::drag_begin(float position) {
    {
        std::lock_guard lock(motion_->lock);
        motion_->samples.clear();
        motion_->samples.push_back({position, clock_->now()});
        motion_->travelled = 0.0f;
        motion_->velocity = 0.0f;
    }
    std::lock_guard lock(pressed_->lock);
    pressed_->value = true;
}

float DragFling::drag_move(float position) {
    std::lock_guard lock(motion_->lock);
    Motion& m = *motion_;
    // The queue is empty before the first press and after a release, so stray moves scroll
    // nothing.
    if (m.samples.empty()) return 0.0f;
    const float previous = m.samples.back().position;
    const Instant now = clock_->now();
    m.samples.push_back({position, now});
    drop_old(m, now);
    const float delta = position - previous;
    // Sums the path, not the distance from the press: moves of +3 and -3 make 6.
    m.travelled += std::abs(delta);
    return m.travelled > kDeadZone ? delta : 0.0f;
}

std::pair<bool, float> DragFling::drag_past_dead_zone() const {
    std::lock_guard lock(motion_->lock);
    return {motion_->travelled > kDeadZone, motion_->travelled};
}

bool DragFling::drag_is_pressed() const {
    std::lock_guard lock(pressed_->lock);
    return pressed_->value;
}

void DragFling::drag_release() {
    {
        std::lock_guard lock(pressed_->lock);
        pressed_->value = false;
    }
    std::lock_guard lock(motion_->lock);
    Motion& m = *motion_;
    drop_old(m, clock_->now());
    m.velocity = 0.0f;
    if (!m.samples.empty()) {
        const Sample& first = m.samples.front();
        const Sample& last = m.samples.back();
        // A single sample has no time span to divide by, so the speed stays 0; 30 px over 0.05 s
        // gives 600 px/s.
        if (last.at > first.at)
            m.velocity = (last.position - first.position) / seconds_f32(last.at - first.at);
    }
    m.samples.clear();
}

std::optional<float> DragFling::gesture_fling_step(float dt) {
    if (drag_is_pressed()) return std::nullopt;
    std::lock_guard lock(motion_->lock);
    const float v = motion_->velocity;
    // The negated comparison also stops on NaN.
    if (!(std::abs(v) >= kStopSpeed)) {
        motion_->velocity = 0.0f;
        return std::nullopt;
    }
    // With `dt` as exponent the decay does not depend on the frame rate: half a second takes 600
    // px/s to about 85.
    motion_->velocity = v * std::pow(kRetainPerSecond, dt);
    return dt * v;
}

float DragFling::velocity() const {
    std::lock_guard lock(motion_->lock);
    return motion_->velocity;
}

}  // namespace zyv::panel_kit
