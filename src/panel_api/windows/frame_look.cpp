/*
 * Answers the title bar's questions from the live settings and the window's flags at each call,
 * and keeps no state in FrameLook itself. Dragging runs through panel_kit: titlePressed records
 * the point, titleMoved asks whether the drag has begun, and titleReleased or titleDoublePressed
 * ends it.
 */
#include "panel_api/windows/frame_look.h"

#include <QQuickWindow>

#include "core/store/live_settings.h"
#include "panel_api/windows/window_ids.h"
#include "panel_api/windows/window_titles.h"
#include "panel_kit/chrome/window_buttons.h"
#include "panel_kit/chrome/window_drag_area.h"
#include "panel_kit/windows/window_registry.h"

namespace zyv::panel_api {

bool titlebar_suppressed(bool bare_child_windows, bool child_titlebar) {
    return bare_child_windows && !child_titlebar;
}

bool titlebar_shown(bool suppressed, bool client_decorated) {
    return !suppressed && client_decorated;
}

bool FrameLook::titlebarShown(QQuickWindow* window) const {
    if (!window) return false;
    // A frameless window gets no frame from the platform, so it counts as decorated by the
    // program. With bare child windows on and their title bar off, even a frameless window gives
    // false.
    const bool client = window->flags().testFlag(Qt::FramelessWindowHint);
    return titlebar_shown(titlebar_suppressed(core::bare_child_windows(), core::child_titlebar()),
                          client);
}

QString FrameLook::titleText(QQuickWindow* window) const {
    return QString::fromStdString(window_title_text(window_id_of(window)));
}

QString FrameLook::chromeSide() const {
    return core::chrome_side() == core::ChromeSide::left ? QStringLiteral("left")
                                                         : QStringLiteral("right");
}

QString FrameLook::chromeStyle() const {
    return core::chrome_style() ? QStringLiteral("traffic") : QStringLiteral("icons");
}

void FrameLook::toggleMaximized(QQuickWindow* window) const {
    panel_kit::press_window_button(panel_kit::WindowButton::maximize, window);
}

void FrameLook::startMove(QQuickWindow* window) const {
    if (window) window->startSystemMove();
}

void FrameLook::titlePressed(QQuickWindow* window, QPointF point) const {
    // A window without an id is passed as 0, here and in titleMoved, so both calls name it alike.
    if (window) panel_kit::window_drag_press(panel_kit::window_id(window).value_or(0), point);
}

bool FrameLook::titleMoved(QQuickWindow* window, QPointF point, bool left_held) const {
    if (!window ||
        !panel_kit::window_drag_move(panel_kit::window_id(window).value_or(0), point, left_held))
        return false;
    window->startSystemMove();
    return true;
}

void FrameLook::titleReleased() const {
    panel_kit::window_drag_release();
}

void FrameLook::titleDoublePressed(QQuickWindow* window) const {
    // The remembered press is dropped before the size changes, so it is not left to start a move
    // afterwards.
    panel_kit::window_drag_release();
    toggleMaximized(window);
}

}  // namespace zyv::panel_api
