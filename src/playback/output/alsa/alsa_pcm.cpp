#include "playback/output/alsa/alsa_pcm.h"

#include <alsa/asoundlib.h>

#include <chrono>
#include <cmath>
#include <cstdarg>
#include <mutex>
#include <thread>

#include "base/log.h"
#include "playback/output/render.h"
#include "playback/rt/realtime.h"

namespace zyv::playback::alsa {

namespace {

std::string err(const char* fn, int code) { return fmt::format("{} failed: {} ({})", fn, snd_strerror(code), code); }

snd_pcm_format_t to_alsa(Format f) {
    switch (f) {
        case Format::F32: return SND_PCM_FORMAT_FLOAT_LE;
        case Format::S32: return SND_PCM_FORMAT_S32_LE;
        case Format::S16: return SND_PCM_FORMAT_S16_LE;
        case Format::U16: return SND_PCM_FORMAT_U16_LE;
    }
    return SND_PCM_FORMAT_FLOAT_LE;
}

void silent_handler(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void quiet_library_errors() {
    static std::once_flag once;
    std::call_once(once, [] { snd_lib_error_set_handler(silent_handler); });
}

std::string_view format_name(Format f) {
    switch (f) {
        case Format::F32: return "f32";
        case Format::S32: return "s32";
        case Format::S16: return "s16";
        case Format::U16: return "u16";
    }
    return "f32";
}

void PcmDeleter::operator()(void* pcm) const {
    if (pcm) snd_pcm_close(static_cast<snd_pcm_t*>(pcm));
}

base::Result<Pcm> open_playback(const std::string& name) {
    quiet_library_errors();
    snd_pcm_t* pcm = nullptr;
    int r = snd_pcm_open(&pcm, name.c_str(), SND_PCM_STREAM_PLAYBACK, 0);
    if (r < 0) return base::fail(err("snd_pcm_open", r));
    return Pcm(pcm);
}

base::Result<PcmConfig> configure(void* handle, const PcmWish& wish) {
    auto* pcm = static_cast<snd_pcm_t*>(handle);
    snd_pcm_hw_params_t* hw;
    snd_pcm_hw_params_alloca(&hw);
    int r = snd_pcm_hw_params_any(pcm, hw);
    if (r < 0) return base::fail("hw params: " + err("snd_pcm_hw_params_any", r));
    r = snd_pcm_hw_params_set_access(pcm, hw, SND_PCM_ACCESS_RW_INTERLEAVED);
    if (r < 0) return base::fail("interleaved access: " + err("snd_pcm_hw_params_set_access", r));
    if (wish.disable_resampling) {
        r = snd_pcm_hw_params_set_rate_resample(pcm, hw, 0);
        if (r < 0) return base::fail("disabling alsa resampling: " + err("snd_pcm_hw_params_set_rate_resample", r));
    }
    PcmConfig c;
    std::vector<Format> order = {Format::F32, Format::S32, Format::S16};
    if (wish.allow_u16) order.push_back(Format::U16);
    std::optional<Format> chosen;
    if (wish.format) {
        for (Format f : {Format::F32, Format::S32, Format::S16})
            if (*wish.format == format_name(f) && snd_pcm_hw_params_test_format(pcm, hw, to_alsa(f)) == 0) chosen = f;
    }
    if (!chosen)
        for (Format f : order)
            if (snd_pcm_hw_params_test_format(pcm, hw, to_alsa(f)) == 0) {
                chosen = f;
                break;
            }
    if (!chosen) return base::fail("device takes no format zyv can write");
    c.format = *chosen;
    r = snd_pcm_hw_params_set_format(pcm, hw, to_alsa(c.format));
    if (r < 0) return base::fail(fmt::format("format {}: {}", format_name(c.format), err("snd_pcm_hw_params_set_format", r)));
    unsigned channels = 2;
    r = snd_pcm_hw_params_set_channels_near(pcm, hw, &channels);
    if (r < 0) return base::fail("channels: " + err("snd_pcm_hw_params_set_channels_near", r));
    c.channels = std::max(1u, channels);
    unsigned rate = wish.rate;
    int dir = 0;
    r = snd_pcm_hw_params_set_rate_near(pcm, hw, &rate, &dir);
    if (r < 0) return base::fail(fmt::format("rate {}: {}", wish.rate, err("snd_pcm_hw_params_set_rate_near", r)));
    c.rate = rate;
    double want = wish.period_secs * rate;
    snd_pcm_uframes_t period = std::isnan(want) || want < 0 ? 0 : snd_pcm_uframes_t(std::min(want, 9.2e18));
    dir = 0;
    r = snd_pcm_hw_params_set_period_size_near(pcm, hw, &period, &dir);
    if (r < 0) return base::fail("period size: " + err("snd_pcm_hw_params_set_period_size_near", r));
    snd_pcm_uframes_t buffer = period * 4;
    r = snd_pcm_hw_params_set_buffer_size_near(pcm, hw, &buffer);
    if (r < 0) return base::fail("buffer size: " + err("snd_pcm_hw_params_set_buffer_size_near", r));
    r = snd_pcm_hw_params(pcm, hw);
    if (r < 0) return base::fail("applying hw params: " + err("snd_pcm_hw_params", r));
    snd_pcm_sw_params_t* sw;
    snd_pcm_sw_params_alloca(&sw);
    r = snd_pcm_sw_params_current(pcm, sw);
    if (r < 0) return base::fail("sw params: " + err("snd_pcm_sw_params_current", r));
    r = snd_pcm_sw_params_set_start_threshold(pcm, sw, buffer);
    if (r < 0) return base::fail("start threshold: " + err("snd_pcm_sw_params_set_start_threshold", r));
    r = snd_pcm_sw_params_set_avail_min(pcm, sw, period);
    if (r < 0) return base::fail("avail min: " + err("snd_pcm_sw_params_set_avail_min", r));
    r = snd_pcm_sw_params(pcm, sw);
    if (r < 0) return base::fail("applying sw params: " + err("snd_pcm_sw_params", r));
    r = snd_pcm_hw_params_current(pcm, hw);
    snd_pcm_uframes_t installed = 0;
    if (r >= 0) r = snd_pcm_hw_params_get_period_size(hw, &installed, &dir);
    if (r < 0) return base::fail("reading period size: " + err("snd_pcm_hw_params_get_period_size", r));
    c.period_frames = std::max<snd_pcm_uframes_t>(installed, 1);
    c.buffer_frames = buffer;
    return c;
}

std::vector<std::string> pcm_names() {
    quiet_library_errors();
    std::vector<std::string> names;
    void** hints = nullptr;
    if (snd_device_name_hint(-1, "pcm", &hints) < 0) return names;
    for (void** h = hints; *h; ++h) {
        char* name = snd_device_name_get_hint(*h, "NAME");
        char* io = snd_device_name_get_hint(*h, "IOID");
        if (name && (!io || std::string_view(io) == "Output")) names.emplace_back(name);
        std::free(name);
        std::free(io);
    }
    snd_device_name_free_hint(hints);
    return names;
}

std::vector<CardDevice> card_devices() {
    quiet_library_errors();
    std::vector<CardDevice> out;
    int card = -1;
    while (snd_card_next(&card) >= 0 && card >= 0) {
        snd_ctl_t* ctl = nullptr;
        if (snd_ctl_open(&ctl, fmt::format("hw:{}", card).c_str(), 0) < 0) continue;
        snd_ctl_card_info_t* info;
        snd_ctl_card_info_alloca(&info);
        if (snd_ctl_card_info(ctl, info) < 0) {
            snd_ctl_close(ctl);
            continue;
        }
        std::string card_id = snd_ctl_card_info_get_id(info);
        std::string card_name = snd_ctl_card_info_get_name(info);
        int dev = -1;
        while (snd_ctl_pcm_next_device(ctl, &dev) >= 0 && dev >= 0) {
            snd_pcm_info_t* pinfo;
            snd_pcm_info_alloca(&pinfo);
            snd_pcm_info_set_device(pinfo, unsigned(dev));
            snd_pcm_info_set_subdevice(pinfo, 0);
            snd_pcm_info_set_stream(pinfo, SND_PCM_STREAM_PLAYBACK);
            if (snd_ctl_pcm_info(ctl, pinfo) < 0) continue;
            const char* pname = snd_pcm_info_get_name(pinfo);
            std::string label = pname && *pname ? fmt::format("{}: {}", card_name, pname) : card_name;
            out.push_back({fmt::format("hw:CARD={},DEV={}", card_id, dev), label});
        }
        snd_ctl_close(ctl);
    }
    return out;
}

base::Result<> format_fits(Format writes, int installed) {
    const snd_pcm_format_t wanted = to_alsa(writes);
    if (installed == int(wanted)) return {};
    const char* held = installed >= 0 && installed <= int(SND_PCM_FORMAT_LAST)
                           ? snd_pcm_format_name(snd_pcm_format_t(installed))
                           : nullptr;
    return base::fail(fmt::format("the device holds format {} where {} ({}) is written", held ? held : "unknown",
                                  snd_pcm_format_name(wanted), format_name(writes)));
}

std::string_view pcm_state(void* handle) {
    return snd_pcm_state_name(snd_pcm_state(static_cast<snd_pcm_t*>(handle)));
}

base::Result<int> installed_format(void* handle) {
    auto* pcm = static_cast<snd_pcm_t*>(handle);
    snd_pcm_hw_params_t* hw;
    snd_pcm_hw_params_alloca(&hw);
    int r = snd_pcm_hw_params_current(pcm, hw);
    if (r < 0) return base::fail(err("snd_pcm_hw_params_current", r));
    snd_pcm_format_t format = SND_PCM_FORMAT_UNKNOWN;
    r = snd_pcm_hw_params_get_format(hw, &format);
    if (r < 0) return base::fail(err("snd_pcm_hw_params_get_format", r));
    return int(format);
}

namespace {

// Waits until the device takes `frames` without blocking; false when a flush
// was asked for meanwhile. A device in a state that takes no wait (an xrun, a
// suspend) answers at once, and the write that follows reports it.
bool room_or_flush(snd_pcm_t* pcm, const EngineShared& shared, std::size_t frames,
                   std::chrono::nanoseconds period_time) {
    const int slice_ms = int(std::max<std::int64_t>(
        std::chrono::ceil<std::chrono::milliseconds>(period_time).count(), 1));
    for (;;) {
        if (shared.flush_request.load() != shared.flush_ack.load()) return false;
        const snd_pcm_sframes_t avail = snd_pcm_avail_update(pcm);
        if (avail < 0 || std::size_t(avail) >= frames) return true;
        // Not started yet (it starts once its buffer is full): the write fills it.
        if (snd_pcm_state(pcm) == SND_PCM_STATE_PREPARED) return true;
        if (snd_pcm_wait(pcm, slice_ms) < 0) return true;
    }
}

template <class S>
void run_writer(WriterState& w) {
    auto* pcm = static_cast<snd_pcm_t*>(w.pcm.get());
    const std::size_t period = std::size_t(w.config.period_frames);
    const std::size_t channels = w.config.channels;
    std::vector<S> buffer(period * channels);
    // The samples are written raw, so a device that holds another format
    // than the one negotiated would play noise.
    std::string io_error;
    if (auto installed = installed_format(pcm); !installed) {
        io_error = installed.error().message;
    } else if (auto fits = format_fits(w.config.format, *installed); !fits) {
        io_error = fits.error().message;
    }
    if (!io_error.empty()) {
        w.on_failure("alsa io: " + io_error);
        return;
    }
    int r = snd_pcm_prepare(pcm);
    if (r < 0) {
        w.on_failure("alsa prepare: " + err("snd_pcm_prepare", r));
        return;
    }
    // After a pause the device still holds up to a buffer of real audio, so
    // silence is written until that has played; then the device is stopped
    // and the flags are looked at once a period until sound is wanted again.
    // Writing silence for the whole pause kept this thread and the sound
    // server busy for nothing; a writer that keeps running (a device claimed
    // for itself) writes it all the same.
    const std::uint64_t rest_after = std::max<std::uint64_t>(w.config.buffer_frames, period);
    const double rate = double(std::max<std::uint32_t>(w.config.rate, 1));
    const auto period_time = std::chrono::nanoseconds(std::int64_t(1e9 * double(period) / rate));
    EngineShared& shared = *w.shared;
    // A queue played to its end wants no more sound than a pause does.
    const auto wants_sound = [&] {
        return (shared.playing.load() && !shared.queue_ended.load()) || shared.preview_frames.load() > 0;
    };
    std::uint64_t quiet_frames = 0;
    bool resting = false;
    // A device that takes audio faster than it plays it (ALSA's null device,
    // a file) would let the engine run ahead of the clock and this thread
    // spin: no more than the device's buffer goes ahead of real time.
    using Clock = std::chrono::steady_clock;
    const double buffer_secs = double(rest_after) / rate;
    const double lead_allowed = buffer_secs + 2.0 * double(period) / rate + 0.02;
    Clock::time_point paced_since = Clock::now();
    std::uint64_t paced_frames = 0;
    const auto restart_pace = [&] {
        paced_since = Clock::now();
        paced_frames = 0;
    };
    while (!w.stop->load()) {
        if (resting) {
            if (!wants_sound()) {
                // A seek while paused waits for its flush to be acknowledged;
                // there is nothing in the stopped device to discard.
                if (shared.flush_request.load() != shared.flush_ack.load())
                    render_output<S>(buffer.data(), buffer.size(), channels, shared, w.ring, w.tap);
                else
                    std::this_thread::sleep_for(period_time);
                continue;
            }
            r = snd_pcm_prepare(pcm);
            if (r < 0) {
                w.on_failure("alsa prepare: " + err("snd_pcm_prepare", r));
                return;
            }
            resting = false;
            quiet_frames = 0;
            restart_pace();
        }
        const std::uint64_t played = shared.frames_played.load();
        render_output<S>(buffer.data(), buffer.size(), channels, shared, w.ring, w.tap);
        const bool silent = shared.frames_played.load() == played && !wants_sound();
        quiet_frames = silent ? quiet_frames + period : 0;
        std::size_t written = 0;
        int failures = 0;
        while (written < period) {
            // A device can take no audio for a long while (a sound server
            // starting a stream again after a pause held it for two seconds),
            // and the engine waits for this thread to take up a flush before
            // a jump or seek sounds: wait for room a period at a time, and
            // drop what is left of this period, audio from before the flush,
            // when one comes.
            if (!room_or_flush(pcm, shared, period - written, period_time)) break;
            snd_pcm_sframes_t n = snd_pcm_writei(pcm, buffer.data() + written * channels, period - written);
            if (n > 0) {
                written += std::size_t(n);
                continue;
            }
            ++failures;
            if (n == 0) {
                if (failures >= 5) break;
                continue;
            }
            if (failures >= 5) {
                w.on_failure("alsa write: " + err("snd_pcm_writei", int(n)));
                return;
            }
            if (snd_pcm_recover(pcm, int(n), 1) < 0) {
                w.on_failure("alsa write: " + err("snd_pcm_writei", int(n)));
                return;
            }
            restart_pace();
        }
        paced_frames += written;
        const double ahead =
            double(paced_frames) / rate - std::chrono::duration<double>(Clock::now() - paced_since).count();
        if (ahead > lead_allowed)
            std::this_thread::sleep_for(std::chrono::duration<double>(ahead - buffer_secs));
        else if (ahead < -buffer_secs)
            restart_pace();  // fell behind (a stall): no credit to catch up with
        if (!w.keep_running && quiet_frames >= rest_after) {
            snd_pcm_drop(pcm);
            resting = true;
        }
    }
}

}  // namespace

void writer_loop(WriterState w) {
    if (w.raise_self) raise_current_thread();
    switch (w.config.format) {
        case Format::F32: run_writer<float>(w); break;
        case Format::S32: run_writer<std::int32_t>(w); break;
        case Format::S16: run_writer<std::int16_t>(w); break;
        case Format::U16: run_writer<std::uint16_t>(w); break;
    }
    w.pcm.reset();
}

}  // namespace zyv::playback::alsa
