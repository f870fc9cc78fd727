// "Play similar" over vectors the acoustic pass stored for real files: the
// player starts a neighbour of the seed and refills the queue from its
// neighbours.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "acoustic/pass.h"
#include "core/settings/paths.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "library/embeddings/similarity.h"
#include "library/store/library_db.h"
#include "library/store/track_queries.h"
#include "services/player/player_rig.h"

namespace zyv::services::testing {
namespace {

/// The catalogue as far as play-similar reads it: ids to queue items.
class DbCatalog final : public PlayerCatalog {
public:
    explicit DbCatalog(std::filesystem::path db) : db_(std::move(db)) {}
    // Opens a connection per call. A failed open or lookup goes back to the player as an error,
    // not as an empty list.
    base::Result<std::vector<ItemKey>> resolve_queue_items(const std::vector<TrackId>& ids) override {
        auto conn = library::open_library_connection(db_);
        if (!conn) return base::fail(conn.error());
        auto paths = library::track_paths(*conn, ids);
        if (!paths) return base::fail(paths.error());
        std::vector<ItemKey> out;
        for (const auto& p : *paths) out.push_back(local(p));
        return out;
    }
    // These two can stay empty because the test checks queue paths and ids, not titles.
    std::vector<TrackId> projection_tracks() override { return {}; }
    std::optional<PlayerTrack> catalog_read_track(const ItemKey&) override { return std::nullopt; }

private:
    std::filesystem::path db_;
};

class SimilarPlay : public ::testing::Test {
protected:
    void SetUp() override {
        app();
        // A session file left by an earlier run could bring its own queue into the new player, so
        // it goes before one is built.
        std::filesystem::remove(core::session_path());
        // The model name must be the one the vectors are stored under, or the player would look
        // for neighbours under another model. Continuation is on because the refill is part of the
        // test.
        core::update_settings([](core::Settings& s) {
            s.acoustic_model = "dsp-timbre-1";
            s.acoustic_analysis = true;
            s.session.continuation = core::ContinuationMode::continue_;
            s.session.shuffle = false;
        });
        db = dir / "library.db";
        auto conn = library::open_library_connection(db);
        ASSERT_TRUE(conn && library::migrate_library_db(*conn));
        // Twelve steady tones a semitone apart and three of noise, each by an artist of its own.
        for (int i = 0; i < 15; ++i) {
            // Indices 0 to 11 are tones at 220 * 2^(i/12) Hz, so i = 0 gives 220 Hz and i = 11
            // about 415 Hz; 12 to 14 are noise.
            const bool tone = i < 12;
            const auto path = (dir / ("t" + std::to_string(i) + ".flac")).string();
            ASSERT_TRUE(run_tool({"sox", "-n", "-r", "44100", "-c", "2", "-b", "16", path, "synth", "4",
                                  tone ? "sine" : "whitenoise",
                                  tone ? std::to_string(220 * std::pow(2.0, i / 12.0)) : "0", "vol", "0.5"}));
            // The rows are written by hand instead of by a scan. Their duration of 4000 ms matches
            // the four seconds synthesised above, and the row id must be read before the next
            // insert on this connection.
            ASSERT_TRUE(conn->exec("INSERT INTO tracks (path, title, artist, album, genre, year, track_no, "
                                   "duration_ms, size, mtime) VALUES ('" +
                                   path + "', 'Song " + std::to_string(i) + "', 'Artist " + std::to_string(i) +
                                   "', '', '', 0, 1, 4000, 1, 1)"));
            (tone ? tones : noises).insert(conn->last_insert_rowid());
        }
    }

    std::unique_ptr<Player> make_player() {
        PlayerEnv env;
        env.open_output = devices.opener();
        env.library_db = db;
        env.catalog = std::make_shared<DbCatalog>(db);
        return std::make_unique<Player>(std::move(env));
    }

    // Turns the queue back into track ids by path. The result is empty while the player has no
    // queue view, which lets the test poll it, and a row without a library id is left out.
    std::vector<TrackId> queue_ids(Player& p) {
        std::vector<TrackId> out;
        auto conn = library::open_library_connection(db);
        if (auto view = p.queue_view())
            for (const auto& row : view->first)
                if (auto id = library::track_id_by_path(*conn, "local", row.item.path); id && *id)
                    out.push_back(**id);
        return out;
    }

    TempDir dir;
    std::filesystem::path db;
    MemoryDevices devices;
    std::set<TrackId> tones, noises;
};

TEST_F(SimilarPlay, TheSeedsNeighboursComeFromTheStoredVectors) {
    acoustic::AnalysisProgress progress("dsp-timbre-1");
    auto summary = acoustic::run_analysis_pass(*acoustic::find_model(acoustic::kTimbreModelId), db, 4,
                                               core::AcousticSave::database, progress);
    ASSERT_TRUE(summary) << summary.error().message;
    // Twelve tones and three noises: each file must have its vector before the ranking below means
    // anything.
    ASSERT_EQ(summary->stored, 15u);
    core::set_acoustic_analysis(true);
    core::set_embeddings_ready(true);

    // The sketch ranks tones nearest to a tone, noise last.
    const TrackId seed = *tones.begin();
    // The limit of 128 is well above the library's size, so the 14 results are the 15 tracks less
    // the seed. The first 11 must then be the remaining tones, and the noise fills the last three
    // places.
    auto conn = library::open_library_connection(db);
    auto ranked = library::similar_tracks(*conn, seed, "dsp-timbre-1", 128);
    ASSERT_TRUE(ranked);
    ASSERT_EQ(ranked->size(), 14u);
    for (std::size_t i = 0; i < 11; ++i) EXPECT_TRUE(tones.contains((*ranked)[i].track_id)) << i;

    auto p = make_player();
    p->play_similar_to(seed);
    // The call returns before the queue is filled, so the test polls for the first entry.
    ASSERT_TRUE(wait_until([&] { return !queue_ids(*p).empty(); }));
    const TrackId pick = queue_ids(*p).front();
    EXPECT_NE(pick, seed);
    EXPECT_TRUE(tones.contains(pick)) << pick;
    // Similar shuffle with continuation refills the queue from the pick's neighbours.
    ASSERT_TRUE(wait_until([&] { return queue_ids(*p).size() > 1; }));
    // The refill may reach past the tones, so here an id just has to belong to the fixture.
    for (TrackId id : queue_ids(*p)) EXPECT_TRUE(tones.contains(id) || noises.contains(id));
    // SetUp leaves shuffle_mode alone. Reading it from the stored settings shows that the mode was
    // saved and is not just held by the player.
    EXPECT_EQ(core::load_settings().session.shuffle_mode, core::ShuffleMode::similar);
}

}  // namespace
}  // namespace zyv::services::testing
