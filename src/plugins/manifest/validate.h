#pragma once
// Reading a plugin folder's "plugin.json" under its limits and checking the
// rules the JSON form cannot express. Every message starts with the file
// name, never the folder's path. Any thread; no state.

#include <filesystem>
#include <string_view>

#include "base/result.h"
#include "plugins/manifest/manifest.h"

namespace zyv::plugins {

inline constexpr std::string_view kManifestFile = "plugin.json";
inline constexpr std::uintmax_t kManifestMaxBytes = 262144;

/// "plugin.json" of `folder`: not followed when it is a symbolic link, at
/// most 262144 bytes, UTF-8, then validate_manifest.
base::Result<Manifest> read_manifest(const std::filesystem::path& folder);

/// Parses the text and applies the checks in order; the first broken rule is
/// the one message.
base::Result<Manifest> validate_manifest(std::string_view text);

}  // namespace zyv::plugins
