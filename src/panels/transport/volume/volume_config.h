#pragma once
// The saved configuration of the volume panel (kind "volume"): its pieces
// left to right, where the row sits, a stretching slider and a decibel
// readout. Read through a form that also knows the older icon, slider and
// percent switches.

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "base/result.h"
#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "core/panel/panel_enums.h"
#include "panel_api/arrangement/toggle_chips.h"

namespace zyv::panels::transport::volume {

ZYV_SAVED_ENUM(VolumeItem, icon, slider, percent, spacer)
ZYV_SAVED_ENUM(Placement, left, right, hidden)

struct VolumeConfig {
    core::PanelChrome chrome;
    std::vector<VolumeItem> items{VolumeItem::icon, VolumeItem::slider, VolumeItem::percent};
    core::Align align = core::Align::left;
    bool stretch = false;
    bool percent_db = false;
    ZYV_RECORD(VolumeConfig)
};

/// The older `icon` and `percent` values: a boolean or a placement (its
/// name, a one-key object, or its index 0–2).
using PieceDump = std::variant<bool, Placement>;
struct PieceDumpCodec {
    static base::Result<PieceDump> read(core::JsonIn in);
    static base::Result<core::Json> write(const PieceDump& value, core::Sink sink);
};

struct VolumeConfigDump {
    core::PanelChrome chrome;
    core::Align align = core::Align::left;
    bool stretch = false;
    bool percent_db = false;
    std::optional<std::vector<VolumeItem>> items;
    bool icon_only = false;
    PieceDump icon = true;
    bool slider = true;
    PieceDump percent = true;
    ZYV_RECORD(VolumeConfigDump)
};

/// The four placeable pieces in their canonical order; only the spacer
/// repeats.
std::span<const panel_api::PieceRow<VolumeItem>> volume_piece_table();

VolumeConfig volume_default();
VolumeConfig volume_config_from_dump(VolumeConfigDump dump);
base::Result<VolumeConfig> volume_config_from_json(const core::Json& value);

struct VolumePreset {
    const char* label_id;
    VolumeConfig config;
};
std::vector<VolumePreset> volume_presets();

}  // namespace zyv::panels::transport::volume
