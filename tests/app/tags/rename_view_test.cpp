// The rename window drawn on the offscreen platform with the program's key
// bindings: Enter applies from anywhere in the window, also after a press
// on its ground took the keys from the pattern field, and Escape with the
// placeholders tip open closes the tip, not the window; the remembered
// patterns are reached and chosen by keys.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <fstream>
#include <memory>
#include <tuple>

#include "app/actions/app_actions.h"
#include "app/keymap/keymap.h"
#include "app/tags/rename/rename_files.h"
#include "app_view_support.h"
#include "i18n/locales.h"
#include "library/support/temp_dir.h"
#include "panel_kit/actions/key_dispatcher.h"
#include "panel_kit/controls/focus_visible.h"

namespace zyv::tags::rename {
namespace {

namespace fs = std::filesystem;
using i18n::PatternField;
using test::find_named;

// Sends key and mouse events to a rename window and checks what comes of them: a file renamed on
// disk, a tip closed or a pattern chosen. SetUp makes one song in a temporary folder, a
// RenameFiles for it and a window bound to that object, so a test starts with a rename that is
// ready to apply. Escape runs a counter, which shows whether the key got as far as the window. The
// last test makes its own RenameFiles and window.
class RenameWindowKeys : public ::testing::Test {
protected:
    void SetUp() override {
        i18n::select_locale(std::string("en-CA"));
        app_actions::register_app_actions();
        keymap::build_key_bindings();
        const fs::path file = dir.path() / "in" / "song.flac";
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "song";
        // The title comes from the values given here, not from the file, so a text file is enough.
        rename = std::make_unique<RenameFiles>(
            std::vector<i18n::RenameSource>{
                {file, dir.path(), i18n::PatternValues{{PatternField::Title, "Song"}}, false}},
            QPointer<services::Library>(), std::nullopt);
        rename->setPattern("%title%");
        ASSERT_TRUE(rename->can_apply());
        engine = test::make_kit_engine();
        QString errors;
        window =
            test::show_app_view(*engine, "RenameFiles", "rename", rename.get(), 1000, 620, &errors);
        ASSERT_TRUE(window) << errors.toStdString();
        // Counts instead of closing, so a test can press Escape again. A fatal failure above ends
        // SetUp early but TearDown still runs, hence its check for a window.
        panel_kit::KeyDispatcher::instance().set_escape_action(window.get(), [this] { ++escapes; });
    }
    void TearDown() override {
        // The dispatcher is a shared instance and the action captures this, so it is cleared
        // before the fixture goes.
        if (window) panel_kit::KeyDispatcher::instance().set_escape_action(window.get(), {});
    }
    // Clicks at half the item's width, 4 pixels above its bottom edge: an item 400 wide and 300
    // high is hit at (200, 296), mapped from there to the scene.
    void press_on(const char* name) {
        auto* item = find_named(window.get(), name);
        ASSERT_TRUE(item) << name;
        QTest::mouseClick(
            window.get(), Qt::LeftButton, {},
            item->mapToScene(QPointF(item->width() / 2, item->height() - 4)).toPoint());
    }

    library::testing_support::TempDir dir;
    // Destruction runs in reverse order: the window goes first, then the engine, then the object
    // the window reads.
    std::unique_ptr<RenameFiles> rename;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    int escapes = 0;
};

TEST_F(RenameWindowKeys, EnterAppliesAfterAPressOnTheGroundTookTheKeysFromTheField) {
    auto* field = find_named(window.get(), "pattern-input");
    ASSERT_TRUE(field);
    ASSERT_TRUE(test::wait_until([&] { return field->hasActiveFocus(); }));
    // Below the one preview row: the list's empty ground.
    press_on("rename-preview");
    ASSERT_FALSE(field->hasActiveFocus()) << "the press frees the field's keys";
    QTest::keyClick(window.get(), Qt::Key_Return);
    // The pattern renames in place.
    EXPECT_TRUE(test::wait_until([&] { return fs::exists(dir.path() / "in" / "Song.flac"); }))
        << "Enter ran the move";
}

TEST_F(RenameWindowKeys, EscapeClosesThePlaceholdersTipFirst) {
    auto* info = find_named(window.get(), "rename-pattern-tokens");
    ASSERT_TRUE(info);
    QObject* tip = window->findChild<QObject*>("placeholder-tip");
    ASSERT_TRUE(tip);
    QTest::mouseMove(window.get(),
                     info->mapToScene(QPointF(info->width() / 2, info->height() / 2)).toPoint());
    // An Escape sent before the tip is open could go to the window's action instead.
    ASSERT_TRUE(test::wait_until([&] { return tip->property("opened").toBool(); }));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(tip->property("visible").toBool()) << "the tip closed";
    EXPECT_EQ(escapes, 0) << "the window stays";
    QTest::keyClick(window.get(), Qt::Key_Escape);
    ASSERT_TRUE(test::wait_until([&] { return escapes == 1; })) << "then Escape ends the window";
}

// The remembered patterns are tab stops with the focus ring; Space and
// Enter on one choose it, as a press does, and run nothing.
TEST_F(RenameWindowKeys, TheRememberedPatternsAreChosenByKeys) {
    core::RenameDialogState state;
    state.patterns = {"%title% 1", "%title% 2"};
    RenameFiles chosen({{dir.path() / "in" / "song.flac", dir.path(),
                         i18n::PatternValues{{PatternField::Title, "Song"}}, false}},
                       QPointer<services::Library>(), state);
    QString errors;
    auto shown = test::show_app_view(*engine, "RenameFiles", "rename", &chosen, 1000, 620, &errors);
    ASSERT_TRUE(shown) << errors.toStdString();
    panel_kit::FocusVisible::instance()->set_shown(true);
    // Each round expects another pattern, so the second cannot pass on what the first left behind.
    for (const auto& [key, chip, pattern] :
         {std::tuple{Qt::Key_Space, "remembered-1", "%title% 2"},
          std::tuple{Qt::Key_Return, "remembered-0", "%title% 1"}}) {
        SCOPED_TRACE(chip);
        // Tabs at most 12 times, so a chip that never gets the focus fails the check below instead
        // of looping forever.
        for (int i = 0; i < 12; ++i) {
            QQuickItem* focus = shown->activeFocusItem();
            if (focus && focus->objectName() == chip) break;
            QTest::keyClick(shown.get(), Qt::Key_Tab);
        }
        QQuickItem* focus = shown->activeFocusItem();
        ASSERT_TRUE(focus && focus->objectName() == chip);
        auto* ring = find_named(focus, "focus-ring");
        EXPECT_TRUE(ring && ring->isVisible());
        QTest::keyClick(shown.get(), key);
        EXPECT_EQ(chosen.pattern(), pattern);
        // Return also applies the rename from elsewhere in the window, so the chip must keep the
        // key to itself.
        EXPECT_FALSE(chosen.moving());
    }
    panel_kit::FocusVisible::instance()->set_shown(false);
    EXPECT_TRUE(fs::exists(dir.path() / "in" / "song.flac"));
}

}  // namespace
}  // namespace zyv::tags::rename
