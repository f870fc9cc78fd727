/*
 * Compares an approved manifest with the current one and carries out approval, switching and
 * removal. The comparison works on the raw JSON and yields a list that serves two ends: the
 * settings messages are chosen from it, and developer_mode_approvals approves a new digest only
 * when it is empty. approve_plugin_and_reload and switch_plugin store their change first and
 * reload the plugins last.
 */
#include "services/plugins/approval.h"

#include <algorithm>

#include "base/log.h"
#include "core/store/live_settings.h"
#include "services/plugins/background.h"
#include "services/plugins/catalogue.h"
#include "services/plugins/json_equal.h"
#include "services/plugins/library_jobs.h"
#include "services/plugins/picks.h"
#include "services/plugins/records.h"
#include "services/plugins/reload.h"
#include "services/plugins/shaping.h"
#include "services/plugins/wiring.h"

namespace zyv::services::plugins {
namespace {

using Json = core::Json;
using Kind = ManifestChange::Kind;

// A missing member and a value that is no object both give the same static null, so lookups can be
// chained through an absent capability without checks. The result points into `v`, which must
// outlive it.
const Json& member_or_null(const Json& v, const char* name) {
    static const Json null_value;
    if (!v.is_object()) return null_value;
    auto it = v.find(name);
    return it == v.end() ? null_value : *it;
}

std::vector<std::string> keys_of(const Json& v) {
    std::vector<std::string> out;
    if (v.is_object())
        for (auto it = v.begin(); it != v.end(); ++it) out.push_back(it.key());
    return out;
}

bool contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// Anything but a literal true, including a missing member, counts as off.
bool scrobble_flag(const Json& source) {
    const Json& s = member_or_null(source, "scrobble");
    return s.is_boolean() && s.get<bool>();
}

std::string text_member(const Json& v, const char* name, std::string fallback) {
    const Json& m = member_or_null(v, name);
    return m.is_string() ? m.get<std::string>() : fallback;
}

std::vector<std::string> string_elements(const Json& v) {
    std::vector<std::string> out;
    if (v.is_array())
        for (const auto& e : v)
            if (e.is_string()) out.push_back(e.get<std::string>());
    return out;
}

}  // namespace

std::string_view change_message_id(const ManifestChange& change) {
    switch (change.kind) {
        case Kind::CapabilityAdded: return "settings-plugins-change-capability-added";
        case Kind::CapabilityRemoved: return "settings-plugins-change-capability-removed";
        case Kind::ProgramAdded: return "settings-plugins-change-program";
        case Kind::ScrobbleChanged:
            return change.on ? "settings-plugins-change-scrobble-on"
                             : "settings-plugins-change-scrobble-off";
        case Kind::EntryChanged: return "settings-plugins-change-entry";
        case Kind::ActionAdded: return "settings-plugins-change-action-added";
        case Kind::ActionChanged: return "settings-plugins-change-action-changed";
    }
    return {};
}

std::string_view change_message_argument(const ManifestChange& change) {
    switch (change.kind) {
        case Kind::CapabilityAdded:
        case Kind::CapabilityRemoved: return "name";
        case Kind::ProgramAdded: return "program";
        case Kind::ActionAdded:
        case Kind::ActionChanged: return "label";
        default: return {};
    }
}

// Changes come out in a fixed order: capabilities, actions, programs, scrobbling, entry. Approved
// capabilities a and b against current b and c give c added, then a removed. A null approved
// manifest makes each current capability an addition.
std::vector<ManifestChange> manifest_changes(const Json& approved, const Json& current) {
    std::vector<ManifestChange> out;
    const Json& approved_caps = member_or_null(approved, "capabilities");
    const Json& current_caps = member_or_null(current, "capabilities");
    const auto approved_keys = keys_of(approved_caps), current_keys = keys_of(current_caps);
    for (const auto& k : current_keys)
        if (!contains(approved_keys, k)) out.push_back({Kind::CapabilityAdded, k, false});
    for (const auto& k : approved_keys)
        if (!contains(current_keys, k)) out.push_back({Kind::CapabilityRemoved, k, false});

    const Json& approved_source = member_or_null(approved_caps, "source");
    const Json& current_source = member_or_null(current_caps, "source");
    // What the source itself declares, compared by what it switches on: a
    // member that is false or a list is no capability.
    if (approved_source.is_object() && current_source.is_object()) {
        // Needs a source on both sides; one that was added or dropped whole is already listed
        // above as the capability "source".
        const auto before = declared_source_capabilities(approved_source);
        const auto now = declared_source_capabilities(current_source);
        for (const auto& k : now)
            if (!contains(before, k)) out.push_back({Kind::CapabilityAdded, k, false});
        for (const auto& k : before)
            if (!contains(now, k)) out.push_back({Kind::CapabilityRemoved, k, false});
    }

    const Json& approved_actions = member_or_null(approved_source, "actions");
    const Json& current_actions = member_or_null(current_source, "actions");
    if (current_actions.is_array()) {
        // Actions are matched by id, and only current ones are walked, so a dropped action yields
        // no change. Renaming the label "Sync" to "Sync all" under the same id gives one
        // ActionChanged with the text "Sync all".
        for (const auto& action : current_actions) {
            const std::string id = text_member(action, "id", "");
            const std::string label = text_member(action, "label", id);
            const Json* earlier = nullptr;
            if (approved_actions.is_array())
                for (const auto& a : approved_actions)
                    if (text_member(a, "id", "") == id) {
                        earlier = &a;
                        break;
                    }
            if (!earlier) {
                out.push_back({Kind::ActionAdded, label, false});
            } else if (!json_equal(*earlier, action)) {
                out.push_back({Kind::ActionChanged, label, false});
            }
        }
    }

    // Only additions count here too: a program that is no longer declared yields no change.
    const auto approved_programs = string_elements(member_or_null(approved, "programs"));
    for (const auto& p : string_elements(member_or_null(current, "programs")))
        if (!contains(approved_programs, p)) out.push_back({Kind::ProgramAdded, p, false});

    // An absent source reads as not scrobbling, so a new source that scrobbles is listed both as a
    // capability and as scrobbling switched on.
    const bool scrobble_before = scrobble_flag(approved_source),
               scrobble_now = scrobble_flag(current_source);
    if (scrobble_before != scrobble_now) out.push_back({Kind::ScrobbleChanged, {}, scrobble_now});

    if (!json_equal(member_or_null(approved, "entry"), member_or_null(current, "entry")))
        out.push_back({Kind::EntryChanged, {}, false});
    return out;
}

// Keeps the digest and the manifest together: the digest marks this exact folder content as
// approved, and the manifest is what later declarations are compared with.
void approve_plugin(const zyv::plugins::ScannedPlugin& entry) {
    if (!entry.manifest) return;
    core::approve_plugin(entry.id, entry.digest);
    const auto& source = entry.manifest->capabilities.source;
    record_plugin_approval(Approval{entry.id, source ? source->label : std::string(), entry.digest,
                                    entry.manifest_json.value_or(Json())});
}

void approve_plugin_and_reload(const zyv::plugins::ScannedPlugin& entry) {
    approve_plugin(entry);
    reload_plugins();
}

void set_developer_mode(const std::string& id, bool on) {
    set_in_developer_set(id, on);
    bump_plugins_revision();
}

void switch_plugin(const std::string& id, bool on) {
    // Switching off also ends developer mode, so switching the plugin on again does not bring back
    // approvals without asking.
    if (!on) set_developer_mode(id, false);
    set_plugin_record_enabled(id, on);
    reload_plugins();
}

std::size_t developer_mode_approvals(const std::vector<core::PluginRecord>& records,
                                     const std::vector<zyv::plugins::ScannedPlugin>& catalogue) {
    std::size_t approved = 0;
    for (const auto& r : records) {
        if (!r.enabled || !in_developer_set(r.id)) continue;
        const auto* entry = find_scanned(catalogue, r.id);
        if (!entry || !usable(*entry)) continue;
        if (core::is_plugin_approved(r.id, entry->digest)) continue;
        // An edit to the code alone gives a new digest but an empty list, and is approved. A new
        // entry under "programs" gives ProgramAdded, so the folder is skipped and waits for an
        // explicit approval.
        if (!manifest_changes(r.approved_manifest, entry->manifest_json.value_or(Json())).empty())
            continue;
        base::log_info(kTarget, "plugin:{}: developer mode approved {}", r.id, entry->digest);
        // The variant that does not reload, since this step itself runs as part of a reload.
        approve_plugin(*entry);
        ++approved;
    }
    return approved;
}

// The plugin is out of the registry and its approval and record are gone when this returns; the
// task covers only the background job. Without wiring it fails before touching anything.
base::Result<Task<base::Result<std::uint64_t>>> remove_plugin(const std::string& id) {
    Wiring* w = wiring();
    if (!w) return base::fail(std::string(kNoPluginHost));
    const std::string key = source_key_of(id);
    std::shared_ptr<const LoadedPlugin> removed;
    write_registry([&](Registry& registry) {
        if (auto it = registry.find(key); it != registry.end()) {
            // Moved out before the erase, so the loaded plugin outlives the registry write and is
            // handed to the job. It stays null for a plugin that is not loaded, and the rest of
            // the removal still runs.
            removed = std::move(it->second);
            registry.erase(it);
        }
    });
    core::revoke_plugin(id);
    set_developer_mode(id, false);
    forget_plugin_record(id);
    (void)sources_changed();
    bump_plugins_revision();
    // The job owns copies of the key and the library path, taken here, so it does not depend on
    // the caller's id or on the wiring while it runs.
    return spawn_background_call(
        w->library, [key, removed = std::move(removed), path = library_path_of(w->library)] {
            return forget_source_job(key, removed, path);
        });
}

}  // namespace zyv::services::plugins
