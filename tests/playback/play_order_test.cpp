/*
 * Checks how a play order comes about: random shuffles and samples, the sorting and filtering of
 * order records, the tracks picked to continue a queue, and the playing of query results. No seed
 * is set, so the random tests repeat calls and check bounds or sorted sets. The continuation tests
 * fill a FakeLibrary and a ContinuationRequest and hand both to continuation_pick, whose first two
 * arguments select the way of picking. One request is often changed step by step, so a later check
 * depends on fields set before it.
 */
#include "playback/order/play_order.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>

#include "playback/order/continuation.h"

namespace zyv::playback {
namespace {

// With a fair swap the count averages 1000 with a standard deviation of about 22. Limits 150 away
// from the mean hardly ever fail by chance, yet catch a shuffle that favours one order.
TEST(RandomOrder, ShuffleOfTwoSwapsAboutHalfTheTime) {
    int swapped = 0;
    for (int i = 0; i < 2000; ++i) {
        std::vector<int> v = {1, 2};
        shuffle(v);
        swapped += v[0] == 2;
    }
    EXPECT_GT(swapped, 850);
    EXPECT_LT(swapped, 1150);
}

// Two fair shuffles of 50 items agree with odds of 1 in 50!, so equal results would mean both
// calls drew the same random sequence. Sorting a back into base shows that no item was lost or
// doubled.
TEST(RandomOrder, ShuffleIsAPermutationAndDiffersBetweenCalls) {
    std::vector<int> base(50);
    std::iota(base.begin(), base.end(), 0);
    auto a = base, b = base;
    shuffle(a);
    shuffle(b);
    EXPECT_NE(a, b);
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, base);
}

// The head may come out in any order, so it is sorted before the comparison. It must still hold 0,
// 1 and 2, which shows that nothing was swapped in from the tail.
TEST(RandomOrder, ShuffleHeadNeverMovesTheTail) {
    for (int round = 0; round < 200; ++round) {
        std::vector<int> v(10);
        std::iota(v.begin(), v.end(), 0);
        shuffle_head(v, 3);
        for (int i = 3; i < 10; ++i) ASSERT_EQ(v[i], i);
        std::vector<int> head(v.begin(), v.begin() + 3);
        std::sort(head.begin(), head.end());
        EXPECT_EQ(head, (std::vector<int>{0, 1, 2}));
    }
}

TEST(RandomOrder, SampleForms) {
    std::vector<int> small = {5, 6, 7};
    // Asking for more than there is returns the whole input in its original order, not shuffled.
    EXPECT_EQ(sample(small, 10), small);
    EXPECT_TRUE(sample(small, 0).empty());
    for (int round = 0; round < 300; ++round) {
        // The second argument is an index to leave out, so the five are drawn from the nine
        // others.
        auto idx = sample_indices(10, 4, 5);
        ASSERT_EQ(idx.size(), 5u);
        for (auto i : idx) ASSERT_NE(i, 4u);
    }
    std::vector<int> all = {1, 2, 3, 4, 5, 6};
    // Skipping the even numbers leaves 1, 3 and 5, enough for the two asked for, so the result
    // must be full as well as odd.
    std::unordered_set<int> skip = {2, 4, 6};
    for (int round = 0; round < 100; ++round) {
        auto got = sample_skipping<int>(all, skip, 2);
        ASSERT_EQ(got.size(), 2u);
        for (int g : got) ASSERT_EQ(g % 2, 1);
    }
    // Every item is picked about equally often.
    std::map<int, int> counts;
    std::vector<int> ten(10);
    std::iota(ten.begin(), ten.end(), 0);
    for (int round = 0; round < 5000; ++round)
        for (int v : sample(ten, 3)) ++counts[v];
    // 5000 rounds of 3 picks spread over 10 values give 1500 each. The standard deviation is about
    // 32, so a margin of 200 leaves room for chance but not for a marked bias towards some
    // positions.
    for (auto& [v, c] : counts) EXPECT_NEAR(c, 1500, 200) << v;
}

std::vector<std::uint64_t> entries_of(const std::vector<OrderRecord>& r) {
    std::vector<std::uint64_t> e;
    for (auto& x : r) e.push_back(x.entry);
    return e;
}

TEST(OrderRules, NaturalRankedAndFiltered) {
    std::vector<OrderRecord> r;
    for (std::uint64_t e : {3, 7, 0, 5, 1, 6, 2, 4}) r.push_back({e * 10, e, false});
    // The start entry 5 turns the ascending order round: 5, 6 and 7 come first and the smaller
    // entries follow. Without a start the order is plainly ascending.
    sort_natural(r, 5);
    EXPECT_EQ(entries_of(r), (std::vector<std::uint64_t>{5, 6, 7, 0, 1, 2, 3, 4}));
    sort_natural(r, std::nullopt);
    EXPECT_EQ(entries_of(r), (std::vector<std::uint64_t>{0, 1, 2, 3, 4, 5, 6, 7}));

    std::vector<OrderRecord> ids = {{10, 0, false}, {20, 1, false}, {30, 2, false}};
    // The ranking names 30 and then 10; 20 is not in it and goes behind the ranked records.
    const std::uint64_t ref[] = {30, 10};
    sort_ranked(ids, ref);
    EXPECT_EQ(ids, (std::vector<OrderRecord>{{30, 2, false}, {10, 0, false}, {20, 1, false}}));

    std::vector<OrderRecord> f = {{1, 0, false}, {2, 1, false}, {3, 2, false}, {2, 3, false}};
    auto g = f;
    // With 2 given, both records that carry it stay, although they repeat each other and the list
    // also holds 1 and 3.
    filter_order(f, 2, {1, 2, 3});
    EXPECT_EQ(f, (std::vector<OrderRecord>{{2, 1, false}, {2, 3, false}}));
    // Without a value to match, repeats are dropped and the first record stays, so {2, 3, false}
    // goes. The empty list filters nothing out.
    filter_order(g, std::nullopt, {});
    EXPECT_EQ(g, (std::vector<OrderRecord>{{1, 0, false}, {2, 1, false}, {3, 2, false}}));
}

// Answers from its fields whatever the arguments are: neighbours do not depend on the track asked
// about, and keys comes back whole even for ids not requested.
struct FakeLibrary : ContinuationLibrary {
    std::vector<TrackId> album_order;
    std::map<TrackId, std::int64_t> counts, times;
    std::vector<std::pair<TrackId, double>> neighbours;
    std::map<TrackId, std::string> keys;
    bool fail_neighbours = false;
    base::Result<std::vector<TrackId>> local_ids_in_album_order() override { return album_order; }
    base::Result<std::map<TrackId, std::int64_t>> play_counts() override { return counts; }
    base::Result<std::map<TrackId, std::int64_t>> last_played_times() override { return times; }
    base::Result<std::vector<std::pair<TrackId, double>>> track_bpm_and_neighbours(TrackId,
                                                                                  const std::string&) override {
        if (fail_neighbours) return base::fail("no model");
        return neighbours;
    }
    base::Result<std::map<TrackId, std::string>> track_artist_title(const std::vector<TrackId>&) override {
        return keys;
    }
};

TEST(Continuation, DownTheListContinuesAfterTheLastQueued) {
    FakeLibrary lib;
    lib.album_order = {100, 101, 102, 103, 104};
    ContinuationRequest req;
    req.source = std::vector<TrackId>{1, 2, 3, 4};
    req.queued = {1, 2};
    req.count = 4;
    // The view list gives 3, 4; the library continues after the last id taken or queued.
    EXPECT_EQ(continuation_pick(1, 0, lib, req), (std::vector<TrackId>{3, 4, 100, 101}));
    req.source = std::monostate{};
    req.queued = {102};
    req.count = 2;
    EXPECT_EQ(continuation_pick(1, 0, lib, req), (std::vector<TrackId>{103, 104}));
    // Nothing after the last queued: wrap to the start of the library.
    req.queued = {104};
    EXPECT_EQ(continuation_pick(1, 0, lib, req), (std::vector<TrackId>{100, 101}));
    // A first argument of 0 gives no continuation, even though the same request just yielded
    // tracks.
    EXPECT_TRUE(continuation_pick(0, 0, lib, req).empty());
    // The wrap tops up what the view list gave: never more than the count.
    req.source = std::vector<TrackId>{1};
    req.count = 3;
    EXPECT_EQ(continuation_pick(1, 0, lib, req), (std::vector<TrackId>{1, 100, 101}));
}

TEST(Continuation, RandomFromTheListNeverRepeatsTheQueue) {
    FakeLibrary lib;
    lib.album_order = {100, 101, 102, 103, 104, 105};
    ContinuationRequest req;
    req.queued = {100, 101, 102, 103};
    req.count = 4;
    // allowed is the complete sorted result, not just a superset. The count of 4 cannot be met,
    // and the pick comes back short instead of repeating a queued track. In the last case 100 is
    // queued, so the view adds 7 and the library 104 and 105.
    struct Case {
        const char* name;
        std::variant<std::monostate, std::vector<TrackId>> view;
        std::vector<TrackId> allowed;
        std::size_t size;
    } cases[] = {
        // Without a view list the library is drawn from, skipping the queue.
        {"no view", std::monostate{}, {104, 105}, 2},
        // A view list wholly queued gives nothing; the library tops it up.
        {"queued view", std::vector<TrackId>{100, 101}, {104, 105}, 2},
        {"view first", std::vector<TrackId>{100, 7}, {7, 104, 105}, 3},
    };
    for (const auto& c : cases) {
        if (auto* v = std::get_if<std::vector<TrackId>>(&c.view)) req.source = *v;
        else req.source = std::monostate{};
        for (int round = 0; round < 20; ++round) {
            auto got = continuation_pick(1, 1, lib, req);
            ASSERT_EQ(got.size(), c.size) << c.name;
            std::sort(got.begin(), got.end());
            EXPECT_EQ(got, c.allowed) << c.name;
        }
    }
    // Every library track queued: the whole library is drawn from again.
    req.source = std::monostate{};
    req.queued = lib.album_order;
    req.count = 2;
    auto again = continuation_pick(1, 1, lib, req);
    ASSERT_EQ(again.size(), 2u);
    for (TrackId id : again) EXPECT_TRUE(id >= 100 && id <= 105);
}

TEST(Continuation, WeightedPrefersNeverPlayedThenLeastRecent) {
    FakeLibrary lib;
    lib.album_order = {1, 2, 3, 4, 5, 6};
    // 5 and 6 have no time and so count as never played. The others rank by time: 2 and 4 (100),
    // then 1 (500), then 3 (900).
    lib.times = {{1, 500}, {2, 100}, {3, 900}, {4, 100}};
    lib.counts = {{2, 9}, {4, 1}};
    ContinuationRequest req;
    req.count = 2;
    auto got = continuation_pick(2, 0, lib, req);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<TrackId>{5, 6}));
    req.count = 3;
    got = continuation_pick(2, 1, lib, req);
    ASSERT_EQ(got.size(), 3u);
    // The never-played tracks fill the first two places in either order. The third place stays out
    // of the sort because it is checked on its own.
    std::sort(got.begin(), got.begin() + 2);
    EXPECT_EQ(std::vector<TrackId>(got.begin(), got.begin() + 2), (std::vector<TrackId>{5, 6}));
    // Up to 4 x 1 of the least recently played are shuffled for the last pick.
    EXPECT_TRUE(got[2] == 4 || got[2] == 2 || got[2] == 1 || got[2] == 3);
}

TEST(Continuation, SimilarSkipsQueuedSongsAndFallsBack) {
    FakeLibrary lib;
    lib.album_order = {1, 2, 3, 4, 5};
    lib.neighbours = {{10, 0.5}, {11, 0.9}, {12, 0.9}, {13, 0.1}};
    // 10 has no key, so it matches no other song and stays eligible.
    lib.keys = {{11, "a|x"}, {12, "a|x"}, {1, "b|y"}, {13, "b|y"}};
    ContinuationRequest req;
    req.seed = 1;
    req.queued = {1};
    req.count = 2;
    auto got = continuation_pick(1, 2, lib, req);
    std::sort(got.begin(), got.end());
    // 12 repeats the song of 11, 13 the song of the queued 1.
    EXPECT_EQ(got, (std::vector<TrackId>{10, 11}));
    // When the neighbour lookup fails, the library supplies the tracks instead, still without the
    // queued 1.
    lib.fail_neighbours = true;
    got = continuation_pick(1, 2, lib, req);
    EXPECT_EQ(got.size(), 2u);
    for (TrackId id : got) EXPECT_TRUE(id >= 2 && id <= 5);
}

TEST(Continuation, PlayQueryTracks) {
    std::vector<std::pair<std::uint8_t, std::optional<std::size_t>>> asked;
    std::vector<QueueEntry> played;
    // Without a limit this yields 1500 ids, so in the second call, which passes none, the cut to
    // 1000 is made by play_query_tracks itself.
    auto query = [&](std::uint8_t mode, const std::string&, std::optional<std::size_t> limit) {
        asked.emplace_back(mode, limit);
        std::vector<TrackId> ids(1500);
        std::iota(ids.begin(), ids.end(), 0);
        if (limit) ids.resize(*limit);
        return ids;
    };
    auto resolve = [](const std::vector<TrackId>& ids) {
        std::vector<QueueEntry> e;
        for (TrackId id : ids) e.push_back(LocalEntry{std::to_string(id)});
        return e;
    };
    play_query_tracks("q", 1, query, resolve, [&](std::vector<QueueEntry> e) { played = std::move(e); });
    ASSERT_EQ(played.size(), 1000u);
    EXPECT_EQ(std::get<LocalEntry>(played[0]).path, "0");
    play_query_tracks("q", 0, query, resolve, [&](std::vector<QueueEntry> e) { played = std::move(e); });
    EXPECT_EQ(played.size(), 1000u);
    EXPECT_EQ(asked[1].second, std::nullopt);
    bool called = false;
    // When nothing resolves, the play callback must stay uncalled; an empty list is not handed on.
    play_query_tracks("q", 1, query, [](const std::vector<TrackId>&) { return std::vector<QueueEntry>{}; },
                      [&](std::vector<QueueEntry>) { called = true; });
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace zyv::playback
