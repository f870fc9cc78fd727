#pragma once
// Turning a manifest's entry into the command the host spawns, and the
// checks of the files a manifest names (entry program, icons).

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "plugins/manifest/manifest.h"
#include "plugins/process/spawn.h"

namespace zyv::plugins {

/// The platform key of this build; also sent in hello.
inline constexpr std::string_view kPlatformKey = "linux-x86_64";
inline constexpr std::uintmax_t kMaxIconBytes = 65536;

/// The command for the plugin along its own search path. May run a Python
/// interpreter once to check its version (remembered until the next
/// forget_interpreter_checks). Any thread.
base::Result<Command> resolve_entry(const std::filesystem::path& folder, const Manifest& manifest);
/// The same along an explicit PATH text; the loader passes the system path
/// for a plugin that may not run programs of its own.
base::Result<Command> resolve_entry_along(const std::filesystem::path& folder, const Manifest& manifest,
                                          const std::string& path_text);

/// `rel` inside `folder`, as a regular file. `what` is "entry" or "icon".
base::Result<std::filesystem::path> resolve_plugin_file(const std::filesystem::path& folder, std::string_view rel,
                                                        std::string_view what);

/// Runs `program args… --version` (5 s at most) and accepts it when it says
/// "Python 3". Remembered per (program, arguments).
bool check_interpreter(const std::filesystem::path& program, const std::vector<std::string>& args);
void forget_interpreter_checks();

/// The icon file's bytes: an .svg inside the folder, at most 64 KiB, with no
/// embedded image.
base::Result<std::vector<std::uint8_t>> check_icon(const std::filesystem::path& folder, std::string_view icon);

}  // namespace zyv::plugins
