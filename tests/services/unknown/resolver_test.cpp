// Unknown queue entries resolved while a real player plays: the resolver asks
// the look-up plugin, the player inserts the found track or drops the
// placeholder, waits on a placeholder when asked for the next entry, and the
// stub folds into the found track once it plays.

#include <gtest/gtest.h>

#include "core/settings/paths.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "library/listens/history_writes.h"
#include "library/source_name.h"
#include "library/store/library_db.h"
#include "library/store/source_tracks.h"
#include "services/catalogue/library.h"
#include "services/player/player_rig.h"
#include "services/plugin_hooks.h"
#include "services/unknown/unknown_plays.h"
#include "services/unknown_resolver/unknown_resolver.h"

namespace zyv::services::testing {
namespace {

// A real Player on memory outputs and an UnknownResolver work on a real library.db, with a
// scripted finder in place of a look-up plugin. SetUp writes the tones, their rows, the stub and
// its one listen before the Library loads them. A typical test installs the finder, makes the
// player, then the resolver, and calls play_items. From there the work goes on through the event
// loop, so results are awaited with wait_until and not read straight away. CatalogueReads is the
// player's way into the catalogue: it looks up single tracks and returns empty results for the
// rest.
class CatalogueReads final : public PlayerCatalog {
public:
    explicit CatalogueReads(Library& lib) : lib_(lib) {}
    base::Result<std::vector<ItemKey>> resolve_queue_items(const std::vector<TrackId>&) override {
        return {};
    }
    std::vector<TrackId> projection_tracks() override { return {}; }
    std::optional<PlayerTrack> catalog_read_track(const ItemKey& item) override {
        auto t =
            lib_.catalog_read_track({library::source_name(item.source), item.path, item.sub_track});
        if (!t) return std::nullopt;
        return PlayerTrack{t->first, t->second.title, t->second.artist, t->second.album,
                           t->second.genre};
    }

private:
    // Not owned. The player shares ownership of this adapter, so the Library has to outlive the
    // player; here the player is local to a test and the Library belongs to the fixture.
    Library& lib_;
};

class Resolver : public ::testing::Test {
protected:
    void SetUp() override {
        app();
        // A session saved by an earlier test would otherwise still be there when the next player
        // starts.
        std::filesystem::remove(core::session_path());
        core::update_settings([](core::Settings& s) {
            // With continuation off the queue ends after its last entry, which the waits for
            // queue_ended() depend on.
            s.session.continuation = core::ContinuationMode::off;
            s.library_roots.clear();
            s.watch_library = false;
        });
        core::set_plugins_enabled(true);
        // With no plugin set, the finder is picked for being the only candidate.
        core::set_unknown_plugin(std::nullopt);
        db = dir / "library.db";
        auto conn = library::open_library_connection(db);
        ASSERT_TRUE(conn && library::migrate_library_db(*conn));
        a = make_tone(dir, "a.wav", 1.5, 440);
        b = make_tone(dir, "b.wav", 1.5, 550);
        found = make_tone(dir, "found.wav", 1.5, 660);
        // The found track has the stub's artist and title, Art and Song, and the rows give 1500 ms
        // to match the 1.5 s tones.
        for (const auto& [path, title] : {std::pair{a, "A"}, {b, "B"}, {found, "Song"}})
            ASSERT_TRUE(
                conn->exec("INSERT INTO tracks (path, title, artist, album, genre, year, track_no, "
                           "duration_ms, "
                           "size, mtime) VALUES ('" +
                           path + "', '" + title + "', 'Art', '', '', 0, 1, 1500, 1, 1)"));
        found_id = *conn->query_int("SELECT id FROM tracks WHERE path = '" + found + "'");
        auto s = library::ensure_stub_track(*conn, "Art", "Song", "");
        ASSERT_TRUE(s);
        // The stub is known in two ways: listens refer to its row id, while queue entries name it
        // by stub_path.
        stub = *s;
        stub_path = library::stub_key("Art", "Song");
        // This one listen is what the fold moves: the tests watch it leave stub and turn up under
        // found_id.
        ASSERT_TRUE(library::record_listen(
            *conn, library::NewListen{"Song", "Art", "", "", "x", stub, 1000}));
        // Built last, so that the catalogue it loads includes the rows written above.
        lib = std::make_unique<Library>(CatalogueSetup{dir.path});
        ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
    }
    void TearDown() override {
        // The hooks are shared by the whole process and capture this fixture, so they must be gone
        // before it is destroyed.
        set_plugin_hooks({});
        core::set_plugins_enabled(false);
    }

    std::unique_ptr<Player> make_player() {
        PlayerEnv env;
        // The output comes from devices, a member of the fixture, so the player must not outlive
        // the test.
        env.open_output = devices.opener();
        env.library_db = db;
        env.catalog = std::make_shared<CatalogueReads>(*lib);
        return std::make_unique<Player>(std::move(env));
    }

    /// A finder plugin whose search answers `answer` (held until released
    /// when `hold` is set).
    void install_finder(std::optional<ItemKey> answer, bool hold = false) {
        PluginHooks h;
        h.running_plugin_names = [] { return PluginNames{{"finder", "Finder"}}; };
        h.declares_source = [](std::string_view id) { return id == "finder"; };
        h.plugin_search = [this, answer, hold](
                              std::string id, std::string artist, std::string title,
                              std::function<void(base::Result<std::optional<ItemKey>>)> done) {
            // Noted when the question is asked, not when it is answered, so a held search counts
            // as well.
            searches.push_back(id + ": " + artist + " " + title);
            // Holds copies of the answer and the callback, because it runs after this function has
            // returned.
            auto reply = [answer, done] { done(answer); };
            // Even an answer that isn't held goes through the event loop, so done is never called
            // from inside the search itself.
            if (hold)
                held.push_back(reply);
            else
                QTimer::singleShot(0, reply);
        };
        set_plugin_hooks(std::move(h));
    }

    // The paths in queue order. No queue at all and an empty queue both give an empty list.
    static std::vector<std::string> paths(Player& p) {
        std::vector<std::string> out;
        if (auto view = p.queue_view())
            for (const auto& row : view->first) out.push_back(row.item.path);
        return out;
    }
    std::int64_t listens_of(TrackId id) {
        // A new connection for each count sees what others have committed, without relying on the
        // catalogue's loaded state.
        auto conn = library::open_library_connection(db);
        return *conn->query_int("SELECT COUNT(*) FROM listens WHERE track_id = " +
                                std::to_string(id));
    }

    TempDir dir;
    std::filesystem::path db;
    MemoryDevices devices;
    std::unique_ptr<Library> lib;
    std::string a, b, found, stub_path;
    TrackId stub = 0, found_id = 0;
    std::vector<std::string> searches;
    std::vector<std::function<void()>> held;
};

TEST_F(Resolver, AFoundSongReplacesItsPlaceholderAndTakesTheStubsListensWhenItPlays) {
    // The answer holds the path as it is now. It stays right after the tone is made again below,
    // because the longer file has the same name.
    install_finder(local(found));
    // The fold happens at a notification while the found song plays. The
    // memory output plays several times faster than real time, so a song of
    // 1.5 s would be over in a quarter of a second, less than a stall of the
    // event loop on a loaded machine: this one lasts long enough to be seen.
    found = make_tone(dir, "found.wav", 20.0, 660);
    auto p = make_player();
    UnknownResolver resolver(lib.get(), p.get());
    p->play_items({local(a), ItemKey{stub_path, "unknown", 0}, local(b)}, 0);
    ASSERT_TRUE(wait_until([&] {
        return paths(*p) == std::vector<std::string>{a, found, b};
    })) << paths(*p).size();
    EXPECT_EQ(searches, std::vector<std::string>{"finder: Art Song"});
    ASSERT_TRUE(wait_until([&] { return listens_of(found_id) == 1; }));
    EXPECT_EQ(listens_of(stub), 0);
    // Skips the rest of the 20 s song, so that the queue can end within the wait.
    p->next_track();
    ASSERT_TRUE(wait_until([&] { return p->queue_ended(); }));
}

// Decoding runs ahead of what is heard: the last song of the queue is
// decoded to its end while the one before still plays, and no later decode
// step comes while it is heard. It is folded into all the same.
TEST_F(Resolver, AFoundSongLastInTheQueueTakesTheStubsListensWhileItIsHeard) {
    install_finder(local(found));
    found = make_tone(dir, "found.wav", 20.0, 660);
    auto p = make_player();
    UnknownResolver resolver(lib.get(), p.get());
    p->play_items({local(a), ItemKey{stub_path, "unknown", 0}}, 0);
    // Waits until the found song is the one being heard; being in the queue would not be enough
    // for this case.
    ASSERT_TRUE(wait_until([&] {
        auto now = p->now_playing();
        return now && now->item.path == found;
    }));
    ASSERT_TRUE(wait_until([&] { return listens_of(found_id) == 1; }));
    auto now = p->now_playing();
    ASSERT_TRUE(now);
    EXPECT_EQ(now->item.path, found) << "folded while it is heard, not after";
    EXPECT_EQ(listens_of(stub), 0);
    p->stop();
}

TEST_F(Resolver, WithoutALookupPluginThePlaceholderGoesAtOnce) {
    auto p = make_player();
    UnknownResolver resolver(lib.get(), p.get());
    p->play_items({local(a), ItemKey{stub_path, "unknown", 0}, local(b)}, 0);
    ASSERT_TRUE(wait_until([&] { return paths(*p) == std::vector<std::string>{a, b}; }));
    // No hooks are installed here, so there is nobody to ask and the placeholder can't be
    // resolved.
    EXPECT_TRUE(searches.empty());
    ASSERT_TRUE(wait_until([&] { return p->queue_ended(); }));
    // Only the queue entry was dropped: the stub keeps its listen.
    EXPECT_EQ(listens_of(stub), 1);
}

TEST_F(Resolver, NextWaitsOnAPlaceholderBeingLookedUpAndAMatchPlaysAtOnce) {
    install_finder(local(found), true);
    // At the speed described above, 20 s of tone last a little over 3 s. The song therefore can't
    // end by itself during the 300 ms below, and only next_track() can move the queue on.
    const auto longer = make_tone(dir, "long.wav", 20.0, 330);
    auto p = make_player();
    UnknownResolver resolver(lib.get(), p.get());
    p->play_items({local(longer), ItemKey{stub_path, "unknown", 0}, local(b)}, 0);
    // The search must have been asked and the song be playing before next_track() is called, or
    // there would be no open look-up to wait on.
    ASSERT_TRUE(wait_until([&] { return held.size() == 1 && p->is_playing(); }));
    p->next_track();
    EXPECT_TRUE(p->pending_next());
    // Runs the event loop for a while, so that a skip made too early would have time to show.
    spin(300ms);
    auto np = p->now_playing();
    ASSERT_TRUE(np);
    EXPECT_EQ(np->item.path, longer);  // still waiting
    // Delivers the answer. The found song has to start from this alone, with no second call to
    // next_track().
    held.front()();
    ASSERT_TRUE(wait_until([&] {
        auto now = p->now_playing();
        return now && now->item.path == found;
    }));
    EXPECT_FALSE(p->pending_next());
}

TEST_F(Resolver, AskingAgainWhileWaitingGivesThePlaceholderUp) {
    install_finder(local(found), true);
    const auto longer = make_tone(dir, "long.wav", 20.0, 330);
    auto p = make_player();
    UnknownResolver resolver(lib.get(), p.get());
    p->play_items({local(longer), ItemKey{stub_path, "unknown", 0}, local(b)}, 0);
    ASSERT_TRUE(wait_until([&] { return held.size() == 1 && p->is_playing(); }));
    p->next_track();
    p->next_track();
    // Left alone, the long tone would play for about 3.3 s, so the limit of 3 s tells a real skip
    // from the song simply running out.
    ASSERT_TRUE(wait_until(
        [&] {
            auto now = p->now_playing();
            return now && now->item.path == b;
        },
        3000ms));
    held.front()();  // the late answer changes nothing
    spin(300ms);
    EXPECT_EQ(paths(*p), (std::vector<std::string>{longer, b}));
}

TEST_F(Resolver, ASecondEntryOfTheSameSongReusesTheAnswer) {
    install_finder(local(found));
    auto p = make_player();
    UnknownResolver resolver(lib.get(), p.get());
    const ItemKey u{stub_path, "unknown", 0};
    p->play_items({local(a), u, local(b), u}, 0);
    ASSERT_TRUE(wait_until(
        [&] {
            return paths(*p) == std::vector<std::string>{a, found, b, found};
        },
        20000ms))
        << paths(*p).size();
    // Both placeholders were replaced but the plugin was asked once, so the answer is kept for the
    // song and not for the queue entry.
    EXPECT_EQ(searches.size(), 1u);
}

TEST_F(Resolver, APlaceholderBeforeThePlayingEntryIsDroppedUnsearched) {
    install_finder(local(found));
    auto p = make_player();
    UnknownResolver resolver(lib.get(), p.get());
    // Playback starts at index 1, which puts the placeholder behind it. Dropping that entry moves
    // the playing one to index 0.
    p->play_items({ItemKey{stub_path, "unknown", 0}, local(a), local(b)}, 1);
    ASSERT_TRUE(wait_until([&] { return paths(*p) == std::vector<std::string>{a, b}; }));
    EXPECT_TRUE(searches.empty());
}

TEST_F(Resolver, TheHistoryPlaysItsListFromTheClickedRowWithTheLookupPlugin) {
    install_finder(std::nullopt);
    auto p = make_player();
    auto conn = library::open_library_connection(db);
    const TrackId a_id = *conn->query_int("SELECT id FROM tracks WHERE path = '" + a + "'");
    const TrackId b_id = *conn->query_int("SELECT id FROM tracks WHERE path = '" + b + "'");
    HistoryView view;
    // Rows and found ids are matched by position: row 1 is a stub with nothing found, while row 3
    // is the same stub with a track already known.
    view.rows[1] = {{a_id}, {stub}, {b_id}, {stub}};
    view.found[1] = {std::nullopt, std::nullopt, std::nullopt,
                     found_id};  // the last row was found already
    // The list has rows 0 to 3, so a click on row 7 starts nothing.
    play_history_rows(view, 1, 7, *lib, *p);
    EXPECT_FALSE(p->engine_running());
    // Row 2 is b. The rows before it are queued as well, with playback starting at index 2.
    play_history_rows(view, 1, 2, *lib, *p);
    ASSERT_TRUE(wait_until([&] { return p->now_playing().has_value(); }));
    EXPECT_EQ(p->lookup_plugin(), "finder");
    EXPECT_EQ(p->now_playing()->item.path, b);
    const auto queued = paths(*p);
    // This test makes no UnknownResolver, so nothing drops the placeholder at index 1 and all four
    // entries are still there.
    ASSERT_EQ(queued.size(), 4u);
    EXPECT_EQ(queued[0], a);
    EXPECT_EQ(queued[3], found);
}

}  // namespace
}  // namespace zyv::services::testing
