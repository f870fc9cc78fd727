#pragma once
// The seam before a split's child: a 1 px line inside a grab strip that
// shows the resize cursor. The dock takes the presses on the strip, but on a
// list's scroll handle beneath it. A
// layout has a seam between every two neighbours, so it is one C++ item
// drawing one rectangle. UI thread.

#include <QColor>
#include <QQuickItem>

#include <QtQml/qqmlregistration.h>

namespace zyv::dock {

struct SeamLook {
    int axis = 0;  // 0: the line runs top to bottom, 1: left to right
    QPointF line;  // the line's offset inside the strip
    bool shown = true;
    bool active = false;
    bool resizable = true;
    bool operator==(const SeamLook&) const = default;
};

class SeamItem final : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int axis READ axis NOTIFY changed FINAL)
    Q_PROPERTY(bool active READ active NOTIFY changed FINAL)
    Q_PROPERTY(QColor lineColor READ line_color NOTIFY changed FINAL)

public:
    explicit SeamItem(QQuickItem* parent);
    void set_look(const SeamLook& look);
    int axis() const { return look_.axis; }
    bool active() const { return look_.active; }
    /// What the line is drawn in: the accent while dragged, the border
    /// colour while seams show, nothing otherwise.
    QColor line_color() const;

Q_SIGNALS:
    void changed();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void read_theme();
    void show_cursor(bool over_handle);

    SeamLook look_;
    QColor accent_, border_;
};

}  // namespace zyv::dock
