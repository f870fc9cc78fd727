// The stations panel's clock tick over 2,000 kept stations: a real player
// plays one of them from a local icecast2 (fed by ffmpeg) on a memory
// output drained by a thread of its own; each notification that moves the
// playing station's clocks is timed from the player's signal to the end of
// the panel's handling (the station found, only its row redrawn), against a
// target of 500 us. The rows the model reports changed are counted, so a
// tick that redraws more than the playing row fails the run.

#include <stdlib.h>

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

#include "core/store/settings_store.h"
#include "dock/kinds/panel_kinds.h"
#include "library/stations/stations.h"
#include "library/store/library_db.h"
#include "panels/stations/stations_panel.h"
#include "playback/output/memory_output.h"
#include "playback/streams/icecast_server.h"
#include "playback/streams/station.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"

namespace {

using Clock = std::chrono::steady_clock;
// With 2,000 entries the live station is saved at index 1,000, so it has other stations on both
// sides in the saved list.
constexpr int kStations = 2000;
constexpr int kTicks = 12;

// Because this never returns, code after a failed check can use the checked value directly, as
// main does with *conn.
[[noreturn]] void fail(const char* what, const std::string& why) {
    std::fprintf(stderr, "browse_panels/stations-tick-2000: %s failed: %s\n", what, why.c_str());
    std::exit(1);
}

// Drains the engine's ring as a sound card would.
class Pump final : public zyv::playback::OutputStream {
public:
    // Takes over the memory output for good. The thread is started in the body, once memory_ is
    // set, because its loop uses memory_ from the first round.
    explicit Pump(std::unique_ptr<zyv::playback::MemoryOutput> memory)
        : memory_(std::move(memory)) {
        // std::jthread passes its own stop token to a callable that accepts one, and request_stop
        // in the destructor is what ends this loop.
        thread_ = std::jthread([this](std::stop_token stop) {
            while (!stop.stop_requested()) {
                // The rendered audio is taken and dropped: the run needs playback to move on, not
                // the samples.
                memory_->pump(256);
                memory_->take_rendered();
                // The pause caps the loop at 200 rounds a second, so pump is asked for at most
                // 51,200 in that time.
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    // Waits for the loop to leave its current round, including the 5 ms sleep, so the thread is
    // finished before memory_ is destroyed.
    ~Pump() override {
        thread_.request_stop();
        thread_.join();
    }

private:
    std::unique_ptr<zyv::playback::MemoryOutput> memory_;
    std::jthread thread_;
};

// Waits while keeping this thread's event loop running, so work queued to it is still delivered.
// The condition is called many times and once more after the loop, so it must be cheap and
// repeatable; one that turns true right at the limit still counts as met.
bool settle(const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto until = Clock::now() + limit;
    while (!done() && Clock::now() < until) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return done();
}

}  // namespace

int main(int argc, char** argv) {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char home[] = "/tmp/zyv-bench-stations-XXXXXX";
    if (!mkdtemp(home)) fail("temp", "mkdtemp");
    const std::filesystem::path dir = home;
    // Set before the application and the settings are touched, so anything that reads these
    // variables later ends up in the temporary folder.
    setenv("HOME", home, 1);
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QCoreApplication app(argc, argv);
    zyv::core::update_settings([](zyv::core::Settings& s) {
        s.library_roots.clear();
        s.watch_library = false;
    });
    int status = 0;
    {
        // Declared first in this block and so destroyed last: the player and the panel are gone
        // before the server they stream from.
        zyv::playback::testing::Icecast server;
        if (!server.start_server()) fail("icecast2", "the server did not start");
        server.feed("/bench");
        if (!settle([&] { return server.mounted("/bench"); }, std::chrono::seconds(20)))
            fail("icecast2", "the mount did not come up");
        // The same string is saved as a station and later given to play_stations, so the two must
        // stay identical for the playing row to be found.
        const std::string on_air = "http://127.0.0.1:" + std::to_string(server.port) + "/bench";

        const auto data = dir / "library";
        std::filesystem::create_directories(data);
        {
            // The connection lives only in this inner block, so it is closed before the catalogue
            // is set up on the same folder.
            auto conn = zyv::library::open_library_connection(data / "library.db");
            if (!conn) fail("library", conn.error().message);
            if (auto r = zyv::library::migrate_library_db(*conn); !r)
                fail("library", r.error().message);
            std::vector<zyv::library::StationEntry> entries;
            // Entry 1,000 gets the live address. The others use the reserved .invalid domain,
            // which never resolves. The last field is empty for every third entry (0, 3, 6 and so
            // on, 667 in all) and "Jazz" for the rest.
            for (int k = 0; k < kStations; ++k)
                entries.push_back(
                    {k == kStations / 2 ? on_air : "http://radio.invalid/" + std::to_string(k),
                     "Station " + std::to_string(k), k % 3 ? "Jazz" : ""});
            if (auto r = zyv::library::save_stations(*conn, entries); !r)
                fail("stations", r.error().message);
        }
        zyv::services::Library catalogue(zyv::services::CatalogueSetup{data});
        if (!settle([&] { return catalogue.idle() && catalogue.projection(); },
                    std::chrono::seconds(60)))
            fail("load", "the projection did not load");

        zyv::services::PlayerEnv env;
        env.library_db = data / "library.db";
        env.station_opener = zyv::playback::streams::station_opener();
        // Stands in for a sound device. The output handle is taken from the memory output before
        // that is moved into the Pump; the Pump then becomes the handle's stream, so the draining
        // thread lives as long as the stream does.
        env.open_output = [](const zyv::playback::OutputRequest& request,
                             std::shared_ptr<zyv::playback::EngineShared> shared)
            -> zyv::base::Result<zyv::playback::AudioOutput> {
            auto memory = std::make_unique<zyv::playback::MemoryOutput>(
                shared, request.rate ? *request.rate : 44100);
            auto out = memory->take_output();
            out.stream = std::make_unique<Pump>(std::move(memory));
            return out;
        };
        zyv::services::Player player(std::move(env));

        // The player's signal reaches its slots in the order they were
        // connected: the start mark, the panel, the end mark.
        Clock::time_point started;
        QObject::connect(&player, &zyv::services::Player::changed, [&] { started = Clock::now(); });
        zyv::panel_api::PanelContext context;
        context.library = &catalogue;
        context.player = &player;
        zyv::panels::stations::StationsPanel panel(*zyv::dock::find_panel_kind("stations"), context,
                                                   {});
        if (!settle([&] { return panel.stations().size() == std::size_t(kStations); },
                    std::chrono::seconds(30)))
            fail("panel", "the stations did not arrive");
        // Counts both ends of each reported range: rows 5 to 5 add 1, while a redraw of the whole
        // list, 0 to 1,999, adds 2,000.
        std::uint64_t rows_changed = 0;
        // Connected only after the stations have arrived, so changes reported while the list was
        // loading are not counted.
        QObject::connect(panel.model(), &QAbstractItemModel::dataChanged,
                         [&](const QModelIndex& a, const QModelIndex& b) {
                             rows_changed += std::uint64_t(b.row() - a.row() + 1);
                         });
        std::vector<double> us;
        std::uint64_t ticks_before = 0, rows_before = 0;
        // Stays false until a row is playing; until then notifications only move the baselines
        // below.
        bool counting = false;
        QObject::connect(&player, &zyv::services::Player::changed, [&] {
            // A sample needs the panel's tick count to have risen by exactly one since the last
            // notification. One that moved no clock leaves it equal and is not timed.
            const auto ticks = panel.ticks();
            if (counting && ticks == ticks_before + 1 && panel.playing_row()) {
                us.push_back(
                    std::chrono::duration<double, std::micro>(Clock::now() - started).count());
                if (rows_changed - rows_before != 1) fail("tick", "more rows than the playing one");
            }
            // Updated on every notification, timed or not, so the next difference covers one step
            // only. If rows_before is 40, a total of 41 passes and 43 ends the run.
            ticks_before = ticks;
            rows_before = rows_changed;
        });
        panel.play_stations({on_air});
        // The list is in name order: the playing row is wherever its name sorts.
        if (!settle([&] { return panel.playing_row().has_value(); }, std::chrono::seconds(30)))
            fail("play", "the station did not start (now: " +
                             (player.now_playing() ? player.now_playing()->item.path
                                                   : std::string("nothing")) +
                             ")");
        counting = true;
        // The limit is 12 * 3 + 10 = 46 seconds for the twelve samples.
        if (!settle([&] { return us.size() >= std::size_t(kTicks); },
                    std::chrono::seconds(kTicks * 3 + 10)))
            fail("ticks", "the clocks did not tick");
        player.stop();
        std::sort(us.begin(), us.end());
        // For twelve samples this is us[6], the upper of the two middle values. The median is only
        // printed and does not decide the exit code.
        const double median = us[us.size() / 2];
        std::printf("browse_panels/stations-tick-2000: %.1f us ratio %.3f vs target-500\n", median,
                    median / 500.0);
    }
    // The block above has ended, so the player, catalogue and server are destroyed before their
    // files go. The name check limits the recursive delete to a folder made from this template,
    // and the error code keeps a failed delete from throwing.
    std::error_code ec;
    if (dir.filename().string().starts_with("zyv-bench-stations-"))
        std::filesystem::remove_all(dir, ec);
    return status;
}
