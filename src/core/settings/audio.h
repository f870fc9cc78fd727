#pragma once
// The sound records of settings.json: equaliser with its convolver,
// ReplayGain, output device, broadcast and stream capture.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/json/codec.h"
#include "core/settings/enums.h"

namespace zyv::core {

struct ConvolverSettings {
    bool enabled = false;
    BuiltinHesuviProfile profile = BuiltinHesuviProfile::none;
    std::optional<std::string> ir_path;
    ConvolverMode mode = ConvolverMode::virtual_stereo;
    float wet = 1.0f;
    float gain_db = 0.0f;
    float stereo_width = 1.0f;
    float crossfeed = 0.0f;
    std::vector<float> channel_gains_db = std::vector<float>(7, 0.0f);

    bool operator==(const ConvolverSettings&) const = default;
    static constexpr std::string_view kName = "ConvolverSettings";
    static const Fields<ConvolverSettings>& fields();
};

/// The equaliser. A reader fills a missing `enabled`, `gains` and `fft_size`
/// from default_eq_settings(), but a missing `freqs` or `qs` stays empty (the
/// engine then uses its standard bands), so `EqSettings{}` has empty lists
/// while default_eq_settings() holds the ten bands.
struct EqSettings {
    bool enabled = false;
    std::vector<float> gains = std::vector<float>(10, 0.0f);
    std::vector<float> freqs;
    std::vector<float> qs;
    AnalyzerStyle analyzer = AnalyzerStyle::wave;
    std::uint64_t fft_size = 8192;
    ConvolverSettings convolver;

    bool operator==(const EqSettings&) const = default;
    static constexpr std::string_view kName = "EqSettings";
    static const Fields<EqSettings>& fields();
};

struct ReplayGainSettings {
    GainModeSetting mode = GainModeSetting::off;
    float preamp_db = 0.0f;
    float fallback_db = 0.0f;
    ReplayGainSave save = ReplayGainSave::database;
    bool auto_ = false;  // stored as "auto"

    bool operator==(const ReplayGainSettings&) const = default;
    static constexpr std::string_view kName = "ReplayGainSettings";
    static const Fields<ReplayGainSettings>& fields();
};

struct OutputSettings {
    bool exclusive = false;
    std::optional<std::string> device;
    std::optional<std::string> exclusive_device;
    std::optional<std::uint32_t> rate;
    std::optional<std::string> format;
    std::optional<double> period_ms;

    bool operator==(const OutputSettings&) const = default;
    static constexpr std::string_view kName = "OutputSettings";
    static const Fields<OutputSettings>& fields();
};

/// Streaming the output to an Icecast server. `password` is held in clear:
/// the server needs it; the store keeps settings.json private (0600), and a
/// value tree of the record carries the password empty.
struct BroadcastSettings {
    bool enabled = false;
    std::string host;
    std::uint16_t port = 8000;
    std::string mount = "/zyv";
    std::string user = "source";
    std::string password;
    std::string name;
    std::uint32_t bitrate = 192;

    bool operator==(const BroadcastSettings&) const = default;
    static constexpr std::string_view kName = "BroadcastSettings";
    static const Fields<BroadcastSettings>& fields();
};

/// Recording station streams. A missing `folder` reads as captures_dir() at
/// the moment of reading.
struct CaptureSettings {
    bool enabled = false;
    std::filesystem::path folder;
    std::string pattern = "%station%/%artist% - %title%";
    std::string album;

    bool operator==(const CaptureSettings&) const = default;
    static constexpr std::string_view kName = "CaptureSettings";
    static const Fields<CaptureSettings>& fields();
    /// Readers start from default_capture_settings(), whatever the record
    /// holds, so every reading resolves (and makes) the data folder alike.
    static CaptureSettings read_base();
};

EqSettings default_eq_settings();
ConvolverSettings default_convolver_settings();
BroadcastSettings default_broadcast_settings();
/// The default capture record; its folder comes from captures_dir().
CaptureSettings default_capture_settings();

}  // namespace zyv::core
