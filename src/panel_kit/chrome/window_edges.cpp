// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/live_settings.h"

#include "panel_kit/chrome/window_edges.h"

#include <algorithm>

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>

namespace zyv::panel_kit {

namespace {

// Watches the window's own mouse events ahead of its scene: in the border
// band it sets the resize cursor and starts the resize; the band's events
// never reach the content beneath, which would otherwise take a press meant
// for the border as a click. A scroll bar's handle under the band is the
// exception: the 6 px band would cover most of a list's bar along the edge.
class EdgeResizer final : public QObject {
public:
    explicit EdgeResizer(QQuickWindow* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) return false;
        switch (event->type()) {
            case QEvent::MouseMove: {
                auto* mouse = static_cast<QMouseEvent*>(event);
                // A drag that began inside keeps its cursor, whatever it crosses.
                const Qt::Edges edges =
                    mouse->buttons() == Qt::NoButton ? edges_under(mouse) : Qt::Edges{};
                show_cursor(edges);
                return bool(edges);
            }
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick: {
                auto* mouse = static_cast<QMouseEvent*>(event);
                if (mouse->button() != Qt::LeftButton) return false;
                const Qt::Edges edges = edges_under(mouse);
                if (!edges) return false;
                if (event->type() == QEvent::MouseButtonPress) window_->startSystemResize(edges);
                return true;
            }
            case QEvent::Leave: show_cursor({}); return false;
            default: return false;
        }
    }

private:
    Qt::Edges edges_under(const QMouseEvent* mouse) const {
        if (!edge_resizing_on(core::resize_border(), window_->flags(), window_->windowStates()))
            return {};
        const Qt::Edges edges = edges_at(mouse->position(), QSizeF(window_->size()));
        if (edges && scroll_handle_at(window_, mouse->scenePosition())) return {};
        return edges;
    }

    // Sets the resize cursor over the band and gives the scene its own cursor
    // back once the pointer leaves it (or the flag went off).
    void show_cursor(Qt::Edges edges) {
        if (edges) {
            window_->setCursor(QCursor(resize_cursor(edges)));
            shown_ = true;
        } else if (shown_) {
            window_->unsetCursor();
            shown_ = false;
        }
    }

    QQuickWindow* window_;
    bool shown_ = false;
};

}  // namespace

namespace {

// The item a left press at `point` would reach, as the scene delivers it:
// the topmost enabled item taking the button, children before their parent.
// The window's own resize handles are left out: they are what gives way.
QQuickItem* press_target(QQuickItem* item, QPointF point) {
    if (!item->isVisible() || !item->isEnabled() ||
        item->objectName() == QLatin1String("resize-handles"))
        return nullptr;
    const QPointF local = item->mapFromScene(point);
    if (item->clip() && !item->contains(local)) return nullptr;
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        if (QQuickItem* target = press_target(*it, point)) return target;
    if ((item->acceptedMouseButtons() & Qt::LeftButton) && item->contains(local)) return item;
    return nullptr;
}

}  // namespace

bool scroll_handle_at(const QQuickWindow* window, QPointF point) {
    if (!window) return false;
    for (QQuickItem* item = press_target(window->contentItem(), point); item;
         item = item->parentItem())
        if (item->property("scrolls").toBool())
            return item->property("handleRect").toRectF().contains(item->mapFromScene(point));
    return false;
}

std::vector<ResizeHandle> resize_handles(QSizeF size, Tiling tiling) {
    const double w = size.width(), h = size.height();
    const double s = kResizeStrip, c = kResizeCorner;
    std::vector<ResizeHandle> out;
    auto add = [&](QRectF rect, Qt::Edges edges) {
        out.push_back({rect, edges, resize_cursor(edges)});
    };
    if (!tiling.top) add(QRectF(c, 0, w - 2 * c, s), Qt::TopEdge);
    if (!tiling.bottom) add(QRectF(c, h - s, w - 2 * c, s), Qt::BottomEdge);
    if (!tiling.left) add(QRectF(0, c, s, h - 2 * c), Qt::LeftEdge);
    if (!tiling.right) add(QRectF(w - s, c, s, h - 2 * c), Qt::RightEdge);
    if (!tiling.top && !tiling.left) add(QRectF(0, 0, c, c), Qt::TopEdge | Qt::LeftEdge);
    if (!tiling.top && !tiling.right) add(QRectF(w - c, 0, c, c), Qt::TopEdge | Qt::RightEdge);
    if (!tiling.bottom && !tiling.left) add(QRectF(0, h - c, c, c), Qt::BottomEdge | Qt::LeftEdge);
    if (!tiling.bottom && !tiling.right)
        add(QRectF(w - c, h - c, c, c), Qt::BottomEdge | Qt::RightEdge);
    return out;
}

Qt::Edges edges_at(QPointF point, QSizeF size, Tiling tiling) {
    if (point.x() < 0 || point.y() < 0 || point.x() >= size.width() || point.y() >= size.height())
        return {};
    const auto handles = resize_handles(size, tiling);
    auto inside = [&](const ResizeHandle& h) {
        // A strip of a window shorter than two corners has no length.
        const QRectF& r = h.rect;
        return r.width() > 0 && r.height() > 0 && point.x() >= r.left() && point.x() < r.right() &&
               point.y() >= r.top() && point.y() < r.bottom();
    };
    auto corner = [](const ResizeHandle& h) {
        return h.edges.testAnyFlags(Qt::LeftEdge | Qt::RightEdge) &&
               h.edges.testAnyFlags(Qt::TopEdge | Qt::BottomEdge);
    };
    for (const ResizeHandle& h : handles)
        if (corner(h) && inside(h)) return h.edges;
    for (const ResizeHandle& h : handles)
        if (!corner(h) && inside(h)) return h.edges;
    return {};
}

Qt::CursorShape resize_cursor(Qt::Edges edges) {
    const bool horizontal = edges.testAnyFlags(Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges.testAnyFlags(Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        // The top-left to bottom-right diagonal, or the other one.
        const bool falling = edges.testFlag(Qt::LeftEdge) == edges.testFlag(Qt::TopEdge);
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    if (horizontal) return Qt::SizeHorCursor;
    if (vertical) return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

bool client_chrome_active(bool suppress, const QQuickWindow* window) {
    return !suppress && window && window->flags().testFlag(Qt::FramelessWindowHint);
}

bool edge_resizing_on(bool resize_border, Qt::WindowFlags flags, Qt::WindowStates states) {
    return resize_border && flags.testFlag(Qt::FramelessWindowHint) &&
           !states.testFlag(Qt::WindowMaximized) && !states.testFlag(Qt::WindowFullScreen);
}

void follow_resize_border(QQuickWindow* window) {
    window->installEventFilter(new EdgeResizer(window));
}

}  // namespace zyv::panel_kit
