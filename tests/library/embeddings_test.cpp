// The vector table: writes and their refusals, batches, the queries of the
// analysis pass, the coverage counts, the bake list and the write counter.

#include "library/embeddings/embedding_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "library/embeddings/write_counter.h"
#include "library/support/library_fixture.h"

namespace zyv::library {
namespace {

class Embeddings : public testing_support::LibraryDb {
protected:
    std::int64_t track(const std::string& path, std::int64_t duration_ms = 1000,
                       const std::string& source = "local", int sub = 0) {
        return add({.source = source, .path = path, .sub = sub, .duration_ms = duration_ms});
    }
    // The tests compare two readings instead of expecting a fixed number, because adding tracks or
    // setting up the file may have counted as well.
    std::uint64_t writes() { return library_write_count(database_path(conn())); }
    // Keeps three outcomes apart: a failed load fails the test, a missing vector comes back as the
    // single value -999, and a stored empty vector comes back empty.
    std::vector<float> stored(std::int64_t id, const std::string& model) {
        auto v = load_embedding(conn(), id, model);
        EXPECT_TRUE(v);
        return v && *v ? **v : std::vector<float>{-999};
    }
};

TEST_F(Embeddings, AWriteReplacesThePairsVectorAndCountsOnce) {
    const auto id = track("/m/a.flac");
    const auto before = writes();
    ASSERT_TRUE(store_embedding(conn(), id, "m", std::vector<float>{1, 2, 3}).value());
    // The second vector is shorter on purpose: the dimension must be replaced along with the data,
    // and the row count must stay at one.
    ASSERT_TRUE(store_embedding(conn(), id, "m", std::vector<float>{4, 5}).value());
    EXPECT_EQ(writes(), before + 2);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM embeddings"), 1);
    EXPECT_EQ(integer("SELECT dim FROM embeddings"), 2);
    EXPECT_EQ(stored(id, "m"), (std::vector<float>{4, 5}));
    // Models live side by side.
    ASSERT_TRUE(store_embedding(conn(), id, "other", std::vector<float>{7}).value());
    EXPECT_EQ(stored(id, "m"), (std::vector<float>{4, 5}));
    EXPECT_TRUE(has_embedding(conn(), id, "other").value());
    EXPECT_FALSE(has_embedding(conn(), id, "third").value());
    EXPECT_TRUE(has_embeddings(conn(), "m").value());
    EXPECT_FALSE(has_embeddings(conn(), "third").value());
}

TEST_F(Embeddings, ANonFiniteVectorIsRefusedAndSaysSo) {
    const auto id = track("/m/a.flac");
    ASSERT_TRUE(store_embedding(conn(), id, "m", std::vector<float>{1, 1, 1}).value());
    const auto before = writes();
    // The bad value sits last, after two finite ones, so a check of the first element alone would
    // miss it.
    for (float bad :
         {NAN, std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
        // A refusal is not an error: the call succeeds and holds false. Callers must look at the
        // inner value to learn whether anything was written.
        auto wrote = store_embedding(conn(), id, "m", std::vector<float>{0, 0, bad});
        ASSERT_TRUE(wrote) << wrote.error().message;
        EXPECT_FALSE(*wrote);
    }
    EXPECT_EQ(writes(), before);
    EXPECT_EQ(stored(id, "m"), (std::vector<float>{1, 1, 1}));  // the earlier vector stays
}

TEST_F(Embeddings, EmptyAndShortBlobs) {
    const auto id = track("/m/a.flac");
    ASSERT_TRUE(store_embedding(conn(), id, "empty", std::vector<float>{}).value());
    EXPECT_EQ(integer("SELECT dim FROM embeddings WHERE model = 'empty'"), 0);
    EXPECT_EQ(integer("SELECT length(vec) FROM embeddings WHERE model = 'empty'"), 0);
    EXPECT_EQ(stored(id, "empty"), std::vector<float>{});  // empty, not none
    // Seven bytes: one float and a remainder that is ignored.
    sql("INSERT INTO embeddings VALUES (" + std::to_string(id) +
        ", 'seven', 2, X'0000803F112233')");
    // The first four bytes, 00 00 80 3F, are 1.0 with the low byte first; 11 22 33 is too short
    // for another float. The dim column says 2, so the length of the blob decides and not that
    // column.
    EXPECT_EQ(stored(id, "seven"), std::vector<float>{1.0f});
    EXPECT_EQ(load_embedding(conn(), id, "none").value(), std::nullopt);
    // 1e-40 is below the smallest normal float. It must survive the round trip exactly, without
    // being flushed to zero.
    EXPECT_EQ(decode_vector(encode_vector(std::vector<float>{-2.5f, 1e-40f})),
              (std::vector<float>{-2.5f, 1e-40f}));
    EXPECT_EQ(encode_vector(std::vector<float>{1.0f}),
              (std::vector<std::uint8_t>{0, 0, 0x80, 0x3f}));
}

TEST_F(Embeddings, ABatchIsOneTransactionThatCountsWhatItWrote) {
    const auto a = track("/m/a.flac"), b = track("/m/b.flac"), c = track("/m/c.flac");
    const std::vector<std::pair<TrackId, std::vector<float>>> mixed = {
        {a, {1, 2}}, {b, {NAN, 0}}, {c, {3, 4}}};
    // A refused vector and a failed write differ: the first is skipped and the rest of the batch
    // is kept, the second undoes the whole batch.
    auto n = store_embeddings(conn(), "m", mixed);
    ASSERT_TRUE(n) << n.error().message;
    EXPECT_EQ(*n, 2u);  // the refused vector is skipped, not counted
    EXPECT_FALSE(has_embedding(conn(), b, "m").value());

    // The second write fails (no such track): nothing of the batch stays.
    const std::vector<std::pair<TrackId, std::vector<float>>> failing = {
        {a, {9, 9}}, {987654, {1, 1}}, {c, {9, 9}}};
    // The vector for a was already written when the unknown track id failed, so finding nothing
    // under m2 shows that it was rolled back.
    EXPECT_FALSE(store_embeddings(conn(), "m2", failing));
    EXPECT_FALSE(has_embeddings(conn(), "m2").value());
    // A transaction left open here would swallow later writes on the same connection.
    EXPECT_FALSE(conn().in_transaction());
}

// A track is due if it is local, has a duration above zero and has no vector under the model asked
// for. A vector under another model does not help, and a cue track keeps its sub number in the
// result.
TEST_F(Embeddings, WhatThePassStillHasToDescribe) {
    const auto kept = track("/m/1.flac");
    track("/m/remote", 1000, "subsonic:0123456789abcdef");
    track("/m/silent.flac", 0);
    track("/m/negative.flac", -5);
    const auto described = track("/m/2.flac");
    const auto other_model = track("/m/3.flac");
    const auto cue = track("/m/album.flac", 2000, "local", 2);
    ASSERT_TRUE(store_embedding(conn(), described, "m", std::vector<float>{1}).value());
    ASSERT_TRUE(store_embedding(conn(), other_model, "x", std::vector<float>{1}).value());
    auto todo = tracks_missing_embedding(conn(), "m");
    ASSERT_TRUE(todo) << todo.error().message;
    EXPECT_EQ(*todo, (std::vector<AnalysisCandidate>{{kept, "/m/1.flac", 1000, 0},
                                                     {other_model, "/m/3.flac", 1000, 0},
                                                     {cue, "/m/album.flac", 2000, 2}}));
    // Vectors of remote tracks and of tracks without a duration do not count.
    const auto remote = integer("SELECT id FROM tracks WHERE path = '/m/remote'");
    const auto silent = integer("SELECT id FROM tracks WHERE path = '/m/silent.flac'");
    ASSERT_TRUE(store_embedding(conn(), remote, "m", std::vector<float>{1}).value());
    ASSERT_TRUE(store_embedding(conn(), silent, "m", std::vector<float>{1}).value());
    // Four tracks are local with a positive duration: 1.flac, 2.flac, 3.flac and the cue track.
    // Only 2.flac has a vector under m, hence 1 of 4, and the two vectors just added change
    // neither number.
    EXPECT_EQ(embedding_coverage(conn(), "m").value(),
              (std::pair<std::uint64_t, std::uint64_t>{1, 4}));
}

TEST_F(Embeddings, StatsPerModelAndTheBakeList) {
    EXPECT_TRUE(embedding_model_stats(conn()).value().empty());
    // B.flac has no duration and /r is not local, so these rows show where the bake list is wider
    // and where it is narrower than the statistics.
    const auto b = track("/m/B.flac", 0), a = track("/m/a.flac"), r = track("/r", 1, "radio");
    ASSERT_TRUE(store_embedding(conn(), a, "z", std::vector<float>{1, 2, 3}).value());
    ASSERT_TRUE(store_embedding(conn(), b, "z", std::vector<float>{1}).value());
    ASSERT_TRUE(store_embedding(conn(), r, "a", std::vector<float>{1, 2}).value());
    // Each entry is model, number of vectors and dimension, ordered by model name although z was
    // stored first. Model z holds vectors of three floats and of one, and reports 3. The radio
    // track is counted here.
    EXPECT_EQ(embedding_model_stats(conn()).value(),
              (std::vector<EmbeddingModelStats>{{"a", 1, 2}, {"z", 2, 3}}));
    auto bake = embeddings_for_bake(conn(), "z");
    ASSERT_TRUE(bake) << bake.error().message;
    ASSERT_EQ(bake->size(), 2u);  // any duration; upper case sorts first
    EXPECT_EQ((*bake)[0].path, "/m/B.flac");
    EXPECT_EQ((*bake)[0].vector, std::vector<float>{1});
    EXPECT_EQ((*bake)[1].path, "/m/a.flac");
    EXPECT_TRUE(embeddings_for_bake(conn(), "a").value().empty());  // not a local track
}

TEST_F(Embeddings, ADeletedTrackTakesItsVectorsAlong) {
    const auto id = track("/m/a.flac");
    ASSERT_TRUE(store_embedding(conn(), id, "m", std::vector<float>{1}).value());
    // Only the track row is deleted by hand; the database itself has to remove the vectors that
    // belong to it.
    sql("DELETE FROM tracks WHERE id = " + std::to_string(id));
    EXPECT_EQ(integer("SELECT COUNT(*) FROM embeddings"), 0);
}

TEST_F(Embeddings, TheWriteCounterIsPerFileAcrossConnections) {
    const auto id = track("/m/a.flac");
    // A second connection to the same file must resolve to the same path, since the path is the
    // key under which writes are counted.
    auto other = sqlite::Connection::open(db_path());
    ASSERT_TRUE(other);
    EXPECT_EQ(database_path(*other), database_path(conn()));
    const auto before = writes();
    // Written through the other connection but read back through the fixture's own, so the count
    // cannot belong to a single connection.
    ASSERT_TRUE(store_embedding(*other, id, "m", std::vector<float>{1}).value());
    EXPECT_EQ(writes(), before + 1);

    auto memory = sqlite::Connection::open(":memory:");
    ASSERT_TRUE(memory);
    EXPECT_EQ(database_path(*memory), std::nullopt);
    // An in-memory database has no path to count under. Noting a write on it must leave the count
    // without a path at zero and the file's own count unchanged.
    note_library_write(*memory);
    EXPECT_EQ(library_write_count(std::nullopt), 0u);
    EXPECT_EQ(writes(), before + 1);
}

}  // namespace
}  // namespace zyv::library
