#include "library/embeddings/vector_store.h"

#include <gtest/gtest.h>

#include <cstring>

#include "library/store/measured_values.h"
#include "library/support/library_fixture.h"

namespace zyv::library {
namespace {

class Similarity : public testing_support::LibraryDb {
protected:
    std::int64_t track(std::optional<double> bpm, std::vector<float> vec, const std::string& model = "m") {
        const auto id = add({.path = "/m/" + std::to_string(next_++) + ".flac"});
        if (bpm) sql("UPDATE tracks SET bpm = " + std::to_string(*bpm) + " WHERE id = " + std::to_string(id));
        auto st = conn().prepare("INSERT INTO embeddings VALUES (?1, ?2, ?3, ?4)");
        std::vector<std::uint8_t> blob(vec.size() * 4);
        std::memcpy(blob.data(), vec.data(), blob.size());
        EXPECT_TRUE(st->bind_all(id, model, static_cast<std::int64_t>(vec.size()), sqlite::Blob{blob}));
        EXPECT_TRUE(st->run());
        return id;
    }
    std::map<std::int64_t, float> scores(std::int64_t seed, const std::string& model = "m") {
        auto r = track_bpm_and_neighbours(conn(), seed, model);
        EXPECT_TRUE(r) << (r ? "" : r.error().message);
        std::map<std::int64_t, float> out;
        if (r) for (const auto& [id, s] : *r) out[id] = s;
        return out;
    }
    int next_ = 0;
};

TEST_F(Similarity, TempoPenalties) {
    const auto seed = track(120, {1, 0});
    const auto same = track(120, {1, 0});
    const auto half = track(60, {1, 0});
    const auto dbl = track(240, {1, 0});
    const auto off = track(90, {0, 1});
    const auto none = track(std::nullopt, {1, 1});
    const auto slow = track(20, {1, 0});
    auto s = scores(seed);
    ASSERT_EQ(s.size(), 7u);
    EXPECT_NEAR(s[seed], 1.0f, 1e-6);
    EXPECT_NEAR(s[same], 1.0f, 1e-6);
    EXPECT_NEAR(s[half], 1.0f - 0.06f, 1e-6);
    EXPECT_NEAR(s[dbl], 1.0f - 0.06f, 1e-6);
    const double e = std::log2(120.0 / 90.0);
    EXPECT_NEAR(s[off], 0.0f - (0.06 * e + 0.3 * e), 1e-5);
    EXPECT_NEAR(s[none], std::sqrt(0.5f) - 0.12f, 1e-5);
    EXPECT_NEAR(s[slow], 1.0f - 0.12f, 1e-6);  // 20 bpm counts as no tempo
}

TEST_F(Similarity, SeedOutsideTheRangeHasNoTempo) {
    const auto seed = track(350, {1, 0});
    const auto with = track(120, {1, 0});
    const auto without = track(std::nullopt, {1, 0});
    auto s = scores(seed);
    EXPECT_NEAR(s[with], 1.0f - 0.12f, 1e-6);
    EXPECT_NEAR(s[without], 1.0f, 1e-6);
    EXPECT_FALSE(std::isnan(usable_bpm(39.999999)));
    EXPECT_TRUE(std::isnan(usable_bpm(39.9999)));
}

TEST_F(Similarity, EmptyModelAndCacheRefresh) {
    EXPECT_TRUE(scores(1, "none").empty());
    const auto seed = track(120, {1, 0});
    const auto other = track(std::nullopt, {1, 0});
    EXPECT_NEAR(scores(seed)[other], 0.88f, 1e-6);
    // A measured tempo bumps the write counter, so the cached corpus is rebuilt.
    const TempoResult t[] = {{"/m/1.flac", 0, 120}};
    ASSERT_EQ(*store_tempos(conn(), t), 1);
    EXPECT_NEAR(scores(seed)[other], 1.0f, 1e-6);
}

TEST(TempoAdjust, StopsWhenAnIdIsNotFurtherOn) {
    Corpus corpus{{1, 2, 3}, {120, 60, NAN}};
    std::vector<TrackScore> items = {{2, 1.0f}, {1, 1.0f}, {3, 1.0f}};
    tempo_adjust_scores(corpus, items, 120);
    EXPECT_NEAR(items[0].second, 0.94f, 1e-6);
    EXPECT_EQ(items[1].second, 1.0f);  // id 1 lies behind: the walk ended
    EXPECT_EQ(items[2].second, 1.0f);
}

}  // namespace
}  // namespace zyv::library
