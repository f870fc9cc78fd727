#pragma once
// accounts.json: scrobbling accounts and their sessions, the metadata
// providers, Discord presence, Subsonic servers and per-plugin records. It
// holds credentials in clear (the services must send them); the store keeps
// the file private (0600). Older single-account fields are read, kept for the
// store to carry forward once, and never written.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/json/codec.h"
#include "core/settings/services.h"

namespace zyv::core {

struct LastfmSession {
    std::string key;
    std::string username;
    ZYV_RECORD(LastfmSession)
};

struct Lastfm {
    std::string api_key;
    std::string api_secret;
    std::map<std::string, LastfmSession> sessions;  // by application key
    std::map<std::string, std::int64_t> imported;
    // Older single-session form: read only.
    std::string session_key;
    std::string username;
    std::optional<bool> scrobbling;
    bool love_favourites = false;
    std::optional<float> threshold;  // read only
    ZYV_RECORD(Lastfm)
};

struct ListenBrainz {
    std::string token;
    std::optional<std::string> username;
    ZYV_RECORD(ListenBrainz)
};

struct LibreFm {
    std::string session_key;
    std::string username;
    ZYV_RECORD(LibreFm)
};

struct SubsonicAccount {
    bool enabled = false;
    std::string name;
    std::string url;
    std::string user;
    std::string password;
    std::int64_t last_sync = 0;
    ZYV_RECORD(SubsonicAccount)
};

struct SyncedCollection {
    std::string id;
    std::string title;
    std::string subtitle;
    std::string kind;
    std::string art;
    std::string token;
    ZYV_RECORD(SyncedCollection)
};

struct PluginRecord {
    std::string id;
    bool enabled = false;
    std::string label;
    std::string hash;
    Json approved_manifest;  // raw, null when never set
    bool scrobble = false;
    bool lyrics = false;
    std::vector<SyncedCollection> synced;
    Json config;  // raw
    ZYV_RECORD(PluginRecord)
};

struct AccountsState {
    Lastfm lastfm;
    ListenBrainz listenbrainz;
    LibreFm librefm;
    Providers providers;
    DiscordSettings discord;
    std::vector<SubsonicAccount> subsonic_servers;
    std::vector<PluginRecord> plugins;        // read entry by entry
    std::optional<SubsonicAccount> subsonic;  // older single server: read only
    ZYV_RECORD(AccountsState)
};

}  // namespace zyv::core
