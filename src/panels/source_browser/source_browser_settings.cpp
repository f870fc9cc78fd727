// The source browser's own settings page: one switch, Show the Home Page,
// bound to the panel's `home`; switching it while the root page shows
// opens the root again so the change shows at once. UI thread.
#include <QPointer>

#include "panel_api/panel_settings/setting_rows.h"
#include "panels/library/setting_rows.h"
#include "panels/source_browser/source_browser_panel.h"

namespace zyv::panels::source_browser {

std::vector<panel_api::SettingSection> SourceBrowserPanel::kind_page(
    std::string_view, const panel_kit::SettingsSearch& search) {
    std::vector<panel_api::SettingSection> out;
    QPointer<SourceBrowserPanel> self(this);
    panel_api::SectionBuilder s(search, "", "");
    library::toggle(
        s.add(panel_api::SettingRow::Kind::Toggle, "source-browser-show-home", {"home", "roots"}),
        config().home, [self](bool on) {
            if (self) self->set_show_home(on);
        });
    s.into(out);
    return out;
}

void SourceBrowserPanel::set_show_home(bool on) {
    if (config().home == on) return;
    edit_config([&](SourceBrowserConfig& c) { c.home = on; });
    if (has_source() && state_.location.is_root_page()) open_location({});
}

}  // namespace zyv::panels::source_browser
