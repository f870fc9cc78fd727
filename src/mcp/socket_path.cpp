#include "mcp/socket_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace zyv::mcp {
namespace {

bool absolute(const std::optional<std::string>& s) {
    return s && !s->empty() && (*s)[0] == '/';
}

std::string join(std::string_view folder, std::string_view name) {
    std::string out(folder);
    if (!out.empty() && out.back() != '/') out.push_back('/');
    out.append(name);
    return out;
}

}  // namespace

FolderEnv FolderEnv::from_process() {
    const ipc::SocketFolderEnv socket = ipc::SocketFolderEnv::from_process();
    FolderEnv env;
    env.runtime_dir = socket.runtime_dir;
    env.cache_home = socket.cache_home;
    env.home = socket.home;
    if (const char* v = std::getenv("XDG_DATA_HOME")) env.data_home = std::string(v);
    if (!absolute(env.runtime_dir))
        env.user_runtime_dir =
            private_runtime_folder("/run/user/" + std::to_string(::getuid()), ::getuid());
    return env;
}

std::optional<std::string> private_runtime_folder(const std::string& folder, unsigned uid) {
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
    if (st.st_uid != uid || (st.st_mode & 07777) != 0700) return std::nullopt;
    return folder;
}

std::string ipc_socket_path(std::string_view data_folder, const FolderEnv& env) {
    const std::filesystem::path folder{std::string(data_folder)};
    const ipc::SocketFolderEnv socket{env.runtime_dir, env.cache_home, env.home};
    return ipc::ipc_socket_path(folder, ipc::ipc_socket_name(folder), socket).native();
}

std::string default_data_dir(const FolderEnv& env) {
    if (absolute(env.data_home)) return join(*env.data_home, "zyv");
    if (env.home) return join(join(*env.home, ".local/share"), "zyv");
    return "./zyv";
}

}  // namespace zyv::mcp
