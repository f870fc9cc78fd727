/*
 * Draws a row of menu titles in one item and reports which title the pointer is over or presses.
 * set_titles turns the given list into rows_ and keeps one child item per row in places_, so an
 * index means the same title in both. relayout measures the texts and sets the x and width that
 * painting, hit testing and the child items share; it must run again whenever the texts or the
 * font size change. Hover and press events go through title_at, and a changed hover or theme ends
 * in a repaint.
 */
#include "app/workspace/menubar/menubar_titles.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "panel_kit/chrome/painted_node.h"
#include "panel_kit/theme/theme.h"

namespace zyv::workspace {

namespace {

constexpr qreal kTitleMargin = 24;  // a title's width past its text
constexpr qreal kTextScale = 0.875;

}  // namespace

MenubarTitles::MenubarTitles(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag Qt Quick never calls updatePaintNode and nothing is drawn.
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

void MenubarTitles::componentComplete() {
    QQuickItem::componentComplete();
    auto* theme = panel_kit::theme_of(this);
    theme_ = theme;
    connect(theme, &panel_kit::ThemeAttached::changed, this, &MenubarTitles::read_theme);
    read_theme();
}

void MenubarTitles::read_theme() {
    const auto* theme = qobject_cast<panel_kit::ThemeAttached*>(theme_.data());
    // The pointer turns null when the theme object is destroyed; the last colours and size then
    // stay in use.
    if (!theme) return;
    text_ = theme->text();
    hover_ = theme->bgMenuHover();
    active_ = theme->bgControlActive();
    // Only the text size moves the titles; a colour needs a repaint.
    if (const qreal px = theme->fontPx(); px != font_px_) {
        font_px_ = px;
        relayout();
    }
    update();
}

// The default font_px_ of 13 gives 13 * 0.875 = 11.375, so 11 px. The floor of 1 is there because
// Qt rejects a pixel size of zero or less.
QFont MenubarTitles::font() const {
    QFont f = QGuiApplication::font();
    // As a QML text given this size: whole pixels, the fraction dropped.
    f.setPixelSize(std::max(1, static_cast<int>(font_px_ * kTextScale)));
    return f;
}

void MenubarTitles::set_titles(const QVariantList& titles) {
    // An equal list ends here, so setting it again causes neither a new layout nor a signal.
    if (titles == titles_) return;
    titles_ = titles;
    rows_.clear();
    for (const QVariant& v : titles_) {
        const QVariantMap m = v.toMap();
        Title t;
        t.text = m.value(QStringLiteral("text")).toString();
        t.active = m.value(QStringLiteral("active")).toBool();
        // A missing start becomes -1, which paint takes as no underline.
        t.mnemonic_start = m.value(QStringLiteral("mnemonicStart"), -1).toInt();
        t.mnemonic_length = m.value(QStringLiteral("mnemonicLength"), 0).toInt();
        rows_.push_back(t);
    }
    // Places are added and removed only at the end, so an item handed out by itemAt stays valid
    // while its index exists.
    while (places_.size() > rows_.size()) {
        delete places_.back();
        places_.pop_back();
    }
    while (places_.size() < rows_.size()) places_.push_back(new QQuickItem(this));
    for (std::size_t i = 0; i < rows_.size(); ++i)
        places_[i]->setObjectName(
            titles_[static_cast<int>(i)].toMap().value(QStringLiteral("objectName")).toString());
    // An index past the new end is cleared, so hovered never names a title that is gone.
    if (hovered_ >= static_cast<int>(rows_.size())) set_hovered(-1);
    relayout();
    Q_EMIT titlesChanged();
}

// Titles sit edge to edge from x = 0. Texts 40 and 30 wide give widths 64 and 54, the second title
// starts at 64 and the implicit width is 118.
void MenubarTitles::relayout() {
    const QFontMetricsF metrics(font());
    qreal x = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        Title& t = rows_[i];
        t.text_width = metrics.horizontalAdvance(t.text);
        t.x = x;
        t.width = t.text_width + kTitleMargin;
        places_[i]->setPosition({t.x, 0});
        places_[i]->setSize({t.width, height()});
        x += t.width;
    }
    setImplicitWidth(x);
    update();
}

void MenubarTitles::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    // Positions and widths come from the text alone, so a new height only has to reach the places.
    if (now.height() != before.height())
        for (QQuickItem* place : places_) place->setHeight(now.height());
    if (now.size() != before.size()) update();
}

QQuickItem* MenubarTitles::itemAt(int index) const {
    if (index < 0 || index >= static_cast<int>(places_.size())) return nullptr;
    return places_[static_cast<std::size_t>(index)];
}

// The right edge is exclusive: with a first title 64 wide, x = 64 belongs to the second, so no
// point matches two titles.
int MenubarTitles::title_at(QPointF at) const {
    if (at.y() < 0 || at.y() >= height()) return -1;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (at.x() >= rows_[i].x && at.x() < rows_[i].x + rows_[i].width)
            return static_cast<int>(i);
    return -1;
}

void MenubarTitles::set_hovered(int index) {
    // Pointer moves within one title stop here, without a repaint or a signal.
    if (index == hovered_) return;
    hovered_ = index;
    update();
    Q_EMIT hoveredChanged();
}

// Left unaccepted: the bar around the titles follows the hover too, and a
// pinned bar entered over a title would otherwise never learn it was left.
void MenubarTitles::hoverEnterEvent(QHoverEvent* event) {
    set_hovered(title_at(event->position()));
    event->ignore();
}

void MenubarTitles::hoverMoveEvent(QHoverEvent* event) {
    set_hovered(title_at(event->position()));
    event->ignore();
}

void MenubarTitles::hoverLeaveEvent(QHoverEvent*) {
    set_hovered(-1);
}

void MenubarTitles::mousePressEvent(QMouseEvent* event) {
    const int index = title_at(event->position());
    if (index < 0) {
        // An ignored press goes on to the items beneath this one.
        event->ignore();
        return;
    }
    event->accept();
    Q_EMIT pressed(index);
}

QSGNode* MenubarTitles::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (rows_.empty()) {
        // Qt expects the old node to be deleted here when null is returned in its place.
        delete old;
        return nullptr;
    }
    return panel_kit::painted_node(old, *this, false, [this](QPainter* p) { paint(p); });
}

void MenubarTitles::paint(QPainter* painter) const {
    const QFont f = font();
    const QFontMetricsF metrics(f);
    painter->setFont(f);
    // drawText at a point takes the baseline, not the top. With a height of 30, a font height of
    // 14 and an ascent of 11 it lies at 8 + 11 = 19.
    const qreal baseline = (height() - metrics.height()) / 2 + metrics.ascent();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Title& t = rows_[i];
        const QRectF r(t.x, 0, t.width, height());
        // An active title keeps its active ground under the pointer too.
        if (t.active)
            painter->fillRect(r, active_);
        else if (static_cast<int>(i) == hovered_)
            painter->fillRect(r, hover_);
        const qreal left = t.x + (t.width - t.text_width) / 2;
        painter->setPen(text_);
        painter->drawText(QPointF(left, baseline), t.text);
        if (t.mnemonic_start < 0 || t.mnemonic_length <= 0) continue;
        // The letter the keys open this menu with, measured within the whole
        // title so that kerning moves the line with its letter.
        const qreal from = metrics.horizontalAdvance(t.text, t.mnemonic_start);
        // Both ends are advances from the start of the text, so a start of 2 and a length of 1
        // underlines from the advance of two units to that of three.
        const qreal to = metrics.horizontalAdvance(t.text, t.mnemonic_start + t.mnemonic_length);
        const qreal line = std::max<qreal>(1, metrics.lineWidth());
        painter->fillRect(QRectF(left + from, baseline + metrics.underlinePos(), to - from, line),
                          text_);
    }
}

}  // namespace zyv::workspace
