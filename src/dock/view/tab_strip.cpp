/*
 * Lays out and paints a whole tab bar as one item, whose child parts draw nothing themselves but
 * carry places, names, focus and key presses. A change of the group, font size, look or item size
 * marks the titles for measuring; apply() then measures them, matches the parts to the tabs and
 * calls relayout(), which settles the scroll offset and places the parts. Scrolling changes just
 * the offset and goes straight to relayout(). paint() reads the same layout and offset, so parts
 * and picture agree only if relayout() follows each change of the offset. Nothing is measured
 * before the component is complete.
 */
#include "dock/view/tab_strip.h"

#include <QtQml/qqml.h>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QQuickWindow>
#include <QWheelEvent>

#include <cmath>
#include <mutex>

#include "dock/layout/dock_metrics.h"
#include "dock/view/group_view.h"
#include "panel_kit/actions/key_context.h"
#include "panel_kit/chrome/painted_node.h"
#include "panel_kit/controls/activation.h"
#include "panel_kit/controls/focus_visible.h"
#include "panel_kit/icons/icon_provider.h"
#include "panel_kit/qml_types/kit_rules.h"
#include "panel_kit/theme/theme.h"

namespace zyv::dock {

namespace {

// These sizes are in item coordinates. The screen's pixel ratio comes in only when an icon's image
// is asked for, so the image is sharp while its place stays the same.
constexpr float kIconSize = 14;
constexpr qreal kButtonRadius = 6;
constexpr qreal kRingWidth = 1.5;
constexpr float kEndMarkSize = 12;
// The letters a cut tab keeps at the least, before its "…".
constexpr qsizetype kFewLetters = 3;
const QString kMenuIcon = QStringLiteral("icons/ellipsis-vertical.svg");
const QString kMoreBefore = QStringLiteral("icons/chevron-left.svg");
const QString kMoreAfter = QStringLiteral("icons/chevron-right.svg");

// A bar's icon by path, colour and pixel size, drawn once: every bar shows
// the menu's, and bars paint on the render thread (one per window), hence
// the lock.
QImage bar_icon(const QString& path, const QColor& color, int px) {
    static std::mutex lock;
    static QHash<QString, QImage> drawn;
    // Held while the icon is drawn too, so two threads asking for the same one do not both draw
    // it. The image is returned by value, which stays good after the lock is gone, even if the
    // hash then grows.
    const std::lock_guard guard(lock);
    // The separators keep neighbouring numbers apart: without them colour 12 at size 3 and colour
    // 1 at size 23 would share a key. rgb() leaves the alpha out, so colours that differ only in
    // alpha share one image.
    const QString key =
        path + QChar(0x1f) + QString::number(color.rgb()) + QChar(0x1f) + QString::number(px);
    auto it = drawn.find(key);
    if (it == drawn.end()) it = drawn.insert(key, panel_kit::render_icon(path, color, {px, px}));
    return *it;
}

// A title's advance in a font: bars are made again with every layout and
// their titles repeat, and shaping text is the costliest step of a bar.
// GUI thread only (bars measure there).
qreal title_advance(const QFontMetricsF& metrics, const QString& font_key, const QString& title) {
    static QHash<QString, qreal> known;
    const QString key = font_key + QChar(0x1f) + title;
    if (auto it = known.constFind(key); it != known.cend()) return *it;
    // Bounds the cache for titles that keep changing. The check comes before the insert, so it
    // holds 4097 entries at the most and then starts again from empty; a dropped title is simply
    // measured once more.
    if (known.size() > 4096) known.clear();
    return *known.insert(key, metrics.horizontalAdvance(title));
}

}  // namespace

StripPart::StripPart(const QString& name, QQuickItem* parent) : QQuickItem(parent) {
    setObjectName(name);
}

void StripPart::set(const QString& text, bool selected, qreal content_x) {
    if (text == text_ && selected == selected_ && content_x == content_x_) return;
    text_ = text;
    selected_ = selected;
    content_x_ = content_x;
    Q_EMIT changed();
}

namespace {

// Like every focusable control of the kit: keys meant for a focused control
// stop here.
void focused_control_context(QQuickItem* item) {
    if (auto* keys = qobject_cast<panel_kit::KeyContextAttached*>(
            qmlAttachedPropertiesObject<panel_kit::KeyContext>(item, true)))
        keys->setContext(QStringLiteral("FocusedControl"));
}

bool activates(const QKeyEvent* event) {
    return panel_kit::activates_control(panel_kit::key_name(event->key()).toStdString(),
                                        panel_kit::key_mods(static_cast<int>(event->modifiers())));
}

}  // namespace

void StripPart::make_tab_stop() {
    setActiveFocusOnTab(true);
    focused_control_context(this);
}

void StripPart::keyPressEvent(QKeyEvent* event) {
    // Only parts turned into tab stops answer keys. On the others, and for keys that activate
    // nothing, the event is ignored and goes on to the parent item.
    if (activeFocusOnTab() && activates(event)) {
        event->accept();
        Q_EMIT activated();
        return;
    }
    event->ignore();
}

StripButton::StripButton(QQuickItem* parent) : QQuickItem(parent) {
    setObjectName(QStringLiteral("menu"));
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    setActiveFocusOnTab(true);
    setCursor(Qt::PointingHandCursor);
    focused_control_context(this);
}

void StripButton::hoverEnterEvent(QHoverEvent*) {
    hovered_ = true;
    Q_EMIT looksChanged();
}

void StripButton::hoverLeaveEvent(QHoverEvent*) {
    hovered_ = false;
    Q_EMIT looksChanged();
}

void StripButton::mousePressEvent(QMouseEvent* event) {
    // The button acts on the press, not on the release. It takes the focus and hides the focus
    // ring first, so that activated() finds it focused and no ring is left from earlier key use.
    forceActiveFocus(Qt::MouseFocusReason);
    panel_kit::FocusVisible::instance()->hide();
    event->accept();
    Q_EMIT activated();
}

void StripButton::keyPressEvent(QKeyEvent* event) {
    if (activates(event)) {
        event->accept();
        Q_EMIT activated();
        return;
    }
    event->ignore();
}

void StripButton::focusInEvent(QFocusEvent* event) {
    QQuickItem::focusInEvent(event);
    Q_EMIT looksChanged();
}

void StripButton::focusOutEvent(QFocusEvent* event) {
    QQuickItem::focusOutEvent(event);
    Q_EMIT looksChanged();
}

TabStrip::TabStrip(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    // The presses the dock leaves to the bar: those on the marks of its ends.
    setAcceptedMouseButtons(Qt::LeftButton);
    // The parts are made in the order Tab should walk them: the tabs' row, then the menu button.
    // The row clips its children, and the empty space is one of them, so it scrolls with the tabs.
    // The button stays hidden until apply() has asked the group whether it wants one.
    border_part_ = new StripPart(QStringLiteral("border-b"), this);
    tabs_part_ = new StripPart(QStringLiteral("tabs"), this);
    tabs_part_->setClip(true);
    empty_part_ = new StripPart(QStringLiteral("tab-bar-empty-space"), tabs_part_);
    menu_ = new StripButton(this);
    menu_->setVisible(false);
    connect(menu_, &StripButton::looksChanged, this, [this] { update(); });
    connect(menu_, &StripButton::activated, this, &TabStrip::open_menu);
    connect(panel_kit::FocusVisible::instance(), &panel_kit::FocusVisible::shownChanged, this,
            [this] {
                // The ring is drawn by this bar, so showing or hiding it matters here only while
                // the focus is on something inside the bar.
                if (window() && isAncestorOf(window()->activeFocusItem())) update();
            });
    connect(this, &TabStrip::coloursChanged, this, [this] { update(); });
    connect(this, &TabStrip::measuresChanged, this, &TabStrip::remeasure);
    // The look picks the bar's ground and its spacing.
    connect(this, &TabStrip::lookChanged, this, [this] {
        read_theme();
        remeasure();
    });
}

void TabStrip::read_theme() {
    const auto* theme = qobject_cast<panel_kit::ThemeAttached*>(theme_.data());
    // There is no theme until componentComplete() has fetched it, so a look set earlier stops here
    // and is picked up by the read made there.
    if (!theme) return;
    bar_ = look_ == 1 ? theme->bgHeader() : look_ == 4 ? theme->bgControl() : theme->bgRoot();
    border_ = theme->border();
    selected_bg_ = theme->bgPanel();
    accent_ = theme->accent();
    selected_text_ = theme->textBright();
    text_ = theme->textMuted();
    icon_ = theme->text();
    hover_ = theme->bgControl();
    // Only a new font size makes the titles stale. A change of colours alone ends in a repaint
    // through coloursChanged, without measuring or laying out.
    if (const qreal px = theme->fontPx(); px != font_px_) {
        font_px_ = px;
        measure_ = true;
    }
    Q_EMIT coloursChanged();
    if (measure_ && isComponentComplete()) apply();
}

void TabStrip::remeasure() {
    measure_ = true;
    if (isComponentComplete()) apply();
}

void TabStrip::componentComplete() {
    // The base call comes first: isComponentComplete() is false before it, and read_theme() would
    // then leave the measuring undone. If read_theme() has already applied, the apply() after it
    // finds the flag cleared and returns at once.
    QQuickItem::componentComplete();
    auto* theme = panel_kit::theme_of(this);
    theme_ = theme;
    connect(theme, &panel_kit::ThemeAttached::changed, this, &TabStrip::read_theme);
    read_theme();
    apply();
}

void TabStrip::set_group(GroupView* group) {
    if (group_ == group) return;
    // Just the one stored connection is cut, so other links between the bar and the old group
    // survive. The new group's tabs are measured before groupChanged() is emitted, so its
    // listeners find them laid out once the bar is complete.
    disconnect(group_link_);
    group_ = group;
    if (group_) group_link_ = connect(group_, &GroupView::changed, this, &TabStrip::remeasure);
    remeasure();
    Q_EMIT groupChanged();
}

QFont TabStrip::font() const {
    QFont f = QGuiApplication::font();
    // Rounded to whole pixels and kept at 1 or more, as Qt refuses a pixel size of zero or less:
    // 12.6 gives 13, and 0 gives 1.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font_px_))));
    return f;
}

void TabStrip::apply() {
    // The flag lets several callers ask for the same work and have it done once. To force a fresh
    // measure, go through remeasure(), which sets it; calling this alone may do nothing.
    if (!measure_) return;
    measure_ = false;
    tab_widths_.clear();
    min_labels_.clear();
    tab_indices_.clear();
    const QFont f = font();
    const QFontMetricsF metrics(f);
    const QString font_key = f.key();
    const std::vector<GroupTab> none;
    const auto& tabs = group_ ? group_->tab_entries() : none;
    std::vector<qreal> advances;
    const qreal ellipsis = title_advance(metrics, font_key, QStringLiteral("\u2026"));
    for (const GroupTab& t : tabs) {
        advances.push_back(title_advance(metrics, font_key, t.title));
        tab_widths_.push_back(static_cast<float>(advances.back() + kTabTextMargin));
        // A few letters and "…": what a cut tab shows at the least (a
        // pixel over, so that eliding to it keeps them all).
        const QString few = t.title.left(kFewLetters);
        // With three letters 20.3 wide and an ellipsis of 8, the least label is ceil(28.3) + 1 =
        // 30. A title of three letters or fewer cannot be cut usefully and keeps its full advance.
        min_labels_.push_back(
            static_cast<float>(few.size() < t.title.size()
                                   ? std::ceil(title_advance(metrics, font_key, few) + ellipsis) + 1
                                   : advances.back()));
        tab_indices_.push_back(t.index);
    }
    // Parts are reused by position, not by tab: part 0 stands for whichever tab is first now. Only
    // the surplus at the end is deleted or the shortfall added, and tab_parts_ and label_parts_
    // must change together, as both are read with one position.
    while (tab_parts_.size() > tabs.size()) {
        delete tab_parts_.back();  // its label goes with it
        tab_parts_.pop_back();
        label_parts_.pop_back();
    }
    while (tab_parts_.size() < tabs.size()) {
        auto* tab = new StripPart({}, tabs_part_);
        tab->make_tab_stop();
        // The connection holds the part, not a tab index, because a later apply() can give the
        // same part to another tab. activate_tab() looks the index up when the key is pressed.
        connect(tab, &StripPart::activated, this, [this, tab] { activate_tab(tab); });
        connect(tab, &QQuickItem::activeFocusChanged, this, [this](bool focused) {
            if (focused) show_focused_tab();
            // Once the keys have left the tabs (not just moved to the next
            // one), the row goes back to showing the chosen tab.
            else
                QMetaObject::invokeMethod(this, &TabStrip::show_selected_tab, Qt::QueuedConnection);
            update();
        });
        tab_parts_.push_back(tab);
        label_parts_.push_back(new StripPart(QStringLiteral("tab-label"), tab));
    }
    advances_ = std::move(advances);
    label_height_ = metrics.height();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        // The name carries the group's own index for the tab, which can differ from its position
        // in the row.
        tab_parts_[i]->setObjectName(QStringLiteral("tab-") + QString::number(tabs[i].index));
        tab_parts_[i]->set(tabs[i].title, tabs[i].selected);
        label_parts_[i]->set(tabs[i].title, tabs[i].selected);
    }
    // This has to come before relayout(): strip_input() asks the button whether it is visible, and
    // the layout is given that answer.
    menu_->setVisible(group_ && group_->menu_button());
    relayout();
    // The request names a tab by its group index, which is turned into a position first: with
    // indices 2, 5 and 7, a request for 5 shows position 1. It is served after the first
    // relayout(), so the scroll starts from an offset the new row allows. An index that is not in
    // the row is dropped.
    if (group_)
        if (const int i = group_->takeScrollRequest(); i >= 0)
            for (std::size_t k = 0; k < tab_indices_.size(); ++k)
                if (tab_indices_[k] == i) {
                    content_x_ = show_tab_at(strip_input(), content_x_, k);
                    relayout();
                    break;
                }
    update();
}

TabStripInput TabStrip::strip_input() const {
    const TabBarLook look = tab_bar_look(look_, size_);
    TabStripInput in;
    in.width = static_cast<float>(width());
    in.height = static_cast<float>(height());
    in.gap = look.gap;
    in.padding = look.padding;
    in.rem = metrics::kRem;
    in.prefix_width = static_cast<float>(prefix_width_);
    in.before_width = static_cast<float>(before_width_);
    in.after_width = static_cast<float>(after_width_);
    in.menu = menu_->isVisible();
    in.tab_widths = tab_widths_;
    in.min_label_widths = min_labels_;
    in.content_x = content_x_;
    return in;
}

// Turns the measured widths and the current offset into places for every part. Callers that change
// content_x_ run this before they ask for a repaint, as the tabs' widths can depend on the offset
// too.
void TabStrip::relayout() {
    const TabBarLook look = tab_bar_look(look_, size_);
    TabStripInput in = strip_input();
    layout_ = lay_out_tab_strip(in);
    const float kept = clamp_scroll(content_x_, layout_.view_width, layout_.content_width);
    // The tabs' room follows the offset: one the row no longer allows is
    // laid out again where the row stops.
    if (kept != content_x_) {
        content_x_ = in.content_x = kept;
        layout_ = lay_out_tab_strip(in);
        // The second layout may have a different content width from the first, so the offset is
        // held to its range once more.
        content_x_ = clamp_scroll(content_x_, layout_.view_width, layout_.content_width);
    }
    // Every tab in view from the start (the row widened, or its labels grew
    // shorter): an offset kept from a crowded row would only hide the first
    // tabs beside free room, the drop place after the last tab being all it
    // still shows.
    if (content_x_ > 0 && layout_.empty_x <= layout_.view_width + 0.5f) {
        // Tried on a copy of the result first, because tabs can take other widths at offset 0. It
        // is kept only if the last tab still ends within half a pixel of the view: in a view of
        // 300, an end at 300.4 fits and one at 300.6 does not.
        in.content_x = 0;
        const TabStripLayout from_start = lay_out_tab_strip(in);
        if (from_start.empty_x <= from_start.view_width + 0.5f) {
            content_x_ = 0;
            layout_ = from_start;
        }
    }

    border_part_->setVisible(look.border_line);
    border_part_->setPosition({0, height() - 1});
    border_part_->setSize({width(), 1});
    tabs_part_->setPosition({layout_.view_x, layout_.view_y});
    tabs_part_->setSize({layout_.view_width, layout_.view_height});
    tabs_part_->set({}, false, content_x_);
    for (std::size_t i = 0; i < tab_parts_.size() && i < layout_.tab_width.size(); ++i) {
        StripPart* tab = tab_parts_[i];
        // The parts are children of the clipped row, so their places are relative to the view: a
        // tab at 120 with an offset of 50 sits at 70. paint() works in the bar's coordinates and
        // adds the view's corner to the same sum.
        tab->setPosition({layout_.tab_x[i] - content_x_, 0});
        tab->setSize({layout_.tab_width[i], layout_.view_height});
        // The label's place: its text, or the room a crowded tab leaves it.
        StripPart* label = label_parts_[i];
        // A tab 100 wide with an inset of 12 leaves room for 76, so a title of 90 gets a label of
        // 76 at x 12, and one of 40 is centred at x 30.
        const qreal room = std::max(0.0f, layout_.tab_width[i] - 2 * layout_.label_inset[i]);
        label->setSize({std::min(i < advances_.size() ? advances_[i] : 0.0, room), label_height_});
        label->setPosition(
            {(tab->width() - label->width()) / 2, (tab->height() - label->height()) / 2});
    }
    empty_part_->setPosition({layout_.empty_x - content_x_, 0});
    empty_part_->setSize({layout_.empty_width, layout_.view_height});
    menu_->setPosition({layout_.menu_x, (height() - kMenuButtonSize) / 2});
    menu_->setSize({kMenuButtonSize, kMenuButtonSize});
    opaque_ = bar_.alpha() == 255;
    // Emitted last, so listeners read the places of the finished layout.
    Q_EMIT placed();
}

void TabStrip::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    // A move changes nothing inside the bar. A new size goes through the full measure, which is
    // cheap as the titles' advances are cached.
    if (now.size() == before.size()) return;
    remeasure();
    // A narrower row would leave the chosen tab past the end it was pushed
    // out of: it comes back into sight (unless the keys are on a tab).
    if (now.width() < before.width()) show_selected_tab();
    update();
}

void TabStrip::take_piece(QQuickItem* piece, PieceSpot spot) {
    // The focus chain follows the children's order, not their places.
    piece->setParentItem(this);
    // Stacking works only among siblings, so the piece had to become a child of the bar first.
    // That sets the visual parent alone; who deletes the piece does not change.
    switch (spot) {
        case PieceSpot::before_tabs: piece->stackBefore(tabs_part_); break;
        case PieceSpot::before_menu: piece->stackBefore(menu_); break;
        case PieceSpot::after_menu: piece->stackAfter(menu_); break;
    }
}

int TabStrip::hit_tab(QPointF at, bool marks) const {
    return tab_strip_hit(layout_, layout_.tab_width, tab_indices_, content_x_,
                         static_cast<float>(at.x()), static_cast<float>(at.y()), marks);
}

void TabStrip::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    const EndMark mark =
        end_mark_at(layout_, content_x_, static_cast<float>(at.x()), static_cast<float>(at.y()));
    // A press off the marks is ignored and goes on. One on a mark is accepted even when the row
    // then cannot move, so it does not fall through to what lies beneath.
    if (mark == EndMark::none) return event->ignore();
    event->accept();
    const std::size_t hidden = tab_under_mark(layout_, content_x_, mark);
    if (hidden >= layout_.tab_x.size()) return;
    const float x = show_tab_at(strip_input(), scroll_past_mark(layout_, content_x_, mark), hidden);
    if (x == content_x_) return;
    content_x_ = x;
    relayout();
    update();
}

void TabStrip::activate_tab(const StripPart* tab) {
    if (!group_) return;
    // Finds the part's position and hands the group its own index for that tab: with indices 2, 5
    // and 7, the third part activates 7.
    for (std::size_t i = 0; i < tab_parts_.size() && i < tab_indices_.size(); ++i)
        if (tab_parts_[i] == tab) group_->activateTab(tab_indices_[i]);
}

void TabStrip::show_focused_tab() {
    for (std::size_t i = 0; i < tab_parts_.size() && i < layout_.tab_x.size(); ++i) {
        if (!tab_parts_[i]->hasActiveFocus()) continue;
        // Starts from the present offset, so the row moves no more than the focused tab needs,
        // where show_selected_tab() starts from 0. There is no repaint here, as the focus handler
        // that calls this asks for one itself.
        const float x = show_tab_at(strip_input(), content_x_, i);
        if (x != content_x_) {
            content_x_ = x;
            relayout();
        }
        return;
    }
}

void TabStrip::paint_label(QPainter* painter, std::size_t tab, const QString& title) const {
    const TabLabelBox box = tab_label_box(layout_, content_x_, tab, layout_.tab_width[tab]);
    // Written so that a width that is not a number is turned away as well as zero or less. The
    // painter must already have the bar's font, since the eliding below measures with it.
    if (!(box.width > 0)) return;
    const QRectF r(box.x, layout_.view_y, box.width, layout_.view_height);
    if (box.cut == TabLabelBox::Cut::none) {
        // A tab that gave room to a cut one may hold less than its title.
        painter->drawText(
            r, Qt::AlignCenter,
            QFontMetricsF(painter->font()).elidedText(title, Qt::ElideRight, box.width));
        return;
    }
    // The label keeps the place it has in full view and gives way at the
    // end of the row it runs past.
    const bool start = box.cut == TabLabelBox::Cut::start;
    const QString shown = QFontMetricsF(painter->font())
                              .elidedText(title, start ? Qt::ElideLeft : Qt::ElideRight, box.width);
    painter->drawText(r, Qt::AlignVCenter | (start ? Qt::AlignRight : Qt::AlignLeft), shown);
}

void TabStrip::paint_hidden_ends(QPainter* painter, const QRectF& view) const {
    const HiddenEnds ends = hidden_tab_ends(layout_, content_x_);
    if (!ends.start && !ends.end) return;
    QColor clear = bar_;
    clear.setAlpha(0);
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const int px = static_cast<int>(std::ceil(kEndMarkSize * dpr));
    // A shade over the tabs running out of view and a chevron in it, which
    // shows even where a tab's edge meets the row's.
    const auto mark = [&](qreal edge, qreal inner, const QString& icon) {
        // The gradient runs from the row's edge inwards: solid bar colour for the first 60 %, then
        // fading out over the tab. At the right end inner is smaller than edge, so the filled
        // rectangle starts at the lesser of the two.
        QLinearGradient g(edge, 0, inner, 0);
        g.setColorAt(0, bar_);
        g.setColorAt(0.6, bar_);
        g.setColorAt(1, clear);
        painter->fillRect(QRectF(std::min(edge, inner), view.y(), kHiddenEndShade, view.height()),
                          g);
        const QImage image = bar_icon(icon, text_, px);
        if (image.isNull()) return;
        const qreal x = std::min(edge, inner) + (kHiddenEndShade - kEndMarkSize) / 2;
        painter->drawImage(
            QRectF(x, view.center().y() - kEndMarkSize / 2, kEndMarkSize, kEndMarkSize), image);
    };
    if (ends.start) mark(view.left(), view.left() + kHiddenEndShade, kMoreBefore);
    if (ends.end) mark(view.right(), view.right() - kHiddenEndShade, kMoreAfter);
}

void TabStrip::wheelEvent(QWheelEvent* event) {
    // A row that fits leaves the wheel to whatever is around the bar. A row that can scroll
    // accepts the turn even at its ends, so the surroundings do not start to move there.
    if (!(layout_.content_width > layout_.view_width)) return event->ignore();
    // A turn either way moves the row along: most wheels turn only up and down.
    const QPoint pixels = event->pixelDelta();
    const QPoint angle = event->angleDelta();
    // Pixel deltas win over angles, and sideways over up and down. One notch is an angle of 120
    // and moves the row by 48: a turn of -120 takes an offset of 10 to 58, before it is clamped.
    const qreal d = !pixels.isNull() ? (pixels.x() != 0 ? pixels.x() : pixels.y())
                                     : (angle.x() != 0 ? angle.x() : angle.y()) / 120.0 * 48;
    const float x = clamp_scroll(content_x_ - float(d), layout_.view_width, layout_.content_width);
    event->accept();
    if (x == content_x_) return;
    content_x_ = x;
    relayout();
    update();
}

void TabStrip::show_selected_tab() {
    if (!group_) return;
    // While a tab holds the focus the row belongs to the keys; scrolling to the chosen tab now
    // could push the focused one out of sight.
    for (const StripPart* tab : tab_parts_)
        if (tab->hasActiveFocus()) return;
    const auto& tabs = group_->tab_entries();
    for (std::size_t i = 0; i < tabs.size() && i < layout_.tab_x.size(); ++i) {
        if (!tabs[i].selected) continue;
        // As a row at rest shows it: scrolled from its start no further
        // than the chosen tab needs.
        const float x = show_tab_at(strip_input(), 0, i);
        if (x != content_x_) {
            content_x_ = x;
            relayout();
            update();
        }
        return;
    }
}

void TabStrip::open_menu() {
    if (!group_) return;
    QQuickItem* origin = menu_origin_ ? menu_origin_ : this;
    // The menu opens at the button's lower left corner, given in the coordinates of menu_origin_,
    // or of the bar if none is set.
    const QPointF at = menu_->mapToItem(origin, QPointF(0, menu_->height()));
    group_->openMenu(at.x(), at.y());
}

bool TabStrip::rings_shown() const {
    return panel_kit::FocusVisible::instance()->shown();
}

QColor TabStrip::ring_color() const {
    QColor ring = accent_;
    ring.setAlphaF(2.0f / 3.0f);
    return ring;
}

QSGNode* TabStrip::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    return panel_kit::painted_node(old, *this, opaque_, [this](QPainter* p) { paint(p); });
}

void TabStrip::paint(QPainter* painter) {
    painter->fillRect(boundingRect(), bar_);
    // Drawn before the tabs, so a tab's ground that reaches the last row covers the line there.
    if (border_part_->isVisible()) painter->fillRect(QRectF(0, height() - 1, width(), 1), border_);

    const QRectF view(layout_.view_x, layout_.view_y, layout_.view_width, layout_.view_height);
    painter->save();
    painter->setClipRect(view);
    painter->setFont(font());
    const std::vector<GroupTab> none;
    const auto& tabs = group_ ? group_->tab_entries() : none;
    // The entries come from the group as it is now and the places from the last layout, so the
    // loop stops at the shorter of the two.
    for (std::size_t i = 0; i < tabs.size() && i < layout_.tab_x.size(); ++i) {
        const GroupTab& t = tabs[i];
        const QRectF r(view.x() + layout_.tab_x[i] - content_x_, view.y(), layout_.tab_width[i],
                       view.height());
        if (!r.intersects(view)) continue;
        // A tab's own colours win over the chosen tab's ground. With neither, the colour is
        // invalid and the bar shows through; the accent line below marks the chosen tab in either
        // case.
        const QColor bg = t.own_colors ? t.background : (t.selected ? selected_bg_ : QColor());
        if (bg.isValid() && bg.alpha() > 0) painter->fillRect(r, bg);
        if (t.selected) painter->fillRect(QRectF(r.x(), r.bottom() - 2, r.width(), 2), accent_);
        painter->setPen(t.own_colors ? t.text : (t.selected ? selected_text_ : text_));
        paint_label(painter, i, t.title);
        // The ring stays inside the tab: the bar clips at its edges.
        if (i < tab_parts_.size() && tab_parts_[i]->hasActiveFocus() && rings_shown()) {
            // Saved and restored so that the smoothing and the pen do not carry over to the next
            // tab. The inset is half the pen's width, 0.75, which puts the stroke's outer edge on
            // the tab's edge.
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(QPen(ring_color(), kRingWidth));
            painter->setBrush(Qt::NoBrush);
            const qreal in = kRingWidth / 2;
            painter->drawRoundedRect(r.adjusted(in, in, -in, -in), kButtonRadius, kButtonRadius);
            painter->restore();
        }
    }
    paint_hidden_ends(painter, view);
    if (group_ && group_->drag_over_empty()) {
        QColor tint = accent_;
        tint.setAlphaF(0.22f);
        painter->fillRect(QRectF(view.x() + layout_.empty_x - content_x_, view.y(),
                                 layout_.empty_width, view.height()),
                          tint);
    }
    painter->restore();

    // Everything below belongs to the menu button; whatever a bar without one must also show has
    // to be drawn above this line.
    if (!menu_->isVisible()) return;
    const QRectF button(menu_->x(), menu_->y(), menu_->width(), menu_->height());
    painter->setRenderHint(QPainter::Antialiasing);
    if (menu_->hovered()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(hover_);
        painter->drawRoundedRect(button, kButtonRadius, kButtonRadius);
    }
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const int px = static_cast<int>(std::ceil(kIconSize * dpr));
    const QImage icon = bar_icon(kMenuIcon, icon_, px);
    if (!icon.isNull()) {
        // The cached image is keyed without the colour's alpha, so the alpha is applied here. It
        // is set back to 1 afterwards, or the ring would be dimmed as well.
        painter->setOpacity(icon_.alphaF());
        const QPointF c = button.center();
        painter->drawImage(
            QRectF(c.x() - kIconSize / 2, c.y() - kIconSize / 2, kIconSize, kIconSize), icon);
        painter->setOpacity(1);
    }
    if (menu_->hasActiveFocus() && rings_shown()) {
        painter->setPen(QPen(ring_color(), kRingWidth));
        painter->setBrush(Qt::NoBrush);
        // This ring lies around the button, not inside it. Its radius grows by the same 0.75, to
        // 6.75, so its corners stay parallel to the button's.
        const qreal out = kRingWidth / 2;
        painter->drawRoundedRect(button.adjusted(-out, -out, out, out), kButtonRadius + out,
                                 kButtonRadius + out);
    }
}

}  // namespace zyv::dock
