#pragma once
// The kind pages of the chrome panels in the panel settings window, as
// rows: the queue widget's Click section, the health widget's three
// sections, the window controls' page and the custom controls' Layout page.
// Builders keep nothing: each call reads the panel's live values, and the
// settings search leaves out rows that match neither label, description nor
// keywords (a section left without rows is not shown; a page left without
// sections is nothing). UI thread.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "panel_api/arrangement/arrange_editor.h"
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

struct PageRow {
    enum class Kind : std::uint8_t { toggle, choice, align, chips };
    Kind kind = Kind::toggle;
    std::string id;  // message id, also the element's name
    std::string label;
    std::optional<std::string> description;
    int value = 0;  // toggles 0 or 1; choices and alignment the index
    std::function<void(int)> set;
    /// The chip editor's element id.
    std::string editor;
    /// A chips row's arrangement editor: the chips that exist, the rows in
    /// use, the row limit and the handler that stores new rows in the panel.
    std::vector<panel_api::ArrangeChip> catalogue;
    panel_api::ArrangeRows arrangement;
    std::optional<std::size_t> row_limit;
    panel_api::ArrangeHandler set_arrangement;
};

struct PageSection {
    std::string title_id;
    std::string title;
    std::string icon;
    std::vector<PageRow> rows;
};

std::vector<PageSection> queue_widget_page(queue_widget::QueueWidgetPanel& panel,
                                           const panel_kit::SettingsSearch& search);
std::vector<PageSection> window_controls_page(window_controls::WindowControlsPanel& panel,
                                              const panel_kit::SettingsSearch& search);
/// The custom controls' page: the Buttons editor, the alignment and the
/// Layout well.
std::vector<PageSection> controls_page(controls::ControlsPanel& panel,
                                       const panel_kit::SettingsSearch& search);
/// The health widget's Counted Tags, Readout and Click sections.
std::vector<PageSection> health_widget_page(health_widget::HealthWidgetPanel& panel,
                                            const panel_kit::SettingsSearch& search);

}  // namespace zyv::panels
