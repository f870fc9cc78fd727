#pragma once
// The command line of zyv-mcp and the choice of the control socket.

#include <optional>
#include <string>
#include <vector>

#include "mcp/socket_path.h"

namespace zyv::mcp {

struct McpArgs {
    std::optional<std::string> socket;       // --socket
    std::optional<std::string> data_folder;  // --data-dir
    bool dev = false;                        // --dev
};

struct ParsedArgs {
    McpArgs args;
    /// Set when an argument is none of the options; the program then prints
    /// it and exits with status 2.
    std::optional<std::string> unknown;
};

/// `argv` without the program's own name. An option that takes a value and
/// comes last is cleared, as if it had not been given.
ParsedArgs parse_args(const std::vector<std::string>& argv);

/// "zyv-mcp: unknown argument <arg>; takes --socket, --data-dir, or --dev"
std::string unknown_argument_message(const std::string& argument);

/// --socket as given; else the socket of --data-dir; else that of the default
/// data folder.
std::string resolve_socket_path(const McpArgs& args, const FolderEnv& env);

/// Where to look for zyv, in order: without --socket and without an absolute
/// XDG_RUNTIME_DIR, the user's own runtime folder comes first, then the path
/// of `resolve_socket_path`, which is the only one otherwise.
std::vector<std::string> socket_candidates(const McpArgs& args, const FolderEnv& env);

}  // namespace zyv::mcp
