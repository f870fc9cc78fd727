#pragma once
// The finder's placement rule for QML (UnknownPlay singleton).

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointF>
#include <QSizeF>

namespace zyv::panels::unknown_play {

class UnknownPlayRules : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(UnknownPlay)
    QML_SINGLETON
public:
    using QObject::QObject;
    /// Where a popover of `size` anchored at `anchor` sits inside `window`.
    Q_INVOKABLE QPointF place(QPointF anchor, QSizeF size, QSizeF window) const;
};

}  // namespace zyv::panels::unknown_play
