/*
 * Runs the search for an album's covers from the typed inputs to the picture handed over to the
 * editor. An edit or an explicit search clears the tiles and restarts the shared search; its
 * results fill the tiles, and each tile then fetches its own thumbnail. Setting a cover downloads
 * the picked tile's full image, checks it on a worker and passes it to the editor, after which the
 * window is asked to close. State changes are made in callbacks that return to this object, and
 * `refresh` announces them to the view. A registry of open windows keeps one matcher per editor,
 * artist and album.
 */
#include "app/cover/matcher/cover_match.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QQuickWindow>
#include <QThreadPool>
#include <QUrl>

#include <functional>
#include <memory>
#include <utility>

#include "app/cover/editor/cover_editor.h"
#include "app/tasks/off_thread.h"
#include "app/tasks/open_windows.h"
#include "app/tools/console/console_window.h"
#include "base/log.h"
#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "library/covers/image_sniff.h"
#include "net/providers/cover_search.h"
#include "net/providers/web.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/text/qt_text.h"

namespace zyv::cover::matcher {

namespace {

using tasks::off_thread;

constexpr std::string_view kTarget = "zyv::cover::matcher";
// Edits in the fields restart this wait, so a burst of typing leads to one search, for the text it
// ended with.
constexpr int kPauseMs = 350;

using panel_kit::qt_text;

std::string trimmed(const std::string& s) {
    return QString::fromStdString(s).trimmed().toStdString();
}

using Bytes = base::Result<std::vector<std::uint8_t>>;

// Both handles are weak, so an entry keeps neither its editor nor its window alive.
struct Entry {
    QPointer<editor::CoverEditor> editor;  // null once that editor closed: matches none
    std::string key;
    QPointer<QQuickWindow> window;
};

std::vector<Entry>& registry() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

// Starts no search by itself, although the phase already reads as searching: `open_cover_matcher`
// calls `searchNow` once the window exists.
CoverMatch::CoverMatch(QPointer<editor::CoverEditor> editor, std::string artist, std::string album,
                       QObject* parent)
    : tasks::ArtPageController(parent),
      editor_(std::move(editor)),
      artist_(std::move(artist)),
      album_(std::move(album)),
      search_(this, kPauseMs, [this] { start_search(); }) {}

QString CoverMatch::phase() const {
    switch (phase_) {
        case Phase::Searching: return QStringLiteral("searching");
        case Phase::Loaded: return QStringLiteral("loaded");
        case Phase::Failed: return QStringLiteral("failed");
    }
    return {};
}

QString CoverMatch::cover_count() const {
    return qt_text(i18n::tr("cover-matcher-cover-count", {{"count", std::int64_t(tiles_.size())}}));
}

// An empty selection compares unequal to every index, so no row is marked then. A tile whose
// thumbnail has not arrived still gets its row.
QVariantList CoverMatch::tile_rows() const {
    QVariantList rows;
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        const CoverTile& t = tiles_[i];
        rows.push_back(QVariantMap{
            {"title", qt_text(t.candidate.title)},
            {"info", qt_text(i18n::tr("cover-matcher-tile-info",
                                      {{"provider", std::string(t.candidate.provider)},
                                       // A size in pixels, not a quantity: no digit grouping.
                                       {"width", std::to_string(t.candidate.width)}}))},
            {"image", panel_kit::loaded_image_url(t.thumbnail)},
            {"selected", selection_ == i}});
    }
    return rows;
}

QString CoverMatch::failure() const {
    if (phase_ != Phase::Failed) return {};
    return qt_text(
        i18n::tr("cover-matcher-search-failed", {{"error", i18n::reason_text(failure_)}}));
}

// The order of the tests matters: the phase first, then an empty result, then a missing pick, then
// a running download. A search that found nothing gives the same reason as one that failed.
QString CoverMatch::blocked_reason() const {
    switch (phase_) {
        case Phase::Searching: return qt_text(i18n::tr("cover-matcher-searching"));
        case Phase::Failed: return qt_text(i18n::tr("cover-matcher-blocked-no-cover"));
        case Phase::Loaded: break;
    }
    if (tiles_.empty()) return qt_text(i18n::tr("cover-matcher-blocked-no-cover"));
    if (!selection_) return qt_text(i18n::tr("cover-matcher-blocked-pick"));
    if (setting_) return qt_text(i18n::tr("cover-matcher-blocked-fetching"));
    return {};
}

// Trims copies only: an input of " Blue " is searched as "Blue", while the field keeps its spaces
// and is not changed under the user's cursor.
net::TrackQuery CoverMatch::build_query() const {
    net::TrackQuery query;
    query.artist = trimmed(artist_);
    query.album = trimmed(album_);
    return query;
}

void CoverMatch::refresh() {
    ++revision_;
    Q_EMIT changed();
}

void CoverMatch::cover_search(bool pause) {
    // The old tiles go at once, before any pause, so no cover of the former query can be picked,
    // and thumbnails still on their way find no tile to land in.
    phase_ = Phase::Searching;
    selection_.reset();
    tiles_.clear();
    refresh();
    search_.restart(pause);
}

void CoverMatch::start_search() {
    using Found = base::Result<std::vector<net::CoverCandidate>>;
    // The query is built here, after the pause, and copied into the worker's callable, so it holds
    // the latest inputs and the worker reads no members.
    search_.run<Found>([query = build_query()] { return net::find_cover_art(query); },
                       [this](Found found) { apply_cover_results(std::move(found)); });
}

void CoverMatch::apply_cover_results(base::Result<std::vector<net::CoverCandidate>> result) {
    if (!result) {
        base::log_warn(kTarget, "cover search: {}", result.error().message);
        phase_ = Phase::Failed;
        failure_ = result.error().message;
        selection_.reset();
        tiles_.clear();
        refresh();
        return;
    }
    tiles_.clear();
    for (auto& c : *result) tiles_.push_back(CoverTile{std::move(c), nullptr});
    phase_ = Phase::Loaded;
    // The first cover is picked in advance, so it can be set without a click; an empty result
    // leaves nothing selected.
    selection_ = tiles_.empty() ? std::nullopt : std::optional<std::size_t>(0);
    QPointer<CoverMatch> self(this);
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        const std::string url = tiles_[i].candidate.thumb_url;
        // The downloads are started without waiting for one another and may end in any order, so
        // each carries its index and URL back with it.
        off_thread<Bytes>([url] { return net::fetch_image_bytes(url); },
                          [self, i, url](Bytes bytes) {
                              if (self) self->apply_thumbnail(i, url, std::move(bytes));
                          });
    }
    refresh();
}

// A thumbnail that fails to download, has an unknown signature or gives no image is dropped
// silently; its tile stays usable without one. The index alone would not identify the tile: after
// ten tiles are replaced by four, a late thumbnail for index 7 is out of range, and one for index
// 2 is caught by its different URL.
void CoverMatch::apply_thumbnail(std::size_t index, const std::string& url, Bytes bytes) {
    if (!bytes) return;
    // The type comes from the bytes themselves, not from the URL or anything the server said.
    const auto mime = library::sniff_image_mime(*bytes);
    if (!mime) return;
    auto image = editor::image_from_bytes(std::move(*bytes), *mime);
    if (!image) return;
    // A newer search may have replaced the tiles meanwhile.
    if (phase_ != Phase::Loaded || index >= tiles_.size() ||
        tiles_[index].candidate.thumb_url != url)
        return;
    tiles_[index].thumbnail = std::move(image);
    refresh();
}

void CoverMatch::editArtist(const QString& text) {
    artist_ = text.toStdString();
    cover_search(true);
}

void CoverMatch::editAlbum(const QString& text) {
    album_ = text.toStdString();
    cover_search(true);
}

void CoverMatch::searchNow() {
    cover_search(false);
}

// An index outside the tiles, such as -1, leaves the selection as it was. Picking during a
// download moves the mark but does not change which image is being fetched.
void CoverMatch::pick(int index) {
    if (index < 0 || std::size_t(index) >= tiles_.size()) return;
    selection_ = std::size_t(index);
    refresh();
}

void CoverMatch::setCover() {
    if (setting_ || phase_ != Phase::Loaded || !selection_ || *selection_ >= tiles_.size()) return;
    // Copied now, because a new search may replace the tiles while the download runs.
    const std::string url = tiles_[*selection_].candidate.image_url;
    setting_ = true;
    error_ = nullptr;
    refresh();
    QPointer<CoverMatch> self(this);
    // The full image is decoded here, on the worker, once: one whose
    // signature hides no picture is refused before it reaches the editor.
    off_thread<std::pair<Bytes, bool>>(
        [url] {
            Bytes bytes = net::fetch_image_bytes(url);
            // Stays true for a failed download or an unknown signature: `finish_set_cover` tells
            // those two apart itself and shows its own message for each.
            bool decodes = true;
            if (bytes)
                if (const auto mime = library::sniff_image_mime(*bytes))
                    decodes = editor::image_decodes(*bytes, *mime);
            return std::pair<Bytes, bool>(std::move(bytes), decodes);
        },
        [self](std::pair<Bytes, bool> got) {
            if (self) self->finish_set_cover(std::move(got.first), got.second);
        });
}

// Each failure clears `setting_` and leaves the window open, so the user can try again or pick
// another cover. On success the flag stays set, since the window is about to close.
void CoverMatch::finish_set_cover(Bytes bytes, bool decodes) {
    if (!bytes) {
        setting_ = false;
        error_ = [why = bytes.error().message] { return i18n::reason_text(why); };
        refresh();
        return;
    }
    const auto mime = library::sniff_image_mime(*bytes);
    if (!mime) {
        setting_ = false;
        error_ = [] { return i18n::tr("cover-matcher-unsupported-format"); };
        refresh();
        return;
    }
    // Tested only now because the editor may have been closed during the download.
    if (!editor_) {
        setting_ = false;
        error_ = [] { return i18n::tr("cover-matcher-editor-closed"); };
        refresh();
        return;
    }
    // Bytes that do not decode are passed on as well: the editor refuses them and says why in its
    // own status, and this window closes either way.
    editor_->set_front_cover(std::move(*bytes), *mime, decodes);
    Q_EMIT closeRequested();
}

// Ignored while a cover is being fetched, so this request cannot close the window in the middle of
// a hand-over.
void CoverMatch::cancel() {
    if (!setting_) Q_EMIT closeRequested();
}

void CoverMatch::openConsole() {
    tools::console::open_console_later();
}

void open_cover_matcher(QPointer<editor::CoverEditor> editor, const std::string& artist,
                        const std::string& album) {
    // The null character keeps the two parts apart: "ab" with "c" and "a" with "bc" would
    // otherwise share a key. The key holds the values the window was opened with; later edits in
    // its fields do not change it.
    const std::string key = artist + std::string(1, '\0') + album;
    auto& entries = registry();
    // The extra test for a live editor matters because two null handles compare equal, so an entry
    // of a closed editor could match a null argument.
    if (tasks::raise_open_window(entries, [&](const Entry& e) {
            return e.editor && e.editor == editor && e.key == key;
        }))
        return;
    auto* view = new CoverMatch(editor, artist, album);
    view->set_art(editor ? editor->now_playing_art() : nullptr);
    panel_api::ChildWindowRequest request;
    request.title_text = panel_api::message_title("cover-matcher-window-title");
    request.size = QSizeF(720, 560);
    request.min_size = QSizeF(560, 400);
    request.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/App/qml/CoverMatchView.qml"));
    QQuickWindow* window =
        panel_api::open_child_window(std::move(request), QStringLiteral("matcher"), view);
    if (!window) return;
    QObject::connect(view, &CoverMatch::closeRequested, window, [window] { window->close(); });
    // Registered only once the window exists, so a failed opening leaves no entry behind.
    entries.push_back(Entry{editor, key, window});
    view->searchNow();
}

std::size_t open_cover_matchers() {
    return tasks::count_open_windows(registry());
}

}  // namespace zyv::cover::matcher
