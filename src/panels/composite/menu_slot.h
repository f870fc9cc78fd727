#pragma once
// The one popup a container shows at a time (its own menu, a child menu or
// an add-panel menu): the menu's model for PopupMenu.qml and where it opens.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointF>
#include <QPointer>

#include <optional>

#include "panel_api/menu/menu.h"
#include "panel_api/menu/menu_model.h"

namespace zyv::panels::composite {

class MenuSlot : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the containers")
    Q_PROPERTY(zyv::panel_api::MenuModel* model READ model NOTIFY menuChanged)
    Q_PROPERTY(QPointF point READ point NOTIFY menuChanged)
public:
    using QObject::QObject;
    /// Replaces an open menu; `point` is in the window's coordinates.
    void show(panel_api::Menu menu, QPointF point);
    const panel_api::Menu* menu() const { return menu_ ? &*menu_ : nullptr; }
    panel_api::MenuModel* model() const { return model_; }
    QPointF point() const { return point_; }
    Q_INVOKABLE void close();

Q_SIGNALS:
    void menuChanged();

private:
    std::optional<panel_api::Menu> menu_;
    QPointer<panel_api::MenuModel> model_;
    QPointF point_;
};

}  // namespace zyv::panels::composite
