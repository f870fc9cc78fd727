#pragma once
// Where a new panel goes in a workspace: as a tab of the main tab group, as
// a group of its own in the row, or as a 52 px strip at the top of the root
// stack, as its kind's catalogue entry says. UI thread.

#include <cstdint>
#include <memory>
#include <string>

#include "core/json/json.h"
#include "panel_api/panel/panel_view.h"

namespace zyv::workspace {

class Workspace;
using PanelPtr = std::shared_ptr<panel_api::PanelView>;

/// The placement of a catalogue entry: 0 a tab, 1 a group in the row, any
/// other value a strip at the top.
void place_panel(Workspace& workspace, PanelPtr panel, std::uint8_t placement);
/// The placement of the panel's kind; kinds outside the catalogue go in as
/// tabs.
void place_panel_by_kind(Workspace& workspace, PanelPtr panel);

/// The new panel becomes the active tab of the main tab group when that
/// shows a panel, else of the newest live group the window knows, else of
/// the main tab group put back into the root stack.
void add_panel_as_tab(Workspace& workspace, PanelPtr panel);
/// A group of its own at the end of the row, the row joining the root stack
/// first.
void add_panel_in_side_stack(Workspace& workspace, PanelPtr panel);
/// A group of its own at the top of the root stack, 52 px high.
void add_panel_as_strip(Workspace& workspace, PanelPtr panel);

/// A panel from a stored panel state: built through the panel registry,
/// then opened in its own window (`pop_out`) or placed by its kind.
void add_panel_to_workspace(Workspace& workspace, const core::Json& state, bool pop_out,
                            const std::string& name);

/// A launcher chip or a catalogue row: a new panel of the kind with the
/// workspace's context, placed by the kind's entry; nothing for a kind this
/// program does not build.
void add_catalog_panel(Workspace& workspace, const std::string& kind);
/// A catalogue kind alone in a window of its own.
void open_catalog_panel_window(Workspace& workspace, const std::string& kind);

/// A preset of the global pool (`global`) or of the workspace's, looked up
/// afresh by name; nothing when it is gone.
void add_preset_panel(Workspace& workspace, bool global, const std::string& name, bool own_window);
/// A panel a plugin declares, looked up afresh; nothing while plugins are
/// off or when the plugin or the panel is gone.
void add_declared_panel(Workspace& workspace, const std::string& plugin, const std::string& name,
                        bool own_window);

}  // namespace zyv::workspace
