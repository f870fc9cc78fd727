#pragma once
// A saved dock dump turned into a workspace's dock root: only version 1
// with a split at the centre is taken; the side docks of a record are not
// restored. UI thread.

#include <memory>

#include "app/workspace/dock_root.h"
#include "base/result.h"
#include "core/json/json.h"
#include "core/panel/dock_state.h"

namespace zyv::workspace {

/// The record's centre rebuilt for `area` (each leaf through the panel
/// registry), with its handles. Fails, building nothing that reaches the
/// area, unless `version` is 1 and the centre is a stack, or when the
/// rebuild fails.
base::Result<DockRoot> dock_root_from_state(const core::dock::DockAreaState& state,
                                            const std::weak_ptr<dock::DockArea>& area);
/// The same from a dump as stored (raw JSON); a dump that does not read as
/// a dock area record fails with the reader's reason.
base::Result<DockRoot> dock_root_from_dump(const core::Json& dump,
                                           const std::weak_ptr<dock::DockArea>& area);

/// The dock area's dump as stored: the whole area record as JSON; none when
/// it does not serialise.
std::optional<core::Json> dump_dock_area(const dock::DockArea& area);

}  // namespace zyv::workspace
