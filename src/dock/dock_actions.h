#pragma once
// The dock's actions. The workspace answers ToggleZoom (its dock area zooms
// the group last clicked); the focused tab group answers the other four. The
// two tile actions are declared for the keymap; nothing answers them.

#include <string_view>

namespace zyv::dock {

inline constexpr std::string_view kToggleZoom = "zyv_dock::ToggleZoom";
inline constexpr std::string_view kOpenPanelSettings = "zyv_dock::OpenPanelSettings";
inline constexpr std::string_view kClosePanel = "zyv_dock::ClosePanel";
/// The keymap's "Close Panel" row names the application's action; the
/// focused group answers it as it answers its own.
inline constexpr std::string_view kClosePanelAction = "zyv::ClosePanelAction";
inline constexpr std::string_view kNextTab = "zyv_dock::NextTab";
inline constexpr std::string_view kPrevTab = "zyv_dock::PrevTab";
inline constexpr std::string_view kTilesUndo = "zyv_tiles::Undo";
inline constexpr std::string_view kTilesRedo = "zyv_tiles::Redo";

struct DockAction {
    std::string_view name;
    std::string_view documentation;
};
inline constexpr DockAction kDockActions[] = {
    {kToggleZoom, "Fill the dock with the last-clicked panel group, or back out of it"},
    {kOpenPanelSettings, "Open the settings window for the focused panel"},
    {kClosePanel, "Close the active panel in the focused panel group"},
    {kNextTab, "Show the next tab in the focused panel group"},
    {kPrevTab, "Show the previous tab in the focused panel group"},
    {kTilesUndo, ""},
    {kTilesRedo, ""},
};

/// Registers the actions with the kit's registry (names already there stay).
void register_dock_actions();

}  // namespace zyv::dock
