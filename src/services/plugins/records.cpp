/*
 * Changes the stored plugin records, each function making one settings update. Most go through
 * edit_record, which looks a record up by id and applies a small edit to it; approval, bulk
 * switching off and removal work on the settings directly. The edits run inside the update, so
 * what they read from a record and what they write back belong to the same change.
 */
#include "services/plugins/records.h"

#include <algorithm>

#include "core/store/settings_changes.h"
#include "core/store/settings_store.h"

namespace zyv::services::plugins {
namespace {

using core::PluginRecord;
using core::Settings;

// The callback refers to the caller's locals, which is fine only because the update finishes
// before this returns.
void edit_record(std::string_view id, const std::function<void(PluginRecord&)>& edit) {
    core::update_settings([&](Settings& s) { core::edit_plugin_record(s, id, edit); });
}

// Gives null for a missing member and for a value that isn't an object, so look-ups can be chained
// through a manifest of any shape.
const core::Json* member(const core::Json& v, const char* name) {
    if (!v.is_object()) return nullptr;
    auto it = v.find(name);
    return it == v.end() ? nullptr : &*it;
}

}  // namespace

bool manifest_asks_scrobble(const core::Json& manifest) {
    const core::Json* caps = member(manifest, "capabilities");
    const core::Json* source = caps ? member(*caps, "source") : nullptr;
    const core::Json* scrobble = source ? member(*source, "scrobble") : nullptr;
    // Only a JSON true counts; a string "true" or the number 1 does not.
    return scrobble && scrobble->is_boolean() && scrobble->get<bool>();
}

void record_plugin_approval(const Approval& approval) {
    core::update_settings([&](Settings& s) {
        auto& list = s.accounts.plugins;
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const PluginRecord& r) { return r.id == approval.id; });
        if (it == list.end()) {
            PluginRecord fresh;
            fresh.id = approval.id;
            list.push_back(std::move(fresh));
            // Appending may move the list's storage, so the iterator is taken again.
            it = list.end() - 1;
        }
        // Must run before approved_manifest is overwritten below, as it compares the new manifest
        // with the earlier one. A new record has no earlier request, so a plugin that asks gets
        // scrobbling on its first approval. A user who later turns it off keeps it off when an
        // update asks again.
        if (manifest_asks_scrobble(approval.manifest) &&
            !manifest_asks_scrobble(it->approved_manifest))
            it->scrobble = true;
        it->enabled = true;
        it->label = approval.label;
        it->hash = approval.digest;
        it->approved_manifest = approval.manifest;
    });
}

void set_plugin_record_enabled(std::string_view id, bool on) {
    edit_record(id, [on](PluginRecord& r) { r.enabled = on; });
}

void switch_off_plugins(const std::vector<std::string>& ids) {
    core::update_settings([&](Settings& s) {
        for (auto& r : s.accounts.plugins)
            if (std::find(ids.begin(), ids.end(), r.id) != ids.end()) r.enabled = false;
    });
}

void forget_plugin_record(std::string_view id) {
    core::update_settings([&](Settings& s) { core::remove_plugin_record(s, id); });
}

void store_sync_token(std::string_view id, std::string_view collection, std::string token) {
    edit_record(id, [&](PluginRecord& r) {
        // A token for a collection the record no longer keeps is dropped, so a sync that ends late
        // doesn't bring the collection back.
        for (auto& c : r.synced)
            if (c.id == collection) {
                c.token = std::move(token);
                return;
            }
    });
}

void store_synced_collection(std::string_view id, core::SyncedCollection collection, bool on) {
    edit_record(id, [&](PluginRecord& r) {
        // Erasing first keeps one entry per collection id, and has to come before the move, since
        // the comparison reads collection.id. A collection stored again moves to the end of the
        // list with the values passed in.
        std::erase_if(r.synced,
                      [&](const core::SyncedCollection& c) { return c.id == collection.id; });
        if (on) r.synced.push_back(std::move(collection));
    });
}

void update_synced_titles(std::string_view id, const std::vector<core::SyncedCollection>& listing) {
    edit_record(id, [&](PluginRecord& r) {
        for (auto& kept : r.synced) {
            auto given =
                std::find_if(listing.begin(), listing.end(),
                             [&](const core::SyncedCollection& c) { return c.id == kept.id; });
            // A collection absent from the listing keeps its old details and stays synced. The
            // token isn't touched for those that are found.
            if (given == listing.end()) continue;
            kept.title = given->title;
            kept.subtitle = given->subtitle;
            kept.kind = given->kind;
            kept.art = given->art;
        }
    });
}

void set_plugin_config_member(std::string_view id, const std::string& name, core::Json value) {
    edit_record(id, [&](PluginRecord& r) {
        // Assigning by name works only on an object or null, so any other stored value is replaced
        // by an empty object first.
        if (!r.config.is_object()) r.config = core::Json::object();
        r.config[name] = std::move(value);  // ordered: an existing member keeps its place
    });
}

void set_plugin_lyrics_flag(std::string_view id, bool on) {
    edit_record(id, [on](PluginRecord& r) { r.lyrics = on; });
}

void set_plugin_scrobble_flag(std::string_view id, bool on) {
    edit_record(id, [on](PluginRecord& r) { r.scrobble = on; });
}

}  // namespace zyv::services::plugins
