// The kit gallery on a real display: every control drawn in one window,
// saved as a picture to look at, with the looks the eye checks spot-checked
// by pixel.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cmath>

#include "panel_kit/kit_test_support.h"
#include "panel_kit/theme/theme.h"

namespace zyv::panel_kit {
namespace {

QColor pixel_at(const QImage& image, QQuickItem* item, qreal x, qreal y) {
    const QPointF at = item->mapToScene(QPointF(x, y)) * image.devicePixelRatio();
    return image.pixelColor(int(std::floor(at.x())), int(std::floor(at.y())));
}

TEST(KitGallery, DrawsEveryControl) {
    auto engine = test::make_kit_engine();
    QQmlComponent component(
        engine.get(),
        QUrl::fromLocalFile(ZYV_SOURCE_DIR "/tests/panel_kit/gallery/KitGallery.qml"));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(window);
    const QImage shot = test::grab_window(window);
    ASSERT_FALSE(shot.isNull());
    const QString out = QStringLiteral(ZYV_BINARY_DIR "/kit-gallery.png");
    ASSERT_TRUE(shot.save(out));
    std::printf("gallery picture: %s\n", qPrintable(out));

    // Four callouts in four tints.
    QColor tints[4];
    const char* names[] = {"callout-info", "callout-ok", "callout-warn", "callout-error"};
    for (int i = 0; i < 4; ++i) {
        auto* c = test::find_named(root.get(), names[i]);
        ASSERT_TRUE(c) << names[i];
        tints[i] = pixel_at(shot, c, c->width() - 12, c->height() / 2);
        // The left border in the tone's full colour.
        const QColor edge = pixel_at(shot, c, 0.5, c->height() / 2);
        EXPECT_GT(std::abs(edge.red() - tints[i].red()) + std::abs(edge.green() - tints[i].green()),
                  30)
            << names[i];
    }
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) EXPECT_NE(tints[i], tints[j]) << i << " " << j;

    // Rounded segment ends: the outer corner shows the window behind, the
    // joint between two segments does not.
    auto* first = test::find_named(root.get(), "segment-0");
    ASSERT_TRUE(first);
    {
        // The segment ends at four times the size, to look at closely.
        const QRectF r = QRectF(first->mapToScene(QPointF(-4, -4)), QSizeF(300, 32));
        shot.copy(r.toRect())
            .scaled(1200, 128)
            .save(QStringLiteral(ZYV_BINARY_DIR "/kit-gallery-segments.png"));
    }
    const QColor background = window->color();
    EXPECT_EQ(pixel_at(shot, first, 0.5, 0.5), background);
    EXPECT_NE(pixel_at(shot, first, first->width() - 0.5, 0.5), background);

    // The disabled card is drawn at half opacity.
    auto* disabled = test::find_named(root.get(), "option-card-1");
    ASSERT_TRUE(disabled);
    EXPECT_DOUBLE_EQ(disabled->opacity(), 0.5);

    // A letter rail of 27 letters, the active one in the accent.
    auto* active = test::find_named(root.get(), "letter-rail-2");
    ASSERT_TRUE(active);
    EXPECT_EQ(active->property("color").value<QColor>(), theme_of(active)->accent());
}

}  // namespace
}  // namespace zyv::panel_kit
