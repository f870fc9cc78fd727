// The per-frame signal path must not allocate once it is warm: count every
// allocation made while the feed takes pushes and hands out spectra, the
// router ticks and the slot values of a frame are computed.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <new>

#include "services/player/analysis_feed.h"
#include "support/counting_new.h"
#include "viz/signals/shader_slots.h"
#include "viz/signals/signal_router.h"

namespace {
auto& counting = zyv::test::count_allocations;
auto& allocations = zyv::test::allocations_counted;
}  // namespace

namespace zyv::viz {
namespace {

using Kind = core::Source::Kind;

TEST(FrameAllocations, PushesSpectraTicksAndSlotValuesAllocateNothing) {
    std::vector<core::Signal> pool;
    const core::Source sources[] = {{Kind::band, 30, 120},
                                    {Kind::level},
                                    {Kind::onset, 60, 200},
                                    {Kind::trigger, 2000, 8000},
                                    {Kind::aggregate, 30, 120, 1, 0.5f}};
    for (std::uint64_t i = 0; i < 20; ++i) {
        core::Signal s;
        s.id = i + 1;
        s.source = sources[i % 5];
        s.threshold = i % 3 == 0 ? 0.3f : 0.0f;
        pool.push_back(s);
    }
    std::vector<core::Route> routes;
    for (std::size_t i = 0; i < 16; ++i)
        routes.push_back({i % 4 != 3, std::uint64_t(i + 1), slot_target_id(i), 0.0f, 2.0f});
    routes.push_back({true, 99, "slot3", 0, 1});  // a signal that is not there
    const std::vector<core::SlotValue> manual = {{3, 0.5f}, {9, 0.25f}};

    auto feed = services::analysis_feed_new();
    auto now = std::chrono::steady_clock::time_point(std::chrono::seconds(50));
    auto router = signal_router_with_feed(pool, feed, [&] { return now; });
    std::vector<float> chunk(2 * 800);
    std::vector<float> mono(1024), left(512), right(512), recent;
    recent.reserve(4 * chunk.size());
    std::uint64_t since = 0;
    float total = 0;
    auto frame = [&](int i) {
        for (std::size_t f = 0; f < chunk.size() / 2; ++f)
            chunk[2 * f] = chunk[2 * f + 1] =
                float(std::sin(0.01 * double(i * 800 + int(f)))) * (i % 20 < 10 ? 1.0f : 0.001f);
        feed->push(chunk);
        if (auto s = feed->spectrum(1024)) total += (*s)[3];
        feed->latest_samples(mono);
        feed->latest_stereo(left, right);
        since = feed->recent_into(since, recent);
        now += std::chrono::milliseconds(i % 7 == 0 ? 2 : 16);
        if (i % 50 == 0) feed->feed_set_track(std::uint64_t(i));
        total += compute_slot_values(manual, routes, *router).values[5];
        total += router->signals_active() ? 1.0f : 0.0f;
    };
    for (int i = 0; i < 60; ++i) frame(i);  // warm: every state, cache entry and buffer made
    allocations = 0;
    counting = true;
    for (int i = 60; i < 1060; ++i) frame(i);
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_GT(total, 0.0f);
}

}  // namespace
}  // namespace zyv::viz
