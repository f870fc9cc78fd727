/*
 * Turns stored spectrogram settings into usable values, and levels from 0 to 1 into packed
 * colours. The config may hold anything: effective_settings mends a copy and leaves the stored
 * values alone, while the two slider setters write one bound back, limited by the other. Colours
 * come either from fixed stops mixed in RGB or from palette colours mixed in OKLCH.
 */
#include "panels/spectrogram/spectrogram_config.h"

#include <algorithm>
#include <cmath>

#include "design/oklch.h"
#include "i18n/messages.h"

namespace zyv::panels::spectrogram {

namespace {

// Has to run before std::clamp, which lets NaN through because every comparison with it is false.
float or_default(float v, float fallback) {
    return std::isnan(v) ? fallback : v;
}

constexpr ColourStop kMagma[] = {
    {0, 0, 4}, {81, 18, 124}, {183, 55, 121}, {252, 137, 97}, {252, 253, 191}};
constexpr ColourStop kViridis[] = {
    {68, 1, 84}, {59, 82, 139}, {33, 145, 140}, {94, 201, 98}, {253, 231, 37}};
constexpr ColourStop kIce[] = {{0, 2, 16}, {8, 52, 120}, {32, 150, 200}, {230, 250, 255}};
constexpr ColourStop kGrey[] = {{0, 0, 0}, {255, 255, 255}};

float unit(float t) {
    return std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
}

std::uint32_t byte_of(float v) {
    // std::lround has no defined result for NaN, so it is caught first.
    if (std::isnan(v)) return 0;
    return std::uint32_t(std::clamp(std::lround(std::clamp(v, 0.0f, 1.0f) * 255), 0L, 255L));
}

}  // namespace

const core::Fields<SpectrogramConfig>& SpectrogramConfig::fields() {
    using R = SpectrogramConfig;
    // Built on the first call and shared by reference from then on.
    static const core::Fields<R> f = {
        core::field("fft_size", &R::fft_size),   core::field("lo_hz", &R::lo_hz),
        core::field("hi_hz", &R::hi_hz),         core::field("log_scale", &R::log_scale),
        core::field("floor_db", &R::floor_db),   core::field("ceil_db", &R::ceil_db),
        core::field("speed", &R::speed),         core::field("history", &R::history),
        core::field("colormap", &R::colormap),   core::field("direction", &R::direction),
        core::field("grid", &R::grid),           core::field("labels", &R::labels),
        core::field("freeze", &R::freeze),
    };
    return f;
}

SpectrogramConfig spectrogram_config_default() {
    return SpectrogramConfig{};
}

std::vector<std::pair<std::string, SpectrogramConfig>> spectrogram_builtin_presets() {
    // The leading arguments are plain numbers that convert into one another, so a swapped pair
    // still compiles; keep to the order given here.
    auto make = [](std::uint64_t fft, std::uint64_t history, float lo, float hi, float floor,
                   float ceil, float speed, bool log, bool grid, bool labels, Orientation dir,
                   SpectrogramColormap map) {
        SpectrogramConfig c = spectrogram_config_default();
        c.fft_size = fft;
        c.history = history;
        c.lo_hz = lo;
        c.hi_hz = hi;
        c.floor_db = floor;
        c.ceil_db = ceil;
        c.speed = speed;
        c.log_scale = log;
        c.grid = grid;
        c.labels = labels;
        c.freeze = true;
        c.direction = dir;
        c.colormap = map;
        return c;
    };
    using O = Orientation;
    using M = SpectrogramColormap;
    return {
        {"spectrogram-preset-lab",
         make(8192, 512, 20, 20000, -110, -10, 40, false, true, true, O::right, M::grayscale)},
        {"spectrogram-preset-waterfall",
         make(2048, 1024, 20, 20000, -90, -20, 60, true, true, true, O::top, M::viridis)},
        {"spectrogram-preset-ambient",
         make(4096, 2048, 20, 20000, -80, -30, 10, true, false, false, O::right, M::cover)},
        {"spectrogram-preset-low-end",
         make(8192, 512, 20, 2000, -90, -20, 30, true, true, true, O::right, M::ice)},
    };
}

// Clamps, then rounds up to a power of two: 3000 gives 4096. The upper clamp is itself a power of
// two, so the result never passes 8192.
std::size_t spectrogram_fft_size(std::uint64_t stored) {
    const auto n = std::size_t(std::clamp<std::uint64_t>(stored, 1024, 8192));
    std::size_t p = 1024;
    while (p < n) p *= 2;
    return p;
}

// Keeps the bounds at least an octave apart within 10 to 24000 Hz. The high bound is raised first,
// and the low one gives way only at the top: 15000 and 16000 become 12000 and 24000.
std::pair<float, float> spectrogram_bounds(float lo_hz, float hi_hz) {
    float lo = std::clamp(or_default(lo_hz, 20), 10.0f, 24000.0f);
    float hi = std::clamp(or_default(hi_hz, 20000), 10.0f, 24000.0f);
    hi = std::min(std::max(hi, 2 * lo), 24000.0f);
    lo = std::min(lo, hi / 2);
    return {lo, hi};
}

float effective_floor(float floor_db) {
    return std::clamp(or_default(floor_db, -90), -120.0f, -40.0f);
}

// Stays at least 6 dB above the clamped floor, so the range is never empty or reversed: with both
// at -40 the ceiling becomes -34.
float effective_ceiling(float ceil_db, float floor_db) {
    return std::max(std::clamp(or_default(ceil_db, -20), -40.0f, 0.0f),
                    effective_floor(floor_db) + 6);
}

SpectrogramSettings effective_settings(const SpectrogramConfig& c) {
    SpectrogramSettings s;
    s.fft_size = spectrogram_fft_size(c.fft_size);
    s.history = std::size_t(std::clamp<std::uint64_t>(c.history, 128, 2048));
    std::tie(s.lo, s.hi) = spectrogram_bounds(c.lo_hz, c.hi_hz);
    s.floor = effective_floor(c.floor_db);
    // Takes the stored floor, since effective_ceiling clamps it itself.
    s.ceiling = effective_ceiling(c.ceil_db, c.floor_db);
    s.speed = std::clamp(or_default(c.speed, 40), 5.0f, 120.0f);
    s.log = c.log_scale;
    return s;
}

// Logarithmic slider position: 10 Hz is 0 and 24000 Hz is 1, as 24000 / 10 = 2400. The slider
// setters below use the inverse.
float bound_position(float hz) {
    return std::clamp(std::log(std::max(hz, 10.0f) / 10) / std::log(2400.0f), 0.0f, 1.0f);
}

// The middle of the slider gives about 490 Hz. The low bound stops at half the high one instead of
// pushing it: with a high bound of 600 it gets no further than 300. NaN leaves the config as it
// is.
void set_low_bound_from_slider(SpectrogramConfig& c, float p) {
    if (std::isnan(p)) return;
    const float candidate = std::max(10 * std::pow(2400.0f, std::clamp(p, 0.0f, 1.0f)), 10.0f);
    const float limit = std::max(std::clamp(or_default(c.hi_hz, 20000), 10.0f, 24000.0f) / 2, 10.0f);
    c.lo_hz = std::min(candidate, limit);
}

void set_high_bound_from_slider(SpectrogramConfig& c, float p) {
    if (std::isnan(p)) return;
    const float candidate = 10 * std::pow(2400.0f, std::clamp(p, 0.0f, 1.0f));
    // The mirrored limit: at least twice the low bound, but capped, so a low bound of 15000 pins
    // the high one at 24000.
    const float limit = std::min(2 * std::clamp(or_default(c.lo_hz, 20), 10.0f, 24000.0f), 24000.0f);
    c.hi_hz = std::min(std::max(candidate, limit), 24000.0f);
}

// Mixes the two stops around t. With five stops, t = 0.3 gives e = 1.2, so stop 1 is mixed with a
// fifth of stop 2. At t = 1 both indexes are the last stop, so nothing is read past the end.
Rgb24 sample_colour_stops(std::span<const ColourStop> stops, float t) {
    if (stops.empty()) return 0;
    const std::size_t n = stops.size();
    const float e = float(n - 1) * unit(t);
    const std::size_t i = std::min(std::size_t(e), n - 1);
    const std::size_t j = std::min(i + 1, n - 1);
    const float f = e - float(i);
    auto channel = [f](std::uint8_t a, std::uint8_t b) {
        const float v = float(a) + (float(b) - float(a)) * f;
        return std::uint32_t(std::clamp(std::lround(v), 0L, 255L));
    };
    // Red goes into the low byte, then green, then blue; the top byte stays 0.
    return channel(stops[i].r, stops[j].r) | channel(stops[i].g, stops[j].g) << 8 |
           channel(stops[i].b, stops[j].b) << 16;
}

// Runs from the background's lightness through the middle colour at t = 0.6 to a contrasting end
// at t = 1.
Rgb24 derived_colormap_sample(design::Color background, design::Color middle, design::Color end,
                              float t) {
    constexpr float kPi = 3.14159265358979f;
    t = unit(t);
    const design::Oklch B = design::oklch_from_color(background);
    const design::Oklch M = design::oklch_from_color(middle);
    const design::Oklch E = design::oklch_from_color(end);
    // The end lies opposite the background: 0.96 on a dark one, 0.04 on a light one.
    const float l_end = B.l < 0.5f ? 0.96f : 1 - 0.96f;
    const float lo = std::min(B.l, l_end) + 0.15f;
    // Keeps the middle 0.15 away from both ends: a background of 0.2 allows 0.35 to 0.81. The
    // outer max keeps the upper limit from falling below lo, which std::clamp requires.
    const float l_mid = std::clamp(M.l, lo, std::max(std::max(B.l, l_end) - 0.15f, lo));
    float L = 0, C = 0, h = M.h;
    if (t < 0.6f) {
        const float s = t / 0.6f;
        L = B.l + (l_mid - B.l) * s;
        // Chroma starts at 0, so silence is a neutral grey of the background's lightness, without
        // its tint.
        C = M.c * s;
    } else {
        const float s = (t - 0.6f) / 0.39999998f;
        // Takes the shorter way round the hue circle: from 6.0 to 0.2 the raw difference is -5.8,
        // which becomes about +0.48.
        float d = std::fmod(E.h - M.h + kPi, 2 * kPi);
        if (d < 0) d += 2 * kPi;
        d -= kPi;
        L = l_mid + (l_end - l_mid) * s;
        C = M.c + (0.35f * E.c - M.c) * s;
        h = M.h + d * s;
    }
    const design::Color out = design::color_from_oklch(L, std::max(C, 0.0f), h, 1.0f);
    // A mixed OKLCH colour can fall outside RGB, so byte_of clamps each channel.
    return byte_of(out.r) | byte_of(out.g) << 8 | byte_of(out.b) << 16;
}

Rgb24 spectrogram_colormap_sample(SpectrogramColormap map, float t, const design::Palette& p) {
    switch (map) {
        case SpectrogramColormap::magma: return sample_colour_stops(kMagma, t);
        case SpectrogramColormap::viridis: return sample_colour_stops(kViridis, t);
        case SpectrogramColormap::ice: return sample_colour_stops(kIce, t);
        case SpectrogramColormap::grayscale: return sample_colour_stops(kGrey, t);
        case SpectrogramColormap::theme:
            // The accent serves as middle and end, so the hue stays put and only lightness and
            // chroma change.
            return derived_colormap_sample(p.bg_root, p.accent, p.accent, t);
        case SpectrogramColormap::cover:
            return derived_colormap_sample(p.bg_root, p.accent, p.highlight, t);
    }
    return 0;
}

std::vector<panel_api::SettingChoice> spectrogram_colormap_choices() {
    std::vector<panel_api::SettingChoice> out;
    // Values follow the order of this list, so moving an id changes the value it stands for.
    int v = 0;
    for (const char* id : {"spectrogram-colormap-magma", "spectrogram-colormap-viridis",
                           "spectrogram-colormap-ice", "spectrogram-colormap-grayscale",
                           "spectrogram-colormap-theme", "spectrogram-colormap-cover"})
        out.push_back({id, i18n::tr(id), v++});
    return out;
}

}  // namespace zyv::panels::spectrogram
