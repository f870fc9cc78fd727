#pragma once
// What the equaliser widget draws, computed from the shared equaliser state
// on every render: the bands off flat, the strongest band, the sampled
// response and its sparkline, the spatial stage's name and the card's rows.
// Pure apart from the reader the panel hands in; UI thread.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>

#include "core/panel/panel_enums.h"
#include "services/player/player.h"

namespace zyv::panels::eq_widget {

inline constexpr std::size_t kBands = 10;
inline constexpr std::size_t kResponseSamples = 44;
/// A band whose gain magnitude is at most this counts as flat (dB).
inline constexpr float kFlatDb = 0.05f;

/// The shared equaliser and spatial state as one read.
struct EqState {
    bool enabled = false;
    std::array<float, kBands> gains{};
    bool spatial = false;
    /// 0 a loaded file (or none), 1..8 the built-in profiles.
    std::uint8_t profile_kind = 0;
    std::optional<std::string> profile_name;
};

/// Where the widget reads the equaliser: the process-wide state by default,
/// a fake in tests.
struct EqSource {
    std::function<EqState()> state;
    /// The response in dB at a frequency (0 while the equaliser is off).
    std::function<float(float hz)> response_db;
    std::function<void(bool)> set_enabled;
    std::function<void()> flatten;
    std::function<void()> open_window;
};
/// The source over the shared equaliser state; the response is taken at the
/// running output's rate through `player` when there is one.
EqSource shared_eq_source(QPointer<services::Player> player);

struct EqFigures {
    std::size_t off_flat = 0;
    /// The signed gain of the band with the largest magnitude; the lowest
    /// band wins a tie.
    float peak = 0;
};
EqFigures eq_figures(const std::array<float, kBands>& gains);

/// The 44 sample frequencies, 20 Hz to 20 kHz on a logarithmic axis.
std::array<float, kResponseSamples> response_frequencies();

/// The sparkline of `samples` in a canvas: the 0 dB line's y, the filled
/// area (a closed polygon through the middle line) and one band 1.25 px
/// thick below each segment (four corners each). Empty with fewer than two
/// samples or a canvas without area.
struct Point {
    double x = 0, y = 0;
};
struct Sparkline {
    double mid_y = 0;
    std::vector<Point> area;
    std::vector<std::array<Point, 4>> bands;
    bool empty() const { return bands.empty(); }
};
Sparkline sparkline(const std::vector<float>& samples, double left, double top, double width,
                    double height);

/// The spatial stage's name for a profile kind: the eight built-in names,
/// else the loaded response's name, else the "no response" message.
std::string spatial_label(std::uint8_t kind, const std::optional<std::string>& name);

/// The hint by the click setting; empty for "nothing".
std::string eq_hint(core::EqClick click, bool enabled);

/// One row of the hover card.
struct CardRow {
    std::string text;
    bool muted = false;
    bool operator==(const CardRow&) const = default;
};
std::vector<CardRow> eq_card_rows(const EqState& state, core::EqClick click);

/// The icon's palette role: "accent" on and shaped, "text" on and flat,
/// "text_muted" off.
std::string eq_icon_role(bool enabled, std::size_t off_flat);

}  // namespace zyv::panels::eq_widget
