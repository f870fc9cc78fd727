#pragma once
// Approving a plugin for its exact folder digest, switching it on and off,
// developer mode, removal, and the list of what a changed manifest declares
// differently from the approved one. UI thread, except the removal's job.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "core/json/json.h"
#include "core/settings/accounts.h"
#include "plugins/loader/scan.h"
#include "services/plugins/task.h"

namespace zyv::services::plugins {

/// One difference between an approved manifest and the current one.
struct ManifestChange {
    enum class Kind {
        CapabilityAdded,
        CapabilityRemoved,
        ProgramAdded,
        ScrobbleChanged,
        EntryChanged,
        ActionAdded,
        ActionChanged,
    };
    Kind kind = Kind::EntryChanged;
    std::string text;  // the capability, program or action label
    bool on = false;   // ScrobbleChanged: the new value
    bool operator==(const ManifestChange&) const = default;
};

/// The settings page's message id of a change and the name of its argument
/// (empty when it takes none).
std::string_view change_message_id(const ManifestChange& change);
std::string_view change_message_argument(const ManifestChange& change);

/// Approves the digest and records the approval (switching the plugin on);
/// nothing for a folder without a manifest. Does not reload.
void approve_plugin(const zyv::plugins::ScannedPlugin& entry);
void approve_plugin_and_reload(const zyv::plugins::ScannedPlugin& entry);
void switch_plugin(const std::string& id, bool on);
/// Memory only; bumps the plugins revision whatever it changed.
void set_developer_mode(const std::string& id, bool on);
/// Unloads the plugin, forgets its approval and record, and deletes its rows
/// from library.db in the background; "no plugin host" before the start.
base::Result<Task<base::Result<std::uint64_t>>> remove_plugin(const std::string& id);
std::vector<ManifestChange> manifest_changes(const core::Json& approved, const core::Json& current);

/// The reload's developer-mode step: approves the changed folders of
/// switched-on developer-mode plugins whose declarations did not change.
/// Returns how many it approved.
std::size_t developer_mode_approvals(const std::vector<core::PluginRecord>& records,
                                     const std::vector<zyv::plugins::ScannedPlugin>& catalogue);

}  // namespace zyv::services::plugins
