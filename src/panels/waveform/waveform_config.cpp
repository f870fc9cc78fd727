/*
 * Defines how the waveform's configuration is saved, which presets it offers and how its colour
 * settings become the four colours of a paint. Stored values are left as they were read, so limits
 * are applied at the point of use, as live_window() does. Colour texts are resolved on each call
 * to waveform_scheme(), so a changed palette takes effect without touching the config. Nothing
 * here keeps state beyond two constant tables.
 */
#include "panels/waveform/waveform_config.h"

#include <algorithm>
#include <cmath>

#include "design/palette.h"
#include "panels/common/viz_gradient.h"

namespace zyv::panels::waveform {

const core::Fields<WaveformConfig>& WaveformConfig::fields() {
    using R = WaveformConfig;
    // Built on first use and shared from then on; the returned reference stays valid for the rest
    // of the program. The order of the entries is the writing order, and a member that is not
    // listed is not part of the record's fields.
    static const core::Fields<R> f = {
        core::field("bar_width", &R::bar_width),
        core::field("bar_gap", &R::bar_gap),
        core::field("outline", &R::outline),
        core::field("loudness", &R::loudness),
        core::field("shade_played", &R::shade_played),
        core::field("split_bars", &R::split_bars),
        core::field("played_bars", &R::played_bars),
        core::field("unplayed_bars", &R::unplayed_bars),
        core::field<core::BoolOrNameCodec<GradientMode>>("gradient", &R::gradient),
        core::field("gradient_lo", &R::gradient_lo),
        core::field("gradient_hi", &R::gradient_hi),
        core::field("split_channels", &R::split_channels),
        core::field("scrobble_marker", &R::scrobble_marker),
        core::field("bookmarks", &R::bookmarks),
        core::field("live_secs", &R::live_secs),
        core::field<core::LiveModeCodec>("live", &R::live),
        core::field("live_motion", &R::live_motion),
    };
    return f;
}

WaveformConfig waveform_config_default() {
    return WaveformConfig{};
}

// Each preset starts from the default config and overrides just the columns of Row, so bookmarks,
// the live settings and the colour texts keep their defaults. A new column needs both a member in
// Row and an assignment in the loop.
std::vector<std::pair<std::string, WaveformConfig>> waveform_builtin_presets() {
    struct Row {
        const char* id;
        float width, gap;
        bool outline, loudness, shade, split_bars, split_channels;
        GradientMode gradient;
    };
    static constexpr Row kRows[] = {
        {"waveform-preset-progress", 2, 1, false, false, false, true, false, GradientMode::off},
        {"waveform-preset-solid", 1, 0, false, true, true, false, false, GradientMode::theme},
        {"waveform-preset-outline", 2, 0, true, true, false, false, false, GradientMode::off},
        {"waveform-preset-stereo", 2, 1, false, true, true, false, true, GradientMode::cover},
        {"waveform-preset-blocks", 8, 4, false, false, false, false, false, GradientMode::theme},
    };
    std::vector<std::pair<std::string, WaveformConfig>> out;
    for (const Row& r : kRows) {
        WaveformConfig c = waveform_config_default();
        c.bar_width = r.width;
        c.bar_gap = r.gap;
        c.outline = r.outline;
        c.loudness = r.loudness;
        c.shade_played = r.shade;
        c.split_bars = r.split_bars;
        c.split_channels = r.split_channels;
        c.gradient = r.gradient;
        out.emplace_back(r.id, std::move(c));
    }
    return out;
}

float live_window(float live_secs) {
    // Tested first because std::clamp would hand a NaN straight back. Otherwise 1 gives 2, 12
    // stays 12 and 45 gives 30.
    if (std::isnan(live_secs)) return 8.0f;
    return std::clamp(live_secs, 2.0f, 30.0f);
}

std::optional<design::TokenGetter> palette_token_by_name(std::string_view text) {
    return design::token_getter(text);
}

// The first match wins: hex, token, fallback token, accent. The fallback is looked up as a token
// name only, so a hex text passed there would end in the accent.
design::Color resolve_waveform_colour(std::string_view text, std::string_view fallback,
                                      const design::Palette& palette) {
    if (auto hex = design::parse_hex_color(text)) return *hex;
    if (auto get = palette_token_by_name(text)) return (*get)(palette);
    if (auto get = palette_token_by_name(fallback)) return (*get)(palette);
    return palette.accent;
}

// Picks the colours in order of precedence: split bars first, then the gradient, then the plain
// accent. With split_bars on, the gradient setting has no effect.
WaveScheme waveform_scheme(const WaveformConfig& c, const design::Palette& palette,
                           const design::Palette& stored) {
    auto half = [](design::Color k) {
        k.a = 128.0f / 255.0f;
        return k;
    };
    WaveScheme s;
    if (c.split_bars) {
        // Token names are read from the stored palette, so half() sets its alpha on a colour that
        // carries no translucency of its own.
        const auto played = resolve_waveform_colour(c.played_bars, "accent", stored);
        const auto unplayed = resolve_waveform_colour(c.unplayed_bars, "text_faint", stored);
        s = {half(played), played, half(unplayed), unplayed};
    } else if (c.gradient != GradientMode::off) {
        design::Color faint = palette.text_faint;
        faint.a = 0.4f;
        // The gradient ends accept hex only; a token name such as "accent" does not parse and
        // falls to the faint text or accent colour.
        const auto base = design::parse_hex_color(c.gradient_lo).value_or(faint);
        const auto tip = design::parse_hex_color(c.gradient_hi).value_or(palette.accent);
        const auto lo = gradient_color(c.gradient, base, tip, 0, 1.5f, palette);
        const auto hi = gradient_color(c.gradient, base, tip, 1, 1.5f, palette);
        // Both sides of the playhead get the same pair, the gradient's start for the envelope and
        // its end for the band.
        s = {lo, hi, lo, hi};
    } else {
        s = {half(palette.accent), palette.accent, half(palette.accent), palette.accent};
    }
    // Without loudness the envelope takes the band's colour, so the two layers no longer differ in
    // colour. This has to come after the branches, as it overrides what each of them set.
    if (!c.loudness) {
        s.played_envelope = s.played_band;
        s.unplayed_envelope = s.unplayed_band;
    }
    return s;
}

}  // namespace zyv::panels::waveform
