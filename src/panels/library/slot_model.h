#pragma once
// The library table's pool of row items as a list model: one row per item,
// holding its entry's values and, apart, its place in the viewport. A scroll
// step moves every item but gives new values to only the few that took a new
// entry, so the view redraws those and moves the others. Built and read on
// the UI thread by the library panel.

#include <QAbstractListModel>
#include <QVariant>

#include <vector>

namespace zyv::panels::library {

class SlotModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { RowRole = Qt::UserRole + 1, YRole };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// Item `s` now shows `rows[s]` (invalid: a free item) at `ys[s]`. Tells
    /// of the items whose values or places changed, and of the items added
    /// or taken away at the end when the count changes.
    void set(QVariantList rows, std::vector<double> ys);
    /// Every item's values with its place as "y"; invalid for a free item.
    QVariantList merged() const;

private:
    QVariantList rows_;
    std::vector<double> ys_;
};

}  // namespace zyv::panels::library
