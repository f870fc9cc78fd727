#pragma once
// The root of a workspace's dock tree as the workspace keeps it: the three
// containers new panels go into, the empty root a window falls back to, the
// emptiness test, and the registration of the panel kinds this program
// builds. UI thread.

#include <memory>
#include <string_view>
#include <vector>

#include "dock/tree/dock_item.h"
#include "panel_api/panel/panel_context.h"

namespace zyv::dock {
class DockArea;
class StackPanel;
class TabPanel;
}  // namespace zyv::dock

namespace zyv::workspace {

/// Where added panels go: the root split's stack, the tab group that takes
/// new tabs and the horizontal stack that takes new groups. The last two may
/// be detached (made for a root that had none) until a panel goes there.
struct RootHandles {
    std::shared_ptr<dock::StackPanel> root_stack;
    std::shared_ptr<dock::TabPanel> main_tabs;
    std::shared_ptr<dock::StackPanel> row;
};

/// A root item with its handles.
struct DockRoot {
    dock::DockItem root;
    RootHandles handles;
};

/// A vertical split holding one empty tab group (one unset size), and a
/// detached horizontal stack as the row.
DockRoot empty_dock_root(const std::weak_ptr<dock::DockArea>& area);

/// The handles of a restored root, which must be a split: its stack, its
/// first direct child that is a tab group, its last direct child that is a
/// horizontal split. Absent ones are made, detached from the tree.
RootHandles restored_root_handles(const dock::DockItem& root,
                                  const std::weak_ptr<dock::DockArea>& area);

/// True when the tree under `view` holds no panel: a tab group without
/// panels, a split whose children are all empty. Any other view (a panel,
/// a container panel) is not empty.
bool dock_tree_is_empty(const dock::PanelPtr& view);

/// The kind names the registry serves, in registration order (50).
const std::vector<std::string_view>& registered_kind_names();

/// Registers, for every kind of registered_kind_names() this program builds,
/// a factory that builds for the area it is asked in (its context, window
/// and workspace); kinds not built yet stay unregistered, so their saved
/// records come back as placeholders that keep them whole. Replaces earlier
/// factories of the same names.
void register_panel_kinds();

}  // namespace zyv::workspace
