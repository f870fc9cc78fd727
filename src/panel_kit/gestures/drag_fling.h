#pragma once
// Panning a view by dragging it, and letting it coast after the release. The
// view starts a drag on a press, turns every move into a scroll delta (none
// until the pointer has travelled past a 4 px dead zone, so a press and
// release in place stays a click), and after the release asks for one
// coasting displacement per frame until the fling has died down. Copies
// share the motion record and the pressed flag, as the view and the
// listeners it hands them to do; UI thread only (each part sits behind its
// own lock all the same).

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "panel_kit/gestures/clock.h"

namespace zyv::panel_kit {

class DragFling {
public:
    /// Moves within this distance of the press are not a drag, px.
    static constexpr float kDeadZone = 4.0f;
    /// Samples older than this are forgotten; the release rate is taken
    /// over what is left, s.
    static constexpr float kSampleWindow = 0.1f;
    /// Coasting stops below this speed, px/s.
    static constexpr float kStopSpeed = 12.0f;
    /// The share of the speed left after one second of coasting.
    static constexpr float kRetainPerSecond = 0.02f;

    explicit DragFling(const Clock& clock = steady_clock());

    /// A press at `position` (the pointer along the scroll axis, window px):
    /// forgets the last drag and any coasting.
    void drag_begin(float position);
    /// The scroll delta of a move to `position`: 0 inside the dead zone or
    /// before any press; the move that leaves the dead zone returns its
    /// whole delta.
    float drag_move(float position);
    /// Whether the drag travelled past the dead zone, and how far it went.
    std::pair<bool, float> drag_past_dead_zone() const;
    bool drag_is_pressed() const;
    /// Ends the drag; the coasting speed is the rate between the oldest and
    /// newest sample of the last 0.1 s (none when the pointer rested longer).
    void drag_release();
    /// This frame's coasting displacement after `dt` seconds, in the drag's
    /// direction; none while pressed (the speed is kept) or once the speed
    /// has fallen below 12 px/s (it is then dropped).
    std::optional<float> gesture_fling_step(float dt);

    /// The coasting speed, px/s, signed.
    float velocity() const;

private:
    struct Sample {
        float position;
        Instant at;
    };
    struct Motion {
        mutable std::mutex lock;
        std::deque<Sample> samples;
        float travelled = 0.0f;
        float velocity = 0.0f;
    };
    struct Pressed {
        mutable std::mutex lock;
        bool value = false;
    };
    void drop_old(Motion& m, Instant now) const;

    const Clock* clock_;
    std::shared_ptr<Motion> motion_;
    std::shared_ptr<Pressed> pressed_;
};

}  // namespace zyv::panel_kit
