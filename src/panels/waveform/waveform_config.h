#pragma once
// The saved configuration of the waveform panel (kind "waveform"): the bars'
// shape and colours, the overlays, and what a live stream draws. The chrome
// keys come first, then the 17 own keys in writing order. Values are kept as
// read; the painter and the sliders clamp where they use them. Also the
// kind's built-in presets and how the colour texts turn into the painter's
// four colours. Pure; any thread.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "core/panel/panel_enums.h"
#include "design/palette.h"
#include "panels/common/finite.h"

namespace zyv::panels::waveform {

using core::GradientMode;
using core::LiveMode;

/// The motion shape a new panel draws for a live stream.
inline constexpr std::string_view kDefaultMotion =
    "0.5 * sin(6.28 * x - 1.2 * t) + 0.25 * sin(12.6 * x + 0.7 * t)";

struct WaveformConfig {
    core::PanelChrome chrome;
    float bar_width = 3.0f;  // px; drawn clamped to 1..45
    float bar_gap = 2.0f;    // px; drawn clamped to 0..32, 0 merges the bars
    bool outline = false;
    bool loudness = false;
    bool shade_played = true;
    bool split_bars = false;
    std::string played_bars = "accent";        // hex or palette token name
    std::string unplayed_bars = "text_faint";  // hex or palette token name
    GradientMode gradient = GradientMode::off;
    std::string gradient_lo = "#22aa44";  // hex only
    std::string gradient_hi = "#dd3322";  // hex only
    bool split_channels = false;
    bool scrobble_marker = false;
    bool bookmarks = true;
    float live_secs = 8.0f;  // used clamped to 2..30, NaN as 8
    LiveMode live = LiveMode::motion;
    std::string live_motion = std::string(kDefaultMotion);
    ZYV_RECORD(WaveformConfig)
};

WaveformConfig waveform_config_default();
/// The five presets as (message id, record), in menu order.
std::vector<std::pair<std::string, WaveformConfig>> waveform_builtin_presets();

inline void set_bar_width(WaveformConfig& c, float px) {
    set_finite(c.bar_width, px);
}
inline void set_bar_gap(WaveformConfig& c, float px) {
    set_finite(c.bar_gap, px);
}
inline void set_live_secs(WaveformConfig& c, float s) {
    set_finite(c.live_secs, s);
}

/// The live window in use: `live_secs` clamped to 2..30, 8 for NaN.
float live_window(float live_secs);

/// The palette token whose name equals the trimmed text, exactly.
std::optional<design::TokenGetter> palette_token_by_name(std::string_view text);
/// A hex text's colour (opaque), else the named token's colour in
/// `palette`, else `fallback`'s, else the accent.
design::Color resolve_waveform_colour(std::string_view text, std::string_view fallback,
                                      const design::Palette& palette);

/// The four colours of a paint: envelope and band behind the playhead, and
/// ahead of it. `palette` gives the colours as the accessors read them;
/// the bar colours' token names are read in `stored`, the same palette as
/// stored, without translucency.
struct WaveScheme {
    design::Color played_envelope, played_band, unplayed_envelope, unplayed_band;
};
WaveScheme waveform_scheme(const WaveformConfig& config, const design::Palette& palette,
                           const design::Palette& stored);
inline WaveScheme waveform_scheme(const WaveformConfig& config, const design::Palette& palette) {
    return waveform_scheme(config, palette, palette);
}

}  // namespace zyv::panels::waveform
