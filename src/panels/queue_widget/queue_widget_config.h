#pragma once
// The saved configuration of the queue widget (kind "queue widget"): whether
// a click opens the queue, and whether it always opens it in a window.

#include "base/result.h"
#include "core/json/codec.h"
#include "core/panel/chrome.h"

namespace zyv::panels::queue_widget {

struct QueueWidgetConfig {
    core::PanelChrome chrome;
    bool open_on_click = true;
    bool always_modal = false;
    ZYV_RECORD(QueueWidgetConfig)
};

inline constexpr std::string_view kQueueWidgetConfigType =
    "zyv::panels::queue_widget::QueueWidgetConfig";

base::Result<QueueWidgetConfig> queue_widget_config_from_json(const core::Json& value);

}  // namespace zyv::panels::queue_widget
