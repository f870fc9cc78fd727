/*
 * Checks the way from a queue entry to interleaved stereo floats. open_entry yields a track whose
 * info describes the source and whose decoder holds the running state; decode_more appends samples
 * to the caller's vector until it answers false, and the seek functions move the same decoder.
 * Most tests write a known signal to a temporary file, decode it at the file's own rate and
 * compare exactly, since 16-bit samples divided by 32768 fit a float without loss. Tests at
 * another output rate check lengths, or compare with a resampler run on its own.
 */
#include "playback/decode/open_entry.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

extern "C" {
#include <libavformat/version.h>
}

#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "audio_fixtures.h"
#include "playback/ffmpeg/sample_convert.h"

namespace zyv::playback {
namespace {

using testing::TempDir;

// The rate is the output rate and may differ from the file's. A default span means the whole file,
// and the flag handed over is created here and stays false.
base::Result<OpenedTrack> open_local(const std::filesystem::path& p, std::uint32_t rate, Span span = {}) {
    return open_entry(LocalEntry{p}, rate, span, EntryHooks::inert(), std::make_shared<std::atomic<bool>>(false), 30,
                      nullptr);
}

// decode_more appends rather than replaces, so the loop needs no body: the vector grows until a
// call answers false at the track's end.
std::vector<float> decode_all(TrackDecoder& t, std::uint32_t rate) {
    std::vector<float> out;
    while (decode_more(t, rate, out)) {
    }
    return out;
}

TEST(OpenEntry, FailuresNameTheirCause) {
    TempDir dir;
    std::ofstream(dir / "junk.wav") << "this is not audio at all, not even close";
    // A damaged header's rate: resampled to the output it would make
    // millions of frames of every frame.
    testing::write_wav16(dir / "one_hz.wav", std::vector<std::int16_t>(64), 1, 2);
    // 999 Hz is one below the lowest rate accepted; a later test plays a file at 1000 Hz. The 1 Hz
    // file above holds 32 frames, which at 48000 Hz would become 1,536,000.
    testing::write_wav16(dir / "slow.wav", std::vector<std::int16_t>(64), 999, 2);
    testing::write_wav16(dir / "fast.wav", std::vector<std::int16_t>(64), 3000000, 2);
    struct Case {
        QueueEntry entry;
        std::string error_prefix;
    };
    const Case cases[] = {
        {PlaceholderEntry{}, "a placeholder has nothing to open"},
        {LocalEntry{dir / "missing.flac"}, "No such file or directory"},
        {LocalEntry{dir / "junk.wav"}, "probe: "},
        {LocalEntry{dir / "one_hz.wav"}, "unsupported sample rate 1 Hz"},
        {LocalEntry{dir / "slow.wav"}, "unsupported sample rate 999 Hz"},
        {LocalEntry{dir / "fast.wav"}, "unsupported sample rate 3000000 Hz"},
        {PluginEntry{"radio", "42", 0, 0, 0}, "radio: no plugin opener"},
    };
    for (const Case& c : cases) {
        auto r = open_entry(c.entry, 48000, {}, EntryHooks::inert(), std::make_shared<std::atomic<bool>>(false), 30,
                            nullptr);
        ASSERT_FALSE(r);
        // rfind with position 0 matches at the very start or not at all, so this is a prefix test.
        // What follows "probe: " comes from elsewhere and is not pinned down.
        EXPECT_EQ(r.error().message.rfind(c.error_prefix, 0), 0u) << r.error().message;
    }
}

TEST(OpenEntry, MimeTypesToHints) {
    // Case, surrounding blanks and parameters after a semicolon do not count. A type that names no
    // known audio format gives no hint rather than a guess.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"Audio/MPEG; charset=utf-8", "mp3"}, {" audio/aacp ", "aac"}, {"application/ogg", "ogg"},
        {"audio/x-m4a", "m4a"}, {"audio/wave", "wav"}, {"audio/x-flac", "flac"}, {"text/html", std::nullopt},
    };
    for (auto& [mime, ext] : cases) EXPECT_EQ(mime_to_extension(mime), ext) << mime;
}

// FFmpeg and the libraries it pulls in are opened by the first track, not at
// the program's start (in a process of its own, so no other test has opened
// a track before).
TEST(Decoder, FFmpegIsOpenedByTheFirstTrackNotBefore) {
    // The threadsafe style runs the test binary afresh for the child instead of carrying on from a
    // fork, so libraries loaded by earlier tests are not already there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const std::string avformat =
                "libavformat.so." + std::to_string(LIBAVFORMAT_VERSION_MAJOR);
            const bool before = dlopen(avformat.c_str(), RTLD_LAZY | RTLD_NOLOAD) != nullptr;
            TempDir dir;
            testing::write_wav16(dir / "a.wav", testing::test_signal(4000), 44100, 2);
            const bool opened = bool(open_local(dir / "a.wav", 44100));
            const bool after = dlopen(avformat.c_str(), RTLD_LAZY | RTLD_NOLOAD) != nullptr;
            std::fprintf(stderr, "before %d opened %d after %d\n", before, opened, after);
            std::exit(!before && opened && after ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "before 0 opened 1 after 1");
}

// Every layout FFmpeg's decoders hand out, packed and planar, as
// interleaved floats.
TEST(Decoder, EverySampleLayoutBecomesInterleavedFloats) {
    // Two channels, two frames: left 0.5 then -0.5, right -0.25 then 0.25.
    const std::vector<float> want = {0.5f, -0.25f, -0.5f, 0.25f};
    // Takes the samples in time order, left before right in each frame, and stores them in that
    // order. The sample type follows from the first argument.
    auto packed = [](auto l0, auto r0, auto l1, auto r1) {
        using T = decltype(l0);
        std::vector<std::uint8_t> bytes(4 * sizeof(T));
        const T v[] = {l0, r0, l1, r1};
        std::memcpy(bytes.data(), v, sizeof v);
        return bytes;
    };
    // Takes the same argument order as the packed helper but stores both left samples first. The
    // right channel therefore starts after two samples: 2, 4, 8 or 16 bytes in, which is the plane
    // value in the table.
    auto planar = [](auto l0, auto r0, auto l1, auto r1) {
        using T = decltype(l0);
        std::vector<std::uint8_t> bytes(4 * sizeof(T));
        const T v[] = {l0, l1, r0, r1};
        std::memcpy(bytes.data(), v, sizeof v);
        return bytes;
    };
    struct Case {
        AVSampleFormat format;
        std::vector<std::uint8_t> bytes;
        std::size_t plane;  // bytes from the first channel's plane to the second's; 0 packed
    };
    // Each row spells the same four values in its own format. Unsigned bytes are centred on 128,
    // so 192 is 64 / 128 = 0.5 and 96 is -0.25; for signed integers 0.5 is a quarter of the whole
    // range, such as 16384 of 32768. All four are exact in a float, so equality can be asked for.
    const Case cases[] = {
        {AV_SAMPLE_FMT_U8,
         packed(std::uint8_t(192), std::uint8_t(96), std::uint8_t(64), std::uint8_t(160)), 0},
        {AV_SAMPLE_FMT_U8P,
         planar(std::uint8_t(192), std::uint8_t(96), std::uint8_t(64), std::uint8_t(160)), 2},
        {AV_SAMPLE_FMT_S16,
         packed(std::int16_t(16384), std::int16_t(-8192), std::int16_t(-16384), std::int16_t(8192)),
         0},
        {AV_SAMPLE_FMT_S16P,
         planar(std::int16_t(16384), std::int16_t(-8192), std::int16_t(-16384), std::int16_t(8192)),
         4},
        {AV_SAMPLE_FMT_S32,
         packed(std::int32_t(1) << 30, -(std::int32_t(1) << 29), -(std::int32_t(1) << 30),
                std::int32_t(1) << 29),
         0},
        {AV_SAMPLE_FMT_S32P,
         planar(std::int32_t(1) << 30, -(std::int32_t(1) << 29), -(std::int32_t(1) << 30),
                std::int32_t(1) << 29),
         8},
        {AV_SAMPLE_FMT_S64,
         packed(std::int64_t(1) << 62, -(std::int64_t(1) << 61), -(std::int64_t(1) << 62),
                std::int64_t(1) << 61),
         0},
        {AV_SAMPLE_FMT_S64P,
         planar(std::int64_t(1) << 62, -(std::int64_t(1) << 61), -(std::int64_t(1) << 62),
                std::int64_t(1) << 61),
         16},
        {AV_SAMPLE_FMT_FLT, packed(0.5f, -0.25f, -0.5f, 0.25f), 0},
        {AV_SAMPLE_FMT_FLTP, planar(0.5f, -0.25f, -0.5f, 0.25f), 8},
        {AV_SAMPLE_FMT_DBL, packed(0.5, -0.25, -0.5, 0.25), 0},
        {AV_SAMPLE_FMT_DBLP, planar(0.5, -0.25, -0.5, 0.25), 16},
    };
    for (const Case& c : cases) {
        // The table is const but the plane pointers are not, so each case works on its own copy of
        // the bytes.
        std::vector<std::uint8_t> bytes = c.bytes;
        // With a plane distance of 0 both pointers name the same buffer, which is how the packed
        // rows pass through the same call.
        std::uint8_t* planes[] = {bytes.data(), bytes.data() + c.plane};
        std::vector<float> out = {9.0f};  // appended after what is there
        ffmpeg::append_interleaved(planes, c.format, 2, 2, out);
        std::vector<float> expected = {9.0f};
        expected.insert(expected.end(), want.begin(), want.end());
        EXPECT_EQ(out, expected) << "format " << int(c.format);
    }
}

TEST(Decoder, WavDecodesBitExactWithLength) {
    TempDir dir;
    auto sig = testing::test_signal(30000);
    testing::write_wav16(dir / "a.wav", sig, 44100, 2);
    auto t = open_local(dir / "a.wav", 44100);
    ASSERT_TRUE(t) << t.error().message;
    EXPECT_TRUE(t->info.frames_known);
    EXPECT_EQ(t->info.frames, 30000u);
    EXPECT_EQ(t->info.channels, 2u);
    // The length in the source and the length in the output agree here because the file is opened
    // at its own rate.
    EXPECT_EQ(t->decoder.total_frames, 30000u);
    EXPECT_EQ(decode_all(t->decoder, 44100), testing::to_float(sig));
}

TEST(Decoder, MonoBecomesTwoEqualChannels) {
    TempDir dir;
    std::vector<std::int16_t> mono(5000);
    // The ramp runs from -17000 to 4999 * 7 - 17000 = 17993, inside the 16-bit range. The
    // subtraction is unsigned and wraps for small i; the cast brings the negative value back.
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = std::int16_t(i * 7 - 17000);
    testing::write_wav16(dir / "m.wav", mono, 22050, 1);
    auto t = open_local(dir / "m.wav", 22050);
    ASSERT_TRUE(t);
    // The info keeps the channel count of the source, while the decoder hands out two floats for
    // each frame.
    EXPECT_EQ(t->info.channels, 1u);
    auto out = decode_all(t->decoder, 22050);
    ASSERT_EQ(out.size(), mono.size() * 2);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        ASSERT_EQ(out[2 * i], float(mono[i]) / 32768.0f);
        ASSERT_EQ(out[2 * i + 1], out[2 * i]);
    }
}

TEST(Decoder, SurroundKeepsTheFirstTwoChannels) {
    TempDir dir;
    std::vector<std::int16_t> six(6 * 2000);
    // Sample f of channel c is c * 1000 + f, so within a frame the six channels differ and a
    // swapped or mixed channel shows up: frame 5 holds 5, 1005, 2005 and so on.
    for (std::size_t i = 0; i < six.size(); ++i) six[i] = std::int16_t((i % 6) * 1000 + i / 6);
    testing::write_wav16(dir / "s.wav", six, 48000, 6);
    auto t = open_local(dir / "s.wav", 48000);
    ASSERT_TRUE(t);
    auto out = decode_all(t->decoder, 48000);
    // 2000 frames of two samples each. The four other channels are dropped, not mixed in, as the
    // exact comparison below shows.
    ASSERT_EQ(out.size(), 4000u);
    for (std::size_t f = 0; f < 2000; ++f) {
        ASSERT_EQ(out[2 * f], float(six[6 * f]) / 32768.0f);
        ASSERT_EQ(out[2 * f + 1], float(six[6 * f + 1]) / 32768.0f);
    }
}

TEST(Decoder, SpansCutExactly) {
    TempDir dir;
    auto sig = testing::test_signal(44100 * 3);
    testing::write_wav16(dir / "c.wav", sig, 44100, 2);
    auto all = testing::to_float(sig);
    struct Case {
        Span span;
        std::size_t first, count;
    };
    // A span lists its kind, then its end, then its start, in milliseconds. The first runs from
    // 1000 to 2000 ms; the second ignores its end and runs to the end of the file, 132300 - 110250
    // = 22050 frames. In the third both bounds round down: 1 ms is 44.1 and becomes 44, 1234 ms is
    // 54419.4 and becomes 54419.
    const Case cases[] = {
        {Span{Span::Between, 2000, 1000}, 44100, 44100},
        {Span{Span::FromStart, 0, 2500}, 110250, 22050},
        {Span{Span::Between, 1234, 1}, 44, 54419 - 44},
    };
    for (const Case& c : cases) {
        auto t = open_local(dir / "c.wav", 44100, c.span);
        ASSERT_TRUE(t) << t.error().message;
        // The length reported is that of the cut, not of the file it is cut from.
        EXPECT_EQ(t->info.frames, c.count);
        auto out = decode_all(t->decoder, 44100);
        ASSERT_EQ(out.size(), c.count * 2) << c.span.start_ms;
        EXPECT_TRUE(std::equal(out.begin(), out.end(), all.begin() + std::ptrdiff_t(c.first * 2)));
        // The pull after the span's end answers false at once.
        std::vector<float> more;
        EXPECT_FALSE(decode_more(t->decoder, 44100, more));
        EXPECT_TRUE(more.empty());
    }
}

TEST(Decoder, SpanLengthAtAnotherOutputRate) {
    TempDir dir;
    testing::write_wav16(dir / "long.wav", std::vector<std::int16_t>(44100 * 2 * 75), 44100, 2);
    auto t = open_local(dir / "long.wav", 48000, Span{Span::Between, 70000, 10000});
    ASSERT_TRUE(t);
    // The span runs from 10 to 70 seconds of a 75-second file. The info counts its 60 seconds in
    // source frames, 60 * 44100, while the decoder's total counts output frames, 60 * 48000.
    EXPECT_EQ(t->info.frames, 2646000u);
    EXPECT_DOUBLE_EQ(t->info.duration, 60.0);
    EXPECT_EQ(t->decoder.total_frames, 2880000u);
}

TEST(Decoder, TheLowestUsableRateStillPlaysAtTheOutputRate) {
    TempDir dir;
    // 4000 interleaved samples are 2000 frames, two seconds at 1000 Hz. Each becomes 48 output
    // frames, hence 96000, and an exact count means the end of the resampled signal is not lost.
    testing::write_wav16(dir / "low.wav", std::vector<std::int16_t>(1000 * 2 * 2, 1000), 1000, 2);
    auto t = open_local(dir / "low.wav", 48000);
    ASSERT_TRUE(t) << t.error().message;
    EXPECT_EQ(decode_all(t->decoder, 48000).size(), 2u * 96000);
}

TEST(Decoder, SeekClampsBeforeTheEndAndReportsTheLanding) {
    TempDir dir;
    auto sig = testing::test_signal(44100 * 4);
    testing::write_wav16(dir / "k.wav", sig, 44100, 2);
    auto t = open_local(dir / "k.wav", 44100);
    ASSERT_TRUE(t);
    // A target far past the end is taken to a tenth of a second before it, 3.9 of 4 seconds, so
    // that there is still something left to play.
    auto landed = seek_track(t->decoder, 500);
    ASSERT_TRUE(landed);
    EXPECT_NEAR(*landed, 3.9, 0.001);
    auto at = seek_track(t->decoder, 1.0);
    ASSERT_TRUE(at);
    std::vector<float> out;
    decode_more(t->decoder, 44100, out);
    auto all = testing::to_float(sig);
    // Counted from the landing the seek reported, not from the 1.0 asked for. Doubling the frame
    // number keeps the index on a left sample.
    std::size_t from = std::size_t(std::llround(*at * 44100)) * 2;
    ASSERT_GE(out.size(), 2u);
    EXPECT_TRUE(std::equal(out.begin(), out.end(), all.begin() + std::ptrdiff_t(from)));
    // frames_out is a position in the track, not a count since the seek: it is the landing frame
    // plus the frames just pulled.
    EXPECT_EQ(t->decoder.frames_out, std::uint64_t(std::llround(*at * 44100)) + out.size() / 2);
}

// FLAC seeks land on the frame holding the target (4096 samples here), up
// to a tenth of a second early: play resumes at the target itself.
TEST(Decoder, ASeekPlaysFromItsTargetNotFromThePacketBeforeIt) {
    TempDir dir;
    auto sig = testing::test_signal(44100 * 4);
    testing::write_wav16(dir / "s.wav", sig, 44100, 2);
    // The block size is set so that the targets fall inside a block. 2.3 s is frame 101430, in the
    // block starting at 98304, so 3126 decoded frames have to be thrown away before the first is
    // handed out.
    ASSERT_TRUE(testing::run_tool({"ffmpeg", "-v", "quiet", "-y", "-i", (dir / "s.wav").string(),
                                   "-frame_size", "4096", (dir / "s.flac").string()}));
    auto t = open_local(dir / "s.flac", 44100);
    ASSERT_TRUE(t);
    const auto all = testing::to_float(sig);
    // The targets jump forwards and backwards on one decoder, so samples left over from an earlier
    // position would spoil the next comparison.
    for (double target : {2.3, 0.5, 3.05, 1.0}) {
        auto at = seek_track(t->decoder, target);
        ASSERT_TRUE(at) << target;
        EXPECT_NEAR(*at, target, 1.0 / 44100) << target;
        std::vector<float> out;
        ASSERT_TRUE(decode_more(t->decoder, 44100, out));
        ASSERT_GE(out.size(), 2u);
        const auto from = std::size_t(std::llround(target * 44100)) * 2;
        // Checked before the comparison, which would otherwise read past the end of the reference.
        ASSERT_LE(from + out.size(), all.size());
        EXPECT_TRUE(std::equal(out.begin(), out.end(), all.begin() + std::ptrdiff_t(from))) << target;
        EXPECT_EQ(t->decoder.frames_out, std::uint64_t(std::llround(target * 44100)) + out.size() / 2);
    }
}

TEST(Decoder, UnusableSeekTargetsGoToTheStart) {
    TempDir dir;
    auto sig = testing::test_signal(8000);
    testing::write_wav16(dir / "z.wav", sig, 8000, 2);
    auto t = open_local(dir / "z.wav", 8000);
    ASSERT_TRUE(t);
    // A negative, undefined or infinite target goes to the start. This differs from a finite one
    // beyond the end, which is held just before the end.
    for (double x : {-3.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        std::vector<float> skip;
        // Moves the decoder off the start first; otherwise a seek that did nothing would pass.
        decode_more(t->decoder, 8000, skip);
        auto at = seek_source(t->decoder, x);
        ASSERT_TRUE(at) << x;
        EXPECT_EQ(*at, 0.0) << x;
        std::vector<float> out;
        decode_more(t->decoder, 8000, out);
        auto all = testing::to_float(sig);
        EXPECT_TRUE(std::equal(out.begin(), out.end(), all.begin())) << x;
    }
}

TEST(Decoder, GainScalesOnlyTheNewSamples) {
    TempDir dir;
    auto sig = testing::test_signal(8000);
    testing::write_wav16(dir / "g.wav", sig, 8000, 2);
    auto t = open_local(dir / "g.wav", 8000);
    ASSERT_TRUE(t);
    t->decoder.gain = 0.5f;
    // Two samples are already in the vector. They must keep their value, and the decoded ones
    // start at index 2, which is why the reference is read at i - 2.
    std::vector<float> out = {1.0f, 1.0f};
    decode_more(t->decoder, 8000, out);
    EXPECT_EQ(out[0], 1.0f);
    auto all = testing::to_float(sig);
    for (std::size_t i = 2; i < out.size(); ++i) ASSERT_EQ(out[i], all[i - 2] * 0.5f);
}

TEST(Decoder, FlacAndResampledFlac) {
    TempDir dir;
    auto sig = testing::test_signal(20000);
    testing::write_wav16(dir / "f.wav", sig, 44100, 2);
    ASSERT_TRUE(testing::run_tool({"flac", "-s", "-f", "-o", (dir / "f.flac").string(), (dir / "f.wav").string()}));
    auto t = open_local(dir / "f.flac", 44100);
    ASSERT_TRUE(t) << t.error().message;
    EXPECT_EQ(decode_all(t->decoder, 44100), testing::to_float(sig));
    auto r = open_local(dir / "f.flac", 48000);
    ASSERT_TRUE(r);
    auto out = decode_all(r->decoder, 48000);
    // The reference is the same resampler given the whole signal in one push and then flushed.
    // Equality shows that the sizes in which the decoder feeds it make no difference.
    Resampler alone(44100, 48000);
    std::vector<float> want;
    auto f = testing::to_float(sig);
    alone.push(f.data(), f.size(), want);
    alone.flush(want);
    // The length is rounded to the nearest frame by adding half the divisor: 20000 * 48000 / 44100
    // is 21768.7 and becomes 21769.
    EXPECT_EQ(out.size(), ((20000u * 48000 + 22050) / 44100) * 2);
    EXPECT_EQ(out, want);
}

TEST(Decoder, OpusHonoursPreSkip) {
    TempDir dir;
    std::vector<std::int16_t> mono(48000);
    // Opus is lossy, so the test compares the number of samples and not their values.
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = std::int16_t(8000 * std::sin(i * 0.05));
    testing::write_wav16(dir / "o.wav", mono, 48000, 1);
    ASSERT_TRUE(testing::run_tool({"opusenc", "--quiet", (dir / "o.wav").string(), (dir / "o.opus").string()}));
    auto t = open_local(dir / "o.opus", 48000);
    ASSERT_TRUE(t) << t.error().message;
    EXPECT_EQ(t->info.channels, 1u);
    auto out = decode_all(t->decoder, 48000);
    // Pre-skip and end trim taken off: exactly the encoded length comes back.
    EXPECT_EQ(out.size(), 48000u * 2);
}

}  // namespace
}  // namespace zyv::playback
