#include "app/control/window_input.h"

#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qwindowsysteminterface.h>
#include <qpa/qwindowsysteminterface_p.h>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QStyleHints>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace zyv::control {
namespace {

using Sync = QWindowSystemInterface::SynchronousDelivery;

// Event timestamps in milliseconds: never going back, one step per event.
struct Clock {
    QElapsedTimer since;
    ulong last = 0;
    ulong last_press = 0;
    bool pressed = false;

    Clock() { since.start(); }

    ulong next() {
        last = std::max<ulong>(ulong(since.elapsed()), last + 1);
        return last;
    }
    // The first press of a call: past the double-click interval after the last one.
    ulong first_press() {
        const auto interval =
            ulong(std::max(0, QGuiApplication::styleHints()->mouseDoubleClickInterval()));
        if (pressed) last = std::max(last, last_press + interval);
        return press();
    }
    ulong press() {
        last_press = next();
        pressed = true;
        return last_press;
    }
};

Clock& clock() {
    static Clock c;
    return c;
}

bool mouse(QWindow* window, ulong stamp, QPointF local, Qt::MouseButtons held,
           Qt::MouseButton button, QEvent::Type type, Qt::KeyboardModifiers modifiers) {
    const QPointF native = QHighDpi::toNativeLocalPosition(local, window);
    const QPointF global = QHighDpi::toNativeGlobalPosition(window->mapToGlobal(local), window);
    return QWindowSystemInterface::handleMouseEvent<Sync>(window, stamp, native, global, held,
                                                          button, type, modifiers);
}

// The window the driven pointer is in. A real pointer enters a window
// before it moves there, and Qt Quick starts hover in a window only once it
// has seen the pointer enter it: without the enter, a click's move into a
// window just opened hovered nothing and its press found no hovered item.
QPointer<QWindow>& pointer_window() {
    static QPointer<QWindow> window;
    return window;
}

void enter(QWindow* window, QPointF local) {
    if (pointer_window() == window) return;
    const QPointF native = QHighDpi::toNativeLocalPosition(local, window);
    const QPointF global = QHighDpi::toNativeGlobalPosition(window->mapToGlobal(local), window);
    const bool was = QWindowSystemInterfacePrivate::synchronousWindowSystemEvents;
    QWindowSystemInterface::setSynchronousWindowSystemEvents(true);
    QWindowSystemInterface::handleEnterLeaveEvent(window, pointer_window().data(), native, global);
    QWindowSystemInterface::setSynchronousWindowSystemEvents(was);
    pointer_window() = window;
}

}  // namespace

void focus_window_for_keys(QWindow* window) {
    if (QGuiApplication::focusWindow() == window) return;
    QWindowSystemInterface::handleWindowActivated<Sync>(window, Qt::ActiveWindowFocusReason);
}

bool deliver_key(QWindow* window, const panel_kit::KeyPress& key) {
    QPointer<QWindow> alive(window);
    const bool accepted = QWindowSystemInterface::handleKeyEvent<Sync>(
        window, clock().next(), QEvent::KeyPress, key.key, key.modifiers, key.text);
    if (alive)
        QWindowSystemInterface::handleKeyEvent<Sync>(window, clock().next(), QEvent::KeyRelease,
                                                     key.key, key.modifiers, key.text);
    return accepted;
}

void deliver_move(QWindow* window, QPointF local, Qt::KeyboardModifiers modifiers) {
    QPointer<QWindow> alive(window);
    enter(window, local);
    if (!alive) return;
    mouse(window, clock().next(), local, Qt::NoButton, Qt::NoButton, QEvent::MouseMove, modifiers);
}

void deliver_clicks(QWindow* window, QPointF local, Qt::MouseButton button, int count,
                    Qt::KeyboardModifiers modifiers) {
    QPointer<QWindow> alive(window);
    for (int n = 1; n <= count && alive; ++n) {
        const ulong stamp = n == 1 ? clock().first_press() : clock().press();
        mouse(window, stamp, local, button, button, QEvent::MouseButtonPress, modifiers);
        if (!alive) return;
        mouse(window, clock().next(), local, Qt::NoButton, button, QEvent::MouseButtonRelease,
              modifiers);
    }
}

void deliver_wheel(QWindow* window, QPointF local, QPointF lines, Qt::KeyboardModifiers modifiers) {
    const QPoint angle(int(std::lround(lines.x() * 40)), int(std::lround(lines.y() * 40)));
    const QPointF native = QHighDpi::toNativeLocalPosition(local, window);
    const QPointF global = QHighDpi::toNativeGlobalPosition(window->mapToGlobal(local), window);
    // The wheel has no synchronous form of its own: deliver synchronously for this one call.
    const bool was = QWindowSystemInterfacePrivate::synchronousWindowSystemEvents;
    QWindowSystemInterface::setSynchronousWindowSystemEvents(true);
    QWindowSystemInterface::handleWheelEvent(window, clock().next(), native, global, QPoint(),
                                             angle, modifiers, Qt::ScrollUpdate);
    QWindowSystemInterface::setSynchronousWindowSystemEvents(was);
}

}  // namespace zyv::control
