#pragma once
// The saved configuration of one cover panel (kind "cover art"): which
// track's picture it shows, which picture, how it sits, and the disc look
// with its spin. The chrome keys come first, then all eight own keys. The
// float setters ignore a value that is not finite.

#include <string>
#include <utility>
#include <vector>

#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "core/panel/panel_enums.h"
#include "panels/common/finite.h"

namespace zyv::panels::cover {

using core::Align;
using core::ArtPick;
using core::DiscStyle;
using core::TrackSource;

struct CoverConfig {
    core::PanelChrome chrome;
    TrackSource source = TrackSource::playing;
    ArtPick art = ArtPick::front;
    Align align = Align::left;
    bool stretch = false;
    bool spin = false;
    float spin_rpm = 10.0f;
    float spin_ramp = 2.0f;  // seconds
    DiscStyle disc_style = DiscStyle::off;
    ZYV_RECORD(CoverConfig)
};

inline CoverConfig cover_config_default() {
    return {};
}

/// Turntable, CD player, disc scan, preview.
std::vector<std::pair<std::string, CoverConfig>> cover_presets();

inline void set_spin_rpm(CoverConfig& c, float rpm) {
    set_finite(c.spin_rpm, rpm);
}
inline void set_spin_ramp(CoverConfig& c, float secs) {
    set_finite(c.spin_ramp, secs);
}

}  // namespace zyv::panels::cover
