/*
 * Keeps the items of one tab group in step with its GroupView: the header, the content item, the
 * holder of the active panel inside it, and the focus frame. The group's changed signal runs sync,
 * which drops or makes pieces for the current header kind and then calls place, which sets the
 * sizes and ends in refill. Theme, ground and cover changes reach refill directly. It leaves in
 * color_ and fill_ what updatePaintNode paints. The bar has to exist before its toggles and
 * extras, which are made inside it.
 */
#include "dock/view/group_surface.h"

#include <QtQml/qqml.h>
#include <QKeyEvent>
#include <QQuickWindow>

#include <algorithm>

#include "dock/view/fill_node.h"
#include "dock/view/focus_frame.h"
#include "dock/view/group_view.h"
#include "dock/view/panel_host.h"
#include "dock/view/tab_strip.h"
#include "panel_kit/actions/key_context.h"
#include "panel_kit/controls/open_menus.h"
#include "panel_kit/theme/theme.h"

namespace zyv::dock {

namespace {

bool has_bar_extras(const GroupView& g) {
    return !g.toolbar().isEmpty() || !g.suffix_source().isEmpty() || g.zoom_in_button() ||
           g.zoom_out_button();
}

}  // namespace

GroupSurface::GroupSurface(GroupView* group, MakePiece make, const QRectF& rect, QQuickItem* parent)
    : QQuickItem(parent), group_(group), make_(std::move(make)) {
    setObjectName(QStringLiteral("tab-panel"));
    setFlag(ItemIsFocusScope);
    setFlag(ItemHasContents);
    setPosition(rect.topLeft());
    setSize(rect.size());
    content_ = new QQuickItem(this);
    content_->setObjectName(QStringLiteral("tab-content"));
    active_ = new QQuickItem(content_);
    active_->setObjectName(QStringLiteral("active-panel"));

    keys_ = qobject_cast<panel_kit::KeyContextAttached*>(
        qmlAttachedPropertiesObject<panel_kit::KeyContext>(this, true));
    if (keys_)
        connect(keys_, &panel_kit::KeyContextAttached::triggered, this,
                [this](const QString& action) { group_->runAction(action); });
    auto* theme = panel_kit::theme_of(this);
    connect(theme, &panel_kit::ThemeAttached::changed, this, &GroupSurface::read_theme);
    read_theme();
    connect(group_, &GroupView::changed, this, &GroupSurface::sync);
    // The signal reports later changes only, so the first state is built here, once content_ and
    // active_ exist for place to size.
    sync();
}

// Pieces still waiting in dropped_ for their deferred delete are deleted here at once; those
// already gone read as null, and deleting null does nothing.
GroupSurface::~GroupSurface() {
    // The pieces bind to the bar and the group: they go first, the bar after.
    for (auto& piece : dropped_) delete piece.data();
    delete leading_.data();
    delete trailing_.data();
    delete extras_.data();
    delete title_.data();
    delete bar_.data();
}

void GroupSurface::read_theme() {
    const auto* theme = panel_kit::theme_of(this);
    if (frame_) static_cast<FocusFrame*>(frame_)->set_color(theme->accent());
    refill();
}

void GroupSurface::set_under(const QColor& under) {
    if (under == under_) return;
    under_ = under;
    refill();
}

void GroupSurface::set_shown_panel(PanelHost* host) {
    if (host != shown_) {
        disconnect(shown_link_);
        shown_ = host;
        if (host)
            shown_link_ = connect(host, &PanelHost::coversChanged, this, &GroupSurface::refill);
    }
    // refill passes the ground on only when it changes, so a newly shown host has to be given the
    // current one here.
    if (host) host->set_ground_under(color_);
    refill();
}

void GroupSurface::refill() {
    const auto* theme = panel_kit::theme_of(this);
    const QColor ground = theme->groundOn(theme->bgPanel(), under_);
    if (ground != color_) {
        color_ = ground;
        if (shown_) shown_->set_ground_under(color_);
        update();
        Q_EMIT colorChanged();
    }
    // Under a panel that covers the rest with an opaque ground of its own,
    // only the header shows: filling the rest too would cost a fill of the
    // whole panel every frame for nothing seen.
    QRectF fill = boundingRect();
    if (shown_ && shown_->covers()) {
        // Measured in this item's coordinates. In a 400 by 300 group, a covering panel from y 30
        // down to 300 and across the full width cuts the fill to the top 30. If it starts 1 to the
        // right of the left edge, the whole rectangle stays filled, as that strip would show.
        const QRectF panel = shown_->mapRectToItem(this, shown_->boundingRect());
        if (panel.left() <= 0 && panel.right() >= width() && panel.bottom() >= height())
            fill.setBottom(std::clamp(panel.top(), 0.0, height()));
    }
    if (fill == fill_) return;
    fill_ = fill;
    update();
}

// Detaches the piece from both its visual and its owning parent, so deleting the old bar does not
// take it along. From then on dropped_ tracks it until the deferred delete runs, and the emptied
// slot lets sync make a replacement at once.
void GroupSurface::drop(QPointer<QQuickItem>& item) {
    if (!item) return;
    // Later, as a loader does: the piece may be what asked for the change.
    item->setParentItem(nullptr);
    item->setVisible(false);
    item->setParent(nullptr);
    item->deleteLater();
    std::erase_if(dropped_, [](const QPointer<QQuickItem>& p) { return !p; });
    dropped_.push_back(item);
    item = nullptr;
}

void GroupSurface::keyPressEvent(QKeyEvent* event) {
    const bool asks = panel_kit::asks_context_menu(event->key(), event->modifiers());
    if (!asks || !group_ || group_->collapsed()) return QQuickItem::keyPressEvent(event);
    // At the panel's top left corner, where no pointer says otherwise.
    group_->openMenu(content_->x() + 8, content_->y() + 8);
    event->accept();
}

void GroupSurface::sync() {
    // 1 gives the tab bar and 2 the title bar; with any other value both are dropped and the group
    // has no header item.
    const int kind = group_->header_kind();
    if (kind != 1) {
        // These three are children of the bar, so they are detached before the bar itself is
        // dropped.
        drop(leading_);
        drop(trailing_);
        drop(extras_);
        drop(bar_);
    }
    if (kind != 2) drop(title_);
    if (kind == 1 && !bar_) {
        // Set up as QML would make it: measured and themed once, when complete.
        auto* bar = new TabStrip(this);
        auto* status = static_cast<QQmlParserStatus*>(bar);
        status->classBegin();
        bar->setObjectName(QStringLiteral("tab-bar"));
        bar->setSize({width(), group_->header_height()});
        bar->set_group(group_);
        bar->set_menu_origin(this);
        status->componentComplete();
        // Before the content among the children: Tab reads the header first.
        bar->stackBefore(content_);
        bar_ = bar;
    }
    if (kind == 2 && !title_ && make_) {
        title_ = make_(Piece::title_bar,
                       {{QStringLiteral("group"), QVariant::fromValue(group_)},
                        {QStringLiteral("width"), width()},
                        {QStringLiteral("height"), group_->header_height()}},
                       this);
        if (title_) {
            title_->setParent(this);
            title_->stackBefore(content_);
        }
    }
    // No check of the kind is needed: without a bar, or with the piece already made, the call
    // returns at once. A piece stays while its bar does, even if its list becomes empty later.
    if (!group_->prefix_toggles().isEmpty()) make_bar_piece(leading_, Piece::bar_toggles, true);
    if (has_bar_extras(*group_)) make_bar_piece(extras_, Piece::bar_extras, false);
    if (!group_->suffix_toggles().isEmpty()) make_bar_piece(trailing_, Piece::bar_toggles, false);
    if (keys_ && keys_->actions() != group_->key_actions())
        keys_->setActions(group_->key_actions());
    // Made the first time it shows: a painted item costs a texture of the
    // group's size even while hidden.
    if (group_->focus_frame() && !frame_) {
        auto* frame = new FocusFrame(content_);
        frame->set_color(panel_kit::theme_of(this)->accent());
        frame_ = frame;
    }
    if (frame_) frame_->setVisible(group_->focus_frame());
    place();
}

void GroupSurface::make_bar_piece(QPointer<QQuickItem>& slot, Piece piece, bool leading) {
    if (slot || !bar_ || !make_) return;
    auto* bar = static_cast<TabStrip*>(bar_.data());
    QVariantMap properties{{QStringLiteral("group"), QVariant::fromValue(group_)},
                           {QStringLiteral("bar"), QVariant::fromValue(bar)}};
    if (piece == Piece::bar_toggles) properties.insert(QStringLiteral("leading"), leading);
    slot = make_(piece, properties, bar);
    // The slot stays empty when nothing was made, so the next sync tries again.
    if (!slot) return;
    slot->setParent(bar);
    bar->take_piece(slot, piece == Piece::bar_toggles && leading ? TabStrip::PieceSpot::before_tabs
                          : piece == Piece::bar_extras           ? TabStrip::PieceSpot::before_menu
                                                                 : TabStrip::PieceSpot::after_menu);
}

// Both tops are measured from the group's top, while active_ sits inside content_, hence the
// subtraction. With height 300, content top 30 and active top 56, content_ is at 30 with height
// 270, and active_ at 26 within it with height 244.
void GroupSurface::place() {
    const qreal w = width(), h = height();
    for (QQuickItem* header : {bar_.data(), title_.data()})
        if (header) header->setSize({w, group_->header_height()});
    const qreal top = group_->content_top();
    content_->setPosition({0, top});
    content_->setSize({w, h - top});
    const qreal inner = group_->active_top() - top;
    active_->setPosition({0, inner});
    active_->setSize({w, content_->height() - inner});
    if (frame_) frame_->setSize(content_->size());
    // Last, because the part left to fill depends on the sizes just set.
    refill();
}

void GroupSurface::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() == before.size()) return;
    // The setSize call in the constructor can arrive here before content_ is made.
    if (content_) place();
}

// Reads only what refill stored, and refill asks for an update whenever either value changes. An
// empty fill_ or a fully transparent colour leaves no node.
QSGNode* GroupSurface::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    return fill_node(old, window(), fill_, color_);
}

}  // namespace zyv::dock
