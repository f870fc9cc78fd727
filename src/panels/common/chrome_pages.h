#pragma once
// The kind pages of the chrome panels in the panel settings window, as
// settings rows: the queue widget's Click section, the health widget's three
// sections, the window controls' page and the custom controls' Layout page.
// Builders keep nothing: each call reads the panel's live values, and the
// settings search leaves out rows that match neither label, description nor
// keywords (a section left without rows is not shown; a page left without
// sections is nothing). UI thread.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "panel_api/panel_settings/setting_rows.h"
#include "panel_kit/rows/settings_search.h"

namespace zyv::panels {

namespace controls {
class ControlsPanel;
}
namespace health_widget {
class HealthWidgetPanel;
}
namespace queue_widget {
class QueueWidgetPanel;
}
namespace window_controls {
class WindowControlsPanel;
}

std::vector<panel_api::SettingSection> queue_widget_page(queue_widget::QueueWidgetPanel& panel,
                                                         const panel_kit::SettingsSearch& search);
std::vector<panel_api::SettingSection> window_controls_page(
    window_controls::WindowControlsPanel& panel, const panel_kit::SettingsSearch& search);
/// The custom controls' page: the Buttons editor, the alignment and the
/// Layout well.
std::vector<panel_api::SettingSection> controls_page(controls::ControlsPanel& panel,
                                                     const panel_kit::SettingsSearch& search);
/// The health widget's Counted Tags, Readout and Click sections.
std::vector<panel_api::SettingSection> health_widget_page(health_widget::HealthWidgetPanel& panel,
                                                          const panel_kit::SettingsSearch& search);

}  // namespace zyv::panels
