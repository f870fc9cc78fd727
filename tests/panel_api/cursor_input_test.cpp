// Pointer input of shaders on a stepped clock: which sources read the
// pointer, the cursor presence as the pointer moves, rests, leaves and comes
// back, the pruning of old states, and the frame's listeners on a window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickWindow>

#include <cmath>
#include <memory>

#include "panel_api/shaders/cursor_input.h"
#include "panel_api/shaders/shader_program.h"
#include "panel_kit/windows/window_registry.h"

namespace {

using namespace zyv::panel_api;
using zyv::panel_kit::ManualClock;

TEST(ShaderCursor, WhichSourcesReadThePointer) {
    const std::pair<const char*, bool> cases[] = {
        {"// follows the mouse\nfn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4<f32>(0.0); }",
         true},
        {"let shape = params.user_meta[1].w;", false},
        {"let shape = params.user_meta[1].w; let here = params.user_meta[1].z;", true},
        {"let m = params.user_meta[1];", true},
        {"let x = params.user_meta[1].x;", true},
        {"let facts = params.user_meta[0];", false},
        {"fn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4<f32>(uv, 0.0, 1.0); }", false},
    };
    for (const auto& [source, reads] : cases)
        EXPECT_EQ(shader_uses_cursor(source), reads) << source;
}

// Each step: seconds on, where the pointer is (x; y stays 0), and the
// presence then.
struct Step {
    double after;
    double x;
    float presence;
};

void run(WindowId window, std::initializer_list<Step> steps, const char* what) {
    ManualClock clock;
    int i = 0;
    for (const Step& step : steps) {
        clock.advance_seconds(step.after);
        EXPECT_NEAR(cursor_presence(window, QPointF(step.x, 0), clock), step.presence, 0.002)
            << what << ", step " << i++;
    }
}

TEST(ShaderCursor, PresenceFadesOutAtRestAndBackInOnAMove) {
    run(1, {{0, 5, 1}, {0.5, 5, 1}, {0.5, 5, 0.5}, {0.5, 5, 0}}, "resting");
    run(2, {{0, 5, 1}, {1.0, 5, 0.5}, {0, 6, 1}}, "a move after a short rest");
    run(3, {{0, 5, 1}, {2.0, 5, 0}, {0, 6, 0}, {0.125, 7, 0.5}, {0.125, 8, 1}, {0.5, 9, 1}},
        "a move after a long rest");
}

TEST(ShaderCursor, LeavingFadesWithoutGraceAndComingBackFadesIn) {
    ManualClock clock;
    constexpr WindowId window = 5;
    EXPECT_FLOAT_EQ(cursor_presence(window, {5, 5}, clock), 1.0f);
    cursor_left(window, clock);
    clock.advance_seconds(0.5);
    EXPECT_NEAR(cursor_presence(window, {5, 5}, clock), 0.5f, 0.002);
    cursor_left(window, clock);  // no move since: nothing changes
    clock.advance_seconds(0.25);
    const float reached = cursor_presence(window, {5, 5}, clock);
    EXPECT_NEAR(reached, 1.0f - (0.75f * 0.75f * (3 - 1.5f)), 0.002);
    EXPECT_NEAR(cursor_presence(window, {6, 5}, clock), reached, 0.002) << "fades in from there";
    clock.advance_seconds(0.125);
    EXPECT_NEAR(cursor_presence(window, {7, 5}, clock), reached + 0.5f * (1 - reached), 0.002);
    clock.advance_seconds(0.125);
    EXPECT_FLOAT_EQ(cursor_presence(window, {8, 5}, clock), 1.0f);
}

// States go only while there are more than 32, and then only those not
// queried for 600 s. The clock starts far past any other test's states.
TEST(ShaderCursor, OldStatesGoOnlyOnceThereAreMoreThan32) {
    ManualClock clock;
    clock.advance_seconds(1e6);
    for (WindowId w = 100; w <= 132; ++w) cursor_presence(w, {0, 0}, clock);
    prune_cursor_states(clock);
    EXPECT_EQ(cursor_states_held(), 33u) << "fresh states stay";
    clock.advance_seconds(599);
    cursor_presence(100, {0, 0}, clock);
    clock.advance_seconds(1);
    prune_cursor_states(clock);
    EXPECT_EQ(cursor_states_held(), 1u) << "only the one queried within 600 s stays";
    clock.advance_seconds(3600);
    prune_cursor_states(clock);
    EXPECT_EQ(cursor_states_held(), 1u) << "32 or fewer stay however old";
}

// The frame's listeners: a move redraws every tracked view, a leave tells
// the window's presence first and redraws only what tracks the leave; a
// registration holds until a frame after its own has been drawn.
TEST(ShaderCursor, ListenersRedrawOnMovesAndLeaves) {
    ManualClock clock;
    QQuickWindow window;
    QObject tracked, moves_only;
    int tracked_redraws = 0, move_redraws = 0;
    track_pointer(
        &window, &tracked, [&] { ++tracked_redraws; }, clock);
    redraw_on_pointer_move(&window, &moves_only, [&] { ++move_redraws; });
    const WindowId id = zyv::panel_kit::register_window(&window);
    cursor_presence(id, {1, 1}, clock);

    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &move);
    EXPECT_EQ(tracked_redraws, 1);
    EXPECT_EQ(move_redraws, 1);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&window, &leave);
    EXPECT_EQ(tracked_redraws, 2);
    EXPECT_EQ(move_redraws, 1);
    clock.advance_seconds(0.5);
    EXPECT_NEAR(cursor_presence(id, {1, 1}, clock), 0.5f, 0.002) << "the leave fades without grace";

    // Two frames drawn without the views drawing again: nothing is armed.
    Q_EMIT window.frameSwapped();
    Q_EMIT window.frameSwapped();
    QCoreApplication::sendEvent(&window, &move);
    EXPECT_EQ(tracked_redraws, 2);
    EXPECT_EQ(move_redraws, 1);
}

}  // namespace
