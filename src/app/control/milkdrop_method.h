#pragma once
// debug.milkdrop: the front workspace's MilkDrop panel through the control
// socket. Its state record, next, previous, lock, load and rescan, and the
// newest frame as a PNG image. UI thread.

#include "ipc/json.h"
#include "ipc/rpc_error.h"

namespace zyv::panels::milkdrop {
class MilkdropPanel;
}

namespace zyv::control {

/// One request against `panel`: {"op": "status" (also when missing or not
/// text) | "next" | "prev" | "lock" {"on"} | "load" {"path"} | "rescan" |
/// "frame"}. The answer is the panel's state record after the operation, or
/// for "frame" {"width", "height", "seq", "mime", "data_base64"}.
ipc::IpcAnswer milkdrop_panel_command(panels::milkdrop::MilkdropPanel& panel, const ipc::Json& params);

/// The same on the first MilkDrop panel of the front workspace window (or
/// the one whose id is "window").
ipc::IpcAnswer milkdrop_frame_command(const ipc::Json& params);

}  // namespace zyv::control
