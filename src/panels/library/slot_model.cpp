/*
 * Keeps row values and vertical places in two parallel lists and turns each new state given to
 * set() into model signals. Items are trimmed first, then compared and overwritten, then appended,
 * so item numbers stay valid between the signals. Values and places have separate roles, which
 * lets a view update a position without reading the row again.
 */
#include "panels/library/slot_model.h"

#include <algorithm>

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

// ys needs at least as many entries as rows, because it is indexed by the same item numbers
// unchecked.
void SlotModel::set(QVariantList rows, std::vector<double> ys) {
    // Items past the new count go, those it adds come at the end: the view
    // keeps the items it has instead of making every one again.
    const int kept = std::min(int(rows.size()), int(rows_.size()));
    if (rows_.size() > kept) {
        beginRemoveRows({}, kept, int(rows_.size()) - 1);
        rows_.resize(kept);
        ys_.resize(std::size_t(kept));
        endRemoveRows();
    }
    // Each run of changed items is told at once.
    auto tell = [this](const std::vector<bool>& changed, int role) {
        // Flags 1, 1, 0, 1 give two signals, one for items 0 to 1 and one for item 3.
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
    std::vector<bool> values(std::size_t(kept), false), places(std::size_t(kept), false);
    for (int s = 0; s < kept; ++s) {
        values[std::size_t(s)] = rows[s] != rows_[s];
        places[std::size_t(s)] = ys[std::size_t(s)] != ys_[std::size_t(s)];
        rows_[s] = rows[s];
        ys_[std::size_t(s)] = ys[std::size_t(s)];
    }
    // Told after the whole loop has stored its values, since a view may read data() back from
    // within the signal.
    tell(values, RowRole);
    tell(places, YRole);
    if (rows.size() > kept) {
        beginInsertRows({}, kept, int(rows.size()) - 1);
        for (int s = kept; s < rows.size(); ++s) {
            rows_.push_back(rows[s]);
            ys_.push_back(ys[std::size_t(s)]);
        }
        endInsertRows();
    }
}

QVariantList SlotModel::merged() const {
    QVariantList out;
    out.reserve(rows_.size());
    for (int s = 0; s < rows_.size(); ++s) {
        if (!rows_[s].isValid()) {
            // The placeholder keeps list positions equal to item numbers.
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
