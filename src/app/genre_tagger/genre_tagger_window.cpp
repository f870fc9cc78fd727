#include "app/genre_tagger/genre_tagger_window.h"

#include <QPointer>
#include <QQuickWindow>
#include <QUrl>

#include "app/genre_tagger/genre_tagger_controller.h"
#include "i18n/messages.h"
#include "panel_api/windows/panel_window_host.h"

namespace zyv::genre_tagger {

QQuickWindow* open_genre_tagger(const panel_api::PanelContext& context) {
    // A closed child window deletes itself, so a live pointer is an open window.
    static QPointer<QQuickWindow> open;
    if (open) {
        open->raise();
        open->requestActivate();
        return open;
    }
    // The controller counts the untagged tracks as it is made.
    auto* controller = new GenreTaggerController(context.library);
    controller->set_player(context.player);
    controller->set_pictures(context.thumbs, context.now_playing_art.data());
    panel_api::ChildWindowRequest request;
    request.title_text = panel_api::message_title("tag-genres-window-title");
    request.size = QSizeF(720, 640);
    request.min_size = QSizeF(560, 400);
    request.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/App/qml/GenreTagger.qml"));
    QQuickWindow* window =
        panel_api::open_child_window(std::move(request), QStringLiteral("tagger"), controller);
    if (!window) return nullptr;
    open = window;
    return window;
}

}  // namespace zyv::genre_tagger
