#pragma once
// The saved configuration of the output panel (kind "output"): how much it
// shows, whether the headline names the device, and whether a file played
// at its own rate is reported too.

#include "base/result.h"
#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "core/panel/panel_enums.h"

namespace zyv::panels::output {

struct OutputConfig {
    core::PanelChrome chrome;
    core::OutputDetail detail = core::OutputDetail::badge;
    bool device = true;
    bool source_rate = true;
    ZYV_RECORD(OutputConfig)
};

inline constexpr std::string_view kOutputConfigType = "zyv_panels::output::OutputConfig";

base::Result<OutputConfig> output_config_from_json(const core::Json& value);

}  // namespace zyv::panels::output
