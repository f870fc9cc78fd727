#pragma once
// The application's map from a panel kind name to the factory that builds a
// panel of that kind from its saved record. Names compare byte for byte. A
// factory gets the dock area the panel will live in and builds the panel for
// that area's window (its context), so one registration serves every window.
// UI thread.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/panel/dock_state.h"
#include "panel_api/panel/panel_view.h"

namespace zyv::dock {

class DockArea;
using PanelPtr = std::shared_ptr<panel_api::PanelView>;

using PanelFactory =
    std::function<PanelPtr(const std::weak_ptr<DockArea>& area, const core::dock::PanelState& state,
                           const core::dock::PanelInfo& info)>;

/// Creates the (empty) registry when there is none yet.
void ensure_panel_registry();
/// Stores the factory under a copy of the name; a second registration under
/// the same name replaces the first.
void register_panel(std::string_view kind_name, PanelFactory factory);
/// A new panel of that kind; for a name nothing is registered under, the
/// placeholder that keeps the whole record. Never null.
PanelPtr build_registered_panel(std::string_view kind_name, const std::weak_ptr<DockArea>& area,
                                const core::dock::PanelState& state,
                                const core::dock::PanelInfo& info);
/// The registered names, sorted.
std::vector<std::string> registered_panel_names();

}  // namespace zyv::dock
