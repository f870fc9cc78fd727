#pragma once
// The interface driver behind the control socket's debug input methods:
// "debug.key", "debug.type", "debug.click", "debug.hover", "debug.scroll",
// "debug.action", "debug.actions" and "debug.windows". It works on the
// windows the widget kit registered and shows, and hands them input as the
// window system would. UI thread; every method completes within the request.

#include <QPointF>
#include <Qt>

#include <optional>
#include <string_view>

#include "ipc/method_table.h"

class QQuickWindow;

namespace zyv::control {

/// The answer of a driver method; nullopt for a name that is none of them
/// (compared whole, byte for byte).
std::optional<ipc::IpcAnswer> drive_ui_command(std::string_view method, const ipc::Json& params);

class UiDriver final : public ipc::InterfaceDriver {
public:
    std::optional<ipc::IpcAnswer> drive(std::string_view name, const ipc::Json& params) override {
        return drive_ui_command(name, params);
    }
};

/// The window "window" names when it is a non-negative integer (-32000 "no
/// window {id} (see debug.windows)" when none is open with that id); else the
/// active window, else the first open one, else -32000 "no window open".
base::Expected<QQuickWindow*, ipc::RpcError> resolve_window_param(const ipc::Json& params);

/// "x" and "y", any JSON numbers, as window-local logical pixels held as
/// 32-bit floats. Missing, not numbers, or not finite as floats: -32602.
base::Expected<QPointF, ipc::RpcError> read_point_param(const ipc::Json& params);

/// "modifiers": each of "ctrl", "alt", "shift", "cmd" and "fn" that is JSON true.
Qt::KeyboardModifiers read_modifiers_param(const ipc::Json& params);

/// One element of "debug.windows": id, title, width, height, scale, active.
ipc::Json describe_window(QQuickWindow* window);

}  // namespace zyv::control
