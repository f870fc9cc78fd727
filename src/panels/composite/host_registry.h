#pragma once
// The process-wide map from a child panel to the container that holds it.
// Every container writes the records of its children when it renders; a
// child's own menu reads its record to offer "{ $host } Settings". Records
// are keyed by the panel id, which is never reused, and a record goes when
// its container lets the child go or itself goes, so a dead container is
// never offered. UI thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "panel_api/menu/menu.h"
#include "panel_api/panel/panel_view.h"

namespace zyv::panels::composite {

using PanelPtr = std::shared_ptr<panel_api::PanelView>;

struct CompositeHost {
    std::uint64_t host_id = 0;
    std::string host_title;
    /// Opens the container's settings window; does nothing once it is gone.
    std::function<void()> open_host_settings;
    /// Puts `panel` where the child with that id sits; false when none does.
    std::function<bool(std::uint64_t child, PanelPtr panel)> replace_child;
    /// The container's own popup menu, as its host badge and a right press
    /// on its empty places show it; empty once it is gone.
    std::function<panel_api::Menu()> host_menu;
};
using HostRecord = std::shared_ptr<const CompositeHost>;

/// Writes `make()` under every child id unless every one already has a
/// record of this host under its current title (a renamed container writes
/// its records again, so its children's menus name it as it is now).
/// Returns whether it wrote.
bool register_composite_children(std::uint64_t host_id, std::string_view host_title,
                                 std::span<const std::uint64_t> children,
                                 const std::function<CompositeHost()>& make);
/// Forgets the child's record when it is this host's.
void drop_composite_child(std::uint64_t host_id, std::uint64_t child);
/// Forgets every record of this host.
void drop_composite_host(std::uint64_t host_id);
/// The child's record, or null while no container holds it.
HostRecord composite_host_of(std::uint64_t child);
std::size_t composite_host_count();

/// Appends "composite-host-settings" ({ $host } Settings) when a container
/// holds the panel, then the container's own menu as a submenu named by the
/// container: a container whose children fill it shows its menu nowhere
/// else outside design mode's badge, and it holds the entries that act on
/// the container itself (Close among them).
panel_api::Menu composite_host_settings_entry(panel_api::Menu menu, std::uint64_t child);

}  // namespace zyv::panels::composite
