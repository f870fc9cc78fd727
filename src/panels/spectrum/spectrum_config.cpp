/*
 * Ties each of the panel's own settings to its JSON key and builds four ready-made configurations
 * on top of the defaults. The key table refers to struct members, so the defaults themselves live
 * in the struct's initialisers and both the default function and the presets start from them. The
 * chrome member has no entry in this table.
 */
#include "panels/spectrum/spectrum_config.h"

namespace zyv::panels::spectrum {

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. A new member of the struct needs an entry here to be part of the table.
const core::Fields<SpectrumConfig>& SpectrumConfig::fields() {
    using R = SpectrumConfig;
    static const core::Fields<R> f = {
        core::field("style", &R::style),
        core::field("orientation", &R::orientation),
        core::field("symmetry", &R::symmetry),
        core::field("freq_lo", &R::freq_lo),
        core::field("freq_hi", &R::freq_hi),
        core::field("bar_width", &R::bar_width),
        core::field("bar_gap", &R::bar_gap),
        core::field("block_height", &R::block_height),
        core::field("block_gap", &R::block_gap),
        core::field("fft_size", &R::fft_size),
        core::field("split", &R::split),
        core::field("split_hz", &R::split_hz),
        core::field("fft_size_hi", &R::fft_size_hi),
        core::field<core::BoolOrNameCodec<GradientMode>>("gradient", &R::gradient),
        core::field("gradient_lo", &R::gradient_lo),
        core::field("gradient_hi", &R::gradient_hi),
        core::field("gradient_curve", &R::gradient_curve),
        core::field("outline", &R::outline),
        core::field("outline_width", &R::outline_width),
        core::field("caps", &R::caps),
        core::field("freeze", &R::freeze),
        core::field("cap_gravity", &R::cap_gravity),
        core::field<core::BoolOrNameCodec<AxisLabels>>("labels", &R::labels),
    };
    return f;
}

SpectrumConfig spectrum_config_default() {
    return SpectrumConfig{};
}

std::vector<std::pair<std::string, SpectrumConfig>> spectrum_presets() {
    std::vector<std::pair<std::string, SpectrumConfig>> out;
    // Each preset is a full record: a field not set below keeps its default. Bars here take 5 + 1
    // = 6 px, so a 600 px axis holds 100.
    SpectrumConfig retro = spectrum_config_default();
    retro.style = SpectrumStyle::blocks;
    retro.fft_size = 4096;
    retro.bar_width = 5;
    retro.bar_gap = 1;
    retro.block_height = 2;
    retro.block_gap = 1;
    retro.gradient = GradientMode::theme;
    retro.gradient_curve = 1.0f;
    retro.cap_gravity = 0.15f;
    out.emplace_back("spectrum-preset-retro", retro);
    SpectrumConfig smooth = spectrum_config_default();
    smooth.style = SpectrumStyle::line;
    smooth.fft_size = 16384;
    smooth.bar_width = 2;
    smooth.bar_gap = 0;
    smooth.gradient = GradientMode::cover;
    smooth.caps = false;
    out.emplace_back("spectrum-preset-smooth", smooth);
    // The fold halves the axis: 600 px leave 300, and at 6 + 4 = 10 px a bar that gives 30 bars.
    SpectrumConfig ambient = spectrum_config_default();
    ambient.symmetry = Symmetry::reverse;
    ambient.freq_hi = 12000;
    ambient.bar_width = 6;
    ambient.bar_gap = 4;
    ambient.gradient = GradientMode::cover;
    ambient.gradient_curve = 2.5f;
    ambient.caps = false;
    ambient.freeze = false;
    out.emplace_back("spectrum-preset-ambient", ambient);
    SpectrumConfig analyzer = spectrum_config_default();
    analyzer.freq_lo = 20;
    analyzer.freq_hi = 20000;
    analyzer.bar_width = 1;
    analyzer.bar_gap = 1;
    analyzer.fft_size = 16384;
    analyzer.split = true;
    analyzer.split_hz = 500;
    analyzer.fft_size_hi = 4096;
    analyzer.gradient = GradientMode::theme;
    // From rest, a cap needs sqrt(2 / 0.02) = 10 s to cross the full scale, against about 3.7 s at
    // 0.15.
    analyzer.cap_gravity = 0.02f;
    analyzer.labels = AxisLabels::freq;
    out.emplace_back("spectrum-preset-analyzer", analyzer);
    return out;
}

}  // namespace zyv::panels::spectrum
