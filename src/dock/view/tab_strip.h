#pragma once
// A tab group's tab bar as one drawn item: background, bottom line, the tabs
// of the scrolling row, the drop highlight of its empty end and the menu
// button. A restored layout makes one per group, so it is painted rather
// than built of dozens of QML items, into the window's shared texture atlas
// so that all the bars of a window draw together; the rare pieces (dock
// toggles, the panel's title suffix and toolbar, zoom) stay QML children
// placed at the positions it gives. Named parts ("tabs", "tab-N", "tab-label", "menu",
// "tab-bar-empty-space", "border-b") are empty items where those pieces
// are drawn, so lookups and clicks by name keep working. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QPointer>
#include <QQuickItem>

#include <vector>

#include "dock/view/tab_strip_layout.h"

namespace zyv::dock {

class GroupView;

/// A named place inside the bar; draws nothing. A tab's place is also its
/// tab stop: it takes the focus by Tab and runs on a bare Enter or Space,
/// like the kit's controls; the bar draws its ring.
class StripPart final : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString text READ text NOTIFY changed FINAL)
    Q_PROPERTY(bool selected READ selected NOTIFY changed FINAL)
    Q_PROPERTY(qreal contentX READ content_x NOTIFY changed FINAL)
public:
    StripPart(const QString& name, QQuickItem* parent);
    QString text() const { return text_; }
    bool selected() const { return selected_; }
    qreal content_x() const { return content_x_; }
    void set(const QString& text, bool selected, qreal content_x = 0);
    void make_tab_stop();
Q_SIGNALS:
    void changed();
    void activated();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString text_;
    bool selected_ = false;
    qreal content_x_ = 0;
};

/// The menu button's place: takes the pointer, the keys and the focus like
/// the kit's icon button (a tab stop, Enter or Space); the bar draws it.
class StripButton final : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit StripButton(QQuickItem* parent);
    bool hovered() const { return hovered_; }
Q_SIGNALS:
    void activated();
    void looksChanged();

protected:
    void hoverEnterEvent(QHoverEvent*) override;
    void hoverLeaveEvent(QHoverEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool hovered_ = false;
};

class TabStrip : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zyv::dock::GroupView* group READ group WRITE set_group NOTIFY groupChanged FINAL)
    Q_PROPERTY(int look MEMBER look_ NOTIFY lookChanged FINAL)
    Q_PROPERTY(int size MEMBER size_ NOTIFY measuresChanged FINAL)
    /// The bar's ground, from the window's theme and the look.
    Q_PROPERTY(QColor barColor READ bar_color NOTIFY coloursChanged FINAL)
    /// The widths of the QML pieces, measured by their rows.
    Q_PROPERTY(qreal prefixWidth MEMBER prefix_width_ NOTIFY measuresChanged FINAL)
    Q_PROPERTY(qreal suffixBeforeWidth MEMBER before_width_ NOTIFY measuresChanged FINAL)
    Q_PROPERTY(qreal suffixAfterWidth MEMBER after_width_ NOTIFY measuresChanged FINAL)
    /// Where they go.
    Q_PROPERTY(qreal prefixX READ prefix_x NOTIFY placed FINAL)
    Q_PROPERTY(qreal suffixBeforeX READ before_x NOTIFY placed FINAL)
    Q_PROPERTY(qreal suffixAfterX READ after_x NOTIFY placed FINAL)
    Q_PROPERTY(qreal contentX READ content_x NOTIFY placed FINAL)

public:
    explicit TabStrip(QQuickItem* parent = nullptr);

    GroupView* group() const { return group_; }
    void set_group(GroupView* group);
    /// Where a QML piece stands among the bar's stops, so that Tab reads the
    /// bar left to right: the leading toggles, the tabs, the toolbar and
    /// zoom, the menu button, the trailing toggles.
    enum class PieceSpot { before_tabs, before_menu, after_menu };
    /// Takes `piece` (made by the group's surface, which owns it) as a child.
    void take_piece(QQuickItem* piece, PieceSpot spot);
    /// Where the menu opens from: the group's item.
    void set_menu_origin(QQuickItem* origin) { menu_origin_ = origin; }
    qreal prefix_x() const { return layout_.prefix_x; }
    qreal before_x() const { return layout_.before_x; }
    qreal after_x() const { return layout_.after_x; }
    qreal content_x() const { return content_x_; }
    QColor bar_color() const { return bar_; }
    const TabStripLayout& layout() const { return layout_; }

    /// The tab's panel index under a point of the bar, -1 for the empty
    /// end, -2 elsewhere.
    /// `marks` off: the marks of the ends are the tabs under them.
    int hit_tab(QPointF at, bool marks = true) const;
    Q_INVOKABLE QVariant hitTab(const QVariant& x, const QVariant& y) const {
        return hit_tab({x.toReal(), y.toReal()});
    }

Q_SIGNALS:
    void groupChanged();
    void coloursChanged();
    void measuresChanged();
    void lookChanged();
    void placed();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void componentComplete() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    /// A turn of the wheel over a row of more tabs than fit scrolls it.
    void wheelEvent(QWheelEvent* event) override;
    /// A press on the mark of an end that hides tabs scrolls the row that
    /// way (the dock leaves the bar's own presses to it); others go on.
    void mousePressEvent(QMouseEvent* event) override;

private:
    /// What QML sets while it makes the bar is applied once, when it is
    /// complete; later changes at once.
    void remeasure();
    void apply();
    /// What the layout is worked out from, at the row's present offset.
    TabStripInput strip_input() const;
    void relayout();
    void open_menu();
    void activate_tab(const StripPart* tab);
    /// Brings the tab the keyboard reached into the bar's view.
    void show_focused_tab();
    /// Once no tab holds the keys, scrolls the row back as far towards its
    /// start as keeps the chosen tab in view.
    void show_selected_tab();
    void paint(QPainter* painter);
    void paint_label(QPainter* painter, std::size_t tab, const QString& title) const;
    /// Marks the ends of the row that hide tabs: a shade and a chevron.
    void paint_hidden_ends(QPainter* painter, const QRectF& view) const;
    bool rings_shown() const;
    QColor ring_color() const;
    QFont font() const;
    /// Colours and text size from the item's theme, read in one go: a bar
    /// is made with every group that shows one, and bindings cost more.
    void read_theme();

    QPointer<QObject> theme_;
    QPointer<GroupView> group_;
    QMetaObject::Connection group_link_;
    QQuickItem* menu_origin_ = nullptr;
    int look_ = 1, size_ = 3;
    QColor bar_, border_, selected_bg_, accent_, selected_text_, text_, icon_, hover_;
    qreal font_px_ = 13;
    bool opaque_ = true;  // the bar's ground has no transparency
    qreal prefix_width_ = 0, before_width_ = 0, after_width_ = 0;

    bool measure_ = true;
    std::vector<float> tab_widths_, min_labels_;
    std::vector<qreal> advances_;
    qreal label_height_ = 0;
    std::vector<int> tab_indices_;
    TabStripLayout layout_;
    float content_x_ = 0;

    StripPart* border_part_ = nullptr;
    StripPart* tabs_part_ = nullptr;
    StripPart* empty_part_ = nullptr;
    std::vector<StripPart*> tab_parts_, label_parts_;
    StripButton* menu_ = nullptr;
};

}  // namespace zyv::dock
