#pragma once
// Saved Subsonic accounts, addressed by their position in the saved list:
// a client for an account, the connection test, removal with every track of
// the account, and the stream resolvers that add fresh credentials when a
// track of an account is opened. Every operation reads the accounts afresh
// from the state files.

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "core/settings/accounts.h"
#include "library/sqlite/connection.h"
#include "net/subsonic/client.h"

namespace zyv::services {
class Library;
}

namespace zyv::services::sources {

std::vector<core::SubsonicAccount> load_subsonic_accounts();
/// None past the end of the list or for a blank address.
std::optional<net::SubsonicClient> subsonic_client_at(std::size_t position);

/// Pings the saved account in the background; `done` gets the server's
/// facts or the error text ("no server configured" without a usable
/// account) on the UI thread, while `owner` exists.
void test_subsonic_account(std::size_t position, QObject* owner,
                           std::function<void(base::Result<net::SubsonicServerInfo>)> done);

/// Takes the account out of accounts.json (login and password with it),
/// drops its resolver, then deletes its tracks (and, with no usable account
/// left among the rest, every departed Subsonic source) in the background
/// and asks the catalogue to refresh; `done` gets the rows removed. Nothing
/// happens (0) while a sync runs or past the end of the list. UI thread.
void remove_subsonic_account(std::size_t position, Library& catalogue,
                             std::function<void(std::uint64_t)> done = {});

/// The rows of a removed account, then those of sources the remaining
/// accounts and plugin records no longer keep.
std::uint64_t remove_server_rows(library::sqlite::Connection& conn,
                                 const std::optional<std::string>& removed_key,
                                 const core::AccountsState& remaining);

/// (Re)registers the stream resolver of every saved account with an
/// address, switched on or not. Start-up, the Subsonic settings page after
/// a change, and every sync start call it.
void open_saved_sources();

}  // namespace zyv::services::sources
