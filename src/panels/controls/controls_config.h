#pragma once
// The saved configuration of the custom controls panel (kind "custom
// controls"): the buttons the user made, the strip that places them between
// spacers and dividers, and where the strip sits.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "base/result.h"
#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "core/panel/panel_enums.h"

namespace zyv::panels::controls {

/// One look of a button for one case of the state it follows; empty texts
/// are unset.
struct ButtonCase {
    std::string when;
    std::string icon;
    std::string color;
    std::string tip;
    ZYV_RECORD(ButtonCase)
};

struct CustomButton {
    std::uint64_t id = 0;
    std::string action;  // a keymap id; empty runs nothing
    std::string state;   // a followed state's key; empty follows nothing
    std::vector<ButtonCase> cases;
    ZYV_RECORD(CustomButton)
};

ZYV_SAVED_ENUM(WellPiece, spacer, divider)

/// A strip entry: a button by its id, or a spacer or divider. Stored
/// untagged: the id as a JSON number, a piece by its name.
using WellItem = std::variant<std::uint64_t, WellPiece>;
struct WellItemCodec {
    static base::Result<WellItem> read(core::JsonIn in);
    static base::Result<core::Json> write(const WellItem& value, core::Sink sink);
};

struct ControlsConfig {
    core::PanelChrome chrome;
    std::vector<CustomButton> buttons;
    std::vector<WellItem> items;
    core::Align align = core::Align::center;
    ZYV_RECORD(ControlsConfig)
};

inline constexpr std::string_view kControlsConfigType = "zyv::panels::controls::ControlsConfig";

base::Result<ControlsConfig> controls_config_from_json(const core::Json& value);

}  // namespace zyv::panels::controls
