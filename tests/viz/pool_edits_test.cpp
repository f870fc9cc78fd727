// The signal editors' changes to the router's pool.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "viz/signals/signal_router.h"

namespace zyv::viz {
namespace {

using Kind = core::Source::Kind;

// Fields not set here keep the defaults of `core::Signal`, so a test that compares whole signals
// also relies on those defaults.
core::Signal make(std::uint64_t id, core::Source source, float threshold = 0) {
    core::Signal s;
    s.id = id;
    s.source = source;
    s.threshold = threshold;
    return s;
}

// The ids come out in pool order, duplicates included, so comparing against a list checks the
// order of the pool as well as its content.
std::vector<std::uint64_t> ids(const std::vector<core::Signal>& pool) {
    std::vector<std::uint64_t> out;
    for (const auto& s : pool) out.push_back(s.id);
    return out;
}

// Returns the first match, or null when the id is absent. The pointer points into the vector
// passed in, so with a temporary pool it may only be used within the same full expression.
const core::Signal* by_id(const std::vector<core::Signal>& pool, std::uint64_t id) {
    for (const auto& s : pool)
        if (s.id == id) return &s;
    return nullptr;
}

TEST(PoolEdits, NewIdsGoAboveTheLargest) {
    auto router = signal_router_new({});
    auto [first, pool] = router->add_signal({Kind::band, 30, 120}, 0.3f);
    EXPECT_EQ(first, 1u);
    // Only the id is set: the comparison holds because a default signal already is a band of 30 to
    // 120 Hz with smooth 0.3, the very values passed to `add_signal`.
    core::Signal expected;
    expected.id = 1;
    EXPECT_EQ(pool, std::vector<core::Signal>{expected}) << "a band 30 … 120 Hz, smooth 0.3";

    router->set_signals({make(3, {Kind::level}), make(7, {Kind::level})});
    EXPECT_EQ(router->add_signal({Kind::level}, 0.3f).first, 8u);
    // With 8 and 7 gone the largest id left is 3, so the next one is 4. Ids are worked out from
    // the current pool, not from a running counter, and a removed id can come back.
    router->remove_signal(8);
    router->remove_signal(7);
    auto [id, after] = router->add_signal({Kind::level}, 0.5f);
    EXPECT_EQ(id, 4u);
    EXPECT_EQ(ids(after), (std::vector<std::uint64_t>{3, 4}));
    EXPECT_EQ(after.back().smooth, 0.5f);
}

TEST(PoolEdits, PastTheLastIdTheSmallestFreeOneAboveZeroIsTaken) {
    // 0 is the id every new route starts on: a wrapped count would make the
    // new signal drive them all.
    const auto top = std::numeric_limits<std::uint64_t>::max();
    // The largest id plus one would wrap to 0 here. 0, 1 and 2 are taken, so the search has to end
    // at 3, whatever the order of the pool.
    auto router = signal_router_new({make(top, {Kind::level}), make(1, {Kind::level}),
                                     make(0, {Kind::level}), make(2, {Kind::level})});
    EXPECT_EQ(router->add_signal({Kind::level}, 0.3f).first, 3u);
    // Now 0 is free as well, yet 1 is expected: the search starts above zero.
    router->set_signals({make(top, {Kind::level})});
    EXPECT_EQ(router->add_signal({Kind::level}, 0.3f).first, 1u);
}

TEST(PoolEdits, RemoveRenameAndUnknownIds) {
    // Two signals share id 1, and one removal must take both out, leaving only 2.
    auto router = signal_router_new(
        {make(1, {Kind::level}), make(2, {Kind::level}), make(1, {Kind::band, 30, 120})});
    EXPECT_EQ(ids(router->remove_signal(1)), (std::vector<std::uint64_t>{2}));
    auto pool = router->rename_signal(2, "  Kick ");
    EXPECT_EQ(pool[0].name, "  Kick ") << "stored untrimmed";
    EXPECT_EQ(router->rename_signal(2, "")[0].name, "");

    // An edit naming an id that is not in the pool returns the pool unchanged, without adding an
    // entry or failing.
    const auto before = router->signal_snapshot();
    EXPECT_EQ(router->rename_signal(9, "x"), before);
    EXPECT_EQ(router->set_band_low(9, 0.5f), before);
    EXPECT_EQ(router->set_signal_kind(9, 0, 0), before);
    EXPECT_EQ(router->set_signal_smooth(9, 0.5f), before);
    EXPECT_EQ(router->remove_signal(9), before);
}

// The control maps 0 … 1 to 20 … 20000 Hz as 20 * 1000^control, so 0.5 gives 20 * 31.62 = 632.46.
// The edge being moved gives way, the other stays: low at control 1 would be 20000 but stops at
// 120 / 1.2 = 100. In the last case 22 / 1.2 = 18.3 lies under the floor, and the floor of 20
// wins.
TEST(PoolEdits, BandEdgesFromTheLogarithmicControl) {
    const struct {
        const char* what;
        core::Source source;
        bool low;
        float control;
        float lo, hi;  // afterwards
    } cases[] = {
        {"low at the top stops 1.2 under the high edge", {Kind::band, 30, 120}, true, 1, 100, 120},
        {"high at the bottom stops 1.2 over the low edge", {Kind::band, 30, 120}, false, 0, 30, 36},
        {"0.5 is about 632 Hz", {Kind::onset, 20, 20000}, true, 0.5f, 632.4555f, 20000},
        {"a control past 1 counts as 1", {Kind::trigger, 30, 120}, false, 3, 30, 20000},
        {"a control below 0 counts as 0", {Kind::band, 300, 1200}, true, -1, 20, 1200},
        {"the low bound never goes under 20 Hz", {Kind::band, 20, 22}, true, 0.5f, 20, 22},
    };
    for (const auto& c : cases) {
        auto router = signal_router_new({make(1, c.source)});
        auto pool =
            c.low ? router->set_band_low(1, c.control) : router->set_band_high(1, c.control);
        EXPECT_NEAR(pool[0].source.lo, c.lo, 0.01) << c.what;
        EXPECT_NEAR(pool[0].source.hi, c.hi, 0.01) << c.what;
    }
    // Level and aggregate sources have no edges to edit, so both setters must leave every field
    // alone, even the aggregate's unusual 1 and 2.
    for (core::Source other :
         {core::Source{Kind::level}, core::Source{Kind::aggregate, 1, 2, 3, 4}}) {
        auto router = signal_router_new({make(1, other)});
        EXPECT_EQ(router->set_band_low(1, 0.5f)[0].source, other);
        EXPECT_EQ(router->set_band_high(1, 0.5f)[0].source, other);
    }
}

TEST(PoolEdits, RateSourceSmoothThresholdAndTrackReset) {
    auto router = signal_router_new(
        {make(1, {Kind::aggregate, 30, 120, 2, 1}), make(2, {Kind::band, 30, 120})});
    // The rate is eight times the control, held to 0 … 8: 0.125 gives 1 and 2 gives 8. NaN must
    // end as 0, since it slips through plain comparisons. These products are exact in binary,
    // which allows `EXPECT_EQ` on floats.
    const struct {
        float control, rate;
    } rates[] = {{0.5f, 4}, {2, 8}, {-1, 0}, {NAN, 0}, {0.125f, 1}};
    for (const auto& r : rates)
        EXPECT_EQ(router->set_aggregate_rate(1, r.control)[0].source.rate, r.rate) << r.control;
    // No signal 9 is in the pool: the followed id is stored without a check that it exists.
    EXPECT_EQ(router->set_aggregate_source(1, 9)[0].source.of, 9u);
    EXPECT_EQ(router->set_aggregate_rate(2, 0.5f)[1].source, (core::Source{Kind::band, 30, 120}))
        << "not an aggregate";
    EXPECT_EQ(router->set_aggregate_source(2, 9)[1].source, (core::Source{Kind::band, 30, 120}));

    // Smooth and threshold are both held to 0 … 1, so 1.5 becomes 1 and -0.5 becomes 0. Signal 2
    // stays at index 1 through all these edits.
    EXPECT_EQ(router->set_signal_smooth(2, 1.5f)[1].smooth, 1.0f);
    EXPECT_EQ(router->set_signal_smooth(2, -0.5f)[1].smooth, 0.0f);
    EXPECT_EQ(router->set_signal_threshold(2, 0.4f)[1].threshold, 0.4f);
    EXPECT_EQ(router->set_signal_threshold(2, 7)[1].threshold, 1.0f);
    EXPECT_TRUE(router->set_reset_on_track(2, true)[1].reset_on_track);
    EXPECT_FALSE(router->set_reset_on_track(2, false)[1].reset_on_track);
}

// The kind is given by index. Band edges carry over between band, onset and trigger, but a change
// to aggregate or level starts from the default source: 60 … 150 becomes 30 … 120.
TEST(PoolEdits, ChangingTheKind) {
    const struct {
        const char* what;
        core::Signal signal;
        std::size_t kind;
        core::Source source;
        float threshold;
    } cases[] = {
        {"level to band gets 30 … 120 Hz", make(1, {Kind::level}), 0, {Kind::band, 30, 120}, 0},
        {"band to onset keeps its edges",
         make(1, {Kind::band, 60, 150}),
         2,
         {Kind::onset, 60, 150},
         0},
        {"to trigger without a fire level gets 0.5",
         make(1, {Kind::band, 60, 150}),
         3,
         {Kind::trigger, 60, 150},
         0.5f},
        {"to trigger keeps a fire level it has",
         make(1, {Kind::band, 60, 150}, 0.8f),
         3,
         {Kind::trigger, 60, 150},
         0.8f},
        {"to aggregate follows the default at rate 1",
         make(1, {Kind::band, 60, 150}),
         4,
         {Kind::aggregate, 30, 120, 5, 1},
         0},
        {"an aggregate stays as it is",
         make(1, {Kind::aggregate, 30, 120, 2, 3}),
         4,
         {Kind::aggregate, 30, 120, 2, 3},
         0},
        {"an index past 4 is level", make(1, {Kind::trigger, 60, 150}), 9, {Kind::level}, 0},
        {"a band to band changes nothing",
         make(1, {Kind::band, 60, 150}),
         0,
         {Kind::band, 60, 150},
         0},
    };
    for (const auto& c : cases) {
        auto router = signal_router_new({c.signal});
        // The last argument, 5, is the signal a new aggregate follows. A signal that already is an
        // aggregate ignores it and keeps 2 at rate 3.
        const auto pool = router->set_signal_kind(1, c.kind, 5);
        EXPECT_EQ(pool[0].source, c.source) << c.what;
        EXPECT_EQ(pool[0].threshold, c.threshold) << c.what;
    }
    // Away and back: the earlier total is not remembered.
    auto router = signal_router_new({make(1, {Kind::aggregate, 30, 120, 2, 3})});
    // Turning into a band drops the followed id 2 and the rate 3, so the way back yields the given
    // 7 at rate 1.
    router->set_signal_kind(1, 0, 7);
    EXPECT_EQ(by_id(router->set_signal_kind(1, 4, 7), 1)->source,
              (core::Source{Kind::aggregate, 30, 120, 7, 1}));
}

}  // namespace
}  // namespace zyv::viz
