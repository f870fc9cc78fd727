#pragma once
// Scanning the plugins folder: one record per entry, with the manifest, the
// folder digest the user approves, and the checks of the entry program,
// icons and named programs. Scanning starts no plugin.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/result.h"
#include "core/json/json.h"
#include "plugins/manifest/manifest.h"

namespace zyv::plugins {

struct ScannedPlugin {
    std::string id;
    std::filesystem::path folder;
    std::string digest;  // 64 lower-case hex digits; empty when not computed
    std::vector<std::pair<std::string, bool>> program_checks;
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> action_icons;
    std::optional<Manifest> manifest;
    std::optional<std::string> failure;
    std::optional<std::vector<std::uint8_t>> icon;
    std::optional<core::Json> manifest_json;
};

/// Whether the user approved and switched on the plugin with this id and
/// folder digest. Until then nothing inside its folder may run, so its
/// entry is resolved along the system search path alone.
using MayRun = std::function<bool(const std::string& id, const std::string& digest)>;

/// Every entry of `folder`, sorted by id (bytewise). Never fails: a folder
/// that cannot be listed gives an empty list. May run system interpreters
/// to check their version.
std::vector<ScannedPlugin> scan_plugins_folder(const std::filesystem::path& folder, const MayRun& may_run);
std::optional<ScannedPlugin> scan_plugin_entry(const std::filesystem::path& entry, const MayRun& may_run);

/// SHA-256 over every file of the folder (names, lengths and contents), or
/// the first problem met (a symbolic link, a name that is not UTF-8, …).
base::Result<std::string> folder_digest(const std::filesystem::path& folder);

/// The icons of the actions that name one, in declaration order.
base::Result<std::vector<std::pair<std::string, std::vector<std::uint8_t>>>> check_action_icons(
    const std::filesystem::path& folder, const std::vector<ActionDecl>& actions);

}  // namespace zyv::plugins
