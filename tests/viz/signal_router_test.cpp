// The signal router: its evaluation step on synthetic spectra (the rates,
// windows and gates of every kind), and its ticks over a feed on a stepped
// clock (time steps, staleness, track changes, queries).

#include "viz/signals/signal_router.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zyv::viz {
namespace {

using Kind = core::Source::Kind;
using namespace std::chrono_literals;

// With the 1024 bins used here, one bin spans 48000 / 2048 = 23.4 Hz, so bin 2 lies at 47 Hz and
// bin 5 at 117 Hz.
constexpr std::uint32_t kRate = 48000;

// A spectrum whose band 30 … 120 Hz (bins 1 … 4 at 48 kHz) peaks at the
// level `norm` of the dB window, everything else silent.
std::vector<float> spectrum_at(float norm, std::size_t bin = 2) {
    std::vector<float> s(1024, 0.0f);
    // The inverse of the dB window, in which -66 dB reads 0 and -12 dB reads 1. For a norm of 0.5
    // this is -39 dB, a magnitude of about 0.011.
    s[bin] = std::pow(10.0f, (54.0f * norm - 66.0f) / 20.0f);
    return s;
}

// By default the signal has the fastest attack and release and no gate, so its output is its
// value.
core::Signal make(std::uint64_t id, core::Source source, float smooth = 0, float threshold = 0) {
    core::Signal s;
    s.id = id;
    s.source = source;
    s.smooth = smooth;
    s.threshold = threshold;
    return s;
}

const core::Source kBand{Kind::band, 30, 120};

struct Rig {
    std::vector<core::Signal> pool;
    SignalStates states;
    // A null spectrum stands for a step without a new measurement; whether values then hold or
    // fall depends on stale. Both time steps of evaluate_signals get the same dt.
    void step(const std::vector<float>* spectrum, float dt, bool stale = false) {
        evaluate_signals(pool, states, spectrum, kRate, stale, dt, dt);
    }
    // Give a zero level as a float, not as a plain 0, which also converts to the pointer of the
    // overload above and makes the call ambiguous.
    void step(float norm, float dt) {
        const auto s = spectrum_at(norm);
        step(&s, dt);
    }
    // Throws for an id without a state. States appear in evaluate_signals, so a test must take one
    // step before it reads or sets one.
    SignalState& state(std::uint64_t id) { return states.by_id.at(id); }
};

TEST(SignalEvaluation, TheDbWindowAndTheBandsBins) {
    const struct {
        const char* what;
        float magnitude;
        std::size_t bin;
        // The expected reading is (dB + 66) / 54 held to 0 … 1, which gives 27 / 54 = 0.5 at -39
        // dB.
        float band, level;
    } cases[] = {
        {"-66 dB reads 0", std::pow(10.0f, -66.0f / 20.0f), 2, 0, 0},
        {"-39 dB reads half", std::pow(10.0f, -39.0f / 20.0f), 2, 0.5f, 0.5f},
        {"-12 dB reads 1", std::pow(10.0f, -12.0f / 20.0f), 2, 1, 1},
        {"full scale is held at 1", 1.0f, 4, 1, 1},
        {"bin 5 (117 Hz) lies past the band's end", 1.0f, 5, 0, 1},
        {"bin 0 is no band's", 1.0f, 0, 0, 0},
        {"18.75 kHz counts for the level only", 1.0f, 800, 0, 1},
        {"a NaN magnitude is ignored", NAN, 2, 0, 0},
    };
    for (const auto& c : cases) {
        // A new rig for each case, so that no value carries over from the one before.
        Rig rig;
        rig.pool = {make(1, kBand), make(2, {Kind::level})};
        std::vector<float> s(1024, 0.0f);
        s[c.bin] = c.magnitude;
        rig.step(&s, 1.0f);  // a long step lands on the level
        EXPECT_NEAR(rig.state(1).value, c.band, 1e-5) << c.what;
        EXPECT_NEAR(rig.state(2).value, c.level, 1e-5) << c.what;
    }
}

TEST(SignalEvaluation, BandRisesAtTheAttackAndFallsAtTheRelease) {
    const struct {
        // A step covers the share rate · dt of the way to the target, at most all of it. From 1
        // towards 0 at release 12, a step of 0.01 s covers 0.12 and leaves 0.88.
        float smooth, from, norm, dt, to;
    } cases[] = {
        {0, 0, 1, 0.01f, 0.5f},    // attack 50 per second
        {1, 0, 1, 0.01f, 0.03f},   // attack 3
        {0, 1, 0, 0.01f, 0.88f},   // release 12
        {1, 1, 0, 0.01f, 0.99f},   // release 1
        {0, 0, 1, 0.1f, 1},        // a step past the whole way lands on it
        {-3, 0, 1, 0.01f, 0.5f},   // smooth is clamped to 0 … 1
        {NAN, 0, 1, 0.01f, 0.5f},  // and not a number reads 0
    };
    for (const auto& c : cases) {
        Rig rig;
        rig.pool = {make(1, kBand, c.smooth)};
        // This step only creates the state, so that the starting value can be set by hand. Having
        // no spectrum and not being stale, it moves nothing.
        rig.step(nullptr, 0.01f);
        rig.state(1).value = c.from;
        rig.step(c.norm, c.dt);
        EXPECT_NEAR(rig.state(1).value, c.to, 1e-5) << c.smooth << " " << c.from;
    }
}

TEST(SignalEvaluation, WithoutASpectrumBandsHoldUntilStaleThenFall) {
    Rig rig;
    rig.pool = {make(1, kBand, 1), make(2, {Kind::level}, 0)};
    // A full second is more than the whole way at either attack, so both values start from exactly
    // 1.
    rig.step(1, 1);
    rig.step(nullptr, 0.1f, false);
    EXPECT_EQ(rig.state(1).value, 1.0f) << "fresh audio is only late";
    rig.step(nullptr, 0.1f, true);
    EXPECT_NEAR(rig.state(1).value, 0.9f, 1e-6) << "release 1 per second";
    // 12 · 0.1 = 1.2 is held at 1, so the value lands on 0 and does not swing below it.
    EXPECT_EQ(rig.state(2).value, 0.0f) << "release 12 lands in one long step";
}

TEST(SignalEvaluation, OnsetFiresOnAJumpPastItsAverageAndRearmsWhenItSettles) {
    Rig rig;
    rig.pool = {make(1, {Kind::onset, 30, 120}, 0)};
    rig.step(0.1f, 1.0f);  // average settles at 0.1; under 0.15 nothing fires
    // The reference is kept over the steps that follow, so evaluate_signals must leave the state
    // of a signal that stays in the pool where it is.
    auto& st = rig.state(1);
    EXPECT_NEAR(st.average, 0.1f, 1e-6);
    EXPECT_EQ(st.value, 0.0f);
    EXPECT_TRUE(st.armed);

    // The jump is judged against the average from before this step, 0.1. Only then does the
    // average move, to 0.132.
    rig.step(0.5f, 0.01f);  // jumps past 0.1 + 0.12
    EXPECT_EQ(st.value, 1.0f);
    EXPECT_FALSE(st.armed);
    EXPECT_NEAR(st.average, 0.1f + 0.08f * 0.4f, 1e-6) << "average rises at 8 per second";

    // 0.5 is still past 0.132 + 0.12, so only the cleared armed flag prevents a second pulse. To
    // arm again the level would have to sink under about 0.19.
    rig.step(0.5f, 0.01f);
    EXPECT_NEAR(st.value, 1.0f - 0.16f, 1e-6) << "the pulse decays at 16 per second";
    EXPECT_FALSE(st.armed) << "still far above its average";

    // The level sinks under average + 0.06: armed again, and the average
    // falls at 2 per second.
    const float average = st.average;
    rig.step(0.1f, 0.01f);
    EXPECT_TRUE(st.armed);
    EXPECT_NEAR(st.average, average + 0.02f * (0.1f - average), 1e-6);

    // Stale: the average drains at 2 per second and it stays armed.
    st.armed = false;
    // The flag was cleared by hand just above, so that the check after the stale step proves that
    // this step arms it.
    const float before = st.average;
    rig.step(nullptr, 0.1f, true);
    EXPECT_NEAR(st.average, before * 0.8f, 1e-6);
    EXPECT_TRUE(st.armed);
}

TEST(SignalEvaluation, OnsetPulseDecaysSlowerWithMoreSmoothing) {
    Rig rig;
    rig.pool = {make(1, {Kind::onset, 30, 120}, 1)};
    rig.step(nullptr, 0.01f);
    rig.state(1).value = 1;
    // A pulse decays even when there is no new spectrum, unlike a band's value, which holds until
    // the audio is stale.
    rig.step(nullptr, 0.1f);
    EXPECT_NEAR(rig.state(1).value, 1.0f - 0.15f, 1e-6) << "1.5 per second at smooth 1";
}

TEST(SignalEvaluation, TriggerFiresAtItsLevelAndRearmsUnderThreeQuartersOfIt) {
    Rig rig;
    // For a trigger the threshold is the level at which it fires, not a gate on its output.
    rig.pool = {make(1, {Kind::trigger, 30, 120}, 0, 0.95f),
                make(2, {Kind::trigger, 30, 120}, 0, 0)};
    const struct {
        float norm;
        float output;  // of the trigger at 0.95
        bool armed;
    } steps[] = {
        {0.9f, 0, true},         {0.9501f, 1, false},  // fires on reaching the level
        {0.72f, 0.84f, false},    // still above 0.7125: no re-arm; the pulse decays 16 per second
        {0.95f, 0.7056f, false},  // not armed: no fire
        {0.7f, 0.5927f, true},    // under 0.7125: armed again
        {0.96f, 1, false},
    };
    for (const auto& s : steps) {
        // Three quarters of 0.95 is 0.7125. Between firings the output keeps 1 - 16 · 0.01 = 0.84
        // of itself per step: 1, 0.84, 0.7056, 0.5927. The last step fires only because the one
        // before it went under 0.7125.
        rig.step(s.norm, 0.01f);
        EXPECT_NEAR(rig.state(1).output, s.output, 1e-4) << s.norm;
        EXPECT_EQ(rig.state(1).armed, s.armed) << s.norm;
        // The value takes the measured level at once, without attack or release, so two triggers
        // on the same band agree exactly whatever their fire levels are.
        EXPECT_EQ(rig.state(1).value, rig.state(2).value) << "the value is the level";
        EXPECT_EQ(rig.state(2).output, 0.0f) << "a fire level of 0 never fires";
    }
    // 12 · 0.05 = 0.6 of the way down leaves 0.384, which is under 0.7125, so going stale also
    // arms the trigger.
    rig.step(nullptr, 0.05f, true);
    EXPECT_NEAR(rig.state(1).value, 0.96f * 0.4f, 1e-5) << "stale: falls at 12 per second";
    EXPECT_TRUE(rig.state(1).armed);
}

TEST(SignalEvaluation, TheGateIsASmoothstepAboveTheThreshold) {
    const struct {
        // At a threshold of 0.5 a value of 0.75 is halfway up the remaining range, where a
        // smoothstep gives 0.5. A threshold of 0 passes the value unchanged; a threshold of 1
        // leaves no range above it and must give 0, not a division by zero.
        float threshold, value, output;
    } cases[] = {
        {0, 0.3f, 0.3f}, {0.5f, 0.5f, 0},  {0.5f, 0.4f, 0}, {0.5f, 0.75f, 0.5f},
        {0.5f, 1, 1},    {-1, 0.3f, 0.3f}, {1, 1, 0},       {NAN, 0.3f, 0.3f},
    };
    for (const auto& c : cases) {
        Rig rig;
        rig.pool = {make(1, {Kind::level}, 0, c.threshold)};
        rig.step(nullptr, 0.01f);
        rig.state(1).value = c.value;
        // The output is derived during a step, so the value set by hand needs one more step before
        // it shows there.
        rig.step(nullptr, 0.01f);  // no spectrum, not stale: the value holds
        EXPECT_NEAR(rig.state(1).output, c.output, 1e-6) << c.threshold << " " << c.value;
    }
}

TEST(SignalEvaluation, AggregatesAddUpTheirSourceAndWrapAtOne) {
    Rig rig;
    // The level comes first, so the totals after it read its output of the same step. It reaches 1
    // in the first step of 0.1 s, and signal 2 gains 0.004 from that step on.
    rig.pool = {make(1, {Kind::level}), make(2, {Kind::aggregate, 30, 120, 1, 0.04f}),
                make(3, {Kind::aggregate, 30, 120, 3, 1}),    // its own id
                make(4, {Kind::aggregate, 30, 120, 99, 1}),   // not in the pool
                make(5, {Kind::aggregate, 30, 120, 1, 20})};  // the rate is held at 8
    const auto full = spectrum_at(1);
    rig.step(&full, 0.1f);
    EXPECT_EQ(rig.state(1).output, 1.0f);
    float seconds = 0.1f;
    // Stops after 249 steps in all, 24.9 s, where the total is 0.996. The bound lies midway
    // between two steps, so rounding in the running sum cannot change their number.
    for (; seconds < 24.85f; seconds += 0.1f) rig.step(&full, 0.1f);
    EXPECT_NEAR(rig.state(2).value, 0.996f, 1e-3);
    rig.step(&full, 0.1f);
    // The second of these steps brings the sum to 1.004, of which 0.004 remains: wrapping keeps
    // the excess and does not restart at 0.
    rig.step(&full, 0.1f);
    EXPECT_NEAR(rig.state(2).value, 0.004f, 1e-3) << "wrapped after 25 s";
    EXPECT_EQ(rig.state(3).value, 0.0f);
    EXPECT_EQ(rig.state(4).value, 0.0f);
    EXPECT_GE(rig.state(5).value, 0.0f);
    // 1 itself is excluded. At the held rate of 8 a step adds 0.8, so this total wraps in most
    // steps.
    EXPECT_LT(rig.state(5).value, 1.0f);
}

TEST(SignalEvaluation, AnAggregateOfALaterAggregateReadsItsPreviousOutput) {
    Rig rig;
    // Signals are evaluated in pool order, so 2 runs before the 3 it reads and lags one step
    // behind, while 3 reads the level of the same step.
    rig.pool = {make(1, {Kind::level}), make(2, {Kind::aggregate, 30, 120, 3, 1}),
                make(3, {Kind::aggregate, 30, 120, 1, 1})};
    const auto full = spectrum_at(1);
    rig.step(&full, 0.1f);
    EXPECT_NEAR(rig.state(3).value, 0.1f, 1e-6);
    EXPECT_EQ(rig.state(2).value, 0.0f) << "3 had no output yet";
    rig.step(&full, 0.1f);
    EXPECT_NEAR(rig.state(3).value, 0.2f, 1e-6);
    EXPECT_NEAR(rig.state(2).value, 0.1f * 0.1f, 1e-6) << "3's output of the step before";
}

TEST(SignalEvaluation, StatesFollowThePoolById) {
    Rig rig;
    rig.pool = {make(1, kBand), make(1, kBand), make(2, {Kind::level})};
    rig.step(nullptr, 0.01f);
    EXPECT_EQ(rig.states.by_id.size(), 2u) << "two entries with one id share a state";
    // Removes the signal with id 2. The next step must drop its state and keep the one of id 1.
    rig.pool.erase(rig.pool.begin() + 2);
    rig.step(nullptr, 0.01f);
    EXPECT_FALSE(rig.states.by_id.contains(2));
    EXPECT_TRUE(rig.states.by_id.contains(1));
}

TEST(SignalEvaluation, EdgesWithoutAValidRangeStillMeasure) {
    // A hand-written file: a low edge past 20000 / 1.01 Hz, or not a number.
    Rig rig;
    // A low edge is held to 20 … 20000 / 1.01 Hz and the high edge to at least 1.01 times the low
    // one. In the last signal 1e9 becomes about 19802 Hz and -5 becomes 20 kHz, so bin 850 makes
    // it fire.
    rig.pool = {make(1, {Kind::band, 19950, 19990}), make(2, {Kind::band, NAN, 120}),
                make(3, {Kind::band, 30, NAN}), make(4, {Kind::trigger, 1e9f, -5}, 0, 0.5f)};
    std::vector<float> s(1024, 0.0f);
    s[850] = 1;  // 19.9 kHz
    s[2] = 1;    // 47 Hz
    rig.step(&s, 1);
    EXPECT_EQ(rig.state(1).value, 1.0f) << "the band moved down to 19.8 … 20 kHz";
    EXPECT_EQ(rig.state(2).value, 1.0f) << "the low edge reads 20 Hz";
    EXPECT_EQ(rig.state(3).value, 0.0f) << "the high edge reads its lowest, 30.3 Hz: bin 1";
    EXPECT_EQ(rig.state(4).value, 1.0f);
}

// ---- ticks over a feed, on a stepped clock

struct SteppedClock {
    std::chrono::steady_clock::time_point now = std::chrono::steady_clock::time_point(100s);
    // The function reads now through this, so the clock must outlive the router and stay where it
    // is. Each test declares it before the router for that reason.
    MonotonicClock clock() {
        return [this] { return now; };
    }
};

// A full-scale 47 Hz tone: bands around it read 1.
std::vector<float> tone(std::size_t frames, std::size_t from = 0) {
    // Interleaved stereo, two floats to a frame. Passing the number of frames already pushed as
    // from keeps the phase, so successive pushes join into one unbroken tone.
    std::vector<float> v(2 * frames);
    for (std::size_t f = 0; f < frames; ++f)
        v[2 * f] = v[2 * f + 1] =
            float(std::sin(2 * std::numbers::pi * 47.0 * double(from + f) / double(kRate)));
    return v;
}

TEST(SignalRouter, WithoutAFeedNothingHasAValue) {
    SteppedClock t;
    auto router = signal_router_new({make(1, kBand)}, t.clock());
    EXPECT_FALSE(router->signal_value(1));
    // No feed gives an empty result, which is not the same as a reading of 0.
    EXPECT_FALSE(router->signal_raw_value(1));
    EXPECT_FALSE(router->signals_active());
    EXPECT_FALSE(router->feed_recently_fed());
}

TEST(SignalRouter, AFeedWithoutAudioGivesStatesAtZero) {
    SteppedClock t;
    auto feed = services::analysis_feed_new();
    auto router =
        signal_router_with_feed({make(1, kBand), make(2, {Kind::level})}, feed, t.clock());
    // The first query ticks the router and so creates the states; from then on a known id has a
    // value even though no audio has come.
    EXPECT_EQ(router->signal_value(1), 0.0f);
    t.now += 20ms;
    EXPECT_EQ(router->signal_raw_value(2), 0.0f);
    EXPECT_FALSE(router->feed_recently_fed());
    EXPECT_FALSE(router->signals_active());
    EXPECT_FALSE(router->signal_value(7)) << "an unknown id";
}

TEST(SignalRouter, TicksStepByElapsedTimeWithinTheirLimits) {
    SteppedClock t;
    auto feed = services::analysis_feed_new();
    feed->push(tone(2048));
    auto router = signal_router_with_feed({make(1, kBand, 1)}, feed, t.clock());
    // The first tick counts as 1/60 s: attack 3 at smooth 1.
    const float first = *router->signal_raw_value(1);
    EXPECT_NEAR(first, 3.0f / 60.0f, 1e-6);
    feed->push(tone(64, 2048));
    t.now += 2ms;
    EXPECT_EQ(router->signal_raw_value(1), first) << "under 3 ms: no tick";
    t.now += 2ms;  // 4 ms since the tick: the same starting point counts
    // The refused query did not reset the starting point, so the step is the full 4 ms: 3 · 0.004
    // = 0.012 of the remaining way.
    EXPECT_NEAR(*router->signal_raw_value(1), first + 0.012f * (1 - first), 1e-5);
    const float second = *router->signal_raw_value(1);
    // The feed has no clock. The router finds the new audio at its next tick and measures it as
    // fresh, although the clock moves 2 s between the push and the query.
    feed->push(tone(64, 2112));
    t.now += 2s;
    // 3 · 0.1 = 0.3 of the remaining way; the uncapped 2 s would land on 1.
    EXPECT_NEAR(*router->signal_raw_value(1), second + 0.3f * (1 - second), 1e-5)
        << "a stall advances by 0.1 s only";
}

TEST(SignalRouter, APauseHoldsForAMomentThenFallsAndStopsFeeding) {
    SteppedClock t;
    auto feed = services::analysis_feed_new();
    feed->push(tone(2048));
    auto router = signal_router_with_feed(
        {make(1, kBand, 1), make(2, {Kind::trigger, 30, 120}, 0, 0.5f)}, feed, t.clock());
    t.now += 100ms;
    feed->push(tone(64, 2048));
    const float held = *router->signal_raw_value(1);
    EXPECT_TRUE(router->feed_recently_fed());
    EXPECT_TRUE(router->signals_active());
    // The time of the tick that found the last audio. The pauses below are counted from here, and
    // nothing more is pushed.
    const auto fed = t.now;

    t.now = fed + 100ms;
    EXPECT_EQ(router->signal_raw_value(1), held) << "0.1 s without audio: held";
    EXPECT_EQ(router->signal_raw_value(2), 1.0f) << "the trigger's level holds too";
    t.now = fed + 200ms;
    EXPECT_NEAR(*router->signal_raw_value(1), held * 0.9f, 1e-6) << "stale: release 1 per second";
    EXPECT_NEAR(*router->signal_raw_value(2), 0.0f, 1e-6) << "12 per second lands in 0.1 s";
    t.now = fed + 290ms;
    // This stays true for a while after the values have begun to fall, and ends at 300 ms exactly:
    // the limit itself no longer counts as recent.
    EXPECT_TRUE(router->feed_recently_fed());
    t.now = fed + 300ms;
    EXPECT_FALSE(router->feed_recently_fed());
}

TEST(SignalRouter, ABandFallsAtItsReleaseHoweverOftenItIsAsked) {
    // The player pushes every 16 ms; a display may ask far more often (a
    // window without a refresh limit) or less. 0.1 s of tone, then 0.4 s of
    // silence: the band falls at its release either way.
    const struct {
        const char* what;
        std::chrono::milliseconds ask;
        float tolerance;
    } cases[] = {
        {"once per push", 16ms, 1e-6f},
        {"four times per push", 4ms, 1e-6f},
        {"every other push", 32ms, 0.03f},
    };
    // The first case sets the reference for the others, so asking once per push must stay at the
    // head of the list.
    std::optional<float> once_per_push;
    for (const auto& c : cases) {
        SteppedClock t;
        auto feed = services::analysis_feed_new();
        feed->push(tone(2048));
        auto router = signal_router_with_feed({make(1, kBand, 0.3f)}, feed, t.clock());
        constexpr std::size_t kPush = 768;  // 16 ms at 48 kHz
        std::size_t frames = 2048;
        float top = 0;
        // The clock moves in 4 ms steps, which divide the push interval and every ask interval, so
        // neither is ever missed.
        for (auto at = 0ms; at < 500ms; at += 4ms) {
            if (at % 16ms == 0ms) {
                // Silence is pushed as zeros, so audio keeps arriving and never goes stale: the
                // band falls because of what it measures.
                feed->push(at < 100ms ? tone(kPush, frames) : std::vector<float>(2 * kPush));
                frames += kPush;
            }
            // The peak proves that the band had risen, without which a low final value would say
            // nothing about the release.
            if (at % c.ask == 0ms) top = std::max(top, *router->signal_raw_value(1));
            t.now += 4ms;
        }
        // Read at 500 ms in every case. The last query in the loop came at 496 ms or, when asking
        // every 32 ms, at 480 ms, so without this read the values would belong to different times.
        const float after = *router->signal_raw_value(1);
        EXPECT_GT(top, 0.9f) << c.what;
        EXPECT_LT(after, 0.2f) << c.what;
        if (!once_per_push) once_per_push = after;
        EXPECT_NEAR(after, *once_per_push, c.tolerance) << c.what;
    }
}

TEST(SignalRouter, ANewTrackDrainsTheTotalsThatAskForIt) {
    SteppedClock t;
    auto feed = services::analysis_feed_new();
    auto drain = make(2, {Kind::aggregate, 30, 120, 1, 2});
    drain.reset_on_track = true;
    // So slow that after two ticks the total is only about 0.001, under the 0.002 at which a reset
    // zeroes at once and does not drain.
    auto tiny = make(3, {Kind::aggregate, 30, 120, 1, 0.01f});
    tiny.reset_on_track = true;
    auto keep = make(4, {Kind::aggregate, 30, 120, 1, 2});
    auto router =
        signal_router_with_feed({make(1, {Kind::level}), drain, tiny, keep}, feed, t.clock());
    feed->feed_set_track(5);
    feed->push(tone(2048));
    router->signal_value(1);  // the first marker is a change, with nothing to drain yet
    t.now += 100ms;
    feed->push(tone(64, 2048));
    // About 0.228: 2 · 5/6 · 1/60 from the first tick and 0.2 from the second.
    const float total = *router->signal_raw_value(2);
    const float small = *router->signal_raw_value(3);
    const float kept = *router->signal_raw_value(4);
    ASSERT_GT(total, 0.002f);
    ASSERT_LE(small, 0.002f);
    EXPECT_EQ(kept, total);

    feed->feed_set_track(6);
    feed->push(tone(64, 2112));
    t.now += 100ms;
    // 8 · 0.1 = 0.8 of the total goes in one tick. Nothing is added while it drains, or 0.2 would
    // come on top.
    EXPECT_NEAR(*router->signal_raw_value(2), total * 0.2f, 1e-6) << "drains at 8 per second";
    EXPECT_NEAR(*router->signal_raw_value(3), 0.001f, 1e-6) << "zeroed, then advanced anew";
    EXPECT_NEAR(*router->signal_raw_value(4), kept + 0.2f, 1e-6) << "no reset asked";
    // Draining down to 0.002, then zero and adding up again.
    for (int i = 0; i < 3; ++i) {
        // The total goes from about 0.046 to 0.009 and then 0.0018. The third tick finds it under
        // 0.002, sets it to zero and adds 2 · 0.1 in the same step.
        feed->push(tone(64, 2176 + 64 * std::size_t(i)));
        t.now += 100ms;
        router->signal_value(2);
    }
    EXPECT_NEAR(*router->signal_raw_value(2), 0.2f, 1e-6) << "zero at or below 0.002, then +0.2";
}

TEST(SignalRouter, ActivityCountsMovementNotAMereRunningTotal) {
    SteppedClock t;
    auto feed = services::analysis_feed_new();
    const auto level = make(1, {Kind::level});
    const auto inner = make(2, {Kind::aggregate, 30, 120, 1, 3});
    const auto outer = make(3, {Kind::aggregate, 30, 120, 2, 1});
    auto router = signal_router_with_feed({level, inner, outer}, feed, t.clock());
    feed->push(tone(2048));
    EXPECT_TRUE(router->signals_active()) << "the level is above 0.004";
    // Without the level, the inner total holds and the outer one keeps adding
    // it up: nothing moves by itself.
    router->set_signals({inner, outer});
    t.now += 10ms;
    // The inner total has lost its source but keeps its value, and the outer one goes on adding
    // that up.
    const float before = *router->signal_raw_value(3);
    t.now += 10ms;
    EXPECT_FALSE(router->signals_active());
    EXPECT_GT(*router->signal_raw_value(3), before);
    EXPECT_FALSE(router->signal_value(1)) << "a removed signal loses its state";
    // A flush drains, and draining counts.
    router->reset_signal(2);
    // The clock has not moved since the last tick, so it is the pending drain itself that counts
    // as activity, before any value has changed.
    EXPECT_TRUE(router->signals_active());
}

TEST(SignalRouter, FlushDrainsATotalOrZeroesANearlyEmptyOne) {
    SteppedClock t;
    auto feed = services::analysis_feed_new();
    auto router = signal_router_with_feed(
        {make(1, {Kind::level}), make(2, {Kind::aggregate, 30, 120, 1, 5})}, feed, t.clock());
    feed->push(tone(2048));
    router->signal_value(1);
    t.now += 100ms;
    feed->push(tone(64, 2048));
    // About 0.57: 5 · 5/6 · 1/60 from the first tick and 0.5 from the second.
    const float total = *router->signal_raw_value(2);
    ASSERT_GT(total, 0.002f);
    router->reset_signal(2);
    // A flush only marks the total; the value changes at the next tick.
    EXPECT_EQ(router->signal_raw_value(2), total) << "no tick: within 3 ms";
    t.now += 50ms;
    // 8 · 0.05 = 0.4 is drained and 0.6 remains. The level is still up, yet adds nothing during
    // the drain.
    EXPECT_NEAR(*router->signal_raw_value(2), total * 0.6f, 1e-6);
    router->reset_signal(99);  // unknown: nothing
}

}  // namespace
}  // namespace zyv::viz
