#pragma once
// Rows a view shows from a list its controller hands over whole. A Repeater
// over such a list makes every row again whenever a new list arrives, so the
// row holding the keys is destroyed and a person tabbing through the rows is
// thrown back to the window's first control. This model keeps the rows it
// already shows: it tells the view which came, went and moved, and which
// rows' values changed, so the delegates of the rows that stay (the focused
// one among them) live on. Built by the QML that shows the rows. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <vector>

namespace zyv::panel_api {

class SteadyRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    /// The rows as the controller lists them: maps, or any values.
    Q_PROPERTY(QVariantList rows READ rows WRITE set_rows NOTIFY rows_changed)
    /// The field of each row's map that says which thing the row stands
    /// for; rows with the same value are the same row. Empty: a row is its
    /// place in the list.
    Q_PROPERTY(QString keyRole READ key_role WRITE set_key_role NOTIFY key_role_changed)
    Q_PROPERTY(int count READ count NOTIFY rows_changed)
public:
    explicit SteadyRows(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    /// The row's value under the one role `modelData`.
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QVariantList rows() const;
    /// Tells the view what changed since the rows shown: the rows that went
    /// are removed, the rows that stay moved into the new order and given
    /// their new values, the new ones inserted.
    void set_rows(const QVariantList& rows);
    QString key_role() const { return key_role_; }
    void set_key_role(const QString& role);
    int count() const { return int(rows_.size()); }

Q_SIGNALS:
    void rows_changed();
    void key_role_changed();

private:
    struct Row {
        QString key;
        QVariant value;
    };
    std::vector<Row> keyed(const QVariantList& rows) const;

    QString key_role_;
    std::vector<Row> rows_;
};

}  // namespace zyv::panel_api
