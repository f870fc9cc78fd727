#pragma once
// The control socket of a data folder, computed by the control socket's own
// rule (ipc/socket_path.h), so both programs arrive at the same path without
// talking to each other; and the data folder zyv uses when none is given.

#include <optional>
#include <string>
#include <string_view>

#include "ipc/socket_path.h"

namespace zyv::mcp {

using ipc::data_folder_hash;

/// What the folder rules read of the environment.
struct FolderEnv {
    std::optional<std::string> runtime_dir;  // XDG_RUNTIME_DIR
    std::optional<std::string> cache_home;   // XDG_CACHE_HOME
    std::optional<std::string> data_home;    // XDG_DATA_HOME
    std::optional<std::string> home;         // HOME when non-empty, else the password database
    /// Without an absolute XDG_RUNTIME_DIR: the user's runtime folder
    /// (/run/user/<uid>) when it is theirs alone. An MCP host that starts its
    /// servers with a bare environment drops XDG_RUNTIME_DIR, while the zyv of
    /// the user's session listens in that folder.
    std::optional<std::string> user_runtime_dir;

    static FolderEnv from_process();
};

using ipc::private_runtime_folder;

/// "zyv-ipc-<16 hex digits>.sock" in the runtime folder, else the data folder,
/// else the cache folder's "zyv" when the data-folder path would not fit a
/// socket address. Nothing is checked or created on disk.
std::string ipc_socket_path(std::string_view data_folder, const FolderEnv& env);

/// The per-user data folder joined with "zyv"; "./zyv" when no home is known.
std::string default_data_dir(const FolderEnv& env);

}  // namespace zyv::mcp
