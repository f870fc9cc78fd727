#pragma once
// How this process was shipped: a plain executable, a Flatpak sandbox or an
// AppImage. Worked out once per process from the environment and the path of
// the running executable.

#include <filesystem>
#include <optional>
#include <string>

#include "base/result.h"

namespace zyv::startup {

enum class PackagingKind { Plain = 0, Flatpak = 1, AppImage = 2 };

/// What the decision reads, gathered separately so tests can state it.
struct PackagingInputs {
    std::filesystem::path executable;                         // empty when it cannot be located
    bool flatpak_info = false;                                // "/.flatpak-info" exists
    std::optional<std::string> flatpak_id, appimage, appdir;  // environment, when set
};

/// Flatpak when "/.flatpak-info" exists or FLATPAK_ID is set; else AppImage when
/// APPIMAGE and APPDIR are both set and the executable lies under APPDIR
/// (compared component by component); else plain.
PackagingKind packaging_kind_from(const PackagingInputs& inputs);
PackagingInputs packaging_inputs_from_process();

/// The running executable as /proc/self/exe named it on the first call, or
/// the system's error text; read once per process, since a self-update that
/// replaces the file turns the link into "<path> (deleted)". Any thread.
base::Result<std::filesystem::path> launched_executable();
/// `launched_executable`, empty when unknown.
std::filesystem::path running_executable();

/// Cached for the process on first call; any thread.
PackagingKind packaging_kind();
/// APPIMAGE when the kind is AppImage, else none; cached like the kind.
std::optional<std::filesystem::path> appimage_path();


}  // namespace zyv::startup
