// The application side of window placement under KWin: binds that wait for
// the script's first poll, title tags, place commands and frame reports.
#include "app/integrations/kwin/kwin.h"

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "panel_api/windows/window_ids.h"
#include "panel_api/windows/window_titles.h"

namespace zyv::integrations::kwin {
namespace {

using namespace std::chrono_literals;

// Each test plays the script's part: it feeds reports in through on_report and reads the commands
// that come out of the queue.
class KwinPlacement : public testing::Test {
protected:
    void SetUp() override {
        // The record gets the sending end and the fixture keeps the receiving end, so sent() still
        // works after a test has dropped the record.
        auto [tx, rx] = make_command_queue();
        Kwin record;
        record.commands = std::move(tx);
        install_kwin(std::move(record));
        queue_ = std::move(rx);
        // Short enough to wait for in a test, long enough that checks made right after a bind
        // still see the tag.
        set_untag_delay(200ms);
        set_redraw_hook([this] { ++redraws_; });
    }
    void TearDown() override {
        // The record, the delay and the hook outlive the fixture. The hook also captures this, so
        // it must be cleared before the fixture is destroyed.
        drop_kwin();
        set_untag_delay(10000ms);
        set_redraw_hook({});
    }

    std::unique_ptr<QQuickWindow> window(const std::string& title = "zyv") {
        auto w = std::make_unique<QQuickWindow>();
        panel_api::set_window_title(w.get(), title);
        return w;
    }
    static std::uint64_t id(QQuickWindow* w) { return panel_api::window_id_of(w); }
    static std::string key(QQuickWindow* w) { return std::to_string(id(w)); }
    static std::string title(QQuickWindow* w) { return w->title().toStdString(); }

    // The commands queued since the last call, as the script receives them.
    std::vector<std::string> sent() {
        std::vector<std::string> out;
        // The outer optional is empty when the queue has run dry and ends the loop; an item that
        // is itself empty is skipped and the loop goes on.
        while (auto item = queue_.try_recv())
            if (*item) out.push_back(command_json(**item));
        return out;
    }

    CommandReceiver queue_;
    int redraws_ = 0;
};

TEST_F(KwinPlacement, BindWaitsForTheFirstPollThenTagsAndSends) {
    auto w = window();
    bind_window(w.get(), Position{100, 200.5f}, true);
    EXPECT_EQ(title(w.get()), "zyv");
    EXPECT_TRUE(sent().empty());

    // The script's first poll releases the waiting bind: title tag, command and one redraw all
    // follow from this call.
    on_report(ReadySignal{});
    const std::string tag = " [zyv:" + key(w.get()) + "]";
    EXPECT_EQ(title(w.get()), "zyv" + tag);
    EXPECT_EQ(sent(),
              std::vector<std::string>{R"({"op":"bind","tag":")" + tag + R"(","key":")" +
                                       key(w.get()) + R"(","x":100.0,"y":200.5,"above":true})"});
    EXPECT_EQ(redraws_, 1);

    // KWin never reported the window: the tag leaves after the delay.
    EXPECT_TRUE(QTest::qWaitFor([&] { return title(w.get()) == "zyv"; }, 2000));
    EXPECT_TRUE(kwin_record()->tagged.empty());
}

TEST_F(KwinPlacement, AFirstReportTakesTheTagOffAtOnce) {
    // With the first poll already in, the bind below is tagged and sent at once instead of
    // waiting.
    on_report(ReadySignal{});
    auto w = window("Main");
    bind_window(w.get(), std::nullopt, std::nullopt);
    EXPECT_EQ(sent(), std::vector<std::string>{R"({"op":"bind","tag":" [zyv:)" + key(w.get()) +
                                               R"(]","key":")" + key(w.get()) + R"("})"});
    // A report for this key shows that the script has found the window, so the tag has done its
    // work. The title is checked without running the event loop, which rules out the delayed
    // removal.
    on_report(Frame{key(w.get()), 5, 6.5f, false});
    EXPECT_EQ(title(w.get()), "Main");
    EXPECT_TRUE(kwin_record()->tagged.empty());
    ASSERT_TRUE(window_position(w.get()));
    EXPECT_EQ(window_position(w.get())->x, 5);
    EXPECT_EQ(window_position(w.get())->y, 6.5f);
    EXPECT_EQ(window_above(w.get()), false);
}

TEST_F(KwinPlacement, OnlyANewWindowOrAFlippedPinRedraws) {
    auto w = window();
    struct Step {
        float x;
        bool above;
        int redraws;
    };
    // The first report counts as a new window. After that a move alone leaves the count as it is:
    // 10 to 20 stays at 1, and the flip to true at 20 makes it 2.
    const Step steps[] = {
        {10, false, 1}, {20, false, 1}, {20, true, 2}, {30, true, 2}, {30, false, 3}};
    for (const Step& s : steps) {
        on_report(Frame{key(w.get()), s.x, 0, s.above});
        EXPECT_EQ(redraws_, s.redraws) << s.x;
        EXPECT_EQ(window_above(w.get()), s.above) << s.x;
        EXPECT_EQ(window_position(w.get())->x, s.x);
    }
}

TEST_F(KwinPlacement, ReportsWithUnreadableKeysAreDropped) {
    auto w = window();
    // The last key is the window's real id behind a space: it must be refused whole, not trimmed
    // and matched.
    for (std::string bad : {std::string(), std::string("-5"), std::string("4x"),
                            std::string("18446744073709551616"), " " + key(w.get())}) {
        on_report(Frame{bad, 1, 2, true});
        EXPECT_TRUE(kwin_record()->frames.empty()) << '"' << bad << '"';
    }
    EXPECT_EQ(redraws_, 0);
    // One leading plus is accepted, so this report reaches the same window as the plain key.
    on_report(Frame{"+" + key(w.get()), 1, 2, true});
    EXPECT_EQ(window_above(w.get()), true);
}

TEST_F(KwinPlacement, ForgetDropsTheWindowsBindReportAndTag) {
    auto a = window(), b = window(), c = window();
    for (QQuickWindow* w : {a.get(), b.get(), c.get()}) bind_window(w, std::nullopt, std::nullopt);
    // A report is stored even before the first poll, so forgetting b has to clear both its waiting
    // bind and its frame.
    on_report(Frame{key(b.get()), 1, 2, false});
    forget_window(b.get());
    EXPECT_FALSE(window_position(b.get()));
    EXPECT_FALSE(window_above(b.get()));

    on_report(ReadySignal{});
    std::vector<std::string> keys;
    // Without a position or pin the key is the last member, so the rest of the text is just the
    // key and the closing brace.
    for (const std::string& json : sent()) keys.push_back(json.substr(json.find("\"key\"")));
    EXPECT_EQ(keys, (std::vector<std::string>{"\"key\":\"" + key(a.get()) + "\"}",
                                              "\"key\":\"" + key(c.get()) + "\"}"}));
}

TEST_F(KwinPlacement, AWindowClosedBeforeTheFirstPollIsSkipped) {
    auto a = window(), b = window();
    bind_window(a.get(), std::nullopt, std::nullopt);
    bind_window(b.get(), std::nullopt, std::nullopt);
    const std::string kept = key(b.get());
    // The window goes while its bind is still waiting, so the first poll has to pass over it and
    // send b's alone.
    a.reset();
    on_report(ReadySignal{});
    auto commands = sent();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_NE(commands[0].find("\"key\":\"" + kept + "\""), std::string::npos);
}

TEST_F(KwinPlacement, AClosedWindowIsForgottenAsItGoes) {
    on_report(ReadySignal{});
    auto shown = window(), waiting = window();
    bind_window(shown.get(), std::nullopt, std::nullopt);
    on_report(Frame{key(shown.get()), 1, 2, true});
    // Taken now, because the id cannot be asked of a window that is gone.
    const std::uint64_t shown_id = id(shown.get());
    shown.reset();
    EXPECT_FALSE(kwin_record()->frames.contains(shown_id));

    // A window still waiting for the script's first poll leaves no bind behind.
    drop_kwin();
    // A new record has not seen a poll yet, so the next bind waits in pending again.
    install_kwin(Kwin{});
    bind_window(waiting.get(), std::nullopt, std::nullopt);
    ASSERT_EQ(kwin_record()->pending.size(), 1u);
    waiting.reset();
    EXPECT_TRUE(kwin_record()->pending.empty());
    EXPECT_TRUE(kwin_record()->tagged.empty());
}

TEST_F(KwinPlacement, PlaceSendsOnlyWhatItIsGiven) {
    auto w = window();
    // Unlike binds, place commands are queued without a ReadySignal, and the window need not be
    // bound.
    place_window(w.get(), std::nullopt, std::nullopt, true);
    place_window(w.get(), Position{1, 2}, Size{800, 600}, std::nullopt);
    const std::string k = key(w.get());
    EXPECT_EQ(sent(),
              (std::vector<std::string>{
                  R"({"op":"place","key":")" + k + R"(","above":true})",
                  R"({"op":"place","key":")" + k + R"(","x":1.0,"y":2.0,"w":800.0,"h":600.0})"}));
}

TEST_F(KwinPlacement, ASecondReadySignalChangesNothing) {
    auto w = window();
    on_report(ReadySignal{});
    bind_window(w.get(), std::nullopt, std::nullopt);
    EXPECT_EQ(sent().size(), 1u);
    // The bind already sent must not go out again, and the redraw count stays at the 1 from the
    // first signal.
    on_report(ReadySignal{});
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(redraws_, 1);
}

TEST_F(KwinPlacement, WithoutTheBridgeBindsWaitAndNothingIsSent) {
    drop_kwin();
    auto w = window();
    // A record exists after this even though none was installed: it has no sender, but it keeps
    // the bind for later.
    bind_window(w.get(), Position{1, 2}, std::nullopt);
    place_window(w.get(), Position{1, 2}, std::nullopt, std::nullopt);
    ASSERT_NE(kwin_record(), nullptr);
    EXPECT_FALSE(kwin_record()->commands);
    EXPECT_EQ(kwin_record()->pending.size(), 1u);
    // Asking for a place is not a report, so the position stays unknown.
    EXPECT_FALSE(window_position(w.get()));
    EXPECT_TRUE(sent().empty());
}

}  // namespace
}  // namespace zyv::integrations::kwin
