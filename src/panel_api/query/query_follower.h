#pragma once
// One panel's view of the library under its query source: it recomputes its
// rows whenever what its query is made of changes (the shared query, its own
// text, the pinned selection, the catalogue's projection). The rows come from
// the projection's own search and filter, computed off the UI thread on the
// projection current when the change came; only the newest change's result
// is kept. As a list model it offers the rows' names to QML. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QPointer>

#include <cstdint>
#include <memory>
#include <vector>

#include "library/projection/view_rows.h"
#include "panel_api/query/query_source.h"
#include "services/catalogue/library.h"
#include "services/selection/selection.h"

namespace zyv::panel_api::query {

/// The rows of `query` over `p`: the projection's search and filter on the
/// base order. Pure; any thread.
std::shared_ptr<const std::vector<library::RowIndex>> follower_rows(
    const library::Projection& p, std::shared_ptr<const std::vector<library::RowIndex>> base,
    const EffectiveQuery& query);

class QueryFollower : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int source READ qml_source WRITE qml_set_source NOTIFY inputs_changed)
    Q_PROPERTY(bool searchShown READ search_shown WRITE set_search_shown NOTIFY inputs_changed)
    Q_PROPERTY(QString ownText READ qml_own_text WRITE qml_set_own_text NOTIFY inputs_changed)
    Q_PROPERTY(int count READ count NOTIFY rows_changed)
public:
    enum Role { TitleRole = Qt::UserRole + 1, ArtistRole, AlbumRole, TrackIdRole, RatingRole };
    explicit QueryFollower(QObject* parent = nullptr);

    /// The catalogue whose projection the rows come from; its changes re-run
    /// the query.
    void set_library(services::Library* library);
    /// The window's shared query, followed while the source is "global".
    void set_shared_query(SharedQuery* shared);
    /// The window's selection and the panel's own id: changes made by other
    /// panels replace the pinned ids while the source is "selection".
    void set_selection(services::Selection* selection, std::uint64_t panel_id);

    QuerySource source() const { return inputs_.source; }
    /// Switching to "selection" pins the selection's current ids first; the
    /// source already set changes nothing.
    void set_source(QuerySource source);
    bool search_shown() const { return inputs_.search_shown; }
    void set_search_shown(bool shown);
    void set_own_text(std::string text);
    const QueryInputs& inputs() const { return inputs_; }

    /// The query the rows follow now.
    EffectiveQuery query() const { return effective_query(inputs_, shared_); }
    /// Starts a recomputation; an earlier one still running is dropped when
    /// it ends.
    void refresh();

    /// The rows of the newest finished computation (null before the first).
    std::shared_ptr<const std::vector<library::RowIndex>> rows() const { return rows_; }
    /// The projection `rows` index into.
    std::shared_ptr<const library::Projection> projection() const { return rows_projection_; }
    int count() const { return rows_ ? int(rows_->size()) : 0; }
    /// Bumped by every refresh; a result is kept only when it is the newest.
    std::uint64_t generation() const { return generation_; }

    int qml_source() const { return int(inputs_.source); }
    void qml_set_source(int source);
    QString qml_own_text() const { return QString::fromStdString(inputs_.own_text); }
    void qml_set_own_text(const QString& text) { set_own_text(text.toStdString()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void inputs_changed();
    /// New rows are in.
    void rows_changed();

private:
    void on_shared_changed();
    void on_selection_changed();
    void apply(std::uint64_t generation, std::shared_ptr<const library::Projection> p,
               std::shared_ptr<const std::vector<library::RowIndex>> rows);

    QPointer<services::Library> library_;
    QPointer<SharedQuery> shared_;
    QPointer<services::Selection> selection_;
    std::uint64_t panel_id_ = 0;
    QueryInputs inputs_;
    std::uint64_t generation_ = 0;
    std::shared_ptr<const library::Projection> rows_projection_;
    std::shared_ptr<const std::vector<library::RowIndex>> rows_;
};

}  // namespace zyv::panel_api::query
