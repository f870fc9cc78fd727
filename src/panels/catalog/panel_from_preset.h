#pragma once
// One panel from a stored panel state (a panel preset, a plugin's declared
// panel): the state is decoded, containers are refused, and the panel
// registry builds the single panel. UI thread.

#include <memory>
#include <string_view>

#include "core/settings/workspace.h"
#include "panels/catalog/panel_catalog.h"

namespace zyv::dock {
class DockArea;
}

namespace zyv::panels {

/// The new panel, built by the registry for `area` (the hosting window's
/// dock); a kind nothing is registered under gives the registry's
/// placeholder. Null, with a warning under "zyv::panel_presets", when the
/// state does not decode or holds a container. The preset is not changed.
PanelPtr panel_from_preset_state(const core::PanelPreset& preset,
                                 const std::weak_ptr<dock::DockArea>& area);

/// The panel of the first preset called `name` (exact bytes, case counts)
/// in the saved global pool (`global`) or the workspace's pool, built as
/// above; null when that pool has none.
PanelPtr panel_from_named_preset(bool global, std::string_view name,
                                 const std::weak_ptr<dock::DockArea>& area);

}  // namespace zyv::panels
