// Every completed play lands in `listens`, once per play, through the
// scrobbler's listen rule and the history service.

#include <QObject>

#include <algorithm>

#include "core/settings/paths.h"
#include "core/store/settings_store.h"
#include "library/store/library_db.h"
#include "library/store/track_queries.h"
#include "services/player/history.h"
#include "services/player/player_rig.h"
#include "services/player/scrobbler_rig.h"

namespace zyv::services::testing {
namespace {

/// The catalogue as far as the player reads it, over the test's library.db.
class DbCatalog final : public PlayerCatalog {
public:
    explicit DbCatalog(std::filesystem::path db) : db_(std::move(db)) {}
    base::Result<std::vector<ItemKey>> resolve_queue_items(const std::vector<TrackId>&) override { return {}; }
    std::vector<TrackId> projection_tracks() override { return {}; }
    std::optional<PlayerTrack> catalog_read_track(const ItemKey& item) override {
        // Each read opens its own connection, so the catalogue holds no handle between calls and
        // sees what has been committed by then.
        auto conn = library::open_library_connection(db_);
        if (!conn) return std::nullopt;
        auto id = library::track_id_by_path(*conn, item.source, item.path);
        // A failed look-up and a path the library does not have are treated alike: the track is
        // returned without an id. Only a database that cannot be opened gives no track at all.
        if (!id || !*id) return PlayerTrack{std::nullopt, "t", "a", "", ""};
        // The title is built from the id, so it differs from the 't' stored in the row and shows
        // in a test that the text came through this catalogue.
        return PlayerTrack{**id, "title " + std::to_string(**id), "artist", "album", "genre"};
    }

private:
    std::filesystem::path db_;
};

// Gives each test a migrated library.db holding two short tones, a player that plays into memory
// devices, and a reader for the recorded listens.
class PlayerHistory : public ::testing::Test {
protected:
    void SetUp() override {
        app();
        std::filesystem::remove(core::session_path());
        // Nothing refills the queue from the library behind the test's back.
        core::update_settings([](core::Settings& s) { s.session.continuation = core::ContinuationMode::off; });
        db = dir / "library.db";
        // The catalogue copies the path, so `db` has to be set before it is made.
        catalog = std::make_shared<DbCatalog>(db);
        auto conn = library::open_library_connection(db);
        ASSERT_TRUE(conn);
        // The tables have to exist before the inserts below.
        ASSERT_TRUE(library::migrate_library_db(*conn));
        a = make_tone(dir, "a.wav", 1.5, 440);
        b = make_tone(dir, "b.wav", 1.5, 550);
        // No id is given, so in the new table a becomes track 1 and b track 2, which the tests
        // count on. The 1500 ms stored match the 1.5 s tones.
        for (const auto& path : {a, b})
            ASSERT_TRUE(conn->exec("INSERT INTO tracks (path, title, artist, album, genre, year, track_no, "
                                   "duration_ms, size, mtime) VALUES ('" +
                                   path + "', 't', 'a', 'b', 'g', 2000, 1, 1500, 1, 1)"));
    }

    std::unique_ptr<Player> make_player() {
        PlayerEnv env;
        env.open_output = devices.opener();
        env.library_db = db;
        env.catalog = catalog;
        return std::make_unique<Player>(std::move(env));
    }

    // Reads through a connection of its own, so only committed rows show, in the order they were
    // inserted. The texts are copied because SQLite may reuse a column's buffer at the next step.
    std::vector<std::tuple<std::int64_t, std::int64_t, std::string, std::string>> listens() {
        std::vector<std::tuple<std::int64_t, std::int64_t, std::string, std::string>> out;
        auto conn = library::open_library_connection(db);
        auto stmt = conn->prepare("SELECT track_id, played_at, path, title FROM listens ORDER BY id");
        while (*stmt->step())
            out.emplace_back(*stmt->integer(0), *stmt->integer(1), std::string(stmt->text(2)),
                             std::string(stmt->text(3)));
        return out;
    }

    // Members are destroyed in reverse order, so the folder, declared first, goes after everything
    // that uses files in it.
    TempDir dir;
    std::filesystem::path db;
    std::shared_ptr<DbCatalog> catalog;
    MemoryDevices devices;
    std::string a, b;
};

TEST_F(PlayerHistory, EachCompletedPlayLandsInListensOnce) {
    auto p = make_player();
    // The fixed clock makes `played_at` a known value to compare with.
    auto scrobbler = scrobbler_for(*p, catalog, [] { return std::int64_t(1700000000); });
    History history(db);
    std::vector<TrackId> recorded;
    QObject::connect(scrobbler.get(), &Scrobbler::listen_counted, &history, &History::record_play);
    QObject::connect(&history, &History::listen_recorded, [&](TrackId id, bool moved) {
        recorded.push_back(id);
        EXPECT_FALSE(moved);
    });
    p->play_items({local(a), local(b)}, 0);
    // The end of the queue and the recording of the last listen are separate events that may come
    // in either order, so both are waited for.
    ASSERT_TRUE(wait_until([&] { return p->queue_ended() && recorded.size() == 2; }));
    // Leaves time for a second record of the same play to turn up before the rows are counted.
    spin(200ms);
    auto rows = listens();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(recorded, (std::vector<TrackId>{1, 2}));
    EXPECT_EQ(rows[0], std::make_tuple(std::int64_t(1), std::int64_t(1700000000), a, std::string("title 1")));
    EXPECT_EQ(std::get<2>(rows[1]), b);
}

TEST_F(PlayerHistory, APlayStoppedBeforeHalfItsLengthIsNoListen) {
    const auto longer = make_tone(dir, "long.wav", 10.0);
    auto p = make_player();
    auto scrobbler = scrobbler_for(*p, catalog);
    int events = 0;
    QObject::connect(scrobbler.get(), &Scrobbler::listen_counted, [&] { ++events; });
    p->play_items({local(longer)}, 0);
    // About 2 s are heard before the jump and 2 s from 8.0 to the end. That is some 4 s of a 10 s
    // track, under the 5 s of half its length, although the position itself gets to the end.
    ASSERT_TRUE(wait_until([&] {
        auto np = p->now_playing();
        return np && np->position > 2.0;
    }));
    // A jump forward is not listening.
    p->seek_to(8.0);
    ASSERT_TRUE(wait_until([&] { return p->queue_ended(); }));
    // An event sent late still has time to arrive, so a count of 0 means that none came.
    spin(100ms);
    EXPECT_EQ(events, 0);
}

// Gives an empty list while there is no queue, so the conditions that poll it read as not yet
// true.
std::vector<std::string> queue_paths(Player& p) {
    std::vector<std::string> out;
    if (auto view = p.queue_view())
        for (const auto& row : view->first) out.push_back(row.item.path);
    return out;
}

TEST_F(PlayerHistory, ContinuationRefillsAQueueAboutToRunOutFromTheLibrary) {
    const auto longer = make_tone(dir, "long.wav", 4.0);
    auto p = make_player();
    p->set_continuation(core::ContinuationMode::continue_);
    p->play_items({local(longer)}, 0);
    // The queue starts with its one entry, so a second can only come from a refill. SetUp turned
    // continuation off, which is why the test turns it on itself.
    ASSERT_TRUE(wait_until([&] { return queue_paths(*p).size() > 1; }));
    auto q = queue_paths(*p);
    EXPECT_EQ(q.front(), longer);
    EXPECT_NE(std::find(q.begin(), q.end(), a), q.end());
    auto view = p->queue_view();
    EXPECT_FALSE(view->first.back().queued);  // refills are not the listener's own additions
}

TEST_F(PlayerHistory, NoRefillWithALoopModeOrStopAfter) {
    const auto longer = make_tone(dir, "long.wav", 4.0);
    auto p = make_player();
    p->set_continuation(core::ContinuationMode::continue_);
    p->cycle_loop_mode();
    p->play_items({local(longer)}, 0);
    // Playback has to be under way first: before that the queue would stay at one entry for other
    // reasons.
    ASSERT_TRUE(wait_until([&] { return p->is_playing() && p->now_playing(); }));
    spin(400ms);
    EXPECT_EQ(queue_paths(*p).size(), 1u);
    // One step was taken above, and two more bring the three-step cycle back to 0, so that
    // stop-after alone now holds the refill back.
    p->cycle_loop_mode();
    p->cycle_loop_mode();
    ASSERT_EQ(p->loop_mode(), 0);
    p->toggle_stop_after();
    spin(400ms);
    EXPECT_EQ(queue_paths(*p).size(), 1u);
    p->toggle_stop_after();
    // With both modes off the same queue is refilled, which shows that the modes were what held it
    // back.
    ASSERT_TRUE(wait_until([&] { return queue_paths(*p).size() > 1; }));
}

TEST_F(PlayerHistory, ACueSubTrackPlaysOnlyItsPartOfTheFile) {
    const auto sheet = make_tone(dir, "sheet.wav", 6.0);
    {
        auto conn = library::open_library_connection(db);
        ASSERT_TRUE(conn->exec("INSERT INTO tracks (id, path, title, artist, album, genre, year, track_no, "
                               "duration_ms, size, mtime, sub) VALUES (40, '" +
                               sheet + "', 't', 'a', 'b', 'g', 2000, 2, 1500, 1, 1, 2);"
                               "INSERT INTO cue_tracks (track_id, cue_path, start_ms, end_ms) VALUES (40, '/m/s.cue', "
                               "2000, 3500)"));
    }
    auto p = make_player();
    // Both entries name the same file and differ only in their sub number, so the path alone must
    // not be enough to find the row. The facts come back in the order asked.
    auto facts = p->queue_entry_facts({ItemKey{sheet, "local", 2}, local(sheet)});
    ASSERT_EQ(facts.size(), 2u);
    EXPECT_EQ(facts[0].track_id, 40);
    ASSERT_TRUE(facts[0].cue);
    EXPECT_EQ(facts[0].cue->start_ms, 2000u);
    EXPECT_FALSE(facts[1].track_id);  // not in the library: everything absent
    EXPECT_FALSE(facts[1].cue);
    p->play_items({ItemKey{sheet, "local", 2}}, 0);
    ASSERT_TRUE(wait_until([&] { return p->now_playing().has_value(); }));
    auto np = p->now_playing();
    ASSERT_TRUE(np->duration);
    // The length is that of the part, 3500 - 2000 ms = 1.5 s, not the 6 s of the file.
    EXPECT_NEAR(*np->duration, 1.5, 0.05);
    ASSERT_TRUE(wait_until([&] { return p->queue_ended(); }));
}

TEST_F(PlayerHistory, ListensWithoutALibraryTrackAreNotRecordedAndABrokenDatabaseLosesTheListen) {
    History history(db);
    int emitted = 0;
    QObject::connect(&history, &History::listen_recorded, [&] { ++emitted; });
    ListenCounted event;
    event.key = ItemKey{"http://x", "radio", 0};
    // The event has no track id yet, which is the reason that nothing is written for it.
    history.record_play(event);
    spin(100ms);
    EXPECT_EQ(emitted, 0);
    EXPECT_TRUE(listens().empty());

    // SQLite does not create missing folders, so this database cannot be opened.
    History broken(dir / "missing-folder" / "library.db");
    QObject::connect(&broken, &History::listen_recorded, [&] { ++emitted; });
    // With a track id set, the missing database is the only thing left that can stop the
    // recording.
    event.track = 1;
    broken.record_play(event);
    spin(100ms);
    EXPECT_EQ(emitted, 0);

    event.key = ItemKey{"/m/disc.flac", "local", 3};
    history.record_play(event);
    // Both histories add to the one counter, so reaching exactly 1 also shows that neither earlier
    // event was announced late.
    ASSERT_TRUE(wait_until([&] { return emitted == 1; }));
    // A part of a file is stored as its path with "#" and the sub number, here 3.
    EXPECT_EQ(std::get<2>(listens().back()), "/m/disc.flac#3");
}

}  // namespace
}  // namespace zyv::services::testing
