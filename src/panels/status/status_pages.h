#pragma once
// The kind pages of the status panel and the statistics widget in the panel
// settings window, as rows read from the panel's live values; the search
// leaves out rows that match neither label, description nor keywords. UI
// thread.

#include <vector>

#include "panels/common/chrome_pages.h"

namespace zyv::panels {

namespace status {
class StatusPanel;
}
namespace stats_widget {
class StatsWidgetPanel;
}

/// The alignment row and the readouts editor ("status-items").
std::vector<panel_api::SettingSection> status_page(status::StatusPanel& panel,
                                                   const panel_kit::SettingsSearch& search);
/// The Readout section (range, number, change) and the Click section.
std::vector<panel_api::SettingSection> stats_widget_page(stats_widget::StatsWidgetPanel& panel,
                                                         const panel_kit::SettingsSearch& search);

}  // namespace zyv::panels
