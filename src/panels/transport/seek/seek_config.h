#pragma once
// The saved configuration of the seek strip (kind "seek"): the pieces in
// rows, the line's look and the station lead-in's look. Read through a form
// that also knows the older `timings` switch; nothing is clamped here, the
// painters clamp when they draw.

#include <optional>
#include <span>
#include <vector>

#include "base/result.h"
#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "panel_api/arrangement/toggle_chips.h"
#include "panels/common/finite.h"

namespace zyv::panels::transport::seek {

ZYV_SAVED_ENUM(SeekItem, elapsed, strip, ending, duration, spacer, divider, break_)
ZYV_SAVED_ENUM(LeadIn, dashed, faint, hidden)

/// The keys the record and the form it is read through both have.
struct SeekConfigBase {
    core::PanelChrome chrome;
    float thickness = 6.0f;
    float rounding = 0.0f;
    float playhead_width = 2.0f;
    float playhead_max = 0.0f;
    float live_dash_len = 4.0f;
    bool show_total = false;
    bool scrobble_marker = false;
    bool bookmarks = true;
    bool playhead = true;
    bool playhead_full = true;
    bool live_sweep = false;
    LeadIn live_lead_in = LeadIn::dashed;
    bool operator==(const SeekConfigBase&) const = default;
};

struct SeekConfig : SeekConfigBase {
    std::vector<SeekItem> items{SeekItem::elapsed, SeekItem::strip, SeekItem::ending};
    ZYV_RECORD(SeekConfig)
};

/// Without `items`, the pieces follow from the older `timings` switch.
struct SeekConfigDump : SeekConfigBase {
    std::optional<std::vector<SeekItem>> items;
    bool timings = true;
    ZYV_RECORD(SeekConfigDump)
};

/// The six placeable pieces (break is made by the editor's rows).
std::span<const panel_api::PieceRow<SeekItem>> seek_piece_table();

SeekConfig seek_config_default();
SeekConfig seek_config_from_dump(SeekConfigDump dump);
base::Result<SeekConfig> seek_config_from_json(const core::Json& value);

struct SeekPreset {
    const char* label_id;
    SeekConfig config;
};
std::vector<SeekPreset> seek_presets();

/// "Show Timings": hides or shows elapsed and ending with a remembered list.
void toggle_timing_pieces(std::vector<SeekItem>& items,
                          std::optional<std::vector<SeekItem>>& remembered);
bool holds_timing(const std::vector<SeekItem>& items);

/// The rows of `items` cut at breaks, empty rows left out.
std::vector<std::vector<SeekItem>> seek_piece_rows(const std::vector<SeekItem>& items);

}  // namespace zyv::panels::transport::seek
