// The control socket served by the application: requests carried to the UI
// thread one at a time, the entry's routing, the settings answer without
// secrets, a second server refused, and the socket removed at quit.

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

#include "app/control/app_commands.h"
#include "app/control/control_socket.h"
#include "base/log.h"
#include "core/store/settings_store.h"
#include "ipc/json.h"
#include "ipc/socket_path.h"
#include "ipc/socket_test_support.h"

namespace zyv::control {
namespace {

using ipc::testing::TestClient;

// The folder is made on the first call, so main can point the environment into it before any test
// exists, and every later caller gets the same one.
ipc::testing::TempFolder& home() {
    static ipc::testing::TempFolder folder;
    return folder;
}

// Matches the XDG_DATA_HOME that main sets, plus "zyv". The server and the clients both derive the
// socket path from this folder, so they meet at the same file.
std::filesystem::path data_dir() { return home().path() / "data" / "zyv"; }

// Runs `client` on its own thread while the UI thread handles the requests.
template <class F>
auto with_events(F client) {
    // The async policy matters: a deferred future never reports ready from wait_for, and the loop
    // below would spin forever.
    auto done = std::async(std::launch::async, std::move(client));
    // The client blocks on its answer while requests wait for this thread's event loop, so the
    // loop alternates a short wait with a burst of events until the client returns.
    while (done.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Also rethrows here whatever the client threw on its own thread.
    return done.get();
}

// A missing line is recorded as a failure and becomes a null Json, so the caller can go on
// comparing without reading an empty optional.
ipc::Json parse(const std::optional<std::string>& line) {
    EXPECT_TRUE(line.has_value());
    return line ? ipc::Json::parse(*line) : ipc::Json();
}

// The method is pasted in without escaping, so it must hold no quote or backslash. Id 3 and
// queue.clear give {"id":3,"method":"queue.clear"}; the doubled braces are fmt's way to print one.
std::optional<std::string> request(TestClient& c, int id, std::string_view method) {
    return c.call(fmt::format(R"({{"id":{},"method":"{}"}})", id, method));
}

// Keeps each library search's Replier until the test answers it.
class HeldEntry final : public EntryMethods {
public:
    // Has no lock of its own: a thread may look at it once it has seen `searches` rise, and
    // entries stay for the whole suite, so indexes count across tests.
    std::vector<ipc::Replier> held;
    std::atomic<int> searches{0};  // read by client threads
    void library_search(ipc::AppRequest r) override {
        // Stored before the counter goes up. The other order would let a waiting thread see the
        // new count and reach for a Replier that is not there yet.
        held.push_back(std::move(r.reply));
        ++searches;
    }
    void library_artwork(ipc::AppRequest r) override { r.respond(ipc::Json("artwork")); }
    void plugins_browse(ipc::AppRequest r) override { r.respond(ipc::Json("browse")); }
    void plugins_search(ipc::AppRequest r) override { r.respond(ipc::Json("search")); }
    void plugins_action(ipc::AppRequest r) override { r.respond(ipc::Json("action")); }
    std::atomic<bool> anywhere{false};  // takes searches on any thread
    bool searches_anywhere() const override { return anywhere.load(); }
};

// The server runs until the process ends, so the suite shares one.
class ControlSocketTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Kept by the suite as well as handed to the server, so tests can inspect and answer the
        // very entry that receives the requests.
        entry = std::make_shared<HeldEntry>();
        HandlerState state;
        state.commands = std::make_shared<AppCommands>();
        state.entry = entry;
        socket = start_ipc_server(data_dir(), std::move(state), QCoreApplication::instance());
    }
    // A fatal failure here skips the test body, so no test runs its client against a server that
    // did not start.
    void SetUp() override { ASSERT_NE(socket, nullptr); }
    static inline std::shared_ptr<HeldEntry> entry;
    static inline std::unique_ptr<ControlSocket> socket;
    std::filesystem::path path = ipc::control_socket_path(data_dir());
};

TEST_F(ControlSocketTest, RoutesEntryNamesExactlyAndTheRestToTheHandler) {
    struct Case {
        std::string method;
        ipc::Json expected;
    };
    // Near misses sit beside the real names: a capital letter, a trailing space and a bare prefix
    // must each come back as not found, with the name echoed unchanged.
    const std::vector<Case> cases = {
        {"library.artwork", R"({"result":"artwork"})"_json},
        {"plugins.browse", R"({"result":"browse"})"_json},
        {"plugins.action", R"({"result":"action"})"_json},
        {"Library.search", R"({"error":{"code":-32601,"message":"method not found: Library.search"}})"_json},
        {"library.search ", R"({"error":{"code":-32601,"message":"method not found: library.search "}})"_json},
        {"library", R"({"error":{"code":-32601,"message":"method not found: library"}})"_json},
        {"queue.clear", R"({"error":{"code":-32601,"message":"method not found: queue.clear"}})"_json},
        {"ai.status", R"({"result":{"enabled":false,"mcp":false,"plugins":false}})"_json},
    };
    auto answers = with_events([&] {
        TestClient c(path);
        std::vector<ipc::Json> got;
        // An empty list then fails the size check below, before any answer is indexed.
        if (!c.handshake()) return got;
        int id = 1;
        for (const auto& k : cases) got.push_back(parse(request(c, id++, k.method)));
        return got;
    });
    ASSERT_EQ(answers.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Works on a copy without the envelope. The id differs for each request, 1 to 8 here, so
        // only the result or error is compared.
        auto a = answers[i];
        a.erase("jsonrpc");
        a.erase("id");
        EXPECT_EQ(a, cases[i].expected) << cases[i].method;
    }
}

TEST_F(ControlSocketTest, ASlowEntryMethodDoesNotHoldUpTheNextRequest) {
    auto second = with_events([&] {
        TestClient slow(path), quick(path);
        if (!slow.handshake() || !quick.handshake()) return std::optional<std::string>();
        slow.send(R"({"id":7,"method":"library.search","params":{"query":"x"}})"
                  "\n");
        // Once the entry holds the search, the other connection is answered
        // anyway. (The connections are read apart: without the wait the
        // search could arrive after the quick request.)
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The deadline turns a search that never arrives into a failed assertion instead of a
        // hang.
        while (entry->searches.load() < 1 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return request(quick, 8, "ai.status");
    });
    ASSERT_TRUE(second.has_value());
    EXPECT_NE(second->find("\"enabled\":false"), std::string::npos);
    // The search is still held, so the quick answer did not wait for it. The count is absolute: it
    // assumes no earlier test of the suite has searched.
    ASSERT_EQ(entry->held.size(), 1u);

    // Answered later from another thread, the held search reaches its client.
    TestClient c(path);
    ASSERT_TRUE(with_events([&] { return c.handshake(); }));
    // Sent without waiting for a reply: the answer comes only once this thread has taken the
    // Replier out of the entry, so a blocking call would never return.
    c.send(R"({"id":9,"method":"library.search"})"
           "\n");
    while (entry->held.size() < 2) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Joined at once, so send has returned before the client reads. No events run between here and
    // read_line, so delivery does not depend on the UI thread.
    std::thread([r = std::move(entry->held[1])]() mutable { r.send(ipc::Json("found")); }).join();
    auto late = c.read_line();
    ASSERT_TRUE(late.has_value());
    EXPECT_EQ(ipc::Json::parse(*late)["result"], "found");
    EXPECT_EQ(ipc::Json::parse(*late)["id"], 9);
}

TEST_F(ControlSocketTest, AnEntryThatSearchesAnywhereIsHandedSearchesWithoutTheUiThread) {
    entry->anywhere = true;
    TestClient c(path);
    ASSERT_TRUE(with_events([&] { return c.handshake(); }));
    // Earlier tests may have raised the counter, so the wait looks for a change from this value.
    // It is read before sending, or a fast search could be missed.
    const int before = entry->searches.load();
    c.send(R"({"id":11,"method":"library.search","params":{"query":"x"}})"
           "\n");
    // This thread runs no events from here on, as while it draws a frame.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (entry->searches.load() == before && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(entry->searches.load(), before + 1) << "the search waited for the UI thread";
    // The counter has risen, so the push is complete and the last element is this search.
    entry->held.back().send(ipc::Json("found"));
    auto answer = c.read_line();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(ipc::Json::parse(*answer)["result"], "found");
    EXPECT_EQ(ipc::Json::parse(*answer)["id"], 11);
    // The entry is shared by the suite, so later tests get searches on the UI thread again.
    entry->anywhere = false;
}

TEST_F(ControlSocketTest, SettingsAnswerCarriesNoSecrets) {
    // The secrets sit in different shapes: a plain field, an element of a list, a token and a map
    // entry.
    core::update_settings([](core::Settings& s) {
        s.broadcast.password = "hunter2";
        s.broadcast.host = "radio.example";
        core::SubsonicAccount server;
        server.name = "home";
        server.password = "s3cret";
        s.accounts.subsonic_servers.push_back(server);
        s.accounts.listenbrainz.token = "tok-123";
        s.accounts.lastfm.sessions["zyv"].key = "sk-9";
    });
    // Shows that the secret really is stored; otherwise its absence from the answer would prove
    // nothing.
    ASSERT_EQ(core::load_settings().broadcast.password, "hunter2");

    auto line = with_events([&] {
        TestClient c(path);
        return c.handshake() ? request(c, 1, "debug.settings") : std::nullopt;
    });
    ASSERT_TRUE(line.has_value());
    // Searches the raw line, so a secret is caught under whatever key it appears.
    for (const char* secret : {"hunter2", "s3cret", "tok-123", "sk-9"})
        EXPECT_EQ(line->find(secret), std::string::npos) << secret;
    const auto result = ipc::Json::parse(*line)["result"];
    EXPECT_EQ(result["broadcast"]["host"], "radio.example");
    EXPECT_EQ(result["broadcast"]["password"], "");
    // The server stays listed, its password blanked.
    const auto& servers = result["accounts"]["subsonic_servers"];
    ASSERT_EQ(servers.size(), 1u) << result["accounts"];
    EXPECT_EQ(servers[0]["name"], "home");
    EXPECT_EQ(servers[0]["password"], "");
}

TEST_F(ControlSocketTest, ASecondServerOnTheSameFolderIsRefusedAndTheFirstKeepsServing) {
    std::vector<std::string> warnings;
    std::mutex m;
    // The sink refers to the two locals above, so it is replaced below before they go out of
    // scope. The lock covers records logged from other threads.
    base::set_log_sink([&](const base::LogRecord& r) {
        std::lock_guard lock(m);
        if (r.level == base::LogLevel::Warn) warnings.emplace_back(r.text);
    });
    HandlerState other;
    other.commands = std::make_shared<AppCommands>();
    EXPECT_EQ(start_ipc_server(data_dir(), std::move(other), QCoreApplication::instance()), nullptr);
    base::set_log_sink([](const base::LogRecord&) {});
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "control socket: not serving: another instance already serves this socket");

    // A new connection is made through the path, so this also shows that the refused start left
    // the first server's socket file in place.
    auto still = with_events([&] {
        TestClient c(path);
        return c.handshake() ? request(c, 1, "ai.status") : std::nullopt;
    });
    ASSERT_TRUE(still.has_value());
}

// Last: quitting runs the quit hook, which removes our socket file; once the
// request loop is gone, an open connection is told zyv is shutting down.
TEST_F(ControlSocketTest, AtQuitTheFileGoesAndLaterRequestsAreRefused) {
    // Connected before quitting, because the file is gone afterwards and no new client could find
    // the server.
    TestClient c(path);
    ASSERT_TRUE(with_events([&] { return c.handshake(); }));
    ASSERT_TRUE(std::filesystem::exists(path));
    // Queued so that it runs inside exec; a quit called before the loop starts has no effect.
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
    EXPECT_FALSE(std::filesystem::exists(path));

    // Leaves the suite's pointer null, so a test run after this one would stop in SetUp. The next
    // request is answered although this thread runs no events.
    socket.reset();
    auto a = parse(request(c, 2, "ai.status"));
    EXPECT_EQ(a["error"]["code"], -32000);
    EXPECT_EQ(a["error"]["message"], "zyv is shutting down");
}

}  // namespace
}  // namespace zyv::control

// The environment is set before the application object and the tests exist, so paths looked up
// later fall inside the temporary folder. The application must outlive RUN_ALL_TESTS, since the
// suite hands its instance to the server.
int main(int argc, char** argv) {
    using zyv::control::home;
    ::setenv("XDG_DATA_HOME", (home().path() / "data").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (home().path() / "run").c_str(), 1);
    ::setenv("HOME", home().path().c_str(), 1);
    std::filesystem::create_directories(home().path() / "run");
    zyv::base::set_log_sink([](const zyv::base::LogRecord&) {});
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
