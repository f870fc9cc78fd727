// The cover editor's page drawn on the offscreen platform: the band a
// pointer over a slot shows ("Replace") runs along the tile's foot, clear of
// the icon and caption an empty slot shows; the slots are reached by keys and
// their captions read whole beside their buttons.

#include <gtest/gtest.h>

#include <stdlib.h>
#include <filesystem>
#include <functional>
#include <utility>

#include <QBuffer>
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
#include "i18n/messages.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/controls/focus_visible.h"

namespace zyv::cover::editor {
namespace {

using test::find_named;

// Lays out the cover editor's page over a CoverEditor filled by hand, then finds items by object
// name and measures them or drives them with pointer and keys. Each test picks the locale first,
// then makes the engine, the editor and the window in that order, so that on leaving the window
// goes first and the view does not outlive the editor it shows. scene_rect maps an item's own
// rectangle into the scene, which makes edges of items with different parents comparable. The file
// chooser is no part of the page: it is looked up among the application's objects, and the tests
// that open one reject it and flush its deletion before they go on.
QRectF scene_rect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

TEST(CoverEditorView, TheReplaceBandLeavesAnEmptySlotsIconAndCaptionInSight) {
    i18n::select_locale(std::string("en-CA"));
    auto engine = test::make_kit_engine();
    CoverEditor editor({{"One", "/m/one.flac", 0, 0}}, QPointer<services::Library>());
    // One empty FilePictures for the one track says that the track has no pictures, so slot 0 is
    // drawn empty, with the icon and the "None" caption the band has to leave clear.
    editor.apply_current_art({FilePictures{}});
    QString errors;
    auto window =
        test::show_app_view(*engine, "CoverEditorView", "editor", &editor, 760, 620, &errors);
    // The errors collected while the view loads are printed here; the assert also ends the test
    // before a null window is used below.
    ASSERT_TRUE(window) << errors.toStdString();

    auto* tile = find_named(window.get(), "cover-slot-0");
    ASSERT_TRUE(tile);
    // These names carry no slot number, so the search starts from the tile rather than the window
    // to get slot 0's own items.
    auto* band = find_named(tile, "cover-slot-replace");
    auto* icon = find_named(tile, "cover-slot-icon");
    auto* caption = find_named(tile, "cover-slot-caption");
    ASSERT_TRUE(band && icon && caption);
    // Proves that the slot is empty before anything is measured; on a slot with a picture the
    // checks below would say nothing about the icon and caption.
    ASSERT_EQ(caption->property("text").toString(), "None");
    EXPECT_FALSE(band->isVisible());
    // mouseMove wants a position in the window, and scene coordinates are just that, so the tile's
    // centre only needs rounding to whole pixels.
    QTest::mouseMove(window.get(), scene_rect(tile).center().toPoint());
    test::grab_window(window.get());
    ASSERT_TRUE(band->isVisible()) << "the pointer over the tile shows it";
    // QRectF::intersects is false for rectangles that merely share an edge, so the band may touch
    // the icon or caption but not cover part of them.
    EXPECT_FALSE(scene_rect(band).intersects(scene_rect(icon)));
    EXPECT_FALSE(scene_rect(band).intersects(scene_rect(caption)));
    // Without this a band lying outside the tile would pass the two checks above.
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
    // Both names are general ones, so each is looked up inside the item it belongs to: the title
    // in the section, the label in the button.
    auto* title = find_named(section, "section-title-text");
    auto* label = find_named(button, "button-label");
    ASSERT_TRUE(title && label);
    const auto px = [](QQuickItem* item) {
        return item->property("font").value<QFont>().pixelSize();
    };
    // QFont::pixelSize is -1 for a font sized in points. Two such fonts would compare equal below
    // whatever their real sizes, so the title must first prove to have a pixel size.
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
    // Evaluated in the root item's own QML context, so Theme resolves as it does for the page
    // itself and the wanted colour follows the palette in force instead of a literal that a
    // palette change would break.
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
    // The tests that open the file chooser install the panel windows on the engine before the view
    // is shown; those that only measure the page do without.
    panel_api::install_panel_windows(*engine);
    CoverEditor editor({{"One", "/m/one.flac", 0, 0}}, QPointer<services::Library>());
    editor.apply_current_art({FilePictures{}});
    QString errors;
    auto window =
        test::show_app_view(*engine, "CoverEditorView", "editor", &editor, 760, 620, &errors);
    ASSERT_TRUE(window) << errors.toStdString();
    // Called on the editor rather than through a click, so this covers the way from the editor to
    // the chooser; the key test further down covers the way from the tile.
    editor.replaceSlot(0);
    QObject* chooser = nullptr;
    // The chooser need not be up when replaceSlot returns, so it is polled for. Only a visible one
    // counts: another object of the same name that is hidden, or closed and waiting for deletion,
    // must not be taken for it.
    ASSERT_TRUE(test::wait_until([&] {
        for (QObject* d : QCoreApplication::instance()->findChildren<QObject*>("file-chooser"))
            if (d->property("visible").toBool()) chooser = d;
        return chooser != nullptr;
    }));
    const QStringList types = chooser->property("nameFilters").toStringList();
    ASSERT_EQ(types.size(), 2);
    // Just the start of the image filter is pinned, so more types may follow png; the second
    // filter is compared whole.
    EXPECT_TRUE(types[0].startsWith("Images (*.jpg *.jpeg *.png")) << types[0].toStdString();
    EXPECT_EQ(types[1], "All Files (*)");
    // Called by name, since the test holds the chooser as a plain QObject.
    QMetaObject::invokeMethod(chooser, "reject");
    // An object passed to deleteLater is destroyed when its DeferredDelete event is delivered, and
    // the test has no running event loop to do that. The null receiver delivers such events for
    // all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The chooser opens beside the first track, where an album keeps its own
// cover.jpg; a track whose folder is gone leaves it in the home folder.
TEST(CoverEditorView, TheChooserStartsWhereTheFirstTrackLives) {
    i18n::select_locale(std::string("en-CA"));
    auto engine = test::make_kit_engine();
    panel_api::install_panel_windows(*engine);
    // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char made[] = "/tmp/zyv-test-cover-XXXXXX";
    ASSERT_TRUE(mkdtemp(made));
    // Only the folder is created. "01 One.flac" is not written, so the start folder depends on the
    // folder being there and not on the file.
    const std::filesystem::path album = std::filesystem::path(made) / "Album";
    std::filesystem::create_directories(album);
    // Removes the temporary folder when the test is left, also through a failed ASSERT, which
    // returns early.
    struct Gone {
        std::filesystem::path path;
        ~Gone() {
            // The error_code overload reports a failed removal without throwing, as an exception
            // leaving a destructor would end the program.
            std::error_code ec;
            // remove_all deletes a whole tree, so it runs only on a path with the prefix this test
            // gave to mkdtemp.
            if (path.string().starts_with("/tmp/zyv-test-cover-"))
                std::filesystem::remove_all(path, ec);
        }
    } gone{made};
    for (const auto& [first, start] :
         {std::pair{album / "01 One.flac", QString::fromStdString(album.string())},
          std::pair{std::filesystem::path("/nowhere-zyv/one.flac"), QDir::homePath()}}) {
        // The second track lies in yet another folder, so a chooser that went by the last track,
        // or by any but the first, would show up here.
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
        // The chooser gives its folder as a URL; toLocalFile turns it into the plain path that the
        // expected strings hold.
        EXPECT_EQ(chooser->property("currentFolder").toUrl().toLocalFile(), start);
        QMetaObject::invokeMethod(chooser, "reject");
        // Has to happen inside the loop: the next round searches the whole application for a
        // visible chooser and must find its own, not the one of this round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The slot tiles are tab stops with the focus ring; Space and Enter on one
// start its replacement, as a click does.
TEST(CoverEditorView, TheSlotsAreReachedAndReplacedByKeys) {
    i18n::select_locale(std::string("en-CA"));
    auto engine = test::make_kit_engine();
    panel_api::install_panel_windows(*engine);
    CoverEditor editor({{"One", "/m/one.flac", 0, 0}}, QPointer<services::Library>());
    editor.apply_current_art({FilePictures{}});
    QString errors;
    auto window =
        test::show_app_view(*engine, "CoverEditorView", "editor", &editor, 760, 620, &errors);
    ASSERT_TRUE(window) << errors.toStdString();
    // The focus ring depends on this flag, which sits in an instance shared beyond this test's
    // window; hence it is set back to false at the end.
    panel_kit::FocusVisible::instance()->set_shown(true);
    for (const auto& [key, slot] :
         {std::pair{Qt::Key_Space, "cover-slot-1"}, std::pair{Qt::Key_Return, "cover-slot-3"}}) {
        SCOPED_TRACE(slot);
        // Tabs towards the slot and gives up after 16 presses. Focus is checked before each press,
        // so a slot that already has it gets none, and the second round goes on from wherever the
        // first one left the focus.
        for (int i = 0; i < 16; ++i) {
            QQuickItem* focus = window->activeFocusItem();
            if (focus && focus->objectName() == slot) break;
            QTest::keyClick(window.get(), Qt::Key_Tab);
        }
        // Read again because the loop's last press is not followed by a check inside it; this also
        // tells a slot that was reached from a loop that gave up.
        QQuickItem* focus = window->activeFocusItem();
        ASSERT_TRUE(focus && focus->objectName() == slot);
        auto* ring = find_named(focus, "focus-ring");
        EXPECT_TRUE(ring && ring->isVisible());
        QTest::keyClick(window.get(), key);
        QObject* chooser = nullptr;
        ASSERT_TRUE(test::wait_until([&] {
            for (QObject* d : QCoreApplication::instance()->findChildren<QObject*>("file-chooser"))
                if (d->property("visible").toBool()) chooser = d;
            return chooser != nullptr;
        }));
        QMetaObject::invokeMethod(chooser, "reject");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    panel_kit::FocusVisible::instance()->set_shown(false);
}

// A slot's caption reads whole at the window's own width in every language,
// also with its Remove and Revert buttons shown.
TEST(CoverEditorView, TheSlotCaptionsReadWholeBesideTheirButtons) {
    // A real PNG made in memory, so the slot gets a picture that decodes and the test needs no
    // image file.
    QImage image(6, 6, QImage::Format_RGB32);
    image.fill(0xff336699);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    for (const char* locale : {"de", "ja", "en-CA"}) {
        SCOPED_TRACE(locale);
        i18n::select_locale(std::string(locale));
        // Engine, editor and window are new for every language, so the captions are laid out in it
        // from the start instead of being reworded in a finished layout.
        auto engine = test::make_kit_engine();
        CoverEditor editor({{"One", "/m/one.flac", 0, 0}}, QPointer<services::Library>());
        editor.apply_current_art({FilePictures{}});
        // A front cover set here differs from the track's empty art, which brings up the Revert
        // button on slot 0; the assert on revert below depends on it.
        editor.set_front_cover({png.begin(), png.end()}, "image/png");
        QString errors;
        auto window =
            test::show_app_view(*engine, "CoverEditorView", "editor", &editor, 560, 680, &errors);
        ASSERT_TRUE(window) << errors.toStdString();
        auto* box = find_named(window.get(), "cover-slot-box-0");
        auto* revert = find_named(window.get(), "cover-slot-revert-0");
        ASSERT_TRUE(box && revert && revert->isVisible());
        // The wanted caption is fetched from the translations, so the same search works in all
        // three languages.
        const QString front = QString::fromStdString(i18n::tr("cover-editor-slot-front"));
        const QQuickItem* caption = nullptr;
        // A std::function, because the lambda calls itself and needs a name it can capture.
        // childItems follows the visual tree, which is where the caption sits.
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (item->property("text").toString() == front) caption = item;
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(box);
        ASSERT_TRUE(caption);
        EXPECT_FALSE(caption->property("truncated").toBool());
        // truncated tells of text that was elided. Comparing the width the text asks for with the
        // width it got also catches a caption that is squeezed or clipped without an ellipsis.
        EXPECT_LE(caption->implicitWidth(), caption->width());
        // The buttons stay inside the slot.
        EXPECT_LE(scene_rect(revert).right(), scene_rect(box).right() + 0.5);
    }
    i18n::select_locale(std::string("en-CA"));
}

// In German at the window's own size the caption and both buttons do not fit
// one line: Remove and Revert go to their own line together, and the track
// list's row stays in sight above the footer, with one slot replaced or all.
TEST(CoverEditorView, AWrappedSlotKeepsItsButtonsTogetherAndTheTrackInSight) {
    QImage image(6, 6, QImage::Format_RGB32);
    image.fill(0xff336699);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    i18n::select_locale(std::string("de"));
    // The first round replaces the front slot alone, so a wrapped slot stands beside slots without
    // buttons; the second replaces all four.
    for (const std::vector<int>& replaced : {std::vector<int>{0}, std::vector<int>{0, 1, 2, 3}}) {
        SCOPED_TRACE(replaced.size());
        auto engine = test::make_kit_engine();
        CoverEditor editor({{"Juniper kestrel - Amber Amber", "/m/one.flac", 8000, 0}},
                           QPointer<services::Library>());
        editor.apply_current_art({FilePictures{}});
        // Unlike set_front_cover, this call takes the slot's number, which the round with four
        // slots needs.
        for (int slot : replaced)
            editor.apply_chosen_image(ChosenImage{{png.begin(), png.end()}, "image/png"}, slot);
        QString errors;
        auto window =
            test::show_app_view(*engine, "CoverEditorView", "editor", &editor, 560, 680, &errors);
        ASSERT_TRUE(window) << errors.toStdString();
        test::grab_window(window.get());
        for (int slot : replaced) {
            const std::string n = std::to_string(slot);
            auto* box = find_named(window.get(), ("cover-slot-box-" + n).c_str());
            auto* remove = find_named(window.get(), ("cover-slot-remove-" + n).c_str());
            auto* revert = find_named(window.get(), ("cover-slot-revert-" + n).c_str());
            ASSERT_TRUE(box && remove && revert && remove->isVisible() && revert->isVisible());
            // Both tops must be the same: if Revert alone wrapped, its top would lie one button
            // line lower than Remove's.
            EXPECT_DOUBLE_EQ(scene_rect(remove).top(), scene_rect(revert).top())
                << "slot " << n << ": Remove and Revert on one line";
            // Half a pixel of slack lets fractional layout positions pass, while a button that
            // really sticks out still fails.
            EXPECT_LE(scene_rect(revert).right(), scene_rect(box).right() + 0.5);
        }
        // The tiles of a row stay in line.
        EXPECT_DOUBLE_EQ(scene_rect(find_named(window.get(), "cover-slot-0")).bottom(),
                         scene_rect(find_named(window.get(), "cover-slot-1")).bottom());
        auto* page = find_named(window.get(), "cover-editor-page");
        auto* row = find_named(window.get(), "cover-track-0");
        ASSERT_TRUE(page && row);
        // A row ending below the page's own bottom edge is out of sight. The round with four
        // replaced slots is the harder one, as every slot then carries its buttons.
        EXPECT_LE(scene_rect(row).bottom(), scene_rect(page).bottom() + 0.5)
            << "the track's row is hidden under the footer";
    }
    // The chosen locale outlasts the test, so German is undone for whatever runs next in the same
    // process.
    i18n::select_locale(std::string("en-CA"));
}

}  // namespace
}  // namespace zyv::cover::editor
