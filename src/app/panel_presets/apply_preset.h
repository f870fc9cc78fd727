#pragma once
// A preset applied to a panel that is already placed: a panel built from
// the preset takes the old one's place, in its tab group at its position or
// in the container that holds it, as a deferred step of the main window
// whose dock it belongs to. UI thread.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "panel_api/openers/app_callbacks.h"

namespace zyv::dock {
class DockArea;
class TabPanel;
}  // namespace zyv::dock

namespace zyv::workspace {

/// One swap, as the window that hosts the old panel runs it.
struct PresetSwap {
    std::uint64_t old_panel = 0;
    panel_api::PresetApplyRequest request;
    /// The group holding the old panel and its place there; no group when
    /// a container holds it.
    std::weak_ptr<dock::TabPanel> group;
    bool in_group = false;
    std::size_t position = 0;
    panel_api::PanelReplaced done;
};

/// Builds the new panel for `area` and puts it in the old one's place. The
/// origin moves to the new panel before `done` runs: refreshed from the new
/// panel's own dump when it is the preset applied, as handed otherwise. Nothing but a debug line when the old panel left its
/// place meanwhile (a panel already put into the group stays there); nothing
/// at all when the preset builds no panel. True when it swapped.
bool swap_in_preset_panel(const std::shared_ptr<dock::DockArea>& area, PresetSwap swap);

/// The program's preset apply (the framework's slot): finds the main window
/// whose dock holds `panel`, directly or inside a container, and runs the
/// swap there after the current event; nothing when no main window holds it
/// or that window closes first.
void apply_panel_preset(std::shared_ptr<panel_api::PanelView> panel,
                        panel_api::PresetApplyRequest request, panel_api::PanelContext context,
                        panel_api::PanelReplaced done);

}  // namespace zyv::workspace
