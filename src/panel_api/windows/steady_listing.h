#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <vector>

namespace zyv::panel_api {

/// A folder listing as a list shows it, kept in step with a source listing
/// (Qt's folder model) by the entries that came and went. The source reads
/// its folder again on every change inside it and then says that every row
/// went and came back; a list on it loses its marked row, its scroll
/// position and its keys each time. This model tells the list only what
/// changed: rows that came, rows that went, rows whose values changed, so
/// the list keeps the rest. Rows are told apart by the `key` role (the
/// file's URL, or "filePath", its path, which the folder model hands out
/// without making an address of it).
class SteadyListing final : public QAbstractListModel {
    Q_OBJECT
public:
    SteadyListing(QAbstractItemModel* source, QByteArray key, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// Reads the source now and tells the list what changed since the last
    /// read; the source's signals call it.
    void catch_up();

private:
    struct Row {
        QString key;
        QHash<int, QVariant> values;
    };
    Row read(int row) const;
    bool still_listed(const Row& row) const;

    QPointer<QAbstractItemModel> source_;
    QByteArray key_name_;
    int key_role_ = -1;
    bool paths_ = false;         // the keys are paths, not addresses
    std::vector<int> volatile_;  // the roles a kept entry's values can change in
    QHash<int, QByteArray> roles_;
    std::vector<Row> rows_;
    QTimer later_;
};

}  // namespace zyv::panel_api
