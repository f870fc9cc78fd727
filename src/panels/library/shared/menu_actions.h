#pragma once
// Menu entries other panels take from here: the source browser's Remove from
// Queue on a queued track and the stations panel's Manage Stations... Each
// entry keeps what its click needs; clicks run on the UI thread.

#include <QPointer>

#include <cstdint>

#include "panel_api/menu/menu.h"
#include "panel_api/windows/window_id.h"
#include "services/player/player.h"

namespace zyv::panels::library {

/// Hands the player a list holding only `key`, which takes that entry out
/// of the play queue. Nothing once the player is gone.
void remove_queued_entry(QPointer<services::Player> player, std::uint64_t key);
/// Opens the application's settings window on its Radio page.
void open_radio_settings(panel_api::WindowId window);

/// "queue-remove" (count 1) with the close icon, running remove_queued_entry.
panel_api::MenuEntry remove_queued_menu_entry(QPointer<services::Player> player, std::uint64_t key);
/// "stations-manage" with the settings icon, running open_radio_settings.
panel_api::MenuEntry manage_stations_menu_entry(panel_api::WindowId window);

}  // namespace zyv::panels::library
