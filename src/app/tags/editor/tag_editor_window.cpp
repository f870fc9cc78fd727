// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/tags/editor/tag_editor_window.h"

#include <QQuickWindow>
#include <QUrl>

#include "app/tags/editor/tag_editor_controller.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "library/projection/row_view.h"
#include "panel_api/windows/panel_window_host.h"
#include "services/player/backdrop.h"

namespace zyv::tags::editor {

// Each id is looked up in the catalogue by itself, so a track without a usable path drops only its
// own entry; with several paths the first counts. A null library gives an empty list.
std::vector<FileEntry> resolve_editor_files(services::Library* library,
                                            const editors::TrackIds& ids) {
    std::vector<FileEntry> files;
    if (!library) return files;
    const auto projection = library->projection();
    for (const auto id : ids) {
        auto paths = library->catalog_track_paths({id});
        if (!paths || paths->empty() || paths->front().empty()) continue;
        FileEntry f;
        f.path = std::filesystem::path(paths->front());
        f.display_name = file_name_text(f.path);
        if (projection) {
            const auto& rows = library->row_of();
            // The row number comes from a separate map, so it is checked against the projection
            // before use; a track that fails keeps its file name and an empty `sub`.
            if (auto it = rows.find(id); it != rows.end() && it->second < projection->row_count()) {
                const auto row = library::track_row(*projection, it->second);
                if (!row.title.empty()) f.display_name = std::string(row.title);
                f.sub = row.sub;
            }
        }
        files.push_back(std::move(f));
    }
    return files;
}

QWindow* open_tag_editor_window(const editors::WindowKey&, editors::TrackIds ids,
                                panel_api::PanelContext context) {
    auto* controller =
        new TagEditorController(resolve_editor_files(context.library.data(), ids), context.library);
    // `nowPlayingArt` is a CONSTANT property with no change signal, so bindings would not notice
    // art set after the page has loaded.
    controller->set_art(context.now_playing_art.data());
    const auto saved = core::load_settings().windows.tag_editor;
    QSizeF size(1400, 680);
    // Both sides must pass or neither is used: a saved 1200 x 250 opens at 1400 x 680, not 1200 x
    // 680.
    if (saved && saved->width >= 400 && saved->height >= 300)
        size = QSizeF(saved->width, saved->height);
    panel_api::ChildWindowRequest request;
    request.title_text = panel_api::message_title("tags-editor-window-title");
    request.size = size;
    request.min_size = QSizeF(560, 400);
    request.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/App/qml/TagEditorView.qml"));
    QQuickWindow* window =
        panel_api::open_child_window(std::move(request), QStringLiteral("editor"), controller);
    if (!window) return nullptr;
    // Taken from the window itself, since the size it got may differ from the one requested and
    // the signals below report only later changes.
    controller->set_window_size(window->size());
    // With the controller as context object, Qt drops this connection when the controller is
    // destroyed, so the lambda never runs on a dead pointer.
    QObject::connect(window, &QWindow::widthChanged, controller,
                     [controller, window] { controller->set_window_size(window->size()); });
    QObject::connect(window, &QWindow::heightChanged, controller,
                     [controller, window] { controller->set_window_size(window->size()); });
    QObject::connect(controller, &TagEditorController::closeRequested, window,
                     [window] { window->close(); });
    // Reading starts only once a window exists, so a failed open starts no background work.
    controller->start_load();
    return window;
}

}  // namespace zyv::tags::editor
