// The host against real plugin programs (tests/fixtures/plugins).
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <thread>

#include "base/log.h"
#include "plugins/host/host.h"
#include "plugins/host/transport.h"
#include "plugins/manifest/validate.h"
#include "plugins/wire/page.h"
#include "support/scratch_folder.h"

namespace zyv::plugins {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const fs::path kFixtures = fs::path(ZYV_SOURCE_DIR) / "tests/fixtures/plugins";

// Threads of this program named after a plugin's pipes ("plugin-...").
int plugin_threads() {
    int count = 0;
    // The kernel lists one directory per thread here, and comm holds the thread's name cut to 15
    // characters, so matching on a prefix works for long plugin names too. A thread that ends
    // between the listing and the read yields no name and is not counted.
    for (const auto& task : fs::directory_iterator("/proc/self/task")) {
        std::ifstream in(task.path() / "comm");
        std::string name;
        if (std::getline(in, name) && name.starts_with("plugin-")) ++count;
    }
    return count;
}

// A joined thread can linger in /proc for a moment after the join returns.
int plugin_threads_after_settling() {
    int count = plugin_threads();
    // Looks again up to ten times, about 100 ms in all. A thread that was really left behind still
    // shows up in the returned count.
    for (int k = 0; k < 10 && count != 0; ++k) {
        std::this_thread::sleep_for(10ms);
        count = plugin_threads();
    }
    return count;
}

// Stands in for the host's time source so that restart delays and the crash window can be tested
// without waiting. Time moves only through sleep_for and advance. Request, hello and shutdown
// time-outs still run in real time, which is why the tests keep those short.
class FakeClock final : public HostClock {
public:
    Instant now() override {
        std::lock_guard lock(mutex);
        // Starting an hour after the epoch keeps a time ten minutes back from falling before it.
        return Instant{} + std::chrono::hours(1) + offset;
    }
    void sleep_for(Duration d) override {
        std::lock_guard lock(mutex);
        // Delays are kept as whole seconds, with fractions cut off. The offset moves by the full
        // amount, so a restart delay also ages the recorded crashes.
        sleeps.push_back(std::chrono::duration_cast<std::chrono::seconds>(d).count());
        offset += d;
    }
    void advance(Duration d) {
        std::lock_guard lock(mutex);
        offset += d;
    }
    std::mutex mutex;
    Duration offset{};
    // Tests read this without the lock, so they must do it after the calls that can cause a
    // restart have returned.
    std::vector<long> sleeps;
};

// Collects log lines as "LEVEL target text" while it lives. Declare it before the host: locals are
// destroyed in reverse order, so the host then goes first and its last lines still find the sink
// in place.
struct LogCapture {
    LogCapture() {
        // Some expected lines, such as the one about a late answer, are logged at debug level.
        base::set_log_level(base::LogLevel::Debug);
        base::set_log_sink([this](const base::LogRecord& r) {
            std::lock_guard lock(mutex);
            lines.push_back(std::string(base::level_name(r.level)) + " " + std::string(r.target) + " " +
                            std::string(r.text));
        });
    }
    ~LogCapture() {
        // The sink holds a pointer to this object, so it has to be taken out before the members
        // go.
        base::set_log_sink({});
        base::set_log_level(base::LogLevel::Info);
    }
    bool has(const std::string& line) {
        std::lock_guard lock(mutex);
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Polls for about 3 seconds. Use it instead of has for lines that another thread may log after
    // the call under test has returned, such as a plugin's standard error.
    bool wait_for(const std::string& line) {
        for (int k = 0; k < 300; ++k) {
            if (has(line)) return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }
    std::mutex mutex;
    std::vector<std::string> lines;
};

class Host : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("PATH", "/usr/bin:/bin", 1);
        // A fatal failure here keeps the test body from running. With an empty path the data
        // folders would land in the working directory.
        ASSERT_FALSE(tmp_.empty());
    }

    // Builds a host for one fixture plugin without starting it. Hosts made for the same plugin in
    // one test share a data folder, and all hosts of a test share clock_, so their recorded delays
    // add up in one list.
    std::shared_ptr<PluginHost> make(const std::string& plugin, core::Json config = core::Json(),
                                     std::string locale = "", const std::function<void(HostConfig&)>& tweak = {}) {
        HostConfig c;
        c.folder = kFixtures / plugin;
        auto m = read_manifest(c.folder);
        EXPECT_TRUE(m) << m.error().message;
        c.manifest = *m;
        c.data_dir = tmp_ / "data" / plugin;
        c.config = std::move(config);
        c.locale = std::move(locale);
        c.clock = clock_;
        // Runs after the defaults are set, so a test can override any of them, the clock included.
        if (tweak) tweak(c);
        return host_new(std::move(c));
    }
    // Makes a blocking call and flattens its outcome to one string: compact JSON on success,
    // "error: " and the message on failure.
    std::string call_text(const std::shared_ptr<PluginHost>& host, const std::string& method,
                          core::Json params = core::Json(), Duration timeout = 10s) {
        auto a = plugin_call(host, method, params, timeout);
        return a ? core::dump_compact(*a) : "error: " + a.error().message;
    }
    // Counts the lines in the marker file, whose path a test hands to the plugin as config; the
    // plugin adds one per start. A file that was never created counts as 0.
    int started_count() {
        std::ifstream in(tmp_ / "marker");
        std::string line;
        int n = 0;
        while (std::getline(in, line)) ++n;
        return n;
    }

    // Must stay ahead of tmp_, which is initialised from it.
    const zyv::test::ScratchFolder scratch_{"zyv-host-"};
    const fs::path tmp_ = scratch_.path();
    std::shared_ptr<FakeClock> clock_ = std::make_shared<FakeClock>();
};

TEST_F(Host, PythonPluginStartsOnFirstCallAndAnswers) {
    LogCapture log;
    auto host = make("echo-py");
    EXPECT_EQ(host_state(*host).kind, HostStatusKind::Idle);
    EXPECT_EQ(call_text(host, "echo", {{"a", 1}}), R"({"a":1})");
    EXPECT_EQ(host_state(*host).kind, HostStatusKind::Running);
    // The very first start has no crash behind it and so no delay.
    EXPECT_TRUE(clock_->sleeps.empty());

    auto page = plugin_call(host, "source.search", {{"text", "abc"}}, 10s);
    ASSERT_TRUE(page);
    auto decoded = decode_page(*page);
    ASSERT_TRUE(decoded) << decoded.error().message;
    EXPECT_EQ(std::get<Track>(decoded->entries[0].item).title, "ABC");
    EXPECT_EQ(call_text(host, "fail", {{"message", "nope"}}), "error: nope");
    EXPECT_EQ(call_text(host, "nothing"), "error: no method nothing");

    // The plugin keeps the hello it received in its data folder, which shows what really went over
    // the pipe. A null config is sent as null, but an empty locale is left out altogether.
    std::ifstream in(tmp_ / "data/echo-py/hello.json");
    auto hello = core::Json::parse(in);
    EXPECT_EQ(hello["api"], 1);
    EXPECT_TRUE(hello["config"].is_null());
    EXPECT_EQ(hello["platform"], "linux-x86_64");
    EXPECT_EQ(hello["features"].size(), 13u);
    EXPECT_FALSE(hello.contains("locale"));
    // Position 1 is right after the opening brace, so api is the first member.
    EXPECT_EQ(hello_params(host->config).dump().find("\"api\""), 1u);
    bool up = false;
    // Just the start of the line is compared, because the spawn time after it varies.
    for (const auto& l : log.lines) up = up || l.starts_with("INFO zyv_plugins::host plugin echo-py: Echo 1.0 up, spawned in ");
    EXPECT_TRUE(up);
    host_shutdown(*host, "done");
    EXPECT_EQ(host_state(*host).kind, HostStatusKind::Stopped);
    EXPECT_EQ(call_text(host, "echo"), "error: done");
    // A shutdown that the plugin answers leaves no "shutdown:" line; such a line reports one that
    // had to be forced.
    for (const auto& l : log.lines) EXPECT_EQ(l.find("shutdown:"), std::string::npos) << l;
}

TEST_F(Host, ShutdownOfAPluginThatDoesNotAnswerIsForced) {
    LogCapture log;
    auto host = make("echo-py", core::Json(), "", [](HostConfig& c) { c.shutdown_timeout = 300ms; });
    auto process = host_start(host);
    ASSERT_TRUE(process);
    auto busy = send_request(*host, *process, "hang", core::Json(), 10s);
    // Gives up the test's own reference, so that nothing held here keeps the process object alive
    // through the shutdown.
    process->reset();
    ASSERT_TRUE(busy);
    auto start = std::chrono::steady_clock::now();
    host_shutdown(*host, "quit");
    // Measured in real time. The 300 ms shutdown limit fits well inside 3 s, while waiting for the
    // pending call could take its full 10 s.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    EXPECT_TRUE(log.has("INFO zyv_plugins::host plugin echo-py: shutdown: shutdown got no answer within 0.3s"));
    // The pending call hears the general text, while the reason given to host_shutdown ends up in
    // the host's state.
    EXPECT_EQ(await_answer(std::move(*busy)).error().message, "the plugin stopped");
    EXPECT_EQ(host_state(*host).message, "quit");
}

TEST_F(Host, NodePluginBrowses) {
    auto host = make("echo-node", core::Json(), "en-CA");
    auto page = plugin_call(host, "source.browse", core::Json::object(), 10s);
    ASSERT_TRUE(page) << page.error().message;
    auto decoded = decode_page(*page);
    ASSERT_TRUE(decoded) << decoded.error().message;
    // Has to be fatal, since the next lines index both entries.
    ASSERT_EQ(decoded->entries.size(), 2u);
    EXPECT_EQ(std::get<Section>(decoded->entries[0].item).layout, Layout::tiles);
    EXPECT_EQ(std::get<Node>(decoded->entries[1].item).kind, NodeKind::album);
    EXPECT_EQ(hello_params(host->config)["locale"], "en-CA");
    host_shutdown(*host, "done");
}

TEST_F(Host, CrashesRestartWithGrowingDelaysAndStopAtTheFifth) {
    LogCapture log;
    auto host = make("echo-py");
    for (int crash = 1; crash <= 5; ++crash) {
        // This call brings the plugin back after the previous round's crash and so triggers the
        // delay. The delays add up to 7 s of fake time, far inside the ten minutes, so all five
        // crashes count.
        EXPECT_EQ(call_text(host, "echo", 1), "1");
        EXPECT_EQ(call_text(host, "crash"), "error: the plugin exited");
    }
    // After one crash the restart is immediate, then 1 s, 2 s and 4 s.
    EXPECT_EQ(clock_->sleeps, (std::vector<long>{1, 2, 4}));
    EXPECT_TRUE(log.has("INFO zyv_plugins::host plugin echo-py: restarting in 1s"));
    EXPECT_TRUE(log.has("WARN zyv_plugins::host plugin echo-py: 5 crashes in ten minutes, stopping it"));
    EXPECT_TRUE(log.has("WARN zyv_plugins::host plugin echo-py: exited unexpectedly"));
    // This line comes from the plugin's standard error, which is read on a thread of its own and
    // may lag behind the failed call.
    EXPECT_TRUE(log.wait_for("INFO zyv_plugins::process plugin echo-py: going down"));
    auto state = host_state(*host);
    EXPECT_EQ(state.kind, HostStatusKind::Stopped);
    EXPECT_EQ(state.message, "Stopped after repeated crashes");
    EXPECT_EQ(call_text(host, "echo", 1), "error: Stopped after repeated crashes");
}

// The stop is told to whoever shows the plugin's state, once, whether the
// last crash came in the middle of a call or in the hello of a restart.
TEST_F(Host, AStopAfterRepeatedCrashesIsToldOnce) {
    struct Case {
        std::string name;
        core::Json config;
        std::string method;
    };
    const Case cases[] = {
        {"exits during calls", core::Json(), "crash"},
        {"exits during hello", core::Json{{"hello", "crash"}}, "echo"},
    };
    for (const auto& c : cases) {
        // Shared and atomic, because the callback keeps its own copy and may run on another thread
        // than the test's.
        auto told = std::make_shared<std::atomic<int>>(0);
        auto host = make("echo-py", c.config, "", [told](HostConfig& config) {
            config.on_crash_stop = [told] { ++*told; };
        });
        for (std::size_t crash = 1; crash < kCrashLimit; ++crash) {
            // The two cases fail with different messages, so only the "error: " prefix is checked.
            EXPECT_EQ(call_text(host, c.method).rfind("error: ", 0), 0u) << c.name;
            EXPECT_EQ(told->load(), 0) << c.name << " after crash " << crash;
        }
        EXPECT_EQ(call_text(host, c.method).rfind("error: ", 0), 0u) << c.name;
        EXPECT_EQ(host_state(*host).kind, HostStatusKind::Stopped) << c.name;
        // Read straight after the failing call, so the callback has to have run before that call
        // returns.
        EXPECT_EQ(told->load(), 1) << c.name;
        // Calls to the stopped host fail without telling it again.
        EXPECT_EQ(call_text(host, "echo", 1), "error: Stopped after repeated crashes") << c.name;
        EXPECT_EQ(told->load(), 1) << c.name;
    }
}

TEST_F(Host, CrashesOutsideTheWindowNoLongerCount) {
    auto host = make("echo-py");
    for (int crash = 0; crash < 4; ++crash) EXPECT_EQ(call_text(host, "crash"), "error: the plugin exited");
    // Four crashes mean three restarts: the first immediate, then 1 s and 2 s.
    EXPECT_EQ(clock_->sleeps, (std::vector<long>{1, 2}));
    // Puts the clock exactly on the edge of the window. The fourth crash came at 3 s of fake time,
    // after the 1 s and 2 s delays, and the clock now reads 603 s. That crash is exactly 600 s old
    // and must already have stopped counting.
    clock_->advance(600s);
    // Within the window this would be the fifth crash; the four old ones no
    // longer count, so the restart is immediate and the host stays usable.
    EXPECT_EQ(call_text(host, "crash"), "error: the plugin exited");
    EXPECT_EQ(clock_->sleeps.size(), 2u);
    EXPECT_EQ(host_state(*host).kind, HostStatusKind::Idle);
    {
        // The inner scope hands the lock back before host_stop runs.
        std::lock_guard lock(host->mutex);
        EXPECT_EQ(host->recent_crashes.size(), 1u);
    }
    host_stop(*host, "done");
}

// A refused hello counts as a crash even if the program itself has not exited, as with a wrong api
// number. The host goes back to idle, so a later call may try again. Unlike other answers, a hello
// result with a repeated member is refused.
TEST_F(Host, HelloFailuresCountAsCrashes) {
    struct Case {
        std::string mode;
        std::string message;
    };
    const Case cases[] = {
        {"api2", "hello: the plugin speaks api 2"},
        {"extra", "hello: malformed result: unknown field `extra`, expected one of `name`, `version`, `api`"},
        {"no-version", "hello: malformed result: missing field `version`"},
        {"twice", "hello: malformed result: duplicate field `name`"},
        {"crash", "hello: the plugin exited"},
    };
    for (const auto& c : cases) {
        auto host = make("echo-py", {{"hello", c.mode}});
        EXPECT_EQ(call_text(host, "echo"), "error: " + c.message) << c.mode;
        EXPECT_EQ(host_state(*host).kind, HostStatusKind::Idle);
        // Declared after host, so it is released before the host that owns the mutex can be
        // destroyed.
        std::lock_guard lock(host->mutex);
        EXPECT_EQ(host->recent_crashes.size(), 1u) << c.mode;
    }
}

TEST_F(Host, HelloTimeOut) {
    auto host = make("echo-py", {{"hello", "hang"}}, "", [](HostConfig& c) { c.hello_timeout = 500ms; });
    // The time-out carries the method name, and the outer "hello: " marks it as a failed start.
    EXPECT_EQ(call_text(host, "echo"), "error: hello: hello got no answer within 0.5s");
}

TEST_F(Host, TwoCallersShareOneStart) {
    auto host = make("echo-py", {{"marker", (tmp_ / "marker").string()}});
    std::string a, b;
    // Either thread may get there first. The one that does starts the plugin and the other has to
    // use that same start, so the marker file ends up with one line, not two.
    std::thread t1([&] { a = call_text(host, "echo", 1); });
    std::thread t2([&] { b = call_text(host, "echo", 2); });
    t1.join();
    t2.join();
    EXPECT_EQ(a, "1");
    EXPECT_EQ(b, "2");
    EXPECT_EQ(started_count(), 1);
    host_stop(*host, "done");
}

TEST_F(Host, StopWhileStarting) {
    auto host = make("echo-py", {{"hello", "hang"}}, "", [](HostConfig& c) { c.hello_timeout = 1s; });
    std::string outcome;
    std::thread starter([&] { outcome = call_text(host, "echo"); });
    // Places the stop inside the 1 s that the hello is allowed to take: late enough for the start
    // to be under way, early enough that it has not failed yet.
    std::this_thread::sleep_for(300ms);
    host_stop(*host, "user stop");
    starter.join();
    // The start runs on to its own end; its failure comes back beside the
    // stop message, and no crash is recorded.
    EXPECT_EQ(outcome, "error: user stop (hello: hello got no answer within 1s)");
    EXPECT_EQ(host_state(*host).message, "user stop");
    std::lock_guard lock(host->mutex);
    EXPECT_TRUE(host->recent_crashes.empty());
}

TEST_F(Host, ShutdownOfAnIdleHostStartsNothing) {
    auto host = make("echo-py", {{"marker", (tmp_ / "marker").string()}});
    host_shutdown(*host, "bye");
    EXPECT_EQ(host_state(*host).kind, HostStatusKind::Stopped);
    EXPECT_EQ(started_count(), 0);
    // Request ids start at 1 and none was used, so neither a hello nor a shutdown request was
    // sent.
    EXPECT_EQ(host->next_request_id.load(), 1u);
}

TEST_F(Host, StoppingKillsTheWholeProcessGroup) {
    auto host = make("echo-py");
    auto pid = plugin_call(host, "spawn-child", core::Json(), 10s);
    ASSERT_TRUE(pid);
    pid_t child = pid_t(pid->get<int>());
    // Signal 0 delivers nothing and just reports whether the process exists.
    EXPECT_EQ(::kill(child, 0), 0);
    host_stop(*host, "done");
    bool gone = false;
    // Polls for up to about 2 s. A killed process still counts as existing until its parent has
    // collected it, so the first probe may succeed although the kill has worked.
    for (int k = 0; k < 200 && !gone; ++k) {
        gone = ::kill(child, 0) != 0;
        if (!gone) std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(gone);
}

TEST_F(Host, AnswersReachTheirOwnCallers) {
    auto host = make("echo-py");
    auto process = host_start(host);
    ASSERT_TRUE(process);
    auto first = send_request(*host, *process, "hold", core::Json(), 10s);
    auto second = send_request(*host, *process, "release", core::Json(), 10s);
    ASSERT_TRUE(first && second);
    // The later request is awaited first, with the earlier one still open. Answers have to be
    // matched by id; matching them by order of sending could swap the two.
    EXPECT_EQ(*await_answer(std::move(*second)), "second");
    EXPECT_EQ(*await_answer(std::move(*first)), "first");
    process->reset();
    host_stop(*host, "done");
}

TEST_F(Host, TimeOutsLateAnswersAndBadLines) {
    LogCapture log;
    auto host = make("echo-py");
    EXPECT_EQ(call_text(host, "hang", {{"secs", 0.4}}, 100ms), "error: hang got no answer within 0.1s");
    // The id used by the call that just timed out. It must be read before another call takes the
    // next one.
    std::uint64_t late_id = host->next_request_id.load() - 1;
    EXPECT_TRUE(log.wait_for("DEBUG zyv_plugins::host plugin echo-py: late or unknown answer to " + std::to_string(late_id)));
    // Other answers keep the later of two equal members.
    EXPECT_EQ(call_text(host, "twice"), R"({"a":2})");
    // The bad lines before this answer are logged and skipped, and the call still gets its own
    // answer from a later line.
    EXPECT_EQ(call_text(host, "garbage"), R"("after garbage")");
    EXPECT_TRUE(log.has("WARN zyv_plugins::host plugin echo-py: unparseable frame: expected ident at line 1 column 2"));
    EXPECT_TRUE(log.has("WARN zyv_plugins::host plugin echo-py: unparseable frame: EOF while parsing a value at line 1 column 3"));

    auto big = plugin_call(host, "big", {{"size", kMaxFrameLine}}, 10s);
    ASSERT_TRUE(big) << big.error().message;
    // The size asked for is that of the whole line, so the text is shorter by 19 fixed characters
    // and the digits of the id. With a two-digit id that leaves kMaxFrameLine - 21. A line of
    // exactly the limit is accepted.
    EXPECT_EQ(big->get_ref<const std::string&>().size(), kMaxFrameLine - 19 - std::to_string(host->next_request_id.load() - 1).size());
    // One byte more and the line is dropped whole. Its id is lost with it, so the caller learns
    // nothing until its time-out.
    EXPECT_EQ(call_text(host, "big", {{"size", kMaxFrameLine + 1}}, 1s), "error: big got no answer within 1s");
    EXPECT_TRUE(log.has("WARN zyv_plugins::host plugin echo-py: dropped a frame over 1048576 bytes"));
    // Reading picks up again at the line after the dropped one.
    EXPECT_EQ(call_text(host, "echo", 5), "5");
    host_stop(*host, "done");
}

// Whole seconds are written without a decimal point and fractions without trailing zeros: 2500 ms
// gives "2.5" and 60 s gives "60".
TEST(NoAnswerText, SecondsInTheirShortestForm) {
    // The host's own time-outs among them: 15 s calls, 60 s first syncs.
    const struct {
        Duration timeout;
        const char* seconds;
    } cases[] = {
        {std::chrono::seconds(15), "15"},         {std::chrono::seconds(30), "30"},
        {std::chrono::seconds(60), "60"},         {std::chrono::seconds(20), "20"},
        {std::chrono::milliseconds(2500), "2.5"}, {std::chrono::milliseconds(100), "0.1"},
        {std::chrono::milliseconds(300), "0.3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(no_answer_text("source.sync", c.timeout),
                  std::string("source.sync got no answer within ") + c.seconds + "s");
}

TEST_F(Host, AStopInTheMiddleOfAnAnswerIsNoBadFrame) {
    LogCapture log;
    auto host = make("echo-py");
    auto process = host_start(host);
    ASSERT_TRUE(process);
    auto pending = send_request(*host, *process, "half", core::Json(), 10s);
    ASSERT_TRUE(pending);
    // The plugin's note on standard error is the signal that part of the line is out. Stopping
    // before it could miss the case under test.
    ASSERT_TRUE(log.wait_for("INFO zyv_plugins::process plugin echo-py: half an answer"));
    process->reset();
    host_stop(*host, "done");
    EXPECT_EQ(await_answer(std::move(*pending)).error().message, "the plugin stopped");
    EXPECT_TRUE(log.wait_for("DEBUG zyv_plugins::host plugin echo-py: stopped inside a frame"));
    // Taken after wait_for, which locks the same mutex itself and would block on one already held
    // here.
    std::lock_guard lock(log.mutex);
    for (const auto& line : log.lines)
        EXPECT_EQ(line.find("unparseable"), std::string::npos) << line;
}

TEST_F(Host, OutputClosedOrKilledFromOutside) {
    auto host = make("echo-py");
    // Closing its output is enough to count as an exit, since no answer could arrive any more.
    EXPECT_EQ(call_text(host, "close-stdout"), "error: the plugin exited");
    {
        std::lock_guard lock(host->mutex);
        EXPECT_EQ(host->recent_crashes.size(), 1u);
    }
    EXPECT_EQ(call_text(host, "echo", 1), "1");
    auto process = host_start(host);
    ASSERT_TRUE(process);
    pid_t pid = (*process)->child.pid();
    auto pending = send_request(*host, *process, "hang", core::Json(), 10s);
    // The check matters because kill treats 0 and -1 as targets of their own: the test's process
    // group, or every process it may signal.
    if (pid > 0) ::kill(pid, SIGKILL);
    EXPECT_EQ(await_answer(std::move(*pending)).error().message, "the plugin exited");
    // The old process object stays in use here on purpose: sending to a dead process fails with
    // the same text and does not start a new one.
    auto dead = send_request(*host, *process, "echo", 1, 1s);
    std::uint64_t before = host->next_request_id.load();
    EXPECT_EQ(dead.error().message, "the plugin exited");
    EXPECT_EQ(host->next_request_id.load(), before);
    process->reset();
    EXPECT_EQ(call_text(host, "echo", 2), "2");
    host_stop(*host, "done");
}

TEST_F(Host, StandardErrorBecomesLogLines) {
    LogCapture log;
    auto host = make("echo-py");
    std::string long_line(10000, 'e');
    // One write covers four cases: a line over the 4096 limit, a blank line, a carriage return,
    // and trailing space made of a tab and two Unicode spaces.
    EXPECT_EQ(call_text(host, "stderr", {{"text", long_line + "\n   \nwith cr\r\nwide space\t\u3000\u00a0\n"}}), "null");
    // Waits for the last line written. The pipe is read in order, so once it is there the earlier
    // ones can be checked with has.
    EXPECT_TRUE(log.wait_for("INFO zyv_plugins::process plugin echo-py: wide space"));
    EXPECT_TRUE(log.has("INFO zyv_plugins::process plugin echo-py: with cr"));
    EXPECT_TRUE(log.has("INFO zyv_plugins::process plugin echo-py: " + std::string(4096, 'e')));
    // The blank line must leave no entry at all, not one with empty text.
    EXPECT_FALSE(log.has("INFO zyv_plugins::process plugin echo-py: "));
    host_stop(*host, "done");
}

TEST_F(Host, EveryPipeThreadIsJoinedWhenTheProcessGoes) {
    struct Case {
        std::string name;
        // Takes the pointer by reference so that a case can drop the test's own hold on the host.
        std::function<void(std::shared_ptr<PluginHost>&)> end;
    };
    const Case cases[] = {
        {"stop", [](auto& host) { host_stop(*host, "done"); }},
        {"shutdown", [](auto& host) { host_shutdown(*host, "done"); }},
        {"host dropped", [](auto& host) { host.reset(); }},
        {"crash, then stop", [this](auto& host) {
             EXPECT_EQ(call_text(host, "crash"), "error: the plugin exited");
             host_stop(*host, "done");
         }},
        {"crash, then host dropped", [this](auto& host) {
             EXPECT_EQ(call_text(host, "crash"), "error: the plugin exited");
             host.reset();
         }},
        {"crash, then restart", [this](auto& host) {
             EXPECT_EQ(call_text(host, "crash"), "error: the plugin exited");
             EXPECT_EQ(call_text(host, "echo", 1), "1");
             // Three and not six: the threads of the crashed process must be gone by the time the
             // new one is up.
             EXPECT_EQ(plugin_threads(), 3);
             host_stop(*host, "done");
         }},
    };
    // The counts cover the whole test program, so a thread left over from an earlier test would
    // spoil each case below.
    ASSERT_EQ(plugin_threads(), 0);
    for (const auto& c : cases) {
        auto host = make("echo-py");
        EXPECT_EQ(call_text(host, "echo", 1), "1") << c.name;
        // Writer, reader and standard error.
        EXPECT_EQ(plugin_threads(), 3) << c.name;
        c.end(host);
        EXPECT_EQ(plugin_threads_after_settling(), 0) << c.name;
    }
}

TEST_F(Host, AProcessLeftHoldingThePipesHoldsUpNoStop) {
    // The plugin leaves behind a process outside its group that keeps all
    // three pipes open, so no pipe reaches its end when the group is killed.
    for (bool drop_host : {false, true}) {
        auto host = make("echo-py");
        auto pid = plugin_call(host, "spawn-escaped", core::Json(), 10s);
        ASSERT_TRUE(pid) << pid.error().message;
        pid_t escaped = pid_t(pid->get<int>());
        if (drop_host) {
            host.reset();
        } else {
            host_stop(*host, "done");
        }
        EXPECT_EQ(plugin_threads_after_settling(), 0) << drop_host;
        // Checked after the thread count, so it proves that the threads ended while the pipes were
        // still held open.
        EXPECT_EQ(::kill(escaped, 0), 0) << drop_host;
        // The group kill does not reach this process, so the test has to end it.
        if (escaped > 0) ::kill(escaped, SIGKILL);
    }
}

}  // namespace
}  // namespace zyv::plugins
