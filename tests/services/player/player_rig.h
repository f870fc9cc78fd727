#pragma once
// A player on memory outputs that a thread of their own drains at a few times
// real speed or in real time, audio files made with sox, and waiting on the
// UI event loop.

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "core/temp_home.h"
#include "playback/audio_fixtures.h"
#include "playback/output/memory_output.h"
#include "services/player/player.h"

namespace zyv::services::testing {

using namespace std::chrono_literals;
using playback::testing::run_tool;
using playback::testing::TempDir;

inline QCoreApplication& app() {
    // A suite that made its own (GUI) application keeps it: a second one breaks both.
    if (auto* made = QCoreApplication::instance()) return *made;
    static int argc = 1;
    static char name[] = "player-test";
    static char* argv[] = {name, nullptr};
    static auto* instance = new QCoreApplication(argc, argv);
    return *instance;
}

/// Renders the engine's ring into memory as a sound card would, only faster;
/// while `held` is set it takes nothing, as a stalled card, so the playing
/// entry stays where it is however long a test takes.
class PumpStream final : public playback::OutputStream {
public:
    PumpStream(std::unique_ptr<playback::MemoryOutput> memory,
               std::shared_ptr<const std::atomic<bool>> held)
        : memory_(std::move(memory)) {
        thread_ = std::jthread([this, held = std::move(held)](std::stop_token stop) {
            while (!stop.stop_requested()) {
                if (!held->load()) {
                    memory_->pump(512);
                    memory_->take_rendered();
                }
                std::this_thread::sleep_for(2ms);
            }
        });
    }
    ~PumpStream() override {
        thread_.request_stop();
        thread_.join();
    }

private:
    std::unique_ptr<playback::MemoryOutput> memory_;
    std::jthread thread_;
};

/// Renders the engine's ring at the pace of a sound card, by the clock rather
/// than by sleeps (which overshoot), so positions move in real time.
class RealTimeStream final : public playback::OutputStream {
public:
    RealTimeStream(std::unique_ptr<playback::MemoryOutput> memory, std::uint32_t rate)
        : memory_(std::move(memory)) {
        thread_ = std::jthread([this, rate](std::stop_token stop) {
            const auto start = std::chrono::steady_clock::now();
            std::uint64_t pumped = 0;
            while (!stop.stop_requested()) {
                const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
                const auto due = std::uint64_t(elapsed.count() * rate);
                if (due > pumped) {
                    memory_->pump(std::size_t(due - pumped));
                    memory_->take_rendered();
                    pumped = due;
                }
                std::this_thread::sleep_for(5ms);
            }
        });
    }
    ~RealTimeStream() override {
        thread_.request_stop();
        thread_.join();
    }

private:
    std::unique_ptr<playback::MemoryOutput> memory_;
    std::jthread thread_;
};

/// Opens memory outputs drained in real time.
inline OutputOpener real_time_output() {
    return [](const playback::OutputRequest& request,
              std::shared_ptr<playback::EngineShared> shared) -> base::Result<playback::AudioOutput> {
        const std::uint32_t rate = request.rate.value_or(44100);
        auto memory = std::make_unique<playback::MemoryOutput>(shared, rate);
        auto out = memory->take_output();
        out.stream = std::make_unique<RealTimeStream>(std::move(memory), rate);
        return out;
    };
}

/// Opens memory outputs at `rate` (changeable) and counts the opens.
struct MemoryDevices {
    std::atomic<int> opens{0};
    std::atomic<std::uint32_t> rate{44100};
    std::atomic<bool> fail{false};
    // The rate the device itself reports while the engine runs at `rate`
    // (0: the same), as a device that converts on its own does.
    std::atomic<std::uint32_t> reported_rate{0};
    bool exclusive = false;
    /// Set, the outputs take no audio: what plays never ends, for tests that
    /// need an entry playing rather than audio heard.
    std::shared_ptr<std::atomic<bool>> held = std::make_shared<std::atomic<bool>>(false);

    OutputOpener opener() {
        return [this](const playback::OutputRequest& request,
                      std::shared_ptr<playback::EngineShared> shared) -> base::Result<playback::AudioOutput> {
            ++opens;
            if (fail) return base::fail("no such device");
            const std::uint32_t r = request.rate ? *request.rate : rate.load();
            auto memory = std::make_unique<playback::MemoryOutput>(shared, exclusive ? rate.load() : r);
            auto out = memory->take_output();
            out.exclusive = exclusive;
            if (reported_rate) out.rate = reported_rate;
            out.stream = std::make_unique<PumpStream>(std::move(memory), held);
            return out;
        };
    }
};

/// Runs the event loop until `done` holds or `limit` passes.
inline bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds limit = 15000ms) {
    app();
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        if (done()) return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(1ms);
    }
    return done();
}

inline void spin(std::chrono::milliseconds d) {
    wait_until([] { return false; }, d);
}

/// A stereo 44.1 kHz WAV of `seconds` made by sox.
inline std::string make_tone(const TempDir& dir, const std::string& name, double seconds, int hz = 440) {
    const auto path = (dir / name).string();
    EXPECT_TRUE(run_tool({"sox", "-n", "-r", "44100", "-c", "2", "-b", "16", path, "synth", std::to_string(seconds),
                          "sine", std::to_string(hz)}));
    return path;
}

inline ItemKey local(const std::string& path) { return ItemKey{path, "local", 0}; }

}  // namespace zyv::services::testing
