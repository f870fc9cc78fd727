// The network against a float64 numpy forward pass over the same synthetic
// weights and input, its loader's failures, and how a track's excerpts are
// combined.

#include "acoustic/panns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "acoustic/oracle_support.h"
#include "acoustic/resample.h"

namespace zyv::acoustic {
namespace {

using playback::testing::run_tool;
using playback::testing::TempDir;
using testing::LogCatcher;
using testing::oracle_weights;

// `dir` is new for each test, so oracle_weights runs the Python oracle once per name within a test
// and shares nothing between tests.
class Panns : public ::testing::Test {
protected:
    // Moves the network out of its result, so the caller owns it.
    PannsCnn10 load(const std::filesystem::path& path) {
        auto net = load_panns(path);
        EXPECT_TRUE(net) << net.error().message;
        return std::move(*net);
    }
    TempDir dir;
};

// max |got - want| over the largest |want|: below 1e-4 means agreement to
// float precision after the values' own scale.
template <class A, class B>
double relative_gap(const A& got, const B& want) {
    // For want {2, -4} and got {2, -3.9} the gap is 0.1 and the scale 4, which gives 0.025. The
    // loop runs over want, so callers check first that the sizes match. A reference of all zeros
    // has no scale, and the division then yields no small number that could pass.
    double gap = 0, scale = 0;
    for (std::size_t i = 0; i < want.size(); ++i) {
        gap = std::max(gap, std::fabs(double(got[i]) - double(want[i])));
        scale = std::max(scale, std::fabs(double(want[i])));
    }
    return gap / scale;
}

TEST_F(Panns, MatchesTheFloat64OracleThroughResamplingMelAndNetwork) {
    const auto weights = oracle_weights(dir, "plain");
    // 14,880 samples at 48 kHz are 9,920 at 32 kHz: 32 centred frames.
    std::vector<float> x(14880);
    // The tones give known peaks, and the last term is a repeatable noise that spreads energy over
    // the other bands. Nothing here is random, so a failure can be reproduced.
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double t = double(i) / 48000;
        x[i] = float(0.3 * std::sin(2 * std::numbers::pi * 440 * t) +
                     0.1 * std::sin(2 * std::numbers::pi * 3100 * t) +
                     0.05 * std::sin(double(i * i % 7919)));
    }
    testing::write_raw(dir / "in.f32", x);
    // The oracle reads the same raw float32 samples and writes one float64 file per stage under
    // the prefix "ref". Comparing stage by stage shows where a disagreement begins.
    ASSERT_TRUE(run_tool({"/usr/bin/python3", testing::oracle_script(), "forward", weights.string(),
                          (dir / "in.f32").string(), "48000", (dir / "ref").string()}));
    const auto ref_resampled = testing::read_raw<double>(dir / "ref.resampled.f64");
    const auto ref_mel = testing::read_raw<double>(dir / "ref.logmel.f64");
    const auto ref_embedding = testing::read_raw<double>(dir / "ref.embedding.f64");

    const auto resampled = resample_mono(x, 48000, 32000);
    ASSERT_EQ(resampled.size(), ref_resampled.size());
    EXPECT_LT(relative_gap(resampled, ref_resampled), 1e-4);

    const PannsCnn10 net = load(weights);
    // The input is this code's own resampled signal and not the oracle's, so errors carry forward
    // as they do in real use.
    const auto mel = net.mel.compute(resampled);
    // 9,920 / 320 + 1 = 32.
    ASSERT_EQ(mel.frames(), 32u);
    ASSERT_EQ(mel.values.size(), ref_mel.size());
    EXPECT_LT(relative_gap(mel.values, ref_mel), 1e-4);

    auto embedding = panns_forward(net, resampled);
    // Two layers are unwrapped: the result may hold an error, and a result without one may still
    // be empty when the signal is too short.
    ASSERT_TRUE(embedding && *embedding) << (embedding ? "too short" : embedding.error().message);
    ASSERT_EQ((*embedding)->size(), 512u);
    ASSERT_EQ(ref_embedding.size(), 512u);
    EXPECT_LT(relative_gap(**embedding, ref_embedding), 1e-4);
    std::size_t positive = 0;
    for (float v : **embedding) {
        EXPECT_GE(v, 0.0f);
        positive += v > 0;
    }
    EXPECT_GT(positive, 100u);  // the synthetic network is not dead
}

TEST_F(Panns, LoadFailures) {
    std::ofstream(dir / "text.safetensors") << "not a weights file at all";
    // Seven bytes, one less than the eight-byte header length that opens a safetensors file.
    std::ofstream(dir / "tiny.safetensors") << "1234567";
    struct Case {
        std::filesystem::path path;
        std::string text;
    };
    const auto missing = dir / "missing.safetensors";
    // The "bare" and "wide" files also lack a batch-norm weight, yet the filterbank is what gets
    // reported, so it must be read before the network's tensors. "cut" has a good filterbank and
    // fails at the first convolution. The shape in the file is bins by bands, [513, 64], the
    // transpose of the 64 rows of 513 that LogMel takes.
    const Case cases[] = {
        {missing, missing.string() + ": No such file or directory"},
        {dir / "tiny.safetensors", (dir / "tiny.safetensors").string() +
                                       ": the file is too short to hold a safetensors header"},
        {oracle_weights(dir, "bare", {"--no-prefix", "--drop-from", "bn0.weight"}),
         "this file carries no mel filterbank: no tensor named backbone.logmel_extractor.melW"},
        {oracle_weights(dir, "wide",
                        {"--mel-shape", "1025", "128", "--drop-from", "backbone.bn0.weight"}),
         "this file carries no mel filterbank: tensor backbone.logmel_extractor.melW has the "
         "shape [1025, 128], not [513, 64]"},
        {oracle_weights(dir, "cut", {"--drop-from", "backbone.conv_block1.conv1.weight"}),
         "no tensor named backbone.conv_block1.conv1.weight"},
    };
    for (const auto& c : cases) {
        auto net = load_panns(c.path);
        ASSERT_FALSE(net) << c.path;
        EXPECT_EQ(net.error().message, c.text);
    }
    // Eight bytes that name a header longer than the file.
    auto text = load_panns(dir / "text.safetensors");
    ASSERT_FALSE(text);
    // Just the start is compared, because the text goes on with the length read from the file's
    // first eight characters.
    EXPECT_TRUE(text.error().message.starts_with((dir / "text.safetensors").string() +
                                                 ": the header length "))
        << text.error().message;
}

TEST_F(Panns, TheShippedFilterbankIsComparedWithTheRecipe) {
    {
        // The catcher must exist before the load, which is when the comparison is logged. The
        // block ends its life, and so clears the log sink, before the second catcher installs its
        // own.
        LogCatcher log;
        const PannsCnn10 net = load(oracle_weights(dir, "plain"));
        // Despite its name, the function returns a difference: smaller is better, and 0 would be a
        // perfect match.
        EXPECT_LT(filterbank_agreement(net.mel), 1e-5f);
        const auto debug = log.texts(base::LogLevel::Debug, "zyv_acoustic::panns");
        ASSERT_EQ(debug.size(), 1u);
        EXPECT_TRUE(
            debug[0].starts_with("panns: the mel recipe matches the shipped filterbank to "))
            << debug[0];
        EXPECT_TRUE(log.texts(base::LogLevel::Error, "zyv_acoustic::panns").empty());
    }
    LogCatcher log;
    auto off = load_panns(oracle_weights(dir, "off", {"--mel-off", "0.02"}));
    ASSERT_TRUE(off) << off.error().message;  // it loads, and uses what it ships
    EXPECT_NEAR(filterbank_agreement(off->mel), 0.02f, 1e-6f);
    // The network keeps the filterbank from the file and doesn't replace it with the recipe's, so
    // a mismatch changes the embeddings and is logged as an error while the load still succeeds.
    EXPECT_NE(off->mel.filterbank(), recipe_filterbank(panns_mel_recipe()));
    const auto errors = log.texts(base::LogLevel::Error, "zyv_acoustic::panns");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0],
              "panns: the mel recipe in the catalog disagrees with the filterbank the weights ship "
              "by 0.0200 of full scale; the embeddings this produces are not comparable to "
              "anything");
}

// Excerpts of a tone at 32 kHz, recording each start asked for.
struct Excerpts {
    // Its size also serves as the call count, which picks the failure to return and the pitch of
    // the tone.
    std::vector<double> starts;
    // Ten seconds at 32 kHz. A smaller value stands for a track that ends before the excerpt does.
    std::size_t samples = 320000;
    std::vector<std::string> failures;  // the first calls fail with these

    // The returned function holds a pointer to this object, so the object must outlive it and stay
    // in place.
    ExcerptSource source() {
        return [this](double start, double seconds) -> base::Result<playback::streams::Excerpt> {
            EXPECT_EQ(seconds, 10.0);
            starts.push_back(start);
            // The start was recorded just above, so the first call sees a size of 1 and takes
            // failures[0]. With three texts, calls one to three fail and a fourth would get a
            // tone.
            if (starts.size() <= failures.size()) return base::fail(failures[starts.size() - 1]);
            playback::streams::Excerpt e;
            e.rate = 32000;
            e.samples.resize(samples);
            // 200 Hz on the first call, 400 on the second, 600 on the third, so the excerpts being
            // combined differ.
            const double hz = 200.0 * double(starts.size());
            for (std::size_t i = 0; i < samples; ++i)
                e.samples[i] =
                    0.4f * float(std::sin(2 * std::numbers::pi * hz * double(i) / 32000));
            return e;
        };
    }
};

// The Euclidean length, summed in double so that rounding over 512 floats stays well below the
// tolerances used here.
double length_of(const std::vector<float>& v) {
    double s = 0;
    for (float x : v) s += double(x) * x;
    return std::sqrt(s);
}

TEST_F(Panns, ATracksExcerptsAndHowTheyCombine) {
    const PannsCnn10 net = load(oracle_weights(dir, "plain"));
    Excerpts long_track;
    auto three = describe_track_panns_from(net, 40000, long_track.source());
    ASSERT_TRUE(three) << three.error().message;
    // The track length is in milliseconds and the starts are in seconds. A 10 s excerpt of a 40 s
    // track can start anywhere from 0 to 30, and these are the quarter points of that range.
    EXPECT_EQ(long_track.starts, (std::vector<double>{7.5, 15, 22.5}));
    // The bound is one-sided because an average of unit vectors that point different ways is
    // shorter than 1. The single excerpt below must come out at length 1.
    EXPECT_LE(length_of(*three), 1.0 + 1e-6);
    for (float v : *three) EXPECT_GE(v, 0.0f);

    Excerpts short_track;
    short_track.samples = 8 * 32000;
    auto one = describe_track_panns_from(net, 8000, short_track.source());
    ASSERT_TRUE(one) << one.error().message;
    // An 8 s track can't hold a 10 s excerpt, so one request from 0 is enough when it succeeds.
    EXPECT_EQ(short_track.starts, std::vector<double>{0});
    EXPECT_NEAR(length_of(*one), 1.0, 1e-5);

    Excerpts failing;
    failing.failures = {"first", "second", "third"};
    auto none = describe_track_panns_from(net, 40000, failing.source());
    ASSERT_FALSE(none);
    // When every start fails, the error of the last one is returned.
    EXPECT_EQ(none.error().message, "third");

    // Below 4,800 samples there are fewer than 16 frames; a long track tries every start.
    Excerpts tiny;
    // 4799 / 320 + 1 = 15 frames, one too few, while the 4,800 samples used further down give
    // exactly 16.
    tiny.samples = 4799;
    auto too_short = describe_track_panns_from(net, 40000, tiny.source());
    ASSERT_FALSE(too_short);
    EXPECT_EQ(too_short.error().message, "window too short to analyze");
    EXPECT_EQ(tiny.starts.size(), 3u);
    Excerpts enough;
    enough.samples = 4800;
    EXPECT_TRUE(describe_track_panns_from(net, 8000, enough.source()));
}

TEST_F(Panns, ANetworkThatSeesNothingIsAskedAgainFromTheStart) {
    // The large negative bias pushes the last layer's outputs far below zero, so the embedding is
    // all zeros. Such a vector has no direction and can't be scaled to length 1, hence an error
    // and not a result.
    const PannsCnn10 dead = load(oracle_weights(dir, "dead", {"--fc-bias", "-1e6"}));
    Excerpts short_track;
    short_track.samples = 8 * 32000;
    auto r = describe_track_panns_from(dead, 8000, short_track.source());
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message, "the network described this window as nothing");
    // A short track has no other place to try, so the three attempts ask for the same start.
    EXPECT_EQ(short_track.starts, (std::vector<double>{0, 0, 0}));
}

TEST_F(Panns, DescribesARealFileFromItsDecodedExcerpt) {
    const PannsCnn10 net = load(oracle_weights(dir, "plain"));
    const auto file = dir / "tone.flac";
    // Stereo at 44.1 kHz, unlike the synthetic excerpts, so the real path must also mix down to
    // mono and resample to 32 kHz. Eight seconds means a single excerpt, which is why the length
    // below is 1.
    ASSERT_TRUE(run_tool({"sox", "-n", "-r", "44100", "-c", "2", "-b", "16", file.string(), "synth",
                          "8", "sine", "440", "vol", "0.5"}));
    auto v = describe_track_panns(net, file, 8000);
    ASSERT_TRUE(v) << v.error().message;
    EXPECT_NEAR(length_of(*v), 1.0, 1e-5);
    // A file that doesn't exist must come back as an error; its text is left open here.
    auto gone = describe_track_panns(net, dir / "gone.flac", 8000);
    EXPECT_FALSE(gone);
}

}  // namespace
}  // namespace zyv::acoustic
