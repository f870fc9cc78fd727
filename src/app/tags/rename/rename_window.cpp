/*
 * Opens the rename window and ties its life to the view's. The stored record is read once and
 * gives both the remembered patterns and the size; hiding the window writes both back through the
 * view.
 */
#include "app/tags/rename/rename_window.h"

#include <QQuickWindow>
#include <QUrl>

#include "app/tags/rename/rename_files.h"
#include "core/settings/settings.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "panel_api/windows/panel_window_host.h"
#include "services/player/backdrop.h"

namespace zyv::tags::rename {

// Both sides must pass: a stored 1200 x 250 is dropped as a whole and gives 1000 x 620, not 1200 x
// 620.
QSizeF rename_window_size(const std::optional<core::RenameDialogState>& saved) {
    if (saved && saved->width >= 400 && saved->height >= 300)
        return QSizeF(saved->width, saved->height);
    return QSizeF(1000, 620);
}

QWindow* open_rename_window(const editors::WindowKey&, editors::TrackIds ids,
                            panel_api::PanelContext context) {
    // Checked first, because building the sources dereferences the library.
    if (!context.library) return nullptr;
    const auto saved = core::load_settings().windows.rename_dialog;
    auto* view =
        new RenameFiles(build_rename_sources(*context.library, ids), context.library, saved);
    view->set_art(context.now_playing_art.data());
    panel_api::ChildWindowRequest request;
    request.title_text = panel_api::message_title("tags-rename-window-title");
    request.size = rename_window_size(saved);
    request.min_size = QSizeF(560, 400);
    request.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/App/qml/RenameFiles.qml"));
    QQuickWindow* window =
        panel_api::open_child_window(std::move(request), QStringLiteral("rename"), view);
    if (!window) return nullptr;
    QObject::connect(view, &RenameFiles::closeRequested, window, [window] { window->close(); });
    // However it closes (Cancel, a finished run, the window's own button).
    QObject::connect(window, &QWindow::visibleChanged, view, [view, window](bool visible) {
        // Hiding is the moment to store, while the window can still be asked for its size.
        if (!visible) view->store_state(float(window->width()), float(window->height()));
    });
    return window;
}

}  // namespace zyv::tags::rename
