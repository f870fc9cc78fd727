#pragma once
// The window buttons (minimise, maximise, close) in their two looks: icon
// buttons, and three coloured dots. Each button's tooltip is also its
// element id. `WindowChrome` hands these, and the resize handles, to QML.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQuickWindow>
#include <QVariantList>

#include <array>
#include <optional>
#include <string_view>

#include "design/color.h"

namespace zyv::panel_kit {

enum class WindowButton { minimize, maximize, close };

struct WindowButtonSpec {
    WindowButton button;
    std::string_view message;          // message id of the tooltip and element id
    std::string_view icon;             // icon look only
    std::optional<design::Color> dot;  // traffic-light look only: a fixed colour
};

/// Minimise, maximise, close.
std::array<WindowButtonSpec, 3> icon_window_buttons();
/// Close, minimise, maximise.
std::array<WindowButtonSpec, 3> traffic_window_buttons();
WindowButtonSpec icon_maximize_button();
WindowButtonSpec traffic_maximize_button();

/// Minimises, or toggles between maximised and normal (a maximised window
/// is restored). Close is the owner's own operation.
void press_window_button(WindowButton button, QWindow* window);

class WindowChrome : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    /// The buttons of a look ("icons" or "traffic") as {kind, message, icon,
    /// dot}; kind is "minimize", "maximize" or "close".
    Q_INVOKABLE QVariantList buttons(const QString& look) const;
    Q_INVOKABLE QVariantMap maximizeButton(const QString& look) const;
    Q_INVOKABLE void press(const QString& kind, QQuickWindow* window) const;
    /// The handles as {x, y, width, height, edges, cursor}.
    Q_INVOKABLE QVariantList resizeHandles(qreal width, qreal height, bool tiled_top,
                                           bool tiled_right, bool tiled_bottom,
                                           bool tiled_left) const;
    Q_INVOKABLE void startResize(QQuickWindow* window, int edges) const;
    Q_INVOKABLE bool clientChromeActive(bool suppress, QQuickWindow* window) const;
    /// Whether a scroll bar's handle lies at the window point (x, y), where
    /// the handles give way to it.
    Q_INVOKABLE bool scrollHandleAt(QQuickWindow* window, qreal x, qreal y) const;
};

}  // namespace zyv::panel_kit
