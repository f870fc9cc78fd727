// Tempo estimation: click tracks of known tempo, files that give no answer,
// the window plan over made-up votes, and the consensus rules.

#include "acoustic/tempo.h"

#include <gtest/gtest.h>

#include <cmath>

#include "acoustic/oracle_support.h"

namespace zyv::acoustic {
namespace {

using playback::testing::run_tool;
using playback::testing::TempDir;

// Makes its audio with the sox and lame command-line tools while a test runs, so both must be
// installed. The tempo asked for here is what the estimates are held against.
class TempoFiles : public ::testing::Test {
protected:
    // A 10 ms click every beat for `seconds`.
    std::filesystem::path clicks(double bpm, double seconds, const std::string& ext = "flac") {
        const auto click = dir / "click.wav";
        const auto wav = dir / ("clicks-" + std::to_string(int(bpm)) + ".wav");
        const auto out = dir / ("clicks-" + std::to_string(int(bpm)) + "." + ext);
        // A click and its padding make exactly one beat: at 120 a beat lasts 0.5 s, so 0.01 s of
        // tone is followed by 0.49 s of silence.
        const double period = 60.0 / bpm;
        EXPECT_TRUE(
            run_tool({"sox", "-n", "-r", "44100", "-c", "2", "-b", "16", click.string(), "synth",
                      "0.01", "square", "1500", "pad", "0", std::to_string(period - 0.01)}));
        // Whole beats only, so the file can end a little short of `seconds`: 20 s at 140 holds 46
        // beats, about 19.7 s. sox counts the repeats after the first play, hence the 1 taken off
        // below.
        const int repeats = int(seconds / period);
        EXPECT_TRUE(
            run_tool({"sox", click.string(), wav.string(), "repeat", std::to_string(repeats - 1)}));
        if (ext == "mp3")
            EXPECT_TRUE(run_tool({"lame", "--quiet", wav.string(), out.string()}));
        else
            EXPECT_TRUE(run_tool({"sox", wav.string(), out.string()}));
        return out;
    }
    std::filesystem::path synth(const std::string& name, const std::vector<std::string>& what) {
        const auto out = dir / name;
        // No dither: silence stays digital silence.
        std::vector<std::string> args = {"sox", "-D", "-n", "-r",         "44100", "-c",
                                         "2",   "-b", "16", out.string(), "synth"};
        args.insert(args.end(), what.begin(), what.end());
        EXPECT_TRUE(run_tool(args));
        return out;
    }
    TempDir dir;
};

TEST_F(TempoFiles, ClickTracksAreMeasuredWithinOneBeatPerMinute) {
    for (double bpm : {90.0, 120.0, 140.0}) {
        const auto file = clicks(bpm, 20);
        // A single window is held only to a range and a least confidence; nearness to the true
        // tempo is asked of the outcome below. At 20000 ms the plan takes one window from 0, so
        // both calls measure the same stretch.
        const auto window = estimate_window_tempo(file, 0);
        ASSERT_EQ(window.kind, WindowOutcome::Kind::vote) << bpm;
        EXPECT_GE(window.vote.bpm, 60.0f);
        EXPECT_LE(window.vote.bpm, 210.0f);
        EXPECT_GE(window.vote.confidence, 0.25f) << bpm;
        const auto outcome = estimate_tempo(file, 20000);
        ASSERT_EQ(outcome.kind, TempoOutcome::Kind::measured) << bpm;
        EXPECT_NEAR(outcome.bpm, bpm, 1.0) << bpm;
    }
    // A long file: the first two windows agree and settle it.
    const auto file = clicks(120, 75, "mp3");
    const auto outcome = estimate_tempo(file, 75000);
    ASSERT_EQ(outcome.kind, TempoOutcome::Kind::measured);
    EXPECT_NEAR(outcome.bpm, 120.0, 1.0);
}

TEST_F(TempoFiles, FilesWithoutATempoToStandBehind) {
    struct Case {
        std::filesystem::path file;
        std::uint32_t ms;
        TempoOutcome::Kind kind;
    };
    // The initialisers write the audio files before the loop runs, and the silence is read again
    // after it. no_answer means audio was decoded but gave no tempo; nothing_decoded means no
    // window could be read.
    const Case cases[] = {
        {synth("silence.flac", {"20", "sine", "440", "vol", "0"}), 20000,
         TempoOutcome::Kind::no_answer},
        // Five seconds give fewer than 344 envelope values.
        {clicks(120, 5), 5000, TempoOutcome::Kind::no_answer},
        {synth("noise.flac", {"20", "whitenoise", "vol", "0.3"}), 20000,
         TempoOutcome::Kind::no_answer},
        {dir / "missing.flac", 60000, TempoOutcome::Kind::nothing_decoded},
    };
    for (const auto& c : cases)
        EXPECT_EQ(estimate_tempo(c.file, c.ms).kind, c.kind) << c.file.filename();
    EXPECT_EQ(estimate_window_tempo(dir / "silence.flac", 0).kind, WindowOutcome::Kind::no_vote);
    EXPECT_EQ(estimate_window_tempo(dir / "missing.flac", 0).kind, WindowOutcome::Kind::failed);
}

// Makes up a window's result. estimate_tempo_from takes the window function as an argument, so the
// plan tests need no audio.
WindowOutcome vote(float bpm, float confidence) {
    return {WindowOutcome::Kind::vote, {bpm, confidence}};
}

TEST(TempoPlan, WindowsByDuration) {
    std::vector<double> starts;
    auto agreeing = [&](double start) {
        starts.push_back(start);
        return vote(120, 0.8f);
    };
    // 35000 ms is the greatest length measured by one window from the start; one millisecond more
    // moves the plan to two inner windows.
    EXPECT_EQ(estimate_tempo_from("x", 35000, agreeing).kind, TempoOutcome::Kind::measured);
    EXPECT_EQ(starts, std::vector<double>{0});
    starts.clear();
    const auto r = estimate_tempo_from("x", 35001, agreeing);
    EXPECT_EQ(r.kind, TempoOutcome::Kind::measured);
    EXPECT_FLOAT_EQ(r.bpm, 120.0f);
    ASSERT_EQ(starts.size(), 2u);
    // The starts fit one third and two thirds of the length less 30 s: 35.001 - 30 = 5.001, giving
    // 1.667 and 3.334. Two agreeing votes end the search.
    EXPECT_NEAR(starts[0], 1.667, 1e-3);
    EXPECT_NEAR(starts[1], 3.334, 1e-3);
}

TEST(TempoPlan, DisagreeingVotesTrySixWindowsAndAreLogged) {
    testing::LogCatcher log;
    std::vector<double> starts;
    auto split = [&](double start) {
        starts.push_back(start);
        // The size is read after the push, so calls 1, 3 and 5 vote 90 and calls 2, 4 and 6 vote
        // 120. Neither tempo is the double of the other, so folding cannot join them.
        return starts.size() % 2 ? vote(90, 0.6f) : vote(120, 0.5f);
    };
    const auto r = estimate_tempo_from("/m/x.flac", 90000, split);
    EXPECT_EQ(r.kind, TempoOutcome::Kind::no_answer);
    // With 90 s less 30 s, the starts are 1/3, 2/3, 1/6, 5/6, 1/4 and 3/4 of 60 s. Their order
    // counts, because a search that settles early has seen only the leading ones.
    EXPECT_EQ(starts, (std::vector<double>{20, 40, 10, 50, 15, 45}));
    const auto debug = log.texts(base::LogLevel::Debug, "zyv_acoustic::tempo");
    ASSERT_EQ(debug.size(), 1u);
    EXPECT_EQ(debug[0],
              "tempo: /m/x.flac: windows disagree, [Vote { bpm: 90.0, confidence: 0.6 }, Vote { "
              "bpm: 120.0, confidence: 0.5 }, Vote { bpm: 90.0, confidence: 0.6 }, Vote { bpm: "
              "120.0, confidence: 0.5 }, Vote { bpm: 90.0, confidence: 0.6 }, Vote { bpm: 120.0, "
              "confidence: 0.5 }]");
}

TEST(TempoPlan, UnconfidentVotesEndTheSearchEarly) {
    std::vector<double> starts;
    auto weak = [&](double start) {
        starts.push_back(start);
        return vote(starts.size() == 1 ? 90 : 130, 0.1f);
    };
    EXPECT_EQ(estimate_tempo_from("x", 90000, weak).kind, TempoOutcome::Kind::no_answer);
    // Two disagreeing votes of 0.1 stop the search here, while the 0.6 and 0.5 of the test above
    // went on to six windows.
    EXPECT_EQ(starts.size(), 2u);
    // One vote only counts when it is confident.
    EXPECT_EQ(estimate_tempo_from("x", 20000, [](double) { return vote(120, 0.2f); }).kind,
              TempoOutcome::Kind::no_answer);
    // Windows that fail add nothing; a window without a vote still counts as decoded.
    EXPECT_EQ(estimate_tempo_from("x", 90000, [](double) { return WindowOutcome{}; }).kind,
              TempoOutcome::Kind::nothing_decoded);
    EXPECT_EQ(estimate_tempo_from("x", 20000,
                                  [](double) {
                                      return WindowOutcome{WindowOutcome::Kind::no_vote, {}};
                                  })
                  .kind,
              TempoOutcome::Kind::no_answer);
}

TEST(TempoConsensus, FoldingAveragingAndTies) {
    const Vote forward[] = {{120.0f, 0.6f}, {60.5f, 0.5f}};
    EXPECT_EQ(best_supported_vote(forward), forward[0]);  // equal support: the earliest
    // The best supported vote sets the octave: 60.5 is doubled to 121 and averaged with 120 by
    // confidence, (72 + 60.5) / 1.1 = 120.45. In the reverse order below, 120 is halved to 60
    // instead, giving 60.23.
    EXPECT_NEAR(tempo_consensus(forward).value(), (120 * 0.6 + 121 * 0.5) / 1.1, 1e-4);
    const Vote backward[] = {{60.5f, 0.5f}, {120.0f, 0.6f}};
    EXPECT_NEAR(tempo_consensus(backward).value(), (60 * 0.6 + 60.5 * 0.5) / 1.1, 1e-4);
    const Vote apart[] = {{90.0f, 0.7f}, {120.0f, 0.7f}};
    EXPECT_EQ(tempo_consensus(apart), std::nullopt);
    const Vote weak_dissent[] = {{100.0f, 0.5f}, {140.0f, 0.1f}};
    // The outvoted 140 is left out of the average, which would be 106.7 with it.
    EXPECT_FLOAT_EQ(tempo_consensus(weak_dissent).value(), 100.0f);
    const Vote majority[] = {{150.0f, 0.3f}, {100.0f, 0.9f}, {101.0f, 0.3f}};
    // 100 and 101 back each other and outvote the earlier 150; of these two the earlier is
    // returned.
    EXPECT_EQ(best_supported_vote(majority), majority[1]);
    EXPECT_NEAR(tempo_consensus(majority).value(), (100 * 0.9 + 101 * 0.3) / 1.2, 1e-4);
    EXPECT_EQ(tempo_consensus({}), std::nullopt);
}

TEST(TempoPieces, EnvelopesCombAndAutocorrelation) {
    // A constant envelope has nothing above its local mean.
    const std::vector<float> flat(400, 0.7f);
    for (float v : condition_envelope(flat)) ASSERT_NEAR(v, 0.0f, 1e-6f);
    // The autocorrelation is scaled to 1 at lag 0, which an envelope without energy cannot give,
    // so there is no value.
    EXPECT_EQ(envelope_autocorrelation(condition_envelope(flat), 131), std::nullopt);

    // Pulses every 20 values: the autocorrelation peaks at lag 20 and the
    // comb prefers 20 over its half and its double.
    std::vector<float> pulses(600, 0.0f);
    for (std::size_t i = 0; i < pulses.size(); i += 20) pulses[i] = 1.0f;
    const auto ac = envelope_autocorrelation(condition_envelope(pulses), 131);
    ASSERT_TRUE(ac);
    ASSERT_EQ(ac->size(), 132u);
    EXPECT_FLOAT_EQ((*ac)[0], 1.0f);
    EXPECT_GT((*ac)[20], (*ac)[10]);
    EXPECT_GT(comb_score(*ac, 20), comb_score(*ac, 10));
    // Pulses 20 apart line up at lag 40 as well, so it takes the comb to rank the true spacing
    // above its double.
    EXPECT_GT(comb_score(*ac, 20), comb_score(*ac, 40));
    EXPECT_EQ(comb_score(*ac, 0), 0.0f);
    EXPECT_EQ(comb_score(*ac, 500), 0.0f);  // past the end

    const auto short_lag = envelope_autocorrelation(std::vector<float>{1, -1, 1}, 131);
    ASSERT_TRUE(short_lag);
    EXPECT_EQ(short_lag->size(), 3u);  // no lag beyond n - 1

    // Fewer than 2048 samples give empty envelopes.
    auto [full, low] = onset_envelopes(std::vector<float>(2047, 0.5f));
    EXPECT_TRUE(full.empty() && low.empty());
    auto [full2, low2] = onset_envelopes(std::vector<float>(2048 + 3 * 1024, 0.5f));
    // 5120 samples hold four spans of 2048 set 1024 apart, with three steps between them.
    EXPECT_EQ(full2.size(), 3u);
    EXPECT_EQ(low2.size(), 3u);
}

}  // namespace
}  // namespace zyv::acoustic
