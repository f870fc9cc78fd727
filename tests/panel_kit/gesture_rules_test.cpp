// Drag panning with fling momentum, the idle hold-off, the scroll helpers
// and tweens, on a clock the tests step.
#include <gtest/gtest.h>

#include <QObject>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "panel_kit/gestures/drag_fling.h"
#include "panel_kit/gestures/idle_hold_off.h"
#include "panel_kit/gestures/scroll.h"
#include "panel_kit/gestures/tween.h"
#include "panel_kit/step_timer.h"

namespace zyv::panel_kit {
namespace {

using namespace std::chrono_literals;

class DragFlingTest : public ::testing::Test {
protected:
    ManualClock clock;
    DragFling fling{clock};

    void move_after(double seconds, float to, std::vector<float>* deltas = nullptr) {
        clock.advance_seconds(seconds);
        const float d = fling.drag_move(to);
        if (deltas) deltas->push_back(d);
    }
};

TEST_F(DragFlingTest, MovesBeforeAPressAreNotADrag) {
    EXPECT_EQ(fling.drag_move(50), 0.0f);
    EXPECT_EQ(fling.drag_past_dead_zone(), std::make_pair(false, 0.0f));
    fling.drag_release();
    EXPECT_FALSE(fling.gesture_fling_step(0.016f));
}

TEST_F(DragFlingTest, TheDeadZoneHoldsUntilTheMoveThatLeavesIt) {
    fling.drag_begin(100);
    EXPECT_TRUE(fling.drag_is_pressed());
    std::vector<float> deltas;
    move_after(0.01, 101.5f, &deltas);
    move_after(0.01, 99.5f, &deltas);   // back: |-2| also counts
    move_after(0.01, 100.0f, &deltas);  // 4 px travelled: still inside
    EXPECT_EQ(deltas, (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(fling.drag_past_dead_zone(), std::make_pair(false, 4.0f));
    move_after(0.01, 103.0f, &deltas);  // the whole 3 px, not the 3 beyond 4
    move_after(0.01, 101.0f, &deltas);
    EXPECT_EQ(deltas.back(), -2.0f);
    EXPECT_EQ(deltas[3], 3.0f);
    EXPECT_EQ(fling.drag_past_dead_zone(), std::make_pair(true, 9.0f));
}

TEST_F(DragFlingTest, AReleaseAfterRestingOrASingleSampleDoesNotFling) {
    fling.drag_begin(0);
    fling.drag_release();  // one sample
    EXPECT_EQ(fling.velocity(), 0.0f);
    EXPECT_FALSE(fling.gesture_fling_step(0.016f));

    fling.drag_begin(0);
    for (int i = 1; i <= 5; ++i) move_after(0.01, float(i * 20));
    clock.advance_seconds(0.15);  // the pointer rests before letting go
    fling.drag_release();
    EXPECT_EQ(fling.velocity(), 0.0f);
    EXPECT_FALSE(fling.gesture_fling_step(0.016f));
}

TEST_F(DragFlingTest, AFlingCoastsInTheDragsDirectionAndStops) {
    fling.drag_begin(500);
    // Moving up at 1000 px/s for 0.2 s: the rate comes from the last 0.1 s.
    for (int i = 1; i <= 20; ++i) move_after(0.01, 500.0f - float(i) * 10.0f);
    fling.drag_release();
    EXPECT_FALSE(fling.drag_is_pressed());
    EXPECT_NEAR(fling.velocity(), -1000.0f, 0.5f);

    auto first = fling.gesture_fling_step(0.05f);
    ASSERT_TRUE(first);
    EXPECT_NEAR(*first, -50.0f, 0.05f);
    EXPECT_NEAR(fling.velocity(), -822.3f, 0.5f);

    float total = *first;
    int frames = 1;
    while (auto d = fling.gesture_fling_step(0.05f)) {
        EXPECT_LT(*d, 0.0f);
        total += *d;
        ASSERT_LT(++frames, 1000);
    }
    EXPECT_EQ(fling.velocity(), 0.0f);
    // The frames' geometric series, dt v / (1 - 0.02^dt), less what the stop
    // speed cuts off (a few px); about v / ln 50 as frames get shorter.
    EXPECT_NEAR(total, -50.0f / (1.0f - std::pow(0.02f, 0.05f)), 5.0f);
    EXPECT_FALSE(fling.gesture_fling_step(0.05f));
}

TEST_F(DragFlingTest, CopiesShareTheDragAndNoCoastingWhilePressed) {
    // The view keeps one copy, the window listeners it registers another.
    DragFling listener = fling;
    fling.drag_begin(0);
    EXPECT_TRUE(listener.drag_is_pressed());
    move_after(0.01, 3);
    clock.advance_seconds(0.01);
    EXPECT_EQ(listener.drag_move(9), 6.0f);  // 9 px travelled, counted once
    EXPECT_EQ(fling.drag_past_dead_zone(), std::make_pair(true, 9.0f));
    EXPECT_FALSE(fling.gesture_fling_step(0.05f));  // still pressed
    listener.drag_release();
    EXPECT_FALSE(fling.drag_is_pressed());
    EXPECT_NEAR(fling.velocity(), 450.0f, 0.5f);
    EXPECT_TRUE(fling.gesture_fling_step(0.05f));
}

TEST(ScrollHelpers, SmoothStepsOnOneAxisAndSnapWithin1Px) {
    ScrollExtent h;
    h.offset_x = -7;
    h.offset_y = 0;
    EXPECT_TRUE(smooth_scroll_step(h, false, 100, 0.05f));
    EXPECT_NEAR(-h.offset_y, 100.0f * (1.0f - std::sqrt(0.08f)), 0.01f);
    EXPECT_EQ(h.offset_x, -7.0f);
    h.offset_y = -99.5f;
    EXPECT_FALSE(smooth_scroll_step(h, false, 100, 0.05f));
    EXPECT_EQ(h.offset_y, -100.0f);
    EXPECT_TRUE(smooth_scroll_step(h, true, 0, 1.0f));  // a long frame lands on target
    EXPECT_NEAR(h.offset_x, 0.0f, 1e-6f);
}

TEST(ScrollHelpers, JumpsReportArrival) {
    ScrollExtent h;
    h.offset_y = -40;
    EXPECT_FALSE(jump_scroll(h, false, 300));
    EXPECT_EQ(h.offset_y, -300.0f);
    h.offset_y = -299.2f;
    EXPECT_TRUE(jump_scroll(h, false, 300));
    EXPECT_EQ(h.offset_y, -299.2f);  // nothing written
}

TEST(ScrollHelpers, CentringClampsToTheContent) {
    ScrollExtent h;
    h.viewport_height = 400;
    h.max_y = 1600;  // content 2000
    // 20 items of 100 px.
    EXPECT_EQ(centre_offset_for_index(h, false, 10, 20), 850.0f);
    EXPECT_EQ(centre_offset_for_index(h, false, 0, 20), 0.0f);
    EXPECT_EQ(centre_offset_for_index(h, false, 19, 20), 1600.0f);
    EXPECT_FALSE(centre_offset_for_index(h, false, 0, 0));
    EXPECT_FALSE(centre_offset_for_index(h, true, 3, 20));  // no width yet
    EXPECT_EQ(centre_offset_for_span(h, false, 500, 100), 350.0f);
    EXPECT_EQ(centre_offset_for_span(h, false, 1950, 50), 1600.0f);

    ListScroll list;
    EXPECT_FALSE(list_centre_offset_for_index(list, 3, 10));  // never laid out
    list.layout = std::make_pair(400.0f, 2000.0f);
    EXPECT_EQ(list_centre_offset_for_index(list, 10, 20), 850.0f);
    list.layout = std::make_pair(0.0f, 2000.0f);
    EXPECT_FALSE(list_centre_offset_for_index(list, 10, 20));
    EXPECT_TRUE(list_smooth_scroll_step(list, 850, 0.05f));
    EXPECT_LT(list.offset, -600.0f);
}

TEST(ScrollHelpers, ShowingARowMovesAsLittleAsItCan) {
    // A 264 px list of 22 px rows at 100 px.
    EXPECT_EQ(position_showing(100, 264, 616, 200, 22), 100.0f);  // visible: stays
    EXPECT_EQ(position_showing(100, 264, 616, 352, 22), 110.0f);  // below: bottom edge
    EXPECT_EQ(position_showing(100, 264, 616, 66, 22), 66.0f);    // above: top edge
}

using test::StepTimer;

TEST(IdleHoldOff, TouchesWithinTheQuietPeriodShareOneWaiter) {
    ManualClock clock;
    StepTimer timer(clock);
    IdleHoldOff hold(clock, timer);
    QObject view;
    int calls = 0;
    const Instant start = clock.now();
    Instant called_at;
    const auto callback = [&](QObject& v) {
        EXPECT_EQ(&v, &view);
        ++calls;
        called_at = clock.now();
    };
    for (int i = 0; i < 10; ++i) {
        hold.hold_off_touch(&view, callback);
        clock.advance(1s);
    }
    EXPECT_TRUE(hold.waiting());
    ASSERT_EQ(timer.pending.size(), 1u);  // one waiter, asleep for 12 s
    EXPECT_EQ(timer.pending.front().span, 12s);
    // It wakes 12 s after the first touch, finds later ones and sleeps on.
    timer.fire();
    EXPECT_EQ(calls, 0);
    ASSERT_EQ(timer.pending.size(), 1u);
    EXPECT_EQ(timer.pending.front().span, 9s);
    timer.fire();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(called_at - start, 21s);  // 12 s after the last touch at 9 s
    EXPECT_FALSE(hold.waiting());
    EXPECT_TRUE(timer.pending.empty());

    // A touch after the callback starts a new waiter.
    hold.hold_off_touch(&view, callback);
    EXPECT_EQ(timer.pending.size(), 1u);
}

TEST(IdleHoldOff, AViewGoneByThenIsNotCalled) {
    ManualClock clock;
    StepTimer timer(clock);
    int calls = 0;
    {
        IdleHoldOff hold(clock, timer);
        auto view = std::make_unique<QObject>();
        hold.hold_off_touch(view.get(), [&](QObject&) { ++calls; });
        view.reset();
    }
    timer.fire();  // the waiter outlives its hold-off and finds no view
    EXPECT_EQ(calls, 0);
}

TEST(Tweens, MoveLinearlyAndRetargetFromWhereTheyAre) {
    ManualClock clock;
    Tween t = tween_new(0.0f, clock);
    EXPECT_FALSE(tween_is_running(t, 2s, clock));
    EXPECT_EQ(tween_retarget(t, 2s, 1.0f, clock), 1.0f);
    clock.advance(1s);
    EXPECT_NEAR(tween_value(t, 2s, clock), 0.5f, 1e-6f);
    EXPECT_TRUE(tween_is_running(t, 2s, clock));
    // Asked again for the same target: the move is not restarted.
    const Instant started = t.start;
    tween_retarget(t, 2s, 1.0f, clock);
    EXPECT_EQ(t.start, started);
    clock.advance(2s);
    EXPECT_EQ(tween_value(t, 2s, clock), 1.0f);
    EXPECT_FALSE(tween_is_running(t, 2s, clock));

    // Turned back half way: no jump.
    Tween u = tween_at_one(clock);
    EXPECT_EQ(tween_value(u, 1s, clock), 1.0f);
    tween_retarget(u, 1s, 0.0f, clock);
    clock.advance(500ms);
    tween_retarget(u, 1s, 1.0f, clock);
    EXPECT_NEAR(tween_value(u, 1s, clock), 0.5f, 1e-6f);
    clock.advance(500ms);
    EXPECT_NEAR(tween_value(u, 1s, clock), 0.75f, 1e-6f);
    // A zero duration is already there.
    EXPECT_EQ(tween_value(u, 0s, clock), 1.0f);
}

TEST(Tweens, FaderCurve) {
    const struct {
        float x, y;
    } cases[] = {{0, 0}, {1, 1}, {0.5f, 0.3886f}, {-1, 0}, {2, 1}, {NAN, 0}};
    for (const auto& c : cases) EXPECT_NEAR(fader_curve(c.x), c.y, 1e-4f) << c.x;
}

}  // namespace
}  // namespace zyv::panel_kit
