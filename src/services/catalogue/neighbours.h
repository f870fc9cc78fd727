#pragma once
// What the catalogue needs of services that do not exist yet in full: the
// acoustic model choice and its vector counts, and the plugin service's list
// of installed source plugins. Each does the least the catalogue relies on,
// so the real services can take them over. The accounts, source labels and
// departed sources are the library sources service's (services/sources).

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

// Acoustic analysis.
struct AcousticModel {
    std::string id;
};
/// The model the settings choose.
AcousticModel active_acoustic_model();
base::Result<bool> has_embeddings(library::sqlite::Connection& conn, std::string_view model);
/// (tracks with a vector of the model, playable local tracks).
base::Result<std::pair<std::uint64_t, std::uint64_t>> embedding_counts(
    library::sqlite::Connection& conn, std::string_view model);
base::Result<bool> track_has_embedding(library::sqlite::Connection& conn, std::int64_t track,
                                       std::string_view model);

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
