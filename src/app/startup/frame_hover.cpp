#include "app/startup/frame_hover.h"

#include <QtQuick/private/qquickdeliveryagent_p_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickwindow_p.h>

#include <QCoreApplication>
#include <QEvent>
#include <QQuickWindow>

namespace zyv::startup {

namespace {

// What a change may be and still leave every item where it was for the
// pointer: new contents drawn, smoothing, antialiasing.
constexpr quint32 kPaintOnly =
    QQuickItemPrivate::Content | QQuickItemPrivate::Smooth | QQuickItemPrivate::Antialiasing;

class HoverGate : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A window's frame starts from its update request: the frame's hover
        // is decided just before, from the items dirty at that moment.
        if (event->type() != QEvent::UpdateRequest) return false;
        auto* window = qobject_cast<QQuickWindow*>(watched);
        if (!window) return false;
        auto* agent = QQuickWindowPrivate::get(window)->deliveryAgentPrivate();
        if (!agent) return false;
        if (!window->property(kMet).toBool()) {
            window->setProperty(kMet, true);
            // A frame started any other way (an exposure) keeps Qt's own
            // rule: the decision holds for the one frame it was made for.
            connect(window, &QQuickWindow::afterAnimating, this, [window] {
                if (auto* a = QQuickWindowPrivate::get(window)->deliveryAgentPrivate())
                    a->frameSynchronousHoverEnabled = true;
            });
        }
        agent->frameSynchronousHoverEnabled = frame_moves_items(window);
        return false;
    }

private:
    static constexpr const char* kMet = "zyvHoverGated";
};

}  // namespace

bool frame_moves_items(QQuickWindow* window) {
    for (QQuickItem* item = QQuickWindowPrivate::get(window)->dirtyItemList; item;) {
        const QQuickItemPrivate* d = QQuickItemPrivate::get(item);
        if (d->dirtyAttributes & ~kPaintOnly) return true;
        item = d->nextDirtyItem;
    }
    return false;
}

void hover_only_when_items_move() {
    auto* app = QCoreApplication::instance();
    if (app) app->installEventFilter(new HoverGate(app));
}

}  // namespace zyv::startup
