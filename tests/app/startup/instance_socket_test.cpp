// The instance socket against real peers: socat as a client, and our own
// hand-off client from several threads at once. Each test runs in a private
// 0700 folder set as XDG_RUNTIME_DIR.

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <chrono>
#include <set>
#include <thread>

#include "app/startup/single_instance.h"
#include "app/startup/socket_path.h"
#include "app/startup/test_support.h"
#include "base/channel.h"
#include "base/log.h"

namespace zyv::startup {
namespace {

using namespace std::chrono_literals;

// Each test talks to a listener on its own socket. The listener passes what it decoded to sink_,
// which sends it into a channel, and the test thread takes it out with next(); log records travel
// separately into warnings_ under log_mutex_. So a test sees a launch only after it came through
// the whole path, and has to wait for it.
class InstanceSocket : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the path is worked out, since the socket's place follows from this variable;
        // the assertion below confirms that it landed in the private folder and not where a
        // running program would listen.
        runtime_ = std::make_unique<test::ScopedEnv>("XDG_RUNTIME_DIR", folder_.path().string());
        data_dir_ = folder_.path() / "data" / "zyv";
        socket_ = instance_socket_path(data_dir_);
        ASSERT_EQ(socket_.parent_path(), folder_.path());
        auto [tx, rx] = base::make_channel<Launch>();
        rx_ = std::move(rx);
        // Passes on the result of send, because a false from the sink is what ends the listener.
        sink_ = [tx = std::move(tx)](Launch l) mutable { return tx.send(std::move(l)); };
        // Runs on whichever thread logs, hence the lock. Records of every level are kept, so an
        // empty list means nothing at all was logged.
        base::set_log_sink([this](const base::LogRecord& r) {
            std::lock_guard lock(log_mutex_);
            warnings_.emplace_back(r.text);
        });
    }
    // The sink holds `this`, and warnings_ and log_mutex_ are destroyed before listener_, so it
    // has to go while the fixture is still whole.
    void TearDown() override { base::set_log_sink({}); }

    void listen() {
        auto state = become_instance(socket_);
        ASSERT_TRUE(state.socket);
        ASSERT_TRUE(listener_.start(std::move(state), sink_));
    }

    // socat reads the message from a file and writes it to the socket.
    test::RunResult socat_send(const std::string& message) {
        static int n = 0;
        auto file = folder_.path() / ("msg" + std::to_string(++n));
        std::ofstream(file, std::ios::binary) << message;
        // With -u data flows only from the file to the socket, so socat ends at the end of the
        // file and its closing marks the end of the message.
        return test::run_program(
            {"socat", "-u", "OPEN:" + file.string(), "UNIX-CONNECT:" + socket_.string()},
            folder_.path());
    }

    std::optional<Launch> next(std::chrono::milliseconds wait = 3000ms) {
        auto [status, item] = rx_.recv_for(wait);
        return item;
    }

    std::vector<std::string> warnings() {
        std::lock_guard lock(log_mutex_);
        return warnings_;
    }

    // Declared first and so destroyed last: the listener and the environment setting are gone
    // before the folder that holds the socket.
    test::TempFolder folder_;
    std::unique_ptr<test::ScopedEnv> runtime_;
    std::filesystem::path data_dir_, socket_;
    base::Receiver<Launch> rx_;
    LaunchSink sink_;
    InstanceListener listener_;
    std::mutex log_mutex_;
    std::vector<std::string> warnings_;
};

TEST_F(InstanceSocket, BoundSocketIsPrivateAndItsInodeKept) {
    auto state = become_instance(socket_);
    ASSERT_TRUE(state.socket);
    struct stat st;
    ASSERT_EQ(::stat(socket_.c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_TRUE(state.inode);
    EXPECT_EQ(*state.inode, st.st_ino);
    // The socket is made under a temporary name for this process and then renamed into place, so
    // nothing of that name may remain.
    EXPECT_FALSE(std::filesystem::exists(temporary_socket_path(socket_, ::getpid())));
}

TEST_F(InstanceSocket, SocatMessagesValidAndMalformed) {
    listen();
    struct Case {
        std::string message;
        std::optional<Launch> expected;  // none: dropped with a warning
    };
    const std::vector<Case> cases = {
        {R"({"enqueue":false,"files":["/m/a.flac"]})", Launch{false, {"/m/a.flac"}}},
        {R"([true,["/m/b.mp3","/m/c.ogg"]])", Launch{true, {"/m/b.mp3", "/m/c.ogg"}}},
        {"not json", std::nullopt},
        {R"({"enqueue":true})", std::nullopt},
        {R"({"enqueue":true,"enqueue":true,"files":[]})", std::nullopt},
        {R"({"enqueue":true,"files":[]})", Launch{true, {}}},
    };
    for (const auto& c : cases) {
        // Records add up over the cases, so the count before sending is also the index of the
        // first new one: two messages were dropped before the one with a repeated key, so w[2] is
        // checked there.
        std::size_t warned = warnings().size();
        auto run = socat_send(c.message);
        ASSERT_EQ(run.status, 0) << run.err;
        if (c.expected) {
            auto got = next();
            ASSERT_TRUE(got) << c.message;
            EXPECT_EQ(*got, *c.expected) << c.message;
        } else {
            // The listener answers the next client only after it dealt with this
            // one, so a valid probe arriving proves the bad one was dropped.
            ASSERT_EQ(socat_send(R"({"enqueue":false,"files":["/probe"]})").status, 0);
            auto got = next();
            ASSERT_TRUE(got);
            EXPECT_EQ(got->files, std::vector<std::filesystem::path>{"/probe"}) << c.message;
            auto w = warnings();
            ASSERT_GT(w.size(), warned) << c.message;
            EXPECT_EQ(w[warned].rfind("single instance: unreadable handoff: ", 0), 0u) << w[warned];
        }
    }
}

TEST_F(InstanceSocket, SilentClientIsDroppedAfterTwoSeconds) {
    listen();
    // socat keeps the connection open and silent for 6 s.
    pid_t silent =
        test::spawn_program({"socat", "-u", "EXEC:sleep 6", "UNIX-CONNECT:" + socket_.string()},
                            folder_.path(), "silent");
    ASSERT_GT(silent, 0);
    // Gives the silent client time to connect first, so the later one has to queue behind it.
    std::this_thread::sleep_for(300ms);
    auto file = folder_.path() / "late";
    std::ofstream(file) << R"({"enqueue":true,"files":["/late.flac"]})";
    pid_t late = test::spawn_program(
        {"socat", "-u", "OPEN:" + file.string(), "UNIX-CONNECT:" + socket_.string()},
        folder_.path(), "late");
    // Longer than the two-second time-out, yet 300ms + 5000ms ends before the silent client's 6s
    // do, so a listener that waited for it to close would fail here.
    auto got = next(5000ms);
    ASSERT_TRUE(got) << "the listener stayed stuck on the silent client";
    EXPECT_EQ(*got, (Launch{true, {"/late.flac"}}));
    // The silent client is still connected: it was dropped, not waited out.
    int st;
    EXPECT_EQ(::waitpid(silent, &st, WNOHANG), 0);
    test::wait_program(late, folder_.path(), "late");
    test::wait_program(silent, folder_.path(), "silent");
    EXPECT_TRUE(warnings().empty()) << "a time-out is not logged";
}

TEST_F(InstanceSocket, RacingLaunchesAllArriveWhole) {
    listen();
    constexpr int kClients = 8;
    std::vector<HandOffOutcome> outcomes(kClients);
    {
        // The jthreads are joined where this block ends, so all outcomes are written before they
        // are read; each thread writes only its own element and needs no lock.
        std::vector<std::jthread> clients;
        for (int i = 0; i < kClients; ++i)
            clients.emplace_back([&, i] {
                // The flag follows from the number in the paths, so the receiving side can tell if
                // parts of two messages were mixed.
                Launch l{i % 2 == 1,
                         {"/race/" + std::to_string(i) + "/a.flac",
                          "/race/" + std::to_string(i) + "/b.flac"}};
                outcomes[i] = hand_off(socket_, l).outcome;
            });
    }
    // Two socat peers at once as well.
    auto f1 = folder_.path() / "s1", f2 = folder_.path() / "s2";
    std::ofstream(f1) << R"({"enqueue":false,"files":["/socat/1"]})";
    std::ofstream(f2) << R"({"enqueue":true,"files":["/socat/2"]})";
    pid_t p1 = test::spawn_program(
        {"socat", "-u", "OPEN:" + f1.string(), "UNIX-CONNECT:" + socket_.string()}, folder_.path(),
        "s1");
    pid_t p2 = test::spawn_program(
        {"socat", "-u", "OPEN:" + f2.string(), "UNIX-CONNECT:" + socket_.string()}, folder_.path(),
        "s2");
    EXPECT_EQ(test::wait_program(p1, folder_.path(), "s1").status, 0);
    EXPECT_EQ(test::wait_program(p2, folder_.path(), "s2").status, 0);

    for (auto o : outcomes) EXPECT_EQ(o, HandOffOutcome::HandedOff);
    std::set<std::string> seen;
    for (int k = 0; k < kClients + 2; ++k) {
        auto got = next();
        ASSERT_TRUE(got) << "only " << k << " launches arrived";
        ASSERT_FALSE(got->files.empty());
        const std::string first = got->files.front().string();
        if (first.rfind("/race/", 0) == 0) {
            // For "/race/3/a.flac" the next slash from position 6 on is at 7, so one character,
            // "3", is cut out, and an odd number expects enqueue to be true.
            std::string i = first.substr(6, first.find('/', 6) - 6);
            EXPECT_EQ(got->enqueue, std::stoi(i) % 2 == 1);
            EXPECT_EQ(got->files, (std::vector<std::filesystem::path>{"/race/" + i + "/a.flac",
                                                                      "/race/" + i + "/b.flac"}));
        } else {
            EXPECT_EQ(got->enqueue, first == "/socat/2");
        }
        EXPECT_TRUE(seen.insert(first).second) << "twice: " << first;
    }
    EXPECT_EQ(seen.size(), std::size_t(kClients + 2));
}

TEST_F(InstanceSocket, HandOffMakesPathsCanonical) {
    listen();
    auto music = folder_.path() / "music";
    std::filesystem::create_directories(music / "sub");
    std::ofstream(music / "a.flac") << "x";
    std::filesystem::create_symlink(music / "a.flac", music / "link.flac");
    Launch l{false, {music / "sub" / ".." / "a.flac", music / "link.flac", "/no/such/./file.mp3"}};
    ASSERT_EQ(hand_off(socket_, l).outcome, HandOffOutcome::HandedOff);
    auto got = next();
    ASSERT_TRUE(got);
    auto real = std::filesystem::canonical(music / "a.flac");
    // The detour and the symlink lead to the same file and both entries stay, so duplicates are
    // not merged; the path that cannot be resolved goes through unchanged, with its /./ still in
    // it.
    EXPECT_EQ(got->files, (std::vector<std::filesystem::path>{real, real, "/no/such/./file.mp3"}));
}

// The sender's empty message reaches the instance as an unreadable one: its
// log says a hand-off did not get through, and no record is delivered.
TEST_F(InstanceSocket, UnencodablePathSendsAnEmptyMessage) {
    listen();
    const std::filesystem::path bad = "/m/\xff\xfe.flac";
    // One path that is not UTF-8 stops the whole launch, the good one included, and the result
    // names the culprit.
    auto r = hand_off(socket_, {false, {"/m/fine.flac", bad}});
    EXPECT_EQ(r.outcome, HandOffOutcome::Unencodable);
    EXPECT_EQ(r.offending_path, bad);
    // Clients are served in turn, so once the probe arrives the empty message has been dealt with
    // and the log can be counted.
    ASSERT_EQ(socat_send(R"({"enqueue":false,"files":["/probe"]})").status, 0);
    auto got = next();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->files, std::vector<std::filesystem::path>{"/probe"})
        << "something else reached the instance";
    const auto w = warnings();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].rfind("single instance: unreadable handoff: ", 0), 0u) << w[0];
}

// A client that closes without a byte sent a malformed message, not a
// silent one: it is warned about and the listener goes on.
TEST_F(InstanceSocket, ClientClosingWithoutAByteIsAnUnreadableHandOff) {
    listen();
    // Unlike the silent client, which keeps its connection open and is dropped without a record,
    // this one closes and so is logged.
    ASSERT_EQ(socat_send("").status, 0);
    ASSERT_EQ(socat_send(R"({"enqueue":false,"files":["/probe"]})").status, 0);
    auto got = next();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->files, std::vector<std::filesystem::path>{"/probe"});
    const auto w = warnings();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].rfind("single instance: unreadable handoff: ", 0), 0u) << w[0];
}

TEST_F(InstanceSocket, NobodyListeningMeansBecomeInstance) {
    EXPECT_EQ(hand_off(socket_, {false, {"/a"}}).outcome, HandOffOutcome::BecomeInstance);
    // A stale socket file: bound once, its owner gone.
    {
        UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM, 0));
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strcpy(addr.sun_path, socket_.c_str());
        ASSERT_EQ(::bind(fd.get(), reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    }
    // Closing a bound socket leaves its file behind; without the file the next hand-off would only
    // repeat the first case.
    ASSERT_TRUE(std::filesystem::exists(socket_));
    EXPECT_EQ(hand_off(socket_, {false, {"/a"}}).outcome, HandOffOutcome::BecomeInstance);
    listen();  // renames over the stale file
    EXPECT_EQ(hand_off(socket_, {false, {"/a"}}).outcome, HandOffOutcome::HandedOff);
    EXPECT_TRUE(next());
}

TEST_F(InstanceSocket, LaterBindingWinsAndEarlierQuitLeavesItAlone) {
    auto first = become_instance(socket_);
    auto second = become_instance(socket_);
    ASSERT_TRUE(first.inode && second.inode);
    // The second binding put a new file at the same path, so the first one's inode no longer
    // matches and its removal below does nothing.
    ASSERT_NE(*first.inode, *second.inode);
    remove_socket_if_ours(socket_, first.inode);
    ASSERT_TRUE(std::filesystem::exists(socket_))
        << "the earlier instance removed the later one's socket";
    ASSERT_TRUE(listener_.start(std::move(second), sink_));
    EXPECT_EQ(hand_off(socket_, {true, {"/x"}}).outcome, HandOffOutcome::HandedOff);
    auto got = next();
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, (Launch{true, {"/x"}}));
    remove_socket_if_ours(socket_, second.inode);
    EXPECT_FALSE(std::filesystem::exists(socket_));
    remove_socket_if_ours(socket_, std::nullopt);  // nothing kept: nothing done
}

TEST_F(InstanceSocket, ListenerEndsWhenTheReceiverIsGone) {
    auto state = become_instance(socket_);
    ASSERT_TRUE(state.socket);
    std::atomic<int> calls{0};
    ASSERT_TRUE(listener_.start(std::move(state), [&](Launch) {
        ++calls;
        return false;
    }));
    ASSERT_EQ(hand_off(socket_, {false, {"/1"}}).outcome, HandOffOutcome::HandedOff);
    // Polls for up to 100 x 20ms, two seconds, because the hand-off can return before the sink has
    // run.
    for (int i = 0; i < 100 && calls == 0; ++i) std::this_thread::sleep_for(20ms);
    EXPECT_EQ(calls, 1);
    // The thread has ended: a later client is accepted by the kernel backlog but
    // never delivered.
    hand_off(socket_, {false, {"/2"}});
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(calls, 1);
    // The sink refers to the local `calls`, so the listener has to be stopped before the test
    // returns; stop() also has to cope with a thread that ended by itself.
    listener_.stop();
    EXPECT_FALSE(listener_.running());
}

}  // namespace
}  // namespace zyv::startup
