// zyv-mcp: the Model Context Protocol server for a running zyv, on standard
// input and output. It reaches zyv only through zyv's control socket.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "mcp/args.h"
#include "mcp/session.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    zyv::mcp::ParsedArgs parsed = zyv::mcp::parse_args(args);
    if (parsed.unknown) {
        std::string message = zyv::mcp::unknown_argument_message(*parsed.unknown) + "\n";
        std::fputs(message.c_str(), stderr);
        return 2;
    }
    // A client or a zyv that went away shows up as a failed write, not a signal.
    std::signal(SIGPIPE, SIG_IGN);
    zyv::mcp::McpSession session;
    auto sockets = zyv::mcp::socket_candidates(parsed.args, zyv::mcp::FolderEnv::from_process());
    session.socket_path = sockets.front();
    session.other_socket_paths.assign(sockets.begin() + 1, sockets.end());
    session.dev = parsed.args.dev;
    zyv::mcp::mcp_serve(session, STDIN_FILENO, STDOUT_FILENO);
    session.connection.reset();
    return 0;
}
