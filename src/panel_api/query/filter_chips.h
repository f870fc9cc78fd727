#pragma once
// The row of filter chips: one chip per selected facet value of the shared
// query, a click removing that value, and a clear element after them. The
// search panel shows it. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QPointer>

#include <optional>
#include <string>
#include <vector>

#include "panel_api/query/shared_query.h"

namespace zyv::panel_api::query {

struct FilterChip {
    std::size_t index = 0;  // counted across all groups
    library::FilterField field = library::FilterField::Artist;
    std::string value;
    std::string label;  // field name, ": ", the shown value
    friend bool operator==(const FilterChip&, const FilterChip&) = default;
};

/// The message id that names a facet field ("filter-field-artist").
const char* filter_field_message(library::FilterField field);
/// What a chip shows for a value: the source's display name, "filter-unknown"
/// for an empty value or the year 0, else the value.
std::string chip_value_text(library::FilterField field, const std::string& value);
/// The chips of the filter, or none when no group holds a value (the row is
/// then not shown at all).
std::optional<std::vector<FilterChip>> filter_chips(const library::FilterSet& filter);

/// The chips of a shared query as QML draws them; rebuilt on every change.
class FilterChipsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        zyv::panel_api::query::SharedQuery* query READ query WRITE set_query NOTIFY query_changed)
    /// False when no chips row is shown.
    Q_PROPERTY(bool shown READ shown NOTIFY shown_changed)
public:
    enum Role { LabelRole = Qt::UserRole + 1, ChipIdRole };
    explicit FilterChipsModel(QObject* parent = nullptr);

    SharedQuery* query() const { return query_; }
    void set_query(SharedQuery* query);
    bool shown() const { return shown_; }

    /// Removes the chip's value from the query.
    Q_INVOKABLE void remove(int row);
    Q_INVOKABLE void clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void query_changed();
    void shown_changed();

private:
    void rebuild();
    QPointer<SharedQuery> query_;
    std::vector<FilterChip> chips_;
    bool shown_ = false;
};

}  // namespace zyv::panel_api::query
