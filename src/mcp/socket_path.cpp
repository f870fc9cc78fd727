/*
 * Captures the environment once in from_process and feeds that snapshot to the ipc path rules,
 * which do the actual work.
 */
#include "mcp/socket_path.h"

#include <cstdlib>
#include <filesystem>

namespace zyv::mcp {
namespace {

// Unset, empty and relative values all count as not absolute.
bool absolute(const std::optional<std::string>& s) {
    return s && !s->empty() && (*s)[0] == '/';
}

}  // namespace

FolderEnv FolderEnv::from_process() {
    const ipc::SocketFolderEnv socket = ipc::SocketFolderEnv::from_process();
    FolderEnv env;
    env.runtime_dir = socket.runtime_dir;
    env.cache_home = socket.cache_home;
    env.home = socket.home;
    if (const char* v = std::getenv("XDG_DATA_HOME")) env.data_home = std::string(v);
    // Looked up just when XDG_RUNTIME_DIR gives no absolute path, so a usable setting leaves
    // user_runtime_dir empty.
    if (!absolute(env.runtime_dir)) env.user_runtime_dir = ipc::user_runtime_folder();
    return env;
}

std::string ipc_socket_path(std::string_view data_folder, const FolderEnv& env) {
    const std::filesystem::path folder{std::string(data_folder)};
    // Filled by position, so the order must match the struct's fields. user_runtime_dir takes no
    // part here.
    const ipc::SocketFolderEnv socket{env.runtime_dir, env.cache_home, env.home};
    return ipc::ipc_socket_path(folder, ipc::ipc_socket_name(folder), socket).native();
}

std::string default_data_dir(const FolderEnv& env) {
    return ipc::default_data_folder(env.data_home, env.home);
}

}  // namespace zyv::mcp
