// Similarity ranking over a real library.db: statistics and corpus sampling,
// standardised 8-bit cosines, tempo penalties, ordering and the caches.

#include "library/embeddings/similarity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>

#include "library/embeddings/write_counter.h"
#include "library/store/measured_values.h"
#include "library/support/library_fixture.h"

namespace zyv::library {
namespace {

// Fixture for the tests over a real library file. Its helpers store vectors through
// store_embedding and read rankings back by id, so a test can say which track it expects at which
// score without depending on list order.
class Similarity : public testing_support::LibraryDb {
protected:
    // Paths are numbered from next_, so the first call in a test makes /m/0.flac and the second
    // /m/1.flac; the cache test relies on this to name a track by its path. The tempo is written
    // by plain SQL before the vector, which leaves store_embedding as the last write.
    TrackId track(std::optional<double> bpm, std::vector<float> vec,
                  const std::string& model = "m") {
        const auto id = add({.path = "/m/" + std::to_string(next_++) + ".flac"});
        if (bpm)
            sql("UPDATE tracks SET bpm = " + std::to_string(*bpm) +
                " WHERE id = " + std::to_string(id));
        EXPECT_TRUE(store_embedding(conn(), id, model, vec).value());
        return id;
    }
    // A spread of other tracks, so the statistics have something to standardise by.
    void background(int n) {
        // These vectors are three values long, so seeds ranked against them must be too. The first
        // is (-2, -3, 0), the second (-1, 0, 1); the remainders 5, 7 and 2 make the dimensions
        // vary out of step with each other.
        for (int i = 0; i < n; ++i)
            track(std::nullopt, {float(i % 5) - 2, float((i * 3) % 7) - 3, float(i % 2)});
    }
    // A failed request is recorded as a test failure and comes back as an empty map, so the caller
    // carries on without reading a missing result.
    std::map<TrackId, float> neighbours(TrackId seed, const std::string& model = "m") {
        auto r = track_bpm_and_neighbours(conn(), seed, model);
        EXPECT_TRUE(r) << (r ? "" : r.error().message);
        std::map<TrackId, float> out;
        if (r)
            for (const auto& [id, s] : *r) out[id] = s;
        return out;
    }
    // Read afresh on each call. Tests that want a cache hit after no write may call it again;
    // tests that need several requests under one state keep a single value.
    CorpusStamp stamp(const std::string& model = "m") {
        return corpus_stamp(conn(), model, database_path(conn())).value();
    }
    int next_ = 0;
};

TEST_F(Similarity, TempoPenaltiesOnTopOfTheCosine) {
    // All the named tracks share this vector, so their cosine with the seed is 1 and whatever is
    // missing from a score is the tempo penalty alone.
    const std::vector<float> v = {1, 0, 1};
    const auto seed = track(120, v);
    const auto same = track(120, v);
    const auto half = track(60, v);
    const auto dbl = track(240, v);
    const auto three_halves = track(80, v);
    const auto none = track(std::nullopt, v);
    const auto slow = track(20, v);  // outside 40..300: no tempo
    // Without these rows the seven equal vectors would have no spread, every dimension would weigh
    // 0 and no cosine of 1 could come out.
    background(12);
    auto s = neighbours(seed);
    EXPECT_FALSE(s.contains(seed));
    EXPECT_NEAR(s[same], 1.0f, 1e-5);
    // Half and double tempo are both exactly one octave away: 0.06 * 1 for the distance and
    // nothing for the way to the nearest octave.
    EXPECT_NEAR(s[half], 1.0f - 0.06f, 1e-5);
    EXPECT_NEAR(s[dbl], 1.0f - 0.06f, 1e-5);
    // 0.585 octaves: 0.06 for the distance and 0.3 for the 0.415 to the next octave.
    const double e = std::log2(1.5);
    // With e = 0.585 the penalty is 0.0351 + 0.1245 = 0.1596, which leaves about 0.8404. A tempo
    // between octaves thus costs more than a full octave does.
    EXPECT_NEAR(s[three_halves], 1.0 - (0.06 * e + 0.3 * (1 - e)), 1e-5);
    // A missing tempo on one side costs a flat 0.12, whatever the other side's tempo is.
    EXPECT_NEAR(s[none], 1.0f - 0.12f, 1e-5);
    EXPECT_NEAR(s[slow], 1.0f - 0.12f, 1e-5);

    // Without a tempo of its own the query loses 0.12 against tracks with one only.
    const auto untimed = track(std::nullopt, v);
    auto u = neighbours(untimed);
    EXPECT_NEAR(u[none], 1.0f, 1e-5);
    EXPECT_NEAR(u[same], 1.0f - 0.12f, 1e-5);
    // The plain scores carry no penalty at all.
    const auto plain = embedding_scores(conn(), seed, "m", database_path(conn()), stamp());
    ASSERT_TRUE(plain);
    // Looked up by id because nothing here settles the order of the plain list. The half-tempo
    // track scored 0.94 above, so a 1 here shows that the penalty is applied later and does not
    // leak into the cached scores.
    const auto found = std::find_if((*plain)->begin(), (*plain)->end(),
                                    [half](const ScoredTrack& t) { return t.track_id == half; });
    ASSERT_NE(found, (*plain)->end());
    EXPECT_NEAR(found->score, 1.0f, 1e-5);
}

TEST_F(Similarity, StandardisingWeighsEveryDimensionByItsSpread) {
    // Dimension 0 spreads a millionfold wider than dimension 1 across the
    // library (four tracks on each corner, so both means are 0). Raw cosines
    // would follow dimension 0 alone (about +1 and -1 below); standardised,
    // both dimensions count alike.
    std::map<std::pair<int, int>, std::vector<TrackId>> corners;
    // Sixteen tracks in all. Their order within a corner does not matter, as the four share one
    // vector.
    for (int i = 0; i < 4; ++i)
        for (int big : {1, -1})
            for (int small : {1, -1})
                corners[{big, small}].push_back(
                    track(std::nullopt, {1000.0f * float(big), 0.001f * float(small)}));
    auto first = [&](int big, int small) { return corners[std::pair(big, small)][0]; };
    auto s = neighbours(first(1, 1));
    // Standardised, each corner becomes (±1, ±1) up to a factor common to both dimensions. One
    // differing sign gives (1 - 1) / 2 = 0, two give (-1 - 1) / 2 = -1, and another track on the
    // same corner gives 1.
    EXPECT_NEAR(s[first(1, -1)], 0.0f, 1e-5);
    EXPECT_NEAR(s[first(-1, 1)], 0.0f, 1e-5);
    EXPECT_NEAR(s[first(-1, -1)], -1.0f, 1e-5);
    EXPECT_NEAR(s[corners[std::pair(1, 1)][1]], 1.0f, 1e-5);
}

TEST_F(Similarity, OrderTiesLimitAndTheQueryLeftOut) {
    // b is stored before a and so has the smaller id; the tie check below depends on this order of
    // creation.
    const auto seed = track(std::nullopt, {1, 1, 0});
    const auto b = track(std::nullopt, {1, 1, 0});
    const auto a = track(std::nullopt, {1, 1, 0});
    const auto far = track(std::nullopt, {-1, -1, 1});
    background(8);
    auto top = similar_tracks(conn(), seed, "m", 3);
    ASSERT_TRUE(top) << top.error().message;
    ASSERT_EQ(top->size(), 3u);
    EXPECT_EQ((*top)[0].track_id, b);  // equal scores: the smaller id first
    EXPECT_EQ((*top)[1].track_id, a);
    EXPECT_FLOAT_EQ((*top)[0].score, (*top)[1].score);
    for (std::size_t i = 1; i < top->size(); ++i) EXPECT_GE((*top)[i - 1].score, (*top)[i].score);
    auto all = similar_tracks(conn(), seed, "m", 1000);
    ASSERT_TRUE(all);
    // Four named tracks and eight from the background make twelve, less the seed itself. A limit
    // beyond that returns what there is.
    EXPECT_EQ(all->size(), 11u);
    // Gives a position in the ranking, so comparing two results compares ranks.
    const auto at = [&](TrackId id) {
        return std::find_if(all->begin(), all->end(), [id](auto& s) { return s.track_id == id; });
    };
    EXPECT_LT(at(a), at(far));
    for (const auto& s : *all) EXPECT_NE(s.track_id, seed);
    // A limit of 0 is a valid request with an empty answer, not an error.
    EXPECT_TRUE(similar_tracks(conn(), seed, "m", 0).value().empty());
}

TEST_F(Similarity, TooFewVectorsOrAnUnusableQueryGiveNothing) {
    const auto only = track(120, {1, 2});
    EXPECT_TRUE(neighbours(only).empty());  // one vector: no statistics
    // Having too few vectors is reported as a successful result that holds a null pointer, so
    // callers must test both the result and the pointer.
    EXPECT_EQ(corpus_stats(conn(), "m", database_path(conn()), stamp()).value(), nullptr);
    EXPECT_TRUE(neighbours(only, "no such model").empty());
    track(120, {2, 1});
    track(120, {3, 3});
    // Three vectors of length 2 stand against this one of length 3, so 2 is the common length. As
    // a query this track finds nothing, and it is left out of the other rankings: the first track
    // sees two neighbours, not three.
    const auto odd = track(120, {1, 2, 3});  // not the model's common length
    EXPECT_TRUE(neighbours(odd).empty());
    EXPECT_EQ(neighbours(only).size(), 2u);
    // A stored NaN (written around the store) makes the query unusable.
    const auto broken = add({.path = "/m/nan.flac"});
    // The row claims the common length of 2, so it is the NaN and not the length that shuts it
    // out, both as a query and as a neighbour.
    sql("INSERT INTO embeddings VALUES (" + std::to_string(broken) +
        ", 'm', 2, X'0000C07F0000803F')");
    EXPECT_TRUE(neighbours(broken).empty());
    EXPECT_FALSE(neighbours(only).contains(broken));
}

TEST_F(Similarity, CellsOfTheWrongTypeFailTheRequest) {
    const auto a = track(std::nullopt, {1, 2});
    track(std::nullopt, {2, 1});
    const auto text_vec = add({.path = "/m/t.flac"});
    // The text is eight bytes long, just what two floats take, so a check of the size alone would
    // let it through. One such cell fails the whole request instead of being skipped.
    sql("INSERT INTO embeddings VALUES (" + std::to_string(text_vec) + ", 'm', 2, 'abcdefgh')");
    EXPECT_FALSE(track_bpm_and_neighbours(conn(), a, "m"));
    sql("DELETE FROM embeddings WHERE track_id = " + std::to_string(text_vec));
    // Once the row is gone the same request works again, so the failure before it was not
    // remembered.
    EXPECT_TRUE(track_bpm_and_neighbours(conn(), a, "m"));
    // The word cannot be turned into a number, so SQLite keeps it as text in the cell. It sits on
    // the query track itself.
    sql("UPDATE tracks SET bpm = 'fast' WHERE id = " + std::to_string(a));
    EXPECT_FALSE(track_bpm_and_neighbours(conn(), a, "m"));
}

TEST_F(Similarity, StridesKeepLargeLibrariesSampled) {
    // 450,000 two-value vectors: (1, 0) on every 23rd id, (0, 1) elsewhere.
    sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 450000) "
        "INSERT INTO tracks (id, source, path, sub, title, artist, album_artist, album, genre, "
        "year, disc_no, track_no, duration_ms, size, mtime) SELECT i, 'local', '/m/' || i, 0, "
        "'t', 'a', '', 'b', '', 2000, 0, 1, 1000, 1, 1 FROM n");
    // The vector depends on the id alone, which makes the mean reveal which rows a sample read.
    sql("INSERT INTO embeddings SELECT id, 'm', 2, CASE WHEN id % 23 = 0 THEN "
        "X'0000803F00000000' ELSE X'000000000000803F' END FROM tracks");
    const auto path = database_path(conn());
    const auto st = stamp();
    EXPECT_EQ(st.vector_count, 450000);
    auto stats = corpus_stats(conn(), "m", path, st);
    ASSERT_TRUE(stats && *stats);
    // Every 23rd id gives 19,565 samples, all equal to (1, 0). A single row from elsewhere would
    // pull the mean away from that value.
    EXPECT_EQ((*stats)->mean, (std::vector<float>{1, 0}));  // only multiples of 23 were read
    // A spread of nothing: both dimensions weigh 0.
    EXPECT_EQ((*stats)->inv_dev, (std::vector<float>{0, 0}));
    auto corpus = build_corpus(conn(), "m", **stats, path, st);
    ASSERT_TRUE(corpus);
    // The corpus uses a stride of its own: every third id, 450,000 / 3 = 150,000 tracks, with two
    // codes for each.
    EXPECT_EQ((*corpus)->track_ids.size(), 150000u);
    // ASSERT ends the test at the first wrong id, where EXPECT could report up to 150,000 of them.
    for (TrackId id : (*corpus)->track_ids) ASSERT_EQ(id % 3, 0);
    EXPECT_EQ((*corpus)->codes.size(), 300000u);
}

TEST_F(Similarity, CachesHitOnTheSameStampAndMissAfterAnyWrite) {
    const auto seed = track(std::nullopt, {1, 0, 0});
    const auto other = track(std::nullopt, {1, 0.2f, 0});
    background(6);
    const auto path = database_path(conn());
    const auto first = embedding_scores(conn(), seed, "m", path, stamp()).value();
    // Equality here means the same list object, not equal contents; only a cache hit can give
    // that. Keeping the first list in a variable also holds it for the comparison after the write.
    EXPECT_EQ(embedding_scores(conn(), seed, "m", path, stamp()).value(), first);  // shared list
    const float before = neighbours(seed)[other];

    // Same count, new content: the write counter moves the stamp.
    const auto count = stamp().vector_count;
    // Replaces a vector close to the seed's with one pointing away from it, so the score must fall
    // if the corpus is really read again.
    ASSERT_TRUE(store_embedding(conn(), other, "m", std::vector<float>{-1, 0, 1}).value());
    EXPECT_EQ(stamp().vector_count, count);
    EXPECT_NE(embedding_scores(conn(), seed, "m", path, stamp()).value(), first);
    EXPECT_LT(neighbours(seed)[other], before);

    // A measured tempo is part of the corpus too.
    const float untimed = neighbours(seed)[other];
    // This path is the second track made above. The seed has no tempo, so giving one to the other
    // track must cost it exactly 0.12 while its vector, and with it the cosine, stays the same.
    const TempoResult t[] = {{"/m/1.flac", 0, 120}};
    ASSERT_EQ(store_measured_tempos(conn(), t).value(), 1);
    EXPECT_NEAR(neighbours(seed)[other], untimed - 0.12f, 1e-6);
}

TEST_F(Similarity, TheScoreCacheKeepsTheFourNewest) {
    std::vector<TrackId> ids;
    for (int i = 0; i < 5; ++i) ids.push_back(track(std::nullopt, {float(i), float(i * i % 3), 1}));
    const auto path = database_path(conn());
    // One stamp serves all the requests, so a miss below can only come from eviction and not from
    // a change in the library.
    const auto st = stamp();
    std::vector<SharedScores> lists;
    for (TrackId id : ids) lists.push_back(embedding_scores(conn(), id, "m", path, st).value());
    // The fifth list pushed out the first. Asking for the first again stores a new one and pushes
    // out the second, so the lists for ids 3 and 4 are still there for the two checks that follow;
    // the order of these three lines matters.
    EXPECT_NE(embedding_scores(conn(), ids[0], "m", path, st).value(), lists[0]);  // evicted
    EXPECT_EQ(embedding_scores(conn(), ids[4], "m", path, st).value(), lists[4]);
    EXPECT_EQ(embedding_scores(conn(), ids[3], "m", path, st).value(), lists[3]);
}

TEST_F(Similarity, TheCountInTheStampFollowsEveryWayRowsChange) {
    background(4);
    const auto path = database_path(conn());
    // A second connection to the same database, whose writes the first one does not carry out
    // itself.
    auto other = open_library_connection(db_path());
    ASSERT_TRUE(other);
    const auto extra = add({.path = "/m/extra.flac"});
    const std::string row =
        "INSERT INTO embeddings VALUES (" + std::to_string(extra) + ", 'm', 3, zeroblob(12))";
    // Each change goes around the store, so only the connection's own
    // marks can tell the stamp that the count moved.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"insert", [&] { sql(row); }},
        {"delete",
         [&] { sql("DELETE FROM embeddings WHERE track_id = " + std::to_string(extra)); }},
        {"insert rolled back",
         [&] {
             sql("BEGIN");
             sql(row);
             sql("ROLLBACK");
         }},
        {"insert on another connection", [&] { ASSERT_TRUE(other->exec(row)); }},
        {"track deleted, vector cascades",
         [&] { sql("DELETE FROM tracks WHERE id = " + std::to_string(extra)); }},
        {"inside a transaction",
         [&] {
             sql("BEGIN");
             const auto again = add({.path = "/m/again.flac"});
             sql("INSERT INTO embeddings VALUES (" + std::to_string(again) +
                 ", 'm', 3, zeroblob(12))");
         }},
        {"that transaction rolled back", [&] { sql("ROLLBACK"); }},
    };
    for (const auto& [what, change] : changes) {
        (void)corpus_stamp(conn(), "m", path);  // counted before the change
        change();
        const auto st = corpus_stamp(conn(), "m", path);
        ASSERT_TRUE(st) << what;
        // The expected value is counted from the table every time, so a stamp still holding the
        // count from before the step shows up at once, with the step's name.
        EXPECT_EQ(st->vector_count, integer("SELECT COUNT(*) FROM embeddings WHERE model = 'm'"))
            << what;
    }
}

TEST_F(Similarity, BuildingLeavesTheConnectionsOwnMappingAsItWas) {
    background(6);
    const auto path = database_path(conn());
    // Tried with mapping off and with a small size, since restoring a fixed value would pass one
    // of the two rounds but not both.
    for (const std::int64_t own : {0, 65536}) {
        sql("PRAGMA mmap_size=" + std::to_string(own));
        const auto st = stamp();
        auto stats = corpus_stats(conn(), "m", path, st);
        ASSERT_TRUE(stats && *stats);
        ASSERT_TRUE(build_corpus(conn(), "m", **stats, path, st));
        EXPECT_EQ(integer("PRAGMA mmap_size"), own);
        // Moves the stamp on, so the next round builds its statistics and corpus anew instead of
        // finding the ones from this round.
        note_library_write(conn());
    }
    sql("PRAGMA mmap_size=0");
    // The same build inside an open transaction: it must still read all six tracks and leave the
    // setting alone.
    sql("BEGIN");
    const auto st = stamp();
    auto stats = corpus_stats(conn(), "m", path, st);
    ASSERT_TRUE(stats && *stats);
    EXPECT_EQ((*build_corpus(conn(), "m", **stats, path, st))->track_ids.size(), 6u);
    EXPECT_EQ(integer("PRAGMA mmap_size"), 0);
    sql("COMMIT");
}

TEST_F(Similarity, TheBestFewAreTheHeadOfTheWholeSortedList) {
    // Enough tracks that the limit leaves most out, with tempos that reorder
    // the plain scores: the kept few must be the head of the full ordering.
    std::mt19937 gen(3);
    // The generator has a fixed seed, so a failure can be repeated with the same vectors and
    // tempos.
    std::normal_distribution<float> value(0.0f, 1.0f);
    std::uniform_int_distribution<int> tempo(0, 5);
    const std::optional<double> tempos[] = {std::nullopt, 60, 90, 120, 180, 240};
    std::vector<TrackId> ids;
    for (int i = 0; i < 300; ++i) {
        std::vector<float> v(9);
        for (float& x : v) x = value(gen);
        // Thirty of the 300 tracks get this one vector. They tie on the cosine, and those with
        // equal tempos tie on the final score as well.
        if (i % 10 == 0) v = {1, 1, 1, 1, 1, 1, 1, 1, 1};  // ties
        ids.push_back(track(tempos[tempo(gen)], v));
    }
    // Ties without tempos whose vectors are stored in falling id order, so
    // a later corpus row can beat a kept one on its id alone.
    std::vector<TrackId> late;
    for (int i = 0; i < 40; ++i) late.push_back(add({.path = "/m/late" + std::to_string(i)}));
    // The ids were handed out rising in the loop above; walking backwards stores the vectors
    // against that order.
    for (auto it = late.rbegin(); it != late.rend(); ++it)
        ASSERT_TRUE(store_embedding(conn(), *it, "m", std::vector<float>(9, -1.0f)).value());
    // Positions 0 and 150 are multiples of ten and thus among the tied tracks, 7 is a random
    // vector, and the last seed comes from the group stored backwards.
    for (TrackId seed : {ids[0], ids[7], ids[150], late[5]}) {
        auto all = track_bpm_and_neighbours(conn(), seed, "m");
        ASSERT_TRUE(all);
        // The full ranking is sorted here by the same rule as similar_tracks: higher score first,
        // then the smaller id. Without the second key the ties would have no fixed order to
        // compare.
        std::sort(all->begin(), all->end(), [](const ScoredTrack& a, const ScoredTrack& b) {
            if (a.score != b.score) return a.score > b.score;
            return a.track_id < b.track_id;
        });
        // There are 340 tracks, so 339 neighbours. The limits cover a single one, one short of
        // all, exactly all and more than there are.
        for (std::size_t limit : {1u, 2u, 24u, 128u, 338u, 339u, 1000u}) {
            auto top = similar_tracks(conn(), seed, "m", limit);
            ASSERT_TRUE(top);
            const std::vector<ScoredTrack> head(
                all->begin(), all->begin() + std::ptrdiff_t(std::min(limit, all->size())));
            EXPECT_EQ(*top, head) << "seed " << seed << " limit " << limit;
        }
    }
}

TEST_F(Similarity, TheDimensionCountAndTheSampleReadTheFilterIndex) {
    // What each ranking statement must find in the index so that it reads
    // only the table rows it keeps (a vector fills most of a page).
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT dim FROM embeddings WHERE model = ?1\n"
         "GROUP BY dim ORDER BY COUNT(*) DESC LIMIT 1",
         "SEARCH embeddings USING COVERING INDEX embeddings_model_dim (model=?)"},
        {"SELECT e.track_id, e.vec, t.bpm FROM embeddings e\n"
         "JOIN tracks t ON t.id = e.track_id\n"
         "WHERE e.model = ?1 AND e.dim = ?2 AND (?3 = 1 OR e.track_id % ?3 = 0)",
         "SEARCH e USING INDEX embeddings_model_dim (model=? AND dim=?)"},
    };
    // Plans are asked for with rows in the table, though EXPLAIN QUERY PLAN only describes a
    // statement and does not run it; the parameters can stay unbound.
    background(30);
    // The first statement must be answered from the index alone, hence COVERING. The second uses
    // the index to find rows by model and length, then goes to the table for the vector.
    for (const auto& [statement, step] : cases) {
        auto st = conn().prepare(std::string("EXPLAIN QUERY PLAN ") + statement);
        ASSERT_TRUE(st) << statement;
        std::vector<std::string> plan;
        while (*st->step()) plan.emplace_back(st->text(3));
        // The step is compared as SQLite words it, so a change in that wording fails here even if
        // the plan is as good as before.
        EXPECT_NE(std::find(plan.begin(), plan.end(), step), plan.end())
            << statement << "\nplan: " << testing::PrintToString(plan);
    }
}

TEST_F(Similarity, TheFilterIndexChangesNoResult) {
    // Vectors stored out of id order and of two lengths, so reading through
    // the index walks the rows in another order than the table holds them.
    std::mt19937 gen(11);
    std::normal_distribution<float> value(0.0f, 1.0f);
    const std::optional<double> tempos[] = {std::nullopt, 75, 120, 150};
    std::vector<TrackId> ids;
    for (int i = 0; i < 120; ++i) {
        const auto id = add({.path = "/m/idx" + std::to_string(i)});
        // Every fourth track keeps no tempo; the test on i % 4 also keeps the empty first entry of
        // the array from being dereferenced.
        if (i % 4)
            sql("UPDATE tracks SET bpm = " + std::to_string(*tempos[i % 4]) +
                " WHERE id = " + std::to_string(id));
        ids.push_back(id);
    }
    std::shuffle(ids.begin(), ids.end(), gen);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Every ninth stored vector is shorter: 14 of 120, against 106 of the common length 6.
        std::vector<float> v(i % 9 == 0 ? 4 : 6);
        for (float& x : v) x = value(gen);
        ASSERT_TRUE(store_embedding(conn(), ids[i], "m", v).value());
    }
    // None of these positions is a multiple of nine, so each seed has the common length. A shorter
    // one would rank nothing and fail the size check below.
    const auto seeds = {ids[1], ids[50], ids[119]};
    std::vector<std::vector<ScoredTrack>> with_index;
    std::vector<std::map<TrackId, float>> with_index_all;
    for (TrackId seed : seeds) {
        with_index.push_back(similar_tracks(conn(), seed, "m", 20).value());
        with_index_all.push_back(neighbours(seed));
        ASSERT_EQ(with_index.back().size(), 20u);
    }
    sql("DROP INDEX embeddings_model_dim");
    // The vectors are unchanged, so without this call the second round could be handed the cached
    // lists and compare them with themselves.
    note_library_write(conn());
    std::size_t k = 0;
    for (TrackId seed : seeds) {
        const auto plain = similar_tracks(conn(), seed, "m", 20).value();
        ASSERT_EQ(plain.size(), with_index[k].size());
        for (std::size_t i = 0; i < plain.size(); ++i) {
            EXPECT_EQ(plain[i].track_id, with_index[k][i].track_id) << seed << " #" << i;
            // Scores must be equal to the last bit, so the order in which rows are read may not
            // influence the sums behind them.
            EXPECT_EQ(plain[i].score, with_index[k][i].score) << seed << " #" << i;
        }
        EXPECT_EQ(neighbours(seed), with_index_all[k]) << seed;
        ++k;
    }
}

TEST(Quantize, CodesScaleAndFactor) {
    // The largest magnitude is scaled to 127, so -0.5 becomes -63.5 and then -64, and 0.25 becomes
    // 31.75 and then 32. The factor is one over the length of the codes: 1 / sqrt(21249), about
    // 0.00686.
    const auto q = quantize(std::vector<float>{1.0f, -0.5f, 0.25f, 0.0f});
    EXPECT_EQ(q.codes, (std::vector<std::int8_t>{127, -64, 32, 0}));  // halves away from zero
    EXPECT_FLOAT_EQ(q.factor, float(1.0 / std::sqrt(127.0 * 127 + 64 * 64 + 32 * 32)));
    const auto neg = quantize(std::vector<float>{-4.0f, 1.0f});
    EXPECT_EQ(neg.codes[0], -127);  // never -128
    // With no peak to scale by, both codes and factor are 0 and nothing is divided by zero.
    const auto zero = quantize(std::vector<float>{0, 0});
    EXPECT_EQ(zero.codes, (std::vector<std::int8_t>{0, 0}));
    EXPECT_EQ(zero.factor, 0.0f);

    // A long vector (eight values at a time are coded together) against the
    // rule itself: z * scale rounded, halves away from zero.
    std::vector<float> many = {127.0f, NAN};
    for (int i = -254; i <= 254; ++i) many.push_back(float(i) * 0.5f);  // the peak stays 127
    // The vector ends up 811 values long, which is 101 groups of eight and three left over, so the
    // remainder is covered too.
    for (int i = 0; i < 300; ++i) many.push_back(std::sin(float(i)) * 126.9f);
    const auto coded = quantize(many);
    std::int64_t squares = 0;
    for (std::size_t k = 0; k < many.size(); ++k) {
        const float want =
            std::isnan(many[k]) ? 0.0f : std::clamp(std::round(many[k]), -127.0f, 127.0f);
        ASSERT_EQ(coded.codes[k], std::int8_t(want)) << k << ": " << many[k];
        squares += std::int64_t(want) * std::int64_t(want);
    }
    EXPECT_FLOAT_EQ(coded.factor, float(1.0 / std::sqrt(double(squares))));

    CorpusStats stats{{1, 2, 3}, {0.5f, 0, 2}, 3};
    std::vector<float> z = {99};
    // By hand: (3 - 1) * 0.5 = 1, (7 - 2) * 0 = 0 and (10 - 3) * 2 = 14, cut to 4. What the output
    // vector held before is replaced, and its length follows the statistics.
    standardize(stats, std::vector<float>{3, 7, 10, 4}, z);
    EXPECT_EQ(z, (std::vector<float>{1, 0, 4}));  // clamped at 4; the extra value ignored
}

TEST(TempoPenalty, TheWalkStopsWhenAnIdIsNotFurtherOn) {
    Corpus corpus;
    corpus.track_ids = {1, 2, 3};
    corpus.tempos = {120, 60, NAN};
    // The ids in the corpus rise, and the items are expected in the same order so that one forward
    // walk can match them. Here id 2 is found and loses 0.06 for one octave, id 1 would mean going
    // back, and id 3 is no longer reached although its missing tempo would cost 0.12.
    std::vector<ScoredTrack> items = {{2, 1.0f}, {1, 1.0f}, {3, 1.0f}};
    apply_tempo_penalty(corpus, items, 120);
    EXPECT_NEAR(items[0].score, 0.94f, 1e-6);
    EXPECT_EQ(items[1].score, 1.0f);  // id 1 lies behind: the walk ended
    EXPECT_EQ(items[2].score, 1.0f);
    // Floats just below 40 lie about 0.0000038 apart, so 39.999999 rounds to 40 and is in range,
    // while 39.9999 stays below it.
    EXPECT_FALSE(std::isnan(usable_bpm(39.999999)));
    EXPECT_TRUE(std::isnan(usable_bpm(39.9999)));
    EXPECT_TRUE(std::isnan(usable_bpm(std::nullopt)));
}

}  // namespace
}  // namespace zyv::library
