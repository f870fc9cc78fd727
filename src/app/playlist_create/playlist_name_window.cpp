/*
 * Runs the small dialog that names a new playlist or renames a stored one. The two openers differ
 * only in the mode and starting name they hand to open_dialog(), which builds the controller and
 * its window. The controller holds the typed text, and save() passes the trimmed name with the
 * mode to apply_save(), the one place that writes to the library. Closing goes through
 * closeRequested, which is connected to the window.
 */
#include "app/playlist_create/playlist_name_window.h"

#include <QPointer>
#include <QQuickWindow>
#include <QUrl>

#include <unordered_set>

#include "i18n/messages.h"
#include "library/text_trim.h"
#include "panel_api/windows/panel_window_host.h"
#include "services/catalogue/library.h"

namespace zyv::playlist_create {

void apply_save(services::Library& library, const Mode& mode, const std::string& name) {
    if (const auto* rename = std::get_if<RenameMode>(&mode)) {
        library.catalog_rename_playlist(rename->id, name);
        return;
    }
    // The store keeps repeats in ordinary playlists, so a seed naming a track
    // twice is cut to its first mention here.
    panel_api::TrackIds tracks;
    // insert() reports true only for an id not met before, so order is kept: 5, 7, 5 becomes 5, 7.
    std::unordered_set<services::TrackId> seen;
    for (services::TrackId t : std::get<CreateMode>(mode).tracks)
        if (seen.insert(t).second) tracks.push_back(t);
    const auto [created, id] = library.catalog_create_playlist(name);
    // The id is used only when creation succeeded, and an empty seed leaves the new playlist
    // without an add call.
    if (created && !tracks.empty()) library.catalog_add_to_playlist(id, tracks);
}

PlaylistNameWindow::PlaylistNameWindow(Mode mode, std::string name,
                                       QPointer<services::Library> library, QObject* parent)
    : tasks::ArtPageController(parent),
      mode_(std::move(mode)),
      name_(std::move(name)),
      library_(std::move(library)) {}

QString PlaylistNameWindow::title() const {
    return QString::fromStdString(i18n::tr(std::holds_alternative<CreateMode>(mode_)
                                               ? "playlist-create-title"
                                               : "playlist-create-rename-title"));
}

// Both savable() and save() judge the name through this, so they agree on what counts as blank.
std::string PlaylistNameWindow::trimmed_name() const {
    return std::string(library::trim_unicode(name_));
}

void PlaylistNameWindow::setName(const QString& text) {
    // Stored as typed; trimming here would take away a space while the user is still between two
    // words.
    name_ = text.toStdString();
    Q_EMIT changed();
}

void PlaylistNameWindow::save() {
    const std::string name = trimmed_name();
    if (name.empty()) return;
    if (library_) apply_save(*library_, mode_, name);
    Q_EMIT closeRequested();
}

void PlaylistNameWindow::cancel() {
    Q_EMIT closeRequested();
}

namespace {

void open_dialog(Mode mode, std::string name, QPointer<services::Library> library,
                 QPointer<services::NowPlayingArt> art) {
    auto* controller = new PlaylistNameWindow(std::move(mode), std::move(name), library);
    controller->set_art(art.data());
    panel_api::ChildWindowRequest request;
    // The title callback outlives this function, so it holds a QPointer: once the controller is
    // destroyed the verb is empty and no dangling pointer is read.
    request.title_text = [controller = QPointer<PlaylistNameWindow>(controller)] {
        const std::string verb = controller ? controller->title().toStdString() : std::string();
        return i18n::tr("playlist-create-window-title", {{"verb", verb}});
    };
    request.size = QSizeF(380, 170);
    request.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/App/qml/PlaylistNameWindow.qml"));
    // Only Cancel and the window's own close end it; Escape does not.
    request.escape_closes = false;
    QQuickWindow* window =
        panel_api::open_child_window(std::move(request), QStringLiteral("dialog"), controller);
    if (!window) return;
    // Having the window as context ends the connection when it is destroyed, so the raw pointer in
    // the lambda is not used after that.
    QObject::connect(controller, &PlaylistNameWindow::closeRequested, window,
                     [window] { window->close(); });
}

}  // namespace

void open_new_playlist_dialog(panel_api::PanelContext context, panel_api::TrackIds tracks) {
    // The name starts empty, so savable() is false until something other than white space is
    // typed.
    open_dialog(CreateMode{std::move(tracks)}, {}, context.library,
                context.now_playing_art);
}

void open_rename_playlist_dialog(panel_api::PanelContext context, std::int64_t id,
                                 std::string current) {
    open_dialog(RenameMode{id}, std::move(current), context.library,
                context.now_playing_art);
}

}  // namespace zyv::playlist_create
