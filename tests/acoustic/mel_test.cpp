// The log-mel front end: recipe checks, framing and padding, log forms. Its
// agreement with numpy is checked in the network suite (panns_test).

#include "acoustic/mel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "acoustic/panns.h"

namespace zyv::acoustic {
namespace {

// Pairs a recipe with the filterbank computed from it, so the shapes agree by construction. The
// check is an EXPECT because gtest's ASSERT macros can't be used in a function that returns a
// value.
LogMel extractor(const MelRecipe& recipe) {
    auto mel = LogMel::with_filterbank(recipe, recipe_filterbank(recipe));
    EXPECT_TRUE(mel) << mel.error().message;
    return std::move(*mel);
}

TEST(MelRecipe, ChecksInOrderWithTheirTexts) {
    struct Case {
        // Lambdas without captures convert to this plain function pointer, so a row can hold its
        // change inline.
        void (*change)(MelRecipe&);
        std::string text;
    };
    // Rows change the PANNs recipe, whose other values therefore appear in the texts: n_fft 1024,
    // band 50..14000, rate 32000. Nyquist is 32000 / 2 = 16000, so 16001 is the first whole number
    // too high. A band with equal ends is refused too, and NaN must fail although ordered
    // comparisons with it are false.
    const Case cases[] = {
        {[](MelRecipe& r) { r.n_fft = 1000; }, "n_fft 1000 is not a power of two"},
        {[](MelRecipe& r) { r.n_fft = 0; }, "n_fft 0 is not a power of two"},
        {[](MelRecipe& r) { r.win_length = 0; }, "win_length 0 must be between 1 and n_fft 1024"},
        {[](MelRecipe& r) { r.win_length = 2048; },
         "win_length 2048 must be between 1 and n_fft 1024"},
        {[](MelRecipe& r) { r.hop_length = 0; }, "hop_length must be at least 1"},
        {[](MelRecipe& r) { r.n_mels = 0; }, "n_mels must be at least 1"},
        {[](MelRecipe& r) { r.f_max = 16001; },
         "the band 50..16001 Hz doesn't fit under Nyquist at 32000 Hz"},
        {[](MelRecipe& r) { r.f_min = 14000; },
         "the band 14000..14000 Hz doesn't fit under Nyquist at 32000 Hz"},
        {[](MelRecipe& r) { r.f_min = -1; },
         "the band -1..14000 Hz doesn't fit under Nyquist at 32000 Hz"},
        {[](MelRecipe& r) { r.f_min = NAN; },
         "the band nan..14000 Hz doesn't fit under Nyquist at 32000 Hz"},
        // The first failing check wins.
        {[](MelRecipe& r) { r.hop_length = 0, r.n_mels = 0; }, "hop_length must be at least 1"},
    };
    for (const auto& c : cases) {
        // A fresh copy for each row keeps one row's change out of the next.
        MelRecipe r = panns_mel_recipe();
        c.change(r);
        auto ok = r.validate();
        ASSERT_FALSE(ok) << c.text;
        EXPECT_EQ(ok.error().message, c.text);
    }
    EXPECT_TRUE(panns_mel_recipe().validate());
    MelRecipe edge = panns_mel_recipe();
    edge.f_max = 16000;  // exactly at Nyquist fits
    EXPECT_TRUE(edge.validate());
}

TEST(LogMel, TheFilterbankMustHaveTheRecipesShape) {
    const MelRecipe& r = panns_mel_recipe();
    // A 1024-point transform has 1024 / 2 + 1 = 513 bins, and the recipe asks for 64 bands. The
    // two banks below miss by one row and by one weight per row.
    const std::string text = "the supplied filterbank isn't 64 rows of 513 weights";
    auto few = LogMel::with_filterbank(r, Filterbank(63, std::vector<float>(513)));
    ASSERT_FALSE(few);
    EXPECT_EQ(few.error().message, text);
    auto narrow = LogMel::with_filterbank(r, Filterbank(64, std::vector<float>(512)));
    ASSERT_FALSE(narrow);
    EXPECT_EQ(narrow.error().message, text);
    MelRecipe bad = r;
    bad.n_fft = 1000;
    // The empty filterbank has the wrong shape too, so this text shows that the recipe is
    // validated before the shape.
    EXPECT_EQ(LogMel::with_filterbank(bad, {}).error().message, "n_fft 1000 is not a power of two");
}

TEST(LogMel, FrameCounts) {
    const MelRecipe centred = panns_mel_recipe();
    MelRecipe plain = centred;
    plain.center = false;
    const LogMel a = extractor(centred), b = extractor(plain);
    struct Case {
        const LogMel* mel;
        std::size_t samples, frames;
    };
    // Centred, n samples give n / 320 + 1 frames: 319 * 320 + 1 gives 319 + 1 = 320, and a single
    // sample gives 1. Empty input is the exception, with 0 frames. Without centring a full window
    // must fit, so 1023 samples give none, 1024 give one, and one more hop gives two.
    const Case cases[] = {
        {&a, 320000, 1001}, {&a, 319 * 320 + 1, 320}, {&a, 0, 0}, {&a, 1, 1}, {&b, 1023, 0},
        {&b, 1024, 1},      {&b, 1024 + 320, 2}};
    // The fixed seed repeats the same noise on every run; the frame counts depend on the length
    // alone.
    std::mt19937 gen(3);
    std::uniform_real_distribution<float> dist(-0.5f, 0.5f);
    for (const auto& c : cases) {
        std::vector<float> x(c.samples);
        for (float& v : x) v = dist(gen);
        const auto s = c.mel->compute(x);
        EXPECT_EQ(s.frames(), c.frames) << c.samples;
        EXPECT_EQ(s.values.size(), c.frames * 64);
    }
}

TEST(LogMel, CentringReflectsTheSignalWithoutRepeatingTheEdge) {
    MelRecipe centred;
    centred.n_fft = 16;
    centred.win_length = 12;  // an off-centre window inside the frame is read too
    centred.hop_length = 4;
    centred.n_mels = 3;
    centred.sample_rate = 16000;
    centred.f_min = 100;
    centred.f_max = 8000;
    MelRecipe plain = centred;
    // The uncentred extractor adds no padding, so feeding it a signal padded by hand must
    // reproduce what the centred one does internally.
    plain.center = false;
    const LogMel a = extractor(centred), b = extractor(plain);
    for (std::size_t n : {5u, 40u}) {  // 5: shorter than the padding, so it reflects again
        std::vector<float> ramp(n);
        for (std::size_t i = 0; i < n; ++i) ramp[i] = 0.1f * float(i + 1);
        // The same signal padded by hand: ... x[2] x[1] | x[0] ... x[n-1] | x[n-2] ...
        const auto period = std::int64_t(2 * n - 2);
        std::vector<float> padded;
        // Half of n_fft, 8 samples, is added on both sides.
        for (std::int64_t p = -8; p < std::int64_t(n) + 8; ++p) {
            // The remainder of a negative number is negative in C++, hence the second one. With n
            // = 5 the period is 8: p = -3 becomes 5, which is past the end and folds to 8 - 5 = 3,
            // so x[3] is used. p = -8 becomes 0, a second reflection back to x[0].
            std::int64_t q = ((p % period) + period) % period;
            if (q >= std::int64_t(n)) q = period - q;
            padded.push_back(ramp[std::size_t(q)]);
        }
        const auto got = a.compute(ramp), want = b.compute(padded);
        // 5 samples give 5 / 4 + 1 = 2 frames, and 40 give 11.
        ASSERT_EQ(got.frames(), n / 4 + 1);
        ASSERT_GE(want.frames(), got.frames());
        for (std::size_t i = 0; i < got.values.size(); ++i)
            EXPECT_NEAR(got.values[i], want.values[i], 1e-4) << n << " " << i;
    }
}

TEST(LogMel, SilenceAndTheDecibelClip) {
    const LogMel mel = extractor(panns_mel_recipe());
    const auto silent = mel.compute(std::vector<float>(32000, 0.0f));
    // The logarithm of zero is minus infinity, so a finite value here shows that the power is
    // floored first.
    for (float v : silent.values) ASSERT_FLOAT_EQ(v, -100.0f);

    MelRecipe clipped = panns_mel_recipe();
    clipped.log = MelLog::decibels(80.0f);
    const LogMel top = extractor(clipped);
    std::vector<float> x(32000, 0.0f);
    // The tone fills the first tenth of the signal and the rest stays zero, so one spectrogram
    // holds both the peak and silence far more than 80 dB below it.
    for (std::size_t i = 0; i < 3200; ++i) x[i] = 0.8f * float(std::sin(0.3 * double(i)));
    const auto s = top.compute(x);
    const float peak = *std::max_element(s.values.begin(), s.values.end());
    const float low = *std::min_element(s.values.begin(), s.values.end());
    EXPECT_GE(low, peak - 80.0f - 1e-3f);
    EXPECT_NEAR(low, peak - 80.0f, 1e-3f);  // the silent tail is lifted to the floor
}

TEST(LogMel, NaturalAndCommonLogarithms) {
    MelRecipe r = panns_mel_recipe();
    // The argument is added to the power before the logarithm is taken, so silence comes out as
    // exactly 0.
    r.log = MelLog::ln(1.0f);
    const auto ln = extractor(r).compute(std::vector<float>(4000, 0.0f));
    for (float v : ln.values) ASSERT_FLOAT_EQ(v, 0.0f);  // ln(0 + 1)
    // With nothing added, silence must still be finite: the power is raised to the smallest normal
    // float, about 1.18e-38, whose common logarithm is about -37.9.
    r.log = MelLog::log10(0.0f);
    const auto lg = extractor(r).compute(std::vector<float>(4000, 0.0f));
    for (float v : lg.values) ASSERT_FLOAT_EQ(v, std::log10(1.1754944e-38f));
}

TEST(RecipeFilterbank, TrianglesAndTheirDegenerateCase) {
    const auto fb = recipe_filterbank(panns_mel_recipe());
    ASSERT_EQ(fb.size(), 64u);
    for (const auto& row : fb) {
        ASSERT_EQ(row.size(), 513u);
        // One contiguous run of positive weights per band.
        std::size_t runs = 0;
        // A run starts at a positive weight with none just before it, so 0, 0.2, 0.5, 0.1, 0
        // counts once. A band that falls between two bins would count 0 and fail, as would one
        // with a gap.
        for (std::size_t k = 0; k < row.size(); ++k)
            if (row[k] > 0 && (k == 0 || row[k - 1] <= 0)) ++runs;
        EXPECT_EQ(runs, 1u);
    }
    MelRecipe flat = panns_mel_recipe();
    // validate() refuses such a band, so the function is called directly. Triangles of zero width
    // must give zeros; a division by their width could give NaN, which fails the comparison below.
    flat.f_min = flat.f_max = 1000;  // every mel point coincides
    for (const auto& row : recipe_filterbank(flat))
        for (float w : row) ASSERT_EQ(w, 0.0f);
}

}  // namespace
}  // namespace zyv::acoustic
