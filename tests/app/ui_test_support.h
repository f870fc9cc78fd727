#pragma once
// Helpers for UI tests: wait for a window's first frame and grab it. A UI
// test with a main of its own calls fail_on_qml_warnings() there, as
// ui_test_main.cpp does.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QQuickWindow>
#include <QThread>

#include "panel_kit/qml_warnings.h"

namespace zyv::test {

/// Shows the window, waits (at most `timeout_ms`) until it has drawn a frame
/// after the call, and returns what it drew. A null image means it never drew.
// The limit only ends a hang: on a loaded machine the first frame of many
// freshly built shaders takes well over ten seconds.
inline QImage grab_first_frame(QQuickWindow* window, int timeout_ms = 90000) {
    bool swapped = false;
    // The connection (and a call already queued from the render thread) dies
    // with `guard`: a frame drawn after this returns must not write to its
    // stack.
    QObject guard;
    QObject::connect(window, &QQuickWindow::frameSwapped, &guard, [&] { swapped = true; });
    window->show();
    // A window opened by a click may have drawn its first frame before the
    // caller found it, and one with nothing moving draws no other: a frame
    // is asked for, so a window that draws at all is seen drawing.
    window->update();
    QElapsedTimer timer;
    timer.start();
    while (!swapped && timer.elapsed() < timeout_ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
    if (!swapped) return {};
    return window->grabWindow();
}

/// Number of pixels within `tolerance` of `rgb` on every channel.
inline int count_near(const QImage& image, QRgb rgb, int tolerance = 8) {
    int n = 0;
    QImage img = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            QRgb p = line[x];
            if (std::abs(qRed(p) - qRed(rgb)) <= tolerance && std::abs(qGreen(p) - qGreen(rgb)) <= tolerance &&
                std::abs(qBlue(p) - qBlue(rgb)) <= tolerance)
                ++n;
        }
    }
    return n;
}

}  // namespace zyv::test
