// The ReplayGain pass driven over the control socket as a client drives it:
// started in both save modes, followed through "tasks.status" until its time
// left is known, and stopped with "tasks.stop"; the tasks window and its
// menubar chip following the same pass.

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <future>
#include <thread>

#include "app/control/app_commands.h"
#include "app/control/control_socket.h"
#include "app/tasks/task_registry.h"
#include "app/tools/tasks/tasks_chip.h"
#include "app/tools/tasks/tasks_window.h"
#include "base/log.h"
#include "core/store/settings_store.h"
#include "ipc/json.h"
#include "ipc/socket_path.h"
#include "ipc/socket_test_support.h"
#include "library/store/measured_values.h"
#include "library/support/run_tool.h"
#include "services/catalogue/catalogue_support.h"
#include "services/catalogue/library.h"
#include "services/passes/pass_status.h"

namespace zyv::control {
namespace {

namespace fs = std::filesystem;
using ipc::Json;
using ipc::testing::TestClient;
using namespace std::chrono_literals;

// Made on first use, which is in main before the environment is set, and kept until the program
// exits. Sockets, settings, music and database all live under it.
ipc::testing::TempFolder& home() {
    static ipc::testing::TempFolder folder;
    return folder;
}

// Runs a blocking client on a second thread while this one keeps handling Qt events. Called
// directly on this thread, the client would hold up the events that the server needs to answer it.
template <class F>
auto with_events(F client) {
    auto done = std::async(std::launch::async, std::move(client));
    // Waits up to 2 ms for the client, then gives events up to 10 ms, and repeats until the client
    // is done.
    while (done.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Hands back the client's result, or rethrows here what it threw.
    return done.get();
}

// Doubled braces are literal ones in fmt, so id 3 becomes
// {"id":3,"method":"tasks.status","params":{}}. If no line comes back the result is null.
Json call(TestClient& c, int id, std::string_view method, const Json& params = Json::object()) {
    auto line =
        c.call(fmt::format(R"({{"id":{},"method":"{}","params":{}}})", id, method, params.dump()));
    return line ? Json::parse(*line) : Json();
}

class PassSocket : public ::testing::Test {
protected:
    // Makes 48 stereo tones of 40 seconds, from 300 Hz to 770 Hz. Integer division by 12 sorts
    // them into four albums, A0 to A3, of twelve tracks each.
    static void SetUpTestSuite() {
        music = home().path() / "music";
        fs::create_directories(music);
        // Enough audio that the pace is known well before the run ends on one worker.
        for (int i = 0; i < 48; ++i)
            ASSERT_TRUE(library::testing_support::run_tool(
                {"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                 "sine=frequency=" + std::to_string(300 + i * 10) +
                     ":duration=40:sample_rate=44100",
                 "-ac", "2", "-metadata", "title=T" + std::to_string(i), "-metadata",
                 "album=A" + std::to_string(i / 12),
                 (music / fmt::format("t{:02}.flac", i)).string()}));
        services::testing::set_library_settings({music}, true, 0);
        library = new services::Library(services::CatalogueSetup{home().path() / "db"});
        ASSERT_TRUE(services::testing::wait_until(
            [] {
                // The row count matters as well as idleness: the tests rely on all 48 tracks being
                // in the catalogue.
                return library->idle() && library->projection() &&
                       library->projection()->row_count() == 48;
            },
            60s));
        // The commands keep a plain pointer to the library, so the server that holds them must be
        // gone before the library is deleted. TearDownTestSuite resets the socket first for that
        // reason.
        HandlerState state;
        state.commands = std::make_shared<AppCommands>(AppServices{nullptr, library});
        socket = start_ipc_server(home().path() / "data" / "zyv", std::move(state),
                                  QCoreApplication::instance());
    }
    // The socket and the catalogue are Qt objects with threads of their own:
    // they go while the application object still exists, once no pass runs.
    static void TearDownTestSuite() {
        (void)services::testing::wait_until([] { return idle() && library && library->idle(); },
                                            60s);
        socket.reset();
        delete library;
        library = nullptr;
    }
    // Call this before starting a pass. One worker keeps the pass slow enough to be polled and
    // stopped midway.
    static void set_mode(core::ReplayGainSave save) {
        core::update_settings([save](core::Settings& s) {
            s.replay_gain.save = save;
            s.replaygain_workers = 1;
        });
    }
    // Tells whether the ReplayGain pass has ended, not whether the library is at rest. Tests that
    // touch the store afterwards wait for library->idle() as well.
    static bool idle() {
        return !services::passes::pass_status_slots().running(
            services::passes::PassKind::replaygain);
    }
    // Must be derived from the same folder that start_ipc_server was given, or the clients would
    // look for the socket in the wrong place.
    fs::path path = ipc::control_socket_path(home().path() / "data" / "zyv");
    static inline fs::path music;
    static inline services::Library* library = nullptr;
    static inline std::unique_ptr<ControlSocket> socket;
};

TEST_F(PassSocket, DatabaseModeRunsToTheEndWithProgressAndTimeLeft) {
    ASSERT_NE(socket, nullptr);
    set_mode(core::ReplayGainSave::database);
    // The client thread just gathers answers and the checks follow on the test thread. ASSERT
    // macros could not be used in the lambda anyway, since they return void and it returns a
    // value.
    struct Seen {
        Json started, again;
        std::vector<Json> progress;
    };
    auto seen = with_events([&] {
        Seen s;
        TestClient c(path);
        if (!c.handshake()) return s;
        s.started = call(c, 1, "tasks.start", Json{{"pass", "replaygain"}});
        // Sent while the first pass is still running, so this second start must be refused without
        // disturbing it.
        s.again = call(c, 2, "tasks.start", Json{{"pass", "replaygain"}});
        // Polls every 100 ms, which bounds the loop at about 200 seconds of sleeping. A status
        // without "running" counts as ended.
        for (int id = 3; id < 2000; ++id) {
            Json r = call(c, id, "tasks.status")["result"]["replaygain"];
            if (!r.value("running", false)) break;
            s.progress.push_back(r);
            std::this_thread::sleep_for(100ms);
        }
        return s;
    });
    EXPECT_EQ(seen.started["result"]["started"], true) << seen.started.dump();
    EXPECT_EQ(seen.started["result"]["save"], "database");
    // Holds because no track has been measured yet. The later tests clear the gains themselves
    // before they start a pass.
    EXPECT_EQ(seen.started["result"]["missing"], 48);
    EXPECT_EQ(seen.again["error"]["message"], "the ReplayGain pass is already running");
    ASSERT_FALSE(seen.progress.empty());
    bool timed = false;
    std::uint64_t last_done = 0;
    for (const auto& p : seen.progress) {
        // The key is there for as long as the pass runs, and it holds a number once the time left
        // is known. Its presence and its type are therefore checked apart.
        ASSERT_TRUE(p.contains("eta_secs")) << p.dump();
        EXPECT_GE(p["done"].get<std::uint64_t>(), last_done);
        last_done = p["done"];
        if (p["eta_secs"].is_number()) {
            timed = true;
            // No estimate may appear before three files are done.
            EXPECT_GE(p["done"].get<int>(), 3);
            EXPECT_GE(p["eta_secs"].get<double>(), 0.0);
        }
    }
    EXPECT_TRUE(timed) << "the time left was never known; last: " << seen.progress.back().dump();
    // The client may have stopped polling for another reason, so the end of the pass is confirmed
    // before the store is read.
    ASSERT_TRUE(services::testing::wait_until([] { return idle(); }, 60s));
    auto gains = library::measured_gains(*library->store());
    ASSERT_TRUE(gains);
    EXPECT_EQ(gains->size(), 48u);
}

TEST_F(PassSocket, TagsModeStopsOnRequest) {
    // A pass or a refresh left over from an earlier test could write gains back after they are
    // cleared below, so both must have ended.
    ASSERT_TRUE(services::testing::wait_until([] { return idle() && library->idle(); }, 60s));
    // Measured again from scratch, into the files this time.
    ASSERT_TRUE(library->store()->exec(
        "UPDATE tracks SET rg_track_gain = NULL, rg_track_peak = NULL, rg_album_gain = NULL, "
        "rg_album_peak = NULL, rg_source = NULL"));
    set_mode(core::ReplayGainSave::tags);
    struct Seen {
        Json started, stopped, stopping, after;
    };
    auto seen = with_events([&] {
        Seen s;
        TestClient c(path);
        if (!c.handshake()) return s;
        s.started = call(c, 1, "tasks.start", Json{{"pass", "replaygain"}});
        // Lets at least two files finish so that the stop comes midway with some work done. After
        // about 10 seconds of sleeping it goes on regardless.
        for (int id = 2; id < 500; ++id) {
            Json r = call(c, id, "tasks.status")["result"]["replaygain"];
            if (r.value("done", 0) >= 2 || !r.value("running", false)) break;
            std::this_thread::sleep_for(20ms);
        }
        // The ids jump to 600, above the 499 that the loop can reach, so no id repeats on this
        // connection.
        s.stopped = call(c, 600, "tasks.stop", Json{{"pass", "replaygain"}});
        s.stopping = call(c, 601, "tasks.status")["result"]["replaygain"];
        for (int id = 602; id < 2000; ++id) {
            s.after = call(c, id, "tasks.status")["result"]["replaygain"];
            // Here a missing "running" counts as still running, the reverse of the loop above, so
            // the loop ends on a plain statement that the pass is over.
            if (!s.after.value("running", true)) break;
            std::this_thread::sleep_for(50ms);
        }
        return s;
    });
    EXPECT_EQ(seen.started["result"]["save"], "tags") << seen.started.dump();
    EXPECT_EQ(seen.stopped["result"]["stopping"], true) << seen.stopped.dump();
    // The pass may already have ended by the time this status was read, so the flag is checked
    // just when it was still running.
    if (seen.stopping.value("running", false)) {
        EXPECT_EQ(seen.stopping["stopping"], true);
    }
    EXPECT_EQ(seen.after["running"], false);
    // Stopped early: some files carry gains, and far from all. The library
    // takes them from the rewritten files in a refresh it starts once the pass
    // has ended, so they are counted when it is idle, not from the status read
    // as the pass ended (that one may come before the refresh has run).
    ASSERT_TRUE(services::testing::wait_until([] { return idle() && library->idle(); }, 60s));
    const auto counts = library::replaygain_counts(*library->store());
    ASSERT_TRUE(counts);
    // Together the bounds say that some files were measured and some were not. With 5 done, for
    // example, 43 would be missing.
    EXPECT_GT(counts->missing, 0);
    EXPECT_LT(counts->missing, 48);
}

// Finds the row by its kind, not its position. Without such a row the map is empty, so "running"
// reads as false and "status" as empty text.
QVariantMap replaygain_row(const tools::tasks::TasksWindow& window) {
    for (const QVariant& v : window.rows())
        if (v.toMap()["kind"].toInt() == int(tools::tasks::JobKind::replaygain)) return v.toMap();
    return {};
}

TEST_F(PassSocket, TheTasksWindowAndItsChipFollowAPassStartedHere) {
    ASSERT_TRUE(services::testing::wait_until([] { return idle() && library->idle(); }, 60s));
    ASSERT_TRUE(library->store()->exec(
        "UPDATE tracks SET rg_track_gain = NULL, rg_track_peak = NULL, rg_album_gain = NULL, "
        "rg_album_peak = NULL, rg_source = NULL"));
    set_mode(core::ReplayGainSave::database);
    // As the program wires it: a pass's start starts the registry's refresh loop.
    services::passes::set_progress_loops_hook(tasks::ensure_task_refresh);
    tools::tasks::TasksWindow window(library);
    // The client disconnects when the lambda returns. The pass is not tied to that connection and
    // runs on, which the rest of the test depends on.
    const Json started = with_events([&] {
        TestClient c(path);
        return c.handshake() ? call(c, 1, "tasks.start", Json{{"pass", "replaygain"}}) : Json();
    });
    ASSERT_EQ(started["result"]["started"], true) << started.dump();

    // Nothing here renders the window: the registry's ticks do.
    QString first;
    // wait_until runs events, which lets the registry's ticks reach the window. Each poll
    // overwrites first, so it ends up holding the status that met the condition.
    ASSERT_TRUE(services::testing::wait_until(
        [&] {
            const QVariantMap row = replaygain_row(window);
            first = row["status"].toString();
            return row["running"].toBool() && first.contains(" of 48");
        },
        60s));
    EXPECT_TRUE(
        QString::fromStdString(tools::tasks::render_tasks_chip().text).startsWith("Measuring "));
    // A changed status shows that the row is being refreshed. A pass that has already ended is
    // accepted too, since then there may be no further step to see.
    ASSERT_TRUE(services::testing::wait_until(
        [&] {
            const QVariantMap row = replaygain_row(window);
            return !row["running"].toBool() || row["status"].toString() != first;
        },
        60s))
        << "the row never advanced from " << first.toStdString();

    // Stops the pass from a second connection, so the stop need not come from the client that
    // started it.
    const Json stopped = with_events([&] {
        TestClient c(path);
        return c.handshake() ? call(c, 2, "tasks.stop", Json{{"pass", "replaygain"}}) : Json();
    });
    EXPECT_EQ(stopped["result"]["stopping"], true) << stopped.dump();
    // The "Stopping..." label may last too briefly to be caught, so a row that is no longer
    // running also counts.
    ASSERT_TRUE(services::testing::wait_until(
        [&] {
            const QVariantMap row = replaygain_row(window);
            return !row["running"].toBool() || row["buttonLabel"] == "Stopping...";
        },
        60s));
    ASSERT_TRUE(services::testing::wait_until([] { return idle(); }, 60s));
    // The pass ends first and the row learns of it on a later tick, so the row gets a wait of its
    // own.
    ASSERT_TRUE(services::testing::wait_until(
        [&] { return !replaygain_row(window)["running"].toBool(); }, 10s));
    const QStringList lines = replaygain_row(window)["lines"].toStringList();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().startsWith("Last run stopped after")) << lines.join('|').toStdString();
    // With the pass over the chip has no text at all, rather than a finished message.
    EXPECT_TRUE(tools::tasks::render_tasks_chip().text.empty());
    // The refresh loop has to stop by itself once nothing runs. Waiting for that here keeps it
    // from ticking on after the window is destroyed.
    ASSERT_TRUE(services::testing::wait_until([] { return !tasks::task_refresh_running(); }, 10s));
    // The hook is global to the process, so it is cleared rather than left for whatever runs next.
    services::passes::set_progress_loops_hook({});
}

}  // namespace
}  // namespace zyv::control

// The program has its own main because the folders must be redirected before any code looks them
// up. Otherwise the tests could read and write the user's real settings and data.
int main(int argc, char** argv) {
    using zyv::control::home;
    ::setenv("XDG_DATA_HOME", (home().path() / "data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home().path() / "config").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (home().path() / "run").c_str(), 1);
    ::setenv("HOME", home().path().c_str(), 1);
    // Setting XDG_RUNTIME_DIR does not create the folder, so it is made here.
    std::filesystem::create_directories(home().path() / "run");
    // Drops log records, which keeps the output to the test results.
    zyv::base::set_log_sink([](const zyv::base::LogRecord&) {});
    // Lives on the stack around RUN_ALL_TESTS, so the suite's teardown still has an application
    // object when it destroys the socket and the library.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
