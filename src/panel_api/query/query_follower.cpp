/*
 * Keeps a list of library rows in step with a query whose inputs change over time. Setters and
 * signal handlers update the inputs and call refresh() when the change matters to the current
 * source. refresh() takes the projection, order and query on the UI thread and hands them to the
 * global thread pool; the result returns through the application's event queue to apply(). A
 * generation number ties the two ends together, so a result that has been overtaken is discarded.
 */
#include "panel_api/query/query_follower.h"

#include <QCoreApplication>
#include <QThreadPool>

#include "library/projection/string_arena.h"

namespace zyv::panel_api::query {

std::shared_ptr<const std::vector<library::RowIndex>> follower_rows(
    const library::Projection& p, std::shared_ptr<const std::vector<library::RowIndex>> base,
    const EffectiveQuery& query) {
    library::ViewSpec spec;
    spec.search = query.text;
    // A bare pointer: `query` owns the filter and must outlive this call, which the pool task
    // ensures by holding its own copy.
    spec.filter = query.filter.get();
    return library::library_view_rows(p, std::move(base), spec).rows;
}

QueryFollower::QueryFollower(QObject* parent) : QAbstractListModel(parent) {}

void QueryFollower::set_library(services::Library* library) {
    if (library_ == library) return;
    if (library_) disconnect(library_, nullptr, this, nullptr);
    library_ = library;
    // Every new or patched projection can change which rows pass.
    if (library_) connect(library_, &services::Library::changed, this, &QueryFollower::refresh);
    refresh();
}

void QueryFollower::set_shared_query(SharedQuery* shared) {
    if (shared_ == shared) return;
    if (shared_) disconnect(shared_, nullptr, this, nullptr);
    shared_ = shared;
    if (shared_) connect(shared_, &SharedQuery::changed, this, &QueryFollower::on_shared_changed);
    if (inputs_.source == QuerySource::global) refresh();
}

void QueryFollower::set_selection(services::Selection* selection, std::uint64_t panel_id) {
    if (selection_) disconnect(selection_, nullptr, this, nullptr);
    selection_ = selection;
    panel_id_ = panel_id;
    if (selection_)
        connect(selection_, &services::Selection::changed, this,
                &QueryFollower::on_selection_changed);
}

void QueryFollower::set_source(QuerySource source) {
    if (source == inputs_.source) return;
    // Pinned before the signal and the refresh, since query() reads the pinned ids; without a
    // selection the pin is emptied rather than left over from an earlier switch.
    if (source == QuerySource::selection)
        inputs_.pinned = selection_ ? selection_->ids() : std::vector<services::TrackId>{};
    inputs_.source = source;
    Q_EMIT inputs_changed();
    refresh();
}

void QueryFollower::qml_set_source(int source) {
    if (source >= 0 && source <= 2) set_source(QuerySource(source));
}

void QueryFollower::set_search_shown(bool shown) {
    if (shown == inputs_.search_shown) return;
    inputs_.search_shown = shown;
    Q_EMIT inputs_changed();
    // The shared query takes no account of the panel's own box, so showing or hiding it changes no
    // rows while the source is global.
    if (inputs_.source != QuerySource::global) refresh();
}

void QueryFollower::set_own_text(std::string text) {
    if (text == inputs_.own_text) return;
    inputs_.own_text = std::move(text);
    Q_EMIT inputs_changed();
    // The text is stored even when it has no effect yet; set_search_shown() refreshes once the box
    // appears and so applies it.
    if (inputs_.source != QuerySource::global && inputs_.search_shown) refresh();
}

void QueryFollower::on_shared_changed() {
    if (inputs_.source == QuerySource::global) refresh();
}

void QueryFollower::on_selection_changed() {
    if (inputs_.source != QuerySource::selection || !selection_) return;
    // Following them would narrow the rows to whatever was just picked in this very list.
    if (selection_->origin() == panel_id_) return;  // the panel's own picks
    inputs_.pinned = selection_->ids();
    refresh();
}

void QueryFollower::refresh() {
    // Bumped before the early returns, so a computation still running for a previous library is
    // dropped even when no new one starts.
    const std::uint64_t generation = ++generation_;
    if (!library_) return;
    std::shared_ptr<const library::Projection> p = library_->projection();
    if (!p) return;
    auto base = library_->order();
    EffectiveQuery q = query();
    QPointer<QueryFollower> self(this);
    auto* app = QCoreApplication::instance();
    QThreadPool::globalInstance()->start([self, app, generation, p = std::move(p),
                                          base = std::move(base), q = std::move(q)]() mutable {
        auto rows = follower_rows(*p, std::move(base), q);
        if (!app) return;
        // Posted to the application object because the follower may be destroyed meanwhile; `self`
        // is tested only inside the queued call, on the application's thread.
        QMetaObject::invokeMethod(
            app,
            [self, generation, p = std::move(p), rows = std::move(rows)]() mutable {
                if (self) self->apply(generation, std::move(p), std::move(rows));
            },
            Qt::QueuedConnection);
    });
}

void QueryFollower::apply(std::uint64_t generation, std::shared_ptr<const library::Projection> p,
                          std::shared_ptr<const std::vector<library::RowIndex>> rows) {
    // A later keystroke started another computation: its rows win.
    if (generation != generation_) return;
    beginResetModel();
    // Projection and rows change together inside one reset: the row numbers index into exactly
    // this projection, and data() would read the wrong tracks from another.
    rows_projection_ = std::move(p);
    rows_ = std::move(rows);
    endResetModel();
    Q_EMIT rows_changed();
}

int QueryFollower::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant QueryFollower::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !rows_ || index.row() >= int(rows_->size())) return {};
    const library::Projection& p = *rows_projection_;
    // Two steps of indexing: with rows {4, 9}, list row 1 reads entry 9 of the projection's
    // columns.
    const library::RowIndex row = (*rows_)[std::size_t(index.row())];
    auto pooled = [&](const library::StringPool& pool, const std::vector<library::PoolId>& col) {
        const auto id = col[row];
        return id < pool.names.size() ? QString::fromStdString(pool.names[id]) : QString();
    };
    switch (role) {
        case TitleRole:
            return QString::fromStdString(std::string(library::arena_str(p.titles, row)));
        case ArtistRole: return pooled(p.artist_pool, p.artist);
        case AlbumRole: return pooled(p.album_pool, p.album);
        case TrackIdRole: return qlonglong(p.ids[row]);
        case RatingRole: return row < p.rating.size() ? int(p.rating.load(row)) : 0;
        default: return {};
    }
}

QHash<int, QByteArray> QueryFollower::roleNames() const {
    return {{TitleRole, "title"},
            {ArtistRole, "artist"},
            {AlbumRole, "album"},
            {TrackIdRole, "trackId"},
            {RatingRole, "rating"}};
}

}  // namespace zyv::panel_api::query
