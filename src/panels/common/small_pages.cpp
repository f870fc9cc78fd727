/*
 * Builds the settings rows of two small panels, each row pairing a value read from the panel's
 * configuration now with a setter that writes a change back. Choices and toggles both travel as
 * ints: a choice as its enumerator's number, a toggle as zero or non-zero. The panels' own
 * `behavior_sections` forward to these builders.
 */
#include "panels/common/small_pages.h"

#include <algorithm>

#include "panels/common/page_builder.h"
#include "panels/eq_widget/eq_widget_panel.h"
#include "panels/output/output_panel.h"

namespace zyv::panels {

using Kind = panel_api::SettingRow::Kind;

std::vector<panel_api::SettingSection> output_page(output::OutputPanel& panel,
                                                   const panel_kit::SettingsSearch& search) {
    std::vector<panel_api::SettingSection> out;
    // The setters capture this handle and not `panel` or `config`, since a row may be used after
    // its panel is gone; `lock` then gives nothing and the change is dropped.
    auto weak = weak_panel(panel);
    const auto& config = panel.config();
    panel_api::SectionBuilder page(search, "", "");
    // The numbers beside the labels must match the values of `core::OutputDetail`, because the
    // current choice is found by `int(config.detail)` and cast back on a change.
    panel_api::choice(
        page.add(Kind::Choice, "output-detail-label", {"badge", "compact", "expanded"}),
        {{"output-detail-badge", 0}, {"output-detail-compact", 1}, {"output-detail-expanded", 2}},
        int(config.detail), [weak](int v) {
            // Clamped before the cast so that the panel gets one of the three listed values: 5
            // becomes 2 and -1 becomes 0.
            if (auto p = weak.lock()) p->set_detail(core::OutputDetail(std::clamp(v, 0, 2)));
        });
    page.add(Kind::Toggle, "output-device-name", {"headline", "device"}, config.device,
             [weak](int v) {
                 if (auto p = weak.lock()) p->set_device(v != 0);
             });
    page.add(Kind::Toggle, "output-file-rate", {"rate", "resample", "conversion"},
             config.source_rate, [weak](int v) {
                 if (auto p = weak.lock()) p->set_source_rate(v != 0);
             });
    page.into(out);
    return out;
}

std::vector<panel_api::SettingSection> eq_widget_page(eq_widget::EqWidgetPanel& panel,
                                                      const panel_kit::SettingsSearch& search) {
    std::vector<panel_api::SettingSection> out;
    auto weak = weak_panel(panel);
    const auto& config = panel.config();
    panel_api::SectionBuilder widget(search, "eq-widget-section", "icons/audio-lines.svg");
    panel_api::choice(
        widget.add(Kind::Choice, "eq-click-section", {"open", "toggle", "curve"}),
        {{"eq-click-open", 0}, {"eq-click-toggle", 1}, {"eq-click-nothing", 2}},
        int(config.click), [weak](int v) {
            if (auto p = weak.lock()) p->set_click(core::EqClick(std::clamp(v, 0, 2)));
        });
    // The same pairing with `core::EqReadout`: a new enumerator needs an entry here and a higher
    // upper bound in the clamp below.
    panel_api::choice(
        widget.add(Kind::Choice, "eq-readout-section", {"icon", "sparkline", "curve", "both"}),
        {{"eq-readout-icon", 0}, {"eq-readout-curve", 1}, {"choice-both", 2}},
        int(config.readout), [weak](int v) {
            if (auto p = weak.lock()) p->set_readout(core::EqReadout(std::clamp(v, 0, 2)));
        });
    // Decided while the page is built, so a changed readout adds or removes this row only when the
    // page is built again. Leaving the row out does not touch the stored `badge`.
    if (config.readout != core::EqReadout::curve)
        widget.add(Kind::Toggle, "eq-band-badge", {"count", "bands", "badge"}, config.badge,
                   [weak](int v) {
                       if (auto p = weak.lock()) p->set_badge(v != 0);
                   });
    widget.into(out);
    return out;
}

namespace output {
std::vector<panel_api::SettingSection> OutputPanel::behavior_sections(
    const panel_kit::SettingsSearch& search) {
    return output_page(*this, search);
}
}  // namespace output

namespace eq_widget {
std::vector<panel_api::SettingSection> EqWidgetPanel::behavior_sections(
    const panel_kit::SettingsSearch& search) {
    return eq_widget_page(*this, search);
}
}  // namespace eq_widget

}  // namespace zyv::panels
