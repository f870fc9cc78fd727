/*
 * Gives the suites a known saved state to sync from. The record builders only fill values in
 * memory, and nothing reaches the settings until save_accounts() hands them to
 * core::update_settings. A suite therefore saves first and starts its sync afterwards.
 */
#pragma once
// What the sources suites share: the player rig's application and event-loop
// wait, saved accounts, and the library.db fixture.

#include <string>
#include <vector>

#include "core/store/settings_store.h"
#include "library/support/library_fixture.h"
#include "services/player/player_rig.h"

namespace zyv::services::sources::testing {

using services::testing::app;
using services::testing::wait_until;

inline core::SubsonicAccount account(std::string url, std::string user = "listener",
                                     std::string password = "pw", bool enabled = true,
                                     std::string name = "") {
    core::SubsonicAccount a;
    a.enabled = enabled;
    a.name = std::move(name);
    a.url = std::move(url);
    a.user = std::move(user);
    a.password = std::move(password);
    return a;
}

inline core::PluginRecord plugin(std::string id, std::string label = "") {
    core::PluginRecord p;
    p.id = std::move(id);
    p.label = std::move(label);
    return p;
}

// Replaces both lists whole instead of adding to them: a call without plugins also clears the
// saved plugins.
inline void save_accounts(std::vector<core::SubsonicAccount> servers,
                          std::vector<core::PluginRecord> plugins = {}) {
    core::update_settings([&](core::Settings& s) {
        s.accounts.subsonic_servers = servers;
        s.accounts.plugins = plugins;
    });
}

}  // namespace zyv::services::sources::testing
