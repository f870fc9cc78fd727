#pragma once
// The read side of the plugin service: which plugins are loaded, why a
// plugin source cannot be used, what a loaded plugin offers, its icons and
// the plugins revision. Every operation may be called from any thread, takes
// one lock for its look-up alone and never waits on a plugin.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plugins/host/host.h"
#include "services/plugins/catalogue.h"

namespace zyv::services::plugins {

/// One element of plugin_list.
struct PluginSummary {
    std::string id;
    std::string name;
    std::vector<zyv::plugins::DeclaredPanel> panels;
    bool operator==(const PluginSummary&) const = default;
};

/// Why a plugin source cannot be used; the numbers are kept by callers.
enum class PluginStatus : std::uint8_t {
    PluginsOff = 0,
    SwitchedOff = 1,
    NeedsApproval = 2,
    NotFound = 3,
    Broken = 4,
    Crashed = 5,
};

/// One usable plugin source: its key and the registry's label.
struct PluginSource {
    std::string key;
    std::string label;
    bool operator==(const PluginSource&) const = default;
};

/// The live plugins-enabled setting.
bool plugin_service_enabled();
std::shared_ptr<const LoadedPlugin> plugin_by_id(std::string_view source_key);
bool plugin_loaded(std::string_view plugin_id);
/// Empty while plugins are off; sorted by name, then id, bytewise.
std::vector<PluginSummary> plugin_list();
/// Plugins on, the key loaded and its host not stopped.
bool plugin_available(std::string_view source_key);
std::optional<zyv::plugins::HostStatus> plugin_host_status(std::string_view plugin_id);
/// None for a usable source and for a key of another source kind.
std::optional<PluginStatus> plugin_source_status(std::string_view source_key);
bool plugin_has_radio(std::string_view source_key);
bool plugin_has_links(std::string_view source_key);
/// The catalogue holds the id with a manifest.
bool plugin_installed(std::string_view plugin_id);
bool plugin_developer_mode(std::string_view plugin_id);
/// The asset name of the plugin's icon, registered on first use.
std::optional<std::string> owner_plugin_icon(std::string_view owner_key);
std::optional<std::string> plugin_action_icon(std::string_view source_key,
                                              std::string_view action_id);

/// The loaded plugins that declare a source and whose host is not stopped,
/// by source key then label; empty while plugins are off.
std::vector<PluginSource> plugin_sources();
/// The actions the loaded plugin's source declares, in order; empty when it
/// is not loaded or declares no source.
std::vector<zyv::plugins::ActionDecl> plugin_declared_actions(std::string_view source_key);

/// The control socket's refusal for a source that is not usable; `key` is
/// the source key as the client formed it.
std::string status_refusal(std::optional<PluginStatus> status, std::string_view key);

}  // namespace zyv::services::plugins
