/*
 * Turns an output request into a running writer thread and the record the engine plays through. A
 * shared or exclusive opener picks a PCM, opens and configures it; start_writer then builds the
 * rings, hands one end to the thread and returns the other. A failed exclusive open is retried as
 * shared, while a failure the writer reports later raises device_lost in EngineShared. The
 * returned stream object owns the thread, so dropping it ends playback.
 */
#include "playback/output/open_output.h"

#include <thread>

#include "base/log.h"
#include "base/thread.h"
#include "playback/output/alsa/alsa_pcm.h"
#include "playback/rt/realtime.h"

namespace zyv::playback {

namespace {

/// Keeps a writer thread; dropping it stops the thread and waits for it.
class WriterStream final : public OutputStream {
public:
    WriterStream(std::shared_ptr<std::atomic<bool>> stop, std::jthread thread)
        : stop_(std::move(stop)), thread_(std::move(thread)) {}
    ~WriterStream() override {
        // The flag has to be set before the join: the loop is given this flag and no stop token,
        // so a join without it could wait for as long as the device keeps working.
        stop_->store(true);
        if (thread_.joinable()) thread_.join();
    }

private:
    std::shared_ptr<std::atomic<bool>> stop_;
    std::jthread thread_;
};

base::Result<AudioOutput> start_writer(alsa::Pcm pcm, const alsa::PcmConfig& config, std::string device_name,
                                       bool exclusive, std::shared_ptr<EngineShared> shared) {
    // Sized from the rate the device settled on, not the one asked for, and engine_rate below
    // repeats it: at 44100 Hz the ring holds 22050 frames.
    OutputRings rings = make_output_rings(config.rate);
    auto stop = std::make_shared<std::atomic<bool>>(false);
    alsa::WriterState w;
    w.pcm = std::move(pcm);
    w.config = config;
    w.shared = shared;
    w.ring = rings.consumer;
    w.tap = rings.tap_producer;
    w.stop = stop;
    w.raise_self = exclusive;
    // A hardware device claimed for itself stays running: stopped, many DACs
    // and HDMI sinks mute and lock on again when the stream restarts, and
    // would swallow the first moments after a resume. Through the sound
    // server the hardware keeps its own clock, and a stopped stream lets the
    // server rest and costs this thread nothing.
    w.keep_running = exclusive;
    // The callback holds the engine state weakly, so it adds no owner of its own, and a report
    // that finds the state gone is dropped.
    std::weak_ptr<EngineShared> weak = shared;
    w.on_failure = [weak, exclusive](const std::string& text) {
        if (auto s = weak.lock()) exclusive ? report_exclusive_failure(*s, text) : on_stream_error(*s, text);
    };
    std::jthread thread;
    // Shared ownership, because the thread and this function both touch the flag and the wait
    // below can give up before the thread has set it.
    auto started = std::make_shared<std::atomic<bool>>(false);
    try {
        // The state moves into the closure, and the PCM with it. If spawning throws, the PCM
        // closes as the closure is destroyed.
        thread = base::spawn_named(exclusive ? "alsa-out" : kSharedOutputThread,
                                   [w = std::move(w), started]() mutable {
                                       started->store(true);
                                       alsa::writer_loop(std::move(w));
                                   });
    } catch (const std::exception& e) {
        return base::fail(fmt::format("spawn alsa writer: {}", e.what()));
    }
    // The thread carries its name once it runs; realtime raising looks it up by name.
    for (int i = 0; i < 1000 && !started->load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    AudioOutput out;
    out.device_name = std::move(device_name);
    if (exclusive) {
        out.sample_format = std::string(alsa::format_name(config.format));
    } else {
        switch (config.format) {
            case alsa::Format::F32: out.sample_format = "f32"; break;
            case alsa::Format::S32: out.sample_format = "i32"; break;
            case alsa::Format::S16: out.sample_format = "i16"; break;
            case alsa::Format::U16: out.sample_format = "u16"; break;
        }
    }
    out.rate = config.rate;
    out.engine_rate = config.rate;
    out.channels = std::uint16_t(config.channels);
    out.exclusive = exclusive;
    out.stream = std::make_unique<WriterStream>(stop, std::move(thread));
    out.producer = rings.producer;
    out.tap = rings.tap_consumer;
    out.capacity_frames = rings.capacity_frames;
    return out;
}

base::Result<AudioOutput> shared_attempt(const OutputRequest& request, std::shared_ptr<EngineShared> shared) {
    std::string name = "default";
    // A requested name that is not among the hints leaves "default" in place instead of failing.
    if (request.device) {
        for (const auto& n : alsa::pcm_names())
            if (n == *request.device) {
                name = n;
                break;
            }
    }
    auto pcm = alsa::open_playback(name);
    if (!pcm) return base::fail(name == "default" ? "no default output device" : pcm.error().message);
    alsa::PcmWish wish;
    wish.allow_u16 = true;
    auto config = alsa::configure(pcm->get(), wish);
    if (!config) return base::fail("no default output config: " + config.error().message);
    auto out = start_writer(std::move(*pcm), *config, name, false, shared);
    if (!out) return out;
    // By now start_writer has given the thread time to start and take its name. The exclusive
    // writer is not raised here but asks for realtime itself, through raise_self.
    raise_thread_by_name(kSharedOutputThread);
    return out;
}

}  // namespace

void report_exclusive_failure(EngineShared& shared, const std::string& text) {
    base::log_error("zyv_playback::output::alsa", "exclusive output: {}", text);
    shared.device_lost.store(true);
}

void on_stream_error(EngineShared& shared, const std::string& text) {
    base::log_error("zyv_playback::output", "stream error: {}", text);
    shared.device_lost.store(true);
}

base::Result<AudioOutput> open_shared_output(const OutputRequest& request, std::shared_ptr<EngineShared> shared) {
    for (int attempt = 1;; ++attempt) {
        auto out = shared_attempt(request, shared);
        // The twentieth failure returns without sleeping, so the waits come to 19 times 50 ms,
        // about 950 ms, spent blocking the caller.
        if (out || attempt == 20) return out;
        base::log_warn("zyv_playback::output", "audio output: {}; retrying", out.error().message);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

std::vector<OutputDevice> list_alsa_devices() {
    std::vector<OutputDevice> out;
    for (auto& d : alsa::card_devices()) out.push_back({d.id, d.label});
    return out;
}

std::vector<OutputDevice> list_output_devices(bool exclusive) {
    if (exclusive) return list_alsa_devices();
    std::vector<OutputDevice> out;
    for (auto& n : alsa::pcm_names()) out.push_back({n, n});
    return out;
}

base::Result<AudioOutput> open_exclusive_output(const OutputRequest& request, std::shared_ptr<EngineShared> shared) {
    auto devices = list_alsa_devices();
    if (devices.empty()) return base::fail("no ALSA playback device");
    // Starts at the first device, so an unknown requested id opens that one and gives no error.
    // The pointer refers into devices, which must stay unchanged while it is in use.
    const OutputDevice* chosen = &devices.front();
    if (request.device)
        for (auto& d : devices)
            if (d.id == *request.device) chosen = &d;
    auto pcm = alsa::open_playback(chosen->id);
    if (!pcm) return base::fail(fmt::format("claiming {}: {}", chosen->id, pcm.error().message));
    alsa::PcmWish wish;
    wish.format = request.format;
    wish.rate = request.rate.value_or(48000);
    // Milliseconds become seconds with a ceiling of a tenth: 20 ms gives 0.02, 250 ms gives 0.1.
    wish.period_secs = request.period_ms ? std::min(*request.period_ms / 1000.0, 0.1) : 0.01;
    wish.disable_resampling = true;
    auto config = alsa::configure(pcm->get(), wish);
    if (!config) return base::fail(config.error());
    return start_writer(std::move(*pcm), *config, chosen->label, true, shared);
}

base::Result<AudioOutput> open_output(const OutputRequest& request, std::shared_ptr<EngineShared> shared) {
    if (request.exclusive) {
        auto out = open_exclusive_output(request, shared);
        if (out) return out;
        base::log_warn("zyv_playback::output", "exclusive output: {}; falling back to shared", out.error().message);
        // The exclusive PCM was closed when the failed call returned, so the shared attempt does
        // not compete with it. If shared mode fails too, its error is returned and the exclusive
        // reason is only in the log.
        auto fallback = open_shared_output(request, shared);
        if (fallback) fallback->fallback_reason = out.error().message;
        return fallback;
    }
    return open_shared_output(request, shared);
}

}  // namespace zyv::playback
