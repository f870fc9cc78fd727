// The Last.fm loved-tracks and play-count imports against the fake: what is
// read, how it is matched against the library, what is written, and the
// summaries.

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <thread>

#include "app/lastfm/loved_import.h"
#include "app/lastfm/plays_import.h"
#include "core/store/settings_store.h"
#include "core/temp_home.h"
#include "library/bookmarks/bookmark_store.h"
#include "library/listens/history_writes.h"
#include "library/playlists/favourites.h"
#include "library/store/source_tracks.h"
#include "library/support/library_fixture.h"
#include "net/addresses.h"
#include "net/fakes/fake_process.h"
#include "services/lastfm/scrobbler.h"
#include "services/player/player.h"

namespace zyv::lastfm {
namespace {

using library::testing_support::LibraryDb;
using testing::fakes::FakeProcess;
using testing::fakes::SeenRequest;
using Json = nlohmann::json;
using namespace std::chrono_literals;

// Sessions are stored by api key, so SetUp uses this one value both as the key and as the entry
// its session sits under.
constexpr char kKey[] = "0123456789abcdef0123456789abcdef";

// Qt allows one application object per process and keeps references to argc and argv, so all of
// them are static. The object is made on the first call and never deleted, which avoids tearing it
// down during static destruction.
QCoreApplication& app() {
    static int argc = 1;
    static char name[] = "imports-test";
    static char* argv[] = {name, nullptr};
    static auto* instance = new QCoreApplication(argc, argv);
    return *instance;
}

// Events are processed between checks because results may arrive through the event loop, where
// sleeping alone would never deliver them. A condition that already holds returns at once, with no
// event processed.
bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds limit = 15000ms) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// The totals are given by the caller and not counted from the tracks, so a single page can claim
// to be one of several. They are strings, as Last.fm sends its numbers in JSON.
Json page(const std::string& section, Json tracks, int total_pages, int total) {
    return {{section,
             {{"@attr",
               {{"totalPages", std::to_string(total_pages)}, {"total", std::to_string(total)}}},
              {"track", std::move(tracks)}}}};
}
Json loved(const std::string& artist, const std::string& title) {
    return {{"name", title}, {"artist", {{"name", artist}}}};
}
// Recent tracks carry the artist under "#text", where loved and top tracks use "name", so the two
// shapes cannot share a helper.
Json scrobble(const std::string& artist, const std::string& title, std::uint64_t at) {
    return {{"name", title},
            {"artist", {{"#text", artist}}},
            {"album", {{"#text", ""}}},
            {"date", {{"uts", std::to_string(at)}}}};
}
Json top(const std::string& artist, const std::string& title, int count) {
    return {{"name", title}, {"artist", {{"name", artist}}}, {"playcount", std::to_string(count)}};
}

class Imports : public LibraryDb {
protected:
    void SetUp() override {
        LibraryDb::SetUp();
        app();
        // Has to come before any import runs, or its requests would go to the real service.
        net::set_service_address(net::Service::lastfm_api, fake.url("/2.0/"));
        // Keeps the pause between pages short, so that tests with several pages stay quick; the
        // stop test sets a longer one.
        set_page_wait(20ms);
        core::update_settings([](core::Settings& s) {
            // Starting from default settings drops what an earlier test saved, such as the time of
            // the last import, which would change the first request of the next one.
            s = core::Settings{};
            s.accounts.lastfm.api_key = kKey;
            s.accounts.lastfm.sessions[kKey] = core::LastfmSession{"sk", "listener"};
        });
    }
    // All GET answers form one queue whatever method is asked for, so the bodies must stand in the
    // order the import sends its requests. A body that is a JSON string is sent as its bare text,
    // because dump would wrap it in quotes.
    void cue(std::vector<Json> bodies) {
        Json list = Json::array();
        for (auto& b : bodies)
            list.push_back(
                {{"status", 200}, {"body", b.is_string() ? b.get<std::string>() : b.dump()}});
        fake.cue({{"get", list}});
    }
    std::int64_t track(const std::string& artist, const std::string& title,
                       const std::string& path) {
        return add({.path = path, .title = title, .artist = artist});
    }
    // The condition is pasted into the SQL as it stands, so callers build it from ids and
    // literals.
    std::int64_t listens(const std::string& where) {
        return integer("SELECT COUNT(*) FROM listens WHERE " + where);
    }
    std::vector<SeenRequest> gets() const {
        std::vector<SeenRequest> out;
        for (auto& r : fake.requests())
            if (r.method == "GET") out.push_back(r);
        return out;
    }

    FakeProcess fake{"lastfm.py"};
    // A new fixture object is built for each test, so the counters and the stop flag start fresh;
    // two runs within one test share them.
    ImportProgress progress;
};

TEST_F(Imports, TheStartCheckNamesTheFirstReason) {
    EXPECT_EQ(import_blocker(), std::nullopt);
    // A progress object that is present is what marks an import as running; no thread is needed
    // for the check.
    import_state().plays_running = std::make_shared<ImportProgress>();
    EXPECT_EQ(import_blocker(), "An import is already running");
    // The import state is shared by the whole process, so a value left here would block the
    // imports of later tests.
    import_state().plays_running.reset();
    core::update_settings([](core::Settings& s) { s.accounts.lastfm.sessions.clear(); });
    EXPECT_EQ(import_blocker(), "Connect a Last.fm account first");
    // The sessions are still empty at this point, so the answer also shows that a missing key is
    // reported ahead of a missing account.
    core::update_settings([](core::Settings& s) { s.accounts.lastfm.api_key.clear(); });
    EXPECT_EQ(import_blocker(), "This build has no api key to ask with");
}

TEST_F(Imports, LovedTracksMatchEveryCopyAndStubTheRest) {
    const auto a1 = track("Artist", "Song", "/m/1.flac");
    const auto a2 = track("Artist", "Song", "/m/2.flac");
    const auto a3 = track("Artist", "Song (Live)", "/m/3.flac");
    const auto b = track("Band", "Tune", "/m/4.flac");
    // Five rows lead to four ids: the first matches both copies of Song, the next two both match
    // Tune despite case and punctuation, and the two Ghost rows share one stub. Song (Live) is a
    // different title and stays out.
    cue({page("lovedtracks",
              {loved("Artist", "Song"), loved("band", "TUNE!"), loved("Band", "Tune"),
               loved("Ghost", "Gone"), loved("Ghost", "Gone")},
              1, 5)});
    auto result = run_loved_import("listener", kKey, db_path(), progress);
    ASSERT_TRUE(result) << result.error().message;
    EXPECT_EQ(result->read, 5u);
    // Counts rows read, not library tracks: Song is one match although it has two copies, and Tune
    // is two.
    EXPECT_EQ(result->matched, 3u);
    EXPECT_EQ(result->unknown, 2u);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks WHERE source = 'unknown'"), 1);
    const auto stub = integer("SELECT id FROM tracks WHERE source = 'unknown'");
    std::vector<services::TrackId> expected{a1, a2, b, stub};
    // The result lists its ids in ascending order, so the expected list is sorted before the two
    // are compared.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(result->ids, expected);  // every copy of the song, each id once
    (void)a3;
    const auto seen = gets();
    const auto& q = seen.front().query;
    EXPECT_EQ(SeenRequest::pair_value(q, "method"), "user.getlovedtracks");
    EXPECT_EQ(SeenRequest::pair_value(q, "limit"), "200");

    services::Library catalogue(services::CatalogueSetup{db_path().parent_path()});
    // The catalogue is opened only after the import has written its stub, and must finish loading
    // before favourites are applied to it.
    ASSERT_TRUE(wait_until([&] { return catalogue.idle(); }));
    auto report = apply_loved_favourites(*result, catalogue, nullptr, false);
    EXPECT_EQ(report.added, 4u);
    EXPECT_EQ(catalogue.catalog_playlist_members().size(), 4u);
    // Matched and added differ because one counts rows and the other ids, with the stub among the
    // four added.
    EXPECT_EQ(loved_import_report_text(report),
              "Read 5 loved tracks, matched 3, added 4 to favourites, 2 not in your library");
    // Applying the same result again finds all four already marked, so a repeated import adds
    // nothing.
    EXPECT_EQ(apply_loved_favourites(*result, catalogue, nullptr, false).added, 0u);
}

TEST_F(Imports, AStopBetweenPagesKeepsWhatWasRead) {
    std::vector<Json> pages;
    for (int p = 1; p <= 10; ++p) {
        Json tracks = Json::array();
        for (int i = 0; i < 200; ++i)
            tracks.push_back(loved("A" + std::to_string(p), "T" + std::to_string(i)));
        pages.push_back(page("lovedtracks", tracks, 10, 2000));
    }
    cue(pages);
    // Gives the other thread ample time to act before page 3 is in; with the short wait the import
    // could get further ahead.
    set_page_wait(150ms);
    std::thread stopper([&] {
        // The deadline ends the loop even if the import fails before 400 tracks, so the join below
        // cannot hang.
        const auto end = std::chrono::steady_clock::now() + 10s;
        // Pressed once page 2 is in: during the wait before page 3, or its request.
        while (progress.done < 400 && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(1ms);
        progress.stop = true;
    });
    auto result = run_loved_import("listener", kKey, db_path(), progress);
    // Joined before the first ASSERT, which returns from the test on failure: destroying a thread
    // that is still joinable would end the whole process.
    stopper.join();
    ASSERT_TRUE(result) << result.error().message;
    // Page 3 is still fetched and kept wherever in that stretch the stop lands: 3 pages of 200
    // make 600, from three requests.
    EXPECT_EQ(result->read, 600u);
    EXPECT_EQ(gets().size(), 3u);
    EXPECT_EQ(progress.total, 2000u);
    EXPECT_EQ(loved_import_report_text({600, 0, 600, 600, true}),
              "Stopped after 600 loved tracks, matched 0, added 600 to favourites, 600 not in your "
              "library");
    // With nothing unknown, the part about songs not in the library is left out.
    EXPECT_EQ(loved_import_report_text({0, 0, 0, 0, false}),
              "Read 0 loved tracks, matched 0, added 0 to favourites");
}

TEST_F(Imports, TheHistoryIsReadOldestPageFirstAndFromTheLastImport) {
    const auto song = track("Artist", "Song", "/m/1.flac");
    // The first answer only tells how many pages there are. The import then walks pages 3, 2 and
    // 1, so page 1 is asked for twice and the queue holds two answers for it.
    cue({page("recenttracks", {scrobble("Artist", "Song", 1700000300)}, 3, 5),
         page("recenttracks", {scrobble("Artist", "Song", 1700000100)}, 3, 5),
         page("recenttracks",
              {scrobble("Artist", "Song", 1700000200), scrobble("Ghost", "Gone", 1700000150)}, 3,
              5),
         page("recenttracks",
              {scrobble("Artist", "Song", 1700000300), scrobble("Ghost", "Gone", 1700000250)}, 3,
              5),
         page("toptracks", Json::array(), 1, 0)});
    auto first = run_plays_import("listener", kKey, db_path(), progress);
    ASSERT_TRUE(first) << first.error().message;
    const auto seen = gets();
    // Four history requests and one for the play counts; with no counts to make up, the user's
    // registration date is not asked for.
    ASSERT_EQ(seen.size(), 5u);
    std::vector<std::string> pages;
    for (int i = 0; i < 4; ++i) pages.push_back(SeenRequest::pair_value(seen[i].query, "page"));
    EXPECT_EQ(pages, (std::vector<std::string>{"1", "3", "2", "1"}));
    EXPECT_EQ(seen[0].raw_query.find("from="), std::string::npos);
    // The answer to the first request is not counted: pages 3, 2 and 1 give 1 + 2 + 2 = 5
    // scrobbles, three of Song and two of Ghost.
    EXPECT_EQ(first->scrobbles_read, 5u);
    EXPECT_EQ(first->dated, 5u);
    EXPECT_EQ(first->unknown, 2u);
    EXPECT_EQ(listens("track_id = " + std::to_string(song) + " AND origin = 'lastfm'"), 3);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks WHERE source = 'unknown'"),
              1);  // one stub, reused
    // The newest scrobble time is saved under the user name, and the next import starts from it.
    EXPECT_EQ(core::load_settings().accounts.lastfm.imported.at("listener"), 1700000300);

    // With a single page in total, the first answer is used directly and page 1 is not fetched
    // again.
    cue({page("recenttracks",
              {scrobble("Artist", "Song", 1700000300), scrobble("Artist", "Song", 1700000400)}, 1,
              2),
         page("toptracks", Json::array(), 1, 0)});
    auto second = run_plays_import("listener", kKey, db_path(), progress);
    ASSERT_TRUE(second) << second.error().message;
    // The first run made five requests, so index 5 is the first of the second run. The start time
    // is inclusive, so the scrobble at 1700000300 comes back and has to be recognised as already
    // written.
    EXPECT_EQ(SeenRequest::pair_value(gets()[5].query, "from"), "1700000300");
    EXPECT_EQ(second->dated, 1u);  // the repeated scrobble is not written twice
    EXPECT_EQ(plays_import_report_text(*second),
              "Read 0 tracks with plays, added 1 play, 1 dated from Last.fm");
}

TEST_F(Imports, OwnListensAreNotImportedAgainAndPlayCountsAreMadeUp) {
    const auto more = track("Artist", "Song", "/m/more.flac");
    const auto fewer = track("Artist", "Song", "/m/fewer.flac");
    const auto other = track("Band", "Tune", "/m/tune.flac");
    // Five listens make this the most played copy of Song, which decides where the imported
    // scrobble goes.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(library::record_listen(
            conn(), {"Song", "Artist", "", "", "/m/more.flac", more, 1600000000 + i}));
    ASSERT_TRUE(library::record_listen(
        conn(), {"Tune", "Band", "", "", "/m/tune.flac", other, 1700000500}));
    // The answers are the history, the play counts, and then the registration date, asked for
    // because Tune has plays to make up.
    cue({page("recenttracks",
              {scrobble("Band", "Tune", 1700000500), scrobble("Artist", "Song", 1700000600)}, 1, 2),
         page("toptracks",
              {top("Artist", "Song", 3), top("Band", "Tune", 7), top("Nobody", "Here", 4)}, 1, 3),
         R"({"user":{"registered":{"unixtime":"1500000000"}}})"});
    auto report = run_plays_import("listener", kKey, db_path(), progress);
    ASSERT_TRUE(report) << report.error().message;
    EXPECT_EQ(report->tracks_read, 3u);
    EXPECT_EQ(report->matched, 2u);
    EXPECT_EQ(report->unmatched, 1u);
    EXPECT_EQ(progress.unmatched, 1u);
    EXPECT_EQ(report->dated, 1u);  // Band - Tune at 1700000500 was this player's own
    // The scrobble at 1700000600 matches two files but is written once, to the copy with 5 listens
    // and not to the one with none.
    EXPECT_EQ(listens("track_id = " + std::to_string(more) + " AND origin = 'lastfm'"),
              1);  // the copy played most
    EXPECT_EQ(listens("track_id = " + std::to_string(fewer)), 0);
    EXPECT_EQ(listens("track_id = " + std::to_string(more) + " AND origin = 'estimate'"),
              0);  // 6 listens already
    // Last.fm counts 7 plays and the library has 1, so 6 are made up. Song needs none, as its 6
    // listens exceed the 3 reported.
    EXPECT_EQ(listens("track_id = " + std::to_string(other) + " AND origin = 'estimate'"), 6);
    // Adds up both kinds: 1 dated scrobble and 6 estimates.
    EXPECT_EQ(report->added, 7u);
    EXPECT_EQ(SeenRequest::pair_value(gets().back().query, "method"), "user.getinfo");
}

TEST_F(Imports, AFailedHistoryStillImportsThePlayCounts) {
    const auto song = track("Artist", "Song", "/m/1.flac");
    // The first body arrives with status 200 but is not JSON, so the history fails on parsing. The
    // user in the last answer has no registration date, and the estimates are written even so.
    fake.cue(
        {{"get",
          {{{"status", 200}, {"body", "<html>broken</html>"}},
           {{"status", 200}, {"body", page("toptracks", {top("Artist", "Song", 2)}, 1, 1).dump()}},
           {{"status", 200}, {"body", R"({"user":{}})"}}}}});
    auto report = run_plays_import("listener", kKey, db_path(), progress);
    ASSERT_TRUE(report) << report.error().message;
    EXPECT_EQ(report->dated, 0u);
    EXPECT_EQ(listens("track_id = " + std::to_string(song) + " AND origin = 'estimate'"), 2);
    EXPECT_EQ(plays_import_report_text(*report),
              "Read 1 track with plays, matched 1, added 2 plays");
    // No time is saved after a failed history; otherwise the next import would begin there and
    // skip scrobbles that were never read.
    EXPECT_FALSE(core::load_settings().accounts.lastfm.imported.contains("listener"));

    // Built by hand because the cue helper answers only with status 200. The history is readable
    // but empty here, so the failed play counts leave the run with nothing to report.
    fake.cue({{"get",
               {{{"status", 200}, {"body", page("recenttracks", Json::array(), 1, 0).dump()}},
                {{"status", 503}, {"body", R"({"error":11,"message":"Service Offline"})"}}}}});
    auto failed = run_plays_import("listener", kKey, db_path(), progress);
    ASSERT_FALSE(failed);  // no history and no play counts
    // The message is taken from the error body, not made from the status 503.
    EXPECT_EQ(failed.error().message, "Service Offline");
}

TEST_F(Imports, APlaysImportKeepsStubsItDidNotTouch) {
    // A loved song not in the library, with no listen yet but a bookmark.
    auto stub = library::ensure_stub_track(conn(), "Kept", "Stub", "");
    ASSERT_TRUE(stub) << stub.error().message;
    // The key repeats the stub's source, artist and title, and the bookmark hangs on the stub's
    // id, so deleting the track would orphan it.
    ASSERT_TRUE(library::add_bookmark(conn(), *stub, "unknown|Kept|Stub", 5000, "here", {}));
    cue({page("recenttracks", Json::array(), 1, 0), page("toptracks", Json::array(), 1, 0)});
    auto report = run_plays_import("listener", kKey, db_path(), progress);
    ASSERT_TRUE(report) << report.error().message;
    // The run reads no scrobbles and no counts, so a clean-up that removed every stub without
    // listens would be caught here.
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks WHERE id = " + std::to_string(*stub)), 1);
    auto marks = library::all_bookmarks(conn());  // only those whose track is there
    ASSERT_TRUE(marks) << marks.error().message;
    ASSERT_EQ(marks->size(), 1u);
    EXPECT_EQ(marks->front().bookmark.track_id, *stub);
}

TEST_F(Imports, StartingPublishesTheRunningImportAndItsOutcome) {
    services::Library catalogue(services::CatalogueSetup{db_path().parent_path()});
    ASSERT_TRUE(wait_until([&] { return catalogue.idle(); }));
    track("Artist", "Song", "/m/1.flac");
    cue({page("lovedtracks", {loved("Artist", "Song")}, 1, 1)});
    int notices = 0;
    QObject guard;  // the state outlives this test; the count must not
    QObject::connect(&import_state(), &ImportState::changed, &guard, [&] { ++notices; });
    start_loved_import(catalogue, nullptr);
    // No events have been processed since the call above, so starting must itself mark the import
    // as running, before any result can come in.
    ASSERT_TRUE(running_loved_import());
    start_plays_import(catalogue);  // refused: one import at a time
    EXPECT_FALSE(running_plays_import());
    // The wait processes events while it polls, so an outcome posted to this thread can arrive.
    ASSERT_TRUE(wait_until([&] { return loved_import_outcome().has_value(); }));
    EXPECT_FALSE(running_loved_import());
    // The outcome can hold something other than a report, in which case the pointer is null and
    // the next check fails.
    const auto* report = std::get_if<LovedImportReport>(&*loved_import_outcome());
    ASSERT_TRUE(report);
    EXPECT_EQ(report->matched, 1u);
    // A lower bound: the start and the outcome each give a notice, and further ones in between are
    // allowed.
    EXPECT_GE(notices, 2);
}

TEST_F(Imports, ImportedFavouritesAreNotSentBackAsLoves) {
    // The fake's own secret and session key, so its love calls succeed.
    core::update_settings([](core::Settings& s) {
        s.accounts.lastfm.api_secret = "fedcba9876543210fedcba9876543210";
        s.accounts.lastfm.sessions[kKey] = core::LastfmSession{"sk-secret-1", "listener"};
        s.accounts.lastfm.love_favourites = true;
    });
    const auto song = track("Artist", "Song", "/m/1.flac");
    const auto ghost = track("Ghost", "Gone", "/m/2.flac");
    const auto marked = track("Band", "Tune", "/m/3.flac");
    services::Library catalogue(services::CatalogueSetup{db_path().parent_path()});
    ASSERT_TRUE(wait_until([&] { return catalogue.idle(); }));
    services::Player player;
    std::unique_ptr<services::Scrobbler> scrobbler(
        services::new_scrobbler(player, catalogue, nullptr));
    // The snapshot is taken before the import, so the two imported songs are not in it and would
    // count as new favourites if the import did not account for them.
    scrobbler->take_favourites_snapshot();
    ASSERT_TRUE(scrobbler->favourites_snapshot());

    LovedImportResult result;
    // The result is filled in by hand, so no loved-tracks request is made and the fake needs no
    // cue.
    result.ids = {song, ghost};
    result.read = 2;
    result.matched = 2;
    // Here the scrobbler is passed in, unlike in the earlier tests, which is what lets the import
    // keep its additions from being mirrored.
    EXPECT_EQ(apply_loved_favourites(result, catalogue, scrobbler.get(), false).added, 2u);
    EXPECT_EQ(scrobbler->queued_loves(), 0u);
    // A favourite the user marks afterwards is mirrored as before. The
    // sender starts at once on the first love it is given and sends one at
    // a time, so a love queued by the import would have gone out first.
    catalogue.catalog_set_favourite({marked}, true);
    // Rebuilds each POST as "method artist/track" from its form body:
    // method=track.love&artist=Band&track=Tune becomes "track.love Band/Tune". Percent escapes are
    // not decoded, which is enough for the plain one-word names used here.
    const auto loves = [&] {
        std::vector<std::string> out;
        for (const auto& r : fake.requests()) {
            if (r.method != "POST") continue;
            std::map<std::string, std::string> form;
            std::string_view body = r.body;
            while (!body.empty()) {
                const auto pair = body.substr(0, body.find('&'));
                const auto eq = pair.find('=');
                form[std::string(pair.substr(0, eq))] = std::string(pair.substr(eq + 1));
                // The last pair has no "&" after it, so its size plus one would pass the end of
                // the body, and removing more than is left is undefined.
                body.remove_prefix(std::min(body.size(), pair.size() + 1));
            }
            out.push_back(form["method"] + " " + form["artist"] + "/" + form["track"]);
        }
        return out;
    };
    ASSERT_TRUE(wait_until([&] {
        // Kept in a variable because each call builds a new list, and begin and end must come from
        // the same one.
        const auto sent = loves();
        return std::find(sent.begin(), sent.end(), "track.love Band/Tune") != sent.end();
    }));
    // Compares the whole list, so an imported song sent earlier, or the same love sent twice,
    // fails the test.
    EXPECT_EQ(loves(), std::vector<std::string>{"track.love Band/Tune"});
}

}  // namespace
}  // namespace zyv::lastfm
