#pragma once
// libasound, wrapped once: an owned PCM handle, the device lists and the
// writer loop that feeds a PCM from the output ring. No other file includes
// the ALSA headers.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "playback/engine_shared.h"
#include "playback/output/sample_ring.h"

namespace zyv::playback::alsa {

/// Sample types the writer produces.
enum class Format { F32, S32, S16, U16 };
std::string_view format_name(Format f);  // "f32", "s32", "s16", "u16"

struct PcmDeleter {
    void operator()(void* pcm) const;
};
/// An open playback PCM (snd_pcm_t), closed when dropped.
using Pcm = std::unique_ptr<void, PcmDeleter>;

/// Opens a playback PCM in blocking mode. Error: the ALSA text.
base::Result<Pcm> open_playback(const std::string& name);

/// Negotiated parameters.
struct PcmConfig {
    Format format = Format::F32;
    std::uint32_t rate = 0;
    std::uint32_t channels = 2;
    std::uint64_t period_frames = 0;
    std::uint64_t buffer_frames = 0;
};

/// What to ask of a device; unset fields take the device's nearest choice.
struct PcmWish {
    std::optional<std::string> format;  // exact "f32", "s32" or "s16" to prefer
    std::uint32_t rate = 48000;
    double period_secs = 0.01;
    bool disable_resampling = false;
    bool allow_u16 = false;  // shared mode also writes unsigned 16-bit
};

/// The whole hardware and software set-up, with the exact error texts of the
/// exclusive output ("hw params: {}", "rate {}: {}", ...).
base::Result<PcmConfig> configure(void* pcm, const PcmWish& wish);

/// ALSA PCM names of the shared-mode devices (the device hints).
std::vector<std::string> pcm_names();
struct CardDevice {
    std::string id;     // hw:CARD=<id>,DEV=<n>
    std::string label;  // "<card name>: <pcm name>" or the card name alone
};
/// Hardware playback devices, card by card.
std::vector<CardDevice> card_devices();

/// Whether a PCM whose installed sample format is `installed` (an ALSA
/// snd_pcm_format_t value) takes the samples of `writes`; the error says
/// which format the device holds instead.
base::Result<> format_fits(Format writes, int installed);
/// The sample format installed on a configured PCM (snd_pcm_format_t).
/// Error: the failed libasound call.
base::Result<int> installed_format(void* pcm);

/// ALSA's name of the PCM's state ("RUNNING", "SETUP", ...).
std::string_view pcm_state(void* pcm);

/// How a writer loop ends when the device fails.
using FailureReport = std::function<void(const std::string&)>;

struct WriterState {
    Pcm pcm;
    PcmConfig config;
    std::shared_ptr<EngineShared> shared;
    RingConsumer ring;
    RingProducer tap;
    std::shared_ptr<std::atomic<bool>> stop;
    FailureReport on_failure;
    bool raise_self = false;  // ask for realtime scheduling first
    // Keep the device running through pauses and after the queue's end,
    // writing silence, rather than stopping it once it has played out.
    bool keep_running = false;
};

/// Renders a period at a time into the PCM until `stop` is set or the device
/// fails beyond recovery. Allocates one period buffer up front, and first
/// checks that the device still holds the format it writes ("alsa io: {}").
/// Once a paused output has played out the device's buffer, the device is
/// stopped until the output has sound to play again, unless `keep_running`.
void writer_loop(WriterState state);

/// Routes libasound's own diagnostics to the log instead of standard error.
void quiet_library_errors();

}  // namespace zyv::playback::alsa
