/*
 * Opens the lyrics matcher and editor windows. An opener first asks its registry to raise a live
 * window with the same key; only when there is none does it build a controller, hand it to a new
 * child window and register that window. The panels' entry points resolve their target and the
 * stream title first, then go through the same openers.
 */
#include "app/lyrics/lyrics_windows.h"

#include <QQuickWindow>
#include <QUrl>
#include <QVariantMap>

#include "app/lyrics/lyrics_edit.h"
#include "app/lyrics/lyrics_match.h"
#include "i18n/messages.h"
#include "panel_api/windows/panel_window_host.h"
#include "services/player/player.h"

namespace zyv::lyrics {

namespace {

void raise_window(QObject* object) {
    if (auto* window = qobject_cast<QWindow*>(object)) {
        window->show();
        window->raise();
        window->requestActivate();
    }
}

// Kept apart from the editors' registry, so one track can have a matcher and an editor open at the
// same time.
LyricsWindowRegistry& matchers() {
    static LyricsWindowRegistry registry;
    return registry;
}

LyricsWindowRegistry& editors() {
    static LyricsWindowRegistry registry;
    return registry;
}

// The window owns its controller; the controller's close request closes it.
template <class Controller>
QQuickWindow* open_window(const char* title_id, QSizeF size, const char* qml, const char* property,
                          Controller* controller) {
    panel_api::ChildWindowRequest request;
    request.title_text = panel_api::message_title(title_id);
    request.size = size;
    request.min_size = QSizeF(560, 400);
    request.content = QUrl(QString("qrc:/qt/qml/Zyv/App/qml/") + qml);
    QQuickWindow* window =
        panel_api::open_child_window(std::move(request), QString::fromUtf8(property), controller);
    if (!window) return nullptr;
    // The window is the connection's context, so the lambda cannot run once it is gone.
    // deleteLater waits for the event loop because the request may come from a handler inside this
    // very window, which must outlive the call.
    QObject::connect(controller, &Controller::closeRequested, window, [window] {
        window->close();
        window->deleteLater();
    });
    return window;
}

}  // namespace

bool LyricsWindowRegistry::activate(const library::LyricsKey& key,
                                    const std::function<void(QObject*)>& raise) {
    bool found = false;
    // Closed windows are swept first, so the entries compared below are live and a track whose
    // window was closed can open a new one.
    std::erase_if(entries_, [](const Entry& e) { return e.window.isNull(); });
    for (const auto& entry : entries_)
        if (!found && same_lyrics_key(entry.key, key)) {
            raise(entry.window.data());
            found = true;
        }
    return found;
}

void LyricsWindowRegistry::add(library::LyricsKey key, QObject* window) {
    // Duplicates are not checked here: call activate first and add only when it answers false, as
    // both openers do.
    entries_.push_back({std::move(key), window});
}

void open_lyrics_matcher(const LyricsTarget& target, QObject* art) {
    if (matchers().activate(target.key, raise_window)) return;
    auto* controller = new LyricsMatchController(target, default_lyrics_providers());
    controller->set_art(art);
    if (auto* window = open_window("lyrics-matcher-window-title", QSizeF(720, 560),
                                   "LyricsMatcher.qml", "matcher", controller))
        matchers().add(target.key, window);
}

void open_lyrics_editor(const LyricsTarget& target, QPointer<services::Player> player,
                        QObject* art) {
    if (editors().activate(target.key, raise_window)) return;
    // Asked anew at each call, so the editor gets the position of that moment. The key is copied
    // and the player held by QPointer, so the function may outlive both the target and the player;
    // it then answers none.
    auto position = [key = target.key, player]() -> std::optional<double> {
        if (!player) return std::nullopt;
        return edited_track_position(key, player->now_playing(), player->now_playing_live_tags());
    };
    auto* controller =
        new LyricsEditController(target, default_lyrics_edit_io(), std::move(position), player);
    controller->set_art(art);
    if (auto* window = open_window("lyrics-edit-window-title", QSizeF(575, 620), "LyricsEditor.qml",
                                   "editor", controller))
        editors().add(target.key, window);
}

namespace {

// The stream title of the station the target names, while that station plays.
std::optional<services::LiveTitle> live_title_of(const QPointer<services::Player>& player,
                                                 const panel_api::LyricsTarget& target) {
    // A target given as a track id has no location to compare with the playing item, so it gets no
    // live title.
    const auto* at = std::get_if<library::TrackLocation>(&target);
    if (!player || !at) return std::nullopt;
    const auto now = player->now_playing();
    // An absent source is read as "local", as lyrics_target_of does when it builds its key.
    const services::ItemKey item{at->path, at->source ? *at->source : std::string("local"),
                                 at->sub};
    // Without the item comparison, the song of whichever station is playing would overwrite the
    // texts of an unrelated track in lyrics_target_of.
    if (!now || !now->live || !services::same_item(now->item, item)) return std::nullopt;
    return player->now_playing_live_tags();
}

}  // namespace

// The stream title is read once, at opening; the target handed to the window does not follow the
// station to its next song.
void open_lyrics_search_for(panel_api::PanelContext context, panel_api::LyricsTarget target) {
    open_lyrics_matcher(
        lyrics_target_of(context.library.data(), target, live_title_of(context.player, target)),
        context.now_playing_art.data());
}

// A context without a library still works for a target that is a location: the key is resolved,
// while artist, album and duration stay empty unless a stream names the song.
void open_lyrics_editor_for(panel_api::PanelContext context, panel_api::LyricsTarget target) {
    open_lyrics_editor(
        lyrics_target_of(context.library.data(), target, live_title_of(context.player, target)),
        context.player, context.now_playing_art.data());
}

}  // namespace zyv::lyrics
