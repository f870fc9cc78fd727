#pragma once
// Each panel kind's facts for its settings window: its own pages (name,
// label message, icon) after the common three, and which of the Font,
// Slider, Slot Controls and Shader parts it has. Kept with the kind table,
// read by the adapter every kind is built on.

#include <string_view>

#include "panel_api/panel/panel_view.h"

namespace zyv::dock {

/// The facts of the kind named `kind_name`; the defaults (no own pages,
/// Font and Shader, no Slider or Slot Controls) for a name not listed.
const panel_api::SettingsTraits& kind_settings_traits(std::string_view kind_name);

/// The label of a kind page's name: its "panel-page-" message for the names
/// that have one, else the name itself.
std::string kind_page_label(std::string_view name);

}  // namespace zyv::dock
