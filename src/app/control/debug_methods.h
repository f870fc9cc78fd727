#pragma once
// The debug methods of the command handler that look at the running
// interface: live object counts, the front workspace's dock tree and the
// workspace switch. UI thread.

#include <cstdint>
#include <optional>

#include "base/result.h"
#include "ipc/json.h"
#include "ipc/rpc_error.h"

namespace zyv::workspace {
class Workspace;
}

namespace zyv::control {

/// {"total": n, "by_type": [[class name, count], ...]}: the live QObjects of
/// the application's object tree and of every window's object and item
/// trees, each counted once, by class name in byte order.
ipc::IpcAnswer entity_counts();

/// The workspace window a debug method works on: the one activated last, or
/// with `window` the open workspace window of that id. None while the
/// settings window was activated after every workspace window; a pop-out or
/// tool window in front does not hide the workspace behind it.
/// -32000 "no workspace window open" when none qualifies.
base::Expected<workspace::Workspace*, ipc::RpcError> front_workspace_window(
    std::optional<std::uint64_t> window = std::nullopt);

/// The front workspace's dock tree as its layout dump writes it.
ipc::IpcAnswer front_dock_tree();

/// {"name"}: the stored package of that name, else the built-in one, applied
/// to the workspace window activated last. An unknown name changes nothing.
ipc::IpcAnswer switch_workspace_package(const ipc::Json& params);

}  // namespace zyv::control
