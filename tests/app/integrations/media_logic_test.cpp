// What media requests become, when publishing sends a status, the shown
// title, and the one art file.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/integrations/media_controls/media_command.h"
#include "app/integrations/media_controls/now_playing_file.h"
#include "app/integrations/media_controls/publish_gate.h"
#include "playback/audio_fixtures.h"

namespace zyv::integrations::media_controls {
namespace {

using namespace std::chrono_literals;
using K = MediaEventKind;
using T = MediaCommandTag;

// Seek and SetPosition carry microseconds and the commands carry seconds, so -10'000'000 becomes
// -10.0. A Step has no distance of its own: it is a fixed 5 seconds whose sign comes from the
// flag. Volume and OpenUri are recognised requests that yield no command.
TEST(MediaCommands, EachRequestBecomesItsCommandOrNothing) {
    struct Case {
        MediaEvent event;
        std::optional<MediaCommand> command;
    };
    const Case cases[] = {
        {{K::Play}, MediaCommand{T::Play}},
        {{K::Pause}, MediaCommand{T::Pause}},
        {{K::PlayPause}, MediaCommand{T::Toggle}},
        {{K::Next}, MediaCommand{T::Next}},
        {{K::Previous}, MediaCommand{T::Previous}},
        {{K::Stop}, MediaCommand{T::Stop}},
        {{K::Step, 0, true}, MediaCommand{T::SeekBy, 5.0}},
        {{K::Step, 0, false}, MediaCommand{T::SeekBy, -5.0}},
        {{K::Seek, -10'000'000}, MediaCommand{T::SeekBy, -10.0}},
        {{K::Seek, 2'500'000}, MediaCommand{T::SeekBy, 2.5}},
        {{K::SetPosition, 30'000'000}, MediaCommand{T::SeekTo, 30.0}},
        {{K::Volume}, std::nullopt},
        {{K::OpenUri}, std::nullopt},
        {{K::Raise}, MediaCommand{T::Raise}},
        {{K::Quit}, MediaCommand{T::Quit}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(media_event_to_command(c.event), c.command) << int(c.event.kind);
}

// A run of publishes: each step moves the clock, then asks with a state and
// position; `sent` says whether a status goes out and with which jump flag,
// `headroom` how far the position then is from counting as a jump.
struct Step {
    std::chrono::milliseconds after;
    MediaState state;
    double position;
    bool sent;
    // Compared only when a status goes out.
    bool jumped = false;
    // Left empty, the step does not check the headroom.
    std::optional<double> headroom = std::nullopt;
};

// One gate lives through all steps of a run, so what a step expects depends on what the earlier
// ones sent. The clock is made up and moved by hand, so the results do not depend on the speed of
// the machine.
void run(const char* name, std::initializer_list<Step> steps) {
    StatusGate gate;
    auto now = StatusGate::Clock::time_point{} + 1h;
    int i = 0;
    for (const auto& s : steps) {
        now += s.after;
        const auto out = gate.next(s.state, s.position, now);
        EXPECT_EQ(out.has_value(), s.sent) << name << " step " << i;
        // Read after next(), so on a step that sends it shows the headroom measured from the new
        // status.
        if (s.headroom) {
            EXPECT_NEAR(gate.headroom(), *s.headroom, 1e-9) << name << " step " << i;
        }
        if (out) {
            EXPECT_EQ(out->state, s.state) << name << " step " << i;
            EXPECT_EQ(out->jumped, s.jumped) << name << " step " << i;
            // The order of the arguments to std::max matters: with 0.0 first, a NaN position
            // compares false and the result is 0.0. Swapped, it would return the NaN.
            EXPECT_DOUBLE_EQ(out->position,
                             s.state == MediaState::Nothing ? 0 : std::max(0.0, s.position))
                << name << " step " << i;
        }
        ++i;
    }
}

TEST(MediaStatus, SendsOnlyOnStateChangesJumpsOfMoreThanASecondOrWhenForced) {
    using S = MediaState;
    // While playing, the expected position runs with the clock from the last status sent: 5.516
    // seconds after 0.0 it is 5.516, so there is no drift and nothing to send.
    run("steady playback", {{0ms, S::Playing, 0.0, true},
                            {16ms, S::Playing, 0.016, false},
                            {500ms, S::Playing, 0.516, false},
                            {5000ms, S::Playing, 5.516, false}});
    // 100 ms after 10.0 the gate expects 10.1, so 13.1 is 3 seconds off and goes out as a jump.
    // That send becomes the new base, from which 13.2 is exactly on time.
    run("a seek of three seconds", {{0ms, S::Playing, 10.0, true},
                                    {100ms, S::Playing, 13.1, true, true},
                                    {100ms, S::Playing, 13.2, false}});
    // One second after 10.0 the gate expects 11.0. Position 12.0 is off by exactly 1 and stays
    // quiet, since only more than a second counts. As nothing was sent, 13.001 is still measured
    // against 11.0.
    run("a drift of exactly one second", {{0ms, S::Playing, 10.0, true},
                                          {1000ms, S::Playing, 12.0, false},
                                          {0ms, S::Playing, 13.001, true, true}});
    // When paused, the expected position stays at 4.0 however long it lasts. 5.5 is then 1.5
    // seconds away, a seek made during the pause.
    run("paused positions do not advance", {{0ms, S::Paused, 4.0, true},
                                            {3000ms, S::Paused, 4.0, false},
                                            {0ms, S::Paused, 5.5, true, true}});
    // A change of state goes out by itself and is not flagged as a jump when the position fits.
    run("pause then play", {{0ms, S::Playing, 1.0, true},
                            {1000ms, S::Paused, 2.0, true},
                            {2000ms, S::Playing, 2.0, true},
                            {16ms, S::Playing, 2.016, false}});
    // Going from 1.016 expected to 0 is more than a second, yet the change to Nothing is not
    // flagged as a jump.
    run("queue emptied",
        {{0ms, S::Playing, 1.0, true}, {16ms, S::Nothing, 0, true}, {16ms, S::Nothing, 0, false}});
    // A new gate behaves as if Nothing had already been sent.
    run("nothing at first sends nothing", {{0ms, S::Nothing, 0, false}});
    // Headroom is one second less the drift, measured from the last send and not from the last
    // call: two seconds after 10.0 the gate expects 12.0, so 11.7 is 0.3 off and leaves 0.7.
    // Measured from the unsent 11.4 it would have been 0.3.
    run("headroom shrinks with drift either way and is whole after a send",
        {{0ms, S::Playing, 10.0, true, false, 1.0},
         {1000ms, S::Playing, 11.4, false, false, 0.6},
         {1000ms, S::Playing, 11.7, false, false, 0.7},
         {0ms, S::Playing, 13.5, true, true, 1.0},
         {0ms, S::Paused, 13.5, true, false, 1.0},
         {2000ms, S::Paused, 13.8, false, false, 0.7},
         {0ms, S::Nothing, 0, true, false, 1.0}});
    // NaN is sent as 0, and -3.0 also counts as 0, so the second step sees no movement. Taken as
    // it is, -3.0 would be a jump of three seconds.
    run("a bad position counts as 0",
        {{0ms, S::Paused, std::numeric_limits<double>::quiet_NaN(), true},
         {0ms, S::Paused, -3.0, false}});
}

// The mark is used up by the send it forces, so the call after it is quiet again.
TEST(MediaStatus, DirtySendsOnceEvenWhenNothingChanged) {
    StatusGate gate;
    const auto t = StatusGate::Clock::time_point{} + 1h;
    ASSERT_TRUE(gate.next(MediaState::Paused, 3, t));
    EXPECT_FALSE(gate.next(MediaState::Paused, 3, t));
    gate.set_dirty();
    EXPECT_TRUE(gate.next(MediaState::Paused, 3, t));
    EXPECT_FALSE(gate.next(MediaState::Paused, 3, t));
    gate.set_dirty();
    EXPECT_TRUE(gate.next(MediaState::Nothing, 0, t));
}

// The doubled slash disappears when paths are compared by component. The other two fields must be
// equal as well, and two absent identities count as the same.
TEST(MediaIdentity, ComparesPathsByComponent) {
    const MediaIdentity a{"/music/x/a.flac", "local", 0};
    EXPECT_TRUE(same_identity(a, MediaIdentity{"/music//x/a.flac", "local", 0}));
    EXPECT_FALSE(same_identity(a, MediaIdentity{"/music/x/a.flac", "radio", 0}));
    EXPECT_FALSE(same_identity(a, MediaIdentity{"/music/x/a.flac", "local", 1}));
    EXPECT_FALSE(same_identity(a, std::nullopt));
    EXPECT_TRUE(same_identity(std::nullopt, std::nullopt));
}

// Only the last extension is cut, so "01 - Intro.live.flac" keeps its ".live". A track that is not
// local and has no title stays untitled and does not show a piece of its address.
TEST(MediaTitle, RecordTitleElseTheLocalFileNameWithoutItsLastExtension) {
    struct Case {
        const char *title, *source, *path, *shown;
    };
    const Case cases[] = {
        {"Song", "local", "/m/a.flac", "Song"},
        {"", "local", "/m/01 - Intro.live.flac", "01 - Intro.live"},
        {"", "local", "/m/noext", "noext"},
        {"", "subsonic", "/m/track.mp3", ""},
        {"Stream", "radio", "http://x/y.mp3", "Stream"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(media_title(c.title, c.source, c.path), c.shown) << c.path;
}

TEST(NowPlayingArt, NamesTheFileByTheHashOfThePathAndItsType) {
    // Both spellings of the JPEG type give "jpg", and a type that is unknown or empty falls back
    // to "img".
    const std::pair<const char*, const char*> types[] = {
        {"image/jpeg", "jpg"}, {"image/jpg", "jpg"},   {"image/png", "png"},  {"image/gif", "gif"},
        {"image/bmp", "bmp"},  {"image/webp", "webp"}, {"image/tiff", "img"}, {"", "img"}};
    for (auto [mime, ext] : types) EXPECT_EQ(art_extension(mime), ext) << mime;
    // FNV-1a of the empty text is its offset basis; of "a" a known value.
    EXPECT_EQ(art_file_name("", "image/png"), "cbf29ce484222325.png");
    EXPECT_EQ(art_file_name("a", "image/jpeg"), "af63dc4c8601ec8c.jpg");
    // A 64-bit hash in hex takes 16 digits, and ".png" adds 4.
    EXPECT_EQ(art_file_name("x", "image/png").size(), 16u + 4u);
}

TEST(NowPlayingArt, LeavesExactlyTheNewFileInTheFolder) {
    playback::testing::TempDir dir;
    const auto folder = dir.path / "data" / "nowplaying";
    const std::uint8_t png[] = {0x89, 'P', 'N', 'G'};
    // Neither "data" nor "nowplaying" exists yet, so the write has to create both levels.
    auto first = write_now_playing_art(folder, "/m/a.flac", png, "image/png");
    ASSERT_TRUE(first);
    std::filesystem::create_directories(folder / "stale-folder");  // empty: removable
    { std::ofstream(folder / "leftover.tmp") << "x"; }
    // The space and the '#' are in the track's path, which enters the file name only as a hash, so
    // neither reaches the URL.
    auto second = write_now_playing_art(folder, "/m/b flac#1.flac", png, "image/jpeg");
    ASSERT_TRUE(second);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename());
    // The first track's art, the stray file and the empty folder have all gone with the second
    // write.
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0], art_file_name("/m/b flac#1.flac", "image/jpeg"));
    // A file URL, percent-encoded where a path may not stand as it is.
    EXPECT_EQ(*second, "file://" + folder.string() + "/" + names[0]);
    EXPECT_NE(*first, *second);
}

// A plain file stands where a parent folder is needed, so the folder cannot be created. The caller
// gets an empty result and not an exception.
TEST(NowPlayingArt, NoUrlWhenTheFolderCannotBeMade) {
    playback::testing::TempDir dir;
    { std::ofstream(dir.path / "file") << "x"; }
    const std::uint8_t bytes[] = {1, 2, 3};
    EXPECT_FALSE(
        write_now_playing_art(dir.path / "file" / "nowplaying", "/m/a", bytes, "image/png"));
}

}  // namespace
}  // namespace zyv::integrations::media_controls
