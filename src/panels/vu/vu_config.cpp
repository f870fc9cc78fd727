/*
 * Holds the VU meter's field table and its four built-in presets. The presets are complete
 * records, so a key that a preset does not set has the struct's default.
 */
#include "panels/vu/vu_config.h"

namespace zyv::panels::vu {

const core::Fields<VuConfig>& VuConfig::fields() {
    using R = VuConfig;
    // A function-local static is built once, on the first call, and C++ makes that initialisation
    // thread-safe. The order of the entries is the order of the own keys.
    static const core::Fields<R> f = {
        core::field("channels", &R::channels),
        core::field("style", &R::style),
        core::field("orientation", &R::orientation),
        core::field("ballistics", &R::ballistics),
        core::field<core::BoolOrNameCodec<GradientMode>>("gradient", &R::gradient),
        core::field("gradient_lo", &R::gradient_lo),
        core::field("gradient_hi", &R::gradient_hi),
        core::field("gradient_curve", &R::gradient_curve),
        core::field("seg_height", &R::seg_height),
        core::field("seg_gap", &R::seg_gap),
        core::field("caps", &R::caps),
        core::field("cap_gravity", &R::cap_gravity),
        core::field("freeze", &R::freeze),
        core::field("scale", &R::scale),
    };
    return f;
}

VuConfig vu_config_default() {
    return VuConfig{};
}

std::vector<std::pair<std::string, VuConfig>> vu_meter_builtin_presets() {
    std::vector<std::pair<std::string, VuConfig>> out;
    VuConfig analog = vu_config_default();
    analog.style = MeterStyle::continuous;
    analog.ballistics = Ballistics::vu;
    analog.caps = false;
    analog.scale = true;
    analog.gradient = GradientMode::theme;
    out.emplace_back("vu-preset-analog", analog);
    // With cells of 3 px and gaps of 1 px the pitch is 4 px. The custom gradient runs between the
    // default gradient_lo and gradient_hi, since neither is set here.
    VuConfig ladder = vu_config_default();
    ladder.style = MeterStyle::segments;
    ladder.ballistics = Ballistics::peak;
    ladder.caps = true;
    ladder.seg_height = 3;
    ladder.seg_gap = 1;
    ladder.gradient = GradientMode::custom;
    out.emplace_back("vu-preset-led-ladder", ladder);
    VuConfig peak = vu_config_default();
    peak.gradient_curve = 2.5f;
    // Less gravity than the default 0.05 makes the caps linger: a fall from full scale to silence
    // takes about sqrt(2 / 0.02) = 10 s instead of about 6.3 s.
    peak.cap_gravity = 0.02f;
    peak.ballistics = Ballistics::peak;
    peak.caps = true;
    peak.scale = true;
    peak.gradient = GradientMode::theme;
    out.emplace_back("vu-preset-peak-hold", peak);
    VuConfig strip = vu_config_default();
    strip.channels = Channels::mono;
    strip.style = MeterStyle::segments;
    strip.caps = false;
    strip.seg_height = 6;
    strip.seg_gap = 2;
    // The single channel grows from the left edge in cells with a pitch of 6 + 2 = 8 px.
    strip.orientation = Orientation::left;
    strip.gradient = GradientMode::theme;
    out.emplace_back("vu-preset-mono-strip", strip);
    return out;
}

}  // namespace zyv::panels::vu
