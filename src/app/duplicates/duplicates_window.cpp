/*
 * Shows the duplicate finder in a single child window. A static weak pointer remembers that window
 * across calls, so a call either brings it forward or builds a controller from the context and
 * asks the panel host for a new window.
 */
#include "app/duplicates/duplicates_window.h"

#include <QPointer>
#include <QQuickWindow>
#include <QUrl>

#include "app/duplicates/duplicates_controller.h"
#include "i18n/messages.h"
#include "panel_api/windows/panel_window_host.h"

namespace zyv::duplicates {

QQuickWindow* open_duplicates_window(const panel_api::PanelContext& context) {
    // A closed child window deletes itself, so a live pointer is an open window.
    static QPointer<QQuickWindow> open;
    if (open) {
        open->raise();
        open->requestActivate();
        return open;
    }
    auto* controller =
        new DuplicatesController(context.library, context.thumbs, context.now_playing_art);
    panel_api::ChildWindowRequest request;
    request.title_text = panel_api::message_title("duplicates-window-title");
    request.size = QSizeF(760, 600);
    request.min_size = QSizeF(560, 400);
    request.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/App/qml/DuplicatesView.qml"));
    QQuickWindow* window =
        panel_api::open_child_window(std::move(request), QStringLiteral("finder"), controller);
    // A failed opening leaves the static pointer null, so the next call builds a fresh controller
    // and tries again.
    if (!window) return nullptr;
    open = window;
    return window;
}

}  // namespace zyv::duplicates
