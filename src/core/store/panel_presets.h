#pragma once
// Saving and deleting panel presets as settings changes. A preset saved to the
// global pool carries its shaders' sources, since it must work in any
// workspace; one saved to the workspace pool keeps references by name.

#include <string_view>

#include "core/json/json.h"
#include "core/store/settings_changes.h"

namespace zyv::core {

/// Stores `panel` (a panel state dump) under `name` in the chosen pool as one
/// settings change: a preset of that name gets the new panel in place, else a
/// new preset is appended. Any thread; must not run inside update_settings.
void save_panel_preset(PresetPool pool, std::string_view name, Json panel);

/// Removes every preset called `name` from the chosen pool as one settings
/// change; the others keep their order. Any thread.
void delete_panel_preset(PresetPool pool, std::string_view name);

}  // namespace zyv::core
