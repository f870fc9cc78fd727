#pragma once
// Saved Subsonic accounts: a client for an account, the connection test,
// removal with every track of the account, and the stream resolvers that add
// fresh credentials when a track of an account is opened. Every operation
// reads the accounts afresh from the state files. Work that outlives its call
// names the account by its source key, never by its position: the list may
// change before the work runs, and a position would then name another server.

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
/// The client of the first saved account with the source key, read afresh;
/// none when no saved account has it.
std::optional<net::SubsonicClient> subsonic_client_with_key(const std::string& source_key);
/// The client of the saved account `seen` names, read afresh: the first
/// entry equal to it, else the first with its source key (a sync may have
/// stamped it meanwhile). Two entries with the same address and user are
/// thus told apart by the rest (name, password). None when neither is saved
/// or the address is blank.
std::optional<net::SubsonicClient> subsonic_client_for(const core::SubsonicAccount& seen);

/// Pings the saved account `seen` names in the background, looking it up
/// when the job runs; `done` gets the server's facts or the error text ("no
/// server configured" when it is not saved any more) on the UI thread, while
/// `owner` exists.
void test_subsonic_account(const core::SubsonicAccount& seen, QObject* owner,
                           std::function<void(base::Result<net::SubsonicServerInfo>)> done);

/// Calls `edit` on the saved account `seen` names, under the settings lock:
/// the first entry equal to `seen`, else the first with its source key (a
/// sync may have stamped it meanwhile). Gives the entry as stored after the
/// edit; none, and nothing written, when neither is saved any more.
std::optional<core::SubsonicAccount> edit_subsonic_account(
    const core::SubsonicAccount& seen, const std::function<void(core::SubsonicAccount&)>& edit);

/// Takes the saved account `seen` names (as `edit_subsonic_account` finds it,
/// under the settings lock) out of accounts.json, login and password with
/// it, drops its resolver, then deletes its tracks (and, with no usable
/// account left among the rest, every departed Subsonic source) in the
/// background and asks the catalogue to refresh; `done` gets the rows
/// removed. Nothing happens (0) while a sync runs, for an account without an
/// address, or when it is not saved any more. UI thread.
void remove_subsonic_account(const core::SubsonicAccount& seen, Library& catalogue,
                             std::function<void(std::uint64_t)> done = {});

/// The rows of a removed account, then those of sources the remaining
/// accounts and plugin records no longer keep. The removed account's rows
/// stay when `remaining` has its key again (saved anew meanwhile).
std::uint64_t remove_server_rows(library::sqlite::Connection& conn,
                                 const std::optional<std::string>& removed_key,
                                 const core::AccountsState& remaining);

/// (Re)registers the stream resolver of every saved account with an
/// address, switched on or not. Start-up, the Subsonic settings page after
/// a change, and every sync start call it.
void open_saved_sources();

}  // namespace zyv::services::sources
