/*
 * Ties the oscilloscope record to its saved keys, supplies the default and four variants of it,
 * and limits numbers at the point of use. An out-of-range value stays in the record as it is; the
 * scope's sizing and painting code passes it through an *_in_use function when it needs the
 * figure. Those functions share one clamp helper and differ in their limits and NaN fallback.
 */
#include "panels/oscilloscope/oscilloscope_config.h"

#include <algorithm>
#include <cmath>

namespace zyv::panels::oscilloscope {

namespace {

// The NaN test must come first: both comparisons inside std::clamp fail for a NaN, which would
// come back unchanged. Infinities need no such case and land on lo or hi.
float clamp_or(float v, float lo, float hi, float fallback) {
    return std::isnan(v) ? fallback : std::clamp(v, lo, hi);
}

}  // namespace

const core::Fields<OscilloscopeConfig>& OscilloscopeConfig::fields() {
    using R = OscilloscopeConfig;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const core::Fields<R> f = {
        core::field("window_ms", &R::window_ms),
        core::field("gain", &R::gain),
        core::field("trigger", &R::trigger),
        core::field("trigger_level", &R::trigger_level),
        core::field("channels", &R::channels),
        core::field("line_width", &R::line_width),
        core::field("fill", &R::fill),
        core::field("grid", &R::grid),
        core::field<core::BoolOrNameCodec<GradientMode>>("gradient", &R::gradient),
        core::field("gradient_lo", &R::gradient_lo),
        core::field("gradient_hi", &R::gradient_hi),
        core::field("gradient_curve", &R::gradient_curve),
        core::field("persistence", &R::persistence),
        core::field("freeze", &R::freeze),
    };
    return f;
}

OscilloscopeConfig oscilloscope_config_default() {
    return OscilloscopeConfig{};
}

std::vector<std::pair<std::string, OscilloscopeConfig>> oscilloscope_presets() {
    std::vector<std::pair<std::string, OscilloscopeConfig>> out;
    OscilloscopeConfig phosphor = oscilloscope_config_default();
    phosphor.window_ms = 10;
    phosphor.line_width = 1.0f;
    // Gives seven afterglow frames: 0.85 / 0.95 * 8 is 7.16, rounded.
    phosphor.persistence = 0.85f;
    phosphor.gradient = GradientMode::theme;
    out.emplace_back("oscilloscope-preset-phosphor", phosphor);
    OscilloscopeConfig sweep = oscilloscope_config_default();
    sweep.window_ms = 100;
    sweep.gain = 1.5f;
    sweep.line_width = 1.0f;
    sweep.fill = true;
    sweep.grid = false;
    sweep.trigger = Trigger::off;
    out.emplace_back("oscilloscope-preset-sweep", sweep);
    OscilloscopeConfig zoom = oscilloscope_config_default();
    zoom.window_ms = 4;
    zoom.gain = 2.0f;
    zoom.trigger_level = 0.05f;
    zoom.line_width = 2.5f;
    out.emplace_back("oscilloscope-preset-zoom", zoom);
    OscilloscopeConfig stereo = oscilloscope_config_default();
    stereo.window_ms = 30;
    stereo.fill = true;
    stereo.channels = ScopeChannels::split;
    stereo.gradient = GradientMode::cover;
    out.emplace_back("oscilloscope-preset-stereo", stereo);
    return out;
}

float window_in_use(float v) {
    // A stored 500 is used as 397 and a 0 as 1. The fallbacks here and below repeat the field
    // defaults in the header, so the two must change together.
    return clamp_or(v, 1, 397, 20);
}
float gain_in_use(float v) {
    return clamp_or(v, 0.25f, 16, 1);
}
float trigger_level_in_use(float v) {
    return clamp_or(v, -1, 1, 0);
}
float line_width_in_use(float v) {
    return clamp_or(v, 0.5f, 14.5f, 1.5f);
}
float persistence_in_use(float v) {
    // The top stays below 1 so that each older afterglow frame is fainter than the next;
    // afterglow_frames divides by the same 0.95.
    return clamp_or(v, 0, 0.95f, 0);
}

}  // namespace zyv::panels::oscilloscope
