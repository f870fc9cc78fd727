#include "panel_api/helpers/steady_rows.h"

#include <QHash>
#include <QSet>
#include <QVariantMap>
#include <algorithm>
#include <utility>

namespace zyv::panel_api {

namespace {
constexpr int kValueRole = Qt::UserRole + 1;
}

int SteadyRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant SteadyRows::data(const QModelIndex& index, int role) const {
    if (role != kValueRole || !index.isValid() || index.row() < 0 ||
        std::size_t(index.row()) >= rows_.size())
        return {};
    return rows_[std::size_t(index.row())].value;
}

QHash<int, QByteArray> SteadyRows::roleNames() const {
    return {{kValueRole, "modelData"}};
}

QVariantList SteadyRows::rows() const {
    QVariantList out;
    out.reserve(qsizetype(rows_.size()));
    for (const Row& r : rows_) out.push_back(r.value);
    return out;
}

void SteadyRows::set_key_role(const QString& role) {
    if (role == key_role_) return;
    key_role_ = role;
    // The rows shown are told apart anew; the view starts over once.
    beginResetModel();
    rows_ = keyed(rows());
    endResetModel();
    Q_EMIT key_role_changed();
}

// Each row's key: its field's value, with the count of earlier rows of the
// same value after it, so two rows of one value (empty boxes that fill a
// grid) stay two rows; without a field, its place.
std::vector<SteadyRows::Row> SteadyRows::keyed(const QVariantList& rows) const {
    std::vector<Row> out;
    out.reserve(std::size_t(rows.size()));
    QHash<QString, int> seen;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QString key;
        if (key_role_.isEmpty()) {
            key = QString::number(i);
        } else {
            const QString value = rows[i].toMap().value(key_role_).toString();
            key = value + QChar(0x1f) + QString::number(seen[value]++);
        }
        out.push_back({std::move(key), rows[i]});
    }
    return out;
}

void SteadyRows::set_rows(const QVariantList& list) {
    std::vector<Row> next = keyed(list);
    QSet<QString> wanted;
    for (const Row& r : next) wanted.insert(r.key);
    // The rows that went, a run at a time from the end.
    for (int last = int(rows_.size()) - 1; last >= 0;) {
        if (wanted.contains(rows_[std::size_t(last)].key)) {
            --last;
            continue;
        }
        int first = last;
        while (first > 0 && !wanted.contains(rows_[std::size_t(first - 1)].key)) --first;
        beginRemoveRows({}, first, last);
        rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
        endRemoveRows();
        last = first - 1;
    }
    // Place by place: the row that belongs there moves up from further down,
    // or comes new; then its value is the new one.
    for (std::size_t i = 0; i < next.size(); ++i) {
        const auto at = std::find_if(rows_.begin() + std::ptrdiff_t(i), rows_.end(),
                                     [&](const Row& r) { return r.key == next[i].key; });
        if (at == rows_.end()) {
            beginInsertRows({}, int(i), int(i));
            rows_.insert(rows_.begin() + std::ptrdiff_t(i), std::move(next[i]));
            endInsertRows();
            continue;
        }
        if (const int from = int(at - rows_.begin()); from != int(i)) {
            beginMoveRows({}, from, from, {}, int(i));
            Row moving = std::move(*at);
            rows_.erase(at);
            rows_.insert(rows_.begin() + std::ptrdiff_t(i), std::move(moving));
            endMoveRows();
        }
        if (!(rows_[i].value == next[i].value)) {
            rows_[i].value = std::move(next[i].value);
            const QModelIndex changed = index(int(i), 0);
            Q_EMIT dataChanged(changed, changed, {kValueRole});
        }
    }
    Q_EMIT rows_changed();
}

}  // namespace zyv::panel_api
