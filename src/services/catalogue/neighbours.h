#pragma once
// What the catalogue needs of services that do not exist yet in full: the
// accounts and source labels, and the plugin service's list of installed
// source plugins. Each does the least the catalogue relies on, so the real
// services can take them over.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "base/result.h"
#include "core/settings/accounts.h"
#include "library/sqlite/connection.h"

namespace zyv::services {

// Accounts and sources.
core::AccountsState load_accounts();
/// "subsonic:" and 16 hex digits derived from the server and the user; none
/// for a blank server address.
std::optional<std::string> subsonic_source_value(const core::SubsonicAccount& account);
/// Rebuilds the process-wide source label table from the saved accounts.
void refresh_source_labels();
/// Deletes the rows of remote sources that no saved account or plugin record
/// names any more; logs how many went.
void remove_departed_sources(library::sqlite::Connection& conn);

// Plugin service.
/// Whether an installed plugin of this id is loaded. Until the plugin service
/// registers its lookup, no plugin is.
bool has_source_plugin(std::string_view plugin_id);
void set_source_plugin_lookup(std::function<bool(std::string_view)> lookup);
/// The source values of enabled accounts and enabled, installed plugins.
std::unordered_set<std::string> configured_source_keys(const core::AccountsState& accounts);
/// Stores `last_scan` in session.json through the settings store.
void record_last_scan(std::int64_t when);

}  // namespace zyv::services
