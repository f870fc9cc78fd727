// The bridge on a private session bus against a stand-in KWin (python3-dbusmock
// with tests/app/kwin/kwin_mock.py). Calls that must come from KWin are made
// by the stand-in on its own connection.
#include "app/integrations/kwin/bridge.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QQuickWindow>
#include <QTest>

#include <unistd.h>

#include <mutex>
#include <string>
#include <vector>

#include "app/integrations/kwin/kwin.h"
#include "app/integrations/kwin/script.h"
#include "app/startup/test_support.h"
#include "base/log.h"
#include "panel_api/windows/window_ids.h"
#include "panel_api/windows/window_titles.h"
#include "stand_in_kwin.h"

namespace zyv::integrations::kwin {
namespace {

using namespace std::chrono_literals;
using test::ScopedEnv;
using test::TempFolder;

class KwinBridgeTest : public test_support::StandInKwinTest {
protected:
    void SetUp() override {
        // Lowered to Debug so that lines below Info are collected too; several tests compare the
        // whole log, not just one line of it.
        base::set_log_level(base::LogLevel::Debug);
        base::set_log_sink([this](const base::LogRecord& r) {
            // Lines of other parts of the program are left out, since they would upset the exact
            // comparisons.
            if (r.target != "zyv::integrations::kwin") return;
            // The sink can be called away from the test's thread, so the list is shared under the
            // mutex.
            std::lock_guard lock(log_mutex_);
            log_.emplace_back(r.text);
        });
        set_redraw_hook([] {});
        StandInKwinTest::SetUp();
    }

    void TearDown() override {
        if (quit_) quit_();
        quit_ = {};
        StandInKwinTest::TearDown();
        base::set_log_sink({});
        base::set_log_level(base::LogLevel::Info);
        set_redraw_hook({});
        drop_kwin();
    }

    // The options are read here, so a test that wants another keep-alive sets keep_alive_ before
    // this call.
    void start_bridge_here() { quit_ = start_bridge(BridgeOptions{address_, keep_alive_, 3000ms}); }

    void clear_log() {
        std::lock_guard lock(log_mutex_);
        log_.clear();
    }
    // Returns a copy, so callers can walk the lines without holding the lock while more are added.
    std::vector<std::string> log() {
        std::lock_guard lock(log_mutex_);
        return log_;
    }
    // Waits up to 15 seconds for a line with this prefix and keeps the Qt event loop running
    // meanwhile. It also matches lines logged earlier, so a test that starts several bridges calls
    // clear_log() between them.
    bool await_log(const std::string& prefix) {
        return QTest::qWaitFor(
            [&] {
                // Takes a fresh copy on each try; rfind() from position 0 matches at the start of
                // the line only.
                for (const std::string& line : log())
                    if (line.rfind(prefix, 0) == 0) return true;
                return false;
            },
            15000);
    }
    // The name is derived from the process id, so the test can work out the same name the bridge
    // uses.
    std::string plugin() const { return plugin_name(::getpid()); }
    // How long a held Next call waits before it is answered with an empty list. The long default
    // keeps such answers out of tests that do not look for them.
    std::chrono::milliseconds keep_alive_ = 15000ms;
    std::function<void()> quit_;
    std::mutex log_mutex_;
    std::vector<std::string> log_;
};

TEST_F(KwinBridgeTest, WithoutKWinLogsOneLineAndWritesNothing) {
    ScopedEnv runtime_dir("XDG_RUNTIME_DIR", runtime().string());
    start_bridge_here();
    ASSERT_TRUE(await_log("kwin: no window placement: "));
    const auto lines = log();
    ASSERT_EQ(lines.size(), 1u);
    // The text after this prefix comes from the bus, so only its presence is checked and not its
    // wording.
    const std::string expected = "kwin: no window placement: KWin isn't on the session bus: ";
    EXPECT_EQ(lines[0].substr(0, expected.size()), expected);
    EXPECT_GT(lines[0].size(), expected.size()) << "the bus error follows";
    EXPECT_TRUE(runtime_empty());
    // The bridge has ended: its queue closes, and quit returns at once.
    EXPECT_TRUE(QTest::qWaitFor([] { return !kwin_record()->commands->is_connected(); }, 5000));
    quit_();
    quit_ = {};
}

TEST_F(KwinBridgeTest, LoadsAndRunsTheScriptThenUnloadsItAtQuit) {
    ScopedEnv runtime_dir("XDG_RUNTIME_DIR", runtime().string());
    start_kwin();
    start_bridge_here();
    ASSERT_TRUE(await_log("kwin: placement script loaded as ")) << testing::PrintToString(log());
    EXPECT_EQ(log(), std::vector<std::string>{"kwin: placement script loaded as " + plugin()});
    // The script is written to the runtime folder under the plugin's name, and KWin is given the
    // path.
    const std::string file = (runtime() / (plugin() + ".js")).string();
    // The number in the object path is the one loadScript answered with: 7 here, and 5 in the
    // retry test, where the path ends in Script5.
    EXPECT_EQ(calls(), (std::vector<std::string>{"loadScript " + file + " " + plugin(),
                                                 "run /Scripting/Script7 file"}));
    // A unique bus name starts with a colon. The script is told to call this connection and not a
    // well-known name.
    const QString name = script_service();
    EXPECT_TRUE(name.startsWith(QLatin1Char(':')));
    EXPECT_EQ(control(QStringLiteral("Script")).arguments().value(0).toString().toStdString(),
              script_text(name.toStdString(), ::getpid()));
    // The file is needed only until KWin has loaded it and is gone afterwards.
    EXPECT_TRUE(runtime_empty());

    quit_();
    quit_ = {};
    // There is no waiting here: quit returns only after the unload has been made.
    EXPECT_EQ(calls().back(), "unloadScript " + plugin());
}

TEST_F(KwinBridgeTest, QuitWhileConnectingWaitsForTheUnload) {
    ScopedEnv runtime_dir("XDG_RUNTIME_DIR", runtime().string());
    start_kwin();
    start_bridge_here();
    // Called at once, without waiting for the loaded line. The bridge still goes through load and
    // run and then unloads; leaving in between could leave a script running in KWin after the
    // program has ended.
    quit_();
    quit_ = {};
    const std::string file = (runtime() / (plugin() + ".js")).string();
    EXPECT_EQ(calls(), (std::vector<std::string>{"loadScript " + file + " " + plugin(),
                                                 "run /Scripting/Script7 file",
                                                 "unloadScript " + plugin()}));
}

// A negative number from loadScript means that it was not loaded. The bridge unloads the plugin
// name and loads again, once: answers -1 and 5 end in a run, and -1 twice ends in a single log
// line with no run and no third try.
TEST_F(KwinBridgeTest, ANegativeLoadIsRetriedOnceAfterAnUnload) {
    struct Case {
        std::vector<int> answers;
        std::vector<std::string> calls;  // "F" stands for the file, "P" for the plugin name
        std::string log;
    };
    const Case cases[] = {
        {{-1, 5},
         {"loadScript F P", "unloadScript P", "loadScript F P", "run /Scripting/Script5 file"},
         "kwin: placement script loaded as P"},
        {{-1, -1},
         {"loadScript F P", "unloadScript P", "loadScript F P"},
         "kwin: no window placement: KWin wouldn't load the script"},
    };
    ScopedEnv runtime_dir("XDG_RUNTIME_DIR", runtime().string());
    start_kwin();
    for (const Case& c : cases) {
        // The answers go over the bus as a typed integer array, which is why the vector is copied
        // into a QList.
        QList<int> list(c.answers.begin(), c.answers.end());
        control(QStringLiteral("SetLoadAnswers"), {QVariant::fromValue(list)});
        const std::size_t before = calls().size();
        clear_log();
        start_bridge_here();
        ASSERT_TRUE(await_log("kwin: "));
        // Replaces the placeholders where they stand as whole words. In "loadScript F P" the
        // search finds " F" at 10, and the character at 12 is a space, so F is replaced. A P at
        // the end of the text counts through the size check, and a letter inside a longer word is
        // left alone.
        auto fill = [&](std::string s) {
            for (auto [from, to] : {std::pair<std::string, std::string>{
                                        "F", (runtime() / (plugin() + ".js")).string()},
                                    {"P", plugin()}}) {
                for (std::size_t at = s.find(" " + from); at != std::string::npos;
                     at = s.find(" " + from, at + 1))
                    if (at + 1 + from.size() == s.size() || s[at + 1 + from.size()] == ' ')
                        s.replace(at + 1, from.size(), to);
            }
            return s;
        };
        std::vector<std::string> expected;
        for (const std::string& call : c.calls) expected.push_back(fill(call));
        auto all = calls();
        EXPECT_EQ(std::vector<std::string>(all.begin() + long(before), all.end()), expected);
        EXPECT_EQ(log(), std::vector<std::string>{fill(c.log)});
        EXPECT_TRUE(runtime_empty());
        // Each case ends its bridge, so the next one connects and loads from the start.
        quit_();
        quit_ = {};
    }
}

TEST_F(KwinBridgeTest, NoUsableRuntimeFolderEndsBeforeLoading) {
    start_kwin();
    // A path that is never created; the last check in the loop makes sure that the bridge does not
    // create it either.
    const std::string missing = (scratch_.path() / "gone").string();
    // Unset and relative values are both reported as no runtime dir, while an absolute path that
    // does not exist gets the system's own error text.
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {std::nullopt, "no runtime dir"},
        {"relative/run", "no runtime dir"},
        {missing, "No such file or directory"},
    };
    for (const auto& [value, failure] : cases) {
        ScopedEnv runtime_dir("XDG_RUNTIME_DIR", value.value_or(""));
        // ScopedEnv is given a text in every case, so for nullopt the variable is then removed by
        // hand and the bridge finds it unset, not empty.
        if (!value) ::unsetenv("XDG_RUNTIME_DIR");
        clear_log();
        start_bridge_here();
        ASSERT_TRUE(await_log("kwin: "));
        EXPECT_EQ(log(), std::vector<std::string>{"kwin: no window placement: " + failure});
        // KWin is running here, so an empty call list shows that the bridge stopped before asking
        // it for anything.
        EXPECT_TRUE(calls().empty());
        EXPECT_FALSE(std::filesystem::exists(missing));
        quit_();
        quit_ = {};
    }
}

TEST_F(KwinBridgeTest, NextHandsOverCommandsAndFrameBringsReports) {
    ScopedEnv runtime_dir("XDG_RUNTIME_DIR", runtime().string());
    // Shortened before the bridge starts, because one of the held calls below is answered only
    // when the keep-alive runs out.
    keep_alive_ = 700ms;
    start_kwin();
    QQuickWindow window;
    panel_api::set_window_title(&window, "zyv");
    const std::string key = std::to_string(panel_api::window_id_of(&window));
    start_bridge_here();
    ASSERT_TRUE(await_log("kwin: placement script loaded as "));
    // Nothing polls yet, so the bind waits in the record until the first Next call.
    bind_window(&window, Position{100, 200}, std::nullopt);

    // The first poll makes the record ready, which sends the waiting bind.
    call_next("n1");
    EXPECT_EQ(await_result("n1"), R"(ok [{"op":"bind","tag":" [zyv:)" + key + R"(]","key":")" +
                                      key + R"(","x":100.0,"y":200.0}])");
    EXPECT_TRUE(kwin_record()->ready);
    // The tag in the title is the same text as in the bind command, so the script can tell which
    // window is meant. The first frame report for the window takes it away again, as checked
    // further down.
    EXPECT_EQ(window.title().toStdString(), "zyv [zyv:" + key + "]");

    // Two held polls block neither a frame report nor each other.
    call_next("n2");
    call_next("n3");
    call_frame("f1",
               QString::fromStdString(R"({"key":")" + key + R"(","x":100.5,"y":2,"above":true})"));
    // Frame answers with nothing after "ok ", and it does so while both Next calls are still open.
    EXPECT_EQ(await_result("f1"), "ok ");
    EXPECT_FALSE(result("n2"));
    EXPECT_FALSE(result("n3"));
    // The answer to the call does not mean that the position is already recorded, so this waits
    // for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window_position(&window).has_value(); }, 5000));
    // 100.5 has an exact float value, so plain equality holds.
    EXPECT_EQ(window_position(&window)->x, 100.5f);
    EXPECT_EQ(window_above(&window), true);
    EXPECT_EQ(window.title().toStdString(), "zyv");

    // One command reaches one held poll; the keep-alive answers the other.
    place_window(&window, std::nullopt, std::nullopt, false);
    const std::string place = R"(ok [{"op":"place","key":")" + key + R"(","above":false}])";
    const std::string a = await_result("n2"), b = await_result("n3");
    // Which of the two held calls gets the command is not fixed, so either order passes, but both
    // getting it or neither does not.
    EXPECT_TRUE((a == place && b == "ok []") || (a == "ok []" && b == place)) << a << " / " << b;

    // Unreadable reports are answered, logged and dropped.
    const Frame last = kwin_record()->frames.begin()->second;
    // The first report has no above and the second has a number where a boolean is needed. Both
    // name a key of their own, so a report wrongly accepted would show up as a second frame.
    for (const char* bad :
         {R"({"key":"99","x":1,"y":2})", R"({"key":"99","x":1,"y":2,"above":0})"}) {
        call_frame("bad", QString::fromLatin1(bad));
        EXPECT_EQ(await_result("bad"), "ok ");
        // Both rounds use the same result name; without clearing, the second would read the first
        // one's answer.
        control(QStringLiteral("ClearResults"));
    }
    EXPECT_TRUE(await_log("kwin: unreadable frame report: missing field `above`"));
    EXPECT_TRUE(await_log("kwin: unreadable frame report: invalid type for `above`"));
    ASSERT_EQ(kwin_record()->frames.size(), 1u);
    EXPECT_EQ(kwin_record()->frames.begin()->second, last);

    // Commands queued before a poll all go with it, in order.
    place_window(&window, Position{1, 2}, std::nullopt, std::nullopt);
    // The two commands concern the same window and are still sent as two entries, not merged into
    // one.
    place_window(&window, std::nullopt, Size{640, 480}, std::nullopt);
    call_next("n4");
    EXPECT_EQ(await_result("n4"), R"(ok [{"op":"place","key":")" + key + R"(","x":1.0,"y":2.0},)" +
                                      R"({"op":"place","key":")" + key +
                                      R"(","w":640.0,"h":480.0}])");
}

TEST_F(KwinBridgeTest, CallsFromAnyoneButKWinAreRefused) {
    ScopedEnv runtime_dir("XDG_RUNTIME_DIR", runtime().string());
    start_kwin();
    QQuickWindow window;
    start_bridge_here();
    ASSERT_TRUE(await_log("kwin: placement script loaded as "));
    // Queued before the refused calls, so that a Next which took it from the queue in spite of
    // being refused would be noticed below.
    place_window(&window, std::nullopt, std::nullopt, true);
    const QString name = script_service();
    for (const char* method : {"Next", "Frame"}) {
        QDBusMessage m = QDBusMessage::createMethodCall(
            name, QString::fromStdString(std::string(kObjectPath)),
            QString::fromStdString(std::string(kInterface)), QString::fromLatin1(method));
        // Frame takes a text and Next takes nothing, so only Frame gets an argument. The report is
        // well formed, which leaves the caller as the reason for the refusal.
        if (std::string(method) == "Frame")
            m << QStringLiteral(R"({"key":"1","x":1,"y":2,"above":true})");
        // Sent over the test's own connection, which is not the one that owns KWin's name on this
        // bus.
        QDBusMessage reply = bus_->call(m, QDBus::Block, 5000);
        EXPECT_EQ(reply.errorName().toStdString(), "org.freedesktop.DBus.Error.AccessDenied")
            << method;
        EXPECT_EQ(reply.errorMessage().toStdString(), "not KWin") << method;
    }
    // The checks that follow expect nothing to have happened, so a wrongly sent signal first gets
    // time to arrive.
    QTest::qWait(100);
    EXPECT_FALSE(kwin_record()->ready) << "no ready signal";
    EXPECT_TRUE(kwin_record()->frames.empty());
    // The command is still queued for KWin's poll.
    call_next("n1");
    EXPECT_EQ(await_result("n1"), R"(ok [{"op":"place","key":")" +
                                      std::to_string(panel_api::window_id_of(&window)) +
                                      R"(","above":true}])");

    // Introspection is answered for this same connection, unlike Next and Frame.
    QDBusMessage introspect = QDBusMessage::createMethodCall(
        name, QString::fromStdString(std::string(kObjectPath)),
        QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"));
    const std::string xml = bus_->call(introspect).arguments().value(0).toString().toStdString();
    EXPECT_NE(xml.find("Held until there's something to send, then answered with every\n"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("queued command as a JSON array."), std::string::npos);
    // The description has to stand before the element it documents, so the positions of the two
    // texts are compared.
    EXPECT_LT(xml.find("queued command as a JSON array."), xml.find("<method name=\"Next\">"));
    EXPECT_NE(xml.find("<method name=\"Frame\">"), std::string::npos);
}

}  // namespace
}  // namespace zyv::integrations::kwin
