#include "panels/library/slot_model.h"

namespace zyv::panels::library {

int SlotModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant SlotModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size()) return {};
    switch (role) {
        case RowRole: return rows_[index.row()];
        case YRole: return ys_[std::size_t(index.row())];
        default: return {};
    }
}

QHash<int, QByteArray> SlotModel::roleNames() const {
    return {{RowRole, "row"}, {YRole, "rowY"}};
}

void SlotModel::set(QVariantList rows, std::vector<double> ys) {
    if (rows.size() != rows_.size()) {
        beginResetModel();
        rows_ = std::move(rows);
        ys_ = std::move(ys);
        endResetModel();
        return;
    }
    // Each run of changed items is told at once.
    auto tell = [this](const std::vector<bool>& changed, int role) {
        for (int s = 0; s < int(changed.size());) {
            if (!changed[std::size_t(s)]) {
                ++s;
                continue;
            }
            int end = s;
            while (end + 1 < int(changed.size()) && changed[std::size_t(end + 1)]) ++end;
            Q_EMIT dataChanged(index(s), index(end), {role});
            s = end + 1;
        }
    };
    std::vector<bool> values(std::size_t(rows.size()), false), places(ys.size(), false);
    for (int s = 0; s < rows.size(); ++s) {
        values[std::size_t(s)] = rows[s] != rows_[s];
        places[std::size_t(s)] = ys[std::size_t(s)] != ys_[std::size_t(s)];
    }
    rows_ = std::move(rows);
    ys_ = std::move(ys);
    tell(values, RowRole);
    tell(places, YRole);
}

QVariantList SlotModel::merged() const {
    QVariantList out;
    out.reserve(rows_.size());
    for (int s = 0; s < rows_.size(); ++s) {
        if (!rows_[s].isValid()) {
            out.push_back(QVariant());
            continue;
        }
        QVariantMap row = rows_[s].toMap();
        row[QStringLiteral("y")] = ys_[std::size_t(s)];
        out.push_back(row);
    }
    return out;
}

}  // namespace zyv::panels::library
