// One player notification during steady playback as the media controls,
// Discord presence and the tray see it: each finds nothing to send. The
// reference is the player's 16 ms poll step on the same playing engine,
// which is what brings the notification.

#include <QCoreApplication>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "app/integrations/media_controls/media_session.h"
#include "app/integrations/tray/tray.h"
#include "playback/output/memory_output.h"
#include "services/discord_presence/discord_presence.h"
#include "services/player/player.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
namespace mc = zyv::integrations::media_controls;

// Drains the engine's ring at the pace of a sound card.
class Pump final : public zyv::playback::OutputStream {
public:
    explicit Pump(std::unique_ptr<zyv::playback::MemoryOutput> memory)
        : memory_(std::move(memory)) {
        thread_ = std::jthread([this](std::stop_token stop) {
            while (!stop.stop_requested()) {
                memory_->pump(441);
                memory_->take_rendered();
                std::this_thread::sleep_for(10ms);
            }
        });
    }
    ~Pump() override {
        thread_.request_stop();
        thread_.join();
    }

private:
    std::unique_ptr<zyv::playback::MemoryOutput> memory_;
    std::jthread thread_;
};

// A quiet 16-bit stereo 44.1 kHz WAV of `seconds`.
void write_wav(const std::filesystem::path& path, int seconds) {
    const std::uint32_t frames = 44100u * std::uint32_t(seconds), data = frames * 4;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4), u32(36 + data), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(2);
    u32(44100), u32(44100 * 4), u16(4), u16(16), out.write("data", 4), u32(data);
    std::vector<char> silence(data / std::uint32_t(seconds), 0);
    for (int s = 0; s < seconds; ++s) out.write(silence.data(), std::streamsize(silence.size()));
}

// The median over batches of the time of one call, in ns; batches keep the
// clock's own cost out of a figure this small.
template <class F>
double median_ns(int batches, F&& step) {
    constexpr int kBatch = 200;
    std::vector<double> ns;
    ns.reserve(std::size_t(batches));
    for (int i = 0; i < batches; ++i) {
        const auto t0 = Clock::now();
        for (int j = 0; j < kBatch; ++j) step();
        ns.push_back(std::chrono::duration<double, std::nano>(Clock::now() - t0).count() / kBatch);
        QCoreApplication::processEvents();
    }
    std::sort(ns.begin(), ns.end());
    return ns[ns.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    // No session bus: the controls stay unattached, as peers do not matter here.
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    QCoreApplication app(argc, argv);
    char pattern[] = "/tmp/zyv-bench-integrations-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    const std::filesystem::path dir = pattern;
    // Discord is looked for only in our own folder, where none answers.
    setenv("XDG_RUNTIME_DIR", pattern, 1);
    setenv("TMPDIR", pattern, 1);
    write_wav(dir / "quiet.wav", 30);

    int result = 0;
    {
        zyv::services::PlayerEnv env;
        env.library_db = dir / "library.db";
        env.open_output = [](const zyv::playback::OutputRequest& request,
                             std::shared_ptr<zyv::playback::EngineShared> shared)
            -> zyv::base::Result<zyv::playback::AudioOutput> {
            auto memory =
                std::make_unique<zyv::playback::MemoryOutput>(shared, request.rate.value_or(44100));
            auto out = memory->take_output();
            out.stream = std::make_unique<Pump>(std::move(memory));
            return out;
        };
        zyv::services::Player player(std::move(env));
        player.play_items({zyv::services::ItemKey{(dir / "quiet.wav").string(), "local", 0}}, 0);
        const auto until = Clock::now() + 10s;
        while (!player.is_playing() && Clock::now() < until) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            std::this_thread::sleep_for(1ms);
        }
        if (!player.is_playing()) {
            std::fprintf(stderr, "integrations bench: the player did not start in 10 s\n");
            result = 1;
        } else {
            constexpr int kRuns = 400;
            // The reference before anything observes the player.
            const double poll = median_ns(kRuns, [&] { player.tick(); });
            zyv::panel_api::PanelContext context;
            context.player = &player;
            mc::MediaSession session(context,
                                     std::make_unique<mc::MprisService>("zyv", "zyv.bench"),
                                     dir / "nowplaying");
            zyv::services::discord_presence::PresenceEnv presence_env;
            presence_env.settings = [] {
                zyv::core::DiscordSettings s;
                s.enabled = true;
                return s;
            };
            presence_env.find_cover = [](const zyv::net::TrackQuery&)
                -> zyv::base::Result<std::vector<zyv::net::CoverCandidate>> {
                return std::vector<zyv::net::CoverCandidate>{};
            };
            zyv::services::DiscordPresence presence(&player, nullptr, nullptr, presence_env);
            // The first notification sends what plays; the figure is of those after it.
            session.publish_now_playing();
            zyv::integrations::tray::push_tray_state_of(player);
            // The card names the track the output has begun to sound, which
            // comes a moment after the play starts (later on a busy machine):
            // notifications go on until the card is sent.
            const auto limit = Clock::now() + 60s;
            presence.sync();
            while (!presence.last_sent() && Clock::now() < limit) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                std::this_thread::sleep_for(1ms);
                presence.sync();
            }
            if (!presence.last_sent()) {
                const auto np = player.now_playing();
                std::fprintf(stderr,
                             "integrations bench: no presence card for the playing track after "
                             "60 s (playing: %s, audible item: %s, position %.2f s)\n",
                             player.is_playing() ? "yes" : "no",
                             np ? np->item.path.c_str() : "none", np ? np->position : 0.0);
                result = 1;
            } else {
                const double ours = median_ns(kRuns, [&] {
                    session.publish_now_playing();
                    presence.sync();
                    zyv::integrations::tray::push_tray_state_of(player);
                });
                std::printf(
                    "integrations/notify_unchanged: %.1f ns ratio %.4f vs player poll step\n", ours,
                    ours / poll);
            }
        }
    }
    std::error_code ec;
    if (dir.string().starts_with("/tmp/zyv-bench-integrations-"))
        std::filesystem::remove_all(dir, ec);
    return result;
}
