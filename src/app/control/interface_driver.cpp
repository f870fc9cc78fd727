/*
 * Carries out debug requests by feeding synthetic input to one of the program's visible windows,
 * or by listing windows and registered actions. drive_ui_command picks a handler by method name;
 * an input handler first checks its required parameters, then resolves the target window, and
 * delivers last, so a refused request has sent no input. Windows are held in a QPointer and tested
 * again between deliveries, because the input itself may close them. Malformed parameters are
 * answered with invalid_params, while a request that the present state can't satisfy gets
 * app_error.
 */
#include "app/control/interface_driver.h"

#include <fmt/format.h>

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/control/window_input.h"
#include "library/projection/text_helpers.h"
#include "panel_api/windows/window_titles.h"
#include "panel_kit/actions/action_registry.h"
#include "panel_kit/actions/keystroke.h"
#include "panel_kit/windows/window_registry.h"

namespace zyv::control {
namespace {

using ipc::Json;
using Failure = base::Unexpected<ipc::RpcError>;

constexpr std::string_view kPointUsage =
    "takes {\"x\": px, \"y\": px} in window-local logical pixels";
constexpr std::string_view kScrollUsage =
    "scroll takes {\"x\", \"y\", \"dx\"?, \"dy\"?} with a nonzero delta";

// Finite floats far outside every screen still overflow Qt's integer positions
// and wheel angles; beyond this many pixels or lines nothing changes anyway.
constexpr float kMaxMagnitude = 1e7f;

// A Failure converts to every Expected with an RpcError, so this helper and refuse serve both the
// handlers and the parameter readers.
Failure invalid(std::string_view usage) {
    return Failure(ipc::invalid_params(usage));
}
Failure refuse(std::string text) {
    return Failure(ipc::app_error(std::move(text)));
}

// The pointer leads into params and lives no longer than it. A key present with JSON null gives a
// non-null pointer, so callers still have to test the value's type.
const Json* member(const Json& params, std::string_view key) {
    if (!params.is_object()) return nullptr;
    auto it = params.find(key);
    return it == params.end() ? nullptr : &*it;
}

// A JSON integer that is not negative, whether read as signed or unsigned.
std::optional<std::uint64_t> non_negative_integer(const Json* v) {
    if (!v) return std::nullopt;
    // Unsigned comes first because is_number_integer is true for unsigned numbers too: 2^63 read
    // as int64 would turn negative and be dropped. A float such as 3.0 is no integer here and
    // yields nullopt.
    if (v->is_number_unsigned()) return v->get<std::uint64_t>();
    if (v->is_number_integer() && v->get<std::int64_t>() >= 0)
        return std::uint64_t(v->get<std::int64_t>());
    return std::nullopt;
}

std::optional<float> finite_float(const Json* v) {
    if (!v || !v->is_number()) return std::nullopt;
    // Every number counts, however large; it is held to a magnitude the
    // window system's integer positions take before it becomes a float
    // (1e39 would turn infinite).
    const double d = v->get<double>();
    // Clamped as a double and narrowed afterwards: 1e39 becomes 1e7 and -3e8 becomes -1e7, while
    // 12.5 passes unchanged.
    return static_cast<float>(std::clamp(d, -double(kMaxMagnitude), double(kMaxMagnitude)));
}

// The text in double quotes, inner quotes and backslashes escaped.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::vector<QQuickWindow*> window_list() {
    return panel_kit::visible_windows();
}

// The window is still there to take input.
bool usable(const QPointer<QQuickWindow>& window) {
    // The QPointer turns null when the window is destroyed; the visibility test covers one that is
    // merely hidden or closed but still exists.
    return window && window->isVisible();
}

// Where a key binding of the window starts its walk: the item holding the
// keyboard focus, or, while the window is not active, the item that would.
QQuickItem* focus_item(QQuickWindow* window) {
    if (QQuickItem* active = window->activeFocusItem()) return active;
    // Each focus scope remembers its own focused item, so the walk goes down scope by scope. It
    // ends at an item that is no scope, or at a scope with nothing focused, which may be the
    // content item itself.
    QQuickItem* item = window->contentItem();
    while (item && item->isFocusScope() && item->scopedFocusItem()) item = item->scopedFocusItem();
    return item;
}

ipc::IpcAnswer window_gone() {
    return Failure(ipc::app_error("window not found"));
}

// All keystrokes are parsed before a window is looked up, so one bad piece in the text means that
// none of the others is pressed either.
ipc::IpcAnswer key(const Json& params) {
    const auto keys = ipc::read_text_param(params, "keys");
    if (!keys) return invalid("key takes {\"keys\": \"..\", \"window\"?}");
    std::vector<panel_kit::KeyPress> presses;
    for (std::string_view piece : panel_kit::split_keystrokes(*keys)) {
        auto stroke = panel_kit::parse_keystroke(piece);
        if (!stroke) return invalid(stroke.error().message);
        presses.push_back(panel_kit::key_press_of(*stroke));
    }
    if (presses.empty()) return invalid("key takes at least one keystroke");
    auto resolved = resolve_window_param(params);
    if (!resolved) return Failure(resolved.error());
    QPointer<QQuickWindow> window = *resolved;
    if (!usable(window)) return window_gone();
    focus_window_for_keys(window);
    // Holds one boolean per keystroke, in order. If the second of three closes the window, the
    // third is recorded as false without being delivered, and the array still has three entries.
    Json handled = Json::array();
    for (const auto& press : presses)
        handled.push_back(usable(window) && deliver_key(window, press));
    Json answer = Json::object();
    answer["handled"] = std::move(handled);
    return answer;
}

// Sends the text one code point at a time, each as a key press of its own, to the window given the
// keyboard focus beforehand.
ipc::IpcAnswer type(const Json& params) {
    const auto text = ipc::read_text_param(params, "text");
    if (!text) return invalid("type takes {\"text\": \"..\", \"window\"?}");
    auto resolved = resolve_window_param(params);
    if (!resolved) return Failure(resolved.error());
    QPointer<QQuickWindow> window = *resolved;
    if (!usable(window)) return window_gone();
    focus_window_for_keys(window);
    // A newline goes out as the Enter key and not as a typed character, so it triggers whatever
    // Enter does in the focused item.
    const auto enter = panel_kit::key_press_of(panel_kit::Keystroke{.key = "enter"});
    std::size_t typed = 0;
    // The loop has no step of its own: next_code_point moves pos past the bytes it has read.
    for (std::size_t pos = 0; pos < text->size();) {
        const char32_t c = library::next_code_point(*text, pos);
        // Counts the code points read, whether or not they were delivered: "ab\n" answers 3 even
        // if the window closes after the first.
        ++typed;
        if (usable(window)) deliver_key(window, c == U'\n' ? enter : panel_kit::typed_key_press(c));
    }
    Json answer = Json::object();
    answer["typed"] = typed;
    return answer;
}

ipc::IpcAnswer click(const Json& params) {
    auto point = read_point_param(params);
    if (!point) return Failure(point.error());
    const auto modifiers = read_modifiers_param(params);
    // A missing "button" leaves the left one; a name outside the three is refused before anything
    // reaches the window.
    Qt::MouseButton button = Qt::LeftButton;
    if (const auto name = ipc::read_text_param(params, "button")) {
        if (*name == "right")
            button = Qt::RightButton;
        else if (*name == "middle")
            button = Qt::MiddleButton;
        else if (*name != "left")
            return invalid(fmt::format("unknown button {}: left, right, or middle", quoted(*name)));
    }
    // The count is clamped while still 64 bits wide, so a huge number can't wrap when it becomes
    // an int: 0 gives 1 and 7 gives 3. A missing, negative or fractional count leaves 1.
    int count = 1;
    if (const auto n = non_negative_integer(member(params, "count")))
        count = int(std::clamp<std::uint64_t>(*n, 1, 3));
    auto resolved = resolve_window_param(params);
    if (!resolved) return Failure(resolved.error());
    QPointer<QQuickWindow> window = *resolved;
    if (!usable(window)) return window_gone();
    // The pointer moves to the point first, so that hover state is up to date when the button goes
    // down. The move may itself close the window, hence the second test before the clicks.
    deliver_move(window, *point, modifiers);
    if (usable(window)) deliver_clicks(window, *point, button, count, modifiers);
    return Json(nullptr);
}

ipc::IpcAnswer hover(const Json& params) {
    auto point = read_point_param(params);
    if (!point) return Failure(point.error());
    const auto modifiers = read_modifiers_param(params);
    auto resolved = resolve_window_param(params);
    if (!resolved) return Failure(resolved.error());
    QPointer<QQuickWindow> window = *resolved;
    if (!usable(window)) return window_gone();
    deliver_move(window, *point, modifiers);
    return Json(nullptr);
}

ipc::IpcAnswer scroll(const Json& params) {
    auto point = read_point_param(params);
    if (!point) return Failure(point.error());
    const auto modifiers = read_modifiers_param(params);
    // A delta that is missing or not a number counts as 0, so {"dy": -3} scrolls by (0, -3).
    const auto delta = [&](std::string_view key) -> std::optional<float> {
        const Json* v = member(params, key);
        if (!v || !v->is_number()) return 0.0f;
        return finite_float(v);
    };
    const auto dx = delta("dx");
    const auto dy = delta("dy");
    // Zero is tested on the floats: {"dx": "3"} is refused since nothing is left to scroll, and so
    // is 1e-50, which narrows to 0.
    if (!dx || !dy || (*dx == 0 && *dy == 0)) return invalid(kScrollUsage);
    auto resolved = resolve_window_param(params);
    if (!resolved) return Failure(resolved.error());
    QPointer<QQuickWindow> window = *resolved;
    if (!usable(window)) return window_gone();
    deliver_wheel(window, *point, QPointF(*dx, *dy), modifiers);
    return Json(nullptr);
}

ipc::IpcAnswer action(const Json& params) {
    const auto name = ipc::read_text_param(params, "name");
    if (!name) return invalid("action takes {\"name\", \"data\"?, \"window\"?}");
    // JSON null counts as no data. The payload is the JSON form, so a text keeps its quotes in it.
    std::optional<std::string> payload;
    if (const Json* data = member(params, "data"); data && !data->is_null())
        payload = ipc::dump_compact(*data);
    // The result is the reason for a refusal, and empty when the action can be built. The test
    // comes before the window lookup, so a wrong name is reported even with no window open.
    if (auto refused = panel_kit::action_build_failure(*name, payload))
        return refuse(fmt::format("can't build {}: {}", *name, *refused));
    auto resolved = resolve_window_param(params);
    if (!resolved) return Failure(resolved.error());
    QPointer<QQuickWindow> window = *resolved;
    if (!usable(window)) return window_gone();
    // The action carries its data as a key binding's would: a text as it
    // stands, any other value as its JSON.
    panel_kit::ActionValue value{std::string(*name), {}};
    // For the data "rock" the payload is "rock" with its quotes but the action gets the bare word;
    // for {"n": 1} it gets {"n":1}.
    if (const Json* data = member(params, "data"); data && data->is_string())
        value.text = data->get<std::string>();
    else if (payload)
        value.text = *payload;
    // Nothing here gives the window keyboard focus, so focus_item's fallback for inactive windows
    // decides where the dispatch starts.
    panel_kit::dispatch_action_value(value, focus_item(window));
    return Json(nullptr);
}

// Both sides are lowered, so the filter ignores case and matches anywhere in a name. With no
// filter the needle is empty, which find reports at position 0 of each name, and all are listed.
ipc::IpcAnswer actions(const Json& params) {
    const auto filter = ipc::read_text_param(params, "filter");
    const std::string needle = library::lower_text(filter ? *filter : std::string_view());
    std::vector<std::string> names;
    for (const auto& a : panel_kit::registered_actions())
        if (library::lower_text(a.name).find(needle) != std::string::npos) names.push_back(a.name);
    // Sorts by byte value, so capitals come before small letters.
    std::stable_sort(names.begin(), names.end());
    Json answer = Json::object();
    answer["actions"] = names;
    return answer;
}

ipc::IpcAnswer windows() {
    Json list = Json::array();
    for (QQuickWindow* w : window_list()) {
        QPointer<QQuickWindow> window = w;
        if (usable(window)) list.push_back(describe_window(window));
    }
    Json answer = Json::object();
    answer["windows"] = std::move(list);
    return answer;
}

}  // namespace

base::Expected<QQuickWindow*, ipc::RpcError> resolve_window_param(const Json& params) {
    const auto open = window_list();
    // An id that matches no visible window is an error and doesn't fall back to another window, so
    // input can't land in the wrong place. A "window" of another kind, such as "3" or -1, is
    // treated as missing.
    if (const auto wanted = non_negative_integer(member(params, "window"))) {
        for (QQuickWindow* w : open)
            if (panel_kit::window_id(w) == *wanted) return w;
        return refuse(fmt::format("no window {} (see debug.windows)", *wanted));
    }
    // Reached only without a usable id: the active window wins, and the first of the list stands
    // in while none is active.
    for (QQuickWindow* w : open)
        if (w->isActive()) return w;
    if (open.empty()) return refuse("no window open");
    return open.front();
}

base::Expected<QPointF, ipc::RpcError> read_point_param(const Json& params) {
    const auto x = finite_float(member(params, "x"));
    const auto y = finite_float(member(params, "y"));
    if (!x || !y) return invalid(kPointUsage);
    return QPointF(*x, *y);
}

Qt::KeyboardModifiers read_modifiers_param(const Json& params) {
    const Json* m = member(params, "modifiers");
    // A "modifiers" value that isn't an object also ends up as no modifiers, because member then
    // finds none of the keys.
    if (!m) return {};
    const auto on = [m](std::string_view key) {
        const Json* v = member(*m, key);
        return v && v->is_boolean() && v->get<bool>();
    };
    // The flags pass through a Keystroke so that qt_modifiers does the mapping to Qt's modifiers;
    // "cmd" sets the platform flag.
    panel_kit::Keystroke flags;
    flags.ctrl = on("ctrl");
    flags.alt = on("alt");
    flags.shift = on("shift");
    flags.platform = on("cmd");
    flags.function = on("fn");
    return panel_kit::qt_modifiers(flags);
}

Json describe_window(QQuickWindow* window) {
    // This id is what a caller passes back as "window".
    const auto id = panel_kit::register_window(window);
    Json d = Json::object();
    d["id"] = id;
    const auto title = panel_api::window_title(id);
    d["title"] = title ? Json(*title) : Json(nullptr);
    // Converted to a floating number, so that a width of 800 is written as 800.0.
    d["width"] = double(float(window->width()));
    d["height"] = double(float(window->height()));
    d["scale"] = window->devicePixelRatio();
    d["active"] = window->isActive();
    return d;
}

// nullopt says that the name belongs to no driver method, which differs from an error answer of a
// method that ran.
std::optional<ipc::IpcAnswer> drive_ui_command(std::string_view method, const Json& params) {
    if (method == "debug.key") return key(params);
    if (method == "debug.type") return type(params);
    if (method == "debug.click") return click(params);
    if (method == "debug.hover") return hover(params);
    if (method == "debug.scroll") return scroll(params);
    if (method == "debug.action") return action(params);
    if (method == "debug.actions") return actions(params);
    if (method == "debug.windows") return windows();
    return std::nullopt;
}

}  // namespace zyv::control
