// The convolver made from saved values, the names files are read under, the
// capture's fallback title and the pulse curve.

#include <gtest/gtest.h>

#include <fstream>
#include <future>

#include "library/support/temp_dir.h"
#include "playback/dsp/impulse_response.h"
#include "services/player/eq_control.h"
#include "services/player/player_helpers.h"

namespace zyv::services {
namespace {

using library::testing_support::TempDir;

// A 16-bit stereo RIFF/WAVE response of four frames.
void write_wav(const std::filesystem::path& path) {
    // Puts the lowest byte first, the order RIFF fields use, whatever the machine's own order:
    // 48000 is 0xBB80 and comes out as 80 BB 00 00.
    auto le = [](std::string& out, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
    };
    std::string data;
    // Eight samples over two channels are the four frames. Only the very first, on the first
    // channel, is not zero: 0x4000 is half of full scale, so the response is a single impulse.
    for (int i = 0; i < 8; ++i) le(data, i == 0 ? 0x4000 : 0, 2);
    std::string wav = "RIFF";
    // A RIFF size leaves out the first eight bytes of the file. Here 4 for "WAVE", 24 for the fmt
    // chunk and 8 for the data header make 36, and the 16 bytes of samples bring it to 52.
    le(wav, std::uint32_t(36 + data.size()), 4);
    wav += "WAVEfmt ";
    le(wav, 16, 4);
    le(wav, 1, 2);          // PCM
    le(wav, 2, 2);          // channels
    le(wav, 48000, 4);      // rate
    le(wav, 48000 * 4, 4);  // bytes per second
    le(wav, 4, 2);          // block
    le(wav, 16, 2);         // bits
    wav += "data";
    le(wav, std::uint32_t(data.size()), 4);
    wav += data;
    // The stream is a temporary, so the file is flushed and closed when this statement ends and
    // can be read as soon as the function returns.
    std::ofstream(path, std::ios::binary) << wav;
}

TEST(ImpulseResponseName, TheLastComponentOrIrWav) {
    // Trailing slashes and "." components are dropped before the name is taken. A path that ends
    // in ".." or has no name at all gets the fallback, and so does a name that is not valid UTF-8,
    // which the byte 0xFF never is.
    const std::pair<const char*, const char*> cases[] = {
        {"/irs/Room One.wav", "Room One.wav"},
        {"/irs/room.wav/", "room.wav"},
        {"/irs/room.wav/./.", "room.wav"},
        {"room", "room"},
        {"/irs/..", "ir.wav"},
        {"/", "ir.wav"},
        {"", "ir.wav"},
        {"/irs/\xff.wav", "ir.wav"},
    };
    for (const auto& [path, want] : cases) EXPECT_EQ(impulse_response_name(path), want) << path;
}

TEST(ConvolverFromSettings, BuiltInProfileFirstThenTheFile) {
    TempDir dir;
    write_wav(dir / "room.wav");
    // A readable response under a name that is not UTF-8: it has to load all the same, and only
    // its shown name falls back.
    write_wav(dir / "\xfe.wav");
    std::ofstream(dir / "notes.txt") << "not a response";
    std::filesystem::create_directory(dir / "folder.wav");

    core::ConvolverSettings none;
    EXPECT_FALSE(convolver_from_settings(none)->active_virtualizer());

    // A built-in profile is used and the (missing) file never matters.
    core::ConvolverSettings builtin;
    builtin.profile = core::BuiltinHesuviProfile::razer;
    builtin.ir_path = (dir / "missing.wav").string();
    const auto from_profile = convolver_from_settings(builtin)->active_virtualizer();
    ASSERT_TRUE(from_profile);
    EXPECT_EQ(from_profile->name,
              playback::builtin_profile_ir(playback::BuiltinHesuviProfile::Razer)->name);

    // A file that is absent, a directory and a file that is not RIFF end alike: a convolver still
    // comes back, and it has no active response.
    for (const char* bad : {"missing.wav", "folder.wav", "notes.txt"}) {
        core::ConvolverSettings cv;
        cv.ir_path = (dir / bad).string();
        EXPECT_FALSE(convolver_from_settings(cv)->active_virtualizer()) << bad;
    }
    const std::pair<const char*, const char*> files[] = {{"room.wav", "room.wav"},
                                                         {"\xfe.wav", "ir.wav"}};
    for (const auto& [file, name] : files) {
        core::ConvolverSettings cv;
        cv.ir_path = (dir / file).string();
        const auto ir = convolver_from_settings(cv)->active_virtualizer();
        ASSERT_TRUE(ir) << file;
        EXPECT_EQ(ir->name, name);
    }
}

TEST(SharedConvolver, OneInstanceForEveryThread) {
    // The async policy forces a thread for each call. The default policy may put the call off
    // until get() and run it on this thread, which would test nothing.
    auto a = std::async(std::launch::async, [] { return convolver_shared(); });
    auto b = std::async(std::launch::async, [] { return convolver_shared(); });
    const auto first = a.get();
    // Without this check two empty results would compare equal below and pass.
    EXPECT_TRUE(first);
    EXPECT_EQ(first, b.get());
    EXPECT_EQ(first, convolver_shared());
}

TEST(CaptureFallbackTitle, LocalFileNamesOnly) {
    // The source has to be exactly "local", case included. The literal with \xff is split because
    // a hex escape would take the following b as one more digit. The expected bytes EF BF BD are
    // U+FFFD, put in place of the invalid byte.
    const std::pair<ItemKey, const char*> cases[] = {
        {{"/music/a/One Song.flac", "local", 0}, "One Song.flac"},
        {{"/music/a/cue.flac", "local", 3}, "cue.flac"},
        {{"/music/a/\xff"
          "b.flac",
          "local", 0},
         "\xEF\xBF\xBD"
         "b.flac"},
        {{"http://radio.example/live", "radio", 0}, "Unknown Track"},
        {{"song-1", "subsonic:home", 0}, "Unknown Track"},
        {{"k", "plugin:x", 0}, "Unknown Track"},
        {{"/music/a.flac", "Local", 0}, "Unknown Track"},
        {{"/", "local", 0}, "Unknown Track"},
    };
    for (const auto& [entry, want] : cases)
        EXPECT_EQ(capture_fallback_title(entry), want) << entry.path;
}

TEST(PulseEasing, OneRiseAndFallPerPeriod) {
    const std::pair<float, float> cases[] = {
        {0.0f, 0.0f}, {0.25f, 0.5f}, {0.5f, 1.0f}, {0.75f, 0.5f}, {1.0f, 0.0f}};
    for (const auto& [t, want] : cases) EXPECT_NEAR(pulse_easing(t), want, 1e-6f) << t;
    // The five points alone would also fit a straight rise and fall, which gives 0.02 here. A
    // raised cosine through the same points gives about 0.001.
    EXPECT_LT(pulse_easing(0.01f), 0.01f);  // flat at the start
}

}  // namespace
}  // namespace zyv::services
