/*
 * Exercises the code that finds plugins on disk, judges them and notices changes to their folder.
 * Most tests build small plugins in a scratch folder, scan or resolve them and compare exact
 * failure texts, so both the wording and the order of checks are held fixed. PATH, the extra
 * program folders and the remembered interpreter verdicts belong to the whole process, which is
 * why the fixture resets them before each of its tests. The watcher tests either deliver events by
 * hand through a fake debouncer or use the real one with generous timeouts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "plugins/loader/entry.h"
#include "plugins/loader/library_debouncer.h"
#include "plugins/loader/scan.h"
#include "plugins/loader/watcher.h"
#include "plugins/process/search_path.h"
#include "support/scratch_folder.h"

namespace zyv::plugins {
namespace {

namespace fs = std::filesystem;

// Three slots: the id, the interpreter and extra fields. The last sits right after the entry
// object, so a non-empty extra has to begin with a comma.
const char* kManifest = R"({"id": "%s", "name": "N", "version": "1", "api": 1,
  "entry": {"script": {"path": "main.py", "interpreter": "%s"}} %s})";

class Loader : public ::testing::Test {
protected:
    void SetUp() override {
        // With an empty root_, plugins() would be the relative path "plugins" and the tests would
        // write into the current directory. A failed assertion here also keeps the test body from
        // running.
        ASSERT_FALSE(root_.empty());
        fs::create_directories(root_ / "plugins");
        ::setenv("PATH", "/usr/bin:/bin", 1);
        set_extra_program_folders({});
        forget_interpreter_checks();
    }
    fs::path plugins() { return root_ / "plugins"; }
    // The plugins folder goes only while the folder holding it still carries
    // this test's prefix: it is then the one SetUp made.
    void remove_plugins() {
        if (root_.filename().string().starts_with(kPrefix)) fs::remove_all(plugins());
    }
    // The stream is a temporary, so the file is closed when its statement ends. Linux refuses to
    // run a file that is still open for writing, and some tests run theirs at once.
    void write(const fs::path& p, const std::string& text, bool exec = false) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
        if (exec) fs::permissions(p, fs::perms::owner_all);
    }
    // The result passes a scan when folder equals id and interp is installed; tests break one of
    // these to get a chosen failure.
    fs::path plugin(const std::string& folder, const std::string& id, const std::string& interp = "python3",
                    const std::string& extra = "") {
        // The filled template and its terminator have to fit here: snprintf cuts longer text,
        // which would leave incomplete JSON.
        char buf[4096];
        std::snprintf(buf, sizeof buf, kManifest, id.c_str(), interp.c_str(), extra.c_str());
        write(plugins() / folder / "plugin.json", buf);
        write(plugins() / folder / "main.py", "print(1)\n");
        return plugins() / folder;
    }
    static constexpr const char* kPrefix = "zyv-loader-";
    // Has to stay above root_: members are initialised in the order of declaration, and root_
    // takes its path from scratch_.
    const zyv::test::ScratchFolder scratch_{kPrefix};
    const fs::path root_ = scratch_.path();
};

const MayRun kNobody = [](const std::string&, const std::string&) { return false; };

// Of the six things put into the folder five are listed: the loose plugin.json is left out, while
// the symlink is listed with a failure. A missing plugins folder gives an empty list.
TEST_F(Loader, ScanListsEntriesSortedWithTheirFailures) {
    EXPECT_TRUE(scan_plugins_folder(root_ / "missing", kNobody).empty());
    plugin("b", "b1");
    plugin("a-b", "a-b");
    plugin("ab", "ab");
    // Wrong in two ways, by its folder name and its interpreter. The scan reports the name, so
    // that check comes first.
    plugin("abc", "abd", "nonexistent-interpreter");
    write(plugins() / "plugin.json", "{}");
    fs::create_directory_symlink(plugins() / "ab", plugins() / "zz");
    auto list = scan_plugins_folder(plugins(), kNobody);
    ASSERT_EQ(list.size(), 5u);
    std::vector<std::string> ids;
    for (const auto& p : list) ids.push_back(p.id);
    // Byte order of the folder names: '-' (0x2D) sorts before 'b' (0x62), so a-b precedes ab. The
    // id is the folder's name, not the abd or b1 in the manifest.
    EXPECT_EQ(ids, (std::vector<std::string>{"a-b", "ab", "abc", "b", "zz"}));
    EXPECT_FALSE(list[1].failure) << *list[1].failure;
    EXPECT_EQ(list[1].digest.size(), 64u);
    ASSERT_TRUE(list[1].manifest_json);
    EXPECT_EQ((*list[1].manifest_json)["id"], "ab");
    EXPECT_EQ(list[2].failure, "the folder is named abc but holds plugin abd");
    EXPECT_EQ(list[2].digest.size(), 64u);
    EXPECT_EQ(list[3].failure, "the folder is named b but holds plugin b1");
    EXPECT_EQ(list[4].failure, "the folder is a symlink");
    EXPECT_FALSE(list[4].manifest);
}

TEST_F(Loader, FailureOrderAndProgramChecks) {
    auto p = plugin("ab", "ab", "nonexistent-interpreter", R"(, "programs": ["sh", "no-such-program"])");
    fs::create_directory_symlink("/tmp", p / "lib");
    auto scanned = scan_plugin_entry(p, kNobody);
    ASSERT_TRUE(scanned);
    EXPECT_EQ(scanned->failure, "lib is a symlink");
    // Approval goes by id and digest, and a folder holding a symlink gets no digest. The program
    // checks are filled in all the same.
    EXPECT_TRUE(scanned->digest.empty());
    EXPECT_EQ(scanned->program_checks,
              (std::vector<std::pair<std::string, bool>>{{"sh", true}, {"no-such-program", false}}));
    fs::remove(p / "lib");
    EXPECT_EQ(scan_plugin_entry(p, kNobody)->failure, "interpreter nonexistent-interpreter not found");

    // A native entry needs no interpreter, so the icons get their turn. logo.SVG passes because
    // the suffix is compared without regard to case.
    write(p / "plugin.json", R"({"id": "ab", "name": "N", "version": "1", "api": 1,
      "entry": {"native": {"linux-x86_64": "bin/prog"}},
      "capabilities": {"source": {"label": "L", "icon": "logo.SVG",
        "actions": [{"id": "x", "label": "X", "on": ["track"], "icon": "x.png"}]}}})");
    write(p / "bin/prog", "#!/bin/sh\n", true);
    write(p / "logo.SVG", "<svg/>");
    auto with_icons = scan_plugin_entry(p, kNobody);
    EXPECT_EQ(with_icons->failure, "action \"x\": icon x.png isn't an .svg file");
    // The source's own icon was accepted and stays in the result although an action's icon failed.
    ASSERT_TRUE(with_icons->icon);
    EXPECT_TRUE(with_icons->action_icons.empty());
}

TEST_F(Loader, DigestCoversNamesAndContentsButNotDesktopLitter) {
    auto p = plugin("ab", "ab");
    auto base = folder_digest(p).value();
    write(p / "sub/Thumbs.db", "x");
    write(p / ".DS_Store", "x");
    EXPECT_EQ(folder_digest(p).value(), base);
    // Only the exact spelling Thumbs.db is skipped; in lower case it counts as the plugin's own
    // file.
    write(p / "thumbs.db", "x");
    auto lower = folder_digest(p).value();
    EXPECT_NE(lower, base);
    fs::rename(p / "thumbs.db", p / "thumbs2.db");
    EXPECT_NE(folder_digest(p).value(), lower);

    fs::create_directories(root_ / "x1");
    fs::create_directories(root_ / "x2");
    // Name and contents run together give abc in both folders, a + bc and ab + c. Different
    // digests show that the boundary between the two matters.
    write(root_ / "x1/a", "bc");
    write(root_ / "x2/ab", "c");
    EXPECT_NE(folder_digest(root_ / "x1").value(), folder_digest(root_ / "x2").value());
    // The byte 0xFF can't occur in UTF-8, so the digest fails instead of covering the name. The
    // message shows the byte as U+FFFD, encoded EF BF BD.
    write(root_ / "x1/bad\xff", "");
    EXPECT_EQ(folder_digest(root_ / "x1").error().message, "bad\xef\xbf\xbd: not a UTF-8 name");
}

TEST_F(Loader, AnUnapprovedPluginsOwnProgramsNeverRun) {
    auto p = plugin("ab", "ab");
    // A python3 of the plugin's own that would leave a trace if it ran.
    const fs::path trace = root_ / "ran";
    write(p / "bin/python3", "#!/bin/sh\ntouch " + trace.string() + "\necho 'Python 3.99.0'\n", true);
    // Passing without a trace means that a python3 from outside the plugin answered for the
    // interpreter.
    auto scanned = scan_plugin_entry(p, kNobody);
    EXPECT_FALSE(scanned->failure) << *scanned->failure;
    EXPECT_FALSE(fs::exists(trace));
    // Taken after bin/python3 was written, so the approval below is for contents that include that
    // program.
    std::string digest = scanned->digest;
    bool asked = false;
    auto approved = [&](const std::string& id, const std::string& d) {
        asked = true;
        return id == "ab" && d == digest;
    };
    EXPECT_FALSE(scan_plugin_entry(p, approved)->failure);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(fs::exists(trace));
}

TEST_F(Loader, EntryResolution) {
    auto p = plugin("ab", "ab");
    Manifest m;
    m.id = "ab";
    m.entry.how = NativeBuilds{{"linux-aarch64", "x"}};
    EXPECT_EQ(resolve_entry(p, m).error().message, "no build for linux-x86_64");
    // Neither the file nor the interpreter exists; the file is reported, so it is looked up first.
    m.entry.how = Script{"missing.py", "not-installed"};
    EXPECT_EQ(resolve_entry(p, m).error().message, "entry missing.py is missing");
    // A leading ./ is refused although it would stay inside the folder, while a dot or doubled
    // slash further in is accepted below.
    for (const char* bad : {"/abs/x.py", "./x.py", "lib/../x.py", ""}) {
        m.entry.how = Script{bad, "node"};
        EXPECT_EQ(resolve_entry(p, m).error().message,
                  std::string("entry path \"") + bad + "\" leaves the plugin folder");
    }
    write(p / "lib/x.py", "");
    for (const char* good : {"lib//x.py", "lib/./x.py"}) {
        m.entry.how = Script{good, "node"};
        auto c = resolve_entry(p, m);
        ASSERT_TRUE(c) << good << ": " << c.error().message;
        EXPECT_EQ(c->program, "/usr/bin/node");
        // The path is passed on as written: lib//x.py isn't shortened to lib/x.py.
        EXPECT_EQ(c->args, std::vector<std::string>{(p / good).string()});
    }

    // Only a "python" on the path: its version decides.
    const fs::path bin = root_ / "bin";
    ::setenv("PATH", bin.c_str(), 1);
    m.entry.how = Script{"main.py", "python3"};
    // With no python3 in the folder the search falls back to python and asks its version. The
    // script works under this narrow PATH because /bin/sh is named in full and echo is built into
    // the shell.
    write(bin / "python", "#!/bin/sh\necho 'Python 2.7.18'\n", true);
    EXPECT_EQ(resolve_entry_along(p, m, bin.string()).error().message, "interpreter python3 not found");
    // The refusal of bin/python is remembered, so without this the rewritten script wouldn't be
    // asked again.
    forget_interpreter_checks();
    // Prints to stderr, which has to be read for the version as well as stdout.
    write(bin / "python", "#!/bin/sh\necho 'Python 3.12.1' >&2\n", true);
    auto c = resolve_entry_along(p, m, bin.string());
    ASSERT_TRUE(c) << c.error().message;
    EXPECT_EQ(c->program, bin / "python");
    ::setenv("PATH", "/usr/bin:/bin", 1);
}

TEST_F(Loader, SlowInterpreterIsRefusedAndRemembered) {
    const fs::path slow = root_ / "slow";
    write(slow, "#!/bin/sh\nsleep 7\necho 'Python 3.11.0'\n", true);
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(check_interpreter(slow, {}));
    // The script answers after seven seconds, so less than that means the check gave up on it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(7));
    // The file now answers at once, yet it stays refused until the checks are forgotten: changing
    // the file doesn't renew the verdict.
    write(slow, "#!/bin/sh\necho 'Python 3.11.0'\n", true);
    EXPECT_FALSE(check_interpreter(slow, {}));
    forget_interpreter_checks();
    EXPECT_TRUE(check_interpreter(slow, {}));
}

TEST_F(Loader, IconChecks) {
    auto p = plugin("ab", "ab");
    // Spaces will do, as the check doesn't ask for real SVG. Exactly kMaxIconBytes passes and one
    // byte more is refused.
    write(p / "logo.svg", std::string(kMaxIconBytes, ' '));
    EXPECT_TRUE(check_icon(p, "logo.svg"));
    write(p / "big.svg", std::string(kMaxIconBytes + 1, ' '));
    EXPECT_EQ(check_icon(p, "big.svg").error().message, "icon big.svg is over 64 KiB");
    // This file doesn't exist either; the suffix is judged before the file is looked up.
    EXPECT_EQ(check_icon(p, "logo.png").error().message, "icon logo.png isn't an .svg file");
    EXPECT_EQ(check_icon(p, "none.svg").error().message, "icon none.svg is missing");
    EXPECT_EQ(check_icon(p, "../x.svg").error().message, "icon path \"../x.svg\" leaves the plugin folder");
    write(p / "img.svg", "<svg><IMAGE href='x'/></svg>");
    EXPECT_EQ(check_icon(p, "img.svg").error().message, "icon img.svg embeds an image, which an icon can't");
}

TEST(SearchPath, OrderAndColons) {
    // A colon separates the entries of a search path, so /opt/b:c would be read as /opt/b and c.
    // Such a folder is left out, as is the bin of the plugin /p:q below.
    set_extra_program_folders({"/opt/a", "/opt/b:c"});
    ::unsetenv("PATH");
    EXPECT_EQ(plugin_search_path(std::filesystem::path("/p")), "/p/bin:/opt/a");
    EXPECT_EQ(plugin_search_path(std::filesystem::path("/p:q")), "/opt/a");
    ::setenv("PATH", "/usr/bin:/bin", 1);
    EXPECT_EQ(plugin_search_path(std::nullopt), "/opt/a:/usr/bin:/bin");
    EXPECT_EQ(system_search_path(), "/usr/bin:/bin");
    // This test has no fixture to reset the process-wide settings, so it puts them back itself.
    set_extra_program_folders({});
    EXPECT_EQ(find_in_search_path("sh", "::/bin"), std::filesystem::path("/bin/sh"));
}

TEST_F(Loader, PluginBinComesFirstAndWaitingForExitPolls) {
    auto p = plugin("ab", "ab");
    write(p / "bin/sh", "#!/bin/sh\n", true);
    EXPECT_EQ(find_program("sh", p), p / "bin/sh");
    EXPECT_EQ(find_program("sh", std::nullopt), fs::path("/usr/bin/sh"));

    const int fds[3] = {-1, -1, -1};
    auto quick = spawn_child({"/bin/sh", "-c", "sleep 0.1"}, {}, nullptr, fds, true);
    ASSERT_TRUE(quick) << quick.error().message;
    auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(wait_exit_until(*quick, std::chrono::milliseconds(500)));
    // The child ends after about 100 ms. Returning within 400 of the allowed 500 shows that the
    // wait notices the exit and doesn't sleep out its limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
    auto slow = spawn_child({"/bin/sh", "-c", "sleep 5"}, {}, nullptr, fds, true);
    ASSERT_TRUE(slow);
    EXPECT_FALSE(wait_exit_until(*slow, std::chrono::milliseconds(100)));
    // The timed-out wait left the child running. That it is reaped right after this call shows
    // that the kill also collects it, leaving no zombie.
    kill_process_group(*slow);
    EXPECT_TRUE(slow->reaped());
}

// Logs each call as text, with watch-r for a recursive watch, so tests can compare order and
// count. It sends no events; tests do that through the callback their factory kept. The log is
// borrowed and has to outlive the debouncer.
class FakeDebouncer final : public Debouncer {
public:
    explicit FakeDebouncer(std::vector<std::string>* log) : log_(log) {}
    base::Result<> watch(const std::filesystem::path& p, bool recursive) override {
        log_->push_back((recursive ? "watch-r " : "watch ") + p.string());
        return {};
    }
    base::Result<> unwatch(const std::filesystem::path& p) override {
        log_->push_back("unwatch " + p.string());
        return {};
    }
    std::vector<std::string>* log_;
};

TEST_F(Loader, WatcherFiltersBatchesAndFollowsTheFolder) {
    std::vector<std::string> calls;
    std::function<void(WatchBatch)> deliver;
    auto factory = [&](std::chrono::milliseconds timeout, std::chrono::milliseconds tick, std::function<void(WatchBatch)> cb) {
        EXPECT_EQ(timeout.count(), 500);
        EXPECT_EQ(tick.count(), 125);
        deliver = std::move(cb);
        return std::make_unique<FakeDebouncer>(&calls);
    };
    remove_plugins();
    auto [tx, rx] = base::make_channel<PluginsFolderChanged>();
    auto watcher = watch_plugins_folder(plugins(), tx, factory);
    ASSERT_TRUE(watcher);
    // With no plugins folder yet, its parent is watched, without recursion, so that the folder's
    // creation can be noticed.
    EXPECT_EQ(calls, std::vector<std::string>{"watch " + root_.string()});
    EXPECT_FALSE((*watcher)->watching());

    using K = WatchEvent::Kind;
    // None of these three may cause a message: a change to a sibling file, a mere access inside
    // plugins, and an error in place of a batch.
    deliver(std::vector<WatchEvent>{{K::Modify, {root_ / "settings.json"}}});
    deliver(std::vector<WatchEvent>{{K::Access, {plugins() / "x"}}});
    deliver(base::fail("overflow"));
    EXPECT_EQ(rx.try_recv().first, base::RecvStatus::Timeout);

    fs::create_directories(plugins());
    // Two relevant events in one batch make a single message.
    deliver(std::vector<WatchEvent>{{K::Create, {plugins()}}, {K::Modify, {plugins() / "a/plugin.json"}}});
    EXPECT_EQ(rx.try_recv().first, base::RecvStatus::Ok);
    EXPECT_EQ(rx.try_recv().first, base::RecvStatus::Timeout);
    rearm_plugins_watch(**watcher);
    EXPECT_TRUE((*watcher)->watching());
    EXPECT_EQ(calls.back(), "watch-r " + plugins().string());
    rearm_plugins_watch(**watcher);
    // One call for the parent and one for the folder; the second rearm found the watch in place
    // and added nothing.
    EXPECT_EQ(calls.size(), 2u);
    remove_plugins();
    rearm_plugins_watch(**watcher);
    EXPECT_FALSE((*watcher)->watching());
    EXPECT_EQ(calls.back(), "unwatch " + plugins().string());
}

TEST_F(Loader, AFolderMadeAgainIsWatchedAfreshAtTheNextRearm) {
    std::vector<std::string> calls;
    std::function<void(WatchBatch)> deliver;
    auto factory = [&](std::chrono::milliseconds, std::chrono::milliseconds,
                       std::function<void(WatchBatch)> cb) {
        deliver = std::move(cb);
        return std::make_unique<FakeDebouncer>(&calls);
    };
    auto [tx, rx] = base::make_channel<PluginsFolderChanged>();
    auto watcher = watch_plugins_folder(plugins(), tx, factory);
    ASSERT_TRUE(watcher);
    ASSERT_EQ(calls.back(), "watch-r " + plugins().string());
    const auto before = calls.size();

    using K = WatchEvent::Kind;
    // Changes inside the folder keep its watch.
    deliver(
        std::vector<WatchEvent>{{K::Create, {plugins() / "a"}}, {K::Remove, {plugins() / "b"}}});
    rearm_plugins_watch(**watcher);
    EXPECT_EQ(calls.size(), before);

    // Removed and made again before the debounce ran out: one creation of the
    // folder, which exists when the rearm looks.
    remove_plugins();
    fs::create_directories(plugins());
    // The folder exists both before and after, so looking only at existence would keep the old
    // watch. The creation event for the folder itself is what asks for a fresh one.
    deliver(std::vector<WatchEvent>{{K::Create, {plugins()}}});
    EXPECT_EQ(rx.try_recv().first, base::RecvStatus::Ok);
    rearm_plugins_watch(**watcher);
    EXPECT_TRUE((*watcher)->watching());
    EXPECT_EQ(std::vector<std::string>(calls.begin() + before, calls.end()),
              (std::vector<std::string>{"unwatch " + plugins().string(),
                                        "watch-r " + plugins().string()}));
    // The request for a fresh watch was used up by the last rearm, so this one does nothing.
    rearm_plugins_watch(**watcher);
    EXPECT_EQ(calls.size(), before + 2);
}

TEST_F(Loader, RealWatchFollowsAPluginsFolderRemovedAndMadeAgainAtOnce) {
    auto [tx, rx] = base::make_channel<PluginsFolderChanged>();
    auto watcher = watch_plugins_folder(plugins(), tx, library_debouncer_factory());
    ASSERT_TRUE(watcher) << watcher.error().message;
    ASSERT_TRUE((*watcher)->watching());
    remove_plugins();
    fs::create_directories(plugins());
    ASSERT_EQ(rx.recv_for(std::chrono::seconds(5)).first, base::RecvStatus::Ok);
    rearm_plugins_watch(**watcher);
    // Empties the queue, so that a leftover message isn't taken for the one the new plugin causes.
    while (rx.try_recv().first == base::RecvStatus::Ok) {
    }
    // The parent is watched without recursion, so noticing this plugin depends on the watch of the
    // new folder.
    plugin("ab", "ab");
    EXPECT_EQ(rx.recv_for(std::chrono::seconds(5)).first, base::RecvStatus::Ok);
}

TEST_F(Loader, RealWatchSeesThePluginsFolderAppearAndChange) {
    remove_plugins();
    auto [tx, rx] = base::make_channel<PluginsFolderChanged>();
    auto watcher = watch_plugins_folder(plugins(), tx, library_debouncer_factory());
    ASSERT_TRUE(watcher) << watcher.error().message;
    std::ofstream(root_ / "settings.json") << "{}";
    fs::create_directories(plugins());
    EXPECT_EQ(rx.recv_for(std::chrono::seconds(5)).first, base::RecvStatus::Ok);
    rearm_plugins_watch(**watcher);
    EXPECT_TRUE((*watcher)->watching());
    while (rx.try_recv().first == base::RecvStatus::Ok) {
    }
    plugin("ab", "ab");
    EXPECT_EQ(rx.recv_for(std::chrono::seconds(5)).first, base::RecvStatus::Ok);
}

}  // namespace
}  // namespace zyv::plugins
