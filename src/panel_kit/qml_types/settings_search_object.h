#pragma once
// `SettingsSearch` in QML: the search of a settings window's query, which
// its sections and rows consult on every change of the query.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>

#include "panel_kit/rows/settings_search.h"

namespace zyv::panel_kit {

class SettingsSearchObject : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SettingsSearch)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
    /// Whether the query has terms.
    Q_PROPERTY(bool active READ active NOTIFY changed)

public:
    using QObject::QObject;

    QString query() const { return query_; }
    void setQuery(const QString& query);
    bool active() const { return !search_.terms.empty(); }

    /// Every term in at least one of the texts (true without terms).
    Q_INVOKABLE bool matches(const QStringList& texts) const;

    const SettingsSearch& search() const { return search_; }

Q_SIGNALS:
    void changed();

private:
    QString query_;
    SettingsSearch search_;
};

}  // namespace zyv::panel_kit
