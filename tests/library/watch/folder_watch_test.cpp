// The folder watcher on real temporary folders.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/channel.h"
#include "library/watch/debounced_watcher.h"

namespace zyv::library {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Kind = WatchEvent::Kind;

// A folder of our own under /tmp; everything a test touches lives inside it.
class TempFolder {
public:
    // mkdtemp fills in the six X's in place, so the name has to be a writable array and not a
    // pointer to a literal. When it fails it returns null and path_ stays empty.
    TempFolder() {
        char name[] = "/tmp/zyv-watch-XXXXXX";
        const char* made = ::mkdtemp(name);
        if (made) path_ = made;
    }
    // Removes the whole tree, but only under the prefix used above: an empty path_ fails that
    // test, so nothing is deleted after a failed mkdtemp. The error_code overload reports a
    // failure through ec, as a destructor must not throw.
    ~TempFolder() {
        std::error_code ec;
        if (path_.string().starts_with("/tmp/zyv-watch-")) fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Appends, so one helper serves for both kinds of change: a missing file is created, an existing
// one grows. The stream closes on return, which hands the text to the kernel before the caller's
// next step.
void write_file(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << text;
}

// Collects every delivered event; tests wait for what they expect.
class Recorder {
public:
    // The handler owns the sending end, hence the mutable lambda, and passes each batch through
    // the channel to rx_. That way `events` is touched by the test's thread alone and needs no
    // lock. gtest's ASSERT macros cannot be used in a constructor, so a failed start leaves
    // `watcher` null and each test checks it before use.
    explicit Recorder(std::chrono::milliseconds debounce, std::chrono::milliseconds tick, std::uint64_t budget = 1000) {
        auto [tx, rx] = base::make_channel<WatchBatch>();
        rx_ = std::move(rx);
        auto started = DebouncedWatcher::start({debounce, tick, budget},
                                               [tx = std::move(tx)](WatchBatch batch) mutable { tx.send(std::move(batch)); });
        EXPECT_TRUE(started.has_value()) << (started ? "" : started.error().message);
        if (started) watcher = std::move(*started);
    }

    // Receives until `done` holds for the events seen so far, for at most 5 s.
    bool wait(const std::function<bool(const std::vector<WatchEvent>&)>& done) {
        // One deadline covers the whole call. A steady stream of unrelated batches therefore
        // cannot stretch the wait past 5 s.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        // The condition is tested before the first receive, so events gathered by an earlier wait
        // count and may end this one at once.
        while (!done(events)) {
            auto left = deadline - std::chrono::steady_clock::now();
            if (left <= 0s) return false;
            // The cast cuts off fractions: with 0.4 ms left it asks for 0 ms, and the loop goes
            // round until the deadline has really passed.
            auto [status, got] = rx_.recv_for(std::chrono::duration_cast<std::chrono::milliseconds>(left));
            // A closed channel brings nothing more, so the answer is settled now instead of at the
            // deadline. A plain timeout falls through with `got` empty and ends at the check
            // above.
            if (status == base::RecvStatus::Closed) return done(events);
            if (got) {
                for (auto& e : got->events) events.push_back(std::move(e));
            }
        }
        return true;
    }

    // Satisfied by an event of any kind, and by either side of a rename. Tests that care about the
    // kind look at about() afterwards.
    bool wait_for_path(const fs::path& path) {
        return wait([&](const std::vector<WatchEvent>& seen) { return mentions(seen, path); });
    }

    // Compares full paths, so an event for a folder does not count as one for the files in it. A
    // false result covers only what has been received so far, which is why tests first wait for a
    // sentinel written later.
    static bool mentions(const std::vector<WatchEvent>& seen, const fs::path& path) {
        return std::any_of(seen.begin(), seen.end(), [&](const WatchEvent& e) {
            return std::find(e.paths.begin(), e.paths.end(), path) != e.paths.end();
        });
    }

    // Keeps the order of arrival. A rename is listed under its old name as well as its new one.
    std::vector<WatchEvent> about(const fs::path& path) const {
        std::vector<WatchEvent> out;
        for (const auto& e : events)
            if (std::find(e.paths.begin(), e.paths.end(), path) != e.paths.end()) out.push_back(e);
        return out;
    }

    // Null if the start failed. Tests declare their TempFolder before the Recorder, so the watcher
    // is destroyed before the folder it watches is deleted.
    std::unique_ptr<DebouncedWatcher> watcher;
    // Filled by wait() only and never cleared, so the checks made through about() cover the whole
    // test up to that moment.
    std::vector<WatchEvent> events;

private:
    base::Receiver<WatchBatch> rx_;
};

// Six ticks long. A path is delivered only after it has been quiet for this time, so each wait in
// these tests takes at least about 150 ms.
constexpr auto kDebounce = 150ms;
constexpr auto kTick = 25ms;

// Each case does one thing in a fresh folder and must yield exactly one event. Comparing the full
// list from about(), not just looking for a match, is what catches duplicates and stray extra
// events.
TEST(FolderWatch, ReportsEachChangeAsOneEvent) {
    struct Case {
        const char* name;
        // Written before watch() is called, so that their own creation is not among the events.
        std::vector<std::string> before;  // files present before watching
        std::function<void(const fs::path&)> act;
        // A rename lists the old path first and the new one second.
        WatchEvent expected;  // paths relative to the root
    };
    const std::vector<Case> cases = {
        {"create", {}, [](const fs::path& r) { write_file(r / "new.flac", "x"); }, {Kind::Create, {"new.flac"}}},
        {"modify", {"old.flac"}, [](const fs::path& r) { write_file(r / "old.flac", "more"); },
         {Kind::Modify, {"old.flac"}}},
        {"delete", {"old.flac"}, [](const fs::path& r) { fs::remove(r / "old.flac"); }, {Kind::Remove, {"old.flac"}}},
        {"rename", {"a.flac"}, [](const fs::path& r) { fs::rename(r / "a.flac", r / "b.flac"); },
         {Kind::Rename, {"a.flac", "b.flac"}}},
        {"rename into a subfolder", {"sub/a.flac"},
         [](const fs::path& r) { fs::rename(r / "sub/a.flac", r / "b.flac"); },
         {Kind::Rename, {"sub/a.flac", "b.flac"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        const fs::path root = tmp.path() / "root";
        // "sub" exists in every case, though one alone uses it; made before the watch starts, it
        // causes no event.
        fs::create_directories(root / "sub");
        for (const auto& f : c.before) write_file(root / f, "data");
        Recorder rec(kDebounce, kTick);
        ASSERT_TRUE(rec.watcher);
        ASSERT_TRUE(rec.watcher->watch(root, true));
        c.act(root);
        // The final path is the one to wait for: the file itself, or the new name of a rename. For
        // {"sub/a.flac", "b.flac"} that is root/b.flac.
        const fs::path last = root / c.expected.paths.back();
        ASSERT_TRUE(rec.wait_for_path(last));
        // A later change elsewhere: everything about the case's paths is in by then.
        write_file(root / "sentinel", "s");
        ASSERT_TRUE(rec.wait_for_path(root / "sentinel"));
        // The table is const and the root is known only at run time, so a copy gets the absolute
        // paths: "a.flac" becomes root/a.flac.
        WatchEvent expected = c.expected;
        for (auto& p : expected.paths) p = root / p;
        EXPECT_EQ(rec.about(last), std::vector<WatchEvent>{expected});
        // The old name may appear in the rename only. A separate removal for it would make this
        // list two long.
        if (expected.paths.size() == 2) {
            EXPECT_EQ(rec.about(expected.paths.front()), std::vector<WatchEvent>{expected});
        }
    }
}

TEST(FolderWatch, FileWrittenInChunksIsOneEvent) {
    TempFolder tmp;
    // The eight chunks take about 80 ms plus any delays of the machine. A quiet time of 1000 ms
    // leaves room for a slow run without splitting the file into two events.
    Recorder rec(1000ms, 250ms);
    ASSERT_TRUE(rec.watcher);
    ASSERT_TRUE(rec.watcher->watch(tmp.path(), true));
    const fs::path file = tmp.path() / "song.flac";
    {
        std::ofstream out(file, std::ios::binary);
        for (int i = 0; i < 8; ++i) {
            out << std::string(4096, char('a' + i));
            // Each flush hands the chunk to the kernel as a write of its own; left in the stream's
            // buffer, chunks could reach it together and the test would lose its point.
            out.flush();
            std::this_thread::sleep_for(10ms);
        }
    }
    ASSERT_TRUE(rec.wait_for_path(file));
    write_file(tmp.path() / "sentinel", "s");
    ASSERT_TRUE(rec.wait_for_path(tmp.path() / "sentinel"));
    // One creation and no change: the writes that follow are absorbed by the creation still
    // waiting.
    EXPECT_EQ(rec.about(file), (std::vector<WatchEvent>{{Kind::Create, {file}}}));
}

// inotify does not descend into subfolders. What lands in a new folder before that folder has a
// watch raises no event, so the watcher has to find it by itself.
TEST(FolderWatch, NewFoldersAreWatchedAndTheirEarlyFilesReported) {
    TempFolder tmp;
    Recorder rec(kDebounce, kTick);
    ASSERT_TRUE(rec.watcher);
    ASSERT_TRUE(rec.watcher->watch(tmp.path(), true));
    // Made in one go: the files land before the watcher can watch the folders.
    fs::create_directories(tmp.path() / "a/b/c");
    write_file(tmp.path() / "a/b/c/deep.flac", "x");
    write_file(tmp.path() / "a/top.flac", "x");
    ASSERT_TRUE(rec.wait_for_path(tmp.path() / "a/b/c/deep.flac"));
    ASSERT_TRUE(rec.wait_for_path(tmp.path() / "a/top.flac"));
    // The new folders are watched from now on.
    write_file(tmp.path() / "a/b/c/later.flac", "x");
    EXPECT_TRUE(rec.wait_for_path(tmp.path() / "a/b/c/later.flac"));
    // The root, a, a/b and a/b/c.
    EXPECT_EQ(rec.watcher->watched_folders(), 4u);
}

// A move from an unwatched place reaches the kernel's listeners as one entry appearing in root,
// with nothing said about its contents. The test demands an event for each file and folder inside
// too.
TEST(FolderWatch, FolderMovedInIsReportedWithItsFilesAndWatched) {
    TempFolder tmp;
    const fs::path root = tmp.path() / "root";
    // A sibling of the root under the same temporary folder: not watched itself, yet on the same
    // file system, so that fs::rename works.
    const fs::path outside = tmp.path() / "outside";
    fs::create_directories(root);
    fs::create_directories(outside / "album/disc2");
    write_file(outside / "album/one.flac", "1");
    write_file(outside / "album/disc2/two.flac", "2");
    Recorder rec(kDebounce, kTick);
    ASSERT_TRUE(rec.watcher);
    ASSERT_TRUE(rec.watcher->watch(root, true));
    fs::rename(outside / "album", root / "album");
    for (const char* p : {"album", "album/one.flac", "album/disc2", "album/disc2/two.flac"}) {
        ASSERT_TRUE(rec.wait_for_path(root / p)) << p;
        // Only the first event has to be a creation; a later one for the same path is allowed.
        // front() is valid since the wait above found at least one.
        EXPECT_EQ(rec.about(root / p).front().kind, Kind::Create) << p;
    }
    write_file(root / "album/disc2/three.flac", "3");
    EXPECT_TRUE(rec.wait_for_path(root / "album/disc2/three.flac"));
}

// An inotify watch stays with the folder, not with its path. Unless the watches on album and disc2
// are dropped, a file written at the new place would still be reported under the old name.
TEST(FolderWatch, FolderMovedOutIsARemovalAndNoLongerWatched) {
    TempFolder tmp;
    const fs::path root = tmp.path() / "root";
    const fs::path outside = tmp.path() / "outside";
    fs::create_directories(root / "album/disc2");
    fs::create_directories(outside);
    Recorder rec(kDebounce, kTick);
    ASSERT_TRUE(rec.watcher);
    ASSERT_TRUE(rec.watcher->watch(root, true));
    ASSERT_EQ(rec.watcher->watched_folders(), 3u);
    fs::rename(root / "album", outside / "album");
    ASSERT_TRUE(rec.wait_for_path(root / "album"));
    EXPECT_EQ(rec.about(root / "album"), (std::vector<WatchEvent>{{Kind::Remove, {root / "album"}}}));
    // Written before the sentinel, so an event from a leftover watch has had its chance to arrive
    // by the time of the check.
    write_file(outside / "album/disc2/x.flac", "x");
    write_file(root / "sentinel", "s");
    ASSERT_TRUE(rec.wait_for_path(root / "sentinel"));
    EXPECT_FALSE(Recorder::mentions(rec.events, root / "album/disc2/x.flac"));
    // Down from three: root stays, album and album/disc2 are gone.
    EXPECT_EQ(rec.watcher->watched_folders(), 1u);
}

// The watch on inner survives the rename of its parent, but the path stored for it has to change
// as well. The file in new/inner shows that folders below the renamed one are covered.
TEST(FolderWatch, FolderRenamedInsideKeepsReportingUnderItsNewName) {
    TempFolder tmp;
    fs::create_directories(tmp.path() / "old/inner");
    Recorder rec(kDebounce, kTick);
    ASSERT_TRUE(rec.watcher);
    ASSERT_TRUE(rec.watcher->watch(tmp.path(), true));
    fs::rename(tmp.path() / "old", tmp.path() / "new");
    ASSERT_TRUE(rec.wait_for_path(tmp.path() / "new"));
    EXPECT_EQ(rec.about(tmp.path() / "new"),
              (std::vector<WatchEvent>{{Kind::Rename, {tmp.path() / "old", tmp.path() / "new"}}}));
    write_file(tmp.path() / "new/inner/x.flac", "x");
    ASSERT_TRUE(rec.wait_for_path(tmp.path() / "new/inner/x.flac"));
    EXPECT_FALSE(Recorder::mentions(rec.events, tmp.path() / "old/inner/x.flac"));
}

// The root's own watch still reports "fresh" as a new entry. What happens inside it, or inside a
// folder that was there before, stays unreported.
TEST(FolderWatch, NonRecursiveWatchIgnoresSubfolders) {
    TempFolder tmp;
    fs::create_directories(tmp.path() / "existing");
    Recorder rec(kDebounce, kTick);
    ASSERT_TRUE(rec.watcher);
    ASSERT_TRUE(rec.watcher->watch(tmp.path(), false));
    EXPECT_EQ(rec.watcher->watched_folders(), 1u);
    fs::create_directories(tmp.path() / "fresh");
    write_file(tmp.path() / "fresh/x.flac", "x");
    write_file(tmp.path() / "existing/y.flac", "y");
    ASSERT_TRUE(rec.wait_for_path(tmp.path() / "fresh"));
    write_file(tmp.path() / "sentinel", "s");
    ASSERT_TRUE(rec.wait_for_path(tmp.path() / "sentinel"));
    EXPECT_FALSE(Recorder::mentions(rec.events, tmp.path() / "fresh/x.flac"));
    EXPECT_FALSE(Recorder::mentions(rec.events, tmp.path() / "existing/y.flac"));
    EXPECT_EQ(rec.watcher->watched_folders(), 1u);
}

// Following links would give five watches: the root, a, a/b, a/linked and a/linked/d. The link to
// a song checks that a linked file does not count as a folder either.
TEST(FolderWatch, RecursiveWatchTakesRealFoldersOnlyNotLinksOrFiles) {
    TempFolder tmp;
    TempFolder outside;
    fs::create_directories(tmp.path() / "a/b");
    fs::create_directories(outside.path() / "c/d");
    write_file(tmp.path() / "a/song.flac", "x");
    fs::create_directory_symlink(outside.path() / "c", tmp.path() / "a/linked");
    fs::create_symlink(tmp.path() / "a/song.flac", tmp.path() / "a/linked.flac");
    Recorder rec(kDebounce, kTick);
    ASSERT_TRUE(rec.watcher);
    ASSERT_TRUE(rec.watcher->watch(tmp.path(), true));
    // The root, a and a/b: not the linked folder nor what lies below it.
    EXPECT_EQ(rec.watcher->watched_folders(), 3u);
    write_file(outside.path() / "c/d/far.flac", "f");
    write_file(tmp.path() / "a/b/near.flac", "n");
    ASSERT_TRUE(rec.wait_for_path(tmp.path() / "a/b/near.flac"));
    EXPECT_FALSE(Recorder::mentions(rec.events, tmp.path() / "a/linked/d/far.flac"));
}

// A folder that gets no watch is counted, not dropped silently: with a budget of 2, two of the
// four are watched and two are over. The call itself fails only when the root gets no watch; with
// a budget of 0 all four count as over.
TEST(FolderWatch, BudgetLimitsTheWatchesAndCountsTheRest) {
    struct Case {
        std::uint64_t budget;
        bool root_watched;
        std::uint64_t watched;
        std::uint64_t over;
    };
    // root, root/a, root/a/deep, root/b: four folders.
    for (const Case c : {Case{10, true, 4, 0}, Case{4, true, 4, 0}, Case{2, true, 2, 2}, Case{0, false, 0, 4}}) {
        SCOPED_TRACE(c.budget);
        TempFolder tmp;
        fs::create_directories(tmp.path() / "a/deep");
        fs::create_directories(tmp.path() / "b");
        Recorder rec(kDebounce, kTick, c.budget);
        ASSERT_TRUE(rec.watcher);
        EXPECT_EQ(rec.watcher->watch(tmp.path(), true).has_value(), c.root_watched);
        EXPECT_EQ(rec.watcher->watched_folders(), c.watched);
        EXPECT_EQ(rec.watcher->folders_over_budget(), c.over);
        EXPECT_EQ(rec.watcher->budget(), c.budget);
    }
}

// The root takes the single watch. The new folder is still reported, as the root's watch sees it
// appear, but it gets none of its own and counts as one over.
TEST(FolderWatch, FoldersAppearingBeyondTheBudgetAreCounted) {
    TempFolder tmp;
    Recorder rec(kDebounce, kTick, 1);
    ASSERT_TRUE(rec.watcher);
    ASSERT_TRUE(rec.watcher->watch(tmp.path(), true));
    fs::create_directories(tmp.path() / "new");
    ASSERT_TRUE(rec.wait_for_path(tmp.path() / "new"));
    EXPECT_EQ(rec.watcher->folders_over_budget(), 1u);
    EXPECT_EQ(rec.watcher->watched_folders(), 1u);
}

// A missing path, a plain file and a root that was never added are all refused, and none of them
// leaves a watch behind.
TEST(FolderWatch, WatchAndUnwatchErrors) {
    TempFolder tmp;
    write_file(tmp.path() / "file", "x");
    Recorder rec(kDebounce, kTick);
    ASSERT_TRUE(rec.watcher);
    EXPECT_FALSE(rec.watcher->watch(tmp.path() / "missing", true));
    EXPECT_FALSE(rec.watcher->watch(tmp.path() / "file", true));
    EXPECT_FALSE(rec.watcher->unwatch(tmp.path()));
    EXPECT_EQ(rec.watcher->watched_folders(), 0u);
}

// Unwatching must take the subfolders along: gone, gone/sub and kept make three watches, of which
// one remains. The second root shows that the watcher goes on working for the others.
TEST(FolderWatch, UnwatchedRootReportsNothing) {
    TempFolder tmp;
    fs::create_directories(tmp.path() / "gone/sub");
    fs::create_directories(tmp.path() / "kept");
    Recorder rec(kDebounce, kTick);
    ASSERT_TRUE(rec.watcher);
    ASSERT_TRUE(rec.watcher->watch(tmp.path() / "gone", true));
    ASSERT_TRUE(rec.watcher->watch(tmp.path() / "kept", false));
    ASSERT_TRUE(rec.watcher->unwatch(tmp.path() / "gone/"));  // the same root, spelled with a separator
    EXPECT_EQ(rec.watcher->watched_folders(), 1u);
    write_file(tmp.path() / "gone/sub/x.flac", "x");
    write_file(tmp.path() / "kept/sentinel", "s");
    ASSERT_TRUE(rec.wait_for_path(tmp.path() / "kept/sentinel"));
    EXPECT_FALSE(Recorder::mentions(rec.events, tmp.path() / "gone/sub/x.flac"));
}

// The parent is not watched, so no event names the new place; the kernel tells of the move through
// the root's own watch. The test therefore polls the count instead of waiting for a path.
TEST(FolderWatch, MovedRootStopsBeingWatched) {
    TempFolder tmp;
    fs::create_directories(tmp.path() / "root/sub");
    Recorder rec(kDebounce, kTick);
    ASSERT_TRUE(rec.watcher);
    ASSERT_TRUE(rec.watcher->watch(tmp.path() / "root", true));
    ASSERT_EQ(rec.watcher->watched_folders(), 2u);
    fs::rename(tmp.path() / "root", tmp.path() / "elsewhere");
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (rec.watcher->watched_folders() != 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(rec.watcher->watched_folders(), 0u);
    // The root is forgotten along with its watches, so there is nothing left to unwatch.
    EXPECT_FALSE(rec.watcher->unwatch(tmp.path() / "root"));
}

// The kernel keeps a bounded queue per inotify instance and, once it is full, drops events and
// queues one overflow notice. The test stops the worker from reading, writes more than the queue
// holds, and expects an error batch.
TEST(FolderWatch, LostKernelEventsAreReportedAsErrors) {
    std::ifstream limit_file("/proc/sys/fs/inotify/max_queued_events");
    // Stays in force if the file cannot be opened, as the extraction then leaves the variable
    // alone.
    long limit = 16384;
    limit_file >> limit;
    TempFolder tmp;
    // The handler refers to `gate` and `first` from the worker's thread, so both are declared
    // before the watcher and outlive it.
    std::mutex gate;
    std::atomic<bool> first{true};
    auto [tx, rx] = base::make_channel<WatchBatch>();
    auto started = DebouncedWatcher::start({kDebounce, kTick, 1000}, [&, tx = std::move(tx)](WatchBatch b) mutable {
        // The flag is cleared before blocking, so the test can tell that the worker has arrived.
        // Only the first batch waits, and the lock lasts for this one statement, so later batches
        // pass freely.
        if (first.exchange(false)) std::lock_guard wait_for_test(gate);
        tx.send(std::move(b));
    });
    ASSERT_TRUE(started);
    auto watcher = std::move(*started);
    ASSERT_TRUE(watcher->watch(tmp.path(), true));
    // Held until the kernel queue has filled up; released before the watcher goes.
    std::unique_lock hold(gate);
    write_file(tmp.path() / "first", "x");
    // Wait until the worker is held in the handler (it has taken the first batch).
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (first && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
    // Going on without the worker held would let it drain the queue during the writes, and no
    // overflow would be certain.
    ASSERT_FALSE(first);
    {
        // Alternating files, since the kernel folds repeats of one event.
        std::ofstream a(tmp.path() / "a", std::ios::binary), b(tmp.path() / "b", std::ios::binary);
        // With a limit of 16384 this makes 17384 writes, each flushed on its own so that each is a
        // separate event.
        for (long i = 0; i < limit + 1000; ++i) {
            (i % 2 ? a : b).write("x", 1);
            (i % 2 ? a : b).flush();
        }
    }
    hold.unlock();
    bool saw_error = false;
    // Batches of ordinary events may come first and are passed over. The error must arrive in a
    // batch that carries no events.
    while (!saw_error && std::chrono::steady_clock::now() < deadline + 5s) {
        auto [status, batch] = rx.recv_for(100ms);
        if (status == base::RecvStatus::Closed) break;
        if (batch && !batch->errors.empty()) {
            saw_error = true;
            EXPECT_TRUE(batch->events.empty());
        }
    }
    EXPECT_TRUE(saw_error);
}

// Destroying the watcher has to end the worker even though the writer never lets the folder go
// quiet.
TEST(FolderWatch, StopsPromptlyWhileBusy) {
    TempFolder tmp;
    std::atomic<int> batches{0};
    auto started = DebouncedWatcher::start({10ms, 5ms, 1000}, [&](WatchBatch) { ++batches; });
    ASSERT_TRUE(started);
    auto watcher = std::move(*started);
    ASSERT_TRUE(watcher->watch(tmp.path(), true));
    std::atomic<bool> writing{true};
    std::thread writer([&] {
        for (int i = 0; writing; ++i) {
            // The two remainders repeat after 100 rounds, so i = 0 and i = 100 both write d0/f0,
            // and the tree stops growing at 20 folders and 100 files.
            const fs::path dir = tmp.path() / ("d" + std::to_string(i % 20));
            // An exception leaving the thread's function would end the program, so a failure goes
            // into ec instead.
            std::error_code ec;
            fs::create_directories(dir, ec);
            write_file(dir / ("f" + std::to_string(i % 50)), "x");
        }
    });
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (batches == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
    // From the start of the writer on, only EXPECT is used: an ASSERT would return with the thread
    // unjoined, and its destructor would terminate the program.
    EXPECT_GT(batches.load(), 0);
    watcher.reset();  // joins the worker with events still pouring in
    const int after_stop = batches;
    // Ten ticks of 5 ms with the writer still running: a worker left alive would have delivered
    // something.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(batches.load(), after_stop);
    writing = false;
    writer.join();
}

}  // namespace
}  // namespace zyv::library
