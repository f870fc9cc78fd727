// The queue panel's refresh over 10,000 upcoming library entries: the player
// (on a memory output drained by a thread of its own) plays one file with
// the whole synthetic library queued behind it; each round forces a full
// rebuild (entries, album runs, rows and the model) as a library change
// does. The reference is the 16 ms frame budget.

#include <stdlib.h>

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

#include "core/store/settings_store.h"
#include "dock/kinds/panel_kinds.h"
#include "panels/queue/queue_panel.h"
#include "playback/audio_fixtures.h"
#include "playback/output/memory_output.h"
#include "projection/synthetic_library.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"

namespace {

using Clock = std::chrono::steady_clock;
// Sizes the generated library and is the length upcoming() has to reach. The file being played
// comes on top of it.
constexpr std::int64_t kEntries = 10000;

// Does not return, so code after a failed check can use the checked value without a branch of its
// own.
[[noreturn]] void fail(const char* what, const std::string& why) {
    std::fprintf(stderr, "list_panels/queue-refresh: %s failed: %s\n", what, why.c_str());
    std::exit(1);
}

// Drains the engine's ring as a sound card would.
class Pump final : public zyv::playback::OutputStream {
public:
    // The thread starts in the body, once memory_ holds the output its loop uses.
    explicit Pump(std::unique_ptr<zyv::playback::MemoryOutput> memory)
        : memory_(std::move(memory)) {
        thread_ = std::jthread([this](std::stop_token stop) {
            while (!stop.stop_requested()) {
                memory_->pump(256);
                memory_->take_rendered();
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    // Waits for the loop to finish, at most about one sleep and one pass, so nothing touches
    // memory_ once it is released.
    ~Pump() override {
        thread_.request_stop();
        thread_.join();
    }

private:
    // Declared before thread_: members are destroyed in reverse order, so the output outlives the
    // thread using it.
    std::unique_ptr<zyv::playback::MemoryOutput> memory_;
    std::jthread thread_;
};

// Runs the Qt event loop between tests, so results posted to this thread can arrive while it
// waits. The condition is asked once more at the end, so one that turns true just at the limit
// still counts.
bool wait_until(const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto until = Clock::now() + limit;
    while (!done() && Clock::now() < until) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return done();
}

}  // namespace

// Sets up a private home, a generated library, a player with a memory output and a queue panel, in
// that order. Each stage is waited for before the next reads its result, and only the panel's
// library_changed call is timed.
int main(int argc, char** argv) {
    char home[] = "/tmp/zyv-bench-queue-XXXXXX";
    // mkdtemp writes the final name into the array, which is why home is a writable array and not
    // a pointer to a literal.
    if (!mkdtemp(home)) fail("temp", "mkdtemp");
    const std::filesystem::path dir = home;
    // The environment is set before the application, the settings and the catalogue exist, so
    // whatever looks up these variables later finds the temporary directory.
    setenv("HOME", home, 1);
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QCoreApplication app(argc, argv);
    zyv::core::update_settings([](zyv::core::Settings& s) {
        s.library_roots.clear();
        s.watch_library = false;
    });
    const auto data = dir / "library";
    std::filesystem::create_directories(data);
    if (auto r = zyv::bench::write_synthetic_library(data / "library.db", kEntries); !r)
        fail("library", r.error().message);
    zyv::services::Library catalogue(zyv::services::CatalogueSetup{data});
    // Idle alone is not enough: the projection is dereferenced right after this wait.
    if (!wait_until([&] { return catalogue.idle() && catalogue.projection(); },
                    std::chrono::seconds(120)))
        fail("load", "the projection did not load");
    const auto ids = catalogue.projection()->ids;
    auto locations = catalogue.catalog_track_locations(ids);
    // Each id needs a location, or the queue would come out shorter than kEntries and the later
    // waits would run to their limits.
    if (!locations || locations->size() != ids.size()) fail("locations", "missing");

    const auto playing = dir / "playing.wav";
    zyv::playback::testing::write_wav16(
        playing, zyv::playback::testing::test_signal(8000 * 60, 0, 8000), 8000, 2);
    zyv::services::PlayerEnv env;
    env.library_db = data / "library.db";
    env.open_output = [](const zyv::playback::OutputRequest& request,
                         std::shared_ptr<zyv::playback::EngineShared> shared)
        -> zyv::base::Result<zyv::playback::AudioOutput> {
        // Uses the requested rate, or 44100 when the request names none.
        auto memory = std::make_unique<zyv::playback::MemoryOutput>(
            shared, request.rate ? *request.rate : 44100);
        // The output is taken while memory is still held here. The move then hands it to the Pump,
        // which lives as long as the stream it is stored as.
        auto out = memory->take_output();
        out.stream = std::make_unique<Pump>(std::move(memory));
        return out;
    };
    zyv::services::Player player(std::move(env));
    // The WAV file is item 0 and playback starts there. Of the 10,001 items the 10,000 library
    // tracks are left as upcoming, which is what the wait below counts.
    std::vector<zyv::services::ItemKey> items{{playing.string(), "local", 0}};
    for (const auto& at : *locations) items.push_back({at.path, std::string(*at.source), at.sub});
    player.play_items(items, 0);
    if (!wait_until([&] { return player.upcoming().size() == std::size_t(kEntries); },
                    std::chrono::seconds(60)))
        fail("queue", "the player did not publish the queue");

    zyv::panel_api::PanelContext context;
    context.library = &catalogue;
    context.player = &player;
    zyv::panels::queue::QueueConfig config;
    // Headers add rows of their own to the list, which the check after the rounds relies on.
    config.headers = zyv::core::Headers::compact;
    // The context holds plain pointers, so the catalogue and the player must outlive the panel.
    // Being declared earlier, they are destroyed after it.
    zyv::panels::queue::QueuePanel panel(*zyv::dock::find_panel_kind("queue"), context, config);
    if (!wait_until([&] { return panel.entries().size() == std::size_t(kEntries); },
                    std::chrono::seconds(30)))
        fail("panel", "the entries did not arrive");

    std::vector<double> ms;
    for (int round = 0; round < 15; ++round) {
        const auto t0 = Clock::now();
        panel.library_changed(zyv::services::LibraryEvent::Changed);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    // Rows are entries plus headers, so exactly 10,000 rows would mean that no album run got its
    // header. Checking after the rounds keeps a rebuild that dropped work from being reported as a
    // fast one.
    if (panel.entries().size() != std::size_t(kEntries) ||
        panel.list_rows().size() <= panel.entries().size())
        fail("rows", "the rebuild lost entries or runs");
    std::sort(ms.begin(), ms.end());
    // 15 samples, so index 7 is the exact middle.
    const double median = ms[ms.size() / 2];
    std::printf(
        "list_panels/queue-refresh: %.2f ms ratio %.4f vs target-16 (%lld entries, %zu rows)\n",
        median, median / 16.0, static_cast<long long>(kEntries), panel.list_rows().size());
    std::error_code ec;
    // The name test limits the recursive removal to a directory made from the template above. The
    // error code keeps a failed removal from throwing after the figure is printed.
    if (dir.filename().string().starts_with("zyv-bench-queue-"))
        std::filesystem::remove_all(dir, ec);
    return 0;
}
