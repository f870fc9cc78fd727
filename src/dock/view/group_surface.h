#pragma once
// A tab group's item: a focus scope that fills itself with the panel ground
// and holds the group's header (the tab bar, or the title bar), the content
// where the dock places the shown panel, and the keyboard focus frame. A
// restored layout makes every group at once, so all of this is C++; only
// the pieces few groups show (the title bar, the bar's toggles at either
// end, its toolbar and zoom button) are QML, made when a group first shows
// them. Presses are the
// dock's. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>

#include <functional>
#include <vector>

#include "dock/view/group_view.h"

namespace zyv::panel_kit {
class KeyContextAttached;
}

namespace zyv::dock {

class GroupSurface : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the dock view")
    Q_PROPERTY(QColor color READ color NOTIFY colorChanged FINAL)
    Q_PROPERTY(zyv::dock::GroupView* group READ group CONSTANT FINAL)

public:
    /// The QML pieces a group makes when it first shows them. The bar's
    /// toggles are made with `leading` saying which end they sit at.
    enum class Piece { title_bar, bar_extras, bar_toggles };
    /// Makes a piece with these initial properties inside `parent`; null
    /// when it did not build.
    using MakePiece = std::function<QQuickItem*(Piece, const QVariantMap&, QQuickItem* parent)>;

    /// Inside `parent` at `rect`, drawn from `group` (which outlives it).
    GroupSurface(GroupView* group, MakePiece make, const QRectF& rect, QQuickItem* parent);
    ~GroupSurface() override;

    QColor color() const { return color_; }
    GroupView* group() const { return group_; }
    /// Where the dock puts the shown panel's item.
    QQuickItem* active_holder() const { return active_; }

Q_SIGNALS:
    void colorChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    /// Follows the group: the header it shows, the pieces, keys and frame.
    void sync();
    void place();
    void read_theme();
    void drop(QPointer<QQuickItem>& item);
    /// Makes the bar's piece in `slot` once the group shows it.
    void make_bar_piece(QPointer<QQuickItem>& slot, Piece piece, bool leading);

    GroupView* group_;
    MakePiece make_;
    QColor color_ = Qt::transparent;
    panel_kit::KeyContextAttached* keys_ = nullptr;
    QQuickItem* content_ = nullptr;
    QQuickItem* active_ = nullptr;
    QQuickItem* frame_ = nullptr;
    QPointer<QQuickItem> bar_, title_, extras_, leading_, trailing_;
    // Pieces let go but not deleted yet; they bind to the group and the bar,
    // so they go before both.
    std::vector<QPointer<QQuickItem>> dropped_;
};

}  // namespace zyv::dock
