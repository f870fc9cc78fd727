#pragma once
// Small helpers other parts of the program call: the last component of a
// path by the rule the convolver and the capture share, the name an
// impulse-response file is read under, the convolver built from saved
// values, the capture's title for an entry it knows nothing of, and the
// welcome window's pulse curve.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/settings/audio.h"
#include "playback/dsp/convolver.h"
#include "services/player/player_types.h"

namespace zyv::services {

/// The final component once trailing separators and "." components are
/// dropped; none for a path ending in "..", the root alone or an empty path.
std::optional<std::string_view> final_component(std::string_view path);

/// The final component when it is valid UTF-8, else "ir.wav".
std::string impulse_response_name(std::string_view path);

/// A built-in profile's response first; else the file at `ir_path`. A file
/// that is missing or no RIFF/WAVE response leaves the convolver without one.
std::shared_ptr<playback::ConvolverShared> convolver_from_settings(
    const core::ConvolverSettings& cv);

/// A local entry's file name (invalid UTF-8 replaced); "Unknown Track" otherwise.
std::string capture_fallback_title(const ItemKey& entry);

/// 0.5 − 0.5 cos(2πt): 0 at t = 0, 1 at t = 0.5, 0 again at t = 1.
float pulse_easing(float t);

}  // namespace zyv::services
