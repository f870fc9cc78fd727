#pragma once
// Where the control socket lives: its file name is derived from the data-folder
// path, its folder from the environment. The MCP program finds the socket
// through this same code.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zyv::ipc {

/// The environment the folder rule reads.
struct SocketFolderEnv {
    std::optional<std::string> runtime_dir;  // XDG_RUNTIME_DIR
    std::optional<std::string> cache_home;   // XDG_CACHE_HOME
    std::optional<std::string> home;         // HOME, else the password database

    /// Reads the variables of this process.
    static SocketFolderEnv from_process();
};

/// The 64-bit hash of a data-folder path: SipHash-1-3 with zero keys over the
/// path's components (separators, empty and "." components left out), then a
/// running length count. Paths that differ only in separators hash alike.
std::uint64_t data_folder_hash(std::string_view data_folder);

/// "zyv-ipc-" + 16 hex digits of `data_folder_hash` + ".sock".
std::string ipc_socket_name(const std::filesystem::path& data_folder);

/// The folder rule applied to any socket file name: the runtime folder when it
/// is absolute; else the data folder when the path fits a socket address; else
/// the cache folder's "zyv" when that fits; else the data folder anyway.
std::filesystem::path ipc_socket_path(const std::filesystem::path& data_folder,
                                      std::string_view file_name, const SocketFolderEnv& env);

/// The control socket of a data folder (the process environment decides the folder).
std::filesystem::path control_socket_path(const std::filesystem::path& data_folder);

/// `folder` when it is a directory (not a link) owned by `uid` with mode 0700.
std::optional<std::string> private_runtime_folder(const std::string& folder, unsigned uid);
/// /run/user/<uid> of this process's user, when it is private to them.
std::optional<std::string> user_runtime_folder();

/// The data folder zyv uses when none is given: `data_home` (XDG_DATA_HOME)
/// when absolute, else home/.local/share, joined with "zyv"; "./zyv" without
/// either.
std::string default_data_folder(const std::optional<std::string>& data_home,
                                const std::optional<std::string>& home);

/// Where a client looks for a data folder's control socket, in order. With an
/// absolute runtime folder in `env`, the rule's path alone. Without one, first
/// the same name in `user_runtime` (the user's private /run/user/<uid>): an MCP
/// host starts its servers with a bare environment that drops XDG_RUNTIME_DIR,
/// while the zyv of the user's session listens there; then the rule's path.
std::vector<std::filesystem::path> control_socket_candidates(
    const std::filesystem::path& data_folder, const SocketFolderEnv& env,
    const std::optional<std::string>& user_runtime);

/// Creates the socket's parent folder and missing ancestors with mode 0700.
/// Folders that exist are left as they are; failures are ignored (the bind
/// that follows reports the real problem).
void ensure_socket_folder(const std::filesystem::path& socket_path);

}  // namespace zyv::ipc
