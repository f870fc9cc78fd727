/*
 * Builds the drawer and overlay settings pages from the panels' current config. Each row pairs a
 * value read at build time with a setter that holds the panel weakly, and small helpers then fill
 * in the choices or the slider range on the row just added. The panels' behavior_sections wrap the
 * finished rows as an untitled section.
 */
#include "panels/composite/kind_rows.h"

#include <algorithm>
#include <cmath>

#include "i18n/messages.h"
#include "panels/drawer/drawer_panel.h"
#include "panels/overlay/overlay_panel.h"

namespace zyv::panels {

namespace {

using panel_api::SettingRow;
using Kind = SettingRow::Kind;

// The shown percent of a fraction clamped to lo..1, as a 32-bit product.
float percent_of(float value, float lo) {
    // Clamping would let NaN through, so a value that isn't finite is replaced by the lower bound.
    // With lo at 0.15, 0.4 shows as 40 and 0.05 as 15.
    const float v = std::isfinite(value) ? std::clamp(value, lo, 1.0f) : lo;
    return v * 100.0f;
}

template <class Panel>
std::function<void(float)> writer(Panel& panel, void (Panel::*set)(float)) {
    // The weak handle lets a row outlive its panel; a write is then skipped. The panel must
    // already be owned by a shared_ptr, or the handle is empty and no write lands.
    std::weak_ptr<panel_api::PanelView> weak = panel.weak_from_this();
    return [weak, set](float v) {
        if (!std::isfinite(v)) return;
        if (auto self = std::dynamic_pointer_cast<Panel>(weak.lock())) ((*self).*set)(v);
    };
}

// A choice whose options are message ids, valued by their index.
void choices(SettingRow* row, std::vector<std::string> ids) {
    // A row the search leaves out comes back as null, so the helpers accept null.
    if (!row) return;
    for (std::size_t i = 0; i < ids.size(); ++i)
        row->choices.push_back({ids[i], i18n::tr(ids[i]), int(i)});
}

// A percent slider from `min`.
void percent(SettingRow* row, float min) {
    if (!row) return;
    row->min = min;
    row->max = 100;
    row->unit = "%";
}

std::optional<std::vector<SettingRow>> rows_of(panel_api::SectionBuilder& section) {
    auto built = section.finish();
    if (!built) return std::nullopt;
    return std::move(built->rows);
}

}  // namespace

std::optional<std::vector<SettingRow>> drawer_page(drawer::DrawerPanel& panel,
                                                   const panel_kit::SettingsSearch& search) {
    using drawer::DrawerPanel;
    const auto& c = panel.config();
    panel_api::SectionBuilder section(search, "", "");
    // The shown value is the enum's number and a choice's value is its index, so the option ids
    // must stand in the enum's order.
    choices(section.add(Kind::Choice, "drawer-edge", {"top", "bottom", "left", "right", "side"},
                        float(int(c.edge)), writer(panel, &DrawerPanel::set_edge_index)),
            {"drawer-edge-top", "drawer-edge-bottom", "side-left", "side-right"});
    choices(section.add(Kind::Choice, "drawer-open-on", {"hover", "selection", "trigger"},
                        float(int(c.open_on)), writer(panel, &DrawerPanel::set_trigger_index)),
            {"drawer-trigger-hover", "drawer-trigger-selection"});
    // The handle and scope rows exist only while the drawer opens on selection, so the page has to
    // be built again after that choice changes.
    if (c.open_on == drawer::DrawerTrigger::selection) {
        section.add(Kind::Toggle, "drawer-handle", {"grip", "show", "hide"},
                    c.hide_handle ? 0.0f : 1.0f, writer(panel, &DrawerPanel::set_handle_shown));
        choices(section.add(Kind::Choice, "drawer-answers", {"main", "elsewhere", "pick", "scope"},
                            float(int(c.scope)), writer(panel, &DrawerPanel::set_scope_index)),
                {"drawer-scope-main", "drawer-scope-elsewhere"});
    }
    // The minimum is the same float product percent_of makes for its lower bound, so a reveal at
    // the floor sits exactly on the slider's end.
    percent(
        section.add(Kind::Slider, "drawer-reveal", {"cover", "percent", "size"},
                    percent_of(c.reveal, 0.15f), writer(panel, &DrawerPanel::set_reveal_percent)),
        0.15f * 100.0f);
    percent(section.add(Kind::Slider, "drawer-dim", {"darken", "percent"}, percent_of(c.dim, 0.0f),
                        writer(panel, &DrawerPanel::set_dim_percent)),
            0);
    return rows_of(section);
}

std::optional<std::vector<SettingRow>> overlay_page(overlay::OverlayPanel& panel,
                                                    const panel_kit::SettingsSearch& search) {
    using overlay::OverlayPanel;
    panel_api::SectionBuilder section(search, "", "");
    percent(section.add(Kind::Slider, "overlay-dim", {"darken", "percent", "scrim"},
                        percent_of(panel.config().dim, 0.0f),
                        writer(panel, &OverlayPanel::set_dim_percent)),
            0);
    return rows_of(section);
}

namespace drawer {
std::vector<panel_api::SettingSection> DrawerPanel::behavior_sections(
    const panel_kit::SettingsSearch& search) {
    return panel_api::untitled_section(drawer_page(*this, search));
}
}  // namespace drawer

namespace overlay {
std::vector<panel_api::SettingSection> OverlayPanel::behavior_sections(
    const panel_kit::SettingsSearch& search) {
    return panel_api::untitled_section(overlay_page(*this, search));
}
}  // namespace overlay

}  // namespace zyv::panels
