#include "panel_kit/icons/icon_provider.h"

#include <gtest/gtest.h>

#include <QQuickItem>

#include "panel_kit/icons/kit_assets.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/qml_warnings.h"

namespace zyv::panel_kit {
namespace {

// Pixels drawn (alpha above half) and whether all of them carry `rgb`.
struct Ink {
    int drawn = 0;
    // Stays true when nothing was drawn, so it means something only together with a check on
    // drawn.
    bool all_in_colour = true;
};

Ink ink_of(const QImage& image, QRgb rgb) {
    Ink ink;
    // Colours in ARGB32 are not multiplied by alpha, so a partly covered edge pixel can still be
    // compared with the full colour.
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            // Faint edge pixels are skipped. The rest may be off by 2 in each channel, which
            // leaves room for rounding.
            if (qAlpha(p) < 128) continue;
            ++ink.drawn;
            if (std::abs(qRed(p) - qRed(rgb)) > 2 || std::abs(qGreen(p) - qGreen(rgb)) > 2 ||
                std::abs(qBlue(p) - qBlue(rgb)) > 2)
                ink.all_in_colour = false;
        }
    return ink;
}

TEST(KitIcons, TheKitsOwnCloseIconLoadsBesideTheCompiledTable) {
    // Not in the compiled table: served by the kit's fallback.
    EXPECT_EQ(design::embedded_asset("icons/close.svg"), nullptr);
    auto close = load_asset("icons/close.svg");
    // The outer check catches a failed load, the inner one an empty result; both must hold before
    // the bytes are read.
    ASSERT_TRUE(close && *close);
    EXPECT_NE(std::string_view(reinterpret_cast<const char*>((*close)->bytes().data()),
                               (*close)->bytes().size())
                  .find("<svg"),
              std::string_view::npos);
    auto listed = kit_assets().list("icons/");
    ASSERT_TRUE(listed);
    EXPECT_NE(std::find(listed->begin(), listed->end(), "icons/close.svg"), listed->end());

    auto missing = load_asset("icons/no-such-icon.svg");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().message, "could not find asset at path \"icons/no-such-icon.svg\"");
}

TEST(KitIcons, RendersInTheAskedColourAndSize) {
    struct Case {
        const char* path;
        QRgb rgb;
    };
    for (const Case& c : {Case{"icons/close.svg", 0xff00ff00u}, Case{"icons/play.svg", 0xffb07d00u},
                          Case{"icons/window-close.svg", 0xff123456u},
                          // Kit names for drawings filed under another name.
                          Case{"icons/sort-ascending.svg", 0xff2040ffu},
                          Case{"icons/sort-descending.svg", 0xff2040ffu}}) {
        const QImage image = render_icon(c.path, QColor::fromRgb(c.rgb), QSize(28, 28));
        ASSERT_FALSE(image.isNull()) << c.path;
        EXPECT_EQ(image.size(), QSize(28, 28));
        const Ink ink = ink_of(image, c.rgb);
        EXPECT_GT(ink.drawn, 20) << c.path;
        EXPECT_TRUE(ink.all_in_colour) << c.path;
    }
    EXPECT_TRUE(render_icon("icons/no-such-icon.svg", Qt::red, QSize(8, 8)).isNull());
}

TEST(KitIcons, AnIconItemLoadsThroughTheProvider) {
    // The missing icon's image fails, and the engine says so.
    test::ExpectQmlWarning failed_image(QStringLiteral("Failed to get image from provider"));
    auto engine = test::make_kit_engine();
    QString errors;
    auto root = test::create_qml(*engine, R"(
        import QtQuick
        import Zyv.Kit
        Item {
            Icon { objectName: "good"; path: "icons/close.svg"; color: "#ff0000"; size: 16 }
            Icon { objectName: "bad"; path: "icons/no-such-icon.svg"; size: 16 }
        })",
                                 &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    auto* good = test::find_named(root.get(), "good");
    auto* bad = test::find_named(root.get(), "bad");
    ASSERT_TRUE(good && bad);
    // The source carries the colour without its "#", then the asset path. Only the start is
    // compared, so more may follow the path.
    EXPECT_TRUE(
        good->property("source").toString().startsWith("image://zyv-icon/ff0000/icons/close.svg"));
    // The image may still be loading once the scene exists, so the final status is read only after
    // it leaves 2.
    ASSERT_TRUE(
        test::wait_until([&] { return good->property("status").toInt() != 2; }));  // Loading
    EXPECT_EQ(good->property("status").toInt(), 1);                                // Ready
    ASSERT_TRUE(test::wait_until([&] { return bad->property("status").toInt() != 2; }));
    EXPECT_EQ(bad->property("status").toInt(), 3);  // Error
}

}  // namespace
}  // namespace zyv::panel_kit
