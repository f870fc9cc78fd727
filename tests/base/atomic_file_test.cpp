/*
 * Runs write_file_atomic and read_file against real files. The fixture gives each test its own
 * scratch folder, and the writing tests name both the target and the temporary, so they can plant
 * an old temporary or make its creation fail. Results are judged by what is then on disk: bytes,
 * mode bits, or a leftover temporary.
 */
#include "base/atomic_file.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

namespace zyv::base {
namespace {

namespace fs = std::filesystem;

class AtomicFile : public ::testing::Test {
protected:
    // A fatal failure here skips the test body, so no test builds its paths on an empty folder
    // name, which would place them in the current directory.
    void SetUp() override { ASSERT_FALSE(dir_.empty()); }
    const zyv::test::ScratchFolder scratch_{"zyv-atomic-"};
    // Initialised from scratch_, so it must stay declared after it.
    const fs::path dir_ = scratch_.path();
};

mode_t mode_of(const fs::path& p) {
    struct stat st{};
    ::stat(p.c_str(), &st);
    // Drops the file type bits. A failed stat leaves the zeroed struct, so a missing file gives 0
    // and not a plausible mode.
    return st.st_mode & 0777;
}

TEST_F(AtomicFile, ReplacesContentAndRemovesTheTemporary) {
    auto target = dir_ / "settings.json", temp = dir_ / "settings.json.tmp";
    ASSERT_TRUE(write_file_atomic(target, temp, "first").has_value());
    ASSERT_TRUE(write_file_atomic(target, temp, "second").has_value());
    EXPECT_EQ(read_file(target).value(), "second");
    EXPECT_FALSE(fs::exists(temp));
}

TEST_F(AtomicFile, PrivateModeIsAppliedEvenOverAnOldTemporary) {
    auto target = dir_ / "accounts.json", temp = dir_ / "accounts.json.tmp";
    {
        // A creation mode applies only to a new file, so reusing this one could carry 0666 over to
        // the target. The chmod is needed because the umask trims what fopen asks for.
        FILE* f = std::fopen(temp.c_str(), "w");
        std::fclose(f);
        ::chmod(temp.c_str(), 0666);
    }
    ASSERT_TRUE(write_file_atomic(target, temp, "{}", FileMode::Private).has_value());
    EXPECT_EQ(mode_of(target), 0600u);
}

TEST_F(AtomicFile, FailureLeavesTheTargetUntouched) {
    auto target = dir_ / "keep.json";
    ASSERT_TRUE(write_file_atomic(target, dir_ / "keep.json.tmp", "old").has_value());
    // The temporary's folder does not exist: creating it fails.
    auto r = write_file_atomic(target, dir_ / "missing" / "keep.json.tmp", "new");
    ASSERT_FALSE(r.has_value());
    EXPECT_NE(r.error().message.find("cannot create"), std::string::npos);
    EXPECT_EQ(read_file(target).value(), "old");
}

TEST_F(AtomicFile, ReadFileReportsAMissingPath) {
    auto r = read_file(dir_ / "nope");
    ASSERT_FALSE(r.has_value());
    EXPECT_NE(r.error().message.find("nope"), std::string::npos);
}

TEST_F(AtomicFile, ReadFileReadsAllThereIsWhateverTheSizeSays) {
    const std::string big(300001, 'x');
    for (const std::string& bytes : {std::string(), std::string("one"), big}) {
        ASSERT_TRUE(write_file_atomic(dir_ / "f", dir_ / "f.tmp", bytes).has_value());
        EXPECT_EQ(read_file(dir_ / "f").value(), bytes) << bytes.size();
    }
    // The kernel's files say they are empty and are not.
    const auto proc = read_file("/proc/self/stat");
    ASSERT_TRUE(proc.has_value());
    EXPECT_EQ(proc->substr(0, proc->find(' ')), std::to_string(::getpid()));
    // A folder opens but does not read.
    const auto folder = read_file(dir_);
    ASSERT_FALSE(folder.has_value());
    EXPECT_NE(folder.error().message.find("cannot read"), std::string::npos);
}

// A writer killed at any moment leaves the old or the new content, never a mix.
TEST_F(AtomicFile, KilledWriterNeverLeavesATornFile) {
    auto target = dir_ / "state.json", temp = dir_ / "state.json.tmp";
    // Equal lengths with different letters: a mix of the two would have the right size, so whole
    // contents are compared.
    const std::string a(200000, 'a'), b(200000, 'b');
    ASSERT_TRUE(write_file_atomic(target, temp, a).has_value());
    for (int round = 0; round < 20; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop, so it cannot run the fixture's destructor and
            // delete the folder under the parent.
            for (int i = 0;; ++i) (void)write_file_atomic(target, temp, i % 2 ? a : b);
        }
        ::usleep(2000 + round * 700);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Read after waitpid, when the writer is surely gone and nothing can still change the
        // target.
        std::string now = read_file(target).value();
        EXPECT_TRUE(now == a || now == b) << "round " << round << " size " << now.size();
    }
}

}  // namespace
}  // namespace zyv::base
