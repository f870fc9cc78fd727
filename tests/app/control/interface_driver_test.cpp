// The interface driver against real windows on the offscreen platform: its
// param checks (nothing delivered on a refusal), keys through shortcuts and a
// focused field, clicks and double clicks, hover, the wheel, actions along the
// focus chain, the window list, and the debug methods beside it.

#include <gtest/gtest.h>

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <numeric>

#include "app/control/app_commands.h"
#include "app/control/interface_driver.h"
#include "app/control/plugin_methods.h"
#include "core/store/live_settings.h"
#include "i18n/messages.h"
#include "ipc/json.h"
#include "panel_api/test_panel.h"
#include "panel_api/toast/toast.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_api/windows/panel_windows.h"
#include "panel_api/windows/window_titles.h"
#include "panel_kit/actions/action_registry.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/windows/window_registry.h"

namespace zyv::control {
namespace {

using ipc::Json;

// A window with a focused field, a pad that counts clicks, a hover area, a
// wheel counter, two shortcuts and an item that takes one action.
constexpr const char* kProbe = R"(
import QtQuick
import QtQuick.Window
import Zyv.Kit
Window {
    id: w
    width: 400; height: 300
    property int shortcuts: 0
    property int accepted: 0
    property int clicks: 0
    property int presses: 0
    property int doubles: 0
    property int lastButton: 0
    property int lastModifiers: 0
    property int wheelX: 0
    property int wheelY: 0
    property string poked: ""
    Shortcut { sequence: "Ctrl+,"; onActivated: w.shortcuts++ }
    Shortcut { sequence: "Ctrl+H"; onActivated: w.hide() }
    Item {
        objectName: "panel"
        anchors.fill: parent
        KeyContext.context: "Probe"
        KeyContext.actions: ["test::Poke"]
        KeyContext.onTriggered: (action) => w.poked = action
        TextInput {
            objectName: "field"
            x: 10; y: 10; width: 200; height: 30
            focus: true
            onAccepted: w.accepted++
        }
        MouseArea {
            objectName: "pad"
            x: 0; y: 100; width: 200; height: 100
            acceptedButtons: Qt.AllButtons
            onPressed: w.presses++
            onClicked: (m) => { w.clicks++; w.lastButton = m.button; w.lastModifiers = m.modifiers }
            onDoubleClicked: w.doubles++
        }
        MouseArea {
            objectName: "hover"
            x: 250; y: 100; width: 100; height: 100
            hoverEnabled: true
        }
        WheelHandler {
            onWheel: (e) => { w.wheelX += e.angleDelta.x; w.wheelY += e.angleDelta.y }
        }
    }
})";

// Each test starts with two identical probe windows, the first one active, and sends methods
// straight to the dispatcher on its own thread, with no socket between. Having two windows lets a
// test show both that the target reacted and that the other did not.
class Driver : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = test::make_kit_engine();
        // Poke gets no handler, so only an item whose KeyContext lists it can take it. Global is
        // the reverse: no item lists it, so it can only reach its handler.
        panel_kit::register_action({"test::Poke", ""});
        panel_kit::register_action({"test::Global", ""});
        // The check returns the text of a refusal, or nothing to accept: any payload is refused, a
        // missing one passes.
        panel_kit::register_action({"test::Picky", "", [](std::optional<std::string_view> payload) {
                                        return payload
                                                   ? std::optional<std::string>("it takes no data")
                                                   : std::nullopt;
                                    }});
        // Captures this fixture, so every SetUp sets it again for the counter of its own test.
        panel_kit::set_action_handler("test::Global", [this] { ++global_runs_; });
        // An action only code builds, with data it needs: no client names it.
        panel_kit::register_action(
            {.name = "test::CodeOnly", .documentation = "", .buildable = false});
        // Shares the counter with test::Global, so a single zero in the refusal test rules out
        // both handlers.
        panel_kit::set_action_handler("test::CodeOnly", [this] { ++global_runs_; });
        // The window list is compared in opening order, so first_ has to be opened first. It is
        // activated last, so that the second window does not stay in front.
        first_ = open("first");
        second_ = open("second");
        activate(first_);
    }
    // Goes through the registry rather than the two members, which also catches windows a test
    // opened itself. It runs before the fixture's members are destroyed, so the windows go before
    // their engine.
    void TearDown() override {
        for (QQuickWindow* w : panel_kit::registered_windows()) delete w;
    }

    QQuickWindow* open(const std::string& title) {
        QString errors;
        auto object = test::create_qml(*engine_, kProbe, &errors);
        // release gives up ownership, leaving the window to TearDown, which finds it through the
        // registration below. A test may also delete it earlier.
        auto* window = qobject_cast<QQuickWindow*>(object.release());
        EXPECT_TRUE(window) << errors.toStdString();
        panel_kit::register_window(window);
        panel_api::set_window_title(window, title);
        window->show();
        test::wait_until([&] { return window->isExposed(); });
        return window;
    }
    // Activation arrives as an event, so the request alone is not enough: keys sent before
    // isActive turns true could go to the other window.
    void activate(QQuickWindow* window) {
        window->requestActivate();
        ASSERT_TRUE(test::wait_until([&] { return window->isActive(); }));
    }
    // Dereferences the lookup, so the window must be registered. A hidden window still has its id.
    static std::uint64_t id_of(QQuickWindow* window) { return *panel_kit::window_id(window); }

    // The answer, or {"error": {"code", "message"}}.
    Json call(std::string_view method, const Json& params = Json::object()) {
        // The answer is returned directly, so a test can look at the windows as soon as call comes
        // back.
        auto answer = ipc::dispatch_ipc_command(method, params, commands_, &driver_);
        if (answer) return *answer;
        return Json{
            {"error", Json{{"code", answer.error().code}, {"message", answer.error().message}}}};
    }
    // Builds the same shape that call gives a failure, so the two can be compared whole.
    static Json error(std::int64_t code, std::string message) {
        return Json{{"error", Json{{"code", code}, {"message", std::move(message)}}}};
    }
    // A property the window does not have reads as 0, so a misspelt name would pass for a count of
    // zero.
    static int count(QQuickWindow* w, const char* property) {
        return w->property(property).toInt();
    }
    static QString field_text(QQuickWindow* w) {
        return test::find_named(w, "field")->property("text").toString();
    }
    // The centre of a named item in window coordinates.
    static Json at(QQuickWindow* w, const char* name, Json extra = Json::object()) {
        // The pad starts at 0, 100 and measures 200 by 100, so its centre is 100, 150; for the
        // hover area it is 300, 150. `extra` carries the other parameters along.
        QQuickItem* item = test::find_named(w, name);
        const QPointF p = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        extra["x"] = p.x();
        extra["y"] = p.y();
        return extra;
    }

    std::unique_ptr<QQmlEngine> engine_;
    AppCommands commands_;
    UiDriver driver_;
    QQuickWindow* first_ = nullptr;
    QQuickWindow* second_ = nullptr;
    int global_runs_ = 0;
};

// One refused call, with its parameters as JSON text. The code tells the kind: -32602 for bad
// parameters, -32601 for an unknown method, -32000 for a sound request that cannot be carried out.
struct Refusal {
    const char* method;
    const char* params;
    std::int64_t code;
    std::string message;
};

TEST_F(Driver, BadParamsAreRefusedWithTheirTextsAndNothingIsDelivered) {
    // Begins with the quote that closes the rejected keystroke: "ctrl-" is followed directly by
    // this text.
    const std::string keystroke_tail =
        "\". Expected a sequence of modifiers (`ctrl`, `alt`, `shift`, `fn`, `cmd`, `super`, or "
        "`win`) followed by a key, separated by `-`.";
    // Shared by click, hover and scroll, which all need a position.
    const std::string point =
        "invalid params: takes {\"x\": px, \"y\": px} in window-local logical pixels";
    const std::string scroll =
        "invalid params: scroll takes {\"x\", \"y\", \"dx\"?, \"dy\"?} with a nonzero delta";
    // Some rows pin which check comes first. A click with no y and a bad button reports the
    // position, a scroll with a delta but no x reports the position too, and an action that cannot
    // be built is refused before window 0 is looked up.
    const Refusal cases[] = {
        {"debug.key", R"({})", -32602, R"(invalid params: key takes {"keys": "..", "window"?})"},
        {"debug.key", R"({"keys": 5})", -32602,
         R"(invalid params: key takes {"keys": "..", "window"?})"},
        {"debug.key", R"({"keys": "  \t "})", -32602,
         "invalid params: key takes at least one keystroke"},
        {"debug.key", R"({"keys": "ctrl-"})", -32602,
         "invalid params: Invalid keystroke \"ctrl-" + keystroke_tail},
        {"debug.key", R"({"keys": "a ctrl-x-"})", -32602,
         "invalid params: Invalid keystroke \"ctrl-x-" + keystroke_tail},
        {"debug.key", R"({"keys": "a", "window": 0})", -32000, "no window 0 (see debug.windows)"},
        {"debug.type", R"({"text": 1})", -32602,
         R"(invalid params: type takes {"text": "..", "window"?})"},
        {"debug.type", R"({"text": "a", "window": 99999})", -32000,
         "no window 99999 (see debug.windows)"},
        {"debug.click", R"({"x": 1})", -32602, point},
        {"debug.click", R"({"x": 1, "button": "Left"})", -32602, point},
        {"debug.click", R"({"x": 1, "y": "2"})", -32602, point},
        {"debug.click", R"({"x": 10, "y": 150, "button": "Left"})", -32602,
         R"(invalid params: unknown button "Left": left, right, or middle)"},
        {"debug.click", R"({"x": 10, "y": 150, "button": "a\"b\\"})", -32602,
         R"(invalid params: unknown button "a\"b\\": left, right, or middle)"},
        {"debug.click", R"({"x": 10, "y": 150, "window": 0})", -32000,
         "no window 0 (see debug.windows)"},
        {"debug.hover", R"({"y": 2})", -32602, point},
        {"debug.scroll", R"({"x": 10, "y": 10})", -32602, scroll},
        {"debug.scroll", R"({"x": 10, "y": 10, "dx": 0, "dy": 0.0})", -32602, scroll},
        {"debug.scroll", R"({"x": 10, "y": 10, "dx": "3"})", -32602, scroll},
        {"debug.scroll", R"({"y": 10, "dy": 1})", -32602, point},
        {"debug.action", R"({})", -32602,
         R"(invalid params: action takes {"name", "data"?, "window"?})"},
        {"debug.action", R"({"name": 3})", -32602,
         R"(invalid params: action takes {"name", "data"?, "window"?})"},
        {"debug.action", R"({"name": "test::Nope", "window": 0})", -32000,
         "can't build test::Nope: no action of that name is registered"},
        {"debug.action", R"({"name": "test::Picky", "data": [1]})", -32000,
         "can't build test::Picky: it takes no data"},
        {"debug.action", R"({"name": "test::CodeOnly"})", -32000,
         "can't build test::CodeOnly: test::CodeOnly cannot be built from JSON"},
        {"debug.action", R"({"name": "test::CodeOnly", "data": "next", "window": 0})", -32000,
         "can't build test::CodeOnly: test::CodeOnly cannot be built from JSON"},
        {"debug.action", R"({"name": "test::Poke", "window": 0})", -32000,
         "no window 0 (see debug.windows)"},
        {"debug.Key", R"({"keys": "a"})", -32601, "method not found: debug.Key"},
        {"", R"({})", -32601, "method not found: "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(call(c.method, Json::parse(c.params)), error(c.code, c.message))
            << c.method << " " << c.params;
    }
    // The "a" in "a ctrl-x-" is a good keystroke ahead of a bad one. The empty fields show that
    // the whole sequence is parsed before any of it is delivered.
    for (QQuickWindow* w : {first_, second_}) {
        EXPECT_EQ(field_text(w), "");
        EXPECT_EQ(count(w, "presses"), 0);
        EXPECT_EQ(count(w, "wheelY"), 0);
        EXPECT_FALSE(test::find_named(w, "hover")->property("containsMouse").toBool());
        EXPECT_EQ(w->property("poked").toString(), "");
    }
    EXPECT_EQ(global_runs_, 0);
}

TEST_F(Driver, KeystrokesGoThroughShortcutsAndTheFocusedItem) {
    // There is one flag for each keystroke: the shortcut takes the first, and nothing in the
    // window takes Escape.
    EXPECT_EQ(call("debug.key", {{"keys", "ctrl-comma escape"}}),
              (Json{{"handled", {true, false}}}));
    EXPECT_EQ(count(first_, "shortcuts"), 1);
    // The wide space U+3000 separates keystrokes just as the plain one does, so this is three of
    // them. Shift-y types a capital Y.
    EXPECT_EQ(call("debug.key", {{"keys", "x shift-y\u3000ctrl-a"}}),
              (Json{{"handled", {true, true, true}}}));
    EXPECT_EQ(field_text(first_), "xY") << "ctrl-a selects, it does not type";
    EXPECT_EQ(call("debug.key", {{"keys", "f13"}}), (Json{{"handled", {false}}}));
    EXPECT_EQ(field_text(second_), "");

    // Another window by id takes the keys, as a user's keys reach the window clicked into.
    EXPECT_EQ(call("debug.key", {{"keys", "q"}, {"window", id_of(second_)}}),
              (Json{{"handled", {true}}}));
    EXPECT_EQ(field_text(second_), "q");
    EXPECT_TRUE(second_->isActive());
    // None of these can be a window id, so each falls back to the active window, by now second_.
    // The number 0 is different: it is taken as an id and refused, as the table of refusals shows.
    for (const Json& other : {Json(-1), Json("main"), Json(1.5), Json(nullptr)}) {
        EXPECT_EQ(call("debug.key", {{"keys", "r"}, {"window", other}}),
                  (Json{{"handled", {true}}}))
            << other;
    }
    EXPECT_EQ(field_text(second_), "qrrrr") << "every other window value means the active window";
    EXPECT_EQ(field_text(first_), "xY");
}

TEST_F(Driver, AWindowThatGoesAwayMidwayTakesNoMoreKeys) {
    // Ctrl+H hides the window through its own shortcut. The "a" that follows is reported as not
    // handled, and is not passed on to another window.
    EXPECT_EQ(call("debug.key", {{"keys", "ctrl-h a"}, {"window", id_of(first_)}}),
              (Json{{"handled", {true, false}}}));
    EXPECT_FALSE(first_->isVisible());
    EXPECT_EQ(field_text(first_), "");
}

TEST_F(Driver, TypedTextLandsInTheFocusedFieldAndNewlinesPressEnter) {
    // The newline counts as typed, making 3, but it presses Enter: the field accepts once and its
    // text stays "ab".
    EXPECT_EQ(call("debug.type", {{"text", "a\nb"}}), (Json{{"typed", 3}}));
    EXPECT_EQ(field_text(first_), "ab");
    EXPECT_EQ(count(first_, "accepted"), 1);
    // The count is in characters: the emoji takes two UTF-16 units, yet the pair counts as 2.
    EXPECT_EQ(call("debug.type", {{"text", "é😀"}}), (Json{{"typed", 2}}));
    EXPECT_EQ(field_text(first_), "abé😀");
    EXPECT_EQ(call("debug.type", {{"text", ""}}), (Json{{"typed", 0}}));
}

// One `count` parameter, where null means it is left out, and how many presses and double clicks
// the call must add.
struct Clicks {
    Json count;
    int presses;
    int doubles;
};

TEST_F(Driver, ClicksCountAsThePartsSayAndOnlyOneCallMakesADoubleClick) {
    // Whole numbers are held to 1 through 3, so 0 and -2 click once and 7 clicks three times. A
    // fraction type such as 2.0 or a string counts as absent, giving one click. Three clicks still
    // make only one double click.
    const Clicks cases[] = {
        {Json(), 1, 0},  {Json(0), 1, 0},  {Json(1), 1, 0},   {Json(2), 2, 1},   {Json(3), 3, 1},
        {Json(7), 3, 1}, {Json(-2), 1, 0}, {Json(2.0), 1, 0}, {Json("2"), 1, 0},
    };
    for (const auto& c : cases) {
        // The same window serves every case, so the checks compare the growth of the counters, not
        // their totals.
        const int presses = count(first_, "presses");
        const int doubles = count(first_, "doubles");
        Json params = at(first_, "pad");
        if (!c.count.is_null()) params["count"] = c.count;
        EXPECT_EQ(call("debug.click", params), Json(nullptr));
        EXPECT_EQ(count(first_, "presses") - presses, c.presses) << c.count;
        EXPECT_EQ(count(first_, "doubles") - doubles, c.doubles) << c.count;
    }
    // Two quick calls of one click each stay two single clicks.
    const int doubles = count(first_, "doubles");
    // Both clicks hit the same spot in quick succession, which Qt could otherwise join into a
    // double click.
    call("debug.click", at(first_, "pad"));
    call("debug.click", at(first_, "pad"));
    EXPECT_EQ(count(first_, "doubles"), doubles);

    // Only a JSON true switches a modifier on: "alt" is 1, so Control alone arrives.
    EXPECT_EQ(
        call("debug.click",
             at(first_, "pad", {{"button", "right"}, {"modifiers", {{"ctrl", true}, {"alt", 1}}}})),
        Json(nullptr));
    EXPECT_EQ(count(first_, "lastButton"), int(Qt::RightButton));
    EXPECT_EQ(count(first_, "lastModifiers"), int(Qt::ControlModifier));
    // Here cmd arrives as Qt's Meta modifier, together with Shift.
    call(
        "debug.click",
        at(first_, "pad", {{"button", "middle"}, {"modifiers", {{"shift", true}, {"cmd", true}}}}));
    EXPECT_EQ(count(first_, "lastButton"), int(Qt::MiddleButton));
    EXPECT_EQ(count(first_, "lastModifiers"), int(Qt::ShiftModifier | Qt::MetaModifier));
    EXPECT_EQ(count(second_, "clicks"), 0);
}

TEST_F(Driver, HoverMovesThePointerWithoutPressing) {
    auto* area = test::find_named(first_, "hover");
    EXPECT_EQ(call("debug.hover", at(first_, "hover")), Json(nullptr));
    EXPECT_TRUE(area->property("containsMouse").toBool());
    EXPECT_EQ(count(first_, "presses"), 0);
    // The pad ends at y 200 and the hover area starts at x 250, so this point lies over neither,
    // and the hover must end.
    EXPECT_EQ(call("debug.hover", {{"x", 5.5}, {"y", 250}}), Json(nullptr));
    EXPECT_FALSE(area->property("containsMouse").toBool());
    // Far outside every screen: delivered, and nothing is under it.
    EXPECT_EQ(call("debug.hover", {{"x", 3e38}, {"y", -3e38}}), Json(nullptr));
    // Numbers beyond the float range are numbers too: taken, not refused.
    const char* beyond[][2] = {
        {"debug.click", R"({"x": 1e39, "y": 250})"},
        {"debug.click", R"({"x": 5, "y": -1e300})"},
        {"debug.hover", R"({"x": 300, "y": 1e39})"},
        {"debug.scroll", R"({"x": 5, "y": 250, "dy": 1e39})"},
        {"debug.scroll", R"({"x": 5, "y": 250, "dx": -1e39, "dy": 1})"},
    };
    for (const auto& [method, params] : beyond)
        EXPECT_EQ(call(method, Json::parse(params)), Json(nullptr)) << method << " " << params;
    // The two clicks among them landed outside the pad, so nothing was pressed.
    EXPECT_EQ(count(first_, "presses"), 0);
}

// Three lines are one notch of a mouse wheel (120 eighths of a degree), as
// the views read a notch.
TEST_F(Driver, TheWheelTurnsInLines) {
    // One line is 40 units, so -3 lines give -120.
    EXPECT_EQ(call("debug.scroll", {{"x", 100}, {"y", 100}, {"dy", -3}}), Json(nullptr));
    EXPECT_EQ(count(first_, "wheelY"), -120);
    EXPECT_EQ(count(first_, "wheelX"), 0);
    // Half a line gives 20. The string for dy counts as zero, and the call is accepted because dx
    // alone is a nonzero delta.
    EXPECT_EQ(call("debug.scroll", {{"x", 100}, {"y", 100}, {"dx", 0.5}, {"dy", "x"}}),
              Json(nullptr));
    EXPECT_EQ(count(first_, "wheelX"), 20);
    // The wheel reaches the named window without it being active: one line adds 40 there.
    EXPECT_EQ(call("debug.scroll", {{"x", 100}, {"y", 100}, {"dy", 1}, {"window", id_of(second_)}}),
              Json(nullptr));
    EXPECT_EQ(count(second_, "wheelY"), 40);
}

TEST_F(Driver, ActionsRunAlongTheFocusChainElseTheirHandler) {
    // The field has the focus but lists no actions; its parent does, so the action is found one
    // step up the chain. Poke has no check, so its data is accepted.
    EXPECT_EQ(call("debug.action", {{"name", "test::Poke"}, {"data", {{"ignored", true}}}}),
              Json(nullptr));
    EXPECT_EQ(first_->property("poked").toString(), "test::Poke");
    EXPECT_EQ(second_->property("poked").toString(), "");
    EXPECT_EQ(call("debug.action", {{"name", "test::Global"}, {"data", nullptr}}), Json(nullptr));
    EXPECT_EQ(global_runs_, 1);
    // Picky has neither a handler nor an item that takes it, yet the call succeeds: an action that
    // finds no taker is not an error.
    EXPECT_EQ(call("debug.action", {{"name", "test::Picky"}}), Json(nullptr))
        << "no data, nothing to refuse";
    // A window that is not active dispatches from the item that would hold its focus.
    EXPECT_EQ(call("debug.action", {{"name", "test::Poke"}, {"window", id_of(second_)}}),
              Json(nullptr));
    EXPECT_EQ(second_->property("poked").toString(), "test::Poke");
}

TEST_F(Driver, ActionNamesAreFilteredIgnoringCaseAndSorted) {
    panel_kit::register_action({"test::OpenSettingsLater", ""});
    panel_kit::register_action({"test::ASettingsWindow", ""});
    // The filter matches inside a name, not just at its start.
    const Json upper = call("debug.actions", {{"filter", "SETTINGS"}});
    EXPECT_EQ(upper, call("debug.actions", {{"filter", "settings"}}));
    // The two were registered in the opposite order, so this order comes from the sorting.
    EXPECT_EQ(upper, (Json{{"actions", {"test::ASettingsWindow", "test::OpenSettingsLater"}}}));
    // A filter that is not a string is ignored, which gives the full list, the same as no
    // parameters at all.
    const Json all = call("debug.actions", {{"filter", 5}});
    const auto names = all["actions"].get<std::vector<std::string>>();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(names.size(), panel_kit::registered_actions().size());
    EXPECT_EQ(call("debug.actions"), all);
}

TEST_F(Driver, TheWindowListDescribesEveryOpenWindowInOrder) {
    // Null parameters are accepted in place of an object.
    const Json listed = call("debug.windows", Json(nullptr));
    Json expected = Json::array();
    for (auto [window, title] : {std::pair{first_, "first"}, std::pair{second_, "second"}}) {
        expected.push_back(Json{{"id", id_of(window)},
                                {"title", title},
                                {"width", 400.0},
                                {"height", 300.0},
                                {"scale", 1.0},
                                {"active", window == first_}});
    }
    EXPECT_EQ(listed, (Json{{"windows", expected}}));
    EXPECT_EQ(listed.dump(), Json({{"windows", expected}}).dump()) << "keys in their order";

    // The new title is recorded under the id alone, and the list shows it instead of "x". Being
    // opened third puts the window at index 2.
    auto* untitled = open("x");
    panel_api::record_window_title(id_of(untitled), "renamed");
    EXPECT_EQ(call("debug.windows")["windows"][2]["title"], "renamed");
    // Removed so that the counts below concern the two original windows only.
    delete untitled;

    // Hiding leaves the window registered, so id_of still works, but it drops out of the list and
    // can no longer be addressed.
    second_->hide();
    EXPECT_EQ(call("debug.windows")["windows"].size(), 1u);
    EXPECT_EQ(call("debug.click", {{"x", 1}, {"y", 1}, {"window", id_of(second_)}}),
              error(-32000, fmt::format("no window {} (see debug.windows)", id_of(second_))));
    first_->hide();
    EXPECT_EQ(call("debug.windows"), (Json{{"windows", Json::array()}}));
    // One set of parameters satisfies all six methods, each ignoring the keys it does not use, so
    // the only reason left to refuse is that no window is open.
    for (const char* method :
         {"debug.key", "debug.type", "debug.click", "debug.hover", "debug.scroll", "debug.action"})
        EXPECT_EQ(call(method, {{"keys", "a"},
                                {"text", "a"},
                                {"x", 1},
                                {"y", 1},
                                {"dy", 1},
                                {"name", "test::Poke"}}),
                  error(-32000, "no window open"))
            << method;
}

TEST_F(Driver, ObjectCountsAddUpAndNameTheLiveTypes) {
    const Json counts = call("debug.entities");
    ASSERT_TRUE(counts.contains("total")) << counts;
    std::vector<std::string> names;
    std::uint64_t sum = 0;
    std::uint64_t inputs = 0;
    // Each row is a pair of type name and count. The rows are added up here to be checked against
    // the reported total.
    for (const auto& row : counts["by_type"]) {
        ASSERT_EQ(row.size(), 2u);
        names.push_back(row[0]);
        sum += row[1].get<std::uint64_t>();
        if (row[0] == "QQuickTextInput") inputs = row[1];
    }
    EXPECT_EQ(counts["total"], sum);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // Each probe window holds a single TextInput, so two windows give 2.
    EXPECT_EQ(inputs, 2u) << "one field per window";
    // In a sorted list equal names stand side by side, so finding no such pair means each type has
    // just one row.
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());

    // Deleting a window destroys its items with it, so the total must fall below the earlier sum.
    delete second_;
    second_ = nullptr;
    EXPECT_LT(call("debug.entities")["total"], sum);
}

TEST_F(Driver, TheVisualizerAndWorkspaceMethodsSayWhatIsMissing) {
    EXPECT_EQ(call("debug.milkdrop", {{"op", "status"}}), error(-32000, "no workspace window open"));
    // The name is checked before a workspace window is looked for: with none open, the answer is
    // still about the parameters.
    EXPECT_EQ(call("debug.workspace", {{"name", 5}}),
              error(-32602, "invalid params: workspace takes {\"name\"}"));
    EXPECT_EQ(call("debug.panels"), error(-32000, "no workspace window open"));
}

// What a client's plugin action came to is shown in the window in front:
// the outcome's toast, marked as run by a client, or the failure's.
TEST_F(Driver, AClientsActionIsToastedInTheActiveWindow) {
    // A window may have no toast stack, which counts as no toasts.
    const auto toasts_of = [](QQuickWindow* w) {
        auto* stack = panel_api::toast_stack_of(id_of(w));
        return stack ? stack->toasts() : std::vector<panel_api::Toast>{};
    };
    // SetUp leaves the first window active, so the second is put in front to show that the toast
    // follows the active window.
    activate(second_);
    services::plugins::ActionStart done;
    done.kind = services::plugins::ActionStart::Kind::Done;
    done.outcome.message = "Exported 3 playlists";
    done.outcome.link = "https://example.org/share/1";
    // Called directly rather than through the dispatcher. It does two things at once: it returns
    // the client's answer and shows the toast.
    auto answer = report_client_action("Export", done, "plugin:shelf");
    ASSERT_TRUE(answer);
    // No reveal was set on the outcome, so that key is present and null rather than left out.
    EXPECT_EQ(*answer, (Json{{"done", true},
                             {"message", "Exported 3 playlists"},
                             {"link", "https://example.org/share/1"},
                             {"reveal", nullptr}}));
    EXPECT_TRUE(toasts_of(first_).empty()) << "only the active window shows it";
    auto shown = toasts_of(second_);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, panel_api::ToastKind::Success);
    EXPECT_EQ(shown[0].message, "Exported 3 playlists");
    EXPECT_EQ(shown[0].title, i18n::tr("plugin-action-by-client", {{"action", std::string("Export")}}));
    // The link in the outcome is what gives the toast its one button.
    ASSERT_EQ(shown[0].actions.size(), 1u);
    EXPECT_EQ(shown[0].actions[0].label, i18n::tr("plugin-action-open-link"));

    activate(first_);
    services::plugins::ActionStart failed;
    failed.failure = "the shelf is read-only";
    answer = report_client_action("Tag", failed, "plugin:shelf");
    // The failure text goes both ways: back to the client as the error message and into the toast
    // as its body.
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.error().message, "the shelf is read-only");
    shown = toasts_of(first_);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, panel_api::ToastKind::Error);
    EXPECT_EQ(shown[0].title, i18n::tr("plugin-action-failed", {{"action", std::string("Tag")}}));
    EXPECT_EQ(shown[0].message, "the shelf is read-only");
    // Still the one toast from the success above, so the failure was shown in the first window
    // only.
    EXPECT_EQ(toasts_of(second_).size(), 1u);
}

// The framework's own windows: a pop-out panel window, operated by points as
// a user would, and a child window.
TEST_F(Driver, PopOutAndChildWindowsAreListedAndOperated) {
    core::set_os_decorations(true);
    core::set_bare_child_windows(false);
    panel_api::install_panel_windows(*engine_);
    // The context holds just a pointer to this, so it must stay alive while the click on Dock Back
    // looks for a group to return to.
    panel_api::TabHosts hosts;
    auto group = std::make_shared<panel_api::testing::TestTabHost>();
    hosts.add(group);
    panel_api::PanelContext context;
    context.tab_hosts = &hosts;
    auto panel = std::make_shared<panel_api::testing::TestPanel>(context);
    const auto popout_id = panel_api::open_panel_window(panel, context, false);
    // Turns null by itself when the window is destroyed, which is how the test later sees the
    // window go.
    QPointer<QQuickWindow> popout = qobject_cast<QQuickWindow*>(panel_kit::window_by_id(popout_id));
    ASSERT_TRUE(popout);
    test::grab_window(popout);
    panel_api::ChildWindowRequest request;
    request.title = "zyv - Tool";
    request.size = QSizeF(640, 400);
    request.content = panel_api::testing::test_panel_view();
    QQuickWindow* child = panel_api::open_child_window(request);
    ASSERT_TRUE(child);
    test::grab_window(child);

    const Json listed = call("debug.windows")["windows"];
    // The two probe windows of the fixture, then the pop-out and the child, in opening order.
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed[2]["id"], popout_id);
    EXPECT_EQ(listed[2]["title"], "zyv - Test Panel");
    // At 900 by 600, the right click at 450, 300 below lands in the centre of the window.
    EXPECT_EQ((std::pair{listed[2]["width"], listed[2]["height"]}),
              (std::pair{Json(900.0), Json(600.0)}));
    EXPECT_EQ(listed[3]["title"], "zyv - Tool");
    EXPECT_EQ((std::pair{listed[3]["width"], listed[3]["height"]}),
              (std::pair{Json(640.0), Json(400.0)}));

    // A right click opens the panel's menu; a click on its Dock Back row docks the panel.
    EXPECT_EQ(
        call("debug.click", {{"x", 450}, {"y", 300}, {"button", "right"}, {"window", popout_id}}),
        Json(nullptr));
    QQuickItem* row = nullptr;
    // The row may exist before it is laid out, so the wait also asks for a width; the centre of an
    // item without size would be the wrong place to click.
    ASSERT_TRUE(test::wait_until([&] {
        row = test::find_named(popout, "panel-dock-back");
        return row && row->isVisible() && row->width() > 0;
    }));
    const QPointF at = row->mapToScene(QPointF(row->width() / 2, row->height() / 2));
    // The pointer moves onto the row before it is clicked, as a user's would.
    EXPECT_EQ(call("debug.hover", {{"x", at.x()}, {"y", at.y()}, {"window", popout_id}}),
              Json(nullptr));
    EXPECT_EQ(call("debug.click", {{"x", at.x()}, {"y", at.y()}, {"window", popout_id}}),
              Json(nullptr));
    // The panel is back as soon as the click returns, but the window may be destroyed later, so
    // only the next check waits.
    ASSERT_EQ(group->panels.size(), 1u) << "the panel went back to its group";
    EXPECT_TRUE(test::wait_until([&] { return popout.isNull(); }));
    EXPECT_EQ(call("debug.windows")["windows"].size(), 3u);
    // The id of a closed window is refused with the same text as one that never existed.
    EXPECT_EQ(call("debug.click", {{"x", 1}, {"y", 1}, {"window", popout_id}}),
              error(-32000, fmt::format("no window {} (see debug.windows)", popout_id)));
}

}  // namespace
}  // namespace zyv::control
