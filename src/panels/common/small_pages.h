#pragma once
// The kind pages of the output panel and the equaliser widget in the panel
// settings window, as rows (see chrome_pages.h for the row model). Each
// call reads the panel's live values; setters reach the panel through a
// weak handle. UI thread.

#include <vector>

#include "panels/common/chrome_pages.h"

namespace zyv::panels {

namespace output {
class OutputPanel;
}
namespace eq_widget {
class EqWidgetPanel;
}

std::vector<panel_api::SettingSection> output_page(output::OutputPanel& panel,
                                                   const panel_kit::SettingsSearch& search);
/// The band badge row shows only while the readout draws the icon.
std::vector<panel_api::SettingSection> eq_widget_page(eq_widget::EqWidgetPanel& panel,
                                                      const panel_kit::SettingsSearch& search);

}  // namespace zyv::panels
