// The router over a real player's feed on a memory output drained in real
// time: sines made by sox land in the bands they belong to, a 120 BPM click
// track fires an onset per click, and the feed goes quiet after the end.

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "core/settings/paths.h"
#include "services/player/player_rig.h"
#include "viz/signals/signal_router.h"

namespace zyv::viz {
namespace {

using namespace services::testing;
using Kind = core::Source::Kind;

core::Signal make(std::uint64_t id, core::Source source, float threshold = 0) {
    core::Signal s;
    s.id = id;
    s.source = source;
    s.threshold = threshold;
    s.smooth = 0;
    return s;
}

class RouterOnAPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        app();
        std::filesystem::remove(core::session_path());
        std::filesystem::remove(core::settings_path());
    }
    std::unique_ptr<services::Player> make_player() {
        services::PlayerEnv env;
        env.open_output = real_time_output();
        env.library_db = dir / "library.db";
        return std::make_unique<services::Player>(std::move(env));
    }
    TempDir dir;
};

TEST_F(RouterOnAPlayer, SinesLandInTheirBands) {
    const auto low = make_tone(dir, "low.wav", 1.5, 60);
    const auto high = make_tone(dir, "high.wav", 1.5, 4000);
    auto player = make_player();
    auto router = signal_router_with_feed(
        {make(1, {Kind::band, 30, 120}), make(2, {Kind::band, 2000, 8000}), make(3, {Kind::level})},
        player->analysis_feed());
    player->play_items({local(low)}, 0);
    ASSERT_TRUE(wait_until([&] {
        return router->signal_raw_value(1) > 0.9f && router->signal_raw_value(3) > 0.9f;
    })) << "a full-scale 60 Hz sine";
    EXPECT_LT(*router->signal_raw_value(2), 0.1f);
    EXPECT_TRUE(router->feed_recently_fed());
    EXPECT_EQ(player->analysis_feed()->sample_rate(), 44100u);

    player->play_items({local(high)}, 0);
    ASSERT_TRUE(wait_until([&] {
        return router->signal_raw_value(2) > 0.9f && router->signal_raw_value(1) < 0.1f;
    })) << "a 4 kHz sine";
    ASSERT_TRUE(wait_until([&] { return player->queue_ended(); }));
    ASSERT_TRUE(wait_until([&] { return !router->feed_recently_fed(); }));
    ASSERT_TRUE(wait_until([&] { return router->signal_raw_value(2) < 0.01f; }))
        << "silence after the end";
}

TEST_F(RouterOnAPlayer, AStalledUiThreadLeavesNoSpliceInTheBands) {
    // The UI thread held (as a loaded machine preempts it) while the device
    // renders more than the tap holds: what did not fit is lost, and the
    // audio on either side of the loss must not reach the spectrum as one
    // piece, whose jump would light up the high band under a 60 Hz sine.
    const auto low = make_tone(dir, "low.wav", 3, 60);
    auto player = make_player();
    auto router =
        signal_router_with_feed({make(1, {Kind::band, 30, 120}), make(2, {Kind::band, 2000, 8000})},
                                player->analysis_feed());
    player->play_items({local(low)}, 0);
    ASSERT_TRUE(wait_until([&] { return router->signal_raw_value(1) > 0.9f; }));
    const auto shared = player->engine_shared();
    ASSERT_TRUE(shared);
    const std::uint64_t held_at = shared->frames_played.load();
    // The tap holds 8192 frames; a few thousand more are lost.
    while (shared->frames_played.load() < held_at + 12000) std::this_thread::yield();

    const std::uint64_t resumed = player->analysis_feed()->generation();
    float highest = 0;
    ASSERT_TRUE(wait_until([&] {
        highest = std::max(highest, *router->signal_raw_value(2));
        // Past the stall by twice the analysis window.
        return player->analysis_feed()->generation() > resumed + 2 * (8192 + 2 * 2048);
    }));
    EXPECT_GT(shared->tap_gap.load(), 0u) << "frames were lost";
    EXPECT_LT(highest, 0.1f);
    EXPECT_GT(*router->signal_raw_value(1), 0.9f) << "the low band reads on after the stall";
}

TEST_F(RouterOnAPlayer, AClickTrackFiresAnOnsetPerClick) {
    // 120 BPM: a 60 ms burst of 60 Hz every half second, eight of them.
    const auto clicks = (dir / "clicks.wav").string();
    ASSERT_TRUE(run_tool({"sox", "-n", "-r", "44100", "-c", "2", "-b", "16", clicks, "synth",
                          "0.06", "sine", "60", "pad", "0", "0.44", "repeat", "7"}));
    auto player = make_player();
    auto total = make(4, {Kind::aggregate, 30, 120, 1, 1});
    total.reset_on_track = true;
    auto router =
        signal_router_with_feed({make(1, {Kind::band, 30, 120}), make(2, {Kind::onset, 30, 120}),
                                 make(3, {Kind::trigger, 30, 120}, 0.5f), total},
                                player->analysis_feed());
    player->play_items({local(clicks)}, 0);
    int onsets = 0, triggers = 0;
    float last_onset = 0, last_trigger = 0, lowest_between = 1;
    // Asked once per push, as a display asks once per frame: signals move on
    // the ticks that see new audio, by the time since the last tick.
    std::uint64_t seen = 0;
    ASSERT_TRUE(wait_until(
        [&] {
            const std::uint64_t pushed = player->analysis_feed()->generation();
            if (pushed == seen) return player->queue_ended();
            seen = pushed;
            const float onset = router->signal_value(2).value_or(0);
            const float trigger = router->signal_value(3).value_or(0);
            if (onset == 1.0f && last_onset < 1.0f) ++onsets;
            if (trigger == 1.0f && last_trigger < 1.0f) ++triggers;
            last_onset = onset;
            last_trigger = trigger;
            if (onsets >= 2)
                lowest_between = std::min(lowest_between, *router->signal_raw_value(1));
            return player->queue_ended();
        },
        20000ms));
    EXPECT_GE(onsets, 7);
    EXPECT_LE(onsets, 8);
    EXPECT_EQ(triggers, onsets) << "the trigger re-arms between clicks as well";
    EXPECT_LT(lowest_between, 0.2f) << "the band falls back between clicks";
    EXPECT_GT(*router->signal_raw_value(4), 0.0f) << "the total added the band up";
}

}  // namespace
}  // namespace zyv::viz
