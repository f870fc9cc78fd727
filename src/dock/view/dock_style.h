#pragma once
// The dock's sizes for its QML: `DockStyle.rem` and the header heights.

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "dock/layout/dock_metrics.h"

namespace zyv::dock {

class DockStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal rem READ rem CONSTANT)
    Q_PROPERTY(qreal tabBarHeight READ tab_bar_height CONSTANT)
    Q_PROPERTY(qreal titleBarHeight READ title_bar_height CONSTANT)
public:
    using QObject::QObject;
    qreal rem() const { return metrics::kRem; }
    qreal tab_bar_height() const { return metrics::kTabBarHeight; }
    qreal title_bar_height() const { return metrics::kTitleBarHeight; }
};

}  // namespace zyv::dock
