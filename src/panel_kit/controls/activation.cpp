/*
 * Compares key names exactly, case included, and refuses any held modifier.
 */
#include "panel_kit/controls/activation.h"

namespace zyv::panel_kit {

bool activates_control(std::string_view key_name, KeyMods mods) {
    return !mods.any() && (key_name == "enter" || key_name == "space");
}

}  // namespace zyv::panel_kit
