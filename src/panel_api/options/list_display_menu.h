#pragma once
// A list panel's "panel-menu-display" submenu: its columns submenu over
// its catalogue, then its headings choice. The panel keeps `columns` and
// `headers` in its configuration and has `set_column(id, on)` and
// `set_headers(value)`; a pick once it is gone does nothing. UI thread.

#include <QPointer>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "i18n/messages.h"
#include "panel_api/menu/menu.h"
#include "panel_api/options/option_submenu.h"

namespace zyv::panel_api {

template <class Panel>
void add_list_display(Menu& menu, const std::vector<TrackColumn>& catalogue, QPointer<Panel> self) {
    auto shown = [self](const std::string& key) {
        if (!self) return false;
        const auto& cols = self->config().columns;
        return std::find(cols.begin(), cols.end(), key) != cols.end();
    };
    auto flip = [self, shown](const std::string& key) {
        if (self) self->set_column(key, !shown(key));
    };
    using Headings = decltype(self->config().headers);
    ChoiceBinding headings{
        [self] { return self ? std::uint8_t(self->config().headers) : std::uint8_t(0); },
        [self](std::uint8_t v) {
            if (self) self->set_headers(Headings(v));
        }};
    Menu display;
    display.add(columns_submenu(catalogue, self.data(), shown, flip));
    display.add(option_submenu("panel-headings", self.data(),
                               choice_items(heading_choices(), self.data(), headings)));
    menu.submenu("panel-menu-display", i18n::tr("panel-menu-display"), "", std::move(display));
}

}  // namespace zyv::panel_api
