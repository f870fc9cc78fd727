#pragma once
// The saved configuration of the track info panel (kind "track info"): the
// pieces in rows, the marquee, row cycling, the output chip's colours and
// each row's size. Values are kept as stored; they are clamped where used.
// Read through a form that also knows the older `show_output` switch.

#include <optional>
#include <span>
#include <vector>

#include "base/result.h"
#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "core/panel/panel_enums.h"
#include "panel_api/arrangement/toggle_chips.h"
#include "panels/common/finite.h"

namespace zyv::panels::transport::track_info {

ZYV_SAVED_ENUM(InfoPiece, trackno, title, duration, artist, album, year, genre, quality, next,
               queued, output, favourite, rating, art, spacer, divider, break_)
ZYV_SAVED_ENUM(MarqueeMode, off, scroll, loop)

/// The keys the record and the form it is read through both have.
struct TrackInfoConfigBase {
    core::PanelChrome chrome;
    core::Align align = core::Align::left;
    MarqueeMode marquee = MarqueeMode::off;
    float marquee_speed = 30.0f;
    float marquee_delay = 2.0f;
    bool swap = false;
    float swap_secs = 4.0f;
    bool output_tint = true;
    std::vector<float> scales;
    bool operator==(const TrackInfoConfigBase&) const = default;
};

struct TrackInfoConfig : TrackInfoConfigBase {
    std::vector<InfoPiece> items{InfoPiece::trackno, InfoPiece::title, InfoPiece::duration,
                                 InfoPiece::artist,  InfoPiece::album, InfoPiece::spacer,
                                 InfoPiece::output};
    ZYV_RECORD(TrackInfoConfig)
};

/// Without `items`, the pieces follow from the older `show_output` switch.
struct TrackInfoConfigDump : TrackInfoConfigBase {
    std::optional<std::vector<InfoPiece>> items;
    bool show_output = true;
    ZYV_RECORD(TrackInfoConfigDump)
};

/// The placeable pieces (break is made by the editor's rows); spacer and
/// divider repeat within a row.
std::span<const panel_api::PieceRow<InfoPiece>> track_info_piece_table();
bool info_piece_repeats(InfoPiece piece);

/// The single-row arrangement for an alignment, with or without the chip.
std::vector<InfoPiece> track_info_default_pieces(core::Align align, bool show_output);
TrackInfoConfig track_info_default();
TrackInfoConfig track_info_config_from_dump(TrackInfoConfigDump dump);
base::Result<TrackInfoConfig> track_info_config_from_json(const core::Json& value);

struct TrackInfoPreset {
    const char* label_id;
    TrackInfoConfig config;
};
std::vector<TrackInfoPreset> track_info_presets();

/// The rows of `items` cut at breaks, empty rows kept so row numbers hold.
std::vector<std::vector<InfoPiece>> split_rows_at_breaks(const std::vector<InfoPiece>& items);
/// A row's size factor: its `scales` entry (1 when missing), within 0.5..10.5.
float row_scale(const std::vector<float>& scales, std::size_t row);
/// Sets a row's size, growing `scales` with 1s; non-finite sizes are ignored
/// (they would be written as null, which no reader takes).
void set_row_scale(std::vector<float>& scales, std::size_t row, float value);

// The clamps applied where the values are used.
float clamped_speed(const TrackInfoConfig& c);
float clamped_delay(const TrackInfoConfig& c);
float clamped_interval(const TrackInfoConfig& c);

}  // namespace zyv::panels::transport::track_info
