#pragma once
// Helpers of the panels' kind pages: the words alignment rows are found
// by, the weak handle their setters reach the panel through, and the rows
// every page has alike.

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

/// Runs `change` on the configuration of the panel `weak` reaches, while
/// it lives.
template <class Panel, class Change>
void edit_through(const std::weak_ptr<Panel>& weak, Change change) {
    if (auto p = weak.lock()) p->edit_config(change);
}

/// A toggle row over one flag of the configuration, written through `weak`.
template <class Panel, class Config>
void flag_row(panel_api::SectionBuilder& b, const std::weak_ptr<Panel>& weak, const Config& c,
              const char* id, std::vector<std::string> words, bool Config::*field) {
    panel_api::toggle(
        b.add(panel_api::SettingRow::Kind::Toggle, id, std::move(words)), c.*field,
        [weak, field](bool on) { edit_through(weak, [&](Config& r) { r.*field = on; }); });
}

}  // namespace zyv::panels
