/*
 * Maps platform windows to registry ids and back; a null or failed cast ends as kNoWindow, and
 * kNoWindow ends as nullptr.
 */
#include "panel_api/windows/window_ids.h"

#include <QQuickWindow>

#include "panel_kit/windows/window_registry.h"

namespace zyv::panel_api {

WindowId window_id_of(const QWindow* window) {
    auto* quick = qobject_cast<QQuickWindow*>(const_cast<QWindow*>(window));
    return quick ? panel_kit::register_window(quick) : kNoWindow;
}

QWindow* window_by_id(WindowId id) {
    return id == kNoWindow ? nullptr : panel_kit::window_by_id(id);
}

}  // namespace zyv::panel_api
