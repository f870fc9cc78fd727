#pragma once
// The kind pages of the drawer and overlay panels as rows: each with its
// message id, texts, control, shown value and a setter that writes the live
// panel. Rows a running settings search does not admit are left out; a
// page without rows is none. Read anew at each call. UI thread.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "panel_kit/rows/settings_search.h"

namespace zyv::panels {

namespace drawer {
class DrawerPanel;
}
namespace overlay {
class OverlayPanel;
}

struct KindRow {
    enum class Control { choice, toggle, percent };
    Control control = Control::choice;
    std::string id;  // message id, also the element's name
    std::string label;
    std::optional<std::string> description;
    std::vector<std::string> choices;  // choices: their message ids in order
    float value = 0;                   // the choice index, 0/1, or the percent shown
    float min = 0, max = 0;            // percent sliders
    /// Writes the live panel; a value that is not finite is ignored.
    std::function<void(float)> set;
};

std::optional<std::vector<KindRow>> drawer_page(drawer::DrawerPanel& panel,
                                                const panel_kit::SettingsSearch& search);
std::optional<std::vector<KindRow>> overlay_page(overlay::OverlayPanel& panel,
                                                 const panel_kit::SettingsSearch& search);

}  // namespace zyv::panels
