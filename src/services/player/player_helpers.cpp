/*
 * Turns paths and saved settings into what the convolver, the capture and an animation need.
 * `final_component` does the path work for both the response name and the capture title, which
 * fall back to fixed text when it finds nothing. Nothing here keeps state between calls.
 */
#include "services/player/player_helpers.h"

#include <cmath>
#include <fstream>

#include "core/json/json_in.h"
#include "library/projection/text_helpers.h"
#include "playback/dsp/impulse_response.h"

namespace zyv::services {
namespace {

// Every mode but `surround7_1` maps to `VirtualStereo`.
playback::ConvolverMode engine_mode(core::ConvolverMode mode) {
    return mode == core::ConvolverMode::surround7_1 ? playback::ConvolverMode::Surround71
                                                    : playback::ConvolverMode::VirtualStereo;
}

std::optional<playback::ImpulseResponse> saved_response(const core::ConvolverSettings& cv) {
    // A built-in profile wins; the file is then never opened.
    if (auto builtin =
            playback::builtin_profile_ir(playback::BuiltinHesuviProfile(std::uint8_t(cv.profile))))
        return builtin;
    if (!cv.ir_path) return std::nullopt;
    std::ifstream in;
    char buffer[8192];
    // The buffer is set before `open`, because a stream already open may ignore it.
    in.rdbuf()->pubsetbuf(buffer, sizeof buffer);
    in.open(*cv.ir_path, std::ios::binary);
    if (!in) return std::nullopt;
    auto ir = playback::parse_wav_ir(in, impulse_response_name(*cv.ir_path));
    if (!ir) return std::nullopt;  // no response; the error is not shown
    return std::move(*ir);
}

}  // namespace

std::optional<std::string_view> final_component(std::string_view path) {
    // Each pass drops trailing slashes and at most one ".": "a/b/./" becomes "a/b/.", then "a/b/",
    // and the second pass returns "b".
    for (;;) {
        while (!path.empty() && path.back() == '/') path.remove_suffix(1);
        if (path.empty()) return std::nullopt;
        const auto slash = path.rfind('/');
        const std::string_view last =
            slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (last == ".") {
            path.remove_suffix(1);
            continue;
        }
        if (last == "..") return std::nullopt;
        return last;
    }
}

std::string impulse_response_name(std::string_view path) {
    const auto last = final_component(path);
    // Invalid UTF-8 drops the whole name here, while `capture_fallback_title` keeps it with
    // replacements.
    if (!last || !core::is_valid_utf8(*last)) return "ir.wav";
    return std::string(*last);
}

std::shared_ptr<playback::ConvolverShared> convolver_from_settings(
    const core::ConvolverSettings& cv) {
    return playback::new_convolver_shared(cv.enabled, engine_mode(cv.mode), cv.channel_gains_db,
                                          saved_response(cv), cv.wet, cv.gain_db, cv.stereo_width,
                                          cv.crossfeed);
}

std::string capture_fallback_title(const ItemKey& entry) {
    // A local path with no final component, such as "/", also falls through to the fixed title.
    if (entry.source == "local")
        if (auto last = final_component(entry.path)) return library::lossy_utf8(*last);
    return "Unknown Track";
}

float pulse_easing(float t) {
    constexpr float kTwoPi = 6.2831855f;
    // The curve repeats with period 1, so t = 0.25 and t = 1.25 both give about 0.5.
    return 0.5f - 0.5f * std::cos(kTwoPi * t);
}

}  // namespace zyv::services
