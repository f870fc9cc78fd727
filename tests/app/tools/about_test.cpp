// The About window's update area: its states as a table, and the check
// against a release host on 127.0.0.1 (tests/app/updates/release_server.py).

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSignalSpy>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>

#include "app/startup/updater.h"
#include "app/startup/updates.h"
#include "app/tools/about/about_window.h"
#include "core/store/settings_store.h"
#include "i18n/locales.h"
#include "ipc/wire.h"
#include "services/player/player_rig.h"

namespace zyv::tools::about {
namespace {

namespace fs = std::filesystem;
using startup::updater::DownloadProgress;
using startup::updater::UpdateStatus;
using startup::updates::LatestRelease;
using namespace std::chrono_literals;

// Folds id and enabled state into one string, so a single vector comparison checks which buttons
// there are, their order and whether they can be pressed. A disabled "checking" becomes "checking
// (off)".
std::vector<std::string> ids(const UpdateView& v) {
    std::vector<std::string> out;
    for (const auto& a : v.actions) out.push_back(a.id + (a.enabled ? "" : " (off)"));
    return out;
}

TEST(AboutUpdate, TheAreaFollowsTheInstallerThenTheCheck) {
    // The expected texts below are the English ones, so the locale is pinned and does not follow
    // the machine.
    i18n::select_locale(std::string("en-CA"));
    const LatestRelease newer{"9.1.0", "https://example.invalid/r", {}};
    const CheckStatus available{CheckStatus::available, newer};
    // Left at its defaults, this record stands for a download whose size is not known yet, which
    // must read 0% and not divide by zero.
    auto progress = std::make_shared<DownloadProgress>();
    auto overfull = std::make_shared<DownloadProgress>();
    // 150 of 100 must be shown as 100%, not 150%.
    overfull->done = 150;
    overfull->total = 100;
    const UpdateStatus idle;
    struct Case {
        const char* name;
        CheckStatus check;
        UpdateStatus installer;
        // In the cases below this decides what a known release offers: notes and download when the
        // program can install it, a single get when it cannot.
        bool self_update;
        std::string status;
        std::vector<std::string> actions;
        std::string first_label;
    };
    // The installer's state takes precedence for the buttons: while it downloads, or once an
    // update is staged, the check's own actions are gone. After a failed install the status line
    // tells the failure, but the buttons fall back to what the check knows: notes and download
    // with a release, check without one.
    const Case cases[] = {
        {"never checked", {}, idle, true, "", {"check"}, "Check for Updates"},
        {"checking",
         {CheckStatus::checking, {}},
         idle,
         true,
         "",
         {"checking (off)"},
         "Checking..."},
        {"up to date",
         {CheckStatus::up_to_date, {}},
         idle,
         true,
         "You're on the latest version",
         {"check"},
         "Check for Updates"},
        {"available, can install",
         available,
         idle,
         true,
         "Version 9.1.0 is available",
         {"notes", "download"},
         "Release Notes"},
        {"available, cannot install",
         available,
         idle,
         false,
         "Version 9.1.0 is available",
         {"get"},
         "Get It"},
        {"check failed",
         {CheckStatus::failed, {}},
         idle,
         true,
         "Couldn't reach GitHub",
         {"check"},
         "Check for Updates"},
        {"downloading, size unknown",
         available,
         {UpdateStatus::State::Downloading, progress, ""},
         true,
         "Version 9.1.0 is available",
         {"downloading (off)"},
         "Downloading... 0%"},
        {"downloading past its size",
         {},
         {UpdateStatus::State::Downloading, overfull, ""},
         true,
         "",
         {"downloading (off)"},
         "Downloading... 100%"},
        {"staged",
         {},
         {UpdateStatus::State::Ready, nullptr, "9.1.0"},
         true,
         "Version 9.1.0 is ready",
         {"restart"},
         "Restart Now"},
        {"install failed with a release known",
         available,
         {UpdateStatus::State::Failed, nullptr, "disk full"},
         true,
         "The update failed: disk full",
         {"notes", "download"},
         "Release Notes"},
        {"install failed otherwise",
         {},
         {UpdateStatus::State::Failed, nullptr, "disk full"},
         true,
         "The update failed: disk full",
         {"check"},
         "Check for Updates"},
    };
    for (const Case& c : cases) {
        const UpdateView v = update_view(c.check, c.installer, c.self_update);
        EXPECT_EQ(v.status, c.status) << c.name;
        EXPECT_EQ(ids(v), c.actions) << c.name;
        // An empty list has to stop the test here, because front() on an empty vector is
        // undefined.
        ASSERT_FALSE(v.actions.empty()) << c.name;
        EXPECT_EQ(v.actions.front().label, c.first_label) << c.name;
    }
    // The percentage is rounded to the nearest whole number: 2 of 3 is 66.7 and gives 67, where
    // cutting off the fraction would give 66.
    EXPECT_EQ(download_percent(1, 3), 33);
    EXPECT_EQ(download_percent(2, 3), 67);
}

// About, the update check and the control socket read one version: the
// one the release list is compared with is the one the user is shown.
TEST(AboutVersion, TheWindowShowsTheVersionTheUpdateCheckAndHelloUse) {
    services::testing::app();
    i18n::select_locale(std::string("en-CA"));
    const std::string reported = ipc::hello_reply()["version"].get<std::string>();
    // The literal has to be changed together with the program's version. The two checks after it
    // compare with reported, so they need no edit.
    EXPECT_EQ(reported, "1.32.0");
    EXPECT_EQ(AboutWindow().version_text().toStdString(), "Version " + reported);
    EXPECT_EQ(startup::updates::running_version(), reported);
}

// The status line and the buttons come from one read of the installer: a
// download that ends between two reads of the page leaves both as the last
// change told them, until the next change tells both.
TEST(AboutUpdate, TheLineAndTheButtonsChangeTogether) {
    services::testing::app();
    (void)core::testing::temp_home();
    i18n::select_locale(std::string("en-CA"));
    namespace updater = startup::updater;
    updater::set_running_executable_for_test(std::nullopt, false);  // no status left over
    // The download begins before the window is built, so the first thing the window reads is an
    // installer at work. The pair returned here is what stage_update needs to carry on with the
    // same download.
    auto started = updater::begin_download(LatestRelease{"9.9.9", "https://example.invalid/p", {}});
    ASSERT_TRUE(started);
    AboutWindow about;
    // The spy is attached after construction, so it counts only changes that come later.
    QSignalSpy changed(&about, &AboutWindow::changed);
    // These copies are what the page has been told so far; the checks after the failure compare
    // the window with them.
    const QString status = about.status();
    const QVariantList actions = about.actions();
    ASSERT_FALSE(actions.isEmpty());
    EXPECT_FALSE(actions.front().toMap().value("enabled").toBool()) << "the downloading button";
    // An asset-less release fails at once, here between the page's reads.
    updater::stage_update(started->first, started->second);
    // The installer has already failed at this point, while the window must still answer with the
    // old line and the old buttons, as no change has been announced.
    ASSERT_EQ(updater::update_status().state, UpdateStatus::State::Failed);
    EXPECT_EQ(about.status().toStdString(), status.toStdString());
    EXPECT_EQ(about.actions(), actions);
    // Waiting gives the window the chance to notice the failure and announce it; only then may
    // both the line and the buttons differ.
    ASSERT_TRUE(services::testing::wait_until([&] { return changed.count() > 0; }));
    EXPECT_TRUE(about.status().startsWith("The update failed")) << about.status().toStdString();
    EXPECT_NE(about.actions(), actions);
    for (const QVariant& a : about.actions())
        EXPECT_TRUE(a.toMap().value("enabled").toBool()) << "the release actions again";
    // Clears the failed status, which belongs to the updater and not to the window, so that a
    // later test does not start with it.
    updater::set_running_executable_for_test(std::nullopt, false);
}

// Both sides scale with the text size, 60 times for the width and 15 times for the height: 16
// gives 960 by 240.
TEST(AboutUpdate, TheWindowGrowsWithTheTextSize) {
    EXPECT_EQ(about_window_size(20.0f), QSizeF(1200, 300));
    EXPECT_EQ(about_window_size(16.0f), QSizeF(960, 240));
}

// Used twice: to name the test's folder and, in TearDown, to check that the folder about to be
// deleted is one of these.
constexpr char kPrefix[] = "/tmp/zyv-about-test-";

// Each test gets its own folder and its own release host as a child process. The host reads
// releases.json from the folder and reports its port through a file there, so a test publishes a
// release by writing a file.
class AboutCheck : public ::testing::Test {
protected:
    void SetUp() override {
        services::testing::app();
        (void)core::testing::temp_home();
        i18n::select_locale(std::string("en-CA"));
        // A stored result would make a new window start with an answer, while the tests need the
        // first one to start as not checked.
        core::update_settings([](core::Settings& s) { s.session.update_cache.reset(); });
        // mkdtemp writes the final name over the X characters, so it needs a string it may change
        // and not a constant.
        std::string pattern = std::string(kPrefix) + "XXXXXX";
        root_ = ::mkdtemp(pattern.data());
        pid_ = ::fork();
        // Only the child comes in here. If python3 cannot be started, it leaves through _exit,
        // which skips the exit handlers and buffered output copied from the test process.
        if (pid_ == 0) {
            const std::string script =
                std::string(ZYV_SOURCE_DIR) + "/tests/app/updates/release_server.py";
            ::execlp("python3", "python3", script.c_str(), root_.c_str(), (root_ / "port").c_str(),
                     nullptr);
            ::_exit(127);
        }
        // The host writes its port once it listens.
        ASSERT_TRUE(services::testing::wait_until(
            [&] { return fs::exists(root_ / "port") && fs::file_size(root_ / "port") > 0; },
            10000ms))
            << "the release host did not start";
        // The wait above also asks for a size above zero, because a file that was only just
        // created may not hold the port yet.
        std::ifstream in(root_ / "port");
        // From here on the update check asks the local host, so this has to be set before a test
        // starts a check.
        startup::updates::set_release_api_base("http://127.0.0.1:" +
                                               std::string(std::istreambuf_iterator<char>(in), {}));
    }
    void TearDown() override {
        // A pid of -1 given to kill would signal every process the user may signal, so the value
        // from before the fork, or from a failed one, must not get through.
        if (pid_ > 0) ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
        // The deletion is recursive, so it goes ahead only for a path that starts with the test
        // prefix. An empty root_, left when SetUp stopped early, ends here.
        if (root_.string().rfind(kPrefix, 0) != 0) return;
        std::error_code ec;
        // With the error code given, a file that cannot be removed does not throw out of TearDown.
        fs::remove_all(root_, ec);
    }
    void publish(const std::string& tag) {
        // The stream is a temporary that closes at the end of the statement, so the whole list is
        // on disk before the caller starts a check. A second call replaces the first release.
        std::ofstream(root_ / "releases.json")
            << R"([{"tag_name":")" << tag
            << R"(","html_url":"{base}/page","draft":false,"prerelease":false,"assets":[]}])";
    }

    fs::path root_;
    pid_t pid_ = -1;
};

TEST_F(AboutCheck, ANewerReleaseIsOfferedAndCachedAndTwoPressesCheckOnce) {
    publish("v9.1.0");
    AboutWindow about;
    EXPECT_EQ(about.check_status().kind, CheckStatus::not_checked);
    QSignalSpy checked(&about, &AboutWindow::checked);
    about.act("check");
    // The second press comes while the first check is still under way and must not start another;
    // the count of one at the end of this part shows it.
    about.act("check");
    EXPECT_EQ(about.check_status().kind, CheckStatus::checking);
    // Waiting for at least one and testing for exactly one later makes a doubled check fail with
    // its count, not as a timeout.
    ASSERT_TRUE(services::testing::wait_until([&] { return checked.count() >= 1; }));
    EXPECT_EQ(about.status(), "Version 9.1.0 is available");
    const auto cache = core::load_settings().session.update_cache;
    ASSERT_TRUE(cache.has_value());
    // The tag was published as v9.1.0; the cache holds the version without the leading v.
    EXPECT_EQ(cache->latest, "9.1.0");
    EXPECT_EQ(checked.count(), 1);

    // A new window starts from the cache, without asking the host.
    fs::remove(root_ / "releases.json");
    // With the list gone a new request could only fail, so an available release here can have come
    // only from the stored result.
    AboutWindow again;
    EXPECT_EQ(again.check_status().kind, CheckStatus::available);
    EXPECT_EQ(again.status(), "Version 9.1.0 is available");
}

TEST_F(AboutCheck, TheRunningVersionIsUpToDateAndAFailedCheckSaysSo) {
    // The release list holds exactly the running version, so an equal version must not be offered
    // as an update.
    publish("v" + startup::updates::running_version());
    AboutWindow about;
    QSignalSpy checked(&about, &AboutWindow::checked);
    about.check();
    ASSERT_TRUE(services::testing::wait_until([&] { return checked.count() == 1; }));
    EXPECT_EQ(about.status(), "You're on the latest version");
    // A fresh window reads the result just stored, so up to date survives closing the window, as
    // an available release does.
    EXPECT_EQ(AboutWindow().check_status().kind, CheckStatus::up_to_date);

    fs::remove(root_ / "releases.json");  // the host answers 500
    about.check();
    // The spy adds up over both checks, so the second one has ended when the count is 2.
    ASSERT_TRUE(services::testing::wait_until([&] { return checked.count() == 2; }));
    EXPECT_EQ(about.status(), "Couldn't reach GitHub");
    // The stored version is still the one from the successful check, so a failure shows in this
    // window only and does not erase what is known.
    EXPECT_EQ(core::load_settings().session.update_cache->latest,
              startup::updates::running_version())
        << "a failed check changes no stored data";
}

}  // namespace
}  // namespace zyv::tools::about
