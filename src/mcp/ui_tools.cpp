/*
 * Holds the catalogue of the ui_ tools and the control-socket method behind each. One table serves
 * both uses: mcp_ui_tool_catalog turns its rows into descriptors, and ui_tool_method looks a
 * called name up in it, so a listed tool can also be resolved. The schemas are for the client; the
 * arguments of a call do not pass through here.
 */
#include "mcp/ui_tools.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace zyv::mcp {
namespace {

// The views point at string literals, which live as long as the program, so a method handed out by
// ui_tool_method stays valid after the call.
struct UiTool {
    std::string_view name;
    std::string_view method;
    std::string_view description;
};

// The toolkit whose keystroke syntax the key bindings use, as ui_key names it.
constexpr std::string_view kToolkit = "zyv";

// Order here is catalogue order. ui_key has an empty description because description() composes
// its text. A tool added here also needs a branch in input_schema if it takes arguments.
const std::array<UiTool, 9> kTools{{
    {"ui_windows", "debug.windows",
     "Open windows: id, title, size in logical pixels, scale, and which is active. Ids feed the "
     "other ui_ tools."},
    {"ui_panels", "debug.panels",
     "The frontmost workspace's dock tree: which panels are open, where, and how they split."},
    {"ui_actions", "debug.actions",
     "Dispatchable action names, optionally narrowed by a substring filter."},
    {"ui_action", "debug.action",
     "Dispatch an action by name down a window's focus chain, exactly as its keybinding would."},
    {"ui_key", "debug.key", ""},
    {"ui_type", "debug.type", "Type text into whatever holds focus. Newlines land as enter."},
    {"ui_click", "debug.click",
     R"(Click at window-local logical coordinates. count 2 or 3 makes it a double or triple click; modifiers like {"ctrl": true} ride along for modified clicks.)"},
    {"ui_hover", "debug.hover",
     "Move the mouse to a point without pressing anything, for hover styles and tooltips."},
    {"ui_scroll", "debug.scroll",
     "Scroll at a point. dx/dy are wheel lines, positive y scrolling content up as a wheel-up "
     "does."},
}};

Json typed(const char* type) {
    return Json{{"type", type}};
}

Json described(const char* type, const char* description) {
    Json s = typed(type);
    s["description"] = description;
    return s;
}

// Shared by the tools that can aim at a window. None of them lists it as required, so leaving it
// out is valid.
Json window_property() {
    return described("integer", "Window id from ui_windows; defaults to the active window.");
}
Json coordinate() {
    return described("number", "Window-local logical pixels.");
}

// Leaves required out when nothing is mandatory, as for ui_actions, whose filter may be omitted.
Json schema(std::initializer_list<std::pair<const char*, Json>> properties,
            std::initializer_list<const char*> required = {}) {
    Json s = Json::object();
    s["type"] = "object";
    s["properties"] = Json::object();
    for (const auto& [name, property] : properties) s["properties"][name] = property;
    if (required.size() != 0) {
        Json r = Json::array();
        for (const char* name : required) r.push_back(name);
        s["required"] = r;
    }
    return s;
}

// ui_windows and ui_panels have no branch and get the empty object schema at the end.
Json input_schema(std::string_view name) {
    if (name == "ui_actions") return schema({{"filter", typed("string")}});
    if (name == "ui_action") {
        // Has no type on purpose of the schema: without one, JSON Schema accepts any value, and
        // the payload's shape depends on the action.
        Json data = Json::object();
        data["description"] = "Payload for actions that carry one, as a keymap entry would.";
        return schema({{"name", typed("string")}, {"data", data}, {"window", window_property()}},
                      {"name"});
    }
    if (name == "ui_key")
        return schema({{"keys", typed("string")}, {"window", window_property()}}, {"keys"});
    if (name == "ui_type")
        return schema({{"text", typed("string")}, {"window", window_property()}}, {"text"});
    if (name == "ui_click") {
        Json button = typed("string");
        button["enum"] = Json::array({"left", "right", "middle"});
        Json count = typed("integer");
        // Bounds for single, double and triple clicks. They are stated for the client; call_tool
        // forwards the arguments without comparing them.
        count["minimum"] = 1;
        count["maximum"] = 3;
        return schema({{"x", coordinate()},
                       {"y", coordinate()},
                       {"button", button},
                       {"count", count},
                       {"modifiers", typed("object")},
                       {"window", window_property()}},
                      {"x", "y"});
    }
    if (name == "ui_hover")
        return schema({{"x", coordinate()}, {"y", coordinate()}, {"window", window_property()}},
                      {"x", "y"});
    if (name == "ui_scroll")
        return schema({{"x", coordinate()},
                       {"y", coordinate()},
                       {"dx", typed("number")},
                       {"dy", typed("number")},
                       {"window", window_property()}},
                      {"x", "y"});
    return schema({});
}

// The text for ui_key is joined with kToolkit at run time, which a string_view in the constant
// table could not hold, so this returns an owned string for all tools.
std::string description(const UiTool& tool) {
    if (tool.name != "ui_key") return std::string(tool.description);
    return "Send keystrokes in " + std::string(kToolkit) +
           R"( keymap syntax, space separated: "ctrl-comma", "escape", "cmd-shift-p enter". Answers per stroke with whether anything handled it.)";
}

}  // namespace

// Rows have the same three members as those of mcp_tool_catalog, so a session started with --dev
// can append them to that list directly.
Json mcp_ui_tool_catalog() {
    Json tools = Json::array();
    for (const auto& tool : kTools) {
        Json t = Json::object();
        t["name"] = tool.name;
        t["description"] = description(tool);
        t["inputSchema"] = input_schema(tool.name);
        tools.push_back(std::move(t));
    }
    return tools;
}

// The match is exact and includes the prefix: "ui_click" gives "debug.click", while "click" gives
// nullopt, which call_tool reports as an unknown tool.
std::optional<std::string_view> ui_tool_method(std::string_view name) {
    for (const auto& tool : kTools)
        if (tool.name == name) return tool.method;
    return std::nullopt;
}

}  // namespace zyv::mcp
