/*
 * Runs the real server on a Unix socket and talks to it through TestClient, comparing the answers
 * with the expected JSON text. The server handles hello, subscribe and malformed lines itself and
 * forwards other requests through server_.requests, where the fixture's ui_ thread takes the place
 * of the application. Events go the other way, published straight into server_.hub by the test
 * thread. Each test calls start() first, or after preparing the folder, and the ui_ thread must be
 * stopped before server_.requests is replaced.
 */
#include "ipc/server.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ipc/wire.h"
#include "socket_test_support.h"

namespace zyv::ipc {
namespace {

using namespace std::chrono_literals;
using testing::TempFolder;
using testing::TestClient;

// A server in a private folder, with a stand-in for the UI side that answers
// "echo" with its params, keeps "never" unanswered, drops "drop" and answers
// "fail" with an error.
class ServerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(tmp_.path().empty()); }
    // Joins the thread before any member is destroyed. held_mutex_ and held_ are declared after
    // ui_ and so are destroyed before it; leaving the join to the jthread destructor would let
    // run_ui touch them too late.
    void TearDown() override { stop_ui(); }

    // The fixture does not create "run", so ipc_bind has to make that folder itself.
    std::filesystem::path socket_path() const { return tmp_.path() / "run" / "zyv-ipc-0000000000000000.sock"; }

    // The thread starts last because run_ui reads server_.requests, which must be in place by
    // then. A failed ASSERT here leaves only this function, not the test that called it.
    void start(ServerOptions options = {}) {
        auto bound = ipc_bind(socket_path());
        ASSERT_TRUE(bound.has_value()) << bound.error().message;
        auto server = ipc_spawn_server(std::move(*bound), options);
        ASSERT_TRUE(server.has_value());
        server_ = std::move(*server);
        ui_ = std::jthread([this](std::stop_token st) { run_ui(st); });
    }

    void stop_ui() {
        if (ui_.joinable()) {
            ui_.request_stop();
            ui_.join();
        }
    }

    void run_ui(std::stop_token st) {
        while (!st.stop_requested()) {
            // The short wait lets the loop look at the stop token again, so stop_ui() returns
            // within about 20 ms even when no requests arrive.
            auto [status, request] = server_.requests.recv_for(20ms);
            if (status == base::RecvStatus::Closed) return;
            if (status != base::RecvStatus::Ok) continue;
            // Counts what really crossed to this side, so a test can tell forwarded requests from
            // those the server answered alone.
            ++forwarded_;
            if (request->method == "echo") {
                Json result = Json::object();
                result["method"] = request->method;
                result["params"] = request->params;
                request->respond(result);
            } else if (request->method == "fail") {
                request->respond(answer_error(app_error("nothing is playing")));
            } else if (request->method == "never") {
                std::lock_guard lock(held_mutex_);
                // Moving the replier out keeps it alive past this round. If it died with the
                // request, the client would be told "request dropped unanswered" instead of
                // running into the time-out.
                held_.push_back(std::move(request->reply));
            }
            // anything else is dropped unanswered
        }
    }

    TempFolder tmp_;
    IpcServer server_;
    std::jthread ui_;
    std::atomic<int> forwarded_{0};
    std::mutex held_mutex_;
    // Filled by the ui_ thread and used by the test thread, so both take held_mutex_ first.
    std::vector<Replier> held_;
};

// Has no line feed: c.call() takes it as it is, while text passed to c.send() needs one added.
constexpr const char* kHello = R"({"id":0,"method":"hello","params":{"protocol":1}})";

TEST_F(ServerTest, BindsAPrivateSocketInAPrivateFolder) {
    start();
    struct stat st {};
    ASSERT_EQ(::stat(socket_path().c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    // The mask removes the file type bits, leaving just the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(testing::file_mode(socket_path().parent_path()), 0700u);
    EXPECT_EQ(server_.guard.inode, st.st_ino);
    // No temporary name is left behind.
    std::size_t files = 0;
    for (auto& e : std::filesystem::directory_iterator(socket_path().parent_path())) (void)e, ++files;
    EXPECT_EQ(files, 1u);
}

TEST_F(ServerTest, SecondServerOnTheSamePathIsRefused) {
    start();
    auto second = ipc_bind(socket_path());
    ASSERT_FALSE(second.has_value());
    EXPECT_EQ(second.error().message, "another instance already serves this socket");
    // The refused attempt must not have removed or replaced the first server's socket file, so a
    // new client still gets through.
    TestClient client(socket_path());
    EXPECT_TRUE(client.handshake());
}

TEST_F(ServerTest, StaleSocketFileIsReplaced) {
    // The leftover socket is bound before start(), so the folder has to exist already.
    std::filesystem::create_directories(socket_path().parent_path());
    {
        // A socket file nobody listens on, as a crashed process leaves it.
        int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        // Copies at most one byte less than the buffer; with addr zeroed above, the path stays
        // terminated.
        std::strncpy(addr.sun_path, socket_path().c_str(), sizeof(addr.sun_path) - 1);
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ::close(fd);
    }
    start();
    TestClient client(socket_path());
    EXPECT_TRUE(client.handshake());
}

TEST_F(ServerTest, SocketIsRemovedOnlyWhileItIsOurs) {
    start();
    remove_socket_if_ours(server_.guard);
    EXPECT_FALSE(std::filesystem::exists(socket_path()));

    // An ordinary file now sits at the same path. The guard stands for the socket that was bound,
    // not for whatever bears its name, so this file must survive.
    std::ofstream(socket_path()) << "someone else's";
    remove_socket_if_ours(server_.guard);
    EXPECT_TRUE(std::filesystem::exists(socket_path()));
}

TEST_F(ServerTest, HandshakeComesFirst) {
    start();
    TestClient c(socket_path());
    ASSERT_TRUE(c.connected());
    // The steps share one connection and depend on their order: the first five run before a
    // handshake has succeeded, the sixth completes it, and the rest rely on it. Ids come back as
    // they were written, so -0 and a 30-digit number survive unchanged, and a missing id is
    // answered with null.
    const std::pair<std::string, std::string> steps[] = {
        {R"({"id":7,"method":"transport.status"})",
         R"({"jsonrpc":"2.0","id":7,"error":{"code":-32001,"message":"handshake required: call hello first"}})"},
        {R"({"id":8,"method":"subscribe"})",
         R"({"jsonrpc":"2.0","id":8,"error":{"code":-32001,"message":"handshake required: call hello first"}})"},
        {R"({"id":9,"method":"hello","params":{"protocol":7}})",
         R"({"jsonrpc":"2.0","id":9,"error":{"code":-32002,"message":"unsupported protocol 7: this zyv speaks 1"}})"},
        {R"({"id":-0,"method":"hello","params":{"protocol":99999999999999999999}})",
         R"({"jsonrpc":"2.0","id":-0,"error":{"code":-32002,"message":"unsupported protocol 99999999999999999999: this zyv speaks 1"}})"},
        {R"({"id":10,"method":"echo"})",
         R"({"jsonrpc":"2.0","id":10,"error":{"code":-32001,"message":"handshake required: call hello first"}})"},
        {R"({"method":"hello","params":{"protocol":1}})",
         R"({"jsonrpc":"2.0","id":null,"result":{"name":"zyv","version":"1.32.0","protocol":1}})"},
        // A failed hello later leaves the handshake in place.
        {R"({"id":11,"method":"hello","params":{"protocol":"1"}})",
         R"({"jsonrpc":"2.0","id":11,"error":{"code":-32602,"message":"invalid params: hello takes {\"protocol\": <number>}"}})"},
        {R"({"id":[1,{"b":2}],"method":"echo","params":{"z":1,"a":2}})",
         R"({"jsonrpc":"2.0","id":[1,{"b":2}],"result":{"method":"echo","params":{"z":1,"a":2}}})"},
        {R"([12,"echo",[3]])", R"({"jsonrpc":"2.0","id":12,"result":{"method":"echo","params":[3]}})"},
        {R"({"id":123456789012345678901234567890,"method":"echo","params":1})",
         R"({"jsonrpc":"2.0","id":123456789012345678901234567890,"result":{"method":"echo","params":1}})"},
        {R"({"id":13,"method":"fail"})",
         R"({"jsonrpc":"2.0","id":13,"error":{"code":-32000,"message":"nothing is playing"}})"},
    };
    for (const auto& [request, answer] : steps) {
        SCOPED_TRACE(request);
        EXPECT_EQ(c.call(request), answer);
    }
    // Three echo calls and one fail come after the handshake. The early echo, the early
    // transport.status and every hello were answered without reaching the UI side.
    EXPECT_EQ(forwarded_.load(), 4);
}

TEST_F(ServerTest, MalformedLinesAreAnsweredAndBlankLinesSkipped) {
    start();
    TestClient c(socket_path());
    // Nothing may be answered here. An answer to a blank line would be read as the reply to the
    // first bad line and shift all later ones.
    ASSERT_TRUE(c.send("\n\r\n  \f \t\n"));
    // Covers broken JSON, text after the frame, an array that is too short, a missing method, a
    // bare string, a repeated key and invalid UTF-8, where \xc3 needs a continuation byte but \x28
    // is a parenthesis. The id is null in each answer, even for the line that carries id 5.
    const std::string bad[] = {"{", R"({"method":"hello"} x)", "[1]", R"({"id":5})", "\"text\"",
                               R"({"id":1,"method":"a","method":"b"})", "{\"method\":\"\xc3\x28\"}"};
    for (const auto& line : bad) {
        SCOPED_TRACE(line);
        auto answer = c.call(line);
        ASSERT_TRUE(answer.has_value());
        // rfind with position 0 matches at the start only, so this is a prefix test; the detail
        // after "parse error: " is left open.
        EXPECT_EQ(answer->rfind(R"({"jsonrpc":"2.0","id":null,"error":{"code":-32700,"message":"parse error: )", 0), 0u)
            << *answer;
    }
    // Spaces and a carriage return around a frame are fine; the connection is still open.
    auto hello = c.call(std::string(kHello) + "   \r");
    ASSERT_TRUE(hello.has_value());
    EXPECT_NE(hello->find("\"result\""), std::string::npos);
}

TEST_F(ServerTest, LinesAreAnsweredInOrderOneAtATime) {
    start();
    TestClient c(socket_path());
    // All three requests go out in one write, so the server has to split them and keep their
    // order. Only the sending direction is shut afterwards, which leaves the client able to read
    // the answers.
    ASSERT_TRUE(c.send(std::string(kHello) + "\n" + R"({"id":1,"method":"echo","params":1})" + "\n" +
                       R"({"id":2,"method":"echo","params":2})"));
    ::shutdown(c.fd(), SHUT_WR);  // the last line has no line feed: it still counts
    EXPECT_NE(c.read_line()->find("\"protocol\":1"), std::string::npos);
    EXPECT_EQ(c.read_line(), R"({"jsonrpc":"2.0","id":1,"result":{"method":"echo","params":1}})");
    EXPECT_EQ(c.read_line(), R"({"jsonrpc":"2.0","id":2,"result":{"method":"echo","params":2}})");
    EXPECT_TRUE(c.sees_end());
}

// Builds an echo request of exactly total_with_lf bytes, line feed included. Head and tail take 34
// and 2 bytes, so 1,048,576 leaves 1,048,539 for the filler. A total below 37 would wrap the
// unsigned subtraction.
std::string echo_line_of_size(std::size_t total_with_lf) {
    std::string head = R"({"id":1,"method":"echo","params":")";
    std::string tail = "\"}";
    return head + std::string(total_with_lf - 1 - head.size() - tail.size(), 'x') + tail + "\n";
}

TEST_F(ServerTest, LineLimitCountsTheLineFeed) {
    start();
    TestClient ok(socket_path());
    ASSERT_TRUE(ok.handshake());
    std::string longest = echo_line_of_size(1'048'576);
    ASSERT_EQ(longest.size(), 1'048'576u);
    ASSERT_TRUE(ok.send(longest));
    auto answer = ok.read_line();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->rfind(R"({"jsonrpc":"2.0","id":1,"result":)", 0), 0u);

    TestClient big(socket_path());
    ASSERT_TRUE(big.handshake());
    // One byte more, then a line that must never be read.
    big.send(echo_line_of_size(1'048'577) + R"({"id":2,"method":"echo"})" + "\n");
    // The id is null although the line carries id 1, since a frame that is too long is refused
    // whole. The end right after this answer shows that the second request was not served.
    EXPECT_EQ(big.read_line(),
              R"({"jsonrpc":"2.0","id":null,"error":{"code":-32600,"message":"invalid request: frame too long"}})");
    EXPECT_TRUE(big.sees_end());

    // An endless line without a line feed is cut at the limit too.
    TestClient endless(socket_path());
    // Sixteen chunks of 65,536 bytes make exactly 1,048,576, so the seventeenth goes past the
    // limit. The loop also ends early if the server has closed the connection and a send fails.
    std::string chunk(1 << 16, 'y');
    for (int i = 0; i < 17 && endless.send(chunk); ++i) {
    }
    auto cut = endless.read_line();
    ASSERT_TRUE(cut.has_value());
    EXPECT_NE(cut->find("-32600"), std::string::npos);
    EXPECT_TRUE(endless.sees_end());
}

TEST_F(ServerTest, UnansweredDroppedAndLateRequests) {
    // A short time-out keeps the "never" call quick, yet stays above the 250 ms bound that tells a
    // dropped request from one that timed out.
    start({.reply_timeout = 300ms});
    TestClient c(socket_path());
    ASSERT_TRUE(c.handshake());
    auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(c.call(R"({"id":1,"method":"drop"})"),
              R"({"jsonrpc":"2.0","id":1,"error":{"code":-32000,"message":"request dropped unanswered"}})");
    EXPECT_LT(std::chrono::steady_clock::now() - t0, 250ms);  // at once, not at the time-out
    EXPECT_EQ(c.call(R"({"id":2,"method":"never"})"),
              R"({"jsonrpc":"2.0","id":2,"error":{"code":-32003,"message":"no answer from the app in time"}})");
    // The late answer goes nowhere and the connection carries on.
    {
        std::lock_guard lock(held_mutex_);
        ASSERT_EQ(held_.size(), 1u);
        // The connection stopped waiting for this reply when the time-out was answered. The echo
        // that follows must get its own answer, not "late".
        held_[0].send(Json("late"));
    }
    EXPECT_EQ(c.call(R"({"id":3,"method":"echo"})"),
              R"({"jsonrpc":"2.0","id":3,"result":{"method":"echo","params":null}})");
}

TEST_F(ServerTest, RequestsAfterTheUiSideIsGoneAreRefused) {
    start();
    TestClient c(socket_path());
    ASSERT_TRUE(c.handshake());
    // Comes before the assignment below because run_ui reads server_.requests; replacing it under
    // a running thread would be a data race. Replacing the receiver then closes the channel for
    // the server.
    stop_ui();
    server_.requests = RequestReceiver();
    for (int id : {1, 2}) {
        EXPECT_EQ(c.call(R"({"id":)" + std::to_string(id) + R"(,"method":"echo"})"),
                  R"({"jsonrpc":"2.0","id":)" + std::to_string(id) +
                      R"(,"error":{"code":-32000,"message":"zyv is shutting down"}})");
    }
    // hello needs no UI side, so it is still answered.
    EXPECT_NE(c.call(kHello)->find("\"result\""), std::string::npos);
}

TEST_F(ServerTest, ManyClientsAtOnce) {
    start();
    constexpr int kClients = 8, kCalls = 25;
    std::atomic<int> good{0};
    std::vector<std::jthread> threads;
    for (int n = 0; n < kClients; ++n) {
        threads.emplace_back([&, n] {
            TestClient c(socket_path());
            if (!c.handshake()) return;
            for (int i = 0; i < kCalls; ++i) {
                // Every call gets its own number, as client 3 on its call 7 uses 3007. It serves
                // as both id and params, so an answer delivered to the wrong client cannot match.
                std::string p = std::to_string(n * 1000 + i);
                auto answer = c.call(R"({"id":)" + p + R"(,"method":"echo","params":)" + p + "}");
                if (answer == R"({"jsonrpc":"2.0","id":)" + p + R"(,"result":{"method":"echo","params":)" + p + "}}")
                    ++good;
            }
        });
    }
    // Destroying the jthreads joins them, so the count is final when it is compared with 8 * 25 =
    // 200.
    threads.clear();
    EXPECT_EQ(good.load(), kClients * kCalls);
}

TEST_F(ServerTest, SilentAndStuckClientsHoldUpNobodyElse) {
    start();
    TestClient silent(socket_path());
    TestClient half(socket_path());
    ASSERT_TRUE(half.send(R"({"id":1,"method":"hel)"));
    // A client that sends requests but never reads its answers.
    TestClient deaf(socket_path());
    ASSERT_TRUE(deaf.handshake());
    // Runs on its own thread because send can block once neither side reads. The shutdown at the
    // end of the test makes a blocked send fail, so the jthread's join can return.
    std::jthread flood([&] {
        std::string line = R"({"id":1,"method":"echo","params":")" + std::string(4000, 'z') + "\"}\n";
        for (int i = 0; i < 400 && deaf.send(line); ++i) {
        }
    });
    // Gives the flood time to jam its connection before the well-behaved client arrives.
    std::this_thread::sleep_for(200ms);
    TestClient other(socket_path());
    ASSERT_TRUE(other.handshake());
    EXPECT_EQ(other.call(R"({"id":5,"method":"echo"})"),
              R"({"jsonrpc":"2.0","id":5,"result":{"method":"echo","params":null}})");
    ::shutdown(deaf.fd(), SHUT_RDWR);
}

TEST_F(ServerTest, SubscribersReceiveEventsOnce) {
    start();
    TestClient sub(socket_path());
    TestClient plain(socket_path());
    ASSERT_TRUE(sub.handshake());
    ASSERT_TRUE(plain.handshake());
    // Subscribing a second time gets the same answer but adds no second entry, so the count stays
    // at 1 and each event arrives once.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(sub.call(R"({"id":1,"method":"subscribe","params":[1]})"),
                  R"({"jsonrpc":"2.0","id":1,"result":{"subscribed":true}})");
    EXPECT_EQ(server_.hub->subscriber_count(), 1u);

    EXPECT_EQ(ipc_publish_event(*server_.hub, "event.track", Json{{"path", "/m/a.flac"}}), 1u);
    EXPECT_EQ(sub.read_line(), R"({"jsonrpc":"2.0","method":"event.track","params":{"path":"/m/a.flac"}})");
    // The connection that never subscribed sees only its own answer.
    EXPECT_EQ(plain.call(R"({"id":2,"method":"echo"})"),
              R"({"jsonrpc":"2.0","id":2,"result":{"method":"echo","params":null}})");
    // A duplicate of the event would be the next line on this connection and would be read here in
    // place of the echo answer.
    EXPECT_EQ(sub.call(R"({"id":3,"method":"echo"})"),
              R"({"jsonrpc":"2.0","id":3,"result":{"method":"echo","params":null}})");
}

TEST_F(ServerTest, SlowSubscriberIsCutOffWhileOthersKeepUp) {
    start();
    TestClient slow(socket_path());
    TestClient fast(socket_path());
    for (auto* c : {&slow, &fast}) {
        ASSERT_TRUE(c->handshake());
        ASSERT_EQ(c->call(R"({"id":1,"method":"subscribe"})"),
                  R"({"jsonrpc":"2.0","id":1,"result":{"subscribed":true}})");
    }
    std::atomic<int> received{0};
    std::jthread reader([&] {
        while (auto line = fast.read_line(3s)) ++received;
    });
    // Large events fill the slow client's socket buffer soon; after that its lines pile up in the
    // hub queue until it is full.
    Json params = Json{{"blob", std::string(32 * 1024, 'b')}};
    int published = 0;
    // The cap of 5000 ends the loop if the slow client is never cut off; the count check below
    // then fails instead of hanging.
    while (server_.hub->subscriber_count() == 2 && published < 5000) {
        ipc_publish_event(*server_.hub, "event.queue", params);
        ++published;
        std::this_thread::sleep_for(1ms);  // lets the fast reader keep pace
    }
    EXPECT_EQ(server_.hub->subscriber_count(), 1u);
    EXPECT_TRUE(slow.sees_end());
    // The reader stops at its first three seconds without a line. Joining it makes received final,
    // and it must equal published: cutting off one subscriber costs the other no event.
    reader.join();
    EXPECT_EQ(received.load(), published);
}

TEST_F(ServerTest, ClosedSubscriberLeavesWithinTwoPublications) {
    start();
    TestClient keep(socket_path());
    ASSERT_TRUE(keep.handshake());
    ASSERT_TRUE(keep.call(R"({"id":1,"method":"subscribe"})").has_value());
    {
        TestClient leaving(socket_path());
        ASSERT_TRUE(leaving.handshake());
        ASSERT_TRUE(leaving.call(R"({"id":1,"method":"subscribe"})").has_value());
    }
    // Closing the connection does not remove the entry at once; that is left to a publication
    // which finds the writer gone.
    EXPECT_EQ(server_.hub->subscriber_count(), 2u);
    for (int i = 0; i < 2; ++i) {
        ipc_publish_event(*server_.hub, "event.playback", Json(i));
        EXPECT_EQ(keep.read_line(), R"({"jsonrpc":"2.0","method":"event.playback","params":)" + std::to_string(i) + "}");
        std::this_thread::sleep_for(50ms);  // the writer's failed write lands
    }
    // By now a write to the closed client has failed and ended its writer, so this publication
    // leaves only keep subscribed.
    ipc_publish_event(*server_.hub, "event.playback", Json(2));
    EXPECT_EQ(server_.hub->subscriber_count(), 1u);
}

TEST_F(ServerTest, OtherUsersAreTurnedAway) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    start();
    // Open the way on purpose, so only the peer check stands in between.
    ::chmod(tmp_.path().c_str(), 0711);
    ::chmod(socket_path().parent_path().c_str(), 0711);
    ::chmod(socket_path().c_str(), 0666);
    // The child cannot report through gtest, as its results would stay in its own process, so it
    // sends one letter through this pipe.
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        char verdict = 'x';
        // The group has to change first, since the process loses the right to do so once it gives
        // up root. If either call fails, the verdict stays 'x' and the test fails.
        if (::setgid(65534) == 0 && ::setuid(65534) == 0) {
            TestClient c(socket_path());
            if (!c.connected()) {
                verdict = 'n';
            } else {
                c.send(std::string(kHello) + "\n");
                // The expected letter is 'c', closed without an answer. A reply gives 'a', and a
                // connection left open and silent gives 't'.
                verdict = c.read_line(5s) ? 'a' : (c.sees_end(1s) ? 'c' : 't');
            }
        }
        (void)!::write(report[1], &verdict, 1);
        ::_exit(0);
    }
    ::close(report[1]);
    char verdict = 0;
    // The parent has closed its own write end, so a child that dies early makes this read return 0
    // instead of blocking for good.
    ASSERT_EQ(::read(report[0], &verdict, 1), 1);
    ::close(report[0]);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(verdict, 'c') << "a: answered, n: could not connect, t: left open";
    // This user is still served.
    TestClient own(socket_path());
    EXPECT_TRUE(own.handshake());
}

}  // namespace
}  // namespace zyv::ipc
