/*
 * Delivers one receiver's posted events of one type at once and then at each afterAnimating
 * signal, through a watcher object whose deletion ends the connection.
 */
#include "app/startup/frame_intake.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickWindow>

namespace zyv::startup {

void take_posted_before_frames(QQuickWindow* window, QObject* receiver, QEvent::Type type,
                               std::function<bool()> done) {
    if (!window || !receiver) return;
    const QPointer<QObject> held(receiver);
    auto take = [held, type] {
        if (held) QCoreApplication::sendPostedEvents(held, type);
    };
    take();
    if (done()) return;
    // Goes with the window, or once nothing more is awaited.
    auto* watch = new QObject(window);
    QObject::connect(window, &QQuickWindow::afterAnimating, watch,
                     [watch, take, held, done = std::move(done)] {
                         // Delivery can destroy the receiver, so `held` is tested again before
                         // `done`; deleteLater spares the watcher while its own slot runs.
                         take();
                         if (!held || done()) watch->deleteLater();
                     });
}

}  // namespace zyv::startup
