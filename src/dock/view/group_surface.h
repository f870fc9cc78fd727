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

class PanelHost;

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

    /// The colour the group lies on (a split's or the tiles' ground, or the
    /// window's), which its own ground is drawn over (`Theme.groundOn`).
    void set_under(const QColor& under);
    /// The frame of the panel shown now (null: none), which lies on this
    /// group's ground: where its view covers the content with an opaque
    /// ground of its own, the group fills only the rest (its header). The
    /// dock sets it each time it places the panel.
    void set_shown_panel(PanelHost* host);
    /// What the group fills, in its own coordinates.
    QRectF fill_rect() const { return fill_; }

Q_SIGNALS:
    void colorChanged();

protected:
    // Shift+F10 or the Menu key that nothing inside took: the panel's menu,
    // as a right press on it opens.
    void keyPressEvent(QKeyEvent* event) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    /// Follows the group: the header it shows, the pieces, keys and frame.
    void sync();
    void place();
    void read_theme();
    /// The ground's colour and where it is filled, worked out again.
    void refill();
    void drop(QPointer<QQuickItem>& item);
    /// Makes the bar's piece in `slot` once the group shows it.
    void make_bar_piece(QPointer<QQuickItem>& slot, Piece piece, bool leading);

    GroupView* group_;
    MakePiece make_;
    QColor color_ = Qt::transparent;
    QColor under_ = Qt::transparent;
    QRectF fill_;
    QPointer<PanelHost> shown_;
    QMetaObject::Connection shown_link_;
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
