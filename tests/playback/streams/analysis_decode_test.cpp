// Loudness, excerpts, album gain, fingerprints, fingerprint samples and
// growing peaks, checked against ffmpeg's ebur128 filter and fpcalc on
// signals made with sox.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <regex>

#include <chromaprint.h>

#include "playback/audio_fixtures.h"
#include "playback/streams/album_gain.h"
#include "playback/streams/analysis_decode.h"
#include "playback/streams/fingerprint.h"
#include "playback/streams/fingerprint_samples.h"
#include "playback/streams/growing_peaks.h"

namespace zyv::playback::streams {
namespace {

using testing::TempDir;
using testing::run_shell;

// True only when sox exits with status 0. Its messages are discarded, so callers assert the result
// before using the file.
bool sox(const std::string& args) { return std::system(("sox " + args + " 2>/dev/null").c_str()) == 0; }

// The filter writes to stderr, hence the redirection. It logs running values before its summary,
// so the last match is the final figure. Without a match the result is NaN, which fails
// EXPECT_NEAR.
double ffmpeg_integrated(const std::filesystem::path& p) {
    std::string log = run_shell("ffmpeg -nostats -hide_banner -i '" + p.string() + "' -af ebur128=peak=true -f null - 2>&1");
    std::smatch m;
    std::regex re(R"(I:\s+(-?[0-9.]+) LUFS)");
    std::string last;
    for (auto it = std::sregex_iterator(log.begin(), log.end(), re); it != std::sregex_iterator(); ++it)
        last = (*it)[1];
    return last.empty() ? NAN : std::stod(last);
}

TEST(Loudness, AStereoSineAtMinus23ReadsMinus23LikeFfmpeg) {
    TempDir dir;
    const auto s = dir / "s.wav";
    ASSERT_TRUE(sox("-n -c 2 '" + s.string() + "' synth 20 sine 1000 gain -23"));
    auto m = measure_loudness(s);
    ASSERT_TRUE(m) << m.error().message;
    ASSERT_TRUE(m->loudness);
    // A sine's mean square lies 3 dB below its peak and two equal channels add 3 dB, so at 1 kHz
    // the loudness figure matches the peak level.
    EXPECT_NEAR(*m->loudness, -23.0, 0.1);
    EXPECT_NEAR(*m->loudness, ffmpeg_integrated(s), 0.1);
    ASSERT_TRUE(m->peak);
    // The peak is a linear amplitude, not decibels: -23 dB is about 0.071.
    EXPECT_NEAR(*m->peak, std::pow(10.0, -23.0 / 20.0), 0.002);
    EXPECT_EQ(m->frames, 20u * 48000u);
    EXPECT_EQ(m->sample_rate, 48000u);
    EXPECT_EQ(m->channels, 2u);
}

TEST(Loudness, ARateChangeMeasuresTheLastPartAndPeaksOverTheWhole) {
    TempDir dir;
    const auto a = dir / "a.mp3", b = dir / "b.mp3", ab = dir / "ab.mp3";
    auto make = [](const std::filesystem::path& p, int rate, int gain) {
        return std::system(("ffmpeg -v quiet -f lavfi -i sine=frequency=1000:sample_rate=" + std::to_string(rate) +
                            ":duration=8 -ac 2 -af volume=" + std::to_string(gain) + "dB -y '" + p.string() + "'")
                               .c_str()) == 0;
    };
    ASSERT_TRUE(make(a, 44100, 12));
    ASSERT_TRUE(make(b, 48000, -6));
    // MP3 frames carry their own headers, so two files joined end to end play as one stream whose
    // rate changes in the middle.
    ASSERT_EQ(std::system(("cat '" + a.string() + "' '" + b.string() + "' > '" + ab.string() + "'").c_str()), 0);
    auto whole = measure_loudness(ab);
    auto tail = measure_loudness(b);
    ASSERT_TRUE(whole && tail);
    EXPECT_EQ(whole->sample_rate, 48000u);
    ASSERT_TRUE(whole->loudness && tail->loudness);
    // The first part is 18 dB louder, so including it would lift the result far beyond this
    // tolerance.
    EXPECT_NEAR(*whole->loudness, *tail->loudness, 0.3);
    // 18 dB is a factor of about 7.9 in amplitude; asking for 4 leaves room for what the lossy
    // coding does to the peaks.
    EXPECT_GT(*whole->peak, 4 * *tail->peak);  // from the louder first part
}

TEST(Loudness, CancelStopsAndBrokenFilesFail) {
    TempDir dir;
    const auto s = dir / "s.wav";
    ASSERT_TRUE(sox("-n -c 2 '" + s.string() + "' synth 5 sine 440"));
    // The flag is set before the call, so the outcome does not depend on timing.
    auto cancel = std::make_shared<std::atomic<bool>>(true);
    auto r = measure_loudness_cancellable(s, cancel);
    ASSERT_TRUE(r);
    // Cancelling is not an error: the outer result succeeds and the inner one is empty, which
    // keeps it apart from a file that cannot be read.
    EXPECT_FALSE(r->has_value());
    cancel->store(false);
    auto full = measure_loudness_cancellable(s, cancel);
    ASSERT_TRUE(full && full->has_value());
    const auto junk = dir / "junk.mp3";
    // The temporary stream closes at the end of the statement, so the whole file is on disk before
    // it is measured.
    std::ofstream(junk) << std::string(10000, 'x');
    EXPECT_FALSE(measure_loudness(junk));
    EXPECT_FALSE(measure_loudness(dir / "missing.wav"));
    EXPECT_EQ(quarter_second_frames(44100), 11025u);
    // A quarter of 2 rounds down to 0, which is raised to 1 so that a step is at least one frame.
    EXPECT_EQ(quarter_second_frames(2), 1u);
}

TEST(Excerpt, TakesTheMonoAverageOfTheWindow) {
    TempDir dir;
    const auto p = dir / "lr.wav";
    const std::uint32_t rate = 44100;
    std::vector<std::int16_t> pcm(std::size_t(rate) * 45 * 2);
    for (std::size_t i = 0; i < pcm.size() / 2; ++i) {
        pcm[2 * i] = 8000;
        // The marker makes the mean of both sides show which second a frame came from.
        pcm[2 * i + 1] = std::int16_t(i / rate);  // seconds in the right channel
    }
    testing::write_wav16(p, pcm, rate, 2);
    auto e = decode_excerpt(p, 30, 10);
    ASSERT_TRUE(e) << e.error().message;
    EXPECT_EQ(e->rate, rate);
    ASSERT_EQ(e->samples.size(), 441000u);
    EXPECT_NEAR(e->samples[0], (8000 + 30) / 32768.0f / 2, 1e-5);
    // The last sample comes from second 39, so the window ends just before second 40. One second
    // changes the mean by 1/65536, about 1.5e-5, which is more than the tolerance.
    EXPECT_NEAR(e->samples.back(), (8000 + 39) / 32768.0f / 2, 1e-5);
    auto all = decode_excerpt(p, 0, 100);
    ASSERT_TRUE(all);
    // A window longer than the file is cut to the 45 seconds there are, without an error.
    EXPECT_EQ(all->samples.size(), std::size_t(rate) * 45);
}

TEST(AlbumGain, PoolsTheGatingBlocksOfEveryTrack) {
    TempDir dir;
    const auto a = dir / "a.wav", b = dir / "b.wav", q = dir / "q.wav";
    ASSERT_TRUE(sox("-n -c 2 '" + a.string() + "' synth 10 sine 1000 gain -14"));
    ASSERT_TRUE(sox("-n -c 2 '" + b.string() + "' synth 30 sine 1000 gain -20"));
    // With no input and only a trim, sox writes five seconds of digital silence.
    ASSERT_TRUE(sox("-n -c 2 '" + q.string() + "' trim 0 5"));
    AlbumSet one;
    auto ma = measure_loudness(a), mb = measure_loudness(b);
    ASSERT_TRUE(ma && mb);
    album_set_push(one, *mb);
    auto single = album_replaygain(one);
    ASSERT_EQ(single.size(), 1u);
    // The gain is the distance to -18 LUFS: a track at -20 gets +2 dB. With one track in the set,
    // the album values must equal the track's own.
    EXPECT_NEAR(*single[0].track_gain, -18.0f - float(*mb->loudness), 1e-4);
    EXPECT_EQ(single[0].track_gain, single[0].album_gain);
    EXPECT_EQ(single[0].track_peak, single[0].album_peak);

    AlbumSet two;
    album_set_push(two, *ma);
    album_set_push(two, *mb);
    auto quiet = measure_loudness(q);
    ASSERT_TRUE(quiet);
    // No block of pure silence passes the loudness gate, so there is no value rather than a very
    // low one.
    EXPECT_FALSE(quiet->loudness);
    // The silent track still takes its place in the set. It adds nothing to the pool and has no
    // gain of its own, but below it receives the album's gain.
    album_set_push(two, *quiet);
    auto gains = album_replaygain(two);
    ASSERT_EQ(gains.size(), 3u);
    const float mean_gain = -18.0f - float(*ma->loudness + *mb->loudness) / 2;
    ASSERT_TRUE(gains[0].album_gain);
    // 10 s at about -14 and 30 s at about -20 pooled by energy: about -17.6 LUFS, not the mean -17.
    const double pooled =
        10 * std::log10((10 * std::pow(10.0, *ma->loudness / 10) + 30 * std::pow(10.0, *mb->loudness / 10)) / 40);
    EXPECT_NEAR(*gains[0].album_gain, -18.0 - pooled, 0.1);
    // The pooled value and the plain mean lie about 0.6 dB apart here, so this margin tells the
    // two methods apart.
    EXPECT_GT(std::abs(*gains[0].album_gain - mean_gain), 0.3f);
    EXPECT_FALSE(gains[2].track_gain);
    EXPECT_EQ(gains[2].album_gain, gains[0].album_gain);
    // The album peak is the largest track peak, here that of the first track: -14 dB is about 0.2.
    EXPECT_NEAR(*gains[0].album_peak, std::pow(10.0f, -14.0f / 20.0f), 0.003);
    EXPECT_TRUE(album_replaygain({}).empty());
}

// Reads the FINGERPRINT and DURATION entries of the tool's output. If the tool is absent or fails,
// both strings stay empty, so a caller must check before comparing.
std::pair<std::string, std::string> fpcalc(const std::filesystem::path& p) {
    std::string out = run_shell("fpcalc '" + p.string() + "' 2>/dev/null");
    std::smatch m;
    std::string fp, dur;
    if (std::regex_search(out, m, std::regex("FINGERPRINT=(\\S+)"))) fp = m[1];
    if (std::regex_search(out, m, std::regex("DURATION=(\\S+)"))) dur = m[1];
    return {fp, dur};
}

// Unpacks the printed form into its 32-bit items; the final 1 says that the text is base64. The
// library allocates the buffer, so it is copied out and then released with the library's own
// function. A failed decode gives an empty vector.
std::vector<std::uint32_t> raw_of(const std::string& fp) {
    std::uint32_t* raw = nullptr;
    int size = 0, algorithm = 0;
    std::vector<std::uint32_t> out;
    if (chromaprint_decode_fingerprint(fp.data(), int(fp.size()), &raw, &size, &algorithm, 1) && raw) {
        out.assign(raw, raw + size);
        chromaprint_dealloc(raw);
    }
    return out;
}

// The share of differing bits over the common length: two items differing in 8 bits give 8 / 64 =
// 0.125. With nothing to compare it returns 1, a complete mismatch, so an empty fingerprint cannot
// pass as a good one.
double bit_error_rate(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    const std::size_t n = std::min(a.size(), b.size());
    if (n == 0) return 1;
    std::size_t bits = 0;
    for (std::size_t i = 0; i < n; ++i) bits += std::size_t(__builtin_popcount(a[i] ^ b[i]));
    return double(bits) / double(n * 32);
}

TEST(Fingerprint, MatchesFpcalc) {
    TempDir dir;
    const std::string signal = " synth sine 200-2000 sine 700-150 tremolo 3 60 gain -3";
    // At the fingerprinter's own rate nothing is resampled: the same bits.
    const auto native = dir / "native.wav";
    // The duration has to follow the word synth, so the string is split after its first six
    // characters: " synth" + " 40" + " sine 200-2000 ...".
    ASSERT_TRUE(sox("-n -r 11025 -c 1 '" + native.string() + "'" + signal.substr(0, 6) + " 40" + signal.substr(6)));
    auto ours = fingerprint_file(native);
    ASSERT_TRUE(ours) << ours.error().message;
    auto [fp, dur] = fpcalc(native);
    ASSERT_FALSE(fp.empty()) << "fpcalc gave nothing";
    EXPECT_EQ(ours->fingerprint, fp);
    EXPECT_EQ(ours->duration_secs, 40u);
    // Resampled by different code: nearly the same bits; only 120 s are used.
    for (int secs : {30, 150}) {
        const auto p = dir / ("m" + std::to_string(secs) + ".wav");
        ASSERT_TRUE(sox("-n -r 44100 -c 2 '" + p.string() + "'" + signal.substr(0, 6) + " " + std::to_string(secs) +
                        signal.substr(6)));
        auto mine = fingerprint_file(p);
        ASSERT_TRUE(mine) << mine.error().message;
        auto [theirs, theirs_dur] = fpcalc(p);
        auto a = raw_of(mine->fingerprint), b = raw_of(theirs);
        ASSERT_FALSE(a.empty());
        // Equal lengths show that both sides stop at the same point of the longer file.
        EXPECT_EQ(a.size(), b.size()) << secs;
        EXPECT_LT(bit_error_rate(a, b), 0.15) << secs;
        // The duration is that of the whole file, so 150 is reported although only part of it is
        // fingerprinted.
        EXPECT_EQ(mine->duration_secs, std::uint32_t(secs));
    }
}

TEST(Fingerprint, TooLittleAudio) {
    TempDir dir;
    const auto p = dir / "tiny.wav";
    ASSERT_TRUE(sox("-n -c 2 '" + p.string() + "' synth 0.2 sine 440"));
    auto r = fingerprint_file(p);
    // Either outcome is accepted for 0.2 seconds; only the wording of a refusal is fixed.
    if (!r) {
        EXPECT_EQ(r.error().message, "0.2s of audio is too short to fingerprint");
    }
    EXPECT_FALSE(fingerprint_file(dir / "missing.wav"));
}

TEST(FingerprintSamples, ScaleRoundAndSaturate) {
    // The scale is 32768 with halves rounded away from zero: 1/65536 is half a step and becomes 1,
    // and 2.5 steps become 3, where rounding to even would give 2. Values out of range saturate
    // and NaN becomes 0.
    const float in[] = {1.0f, -1.0f, 0.0f, 2.0f, -3.0f, 1.0f / 65536, -1.0f / 65536, NAN, 0.5f,
                        2.5f / 32768, -2.5f / 32768};
    // The 7 already in the vector must survive, as new samples are appended and not written over
    // it.
    std::vector<std::int16_t> out{7};
    append_fingerprint_samples(out, in);
    EXPECT_EQ(out, (std::vector<std::int16_t>{7, 32767, -32768, 0, 32767, -32768, 1, -1, 0, 16384, 3, -3}));
    append_fingerprint_samples(out, {});
    EXPECT_EQ(out.size(), 12u);
}

TEST(GrowingPeaks, BucketsNormalisationAndFill) {
    // 1000 buckets over 48000 frames make 48 frames each. With true there are three lists, in the
    // order mix, left, right; with false there is one.
    GrowingPeaks peaks(1000, 48000, true);
    EXPECT_FALSE(peaks.has_data());
    EXPECT_EQ(peaks.levels().second, std::vector<std::uint8_t>(1000, 0));
    // Frames 47 and 48 straddle buckets 0 and 1; frame 60000 lands in the last.
    std::vector<float> two = {0.5f, 0.0f, -0.25f, 0.0f};
    peaks.push(47, two);
    std::vector<float> late = {0.25f, 0.0f};
    // Frame 60000 would be bucket 1250; audio beyond the expected length is folded into bucket 999
    // instead of being written out of range.
    peaks.push(60000, late);
    EXPECT_TRUE(peaks.has_data());
    auto [set, filled] = peaks.levels();
    ASSERT_EQ(set.size(), 3u);
    EXPECT_EQ(filled[0], 1);
    EXPECT_EQ(filled[1], 1);
    EXPECT_EQ(filled[2], 0);
    EXPECT_EQ(filled[999], 1);
    // Left peak 0.5 normalises to 1; half the peak maps to 0.5^0.7.
    EXPECT_FLOAT_EQ(set[1][0].max, 1.0f);
    // Values are divided by the list's own peak and raised to the power 0.7: on the left 0.25 /
    // 0.5 = 0.5, which becomes about 0.616.
    EXPECT_NEAR(set[1][999].max, std::pow(0.5f, 0.7f), 1e-6);
    EXPECT_NEAR(set[1][999].max, 0.616, 1e-3);
    // A list whose peak is zero must stay at zero rather than be divided by it.
    EXPECT_FLOAT_EQ(set[2][0].max, 0.0f);  // right stays silent
    EXPECT_FLOAT_EQ(set[0][0].max, 1.0f);  // mix by its own peak 0.25
    EXPECT_LE(set[0][0].rms, std::max(std::abs(set[0][0].min), std::abs(set[0][0].max)));

    GrowingPeaks silent(10, 100, false);
    std::vector<float> zeros(200, 0.0f);
    silent.push(0, zeros);
    auto [s, f] = silent.levels();
    ASSERT_EQ(s.size(), 1u);
    // Filled means that audio arrived, not that it was audible, so silence marks all ten buckets.
    EXPECT_EQ(f, std::vector<std::uint8_t>(10, 1));
    for (const auto& t : s[0]) EXPECT_EQ(t, PeakTriple{});
}

// A pushed sample without a level (NaN, infinite) fills its bucket as
// silence would; a bucket of nothing else is silent, not the float range.
TEST(GrowingPeaks, ASampleWithoutALevelCountsAsSilence) {
    // Every bucket of every list already spans zero, so silence in place of
    // the damaged frame leaves its minimum and maximum as they are.
    const std::vector<float> clean = {0.5f, -0.25f, 0.3f, 0.2f,  -0.5f, 0.25f, -0.2f, -0.4f,
                                      0.1f, 0.2f,   0.3f, -0.4f, -0.1f, 0.3f,  0.2f,  -0.1f};
    for (float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        auto damaged = clean, silenced = clean;
        // Indexes 2 and 3 are the two sides of frame 1, which falls in bucket 0 of four frames. An
        // infinity taken at face value would become the peak and push all other levels to zero.
        damaged[2] = damaged[3] = bad;
        silenced[2] = silenced[3] = 0.0f;
        GrowingPeaks got(2, 8, true), want(2, 8, true);
        got.push(0, damaged);
        want.push(0, silenced);
        EXPECT_EQ(got.levels(), want.levels()) << bad;
    }
    // Two frames per bucket: the first holds nothing but NaN, the second holds sound.
    GrowingPeaks only(2, 4, false);
    const std::vector<float> nan_then_sound = {
        std::nanf(""), std::nanf(""), std::nanf(""), std::nanf(""), 0.5f, 0.5f, 0.25f, 0.25f};
    only.push(0, nan_then_sound);
    auto [set, filled] = only.levels();
    EXPECT_EQ(filled, (std::vector<std::uint8_t>{1, 1}));
    EXPECT_EQ(set[0][0], PeakTriple{});
    // The peak used for scaling comes from the valid samples alone, so 0.5 still maps to 1.
    EXPECT_FLOAT_EQ(set[0][1].max, 1.0f);
}

}  // namespace
}  // namespace zyv::playback::streams
