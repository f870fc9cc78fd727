#pragma once
// The id of a platform window, as the window registry hands it out.

#include "panel_api/windows/window_id.h"

class QWindow;

namespace zyv::panel_api {

/// The window's id; kNoWindow for none.
WindowId window_id_of(const QWindow* window);
/// The open window with this id, or nullptr.
QWindow* window_by_id(WindowId id);

}  // namespace zyv::panel_api
