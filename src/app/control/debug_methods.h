#pragma once
// The debug methods of the command handler that look at the running
// interface: live object counts, the front workspace's dock tree and the
// workspace switch. UI thread.

#include "ipc/json.h"
#include "ipc/rpc_error.h"

namespace zyv::control {

/// {"total": n, "by_type": [[class name, count], ...]}: the live QObjects of
/// the application's object tree and of every window's object and item
/// trees, each counted once, by class name in byte order.
ipc::IpcAnswer entity_counts();

}  // namespace zyv::control
