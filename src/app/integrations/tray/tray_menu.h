#pragma once
// The tray's menu and the commands its entries and the icon send.

#include <array>
#include <cstdint>
#include <string>

namespace zyv::integrations::tray {

enum class TrayCommand : std::uint8_t { Open = 0, TogglePlayback = 1, Quit = 2 };

struct TrayMenuEntry {
    int id = 0;  // the menu's item id, 1 to 4
    bool separator = false;
    std::string label;  // looked up in the active language
    bool enabled = true;
    TrayCommand command = TrayCommand::Open;
};

/// Open, Play or Pause (enabled only with a track), a separator, Quit. Any
/// thread: the labels are looked up on each call.
std::array<TrayMenuEntry, 4> tray_menu(bool has_track, bool playing);

}  // namespace zyv::integrations::tray
