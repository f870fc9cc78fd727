// The real zyv program against an instance this test runs: hand-offs from the
// command line, the refusal of paths that are not UTF-8, and --new-instance.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "app/startup/single_instance.h"
#include "app/startup/socket_path.h"
#include "app/startup/test_support.h"
#include "base/channel.h"

namespace zyv::startup {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Each test starts the built program as a child process whose environment points into a temporary
// folder, then judges it by its exit status, its standard error, its log and the Launch records
// that reach this process. Tests that call listen() make this process the running instance first,
// so a later start hands its command line over to rx_. The others let the program take that role
// itself or run it with --new-instance. Children that stay up are spawned under a tag, sent
// SIGTERM and waited for under the same tag.
class ProcessEntry : public ::testing::Test {
protected:
    void SetUp() override {
        data_home_ = folder_.path() / "share";
        data_dir_ = data_home_ / "zyv";
        env_ = {"XDG_RUNTIME_DIR=" + folder_.path().string(),
                "XDG_DATA_HOME=" + data_home_.string(), "QT_QPA_PLATFORM=offscreen",
                "WAYLAND_DISPLAY="};
        // Set before the socket path is worked out, so this process and the children start from
        // the same runtime folder.
        runtime_ = std::make_unique<test::ScopedEnv>("XDG_RUNTIME_DIR", folder_.path().string());
        socket_ = instance_socket_path(data_dir_);
        music_ = folder_.path() / "music";
        fs::create_directories(music_ / "album");
        for (const char* f : {"album/1.flac", "album/2.flac", "one.mp3"})
            std::ofstream(music_ / f) << "x";
    }

    void listen() {
        auto [tx, rx] = base::make_channel<Launch>();
        rx_ = std::move(rx);
        auto state = become_instance(socket_);
        ASSERT_TRUE(state.socket);
        // The callback owns the sending end and passes on each Launch, so a test reads hand-offs
        // from rx_ in the order they came.
        ASSERT_TRUE(listener_.start(std::move(state), [tx = std::move(tx)](Launch l) mutable {
            return tx.send(std::move(l));
        }));
    }

    test::RunResult zyv(std::vector<std::string> args) {
        args.insert(args.begin(), ZYV_PROGRAM);
        return test::run_program(args, folder_.path(), env_);
    }

    // Members are destroyed in reverse order: the listener goes before the receiver it feeds, and
    // the folder goes last.
    test::TempFolder folder_;
    fs::path data_home_, data_dir_, socket_, music_;
    std::vector<std::string> env_;
    std::unique_ptr<test::ScopedEnv> runtime_;
    base::Receiver<Launch> rx_;
    InstanceListener listener_;
};

TEST_F(ProcessEntry, HandsItsCommandLineToTheRunningInstance) {
    listen();
    struct Case {
        std::vector<std::string> args;
        Launch expected;
    };
    // Launch holds the enqueue flag, then the files. A folder becomes the files in it, in order,
    // an unknown option leaves no trace, and a start without arguments still hands off an empty
    // record.
    const std::vector<Case> cases = {
        {{(music_ / "one.mp3").string()}, {false, {music_ / "one.mp3"}}},
        {{"-e", (music_ / "album").string(), "--no-such-option"},
         {true, {music_ / "album/1.flac", music_ / "album/2.flac"}}},
        {{"--enqueue"}, {true, {}}},
        {{}, {false, {}}},
    };
    // The cases share one channel, and each must take out exactly its own record, or the next
    // comparison sees the wrong one.
    for (const auto& c : cases) {
        auto run = zyv(c.args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "") << "a start that hands off leaves no record";
        auto [status, got] = rx_.recv_for(3000ms);
        ASSERT_TRUE(got) << "nothing handed off";
        EXPECT_EQ(*got, c.expected);
    }
}

TEST_F(ProcessEntry, PathThatIsNotUtf8IsRefusedWithStatusOne) {
    listen();
    // The full stop ends the hex escape. In UTF-8 the byte 0xE9 opens a three-byte sequence, and a
    // full stop cannot continue it.
    const fs::path bad = music_ / "caf\xe9.flac";  // Latin-1 e-acute
    std::ofstream(bad) << "x";
    // One bad path refuses the whole command line, even with a good path before it.
    auto run = zyv({(music_ / "one.mp3").string(), bad.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "zyv: cannot hand off " + bad.string() + ": not valid UTF-8\n");
    // Nothing reached the instance: the next start's record is the first one.
    ASSERT_EQ(zyv({(music_ / "one.mp3").string()}).status, 0);
    auto [status, got] = rx_.recv_for(3000ms);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->files, std::vector<fs::path>{music_ / "one.mp3"});
}

TEST_F(ProcessEntry, NewInstanceRunsBesideTheFirstAndLeavesItsSocketAlone) {
    listen();
    struct stat before;
    ASSERT_EQ(::stat(socket_.c_str(), &before), 0);
    pid_t pid = test::spawn_program({ZYV_PROGRAM, "--new-instance", (music_ / "one.mp3").string()},
                                    folder_.path(), "second", env_);
    ASSERT_GT(pid, 0);
    // It starts fully: its own file reaches its (absent) player, and it keeps
    // running.
    auto log = data_dir_ / "logs" / "zyv.log";
    std::string text;
    // Polls for at most 200 x 50 ms, about 10 s.
    for (int i = 0; i < 200 && text.find("play 1 file(s)") == std::string::npos; ++i) {
        std::this_thread::sleep_for(50ms);
        text = test::slurp(log);
    }
    EXPECT_NE(text.find("play 1 file(s)"), std::string::npos) << text;
    int st;
    // With WNOHANG, 0 means the child is still running; its pid would mean it had ended.
    EXPECT_EQ(::waitpid(pid, &st, WNOHANG), 0) << "the second copy ended";
    if (pid > 0) ::kill(pid, SIGTERM);
    // Waiting before the second stat makes the inode check cover the copy's shutdown as well as
    // its start.
    auto run = test::wait_program(pid, folder_.path(), "second");
    struct stat after;
    ASSERT_EQ(::stat(socket_.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    auto [status, got] = rx_.try_recv();
    EXPECT_FALSE(got) << "--new-instance handed off";
}

// Started as `zyv 2>&1 | less` and the pager quit: every later log line meets
// a pipe nobody reads, which must fail the write, not end the program.
TEST_F(ProcessEntry, AStandardErrorNobodyReadsAnyMoreDoesNotEndTheProgram) {
    int pipe_fds[2];
    // Close-on-exec keeps the read end out of the program. An inherited copy would count as a
    // reader, and writes would not fail once this process closes its own.
    ASSERT_EQ(::pipe2(pipe_fds, O_CLOEXEC), 0);
    pid_t pid = test::spawn_program({ZYV_PROGRAM, "--new-instance"}, folder_.path(), "unread", env_,
                                    pipe_fds[1]);
    ASSERT_GT(pid, 0);
    ::close(pipe_fds[1]);
    ::close(pipe_fds[0]);
    // Up and logging: the file gets each line that standard error was sent.
    auto log = data_dir_ / "logs" / "zyv.log";
    std::string text;
    int st = 0;
    pid_t ended = 0;
    // Ends on the log line, on the child's death or after about 20 s. A waitpid that returns the
    // pid has also reaped the child, so the assertion on ended must come before wait_program.
    for (int i = 0; i < 400 && ended == 0; ++i) {
        text = test::slurp(log);
        if (text.find("control socket: listening") != std::string::npos) break;
        ended = ::waitpid(pid, &st, WNOHANG);
        std::this_thread::sleep_for(50ms);
    }
    ASSERT_EQ(ended, 0) << "ended by signal " << (WIFSIGNALED(st) ? WTERMSIG(st) : 0) << "\n"
                        << text;
    ASSERT_NE(text.find("control socket: listening"), std::string::npos) << text;
    ::kill(pid, SIGTERM);
    auto run = test::wait_program(pid, folder_.path(), "unread");
    // Status 0 shows an orderly quit on SIGTERM rather than death by a signal.
    EXPECT_EQ(run.status, 0) << "signal " << run.signal;
    EXPECT_NE(test::slurp(log).find("quitting on a termination signal"), std::string::npos);
}

TEST_F(ProcessEntry, FirstStartBecomesTheInstanceAndTakesALaterStart) {
    pid_t first = test::spawn_program({ZYV_PROGRAM}, folder_.path(), "first", env_);
    ASSERT_GT(first, 0);
    auto log = data_dir_ / "logs" / "zyv.log";
    // No listen() here: the socket file appearing is the sign that the program has taken the role.
    for (int i = 0; i < 200 && !fs::exists(socket_); ++i) std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(fs::exists(socket_)) << "the first start bound no socket";
    struct stat st;
    ASSERT_EQ(::stat(socket_.c_str(), &st), 0);
    // The mask drops the file type bits, so a socket mode of 0140600 compares as 0600, owner only.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    auto second = zyv({"-e", (music_ / "album").string()});
    EXPECT_EQ(second.status, 0) << second.err;
    std::string text;
    // The second start may exit before the first has logged the files, so the log is polled.
    for (int i = 0; i < 200; ++i) {
        text = test::slurp(log);
        if (text.find("queue 2 file(s)") != std::string::npos) break;
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_NE(text.find("queue 2 file(s)"), std::string::npos) << text;
    if (first > 0) ::kill(first, SIGTERM);
    test::wait_program(first, folder_.path(), "first");
}

}  // namespace
}  // namespace zyv::startup
