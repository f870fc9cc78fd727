#pragma once
// Head-related impulse responses for the virtualizer: how one is held, read
// from RIFF/WAVE data, converted to another rate, and the built-in profiles.

#include <cstdint>
#include <istream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace zyv::playback {

enum class IrLayout : std::uint8_t { Hesuvi = 0, TrueStereo = 1, Stereo = 2, Mono = 3, Generic = 4 };
enum class ConvolverMode : std::uint8_t { VirtualStereo = 0, Surround71 = 1 };

enum class BuiltinHesuviProfile : std::uint8_t {
    None = 0, Atmos = 1, Gsx = 2, DtsHx = 3, CmssGame = 4, Sbx67 = 5, Razer = 6, Sonic = 7, DolbyHeadphone = 8
};

/// One loaded response; never changed once made.
struct ImpulseResponse {
    IrLayout layout = IrLayout::Stereo;
    std::uint32_t source_channels = 0;
    std::string name;
    std::vector<std::vector<float>> channels;  // all of one length, 1..8192
    std::uint32_t sample_rate = 0;
    std::uint8_t builtin = 0;
};

inline constexpr std::size_t kMaxIrFrames = 8192;
inline constexpr std::uint32_t kMaxIrChannels = 16;

/// Reads a RIFF/WAVE response from `in` (positioned at the start).
base::Result<ImpulseResponse> parse_wav_ir(std::istream& in, std::string name);
base::Result<ImpulseResponse> parse_wav_ir(std::span<const std::uint8_t> bytes, std::string name);

/// The saved key and the label of a profile ("razer", "Razer Surround").
std::string_view builtin_profile_key(BuiltinHesuviProfile p);
std::string_view builtin_profile_label(BuiltinHesuviProfile p);
std::optional<BuiltinHesuviProfile> builtin_profile_from_key(std::string_view key);
/// The embedded WAV image of a profile (empty for None).
const std::vector<std::uint8_t>& builtin_profile_wav(BuiltinHesuviProfile p);
/// The parsed response of a profile; none for None or a failed parse. Values
/// past the last profile count as Atmos.
std::optional<ImpulseResponse> builtin_profile_ir(BuiltinHesuviProfile p);

/// The response converted to `rate` with the engine's resampler.
ImpulseResponse resample_ir(const ImpulseResponse& ir, std::uint32_t rate);

}  // namespace zyv::playback
