#pragma once
// Opening the audio output: shared mode on an ALSA PCM such as "default" with
// our own writer thread, or exclusive mode on a hardware device ("hw:") with
// ALSA's resampling off; a failed exclusive open falls back to shared mode.

#include <memory>
#include <string>
#include <vector>

#include "base/result.h"
#include "playback/engine_shared.h"
#include "playback/output/audio_output.h"

namespace zyv::playback {

/// The name of the shared-mode writer thread (what realtime raising looks for).
inline constexpr const char* kSharedOutputThread = "zyv-audio-out";

struct OutputDevice {
    std::string id;
    std::string label;
};

/// Shared mode: up to 20 attempts, 50 ms apart. Errors after the last one.
base::Result<AudioOutput> open_shared_output(const OutputRequest& request, std::shared_ptr<EngineShared> shared);
/// Exclusive mode only.
base::Result<AudioOutput> open_exclusive_output(const OutputRequest& request, std::shared_ptr<EngineShared> shared);
/// The one entry: exclusive when asked, falling back to shared mode with the
/// reason kept in `fallback_reason`.
base::Result<AudioOutput> open_output(const OutputRequest& request, std::shared_ptr<EngineShared> shared);

std::vector<OutputDevice> list_output_devices(bool exclusive);
std::vector<OutputDevice> list_alsa_devices();

/// Logs an exclusive writer's failure and raises `device_lost`.
void report_exclusive_failure(EngineShared& shared, const std::string& text);
/// The shared-mode stream's failure: logged, and `device_lost` raised.
void on_stream_error(EngineShared& shared, const std::string& text);

}  // namespace zyv::playback
