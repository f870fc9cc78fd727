#pragma once
// QML tests of the widget kit and the modules above it: an engine with
// Zyv.Kit installed, components made from QML text, items found by
// objectName. Link kit_test_main.cpp (NO_MAIN) for the application object.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "panel_kit/kit.h"

namespace zyv::test {

/// A QML engine with the kit installed (the import path, the icon provider,
/// the design listener).
inline std::unique_ptr<QQmlEngine> make_kit_engine() {
    auto engine = std::make_unique<QQmlEngine>();
    panel_kit::install_kit(*engine);
    return engine;
}

/// The object QML text builds (imports included in the text), owned by the
/// caller; null with the errors in `errors` when it does not build.
inline std::unique_ptr<QObject> create_qml(QQmlEngine& engine, const QByteArray& qml,
                                           QString* errors = nullptr) {
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/zyv-test/Test.qml")));
    std::unique_ptr<QObject> object(component.create());
    if (!object && errors) *errors = component.errorString();
    return object;
}

/// The object named `name` under `root` (the root itself when it has the
/// name): its QObject children first, then the item tree, where loaded and
/// repeated items hang; windows are searched through their content item too.
template <class T = QQuickItem>
T* find_named(QObject* root, const QString& name) {
    if (!root) return nullptr;
    if (root->objectName() == name)
        if (auto* t = qobject_cast<T*>(root)) return t;
    if (T* found = root->findChild<T*>(name)) return found;
    if (auto* window = qobject_cast<QQuickWindow*>(root))
        return find_named<T>(window->contentItem(), name);
    if (auto* item = qobject_cast<QQuickItem*>(root))
        for (QQuickItem* child : item->childItems())
            if (T* found = find_named<T>(child, name)) return found;
    return nullptr;
}

/// Runs the event loop until `done` holds or `timeout_ms` passes; whether it
/// held. The limit only ends a hang, so it is far above what a loaded machine
/// takes.
inline bool wait_until(const std::function<bool()>& done, int timeout_ms = 30000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeout_ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

/// Presses Tab in `window` until `target` has the keys; whether it came to
/// have them within `most` presses (false for no target).
inline bool tab_to(QQuickWindow* window, QQuickItem* target, int most = 80) {
    if (!target) return false;
    for (int i = 0; i < most && !target->hasActiveFocus(); ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &press);
        QCoreApplication::sendEvent(window, &release);
    }
    return target->hasActiveFocus();
}

/// The tab stop `item` is: itself, or the first of its children that is one
/// (a control laid over a text or a chip); null when neither is.
inline QQuickItem* tab_stop_of(QQuickItem* item) {
    if (!item || item->activeFocusOnTab()) return item;
    for (QQuickItem* child : item->childItems())
        if (child->activeFocusOnTab()) return child;
    return nullptr;
}

/// Scrolls the list view `list` down from its top, most of a screen at a
/// time, until `find` gives an item, and then brings that item into sight:
/// a list makes only the rows in sight and a little beyond, so a row further
/// down is there once a user would have scrolled to it. Null when the end is
/// reached first.
inline QQuickItem* scroll_to(QQuickItem* list, const std::function<QQuickItem*()>& find) {
    const qreal top = list->property("originY").toReal() - list->property("topMargin").toReal();
    list->setProperty("contentY", top);
    for (;;) {
        QCoreApplication::processEvents();
        if (QQuickItem* item = find()) {
            auto* content = list->property("contentItem").value<QQuickItem*>();
            list->setProperty("contentY", item->mapToItem(content, QPointF(0, 0)).y());
            QCoreApplication::processEvents();
            return find();
        }
        if (list->property("atYEnd").toBool()) return nullptr;
        list->setProperty("contentY", list->property("contentY").toReal() + list->height() * 0.75);
    }
}

/// Whether a hover card stands right under (or, with no room there, right
/// over) what its widget draws, wholly inside the window: a card placed by
/// the panel's bounds lands far from the pointer in a tall panel.
inline bool card_beside_drawing(QQuickItem* card, QQuickItem* drawing) {
    if (!card || !drawing || !card->window()) return false;
    const QRectF c = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
    const QRectF d = drawing->mapRectToScene(QRectF(0, 0, drawing->width(), drawing->height()));
    const QRectF window(QPointF(0, 0), QSizeF(card->window()->size()));
    const bool under = c.top() >= d.bottom() && c.top() <= d.bottom() + 16;
    const bool over = c.bottom() <= d.top() && c.bottom() >= d.top() - 16;
    return (under || over) && window.contains(c);
}

/// The text of a control's tooltip (its child with a tipId); empty when it
/// has none.
inline QString tooltip_text(QQuickItem* control) {
    for (QQuickItem* child : control ? control->childItems() : QList<QQuickItem*>{})
        if (child->property("tipId").isValid()) return child->property("text").toString();
    return QString();
}

/// Shows the window and returns what it draws (the software renderer draws
/// on the offscreen platform); null when nothing was drawn.
inline QImage grab_window(QQuickWindow* window) {
    window->show();
    wait_until([&] { return window->isExposed(); }, 2000);
    return window->grabWindow();
}

/// The colour an item's text or fill is seen on: the nearest opaque ground
/// drawn under it, its own ancestor or one drawn before it filling an
/// ancestor. None when nothing opaque lies under it.
inline std::optional<QColor> ground_under(QQuickItem* item) {
    for (QQuickItem* at = item->parentItem(); at; item = at, at = at->parentItem()) {
        if (at->inherits("QQuickRectangle")) {
            const QColor c = at->property("color").value<QColor>();
            if (c.alphaF() > 0.99) return c;
        }
        const QRectF whole(0, 0, at->width(), at->height());
        const QList<QQuickItem*> children = at->childItems();
        for (qsizetype i = children.indexOf(item) - 1; i >= 0; --i) {
            QQuickItem* under = children[i];
            if (!under->isVisible() || !under->inherits("QQuickRectangle")) continue;
            const QColor c = under->property("color").value<QColor>();
            if (c.alphaF() > 0.99 && QRectF(under->position(), under->size()).contains(whole))
                return c;
        }
    }
    return std::nullopt;
}

/// WCAG's relative luminance of a colour given by its channels (0 to 1).
inline double relative_luminance(double r, double g, double b) {
    const auto lin = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

/// WCAG's contrast ratio (1 to 21) of two opaque colours.
inline double contrast_ratio(const QColor& a, const QColor& b) {
    const double x = relative_luminance(a.redF(), a.greenF(), a.blueF());
    const double y = relative_luminance(b.redF(), b.greenF(), b.blueF());
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

/// WCAG's contrast ratio (1 to 21) of a text item as it is seen: its colour,
/// faded by its own alpha and every opacity above it, on its ground; 0 when
/// it lies on nothing opaque.
inline double seen_contrast(QQuickItem* text) {
    const auto ground = ground_under(text);
    if (!ground) return 0;
    const QColor ink = text->property("color").value<QColor>();
    double opacity = ink.alphaF();
    for (QQuickItem* at = text; at; at = at->parentItem()) opacity *= at->opacity();
    const auto mix = [&](double t, double g) { return g + (t - g) * opacity; };
    QColor seen;
    seen.setRgbF(float(mix(ink.redF(), ground->redF())), float(mix(ink.greenF(), ground->greenF())),
                 float(mix(ink.blueF(), ground->blueF())));
    return contrast_ratio(seen, *ground);
}

/// What is wrong with a text item said to show `text` as written, empty when nothing is: it
/// holds that text, in the plain form, and lays out as wide as those characters (a text taken
/// as markup drops its tags and decodes its entities, so it comes out narrower).
inline std::string drawn_as_written_fault(QQuickItem* item, const QString& text) {
    if (!item) return "no item";
    const QString held = item->property("text").toString();
    if (held != text) return "holds \"" + held.toStdString() + "\"";
    if (const int format = item->property("textFormat").toInt(); format != 0)
        return "text format " + std::to_string(format) + ", not plain";
    const qreal wide = QFontMetricsF(item->property("font").value<QFont>()).horizontalAdvance(text);
    const qreal drawn = item->implicitWidth() - item->property("leftPadding").toReal() -
                        item->property("rightPadding").toReal();
    if (std::abs(drawn - wide) > 2)
        return "drawn " + std::to_string(drawn) + " px wide, the characters take " +
               std::to_string(wide);
    return {};
}

/// What is wrong with a footer's key hint beside its buttons, empty when
/// nothing is: the hint (a HintLine) keeps to one line, its words end inside
/// the width it has, it overlaps no button, and every button stands wholly
/// inside the window. Waits for the hint's layout to settle first.
inline std::string hint_footer_fault(QQuickItem* hint, const std::vector<QQuickItem*>& buttons) {
    if (!hint || !hint->window()) return "no hint";
    QQuickWindow* window = hint->window();
    const auto box = [](QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    const auto one_line = [hint] {
        const qreal line = hint->property("lineHeight").toReal();
        return hint->width() > 0 && hint->height() > 0 && hint->height() < 1.5 * line;
    };
    // The page follows a resize of its window on a later event.
    wait_until(
        [&] {
            QQuickItem* page = window->contentItem();
            for (QQuickItem* child : page->childItems())
                if (child->width() != window->width() || child->height() != window->height())
                    return false;
            return true;
        },
        3000);
    wait_until(one_line, 3000);
    if (!hint->isVisible()) return "the hint is hidden";
    if (!one_line())
        return "the hint wraps to " + std::to_string(hint->height()) + " px at " +
               std::to_string(hint->width()) + " px wide";
    if (hint->property("oneLineWidth").toReal() > hint->width() + 0.5)
        return "the hint's words run past its width";
    const QRectF h = box(hint);
    const QRectF inside(QPointF(0, 0), QSizeF(window->size()));
    const auto where = [](const QRectF& r) {
        return " (" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ", " +
               std::to_string(r.width()) + " x " + std::to_string(r.height()) + ")";
    };
    if (!inside.adjusted(-0.5, -0.5, 0.5, 0.5).contains(h))
        return "the hint leaves the window" + where(h);
    for (QQuickItem* button : buttons) {
        if (!button) return "a button is missing";
        const QRectF b = box(button);
        const std::string name = button->objectName().toStdString();
        if (h.intersects(b)) return "the hint overlaps " + name;
        if (!inside.adjusted(-0.5, -0.5, 0.5, 0.5).contains(b))
            return name + " leaves the window" + where(b);
    }
    return {};
}

/// What is wrong with a bar's 1 px top border standing above its padding,
/// empty when nothing is: the bar holds the border (first, full width, 1 px
/// high at its top) and one content item, which starts `top` px below the
/// border and ends `bottom` px above the bar's end.
inline std::string border_above_padding_fault(QQuickItem* bar, qreal top, qreal bottom) {
    if (!bar) return "no bar";
    const QList<QQuickItem*> parts = bar->childItems();
    if (parts.size() != 2)
        return std::to_string(parts.size()) + " children, not the border and the content";
    const auto px = [](qreal v) { return QString::number(v).toStdString() + " px"; };
    const QQuickItem* border = parts[0];
    const QQuickItem* content = parts[1];
    if (border->y() != 0 || border->height() != 1 || border->width() != bar->width())
        return "the border is " + px(border->width()) + " by " + px(border->height()) + " at y " +
               px(border->y());
    const qreal above = content->y() - border->height();
    const qreal below = bar->height() - (content->y() + content->height());
    if (above != top || below != bottom)
        return px(above) + " between the border and the content, " + px(below) + " under it";
    return {};
}

#ifdef ZYV_BINARY_DIR  // tests only: the benches that share this header have none
/// Saves a screenshot as `name` in ZYV_SHOT_DIR when it is set, else in the
/// build folder's screenshots/, so a run leaves nothing in the shared /tmp;
/// the path it wrote, empty when it could not.
inline QString save_shot(const QImage& shot, const QString& name) {
    const char* chosen = std::getenv("ZYV_SHOT_DIR");
    const QString dir = chosen && *chosen ? QString::fromLocal8Bit(chosen)
                                          : QStringLiteral(ZYV_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    const QString path = dir + "/" + name;
    return shot.save(path) ? path : QString();
}
#endif

}  // namespace zyv::test
