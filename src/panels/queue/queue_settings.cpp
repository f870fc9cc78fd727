// The queue's own rows of its settings window, from the builders the track
// lists share: they call the panel's setters, as its menus do.
#include <QPointer>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "panel_api/track_ui/track_columns.h"
#include "panels/library/setting_rows.h"
#include "panels/library/shared/track_list_sections.h"
#include "panels/queue/queue_panel.h"

namespace zyv::panels::queue {

// Returns early when nothing changed, which spares a save. Otherwise the config is edited first,
// as the save and the redraws must see the new columns.
void QueuePanel::set_columns(std::vector<std::string> keys) {
    if (config().columns == keys) return;
    edit_config([&](QueueConfig& c) { c.columns = std::move(keys); });
    save_config();
    model_->redraw_rows();
    redraw();
}

std::vector<panel_api::SettingSection> QueuePanel::behavior_sections(
    const panel_kit::SettingsSearch& search) {
    std::vector<panel_api::SettingSection> out;
    // The callbacks stay in the settings rows and may run after the panel is gone, so they hold a
    // QPointer that turns null.
    QPointer<QueuePanel> self(this);
    library::query_search_section(
        out, search, config().search, config().query_source,
        [self](bool on) {
            // toggle_search_box flips the box rather than setting it, so it is called only when
            // the wanted state differs; asking for on while it is on would hide it.
            if (self && self->config().search != on) self->toggle_search_box();
        },
        [self](core::QuerySource v) {
            if (self) self->set_query_source(v);
        },
        true);
    return out;
}

std::vector<panel_api::SettingSection> QueuePanel::kind_page(
    std::string_view name, const panel_kit::SettingsSearch& search) {
    // View is the one page with rows here; another name gets an empty list.
    if (name != "View") return {};
    QPointer<QueuePanel> self(this);
    library::TrackListColumns values;
    values.shown = config().columns;
    values.defaults = panel_api::queue_track_columns();
    values.set_shown = [self](std::vector<std::string> keys) {
        if (self) self->set_columns(std::move(keys));
    };
    values.headings = config().headers;
    values.set_headings = [self](Headers h) {
        if (self) self->set_headers(h);
    };
    std::vector<panel_api::SettingSection> out;
    // The builder may return no section, and then the page stays empty.
    if (auto s =
            library::track_list_columns_section(library::TrackListCaller::queue, values, search))
        out.push_back(std::move(*s));
    return out;
}

}  // namespace zyv::panels::queue
