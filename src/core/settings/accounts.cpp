/*
 * Lists, for each account record, which JSON key fills which member. Each table is a
 * function-local static, built on the first call and shared by later ones. AccountsState is the
 * root, and its members bring in the other records' tables. The key strings are the saved format:
 * a member can be renamed freely, but changing a key leaves values already on disk unread.
 */
#include "core/settings/accounts.h"

namespace zyv::core {

const Fields<LastfmSession>& LastfmSession::fields() {
    using R = LastfmSession;
    static const Fields<R> f = {field("key", &R::key), field("username", &R::username)};
    return f;
}

const Fields<Lastfm>& Lastfm::fields() {
    using R = Lastfm;
    // Fields marked Omit::Always are filled on reading but left out of the next write, so their
    // values must be moved elsewhere before the file is saved again. love_favourites sits among
    // them but is a current field and is written.
    static const Fields<R> f = {
        field("api_key", &R::api_key),
        field("api_secret", &R::api_secret),
        field("sessions", &R::sessions),
        field("imported", &R::imported),
        field("session_key", &R::session_key, {.omit = Omit::Always}),
        field("username", &R::username, {.omit = Omit::Always}),
        field("scrobbling", &R::scrobbling, {.omit = Omit::Always}),
        field("love_favourites", &R::love_favourites),
        field("threshold", &R::threshold, {.omit = Omit::Always}),
    };
    return f;
}

const Fields<ListenBrainz>& ListenBrainz::fields() {
    using R = ListenBrainz;
    static const Fields<R> f = {field("token", &R::token), field("username", &R::username)};
    return f;
}

const Fields<LibreFm>& LibreFm::fields() {
    using R = LibreFm;
    // Unlike the same two keys in Lastfm, these are the current form and are written back.
    static const Fields<R> f = {field("session_key", &R::session_key),
                                field("username", &R::username)};
    return f;
}

const Fields<SubsonicAccount>& SubsonicAccount::fields() {
    using R = SubsonicAccount;
    static const Fields<R> f = {field("enabled", &R::enabled),   field("name", &R::name),
                                field("url", &R::url),           field("user", &R::user),
                                field("password", &R::password), field("last_sync", &R::last_sync)};
    return f;
}

const Fields<SyncedCollection>& SyncedCollection::fields() {
    using R = SyncedCollection;
    static const Fields<R> f = {
        field("id", &R::id),     field("title", &R::title), field("subtitle", &R::subtitle),
        field("kind", &R::kind), field("art", &R::art),     field("token", &R::token)};
    return f;
}

const Fields<PluginRecord>& PluginRecord::fields() {
    using R = PluginRecord;
    // approved_manifest and config are plain Json members, so no field table here describes their
    // inner keys.
    static const Fields<R> f = {
        field("id", &R::id),
        field("enabled", &R::enabled),
        field("label", &R::label),
        field("hash", &R::hash),
        field("approved_manifest", &R::approved_manifest),
        field("scrobble", &R::scrobble),
        field("lyrics", &R::lyrics),
        field("synced", &R::synced),
        field("config", &R::config),
    };
    return f;
}

const Fields<AccountsState>& AccountsState::fields() {
    using R = AccountsState;
    // plugins names its codec explicitly, a list codec wrapped around the ordinary PluginRecord
    // one; the other fields use the default for their type. subsonic and subsonic_servers are
    // separate members: a file holding both fills both, and nothing here merges the single server
    // into the list.
    static const Fields<R> f = {
        field("lastfm", &R::lastfm),
        field("listenbrainz", &R::listenbrainz),
        field("librefm", &R::librefm),
        field("providers", &R::providers),
        field("discord", &R::discord),
        field("subsonic_servers", &R::subsonic_servers),
        field<LenientListCodec<Codec<PluginRecord>, PluginRecord>>("plugins", &R::plugins),
        field("subsonic", &R::subsonic, {.omit = Omit::Always}),
    };
    return f;
}

}  // namespace zyv::core
