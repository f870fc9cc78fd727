/*
 * Checks how a command line gives the files to play, the enqueue flag, the window size and the
 * wish for a new instance. parse_launch_args looks at the disk, so its tests run on a small tree
 * of real files made afresh for each test; the other functions get their input as arguments and
 * are driven by tables. The last tests cover the rules for the kind of display session and for
 * whether a window is known to be maximized, which takes that kind as a number.
 */
#include <gtest/gtest.h>

#include "app/startup/display_session.h"
#include "app/startup/launch_args.h"
#include "app/startup/test_support.h"
#include "app/startup/window_bounds.h"

namespace zyv::startup {
namespace {

namespace fs = std::filesystem;

class LaunchArgs : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = folder_.path();
        for (const char* f : {"album/01 a.flac", "album/02 b.MP3", "album/cover.jpg",
                              "album/._01 a.flac", "album/.DS_Store", "album/cd2/03 c.opus",
                              "album/notes.txt", "single.ogg", "other.wav"})
            touch(root_ / f);
    }
    void touch(const fs::path& p) {
        fs::create_directories(p.parent_path());
        // One byte is no audio, so whatever is accepted is accepted by its name, not its contents.
        std::ofstream(p) << "x";
    }
    std::vector<std::string> args(std::initializer_list<fs::path> paths) {
        std::vector<std::string> out;
        for (const auto& p : paths) out.push_back(p.string());
        return out;
    }

    test::TempFolder folder_;
    fs::path root_;
};

TEST_F(LaunchArgs, FoldersExpandToTheAudioFilesDirectlyInThem) {
    auto l = parse_launch_args(args({root_ / "album"}));
    EXPECT_FALSE(l.enqueue);
    // `02 b.MP3` counts whatever the case of its suffix, `._01 a.flac` does not despite its
    // suffix, and cd2 is not entered. The order is fixed as well, which reading a folder does not
    // promise.
    EXPECT_EQ(l.files,
              (std::vector<fs::path>{root_ / "album/01 a.flac", root_ / "album/02 b.MP3"}));
    EXPECT_EQ(parse_launch_args(args({root_ / "album/cd2"})).files,
              (std::vector<fs::path>{root_ / "album/cd2/03 c.opus"}));
}

TEST_F(LaunchArgs, OptionsAndOddArgumentsAddNothing) {
    // -e stands between the paths and still applies to the whole launch; text files, missing files
    // and bytes that are not UTF-8 are passed over without ending the parse, as other.wav at the
    // end shows.
    std::vector<std::string> a = {"--new-instance",
                                  (root_ / "single.ogg").string(),
                                  "--portable",
                                  (root_ / "album/notes.txt").string(),
                                  (root_ / "missing.flac").string(),
                                  "-e",
                                  std::string("\xff\xfe"),
                                  (root_ / "other.wav").string()};
    auto l = parse_launch_args(a);
    EXPECT_TRUE(l.enqueue);
    EXPECT_EQ(l.files, (std::vector<fs::path>{root_ / "single.ogg", root_ / "other.wav"}));
    EXPECT_TRUE(parse_launch_args({"--enqueue"}).enqueue);
    EXPECT_TRUE(parse_launch_args({}).files.empty());
}

// Only a width-by-height text after --window-size is the switch's value;
// any other argument there is still a path to play.
TEST_F(LaunchArgs, TheWindowSizeTakesOnlyASizeAsItsValue) {
    const std::string ogg = (root_ / "single.ogg").string();
    const std::string wav = (root_ / "other.wav").string();
    // In the third case `800` is no size, so it is treated as a path, and as no such file exists
    // it adds nothing. In the last one the first switch finds another switch after it and takes no
    // value, the second takes 20x20, and only the ogg is left.
    const std::pair<std::vector<std::string>, std::vector<fs::path>> cases[] = {
        {{"--window-size", "800x600", wav}, {root_ / "other.wav"}},
        {{"--window-size", ogg, wav}, {root_ / "single.ogg", root_ / "other.wav"}},
        {{"--window-size", "800", ogg}, {root_ / "single.ogg"}},
        {{wav, "--window-size"}, {root_ / "other.wav"}},
        {{"--window-size", "--window-size", "20x20", ogg}, {root_ / "single.ogg"}},
    };
    for (const auto& [a, files] : cases) {
        EXPECT_EQ(parse_launch_args(a).files, files) << testing::PrintToString(a);
    }
}

TEST_F(LaunchArgs, PlaylistsGiveTheirLocalAudioEntries) {
    {
        std::ofstream m3u(root_ / "list.m3u8");
        // Covers a byte order mark, comment lines, a CRLF ending, a blank line and padding around
        // a name; relative entries are resolved against the playlist's own folder, and the URL and
        // notes.txt are dropped.
        m3u << "\xEF\xBB\xBF#EXTM3U\n#EXTINF:12,Title\nsingle.ogg\r\n\n  album/01 a.flac  \n"
            << (root_ / "other.wav").string() << "\nhttp://radio.example/stream.mp3\nnotes.txt\n";
        std::ofstream pls(root_ / "list.PLS");
        pls << "[playlist]\nFile1=single.ogg\nTitle1=x\nFile2="
            << (root_ / "album/cd2/03 c.opus").string() << "\nNumberOfEntries=2\n";
    }
    auto l = parse_launch_args(args({root_ / "list.m3u8", root_ / "list.PLS"}));
    // Lists keep the order of the arguments, and single.ogg, named in both, stays in twice.
    EXPECT_EQ(l.files, (std::vector<fs::path>{root_ / "single.ogg", root_ / "album/01 a.flac",
                                              root_ / "other.wav", root_ / "single.ogg",
                                              root_ / "album/cd2/03 c.opus"}));
}

TEST(LaunchArgsFlags, NewInstanceIsAnExactArgument) {
    struct Case {
        std::vector<std::string> args;
        bool expected;
    };
    const std::vector<Case> cases = {
        {{"--new-instance"}, true},
        {{"a.flac", "-e", "--new-instance"}, true},
        {{"--new-instance=1"}, false},
        {{"--New-Instance"}, false},
        {{std::string("--new-instance\xff")}, false},
        {{}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(wants_new_instance(c.args), c.expected);
}

TEST(DisplaySessionKind, Rules) {
    struct Case {
        bool headless;
        std::optional<std::string> wayland;
        PackagingKind packaging;
        int expected;
    };
    // A headless run gives 0 even with a Wayland display named; AppImage counts like a plain
    // package, and Flatpak alone gives 2.
    const std::vector<Case> cases = {
        {false, std::nullopt, PackagingKind::Plain, 0},
        {false, "", PackagingKind::Plain, 0},
        {true, "wayland-0", PackagingKind::Plain, 0},
        {false, "wayland-0", PackagingKind::Plain, 1},
        {false, "wayland-0", PackagingKind::AppImage, 1},
        {false, "wayland-0", PackagingKind::Flatpak, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(display_session_kind_from(c.headless, c.wayland, c.packaging), c.expected)
            << c.headless << " " << c.wayland.value_or("-");
}

TEST(WindowSizeArg, ReadsWidthByHeight) {
    struct Case {
        std::vector<std::string> args;
        std::optional<WindowSize> size;
    };
    // In the second case the first size wins over the later 1x1, and its width of 5 is raised to
    // 20. A number too large is refused, not cut down, and so are a sign and a capital X.
    const std::vector<Case> cases = {
        {{"--window-size", "1416x850"}, WindowSize{1416, 850}},
        {{"a.flac", "--window-size", "5x900", "--window-size", "1x1"}, WindowSize{20, 900}},
        {{"--window-size=800x600"}, std::nullopt},  // the value is a separate argument
        {{"--window-size"}, std::nullopt},
        {{"--window-size", "800"}, std::nullopt},
        {{"--window-size", "800x"}, std::nullopt},
        {{"--window-size", "-800x600"}, std::nullopt},
        {{"--window-size", "800X600"}, std::nullopt},
        {{"--window-size", "800x600x2"}, std::nullopt},
        {{"--window-size", "9999999999x600"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& c : cases) {
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        EXPECT_EQ(window_size_arg(c.args), c.size) << joined;
    }
}

TEST(KwinMaximized, KnownOnlyOnPlainWaylandWithARecord) {
    struct Case {
        int kind;
        std::optional<bool> recorded;
        int expected;
    };
    // 2 means not known, 1 maximized and 0 not; kinds 0 and 2 answer 2 whether or not there is a
    // record.
    const std::vector<Case> cases = {
        {0, true, 2},         {0, std::nullopt, 2}, {2, false, 2},  // X11 and Flatpak never look
        {1, std::nullopt, 2},                                       // a window never recorded
        {1, true, 1},         {1, false, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kwin_window_maximized_from(c.kind, c.recorded), c.expected) << c.kind;
    // Headless here: the records are not even looked at.
    record_kwin_window_maximized(nullptr, true);
    EXPECT_EQ(kwin_window_maximized(nullptr), 2);
    forget_kwin_window(nullptr);
}

}  // namespace
}  // namespace zyv::startup
