#pragma once
// The saved configuration of the transport panel (kind "playback"): which
// buttons stand in its row and in which order, where the row sits, the play
// button's fill and what the Random button draws. Read through a form that
// also knows the older per-button switches; written in the current form only.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/result.h"
#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "core/panel/panel_enums.h"
#include "panel_api/arrangement/toggle_chips.h"

namespace zyv::panels::transport::playback {

ZYV_SAVED_ENUM(PlaybackItem, prev, seekback, play, seekforward, next, stop, volume, repeat, shuffle,
               continue_, crossfade, random, stopafter, abrepeat, favourite, rating, spacer,
               divider)
ZYV_SAVED_ENUM(PlayHighlight, circle, square, none)
ZYV_SAVED_ENUM(RandomMode, random, similar)

using core::Align;

struct TransportConfig {
    core::PanelChrome chrome;
    std::vector<PlaybackItem> items{
        PlaybackItem::prev, PlaybackItem::seekback, PlaybackItem::play,   PlaybackItem::seekforward,
        PlaybackItem::next, PlaybackItem::repeat,   PlaybackItem::shuffle};
    RandomMode random_mode = RandomMode::random;
    Align align = Align::left;
    PlayHighlight play_highlight = PlayHighlight::circle;
    ZYV_RECORD(TransportConfig)
};

/// The read form: the current keys, `items` possibly absent, and the older
/// per-button switches.
struct TransportConfigDump {
    core::PanelChrome chrome;
    Align align = Align::left;
    PlayHighlight play_highlight = PlayHighlight::circle;
    std::optional<std::vector<PlaybackItem>> items;
    RandomMode random_mode = RandomMode::random;
    bool prev = true, play = true, next = true, seek = true, repeat = true, shuffle = true;
    bool stop = false, random = false;
    ZYV_RECORD(TransportConfigDump)
};

/// All eighteen buttons in their canonical order.
std::span<const panel_api::PieceRow<PlaybackItem>> transport_piece_table();
bool repeatable(PlaybackItem item);

TransportConfig transport_default();
TransportConfig transport_config_from_dump(TransportConfigDump dump);
/// Reads a stored object; the error text of the read form on failure.
base::Result<TransportConfig> transport_config_from_json(const core::Json& value);

struct TransportPreset {
    const char* label_id;
    TransportConfig config;
};
std::vector<TransportPreset> transport_presets();

}  // namespace zyv::panels::transport::playback
