// Preset thumbnails on our own tiny presets: PNGs of the right size, markers
// for presets that fail, what survives a restart, renderers that cannot
// start or die on the way, and the test sound.

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <thread>

#include "base/hash.h"
#include "milkdrop/host.h"
#include "milkdrop/presets.h"
#include "milkdrop/scratch.h"
#include "milkdrop/thumbs.h"

namespace zyv::milkdrop {
namespace {

using testing::Scratch;

// Overrides just the two waits, so the remaining options stay at their defaults.
ThumbOptions quick() {
    ThumbOptions o;
    o.idle = std::chrono::milliseconds(300);
    o.hold = std::chrono::milliseconds(300);
    return o;
}

// Opens in binary so PNG bytes arrive unaltered. A file that cannot be opened yields an empty
// string, which then fails the caller's comparison.
std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Waits (in steps, on the generator's own counter) for `n` presets settled.
void wait_revision(PresetThumbs& t, std::uint64_t n) {
    while (t.thumbs_revision() < n) std::this_thread::sleep_for(std::chrono::milliseconds(20));
}
// Polls until no worker is left running, so that a later look at the thumbs folder cannot race
// with a worker still writing there.
void wait_idle(PresetThumbs& t) {
    while (t.running() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

// Reads a big-endian number, the byte order PNG uses. Going through uint8_t first stops a byte
// above 0x7f from being sign-extended into the upper bits. Bytes 00 00 01 00 give 256. The caller
// makes sure that at + 3 lies inside the string.
std::uint32_t be32(const std::string& s, std::size_t at) {
    auto b = [&](std::size_t i) { return std::uint32_t(std::uint8_t(s[at + i])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

class Thumbs : public ::testing::Test {
protected:
    void SetUp() override {
        // The host program is set outside the fixture object, and one test below points it at a
        // path that does not exist, so it is set again before each test.
        testing::set_host_program(ZYV_MILKDROP_HOST);
        border_ = scratch_.write("presets/border.milk", testing::kBorderPreset);
        square_ = scratch_.write("presets/square.milk", testing::kHighSquarePreset);
        // Composed but never written, so loading it has to fail.
        gone_ = scratch_ / "presets/gone.milk";
    }
    // A member, so it outlives the generators, which are locals of the test bodies: they are gone
    // before the folder is removed.
    Scratch scratch_;
    fs::path border_, square_, gone_;
};

TEST_F(Thumbs, FileNamesAreTheFnvOfThePath) {
    auto t = PresetThumbs::create(scratch_ / "md", quick());
    fs::path png = t->png_path(border_);
    EXPECT_EQ(png.parent_path(), scratch_ / "md/thumbs");
    // Sixteen hex digits with leading zeros kept, as in the name starting with 07 below.
    EXPECT_EQ(png.filename().string(), fmt::format("{:016x}.png", base::fnv1a64(border_.string())));
    EXPECT_EQ(t->png_path(border_), PresetThumbs::create(scratch_ / "md")->png_path(border_));
    EXPECT_NE(t->png_path(border_), t->png_path(square_));
    // A literal name, because the check against base::fnv1a64 would still pass if that function
    // itself changed, while thumbnails already on disk would no longer be found.
    EXPECT_EQ(PresetThumbs::create(scratch_ / "md")->png_path("/a").filename(), "07d66707b49cd92d.png");
}

TEST_F(Thumbs, PicturesFailuresMarkersAndARestart) {
    fs::path md = scratch_ / "md";
    {
        auto t = PresetThumbs::create(md, quick());
        EXPECT_EQ(t->thumb_state(border_), ThumbState(ThumbMissing{}));
        t->request_thumbs({border_, gone_, square_});
        // A failure counts as settled too: two pictures and one failure make three.
        wait_revision(*t, 3);
        for (const auto& p : {border_, square_}) {
            ASSERT_EQ(t->thumb_state(p), ThumbState(ThumbReady{t->png_path(p)})) << p;
            std::string png = read(t->png_path(p));
            // 33 bytes are the 8-byte signature plus the whole IHDR chunk (4 length, 4 type, 13
            // data, 4 checksum). Width therefore sits at 16, height at 20, bit depth at 24 and
            // colour type at 25, and the reads below stay in bounds.
            ASSERT_GT(png.size(), 33u);
            EXPECT_EQ(png.substr(1, 3), "PNG");
            EXPECT_EQ(be32(png, 16), 256u);
            EXPECT_EQ(be32(png, 20), 144u);
            EXPECT_EQ(png[24], 8) << "8 bits a channel";
            EXPECT_EQ(png[25], 6) << "RGBA";
        }
        EXPECT_EQ(t->thumb_state(gone_), ThumbState(ThumbFailed{"libprojectM could not load this preset"}));
        fs::path marker = t->png_path(gone_).replace_extension("failed");
        EXPECT_EQ(read(marker), "libprojectM could not load this preset");
        // No partly written picture may remain beside the finished one.
        EXPECT_FALSE(fs::exists(fs::path(t->png_path(border_)).replace_extension("png.part")));
        EXPECT_LE(t->spawned(), 2u) << "at most two workers start on a request";
        wait_idle(*t);
    }
    // A new generator (a restart) answers from disk, without rendering.
    auto again = PresetThumbs::create(md, quick());
    EXPECT_EQ(again->thumb_state(gone_), ThumbState(ThumbFailed{"libprojectM could not load this preset"}));
    EXPECT_EQ(again->thumb_state(border_), ThumbState(ThumbReady{again->png_path(border_)}));
    again->request_thumbs({border_, square_, gone_});
    EXPECT_EQ(again->spawned(), 0u) << "nothing needs a picture";
    EXPECT_EQ(again->queued(), 0u);
    // Forgetting has to clear both the remembered state and the marker on disk; a marker left
    // behind would bring the failure back at the next start.
    again->forget_thumb_failure(gone_);
    EXPECT_EQ(again->thumb_state(gone_), ThumbState(ThumbMissing{}));
    EXPECT_FALSE(fs::exists(fs::path(again->png_path(gone_)).replace_extension("failed")));
}

TEST_F(Thumbs, NoRendererMeansFailedInMemoryOnly) {
    fs::path md = scratch_ / "md";
    ThumbOptions o = quick();
    testing::set_host_program("/nonexistent/zyv-milkdrop-host");
    {
        auto t = PresetThumbs::create(md, o);
        t->request_thumbs({border_, square_});
        // Polls the states rather than the revision, which stays at 0 when no renderer starts, so
        // wait_revision would never return here.
        while (!std::holds_alternative<ThumbFailed>(t->thumb_state(square_)) ||
               !std::holds_alternative<ThumbFailed>(t->thumb_state(border_)))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(t->thumb_state(border_), ThumbState(ThumbFailed{kSpawnFailedText}));
        EXPECT_EQ(t->thumbs_revision(), 0u);
        wait_idle(*t);
        // With an error code, a missing folder gives an empty loop instead of an exception, so "no
        // folder" passes as well as "empty folder".
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(md / "thumbs", ec)) ADD_FAILURE() << "left " << e.path();
    }
    testing::set_host_program(ZYV_MILKDROP_HOST);
    auto again = PresetThumbs::create(md, o);
    // The failure was not the preset's own, so a new generator must see it as missing and free to
    // be requested again.
    EXPECT_EQ(again->thumb_state(border_), ThumbState(ThumbMissing{}));
}

TEST_F(Thumbs, AHostThatDiesCostsOnlyThePresetInHand) {
    std::vector<fs::path> presets;
    for (int i = 0; i < 5; ++i)
        presets.push_back(scratch_.write("presets/p" + std::to_string(i) + ".milk", testing::kBorderPreset));
    auto t = PresetThumbs::create(scratch_ / "md", quick());
    // One worker with a host; the second request adds a worker that waits
    // 450 ms before its first preset, so right after it only one host runs.
    t->request_thumbs({presets[0]});
    // The first preset is settled before the second request, which leaves four to render; 1 + 4
    // reaches the five awaited after the kill.
    wait_revision(*t, 1);
    t->request_thumbs(presets);
    int killed = 0;
    for (const auto& e : fs::directory_iterator("/proc")) {
        std::error_code ec;
        // Goes by the exe link because the kernel cuts the name in stat to 15 characters and this
        // one has 17. Entries of /proc that are not processes have no such link and are skipped
        // through ec.
        if (fs::read_symlink(e.path() / "exe", ec).filename() != "zyv-milkdrop-host" || ec) continue;
        std::ifstream stat(e.path() / "stat");
        std::string pid, comm, state, ppid;
        stat >> pid >> comm >> state >> ppid;
        // Matching the parent keeps hosts belonging to another test run alive. The count rises
        // only when the signal was delivered.
        if (ppid == std::to_string(::getpid())) killed += ::kill(std::stoi(pid), SIGKILL) == 0;
    }
    ASSERT_EQ(killed, 1);
    wait_revision(*t, presets.size());
    int failed = 0;
    for (const auto& p : presets) {
        ThumbState s = t->thumb_state(p);
        if (auto* f = std::get_if<ThumbFailed>(&s)) {
            ++failed;
            EXPECT_EQ(f->reason, "the Milkdrop host stopped unexpectedly (signal 9, Killed)");
            // Unlike a renderer that cannot start, a host dying on a preset does leave a marker.
            EXPECT_EQ(read(fs::path(t->png_path(p)).replace_extension("failed")), f->reason);
        } else {
            EXPECT_TRUE(std::holds_alternative<ThumbReady>(s)) << p;
        }
    }
    EXPECT_EQ(failed, 1) << "only the preset in hand; the worker goes on with a new host";
    wait_idle(*t);
}

TEST(ThumbSound, ToneSwellsOnTheBeat) {
    double phase = 0, beat = 0;
    // Interleaved stereo: 1920 floats are 960 frames, which move the beat by 960 / 24000 = 0.04.
    std::vector<float> block(1920);
    thumb_test_sound(block.data(), phase, beat);
    EXPECT_NEAR(beat, 960.0 / 24000.0, 1e-12);
    EXPECT_NEAR(phase, std::fmod(960 * 0.02, 6.283185307179586), 1e-9);
    EXPECT_FLOAT_EQ(block[0], block[1]) << "left and right alike";
    // Phase and beat advance before the first sample is made, hence sin(0.02) and 1/24000 rather
    // than zeros.
    EXPECT_NEAR(block[0], 0.6 * std::sin(0.02) * (0.35 + 0.65 * std::pow(1 - 1.0 / 24000, 4)), 1e-6);
    float peak = 0;
    for (float v : block) peak = std::max(peak, std::abs(v));
    EXPECT_LE(peak, 0.6f);
    // The sine first crests near frame 79, where the beat is about 0.003 and the swell still about
    // 0.99, giving roughly 0.59.
    EXPECT_GT(peak, 0.5f);
}

TEST(ThumbPauses, WorkersStartSpreadOut) {
    // The pauses are 0, 1/2, 1/4 and 3/4 of 900 ms, so each start falls midway in a widest gap
    // left by the earlier ones; the fifth begins the cycle again.
    EXPECT_EQ(PresetThumbs::start_pause(0).count(), 0);
    EXPECT_EQ(PresetThumbs::start_pause(1).count(), 450);
    EXPECT_EQ(PresetThumbs::start_pause(2).count(), 225);
    EXPECT_EQ(PresetThumbs::start_pause(3).count(), 675);
    EXPECT_EQ(PresetThumbs::start_pause(4).count(), 0);
}

}  // namespace
}  // namespace zyv::milkdrop

namespace zyv::milkdrop {
namespace {

// The distribution's preset pack, read where it is installed (not copied).
TEST(ThumbsOnThePresetPack, ScanAndTwentyThumbnails) {
    fs::path pack = fs::path(ZYV_PROJECTM_DATADIR) / "presets";
    std::error_code ec;
    if (!fs::is_directory(pack, ec)) GTEST_SKIP() << "no preset pack installed";
    PresetLibrary lib = scan_preset_library({pack}, std::nullopt);
    EXPECT_GT(lib.presets.size(), 1000u);
    EXPECT_TRUE(std::is_sorted(lib.presets.begin(), lib.presets.end()));
    testing::Scratch scratch;
    testing::set_host_program(ZYV_MILKDROP_HOST);
    ThumbOptions o;
    o.idle = std::chrono::milliseconds(300);
    auto t = PresetThumbs::create(scratch / "md", o);
    // Twenty spread over the pack.
    std::vector<fs::path> some;
    // Multiplying before dividing spreads the remainder: 1050 presets give indexes 0, 52, 105 and
    // so on up to 997.
    for (std::size_t i = 0; i < 20; ++i) some.push_back(lib.presets[i * lib.presets.size() / 20]);
    t->request_thumbs(some);
    while (t->thumbs_revision() < some.size()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    int ready = 0;
    for (const auto& p : some) {
        ThumbState s = t->thumb_state(p);
        if (std::holds_alternative<ThumbReady>(s)) {
            ++ready;
            EXPECT_GT(fs::file_size(t->png_path(p)), 100u);
        } else {
            // A preset from the pack may fail, but it must be settled and say why.
            ASSERT_TRUE(std::holds_alternative<ThumbFailed>(s)) << p;
            EXPECT_FALSE(std::get<ThumbFailed>(s).reason.empty());
        }
    }
    // Leaves room for up to five of the twenty to fail.
    EXPECT_GE(ready, 15);
    while (t->running() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

}  // namespace
}  // namespace zyv::milkdrop
