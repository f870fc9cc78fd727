/*
 * Builds the settings sections of the small chrome panels and holds the panels' own page methods,
 * which forward to the builders here. Each builder reads the current config once to fill the rows,
 * so a page is a snapshot and has to be built again to show later changes. Edits travel the other
 * way: a row's handler locks a weak reference to the panel and calls its setter. Handlers
 * therefore do nothing once the panel is gone.
 */
#include "panels/common/chrome_pages.h"

#include <algorithm>
#include <memory>

#include "i18n/messages.h"
#include "panels/common/page_builder.h"
#include "panels/controls/controls_panel.h"
#include "panels/health_widget/health_widget_panel.h"
#include "panels/menu/menu_panel.h"
#include "panels/queue_widget/queue_widget_panel.h"
#include "panels/utility/utility_panels.h"
#include "panels/window_controls/window_controls_panel.h"

namespace zyv::panels {
namespace {

using Kind = panel_api::SettingRow::Kind;

using Builder = panel_api::SectionBuilder;

// The Layout page of a kind whose one option of its own is where its
// control sits in the panel.
template <class Panel>
std::vector<panel_api::SettingSection> align_page(Panel& panel,
                                                  const panel_kit::SettingsSearch& search) {
    std::vector<panel_api::SettingSection> out;
    // The rows can outlive the panel, so handlers hold it weakly; a captured reference could
    // dangle.
    auto weak = weak_panel(panel);
    Builder page(search, "", "");
    // The value is cut to an integer and then clamped before the cast, so the enum stays within 0
    // to 2: 1.9 becomes 1, 7 becomes 2 and -3 becomes 0.
    page.add(Kind::Align, "align-row", kAlignWords, int(panel.config().align), [weak](float v) {
        if (auto p = weak.lock()) p->set_align(core::Align(std::clamp(int(v), 0, 2)));
    });
    page.into(out);
    return out;
}

}  // namespace

std::vector<panel_api::SettingSection> queue_widget_page(queue_widget::QueueWidgetPanel& panel,
                                                         const panel_kit::SettingsSearch& search) {
    std::vector<panel_api::SettingSection> out;
    auto weak = weak_panel(panel);
    Builder click(search, "queue-widget-section-click", "icons/list-music.svg");
    const auto& config = panel.config();
    click.add(Kind::Toggle, "queue-widget-open-on-click", {"click", "open", "jump", "window"},
              config.open_on_click, [weak](int v) {
                  if (auto p = weak.lock()) p->set_open_on_click(v != 0);
              });
    // The modal choice matters only when a click opens something, so its row exists only while the
    // first toggle is on. The test runs as the page is built, so flipping that toggle shows or
    // removes this row at the next build.
    if (config.open_on_click)
        click.add(Kind::Toggle, "queue-widget-always-modal", {"modal", "window"},
                  config.always_modal, [weak](int v) {
                      if (auto p = weak.lock()) p->set_always_modal(v != 0);
                  });
    click.into(out);
    return out;
}

std::vector<panel_api::SettingSection> window_controls_page(
    window_controls::WindowControlsPanel& panel, const panel_kit::SettingsSearch& search) {
    std::vector<panel_api::SettingSection> out;
    auto weak = weak_panel(panel);
    const auto& config = panel.config();
    Builder page(search, "", "");
    // The numbers beside the labels are the values the handler receives: 0 selects icons, and
    // anything else counts as traffic lights.
    panel_api::choice(
        page.add(Kind::Choice, "window-controls-style", {"icons", "traffic", "lights", "macos"}),
        {{"window-controls-style-icons", 0}, {"window-controls-traffic-lights", 1}},
        int(config.style), [weak](int v) {
            if (auto p = weak.lock()) p->set_style(core::ChromeStyle(v ? 1 : 0));
        });
    // The builder may return no row, so everything tied to the chips is set inside this test.
    if (auto* row = page.add(Kind::Chips, "window-controls-pieces",
                             {"order", "reorder", "hide", "show", "mini"}, 0, {})) {
        row->editor = "window-controls-items";
        row->catalogue = panel_api::prepare_chips(window_controls::window_control_pieces());
        row->arrangement =
            panel_api::arrange_codes(panel_api::PieceRows<core::WindowControl>{config.items});
        // The pieces form a single row, which is why the handler below reads just the first list.
        row->row_limit = 1;
        row->set_arrangement = [weak](panel_api::ArrangeRows rows) {
            auto p = weak.lock();
            if (!p) return;
            // Hiding every piece can leave no list at all; that is stored as an empty item list,
            // since front() on an empty vector is undefined.
            auto lists = panel_api::arrange_pieces<core::WindowControl>(rows);
            p->set_items(lists.empty() ? std::vector<core::WindowControl>{} : lists.front());
        };
    }
    // The option below concerns the pin button alone, so it is offered only while the pin is among
    // the shown items.
    const bool pin = std::find(config.items.begin(), config.items.end(),
                               core::WindowControl::pin) != config.items.end();
    if (pin)
        page.add(Kind::Toggle, "window-controls-pin-mini-only", {"pin", "mini", "wayland", "kwin"},
                 config.pin_mini_only, [weak](int v) {
                     if (auto p = weak.lock()) p->set_pin_mini_only(v != 0);
                 });
    page.add(Kind::Align, "align-row", kAlignWords, int(config.align), [weak](int v) {
        if (auto p = weak.lock()) p->set_align(core::Align(std::clamp(v, 0, 2)));
    });
    page.into(out);
    return out;
}

// Produces the button editor, the alignment and the well as three separate sections.
// ControlsPanel::kind_page sorts them by the editor of their first row, so the button editor must
// stay the first row of its own section.
std::vector<panel_api::SettingSection> controls_page(controls::ControlsPanel& panel,
                                                     const panel_kit::SettingsSearch& search) {
    std::vector<panel_api::SettingSection> out;
    auto weak = weak_panel(panel);
    // The buttons' cards are one editor, drawn from the panel's card model
    // (editor_section) as the strip's well is from its items.
    Builder buttons(search, "", "");
    // This row has no value or handler of its own; the editor name tells the page what to draw.
    if (auto* row = buttons.add(Kind::Custom, "button-editor-section-buttons",
                                {"add", "command", "action", "state", "follows", "preview", "icon",
                                 "color", "colour", "tooltip"},
                                0, {}))
        row->editor = "button-editor";
    buttons.into(out);
    Builder align(search, "", "");
    align.add(Kind::Align, "align-row", kAlignWords, int(panel.config().align), [weak](int v) {
        if (auto p = weak.lock()) p->set_align(core::Align(std::clamp(v, 0, 2)));
    });
    align.into(out);
    Builder layout(search, "", "");
    if (auto* row = layout.add(Kind::Chips, "button-editor-section-layout",
                               {"order", "reorder", "hide", "show", "tray"}, 0, {})) {
        const auto& config = panel.config();
        row->editor = "controls-items";
        row->catalogue = controls::controls_arrange_chips(config);
        row->arrangement = controls::controls_arrangement(config);
        row->row_limit = 1;
        // The codes name buttons by their place as the row was built.
        std::vector<std::uint64_t> ids;
        // With buttons 4, 9 and 2 the list is {4, 9, 2}. The handler carries this copy, so the
        // second place still refers to button 9 after button 4 has been removed from the panel.
        for (const auto& b : config.buttons) ids.push_back(b.id);
        row->set_arrangement = [weak, ids = std::move(ids)](panel_api::ArrangeRows rows) {
            auto p = weak.lock();
            if (!p) return;
            // No rows means that everything was taken out of the well, so the items are cleared.
            p->set_items(rows.empty() ? std::vector<controls::WellItem>{}
                                      : controls::controls_items_of(rows.front(), ids));
        };
    }
    layout.into(out);
    return out;
}

std::vector<panel_api::SettingSection> health_widget_page(health_widget::HealthWidgetPanel& panel,
                                                          const panel_kit::SettingsSearch& search) {
    std::vector<panel_api::SettingSection> out;
    auto weak = weak_panel(panel);
    const auto& config = panel.config();
    Builder checks(search, "health-checks-menu", "icons/list-checks.svg");
    const auto on = health_widget::check_switches(config.checks);
    // One index picks the label, the switch and the check to toggle, so all three must keep the
    // same order.
    for (std::size_t i = 0; i < on.size(); ++i)
        checks.add(Kind::Toggle, health_widget::tag_label_id(i), {}, on[i], [weak, i](int v) {
            // The panel offers a flip and not a set, so the current state is read again and
            // compared with the wanted one. If the check is already on and the row sends 1,
            // nothing happens; if it sends 0, the check is flipped off. Without the comparison a
            // repeated value would undo itself.
            auto p = weak.lock();
            if (p && health_widget::check_switches(p->config().checks)[i] != (v != 0))
                p->toggle_check(i);
        });
    checks.into(out);
    Builder readout(search, "health-readout-section", "icons/gauge.svg");
    readout.add(Kind::Toggle, "health-show-percent", {"coverage", "percentage"},
                config.show_percent, [weak](int v) {
                    if (auto p = weak.lock()) p->set_show_percent(v != 0);
                });
    readout.into(out);
    Builder click(search, "health-click-section", "icons/app-window.svg");
    click.add(Kind::Toggle, "health-open-on-click", {"click", "open", "window"},
              config.open_on_click, [weak](int v) {
                  if (auto p = weak.lock()) p->set_open_on_click(v != 0);
              });
    click.into(out);
    return out;
}

namespace queue_widget {
std::vector<panel_api::SettingSection> QueueWidgetPanel::behavior_sections(
    const panel_kit::SettingsSearch& search) {
    return queue_widget_page(*this, search);
}
}  // namespace queue_widget

namespace window_controls {
// The page name is ignored: any page asked for gets the same sections.
std::vector<panel_api::SettingSection> WindowControlsPanel::kind_page(
    std::string_view, const panel_kit::SettingsSearch& search) {
    return window_controls_page(*this, search);
}
}  // namespace window_controls

namespace controls {
// The Content page edits the buttons themselves; the Layout page places
// them (the alignment and the well).
std::vector<panel_api::SettingSection> ControlsPanel::kind_page(
    std::string_view name, const panel_kit::SettingsSearch& search) {
    // All sections are built for either page and then filtered, so the two pages together show
    // each section exactly once.
    auto sections = controls_page(*this, search);
    const auto buttons = [](const panel_api::SettingSection& s) {
        return !s.rows.empty() && s.rows.front().editor == "button-editor";
    };
    std::vector<panel_api::SettingSection> out;
    // The comparison keeps a section when both sides agree: "Content" takes the button editor, and
    // any other name takes the rest, including a section without rows.
    for (auto& s : sections)
        if (buttons(s) == (name == "Content")) out.push_back(std::move(s));
    return out;
}
}  // namespace controls

namespace health_widget {
std::vector<panel_api::SettingSection> HealthWidgetPanel::behavior_sections(
    const panel_kit::SettingsSearch& search) {
    return health_widget_page(*this, search);
}
}  // namespace health_widget

namespace menu {
// The menu, the drag anchor and the theme toggle share the template, which needs only an align
// member in the config and a set_align method.
std::vector<panel_api::SettingSection> MenuPanel::kind_page(
    std::string_view, const panel_kit::SettingsSearch& search) {
    return align_page(*this, search);
}
}  // namespace menu

namespace utility {
std::vector<panel_api::SettingSection> DragAnchorPanel::kind_page(
    std::string_view, const panel_kit::SettingsSearch& search) {
    return align_page(*this, search);
}
std::vector<panel_api::SettingSection> ThemeTogglePanel::kind_page(
    std::string_view, const panel_kit::SettingsSearch& search) {
    return align_page(*this, search);
}
}  // namespace utility

}  // namespace zyv::panels
