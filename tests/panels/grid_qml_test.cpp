// A tile wall driven by `GridNavigator` on the offscreen platform: typed
// phrases jump with their badge, the next-match action cycles after the
// phrase lapsed, and input-method text types like keys.
#include <gtest/gtest.h>

#include <QInputMethodEvent>
#include <QTest>

#include "panel_api/actions/panel_actions.h"
#include "panel_kit/actions/action_registry.h"
#include "panel_kit/actions/key_context.h"
#include "panel_kit/actions/key_dispatcher.h"
#include "panel_kit/kit_test_support.h"
#include "panels/panels.h"

namespace zyv::panels {
namespace {

class TileWall : public ::testing::Test {
protected:
    void SetUp() override {
        // The framework declares the type-ahead actions; the wall takes them.
        panel_api::register_panel_actions();
        engine_ = std::make_unique<QQmlEngine>();
        install_panels(*engine_);
        QString errors;
        root_ = test::create_qml(*engine_, R"(
            import QtQuick
            import Zyv.Kit
            import Zyv.Panels
            Window {
                width: 1000; height: 600
                property var played: []
                Rectangle {
                    id: wall
                    anchors.fill: parent
                    color: Theme.bgPanel
                    GridNavigator {
                        id: nav
                        objectName: "nav"
                        names: ["Abba", "Beach House", "Blur", "The Beatles", "Beastie Boys", "Bjork",
                                "Coldplay", "Beautiful South"]
                        extent: wall.width
                        onPlayTiles: (p) => played = p
                    }
                    NavArea {
                        id: keys
                        objectName: "keys"
                        anchors.fill: parent
                        handler: nav
                        focus: true
                        KeyContext.context: nav.keyContext
                        KeyContext.actions: ["zyv::TypeAheadNext", "zyv::TypeAheadPrev"]
                        KeyContext.onTriggered: (action) => nav.cycle(action === "zyv::TypeAheadPrev")
                    }
                    Repeater {
                        model: nav.names
                        Rectangle {
                            objectName: "tile-" + index
                            x: (index % nav.perLine) * 200
                            y: Math.floor(index / nav.perLine) * 200
                            width: 180; height: 180
                            color: nav.selection.indexOf(index) >= 0 ? Theme.accent : Theme.bgControl
                        }
                    }
                    TypeAheadBadge { objectName: "badge"; typed: nav.typed; shown: nav.badgeShown }
                }
            })",
                                 &errors);
        ASSERT_TRUE(root_) << errors.toStdString();
        window_ = qobject_cast<QQuickWindow*>(root_.get());
        test::grab_window(window_);
        nav_ = test::find_named<QObject>(root_.get(), "nav");
        keys_ = test::find_named(root_.get(), "keys");
        badge_ = test::find_named(root_.get(), "badge");
        ASSERT_TRUE(nav_ && keys_ && badge_);
        keys_->forceActiveFocus();
    }
    int cursor() const { return nav_->property("cursor").toInt(); }
    QString context() const {
        return qmlAttachedPropertiesObject<panel_kit::KeyContext>(keys_)
            ->property("context")
            .toString();
    }

    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QObject> root_;
    QQuickWindow* window_ = nullptr;
    QObject* nav_ = nullptr;
    QQuickItem* keys_ = nullptr;
    QQuickItem* badge_ = nullptr;
};

TEST_F(TileWall, APhraseJumpsWithItsBadgeAndTheNextMatchCyclesAfterItLapses) {
    EXPECT_EQ(nav_->property("perLine").toInt(), 6);  // ceil(1020 / 200): tiles shrink to fill
    EXPECT_EQ(context(), "PanelNav");
    for (char c : std::string("bea")) QTest::keyClick(window_, c);
    EXPECT_EQ(cursor(), 1);  // Beach House
    EXPECT_TRUE(badge_->isVisible());
    EXPECT_EQ(test::find_named(badge_, "type-ahead-phrase")->property("text").toString(), "bea");
    EXPECT_EQ(context(), "PanelNav TypeAhead TypeAheadCycle");
    const QColor lit = test::find_named(root_.get(), "tile-1")->property("color").value<QColor>();
    EXPECT_NE(lit, test::find_named(root_.get(), "tile-0")->property("color").value<QColor>());

    // The phrase lapses a second after the last key, with no other event.
    ASSERT_TRUE(test::wait_until([&] { return !badge_->isVisible(); }, 2500));
    EXPECT_EQ(context(), "PanelNav TypeAheadCycle");
    ASSERT_TRUE(panel_kit::dispatch_action("zyv::TypeAheadNext", keys_));
    EXPECT_EQ(cursor(), 3);  // The Beatles
    panel_kit::dispatch_action("zyv::TypeAheadNext", keys_);
    EXPECT_EQ(cursor(), 4);  // Beastie Boys
    panel_kit::dispatch_action("zyv::TypeAheadNext", keys_);
    EXPECT_EQ(cursor(), 7);  // Beautiful South
    panel_kit::dispatch_action("zyv::TypeAheadPrev", keys_);
    EXPECT_EQ(cursor(), 4);
    EXPECT_EQ(nav_->property("typed").toString(), "bea");
}

// The keys' area losing the focus ends the phrase, live or lapsed: the
// badge goes, the next-match action has nothing to cycle, and a letter typed
// on the way back starts a new phrase.
TEST_F(TileWall, LosingTheFocusEndsThePhrase) {
    QQuickItem elsewhere(window_->contentItem());
    elsewhere.setFlag(QQuickItem::ItemIsFocusScope);
    for (char c : std::string("bea")) QTest::keyClick(window_, c);
    ASSERT_TRUE(badge_->isVisible());
    elsewhere.forceActiveFocus();
    ASSERT_FALSE(keys_->hasActiveFocus());
    EXPECT_EQ(nav_->property("typed").toString(), "");
    EXPECT_FALSE(badge_->isVisible());
    EXPECT_EQ(context(), "PanelNav");
    keys_->forceActiveFocus();
    QTest::keyClick(window_, 'l');
    EXPECT_EQ(nav_->property("typed").toString(), "l") << "not \"beal\"";
}

TEST_F(TileWall, KeysStepThroughTheLanesAndEnterPlays) {
    QTest::keyClick(window_, Qt::Key_Down);
    EXPECT_EQ(cursor(), 0);
    QTest::keyClick(window_, Qt::Key_Down);
    EXPECT_EQ(cursor(), 6);
    QTest::keyClick(window_, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(nav_->property("selection").toList(), (QVariantList{6, 7}));
    QTest::keyClick(window_, Qt::Key_Return);
    EXPECT_EQ(root_->property("played").toList(), (QVariantList{6, 7}));
    QTest::keyClick(window_, Qt::Key_Tab);  // Tab's text is no phrase
    EXPECT_EQ(nav_->property("typed").toString(), "");
}

TEST_F(TileWall, InputMethodTextTypesLikeKeys) {
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("Bj"));
    QCoreApplication::sendEvent(keys_, &commit);
    EXPECT_EQ(nav_->property("typed").toString(), "Bj");
    EXPECT_EQ(cursor(), 5);  // Bjork
}

// The wall's keys area takes input-method text but is no text field: a space
// with no phrase live goes to the window's bindings (the playback toggle),
// while a live phrase takes it, and a letter starts a phrase there.
TEST_F(TileWall, ASpaceWithNoPhraseIsLeftToTheWindowsBindings) {
    // As the real wall sits: a type-ahead list inside the workspace.
    qmlAttachedPropertiesObject<panel_kit::KeyContext>(keys_->parentItem())
        ->setProperty("context", "Workspace");
    qmlAttachedPropertiesObject<panel_kit::KeyContext>(keys_)->setProperty("typeAhead", true);
    int plays = 0;
    panel_kit::register_action({"test::WallPlay", ""});
    panel_kit::set_action_handler("test::WallPlay", [&plays] { ++plays; });
    auto& dispatcher = panel_kit::KeyDispatcher::instance();
    dispatcher.replace_bindings(
        {{"space", "test::WallPlay",
          "Workspace && !SearchInput && !TypeAhead && !MenuNav && !FocusedControl"}});
    const struct {
        const char* what;
        Qt::Key key;
        const char* text;
        const char* typed;  // the phrase after the key
        int plays;
    } steps[] = {
        {"a space with nothing typed", Qt::Key_Space, " ", "", 1},
        {"a letter", Qt::Key_B, "b", "b", 1},
        {"a space in the live phrase", Qt::Key_Space, " ", "b ", 1},
        {"a letter after it", Qt::Key_H, "h", "b h", 1},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        QTest::sendKeyEvent(QTest::Click, window_, s.key, QString::fromUtf8(s.text), {});
        EXPECT_EQ(nav_->property("typed").toString(), QString::fromUtf8(s.typed));
        EXPECT_EQ(plays, s.plays);
    }
    dispatcher.replace_bindings({});
    panel_kit::set_action_handler("test::WallPlay", [] {});
}

}  // namespace
}  // namespace zyv::panels
