// The Subsonic sync against the fake server: songs, vanished tracks,
// departed sources, playlists and stations, one sync at a time, progress,
// the time recorded in the account, what a failure leaves alone, the sync
// of every switched-on account, and work for one server after another's removal.

#include <gtest/gtest.h>

#include "library/playlists/playlist_records.h"
#include "library/projection/visibility.h"
#include "net/fakes/fake_process.h"
#include "services/catalogue/library.h"
#include "services/sources/accounts.h"
#include "services/sources/sources.h"
#include "services/sources/sources_support.h"
#include "services/sources/sync.h"

namespace zyv::services::sources {
namespace {

using library::testing_support::LibraryDb;
using testing::account;
using testing::save_accounts;
using testing::wait_until;
using zyv::testing::fakes::FakeProcess;
using Json = nlohmann::json;

// The fixed values come back in the row checks in another form: a duration of 42 seconds is stored
// as 42000 ms, and the suffix becomes the codec.
Json song(const std::string& id, const std::string& title, const std::string& album) {
    return {{"id", id},         {"title", title}, {"artist", "Band"}, {"album", album},
            {"suffix", "flac"}, {"duration", 42}, {"year", 2001},     {"track", 3},
            {"discNumber", 1},  {"bitRate", 900}, {"size", 4096},     {"genre", "Rock"}};
}

// Built so that the counts differ from the plain list lengths. Five song entries hold four ids,
// because s1 is on both al1 and al2. In the playlists, s9, x1 and x2 match no song, and p4 has an
// empty name. Station r2 has no stream address.
Json a_library() {
    return {
        {"artists",
         {{{"id", "ar1"},
           {"albums",
            {{{"id", "al1"}, {"songs", {song("s1", "One", "First"), song("s2", "Two", "First")}}},
             {{"id", "al2"},
              {"songs", {song("s3", "Three", "Second"), song("s1", "One", "First")}}}}}},
          {{"id", "ar2"},
           {"albums", {{{"id", "al3"}, {"songs", {song("s4", "Four", "Third")}}}}}}}},
        {"playlists",
         {{{"id", "p1"}, {"name", "Road Trip"}, {"entries", {"s2", "s9", "s1"}}},
          {{"id", "p2"}, {"name", "Mine"}, {"entries", {"s1"}}},
          {{"id", "p3"}, {"name", "Elsewhere"}, {"entries", {"x1", "x2"}}},
          {{"id", "p4"}, {"name", ""}, {"entries", {"s1"}}}}},
        {"stations",
         {{{"id", "r1"}, {"name", "Jazz FM"}, {"streamUrl", "http://jazz.example/live"}},
          {{"id", "r2"}, {"name", "No Stream"}}}}};
}

// Every test starts with one enabled account saved, its key in key_, and a fake server holding
// a_library(). Tests that need another state save accounts or cue the fake again before they sync.
class SubsonicSync : public LibraryDb {
protected:
    void SetUp() override {
        LibraryDb::SetUp();
        testing::app();
        (void)core::testing::temp_home();
        account_ = account(fake.url(""), "listener", "s3cret pass");
        save_accounts({account_});
        // The key is dereferenced unchecked, so the account built above has to be one that yields
        // a key.
        key_ = *account_source_key(account_);
        fake.cue({{"library", a_library()}});
    }
    // Opens the catalogue on the fixture's database folder and waits until it is idle, so its
    // start-up pass cannot mix with what the test does next. Rows added before this call are
    // exposed to that pass; rows added after it are not.
    std::unique_ptr<Library> catalogue() {
        auto lib = std::make_unique<Library>(CatalogueSetup{db_path().parent_path()});
        EXPECT_TRUE(wait_until([&] { return lib->idle(); }));
        return lib;
    }
    // Turns the callback into a return value by running the event loop until the answer arrives.
    // If none comes within 30 seconds, the caller gets a failed result saying "no answer" and not
    // an empty optional.
    base::Result<SyncReport> sync(Library& lib) {
        std::optional<base::Result<SyncReport>> out;
        start_source_sync(key_, lib, [&](base::Result<SyncReport> r) { out = std::move(r); });
        EXPECT_TRUE(wait_until([&] { return out.has_value(); }, std::chrono::seconds(30)));
        return out ? std::move(*out) : base::Result<SyncReport>(base::fail("no answer"));
    }
    // Counts stored rows, whether or not the views show them, so it also works for a disabled
    // account.
    std::int64_t rows_of(const std::string& source) {
        return integer("SELECT COUNT(*) FROM tracks WHERE source = '" + source + "'");
    }

    FakeProcess fake{"subsonic.py"};
    core::SubsonicAccount account_;
    std::string key_;
};

TEST_F(SubsonicSync, TheServerComesIntoTheLibrary) {
    // The server does not list this path, so the sync must delete it; it is the one track in
    // tracks_removed.
    add({.source = key_, .path = "vanished"});
    // Takes the name of the server's playlist p2 beforehand, which leaves Road Trip as the one
    // playlist to create.
    sql("INSERT INTO playlists (name, created, updated) VALUES ('Mine', 1, 1)");
    auto lib = catalogue();
    // Added after the catalogue's own start-up pass.
    add({.source = "subsonic:00000000deadbeef", .path = "departed"});
    // The delay on getAlbum keeps the first sync running while the two refused starts are made and
    // while the wait below samples progress.
    fake.cue({{"library", a_library()}, {"delay", {{"getAlbum", 0.3}}}});

    std::optional<base::Result<SyncReport>> first;
    std::vector<base::Result<SyncReport>> refused;
    start_source_sync(key_, *lib, [&](auto r) { first = std::move(r); });
    start_source_sync(key_, *lib, [&](auto r) { refused.push_back(std::move(r)); });
    // No saved account has this key. The answer is "no server configured" although a sync is
    // running, so the unknown key takes precedence over the busy state.
    start_source_sync("subsonic:ffffffffffffffff", *lib,
                      [&](auto r) { refused.push_back(std::move(r)); });
    // The account shows as syncing from the start, and the refused starts
    // leave it so.
    EXPECT_EQ(syncing_source(), key_);
    std::pair<std::uint64_t, std::uint64_t> progress{0, 0};
    std::optional<std::string> marker;
    // The condition also samples the state on each pass. Both accessors are empty once the sync
    // has ended, so the highest progress and the last marker are kept here for the checks that
    // follow.
    ASSERT_TRUE(wait_until(
        [&] {
            if (auto p = source_sync_progress()) progress = std::max(progress, *p);
            if (auto m = syncing_source()) marker = m;
            return first.has_value();
        },
        std::chrono::seconds(30)));
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_EQ(refused[0].error().message, "a sync is already running");
    EXPECT_EQ(refused[1].error().message, "no server configured");
    // The final pair matches the three albums al1, al2 and al3, not the two artists or the five
    // song entries.
    EXPECT_EQ(progress, (std::pair<std::uint64_t, std::uint64_t>{3, 3}));
    EXPECT_EQ(marker, key_);
    // By the time the result is delivered and the wait returns, the running flag, the progress and
    // the marker must all be cleared.
    EXPECT_FALSE(source_sync_running());
    EXPECT_FALSE(source_sync_progress());
    EXPECT_FALSE(syncing_source());

    ASSERT_TRUE(*first) << first->error().message;
    const SyncReport& r = **first;
    EXPECT_EQ(r.songs_written, 5u);  // s1 is listed twice
    EXPECT_EQ(r.tracks_removed, 1u);
    EXPECT_EQ(r.departed_removed, 1u);
    EXPECT_EQ(r.playlists_created, 1u);  // "Mine" exists, "Elsewhere" has no songs here
    EXPECT_EQ(r.stations_written, 1u);
    // Five writes leave four rows: the second s1 lands on the row of the first.
    EXPECT_EQ(rows_of(key_), 4);
    EXPECT_EQ(rows_of("subsonic:00000000deadbeef"), 0);
    // The stored address names the user but carries no password.
    EXPECT_EQ(text("SELECT remote_url FROM tracks WHERE path = 's2'"),
              fake.url("") + "/rest/stream.view?id=s2&format=raw&v=1.16.1&c=zyv&u=listener");
    EXPECT_EQ(
        text("SELECT codec || ' ' || duration_ms || ' ' || year || ' ' || bitrate || ' ' || genre "
             "FROM tracks WHERE path = 's2'"),
        "flac 42000 2001 900 Rock");
    EXPECT_GT(integer("SELECT mtime FROM tracks WHERE path = 's2'"), 0);
    // The server lists s2, s9, s1. The unknown s9 is dropped and the others keep the playlist's
    // order, not the album's.
    EXPECT_EQ(text("SELECT group_concat(t.path, ',') FROM playlist_tracks p JOIN tracks t ON t.id "
                   "= p.track_id "
                   "JOIN playlists l ON l.id = p.playlist_id WHERE l.name = 'Road Trip' ORDER BY "
                   "p.position"),
              "s2,s1");
    // r2 has no stream address and gets no row. Stations are stored under the shared source
    // "radio", not under the account's key.
    EXPECT_EQ(rows_of("radio"), 1);
    EXPECT_EQ(text("SELECT title FROM tracks WHERE source = 'radio'"), "Jazz FM");
    const auto saved = core::load_settings().accounts.subsonic_servers;
    EXPECT_GT(saved.at(0).last_sync, 0);
    // The catalogue reloaded: an enabled account's tracks are in the views.
    ASSERT_TRUE(wait_until([&] { return lib->idle() && lib->projection()->row_count() == 5; }))
        << lib->projection()->row_count();
    // The five rows are four songs and one station, and the station does not count as visible
    // here.
    EXPECT_EQ(library::visible_row_count(*lib->projection()), 4u);
}

// Tracks and stations are brought up to date on each sync, while a playlist that already exists by
// name is left as it is.
TEST_F(SubsonicSync, ALaterSyncFollowsTheServerButNotItsPlaylists) {
    auto lib = catalogue();
    ASSERT_TRUE(sync(*lib));
    auto changed = a_library();
    // The album al3 stays on the server with no songs, so s4 has to be found missing from the
    // whole walk.
    changed["artists"][1]["albums"][0]["songs"] = Json::array();  // s4 is gone
    changed["playlists"][0]["entries"] = {"s3"};
    fake.cue({{"library", changed}});
    auto again = sync(*lib);
    ASSERT_TRUE(again) << again.error().message;
    EXPECT_EQ(again->tracks_removed, 1u);
    // Road Trip still has its two entries below, although the server now lists just s3 for it.
    EXPECT_EQ(again->playlists_created, 0u);
    EXPECT_EQ(again->stations_written, 1u);
    EXPECT_EQ(
        integer("SELECT COUNT(*) FROM playlist_tracks p JOIN playlists l ON l.id = p.playlist_id "
                "WHERE l.name = 'Road Trip'"),
        2);
    // A server without artists empties the account's source.
    fake.cue({{"library", Json::object()}});
    // An empty library is a successful answer, unlike a failed walk, and so it does delete the
    // account's rows.
    auto empty = sync(*lib);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->songs_written, 0u);
    EXPECT_EQ(rows_of(key_), 0);
}

// The deletions depend on a complete list from the server. After a walk that broke off, songs that
// were not reached would look vanished, so a failure must leave the rows alone.
TEST_F(SubsonicSync, AFailedWalkWritesNothing) {
    // The server does not list this path either, so a sync that went on to its deletions would
    // remove it.
    add({.source = key_, .path = "kept"});
    auto lib = catalogue();
    fake.cue({{"library", a_library()},
              {"fail", {{"getAlbum", {{"code", 70}, {"message", "Album not found"}}}}}});
    // Taken before the start, so that any reload caused by the sync shows up as a changed
    // generation.
    const auto loads = lib->generation();
    std::optional<base::Result<SyncReport>> done;
    bool reloading = false;
    start_source_sync(key_, *lib, [&](base::Result<SyncReport> r) {
        // Sampled inside the callback because a short reload could be over before the wait
        // returns.
        reloading = !lib->idle();
        done = std::move(r);
    });
    ASSERT_TRUE(wait_until([&] { return done.has_value(); }, std::chrono::seconds(30)));
    const auto& got = *done;
    ASSERT_FALSE(got);
    // The server's code 70 is reported in the program's own words; its message "Album not found"
    // is not passed on.
    EXPECT_EQ(got.error().message, "not found on the server");
    // Nothing changed for the catalogue: it is not asked to load again.
    EXPECT_FALSE(reloading);
    EXPECT_EQ(lib->generation(), loads);
    EXPECT_EQ(rows_of(key_), 1);
    // The recorded time stays at 0, so the account does not look synced after a failure.
    EXPECT_EQ(core::load_settings().accounts.subsonic_servers.at(0).last_sync, 0);
    EXPECT_FALSE(source_sync_running());
    // The flag is clear: the next sync runs.
    fake.cue({{"library", a_library()}});
    EXPECT_TRUE(sync(*lib));
}

TEST_F(SubsonicSync, ADisabledAccountSyncsButStaysHidden) {
    // Same address and user as in SetUp, so key_ still names this account: the enabled flag is not
    // part of the key.
    save_accounts({account(fake.url(""), "listener", "s3cret pass", false)});
    auto lib = catalogue();
    // Starting a sync by key works for a disabled account; the flag matters for sync_sources() and
    // for what is visible.
    ASSERT_TRUE(sync(*lib));
    EXPECT_EQ(rows_of(key_), 4);
    ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
    // All five rows are loaded, four songs and one station, and none of them is visible. Hiding is
    // done by the projection, not by leaving rows out.
    EXPECT_EQ(lib->projection()->row_count(), 5u);
    EXPECT_EQ(library::visible_row_count(*lib->projection()), 0u);
}

TEST_F(SubsonicSync, TheSyncTimeGoesToTheFirstAccountWithTheKey) {
    // Both accounts have the same key: the trailing slash and the password make no difference to
    // it. The lookup below uses a third password and still matches.
    save_accounts({account("https://m.example", "me", "a", true, "First"),
                   account("https://m.example/", "me", "b", true, "Twin")});
    record_last_sync(*account_source_key(account("https://m.example", "me")), 1234);
    const auto saved = core::load_settings().accounts.subsonic_servers;
    EXPECT_EQ(saved[0].last_sync, 1234);
    EXPECT_EQ(saved[1].last_sync, 0);
    // A key that matches no account changes nothing, and the time recorded before stays.
    record_last_sync("subsonic:ffffffffffffffff", 99);
    EXPECT_EQ(core::load_settings().accounts.subsonic_servers[0].last_sync, 1234);
}

// Two servers; the first goes while a sync and a test of the second wait:
// the second keeps its tracks and the first is never asked again.
TEST_F(SubsonicSync, RemovingTheFirstServerLeavesTheSecondAlone) {
    FakeProcess other{"subsonic.py"};
    // Both servers hold the same song ids, so the checks below also show that rows are kept apart
    // by source and not by path alone.
    other.cue({{"library", a_library()}});
    const auto second = account(other.url(""), "listener", "s3cret pass");
    const std::string second_key = *account_source_key(second);
    save_accounts({account_, second});
    auto lib = catalogue();
    // Does what sync() does, but for a chosen key, since sync() is bound to key_.
    auto sync_of = [&](const std::string& key) {
        std::optional<base::Result<SyncReport>> out;
        start_source_sync(key, *lib, [&](auto r) { out = std::move(r); });
        EXPECT_TRUE(wait_until([&] { return out.has_value(); }, std::chrono::seconds(30)));
        return out ? std::move(*out) : base::Result<SyncReport>(base::fail("no answer"));
    };
    ASSERT_TRUE(sync_of(key_));
    ASSERT_TRUE(sync_of(second_key));
    ASSERT_EQ(rows_of(key_), 4);
    ASSERT_EQ(rows_of(second_key), 4);
    // Counted after the first server's own sync; any later request to it would raise this number.
    const auto asked_first = fake.requests().size();

    // The delays hold the ping and the album walk open, so the removal happens while both are
    // still waiting.
    other.cue({{"library", a_library()}, {"delay", {{"ping", 0.3}, {"getAlbum", 0.1}}}});
    QObject owner;
    std::optional<base::Result<net::SubsonicServerInfo>> pinged;
    std::optional<base::Result<SyncReport>> synced;
    std::optional<std::uint64_t> removed;
    test_subsonic_account(second, &owner, [&](auto r) { pinged = std::move(r); });
    // Started between the test and the sync of the second account, so the three jobs overlap.
    // Their answers may come in any order, and the wait below therefore needs all three.
    remove_subsonic_account(account_, *lib, [&](std::uint64_t n) { removed = n; });
    start_source_sync(second_key, *lib, [&](auto r) { synced = std::move(r); });
    ASSERT_TRUE(wait_until([&] { return pinged && synced && removed; }, std::chrono::seconds(30)));
    ASSERT_TRUE(*pinged) << pinged->error().message;
    ASSERT_TRUE(*synced) << synced->error().message;
    // Whichever took the rows first removed the first server's four.
    EXPECT_EQ(synced->value().departed_removed + *removed, 4u);
    EXPECT_EQ(rows_of(key_), 0);
    EXPECT_EQ(rows_of(second_key), 4);

    // The first's key now names nothing: no sync, no removal, no request.
    std::optional<base::Result<SyncReport>> refused;
    std::optional<std::uint64_t> again;
    start_source_sync(key_, *lib, [&](auto r) { refused = std::move(r); });
    remove_subsonic_account(account_, *lib, [&](std::uint64_t n) { again = n; });
    ASSERT_TRUE(wait_until([&] { return refused && again; }));
    EXPECT_EQ(refused->error().message, "no server configured");
    // Removing an account that is already gone still calls back, with zero rows, so a caller can
    // wait for it.
    EXPECT_EQ(*again, 0u);
    EXPECT_EQ(rows_of(second_key), 4);
    EXPECT_EQ(fake.requests().size(), asked_first);
    const auto saved = core::load_settings().accounts.subsonic_servers;
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].url, second.url);
}

TEST_F(SubsonicSync, SyncingAllSourcesTakesTheSwitchedOnOnes) {
    FakeProcess other{"subsonic.py"};
    other.cue({{"library", a_library()}});
    auto second = account(other.url(""), "listener", "s3cret pass", false);
    const std::string second_key = *account_source_key(second);
    // The second account is switched off and the third has a blank address. Neither may be asked,
    // and neither may make the job fail.
    save_accounts({account_, second, account(" ")});
    auto lib = catalogue();
    // Starts the job twice at once, so every use also checks that the whole job refuses a second
    // start, not just a single sync.
    auto sync_all = [&] {
        std::optional<base::Result<SyncReport>> out;
        std::vector<base::Result<SyncReport>> refused;
        sync_sources(*lib, [&](auto r) { out = std::move(r); });
        sync_sources(*lib, [&](auto r) { refused.push_back(std::move(r)); });
        EXPECT_TRUE(
            wait_until([&] { return out && refused.size() == 1; }, std::chrono::seconds(30)));
        EXPECT_EQ(refused.at(0).error().message, "a sync is already running");
        return out ? std::move(*out) : base::Result<SyncReport>(base::fail("no answer"));
    };
    auto first = sync_all();
    ASSERT_TRUE(first) << first.error().message;
    // Five writes are those of the first server alone; with the second one included there would be
    // ten.
    EXPECT_EQ(first->songs_written, 5u);
    EXPECT_EQ(rows_of(key_), 4);
    EXPECT_EQ(rows_of(second_key), 0);
    EXPECT_TRUE(other.requests().empty());
    EXPECT_GT(core::load_settings().accounts.subsonic_servers.at(0).last_sync, 0);

    // A failing server fails the job, after the others have synced.
    second.enabled = true;
    // The failing account is put first, so the other one can only sync if the job goes on after an
    // error.
    save_accounts({second, account_});
    other.cue({{"library", a_library()},
               {"fail", {{"getAlbum", {{"code", 70}, {"message", "Album not found"}}}}}});
    const auto asked_first = fake.requests().size();
    auto failed = sync_all();
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().message, "not found on the server");
    // More requests than before show that the working server was asked although the one ahead of
    // it had failed.
    EXPECT_GT(fake.requests().size(), asked_first);
    EXPECT_EQ(rows_of(key_), 4);
    EXPECT_EQ(rows_of(second_key), 0);
    EXPECT_FALSE(source_sync_running());
}

// Checks the conversion of one song by itself, without server or database.
TEST(SongRows, WhatASongStores) {
    net::SubsonicSong s;
    s.id = "42";
    s.title = "T";
    s.suffix = "opus";
    s.stream_url = "https://m/rest/stream.view?id=42";
    // Two to the power of 63 does not fit a signed 64-bit column, and the row gets size 0 instead
    // of a negative number.
    s.size = std::uint64_t(1) << 63;  // negative as a signed number
    s.duration_ms = 5000;
    s.track = 4464;
    // The second argument ends up as the row's mtime; the song has no such value of its own here.
    const auto row = song_track_row(s, 77);
    EXPECT_EQ(row.path, "42");
    EXPECT_EQ(row.sub, 0);
    EXPECT_EQ(row.codec, "opus");
    EXPECT_EQ(row.remote_url, s.stream_url);
    EXPECT_EQ(row.size, 0);
    EXPECT_EQ(row.mtime, 77);
    EXPECT_EQ(row.track_no, 4464);
    EXPECT_FALSE(row.remote_live);
    EXPECT_EQ(row.rating, 0);
}

}  // namespace
}  // namespace zyv::services::sources
