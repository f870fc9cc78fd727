// The one popup menu component on the offscreen platform, in a 1000 × 700
// window: wherever it is opened it stands inside the window (flipped, shifted
// or scrolling) and takes the pointer there, and while it is open the
// keyboard walks it: Up and Down with
// wrap-around, Right into a submenu and Left out of it, Enter runs, Escape
// closes the innermost level and the keys go back where they were.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>

#include "panel_api/menu/menu_model.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/kit_test_support.h"

namespace zyv::panel_api {
namespace {

const QByteArray kScene = R"(
import QtQuick
import Zyv.Kit
import Zyv.PanelApi
Window {
    width: 1000; height: 700; visible: true
    Item {
        objectName: "list"
        anchors.fill: parent
        focus: true
        property int keys: 0
        Keys.onPressed: (event) => { keys++; event.accepted = true }
        // What stands under a menu: a hovered row would light up.
        MouseArea { objectName: "under"; anchors.fill: parent; hoverEnabled: true }
        Item {
            objectName: "tipped"
            x: 400; y: 300; width: 24; height: 24
            Tooltip { text: "tip"; tipId: "" }
        }
    }
    PopupMenu { objectName: "menu" }
    // As a pop-out shows its panel's menu: open while it has one.
    PopupMenu { objectName: "bound"; visible: model !== null }
}
)";

// `count` entries "e0".."e<count-1>"; the second one is a submenu of three.
Menu make_menu(int count, std::vector<std::string>* ran) {
    Menu menu;
    for (int i = 0; i < count; ++i) {
        const std::string id = "e" + std::to_string(i);
        if (i == 1) {
            Menu inner;
            for (const char* s : {"s0", "s1", "s2"})
                inner.action(s, s, "", [ran, s] { ran->push_back(s); });
            menu.submenu(id, id, "", std::move(inner));
        } else {
            menu.action(id, id, "", [ran, id] { ran->push_back(id); });
        }
    }
    return menu;
}

// Runs `fn` when a press reaches the window, before the window handles it.
class OnPress : public QObject {
public:
    explicit OnPress(std::function<void()> fn) : fn_(std::move(fn)) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) fn_();
        return false;
    }

private:
    std::function<void()> fn_;
};

class PopupMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = std::make_unique<QQmlEngine>();
        install_panel_windows(*engine_);
        QString errors;
        root_ = test::create_qml(*engine_, kScene, &errors);
        ASSERT_TRUE(root_) << errors.toStdString();
        window_ = qobject_cast<QQuickWindow*>(root_.get());
        test::grab_window(window_);
        menu_ = root_->findChild<QObject*>("menu");
        ASSERT_TRUE(menu_);
        list_ = test::find_named(window_, "list");
        list_->forceActiveFocus();
    }

    // Opens a menu of `count` entries asked for at the window point (x, y).
    void open(int count, qreal x, qreal y) {
        model_ = std::make_unique<MenuModel>(make_menu(count, &ran_));
        menu_->setProperty("model", QVariant::fromValue<QObject*>(model_.get()));
        menu_->setProperty("x", x);
        menu_->setProperty("y", y);
        QMetaObject::invokeMethod(menu_, "open");
        ASSERT_TRUE(test::wait_until([&] { return menu_->property("opened").toBool(); }));
    }
    // The window rectangle a popup's frame covers.
    static QRectF frame(QObject* popup) {
        auto* item = popup->property("background").value<QQuickItem*>();
        return QRectF(item->mapToScene({0, 0}), QSizeF(item->width(), item->height()));
    }
    QObject* submenu() {
        auto* row = test::find_named(window_, "e1");
        return row ? row->property("inner").value<QObject*>() : nullptr;
    }
    void key(Qt::Key k) { QTest::keyClick(window_, k); }

    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QObject> root_;
    QQuickWindow* window_ = nullptr;
    QObject* menu_ = nullptr;
    QQuickItem* list_ = nullptr;
    std::unique_ptr<MenuModel> model_;
    std::vector<std::string> ran_;
};

TEST_F(PopupMenuTest, ItStandsInsideTheWindowWhereverItOpens) {
    const QRectF inside(8, 8, 1000 - 16, 700 - 16);
    struct Case {
        const char* what;
        int count;
        qreal x, y;
        bool left, above;
    };
    const Case cases[] = {
        {"top left", 8, 20, 20, false, false},
        {"bottom-right corner", 8, 995, 695, true, true},
        {"right edge", 8, 990, 100, true, false},
        {"bottom edge", 8, 100, 690, false, true},
        {"taller than the window, near the top", 40, 300, 60, false, false},
        {"tall, opened low", 22, 700, 526, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.count, c.x, c.y);
        const QRectF r = frame(menu_);
        EXPECT_TRUE(inside.contains(r))
            << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        const QVariantMap place = menu_->property("place").toMap();
        EXPECT_EQ(place["left"].toBool(), c.left);
        EXPECT_EQ(place["above"].toBool(), c.above);
        QMetaObject::invokeMethod(menu_, "close");
        ASSERT_TRUE(test::wait_until([&] { return !menu_->property("visible").toBool(); }));
    }
    // The tall one scrolls to its last entry.
    open(40, 300, 60);
    auto* scroller = test::find_named(window_, "popup-menu-list");
    ASSERT_TRUE(scroller);
    EXPECT_GT(scroller->property("contentHeight").toReal(), scroller->height());
    key(Qt::Key_Up);  // from nothing highlighted, Up goes to the last entry
    EXPECT_EQ(model_->highlighted(), 39);
    auto* last = test::find_named(window_, "e39");
    const QRectF shown(scroller->mapToScene({0, 0}), QSizeF(scroller->width(), scroller->height()));
    EXPECT_TRUE(shown.contains(last->mapToScene({4, last->height() / 2})))
        << "the highlighted entry is scrolled into view";
}

// A menu taller than its window shows, at the edge where more rows follow, a
// strip with an arrow; a press on it turns a page, and the keyboard keeps the
// highlighted row clear of it.
TEST_F(PopupMenuTest, ATallMenuShowsWhereMoreRowsFollow) {
    auto shown = [&](const char* name) {
        auto* item = test::find_named(window_, name);
        return item && item->isVisible();
    };
    open(40, 300, 60);
    auto* scroller = test::find_named(window_, "popup-menu-list");
    ASSERT_TRUE(scroller);
    EXPECT_TRUE(shown("popup-menu-more-below"));
    EXPECT_FALSE(shown("popup-menu-more-above"));

    auto* below = test::find_named(window_, "popup-menu-more-below");
    const QRectF rows(scroller->mapToScene({0, 0}), QSizeF(scroller->width(), scroller->height()));
    const QPointF cue = below->mapToScene({below->width() / 2, below->height() / 2});
    EXPECT_GT(cue.y(), rows.bottom() - below->height()) << "at the foot of the rows";
    QTest::mouseClick(window_, Qt::LeftButton, {}, cue.toPoint());
    EXPECT_GT(scroller->property("contentY").toReal(), 28.0) << "a press turns a page";
    EXPECT_TRUE(menu_->property("visible").toBool()) << "and runs nothing";
    EXPECT_TRUE(ran_.empty());
    EXPECT_TRUE(shown("popup-menu-more-above"));

    key(Qt::Key_Up);  // to the last entry: nothing follows it
    EXPECT_FALSE(shown("popup-menu-more-below"));
    EXPECT_TRUE(shown("popup-menu-more-above"));
    key(Qt::Key_Home);
    for (int i = 0; i < 30; ++i) key(Qt::Key_Down);
    const int at = model_->highlighted();
    ASSERT_GE(at, 0);
    auto* row = test::find_named(window_, QString("e%1").arg(at));
    ASSERT_TRUE(row);
    const QPointF foot = row->mapToScene({4, row->height() - 1});
    EXPECT_LT(foot.y(), below->mapToScene({0, 0}).y() + (below->isVisible() ? 0.5 : 1e6))
        << "the highlighted row stands clear of the strip";

    // A menu that fits shows neither strip.
    QMetaObject::invokeMethod(menu_, "close");
    ASSERT_TRUE(test::wait_until([&] { return !menu_->property("visible").toBool(); }));
    open(8, 20, 20);
    EXPECT_FALSE(shown("popup-menu-more-below"));
    EXPECT_FALSE(shown("popup-menu-more-above"));
}

// A press on the strip turns the page to the last one, the strip goes, and
// the row that comes under the resting pointer (in a panel's menu, Dock Back
// or Close) neither lights nor is chosen by the next press in place.
TEST_F(PopupMenuTest, ARowTurnedUnderThePointerByTheStripIsNotChosenByThePressAfter) {
    open(40, 300, 60);
    auto* below = test::find_named(window_, "popup-menu-more-below");
    ASSERT_TRUE(below && below->isVisible());
    const QPoint cue = below->mapToScene({below->width() / 2, below->height() / 2}).toPoint();
    QTest::mouseMove(window_, cue);
    // Turned until the strip has gone: the rows now fill its place.
    for (int i = 0; i < 12 && below->isVisible(); ++i) {
        QTest::mouseClick(window_, Qt::LeftButton, {}, cue);
        test::grab_window(window_);
    }
    ASSERT_FALSE(below->isVisible()) << "the last page shows";
    EXPECT_EQ(model_->highlighted(), -1) << "the row under the resting pointer is not lit";
    QTest::mouseClick(window_, Qt::LeftButton, {}, cue);
    test::grab_window(window_);
    EXPECT_TRUE(ran_.empty()) << "a press in place chose " << (ran_.empty() ? "" : ran_[0]);
    EXPECT_TRUE(menu_->property("visible").toBool());
    // Once the pointer moves, the row under it is pointed at and chosen.
    for (int dx : {4, 6, 8}) QTest::mouseMove(window_, cue + QPoint(dx, 0));
    EXPECT_TRUE(test::wait_until([&] { return model_->highlighted() >= 0; }));
    QTest::mouseClick(window_, Qt::LeftButton, {}, cue + QPoint(8, 0));
    EXPECT_EQ(ran_.size(), 1u);
}

TEST_F(PopupMenuTest, APointerReachesTheRowsWhereTheMenuIsDrawn) {
    open(8, 990, 690);  // drawn above and to the left of the point
    auto* row = test::find_named(window_, "e5");
    ASSERT_TRUE(row);
    // Laid out as it opens: a click that comes before the first frame (a
    // driver's, a loaded machine's) meets each row where it will be drawn.
    ASSERT_GT(row->y(), 0) << "the rows are laid out";
    const QPointF at = row->mapToScene({row->width() / 2, row->height() / 2});
    ASSERT_LT(at.y(), 690) << "the row stands above the point asked for";
    QTest::mouseMove(window_, at.toPoint());
    QTest::mouseClick(window_, Qt::LeftButton, {}, at.toPoint());
    EXPECT_EQ(ran_, (std::vector<std::string>{"e5"}));
    EXPECT_TRUE(test::wait_until([&] { return !menu_->property("visible").toBool(); }));
}

TEST_F(PopupMenuTest, OneSubmenuOfALevelIsOpenAtATimeAndEachShowsItsArrow) {
    Menu menu;
    for (const char* name : {"a", "b"}) {
        Menu inner;
        inner.action(std::string(name) + "0", "inner", "", [] {});
        menu.submenu(name, name, "", std::move(inner));
    }
    menu.separator();
    menu.action("c", "c", "", [] {});
    model_ = std::make_unique<MenuModel>(std::move(menu));
    menu_->setProperty("model", QVariant::fromValue<QObject*>(model_.get()));
    menu_->setProperty("x", 100);
    menu_->setProperty("y", 100);
    QMetaObject::invokeMethod(menu_, "open");
    ASSERT_TRUE(test::wait_until([&] { return menu_->property("opened").toBool(); }));
    ASSERT_TRUE(test::wait_until([&] { return test::find_named(window_, "c")->y() > 0; }))
        << "the rows are laid out";
    auto inner_of = [&](const char* name) {
        return test::find_named(window_, name)->property("inner").value<QObject*>();
    };
    auto hover = [&](const char* name) {
        QQuickItem* row = test::find_named(window_, name);
        QTest::mouseMove(window_, row->mapToScene({row->width() / 2, row->height() / 2}).toPoint());
    };
    EXPECT_TRUE(test::find_named(test::find_named(window_, "a"), "submenu-arrow")->isVisible());
    EXPECT_TRUE(test::find_named(test::find_named(window_, "b"), "submenu-arrow")->isVisible());
    EXPECT_FALSE(test::find_named(test::find_named(window_, "c"), "submenu-arrow")->isVisible());

    const struct {
        const char* hovered;
        bool a_open, b_open;
    } steps[] = {{"a", true, false}, {"b", false, true}, {"a", true, false}, {"c", false, false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.hovered);
        hover(step.hovered);
        ASSERT_TRUE(test::wait_until([&] {
            return inner_of("a")->property("visible").toBool() == step.a_open &&
                   inner_of("b")->property("visible").toBool() == step.b_open;
        }));
    }
    // Opened from the keyboard, then the pointer rests on its sibling.
    key(Qt::Key_Up);
    key(Qt::Key_Up);  // from c past the separator to b, then a
    key(Qt::Key_Right);
    ASSERT_TRUE(test::wait_until([&] { return inner_of("a")->property("opened").toBool(); }));
    hover("b");
    ASSERT_TRUE(test::wait_until([&] {
        return !inner_of("a")->property("visible").toBool() &&
               inner_of("b")->property("visible").toBool();
    }));
    key(Qt::Key_Escape);
    key(Qt::Key_Escape);
    ASSERT_TRUE(test::wait_until([&] { return !menu_->property("visible").toBool(); }));
}

// A menu opened at a pointer at rest (a right press) highlights nothing and
// opens no submenu until the pointer moves over a row: the rows being made
// under the pointer are not a pointer entering them.
TEST_F(PopupMenuTest, APointerAtRestWhereTheMenuOpensHighlightsNothing) {
    // Near the window's corner, where a menu not yet placed would stand.
    const QPoint at(100, 40);
    QTest::mouseMove(window_, at + QPoint(40, 40));
    QTest::mouseMove(window_, at);
    Menu deepest;
    deepest.action("t0", "t0", "", [] {});
    deepest.action("t1", "t1", "", [] {});
    Menu inner;
    inner.action("s0", "s0", "", [] {});
    inner.submenu("s1", "s1", "", std::move(deepest));
    Menu menu;
    menu.action("e0", "e0", "", [] {});
    menu.submenu("e1", "e1", "", std::move(inner));
    menu.action("e2", "e2", "", [] {});
    model_ = std::make_unique<MenuModel>(std::move(menu));
    // Made with its rows and opened while the press is handled, as a tab's
    // menu is; the release follows.
    QQmlComponent component(engine_.get());
    component.setData("import Zyv.PanelApi\nPopupMenu {}", QUrl());
    std::unique_ptr<QObject> made;
    OnPress opener([&] {
        made.reset(component.createWithInitialProperties(
            {{"model", QVariant::fromValue<QObject*>(model_.get())},
             {"x", at.x()},
             {"y", at.y()}}));
        if (!made) return;
        made->setProperty("parent", QVariant::fromValue(window_->contentItem()));
        QMetaObject::invokeMethod(made.get(), "open");
    });
    window_->installEventFilter(&opener);
    QTest::mousePress(window_, Qt::RightButton, {}, at);
    window_->removeEventFilter(&opener);
    ASSERT_TRUE(made) << component.errorString().toStdString();
    QTest::mouseRelease(window_, Qt::RightButton, {}, at);
    ASSERT_TRUE(test::wait_until([&] { return made->property("opened").toBool(); }));
    ASSERT_TRUE(test::wait_until([&] { return test::find_named(window_, "e2")->y() > 0; }));
    test::grab_window(window_);  // a drawn frame delivers what hover is pending
    EXPECT_EQ(model_->highlighted(), -1);
    QObject* sub = submenu();
    ASSERT_TRUE(sub);
    EXPECT_FALSE(sub->property("visible").toBool()) << "no submenu opened by itself";
    // The pointer moving onto a row still lights it and opens its submenu.
    QQuickItem* row = test::find_named(window_, "e1");
    QTest::mouseMove(window_, row->mapToScene({row->width() / 2, row->height() / 2}).toPoint());
    EXPECT_TRUE(test::wait_until([&] { return sub->property("visible").toBool(); }));
    EXPECT_EQ(model_->highlighted(), 1);
    QMetaObject::invokeMethod(made.get(), "close");
    ASSERT_TRUE(test::wait_until([&] { return !made->property("visible").toBool(); }));
}

// A menu that comes to stand with a row under the pointer at rest (a menu
// opening upward over the press that opened it) has not been pointed at:
// the row stays unlit and a press there before the pointer moves, the
// second press of a double click, chooses nothing. Once the pointer moves
// the row lights and a click chooses it.
TEST_F(PopupMenuTest, ARowThatOpensUnderAPointerAtRestIsNotChosenByAPressInPlace) {
    QTest::mouseMove(window_, QPoint(700, 600));
    open(4, 200, 200);
    QQuickItem* row = test::find_named(window_, "e2");
    ASSERT_TRUE(row);
    ASSERT_TRUE(test::wait_until([&] { return row->y() > 0; }));
    const QPoint over = row->mapToScene({row->width() / 2, row->height() / 2}).toPoint();
    QMetaObject::invokeMethod(menu_, "close");
    ASSERT_TRUE(test::wait_until([&] { return !menu_->property("visible").toBool(); }));

    QTest::mouseMove(window_, over);
    open(4, 200, 200);
    ASSERT_TRUE(test::wait_until([&] { return row->mapToScene({0, 0}).y() > 0; }));
    test::grab_window(window_);  // a drawn frame delivers what hover is pending
    EXPECT_EQ(model_->highlighted(), -1) << "the row under the resting pointer is not lit";
    QTest::mouseClick(window_, Qt::LeftButton, {}, over);
    test::grab_window(window_);
    EXPECT_TRUE(ran_.empty()) << "a press in place chose " << (ran_.empty() ? "" : ran_[0]);
    EXPECT_TRUE(menu_->property("visible").toBool());

    // Along the row, a few pixels at a time, as a hand moves it.
    for (int dx : {4, 6, 8}) QTest::mouseMove(window_, over + QPoint(dx, 0));
    EXPECT_TRUE(test::wait_until([&] { return model_->highlighted() == 2; }));
    QTest::mouseClick(window_, Qt::LeftButton, {}, over + QPoint(8, 0));
    EXPECT_TRUE(test::wait_until([&] { return !ran_.empty(); }));
    EXPECT_EQ(ran_, (std::vector<std::string>{"e2"}));
}

TEST_F(PopupMenuTest, AToggleWithAnIconShowsItsCheckAtTheRightEnd) {
    Menu menu;
    MenuEntry pinned{.id = "pin", .label = "Pin Open", .icon = "icons/pin.svg"};
    pinned.checked = [] { return true; };
    menu.add(std::move(pinned));
    MenuEntry plain{.id = "plain", .label = "Column Headers"};
    plain.checked = [] { return true; };
    menu.add(std::move(plain));
    model_ = std::make_unique<MenuModel>(std::move(menu));
    menu_->setProperty("model", QVariant::fromValue<QObject*>(model_.get()));
    menu_->setProperty("x", 100);
    menu_->setProperty("y", 100);
    QMetaObject::invokeMethod(menu_, "open");
    ASSERT_TRUE(test::wait_until([&] { return menu_->property("opened").toBool(); }));
    QQuickItem* row = test::find_named(window_, "pin");
    ASSERT_TRUE(row);
    ASSERT_TRUE(test::wait_until([&] { return row->width() > 0; }));
    QQuickItem *check = nullptr, *label = test::find_named(row, "label");
    for (auto* item : row->findChildren<QQuickItem*>("check"))
        if (item->isVisible()) check = item;
    ASSERT_TRUE(check && label);
    const qreal check_right = check->mapToItem(row, {check->width(), 0}).x();
    const qreal label_right = label->mapToItem(row, {label->width(), 0}).x();
    EXPECT_NEAR(check_right, row->width() - 8, 1) << "at the row's right end";
    EXPECT_GT(check->mapToItem(row, {0, 0}).x(), label_right + 8) << "clear of the label";
    // Without an icon the check stays in its column before the label.
    QQuickItem* other = test::find_named(window_, "plain");
    QQuickItem* other_check = nullptr;
    for (auto* item : other->findChildren<QQuickItem*>("check"))
        if (item->isVisible()) other_check = item;
    ASSERT_TRUE(other_check);
    EXPECT_LT(other_check->mapToItem(other, {0, 0}).x(),
              test::find_named(other, "label")->mapToItem(other, {0, 0}).x());
}

// An entry longer than the window (a name of the user's or of a tag) is cut
// short with an ellipsis: the menu keeps inside the window and the shorter
// entries beside it read whole, a check or an icon keeping its room.
TEST_F(PopupMenuTest, AnEntryLongerThanTheWindowIsCutShortInsideIt) {
    Menu menu;
    std::string long_label;
    for (int i = 0; i < 40; ++i) long_label += "A long playlist name ";
    MenuEntry checked{.id = "long", .label = long_label};
    checked.checked = [] { return true; };
    menu.add(std::move(checked));
    menu.add(MenuEntry{.id = "iconed", .label = long_label, .icon = "icons/pin.svg"});
    menu.add(MenuEntry{.id = "short", .label = "Short"});
    model_ = std::make_unique<MenuModel>(std::move(menu));
    menu_->setProperty("model", QVariant::fromValue<QObject*>(model_.get()));
    menu_->setProperty("x", 300);
    menu_->setProperty("y", 100);
    QMetaObject::invokeMethod(menu_, "open");
    ASSERT_TRUE(test::wait_until([&] { return menu_->property("opened").toBool(); }));
    test::grab_window(window_);
    const QRectF r = frame(menu_);
    EXPECT_TRUE(QRectF(8, 8, 1000 - 16, 700 - 16).contains(r))
        << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    for (const char* id : {"long", "iconed"}) {
        SCOPED_TRACE(id);
        QQuickItem* label = test::find_named(test::find_named(window_, id), "label");
        ASSERT_TRUE(label);
        EXPECT_TRUE(label->property("truncated").toBool());
        EXPECT_LE(label->mapToScene({label->width(), 0}).x(), r.right() - 8);
    }
    QQuickItem* short_label = test::find_named(test::find_named(window_, "short"), "label");
    ASSERT_TRUE(short_label);
    EXPECT_FALSE(short_label->property("truncated").toBool());
    QMetaObject::invokeMethod(menu_, "close");
    ASSERT_TRUE(test::wait_until([&] { return !menu_->property("visible").toBool(); }));

    // A menu whose widest entries fit the window reads them whole, with an
    // icon, a check or a trailing icon beside them.
    Menu fits;
    fits.add(MenuEntry{
        .id = "with-icon", .label = "New Smart Playlist From Here...", .icon = "icons/pin.svg"});
    MenuEntry marked{.id = "with-check", .label = "Another entry of some length"};
    marked.checked = [] { return false; };
    fits.add(std::move(marked));
    fits.add(MenuEntry{.id = "with-trail",
                       .label = "An entry with a trailing icon",
                       .trail_icon = "icons/external-link.svg"});
    model_ = std::make_unique<MenuModel>(std::move(fits));
    menu_->setProperty("model", QVariant::fromValue<QObject*>(model_.get()));
    QMetaObject::invokeMethod(menu_, "open");
    ASSERT_TRUE(test::wait_until([&] { return menu_->property("opened").toBool(); }));
    test::grab_window(window_);
    for (const char* id : {"with-icon", "with-check", "with-trail"}) {
        SCOPED_TRACE(id);
        QQuickItem* label = test::find_named(test::find_named(window_, id), "label");
        ASSERT_TRUE(label);
        EXPECT_FALSE(label->property("truncated").toBool());
    }
}

TEST_F(PopupMenuTest, NothingUnderAnOpenMenuIsHoveredAndNoTipCoversIt) {
    auto* under = test::find_named(window_, "under");
    auto* tipped = test::find_named(window_, "tipped");
    ASSERT_TRUE(under && tipped);
    // A tip shows while its element is hovered (the pointer comes from
    // elsewhere: a test before may have left it there)...
    QTest::mouseMove(window_, QPoint(5, 5));
    QTest::mouseMove(window_, tipped->mapToScene({12, 12}).toPoint());
    QQuickItem* tip = nullptr;
    for (QQuickItem* child : tipped->childItems())
        if (child->property("shown").isValid()) tip = child;
    ASSERT_TRUE(tip);
    ASSERT_TRUE(test::wait_until([&] { return tip->property("shown").toBool(); }));
    // ...and goes while a menu is open, though the pointer stays on it: a
    // menu opened from a button would show the tip over its first entry.
    open(4, 400, 330);
    EXPECT_TRUE(test::wait_until([&] { return !tip->property("shown").toBool(); }));

    const QRectF r = frame(menu_);
    for (const QPointF at :
         {r.topLeft() + QPointF(2, 2), r.center(), r.bottomRight() - QPointF(2, 2)}) {
        QTest::mouseMove(window_, at.toPoint());
        EXPECT_TRUE(test::wait_until([&] { return !under->property("containsMouse").toBool(); }))
            << "hovered under the menu at " << at.x() << "," << at.y();
    }
    QMetaObject::invokeMethod(menu_, "close");
    ASSERT_TRUE(test::wait_until([&] { return !menu_->property("visible").toBool(); }));
    QTest::mouseMove(window_, r.center().toPoint() + QPoint(1, 0));
    EXPECT_TRUE(test::wait_until([&] { return under->property("containsMouse").toBool(); }))
        << "once the menu is closed what was under it is hovered again";
}

TEST_F(PopupMenuTest, AMenuOpenedByItsModelGrowsToItsRowsInsideTheWindow) {
    QObject* bound = root_->findChild<QObject*>("bound");
    ASSERT_TRUE(bound);
    bound->setProperty("x", 900);
    bound->setProperty("y", 600);
    model_ = std::make_unique<MenuModel>(make_menu(10, &ran_));
    bound->setProperty("model", QVariant::fromValue<QObject*>(model_.get()));
    ASSERT_TRUE(test::wait_until([&] { return bound->property("opened").toBool(); }));
    const QRectF r = frame(bound);
    EXPECT_GE(r.height(), 10 * 28) << "all its rows";
    EXPECT_TRUE(QRectF(8, 8, 984, 684).contains(r)) << r.x() << "," << r.y();
}

// A caller whose binding moves the point while the menu is open (a hold
// menu whose point and model change together): the menu stands inside the
// window from the new point at once, not at the point itself until
// something else moves it.
TEST_F(PopupMenuTest, AMenuMovedWhileOpenStandsInsideTheWindowAtOnce) {
    const QRectF inside(8, 8, 1000 - 16, 700 - 16);
    struct Case {
        const char* what;
        qreal x, y;
    };
    const Case cases[] = {
        {"to the right edge", 990, 20},
        {"to the bottom edge", 20, 690},
        {"to the bottom-right corner", 995, 695},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(8, 20, 20);
        // No event is handled between the move and the look.
        menu_->setProperty("x", c.x);
        menu_->setProperty("y", c.y);
        const QRectF r = frame(menu_);
        EXPECT_TRUE(inside.contains(r))
            << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        QMetaObject::invokeMethod(menu_, "close");
        ASSERT_TRUE(test::wait_until([&] { return !menu_->property("visible").toBool(); }));
    }
}

TEST_F(PopupMenuTest, TheKeyboardWalksTheMenuAndItsSubmenu) {
    open(4, 900, 650);
    key(Qt::Key_Down);
    EXPECT_EQ(model_->highlighted(), 0);
    key(Qt::Key_Up);
    EXPECT_EQ(model_->highlighted(), 3) << "wraps";
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(model_->highlighted(), 1);
    EXPECT_EQ(list_->property("keys").toInt(), 0) << "the list behind the menu hears nothing";

    key(Qt::Key_Right);
    QObject* sub = submenu();
    ASSERT_TRUE(sub);
    ASSERT_TRUE(test::wait_until([&] { return sub->property("opened").toBool(); }));
    auto* sub_model = qobject_cast<MenuModel*>(sub->property("model").value<QObject*>());
    EXPECT_EQ(sub_model->highlighted(), 0) << "its first row";
    EXPECT_TRUE(QRectF(8, 8, 984, 684).contains(frame(sub))) << "beside its row, inside";
    EXPECT_LT(frame(sub).x(), frame(menu_).x()) << "no room on the right: it opened left";
    key(Qt::Key_Down);
    EXPECT_EQ(sub_model->highlighted(), 1);
    EXPECT_EQ(model_->highlighted(), 1) << "the level below keeps its row";

    key(Qt::Key_Left);
    ASSERT_TRUE(test::wait_until([&] { return !sub->property("visible").toBool(); }));
    EXPECT_TRUE(menu_->property("visible").toBool());
    key(Qt::Key_Enter);  // on the submenu's row: opens it again
    ASSERT_TRUE(test::wait_until([&] { return sub->property("opened").toBool(); }));
    key(Qt::Key_Escape);  // the innermost level only
    ASSERT_TRUE(test::wait_until([&] { return !sub->property("visible").toBool(); }));
    EXPECT_TRUE(menu_->property("visible").toBool());
    key(Qt::Key_Escape);
    ASSERT_TRUE(test::wait_until([&] { return !menu_->property("visible").toBool(); }));
    EXPECT_TRUE(ran_.empty());
    EXPECT_TRUE(list_->hasActiveFocus()) << "the keys go back where they were";
    key(Qt::Key_Down);
    EXPECT_EQ(list_->property("keys").toInt(), 1);

    open(4, 100, 100);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Right);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_EQ(ran_, (std::vector<std::string>{"s2"}));
    ASSERT_TRUE(test::wait_until([&] { return !menu_->property("visible").toBool(); }))
        << "running a submenu entry closes the whole menu";
    EXPECT_TRUE(list_->hasActiveFocus());
}

}  // namespace
}  // namespace zyv::panel_api
