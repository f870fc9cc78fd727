/*
 * Drives the socket client against real Unix-domain sockets and checks the bytes it sends, how it
 * reads answers and what it reports when a connection fails. In most tests a background thread
 * plays the peer: it accepts one connection, records each request line and writes back prepared
 * bytes, the first of which normally answer the handshake. The test body connects, makes its calls
 * and compares the results with the script. One test runs the server from ipc/server.h instead, to
 * provoke a failed write, and the last goes through the session gate to check the choice between
 * several socket paths.
 */
#include "mcp/ipc_client.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "fake_zyv.h"
#include "ipc/server.h"
#include "mcp/session.h"
#include "support/scratch_folder.h"

namespace zyv::mcp {
namespace {

// One connection: for the n-th request line received it writes replies[n]
// verbatim; past the end of the script it closes the connection.
class ScriptedServer {
public:
    /// With `close_after_script` the connection is closed right after the last
    /// reply instead of at the next request.
    ScriptedServer(std::filesystem::path path, std::vector<std::string> replies, bool close_after_script = false)
        : path_(std::move(path)), replies_(std::move(replies)), close_after_script_(close_after_script) {
        // The socket is listening before the thread starts, so a client may connect as soon as the
        // constructor returns, even if accept has not run yet.
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, path_.c_str(), sizeof(addr.sun_path) - 1);
        ::unlink(path_.c_str());
        // An ASSERT cannot be used in a constructor, so a failed bind is recorded and construction
        // goes on.
        EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ::listen(fd_, 4);
        thread_ = std::thread([this] { run(); });
    }
    // Shutting down the listening socket wakes a thread still waiting in accept, but not one
    // waiting in recv on an open connection. That one ends when the client hangs up, so tests
    // declare the client after the server, which destroys it first.
    ~ScriptedServer() {
        ::shutdown(fd_, SHUT_RDWR);
        finish();
        ::close(fd_);
        ::unlink(path_.c_str());
    }
    /// Waits until the script has run and the connection is closed.
    void finish() {
        if (thread_.joinable()) thread_.join();
    }
    // Returns a copy, as the thread may still be appending. A line is recorded before its reply is
    // sent, so a client that has its reply can rely on finding the request here. The lines keep
    // their newline.
    std::vector<std::string> received() {
        std::lock_guard lock(mutex_);
        return received_;
    }

private:
    void run() {
        int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0) return;
        std::string buf;
        std::size_t n = 0;
        for (bool open = true; open;) {
            char chunk[4096];
            ssize_t got = ::recv(c, chunk, sizeof chunk, 0);
            if (got <= 0) break;
            buf.append(chunk, static_cast<std::size_t>(got));
            // One recv may bring several lines or part of one; what follows the last newline stays
            // in buf for the next read.
            for (auto nl = buf.find('\n'); open && nl != std::string::npos; nl = buf.find('\n')) {
                {
                    std::lock_guard lock(mutex_);
                    received_.push_back(buf.substr(0, nl + 1));
                }
                buf.erase(0, nl + 1);
                // The request past the end of the script is already recorded but gets no reply.
                // With an empty script that request is the handshake.
                if (n == replies_.size()) {
                    open = false;
                    break;
                }
                const std::string& r = replies_[n++];
                ::send(c, r.data(), r.size(), MSG_NOSIGNAL);
                // With a single reply, n is 1 after the handshake and the connection closes
                // without waiting for another request.
                if (close_after_script_ && n == replies_.size()) open = false;
            }
        }
        ::close(c);
    }

    std::filesystem::path path_;
    std::vector<std::string> replies_;
    bool close_after_script_;
    int fd_ = -1;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::string> received_;
};

// The newline is a separate literal because a raw string would keep \n as two characters. The
// handshake uses id 1, so a test's own calls start at 2.
const std::string kHelloOk = R"({"jsonrpc":"2.0","id":1,"result":{"name":"zyv","version":"1.32.0","protocol":1}})" "\n";

class ClientTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(scratch_.path().empty()); }

    const test::ScratchFolder scratch_{"zyv-mcp-client-"};
    std::filesystem::path path_ = scratch_ / "zyv.sock";
};

TEST_F(ClientTest, HandshakeLineAndRequestNumbers) {
    ScriptedServer server(path_, {kHelloOk, R"({"id":2,"result":1})" "\n", R"({"id":3,"result":2})" "\n"});
    auto c = ipc_connect(path_);
    ASSERT_TRUE(c.client) << c.error;
    // The parser turns z into U+0001, a quote, a backslash and a newline, which the client must
    // escape again. The keys are not in alphabetical order, so the expected line also shows that
    // their order is kept.
    Json params = Json::parse(R"({"z":"\u0001\"\\\n","a":1.5,"k":"é"})");
    EXPECT_EQ(*c.client->call("ai.status", Json::object()).result, Json(1));
    EXPECT_EQ(*c.client->call("x.y", params).result, Json(2));
    auto got = server.received();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], R"({"jsonrpc":"2.0","id":1,"method":"hello","params":{"protocol":1}})" "\n");
    EXPECT_EQ(got[1], R"({"jsonrpc":"2.0","id":2,"method":"ai.status","params":{}})" "\n");
    EXPECT_EQ(got[2], "{\"jsonrpc\":\"2.0\",\"id\":3,\"method\":\"x.y\",\"params\":{\"z\":\"\\u0001\\\"\\\\\\n\","
                      "\"a\":1.5,\"k\":\"é\"}}\n");
}

struct AnswerCase {
    std::string lines;  // what the server sends for the call
    bool ok;
    std::string result;  // compact JSON on success
    // Unused when ok is true; an empty message means that only the code is compared.
    RpcError error;
};

TEST_F(ClientTest, ReadsAnswersAndSkipsEverythingElse) {
    // The call is request 2, yet answers numbered 99 and 3 are accepted, so the id is not
    // compared. An error wins over a result, and an answer with neither counts as null. An error
    // that cannot be read as an integer code with a message becomes -32000 with its own JSON as
    // the text; 9223372036854775808 ends up there because it is one more than a signed 64-bit
    // integer holds.
    const AnswerCase cases[] = {
        {"{\"jsonrpc\":\"2.0\",\"method\":\"event.track\",\"params\":{}}\n{\"id\":2,\"result\":[1]}\n", true, "[1]", {}},
        {"42\n[1,2]\n\"s\"\nnull\n{\"id\":2,\"result\":\"x\"}\n", true, "\"x\"", {}},
        {"{\"id\":null,\"error\":{\"code\":-32700,\"message\":\"parse error: x\"}}\n", false, "",
         {-32700, "parse error: x"}},
        {"{\"id\":99,\"result\":true}\n", true, "true", {}},
        {"{\"id\":2,\"result\":1,\"error\":{\"code\":-32000,\"message\":\"both\"}}\n", false, "", {-32000, "both"}},
        {"{\"jsonrpc\":\"2.0\",\"id\":3}\n", true, "null", {}},
        {"{\"id\":2,\"error\":{\"code\":-32601,\"message\":\"m\",\"data\":{}}}\n", false, "", {-32601, "m"}},
        {"{\"id\":2,\"error\":[-32601,\"x\"]}\n", false, "", {-32601, "x"}},
        {"{\"id\":2,\"error\":{\"code\":1.5,\"message\":\"x\"}}\n", false, "",
         {-32000, R"({"code":1.5,"message":"x"})"}},
        {"{\"id\":2,\"error\":null}\n", false, "", {-32000, "null"}},
        {"{\"id\":2,\"error\":\"oops\"}\n", false, "", {-32000, "\"oops\""}},
        {"{\"id\":2,\"error\":{\"code\":9223372036854775808,\"message\":\"x\"}}\n", false, "",
         {-32000, R"({"code":9223372036854775808,"message":"x"})"}},
        {"\n", false, "", {kConnectionLost, ""}},
        {"{\"id\":2,\"result\":\"\xff\"}\n", false, "", {kConnectionLost, "stream did not contain valid UTF-8"}},
        {"{\"id\":2,\"result\":1} x\n", false, "", {kConnectionLost, ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        // The server stays connected after its last reply, so a lost connection in these cases
        // means the client gave up on the line it read.
        ScriptedServer server(path_, {kHelloOk, c.lines});
        auto conn = ipc_connect(path_);
        ASSERT_TRUE(conn.client) << conn.error;
        CallResult r = conn.client->call("m", Json::object());
        ASSERT_EQ(r.ok(), c.ok);
        if (c.ok) {
            EXPECT_EQ(dump_compact(*r.result), c.result);
            continue;
        }
        EXPECT_EQ(r.error.code, c.error.code);
        if (!c.error.message.empty()) {
            EXPECT_EQ(r.error.message, c.error.message);
        }
        // The request did go out in every failing case, even where the answer was unusable.
        EXPECT_TRUE(r.written);
    }
}

TEST_F(ClientTest, StaysInStepAfterErrorsAndKeepsBufferedLines) {
    // Two answers in one write: the second waits in the buffer for the next call.
    ScriptedServer server(path_, {kHelloOk,
                                  "{\"id\":2,\"error\":{\"code\":-32003,\"message\":\"no answer from the app in time\"}}\n"
                                  "{\"id\":3,\"result\":\"early\"}\n"});
    auto c = ipc_connect(path_);
    ASSERT_TRUE(c.client);
    CallResult first = c.client->call("a", Json::object());
    EXPECT_EQ(first.error.text(), "no answer from the app in time (-32003)");
    // This request finds the script used up and the server closes without a reply; the result
    // comes from the bytes already buffered.
    CallResult second = c.client->call("b", Json::object());
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(*second.result, Json("early"));
    // The script has ended: the server closes after this request.
    CallResult third = c.client->call("c", Json::object());
    // Only the code is checked, since the loss may show while writing or while reading.
    EXPECT_EQ(third.error.code, kConnectionLost);
}

TEST_F(ClientTest, ConnectFailures) {
    {
        ScriptedServer closes_at_once(path_, {});
        auto c = ipc_connect(path_);
        EXPECT_FALSE(c.client);
        EXPECT_EQ(c.error, "handshake refused: zyv closed the connection (-32004)");
    }
    {
        ScriptedServer refuses(path_, {R"({"id":1,"error":{"code":-32002,"message":"unsupported protocol 1: this zyv speaks 2"}})" "\n"});
        EXPECT_EQ(ipc_connect(path_).error, "handshake refused: unsupported protocol 1: this zyv speaks 2 (-32002)");
    }
    // The byte \xff is not valid UTF-8, so the message shows U+FFFD, the bytes EF BF BD, in its
    // place.
    std::string missing = "/nonexistent-zyv/\xff.sock";
    EXPECT_EQ(ipc_connect(missing).error,
              "no zyv listening at /nonexistent-zyv/\xEF\xBF\xBD.sock: No such file or directory (os error 2)");
    // The explicit length keeps the NUL: six bytes of /tmp/a, the NUL and b make 8.
    std::string nul("/tmp/a\0b", 8);
    EXPECT_EQ(ipc_connect(nul).error.find("paths must not contain interior null bytes") != std::string::npos, true);
    // On Linux sun_path holds 108 bytes including the terminator, so 108 characters are one too
    // many and 107 is the longest path.
    std::string p108 = "/tmp/" + std::string(103, 'x');
    ASSERT_EQ(p108.size(), 108u);
    EXPECT_NE(ipc_connect(p108).error.find("path must be shorter than SUN_LEN"), std::string::npos);
}

TEST_F(ClientTest, PathOf107BytesIsConnectedTo) {
    const test::ScratchFolder folder("zyv-mcp-107-");
    ASSERT_FALSE(folder.path().empty());
    std::string path = folder.path().native() + "/";
    // Pads the file name to the limit: a folder of 30 bytes with its slash gets 77 more. The
    // folder must not exceed 107 bytes, or the unsigned subtraction wraps.
    path += std::string(107 - path.size(), 's');
    ASSERT_EQ(path.size(), 107u);
    {
        ScriptedServer server(path, {kHelloOk});
        auto c = ipc_connect(path);
        EXPECT_TRUE(c.client) << c.error;
    }
}

TEST_F(ClientTest, WriteToAClosedConnectionIsReportedAsNotWritten) {
    ScriptedServer server(path_, {kHelloOk}, true);
    auto c = ipc_connect(path_);
    ASSERT_TRUE(c.client);
    // Joining the thread guarantees that the connection is closed before the call; otherwise the
    // write could still succeed and written would be true.
    server.finish();
    CallResult r = c.client->call("transport.toggle", Json::object());
    EXPECT_EQ(r.error.code, kConnectionLost);
    EXPECT_FALSE(r.written);
}

// zyv reads a line up to its limit, answers that it is too long and closes,
// while the rest of the line is still being written: the write fails, and the
// answer waiting in the socket is the call's result.
TEST_F(ClientTest, AnAnswerWaitingBehindAFailedWriteIsTheResult) {
    auto bound = ipc::ipc_bind(path_);
    ASSERT_TRUE(bound) << bound.error().message;
    auto server = ipc::ipc_spawn_server(std::move(*bound));
    ASSERT_TRUE(server) << server.error().message;
    // The connection is lost after each too-long answer, so every size needs a new one from the
    // same server.
    for (std::size_t size : {std::size_t(1'100'000), std::size_t(4'000'000)}) {
        SCOPED_TRACE(size);
        auto c = ipc_connect(path_);
        ASSERT_TRUE(c.client) << c.error;
        CallResult r = c.client->call("library.search", Json{{"query", std::string(size, 'x')}});
        EXPECT_EQ(r.error, (RpcError{-32600, "invalid request: frame too long"}));
        // The connection is gone after that answer.
        CallResult next = c.client->call("transport.status", Json::object());
        EXPECT_EQ(next.error.code, kConnectionLost);
    }
    ::unlink(path_.c_str());
}

// The socket paths after the first are tried when nothing listens at it; a
// zyv that answers at the first is the one told about, whatever it says.
TEST_F(ClientTest, OtherSocketPathsAreTriedWhenNothingListens) {
    const test::ScratchFolder scratch("zyv-mcp-paths-");
    ASSERT_FALSE(scratch.path().empty());
    const auto& folder = scratch.path();
    // No file is ever created under this name, hence the "No such file" errors below.
    const std::string nobody = (folder / "nobody.sock").native();
    testing::FakeZyv zyv(folder / "zyv.sock");
    zyv.start();
    McpSession session;
    session.socket_path = nobody;
    session.other_socket_paths = {(folder / "also-nobody.sock").native(),
                                  (folder / "zyv.sock").native()};
    GateResult found = mcp_gate(session, "transport.status", Json::object(), false);
    ASSERT_TRUE(found.answer) << found.failure;
    EXPECT_EQ(*found.answer, (Json{{"called", "transport.status"}}));

    McpSession none;
    none.socket_path = nobody;
    none.other_socket_paths = {(folder / "also-nobody.sock").native()};
    // Nothing anywhere: every place looked in is told, in order.
    EXPECT_EQ(mcp_gate(none, "transport.status", Json::object(), false).failure,
              "no zyv listening at " + nobody +
                  ": No such file or directory (os error 2); no zyv listening at " +
                  none.other_socket_paths[0] +
                  ": No such file or directory (os error 2). Is zyv running, and on this data "
                  "directory?");

    ScriptedServer refusing(
        (folder / "refusing.sock"),
        {R"({"id":1,"error":{"code":-32002,"message":"unsupported protocol 1"}})"
         "\n"});
    McpSession first;
    first.socket_path = (folder / "refusing.sock").native();
    first.other_socket_paths = {(folder / "zyv.sock").native()};
    EXPECT_EQ(mcp_gate(first, "transport.status", Json::object(), false).failure,
              "handshake refused: unsupported protocol 1 (-32002). Is zyv running, and on this "
              "data directory?");
    zyv.stop();
}

}  // namespace
}  // namespace zyv::mcp
