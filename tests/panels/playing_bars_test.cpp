// The playing bars: band targets from a spectrum, the per-frame update on a
// clock the tests move, the bars' geometry, the feed's cached spectrum, and
// the element offscreen.
#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>

#include <cmath>
#include <numbers>

#include "panel_kit/kit_test_support.h"
#include "panels/panels.h"
#include "panels/playing_bars/playing_bars.h"

namespace zyv::panels::playing_bars {
namespace {

using namespace std::chrono_literals;

// Gives a silent spectrum with one raised bin, so a test can tell which band that bin feeds. The
// index is unchecked, so bin must stay below kBarsFftSize / 2.
std::vector<float> spectrum_with(std::size_t bin, float magnitude) {
    std::vector<float> m(kBarsFftSize / 2, 0.0f);
    m[bin] = magnitude;
    return m;
}

// Bins are 48000 / 1024 = 46.875 Hz wide at 48 kHz, so 250 Hz falls at 5.33, in bin 5, and 2 kHz
// at 42.67, in bin 42. Levels are judged in decibels: a magnitude of 0.0005 is about -66 dB and
// gives 0, while -39 dB, about 0.0112, gives 0.5.
TEST(PlayingBars, BandTargetsFromTheLoudestBinOfEachBand) {
    struct Case {
        const char* what;
        std::vector<float> magnitudes;
        std::uint32_t rate;
        std::array<float, 3> targets;
    };
    // At 48 kHz the bands are bins 0–4, 5–41 and 42–169.
    const Case cases[] = {
        {"silence", std::vector<float>(512, 0.0f), 48000, {0, 0, 0}},
        {"full scale low", spectrum_with(4, 1.0f), 48000, {1, 0, 0}},
        {"250 Hz is the middle band", spectrum_with(5, 1.0f), 48000, {0, 1, 0}},
        {"2 kHz is the high band", spectrum_with(42, 1.0f), 48000, {0, 0, 1}},
        {"above 8 kHz counts nowhere", spectrum_with(171, 1.0f), 48000, {0, 0, 0}},
        {"-66 dB is the floor", spectrum_with(10, 0.0005f), 48000, {0, 0, 0}},
        {"-39 dB is half way",
         spectrum_with(10, std::pow(10.0f, -39.0f / 20.0f)),
         48000,
         {0, 0.5f, 0}},
        {"rate 0 puts every band past the last bin", std::vector<float>(512, 1.0f), 0, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        const auto t = band_targets(c.magnitudes, c.rate);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(t[i], c.targets[i], 1e-4) << c.what << " " << i;
    }
}

// The count of 35 fits a fall of one sixth of the height per frame: (5/6)^34 is about 0.00203,
// still above the 0.002 rest limit, and (5/6)^35 is about 0.00169.
TEST(PlayingBars, PausedFeedSinksToIdleAndStopsAfter35Frames) {
    services::AnalysisFeed feed;  // never written: stale from the start
    PlayingBarsState state;
    state.shown = {1, 1, 1};
    const auto t0 = Clock::time_point(10s);
    int frames = 0;
    // The cap of 100 turns a state that never comes to rest into a failed count instead of an
    // endless loop.
    for (auto t = t0; frames < 100; t += std::chrono::microseconds(16667)) {
        update_playing_bars(state, &feed, t);
        ++frames;
        if (!state.animating) break;
    }
    EXPECT_EQ(frames, 35);
    EXPECT_LE(state.shown[0], 0.002f);
    const auto rects = bar_rects(state, 0, 0, 100, 100);
    // The tolerance is the height that a leftover shown value of 0.002 may still add to the idle
    // bar.
    EXPECT_NEAR(rects[1].height, 0.18 * 56, 0.82 * 0.002 * 56) << "idle height";
}

TEST(PlayingBars, UpdateFollowsTheFeedAndItsClock) {
    services::AnalysisFeed feed;
    feed.set_sample_rate(48000);
    // Interleaved stereo, 1024 frames of two equal channels. At 100 Hz the tone peaks near bin
    // 2.1, inside the low band.
    std::vector<float> tone(2 * 1024);
    for (std::size_t f = 0; f < 1024; ++f)
        tone[2 * f] = tone[2 * f + 1] =
            float(std::sin(2 * std::numbers::pi * 100.0 * double(f) / 48000.0));
    feed.push(tone);

    PlayingBarsState state;
    const auto t0 = Clock::time_point(100s);
    update_playing_bars(state, &feed, t0);
    EXPECT_GT(state.target[0], 0.9f) << "a full-scale 100 Hz tone";
    EXPECT_LT(state.target[2], 0.5f);
    // Rising covers 40 times the elapsed seconds of the remaining distance, capped at 1 so it
    // can't overshoot. From 0, a 1/60 s step reaches two thirds of the target.
    EXPECT_NEAR(state.shown[0], std::min(40.0f / 60.0f, 1.0f) * state.target[0], 1e-5)
        << "the first step counts as 1/60 s";
    EXPECT_TRUE(state.animating);

    const auto before = state;
    update_playing_bars(state, &feed, t0 + 3ms);
    EXPECT_EQ(state.shown, before.shown) << "a frame within 4 ms changes nothing";
    // A skipped frame must leave the time stamp alone too, or frames arriving quickly would keep
    // pushing the next real step away.
    EXPECT_EQ(state.last_update, before.last_update);

    // The feed stops: the targets hold for 0.15 s, then drop.
    update_playing_bars(state, &feed, t0 + 100ms);
    EXPECT_EQ(state.target, before.target);
    // Nothing was pushed since t0, so 160 ms is past the 150 ms hold, while the 100 ms update
    // above was still inside it.
    update_playing_bars(state, &feed, t0 + 160ms);
    EXPECT_EQ(state.target, (std::array<float, 3>{0, 0, 0}));
    EXPECT_TRUE(state.animating) << "still sinking";

    // The same samples count as movement, since it is the push that matters and not a change in
    // content.
    feed.push(tone);  // moves again
    update_playing_bars(state, &feed, t0 + 200ms);
    EXPECT_GT(state.target[0], 0.9f);
}

TEST(PlayingBars, FeedHandsOutTheSameSpectrumUntilItMoves) {
    services::AnalysisFeed feed;
    // 2048 floats are 1024 stereo frames, just enough for one 1024-point spectrum.
    const std::vector<float> some(2048, 0.25f);
    feed.push(some);
    const auto first = feed.spectrum(1024);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->size(), 512u);
    EXPECT_EQ(feed.spectrum(1024), first);
    feed.push(some);
    // The samples are identical to the first push, so this can only hold if the comparison is of
    // the spectrum object and not of its values.
    EXPECT_NE(feed.spectrum(1024), first);
}

TEST(PlayingBars, AFeedWithoutASpectrumYetKeepsTheTargets) {
    services::AnalysisFeed feed;
    feed.set_sample_rate(48000);
    feed.push(std::vector<float>(1000, 1.0f));  // moved, but too short for 1024 points
    PlayingBarsState state;
    state.target = {0.5f, 0.5f, 0.5f};
    const auto t0 = Clock::time_point(100s);
    update_playing_bars(state, &feed, t0);
    EXPECT_EQ(state.target, (std::array<float, 3>{0.5f, 0.5f, 0.5f}));
    // The generation is marked as seen even though no spectrum came of it, so the same short push
    // isn't taken for new movement on the next frame.
    EXPECT_EQ(state.last_generation, feed.generation());
}

// Height is (0.18 + 0.82 * shown) of the tallest bar, so shown 0.5 gives 0.59. For the 32 px
// square, g is 4.48 and gap 2.688; the group is 18.816 wide, which leaves 6.592 on each side.
TEST(PlayingBars, BarsStandCentredOnTheirLine) {
    PlayingBarsState state;
    state.shown = {0, 0.5f, 1};
    const auto r = bar_rects(state, 10, 20, 32, 32);
    const double g = 0.14 * 32, gap = 0.6 * g, base = 20 + 0.78 * 32, tallest = 0.56 * 32;
    const double heights[] = {0.18 * tallest, 0.59 * tallest, tallest};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(r[i].width, g, 1e-9);
        EXPECT_NEAR(r[i].radius, g / 2, 1e-9);
        EXPECT_NEAR(r[i].height, heights[i], 1e-9);
        EXPECT_NEAR(r[i].y + r[i].height, base, 1e-9);
    }
    // The group is centred: equal room left and right.
    EXPECT_NEAR(r[0].x - 10, (10 + 32) - (r[2].x + r[2].width), 1e-9);
    EXPECT_NEAR(r[1].x - (r[0].x + g), gap, 1e-9);
    // 0.14 * 10 would be 1.4 px, so the minimum takes over.
    EXPECT_EQ(bar_rects(state, 0, 0, 10, 10)[0].width, 2) << "bars are at least 2 px wide";
}

TEST(PlayingBars, ElementIsATranslucentSquareAtTheTopLeft) {
    QQmlEngine engine;
    install_panels(engine);
    QString errors;
    auto root =
        test::create_qml(engine,
                         "import QtQuick\nimport Zyv.Panels\nWindow { width: 100; height: 100\n"
                         " color: \"#808080\"\n PlayingBars { size: 40 } }",
                         &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    window->show();
    ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 3000));
    auto* bars = test::find_named(window->contentItem(), "playing-bars");
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->x(), 0);
    EXPECT_EQ(bars->y(), 0);
    EXPECT_EQ(bars->width(), 40);
    EXPECT_EQ(bars->height(), 40);
    EXPECT_EQ(bars->property("radius").toDouble(), 6);
    EXPECT_NEAR(bars->property("color").value<QColor>().alphaF(), 160.0 / 255.0, 0.01);
    auto* canvas = test::find_named(bars, "playing-bars-canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->width(), 40);
    // With no state set, the canvas must not ask for frames.
    EXPECT_FALSE(canvas->property("animating").toBool());
    // Risen bars sink once painted without a moving feed, then rest.
    auto state = std::make_shared<PlayingBarsState>();
    state->shown = {0.4f, 1.0f, 0.7f};
    // The test keeps its own pointer to the state, so it can watch the canvas change it.
    static_cast<PlayingBarsCanvas*>(canvas)->set_state(state);
    // Grabbing renders the window, and that paint advances the bars, which is why shown[1] is
    // expected below its starting 1.0 afterwards.
    const auto grab = window->grabWindow();
    ASSERT_FALSE(grab.isNull());
    // The picture is kept only when the variable is set; the test's result doesn't depend on it.
    if (const char* keep = std::getenv("ZYV_SHOT_DIR"))
        grab.save(QString(keep) + "/playing_bars.png");
    EXPECT_LT(state->shown[1], 1.0f);
    // Sinking from full height takes about 35 frames, roughly 0.6 s at 60 Hz, so 3 s leaves room
    // for slow rendering. Checking both conditions rules out a canvas that stops asking for frames
    // with its bars still raised.
    ASSERT_TRUE(test::wait_until(
        [&] { return !canvas->property("animating").toBool() && state->shown[1] <= 0.002f; }, 3000))
        << "the canvas asks for frames until the bars rest";
}

}  // namespace
}  // namespace zyv::panels::playing_bars
