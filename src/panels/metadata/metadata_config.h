#pragma once
// The saved configuration of one metadata panel (kind "metadata"): which
// track it describes, how the fields are laid out and which fields show.
// The chrome keys come first, then the ten own keys, all written always.

#include <string>
#include <utility>
#include <vector>

#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "core/panel/panel_enums.h"
#include "panels/common/finite.h"

namespace zyv::panels::metadata {

using core::Align;
using core::MetadataDisplay;
using core::MetadataSource;
using core::VAlign;

/// The keys of the catalogue's shown-by-default fields, in catalogue order.
std::vector<std::string> default_field_keys();

struct MetadataConfig {
    core::PanelChrome chrome;
    MetadataSource source = MetadataSource::playing;
    Align align = Align::left;
    VAlign valign = VAlign::middle;
    bool cover = true;
    float cover_opacity = 30.0f;  // percent; clamped only when drawn
    bool hide_empty = true;
    MetadataDisplay display = MetadataDisplay::sheet;
    bool stripes = true;
    bool row_borders = false;
    // Saved under "fields"; any text, keys the catalogue lacks show nothing.
    std::vector<std::string> shown = default_field_keys();
    ZYV_RECORD(MetadataConfig)
};

MetadataConfig metadata_config_default();

/// The built-in presets as (message id, record), in menu order.
std::vector<std::pair<std::string, MetadataConfig>> metadata_presets();

/// Ignores a value that is not finite (it would be saved as null).
inline void set_cover_opacity(MetadataConfig& c, float percent) {
    set_finite(c.cover_opacity, percent);
}

/// The layer's opacity for a stored percent: /100, clamped to 0..1.
float cover_layer_opacity(float percent);

}  // namespace zyv::panels::metadata
