// The cover editor's page drawn on the offscreen platform: the band a
// pointer over a slot shows ("Replace") runs along the tile's foot, clear of
// the icon and caption an empty slot shows.

#include <gtest/gtest.h>

#include <stdlib.h>
#include <filesystem>

#include <QDir>
#include <QFont>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "app/cover/editor/cover_editor.h"
#include "app_view_support.h"
#include "i18n/locales.h"
#include "panel_api/windows/panel_window_host.h"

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
    QString errors;
    auto window =
        test::show_app_view(*engine, "CoverEditorView", "editor", &editor, 760, 620, &errors);
    ASSERT_TRUE(window) << errors.toStdString();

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

// The section's Search Online button reads in the section title's small text,
// as a section header's buttons do.
TEST(CoverEditorView, TheSearchButtonReadsAtTheSectionTitlesSize) {
    i18n::select_locale(std::string("en-CA"));
    auto engine = test::make_kit_engine();
    CoverEditor editor({{"One", "/m/one.flac", 0, 0}}, QPointer<services::Library>());
    editor.apply_current_art({FilePictures{}});
    ASSERT_TRUE(editor.search_online_shown()) << "the cover providers are on by default";
    QString errors;
    auto window =
        test::show_app_view(*engine, "CoverEditorView", "editor", &editor, 760, 620, &errors);
    ASSERT_TRUE(window) << errors.toStdString();
    auto* section = find_named(window.get(), "Cover Art");
    auto* button = find_named(window.get(), "cover-search-online");
    ASSERT_TRUE(section && button);
    auto* title = find_named(section, "section-title-text");
    auto* label = find_named(button, "button-label");
    ASSERT_TRUE(title && label);
    const auto px = [](QQuickItem* item) {
        return item->property("font").value<QFont>().pixelSize();
    };
    EXPECT_GT(px(title), 0);
    EXPECT_EQ(px(label), px(title));
}

// The window is filled with the panel background, the palette of the window
// in force.
TEST(CoverEditorView, FillsTheWindowWithThePanelBackground) {
    i18n::select_locale(std::string("en-CA"));
    auto engine = test::make_kit_engine();
    CoverEditor editor({{"One", "/m/one.flac", 0, 0}}, QPointer<services::Library>());
    QString errors;
    auto window =
        test::show_app_view(*engine, "CoverEditorView", "editor", &editor, 760, 620, &errors);
    ASSERT_TRUE(window) << errors.toStdString();
    auto* root = find_named(window.get(), "cover-editor");
    ASSERT_TRUE(root);
    QQmlExpression panel(qmlContext(root), root, QStringLiteral("Theme.bgPanel"));
    QQmlExpression elevated(qmlContext(root), root, QStringLiteral("Theme.bgElevated"));
    const QColor want = panel.evaluate().value<QColor>();
    ASSERT_NE(want, elevated.evaluate().value<QColor>()) << "the two must differ to tell";
    EXPECT_EQ(root->property("color").value<QColor>(), want);
}

// Replacing a slot asks for a picture: the chooser offers the image types
// first and any file after them.
TEST(CoverEditorView, TheChooserOffersImagesFirst) {
    i18n::select_locale(std::string("en-CA"));
    auto engine = test::make_kit_engine();
    panel_api::install_panel_windows(*engine);
    CoverEditor editor({{"One", "/m/one.flac", 0, 0}}, QPointer<services::Library>());
    editor.apply_current_art({FilePictures{}});
    QString errors;
    auto window =
        test::show_app_view(*engine, "CoverEditorView", "editor", &editor, 760, 620, &errors);
    ASSERT_TRUE(window) << errors.toStdString();
    editor.replaceSlot(0);
    QObject* chooser = nullptr;
    ASSERT_TRUE(test::wait_until([&] {
        for (QObject* d : QCoreApplication::instance()->findChildren<QObject*>("file-chooser"))
            if (d->property("visible").toBool()) chooser = d;
        return chooser != nullptr;
    }));
    const QStringList types = chooser->property("nameFilters").toStringList();
    ASSERT_EQ(types.size(), 2);
    EXPECT_TRUE(types[0].startsWith("Images (*.jpg *.jpeg *.png")) << types[0].toStdString();
    EXPECT_EQ(types[1], "All Files (*)");
    QMetaObject::invokeMethod(chooser, "reject");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The chooser opens beside the first track, where an album keeps its own
// cover.jpg; a track whose folder is gone leaves it in the home folder.
TEST(CoverEditorView, TheChooserStartsWhereTheFirstTrackLives) {
    i18n::select_locale(std::string("en-CA"));
    auto engine = test::make_kit_engine();
    panel_api::install_panel_windows(*engine);
    char made[] = "/tmp/zyv-test-cover-XXXXXX";
    ASSERT_TRUE(mkdtemp(made));
    const std::filesystem::path album = std::filesystem::path(made) / "Album";
    std::filesystem::create_directories(album);
    struct Gone {
        std::filesystem::path path;
        ~Gone() {
            std::error_code ec;
            if (path.string().starts_with("/tmp/zyv-test-cover-"))
                std::filesystem::remove_all(path, ec);
        }
    } gone{made};
    for (const auto& [first, start] :
         {std::pair{album / "01 One.flac", QString::fromStdString(album.string())},
          std::pair{std::filesystem::path("/nowhere-zyv/one.flac"), QDir::homePath()}}) {
        CoverEditor editor({{"One", first, 0, 0}, {"Two", "/elsewhere/two.flac", 0, 0}},
                           QPointer<services::Library>());
        editor.apply_current_art({FilePictures{}, FilePictures{}});
        QString errors;
        auto window =
            test::show_app_view(*engine, "CoverEditorView", "editor", &editor, 760, 620, &errors);
        ASSERT_TRUE(window) << errors.toStdString();
        editor.replaceSlot(0);
        QObject* chooser = nullptr;
        ASSERT_TRUE(test::wait_until([&] {
            for (QObject* d : QCoreApplication::instance()->findChildren<QObject*>("file-chooser"))
                if (d->property("visible").toBool()) chooser = d;
            return chooser != nullptr;
        }));
        EXPECT_EQ(chooser->property("currentFolder").toUrl().toLocalFile(), start);
        QMetaObject::invokeMethod(chooser, "reject");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace zyv::cover::editor
