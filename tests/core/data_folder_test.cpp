// The data folder's resolution and the small file helpers beside it.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "core/json/text_tree.h"
#include "core/log_capture.h"
#include "core/settings/audio.h"
#include "core/settings/paths.h"
#include "core/temp_home.h"
#include "support/scratch_folder.h"

namespace zyv::core {
namespace {

namespace fs = std::filesystem;

// root is read from scratch and so must be declared after it. The destructor's body runs before
// the members are destroyed, so the folder is opened while scratch still exists.
struct Sandbox {
    const zyv::test::ScratchFolder scratch{"zyv-core-dirs-"};
    const fs::path root = scratch.path();
    // A folder a test made read-only is opened again, so it can be removed.
    ~Sandbox() {
        // With an error code, a test that never made the folder does not throw from the
        // destructor.
        std::error_code ec;
        fs::permissions(root / "ro", fs::perms::owner_all, ec);
    }
};

// Builds the resolver's inputs from plain values, so the cases do not depend on the real
// environment or user database.
DataDirInputs inputs(std::vector<std::string> args, std::optional<fs::path> exe,
                     std::map<std::string, std::string> env,
                     std::optional<std::string> passwd = std::nullopt) {
    DataDirInputs in;
    in.args = std::move(args);
    in.executable_dir = std::move(exe);
    // The map is captured by copy, because the lookup outlives this function's parameters.
    in.env = [env](const char* name) -> std::optional<std::string> {
        auto it = env.find(name);
        if (it == env.end()) return std::nullopt;
        return it->second;
    };
    in.passwd_home = std::move(passwd);
    return in;
}

TEST(DataFolder, Resolution) {
    Sandbox box;
    fs::path exe = box.root / "bin";
    fs::path ro = box.root / "ro";
    fs::path marked = box.root / "marked";
    fs::create_directories(exe);
    fs::create_directories(ro);
    fs::create_directories(marked / "portable");  // a folder counts as the marker
    fs::permissions(ro, fs::perms::owner_read | fs::perms::owner_exec);
    // Root may write whatever the permission bits say, so the read-only case would not hold for it
    // and is skipped.
    bool root_user = geteuid() == 0;

    struct Case {
        const char* name;
        DataDirInputs in;
        fs::path path;
        bool portable;
    };
    // The cases follow the order of preference. A portable request wins if the program's folder is
    // known and writable, then an absolute XDG_DATA_HOME, then HOME, then the home from the user
    // database. With none of them the result is the relative path zyv.
    const Case cases[] = {
        {"--portable beside a writable program", inputs({"--portable"}, exe, {{"HOME", "/h"}}),
         exe / "zyv-data", true},
        {"a portable folder beside the program", inputs({}, marked, {{"HOME", "/h"}}),
         marked / "zyv-data", true},
        {"an argument that is not text asks nothing",
         inputs({"--portable\xff"}, exe, {{"HOME", "/h"}}), "/h/.local/share/zyv", false},
        {"absolute XDG_DATA_HOME", inputs({}, exe, {{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}),
         "/x/zyv", false},
        {"relative XDG_DATA_HOME is ignored",
         inputs({}, exe, {{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}}), "/h/.local/share/zyv", false},
        {"empty HOME falls back to the user database", inputs({}, exe, {{"HOME", ""}}, "/db"),
         "/db/.local/share/zyv", false},
        {"no home at all", inputs({}, std::nullopt, {}), "zyv", false},
        {"--portable with the program folder unknown",
         inputs({"--portable"}, std::nullopt, {{"HOME", "/h"}}), "/h/.local/share/zyv", false},
    };
    for (const auto& c : cases) {
        auto got = resolve_data_dir(c.in);
        EXPECT_EQ(got.path, c.path) << c.name;
        EXPECT_EQ(got.portable, c.portable) << c.name;
    }
    if (!root_user) {
        testing::LenientLog quiet;  // keeps the warning off standard error
        // The request is for a portable folder, but the program's folder cannot be written, so the
        // result falls back to the path under HOME and is not marked portable.
        auto got = resolve_data_dir(inputs({"--portable"}, ro, {{"HOME", "/h"}}));
        EXPECT_EQ(got.path, "/h/.local/share/zyv");
        EXPECT_FALSE(got.portable);
        EXPECT_FALSE(dir_is_writable(ro));
    }
    EXPECT_TRUE(dir_is_writable(exe));
    // The check for writing must not leave its probe file behind.
    EXPECT_FALSE(fs::exists(exe / ".zyv-write-probe"));
}

TEST(DataFolder, FixedNamesLiveUnderTheDataFolder) {
    fs::path data = testing::temp_home() / "data" / "zyv";
    EXPECT_EQ(data_dir(), data);
    EXPECT_TRUE(fs::is_directory(data));
    EXPECT_EQ(settings_path(), data / "settings.json");
    EXPECT_EQ(workspace_file_path(), data / "workspace.json");
    EXPECT_EQ(plugin_data_dir("radio"), data / "plugin-data" / "radio");
    EXPECT_EQ(eq_presets_dir(), data / "eq" / "presets");
    EXPECT_EQ(log_file_path(), data / "logs" / "zyv.log");
    // The folder under the data folder comes first and the caller's extra folders follow it.
    EXPECT_EQ(milkdrop_preset_folders({"/p"}),
              (std::vector<fs::path>{data / "milkdrop" / "presets", "/p"}));
    // Asking for this path must not create the folder.
    EXPECT_FALSE(fs::exists(workspaces_dir()));
    EXPECT_EQ(captures_dir(), data / "captures");
    EXPECT_FALSE(is_portable());
}

// The capture reader always builds its default record, so every reading of a
// capture record, even one that names its own folder, makes the data folder
// the default folder lives under (this desktop reports no music folder).
TEST(DataFolder, ReadingAnyCaptureRecordMakesTheDataFolder) {
    const fs::path home = testing::temp_home();
    const fs::path data_root = home / "data";
    ASSERT_EQ(data_root.parent_path(), home);
    // With a user-dirs file here, a music folder could be found and the default capture folder
    // would no longer be the one expected below.
    ASSERT_FALSE(fs::exists(home / "config" / "user-dirs.dirs"));
    const std::pair<const char*, fs::path> cases[] = {
        {R"({"folder": "/srv/rec"})", "/srv/rec"},
        {R"({"enabled": true, "folder": "/srv/rec", "pattern": "%title%", "album": "A"})",
         "/srv/rec"},
        {R"([false, "/srv/rec"])", "/srv/rec"},
        {"{}", data_root / "zyv" / "captures"},
        {"[true]", data_root / "zyv" / "captures"},
    };
    for (const auto& [text, folder] : cases) {
        // Only the data folder of this process's own temporary home.
        ASSERT_EQ(data_root.string().rfind(testing::kTempHomePrefix, 0), 0u);
        // Deleted again for every case, so that a folder made by the reading before cannot satisfy
        // the check.
        fs::remove_all(data_root);
        auto c = from_value<CaptureSettings>(parse_json(text).value());
        ASSERT_TRUE(c) << text;
        EXPECT_EQ(c->folder, folder) << text;
        EXPECT_TRUE(fs::is_directory(data_root / "zyv")) << text;
        // The reading makes the data folder but not the capture folder named in the default.
        EXPECT_FALSE(fs::exists(data_root / "zyv" / "captures")) << text;
    }
}

TEST(DataFolder, MusicFolderFromUserDirs) {
    // $HOME is replaced by the given home, and other values must be absolute, so Music alone is
    // refused. The last case has escaped quotes, which lose their backslashes, and no newline at
    // its end.
    const std::pair<const char*, std::optional<fs::path>> cases[] = {
        {"XDG_MUSIC_DIR=\"$HOME/Music\"\n", fs::path("/home/u/Music")},
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_MUSIC_DIR=\"/srv/music\"\n",
         fs::path("/srv/music")},
        {"XDG_MUSIC_DIR=\"$HOME/\"\n", std::nullopt},  // the home folder itself means disabled
        {"XDG_MUSIC_DIR=\"Music\"\n", std::nullopt},
        {"XDG_VIDEOS_DIR=\"$HOME/Videos\"\n", std::nullopt},
        {"XDG_MUSIC_DIR=\"$HOME/My \\\"Tunes\\\"\"", fs::path("/home/u/My \"Tunes\"")},
    };
    for (const auto& [text, want] : cases)
        EXPECT_EQ(music_dir_from_user_dirs(text, "/home/u"), want) << text;
}

TEST(DataFolder, FileStamp) {
    Sandbox box;
    // A folder gives no stamp, just as a missing path does.
    EXPECT_FALSE(file_stamp(box.root));
    EXPECT_FALSE(file_stamp(box.root / "missing"));
    std::ofstream(box.root / "empty").close();
    // An empty file still has a stamp, so size 0 is not confused with a missing file.
    auto stamp = file_stamp(box.root / "empty");
    ASSERT_TRUE(stamp);
    EXPECT_EQ(stamp->size, 0u);
    EXPECT_GT(stamp->mtime_secs, 0u);
    // The temporary stream is destroyed at the end of the statement, which writes the bytes out
    // before the size is read.
    std::ofstream(box.root / "five") << "12345";
    fs::create_symlink(box.root / "five", box.root / "link");
    // The stamp follows the link: 5 is the size of the target, not of the link itself.
    EXPECT_EQ(file_stamp(box.root / "link")->size, 5u);
}

TEST(FileNames, SafeCharsAndStems) {
    // A forbidden character becomes one space and runs are not joined, so a<>b gets two. Control
    // characters count as forbidden, including DEL and the two-byte U+0085. The no-break space and
    // U+2028 are kept, and so are dots and spaces at the ends, which are left for the stem to
    // trim.
    const std::pair<std::string, std::string> chars[] = {
        {"", ""},
        {"AC/DC", "AC DC"},
        {"a:b", "a b"},
        {"a<>b", "a  b"},
        {"t\tl\nd\x7f"
         "x\xc2\x85y",
         "t l d x y"},
        {"nb\xc2\xa0sp\xe2\x80\xa8", "nb\xc2\xa0sp\xe2\x80\xa8"},
        {" .x. ", " .x. "},
        {"\xf0\x9f\x8e\xb5 \"q\" *|?\\", "\xf0\x9f\x8e\xb5  q      "},
    };
    for (const auto& [in, want] : chars) {
        // The leading mark shows that the result is appended: what was in the string stays, even
        // though < is itself a forbidden character.
        std::string out = "<";
        safe_file_chars(in, out);
        EXPECT_EQ(out, "<" + want) << in;
    }
    // The colon turns into a second space inside the name. The question mark turns into a space
    // too, and is then trimmed from the end with the dot and the other spaces.
    EXPECT_EQ(safe_file_stem("  My: Mix? . ", "fallback"), "My  Mix");
    EXPECT_EQ(safe_file_stem(" . .. ", "fallback"), "fallback");
    EXPECT_EQ(safe_file_stem("\xc2\xa0"
                             "Name\xe3\x80\x80",
                             "f"),
              "Name");
    // An empty pack name becomes _local and an empty shader name becomes shader, so neither part
    // of the path is ever blank.
    EXPECT_EQ(shader_file_name("/b", "", ""), fs::path("/b/_local/shader.wgsl"));
    EXPECT_EQ(shader_file_name("/b", "Pack/1", "Glow"), fs::path("/b/Pack 1/Glow.wgsl"));
}

// A name of dots and spaces, in any mix, never comes out as "." or "..",
// which would step out of the folder the stem is joined to.
TEST(DataFolder, NoNameLeavesItsFolder) {
    // The separators matter here because they turn into spaces: ./.. becomes a dot, a space and
    // two dots, and trimming then leaves nothing.
    for (const char* name : {". . .", " . .. . ", "..", ".", " .\t. . ", "\xe3\x80\x80.\xc2\xa0..",
                             ". / .", "./..", "..\\..", " . : . "}) {
        EXPECT_EQ(safe_file_stem(name, "fallback"), "fallback") << name;
        const fs::path file = shader_file_name("/b", name, name);
        EXPECT_EQ(file, fs::path("/b/_local/shader.wgsl")) << name;
    }
    // Trimming works from the ends and stops at the first other character, so a single letter is
    // enough to keep the name.
    EXPECT_EQ(safe_file_stem(" . .a. . ", "f"), "a");
    EXPECT_EQ(shader_file_name("/b", " . .. . ", "x"), fs::path("/b/_local/x.wgsl"));
}

TEST(DataFolder, FirstRunFollowsTheSettingsFile) {
    std::error_code ec;
    // Clears a settings file left by another test; a file that is not there is no error.
    fs::remove(settings_path(), ec);
    detect_first_run();
    EXPECT_TRUE(is_first_run());
    std::ofstream(settings_path()) << "{}";
    // Detection has to run again after the file appears. An empty object is enough, as the file's
    // presence decides.
    detect_first_run();
    EXPECT_FALSE(is_first_run());
    // The temporary home is shared, so the file must not stay for the tests that follow.
    fs::remove(settings_path(), ec);
}

// The executable folder is the AppImage's only when the process really runs
// from one: APPIMAGE with APPDIR, the executable under APPDIR, no sandbox.
TEST(ExecutableFolder, AnAppImageCountsOnlyWhenItIsOne) {
    // The executable sits inside the AppImage's mount, which lasts only while the program runs.
    // The wanted folder is therefore the one that holds the AppImage file.
    const fs::path exe = "/tmp/.mount_zyvX/usr/bin/zyv";
    const std::optional<std::string> appimage = "/home/u/Apps/zyv.AppImage";
    const std::optional<std::string> appdir = "/tmp/.mount_zyvX";
    struct Case {
        const char* what;
        PackagingInputs in;
        std::optional<fs::path> want;
    };
    // The values in braces are the executable, the Flatpak flag, the Flatpak id, APPIMAGE and
    // APPDIR, in that order. The first case meets all the conditions. Those after it break one or
    // two and fall back to the executable's own folder, and the last has no executable and so no
    // folder.
    for (const auto& c : {
             Case{"a running AppImage",
                  {exe, false, {}, appimage, appdir},
                  fs::path("/home/u/Apps")},
             Case{"a stray APPIMAGE without APPDIR",
                  {"/opt/zyv/zyv", false, {}, appimage, {}},
                  fs::path("/opt/zyv")},
             Case{"an executable outside APPDIR",
                  {"/opt/zyv/zyv", false, {}, appimage, appdir},
                  fs::path("/opt/zyv")},
             Case{"a relative APPIMAGE",
                  {exe, false, {}, "zyv.AppImage", appdir},
                  fs::path("/tmp/.mount_zyvX/usr/bin")},
             Case{"inside Flatpak",
                  {exe, true, {}, appimage, appdir},
                  fs::path("/tmp/.mount_zyvX/usr/bin")},
             Case{"a Flatpak id",
                  {exe, false, "org.example.Zyv", appimage, appdir},
                  fs::path("/tmp/.mount_zyvX/usr/bin")},
             Case{"no executable", {}, std::nullopt},
         }) {
        EXPECT_EQ(executable_dir_from(c.in), c.want) << c.what;
    }
}

}  // namespace
}  // namespace zyv::core
