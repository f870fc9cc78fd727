/*
 * Turns the process-wide equaliser into callbacks and turns one EqState read into what is drawn.
 * shared_eq_source is the link to the services; the other functions work from their arguments
 * alone, plus the current language where they return translated text. eq_figures supplies the
 * count and peak that the hover card, the icon's role and the badge are based on. eq_card_rows
 * gathers the shape, spatial and hint texts into the card's rows.
 */
#include "panels/eq_widget/eq_figures.h"

#include <algorithm>
#include <cmath>

#include "i18n/messages.h"
#include "panel_api/openers/app_callbacks.h"
#include "services/player/eq_control.h"
#include "services/player/player_types.h"

namespace zyv::panels::eq_widget {

// The player is held through a QPointer, so the source may outlive it: once the player is
// destroyed, response_db falls back to the shared equaliser.
EqSource shared_eq_source(QPointer<services::Player> player) {
    EqSource s;
    s.state = [] {
        EqState st;
        st.enabled = services::eq_enabled();
        for (std::size_t b = 0; b < kBands; ++b) st.gains[b] = services::eq_band_gain(b);
        st.spatial = services::convolver_enabled();
        st.profile_kind = std::uint8_t(services::virtualizer_profile_kind());
        st.profile_name = services::virtualizer_profile_name();
        return st;
    };
    // Without a player the response is taken at the engine's default rate.
    s.response_db = [player](float hz) {
        if (player) return player->eq_response_db(hz).second;
        auto eq = services::eq_shared();
        return eq->enabled() ? eq->response_db(48000, hz) : 0.0f;
    };
    s.set_enabled = [](bool on) { services::set_eq_enabled(on); };
    s.flatten = [] { services::flatten_eq(); };
    s.open_window = [] { panel_api::open_equalizer_window(); };
    return s;
}

EqFigures eq_figures(const std::array<float, kBands>& gains) {
    EqFigures f;
    // Lies below any magnitude, so the first finite gain is taken even when it is 0. The strict
    // comparison keeps the earlier band on a tie: gains of 0, -4 and 4 give a count of 2 and a
    // peak of -4.
    float best = -1;
    for (float g : gains) {
        // A NaN or infinite gain counts for neither figure; if no gain is finite, both stay 0.
        if (!std::isfinite(g)) continue;
        if (std::abs(g) > kFlatDb) ++f.off_flat;
        if (std::abs(g) > best) {
            best = std::abs(g);
            f.peak = g;
        }
    }
    return f;
}

std::array<float, kResponseSamples> response_frequencies() {
    std::array<float, kResponseSamples> out{};
    const double lo = std::log10(20.0), hi = std::log10(20000.0);
    // Equal steps in the exponent give equal ratios: each frequency is about 1.17 times the one
    // before, from 20 Hz at index 0 to 20 kHz at index 43.
    for (std::size_t i = 0; i < kResponseSamples; ++i)
        out[i] = float(std::pow(10.0, lo + (hi - lo) * double(i) / double(kResponseSamples - 1)));
    return out;
}

Sparkline sparkline(const std::vector<float>& samples, double left, double top, double width,
                    double height) {
    Sparkline s;
    // Set before the early return, so an empty sparkline still carries the middle line's y.
    s.mid_y = top + height * 0.5;
    // At least two samples are needed because x divides by n - 1. The negated comparisons also
    // turn away a NaN size.
    if (samples.size() < 2 || !(width > 0) || !(height > 0)) return s;
    const std::size_t n = samples.size();
    std::vector<Point> pts(n);
    for (std::size_t i = 0; i < n; ++i) {
        // std::clamp would pass a NaN through to the point, so such a sample is drawn at 0 dB.
        const float v = std::isfinite(samples[i]) ? samples[i] : 0.0f;
        // y grows downwards and the height spans 24 dB, with +12 dB at the top and -12 dB at the
        // bottom; values beyond are held at the edge. In a canvas 16 high, +6 dB gives -0.25 + 0.5
        // = 0.25, so y is 4.
        pts[i] = {left + width * double(i) / double(n - 1),
                  top + height * std::clamp(double(v) / -24.0 + 0.5, 0.0, 1.0)};
    }
    // The two extra points put both ends of the polygon on the 0 dB line, so boosts fill above it
    // and cuts below.
    s.area.reserve(n + 2);
    s.area.push_back({pts.front().x, s.mid_y});
    s.area.insert(s.area.end(), pts.begin(), pts.end());
    s.area.push_back({pts.back().x, s.mid_y});
    constexpr double kThick = 1.25;
    s.bands.reserve(n - 1);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const Point a = pts[i], b = pts[i + 1];
        s.bands.push_back({a, b, Point{b.x, b.y + kThick}, Point{a.x, a.y + kThick}});
    }
    return s;
}

std::string spatial_label(std::uint8_t kind, const std::optional<std::string>& name) {
    // Product names, shown as they are in every language.
    static constexpr const char* kBuiltIn[] = {
        "Dolby Atmos",    "Sennheiser GSX", "DTS Headphone:X", "Creative CMSS-3D",
        "Sound BlasterX", "Razer Surround", "Windows Sonic",   "Dolby Headphone",
    };
    // Kinds start at 1 and the table at 0. A built-in kind ignores the name; 0 and kinds above 8
    // use it.
    if (kind >= 1 && kind <= 8) return kBuiltIn[kind - 1];
    if (name) return *name;
    return i18n::tr("eq-convolver-no-file");
}

std::string eq_hint(core::EqClick click, bool enabled) {
    switch (click) {
        case core::EqClick::open: return i18n::tr("eq-hint-open");
        case core::EqClick::toggle: return i18n::tr(enabled ? "eq-hint-off" : "eq-hint-on");
        case core::EqClick::nothing: break;
    }
    return {};
}

std::vector<CardRow> eq_card_rows(const EqState& state, core::EqClick click) {
    std::vector<CardRow> rows;
    rows.push_back({i18n::tr(state.enabled ? "eq-status-on" : "eq-status-off"), false});
    const EqFigures f = eq_figures(state.gains);
    if (f.off_flat > 0)
        rows.push_back({i18n::tr("eq-shape-active", {{"count", std::int64_t(f.off_flat)},
                                                     {"peak", services::format_signed_db(f.peak)}}),
                        true});
    else
        rows.push_back({i18n::tr("eq-shape-flat"), true});
    if (state.spatial) {
        rows.push_back({i18n::tr("eq-spatial-on"), false});
        rows.push_back({spatial_label(state.profile_kind, state.profile_name), true});
    }
    // An empty hint adds no row, so the card never ends in a blank line.
    if (auto hint = eq_hint(click, state.enabled); !hint.empty()) rows.push_back({hint, true});
    return rows;
}

std::string eq_icon_role(bool enabled, std::size_t off_flat) {
    // Being off outranks the shape: shaped gains still give the muted role while the equaliser is
    // off.
    if (!enabled) return "text_muted";
    return off_flat > 0 ? "accent" : "text";
}

}  // namespace zyv::panels::eq_widget
