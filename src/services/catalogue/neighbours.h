#pragma once
// What the catalogue needs of a service that stands above it: the plugin
// service's list of installed source plugins. Each does the least
// the catalogue relies on, so the real service can take it over. The accounts,
// source labels and departed sources are the library sources service's
// (services/sources); the acoustic model and its vectors are the acoustic
// service's.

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
