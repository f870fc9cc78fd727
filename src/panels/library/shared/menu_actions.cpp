/*
 * Makes two ready menu entries, each a label, an icon and an action that calls one of the plain
 * functions here. The actions capture by value, so an entry can outlive the call that built it.
 */
#include "panels/library/shared/menu_actions.h"

#include "i18n/messages.h"
#include "panel_api/panel_settings/settings_page_request.h"

namespace zyv::panels::library {

void remove_queued_entry(QPointer<services::Player> player, std::uint64_t key) {
    if (player) player->remove_from_queue({key});
}

void open_radio_settings(panel_api::WindowId window) {
    panel_api::open_settings_page("settings-page-radio", window);
}

panel_api::MenuEntry remove_queued_menu_entry(QPointer<services::Player> player,
                                              std::uint64_t key) {
    panel_api::MenuEntry e;
    e.id = "queue-remove";
    e.label = i18n::tr("queue-remove", {{"count", std::int64_t(1)}});
    e.icon = "icons/close.svg";
    // The entry is found by key, not by position, so a queue that shifts while the menu is open
    // doesn't change which one is meant.
    e.action = [player, key] { remove_queued_entry(player, key); };
    return e;
}

panel_api::MenuEntry manage_stations_menu_entry(panel_api::WindowId window) {
    panel_api::MenuEntry e;
    e.id = "stations-manage";
    e.label = i18n::tr("stations-manage");
    e.icon = "icons/settings-2.svg";
    e.action = [window] { open_radio_settings(window); };
    return e;
}

}  // namespace zyv::panels::library
