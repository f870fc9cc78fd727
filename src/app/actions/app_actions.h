#pragma once
// Every application action by name: the keymap table's 104, the menu
// command that carries a menu row's identifier, and the dialogs' own
// confirm and cancel actions their fixed keys name. UI thread, at start-up.

#include <string_view>

namespace zyv::app_actions {

inline constexpr std::string_view kMenuCommand = "zyv::MenuCommand";

/// Registers them with the kit's action registry (names already there,
/// from the panel framework and the dock, are left as they are).
void register_app_actions();

}  // namespace zyv::app_actions
