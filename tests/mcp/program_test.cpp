// zyv-mcp as an MCP client starts it, against a stand-in for zyv's socket.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fake_zyv.h"
#include "mcp_process.h"
#include "support/scratch_folder.h"

namespace zyv::mcp {
namespace {

using testing::FakeJson;
using testing::FakeZyv;
using testing::McpProcess;

// Pastes its parts in without escaping, so the tool must need no escapes and the arguments must
// already be JSON. Empty arguments leave the key out altogether, which is not the same as passing
// "null". For example, call_line(1, "get_queue") gives
// {"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"get_queue"}}.
std::string call_line(int id, const std::string& tool, const std::string& arguments = "") {
    std::string params = R"({"name":")" + tool + "\"";
    if (!arguments.empty()) params += R"(,"arguments":)" + arguments;
    return R"({"jsonrpc":"2.0","id":)" + std::to_string(id) + R"(,"method":"tools/call","params":)" + params + "}}";
}

// The tool result of an answer line: (isError, text).
std::pair<bool, std::string> tool_outcome(const std::optional<std::string>& line) {
    // A missing answer becomes a failure with its own text, so a comparison shows it instead of an
    // empty optional being dereferenced.
    if (!line) return {true, "<no answer>"};
    FakeJson answer = FakeJson::parse(*line);
    const FakeJson& result = answer["result"];
    // Successful results carry no isError, so its absence reads as false. The text is copied out
    // before the parsed answer goes away.
    return {result.value("isError", false), result["content"][0]["text"].get<std::string>()};
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(folder_.path().empty()); }
    void TearDown() override { zyv_.stop(); }
    std::string socket() const { return (folder_ / "zyv-ipc.sock").native(); }

    const test::ScratchFolder folder_{"zyv-mcp-prog-"};
    // Constructing it opens nothing; a test that wants a listener calls start().
    FakeZyv zyv_{folder_ / "zyv-ipc.sock"};
};

TEST_F(ProgramTest, SessionFraming) {
    McpProcess mcp({"--socket", socket()});
    // Lines that get no answer are followed by a ping, whose answer must come next.
    const std::string silent[] = {"", "   ", "\xe2\x80\x83\t", R"({"jsonrpc":"2.0","method":"ping"})",
                                  R"({"jsonrpc":"2.0","id":null,"method":"ping"})",
                                  R"([{"jsonrpc":"2.0","id":1,"method":"ping"}])",
                                  R"({"jsonrpc":"2.0","method":"notifications/initialized"})", "42"};
    int id = 100;
    for (const auto& line : silent) {
        SCOPED_TRACE(line);
        ASSERT_TRUE(mcp.send(line));
        // If the silent line had produced an answer, call() would return that one and the
        // comparison would fail. A fresh id for each ping keeps a late answer from matching the
        // next round.
        EXPECT_EQ(mcp.call(R"({"jsonrpc":"2.0","id":)" + std::to_string(id) + R"(,"method":"ping"})"),
                  R"({"jsonrpc":"2.0","id":)" + std::to_string(id) + R"(,"result":{}})");
        ++id;
    }
    // Requests may leave out jsonrpc, but answers always carry it. A number as id keeps its
    // digits, while an object as id is written anew, so 1e2 becomes 100.0 and the blanks vanish. A
    // trailing carriage return is accepted, other trailing text is a parse error. On initialize
    // the first two protocol versions are echoed; an unknown one, a number or none at all gets the
    // version the program prefers.
    const std::pair<std::string, std::string> answered[] = {
        {R"({"id":"a","method":"ping"})", R"({"jsonrpc":"2.0","id":"a","result":{}})"},
        // Ids come back as written, digits and all.
        {R"({"id":123456789012345678901234567890,"method":"ping"})",
         R"({"jsonrpc":"2.0","id":123456789012345678901234567890,"result":{}})"},
        {R"({"id":-0,"method":"frob"})",
         R"({"jsonrpc":"2.0","id":-0,"error":{"code":-32601,"message":"method not found: frob"}})"},
        {R"({"id": {"n": 1e2, "k": [ -0 ]},"method":"ping"})",
         R"({"jsonrpc":"2.0","id":{"n":100.0,"k":[-0]},"result":{}})"},
        {"{\"jsonrpc\":\"2.0\",\"id\":2,\"method\":\"ping\"}\r", R"({"jsonrpc":"2.0","id":2,"result":{}})"},
        {R"({"jsonrpc":"2.0","id":1,"method":"ping"} x)",
         R"({"jsonrpc":"2.0","id":null,"error":{"code":-32700,"message":"parse error"}})"},
        {R"({"jsonrpc":"2.0","id":7,"method":"hello"})",
         R"({"jsonrpc":"2.0","id":7,"error":{"code":-32601,"message":"method not found: hello"}})"},
        {R"({"jsonrpc":"2.0","id":7})", R"({"jsonrpc":"2.0","id":7,"error":{"code":-32601,"message":"method not found: "}})"},
        {R"({"jsonrpc":"2.0","id":7,"method":"ping"})", R"({"jsonrpc":"2.0","id":7,"result":{}})"},
        {R"({"jsonrpc":"2.0","id":3,"method":"initialize","params":{"protocolVersion":"2024-11-05"}})",
         R"({"jsonrpc":"2.0","id":3,"result":{"protocolVersion":"2024-11-05","capabilities":{"tools":{}},"serverInfo":{"name":"zyv","version":"1.32.0"}}})"},
        {R"({"jsonrpc":"2.0","id":4,"method":"initialize","params":{"protocolVersion":"2025-03-26"}})",
         R"({"jsonrpc":"2.0","id":4,"result":{"protocolVersion":"2025-03-26","capabilities":{"tools":{}},"serverInfo":{"name":"zyv","version":"1.32.0"}}})"},
        {R"({"jsonrpc":"2.0","id":5,"method":"initialize","params":{"protocolVersion":"2099-01-01"}})",
         R"({"jsonrpc":"2.0","id":5,"result":{"protocolVersion":"2025-06-18","capabilities":{"tools":{}},"serverInfo":{"name":"zyv","version":"1.32.0"}}})"},
        {R"({"jsonrpc":"2.0","id":6,"method":"initialize","params":{"protocolVersion":20241105}})",
         R"({"jsonrpc":"2.0","id":6,"result":{"protocolVersion":"2025-06-18","capabilities":{"tools":{}},"serverInfo":{"name":"zyv","version":"1.32.0"}}})"},
        {R"({"jsonrpc":"2.0","id":8,"method":"initialize"})",
         R"({"jsonrpc":"2.0","id":8,"result":{"protocolVersion":"2025-06-18","capabilities":{"tools":{}},"serverInfo":{"name":"zyv","version":"1.32.0"}}})"},
        {R"({"jsonrpc":"2.0","id":9,"method":"tools/call"})",
         R"({"jsonrpc":"2.0","id":9,"result":{"isError":true,"content":[{"type":"text","text":"no such tool: "}]}})"},
        {call_line(10, "ui_windows"),
         R"x({"jsonrpc":"2.0","id":10,"result":{"isError":true,"content":[{"type":"text","text":"no such tool: ui_windows (the ui_ tools need zyv-mcp started with --dev)"}]}})x"},
        {call_line(11, "play_it"),
         R"({"jsonrpc":"2.0","id":11,"result":{"isError":true,"content":[{"type":"text","text":"no such tool: play_it"}]}})"},
    };
    // All cases share one process, so a parse error or an unknown method in the middle must leave
    // the session usable for the next line.
    for (const auto& [line, expected] : answered) {
        SCOPED_TRACE(line);
        EXPECT_EQ(mcp.call(line), expected);
    }
    // 127 levels parse, 128 do not.
    EXPECT_EQ(mcp.call(R"({"id":1,"method":"ping","params":)" + std::string(126, '[') + std::string(126, ']') + "}"),
              R"({"jsonrpc":"2.0","id":1,"result":{}})");
    // The request object is itself a level, so 127 arrays make 128, while the 126 above made 127.
    // The answer has a null id although the line contains one.
    EXPECT_EQ(mcp.call(R"({"id":1,"method":"ping","params":)" + std::string(127, '[') + std::string(127, ']') + "}"),
              R"({"jsonrpc":"2.0","id":null,"error":{"code":-32700,"message":"parse error"}})");
    // No tool call has touched the socket: nothing listens there and nothing failed.
    mcp.close_input();
    EXPECT_EQ(mcp.wait_exit(), 0);
}

// A NUL byte ends nothing early and a byte-order mark is no blank: both are
// parse errors. Half a surrogate pair, as JavaScript sends it, is read as
// U+FFFD, so the call gets its answer under its own id.
TEST_F(ProgramTest, NulBytesByteOrderMarksAndLoneSurrogates) {
    zyv_.start();
    McpProcess mcp({"--socket", socket()});
    const std::string parse_error =
        R"({"jsonrpc":"2.0","id":null,"error":{"code":-32700,"message":"parse error"}})";
    const std::string ping = R"({"jsonrpc":"2.0","id":1,"method":"ping"})";
    // The length is given because a NUL in a plain literal would end the string there and never
    // reach the program.
    EXPECT_EQ(mcp.call(ping + std::string("\0", 1) + "x"), parse_error);
    EXPECT_EQ(mcp.call(ping + std::string("\0", 1)), parse_error);
    EXPECT_EQ(mcp.call("\xEF\xBB\xBF" + ping), parse_error);
    EXPECT_EQ(
        mcp.call(call_line(2, "search_library", R"({"query":"a\ud800b"})")),
        R"({"jsonrpc":"2.0","id":2,"result":{"content":[{"type":"text","text":"{\n  \"called\": \"library.search\"\n}"}]}})");
    // The literal is split after \xBD, since a b directly behind it would be read as part of the
    // hex escape.
    EXPECT_EQ(zyv_.requests().back().request["params"]["query"],
              "a\xEF\xBF\xBD"
              "b");
}

TEST_F(ProgramTest, InvalidUtf8EndsTheSession) {
    McpProcess mcp({"--socket", socket()});
    // The byte \xff cannot occur in UTF-8. Unlike a parse error, it gets no answer and ends the
    // program with status 0, although its input is still open.
    ASSERT_TRUE(mcp.send("{\"id\":1,\"method\":\"\xff\"}"));
    EXPECT_EQ(mcp.wait_exit(), 0);
    EXPECT_EQ(mcp.remaining_output(), "");
}

TEST_F(ProgramTest, CommandLine) {
    {
        // The value of --data-dir must be an argument of its own, so the form with an equals sign
        // is unknown. The usage error goes to standard error and leaves standard output, which
        // carries the protocol, empty.
        McpProcess mcp({"--dev", "--data-dir=/d"});
        EXPECT_EQ(mcp.wait_exit(), 2);
        EXPECT_EQ(mcp.error_output(), "zyv-mcp: unknown argument --data-dir=/d; takes --socket, --data-dir, or --dev\n");
        EXPECT_EQ(mcp.remaining_output(), "");
    }
    {
        // HOME is the whole environment here and names no existing folder. That must not matter as
        // long as no tool is called: the program ends quietly when its input closes.
        McpProcess mcp({}, {"HOME=/nonexistent-home"});
        mcp.close_input();
        EXPECT_EQ(mcp.wait_exit(), 0);
        EXPECT_EQ(mcp.remaining_output(), "");
        EXPECT_EQ(mcp.error_output(), "");
    }
    // The data folder decides the socket: the tool call reaches a zyv there.
    zyv_.start();
    // For this data folder the program looks in XDG_RUNTIME_DIR for a socket whose name has a
    // suffix, the one given by the rename below.
    McpProcess mcp({"--data-dir", "/home/user/.local/share/zyv"},
                   {"XDG_RUNTIME_DIR=" + folder_.path().native(), "HOME=/nowhere"});
    std::filesystem::rename(socket(), folder_ / "zyv-ipc-f9dc3f961adeab2c.sock");
    auto [failed, text] = tool_outcome(mcp.call(call_line(1, "get_queue")));
    EXPECT_FALSE(failed) << text;
}

// The params are compared as compact text, so key order and the form of numbers count. Empty
// arguments mean that the call is sent without any.
struct ToolCase {
    std::string tool;
    std::string arguments;
    std::string method;
    std::string params;
};

TEST_F(ProgramTest, EachToolCallBecomesOneSocketCall) {
    zyv_.start();
    // This answer has keys out of alphabetical order and a null, to show that the result text
    // keeps both.
    zyv_.set_answer("queue.list", {{"result", FakeJson::parse(R"({"entries":[],"cursor":null,"queue_rev":3})")}});
    McpProcess mcp({"--socket", socket()});
    // Most arguments pass through as they are, even a key such as x or an array where an object is
    // usual. The exceptions are transport, whose action becomes part of the method name;
    // ab_repeat, which drops the action and sends 10 as 10.0; and add_to_queue, whose items are
    // sent as paths. Missing arguments become {}.
    const ToolCase cases[] = {
        {"now_playing", "", "transport.status", "{}"},
        {"transport", R"({"action":"pause"})", "transport.pause", "{}"},
        {"ab_repeat", R"({"action":"set","a":10,"b":12.5})", "transport.ab", R"({"a":10.0,"b":12.5})"},
        {"search_library", R"({"query":"abba","limit":20})", "library.search", R"({"query":"abba","limit":20})"},
        {"get_queue", "", "queue.list", "{}"},
        {"add_to_queue", R"({"items":["/m/a.flac"],"mode":"next"})", "queue.add",
         R"({"paths":["/m/a.flac"],"mode":"next"})"},
        {"rescan_library", "", "library.rescan", "{}"},
        {"get_tasks", "", "tasks.status", "{}"},
        {"start_task", R"({"pass":"tempo","x":[1]})", "tasks.start", R"({"pass":"tempo","x":[1]})"},
        {"stop_task", R"({"job":0})", "tasks.stop", R"({"job":0})"},
        {"plugins", "", "plugins.list", "{}"},
        {"plugin_browse", R"(["odd"])", "plugins.browse", R"(["odd"])"},
        {"plugin_search", R"({"source":"plugin:x","query":"q"})", "plugins.search", R"({"source":"plugin:x","query":"q"})"},
        {"plugin_action", R"({"source":"x","action":"like","items":["k"]})", "plugins.action",
         R"({"source":"x","action":"like","items":["k"]})"},
    };
    int id = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        // Forgets earlier requests, so the counts below cover this call alone.
        zyv_.clear();
        auto [failed, text] = tool_outcome(mcp.call(call_line(id++, c.tool, c.arguments)));
        EXPECT_FALSE(failed) << text;
        auto got = zyv_.requests();
        // The id was already incremented above, so 2 means the first case, with hello, ai.status
        // and the call itself; later cases have only the last two.
        ASSERT_EQ(got.size(), id == 2 ? 3u : 2u);  // hello only on the first call
        // The second to last request is the status query that goes ahead of every call, so the
        // switches are read afresh each time.
        const FakeJson& status = got[got.size() - 2].request;
        EXPECT_EQ(status.dump(), R"({"jsonrpc":"2.0","id":)" + std::to_string(status["id"].get<int>()) +
                                     R"(,"method":"ai.status","params":{}})");
        const FakeJson& sent = got.back().request;
        EXPECT_EQ(sent["method"], c.method);
        EXPECT_EQ(sent["params"].dump(), c.params);
        if (c.method == "queue.list") {
            // The text is the result as JSON indented by two spaces.
            EXPECT_EQ(text, "{\n  \"entries\": [],\n  \"cursor\": null,\n  \"queue_rev\": 3\n}");
        } else {
            EXPECT_EQ(text, "{\n  \"called\": \"" + c.method + "\"\n}");
        }
    }
    // Hello took number 1 and each of the 14 cases two more, so the last number is 2 * 14 + 1 =
    // 29. A reconnect in between would have started the count again.
    EXPECT_EQ(zyv_.connections(), 1);
    // Request numbers run on over the one connection.
    EXPECT_EQ(zyv_.requests().back().request["id"], 2 * 14 + 1);
}

TEST_F(ProgramTest, ArgumentErrorsSendNothing) {
    zyv_.start();
    McpProcess mcp({"--socket", socket()});
    // Action names are case-sensitive, so "Play" is refused. An empty items list, a missing b and
    // an array in place of the arguments object are refused as well, each with a text that says
    // what the tool takes.
    const std::pair<std::string, std::string> cases[] = {
        {call_line(1, "transport", R"({"action":"Play"})"), "transport takes an action: toggle, play, pause, next, prev, or stop"},
        {call_line(2, "search_library", R"({"limit":3})"), "search_library takes a query"},
        {call_line(3, "add_to_queue", R"({"items":[]})"), "add_to_queue takes at least one item"},
        {call_line(4, "ab_repeat", R"({"action":"set","a":1})"), "ab_repeat set takes a and b in track seconds"},
        {call_line(5, "plugin_search", R"({"source":"s"})"), "plugin_search takes a source and a query"},
        {call_line(6, "transport", "[1]"), "transport takes an action: toggle, play, pause, next, prev, or stop"},
    };
    for (const auto& [line, text] : cases) EXPECT_EQ(tool_outcome(mcp.call(line)), std::make_pair(true, text));
    // The arguments are checked before the program connects, so not even hello may have arrived.
    EXPECT_TRUE(zyv_.requests().empty());
    EXPECT_EQ(zyv_.connections(), 0);
}

struct GateCase {
    std::string status;
    std::string tool;
    std::string arguments;
    std::string refusal;  // empty: the call goes through
};

TEST_F(ProgramTest, AccessGate) {
    const std::string ai_off =
        "AI features are switched off in zyv. Turn on \"Enable AI Features\" at the top of Settings > Application to let MCP clients in.";
    const std::string mcp_off =
        "The MCP server is switched off in zyv. Turn on \"Enable MCP Server\" on the Settings > MCP page to let clients in.";
    const std::string plugins_off =
        "MCP clients can't reach plugins in zyv. Turn on \"Let MCP Clients Use Plugins\" on the Settings > MCP page to let them.";
    // Only a literal true switches something on: 1, "yes", a missing key and an array in place of
    // the object all count as off. The AI switch is reported first, so a status with both it and
    // the MCP switch off names only that one. With plugins off, stop_task is refused for a job but
    // allowed for a pass.
    const GateCase cases[] = {
        {R"({"enabled":false,"mcp":false,"plugins":true})", "now_playing", "", ai_off},
        {R"({"enabled":1,"mcp":true,"plugins":true})", "now_playing", "", ai_off},
        {R"([true,true,true])", "now_playing", "", ai_off},
        {R"({"enabled":true,"mcp":"yes","plugins":true})", "now_playing", "", mcp_off},
        {R"({"enabled":true,"mcp":true,"plugins":false})", "now_playing", "", ""},
        {R"({"enabled":true,"mcp":true,"plugins":false})", "plugin_search", R"({"query":"q"})", plugins_off},
        {R"({"enabled":true,"mcp":true})", "plugins", "", plugins_off},
        {R"({"enabled":true,"mcp":true,"plugins":false})", "stop_task", R"({"job":3})", plugins_off},
        {R"({"enabled":true,"mcp":true,"plugins":false})", "stop_task", R"({"pass":"tempo"})", ""},
        {R"({"enabled":true,"mcp":true,"plugins":true})", "stop_task", R"({"job":3})", ""},
    };
    zyv_.start();
    McpProcess mcp({"--socket", socket()});
    int id = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status + " " + c.tool);
        // The switches change while the program runs, and each call must follow the new state
        // without a reconnect.
        zyv_.set_status(FakeJson::parse(c.status));
        zyv_.clear();
        auto [failed, text] = tool_outcome(mcp.call(call_line(id++, c.tool, c.arguments)));
        EXPECT_EQ(failed, !c.refusal.empty()) << text;
        if (!c.refusal.empty()) {
            EXPECT_EQ(text, c.refusal);
            // calls() leaves out hello and ai.status, so an empty list means the refused method
            // was never sent.
            EXPECT_TRUE(zyv_.calls().empty());
        } else {
            EXPECT_EQ(zyv_.calls().size(), 1u);
        }
    }
    EXPECT_EQ(zyv_.connections(), 1);  // refusals keep the connection
}

TEST_F(ProgramTest, InterfaceToolsNeedDev) {
    zyv_.start();
    McpProcess mcp({"--socket", socket()});
    const auto hint = [](const std::string& name) {
        return "no such tool: " + name + " (the ui_ tools need zyv-mcp started with --dev)";
    };
    // The hint depends on nothing but the exact prefix ui_, so it also appears for names that no
    // tool has and for the bare prefix, but not for another case or without the underscore.
    const std::pair<std::string, std::string> cases[] = {
        {"ui_windows", hint("ui_windows")},
        {"ui_nothing", hint("ui_nothing")},
        {"ui_", hint("ui_")},
        {"UI_windows", "no such tool: UI_windows"},
        {"ui", "no such tool: ui"},
    };
    int id = 1;
    for (const auto& [tool, text] : cases)
        EXPECT_EQ(tool_outcome(mcp.call(call_line(id++, tool, "{}"))), std::make_pair(true, text))
            << tool;
    EXPECT_EQ(zyv_.connections(), 0) << "not even ai.status was asked";
    auto listed = FakeJson::parse(*mcp.call(R"({"jsonrpc":"2.0","id":50,"method":"tools/list"})"));
    // Without --dev the nine interface tools are left out of the list, so clients are not offered
    // what they cannot call.
    EXPECT_EQ(listed["result"]["tools"].size(), 14u);
}

TEST_F(ProgramTest, InterfaceToolsForwardTheirArgumentsUnchanged) {
    zyv_.start();
    // Plugins are off for the whole test, to show that the interface tools do not depend on that
    // switch.
    zyv_.set_status({{"enabled", true}, {"mcp", true}, {"plugins", false}});
    zyv_.set_answer("debug.hover", {{"result", nullptr}});
    zyv_.set_answer("debug.click", {{"error",
                                     {{"code", -32602},
                                      {"message",
                                       "invalid params: takes {\"x\": px, \"y\": px} in "
                                       "window-local logical pixels"}}}});
    McpProcess mcp({"--dev", "--socket", socket()});
    // Whatever JSON stands as arguments is sent on untouched: null, an array, a string, unknown
    // keys and a count of 7. Only absent arguments are replaced, by {}. Judging them is left to
    // zyv, as the refused click shows.
    const ToolCase cases[] = {
        {"ui_windows", "", "debug.windows", "{}"},
        {"ui_windows", "null", "debug.windows", "null"},
        {"ui_panels", "[1,2]", "debug.panels", "[1,2]"},
        {"ui_actions", R"({"filter":"Settings"})", "debug.actions", R"({"filter":"Settings"})"},
        {"ui_action", R"({"name":"zyv::OpenSettings","data":{"a":[1]}})", "debug.action",
         R"({"name":"zyv::OpenSettings","data":{"a":[1]}})"},
        {"ui_key", R"({"keys":"escape","window":3})", "debug.key",
         R"({"keys":"escape","window":3})"},
        {"ui_type", R"("text")", "debug.type", R"("text")"},
        {"ui_scroll", R"({"x":1,"y":2,"dy":-3})", "debug.scroll", R"({"x":1,"y":2,"dy":-3})"},
        {"ui_hover", R"({"x":1.5,"y":2})", "debug.hover", R"({"x":1.5,"y":2})"},
        {"ui_click", R"({"x":10,"y":20,"count":7,"extra":{"z":true}})", "debug.click",
         R"({"x":10,"y":20,"count":7,"extra":{"z":true}})"},
    };
    int id = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool + " " + c.arguments);
        zyv_.clear();
        auto [failed, text] = tool_outcome(mcp.call(call_line(id++, c.tool, c.arguments)));
        const auto calls = zyv_.calls();
        ASSERT_EQ(calls.size(), 1u) << "the plugin switch does not matter here";
        const FakeJson sent = zyv_.requests().back().request;
        EXPECT_EQ(sent["method"], c.method);
        EXPECT_EQ(sent["params"].dump(), c.params);
        if (c.method == "debug.hover") {
            // A null result is a success and appears as the text null.
            EXPECT_EQ(std::make_pair(failed, text), std::make_pair(false, std::string("null")));
        } else if (c.method == "debug.click") {
            EXPECT_EQ(
                std::make_pair(failed, text),
                std::make_pair(true, std::string("invalid params: takes {\"x\": px, \"y\": px} in "
                                                 "window-local logical pixels (-32602)")));
        } else {
            EXPECT_EQ(std::make_pair(failed, text),
                      std::make_pair(false, "{\n  \"called\": \"" + c.method + "\"\n}"));
        }
    }
    // With --dev the hint would be pointless, so an unknown ui_ name gets the plain message. Tool
    // names are case-sensitive here too.
    for (const char* unknown : {"ui_foo", "ui_", "ui_Windows"})
        EXPECT_EQ(tool_outcome(mcp.call(call_line(id++, unknown))),
                  std::make_pair(true, std::string("no such tool: ") + unknown));

    auto listed = FakeJson::parse(*mcp.call(R"({"jsonrpc":"2.0","id":50,"method":"tools/list"})"));
    const FakeJson& tools = listed["result"]["tools"];
    ASSERT_EQ(tools.size(), 23u);
    const char* last[] = {"ui_windows", "ui_panels", "ui_actions", "ui_action", "ui_key",
                          "ui_type",    "ui_click",  "ui_hover",   "ui_scroll"};
    // The interface tools follow the 14 ordinary ones, at indexes 14 to 22 and in this order.
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(tools[14 + i]["name"], last[i]);
    EXPECT_EQ(tools[0]["name"], "now_playing");
}

TEST_F(ProgramTest, PluginJobsFollowThePermission) {
    zyv_.start();
    zyv_.set_answer("tasks.status",
                    {{"result", FakeJson::parse(R"({"acoustic":{"running":false},"plugin_jobs":[{"job":0}]})")}});
    McpProcess mcp({"--socket", socket()});
    auto allowed = tool_outcome(mcp.call(call_line(1, "get_tasks")));
    EXPECT_NE(allowed.second.find("plugin_jobs"), std::string::npos);
    zyv_.set_status({{"enabled", true}, {"mcp", true}, {"plugins", false}});
    auto hidden = tool_outcome(mcp.call(call_line(2, "get_tasks")));
    EXPECT_EQ(hidden, std::make_pair(false, std::string("{\n  \"acoustic\": {\n    \"running\": false\n  }\n}")));
}

TEST_F(ProgramTest, AppErrorsAreToolErrors) {
    zyv_.start();
    zyv_.set_answer("library.rescan",
                    {{"error", {{"code", -32003}, {"message", "no answer from the app in time"}}}});
    zyv_.set_answer("queue.add", {{"error", {{"code", -32602}, {"message", "invalid params: paths are strings"}}}});
    McpProcess mcp({"--socket", socket()});
    EXPECT_EQ(tool_outcome(mcp.call(call_line(1, "rescan_library"))),
              std::make_pair(true, std::string("no answer from the app in time (-32003)")));
    // The type of an item is not checked before sending, so the number 1 reaches zyv, whose
    // refusal becomes the tool's text with the code in parentheses.
    EXPECT_EQ(tool_outcome(mcp.call(call_line(2, "add_to_queue", R"({"items":[1]})"))),
              std::make_pair(true, std::string("invalid params: paths are strings (-32602)")));
    // An error answer is an ordinary answer, so the connection is kept for the second call.
    EXPECT_EQ(zyv_.connections(), 1);
}

TEST_F(ProgramTest, WithoutZyvOnlyToolCallsFailAndALaterStartIsFound) {
    // Started before anything listens, which must not end the program.
    McpProcess mcp({"--socket", socket()});
    auto [failed, text] = tool_outcome(mcp.call(call_line(1, "now_playing")));
    EXPECT_TRUE(failed);
    EXPECT_EQ(text, "no zyv listening at " + socket() +
                        ": No such file or directory (os error 2). Is zyv running, and on this data directory?");
    // The failed tool call leaves the session working, and a ping needs no socket.
    EXPECT_EQ(mcp.call(R"({"id":2,"method":"ping"})"), R"({"jsonrpc":"2.0","id":2,"result":{}})");
    zyv_.start();
    EXPECT_FALSE(tool_outcome(mcp.call(call_line(3, "now_playing"))).first);
}

TEST_F(ProgramTest, RestartedZyvIsReconnectedWithoutAnError) {
    zyv_.start();
    McpProcess mcp({"--socket", socket()});
    EXPECT_FALSE(tool_outcome(mcp.call(call_line(1, "now_playing"))).first);
    zyv_.close_connection();
    auto [failed, text] = tool_outcome(mcp.call(call_line(2, "transport", R"({"action":"toggle"})")));
    EXPECT_FALSE(failed) << text;
    EXPECT_EQ(zyv_.connections(), 2);
    // Toggle appears once: sending it twice would undo the change.
    EXPECT_EQ(zyv_.calls(), (std::vector<std::string>{"transport.status", "transport.toggle"}));
    // The new connection starts its numbering again with hello.
    auto reqs = zyv_.requests();
    // The last three requests are hello, ai.status and the toggle, so hello is third from the end.
    EXPECT_EQ(reqs[reqs.size() - 3].request["method"], "hello");
    EXPECT_EQ(reqs[reqs.size() - 3].request["id"], 1);
}

TEST_F(ProgramTest, LostRequestsAreSentAgainOnlyWhenThatIsSafe) {
    zyv_.start();
    McpProcess mcp({"--socket", socket()});
    // A read-only method lost once is asked again on a new connection.
    zyv_.drop_on("queue.list");
    EXPECT_FALSE(tool_outcome(mcp.call(call_line(1, "get_queue"))).first);
    EXPECT_EQ(zyv_.calls(), (std::vector<std::string>{"queue.list", "queue.list"}));

    // Lost twice: zyv is gone for good.
    zyv_.clear();
    // Two drops use up the first attempt and its one repeat; the count of 2 below shows that there
    // is no third.
    zyv_.drop_on("queue.list", 2);
    EXPECT_EQ(tool_outcome(mcp.call(call_line(2, "get_queue"))),
              std::make_pair(true, std::string("zyv stopped answering; is it still running?")));
    EXPECT_EQ(zyv_.calls().size(), 2u);

    // A change that reached zyv is never sent twice.
    for (const auto& [tool, args, method] : {std::tuple{"add_to_queue", R"({"items":["/m/a.flac"]})", "queue.add"},
                                             std::tuple{"transport", R"({"action":"toggle"})", "transport.toggle"}}) {
        zyv_.clear();
        // The request is read and the connection closed without an answer, so the program cannot
        // tell whether the change was made and has to say so instead of trying again.
        zyv_.drop_on(method);
        EXPECT_EQ(tool_outcome(mcp.call(call_line(3, tool, args))),
                  std::make_pair(true, std::string("the connection broke after the request was sent; it may have "
                                                   "been carried out")));
        EXPECT_EQ(zyv_.calls(), (std::vector<std::string>{method}));
    }

    // A change whose write failed never reached zyv: it is sent on a new connection.
    zyv_.clear();
    zyv_.close_after_status();
    auto next = tool_outcome(mcp.call(call_line(4, "transport", R"({"action":"next"})")));
    EXPECT_FALSE(next.first) << next.second;
    // Recorded once, because the first attempt never arrived.
    EXPECT_EQ(zyv_.calls(), (std::vector<std::string>{"transport.next"}));
}

}  // namespace
}  // namespace zyv::mcp
