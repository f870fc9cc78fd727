// The cover editor's page drawn on the offscreen platform: the band a
// pointer over a slot shows ("Replace") runs along the tile's foot, clear of
// the icon and caption an empty slot shows.

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

#include "app/cover/editor/cover_editor.h"
#include "i18n/locales.h"
#include "panel_kit/kit_test_support.h"

namespace zyv::cover::editor {
namespace {

using test::find_named;

QRectF scene_rect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

TEST(CoverEditorView, TheReplaceBandLeavesAnEmptySlotsIconAndCaptionInSight) {
    i18n::select_locale(std::string("en-CA"));
    auto engine = test::make_kit_engine();
    CoverEditor editor({{"One", "/m/one.flac", 0, 0}}, QPointer<services::Library>());
    editor.apply_current_art({FilePictures{}});
    engine->rootContext()->setContextProperty("controller", &editor);
    QString errors;
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(
        test::create_qml(*engine,
                         "import QtQuick\nimport QtQuick.Window\nimport Zyv.Kit\n"
                         "import \"qrc:/qt/qml/Zyv/App/qml\"\n"
                         "Window { width: 760; height: 620\n"
                         "CoverEditorView { editor: controller } }",
                         &errors)
            .release()));
    ASSERT_TRUE(window) << errors.toStdString();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    test::grab_window(window.get());

    auto* tile = find_named(window.get(), "cover-slot-0");
    ASSERT_TRUE(tile);
    auto* band = find_named(tile, "cover-slot-replace");
    auto* icon = find_named(tile, "cover-slot-icon");
    auto* caption = find_named(tile, "cover-slot-caption");
    ASSERT_TRUE(band && icon && caption);
    ASSERT_EQ(caption->property("text").toString(), "None");
    EXPECT_FALSE(band->isVisible());
    QTest::mouseMove(window.get(), scene_rect(tile).center().toPoint());
    test::grab_window(window.get());
    ASSERT_TRUE(band->isVisible()) << "the pointer over the tile shows it";
    EXPECT_FALSE(scene_rect(band).intersects(scene_rect(icon)));
    EXPECT_FALSE(scene_rect(band).intersects(scene_rect(caption)));
    EXPECT_TRUE(scene_rect(tile).contains(scene_rect(band)));
}

}  // namespace
}  // namespace zyv::cover::editor
