/*
 * Builds the settings rows of the status panel and the statistics widget. Row values are taken
 * from the panel's configuration once, while the page is built. Edits go back through callbacks
 * that lock a weak pointer and call the panel's setters, so a page that outlives its panel changes
 * nothing.
 */
#include "panels/status/status_pages.h"

#include <algorithm>

#include "panels/common/page_builder.h"
#include "panels/stats_widget/stats_widget_panel.h"
#include "panels/status/status_panel.h"

namespace zyv::panels {

using Kind = panel_api::SettingRow::Kind;

std::vector<panel_api::SettingSection> status_page(status::StatusPanel& panel,
                                                   const panel_kit::SettingsSearch& search) {
    std::vector<panel_api::SettingSection> out;
    auto weak = weak_panel(panel);
    panel_api::SectionBuilder page(search, "", "");
    // The value is clamped before the cast so that it always names one of the three alignments: 7
    // becomes 2 and -1 becomes 0.
    page.add(Kind::Align, "align-row", kAlignWords, int(panel.config().align), [weak](int v) {
        if (auto p = weak.lock()) p->set_align(core::Align(std::clamp(v, 0, 2)));
    });
    // add() gives no row when the search leaves it out, so the editor is set up only for a row
    // that is there.
    if (auto* row =
            page.add(Kind::Chips, "status-readouts", {"order", "reorder", "hide", "show"}, 0, {})) {
        row->editor = "status-items";
        row->catalogue = panel_api::prepare_chips(status::status_piece_table());
        // The items are passed as the one and only row; row_limit keeps it at one, which is why
        // the callback below reads just the first list.
        row->arrangement = panel_api::arrange_codes(
            panel_api::PieceRows<status::StatusItem>{panel.config().items});
        row->row_limit = 1;
        row->set_arrangement = [weak](panel_api::ArrangeRows rows) {
            auto p = weak.lock();
            if (!p) return;
            auto lists = panel_api::arrange_pieces<status::StatusItem>(rows);
            // No rows at all means that every readout was taken away, so the panel gets an empty
            // list instead of keeping its old one.
            p->set_items(lists.empty() ? std::vector<status::StatusItem>{} : lists.front());
        };
    }
    page.into(out);
    return out;
}

std::vector<panel_api::SettingSection> stats_widget_page(stats_widget::StatsWidgetPanel& panel,
                                                         const panel_kit::SettingsSearch& search) {
    using stats_widget::ListenRange;
    std::vector<panel_api::SettingSection> out;
    auto weak = weak_panel(panel);
    // A reference into the panel, used only while the page is built; the callbacks must not
    // capture it, as it ends with the panel.
    const auto& config = panel.config();
    panel_api::SectionBuilder readout(search, "stats-readout-section", "icons/chart-pie.svg");
    // The windows by their short names, in index order.
    std::vector<std::pair<std::string, int>> ranges;
    // Each label goes with the number of its ListenRange, the same number that marks the current
    // choice and that the callback casts back.
    for (const auto& r : stats_widget::range_table())
        ranges.emplace_back(r.short_label_id, int(r.range));
    // The callback clamps to 0 through 4, the five windows, before casting.
    panel_api::choice(readout.add(Kind::Choice, "stats-count-menu",
                                  {"range", "window", "day", "week", "month", "year", "all"}),
                      std::move(ranges), int(config.range), [weak](int v) {
                          if (auto p = weak.lock()) p->set_range(ListenRange(std::clamp(v, 0, 4)));
                      });
    // Toggles report an int, and anything but 0 means on.
    readout.add(Kind::Toggle, "stats-show-number", {"count", "number"}, config.show_count,
                [weak](int v) {
                    if (auto p = weak.lock()) p->set_show_count(v != 0);
                });
    readout.add(Kind::Toggle, "stats-show-change", {"change", "trend", "compare", "up"},
                config.show_change, [weak](int v) {
                    if (auto p = weak.lock()) p->set_show_change(v != 0);
                });
    readout.into(out);
    panel_api::SectionBuilder click(search, "stats-click-section", "icons/app-window.svg");
    click.add(Kind::Toggle, "stats-open-on-click", {"click", "open", "window"},
              config.open_on_click, [weak](int v) {
                  if (auto p = weak.lock()) p->set_open_on_click(v != 0);
              });
    click.into(out);
    return out;
}

namespace status {
// The page name is ignored: the panel has a single page for whatever name is asked.
std::vector<panel_api::SettingSection> StatusPanel::kind_page(
    std::string_view, const panel_kit::SettingsSearch& search) {
    return status_page(*this, search);
}
}  // namespace status

namespace stats_widget {
std::vector<panel_api::SettingSection> StatsWidgetPanel::behavior_sections(
    const panel_kit::SettingsSearch& search) {
    return stats_widget_page(*this, search);
}
}  // namespace stats_widget

}  // namespace zyv::panels
