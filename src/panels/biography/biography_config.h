#pragma once
// The saved configuration of one biography panel (kind "biography"): which
// track's artist it shows and how the sheet is dressed. The chrome keys come
// first, then the 21 own keys in writing order. The float setters ignore a
// value that is not finite, which would be saved as null.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "core/panel/panel_enums.h"
#include "panels/common/finite.h"

namespace zyv::panels::biography {

using core::TrackSource;
using ArtistNameSource = core::NameSource;

struct BiographyConfig {
    core::PanelChrome chrome;
    TrackSource source = TrackSource::playing;
    ArtistNameSource name_source = ArtistNameSource::artist;
    bool portrait = true;
    bool header_aspect = true;
    bool header_fill = false;
    bool header_blur = true;
    float header_height = 200.0f;  // px
    bool header_overlay = true;
    bool header_banner = false;
    bool header_fanart = true;
    bool cycle = true;
    std::uint64_t cycle_secs = 10;
    bool background = false;
    float background_opacity = 40.0f;  // percent
    bool profile = true;
    bool flag = true;
    bool stats = true;
    bool tags = true;
    bool top_tracks = true;
    std::uint64_t top_tracks_count = 5;
    bool similar = true;
    ZYV_RECORD(BiographyConfig)
};

/// The built-in presets as (message id, record), in menu order.
std::vector<std::pair<std::string, BiographyConfig>> biography_presets();

inline void set_header_height(BiographyConfig& c, float px) {
    set_finite(c.header_height, px);
}
inline void set_background_opacity(BiographyConfig& c, float percent) {
    set_finite(c.background_opacity, percent);
}

/// The header-height input's text: trimmed and read by the kit's decimal
/// parser ("nan" and other non-numbers refused), clamped to 40..4000 px.
std::optional<float> parse_header_height(std::string_view text);

/// The header band as drawn: the stored height clamped to 40..4000 px.
float drawn_header_height(float stored);

}  // namespace zyv::panels::biography
