#pragma once
// How this process was shipped: a plain executable, a Flatpak sandbox or an
// AppImage. Worked out once per process from the environment and the path of
// the running executable.

#include <filesystem>
#include <optional>
#include <string>

#include "base/result.h"
#include "core/settings/paths.h"

namespace zyv::startup {

// The decision itself is core's, which the data folder's portable rule also
// follows.
using core::packaging_kind_from;
using core::PackagingInputs;
using core::PackagingKind;
/// The inputs of this process, for the executable it was launched as.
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
