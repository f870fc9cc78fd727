#pragma once
// A tab group's root item: a focus scope that fills itself with one colour.
// One item where a scope and a rectangle inside it were two: every group of
// a layout has one, and a layout opens with all of them at once.

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QQuickItem>

namespace zyv::dock {

class GroupSurface : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE set_color NOTIFY colorChanged FINAL)

public:
    explicit GroupSurface(QQuickItem* parent = nullptr);

    QColor color() const { return color_; }
    void set_color(const QColor& color);

Q_SIGNALS:
    void colorChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QColor color_ = Qt::transparent;
};

}  // namespace zyv::dock
