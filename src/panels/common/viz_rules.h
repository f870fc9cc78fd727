#pragma once
// What the visualizer panels decide alike: when music plays, when a paused
// picture holds, and their popup menu of display switches above the
// standard entries. UI thread.

#include <initializer_list>
#include <memory>
#include <utility>

#include "i18n/messages.h"
#include "panel_api/menu/menu.h"
#include "services/player/player.h"

namespace zyv::panels {

/// Whether music plays: the engine keeps its playing flag at the queue's
/// end, where nothing is heard any more and nothing asks for frames.
inline bool viz_playing(const services::Player* player) {
    return player && player->is_playing() && !player->queue_ended();
}

/// The hold rule: an entry loaded, not playing, the queue not ended and
/// `freeze` on.
inline bool viz_holding(const services::Player* player, bool freeze) {
    return player && player->now_playing() && freeze && !player->is_playing() &&
           !player->queue_ended();
}

/// A "Display" submenu of the config's switches (message id, field), each
/// checked while on and flipping it, then the standard entries of `menu`.
template <class Panel, class Config>
panel_api::Menu viz_display_menu(
    Panel& panel, panel_api::Menu menu,
    std::initializer_list<std::pair<const char*, bool Config::*>> toggles) {
    std::weak_ptr<panel_api::PanelView> weak = panel.weak_from_this();
    panel_api::Menu display;
    for (const auto& [id, field] : toggles) {
        panel_api::MenuEntry e;
        e.id = id;
        e.label = i18n::tr(id);
        e.checked = [weak, field = field] {
            auto p = std::static_pointer_cast<Panel>(weak.lock());
            return p && p->config().*field;
        };
        e.action = [weak, field = field] {
            if (auto p = std::static_pointer_cast<Panel>(weak.lock()))
                p->edit_config([field](Config& c) { c.*field = !(c.*field); });
        };
        display.add(std::move(e));
    }
    panel_api::Menu own;
    own.submenu("library-menu-display", i18n::tr("library-menu-display"), "", std::move(display));
    own.entries().back().watch = &panel;
    if (!menu.empty()) own.separator();
    for (auto& e : menu.entries()) own.add(std::move(e));
    return own;
}

}  // namespace zyv::panels
