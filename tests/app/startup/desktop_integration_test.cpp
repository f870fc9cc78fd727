/*
 * Checks how a run is classed as plain, Flatpak or AppImage, and how an AppImage's desktop entry
 * is written, read back, refreshed and removed. The text tests work on strings alone:
 * desktop_entry_text builds an entry and entry_program_path recovers the program from it. The file
 * tests share a fixture that points install, refresh, status and remove at a folder of their own,
 * with the logo supplied through an AssetLoader. Outcomes are read from the files left behind, the
 * returned errors and, for the start-up pass, the captured log records.
 */
#include <gtest/gtest.h>

#include <mutex>

#include "app/startup/desktop_integration.h"
#include "app/startup/packaging.h"
#include "app/startup/test_support.h"
#include "base/log.h"

namespace zyv::startup {
namespace {

namespace fs = std::filesystem;

// Answers one asset path only, so an install that asked for the logo under another name would fail
// as if it were missing.
const AssetLoader kLogo = [](std::string_view path) -> std::optional<std::string> {
    if (path == "app/zyv-music.svg")
        return std::string(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><circle cx="4" cy="4" r="3"/></svg>)");
    return std::nullopt;
};
const AssetLoader kNoLogo = [](std::string_view) -> std::optional<std::string> {
    return std::nullopt;
};

// Collects log records as "LEVEL text" while it lives. The sink holds a pointer to this object and
// may be called from another thread, hence the mutex around records_.
class LogCapture {
public:
    LogCapture() {
        base::set_log_sink([this](const base::LogRecord& r) {
            std::lock_guard lock(m_);
            records_.push_back(std::string(base::level_name(r.level)) + " " + std::string(r.text));
        });
    }
    // Without this the log would keep calling a sink whose object is gone. A sink set before the
    // capture is not put back.
    ~LogCapture() { base::set_log_sink({}); }
    // Hands out a copy made under the lock, so the caller can inspect it while logging goes on.
    std::vector<std::string> records() {
        std::lock_guard lock(m_);
        return records_;
    }

private:
    std::mutex m_;
    std::vector<std::string> records_;
};

TEST(PackagingKind, Decision) {
    struct Case {
        const char* what;
        PackagingInputs in;
        PackagingKind expected;
    };
    // Flatpak signs win over AppImage ones, and an empty FLATPAK_ID still counts because it is
    // set. AppImage needs both variables and an executable inside APPDIR, compared by whole path
    // components: /tmp/.mount_xy is not inside /tmp/.mount_x, though the text begins alike.
    const std::vector<Case> cases = {
        {"plain", {"/usr/bin/zyv", false, {}, {}, {}}, PackagingKind::Plain},
        {"flatpak info file, even with APPIMAGE",
         {"/tmp/.mount/usr/bin/zyv", true, {}, "/a.AppImage", "/tmp/.mount"},
         PackagingKind::Flatpak},
        {"FLATPAK_ID, even empty", {"/app/bin/zyv", false, "", {}, {}}, PackagingKind::Flatpak},
        {"AppImage",
         {"/tmp/.mount_x/usr/bin/zyv", false, {}, "/h/zyv.AppImage", "/tmp/.mount_x"},
         PackagingKind::AppImage},
        {"APPDIR with a trailing slash",
         {"/tmp/.mount_x/usr/bin/zyv", false, {}, "/h/z.AppImage", "/tmp/.mount_x/"},
         PackagingKind::AppImage},
        {"executable outside APPDIR",
         {"/usr/bin/zyv", false, {}, "/h/z.AppImage", "/tmp/.mount_x"},
         PackagingKind::Plain},
        {"APPDIR is only a text prefix",
         {"/tmp/.mount_xy/usr/bin/zyv", false, {}, "/h/z.AppImage", "/tmp/.mount_x"},
         PackagingKind::Plain},
        {"APPIMAGE without APPDIR",
         {"/tmp/.mount_x/usr/bin/zyv", false, {}, "/h/z.AppImage", {}},
         PackagingKind::Plain},
    };
    for (const auto& c : cases) EXPECT_EQ(packaging_kind_from(c.in), c.expected) << c.what;
}

// Quoting and parsing must be exact inverses, since the start-up pass compares the path read from
// an entry with the running AppImage.
TEST(DesktopEntry, ExecQuotingReadsBack) {
    const std::vector<std::string> paths = {
        "/home/u/Apps/zyv.AppImage",
        "/home/u/My Apps/zyv 1.AppImage",
        "/home/u/$HOME/\"q\"/back`tick`/50%/x\\y.AppImage",
        "/home/u/%%F/zyv.AppImage",
        "/home/u/Mus\xc3\xafk/zyv.AppImage",
    };
    for (const auto& p : paths) {
        auto text = desktop_entry_text(p);
        auto back = entry_program_path(text);
        ASSERT_TRUE(back) << p;
        EXPECT_EQ(back->native(), p);
    }
    EXPECT_EQ(desktop_exec_value("/a b/$x\"%`\\.AppImage"), R"("/a b/\$x\"%%\`\\.AppImage")");
    // The byte ff is not valid UTF-8 and becomes the replacement character ef bf bd. Such a path
    // cannot read back as itself, so it is absent from the list above.
    EXPECT_EQ(desktop_exec_value("/bad/\xff.AppImage"), "\"/bad/\xef\xbf\xbd.AppImage\"");
}

TEST(DesktopEntry, TextFollowsTheTemplate) {
    const fs::path app = "/opt/zyv.AppImage";
    auto text = desktop_entry_text(app);
    // The template is 447 bytes; the entry swaps in the quoted program twice and
    // the application id as icon, and adds the TryExec and version lines.
    const std::string exec = desktop_exec_value(app);
    // Each swap replaces the three bytes of "zyv". Here the quoted program has 19 bytes, giving 2
    // * 16 = 32, and the icon adds 16. The TryExec and version lines add 26 each with their
    // newlines, so the total is 447 + 32 + 16 + 26 + 26 = 547.
    std::size_t expected = 447 + 2 * (exec.size() - 3) + (kAppId.size() - 3) +
                           (std::string("TryExec=").size() + app.native().size() + 1) +
                           (std::string("X-AppImage-Version=1.32.0").size() + 1);
    EXPECT_EQ(text.size(), expected);
    // The added lines must sit between Type and Name, inside the main group. TryExec takes the
    // bare path, unlike the quoted Exec.
    EXPECT_NE(
        text.find(
            "Type=Application\nTryExec=/opt/zyv.AppImage\nX-AppImage-Version=1.32.0\nName=zyv\n"),
        std::string::npos);
    EXPECT_NE(text.find("\nExec=\"/opt/zyv.AppImage\" %F\n"), std::string::npos);
    EXPECT_NE(text.find("\nExec=\"/opt/zyv.AppImage\" --enqueue %F\n"), std::string::npos);
    EXPECT_NE(text.find("\nIcon=com.quellmarrow.zyv\n"), std::string::npos);
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(text.find("\n\n\n"), std::string::npos);
}

TEST(DesktopEntry, ProgramPathOfEntries) {
    struct Case {
        const char* entry;
        std::optional<fs::path> expected;
    };
    // The first Exec line wins, and neither a group header nor a field code is required. In the
    // quoted case \" turns into " and %% into %, and the text after the closing quote, including
    // the carriage return, is dropped. A quote that never closes gives no path.
    const std::vector<Case> cases = {
        {"[Desktop Entry]\nExec=/usr/bin/zyv %F\n", fs::path("/usr/bin/zyv")},
        {"Exec=/usr/bin/zyv\n", fs::path("/usr/bin/zyv")},
        {"Exec=\"/a \\\"b\\\" 100%%\" %F\r\nExec=/second\n", fs::path("/a \"b\" 100%")},
        {"Exec=\"/never/closed %F\n", std::nullopt},
        {"Exec=\"\n", std::nullopt},
        {"[Desktop Entry]\nName=zyv\n", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(entry_program_path(c.entry), c.expected) << c.entry;
}

// SetUp only composes paths: neither the data folder nor the AppImage exists until a test makes
// it. The AppImage name carries a space, quotes, $ and %, so the file tests exercise the quoting
// too.
class DesktopFiles : public ::testing::Test {
protected:
    void SetUp() override {
        home_ = folder_.path() / "share";
        appimage_ = folder_.path() / "Apps" / "zyv \"$1\" 100%.AppImage";
    }
    std::string entry() { return test::slurp(desktop_entry_path(home_)); }
    // The folders come first because ofstream does not create them. The temporary stream closes at
    // the end of its statement, so the text is on disk when this returns.
    void write_entry(const std::string& text) {
        fs::create_directories(desktop_entry_path(home_).parent_path());
        std::ofstream(desktop_entry_path(home_)) << text;
    }

    test::TempFolder folder_;
    fs::path home_, appimage_;
};

// A real AppImage run: APPIMAGE and APPDIR set, the executable inside APPDIR.
TEST_F(DesktopFiles, InstalledEntryPassesDesktopFileValidate) {
    test::ScopedEnv a("APPIMAGE", appimage_.string());
    // Going up two levels drops the file name and its folder, which puts the test program inside
    // APPDIR wherever it was built.
    test::ScopedEnv d("APPDIR", running_executable().parent_path().parent_path().string());
    test::ScopedEnv x("XDG_DATA_HOME", home_.string());
    ASSERT_EQ(packaging_kind(), PackagingKind::AppImage);
    ASSERT_EQ(appimage_path(), appimage_);
    ASSERT_EQ(user_data_home(), home_);

    // The logo compiled into the program.
    auto r = install_desktop_entry(appimage_path(), user_data_home(), built_in_asset);
    ASSERT_TRUE(r) << r.error().message;
    // Needs the desktop-file-validate tool on the machine. The output is searched as well as the
    // status.
    auto check = test::run_program({"desktop-file-validate", desktop_entry_path(home_).string()},
                                   folder_.path());
    EXPECT_EQ(check.status, 0) << check.out << check.err;
    EXPECT_EQ(check.out.find("error"), std::string::npos) << check.out;
    EXPECT_EQ(entry_program_path(entry()), appimage_);
    auto icon = test::slurp(desktop_icon_path(home_));
    // The compiled-in logo must reach the icon file byte for byte as it is in the source tree.
    EXPECT_EQ(icon, test::slurp(ZYV_SOURCE_DIR "/assets/images/zyv-music.svg"));
    EXPECT_NE(icon.find("<svg"), std::string::npos);
    // update-desktop-database ran over the applications folder.
    EXPECT_TRUE(fs::exists(home_ / "applications" / "mimeinfo.cache"));
    EXPECT_FALSE(fs::exists(desktop_entry_path(home_).string() + ".tmp"));
}

TEST_F(DesktopFiles, InstallWithoutTheDatabaseToolStillSucceeds) {
    // PATH names a folder that was never created, so no tool can be found through it. The absent
    // cache file below confirms that the database step did not run.
    test::ScopedEnv path("PATH", (folder_.path() / "empty").string());
    auto r = install_desktop_entry(appimage_, home_, kLogo);
    ASSERT_TRUE(r) << r.error().message;
    EXPECT_TRUE(fs::exists(desktop_entry_path(home_)));
    EXPECT_FALSE(fs::exists(home_ / "applications" / "mimeinfo.cache"));
}

TEST_F(DesktopFiles, InstallAndRemoveRefusals) {
    EXPECT_EQ(install_desktop_entry(std::nullopt, home_, kLogo).error().message,
              "not running from an AppImage");
    EXPECT_EQ(remove_desktop_entry(std::nullopt, home_).error().message,
              "not running from an AppImage");
    EXPECT_EQ(install_desktop_entry(appimage_, home_, kNoLogo).error().message,
              "the logo is missing from the build");
    // Covers the missing logo above all: that install had a valid AppImage and folder, yet must
    // leave no entry behind.
    EXPECT_FALSE(fs::exists(desktop_entry_path(home_)));
    // The entry folder cannot be made: a file stands where it should be.
    fs::create_directories(home_);
    std::ofstream(home_ / "applications") << "x";
    auto r = install_desktop_entry(appimage_, home_, kLogo);
    ASSERT_FALSE(r);
    // rfind with position 0 tests for a prefix: the message must start with the blocked path, and
    // what follows the colon is left open.
    EXPECT_EQ(r.error().message.rfind((home_ / "applications").string() + ": ", 0), 0u)
        << r.error().message;
}

TEST_F(DesktopFiles, RemoveTakesBothFilesAndToleratesAbsence) {
    ASSERT_TRUE(install_desktop_entry(appimage_, home_, kLogo));
    ASSERT_TRUE(remove_desktop_entry(appimage_, home_));
    EXPECT_FALSE(fs::exists(desktop_entry_path(home_)));
    EXPECT_FALSE(fs::exists(desktop_icon_path(home_)));
    // Both files are already gone here, and a second removal still counts as success.
    EXPECT_TRUE(remove_desktop_entry(appimage_, home_));
}

TEST_F(DesktopFiles, StartUpPassRewritesOnlyStaleEntries) {
    const std::string current = desktop_entry_text(appimage_);
    std::string old_version = current;
    // Only the version differs from the current text, so the program path still matches and the
    // version alone must trigger the rewrite. If the version text were not found, replace would
    // throw std::out_of_range and the test would fail.
    old_version.replace(old_version.find("1.32.0"), 6, "1.31.2");
    std::string no_version = current;
    no_version.erase(no_version.find("X-AppImage-Version="),
                     std::string("X-AppImage-Version=1.32.0\n").size());
    struct Case {
        const char* what;
        std::optional<std::string> entry;  // none: no entry file
        std::optional<std::string> log;    // expected record, none: nothing logged
        bool rewritten;
    };
    // When the path differs, the record names the old path; when only the version differs, it
    // names that, or "unset" without a version line. An entry with no readable program is left
    // alone, and a missing one is not created.
    const std::vector<Case> cases = {
        {"moved AppImage", desktop_entry_text("/old/place/zyv.AppImage"),
         "INFO desktop entry: rewritten for " + appimage_.string() +
             " (was /old/place/zyv.AppImage)",
         true},
        {"older version", old_version,
         "INFO desktop entry: rewritten for " + appimage_.string() + " (was version 1.31.2)", true},
        {"no version line", no_version,
         "INFO desktop entry: rewritten for " + appimage_.string() + " (was version unset)", true},
        {"up to date", current, std::nullopt, false},
        {"no Exec line", std::string("[Desktop Entry]\nName=zyv\n"), std::nullopt, false},
        {"no entry", std::nullopt, std::nullopt, false},
    };
    // The folder is wiped for each case, so an entry from the one before cannot count. The capture
    // starts after the entry is written and records only the refresh.
    for (const auto& c : cases) {
        std::error_code ec;
        fs::remove_all(home_, ec);
        if (c.entry) write_entry(*c.entry);
        LogCapture logs;
        refresh_desktop_entry(appimage_, home_, kLogo);
        auto records = logs.records();
        if (c.log) {
            ASSERT_EQ(records.size(), 1u) << c.what;
            EXPECT_EQ(records[0], *c.log) << c.what;
        } else {
            EXPECT_TRUE(records.empty()) << c.what << ": " << (records.empty() ? "" : records[0]);
        }
        if (c.rewritten)
            EXPECT_EQ(entry(), current) << c.what;
        else if (c.entry)
            EXPECT_EQ(entry(), *c.entry) << c.what;
        else
            EXPECT_FALSE(fs::exists(desktop_entry_path(home_))) << "created at start-up";
    }
    // Not an AppImage: nothing looked at.
    write_entry(desktop_entry_text("/old/zyv.AppImage"));
    // The entry is stale on purpose: it would be rewritten if an AppImage path were given, so its
    // survival shows that the pass stopped early.
    refresh_desktop_entry(std::nullopt, home_, kLogo);
    EXPECT_EQ(entry_program_path(entry()), fs::path("/old/zyv.AppImage"));
}

// The old path forces a rewrite and the missing logo makes it fail. The pass returns no error to
// check, so a single WARN record is the evidence.
TEST_F(DesktopFiles, StartUpPassLogsAFailedRewrite) {
    write_entry(desktop_entry_text("/old/zyv.AppImage"));
    LogCapture logs;
    refresh_desktop_entry(appimage_, home_, kNoLogo);
    auto records = logs.records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], "WARN desktop entry: the logo is missing from the build");
}

// A missing AppImage path or data folder gives NotApplicable. The last argument matters only while
// no entry exists: true turns NotInstalled into Declined, but an installed entry still reports
// Installed.
TEST_F(DesktopFiles, Status) {
    EXPECT_EQ(desktop_entry_status(std::nullopt, home_, false).state,
              DesktopEntryState::NotApplicable);
    EXPECT_EQ(desktop_entry_status(appimage_, std::nullopt, false).state,
              DesktopEntryState::NotApplicable);
    EXPECT_EQ(desktop_entry_status(appimage_, home_, false).state, DesktopEntryState::NotInstalled);
    EXPECT_EQ(desktop_entry_status(appimage_, home_, true).state, DesktopEntryState::Declined);
    ASSERT_TRUE(install_desktop_entry(appimage_, home_, kLogo));
    auto s = desktop_entry_status(appimage_, home_, true);
    EXPECT_EQ(s.state, DesktopEntryState::Installed);
    EXPECT_EQ(s.program, appimage_);
}

TEST(UserDataHome, Choice) {
    struct Case {
        const char* xdg;
        const char* home;
        std::optional<fs::path> expected;
    };
    // XDG_DATA_HOME is used only when it is an absolute path; a relative or empty value falls back
    // to .local/share under HOME.
    const std::vector<Case> cases = {
        {"/x/share", "/home/u", fs::path("/x/share")},
        {"relative/share", "/home/u", fs::path("/home/u/.local/share")},
        {"", "/home/u", fs::path("/home/u/.local/share")},
    };
    for (const auto& c : cases) {
        test::ScopedEnv x("XDG_DATA_HOME", c.xdg), h("HOME", c.home);
        EXPECT_EQ(user_data_home(), c.expected) << c.xdg;
    }
}

}  // namespace
}  // namespace zyv::startup
