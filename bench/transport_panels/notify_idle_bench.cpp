// One player notification that changes nothing drawn, as the 16 ms poll
// delivers it while a paused track waits on a memory output: the transport, seek strip, track
// info, volume and output panels each take their snapshot, compare it with
// the kept one and stop. No panel may redraw (which is also what keeps the
// views from writing to QML); the line says how many did. The reference is
// a 50 µs budget for the five.

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dock/kinds/panel_kinds.h"
#include "panels/output/output_panel.h"
#include "panels/transport/playback/transport_config.h"
#include "panels/transport/playback/transport_panel.h"
#include "panels/transport/seek/seek_config.h"
#include "panels/transport/seek/seek_panel.h"
#include "panels/transport/track_info/track_info_config.h"
#include "panels/transport/track_info/track_info_panel.h"
#include "panels/transport/volume/volume_config.h"
#include "panels/transport/volume/volume_panel.h"
#include "playback/output/memory_output.h"
#include "services/player/player.h"

namespace fs = std::filesystem;

namespace {

// A paused engine renders nothing, so the memory device is only held open.
class HeldStream final : public zyv::playback::OutputStream {
public:
    explicit HeldStream(std::unique_ptr<zyv::playback::MemoryOutput> memory)
        : memory_(std::move(memory)) {}

private:
    std::unique_ptr<zyv::playback::MemoryOutput> memory_;
};

// Twenty seconds of 8 kHz mono silence as a plain WAV file.
bool write_wav(const fs::path& path) {
    constexpr std::uint32_t kRate = 8000, kFrames = kRate * 20, kBytes = kFrames * 2;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    auto u32 = [&](std::uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [&](std::uint16_t v) { std::fwrite(&v, 2, 1, f); };
    std::fwrite("RIFF", 1, 4, f);
    u32(36 + kBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(kBytes);
    const std::vector<char> zeros(kBytes, 0);
    std::fwrite(zeros.data(), 1, zeros.size(), f);
    return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A data folder of our own, so the player's settings and library stay
    // out of the user's.
    std::string tmpl = (fs::temp_directory_path() / "zyv-bench-notify-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return 1;
    const fs::path home = tmpl;
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    int rc = 0;
    [&] {
        QCoreApplication app(argc, argv);
        namespace tp = zyv::panels::transport;
        zyv::services::PlayerEnv env;
        env.library_db = home / "library.db";
        env.open_output = [](const zyv::playback::OutputRequest& request,
                             std::shared_ptr<zyv::playback::EngineShared> shared)
            -> zyv::base::Result<zyv::playback::AudioOutput> {
            auto memory = std::make_unique<zyv::playback::MemoryOutput>(
                shared, request.rate ? *request.rate : 44100);
            auto out = memory->take_output();
            out.stream = std::make_unique<HeldStream>(std::move(memory));
            return out;
        };
        zyv::services::Player player(std::move(env));
        zyv::services::ItemKey item;
        item.path = (home / "01 Tone.wav").string();
        if (!write_wav(item.path)) {
            rc = 1;
            return;
        }
        player.start_engine({item}, 0, true, {}, false, 5.0);
        // Until the paused track is audible and its output known.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (std::chrono::steady_clock::now() < until) {
            auto np = player.now_playing();
            auto status = player.output_status();
            if (np && np->duration && status && status->source_rate) break;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        for (int i = 0; i < 50; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!player.output_status()) {
            std::fprintf(stderr, "the paused track never reached the output\n");
            rc = 3;
            return;
        }
        zyv::panel_api::PanelContext context;
        context.player = &player;
        auto kind = [](const char* name) -> const zyv::dock::PanelKind& {
            return *zyv::dock::find_panel_kind(name);
        };
        auto transport = std::make_shared<tp::playback::TransportPanel>(
            kind("playback"), context, tp::playback::transport_default());
        auto seek = std::make_shared<tp::seek::SeekStripPanel>(kind("seek"), context,
                                                               tp::seek::seek_config_default());
        auto info = std::make_shared<tp::track_info::TrackInfoPanel>(
            kind("track info"), context, tp::track_info::track_info_default());
        auto volume = std::make_shared<tp::volume::VolumePanel>(kind("volume"), context,
                                                                tp::volume::volume_default());
        auto output = std::make_shared<zyv::panels::output::OutputPanel>(
            kind("output"), context, zyv::panels::output::OutputConfig{});
        auto redraws = [&] {
            return transport->redraws() + seek->redraws() + info->redraws() + volume->redraws() +
                   output->redraws();
        };
        // Let the first notifications settle what each panel keeps.
        for (int i = 0; i < 10; ++i) Q_EMIT player.changed();
        const auto before = redraws();
        using Clock = std::chrono::steady_clock;
        constexpr int kRounds = 20000;
        std::vector<double> us;
        us.reserve(kRounds);
        for (int i = 0; i < kRounds; ++i) {
            const auto t0 = Clock::now();
            Q_EMIT player.changed();
            us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
        }
        std::sort(us.begin(), us.end());
        const double median = us[us.size() / 2];
        const auto redrawn = redraws() - before;
        std::printf(
            "transport_panels/notify-idle: %.2f µs ratio %.4f vs target-50 (5 panels, %d "
            "notifications, %llu redraws)\n",
            median, median / 50.0, kRounds, static_cast<unsigned long long>(redrawn));
        if (redrawn != 0) rc = 2;
    }();
    // Only the folder made above, checked by its prefix.
    if (home.filename().string().rfind("zyv-bench-notify-", 0) == 0) fs::remove_all(home);
    return rc;
}
