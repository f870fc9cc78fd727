/*
 * Searches a station directory in the background, holds the newest result list for a QML view, and
 * saves a chosen row to the library database. search() numbers each request and runs it on a pool
 * thread; the outcome returns through the UI thread's event queue to finish(), which drops it
 * unless its number is still current. finish() stores the results before it resets the row model,
 * since the model reads its rows from the window. add_station() writes the row, refreshes the set
 * of saved URLs behind the rows' marks, then starts the icon download and the playback.
 */
#include "app/station_directory/station_directory.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QThreadPool>
#include <QUrl>

#include <filesystem>
#include <system_error>

#include "base/log.h"
#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "library/stations/stations.h"
#include "library/store/library_db.h"
#include "library/text_trim.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/text/qt_text.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"
#include "services/radio/radio.h"
#include "services/thumbs/thumbs.h"

namespace zyv::station_directory {

namespace {

constexpr std::string_view kTarget = "zyv::station_directory";

// The library's own database only: a missing file is not made here.
std::optional<library::sqlite::Connection> open_db(const services::Library* catalogue) {
    // No catalogue, an empty path, a missing file and a failed open all give the same empty
    // answer, which callers take as "nothing to read or write".
    if (!catalogue) return std::nullopt;
    const std::filesystem::path& db = catalogue->db_path();
    std::error_code ec;
    if (db.empty() || !std::filesystem::exists(db, ec)) return std::nullopt;
    auto conn = library::open_library_connection(db);
    if (!conn) return std::nullopt;
    return std::move(*conn);
}

// Queues f on the application object's thread, so it runs from the event loop and not inside the
// caller. Without an application object f is dropped.
template <typename F>
void on_ui_thread(F f) {
    if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(f), Qt::QueuedConnection);
}

using panel_kit::qt_text;

}  // namespace

// Walks the parts from the left: " , Jazz,rock" gives a blank part first, then "Jazz". With no
// comma left, substr(0, npos) takes the whole rest, and a blank rest ends the loop with an empty
// string.
std::string station_genre(std::string_view tags) {
    while (true) {
        const auto comma = tags.find(',');
        const std::string_view part = library::trim_unicode(tags.substr(0, comma));
        if (!part.empty()) return std::string(part);
        if (comma == std::string_view::npos) return {};
        tags.remove_prefix(comma + 1);
    }
}

std::string station_detail(const net::DirectoryStation& station) {
    std::string out;
    // The separator goes in only before a part that follows another, so a missing country code or
    // codec leaves no stray comma.
    auto join = [&out](const std::string& part) {
        if (part.empty()) return;
        if (!out.empty()) out += ", ";
        out += part;
    };
    join(station.country_code);
    join(station.codec);
    if (station.bitrate > 0)
        join(i18n::tr("directory-bitrate", {{"kbps", std::int64_t(station.bitrate)}}));
    return out;
}

DirectoryDeps program_directory_deps() {
    return {net::search_directory_stations, services::fetch_station_icon};
}

QThreadPool& directory_pool() {
    // Never destroyed: a search may still run while the program exits.
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool();
        // Room for a search still running when the next one starts.
        p->setMaxThreadCount(4);
        return p;
    }();
    return *pool;
}

// ---- the result rows

DirectoryResults::DirectoryResults(StationDirectory& window)
    : QAbstractListModel(&window), window_(window) {}

// The list is flat, so a valid parent has no children. rows_ is the count last announced by
// reset(), not the live size of the results.
int DirectoryResults::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

QVariant DirectoryResults::data(const QModelIndex& index, int role) const {
    const auto& results = window_.results();
    // finish() replaces the results before the model is reset, so the two counts can differ for a
    // moment; a row must pass both checks before it indexes the vector.
    if (!index.isValid() || index.row() >= rows_ || std::size_t(index.row()) >= results.size())
        return {};
    const net::DirectoryStation& s = results[std::size_t(index.row())];
    switch (role) {
        case Qt::UserRole + 1: return qt_text(s.name);
        case Qt::UserRole + 2: return qt_text(station_detail(s));
        case Qt::UserRole + 3: return window_.saved(s.url);
        default: return {};
    }
}

QHash<int, QByteArray> DirectoryResults::roleNames() const {
    return {{Qt::UserRole + 1, "name"}, {Qt::UserRole + 2, "detail"}, {Qt::UserRole + 3, "added"}};
}

void DirectoryResults::reset() {
    beginResetModel();
    rows_ = int(window_.results().size());
    endResetModel();
}

void DirectoryResults::marks_changed() {
    // Only the saved mark is announced, as name and detail do not change with it. Without rows
    // there is no valid index to name.
    if (rows_ > 0) Q_EMIT dataChanged(index(0), index(rows_ - 1), {Qt::UserRole + 3});
}

// ---- the window

StationDirectory::StationDirectory(panel_api::PanelContext context, DirectoryDeps deps,
                                   QObject* parent)
    : QObject(parent),
      context_(std::move(context)),
      deps_(std::move(deps)),
      model_(new DirectoryResults(*this)) {
    // Its texts are looked up as they are read: a new language is read again.
    panel_kit::on_language_change(this, [this] { Q_EMIT changed(); });
    // A station saved elsewhere shows its mark after the catalogue's next load.
    if (context_.library)
        connect(context_.library.data(), &services::Library::library_event, this,
                [this](services::LibraryEvent e) {
                    if (e == services::LibraryEvent::Changed) refresh_saved_urls();
                });
    // Needs model_ to exist already, because refreshing also tells the model that its marks
    // changed.
    refresh_saved_urls();
}

StationDirectory::~StationDirectory() = default;

QObject* StationDirectory::results_object() const {
    return model_;
}

void StationDirectory::search(const std::string& text) {
    std::string trimmed(library::trim_unicode(text));
    // A blank text returns before the number is raised, so a search already running still lands.
    if (trimmed.empty()) return;
    // Makes any search still running stale: its task is not cancelled, only its outcome ignored.
    const std::uint64_t generation = ++generation_;
    searching_ = true;
    message_.reset();
    Q_EMIT changed();
    // The task carries copies of the text and the search function and reaches the window only
    // through the guarded pointer, tested on the UI thread, so the window may close while the
    // search blocks.
    auto task = [self = QPointer<StationDirectory>(this), generation, trimmed,
                 search = deps_.search] {
        auto outcome = std::make_shared<base::Result<std::vector<net::DirectoryStation>>>(
            search(trimmed, kSearchLimit));
        on_ui_thread([self, generation, trimmed, outcome] {
            if (self) self->finish(generation, trimmed, std::move(*outcome));
        });
    };
    directory_pool().start(std::move(task));
}

void StationDirectory::finish(std::uint64_t generation, std::string text,
                              base::Result<std::vector<net::DirectoryStation>> outcome) {
    // A newer search has started; only its outcome counts.
    if (generation != generation_) return;
    searching_ = false;
    if (outcome) {
        results_ = std::move(*outcome);
        // Kept for an empty list too: this is how body() tells a search without hits from no
        // search at all.
        searched_ = std::move(text);
    } else {
        results_.clear();
        searched_.reset();
        message_ =
            i18n::tr("directory-failed", {{"reason", i18n::reason_text(outcome.error().message)}});
    }
    // Must follow the change of results_, from which the model takes its new row count.
    model_->reset();
    Q_EMIT changed();
}

void StationDirectory::add_station(std::size_t index, bool play) {
    if (index >= results_.size()) return;
    // A copy, so the steps below do not depend on results_, which the next search replaces.
    const net::DirectoryStation station = results_[index];
    auto conn = open_db(context_.library.data());
    if (!conn) return;
    const library::StationEntry entry{station.url, station.name, station_genre(station.tags)};
    // A failed write is logged and ends the call: no refresh, no icon and no playback follow.
    if (auto saved = library::save_stations(*conn, {&entry, 1}); !saved) {
        base::log_warn(kTarget, "station directory: writing {} failed: {}", station.url,
                       saved.error().message);
        return;
    }
    // Closed before the refresh, as refresh_saved_urls() opens a connection of its own.
    conn.reset();
    if (context_.library) context_.library->catalog_refresh_or_defer();
    refresh_saved_urls();
    const std::string icon(library::trim_unicode(station.favicon));
    if (!icon.empty() && context_.thumbs && deps_.fetch_icon)
        if (const auto db = context_.thumbs->thumb_db()) {
            // Works on copies, since the download may outlast the window. The thumbnail is
            // invalidated only once the fetch reports success, and back on the UI thread.
            QThreadPool::globalInstance()->start([thumbs = context_.thumbs, icon, key = station.url,
                                                  db = *db, fetch = deps_.fetch_icon] {
                if (!fetch(icon, key, db)) return;
                on_ui_thread([thumbs, key] {
                    if (thumbs) thumbs->invalidate_thumbnail(key);
                });
            });
        }
    if (play && context_.player) context_.player->play_items({{station.url, "radio", 0}}, 0);
}

// Rebuilds the set from nothing, so a database that cannot be read leaves no row marked. The path
// read here is the stream URL, the value add_station() saves and data() looks up.
void StationDirectory::refresh_saved_urls() {
    saved_urls_.clear();
    if (auto conn = open_db(context_.library.data()))
        if (auto rows = library::source_track_titles(*conn))
            for (auto& [path, title, genre] : *rows) saved_urls_.insert(std::move(path));
    model_->marks_changed();
    Q_EMIT changed();
}

// The order of the tests matters: the previous results and searched text stay in place during a
// new search, so the searching state has to win over them.
QString StationDirectory::body() const {
    if (searching_) return QStringLiteral("searching");
    if (message_) return QStringLiteral("message");
    if (!results_.empty()) return QStringLiteral("results");
    if (searched_) return QStringLiteral("none");
    return QStringLiteral("idle");
}

QString StationDirectory::body_text() const {
    if (searching_) return qt_text(i18n::tr("directory-searching"));
    if (message_) return qt_text(*message_);
    if (!results_.empty()) return {};
    if (searched_) return qt_text(i18n::tr("directory-none", {{"text", *searched_}}));
    return {};
}

void StationDirectory::addStation(int index, bool play) {
    // A negative index from the view is dropped before the conversion to an unsigned type would
    // turn it into a huge one.
    if (index >= 0) add_station(std::size_t(index), play);
}

QQuickWindow* open_station_directory(panel_api::PanelContext context) {
    // A closed child window deletes itself, so a live pointer is an open window.
    static QPointer<QQuickWindow> open;
    // The open window keeps the context it was made with; the one passed in is not used then.
    if (open) {
        open->raise();
        open->requestActivate();
        return open;
    }
    auto* controller = new StationDirectory(std::move(context), program_directory_deps());
    panel_api::ChildWindowRequest request;
    request.title_text = panel_api::message_title("directory-window-title");
    request.size = QSizeF(560, 680);
    request.min_size = QSizeF(420, 320);
    request.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/App/qml/StationDirectoryView.qml"));
    QQuickWindow* window =
        panel_api::open_child_window(std::move(request), QStringLiteral("directory"), controller);
    if (!window) return nullptr;
    open = window;
    return window;
}

}  // namespace zyv::station_directory
