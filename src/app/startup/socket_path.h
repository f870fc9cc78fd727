#pragma once
// Where the program's Unix sockets live: one name per data folder, in the
// runtime folder when there is one. The instance socket and the control socket
// share this rule.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace zyv::startup {

/// 64-bit SipHash-1-3 (zero keys) of a path: each component's bytes in turn
/// (separators and "." after a separator skipped), then a length counter that is
/// rotated right by 2 bits after each component, as 8 little-endian bytes. Two
/// spellings of one folder ("/a//b/./c" and "/a/b/c") hash alike.
std::uint64_t path_hash(const std::filesystem::path& path);

/// "zyv-" + 16 lower-case hex digits of path_hash(data_dir) + ".sock".
std::string instance_socket_name(const std::filesystem::path& data_dir);

/// The folders the socket rule may choose from, read from the environment once
/// by the caller: the runtime folder (XDG_RUNTIME_DIR when absolute) and the
/// cache folder (XDG_CACHE_HOME when absolute, else .cache in HOME).
struct SocketFolders {
    std::optional<std::filesystem::path> runtime_dir;
    std::optional<std::filesystem::path> cache_dir;
};
SocketFolders socket_folders_from_env();

/// The runtime folder joined with `name` whatever its length; without one, the
/// data folder when the path fits a socket address (length + 9 <= 108), else
/// "zyv" in the cache folder when that fits, else the data folder anyway.
std::filesystem::path ipc_socket_path(const std::filesystem::path& data_dir, const std::string& name,
                                      const SocketFolders& folders);

/// The instance socket of `data_dir` under the environment's folders.
std::filesystem::path instance_socket_path(const std::filesystem::path& data_dir);

/// The name a new socket is bound under before it is renamed into place:
/// "<stem>.<pid>.tmp" beside `socket_path`.
std::filesystem::path temporary_socket_path(const std::filesystem::path& socket_path, pid_t pid);

/// Creates the socket's parent folder and its missing ancestors with mode 0700;
/// errors are ignored (binding reports them).
void create_socket_folder(const std::filesystem::path& socket_path);

}  // namespace zyv::startup
