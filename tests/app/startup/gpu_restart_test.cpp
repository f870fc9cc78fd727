/*
 * Checks that a GPU loss re-executes the program only after a minute of running, and that quitting
 * waits a bounded time for the backdrop engine. The rule is asked directly with made-up uptimes,
 * then seen from outside: a probe program adds one line per run to a log, so the number of lines
 * tells whether it ran again. The quit cases replace the engine with a fake and catch log records
 * through the process-wide sink.
 */
#include <gtest/gtest.h>

#include "app/startup/backdrop_quit.h"
#include "app/startup/gpu_restart.h"
#include "app/startup/test_support.h"
#include "base/log.h"

namespace zyv::startup {
namespace {

using namespace std::chrono_literals;

TEST(GpuLossRestart, OnlyAfterAMinuteOfRunning) {
    struct Case {
        std::chrono::steady_clock::duration uptime;
        bool restarts;
    };
    // The limit is inclusive: 59999ms still refuses and 60s restarts, so an uptime must not be
    // rounded up to whole seconds before the comparison.
    const std::vector<Case> cases = {
        {0s, false}, {59s, false}, {59999ms, false}, {60s, true}, {3600s, true}};
    for (const auto& c : cases)
        EXPECT_EQ(gpu_loss_restarts(c.uptime), c.restarts) << c.uptime.count();
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

TEST(GpuLossRestart, ReExecutesWithTheSameArgumentsAfterAMinute) {
    test::TempFolder folder;
    auto log = folder.path() / "runs";
    const std::vector<std::string> args = {"--enqueue", "/music/a b.flac", "", "M\xc3\xbcsik"};
    std::vector<std::string> argv = {ZYV_GPU_PROBE};
    argv.insert(argv.end(), args.begin(), args.end());
    auto run = test::run_program(argv, folder.path(),
                                 {"ZYV_PROBE_LOG=" + log.string(), "ZYV_PROBE_AGE_S=61"});
    EXPECT_EQ(run.status, 0) << run.err;
    auto runs = lines_of(test::slurp(log));
    ASSERT_EQ(runs.size(), 2u) << "the program did not run again";
    // The first field is the pid, which exec keeps, so equal lines show that the image was
    // replaced in place; a child started instead would log another pid.
    EXPECT_EQ(runs[0], runs[1]) << "another pid or other arguments after the restart";
    std::string expected_args;
    for (const auto& a : args) expected_args += "\t" + a;
    EXPECT_EQ(runs[0].substr(runs[0].find('\t')), expected_args);
    EXPECT_NE(run.err.find("restarting to get a fresh GPU device"), std::string::npos) << run.err;
}

TEST(GpuLossRestart, RightAfterLaunchEndsWithStatusOne) {
    test::TempFolder folder;
    auto log = folder.path() / "runs";
    // The probe puts its launch 59s back, which leaves it one second to report the loss before the
    // uptime reaches the 60s limit.
    auto run = test::run_program({ZYV_GPU_PROBE, "x"}, folder.path(),
                                 {"ZYV_PROBE_LOG=" + log.string(), "ZYV_PROBE_AGE_S=59"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(lines_of(test::slurp(log)).size(), 1u);
    EXPECT_NE(run.err.find("the GPU was lost right after launch, not restarting into it again"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("restarting to get"), std::string::npos);
}

class FakeEngine : public BackdropEngine {
public:
    explicit FakeEngine(std::chrono::milliseconds stop_time) : stop_time_(stop_time) {}
    void hang_up() override {
        hung_up_ = std::chrono::steady_clock::now();
        ++hang_ups;
    }
    // Sleeps like a real wait but no longer than the limit: with 400ms, an engine needing 5ms
    // returns true after 5ms, one needing 900ms returns false after 400ms.
    bool wait_exit(std::chrono::milliseconds limit) override {
        waited = limit;
        std::this_thread::sleep_for(std::min(limit, stop_time_));
        return stop_time_ <= limit;
    }
    std::chrono::milliseconds stop_time_;
    std::chrono::steady_clock::time_point hung_up_;
    // Static because the engine is moved into stop_backdrop_engine, after which the test has no
    // object left to ask.
    static inline int hang_ups = 0;
    static inline std::chrono::milliseconds waited{0};
};

TEST(BackdropQuit, WaitsAtMost400Milliseconds) {
    struct Case {
        std::optional<std::chrono::milliseconds> engine_stops_after;  // none: no engine
        std::string record;  // prefix, empty: nothing logged
    };
    const std::vector<Case> cases = {
        {std::nullopt, ""},
        {5ms, "INFO backdrop visual: engine stood down "},
        {900ms, "WARN backdrop visual: engine still up at quit"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> records;
        base::set_log_sink([&](const base::LogRecord& r) {
            records.push_back(std::string(base::level_name(r.level)) + " " + std::string(r.text));
        });
        FakeEngine::hang_ups = 0;
        std::unique_ptr<BackdropEngine> engine;
        if (c.engine_stops_after) engine = std::make_unique<FakeEngine>(*c.engine_stops_after);
        stop_backdrop_engine(std::move(engine));
        // The sink refers to this pass's `records`, so it has to be removed before the vector goes
        // out of scope.
        base::set_log_sink({});
        if (c.record.empty()) {
            EXPECT_TRUE(records.empty());
            continue;
        }
        EXPECT_EQ(FakeEngine::hang_ups, 1);
        EXPECT_EQ(FakeEngine::waited, 400ms);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].rfind(c.record, 0), 0u) << records[0];
        if (c.record.starts_with("INFO")) {
            EXPECT_TRUE(records[0].ends_with(" us after the hang-up")) << records[0];
        }
    }
    EXPECT_EQ(shutdown_backdrop(), nullptr);
}

}  // namespace
}  // namespace zyv::startup
