/*
 * Answers questions about plugins from two places: the registry of loaded plugins and the
 * catalogue of scanned ones. Look-ups of a single plugin go through plugin_by_id, which copies a
 * shared pointer out under the read lock, so the plugin stays valid after the lock is gone. Icons
 * and the reasons for a source being unusable come from the catalogue, which also knows plugins
 * that aren't loaded. A status found by plugin_source_status can be put into words by
 * status_refusal.
 */
#include "services/plugins/registry.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "design/assets/assets.h"

namespace zyv::services::plugins {
namespace {

using zyv::plugins::HostStatusKind;
using zyv::plugins::ScannedPlugin;

bool host_stopped(const LoadedPlugin& p) {
    return zyv::plugins::host_state(*p.host).kind == HostStatusKind::Stopped;
}

// The view borrows the bytes and doesn't own them, so it must not outlive the catalogue entry they
// came from.
std::string_view icon_text(const std::vector<std::uint8_t>& bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The usable entry of the key's id, under the catalogue's read lock.
template <class F>
std::optional<std::string> with_usable_entry(std::string_view key, F f) {
    // A key that carries no plugin id gives none without touching the catalogue.
    auto id = plugin_id_of(key);
    if (!id) return std::nullopt;
    std::optional<std::string> out;
    read_catalogue([&](const std::vector<ScannedPlugin>& list) {
        for (const auto& e : list) {
            // Unusable entries are passed over, so a broken one doesn't hide a usable one with the
            // same id. The first usable entry settles the answer, even when f finds nothing in it.
            if (e.id != *id || !usable(e)) continue;
            out = f(e);
            return;
        }
    });
    return out;
}

}  // namespace

bool plugin_service_enabled() {
    return core::plugins_enabled();
}

std::shared_ptr<const LoadedPlugin> plugin_by_id(std::string_view source_key) {
    std::shared_ptr<const LoadedPlugin> found;
    read_registry([&](const Registry& map) {
        // Expects the full source key; callers holding a bare plugin id convert it with
        // source_key_of first.
        if (auto it = map.find(std::string(source_key)); it != map.end()) found = it->second;
    });
    return found;
}

bool plugin_loaded(std::string_view plugin_id) {
    return plugin_by_id(source_key_of(plugin_id)) != nullptr;
}

// Plugins with a stopped host are listed too, unlike in plugin_sources.
std::vector<PluginSummary> plugin_list() {
    if (!core::plugins_enabled()) return {};
    std::vector<PluginSummary> out;
    read_registry([&](const Registry& map) {
        for (const auto& [key, plugin] : map) {
            auto id = plugin_id_of(key);
            if (!id) continue;
            out.push_back(PluginSummary{std::string(*id), plugin->manifest().name,
                                        plugin->manifest().capabilities.panels});
        }
    });
    // Sorted after the read lock is released. The id breaks ties between plugins of the same name,
    // which keeps the order stable from call to call.
    std::sort(out.begin(), out.end(), [](const PluginSummary& a, const PluginSummary& b) {
        return std::tie(a.name, a.id) < std::tie(b.name, b.id);
    });
    return out;
}

bool plugin_available(std::string_view source_key) {
    if (!core::plugins_enabled()) return false;
    auto p = plugin_by_id(source_key);
    return p && !host_stopped(*p);
}

// Doesn't look at the plugins-enabled setting: none means only that the plugin isn't loaded.
std::optional<zyv::plugins::HostStatus> plugin_host_status(std::string_view plugin_id) {
    auto p = plugin_by_id(source_key_of(plugin_id));
    if (!p) return std::nullopt;
    return zyv::plugins::host_state(*p->host);
}

// The order of checks decides which reason is given when several apply. The global switch comes
// first, then the loaded plugin, and only for a key that isn't loaded are the catalogue and the
// settings searched for the cause.
std::optional<PluginStatus> plugin_source_status(std::string_view source_key) {
    if (!core::plugins_enabled()) return PluginStatus::PluginsOff;
    if (auto p = plugin_by_id(source_key)) {
        if (host_stopped(*p)) return PluginStatus::Crashed;
        return std::nullopt;
    }
    // A key without the plugin prefix belongs to another kind of source, so there is no plugin
    // fault to report.
    if (source_key.size() < kSourcePrefix.size() || !source_key.starts_with(kSourcePrefix))
        return std::nullopt;
    const std::string id(source_key.substr(kSourcePrefix.size()));
    // Kept in a local because entry points into it for the rest of the function.
    const auto catalogue = plugin_catalogue();
    const ScannedPlugin* entry = find_scanned(catalogue, id);
    if (!entry) return PluginStatus::NotFound;
    if (!usable(*entry)) return PluginStatus::Broken;
    const auto settings = core::load_settings();
    for (const auto& r : settings.accounts.plugins) {
        if (r.id != id) continue;
        // Checked ahead of enabled, so a plugin whose files changed is reported as needing
        // approval whether or not it is switched on. A record with an empty hash skips this check.
        if (!r.hash.empty() && !core::is_plugin_approved(id, entry->digest))
            return PluginStatus::NeedsApproval;
        // Switched on and still not among the sources: it has none to give.
        if (r.enabled) return std::nullopt;
        // The first record with the id decides. One that is switched off ends up at SwitchedOff
        // below, the same as a plugin with no record at all.
        break;
    }
    return PluginStatus::SwitchedOff;
}

// Tells what the plugin declares, not whether it can answer now: a stopped host still gives true.
bool plugin_has_radio(std::string_view source_key) {
    auto p = plugin_by_id(source_key);
    return p && p->source() && p->source()->radio;
}

bool plugin_has_links(std::string_view source_key) {
    auto p = plugin_by_id(source_key);
    return p && p->source() && p->source()->links;
}

bool plugin_installed(std::string_view plugin_id) {
    bool found = false;
    read_catalogue([&](const std::vector<ScannedPlugin>& list) {
        // A readable manifest is enough here; the entry need not be usable, loaded or switched on.
        for (const auto& e : list)
            if (e.id == plugin_id && e.manifest) found = true;
    });
    return found;
}

bool plugin_developer_mode(std::string_view plugin_id) {
    return in_developer_set(plugin_id);
}

std::optional<std::string> owner_plugin_icon(std::string_view owner_key) {
    return with_usable_entry(owner_key, [](const ScannedPlugin& e) -> std::optional<std::string> {
        if (!e.icon) return std::nullopt;
        return design::register_plugin_icon(e.id, e.digest, icon_text(*e.icon));
    });
}

std::optional<std::string> plugin_action_icon(std::string_view source_key,
                                              std::string_view action_id) {
    return with_usable_entry(source_key, [&](const ScannedPlugin& e) -> std::optional<std::string> {
        // The icon is registered under a name made from both ids: plugin p with action save gives
        // p.action.save, which keeps it apart from the plugin's own icon and from other actions.
        for (const auto& [action, bytes] : e.action_icons)
            if (action == action_id)
                return design::register_plugin_icon(e.id + ".action." + action, e.digest,
                                                    icon_text(bytes));
        return std::nullopt;
    });
}

std::vector<PluginSource> plugin_sources() {
    if (!core::plugins_enabled()) return {};
    std::vector<PluginSource> out;
    read_registry([&](const Registry& map) {
        // Plugins that declare no source are left out here, though plugin_list shows them.
        for (const auto& [key, plugin] : map)
            if (plugin->source() && !host_stopped(*plugin))
                out.push_back(PluginSource{key, plugin->label});
    });
    std::sort(out.begin(), out.end(), [](const PluginSource& a, const PluginSource& b) {
        return std::tie(a.key, a.label) < std::tie(b.key, b.label);
    });
    return out;
}

std::vector<zyv::plugins::ActionDecl> plugin_declared_actions(std::string_view source_key) {
    auto p = plugin_by_id(source_key);
    if (!p || !p->source()) return {};
    // Returns a copy, so the caller's list doesn't depend on the plugin staying loaded.
    return p->source()->actions;
}

std::string status_refusal(std::optional<PluginStatus> status, std::string_view key) {
    // No status is worded as a plugin without a source, so this should be called only once the
    // source is known to be unusable; a working one would get the same sentence.
    if (!status) return fmt::format("{} lists nothing: it declares no source", key);
    switch (*status) {
        case PluginStatus::PluginsOff:
            return "plugins are switched off in zyv; \"Enable Plugins\" on Settings > Plugins "
                   "turns them on";
        case PluginStatus::SwitchedOff:
            return fmt::format("{} is switched off on Settings > Plugins", key);
        case PluginStatus::NeedsApproval:
            return fmt::format(
                "{} changed on disk since it was switched on, and waits on Settings > Plugins to "
                "be approved again",
                key);
        case PluginStatus::NotFound:
            return fmt::format("there's no plugin {} in the plugins folder", key);
        case PluginStatus::Broken:
            return fmt::format("{} doesn't load; Settings > Plugins says why", key);
        case PluginStatus::Crashed:
            return fmt::format("{} was stopped after crashing repeatedly", key);
    }
    // Reached only by a value outside the enumerators, since each of them returns above. The
    // switch has no default, which lets a compiler warn when a new status has no text.
    return {};
}

}  // namespace zyv::services::plugins
