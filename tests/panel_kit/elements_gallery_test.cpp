// The kit's elements on a real window system: the elements gallery driven
// as a user would, with a picture saved at every step to look at and the
// looks that matter checked by pixel.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTest>

#include <cmath>
#include <functional>

#include "panel_kit/controls/focus_visible.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/qml_types/gesture_objects.h"
#include "panel_kit/theme/theme.h"

namespace zyv::panel_kit {
namespace {

// Each test gets its own engine and gallery window from SetUp. The helpers find items by object
// name, turn them into window points for the mouse, and read colours out of a grabbed picture, so
// a test needs no pointers from the QML side.
class ElementsGallery : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = test::make_kit_engine();
        QQmlComponent component(
            engine_.get(),
            QUrl::fromLocalFile(ZYV_SOURCE_DIR "/tests/panel_kit/gallery/ElementsGallery.qml"));
        root_.reset(component.create());
        // A QML error leaves no object. The component's own text then says why, and the fatal
        // failure in SetUp keeps the test body from running on a null window.
        ASSERT_TRUE(root_) << component.errorString().toStdString();
        window_ = qobject_cast<QQuickWindow*>(root_.get());
        ASSERT_TRUE(window_);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
        // Without a window manager the window may never be reported active;
        // keys go to it all the same.
        window_->requestActivate();
        if (!QTest::qWaitForWindowActive(window_, 2000)) std::printf("window not active\n");
        // The pointer starts at a known place, so that hover looks in the first picture do not
        // depend on where it was before.
        QTest::mouseMove(window_, QPoint(1270, 790));
    }

    QQuickItem* item(const char* name) const {
        // A miss is recorded as a failure with the name but does not end the test: null comes
        // back, and an ASSERT in the caller is what stops it.
        auto* found = find(name);
        EXPECT_TRUE(found) << name;
        return found;
    }
    // Any item of the window, popups included.
    QQuickItem* find(const char* name) const {
        QQuickItem* found = nullptr;
        // Depth first in child order. The captured pointer doubles as the stop flag: the first
        // match wins and later calls return at once. A std::function is used because the lambda
        // has to call itself.
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* i) {
            if (found) return;
            if (i->objectName() == QLatin1String(name)) found = i;
            for (QQuickItem* c : i->childItems()) walk(c);
        };
        // Climbs to the topmost ancestor before walking, so that items parented beside the content
        // item are searched as well.
        QQuickItem* top = window_->contentItem();
        while (top->parentItem()) top = top->parentItem();
        walk(top);
        return found;
    }
    static QPoint centre(QQuickItem* i) {
        // Window coordinates as they are now; after a scroll or a move the point has to be
        // computed again.
        return i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint();
    }
    QImage shot(const char* name) {
        // Gives pending changes 50 ms to be drawn. The returned image is a snapshot, and pixel()
        // later reads from it with the positions items have at that later time, so nothing may
        // move in between.
        QTest::qWait(50);
        const QImage image = window_->grabWindow();
        const QString path = QStringLiteral(ZYV_BINARY_DIR "/kit-elements-%1.png").arg(name);
        EXPECT_TRUE(image.save(path));
        std::printf("picture: %s\n", qPrintable(path));
        return image;
    }
    static QColor pixel(const QImage& image, QQuickItem* item, qreal x, qreal y) {
        // The grab is in device pixels. At a ratio of 2, the point (3, 10) of an item at (100, 50)
        // is read at (206, 120).
        const QPointF at = item->mapToScene(QPointF(x, y)) * image.devicePixelRatio();
        // Floor picks the pixel that holds the point: with an item's top at 100, a y of -0.75
        // gives 99.25 and so row 99, just above the item.
        return image.pixelColor(int(std::floor(at.x())), int(std::floor(at.y())));
    }
    void type(const char* text) {
        for (const char* c = text; *c; ++c) QTest::keyClick(window_, *c);
    }
    ThemeAttached* theme() const { return theme_of(window_->contentItem()); }

    // Declared before root_ and so destroyed after it: the window must not outlive its engine.
    // window_ is the same object as root_ and owns nothing.
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QObject> root_;
    QQuickWindow* window_ = nullptr;
};

// One long session in one window: each step starts from the state the last one left, so moving a
// step changes what the following ones see.
TEST_F(ElementsGallery, AUserGoesThroughTheElements) {
    shot("1-start");

    // Typing "gain" in the search leaves one row and drops the section
    // without one, header and all.
    auto* appearance = item("Appearance");
    auto* playback = item("Playback");
    ASSERT_TRUE(appearance && playback);
    EXPECT_TRUE(appearance->isVisible());
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(item("settings-search")));
    type("gain");
    QTest::qWait(50);
    EXPECT_FALSE(appearance->isVisible());
    EXPECT_TRUE(playback->isVisible());
    EXPECT_EQ(item("settings-page")->property("rows").toInt(), 1);
    // The navigation row of a section without a match stays in place and is only dimmed.
    EXPECT_DOUBLE_EQ(item("nav:Appearance")->opacity(), 0.4);
    shot("2-search-gain");

    // Disabled buttons at half opacity: their background is halfway to what
    // lies behind.
    const QImage buttons = shot("3-buttons");
    auto* enabled = item("Rescan:icons/refresh-cw.svg");
    auto* disabled = item("Remove:icons/trash-2.svg");
    EXPECT_DOUBLE_EQ(disabled->opacity(), 0.5);
    // x = 3 at half height hits plain background, left of the icon and clear of the corners. x =
    // -6 lies outside the button and reads the page behind it.
    const QColor on = pixel(buttons, enabled, 3, enabled->height() / 2);
    const QColor off = pixel(buttons, disabled, 3, disabled->height() / 2);
    const QColor behind = pixel(buttons, disabled, -6, disabled->height() / 2);
    // The enabled button gives the undimmed colour. With 200 there and 40 behind, the disabled one
    // must show 120, give or take 3.
    EXPECT_NEAR(off.red(), (on.red() + behind.red()) / 2.0, 3);
    EXPECT_EQ(item("Export:icons/upload.svg")->opacity(), 0.5);
    EXPECT_EQ(item("icons/pin.svg")->opacity(), 0.5);

    // Tab shows a focus ring on the control it reaches; a click hides it.
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(enabled));
    // The click does focus the button. What it must not do is show the ring, so focus and ring are
    // checked apart.
    ASSERT_TRUE(enabled->hasActiveFocus());
    EXPECT_FALSE(FocusVisible::instance()->shown());
    QTest::keyClick(window_, Qt::Key_Tab);
    QTest::qWait(50);
    EXPECT_TRUE(FocusVisible::instance()->shown());
    auto* next = item("Import:icons/download.svg");
    ASSERT_TRUE(next->hasActiveFocus());
    auto* ring = test::find_named(next, "focus-ring");
    ASSERT_TRUE(ring && ring->isVisible());
    const QImage ringed = shot("4-focus-ring");
    const QColor ring_pixel = pixel(ringed, next, next->width() / 2, -0.75);
    const QColor accent = theme()->accent();
    EXPECT_GT(ring_pixel.red(), ring_pixel.blue() + 40) << "the accent, two thirds over the page";
    // Two thirds of the accent plus one third of the page, read 8 px above the control: an accent
    // red of 240 over a page red of 30 gives 160 + 10 = 170.
    EXPECT_NEAR(ring_pixel.red(),
                accent.red() * 2 / 3.0 + pixel(ringed, next, next->width() / 2, -8).red() / 3.0,
                40);
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(next));
    EXPECT_FALSE(ring->isVisible());
    const QImage unringed = shot("5-ring-hidden");
    EXPECT_NE(pixel(unringed, next, next->width() / 2, -0.75), ring_pixel);

    // The dialog body scrolls under its fixed footer.
    auto* body = item("gallery-dialog-body");
    auto* footer = item("dialog-footer");
    auto* first_line = item("dialog-line-0");
    const QPointF footer_at = footer->mapToScene(QPointF(0, 0));
    const qreal line_at = first_line->mapToScene(QPointF(0, 0)).y();
    const QPoint over_body = centre(body);
    QTest::mouseMove(window_, over_body);
    for (int i = 0; i < 4; ++i) {
        // One wheel notch downwards: an angle delta of -120, no pixel delta and no scroll phase,
        // as a plain mouse sends it.
        QWheelEvent wheel(over_body, window_->mapToGlobal(over_body), {}, QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window_, &wheel);
        QTest::qWait(30);
    }
    // The content may still be gliding after the last notch; positions are compared only once it
    // rests.
    ASSERT_TRUE(test::wait_until([&] { return !body->property("moving").toBool(); }, 3000));
    EXPECT_LT(first_line->mapToScene(QPointF(0, 0)).y(), line_at - 20);
    EXPECT_EQ(footer->mapToScene(QPointF(0, 0)), footer_at);
    shot("6-dialog-scrolled");

    // The icon picker: narrowed by "large", chosen with Down and Enter.
    auto* field = item("custom-button-icon");
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(field));
    ASSERT_TRUE(test::wait_until([&] { return item("icon-picker")->property("opened").toBool(); }));
    QTest::qWait(50);
    shot("7-picker-open");
    type("large");
    QTest::qWait(50);
    auto* rows = find("search-picker-rows");
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->property("count").toInt(), 1);
    shot("8-picker-large");
    QTest::keyClick(window_, Qt::Key_Down);
    QTest::keyClick(window_, Qt::Key_Return);
    EXPECT_EQ(root_->property("chosenIcon").toString(), "icons/a-large-small.svg");
    EXPECT_TRUE(
        test::wait_until([&] { return !item("icon-picker")->property("opened").toBool(); }));

    // Both window-button looks: three icons, three dots in their colours.
    const QImage chrome = shot("9-window-buttons");
    auto* traffic = item("traffic-look");
    const QColor dots[] = {QColor(0xFF, 0x5F, 0x57), QColor(0xFE, 0xBC, 0x2E),
                           QColor(0x28, 0xC8, 0x40)};
    int dot = 0;
    // The dots are told from other children by their width of 12 and compared in child order.
    for (QQuickItem* c : traffic->childItems()) {
        if (c->width() != 12) continue;
        const QColor seen = pixel(chrome, c, 6, 6);
        EXPECT_NEAR(seen.red(), dots[dot].red(), 3) << dot;
        EXPECT_NEAR(seen.green(), dots[dot].green(), 3) << dot;
        ++dot;
    }
    // Without this count the loop would also pass if it had found no dot at all.
    EXPECT_EQ(dot, 3);
    int icons = 0;
    for (QQuickItem* c : item("icon-look")->childItems())
        if (c->width() == 24) ++icons;
    EXPECT_EQ(icons, 3);
}

TEST_F(ElementsGallery, TheEmblemWallPansFlingsCoastsAndCentres) {
    auto* wall = item("emblem-wall");
    auto* pan = item("wall-pan");
    ASSERT_TRUE(wall && pan);
    const int lines = root_->property("wallLines").toInt();
    const int columns = root_->property("wallColumns").toInt();
    // Division rounded up: with 15 columns, (20000 + 14) / 15 gives 1334 lines, the last one
    // partly filled.
    EXPECT_EQ(lines, (20000 + columns - 1) / columns);
    shot("10-wall");

    // A drag: the content follows the pointer.
    const QPoint start = centre(wall);
    QTest::mousePress(window_, Qt::LeftButton, {}, start);
    for (int dy = 10; dy <= 120; dy += 10) {
        QTest::qWait(16);
        QTest::mouseMove(window_, start - QPoint(0, dy));
    }
    EXPECT_NEAR(wall->property("contentY").toDouble(), 120, 0.5);
    // ... held still, then let go: no fling.
    QTest::qWait(200);
    QTest::mouseRelease(window_, Qt::LeftButton, {}, start - QPoint(0, 120));
    QTest::qWait(50);
    EXPECT_FALSE(pan->property("moving").toBool());
    shot("11-wall-dragged");

    // A fling: a fast move and release; it coasts on, then stops.
    QTest::mousePress(window_, Qt::LeftButton, {}, start);
    // By the waits alone this is 30 px in 8 ms against 10 px in 16 ms in the drag above, six times
    // as fast.
    for (int dy = 30; dy <= 240; dy += 30) {
        QTest::qWait(8);
        QTest::mouseMove(window_, start - QPoint(0, dy));
    }
    QTest::mouseRelease(window_, Qt::LeftButton, {}, start - QPoint(0, 240));
    const double released = wall->property("contentY").toDouble();
    EXPECT_TRUE(pan->property("moving").toBool());
    QTest::qWait(120);
    const double coasting = wall->property("contentY").toDouble();
    EXPECT_GT(coasting, released + 20);
    shot("12-wall-coasting");
    ASSERT_TRUE(test::wait_until([&] { return !pan->property("moving").toBool(); }, 10000));
    const double stopped = wall->property("contentY").toDouble();
    EXPECT_GT(stopped, coasting);
    QTest::qWait(100);
    // Exact equality: once moving is false, nothing may shift the content any more.
    EXPECT_EQ(wall->property("contentY").toDouble(), stopped);
    shot("13-wall-stopped");

    // Centred on a tile far down.
    const int tile = 12345;
    QMetaObject::invokeMethod(pan, "centreOn", Q_ARG(QVariant, tile / columns),
                              Q_ARG(QVariant, lines));
    ASSERT_TRUE(test::wait_until([&] { return !pan->property("moving").toBool(); }, 10000));
    QTest::qWait(50);
    auto* centred = item("tile-12345");
    ASSERT_TRUE(centred);
    const qreal mid = centred->mapToItem(wall, QPointF(0, centred->height() / 2)).y();
    EXPECT_NEAR(mid + 6, wall->height() / 2, 1.5);
    shot("14-wall-centred");
}

}  // namespace
}  // namespace zyv::panel_kit
