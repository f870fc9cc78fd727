/*
 * Edits a smart playlist's name, query, sort and limit with a live preview of the matching tracks.
 * Changes to query, sort or limit go through refresh_matches(), which evaluates a definition on a
 * pool thread and queues the rows back to apply(); that swaps in rows and projection together and
 * resets the list model. A generation counter lets only the newest answer through. Saving builds
 * the definition in the same way as the preview, writes it to the library and asks the window to
 * close.
 */
#include "app/smart_playlist/smart_playlist_window.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QThreadPool>
#include <QUrl>
#include <QVariantMap>

#include <algorithm>
#include <array>

#include "i18n/messages.h"
#include "library/projection/row_view.h"
#include "library/scanner/view_operations.h"
#include "library/text_trim.h"
#include "library/unicode_text.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/windows/panel_window_host.h"
#include "services/catalogue/library.h"

namespace zyv::smart_playlist {

using library::SortColumn;

// The position is the index chooseSort() takes, and entry 0, the one without a column, must stay
// first because sort_label() falls back to it.
const SortChoice kSortChoices[10] = {
    {"smart-playlist-sort-default", std::nullopt}, {"info-item-title", SortColumn::Title},
    {"head-piece-artist", SortColumn::Artist},     {"head-piece-album", SortColumn::Album},
    {"head-piece-genre", SortColumn::Genre},       {"head-piece-year", SortColumn::Year},
    {"info-item-duration", SortColumn::Duration},  {"info-item-rating", SortColumn::Rating},
    {"status-item-plays", SortColumn::Plays},      {"smart-playlist-sort-added", SortColumn::Added},
};

namespace {

// Compared with the lowercased field, so entries here must be lowercase.
constexpr std::array<std::string_view, 14> kKnownFields = {
    "title", "artist", "album",  "albumartist", "genre",  "year",    "codec",
    "plays", "added",  "folder", "source",      "rating", "comment", ""};

// ASCII white space only; a no-break space does not separate two terms.
bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

// " +25 " gives 25, while "", "0", "12a" and "4294967296" give none. A single leading plus is
// accepted; a minus fails as a non-digit.
std::optional<std::uint32_t> parse_limit(std::string_view text) {
    text = library::trim_unicode(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + std::uint64_t(c - '0');
        // Tested after every digit, so value is at most UINT32_MAX before the next multiplication
        // and the 64-bit arithmetic cannot overflow, however long the input.
        if (value > UINT32_MAX) return std::nullopt;
    }
    if (value == 0) return std::nullopt;
    return std::uint32_t(value);
}

// Returns the first field that is not known, lowercased and with its minus kept: "genre:rock
// -Mood:calm" gives "-mood". Only the text before the first colon of a term counts.
std::optional<std::string> unknown_field(std::string_view query) {
    std::size_t at = 0;
    while (at < query.size()) {
        while (at < query.size() && is_space(query[at])) ++at;
        std::size_t end = at;
        while (end < query.size() && !is_space(query[end])) ++end;
        const std::string_view term = query.substr(at, end - at);
        at = end;
        // A term holding a quote is skipped whole, since splitting at white space may have cut a
        // quoted phrase apart.
        if (term.empty() || term.find('"') != std::string_view::npos) continue;
        const auto colon = term.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string field = library::lower_full(term.substr(0, colon));
        std::string_view bare = field;
        if (!bare.empty() && bare.front() == '-') bare.remove_prefix(1);
        if (std::find(kKnownFields.begin(), kKnownFields.end(), bare) == kKnownFields.end())
            return field;
    }
    return std::nullopt;
}

// ---- the matches list

MatchModel::MatchModel(SmartPlaylistWindow& dialog)
    : QAbstractListModel(&dialog), dialog_(dialog) {}

// The list is flat, so a valid parent has no children. rows_ is the count last announced by
// reset(), not the live size of the matches.
int MatchModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

QVariant MatchModel::data(const QModelIndex& index, int role) const {
    const auto p = dialog_.projection();
    const auto& rows = dialog_.match_rows();
    // apply() replaces the matches before reset() updates rows_, so an index has to pass both
    // counts.
    if (!index.isValid() || index.row() >= rows_ || std::size_t(index.row()) >= rows.size())
        return {};
    const library::RowIndex row = rows[std::size_t(index.row())];
    // A row the projection no longer holds draws empty until the next preview.
    if (!p || row >= p->row_count()) return QString();
    const library::RowView v = library::track_row(*p, row);
    // The lengths are passed explicitly because the view's texts need not end in a null character.
    if (role == Qt::UserRole + 1)
        return QString::fromUtf8(v.title.data(), qsizetype(v.title.size()));
    if (role == Qt::UserRole + 2)
        return QString::fromUtf8(v.artist.data(), qsizetype(v.artist.size()));
    return {};
}

// These numbers must agree with the roles tested in data().
QHash<int, QByteArray> MatchModel::roleNames() const {
    return {{Qt::UserRole + 1, "title"}, {Qt::UserRole + 2, "artist"}};
}

// Call it after the new matches are in place, since it takes its count from them.
void MatchModel::reset() {
    beginResetModel();
    rows_ = int(dialog_.match_rows().size());
    endResetModel();
}

// ---- the dialog

SmartPlaylistWindow::SmartPlaylistWindow(std::optional<std::int64_t> editing, Loaded loaded,
                                         QPointer<services::Library> library, QObject* parent)
    : tasks::PageController(parent),
      editing_(editing),
      library_(std::move(library)),
      name_(std::move(loaded.name)),
      query_(loaded.def.query),
      limit_(loaded.def.limit ? std::to_string(*loaded.def.limit) : std::string()),
      filter_(std::move(loaded.def.filter)),
      model_(new MatchModel(*this)) {
    // Direction 2 means the default order: sort_ stays empty and the loaded column is ignored.
    // Otherwise 1 is descending and 0 ascending, the same coding build_definition() writes.
    if (loaded.def.sort_direction != 2) {
        sort_ = loaded.def.sort;
        descending_ = loaded.def.sort_direction == 1;
    }
    // The query field's suggestions, as the library is when the dialog opens.
    completions_.set_provider(panel_api::suggest::query_completions_for(library_));
    // The preview follows the catalogue: a new projection or changed counts.
    if (library_)
        connect(library_.data(), &services::Library::library_event, this,
                [this](services::LibraryEvent) { refresh_matches(); });
    refresh_matches();
}

SmartPlaylistWindow::~SmartPlaylistWindow() = default;

QObject* SmartPlaylistWindow::matches_object() const {
    return model_;
}

// A limit text that does not parse becomes no limit, in the preview as well as in the saved
// playlist. The loaded filter is carried along, so saving does not lose it.
library::SmartDef SmartPlaylistWindow::build_definition() const {
    library::SmartDef def;
    def.query = query_;
    def.filter = filter_;
    def.limit = parse_limit(limit_);
    if (sort_) {
        def.sort = *sort_;
        def.sort_direction = descending_ ? 1 : 0;
    } else {
        def.sort_direction = 2;
    }
    return def;
}

void SmartPlaylistWindow::refresh_matches() {
    // Taking a new number makes every answer still under way stale, including when the projection
    // is gone and the empty result is applied at once.
    const std::uint64_t generation = ++generation_;
    auto projection = library_ ? library_->projection() : nullptr;
    auto order = library_ ? library_->order() : nullptr;
    if (!projection) {
        apply(generation, {}, nullptr);
        return;
    }
    // Sent before the work starts: until the answer arrives applied_ lags behind generation_ and
    // the old matches stay on show.
    Q_EMIT changed();
    // The worker holds its own share of the snapshot; the answer finds the
    // dialog, if it is still open, through the application.
    auto task = [self = QPointer<SmartPlaylistWindow>(this), generation, projection, order,
                 def = build_definition()] {
        // Runs on a pool thread and touches only the captured copies, never the dialog's members.
        auto rows = std::make_shared<library::SpecRowSet>(
            library::view_spec_row_set(def, *projection, order));
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, rows, projection] {
                // The pointer is tested on the thread that also deletes the dialog; tested on the
                // worker, it could die between test and use.
                if (self) self->apply(generation, std::move(*rows), projection);
            },
            Qt::QueuedConnection);
    };
    QThreadPool::globalInstance()->start(std::move(task));
}

void SmartPlaylistWindow::apply(std::uint64_t generation, library::SpecRowSet rows,
                                std::shared_ptr<const library::Projection> projection) {
    // If the query changes twice, giving generations 4 and 5, a late answer 4 is dropped even when
    // 5 has already been applied.
    if (generation != generation_) return;
    applied_ = generation;
    matches_ = std::move(rows);
    projection_ = std::move(projection);
    // Must follow both assignments, because the rows are indexes into exactly this projection.
    model_->reset();
    Q_EMIT changed();
}

QString SmartPlaylistWindow::title() const {
    const std::string verb =
        i18n::tr(editing_ ? "smart-playlist-edit-title" : "smart-playlist-new-title");
    return QString::fromStdString(verb);
}

bool SmartPlaylistWindow::savable() const {
    return !library::trim_unicode(name_).empty();
}

// Only advice: savable() does not look at it, so a query with an unknown field can still be saved.
QString SmartPlaylistWindow::warning() const {
    const auto field = unknown_field(query_);
    if (!field) return {};
    return QString::fromStdString(i18n::tr("smart-playlist-unknown-field", {{"field", *field}}));
}

QString SmartPlaylistWindow::sort_label() const {
    for (const SortChoice& c : kSortChoices)
        if (c.column == sort_) return QString::fromStdString(i18n::tr(c.label_id));
    // A column no choice offers: kept, shown as the default.
    return QString::fromStdString(i18n::tr(kSortChoices[0].label_id));
}

// With a loaded column that is not offered, no entry is checked, although sort_label() shows the
// default.
QVariantList SmartPlaylistWindow::sort_choices() const {
    QVariantList out;
    for (const SortChoice& c : kSortChoices) {
        QVariantMap m;
        m["label"] = QString::fromStdString(i18n::tr(c.label_id));
        m["checked"] = c.column == sort_;
        out.push_back(m);
    }
    return out;
}

QString SmartPlaylistWindow::count_line() const {
    return QString::fromStdString(
        i18n::tr("smart-playlist-match-count", {{"count", std::int64_t(matches_.count)}}));
}

// The name has no part in the matching, so the preview is not run again.
void SmartPlaylistWindow::setName(const QString& text) {
    name_ = text.toStdString();
    Q_EMIT changed();
}

void SmartPlaylistWindow::setQuery(const QString& text) {
    query_ = text.toStdString();
    refresh_matches();
}

void SmartPlaylistWindow::setLimit(const QString& text) {
    // Kept as typed and parsed only in build_definition(), so a half-typed or invalid limit stays
    // in the field.
    limit_ = text.toStdString();
    refresh_matches();
}

void SmartPlaylistWindow::chooseSort(int index) {
    if (index < 0 || index >= int(std::size(kSortChoices))) return;
    // Entry 0 empties sort_ but leaves descending_ alone, so the direction returns with the next
    // column chosen.
    sort_ = kSortChoices[index].column;
    refresh_matches();
}

QObject* SmartPlaylistWindow::sortMenu() {
    std::vector<panel_api::MenuEntry> entries;
    for (int i = 0; i < int(std::size(kSortChoices)); ++i) {
        const SortChoice& c = kSortChoices[i];
        panel_api::MenuEntry entry;
        entry.id = c.label_id;
        entry.label = i18n::tr(c.label_id);
        QPointer<SmartPlaylistWindow> self(this);
        // Evaluated when the menu asks, so the mark follows the current sort_ and not the one at
        // building time.
        entry.checked = [self, column = c.column] { return self && self->sort_ == column; };
        entry.action = [self, i] {
            if (self) self->chooseSort(i);
        };
        entries.push_back(std::move(entry));
    }
    // Deleted later and not at once, because the old menu may still be running the action that led
    // here.
    if (sort_menu_) sort_menu_->deleteLater();
    sort_menu_ = new panel_api::MenuModel(std::move(entries), this);
    return sort_menu_;
}

// Under the default order build_definition() ignores the flag, so the same definition is evaluated
// again.
void SmartPlaylistWindow::flipDescending() {
    descending_ = !descending_;
    refresh_matches();
}

void SmartPlaylistWindow::save() {
    const std::string name(library::trim_unicode(name_));
    // saving_ is not cleared again here, so a second call before the window closes cannot create
    // the playlist twice.
    if (name.empty() || saving_) return;
    saving_ = true;
    const library::SmartDef def = build_definition();
    // Without a library nothing is written, but the dialog still asks to close.
    if (library_) {
        if (editing_) {
            library_->catalog_rename_playlist(*editing_, name);
            library_->catalog_update_smart_playlist(*editing_, def);
        } else {
            (void)library_->catalog_create_smart_playlist(name, def);
        }
    }
    Q_EMIT closeRequested();
}

void SmartPlaylistWindow::cancel() {
    Q_EMIT closeRequested();
}

// An id that is not found leaves the name empty and the definition at its defaults, yet the dialog
// still opens as an edit of that id.
void open_smart_playlist_dialog(panel_api::PanelContext context, std::optional<std::int64_t> id) {
    Loaded loaded;
    if (id && context.library) {
        for (const auto& p : context.library->catalog_playlists())
            if (p.id == *id) loaded.name = p.name;
        if (auto def = context.library->catalog_playlist_definition(*id)) loaded.def = *def;
    }
    auto* controller = new SmartPlaylistWindow(id, std::move(loaded), context.library);
    panel_api::ChildWindowRequest request;
    // The title is a function so that it can be read again later; the guarded pointer gives an
    // empty verb once the controller is gone.
    request.title_text = [controller = QPointer<SmartPlaylistWindow>(controller)] {
        const std::string verb = controller ? controller->title().toStdString() : std::string();
        return i18n::tr("smart-playlist-window-title", {{"verb", verb}});
    };
    request.size = QSizeF(900, 560);
    request.min_size = QSizeF(560, 400);
    request.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/App/qml/SmartPlaylistWindow.qml"));
    QQuickWindow* window =
        panel_api::open_child_window(std::move(request), QStringLiteral("dialog"), controller);
    if (!window) return;
    // The window is the connection's context, so the connection ends with it and the captured
    // pointer is not used afterwards.
    QObject::connect(controller, &SmartPlaylistWindow::closeRequested, window,
                     [window] { window->close(); });
}

}  // namespace zyv::smart_playlist
