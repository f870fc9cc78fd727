#pragma once
// The saved configuration of one album shelf (kind "art view"): the query it
// follows, the shelf's orientation and tracking, the dimming of covers that
// do not play, and the look of the covers on the shelf. The chrome keys come
// first, then the own keys in writing order; `center` is written only when
// it is not 0. The float setters ignore a value that is not finite.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "core/panel/panel_enums.h"
#include "panels/common/finite.h"
#include "panels/common/letter_rail.h"
#include "panels/common/playing_focus.h"

namespace zyv::panels::art {

using core::DiscStyle;
using core::LabelPos;
using core::LetterSide;
using core::QuerySource;

struct ArtConfig : PlayingFocus, LetterRail {
    core::PanelChrome chrome;
    std::string query;
    bool search = false;
    QuerySource query_source = QuerySource::global;
    bool vertical = false;
    bool fill = false;
    float rounding = 0.0f;  // percent of half a side
    bool reflection = true;
    bool shadow = false;
    bool glow = false;
    DiscStyle disc_style = DiscStyle::off;
    bool perspective = true;
    float tilt = 55.0f;     // degrees
    float spacing = 56.0f;  // percent of a cover
    float stride = 30.0f;   // percent of a cover
    std::uint8_t visible = 5;
    float recede = 20.0f;  // percent
    LabelPos label = LabelPos::center;
    std::uint64_t center = 0;
    ZYV_RECORD(ArtConfig)
};

inline ArtConfig art_config_default() {
    return {};
}

/// Gallery, spotlight, browse, jukebox: (message id, configuration).
std::vector<std::pair<std::string, ArtConfig>> art_presets();

}  // namespace zyv::panels::art
