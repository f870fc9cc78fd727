#pragma once
// The duplicate finder's list as the view's ListView reads it: one item per
// row of the model, its facts as roles. A change that keeps the rows (a
// check box ticked, a cover that landed, a trash step) updates the changed
// items in place, so the list keeps its scroll; only a new set of rows (a
// scan, a filter, a policy, a trash run's end) resets it. UI thread.

#include <QAbstractListModel>
#include <QVariantList>
#include <QVariantMap>

#include <vector>

namespace zyv::duplicates {

class DuplicateRows : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    /// Takes the rows as the controller describes them (one map each, keyed
    /// by role name); the same header and copy rows in the same places count
    /// as the same rows. Keys that are no role are ignored.
    void show(const QVariantList& rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<QVariantMap> rows_;
};

}  // namespace zyv::duplicates
