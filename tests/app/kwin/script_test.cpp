// The placement script run in a JavaScript engine against a fake KWin: a
// workspace with screens and windows whose signals the test fires, callDBus
// that records calls (and holds the callbacks of Next), QTimer, and a clock.
#include "app/integrations/kwin/script.h"

#include <gtest/gtest.h>

#include <QJSEngine>

#include <memory>
#include <string>

namespace zyv::integrations::kwin {
namespace {

constexpr const char* kFakeKwin = R"js(
var clock = { now: 1000000 };
Date.now = function () { return clock.now; };

function Signal() { this.handlers = []; }
Signal.prototype.connect = function (f) { this.handlers.push(f); };
Signal.prototype.emit = function () {
    var args = arguments;
    this.handlers.slice().forEach(function (f) { f.apply(null, args); });
};

var timers = [];
function QTimer() { this.interval = 0; this.running = false; this.timeout = new Signal(); timers.push(this); }
QTimer.prototype.start = function () { this.running = true; };
QTimer.prototype.stop = function () { this.running = false; };

var calls = [];
function callDBus() {
    var a = Array.prototype.slice.call(arguments);
    var callback = typeof a[a.length - 1] === "function" ? a.pop() : null;
    calls.push({ service: a[0], path: a[1], iface: a[2], method: a[3], args: a.slice(4),
                 callback: callback });
}
function callsOf(method) { return calls.filter(function (c) { return c.method === method; }); }
function frames() { return callsOf("Frame").map(function (c) { return JSON.parse(c.args[0]); }); }
function answer(i, reply) { callsOf("Next")[i].callback(reply); }

// Like KWin, setting the frame or the pin announces the change.
function makeWindow(o) {
    var w = { pid: o.pid === undefined ? 4242 : o.pid, normalWindow: o.normal !== false,
              caption: o.caption || "zyv", move: false, resize: false,
              clientGeometry: o.client || { x: 15, y: 50, width: 800, height: 600 },
              frameGeometryChanged: new Signal(), interactiveMoveResizeFinished: new Signal(),
              keepAboveChanged: new Signal(), captionChanged: new Signal(), closed: new Signal() };
    var frame = o.frame || { x: 10, y: 20, width: 810, height: 630 };
    var above = false;
    Object.defineProperty(w, "frameGeometry", {
        get: function () { return frame; },
        set: function (r) { frame = { x: r.x, y: r.y, width: r.width, height: r.height };
                            w.frameGeometryChanged.emit(); } });
    Object.defineProperty(w, "keepAbove", {
        get: function () { return above; },
        set: function (v) { if (v !== above) { above = v; w.keepAboveChanged.emit(); } } });
    return w;
}
function setCaption(w, text) { w.caption = text; w.captionChanged.emit(); }

var workspace = {
    windowAdded: new Signal(),
    list: [],
    windowList: function () { return this.list.slice(); },
    screens: [{ geometry: { x: 0, y: 0, width: 1920, height: 1080 } }],
    add: function (w) { this.list.push(w); this.windowAdded.emit(w); return w; }
};
)js";

// The fake and the script share the globals of one engine, so tests can drive and inspect both
// with JS expressions.
class KwinScript : public testing::Test {
protected:
    // Evaluates `js`; a thrown error fails the test.
    QJSValue js(const std::string& code) {
        // A thrown error comes back as a value here and would pass unnoticed without the check
        // below.
        QJSValue v = engine_->evaluate(QString::fromStdString(code));
        EXPECT_FALSE(v.isError()) << code << ": " << v.toString().toStdString();
        return v;
    }
    // Members come out in the order they were set, so expected texts depend on that order.
    std::string text(const std::string& code) {
        return js("JSON.stringify(" + code + ")").toString().toStdString();
    }
    int number(const std::string& code) { return js(code).toInt(); }

    // Windows existing before the script starts are given as JS expressions.
    void start(const std::string& before = "") {
        // The order matters: the script uses workspace, callDBus and QTimer as it loads, and
        // windows put straight into the list beforehand are found there without a windowAdded
        // signal.
        js(kFakeKwin);
        js(before);
        js(script_text(":1.87", 4242));
    }
    // Answers the newest Next call with `commands` (a JS array expression).
    void send(const std::string& commands) {
        // The commands are turned into a string first, since the reply reaches the script as JSON
        // text. A handled reply opens another Next, so several sends in a row each answer a new
        // poll.
        js("answer(callsOf('Next').length - 1, JSON.stringify(" + commands + "))");
    }

    // Lets a test run start() once per case, with no bound windows, waiting binds or clock shifts
    // left from the case before.
    void fresh_engine() { engine_ = std::make_unique<QJSEngine>(); }

    std::unique_ptr<QJSEngine> engine_ = std::make_unique<QJSEngine>();
};

TEST_F(KwinScript, HeaderCarriesTheFiveConstants) {
    const std::string s = script_text(":1.87", 4242);
    // The header ends at the first blank line; a blank line between the constants would cut this
    // comparison short.
    EXPECT_EQ(s.substr(0, s.find("\n\n")),
              "const SERVICE = \":1.87\";\n"
              "const OBJECT_PATH = \"/com/quellmarrow/zyv/KWin\";\n"
              "const INTERFACE = \"com.quellmarrow.zyv.KWin\";\n"
              "const PID = 4242;\n"
              "const PLUGIN = \"zyv-4242\";");
    EXPECT_EQ(plugin_name(4242), "zyv-4242");
}

TEST_F(KwinScript, StartsTheWatchdogAndPollsOnce) {
    start();
    // The list holds one entry, so this also proves that no second timer is created.
    EXPECT_EQ(text("timers.map(function (t) { return [t.interval, t.running]; })"),
              "[[10000,true]]");
    // The argument count is 0 because callDBus takes the callback off before it counts.
    EXPECT_EQ(text("calls.map(function (c) { return [c.service, c.path, c.iface, c.method, "
                   "c.args.length]; })"),
              R"([[":1.87","/com/quellmarrow/zyv/KWin","com.quellmarrow.zyv.KWin","Next",0]])");
}

TEST_F(KwinScript, BindClaimsATaggedWindowAndReportsIt) {
    // Pushed before the script runs, so the claim has to come from the window list, not from
    // windowAdded.
    start("var w = makeWindow({ caption: 'zyv [zyv:42]' }); workspace.list.push(w);");
    send("[{ op: 'bind', tag: ' [zyv:42]', key: '42', x: 100, y: 200, above: true }]");
    // The bind sets the corner only; the size stays that of the frame.
    EXPECT_EQ(text("w.frameGeometry"), R"({"x":100,"y":200,"width":810,"height":630})");
    EXPECT_TRUE(js("w.keepAbove").toBool());
    // The claim reports the window; the pin and the move report as KWin announces them.
    EXPECT_EQ(text("frames()[frames().length - 1]"),
              R"({"key":"42","x":100,"y":200,"above":true})");
    const auto reports =
        text("callsOf('Frame').map(function (c) { return [c.service, c.path, c.iface]; })[0]");
    EXPECT_EQ(reports, R"([":1.87","/com/quellmarrow/zyv/KWin","com.quellmarrow.zyv.KWin"])");
    // The handled reply starts the next poll.
    EXPECT_EQ(number("callsOf('Next').length"), 2);
}

TEST_F(KwinScript, OnlyNormalWindowsOfOurProcessAreTracked) {
    // Each window carries a matching tag but fails one condition: process 99 instead of 4242, or
    // not a normal window. The one added below checks the same filter on the windowAdded path.
    start(
        "workspace.list.push(makeWindow({ pid: 99, caption: 'x [zyv:1]' }));"
        "workspace.list.push(makeWindow({ normal: false, caption: 'x [zyv:1]' }));");
    js("workspace.add(makeWindow({ pid: 99, caption: 'y [zyv:2]' }))");
    send("[{ op: 'bind', tag: ' [zyv:1]', key: '1' }, { op: 'bind', tag: ' [zyv:2]', key: '2' }]");
    EXPECT_EQ(number("frames().length"), 0);
}

// A bind that comes before its window is claimed when the window shows the tag
// within ten seconds, by being added or by a title change.
TEST_F(KwinScript, EarlyBindsWaitTenSeconds) {
    struct Case {
        const char* how;
        int wait_ms;
        bool claimed;
    };
    // The limit is inclusive: a bind 10000 ms old still claims, one of 10001 ms does not. The last
    // two cases add the window under a plain title and show the tag by a later caption change.
    const Case cases[] = {
        {"workspace.add(makeWindow({ caption: 'zyv [zyv:5]' }))", 10000, true},
        {"workspace.add(makeWindow({ caption: 'zyv [zyv:5]' }))", 10001, false},
        {"setCaption(workspace.add(makeWindow({})), 'zyv [zyv:5]')", 9000, true},
        {"setCaption(workspace.add(makeWindow({})), 'zyv [zyv:5]')", 10001, false},
    };
    for (const Case& c : cases) {
        fresh_engine();
        start();
        send("[{ op: 'bind', tag: ' [zyv:5]', key: '5' }]");
        js("clock.now += " + std::to_string(c.wait_ms));
        js(c.how);
        // The bind has no position or pin, so a claim changes nothing on the window and gives
        // exactly one report.
        EXPECT_EQ(number("frames().length"), c.claimed ? 1 : 0) << c.how << " after " << c.wait_ms;
    }
}

TEST_F(KwinScript, ExpiredBindIsDroppedEvenWhenATitleMatches) {
    start();
    send("[{ op: 'bind', tag: ' [zyv:5]', key: '5' }]");
    // At 10001 ms an unrelated window makes the script look through its waiting binds. The clock
    // then goes back to an age of 5001 ms, within the limit, so a bind that had merely been
    // skipped would claim the second window.
    js("clock.now += 10001; workspace.add(makeWindow({ caption: 'plain' }))");
    js("clock.now -= 5000; workspace.add(makeWindow({ caption: 'zyv [zyv:5]' }))");
    EXPECT_EQ(number("frames().length"), 0);
}

TEST_F(KwinScript, FirstOfTwoMatchingWindowsIsClaimed) {
    start(
        "var a = makeWindow({ caption: 'a [zyv:9]' }), b = makeWindow({ caption: 'b [zyv:9]' });"
        "workspace.list.push(a, b);");
    send("[{ op: 'bind', tag: ' [zyv:9]', key: '9', x: 50, y: 60 }]");
    // One bind claims one window, the first in list order; b keeps its starting x of 10.
    EXPECT_EQ(number("a.frameGeometry.x"), 50);
    EXPECT_EQ(number("b.frameGeometry.x"), 10);
}

// Place commands on a bound window whose frame is 810 x 630 around an 800 x 600
// client area at (10, 20), on one 1920 x 1080 screen.
TEST_F(KwinScript, PlaceAppliesWhatTheCommandCarries) {
    struct Case {
        const char* members;
        const char* frame;
        bool above;
    };
    // Sizes are for the client area, so the frame's margins are added: 810 - 800 = 10 across and
    // 630 - 600 = 30 down, which makes h 500 a frame height of 530. An x without y, or a w without
    // h, is not applied. At y -40 the 30 pixels above the client area would end at -10, off the
    // screen. x 1920 is one past the last column, while x -700 leaves 110 columns visible.
    const Case cases[] = {
        {"above: true", R"({"x":10,"y":20,"width":810,"height":630})", true},
        {"x: 300, y: 400", R"({"x":300,"y":400,"width":810,"height":630})", false},
        {"x: 300, y: 400, w: 800, h: 500", R"({"x":300,"y":400,"width":810,"height":530})", false},
        {"x: 300, w: 900", R"({"x":10,"y":20,"width":810,"height":630})", false},
        // Only the bottom part would meet the screen: refused, the pin stands.
        {"x: 300, y: -40, above: true", R"({"x":10,"y":20,"width":810,"height":630})", true},
        {"x: 1920, y: 100", R"({"x":10,"y":20,"width":810,"height":630})", false},
        {"x: -700, y: 1050", R"({"x":-700,"y":1050,"width":810,"height":630})", false},
    };
    for (const Case& c : cases) {
        // The margins come out right only while the frame is at its starting place, because the
        // fake client area stays put; each case therefore needs an unmoved window.
        fresh_engine();
        start("var w = makeWindow({ caption: 'zyv [zyv:3]' }); workspace.list.push(w);");
        send("[{ op: 'bind', tag: ' [zyv:3]', key: '3' }]");
        // Key 4 was never bound, so its command must be passed over; if it hit w, the frame would
        // end up at 0, 0.
        send(std::string("[{ op: 'place', key: '3', ") + c.members +
             " }, { op: 'place', key: '4', x: 0, y: 0 }]");
        EXPECT_EQ(text("w.frameGeometry"), c.frame) << c.members;
        EXPECT_EQ(js("w.keepAbove").toBool(), c.above) << c.members;
    }
}

TEST_F(KwinScript, ADragReportsOnlyItsEnd) {
    start("var w = makeWindow({ caption: 'zyv [zyv:3]' }); workspace.list.push(w);");
    send("[{ op: 'bind', tag: ' [zyv:3]', key: '3' }]");
    // The claim has already sent a report, so the drag is measured against this count.
    const int before = number("frames().length");
    // Both assignments announce a frame change, and both must stay silent while move is set.
    js("w.move = true; w.frameGeometry = { x: 1, y: 2, width: 810, height: 630 };"
       "w.frameGeometry = { x: 3, y: 4, width: 810, height: 630 };");
    EXPECT_EQ(number("frames().length"), before);
    js("w.move = false; w.interactiveMoveResizeFinished.emit()");
    EXPECT_EQ(number("frames().length"), before + 1);
    // Only the final place is sent; the stop at 1, 2 never leaves the script.
    EXPECT_EQ(text("frames()[frames().length - 1]"), R"({"key":"3","x":3,"y":4,"above":false})");
}

TEST_F(KwinScript, AClosedWindowIsForgotten) {
    start("var w = makeWindow({ caption: 'zyv [zyv:3]' }); workspace.list.push(w);");
    send("[{ op: 'bind', tag: ' [zyv:3]', key: '3' }]");
    js("w.closed.emit()");
    // The window object still exists in the engine, so an x that stays at 10 shows that the script
    // has let go of the key.
    send("[{ op: 'place', key: '3', x: 500, y: 500 }]");
    EXPECT_EQ(number("w.frameGeometry.x"), 10);
}

TEST_F(KwinScript, WatchdogRestartsStalePollsAndUnloadsAfterThree) {
    start();
    // Fires the timer once per call whatever its interval, and only while it runs, so ticks after
    // a stop do nothing.
    auto tick = [&](int ms) {
        js("clock.now += " + std::to_string(ms) +
           "; if (timers[0].running) timers[0].timeout.emit()");
    };
    // 29999 ms is still young and 1 ms more makes the poll stale, so the limit of 30 s is
    // inclusive. The new poll that follows is the first miss.
    tick(29999);
    EXPECT_EQ(number("callsOf('Next').length"), 1) << "a poll younger than 30 s is left alone";
    tick(1);
    EXPECT_EQ(number("callsOf('Next').length"), 2);
    // The superseded poll still applies its commands but does not go on.
    js("var w = workspace.add(makeWindow({ caption: 'zyv [zyv:3]' }))");
    // Index 0 is the replaced call. Its bind is carried out, yet the Next count stays at 2: a
    // second chain of polls must not run beside the current one. It does not reset the misses
    // either, as the unload below still comes at the third.
    js("answer(0, JSON.stringify([{ op: 'bind', tag: ' [zyv:3]', key: '3' }]))");
    EXPECT_EQ(number("frames().length"), 1);
    EXPECT_EQ(number("callsOf('Next').length"), 2);
    // The second miss: another poll, and no unload yet.
    tick(30000);
    EXPECT_EQ(number("callsOf('Next').length"), 3);
    EXPECT_EQ(number("callsOf('unloadScript').length"), 0);
    // The third miss in a row unloads the script in place of a fourth poll, so the Next count
    // stays at 3.
    tick(30000);
    // This call goes to KWin's own scripting service, not to the application's address, and names
    // the plugin to remove.
    EXPECT_EQ(text("callsOf('unloadScript').map(function (c) { return [c.service, c.path, c.iface, "
                   "c.args]; })"),
              R"([["org.kde.KWin","/Scripting","org.kde.kwin.Scripting",["zyv-4242"]]])");
    EXPECT_FALSE(js("timers[0].running").toBool());
    EXPECT_EQ(number("callsOf('Next').length"), 3);
    tick(30000);
    EXPECT_EQ(number("callsOf('unloadScript').length"), 1) << "the watchdog has stopped";
}

TEST_F(KwinScript, AHandledReplyResetsTheMisses) {
    start();
    auto tick = [&](int ms) {
        js("clock.now += " + std::to_string(ms) +
           "; if (timers[0].running) timers[0].timeout.emit()");
    };
    // Two misses, an answer and two more misses make four in all but never three in a row.
    tick(30000);
    tick(30000);
    send("[]");  // the current poll answers: the program is there after all
    tick(30000);
    tick(30000);
    EXPECT_EQ(number("callsOf('unloadScript').length"), 0);
    // The third miss since the answer, so the script now unloads.
    tick(30000);
    EXPECT_EQ(number("callsOf('unloadScript').length"), 1);
}

TEST_F(KwinScript, AReplyThatIsNotJsonStopsTheChainUntilTheWatchdog) {
    start();
    // Evaluated directly, because js() would fail the test on the error that is expected here.
    QJSValue thrown = engine_->evaluate(QStringLiteral("answer(0, 'not json')"));
    EXPECT_TRUE(thrown.isError());
    // The error leaves the callback before the next poll is started, so the chain stands still.
    EXPECT_EQ(number("callsOf('Next').length"), 1);
    // The broken poll counts as stale after 30 s like one that got no answer, and the watchdog
    // starts a new one.
    js("clock.now += 30000; timers[0].timeout.emit()");
    EXPECT_EQ(number("callsOf('Next').length"), 2);
}

}  // namespace
}  // namespace zyv::integrations::kwin
