#pragma once
// `PanelSurfaces` in QML: the plan of a panel's framed surface as a map the
// PanelSurface component binds to, and the border colour of the scope.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantMap>

namespace zyv::panel_api {

class PanelSurfaces : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    /// From {padding, border, margin: [top, right, bottom, left], rounding,
    /// drag, font}: {padded, padding..., radius, border..., bordered,
    /// margined, margin..., drag: "none" | "content" | "outer", font}.
    Q_INVOKABLE QVariantMap plan(const QVariantMap& surface) const;
};

}  // namespace zyv::panel_api
