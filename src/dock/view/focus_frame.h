#pragma once
// The keyboard focus frame: a rounded 2 px accent outline over what holds
// the keys, drawn only while it shows. A group draws it over its content, a
// container's child panel over itself. UI thread.

#include <QColor>
#include <QQuickPaintedItem>

namespace zyv::dock {

class FocusFrame final : public QQuickPaintedItem {
public:
    explicit FocusFrame(QQuickItem* parent);
    void set_color(const QColor& color);
    void paint(QPainter* painter) override;

private:
    QColor color_;
};

}  // namespace zyv::dock
