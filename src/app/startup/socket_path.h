#pragma once
// The instance socket's name and place: "zyv-" and the data-folder hash, in the
// folder the control socket's rule picks.

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace zyv::startup {

/// "zyv-" + 16 lower-case hex digits of the data-folder hash + ".sock".
std::string instance_socket_name(const std::filesystem::path& data_dir);

/// The instance socket of `data_dir` under this process's environment.
std::filesystem::path instance_socket_path(const std::filesystem::path& data_dir);

/// The name a new socket is bound under before it is renamed into place:
/// "<stem>.<pid>.tmp" beside `socket_path`.
std::filesystem::path temporary_socket_path(const std::filesystem::path& socket_path, pid_t pid);

}  // namespace zyv::startup
