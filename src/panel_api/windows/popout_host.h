#pragma once
// The root of a pop-out panel window: the panel, the context it was opened
// with and the window's id. It takes the playback keys of the workspace and
// the panel-settings key, and shows the panel's own popup menu on a
// right-button press. Releasing it forgets the window's pop-out entry.

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QUrl>

#include <memory>

#include "panel_api/menu/menu_model.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/panel/panel_view.h"

namespace zyv::panel_kit {
class PanelScopeItem;
}

namespace zyv::panel_api {

class PopoutHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the panel windows")
    Q_PROPERTY(QObject* panel READ panel_object CONSTANT)
    Q_PROPERTY(QUrl viewSource READ view_source CONSTANT)
    Q_PROPERTY(qulonglong windowId READ window_id CONSTANT)
    Q_PROPERTY(bool handlesRightClick READ handles_right_click CONSTANT)
    Q_PROPERTY(zyv::panel_api::MenuModel* menu READ menu NOTIFY menuChanged)
    Q_PROPERTY(QPointF menuPoint READ menu_point NOTIFY menuChanged)
    /// The cover of what plays, which the window shows behind the panel.
    Q_PROPERTY(QImage backdropImage READ backdrop_image NOTIFY redraw)
    Q_PROPERTY(double backdropId READ backdrop_id NOTIFY redraw)

public:
    PopoutHost(std::shared_ptr<PanelView> panel, PanelContext context, WindowId window,
               QObject* parent = nullptr);
    ~PopoutHost() override;

    const std::shared_ptr<PanelView>& panel() const { return panel_; }
    QObject* panel_object() const { return panel_.get(); }
    QUrl view_source() const { return panel_ ? panel_->view_source() : QUrl(); }
    WindowId window_id() const { return window_; }
    bool handles_right_click() const { return panel_ && panel_->handles_right_click(); }
    MenuModel* menu() const { return menu_; }
    QPointF menu_point() const { return menu_point_; }
    QImage backdrop_image() const;
    double backdrop_id() const;

    /// The workspace keys that work in the pop-out window: toggle playback,
    /// seek ±5 s, open the panel's settings. Returns whether it took `action`.
    Q_INVOKABLE bool trigger(const QString& action);
    /// Builds the panel's popup menu at `point` (replacing an open one).
    Q_INVOKABLE void openMenu(qreal x, qreal y);
    Q_INVOKABLE void dismissMenu();
    /// Gives the panel frame's scope the panel's look.
    Q_INVOKABLE void applyTheme(QObject* scope) const;

Q_SIGNALS:
    void menuChanged();
    /// The service the pop-out follows changed; the window draws again.
    void redraw();

private:
    std::shared_ptr<PanelView> panel_;
    PanelContext context_;
    WindowId window_;
    QPointer<MenuModel> menu_;
    QPointF menu_point_;
};

}  // namespace zyv::panel_api
