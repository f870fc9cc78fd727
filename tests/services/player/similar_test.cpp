// Play similar and the similarity order over a real library.db with vectors.

#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "library/store/library_db.h"
#include "playback/audio_fixtures.h"
#include "services/player/similar.h"

namespace zyv::services {
namespace {

// Works on two-dimensional vectors written by hand, so a test fixes the ranking by choosing angles
// and needs no audio or model.
class SimilarPicks : public ::testing::Test {
protected:
    void SetUp() override {
        auto c = library::open_library_connection(db);
        ASSERT_TRUE(c);
        conn.emplace(std::move(*c));
        ASSERT_TRUE(library::migrate_library_db(*conn));
    }
    /// A track by `artist` whose vector lies at `angle` from the seed's.
    TrackId track(const std::string& artist, float angle) {
        // Ids are counted here, from 1 upwards, so a test can name an id such as 999 that no row
        // has.
        const TrackId id = ++next;
        EXPECT_TRUE(conn->exec("INSERT INTO tracks (id, path, title, artist, album, genre, year, track_no, "
                               "duration_ms, size, mtime) VALUES (" +
                               std::to_string(id) + ", '/m/" + std::to_string(id) + ".flac', 'Song " +
                               std::to_string(id) + "', '" + artist + "', '', '', 0, 1, 1000, 1, 1)"));
        // The vector has unit length, so its cosine with the seed's at angle 0 is cos(angle):
        // about 0.995 at 0.1 and 0.36 at 1.2. A smaller angle means a nearer track.
        const std::vector<float> v{std::cos(angle), std::sin(angle)};
        // Two floats of four bytes make the eight bytes of the blob, which must agree with the
        // dimension 2 bound below.
        std::vector<std::uint8_t> blob(8);
        std::memcpy(blob.data(), v.data(), 8);
        auto st = conn->prepare("INSERT INTO embeddings VALUES (?1, ?2, ?3, ?4)");
        EXPECT_TRUE(st->bind_all(id, "m", std::int64_t(2), library::sqlite::Blob{blob}));
        EXPECT_TRUE(st->run());
        return id;
    }
    // Counts how often each track is drawn, since a pick can differ from round to round. A round
    // without a pick adds nothing, so a total below rounds shows that some came back empty.
    std::map<TrackId, int> picks(const SimilarPickRequest& r, int rounds = 60) {
        std::map<TrackId, int> out;
        for (int i = 0; i < rounds; ++i)
            if (auto p = pick_similar_track(r)) ++out[*p];
        return out;
    }

    playback::testing::TempDir dir;
    std::filesystem::path db = dir / "library.db";
    std::optional<library::sqlite::Connection> conn;
    TrackId next = 0;
};

TEST(PrimaryArtistKey, CutAtTheFirstSeparator) {
    EXPECT_EQ(primary_artist_key("Artist feat. Guest"), "artist");
    EXPECT_EQ(primary_artist_key("A & B"), "a");
    // Lower-casing has to reach letters outside ASCII as well.
    EXPECT_EQ(primary_artist_key("Ünïcode, Other"), "ünïcode");
    EXPECT_EQ(primary_artist_key("Solo"), "solo");
}

TEST_F(SimilarPicks, TheSeedsAndExcludedArtistsAreBlockedAndEachArtistCountsOnce) {
    const auto seed = track("Seed", 0);
    track("Seed feat. X", 0.01f);         // the seed's artist
    const auto a1 = track("Alpha", 0.02f);
    track("alpha", 0.03f);                // the same artist again
    const auto excluded = track("Beta", 0.04f);
    track("Beta", 0.05f);                 // an excluded track's artist
    auto got = picks({db, seed, "m", {excluded}});
    // One track wins all 60 rounds, so no other was a candidate. The second alpha differs in case
    // alone and lies farther away, at 0.03 against 0.02.
    EXPECT_EQ(got, (std::map<TrackId, int>{{a1, 60}}));
}

TEST_F(SimilarPicks, AllNeighboursExcludedStillGivesOneAndOneArtistEverywherePassesAll) {
    const auto seed = track("Same", 0);
    std::set<TrackId> all;
    for (int i = 1; i <= 4; ++i) all.insert(track("Same", 0.01f * float(i)));
    // Both the exclusions and the seed's artist would leave no candidate here, yet a pick must
    // still come. With 200 rounds over four tracks, each is all but certain to turn up.
    auto got = picks({db, seed, "m", all}, 200);
    int total = 0;
    for (auto [id, n] : got) {
        EXPECT_TRUE(all.contains(id));
        total += n;
    }
    EXPECT_EQ(total, 200);
    EXPECT_EQ(got.size(), 4u);
    // A database that cannot be opened and a model without vectors both give no pick instead of an
    // error.
    EXPECT_FALSE(pick_similar_track({dir / "missing" / "library.db", seed, "m", {}}));
    EXPECT_FALSE(pick_similar_track({db, seed, "no such model", {}}));
}

TEST_F(SimilarPicks, UpcomingEntriesAreOrderedBySimilarityWithArtistsSpread) {
    const auto seed = track("Seed", 0);
    const auto far = track("Far", 1.2f);
    const auto a1 = track("A", 0.1f);
    const auto a2 = track("A", 0.2f);
    const auto b = track("B", 0.3f);
    // The first number of a pair is the queue entry and the second its track; the result lists
    // entries. Track 999 has no row, so entry 14 has no score.
    SimilarOrderRequest request{db, seed, "m", {{10, far}, {11, a1}, {12, a2}, {13, b}, {14, 999}}, 1};
    auto order = order_by_similarity(request);
    ASSERT_TRUE(order);
    // Most similar first; the second A waits behind every other artist; the
    // track without a score is left out.
    EXPECT_EQ(*order, (std::vector<std::uint64_t>{11, 13, 10, 12}));
    request.seed.reset();
    EXPECT_FALSE(order_by_similarity(request));
    request.seed = seed;
    // At this weight the order is not fixed, so the test compares sets: the scored entries are
    // still there, and entry 14 is still left out.
    request.weight = 4;
    auto shuffled = order_by_similarity(request);
    ASSERT_TRUE(shuffled);
    EXPECT_EQ(std::set<std::uint64_t>(shuffled->begin(), shuffled->end()), (std::set<std::uint64_t>{10, 11, 12, 13}));
}

}  // namespace
}  // namespace zyv::services
