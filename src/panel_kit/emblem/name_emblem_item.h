#pragma once
// `NameEmblem` in QML: the emblem of a name painted over its tile, in the
// ink given (the readable ink on the tile's colour). It repaints only when
// the name, the ink or its size change, and not while hidden; moving it
// costs nothing. UI thread
// (painting on the render thread, from a copy of the inputs).

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QQuickPaintedItem>
#include <QString>

#include <cstdint>

#include "panel_kit/qml_types/shown_repaint.h"

namespace zyv::panel_kit {

class NameEmblemItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(NameEmblem)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // The corner radius of the tile it lies on: it paints nothing outside
    // the tile's rounded corners.
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit NameEmblemItem(QQuickItem* parent = nullptr);

    QString name() const { return name_; }
    void setName(const QString& name);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    qreal radius() const { return radius_; }
    void setRadius(qreal radius);

    /// The seed of the name (its hash), or one set directly.
    std::uint64_t seed() const { return seed_; }
    void set_seed(std::uint64_t seed);

    void paint(QPainter* painter) override;
    /// A repaint held back while hidden is pending (tests read it).
    bool repaint_pending() const { return repaint_.stale(); }

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

Q_SIGNALS:
    void nameChanged();
    void colorChanged();
    void radiusChanged();

private:
    QString name_;
    QColor color_ = Qt::white;
    qreal radius_ = 0;
    std::uint64_t seed_ = 0;
    ShownRepaint repaint_;
};

}  // namespace zyv::panel_kit
