#pragma once
// The saved configuration of the health widget (kind "health widget"): which
// of the five core tags a track must carry to count as complete, whether the
// percentage is drawn and whether a click opens the library health window.

#include <array>
#include <cstdint>
#include <string_view>

#include "base/result.h"
#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "library/health/health_report.h"

namespace zyv::panels::health_widget {

/// The counted tags; a plain record (no chrome), read from an object or from
/// an array of up to five booleans. The order is the tag's bit in the
/// report's masks.
struct CountedChecks {
    bool title = true;
    bool artist = true;
    bool album = true;
    bool genre = true;
    bool year = true;
    ZYV_RECORD(CountedChecks)
};

struct HealthWidgetConfig {
    core::PanelChrome chrome;
    CountedChecks checks;
    bool show_percent = true;
    bool open_on_click = true;
    ZYV_RECORD(HealthWidgetConfig)
};

inline constexpr std::string_view kHealthWidgetConfigType =
    "zyv_panels::health_widget::HealthWidgetConfig";

base::Result<HealthWidgetConfig> health_widget_config_from_json(const core::Json& value);

/// The five checks by tag index.
std::array<bool, library::kHealthFacts> check_switches(const CountedChecks& checks);
/// Flips the check of tag `index` (0–4); other indexes change nothing.
void toggle_check(CountedChecks& checks, std::size_t index);
/// The label message of tag `index`.
const char* tag_label_id(std::size_t index);

}  // namespace zyv::panels::health_widget
