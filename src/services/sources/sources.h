#pragma once
// The library's remote sources: the source value of each saved Subsonic
// account and plugin, the display label of every source, which remote
// tracks the views hide, and the removal of the rows of sources whose
// account or plugin is gone ("departed"). Free functions over the saved
// accounts and a library.db connection; nothing here reports an error to
// its caller.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/settings/accounts.h"
#include "library/sqlite/connection.h"

namespace zyv::services {
class Library;
}

namespace zyv::services::sources {

/// Log target of the library sources service.
inline constexpr std::string_view kSourcesTarget = "zyv_services::sources";

/// True while a Subsonic sync runs; row removals stand back meanwhile. Any thread.
bool source_sync_running();

/// The saved accounts, read afresh from the state files.
core::AccountsState load_accounts();

/// "subsonic:" and 16 hex digits of the account's normalised address and
/// user; none for a blank address.
std::optional<std::string> account_source_key(const core::SubsonicAccount& account);
/// The keys of all accounts; none as soon as one account has no key.
std::optional<std::unordered_set<std::string>> subsonic_source_keys(
    const std::vector<core::SubsonicAccount>& accounts);
/// "plugin:" and the plugin id.
std::string plugin_source_key(std::string_view plugin_id);

/// Builds the label of every source (local, radio, unknown, each account's
/// display name, each labelled plugin) and publishes the table.
void refresh_source_labels();

/// Whether a track of `source` leaves the views: a Subsonic or plugin
/// source that `shown` does not hold.
bool source_hidden(const std::unordered_set<std::string>& shown, std::string_view source);

/// The sources that may stay, per kind; an absent set keeps all of its kind.
struct KeepSets {
    std::optional<std::unordered_set<std::string>> subsonic;
    std::optional<std::unordered_set<std::string>> plugins;
};
bool source_departed(const KeepSets& keep, std::string_view source);

/// Deletes the rows of every departed source present in the library (a
/// plugin source with its memberships and marks); the rows removed. A
/// failing deletion adds nothing and the rest goes on.
std::uint64_t remove_sources_not_kept(library::sqlite::Connection& conn, const KeepSets& keep);
/// `remove_sources_not_kept` with the sets of the saved accounts and plugin
/// records: no Subsonic account (or one without an address) keeps every
/// Subsonic source, no plugin record every plugin source.
std::uint64_t remove_departed_sources(library::sqlite::Connection& conn,
                                      const core::AccountsState& accounts);

/// The catalogue's start-up pass, once per process and never while a sync
/// runs (a skipped pass is done by the next call). The rows removed.
std::uint64_t prune_departed_at_startup(library::sqlite::Connection& conn);

/// Removes departed rows in the background with a connection of its own,
/// then asks the catalogue to refresh and hands the count to `done` on the
/// UI thread. Nothing happens (0) while a sync runs. UI thread.
void start_departed_prune(Library& catalogue, std::function<void(std::uint64_t)> done = {});

}  // namespace zyv::services::sources
