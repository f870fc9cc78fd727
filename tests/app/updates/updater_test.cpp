// The self-updater against a release host on 127.0.0.1: verified downloads
// replace a temporary copy of the program, every refused or broken download
// leaves it byte for byte as it was, the staging folder is only ever one of
// ours, and the relauncher takes its path as an argument.

#include <gtest/gtest.h>

#include "core/temp_home.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QThreadPool>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "app/startup/updater.h"
#include "app/startup/updates.h"
#include "base/hash.h"
#include "core/settings/settings.h"
#include "core/store/settings_store.h"

namespace zyv::startup::updater {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Drives the updater end to end against real files, a real HTTP host and real child processes. The
// Updater fixture gives each test a fresh folder holding a pretend install, a folder to serve and
// a python host. A test usually packs an archive, writes the checksum list from the bytes it got
// back, describes both in a LatestRelease and hands that to the updater. It then reads the disk to
// see what changed. Order matters: the archive must exist before its digest can be listed, and the
// list must be in place when the updater fetches it.
constexpr char kPrefix[] = "/tmp/zyv-updater-test-";

// A missing file reads as an empty string, so a comparison with the expected text fails instead of
// throwing.
std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces what the file held and creates it if needed, but not its parent folder. New files get
// no execute bit.
void write_file(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// Runs a program without a shell, so spaces and quotes in arguments need no escaping, and waits
// for it. Returns its exit code, 126 if the folder could not be entered, 127 if the program could
// not be started, and -1 if a signal ended it. The first argument is the program, looked up on
// PATH, so the list must not be empty.
int run(const std::vector<std::string>& args, const fs::path& cwd = {}) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The child leaves with _exit here and below, so that it never runs the test process's
        // exit handlers or flushes its copied buffers a second time.
        if (!cwd.empty() && ::chdir(cwd.c_str()) != 0) ::_exit(126);
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        // execvp finds the end of the argument list by this null pointer.
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string sha_hex(const std::string& bytes) {
    return base::to_hex(base::sha256(bytes));
}

class Updater : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the six X's, so it needs a writable string and not
        // the constant itself.
        std::string pattern = std::string(kPrefix) + "XXXXXX";
        root_ = ::mkdtemp(pattern.data());
        ::setenv("TMPDIR", (root_ / "tmp").c_str(), 1);
        // TMPDIR now points here, which puts the updater's staging folder inside this test's own
        // root, at tmp/zyv-update, instead of the machine's shared temporary folder.
        fs::create_directories(root_ / "tmp");
        fs::create_directories(files());
        // The space in the name makes each install also show that the path is handled whole.
        install_ = root_ / "install dir";
        fs::create_directories(install_);
        write_file(exe(), "old program");
        write_file(mcp(), "old mcp");
        // Without this the updater would take the test binary itself for the program to replace.
        // The false says that it is not an AppImage, so the archive asset is the one looked for.
        set_running_executable_for_test(exe(), false);

        // The host runs as a separate process for the length of one test. It is given the folder
        // to serve and the file in which to leave its port.
        pid_ = ::fork();
        if (pid_ == 0) {
            const std::string script =
                std::string(ZYV_SOURCE_DIR) + "/tests/app/updates/release_server.py";
            ::execlp("python3", "python3", script.c_str(), files().c_str(),
                     (root_ / "port").c_str(), nullptr);
            ::_exit(127);
        }
        // Waits up to 500 × 10 ms, about five seconds, for the port file. If python3 is not there
        // the child exits with 127, the file never appears and the assertion below ends the test.
        for (int i = 0; i < 500 && !fs::exists(root_ / "port"); ++i)
            std::this_thread::sleep_for(10ms);
        ASSERT_TRUE(fs::exists(root_ / "port")) << "the release host did not start";
        base_ = "http://127.0.0.1:" + read_file(root_ / "port");
        // Sends the release check to the local host as well. Downloads need no such switch,
        // because their addresses come from the release's assets.
        updates::set_release_api_base(base_);
    }
    // Also runs when SetUp stopped at its assertion, so it must cope with a half-built fixture.
    void TearDown() override {
        // A pid of -1 would make kill signal every process this user may signal, hence the guard.
        if (pid_ > 0) ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
        set_running_executable_for_test(std::nullopt, false);
        // The recursive delete below only goes ahead for a path that starts with the test prefix,
        // so a wrong root_ can never cost anyone a folder.
        if (root_.string().rfind(kPrefix, 0) != 0) return;
        std::error_code ec;
        // The error_code form keeps a failed clean-up from throwing out of TearDown.
        fs::remove_all(root_, ec);
    }

    fs::path files() const { return root_ / "files"; }
    fs::path exe() const { return install_ / "zyv"; }
    fs::path mcp() const { return install_ / "zyv-mcp"; }
    // Has to match the name the updater works out for version 9.1.0 on this platform;
    // NotNewerOrNoAsset compares the two.
    std::string name() const { return "zyv-v9.1.0-linux-x86_64.tar.gz"; }

    // A tar.gz made from `entries` (path → text; a text starting "->" makes a link).
    std::string make_archive(const std::vector<std::pair<std::string, std::string>>& entries,
                             const std::string& file) {
        // Each archive gets a staging folder of its own, so the entries of one do not mix with
        // those of another. A second call with the same name writes over the plain files.
        const fs::path stage = root_ / ("stage-" + file);
        fs::create_directories(stage);
        std::vector<std::string> args = {"tar", "czf", (files() / file).string()};
        for (const auto& [path, text] : entries) {
            fs::create_directories((stage / path).parent_path());
            // "->/bin/sh" becomes a link to /bin/sh: the first two characters are the mark and the
            // rest is the target, which need not exist.
            if (text.rfind("->", 0) == 0)
                fs::create_symlink(text.substr(2), stage / path);
            else
                write_file(stage / path, text);
            args.push_back(path);
        }
        // tar runs inside the staging folder, so the relative paths it is given are the very paths
        // stored in the archive.
        EXPECT_EQ(run(args, stage), 0);
        // The bytes are read back because tar stores file times: two runs can differ, so size and
        // digest have to come from this very file.
        return read_file(files() / file);
    }

    void write_sums(const std::string& text) { write_file(files() / "SHA256SUMS.txt", text); }

    // Describes version 9.1.0 as the host would serve it. `size` is what the release claims, which
    // a test may set wrong, and `query` is added to the archive's address to change how the host
    // answers.
    LatestRelease release(std::uint64_t size, const std::string& query = "",
                          bool with_sums = true) {
        LatestRelease r{"9.1.0", "page", {}};
        r.assets.push_back({"other.txt", 1, base_ + "/files/other.txt"});
        // The archive stays at index 1, after an unrelated asset: the refused-downloads test
        // changes assets[1] directly, and the updater has to find its asset by name, not by
        // position.
        r.assets.push_back({name(), size, base_ + "/files/" + name() + query});
        // The 100 is not the list's real length. Installs that must succeed use it, so they rely
        // on the stated size of this asset not being held against it.
        if (with_sums) r.assets.push_back({"SHA256SUMS.txt", 100, base_ + "/files/SHA256SUMS.txt"});
        return r;
    }

    // Checks both programs' contents, that nothing was added beside them, and that the staging
    // folder is absent or empty. File modes are not compared.
    void expect_untouched() {
        EXPECT_EQ(read_file(exe()), "old program");
        EXPECT_EQ(read_file(mcp()), "old mcp");
        for (const auto& entry : fs::directory_iterator(install_))
            EXPECT_TRUE(entry.path() == exe() || entry.path() == mcp()) << entry.path();
        if (fs::exists(staging_dir()))
            for (const auto& entry : fs::directory_iterator(staging_dir()))
                ADD_FAILURE() << "left in the staging folder: " << entry.path();
    }

    fs::path root_, install_;
    std::string base_;
    // Stays -1 until the host is forked, which TearDown uses to tell whether there is a process to
    // stop.
    pid_t pid_ = -1;
};

TEST_F(Updater, AVerifiedArchiveReplacesBothPrograms) {
    const std::string bytes = make_archive(
        {{"zyv-9.1.0/bin/zyv", "new program"}, {"zyv-9.1.0/bin/zyv-mcp", "new mcp"}}, name());
    // The list covers several forms at once: an entry for another file comes first, and the real
    // one uses the " *" mark of binary mode and ends in \r\n. Reading the first digest, or keeping
    // the \r in the name, would make the install fail.
    write_sums("0000000000000000000000000000000000000000000000000000000000000000  other.txt\n" +
               sha_hex(bytes) + " *" + name() + "\r\n");
    DownloadProgress progress;
    auto got = install_update(release(bytes.size()), progress);
    ASSERT_TRUE(got) << got.error().message;
    EXPECT_EQ(*got, "9.1.0");
    EXPECT_EQ(read_file(exe()), "new program");
    EXPECT_EQ(read_file(mcp()), "new mcp");
    // The archived files had no execute bit, so 0755 has to come from the installer. The mask
    // includes the set-id and sticky bits, which must be clear too.
    EXPECT_EQ(fs::status(exe()).permissions() & fs::perms::all, fs::perms(0755));
    EXPECT_EQ(progress.done.load(), bytes.size());
    EXPECT_EQ(progress.total.load(), bytes.size());
    EXPECT_FALSE(fs::exists(install_ / "zyv.new"));
    EXPECT_TRUE(fs::is_empty(staging_dir()));
    struct stat st {};
    // lstat does not follow links, so this looks at the staging folder itself and not at something
    // it might point to.
    ASSERT_EQ(::lstat(staging_dir().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(Updater, AnArchiveWithoutTheMcpProgramLeavesItAlone) {
    const std::string bytes = make_archive({{"zyv", "new program"}}, name());
    write_sums(sha_hex(bytes) + "  " + name() + "\n");
    DownloadProgress progress;
    ASSERT_TRUE(install_update(release(bytes.size()), progress));
    EXPECT_EQ(read_file(exe()), "new program");
    EXPECT_EQ(read_file(mcp()), "old mcp");
}

TEST_F(Updater, LengthHeadersThatDoNotContradictTheSizePass) {
    const std::string bytes = make_archive({{"zyv", "new program"}}, name());
    write_sums(sha_hex(bytes) + "  " + name() + "\n");
    // %2B is an encoded plus sign; a bare + in a query is commonly read as a space. The other
    // values are no length at all, a word, a negative number and an empty text. None of them
    // states a different valid size, so the digest and the counted bytes decide.
    for (const std::string& query :
         {"?length=%2B" + std::to_string(bytes.size()), std::string("?nolength"),
          std::string("?length=abc"), std::string("?length=-5"), std::string("?length=")}) {
        SCOPED_TRACE(query);
        // Puts the old text back, or every round after the first would pass on the result of the
        // one before.
        write_file(exe(), "old program");
        DownloadProgress progress;
        auto got = install_update(release(bytes.size(), query), progress);
        ASSERT_TRUE(got) << got.error().message;
        EXPECT_EQ(read_file(exe()), "new program");
    }
}

TEST_F(Updater, UpperCaseDigestAndAShortLineBeforeTheRealOne) {
    const std::string bytes = make_archive({{"zyv", "new program"}}, name());
    std::string upper = sha_hex(bytes);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The first line has the right name but only 63 digits. It must be passed over without ending
    // the search, and the full digest after it must match despite its capitals.
    write_sums(upper.substr(1) + "  " + name() + "\n" + upper + "  " + name() + "\n");
    DownloadProgress progress;
    auto got = install_update(release(bytes.size()), progress);
    ASSERT_TRUE(got) << got.error().message;
}

TEST_F(Updater, RefusedDownloadsLeaveTheProgramByteIdentical) {
    const std::string bytes =
        make_archive({{"zyv", "new program"}, {"zyv-mcp", "new mcp"}}, name());
    const std::string good = sha_hex(bytes) + "  " + name() + "\n";
    const std::uint64_t n = bytes.size();
    struct Case {
        const char* what;
        std::string sums;
        std::uint64_t size;
        std::string query;
        bool with_sums;
        const char* id;  // the message id, or a text the error holds
    };
    // Each row breaks one thing and leaves the rest valid, so its error can only come from that.
    // With an archive of n bytes, stating n + 5 contradicts the announced length before the
    // content matters. The rows with n - 1 and n + 1 ask for no length header, so the mismatch can
    // only show in counting what arrives. In "no checksum list" the list is still on the host, but
    // the release does not name it.
    const std::vector<Case> cases = {
        {"wrong digest", std::string(64, 'a') + "  " + name() + "\n", n, "", true,
         "updater-checksum-mismatch"},
        {"no checksum list", good, n, "", false, "updater-no-checksums"},
        {"no entry for the asset", sha_hex(bytes) + "  other.tar.gz\n", n, "", true,
         "updater-checksum-missing-entry"},
        {"a 63-character digest only", sha_hex(bytes).substr(1) + "  " + name() + "\n", n, "", true,
         "updater-checksum-missing-entry"},
        {"announced length differs", good, n + 5, "", true, "updater-size-mismatch"},
        {"one byte longer than stated", good, n - 1, "?nolength", true, "updater-overran"},
        {"one byte shorter than stated", good, n + 1, "?nolength", true, "updater-short"},
        {"asset missing on the host", good, n, "-gone", true, "404"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        write_sums(k.sums);
        LatestRelease r = release(k.size, k.query, k.with_sums);
        // "-gone" is only a mark for this row; the whole address is replaced by one the host has
        // no file for.
        if (k.query == "-gone") r.assets[1].url = base_ + "/files/missing.tar.gz";
        DownloadProgress progress;
        auto got = install_update(r, progress);
        ASSERT_FALSE(got);
        const auto& e = got.error();
        // Most rows name a message id. The missing asset is recognised by "404" in the text
        // instead.
        EXPECT_TRUE(e.message_id == k.id || e.message.find(k.id) != std::string::npos)
            << e.message << " / " << e.message_id.value_or("");
        // No row needs the programs restored, since a refusal that changed them fails here.
        expect_untouched();
    }
}

TEST_F(Updater, TheErrorsCarryTheirArguments) {
    const std::string bytes = make_archive({{"zyv", "new program"}}, name());
    write_sums(std::string(64, 'A') + "  " + name() + "\n");
    DownloadProgress progress;
    auto got = install_update(release(bytes.size()), progress);
    ASSERT_FALSE(got);
    ASSERT_EQ(got.error().args.size(), 2u);
    EXPECT_EQ(got.error().args[0].name, "digest");
    EXPECT_EQ(std::get<std::string>(got.error().args[0].value), sha_hex(bytes));
    // The list held capital A's and the error reports small ones: the stated digest is brought to
    // lower case before it is compared and shown.
    EXPECT_EQ(std::get<std::string>(got.error().args[1].value), std::string(64, 'a'));
    EXPECT_EQ(got.error().message, "the download's checksum is " + sha_hex(bytes) + ", not the " +
                                       std::string(64, 'a') + " the release states");
}

TEST_F(Updater, AnArchiveWhoseZyvIsALinkInstallsNothing) {
    // The zyv-mcp entry is a proper file, so it would be installable by itself. That it stays out
    // shows the main program is looked at before either one is replaced.
    const std::string bytes = make_archive({{"zyv", "->/bin/sh"}, {"zyv-mcp", "new mcp"}}, name());
    write_sums(sha_hex(bytes) + "  " + name() + "\n");
    DownloadProgress progress;
    auto got = install_update(release(bytes.size()), progress);
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error().message, "the archive holds no zyv");
    expect_untouched();
}

TEST_F(Updater, NotNewerOrNoAsset) {
    DownloadProgress progress;
    // This release has no assets either, yet the error is about the version, so the version is
    // compared before an asset is looked for.
    LatestRelease same{updates::running_version(), "p", {}};
    auto got = install_update(same, progress);
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error().message_id, "updater-already-latest");
    LatestRelease bare{"9.1.0", "p", {}};
    got = install_update(bare, progress);
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error().message_id, "updater-no-asset");
    EXPECT_EQ(std::get<std::string>(got.error().args[0].value), name());
    expect_untouched();
}

TEST_F(Updater, AnAppImageIsReplacedWhole) {
    const fs::path image = install_ / "zyv.AppImage";
    write_file(image, "old image");
    // With true the updater wants the .AppImage asset and puts the downloaded bytes in place as
    // they are, with nothing to unpack.
    set_running_executable_for_test(image, true);
    const std::string asset = "zyv-v9.1.0-linux-x86_64.AppImage";
    EXPECT_EQ(asset_name("9.1.0", true), asset);
    write_file(files() / asset, "new image bytes");
    write_sums(sha_hex("new image bytes") + "  " + asset + "\n");
    LatestRelease r{"9.1.0", "p", {}};
    // 15 is the exact length of "new image bytes"; any other number would be refused as a size
    // mismatch.
    r.assets.push_back({asset, 15, base_ + "/files/" + asset});
    r.assets.push_back({"SHA256SUMS.txt", 1, base_ + "/files/SHA256SUMS.txt"});
    DownloadProgress progress;
    auto got = install_update(r, progress);
    ASSERT_TRUE(got) << got.error().message;
    EXPECT_EQ(read_file(image), "new image bytes");
    EXPECT_EQ(fs::status(image).permissions() & fs::perms::all, fs::perms(0755));
    EXPECT_FALSE(fs::exists(install_ / "zyv.AppImage.new"));
}

TEST_F(Updater, OneDownloadAtATimeAndNoneAfterReady) {
    const std::string bytes = make_archive({{"zyv", "new program"}}, name());
    write_sums(sha_hex(bytes) + "  " + name() + "\n");
    // begin_download only claims the single download slot and returns the pair that stage_update
    // needs. Nothing is fetched until stage_update is called, which lets the test look at the
    // state in between.
    auto first = begin_download(release(bytes.size()));
    ASSERT_TRUE(first);
    EXPECT_EQ(update_status().state, UpdateStatus::State::Downloading);
    EXPECT_FALSE(begin_download(release(bytes.size())));
    // A failure lets a new download start.
    write_sums("");
    // Runs to its end on this thread, so the status can be read right after. The list was emptied
    // after the slot was claimed, so the failure is about SHA256SUMS.txt.
    stage_update(first->first, first->second);
    EXPECT_EQ(update_status().state, UpdateStatus::State::Failed);
    EXPECT_NE(update_status().text.find("SHA256SUMS.txt"), std::string::npos)
        << update_status().text;
    auto second = begin_download(release(bytes.size()));
    ASSERT_TRUE(second);
    // Written after begin_download and still in time, because the list is read during staging.
    write_sums(sha_hex(bytes) + "  " + name() + "\n");
    stage_update(second->first, second->second);
    EXPECT_EQ(update_status().state, UpdateStatus::State::Ready);
    EXPECT_EQ(update_status().text, "9.1.0");
    // Ready blocks a new download just as Downloading does; of the states seen here only Failed
    // lets one start.
    EXPECT_FALSE(begin_download(release(bytes.size())));
}

TEST_F(Updater, TheCheckFindsCachesAndStagesANewerRelease) {
    const std::string bytes = make_archive({{"zyv", "new program"}}, name());
    write_sums(sha_hex(bytes) + "  " + name() + "\n");
    // The older release stands first, so taking the first entry would give 9.0.0. The {base} marks
    // have become the host's address by the time the client has the release, as the comparison
    // with base_ below shows.
    write_file(
        files() / "releases.json",
        R"([{"tag_name":"v9.0.0","html_url":"{base}/old","assets":[]},)"
        R"({"tag_name":"v9.1.0","html_url":"{base}/new","assets":[)"
        R"({"name":")" +
            name() + R"(","size":)" + std::to_string(bytes.size()) +
            R"(,"browser_download_url":"{base}/files/)" + name() +
            R"("},)"
            R"({"name":"SHA256SUMS.txt","size":99,"browser_download_url":"{base}/files/SHA256SUMS.txt"}]}])");
    auto fetched = updates::fetch_latest_release();
    ASSERT_TRUE(fetched) << fetched.error().message;
    EXPECT_EQ(fetched->version, "9.1.0");
    EXPECT_EQ(fetched->url, base_ + "/new");

    // With true the check goes on to download and install, so the program is already replaced when
    // it returns. The call does its work on this thread, which is why nothing waits here.
    updates::check_in_background(true);
    const auto s = core::load_settings();
    ASSERT_TRUE(s.session.update_cache);
    EXPECT_EQ(s.session.update_cache->latest, "9.1.0");
    EXPECT_EQ(s.session.update_cache->url, base_ + "/new");
    EXPECT_EQ(updates::available_update(), "9.1.0");
    EXPECT_EQ(update_status().state, UpdateStatus::State::Ready) << update_status().text;
    EXPECT_EQ(read_file(exe()), "new program");
}

TEST_F(Updater, TheStartCheckRunsInTheBackgroundAtMostDaily) {
    // QGuiApplication keeps a reference to argc and uses argv for as long as it lives. The
    // application is static, so these must be static too.
    static int argc = 1;
    static char arg0[] = "updater-test";
    static char* argv[] = {arg0, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(argc, argv);
    // Offers one release without assets, which is enough for a check that only looks at the
    // version.
    auto list = [&](const char* tag) {
        write_file(files() / "releases.json", std::string(R"([{"tag_name":")") + tag +
                                                  R"(","html_url":"{base}/page","assets":[]}])");
    };
    auto cached = [] {
        auto cache = core::load_settings().session.update_cache;
        return cache ? cache->latest : std::string();
    };
    // Runs the event loop between looks, so that work queued to this thread can arrive, and gives
    // up after 1000 rounds of at least 5 ms each. The condition is asked once more at the end, so
    // the last round counts as well.
    auto wait_for = [](const std::function<bool()>& done) {
        for (int i = 0; i < 1000 && !done(); ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            std::this_thread::sleep_for(5ms);
        }
        return done();
    };
    list("v9.1.0");
    updates::check_updates_at_start();
    ASSERT_TRUE(wait_for([&] { return cached() == "9.1.0"; }));
    // The notice follows the cache within the same background task.
    QThreadPool::globalInstance()->waitForDone();
    // The cache alone would not do as a signal: it is written first, so the notice could still be
    // missing if the pool were not waited for.
    EXPECT_EQ(updates::available_update(), "9.1.0");
    // Checked just now: the next start takes the notice from the cache only.
    list("v9.2.0");
    updates::check_updates_at_start();
    QThreadPool::globalInstance()->waitForDone();
    // The host now offers 9.2.0, so a cache that still says 9.1.0 shows that the host was not
    // asked.
    EXPECT_EQ(cached(), "9.1.0");
    // Checks turned off: not even a stale cache brings a check.
    core::update_settings([](core::Settings& s) {
        s.check_updates = false;
        // A check time of 0 makes the cache as old as it can be. Only the switched-off setting is
        // left to hold the check back.
        s.session.update_cache->checked_at = 0;
    });
    updates::check_updates_at_start();
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(cached(), "9.1.0");
    EXPECT_EQ(updates::available_update(), "9.1.0");
    // Downloads are off by default: the program is left alone.
    EXPECT_EQ(read_file(exe()), "old program");
}

TEST_F(Updater, AFailedCheckKeepsTheCache) {
    core::update_settings([](core::Settings& s) {
        s.session.update_cache = core::UpdateCache{5, "1.0.0", "p"};
    });
    // No releases.json: the host answers 500.
    EXPECT_FALSE(updates::fetch_latest_release());
    updates::check_in_background(false);
    // The whole entry is compared, check time included: it is still 5, so a failed check does not
    // count as one made.
    EXPECT_EQ(core::load_settings().session.update_cache, (core::UpdateCache{5, "1.0.0", "p"}));
    // A list over its cap is refused.
    write_file(files() / "releases.json", "[" + std::string(updates::kListCap, ' ') + "]");
    auto big = updates::fetch_latest_release();
    ASSERT_FALSE(big);
    // The body is kListCap + 2 bytes of valid JSON, an empty list padded with spaces. The cap's
    // number in the message tells this refusal from the one an empty list might get.
    EXPECT_NE(big.error().message.find("4194304"), std::string::npos) << big.error().message;
}

TEST_F(Updater, TheStagingFolderMustBeOursAndPrivate) {
    const fs::path dir = staging_dir();
    ASSERT_EQ(dir, root_ / "tmp" / "zyv-update");
    ASSERT_TRUE(claim_staging_dir(dir));
    struct stat st {};
    ::lstat(dir.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // Each case below builds something of its own at this path, so the folder just claimed has to
    // go. This call removes only an empty folder, which it is.
    fs::remove(dir);

    const fs::path elsewhere = root_ / "elsewhere";
    fs::create_directories(elsewhere);
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* why;
    };
    std::vector<Case> cases = {
        {"a link to a folder", [&] { fs::create_directory_symlink(elsewhere, dir); }, "is a link"},
        {"a file", [&] { write_file(dir, "x"); }, "is not a folder"},
        {"writable by others",
         [&] {
             // The mode is set by a separate chmod, because the one given at creation is cut down
             // by the umask.
             fs::create_directory(dir);
             ::chmod(dir.c_str(), 0777);
         },
         "others may write"},
    };
    // Only root can give a folder to another user, so this case is left out for everyone else.
    if (::geteuid() == 0)
        cases.push_back({"another user's",
                         [&] {
                             // The mode ends as 0700, which is the accepted one, so the owner is
                             // the only thing wrong.
                             fs::create_directory(dir);
                             ::chown(dir.c_str(), 65534, 65534);
                             ::chmod(dir.c_str(), 0700);
                         },
                         "another user"});
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        k.make();
        auto ok = claim_staging_dir(dir);
        ASSERT_FALSE(ok);
        // Looks for the reason in the message, so that a case refused on other grounds does not
        // pass.
        EXPECT_NE(ok.error().message.find(k.why), std::string::npos) << ok.error().message;
        // A download is refused there too, and the program stays as it was.
        const std::string bytes = make_archive({{"zyv", "new program"}}, name());
        write_sums(sha_hex(bytes) + "  " + name() + "\n");
        DownloadProgress progress;
        EXPECT_FALSE(install_update(release(bytes.size()), progress));
        EXPECT_EQ(read_file(exe()), "old program");
        // For the link case this shows that nothing was written through it into the folder it
        // points to.
        EXPECT_TRUE(fs::is_empty(elsewhere));
        std::error_code ec;
        // Clears the path for the next case. On a link, remove_all deletes the link and leaves its
        // target alone.
        fs::remove_all(dir, ec);
    }
}

TEST_F(Updater, TheStartPassRemovesLeftoversButNoForeignFolder) {
    fs::create_directories(staging_dir());
    // A download cut off half way: the pass has to remove the staging folder together with what is
    // in it.
    write_file(staging_dir() / "zyv-v9.1.0-linux-x86_64.tar.part", "half");
    for (const char* n : {"zyv.new", "zyv.old", "zyv-mcp.new", "zyv-mcp.old"})
        write_file(install_ / n, "x");
    fs::create_directories(install_ / "zyv.new.d");
    updater_startup_pass();
    EXPECT_FALSE(fs::exists(staging_dir()));
    for (const char* n : {"zyv.new", "zyv.old", "zyv-mcp.new", "zyv-mcp.old"})
        EXPECT_FALSE(fs::exists(install_ / n)) << n;
    EXPECT_EQ(read_file(exe()), "old program");
    EXPECT_EQ(read_file(mcp()), "old mcp");

    // A link named like the staging folder is no folder of ours: it stays,
    // and so does what it points at.
    const fs::path target = root_ / "precious";
    fs::create_directories(target);
    write_file(target / "keep", "k");
    // The path is free again because the first pass removed the folder.
    fs::create_directory_symlink(target, staging_dir());
    updater_startup_pass();
    EXPECT_TRUE(fs::exists(target / "keep"));
    EXPECT_TRUE(fs::is_symlink(staging_dir()));
    std::error_code ec;
    // Removes the link itself, not the folder behind it, so that the path can be used once more.
    fs::remove(staging_dir(), ec);
    if (::geteuid() == 0) {
        fs::create_directories(staging_dir());
        write_file(staging_dir() / "theirs", "t");
        ::chown(staging_dir().c_str(), 65534, 65534);
        // As root the pass could delete this folder without trouble, so its survival shows that
        // ownership is checked and not merely that the deletion failed.
        updater_startup_pass();
        EXPECT_TRUE(fs::exists(staging_dir() / "theirs")) << "another user's folder was removed";
    }
}

TEST_F(Updater, TheRelauncherWaitsAndTakesThePathAsAnArgument) {
    // A folder name that would run commands if it were ever pasted into the script.
    const fs::path odd = root_ / "it's a \"dir\" $(touch pwned) `touch pwned2`";
    fs::create_directories(odd);
    const fs::path program = odd / "run me";
    const fs::path marker = root_ / "ran";
    // The script writes its argument count to the marker, which proves both that it ran and how it
    // was called.
    write_file(program, "#!/bin/sh\necho \"$#\" > '" + marker.string() + "'\n");
    ::chmod(program.c_str(), 0755);

    // Stands in for the running program: it lives about 400 ms, and the relauncher must not start
    // the new one before it is gone.
    const pid_t waited = ::fork();
    if (waited == 0) {
        ::usleep(400 * 1000);
        ::_exit(0);
    }
    const auto started = std::chrono::steady_clock::now();
    auto child = spawn_relauncher(waited, program);
    ASSERT_TRUE(child) << child.error().message;
    EXPECT_EQ(::getpgid(*child), *child) << "the relauncher leads a process group of its own";
    ::waitpid(waited, nullptr, 0);
    // The waited process had to be reaped first. Until then an ended child still holds its pid,
    // and a relauncher watching that pid could go on waiting.
    int status = 0;
    ::waitpid(*child, &status, 0);
    // 350 ms and not 400, since the child was already asleep when the clock was started.
    EXPECT_GE(std::chrono::steady_clock::now() - started, 350ms);
    ASSERT_TRUE(fs::exists(marker));
    EXPECT_EQ(read_file(marker), "0\n");  // started without arguments
    // These are the folders in which a touch run from the name would most likely leave its file.
    for (const auto& dir : {fs::current_path(), root_, odd})
        for (const char* n : {"pwned", "pwned2"}) EXPECT_FALSE(fs::exists(dir / n)) << dir / n;
}

TEST_F(Updater, RestartNowStartsTheProgramThatReplacedTheRunningOne) {
    // A copy of the probe stands in for the installed program; the release
    // replaces it with a script that says it ran.
    const fs::path marker = root_ / "relaunched";
    const std::string bytes = make_archive(
        {{"zyv", "#!/bin/sh\necho \"started with $#\" > '" + marker.string() + "'\n"}}, name());
    write_sums(sha_hex(bytes) + "  " + name() + "\n");
    // SetUp left a text file here, hence overwrite_existing. The probe is a separate process, so
    // the path set for the test does not reach it and it works on its own file.
    fs::copy_file(ZYV_RELAUNCH_PROBE, exe(), fs::copy_options::overwrite_existing);
    fs::permissions(exe(), fs::perms(0755));

    // The relauncher outlives the program it waits for and is handed to us.
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    // run returns once the probe itself has ended. The probe exits with 2 for wrong arguments and
    // 3 for a failed install, so 0 means that it got as far as the restart.
    EXPECT_EQ(run({exe().string(), base_, std::to_string(bytes.size())}), 0);
    int status = -1;
    pid_t relauncher = -1;
    // run has reaped the probe, so the children left are the host and the relauncher, which came
    // to this process when its parent ended. The host's pid is passed over. If no child is left
    // waitpid gives -1, which ends the loop and fails the assertion below.
    do {
        relauncher = ::waitpid(-1, &status, 0);
    } while (relauncher == pid_);
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    ASSERT_GT(relauncher, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // The probe was started with two arguments and the new program with none: the old command line
    // is not handed on.
    EXPECT_EQ(read_file(marker), "started with 0\n");
}

TEST_F(Updater, SelfUpdateFollowsTheFolderWritability) {
    EXPECT_TRUE(can_self_update());
    // Mode bits do not stop root, so the read-only half below would prove nothing.
    if (::geteuid() == 0) return;  // root writes everywhere
    ::chmod(install_.c_str(), 0555);
    set_running_executable_for_test(exe(), false);
    // An EXPECT lets the test go on and restore the mode. Without write permission on the folder
    // TearDown could not delete the files in it.
    EXPECT_FALSE(can_self_update());
    ::chmod(install_.c_str(), 0755);
}

}  // namespace
}  // namespace zyv::startup::updater
