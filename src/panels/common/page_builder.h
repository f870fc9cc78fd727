#pragma once
// Helpers of the chrome panels' kind pages: the words alignment rows are
// found by and the weak handle their setters reach the panel through.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "panel_api/panel_settings/setting_rows.h"
#include "panel_kit/rows/settings_search.h"

namespace zyv::panels {

/// The words the alignment rows are found by.
inline const std::vector<std::string> kAlignWords = {"left", "center", "right", "justify"};

/// A weak handle of a panel the page's setters reach back to.
template <class Panel>
std::weak_ptr<Panel> weak_panel(Panel& panel) {
    return std::static_pointer_cast<Panel>(panel.shared_from_this());
}

}  // namespace zyv::panels
