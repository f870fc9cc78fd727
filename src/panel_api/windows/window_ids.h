#pragma once
// Platform windows and their ids, through the widget kit's window registry.

#include "panel_api/windows/window_id.h"

class QWindow;

namespace zyv::panel_api {

/// The window's id, registering it on first sight; kNoWindow for none or for
/// a window that is not a Qt Quick window.
WindowId window_id_of(const QWindow* window);
/// The open window with this id, or nullptr.
QWindow* window_by_id(WindowId id);

}  // namespace zyv::panel_api
