#pragma once
// A live dock area into its dock state records and one record tree back into
// live containers and panels. A record that cannot be built (tiles with a
// different number of places than groups) fails the whole build with its
// reason, and nothing of it reaches an area. UI thread.

#include <string>
#include <string_view>

#include "base/result.h"
#include "core/panel/dock_state.h"
#include "dock/tree/dock_item.h"

namespace zyv::dock {

/// The record of the whole area: the centre, each side dock, the version.
core::dock::DockAreaState dock_area_dump(const DockArea& area);
/// The tree a record describes, built for `area` (handed to every container
/// and every panel factory). Unknown kinds become placeholders.
base::Result<DockItem> dock_item_from_state(const core::dock::PanelState& state,
                                            const std::weak_ptr<DockArea>& area);

/// The area's dump as the indented text of the state files.
std::string dock_dump_text(const DockArea& area);
/// A dump's text read back; errors carry their place in the text.
base::Result<core::dock::DockAreaState> read_dock_dump(std::string_view text);
/// Reads a dump and makes its centre the area's centre; on any failure the
/// area keeps what it had and the reason is returned.
base::Result<> restore_dock_center(DockArea& area, std::string_view text);

}  // namespace zyv::dock
