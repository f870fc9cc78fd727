#include "panel_api/windows/window_ids.h"

#include <QGuiApplication>
#include <QVariant>
#include <QWindow>

#include <atomic>

namespace zyv::panel_api {

// Until the widget kit's registry is in, ids are handed out here, one per
// window at first sight, never reused.
WindowId window_id_of(const QWindow* window) {
    if (!window) return kNoWindow;
    static std::atomic<WindowId> next{1};
    auto* w = const_cast<QWindow*>(window);
    QVariant id = w->property("zyvWindowId");
    if (id.isValid()) return id.toULongLong();
    const WindowId fresh = next.fetch_add(1);
    w->setProperty("zyvWindowId", QVariant::fromValue<qulonglong>(fresh));
    return fresh;
}

QWindow* window_by_id(WindowId id) {
    if (id == kNoWindow) return nullptr;
    for (QWindow* w : QGuiApplication::allWindows())
        if (w->property("zyvWindowId").toULongLong() == id) return w;
    return nullptr;
}

}  // namespace zyv::panel_api
