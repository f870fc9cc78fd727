#pragma once
// `ArtShelf`: the album shelf's one drawn item. It reports its size and
// place to its panel, hands it the pointer and the wheel, and paints the
// panel's last scene; the scene is built on the UI thread, so painting only
// composites. A right press asks the view for the menu. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>

#include "panels/art/shelf_paint.h"

namespace zyv::panels::art {

class ArtShelfItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ArtShelf)
    Q_PROPERTY(QObject* panel READ panel WRITE set_panel NOTIFY panelChanged)
    Q_PROPERTY(QColor background MEMBER background_ NOTIFY colorsChanged)
    Q_PROPERTY(QColor elevated MEMBER elevated_ NOTIFY colorsChanged)
    Q_PROPERTY(QColor accent MEMBER accent_ NOTIFY colorsChanged)
    Q_PROPERTY(QColor faint MEMBER faint_ NOTIFY colorsChanged)
public:
    explicit ArtShelfItem(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

    QObject* panel() const { return panel_; }
    void set_panel(QObject* panel);

Q_SIGNALS:
    void panelChanged();
    void colorsChanged();
    /// A right press at (x, y) in the item.
    void menuRequested(qreal x, qreal y);
    /// A press on the shelf: the view gives the panel the keyboard focus.
    void pressed();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void report_layout();
    QPointer<ArtPanel> panel_;
    QColor background_{18, 18, 20}, elevated_{40, 40, 44}, accent_{64, 132, 255},
        faint_{120, 120, 128};
    QImage placeholder_;
    QColor placeholder_color_;
    int clicks_ = 1;
};

}  // namespace zyv::panels::art
