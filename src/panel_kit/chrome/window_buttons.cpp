/*
 * Describes the window buttons as constant specs, arranges them per look, and converts them to
 * variant maps for QML. The kind string in each map is what QML hands back to `press`, which turns
 * it into a WindowButton and acts on the window. Resize handles make a similar round trip: their
 * edges go out as an integer and return through `startResize`. Nothing here holds state; the
 * window itself is asked whether it is maximised.
 */
#include "panel_kit/chrome/window_buttons.h"

#include "panel_kit/chrome/window_edges.h"
#include "panel_kit/theme/theme.h"

namespace zyv::panel_kit {
namespace {

// Icon look: each spec has an icon path and no dot colour.
constexpr WindowButtonSpec kIconMinimize{WindowButton::minimize, "window-controls-minimize",
                                         "icons/minus.svg", std::nullopt};
constexpr WindowButtonSpec kIconMaximize{WindowButton::maximize, "window-controls-maximize",
                                         "icons/square.svg", std::nullopt};
constexpr WindowButtonSpec kIconClose{WindowButton::close, "panel-close", "icons/window-close.svg",
                                      std::nullopt};

// Dot look: the icon path is empty and the colour is set. The messages match those of the icon
// look, so both looks share tooltips and element ids.
constexpr WindowButtonSpec kTrafficClose{WindowButton::close, "panel-close", "",
                                         design::rgb_hex(0xFF5F57)};
constexpr WindowButtonSpec kTrafficMinimize{WindowButton::minimize, "window-controls-minimize", "",
                                            design::rgb_hex(0xFEBC2E)};
constexpr WindowButtonSpec kTrafficMaximize{WindowButton::maximize, "window-controls-maximize", "",
                                            design::rgb_hex(0x28C840)};

// These strings must stay in step with the ones `press` compares against. The empty result is
// reached only by a value outside the enum.
const char* kind_name(WindowButton b) {
    switch (b) {
        case WindowButton::minimize: return "minimize";
        case WindowButton::maximize: return "maximize";
        case WindowButton::close: return "close";
    }
    return "";
}

// Passes the length explicitly, as a string_view need not end in a null character.
QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The keys are the property names QML reads. Without a colour, `dot` is still present but holds an
// invalid QVariant.
QVariantMap to_map(const WindowButtonSpec& s) {
    QVariantMap m;
    m.insert(QStringLiteral("kind"), QString::fromLatin1(kind_name(s.button)));
    m.insert(QStringLiteral("message"), text(s.message));
    m.insert(QStringLiteral("icon"), text(s.icon));
    m.insert(QStringLiteral("dot"), s.dot ? QVariant(to_qcolor(*s.dot)) : QVariant());
    return m;
}

// The match is exact, case included; any other string selects the icon look.
bool traffic(const QString& look) {
    return look == QLatin1String("traffic");
}

}  // namespace

std::array<WindowButtonSpec, 3> icon_window_buttons() {
    return {kIconMinimize, kIconMaximize, kIconClose};
}

std::array<WindowButtonSpec, 3> traffic_window_buttons() {
    return {kTrafficClose, kTrafficMinimize, kTrafficMaximize};
}

WindowButtonSpec icon_maximize_button() {
    return kIconMaximize;
}
WindowButtonSpec traffic_maximize_button() {
    return kTrafficMaximize;
}

// A null window is ignored, and close deliberately has no effect here.
void press_window_button(WindowButton button, QWindow* window) {
    if (!window) return;
    switch (button) {
        case WindowButton::minimize: window->showMinimized(); break;
        case WindowButton::maximize:
            // The states are a set of flags, so a window that is maximised and has another state
            // too still counts as maximised.
            if (window->windowStates().testFlag(Qt::WindowMaximized))
                window->showNormal();
            else
                window->showMaximized();
            break;
        case WindowButton::close: break;
    }
}

QVariantList WindowChrome::buttons(const QString& look) const {
    QVariantList out;
    for (const WindowButtonSpec& s :
         traffic(look) ? traffic_window_buttons() : icon_window_buttons())
        out.append(to_map(s));
    return out;
}

QVariantMap WindowChrome::maximizeButton(const QString& look) const {
    return to_map(traffic(look) ? traffic_maximize_button() : icon_maximize_button());
}

// "close" and unknown kinds match neither line and do nothing.
void WindowChrome::press(const QString& kind, QQuickWindow* window) const {
    if (kind == QLatin1String("minimize")) press_window_button(WindowButton::minimize, window);
    if (kind == QLatin1String("maximize")) press_window_button(WindowButton::maximize, window);
}

QVariantList WindowChrome::resizeHandles(qreal width, qreal height, bool tiled_top,
                                         bool tiled_right, bool tiled_bottom,
                                         bool tiled_left) const {
    QVariantList out;
    // Tiling is filled by position, so the arguments must keep its field order: top, right,
    // bottom, left.
    for (const ResizeHandle& h : resize_handles(
             QSizeF(width, height), Tiling{tiled_top, tiled_right, tiled_bottom, tiled_left})) {
        QVariantMap m;
        m.insert(QStringLiteral("x"), h.rect.x());
        m.insert(QStringLiteral("y"), h.rect.y());
        m.insert(QStringLiteral("width"), h.rect.width());
        m.insert(QStringLiteral("height"), h.rect.height());
        m.insert(QStringLiteral("edges"), int(h.edges));
        m.insert(QStringLiteral("cursor"), int(h.cursor));
        out.append(m);
    }
    return out;
}

void WindowChrome::startResize(QQuickWindow* window, int edges) const {
    // Restores the flags from the integer in a handle's map; top and left together, for instance,
    // travel as 1 | 2 = 3.
    if (window) window->startSystemResize(Qt::Edges(edges));
}

bool WindowChrome::clientChromeActive(bool suppress, QQuickWindow* window) const {
    return client_chrome_active(suppress, window);
}

bool WindowChrome::scrollHandleAt(QQuickWindow* window, qreal x, qreal y) const {
    return scroll_handle_at(window, QPointF(x, y));
}

}  // namespace zyv::panel_kit
