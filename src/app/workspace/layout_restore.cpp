/*
 * Checks a stored dock record, rebuilds its centre and pairs the new root with its handles; the
 * other direction dumps a live area to JSON. The JSON route only parses and then joins the record
 * route, so both refuse the same records.
 */
#include "app/workspace/layout_restore.h"

#include "dock/tree/dock_area.h"
#include "dock/tree/dock_dump.h"

namespace zyv::workspace {

base::Result<DockRoot> dock_root_from_state(const core::dock::DockAreaState& state,
                                            const std::weak_ptr<dock::DockArea>& area) {
    // Compared as an optional, so a record without a version is refused like one of version 2.
    if (state.version != std::optional<std::uint64_t>(1))
        return base::fail(base::Error("the layout is not of version 1"));
    if (!std::holds_alternative<core::dock::StackInfo>(state.center.info))
        return base::fail(base::Error("the layout's centre is not a split"));
    auto root = dock::dock_item_from_state(state.center, area);
    if (!root) return base::fail(root.error());
    if (!root->as_split()) return base::fail(base::Error("the layout's centre is not a split"));
    // Read before the move in the next line, which empties `root`.
    RootHandles handles = restored_root_handles(*root, area);
    return DockRoot{std::move(*root), std::move(handles)};
}

base::Result<DockRoot> dock_root_from_dump(const core::Json& dump,
                                           const std::weak_ptr<dock::DockArea>& area) {
    auto state = core::dock::read_dock<core::dock::DockAreaState>(dump);
    if (!state) return base::fail(state.error());
    return dock_root_from_state(*state, area);
}

std::optional<core::Json> dump_dock_area(const dock::DockArea& area) {
    auto json = core::dock::dock_area_state_serialize(dock::dock_area_dump(area));
    if (!json) return std::nullopt;
    return std::move(*json);
}

}  // namespace zyv::workspace
