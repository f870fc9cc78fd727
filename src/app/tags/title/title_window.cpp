/*
 * Carries a rename from the track id to the file's tag and then to the library row. The handler
 * resolves the id to a location and stored title, the opener raises a matching window or builds
 * one, and saving hands the write to the shared pool, whose result is queued back to the UI
 * thread. The list of open windows has no lock, so it belongs to the UI thread.
 */
#include "app/tags/title/title_window.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QQuickWindow>
#include <QThreadPool>
#include <QUrl>

#include <utility>
#include <vector>

#include "app/tags/editor/save_pool.h"
#include "i18n/messages.h"
#include "library/tag_writer/write_tags_atomic.h"
#include "library/text_trim.h"
#include "panel_api/windows/panel_window_host.h"
#include "services/catalogue/library.h"
#include "services/player/backdrop.h"

namespace zyv::tags::title {

namespace {

struct OpenWindow {
    library::TrackLocation at;
    QPointer<QQuickWindow> window;
};

std::vector<OpenWindow>& registry() {
    static std::vector<OpenWindow> open;
    return open;
}

std::string_view source_text(const library::TrackLocation& at) {
    return at.source ? std::string_view(*at.source) : std::string_view();
}

// A location without a source equals one whose source is empty. The sub-track counts too, so two
// sub-tracks sharing one path get a window each.
bool same_place(const library::TrackLocation& a, const library::TrackLocation& b) {
    return source_text(a) == source_text(b) && a.path == b.path && a.sub == b.sub;
}

// Both the file write and the library edit build their change here, so the two get the same field
// and value.
std::vector<library::TagEdit> title_edit(const std::string& title) {
    return {library::TagEdit{library::TagField{library::TagFieldKind::Title, {}, {}}, title}};
}

}  // namespace

// `text_` copies the member `current_`, not the moved-from parameter, so `current_` must stay
// declared before it.
TitleWindow::TitleWindow(library::TrackLocation at, std::string current,
                         QPointer<services::Library> library, QObject* parent)
    : tasks::ArtPageController(parent),
      at_(std::move(at)),
      current_(std::move(current)),
      text_(current_),
      library_(std::move(library)) {}

std::string TitleWindow::title_text() const {
    return std::string(library::trim_unicode(text_));
}

void TitleWindow::setText(const QString& text) {
    text_ = text.toStdString();
    Q_EMIT changed();
}

void TitleWindow::save() {
    if (saving_) return;
    std::string title = title_text();
    if (title.empty()) return;
    // The trimmed text is compared with the stored title as it is: a stored " Song" left untouched
    // becomes "Song", differs, and is written.
    if (title == current_) {
        Q_EMIT closeRequested();
        return;
    }
    // Set before the job starts, so a second save returns at the top. Success leaves it set,
    // because the window then closes.
    saving_ = true;
    error_.reset();
    Q_EMIT changed();
    QPointer<TitleWindow> self(this);
    // The worker gets copies and never reads the controller, which may be destroyed while the
    // write runs.
    const std::filesystem::path path = at_.path;
    const bool cue = at_.sub != 0;
    QThreadPool::globalInstance()->start([self, path, cue, title] {
        const auto edits = title_edit(title);
        auto written = library::write_tags(path, cue, false, edits, {});
        std::optional<std::string> failure;
        if (!written) failure = editor::write_error_text(written.error().message);
        // Posted to the application object, which does not depend on this window; `self` is tested
        // only on the UI thread, where the controller lives.
        QMetaObject::invokeMethod(
            qApp,
            [self, failure, title] {
                if (self) self->write_done(failure, title);
            },
            Qt::QueuedConnection);
    });
}

void TitleWindow::write_done(std::optional<std::string> failure, std::string title) {
    // The typed text and `current_` stay as they were, so saving again retries the same title.
    if (failure) {
        saving_ = false;
        error_ = std::move(failure);
        Q_EMIT changed();
        return;
    }
    // The row changes only after the file was written. With the library gone the row edit is
    // skipped and the window still closes.
    if (library_) library_->catalog_edit_track(at_, title_edit(title));
    Q_EMIT closeRequested();
}

void TitleWindow::cancel() {
    Q_EMIT closeRequested();
}

void open_title_window(library::TrackLocation at, std::string current,
                       panel_api::PanelContext context) {
    auto& open = registry();
    // Closed windows go first, so the loop below can use each pointer without a null test.
    std::erase_if(open, [](const OpenWindow& w) { return w.window.isNull(); });
    for (const auto& w : open)
        if (same_place(w.at, at)) {
            w.window->raise();
            w.window->requestActivate();
            return;
        }
    auto* view = new TitleWindow(at, std::move(current), context.library);
    view->set_art(context.now_playing_art.data());
    panel_api::ChildWindowRequest request;
    request.title_text = panel_api::message_title("track-title-window-title");
    request.size = QSizeF(420, 170);
    request.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/App/qml/TrackTitle.qml"));
    QQuickWindow* window =
        panel_api::open_child_window(std::move(request), QStringLiteral("titleWindow"), view);
    if (!window) return;
    // With the window as context, the connection ends with it and the captured raw pointer is not
    // used afterwards.
    QObject::connect(view, &TitleWindow::closeRequested, window, [window] { window->close(); });
    open.push_back({std::move(at), window});
}

void on_rename_track(const panel_api::PanelContext& context, std::int64_t track) {
    services::Library* library = context.library.data();
    if (!library) return;
    auto items = library->resolve_queue_items({track});
    if (!items || items->empty()) return;
    const library::TrackLocation at = items->front();
    if (source_text(at) != "local") return;
    const auto record = library->catalog_track(at);
    if (!record) return;
    open_title_window(at, record->title, context);
}

}  // namespace zyv::tags::title
