/*
 * Derives socket names from the data folder's path text, so separate starts given the same text
 * arrive at the same name without any contact.
 */
#include "app/startup/socket_path.h"

#include <fmt/format.h>

#include "ipc/socket_path.h"

namespace zyv::startup {

std::string instance_socket_name(const std::filesystem::path& data_dir) {
    return fmt::format("zyv-{:016x}.sock", ipc::data_folder_hash(data_dir.native()));
}

std::filesystem::path instance_socket_path(const std::filesystem::path& data_dir) {
    return ipc::ipc_socket_path(data_dir, instance_socket_name(data_dir),
                                ipc::SocketFolderEnv::from_process());
}

std::filesystem::path temporary_socket_path(const std::filesystem::path& socket_path, pid_t pid) {
    auto temp = socket_path;
    // Only the extension changes: "zyv-0123456789abcdef.sock" with pid 42 gives
    // "zyv-0123456789abcdef.42.tmp". Staying in the same folder keeps the later rename within one
    // file system.
    temp.replace_extension(fmt::format("{}.tmp", pid));
    return temp;
}

}  // namespace zyv::startup
