#pragma once
// Every stored change of a plugin's record (accounts.json). Each is one
// settings update under the settings store's write lock; a plugin without a
// record is left alone, except by the approval, which creates one.

#include <string>
#include <string_view>
#include <vector>

#include "core/json/json.h"
#include "core/settings/accounts.h"

namespace zyv::services::plugins {

/// What an approval records.
struct Approval {
    std::string id;
    std::string label;
    std::string digest;
    core::Json manifest;
};

/// Finds or appends the record, sets `scrobble` when the new manifest asks
/// for it and the earlier one did not, switches it on and keeps the label,
/// digest and manifest.
void record_plugin_approval(const Approval& approval);
void set_plugin_record_enabled(std::string_view id, bool on);
void switch_off_plugins(const std::vector<std::string>& ids);
/// Every record with the id.
void forget_plugin_record(std::string_view id);
void store_sync_token(std::string_view id, std::string_view collection, std::string token);
/// Drops the collection's entries and, when `on`, appends it.
void store_synced_collection(std::string_view id, core::SyncedCollection collection, bool on);
/// New title, subtitle, kind and art for the listed collections the record keeps.
void update_synced_titles(std::string_view id, const std::vector<core::SyncedCollection>& listing);
/// Sets one member of the record's configuration object (made when it is none).
void set_plugin_config_member(std::string_view id, const std::string& member, core::Json value);
void set_plugin_lyrics_flag(std::string_view id, bool on);
void set_plugin_scrobble_flag(std::string_view id, bool on);

/// The `capabilities.source.scrobble` member of a manifest JSON is true.
bool manifest_asks_scrobble(const core::Json& manifest);

}  // namespace zyv::services::plugins
