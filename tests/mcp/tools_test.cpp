/*
 * Checks how a tool call travels from its name and JSON arguments to a request, and how the answer
 * is trimmed on the way back. build_tool_request yields a ToolPlan that holds a ToolRequest, an
 * ArgumentError or NotAStandardTool, and a table of calls covers the first two. Both catalogues
 * are compared with JSON fixtures, while interface tools are mapped separately by ui_tool_method.
 * The tests share only read_fixture and keep no state between them, so they can run in any order.
 */
#include "mcp/tools.h"
#include "mcp/ui_tools.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace zyv::mcp {
namespace {

// Looks the file up under ZYV_SOURCE_DIR. A file that cannot be opened leaves `text` empty, so the
// parser is then handed an empty string and the trouble shows at the parse, not at the open.
Json read_fixture(const char* name) {
    std::ifstream in(std::string(ZYV_SOURCE_DIR) + "/tests/mcp/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

TEST(Tools, CatalogueMatchesTheReferenceExactly) {
    Json expected = read_fixture("standard_tools.json");
    Json catalogue = mcp_tool_catalog();
    // Stops before the loop when the count is off. Entries are paired by index, so adding,
    // removing or moving a tool means changing the fixture too, and this number whenever the count
    // changes.
    ASSERT_EQ(catalogue.size(), 14u);
    // Compared as text, so member order counts as well.
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        EXPECT_EQ(catalogue[i].dump(), expected[i].dump()) << expected[i]["name"];
}

TEST(Tools, InterfaceCatalogueMatchesTheReferenceExactly) {
    Json expected = read_fixture("ui_tools.json");
    Json catalogue = mcp_ui_tool_catalog();
    // The same nine tools, by count, as the route table in the next test, so a new interface tool
    // needs an entry in both places.
    ASSERT_EQ(catalogue.size(), 9u);
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        EXPECT_EQ(catalogue[i].dump(), expected[i].dump()) << expected[i]["name"];
}

TEST(Tools, EachInterfaceToolCallsOneDebugMethod) {
    const std::pair<const char*, const char*> routes[] = {
        {"ui_windows", "debug.windows"}, {"ui_panels", "debug.panels"},
        {"ui_actions", "debug.actions"}, {"ui_action", "debug.action"},
        {"ui_key", "debug.key"},         {"ui_type", "debug.type"},
        {"ui_click", "debug.click"},     {"ui_hover", "debug.hover"},
        {"ui_scroll", "debug.scroll"},
    };
    for (const auto& [tool, method] : routes) EXPECT_EQ(ui_tool_method(tool), method) << tool;
    // Near misses show that the whole name must match: the bare prefix, another case, a trailing
    // space and a name without the prefix all give nullopt.
    for (const char* name : {"ui_", "ui_foo", "UI_windows", "ui_windows ", "windows", "ui_Windows"})
        EXPECT_EQ(ui_tool_method(name), std::nullopt) << name;
}

// One row of the call table. `plugin` is compared only when a request is expected, so its value in
// an argument error row has no effect.
struct RequestCase {
    std::string tool;
    std::string arguments;
    std::string method;  // empty: an argument error
    std::string params;  // compact JSON; the error text for an argument error
    bool plugin;
};

TEST(Tools, EachCallBecomesOneRequest) {
    // Expected for three kinds of bad call: a word in the wrong case (Play), an action that is not
    // a string (3), and arguments that are not an object ([1]).
    const std::string transport_usage = "transport takes an action: toggle, play, pause, next, prev, or stop";
    const std::string items_usage =
        "add_to_queue takes items: paths, station stream URLs, or source|path keys from search_library";
    // Arguments are treated in one of three ways. Tools that need none drop whatever came, so
    // [1,2] becomes {}. Others pick known members in a fixed order: {"b":12.5,"a":10} becomes
    // {"a":10.0,"b":12.5}, with the whole number turned into a floating one. The rest pass
    // everything on unchanged, even [] for start_task. An unusable optional member is dropped
    // without an error: a limit of 0 stays, but -5, 2.5 and "20" vanish. For stop_task the plugin
    // flag follows the presence of `job`, even when it is null.
    const RequestCase cases[] = {
        {"now_playing", R"({"x":1})", "transport.status", "{}", false},
        {"now_playing", "[1,2]", "transport.status", "{}", false},
        {"transport", R"({"action":"next","extra":true})", "transport.next", "{}", false},
        {"transport", R"({"action":"toggle"})", "transport.toggle", "{}", false},
        {"transport", R"({"action":"Play"})", "", transport_usage, false},
        {"transport", R"({"action":3})", "", transport_usage, false},
        {"transport", "[1]", "", transport_usage, false},
        {"ab_repeat", R"({"action":"mark"})", "transport.ab", R"({"action":"mark"})", false},
        {"ab_repeat", R"({"action":"clear","a":1})", "transport.ab", R"({"action":"clear"})", false},
        {"ab_repeat", R"({"action":"set","b":12.5,"a":10})", "transport.ab", R"({"a":10.0,"b":12.5})", false},
        {"ab_repeat", R"({"action":"set","a":-3,"b":1})", "transport.ab", R"({"a":-3.0,"b":1.0})", false},
        {"ab_repeat", R"({"action":"set","a":10})", "", "ab_repeat set takes a and b in track seconds", false},
        {"ab_repeat", R"({"action":"set","a":"10","b":12})", "", "ab_repeat set takes a and b in track seconds", false},
        {"ab_repeat", R"({"action":"loop"})", "", "ab_repeat takes an action: mark, clear, or set", false},
        {"ab_repeat", R"({})", "", "ab_repeat takes an action: mark, clear, or set", false},
        {"search_library", R"({"query":"abba","limit":20})", "library.search", R"({"query":"abba","limit":20})", false},
        {"search_library", R"({"limit":0,"query":"a"})", "library.search", R"({"query":"a","limit":0})", false},
        {"search_library", R"({"query":"a","limit":-5})", "library.search", R"({"query":"a"})", false},
        {"search_library", R"({"query":"a","limit":2.5})", "library.search", R"({"query":"a"})", false},
        {"search_library", R"({"query":"a","limit":"20"})", "library.search", R"({"query":"a"})", false},
        {"search_library", R"({"limit":5})", "", "search_library takes a query", false},
        {"get_queue", "null", "queue.list", "{}", false},
        {"add_to_queue", R"({"items":[1,"a"]})", "queue.add", R"({"paths":[1,"a"]})", false},
        {"add_to_queue", R"({"mode":"later","items":["/m"]})", "queue.add", R"({"paths":["/m"],"mode":"later"})", false},
        {"add_to_queue", R"({"items":["/m"],"mode":4})", "queue.add", R"({"paths":["/m"]})", false},
        {"add_to_queue", R"({"items":[]})", "", "add_to_queue takes at least one item", false},
        {"add_to_queue", R"({"items":"/m"})", "", items_usage, false},
        {"rescan_library", "{}", "library.rescan", "{}", false},
        {"get_tasks", "{}", "tasks.status", "{}", false},
        {"start_task", R"({"pass":"tempo","retry_refused":true})", "tasks.start",
         R"({"pass":"tempo","retry_refused":true})", false},
        {"start_task", "[]", "tasks.start", "[]", false},
        {"stop_task", R"({"pass":"tempo"})", "tasks.stop", R"({"pass":"tempo"})", false},
        {"stop_task", R"({"job":0})", "tasks.stop", R"({"job":0})", true},
        {"stop_task", R"({"job":null})", "tasks.stop", R"({"job":null})", true},
        {"plugins", R"({"x":1})", "plugins.list", "{}", true},
        {"plugin_browse", R"([1,"x"])", "plugins.browse", R"([1,"x"])", true},
        {"plugin_browse", R"({"source":"s","zzz":1})", "plugins.browse", R"({"source":"s","zzz":1})", true},
        {"plugin_search", R"({"query":"q"})", "plugins.search", R"({"query":"q"})", true},
        {"plugin_search", R"({"source":"s"})", "", "plugin_search takes a source and a query", false},
        {"plugin_action", R"({"source":"s","action":"a"})", "plugins.action", R"({"source":"s","action":"a"})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool + " " + c.arguments);
        ToolPlan plan = build_tool_request(c.tool, Json::parse(c.arguments));
        if (c.method.empty()) {
            // Must be an ASSERT, because std::get on the wrong alternative would throw. It also
            // ends the whole test, so rows after a mismatch are not run.
            ASSERT_TRUE(std::holds_alternative<ArgumentError>(plan));
            EXPECT_EQ(std::get<ArgumentError>(plan).text, c.params);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<ToolRequest>(plan));
        const auto& req = std::get<ToolRequest>(plan);
        EXPECT_EQ(req.method, c.method);
        EXPECT_EQ(dump_compact(req.params), c.params);
        EXPECT_EQ(req.plugin, c.plugin);
    }
}

// ui_windows belongs here as well: interface tools are not standard tools, and their names resolve
// through ui_tool_method instead.
TEST(Tools, UnknownNamesAreNotStandardTools) {
    for (const char* name : {"", "Now_playing", "ui_windows", "hello", "transport "})
        EXPECT_TRUE(std::holds_alternative<NotAStandardTool>(build_tool_request(name, Json::object()))) << name;
}

TEST(Tools, PluginJobsAreHiddenOnlyWhenPluginsAreNotAllowed) {
    Json answer = Json::parse(R"({"acoustic":{"running":false},"romanize":{},"plugin_jobs":[{"job":0}]})");
    EXPECT_EQ(dump_compact(filter_tool_answer("get_tasks", answer, false)), R"({"acoustic":{"running":false},"romanize":{}})");
    EXPECT_EQ(filter_tool_answer("get_tasks", answer, true), answer);
    // The same answer under another tool name keeps its plugin_jobs, so the filter goes by tool
    // and not just by member.
    EXPECT_EQ(filter_tool_answer("get_queue", answer, false), answer);
    // An answer that is not an object comes back as it was.
    EXPECT_EQ(filter_tool_answer("get_tasks", Json::array({1}), false), Json::array({1}));
}

// The decision is made per method, not per prefix: transport.status is read-only while
// transport.next is not, and plugins.browse is while plugins.action is not. A new method needs a
// row in one of the two lists.
TEST(Tools, OnlyMethodsThatChangeNothingAreReadOnly) {
    for (const char* m : {"ai.status", "transport.status", "queue.list", "library.search", "tasks.status",
                          "plugins.list", "plugins.browse", "plugins.search"})
        EXPECT_TRUE(is_read_only_method(m)) << m;
    for (const char* m : {"transport.toggle", "transport.next", "transport.ab", "queue.add", "library.rescan",
                          "tasks.start", "tasks.stop", "plugins.action"})
        EXPECT_FALSE(is_read_only_method(m)) << m;
}

}  // namespace
}  // namespace zyv::mcp
