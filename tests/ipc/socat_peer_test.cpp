// The server against socat, an outside client that knows nothing of ours.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "ipc/server.h"
#include "socket_test_support.h"

// POSIX leaves declaring this to the program. run_socat passes it on so that socat starts with the
// test's own environment.
extern char** environ;

namespace zyv::ipc {
namespace {

// Runs socat with `input` on its standard input; returns what it printed.
std::string run_socat(const std::filesystem::path& socket, const std::string& input) {
    // Element 0 of a pipe is its read end and element 1 its write end, so the input travels in[1]
    // to in[0] and socat's answers out[1] to out[0].
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return {};
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, in[0], 0);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    // A reader sees the end of a pipe only when no write end is left open. If the child kept
    // in[1], its own standard input would never end.
    posix_spawn_file_actions_addclose(&fa, in[1]);
    posix_spawn_file_actions_addclose(&fa, out[0]);
    std::string target = "UNIX-CONNECT:" + socket.native();
    // -t: wait for the answers after input ends.
    const char* argv[] = {"socat", "-t", "5", "-", target.c_str(), nullptr};
    pid_t pid = 0;
    // posix_spawnp reports failure through its return value, not through -1 and errno, so rc is
    // what gets tested below.
    int rc = posix_spawnp(&pid, "socat", &fa, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&fa);
    ::close(in[0]);
    ::close(out[1]);
    if (rc != 0) return {};
    (void)!::write(in[1], input.data(), input.size());
    ::close(in[1]);
    std::string output;
    char buf[4096];
    // This ends when read returns 0, which needs every copy of out[1] closed. That is why the
    // parent closes its own copy right after the spawn.
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) output.append(buf, static_cast<std::size_t>(n));
    ::close(out[0]);
    ::waitpid(pid, nullptr, 0);
    return output;
}

TEST(SocatPeer, SpeaksTheProtocolWithAPlainClient) {
    testing::TempFolder tmp;
    auto path = tmp.path() / "zyv-ipc-0000000000000000.sock";
    auto bound = ipc_bind(path);
    ASSERT_TRUE(bound.has_value()) << bound.error().message;
    auto server = ipc_spawn_server(std::move(*bound));
    ASSERT_TRUE(server.has_value());
    // Plays the app's part by answering each request with its method name. The 20 ms wait lets the
    // loop notice a stop request. Declared after server, the jthread is stopped and joined before
    // the server it reads from is destroyed.
    std::jthread ui([&](std::stop_token st) {
        while (!st.stop_requested()) {
            auto [status, request] = server->requests.recv_for(std::chrono::milliseconds(20));
            if (status == base::RecvStatus::Ok) request->respond(Json{{"method", request->method}});
        }
    });
    // Five lines go in and four answers come back, because the blank one gets none. Request 1
    // arrives before hello and is refused, hello may end in CR LF, and request 3 reaches the ui
    // thread.
    std::string output = run_socat(path,
                                   "{\"id\":1,\"method\":\"ai.status\"}\n"
                                   "{\"id\":2,\"method\":\"hello\",\"params\":{\"protocol\":1}}\r\n"
                                   "\n"
                                   "{\"id\":3,\"method\":\"ai.status\",\"params\":{}}\n"
                                   "not json\n");
    // The wording after "parse error: " (13 characters) is copied from the output itself, so that
    // detail may vary while everything before it must match byte for byte.
    EXPECT_EQ(output,
              "{\"jsonrpc\":\"2.0\",\"id\":1,\"error\":{\"code\":-32001,\"message\":\"handshake required: "
              "call hello first\"}}\n"
              "{\"jsonrpc\":\"2.0\",\"id\":2,\"result\":{\"name\":\"zyv\",\"version\":\"1.32.0\",\"protocol\":1}}\n"
              "{\"jsonrpc\":\"2.0\",\"id\":3,\"result\":{\"method\":\"ai.status\"}}\n"
              "{\"jsonrpc\":\"2.0\",\"id\":null,\"error\":{\"code\":-32700,\"message\":\"parse error: "
              + output.substr(output.rfind("parse error: ") + 13));
    EXPECT_NE(output.find("-32700"), std::string::npos);
}

}  // namespace
}  // namespace zyv::ipc
