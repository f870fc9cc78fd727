/*
 * Appends the closing panel entries to a menu that is passed in by value and handed back.
 * `panel_section_entries` runs the two halves in order, so the settings entries come after the
 * label and the design mode entries. Click handlers hold the panel weakly and lock it when
 * clicked: an open menu does not keep a panel alive, and a click after it is gone does nothing.
 */
#include "panel_api/menu/panel_section.h"

#include "core/store/live_settings.h"
#include "i18n/messages.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_api/panel/panel_view.h"

namespace zyv::panel_api {

Menu panel_menu_section(Menu menu, std::weak_ptr<PanelView> panel, WindowId window) {
    const bool design = core::design_mode();
    auto live = panel.lock();
    if (design) {
        menu = add_panel_flyout(std::move(menu), QPointer<QObject>(live.get()), window);
        menu.separator();
    }
    // In design mode this follows the separator just added and is dropped as a repeat; otherwise
    // it is the one that sets the section off. An empty menu gets none and starts with the label.
    menu.separator();
    MenuEntry label;
    label.id = "panel-menu-label";
    label.label = i18n::tr("panel-menu-label");
    // The entry keeps the default Action kind, so being disabled is what stops the highlight and
    // clicks from taking it.
    label.enabled = false;
    menu.add(std::move(label));
    if (!design) return menu;
    menu.action("panel-save-as-preset", i18n::tr("panel-save-as-preset"), "icons/download.svg",
                [panel] {
                    if (auto p = panel.lock()) p->open_save_preset();
                });
    menu.action("panel-rename", i18n::tr("panel-rename"), "icons/pencil.svg", [panel] {
        if (auto p = panel.lock()) p->open_rename();
    });
    return menu;
}

Menu panel_settings_entry(Menu menu, std::weak_ptr<PanelView> panel) {
    auto live = panel.lock();
    menu.action("panel-settings", i18n::tr("panel-settings"), "icons/settings-2.svg", [panel] {
        if (auto p = panel.lock()) p->open_settings();
    });
    // The host's entry needs the panel's id now, at build time, so an expired panel gets only the
    // entry above.
    return live ? host_settings_entry(std::move(menu), live->panel_id()) : menu;
}

Menu panel_section_entries(Menu menu, std::weak_ptr<PanelView> panel, WindowId window) {
    menu = panel_menu_section(std::move(menu), panel, window);
    return panel_settings_entry(std::move(menu), std::move(panel));
}

}  // namespace zyv::panel_api
