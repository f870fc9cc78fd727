#include "panels/composite/kind_rows.h"

#include <algorithm>
#include <cmath>

#include "panels/drawer/drawer_panel.h"
#include "panels/overlay/overlay_panel.h"

namespace zyv::panels {

namespace {

using Control = KindRow::Control;

// The row when the section admits it.
bool add_row(std::vector<KindRow>& rows, panel_kit::Section& section, KindRow row,
             const std::vector<std::string>& keywords) {
    auto texts = panel_kit::row_texts(section, row.id, keywords);
    if (!texts) return false;
    row.label = std::move(texts->label);
    row.description = std::move(texts->description);
    rows.push_back(std::move(row));
    return true;
}

// The shown percent of a fraction clamped to lo..1, as a 32-bit product.
float percent_of(float value, float lo) {
    const float v = std::isfinite(value) ? std::clamp(value, lo, 1.0f) : lo;
    return v * 100.0f;
}

template <class Panel>
std::function<void(float)> writer(Panel& panel, void (Panel::*set)(float)) {
    std::weak_ptr<panel_api::PanelView> weak = panel.weak_from_this();
    return [weak, set](float v) {
        if (!std::isfinite(v)) return;
        if (auto self = std::dynamic_pointer_cast<Panel>(weak.lock())) ((*self).*set)(v);
    };
}

}  // namespace

std::optional<std::vector<KindRow>> drawer_page(drawer::DrawerPanel& panel,
                                                const panel_kit::SettingsSearch& search) {
    using drawer::DrawerPanel;
    const auto& c = panel.config();
    auto section = panel_kit::section(search, false);
    std::vector<KindRow> rows;
    add_row(rows, section,
            {Control::choice,
             "drawer-edge",
             {},
             {},
             {"drawer-edge-top", "drawer-edge-bottom", "side-left", "side-right"},
             float(int(c.edge)),
             0,
             0,
             writer(panel, &DrawerPanel::set_edge_index)},
            {"top", "bottom", "left", "right", "side"});
    add_row(rows, section,
            {Control::choice,
             "drawer-open-on",
             {},
             {},
             {"drawer-trigger-hover", "drawer-trigger-selection"},
             float(int(c.open_on)),
             0,
             0,
             writer(panel, &DrawerPanel::set_trigger_index)},
            {"hover", "selection", "trigger"});
    if (c.open_on == drawer::DrawerTrigger::selection) {
        add_row(rows, section,
                {Control::toggle,
                 "drawer-handle",
                 {},
                 {},
                 {},
                 c.hide_handle ? 0.0f : 1.0f,
                 0,
                 0,
                 writer(panel, &DrawerPanel::set_handle_shown)},
                {"grip", "show", "hide"});
        add_row(rows, section,
                {Control::choice,
                 "drawer-answers",
                 {},
                 {},
                 {"drawer-scope-main", "drawer-scope-elsewhere"},
                 float(int(c.scope)),
                 0,
                 0,
                 writer(panel, &DrawerPanel::set_scope_index)},
                {"main", "elsewhere", "pick", "scope"});
    }
    add_row(rows, section,
            {Control::percent,
             "drawer-reveal",
             {},
             {},
             {},
             percent_of(c.reveal, 0.15f),
             0.15f * 100.0f,
             100,
             writer(panel, &DrawerPanel::set_reveal_percent)},
            {"cover", "percent", "size"});
    add_row(rows, section,
            {Control::percent,
             "drawer-dim",
             {},
             {},
             {},
             percent_of(c.dim, 0.0f),
             0,
             100,
             writer(panel, &DrawerPanel::set_dim_percent)},
            {"darken", "percent"});
    if (rows.empty()) return std::nullopt;
    return rows;
}

std::optional<std::vector<KindRow>> overlay_page(overlay::OverlayPanel& panel,
                                                 const panel_kit::SettingsSearch& search) {
    using overlay::OverlayPanel;
    auto section = panel_kit::section(search, false);
    std::vector<KindRow> rows;
    add_row(rows, section,
            {Control::percent,
             "overlay-dim",
             {},
             {},
             {},
             percent_of(panel.config().dim, 0.0f),
             0,
             100,
             writer(panel, &OverlayPanel::set_dim_percent)},
            {"darken", "percent", "scrim"});
    if (rows.empty()) return std::nullopt;
    return rows;
}

}  // namespace zyv::panels
