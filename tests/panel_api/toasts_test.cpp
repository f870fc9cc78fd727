// Toasts: the countdown stepped by hand through a recorded scheduler, the
// stacks of windows and where a toast goes, and the cards on the offscreen
// platform.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>

#include "i18n/messages.h"
#include "panel_api/toast/toast.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_api_support.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/windows/window_registry.h"

namespace zyv::panel_api {
namespace {

/// Scheduled work, run when the test says time has passed.
struct Clock {
    // A delayed call the stack asked for. `due` is an absolute time on this clock in ms, and
    // `context` turns null once its object is destroyed, which cancels the work.
    struct Job {
        int due;
        QPointer<QObject> context;
        std::function<void()> work;
    };
    int now = 0;
    std::vector<Job> jobs;
    void install() {
        // The scheduler keeps a pointer to this Clock, so it has to be replaced before the Clock
        // goes; both fixtures do that in TearDown.
        set_toast_scheduler([this](int ms, QObject* ctx, std::function<void()> work) {
            // Counted from `now`, which advance() sets to the running job's due time before
            // calling it. A tick run at 100 that asks for another 100 ms is therefore due at 200,
            // even within one long advance().
            jobs.push_back({now + ms, ctx, std::move(work)});
        });
    }
    /// Advances time in 100 ms steps, running what falls due in order.
    void advance(int ms) {
        const int end = now + ms;
        while (true) {
            // Searched afresh each round, since the work just run may have added jobs. Among equal
            // due times the one scheduled first wins.
            auto next = std::min_element(jobs.begin(), jobs.end(),
                                         [](const Job& a, const Job& b) { return a.due < b.due; });
            // A job due exactly at `end` still runs, so advance(100) after advance(4900) includes
            // the tick at 5000.
            if (next == jobs.end() || next->due > end) break;
            // Taken out of the list before it runs: the work may schedule again, and that
            // push_back could invalidate `next`.
            Job job = std::move(*next);
            jobs.erase(next);
            now = job.due;
            if (job.context) job.work();
        }
        // The last job may have been due earlier, or there may have been none; later delays must
        // count from the full time asked for.
        now = end;
    }
    /// Ticks waiting (the countdown runs while there is one).
    std::size_t ticks_pending() const {
        // Counts jobs due within the next 100 ms whose context is still alive. A job further off
        // is not taken for a tick.
        return std::size_t(std::count_if(jobs.begin(), jobs.end(), [&](const Job& j) {
            return j.due - now <= 100 && j.context;
        }));
    }
};

Toast toast(std::string message, ToastKind kind = ToastKind::Info) {
    Toast t;
    t.message = std::move(message);
    t.kind = kind;
    return t;
}

class Toasts : public ::testing::Test {
protected:
    void SetUp() override { clock.install(); }
    // Runs before the members are destroyed, so no call can reach `clock` through the scheduler
    // after it is gone.
    void TearDown() override { set_toast_scheduler(nullptr); }
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& e : stack.entries()) out.push_back(e.toast.message);
        return out;
    }
    // Takes a position in the stack, not a toast id: the first toast pushed is entry(0) but has id
    // 1. Positions shift as toasts are removed.
    const ToastStack::Entry& entry(std::size_t i) const { return stack.entries()[i]; }
    Clock clock;
    ToastStack stack;
};

TEST_F(Toasts, LifetimesByKind) {
    stack.push(toast("w", ToastKind::Warning));
    stack.push(toast("i", ToastKind::Info));
    stack.push(toast("s", ToastKind::Success));
    stack.push(toast("e", ToastKind::Error));
    EXPECT_EQ(entry(0).id, 1u) << "ids start at 1";
    clock.advance(4900);
    EXPECT_FALSE(entry(1).closing);
    clock.advance(100);
    EXPECT_TRUE(entry(1).closing && entry(2).closing && entry(3).closing) << "5 s";
    EXPECT_FALSE(entry(0).closing);
    clock.advance(350);
    EXPECT_EQ(messages(), std::vector<std::string>{"w"}) << "gone 0.35 s after closing";
    // 5000 + 350 + 2650 = 8000 ms since the push, the moment the warning's time is up.
    clock.advance(2650);
    EXPECT_TRUE(entry(0).closing) << "a warning stays 8 s";
    clock.advance(350);
    EXPECT_TRUE(stack.entries().empty());
    EXPECT_FALSE(stack.ticking());
    EXPECT_EQ(clock.ticks_pending(), 0u) << "no toast, no timer";
}

TEST_F(Toasts, HoverFreezesTheRemainingTime) {
    stack.push(toast("a"));
    clock.advance(2000);
    stack.setHovered(1, true);
    clock.advance(10000);
    // 5000 less the 2000 ms before the hover; the 10 s spent hovered take nothing off. The 2900
    // and 100 ms below then use up these 3000.
    EXPECT_EQ(entry(0).remaining.count(), 3000);
    EXPECT_TRUE(stack.ticking()) << "a hovered toast keeps the ticker running";
    stack.setHovered(1, false);
    clock.advance(2900);
    EXPECT_FALSE(entry(0).closing);
    clock.advance(100);
    EXPECT_TRUE(entry(0).closing) << "resumed from where it stopped";
}

TEST_F(Toasts, StickyToastsStayAndCostNoTimer) {
    Toast s = toast("sticky", ToastKind::Error);
    s.sticky = true;
    stack.push(s);
    // One tick's length passes first, so a ticker started by the push has had the chance to find
    // nothing to count down and stop.
    clock.advance(100);
    EXPECT_FALSE(stack.ticking());
    EXPECT_EQ(clock.ticks_pending(), 0u);
    clock.advance(60000);
    EXPECT_FALSE(entry(0).closing);
    stack.push(toast("plain"));
    EXPECT_TRUE(stack.ticking()) << "a normal toast starts it again";
    // The plain toast's whole life in one step: 5000 ms shown and 350 ms closing.
    clock.advance(5350);
    EXPECT_EQ(messages(), std::vector<std::string>{"sticky"});
    stack.dismiss(1);
    // A repeated dismissal must be harmless: the toast still goes 350 ms after the first one.
    stack.dismiss(1);
    clock.advance(350);
    EXPECT_TRUE(stack.entries().empty());
}

TEST_F(Toasts, ElevenMakeTenAndKeysReplace) {
    // Toasts "0" to "10"; the eleventh push drops "0" without the clock moving.
    for (int i = 0; i < 11; ++i) stack.push(toast(std::to_string(i)));
    ASSERT_EQ(stack.entries().size(), 10u);
    EXPECT_EQ(messages().front(), "1") << "the oldest goes at once";

    // A new stack numbers from 1 again: x is 1, the first copied toast 2, y 3 and the second
    // copied toast 4. The shared key removes number 2, leaving x, y and the new one.
    ToastStack copies;
    copies.push(toast("x"));
    copies.push(copied_toast());
    copies.push(toast("y"));
    copies.push(copied_toast());
    ASSERT_EQ(copies.entries().size(), 3u);
    EXPECT_EQ(copies.entries().back().toast.message, i18n::tr("toast-copied"));
    EXPECT_EQ(copies.entries().back().id, 4u) << "the newer one, at the bottom";
    EXPECT_EQ(copies.entries()[1].toast.message, "y");
}

TEST_F(Toasts, ActionsRunOnceAndClose) {
    int runs = 0;
    WindowId seen = 0;
    Toast t = toast("done", ToastKind::Success);
    t.actions.push_back({"Show", "icons/folder.svg", [&](WindowId w) {
                             ++runs;
                             seen = w;
                         }});
    stack.set_window_id(77);
    stack.push(t);
    stack.runAction(1, 0);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(seen, 77u);
    EXPECT_TRUE(entry(0).closing);
    // The card stays clickable while it fades out: a second click on its
    // button then must not run the action again.
    stack.runAction(1, 0);
    EXPECT_EQ(runs, 1) << "a closing toast's action does not run again";
    // There is no action 3, and the toast is already closing; neither this call nor the dismissal
    // after it may disturb the removal 350 ms after the first click.
    stack.runAction(1, 3);
    stack.dismiss(1);
    clock.advance(350);
    EXPECT_TRUE(stack.entries().empty());
    stack.set_window_id(kNoWindow);
}

TEST(ToastWindows, ShownInTheWindowOrAnotherOpenOne) {
    // Must exist before the toast is shown to catch its log line. The expected drop also relies on
    // no window being registered yet, so this check comes ahead of the two windows.
    testing::LogLines log{std::string(kToastTarget)};
    show_toast_anywhere(toast("lost"));
    EXPECT_EQ(log.lines(), std::vector<std::string>{"INFO toast dropped, no window is open: lost"});

    auto first = std::make_unique<QQuickWindow>();
    auto second = std::make_unique<QQuickWindow>();
    const WindowId a = panel_kit::register_window(first.get());
    const WindowId b = panel_kit::register_window(second.get());
    EXPECT_FALSE(toast_stack_of(b));
    show_toast(toast("here"), b);
    ASSERT_TRUE(toast_stack_of(b));
    EXPECT_EQ(toast_stack_of(b)->entries().size(), 1u);

    show_toast_anywhere(toast("preferred"), b);
    EXPECT_EQ(toast_stack_of(b)->entries().size(), 2u);
    // Destroys the window while `b` keeps its id, so the next call is made with the id of a window
    // that no longer exists.
    second.reset();
    EXPECT_FALSE(toast_stack_of(b)) << "the stack goes with its window";
    show_toast_anywhere(toast("fallback"), b);
    ASSERT_TRUE(toast_stack_of(a)) << "a closed preferred window falls back to an open one";
    EXPECT_EQ(toast_stack_of(a)->entries().back().toast.message, "fallback");
}

// ---- the cards

class ToastCards : public ::testing::Test {
protected:
    void SetUp() override {
        clock.install();
        engine = std::make_unique<QQmlEngine>();
        install_panel_windows(*engine);
        QString errors;
        root = test::create_qml(*engine,
                                "import QtQuick\nimport Zyv.PanelApi\n"
                                "Window { width: 600; height: 500\n"
                                "  ToastStackView { anchors.fill: parent } }",
                                &errors);
        ASSERT_TRUE(root) << errors.toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        id = panel_kit::register_window(window);
        test::grab_window(window);
    }
    void TearDown() override { set_toast_scheduler(nullptr); }
    Clock clock;
    // Members are destroyed in reverse order: `root`, made by the engine, goes before the engine,
    // and `clock` goes last.
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
    WindowId id = 0;
};

TEST_F(ToastCards, CardsActionsAndCloseButtons) {
    Toast done = toast("Tagged 3 tracks", ToastKind::Success);
    done.title = "Tag It";
    int runs = 0;
    done.actions.push_back({"Show in Folder", "icons/folder.svg", [&](WindowId) { ++runs; }});
    show_toast(done, id);
    Toast sticky = toast("broken", ToastKind::Error);
    sticky.sticky = true;
    show_toast(sticky, id);
    // The cards appear some time after the toasts are pushed. Waiting for the second card is
    // enough to look up the first as well.
    ASSERT_TRUE(test::wait_until([&] { return test::find_named(root.get(), "toast-2"); }));

    auto* card = test::find_named(root.get(), "toast-1");
    ASSERT_TRUE(card);
    auto* second = test::find_named(root.get(), "toast-2");
    // The entering animations run on the window's own clock.
    EXPECT_TRUE(test::wait_until([&] { return second->opacity() == 1 && card->opacity() == 1; }));
    EXPECT_EQ(card->width(), 380);
    EXPECT_GT(second->mapToScene({0, 0}).y(), card->mapToScene({0, 0}).y())
        << "the newest sits lowest";
    EXPECT_FALSE(test::find_named(card, "toast-close-1")->isVisible())
        << "hidden until the card is hovered";
    EXPECT_TRUE(test::find_named(second, "toast-close-2")->isVisible()) << "always on a sticky one";
    EXPECT_TRUE(test::find_named(card, "toast-message")->isVisible())
        << "a title puts the message under it";
    EXPECT_FALSE(test::find_named(second, "toast-message")->isVisible());

    auto* action = test::find_named(card, "toast-action-0-1");
    ASSERT_TRUE(action);
    // Emits the button's signal directly instead of clicking, so the check does not depend on
    // where the button lies.
    QMetaObject::invokeMethod(action, "activated");
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(toast_stack_of(id)->entries().front().closing);
    clock.advance(350);
    // The action closed its own toast, which is gone after 350 ms; the sticky one is left.
    EXPECT_EQ(toast_stack_of(id)->entries().size(), 1u);
}

}  // namespace
}  // namespace zyv::panel_api
