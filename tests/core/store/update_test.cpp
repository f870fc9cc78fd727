// The write lock: concurrent writers in one process and in two, a change that
// fails midway, and a writer killed at any moment.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <stdexcept>
#include <thread>

#include "core/settings/paths.h"
#include "core/store/settings_store.h"
#include "core/store/store_fixture.h"

namespace zyv::core {
namespace {

namespace fs = std::filesystem;
using testing::StoreLog;

// Runs update_settings from two threads, from two forked processes, with a change that throws and
// in a child that is killed, then loads the settings to see what survived. An update reads,
// changes and writes as one turn under the lock, so increments add up only if no writer starts
// from a stale copy. Forked children work on the same data folder as the parent, which waits for
// them before it checks.
class Update : public testing::StoreTest {};

TEST_F(Update, ThreadsChangingDifferentSettingsKeepEveryChange) {
    constexpr int kRounds = 40;
    std::thread a([] {
        for (int k = 0; k < kRounds; ++k)
            update_settings([](Settings& s) { s.session.last_scan += 1; });
    });
    std::thread b([] {
        for (int k = 0; k < kRounds; ++k)
            update_settings([](Settings& s) { s.acoustic_workers += 1; });
    });
    a.join();
    b.join();
    Settings s = load_settings();
    EXPECT_EQ(s.session.last_scan, kRounds);
    // The count starts from the default of 4, so 40 rounds end at 44.
    EXPECT_EQ(s.acoustic_workers, 4u + kRounds);
}

// Two processes on one data folder take turns through the lock file, so
// neither loses the other's increments.
TEST_F(Update, TwoProcessesOnOneFolderKeepEveryChange) {
    // Creates the files before the fork, so both children start from the same complete set.
    update_settings([](Settings&) {});
    constexpr int kRounds = 60;
    std::vector<pid_t> children;
    for (int c = 0; c < 2; ++c) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child must leave through _exit, or it would run on into the parent's part of the
            // test.
            for (int k = 0; k < kRounds; ++k)
                update_settings([](Settings& s) { s.session.last_scan += 1; });
            ::_exit(0);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(load_settings().session.last_scan, 2 * kRounds);
}

TEST_F(Update, FailedChangeReleasesTheLock) {
    update_settings([](Settings& s) { s.session.volume = 0.4f; });
    EXPECT_THROW(update_settings([](Settings& s) {
                     // The value is changed before the throw, so a save of the half-done change
                     // would show up as 0.9.
                     s.session.volume = 0.9f;
                     throw std::runtime_error("broken invariant");
                 }),
                 std::runtime_error);
    // The flag records the throw but does not block later writers: the next update still stores
    // 0.7.
    EXPECT_TRUE(settings_write_lock_poisoned());
    EXPECT_FLOAT_EQ(load_settings().session.volume, 0.4f);  // nothing of it was saved
    update_settings([](Settings& s) { s.session.volume = 0.7f; });
    EXPECT_FLOAT_EQ(load_settings().session.volume, 0.7f);
}

TEST_F(Update, EqualValueWritesNothing) {
    update_settings([](Settings& s) { s.fold_case = true; });
    // A written file is replaced by a rename and gets a new inode, so an unchanged inode means no
    // write.
    auto before = testing::inode_of(dir / "settings.json");
    update_settings([](Settings& s) { s.fold_case = true; });
    EXPECT_EQ(testing::inode_of(dir / "settings.json"), before);
}

// A writer killed at any moment leaves every file whole: each later load
// reads either the old or the new text, never a torn or reset one.
TEST_F(Update, WriterKilledAtAnyMomentLeavesWholeFiles) {
    update_settings([](Settings& s) {
        s.language = "fr";
        s.session.volume = 0.25f;
        s.accounts.listenbrainz.token = "kept";
        s.windows.main = WindowState{1, 2, 300, 200, false, false};
    });
    // The fixed seed repeats the sequence of pauses, though where the kill lands still depends on
    // scheduling.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pause_us(500, 40000);
    int flipped = 0;
    for (int round = 0; round < 40; ++round) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The loop has no end of its own; only the parent's SIGKILL stops it. Odd and even
            // turns differ in four files, so successive updates keep writing.
            for (int k = 0;; ++k) {
                update_settings([k](Settings& s) {
                    s.session.volume = k % 2 ? 0.75f : 0.25f;
                    s.fold_case = k % 2;
                    s.accounts.librefm.username = k % 2 ? "odd" : "even";
                    s.windows.main->width = k % 2 ? 640.0f : 300.0f;
                });
            }
        }
        ::usleep(useconds_t(pause_us(rng)));
        // kill with 0 or -1 would signal a whole process group or every process it may reach,
        // hence the check.
        if (pid > 0) ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);

        SCOPED_TRACE(round);
        StoreLog log;
        Settings s = load_settings();
        EXPECT_TRUE(log.warnings().empty());
        EXPECT_FALSE(s.pending_split);
        EXPECT_EQ(s.language, std::optional<std::string>("fr"));
        // Files are replaced one by one, so a kill may leave a new volume beside an old width;
        // each is checked alone against both values.
        EXPECT_TRUE(s.session.volume == 0.25f || s.session.volume == 0.75f) << s.session.volume;
        // The starting volume is 0.25, so 0.75 can only come from a child's finished write.
        if (s.session.volume == 0.75f) ++flipped;
        EXPECT_EQ(s.accounts.listenbrainz.token, "kept");
        ASSERT_TRUE(s.windows.main);
        EXPECT_TRUE(s.windows.main->width == 300.0f || s.windows.main->width == 640.0f);
        for (const char* f : {"settings.json", "session.json", "accounts.json", "windows.json"}) {
            EXPECT_FALSE(fs::exists(dir / (std::string(f) + ".broken"))) << f;
        }
    }
    EXPECT_GT(flipped, 0);  // the writers did get to replace files
}

}  // namespace
}  // namespace zyv::core
