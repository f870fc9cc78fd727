// The drawn dock on the offscreen platform: items at the rectangles of the
// layout, tab bars with their tabs, a panel's item made once and moved with
// it, the placeholder's notice, the icons the dock names, and the colours of
// seams and drop highlights in a grab.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>

#include "core/store/live_settings.h"
#include "design/state/design_state.h"
#include "design/state/grounds.h"
#include "dock/dock_actions.h"
#include "dock/dock_flags.h"
#include "dock/tree/side_dock.h"
#include "dock/view/dock_install.h"
#include "dock/view/dock_view.h"
#include "dock/view/group_surface.h"
#include "dock/view/panel_host.h"
#include "dock/view/tab_strip_layout.h"
#include "dock_test_support.h"
#include "panel_api/menu/menu_model.h"
#include "panel_kit/actions/action_registry.h"
#include "panel_kit/icons/icon_provider.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/theme/appearance.h"
#include "panel_kit/theme/theme.h"
#include "panel_kit/windows/window_registry.h"

namespace zyv::dock {
namespace {

using test::leaf;
using test::settle;
using test::stack;
using test::tabs;

struct View : ::testing::Test {
    void SetUp() override {
        test::register_test_kinds();
        // The program's one-time set-up: its Tab observer gives panels without
        // stops of their own theirs.
        init_dock();
        engine = std::make_unique<QQmlEngine>();
        install_dock(*engine);
        QString errors;
        root = test::create_qml(*engine, R"(
            import QtQuick
            import QtQuick.Window
            import Zyv.Dock
            Window {
                width: 1000; height: 600; visible: true
                DockView { anchors.fill: parent }
            })",
                                &errors);
        ASSERT_TRUE(root) << errors.toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        view = test::find_named<DockView>(root.get(), "dock-area");
        ASSERT_TRUE(view);
        area = DockArea::create("zyv", 1, {}, panel_kit::register_window(window));
        view->set_area(area);
        ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }));
    }
    // A Tab seen by one test draws the focus frame in the next one's grabs.
    void TearDown() override { set_tab_key_seen(false); }
    void restore(const core::dock::PanelState& center) {
        ASSERT_TRUE(restore_dock_center(
            *area, core::to_pretty(core::dock::DockAreaState{1, center, {}, {}, {}}).value()));
        settle();
        view->relayout_now();
    }
    std::shared_ptr<StackPanel> root_stack() const { return area->center().as_split()->view; }
    std::shared_ptr<TabPanel> group_at(std::size_t i) const {
        return std::dynamic_pointer_cast<TabPanel>(root_stack()->stack_panel_children()[i]);
    }
    QQuickItem* named(QQuickItem* under, const QString& name) const {
        return test::find_named<QQuickItem>(under, name);
    }
    // Grabs go to the folder in ZYV_DOCK_SCREENS when it is set, to be looked at.
    static void keep(const QImage& image, const char* name) {
        const QByteArray folder = qgetenv("ZYV_DOCK_SCREENS");
        if (!folder.isEmpty()) image.save(QString::fromUtf8(folder) + "/" + name + ".png");
    }
    QPoint centre(QQuickItem* item) const {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    static QColor color_of(QObject* item) { return item->property("color").value<QColor>(); }
    QRectF in_view(QQuickItem* item) const {
        return item->mapRectToItem(view, QRectF(0, 0, item->width(), item->height()));
    }

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
    DockView* view = nullptr;
    std::shared_ptr<DockArea> area;
};

TEST_F(View, ItemsSitWhereTheLayoutPutsThem) {
    restore(stack(0, {400, 600},
                  {tabs({leaf("a"), leaf("b")}, 1),
                   stack(1, {300, 300}, {tabs({leaf("c")}), tabs({leaf("d"), leaf("e")})})}));
    QQuickItem* first = view->group_item(*group_at(0));
    ASSERT_TRUE(first);
    EXPECT_EQ(in_view(first), QRectF(0, 0, 400, 600));
    QQuickItem* bar = named(first, "tab-bar");
    ASSERT_TRUE(bar && bar->isVisible());
    EXPECT_EQ(bar->height(), 30);
    QQuickItem* tab_a = named(bar, "tab-0");
    QQuickItem* tab_b = named(bar, "tab-1");
    ASSERT_TRUE(tab_a && tab_b);
    EXPECT_EQ(named(tab_a, "tab-label")->property("text").toString(), "a");
    EXPECT_TRUE(tab_b->property("selected").toBool());
    EXPECT_FALSE(tab_a->property("selected").toBool());
    EXPECT_TRUE(named(bar, "menu")->isVisible());
    const QQuickItem* zoom = named(bar, "zoom-in");  // made once a bar shows it
    EXPECT_TRUE(!zoom || !zoom->isVisible());

    // Only shown panels have items, each inside its group's content.
    EXPECT_EQ(view->panel_items_made(), 3u);
    QQuickItem* b = view->panel_item(group_at(0)->panels()[1]->panel_id());
    ASSERT_TRUE(b);
    EXPECT_TRUE(first->isAncestorOf(b));
    EXPECT_EQ(in_view(b), QRectF(0, 38, 400, 562));  // under the bar, padded
    // The panel's view fills its frame and follows it.
    QQuickItem* b_view = named(b, "test-panel:b");
    ASSERT_TRUE(b_view);
    EXPECT_EQ(b_view->size(), b->size());
    window->setHeight(window->height() - 100);
    settle();
    view->relayout_now();
    EXPECT_EQ(b->height(), 462);
    EXPECT_EQ(b_view->size(), b->size());
    window->setHeight(window->height() + 100);
    settle();
    view->relayout_now();

    QQuickItem* seam = named(view, "resizable-handle-0");
    ASSERT_TRUE(seam);
    EXPECT_EQ(in_view(seam), QRectF(396, 0, 9, 600));
}

// An edit that moves a panel's smallest size (its chrome's limit typed in its
// settings) has the layout follow at the next frame, with no resize or drag.
TEST_F(View, AnEditedMinimumTakesEffectWithoutADrag) {
    restore(stack(0, {400, 600}, {tabs({leaf("a")}), tabs({leaf("b")})}));
    QQuickItem* second = view->group_item(*group_at(1));
    ASSERT_TRUE(second);
    ASSERT_EQ(in_view(second).width(), 600);
    auto* b = dynamic_cast<test::TestPanel*>(group_at(1)->panels()[0].get());
    ASSERT_TRUE(b);
    for (float wanted : {800.f, 40.f}) {
        b->set_min({wanted, 40});
        b->note_config_edited();
        const float expected = std::max(wanted, 600.f);
        EXPECT_TRUE(test::wait_until([&] { return in_view(second).width() == expected; }))
            << "min " << wanted << ": " << in_view(second).width();
    }
}

// A seam's grab reaches 4 px over the panel before it, where the panel's
// list has its scroll bar: the handle there is the list's, the rest of the
// grab the seam's.
TEST_F(View, AListsScrollHandleUnderASeamsGrabDragsTheList) {
    restore(stack(0, {500, 500}, {tabs({leaf("list a")}), tabs({leaf("b")})}));
    QQuickItem* seam = named(view, "resizable-handle-0");
    QQuickItem* panel = view->panel_item(group_at(0)->panels()[0]->panel_id());
    ASSERT_TRUE(seam && panel);
    QQuickItem* list = named(panel, "test-list");
    QQuickItem* bar = named(panel, "test-list-bar");
    ASSERT_TRUE(list && bar);
    QQuickItem* handle = named(bar, "handle");
    const QRectF grab = in_view(seam);
    const QRectF on = in_view(handle);
    // The handle's right part lies under the grab; a point there.
    ASSERT_GT(on.right(), grab.left());
    const QPoint grip(int(grab.left()) + 1, int(on.center().y()));
    // Near the bar's foot: beside the handle before and after it is dragged.
    const QPoint below(grip.x(), int(in_view(bar).bottom()) - 20);
    const qreal width_before = panel->width();

    QTest::mouseMove(window, below);
    EXPECT_EQ(window->cursor().shape(), Qt::SplitHCursor) << "beside the handle: the seam";
    QTest::mouseMove(window, grip);
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor) << "over the handle: no resize shown";
    QTest::mousePress(window, Qt::LeftButton, {}, grip);
    QTest::mouseMove(window, grip + QPoint(0, 30));
    QTest::mouseMove(window, grip + QPoint(0, 60));
    QTest::mouseRelease(window, Qt::LeftButton, {}, grip + QPoint(0, 60));
    settle();
    view->relayout_now();
    const double scrolled = list->property("contentY").toDouble();
    EXPECT_GT(scrolled, 0) << "the handle dragged the list";
    EXPECT_EQ(panel->width(), width_before) << "and did not move the seam";

    // Beside the handle the grab still moves the seam.
    QTest::mousePress(window, Qt::LeftButton, {}, below);
    QTest::mouseMove(window, below - QPoint(20, 0));
    QTest::mouseMove(window, below - QPoint(40, 0));
    QTest::mouseRelease(window, Qt::LeftButton, {}, below - QPoint(40, 0));
    settle();
    view->relayout_now();
    EXPECT_LT(panel->width(), width_before);
    EXPECT_EQ(list->property("contentY").toDouble(), scrolled);
}

TEST_F(View, ClickingATabShowsItsPanel) {
    restore(stack(0, {1000}, {tabs({leaf("first"), leaf("second panel")}, 0)}));
    QQuickItem* tab = named(view->group_item(*group_at(0)), "tab-1");
    ASSERT_TRUE(tab);
    const QPointF at = tab->mapToScene(QPointF(tab->width() / 2, tab->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, at.toPoint());
    settle();
    view->relayout_now();
    EXPECT_EQ(group_at(0)->active_ix(), 1u);
    QQuickItem* shown = view->panel_item(group_at(0)->panels()[1]->panel_id());
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(view->panel_item(group_at(0)->panels()[0]->panel_id())->isVisible());
}

// The active panel's toolbar buttons after the tabs keep their ids and
// show the tip each one carries.
TEST_F(View, AToolbarButtonAfterTheTabsShowsItsTip) {
    restore(stack(0, {1000}, {tabs({leaf("first"), leaf("second")}, 0)}));
    auto panel = std::dynamic_pointer_cast<test::TestPanel>(group_at(0)->panels()[0]);
    ASSERT_TRUE(panel);
    panel_api::MenuEntry button;
    button.id = "fetch-thing";
    button.icon = "icons/download.svg";
    button.tooltip = "Fetch Thing";
    panel->set_toolbar({button});
    view->relayout_now();
    settle();
    QQuickItem* shown = named(view->group_item(*group_at(0)), "fetch-thing");
    ASSERT_TRUE(shown);
    QTest::mouseMove(window, centre(shown));
    ASSERT_TRUE(test::wait_until(
        [&] {
            auto* card = test::find_named<QObject>(shown, "tooltip");
            return card != nullptr && card->property("visible").toBool();
        },
        3000));
    auto* text = test::find_named<QObject>(shown, "tooltip-text");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->property("text").toString(), "Fetch Thing");
}

// Escape ends a tab drag or a carry (Alt with the left button) where it is:
// the release that follows drops nothing and the layout stays as it was.
TEST_F(View, EscapeCancelsATabDragOrACarryBeforeItsRelease) {
    for (const bool carry : {false, true}) {
        SCOPED_TRACE(carry ? "carry" : "tab drag");
        restore(stack(0, {500, 500}, {tabs({leaf("a"), leaf("b")}, 0), tabs({leaf("c")})}));
        QQuickItem* tab = named(view->group_item(*group_at(0)), "tab-0");
        QQuickItem* panel = view->panel_item(group_at(0)->panels()[0]->panel_id());
        ASSERT_TRUE(tab && panel);
        const QPoint from = carry ? centre(panel) : centre(tab);
        const QPoint to = centre(view->panel_item(group_at(1)->panels()[0]->panel_id()));
        const Qt::KeyboardModifiers mods = carry ? Qt::AltModifier : Qt::NoModifier;
        QTest::mousePress(window, Qt::LeftButton, mods, from);
        QTest::mouseMove(window, from + QPoint(30, 0));
        QTest::mouseMove(window, to);
        ASSERT_TRUE(carry ? area->middle_drag().has_value()
                          : view->pointer().tab_drag().has_value());
        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_FALSE(area->middle_drag().has_value());
        EXPECT_FALSE(view->pointer().tab_drag().has_value());
        QTest::mouseMove(window, to + QPoint(5, 5));
        QTest::mouseRelease(window, Qt::LeftButton, mods, to + QPoint(5, 5));
        settle();
        view->relayout_now();
        ASSERT_EQ(root_stack()->stack_panel_children().size(), 2u);
        EXPECT_EQ(test::labels(*group_at(0)), (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(test::labels(*group_at(1)), (std::vector<std::string>{"c"}));
    }
}

TEST_F(View, APanelsItemIsMadeOnceAndGoesWithThePanel) {
    restore(stack(0, {500, 500}, {tabs({leaf("a"), leaf("b")}, 0), tabs({leaf("c")})}));
    auto a = group_at(0)->panels()[0];
    QQuickItem* item = view->panel_item(a->panel_id());
    ASSERT_TRUE(item);
    const auto made = view->panel_items_made();
    group_at(1)->on_drop({a, group_at(0)}, std::nullopt, true);
    settle();
    view->relayout_now();
    EXPECT_EQ(view->panel_item(a->panel_id()), item);
    EXPECT_TRUE(view->group_item(*group_at(1))->isAncestorOf(item));
    // b is shown now for the first time.
    EXPECT_EQ(view->panel_items_made(), made + 1);

    QPointer<QQuickItem> watched = item;
    group_at(1)->close_panel(a);
    settle();
    view->relayout_now();
    EXPECT_FALSE(watched);
}

// The tree lets a closed panel go at once, its frame goes at the next layout
// pass: until then the frame keeps the panel, so the view's bindings never
// read a panel (or a model it owns) that is gone, and the view goes first.
TEST_F(View, AClosedPanelLivesUntilItsFrameAndViewAreGone) {
    restore(stack(0, {1000}, {tabs({leaf("a"), leaf("b")}, 0)}));
    auto a = group_at(0)->panels()[0];
    std::weak_ptr<panel_api::PanelView> watched = a;
    QPointer<QQuickItem> frame = view->panel_item(a->panel_id());
    ASSERT_TRUE(frame);
    QPointer<QQuickItem> drawn = named(frame, "test-panel:a");
    ASSERT_TRUE(drawn);
    bool panel_up_as_view_went = false;
    QObject::connect(drawn, &QObject::destroyed,
                     [&] { panel_up_as_view_went = !watched.expired(); });

    group_at(0)->close_panel(a);
    a.reset();
    EXPECT_FALSE(watched.expired()) << "the frame still shows it";
    EXPECT_TRUE(frame);
    settle();
    view->relayout_now();
    EXPECT_FALSE(frame);
    EXPECT_TRUE(watched.expired()) << "nothing else keeps a closed panel";
    EXPECT_TRUE(panel_up_as_view_went);
}

TEST_F(View, ABarOfMoreTabsThanFitScrollsTheActiveOneIntoView) {
    std::vector<core::dock::PanelState> many;
    for (int i = 0; i < 30; ++i) many.push_back(leaf("tab number " + std::to_string(i)));
    restore(stack(0, {300, 700}, {tabs(std::move(many)), tabs({leaf("other")})}));
    auto g = group_at(0);
    g->set_active_ix(0);
    settle();
    view->relayout_now();
    QQuickItem* row = named(view->group_item(*g), "tabs");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->property("contentX").toReal(), 0);
    g->set_active_ix(29);
    settle();
    view->relayout_now();
    settle();
    test::grab_window(window);  // a frame: the row places its new tabs
    QQuickItem* last = named(view->group_item(*g), "tab-29");
    ASSERT_TRUE(last);
    const QRectF seen = last->mapRectToItem(row, QRectF(0, 0, last->width(), last->height()));
    EXPECT_GT(row->property("contentX").toReal(), 0);
    EXPECT_GE(seen.left(), 0);
    EXPECT_LE(seen.right(), row->width() + 0.5);
}

// A group made narrower keeps its chosen tab in sight: the row scrolls to it
// rather than leaving it past the end it was pushed out of.
TEST_F(View, ANarrowedGroupKeepsItsChosenTabInSight) {
    std::vector<core::dock::PanelState> many;
    for (int i = 0; i < 8; ++i) many.push_back(leaf("tab number " + std::to_string(i)));
    restore(stack(1, {1000}, {tabs(std::move(many), 7)}));
    auto g = group_at(0);
    QQuickItem* row = named(view->group_item(*g), "tabs");
    ASSERT_TRUE(row);
    const qreal wide = row->property("contentX").toReal();
    window->setWidth(260);
    settle();
    view->relayout_now();
    settle();
    test::grab_window(window);
    QQuickItem* last = named(view->group_item(*g), "tab-7");
    ASSERT_TRUE(last);
    const QRectF seen = last->mapRectToItem(row, QRectF(0, 0, last->width(), last->height()));
    EXPECT_GT(row->property("contentX").toReal(), wide) << "scrolled to it";
    EXPECT_GE(seen.left(), 0);
    EXPECT_LE(seen.right(), row->width() + 0.5);
    window->setWidth(1000);
}

// A row scrolled while it was short of room scrolls back to its start once
// every tab fits again (the window widened, or a language of shorter words):
// no tab is left out of sight beside free room.
TEST_F(View, ARowThatFitsAgainScrollsBackToItsFirstTab) {
    std::vector<core::dock::PanelState> many;
    for (int i = 0; i < 8; ++i) many.push_back(leaf("tab number " + std::to_string(i)));
    restore(stack(1, {1000}, {tabs(std::move(many), 7)}));
    auto g = group_at(0);
    QQuickItem* row = named(view->group_item(*g), "tabs");
    ASSERT_TRUE(row);
    QQuickItem* last = named(view->group_item(*g), "tab-7");
    ASSERT_TRUE(last);
    const qreal tabs_end = last->mapRectToItem(row, QRectF(0, 0, last->width(), 1)).right() +
                           row->property("contentX").toReal();
    const qreal beside = window->width() - row->width();  // what the bar holds besides the row
    window->setWidth(260);
    settle();
    view->relayout_now();
    settle();
    ASSERT_GT(row->property("contentX").toReal(), 0) << "scrolled to the chosen tab";
    // Room for every tab, though less than the drop place after them.
    window->setWidth(int(std::ceil(tabs_end + 30 + beside)));
    settle();
    view->relayout_now();
    settle();
    test::grab_window(window);
    EXPECT_EQ(row->property("contentX").toReal(), 0);
    QQuickItem* first = named(view->group_item(*g), "tab-0");
    ASSERT_TRUE(first);
    EXPECT_GE(first->mapRectToItem(row, QRectF(0, 0, 1, 1)).left(), 0);
    window->setWidth(1000);
}

// A tab chosen in a bar of more tabs than fit comes into view clear of the
// marks of the ends that still hide tabs, so that no "‹" or "›" is drawn
// over its label.
TEST_F(View, AChosenTabComesIntoViewClearOfTheEndsMarks) {
    std::vector<core::dock::PanelState> many;
    for (int i = 0; i < 30; ++i) many.push_back(leaf("tab number " + std::to_string(i)));
    restore(stack(0, {300, 700}, {tabs(std::move(many)), tabs({leaf("other")})}));
    auto g = group_at(0);
    QQuickItem* row = named(view->group_item(*g), "tabs");
    ASSERT_TRUE(row);
    const auto offset = [&] { return row->property("contentX").toReal(); };
    for (const std::size_t ix : {20u, 10u, 15u, 29u, 1u}) {
        SCOPED_TRACE(ix);
        g->set_active_ix(ix);
        settle();
        view->relayout_now();
        settle();
        test::grab_window(window);
        QQuickItem* tab = named(view->group_item(*g), "tab-" + QString::number(ix));
        ASSERT_TRUE(tab);
        const QRectF seen = tab->mapRectToItem(row, QRectF(0, 0, tab->width(), tab->height()));
        const bool start_hidden = offset() > 0.5;
        EXPECT_GE(seen.left(), (start_hidden ? kHiddenEndShade : 0) - 0.5) << "at " << offset();
        // The bar's end holds the empty drop place, so a row scrolled to
        // show its last tab hides nothing after it.
        const bool end_hidden = ix != 29;
        EXPECT_LE(seen.right(), row->width() - (end_hidden ? kHiddenEndShade : 0) + 0.5)
            << "at " << offset();
    }
}

// Tab walks a bar of more tabs than fit to its end; once the keys leave
// the tabs the row shows the chosen tab again. A wheel turn over the row
// scrolls it, within its length.
TEST_F(View, ABarGoesBackToItsChosenTabWhenTheKeysLeaveAndTheWheelScrollsIt) {
    std::vector<core::dock::PanelState> many;
    for (int i = 0; i < 12; ++i) many.push_back(leaf("tab number " + std::to_string(i)));
    restore(stack(0, {300, 700}, {tabs(std::move(many)), tabs({leaf("other")})}));
    auto g = group_at(0);
    g->set_active_ix(0);
    settle();
    view->relayout_now();
    QQuickItem* bar = named(view->group_item(*g), "tab-bar");
    QQuickItem* row = named(bar, "tabs");
    ASSERT_TRUE(bar && row);
    const auto offset = [&] { return row->property("contentX").toReal(); };
    ASSERT_EQ(offset(), 0);

    named(bar, "tab-0")->forceActiveFocus(Qt::TabFocusReason);
    for (int i = 0; i < 11; ++i) QTest::keyClick(window, Qt::Key_Tab);
    ASSERT_EQ(window->activeFocusItem(), named(bar, "tab-11"));
    EXPECT_GT(offset(), 0) << "the focused tab was brought into view";
    QTest::keyClick(window, Qt::Key_Tab);  // on to the menu button
    ASSERT_FALSE(window->activeFocusItem() &&
                 window->activeFocusItem()->objectName().startsWith("tab-"));
    ASSERT_TRUE(test::wait_until([&] { return offset() == 0; }))
        << "the chosen first tab shows whole again, at " << offset();

    QQuickItem* first = named(bar, "tab-1");
    const QPointF at = first->mapToScene(QPointF(first->width() / 2, first->height() / 2));
    const auto turn = [&](int angle) {
        QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window, &wheel);
        settle();
    };
    turn(-120);
    const qreal scrolled = offset();
    EXPECT_GT(scrolled, 0) << "a turn down moves the row on";
    for (int i = 0; i < 40; ++i) turn(-120);
    const qreal end = offset();
    EXPECT_GT(end, scrolled);
    turn(-120);
    EXPECT_EQ(offset(), end) << "no further than the row's end";
    for (int i = 0; i < 40; ++i) turn(120);
    EXPECT_EQ(offset(), 0) << "and back no further than its start";
}

// A bar whose end cuts a tab, so that the tabs before it give that one
// room, gives their labels back once the wheel has scrolled it to where
// nothing is cut: each tab is then as wide as its twin in a bar roomy
// enough for all of them.
TEST_F(View, TabsThatGaveRoomAtTheStartHaveItBackOnceScrolled) {
    const std::vector<std::string> titles = {"Library", "Metadata",  "Lyrics",
                                             "Queue",   "Playlists", "History"};
    const auto group_of = [&] {
        std::vector<core::dock::PanelState> all;
        for (const std::string& t : titles) all.push_back(leaf(t));
        return tabs(std::move(all));
    };
    restore(stack(0, {300, 700}, {group_of(), group_of()}));
    auto narrow = group_at(0), roomy = group_at(1);
    narrow->set_active_ix(0);
    roomy->set_active_ix(0);
    settle();
    view->relayout_now();
    QQuickItem* bar = named(view->group_item(*narrow), "tab-bar");
    QQuickItem* row = bar ? named(bar, "tabs") : nullptr;
    ASSERT_TRUE(bar && row);
    const auto width_of = [&](const std::shared_ptr<TabPanel>& g, std::size_t i) {
        QQuickItem* tab = named(view->group_item(*g), "tab-" + QString::number(i));
        return tab ? tab->width() : -1.0;
    };
    ASSERT_EQ(row->property("contentX").toReal(), 0);
    bool gave = false;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        ASSERT_GT(width_of(roomy, i), 0) << i;
        gave = gave || width_of(narrow, i) < width_of(roomy, i) - 0.5;
    }
    ASSERT_TRUE(gave) << "at its start the narrow bar cuts a tab the others give room to";

    const QPointF at = centre(named(bar, "tab-0"));
    qreal before = -1;
    for (int turns = 0; turns < 100 && row->property("contentX").toReal() != before; ++turns) {
        before = row->property("contentX").toReal();
        QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window, &wheel);
        settle();
    }
    ASSERT_GT(before, 0) << "the wheel scrolled the bar to its end";
    for (std::size_t i = 0; i < titles.size(); ++i)
        EXPECT_NEAR(width_of(narrow, i), width_of(roomy, i), 0.5) << titles[i];
}

// The marks of the ends that hide tabs are buttons: a press on "›" or "‹"
// scrolls the row that way, to the next hidden tab, and picks no tab.
TEST_F(View, APressOnAnEndsMarkScrollsTheRowAndPicksNoTab) {
    std::vector<core::dock::PanelState> many;
    for (int i = 0; i < 12; ++i) many.push_back(leaf("tab number " + std::to_string(i)));
    restore(stack(0, {300, 700}, {tabs(std::move(many)), tabs({leaf("other")})}));
    auto g = group_at(0);
    g->set_active_ix(0);
    settle();
    view->relayout_now();
    QQuickItem* bar = named(view->group_item(*g), "tab-bar");
    QQuickItem* row = named(bar, "tabs");
    ASSERT_TRUE(bar && row);
    const auto offset = [&] { return row->property("contentX").toReal(); };
    const auto press_mark = [&](bool end) {
        const QPointF at = row->mapToScene(QPointF(
            end ? row->width() - kHiddenEndShade / 2 : kHiddenEndShade / 2, row->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, at.toPoint());
        settle();
    };
    ASSERT_EQ(offset(), 0);
    for (int i = 0; i < 3; ++i) {
        const qreal before = offset();
        press_mark(true);
        EXPECT_GT(offset(), before) << "press " << i << " on the end's mark";
        EXPECT_EQ(g->active_ix(), 0u) << "no tab is picked";
    }
    // Back, each press short of the last, a tab at a time.
    for (int i = 0; i < 12 && offset() > 0; ++i) {
        const qreal before = offset();
        press_mark(false);
        EXPECT_LT(offset(), before) << "press " << i << " on the start's mark";
        EXPECT_EQ(g->active_ix(), 0u) << "no tab is picked";
    }
    EXPECT_EQ(offset(), 0) << "back at the start";
}

TEST_F(View, AnUnknownKindShowsTheNotice) {
    restore(stack(0, {1000}, {tabs({leaf("x", "mystery")})}));
    auto* notice = named(view, "invalid-panel-notice");
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->property("text").toString().toStdString(),
              "The `mystery` panel type is not registered in PanelRegistry.");
}

TEST_F(View, AGroupMakesOnlyTheHeaderItShowsAndItsToggleWorks) {
    // a: one panel, no header; b+c: a tab bar; the bottom dock's group: a
    // title bar carrying the dock's toggle.
    restore(stack(0, {500, 500}, {tabs({leaf("a")}), tabs({leaf("b"), leaf("c")})}));
    area->set_dock(core::DockPlacement::bottom,
                   Dock::create(core::DockPlacement::bottom,
                                DockItem::tabs({test::test_panel("d")}, area), 150, false, area));
    area->recompute_toggle_buttons();
    view->relayout_now();
    auto strip = area->dock(core::DockPlacement::bottom)->panel().as_tabs()->view;
    struct Case {
        std::shared_ptr<TabPanel> group;
        bool tab_bar, title_bar;
    };
    for (const Case& c : {Case{group_at(0), false, false}, Case{group_at(1), true, false},
                          Case{strip, false, true}}) {
        QQuickItem* item = view->group_item(*c.group);
        ASSERT_TRUE(item);
        const std::string label = c.group->panels()[0]->panel_title();
        QQuickItem* bar = named(item, "tab-bar");
        QQuickItem* title = named(item, "title-bar");
        EXPECT_EQ(bar != nullptr, c.tab_bar) << label;
        EXPECT_EQ(title != nullptr, c.title_bar) << label;
        for (QQuickItem* header : {bar, title})
            if (header) {
                EXPECT_TRUE(header->isVisible()) << label;
                EXPECT_GT(header->height(), 0) << label;
            }
    }
    keep(test::grab_window(window), "view-headers-and-toggle");
    QQuickItem* toggle = named(view->group_item(*strip), "toggle-dock:Bottom");
    ASSERT_TRUE(toggle);
    EXPECT_TRUE(toggle->isVisible());
    EXPECT_FALSE(area->dock(core::DockPlacement::bottom)->open());
    QTest::mouseClick(window, Qt::LeftButton, {}, centre(toggle));
    settle();
    EXPECT_TRUE(area->dock(core::DockPlacement::bottom)->open());
}

TEST_F(View, EveryIconTheDockNamesLoads) {
    for (const char* path :
         {"icons/maximize.svg", "icons/minimize.svg", "icons/ellipsis-vertical.svg",
          "icons/panel-left-close.svg", "icons/panel-left.svg", "icons/panel-bottom-open.svg",
          "icons/panel-bottom.svg", "icons/panel-right-close.svg", "icons/panel-right.svg",
          "icons/chevron-down.svg", "icons/resize-corner.svg"})
        EXPECT_FALSE(panel_kit::render_icon(path, Qt::white, {16, 16}).isNull()) << path;
}

TEST_F(View, SeamsAndTheDropZoneShowInTheThemeColours) {
    restore(stack(0, {500, 500}, {tabs({leaf("a"), leaf("b")}), tabs({leaf("c")})}));
    const QImage plain = test::grab_window(window);
    ASSERT_FALSE(plain.isNull());
    const QColor border = panel_kit::theme_of(view)->border();
    EXPECT_EQ(plain.pixelColor(500, 300).rgb(), border.rgb());

    // The drag's pieces come with the first drag.
    EXPECT_FALSE(named(view, "drop-zone"));
    EXPECT_FALSE(named(view, "drag-panel"));

    // Drag tab b over the second group's right half.
    auto& pointer = view->pointer();
    const auto press_at = [&](Point p, std::optional<std::size_t> tab) {
        Hit hit = DockPointer::hit_test(view->frame(), p);
        if (tab) {
            hit.element = Element::tab;
            hit.index = *tab;
        }
        return hit;
    };
    pointer.press(view->frame(), press_at({60, 10}, 1), MouseButton::left, false, {60, 10});
    pointer.move(view->frame(), press_at({900, 300}, {}), {true, false, false}, {900, 300});
    view->relayout_now();  // what the next frame's polish does
    auto* zone = named(view, "drop-zone");
    ASSERT_TRUE(zone && zone->isVisible());
    EXPECT_EQ(in_view(zone), QRectF(750, 0, 250, 600));
    const QImage dragging = test::grab_window(window);
    keep(plain, "view-plain");
    keep(dragging, "view-dragging");
    EXPECT_NE(dragging.pixelColor(875, 300), plain.pixelColor(875, 300));
    EXPECT_EQ(dragging.pixelColor(600, 300), plain.pixelColor(600, 300));
    ASSERT_TRUE(named(view, "drag-panel"));
    EXPECT_TRUE(named(view, "drag-panel")->isVisible());
    pointer.release(view->frame(), press_at({900, 300}, {}), MouseButton::left, {900, 300});
    settle();
    view->relayout_now();
    EXPECT_FALSE(zone->isVisible());
    EXPECT_EQ(root_stack()->stack_panel_children().size(), 3u);
}

// A panel's own border is drawn inside its margin, in the border colour of
// the panel's own colours, only on the sides that have a width; the content
// starts inside it.
TEST_F(View, APanelsOwnBorderIsDrawnInsideItsMarginInItsOwnBorderColour) {
    restore(stack(0, {1000}, {tabs({leaf("a")})}));
    auto a = std::dynamic_pointer_cast<test::TestPanel>(group_at(0)->panels()[0]);
    ASSERT_TRUE(a);
    QQuickItem* host = view->panel_item(a->panel_id());
    ASSERT_TRUE(host);
    const auto at = [&](qreal x, qreal y) {
        const QImage shot = test::grab_window(window);
        const QPointF p = host->mapToScene(QPointF(x, y));
        return shot.pixelColor(p.toPoint()).rgb();
    };
    const QRgb red = QColor("#ff0000").rgb();
    const qreal mid_x = host->width() / 2, mid_y = host->height() / 2;
    core::PanelTheme theme;
    theme.colors = {{"border", "#ff0000"}};
    theme.margin = core::Sides::all(6);
    core::Sides top_only;
    top_only.top = 4;
    theme.border = top_only;
    a->set_theme(theme);
    settle();
    EXPECT_EQ(at(mid_x, 8), red) << "the top border, inside the margin";
    EXPECT_NE(at(mid_x, 3), red) << "the margin";
    EXPECT_NE(at(mid_x, 12), red) << "the content, below the border";
    EXPECT_NE(at(7, mid_y), red) << "no border on the left";
    EXPECT_NE(at(host->width() - 7, mid_y), red) << "nor on the right";

    theme.border = core::Sides::all(2);
    theme.rounding = 8;
    a->set_theme(theme);
    settle();
    EXPECT_EQ(at(7, mid_y), red) << "each side once all are as wide";
    EXPECT_EQ(at(host->width() - 7, mid_y), red);
    EXPECT_EQ(at(mid_x, host->height() - 7), red);
    EXPECT_NE(at(6.5, 6.5), red) << "the corner is rounded off";

    theme.border.reset();
    a->set_theme(theme);
    settle();
    EXPECT_FALSE(named(host, "panel-border"));
    EXPECT_NE(at(mid_x, 7), red);
}

// Each measure a panel leaves unset comes from the frame defaults, and
// follows them when they change; the panel's own measures win over them.
TEST_F(View, APanelTakesTheFrameDefaultsForWhatItLeavesUnset) {
    const core::Frame before = core::frame_defaults();
    struct Restore {
        core::Frame frame;
        ~Restore() {
            core::set_frame_defaults(frame);
            panel_kit::refresh_appearance();
        }
    } restore_frame{before};
    restore(stack(0, {1000}, {tabs({leaf("a")})}));
    auto a = std::dynamic_pointer_cast<test::TestPanel>(group_at(0)->panels()[0]);
    ASSERT_TRUE(a);
    QQuickItem* host = view->panel_item(a->panel_id());
    QQuickItem* content = named(host, "test-panel:a");
    ASSERT_TRUE(host && content);
    const QSizeF cell = host->size();
    const auto inset_of = [&] {
        const QRectF r = content->mapRectToItem(host, QRectF(QPointF(), content->size()));
        return QMarginsF(r.left(), r.top(), cell.width() - r.right(), cell.height() - r.bottom());
    };
    ASSERT_EQ(inset_of(), QMarginsF()) << "no frame yet";

    core::Frame frame;
    frame.margin = core::Sides::all(4);
    frame.padding = core::Sides{1, 2, 3, 5};
    frame.border = core::Sides::all(2);
    frame.rounding = 6;
    core::set_frame_defaults(frame);
    panel_kit::refresh_appearance();  // what setting them sets off in the program
    settle();
    const struct {
        const char* what;
        std::optional<core::Sides> margin, padding;
        QMarginsF inset;
    } cases[] = {
        {"all from the defaults", {}, {}, QMarginsF(4 + 2 + 5, 4 + 2 + 1, 4 + 2 + 2, 4 + 2 + 3)},
        {"its own padding", {}, core::Sides::all(0), QMarginsF(6, 6, 6, 6)},
        {"its own margin", core::Sides{0, 10, 0, 0}, {}, QMarginsF(2 + 5, 2 + 1, 12 + 2, 2 + 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        core::PanelTheme theme;
        theme.margin = c.margin;
        theme.padding = c.padding;
        a->set_theme(theme);
        settle();
        EXPECT_EQ(inset_of(), c.inset);
        EXPECT_TRUE(named(host, "panel-border")) << "the default border is drawn";
    }

    a->set_theme({});
    settle();
    core::set_frame_defaults({});
    panel_kit::refresh_appearance();
    settle();
    EXPECT_EQ(inset_of(), QMarginsF()) << "followed back to none";
    EXPECT_FALSE(named(host, "panel-border"));
}

TEST_F(View, WithNothingBeneathGroundsAreOpaqueAndThoseHiddenUnderOthersAreNotDrawn) {
    design::set_backdrop_all_windows(true);
    design::set_opacity_levels(0.6f, 1.0f);
    panel_kit::refresh_appearance();
    auto* theme = panel_kit::theme_of(window);
    window->setColor(theme->windowGround());
    // A group with a tab bar over its shown panel, and one without a header;
    // the test panels lay opaque grounds of their own.
    restore(stack(0, {500, 500}, {tabs({leaf("a"), leaf("b")}, 1), tabs({leaf("c")})}));
    auto* split = named(view, "stack-panel-group");
    auto* tabbed = qobject_cast<GroupSurface*>(view->group_item(*group_at(0)));
    auto* single = qobject_cast<GroupSurface*>(view->group_item(*group_at(1)));
    auto* shown = qobject_cast<panel_kit::PanelScopeItem*>(
        view->panel_item(group_at(0)->panels()[1]->panel_id()));
    ASSERT_TRUE(split && tabbed && single && shown);
    const QRectF panel = in_view(shown);
    ASSERT_GT(panel.top(), 0);

    // A backdrop may be beneath (the window has not said otherwise): the
    // grounds keep their alpha. Under a panel's opaque ground a group fills
    // only the rest, whatever is beneath.
    EXPECT_NEAR(color_of(split).alphaF(), 0.6, 0.005);
    EXPECT_NEAR(tabbed->color().alphaF(), 0.6, 0.005);
    EXPECT_EQ(tabbed->fill_rect(), QRectF(0, 0, 500, panel.top()));
    EXPECT_TRUE(single->fill_rect().isEmpty());
    const QImage blended = test::grab_window(window);

    theme->setBeneath(false);
    settle();
    // The groups are drawn in the opaque colour the stack blends to, and the
    // split under them is hidden, so not drawn.
    EXPECT_EQ(color_of(split).alpha(), 0);
    const design::Color stack[] = {panel_kit::from_qcolor(theme->bgRoot()),
                                   panel_kit::from_qcolor(theme->bgPanel())};
    const auto flat =
        design::flat_grounds(panel_kit::from_qcolor(theme->windowGround()), stack, false);
    EXPECT_EQ(tabbed->color(), panel_kit::to_qcolor(flat[1]));
    EXPECT_EQ(tabbed->fill_rect(), QRectF(0, 0, 500, panel.top()));
    // The panel's own ground lies on its group's.
    EXPECT_EQ(shown->under(), tabbed->color());
    const QImage flat_image = test::grab_window(window);
    keep(blended, "view-grounds-blended");
    keep(flat_image, "view-grounds-flat");
    // The same picture.
    ASSERT_EQ(flat_image.size(), blended.size());
    int worst = 0;
    for (int y = 0; y < blended.height(); ++y)
        for (int x = 0; x < blended.width(); ++x) {
            const QRgb a = blended.pixel(x, y), b = flat_image.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    EXPECT_LE(worst, 1);

    // A backdrop that starts drawing brings the split and the alpha back.
    theme->setBeneath(true);
    settle();
    EXPECT_NEAR(color_of(split).alphaF(), 0.6, 0.005);
    EXPECT_NEAR(tabbed->color().alphaF(), 0.6, 0.005);
    design::set_opacity_levels(1.0f, 1.0f);
}

TEST_F(View, TheTabBarDrawsItsTabsInTheThemeColours) {
    restore(stack(0, {1000}, {tabs({leaf("alpha"), leaf("beta")}, 1)}));
    QQuickItem* bar = named(view->group_item(*group_at(0)), "tab-bar");
    ASSERT_TRUE(bar);
    QQuickItem* plain = named(bar, "tab-0");
    QQuickItem* chosen = named(bar, "tab-1");
    ASSERT_TRUE(plain && chosen);
    const QImage image = test::grab_window(window);
    keep(image, "view-tab-bar");
    const auto* theme = panel_kit::theme_of(view);
    const auto at = [&](QQuickItem* item, qreal x, qreal y) {
        return image.pixelColor(item->mapToScene(QPointF(x, y)).toPoint()).rgb();
    };
    // The underline's upper row: the lower one lies on the bar's border line.
    const qreal underline = chosen->height() - 2;
    const QRgb ground = bar->property("barColor").value<QColor>().rgb();
    EXPECT_EQ(at(chosen, chosen->width() / 2, underline), theme->accent().rgb());
    EXPECT_EQ(at(chosen, 2, 2), theme->bgPanel().rgb());
    EXPECT_EQ(at(plain, plain->width() / 2, underline), ground);
    EXPECT_EQ(at(plain, 2, 2), ground);
    EXPECT_EQ(at(bar, bar->width() / 2, bar->height() - 1), theme->border().rgb());
    // The group's own ground shows between its bar and its panel, and the
    // group is a focus scope of its own.
    QQuickItem* group = view->group_item(*group_at(0));
    EXPECT_EQ(at(group, group->width() / 2, 34), theme->bgPanel().rgb());
    EXPECT_TRUE(group->isFocusScope());

    // The strip follows its theme: light, the bar and underline change.
    const QRgb dark_ground = ground, dark_accent = theme->accent().rgb();
    design::set_theme_light(true, design::Clock::now());
    ASSERT_TRUE(test::wait_until([] { return !panel_kit::transition_driver_running(); }, 3000));
    const QImage light = test::grab_window(window);
    const auto light_at = [&](QQuickItem* item, qreal x, qreal y) {
        return light.pixelColor(item->mapToScene(QPointF(x, y)).toPoint()).rgb();
    };
    EXPECT_EQ(light_at(chosen, chosen->width() / 2, underline), theme->accent().rgb());
    EXPECT_EQ(light_at(plain, 2, 2), theme->bgHeader().rgb());
    EXPECT_NE(theme->bgHeader().rgb(), dark_ground);
    EXPECT_EQ(light_at(group, group->width() / 2, 34), theme->bgPanel().rgb());
    EXPECT_NE(theme->bgPanel().rgb(),
              image.pixelColor(group->mapToScene({group->width() / 2, 34}).toPoint()).rgb());
    design::set_theme_light(false, design::Clock::now());
    ASSERT_TRUE(test::wait_until([] { return !panel_kit::transition_driver_running(); }, 3000));
    EXPECT_EQ(bar->property("barColor").value<QColor>().rgb(), dark_ground);
    EXPECT_EQ(theme->accent().rgb(), dark_accent);

    // Each label is drawn inside its tab, in its own colour.
    for (QQuickItem* tab : {plain, chosen}) {
        QQuickItem* label = named(tab, "tab-label");
        ASSERT_TRUE(label);
        const QRect r =
            label->mapRectToScene(QRectF(0, 0, label->width(), label->height())).toAlignedRect();
        const QRgb ground = at(tab, 2, 2);
        int inked = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) inked += image.pixel(x, y) != ground;
        EXPECT_GT(inked, 10) << label->property("text").toString().toStdString();
    }
}

TEST_F(View, SeamsDrawTheirLineAndShowTheResizeCursorWhileResizable) {
    restore(
        stack(0, {400, 600},
              {tabs({leaf("a")}), stack(1, {300, 300}, {tabs({leaf("b")}), tabs({leaf("c")})})}));
    QQuickItem* across = named(view, "resizable-handle-0");
    ASSERT_TRUE(across);
    // The inner split's seam: the only other one.
    QQuickItem* down = nullptr;
    for (QQuickItem* child : view->childItems())
        if (child != across && child->isVisible() &&
            child->objectName().startsWith(QStringLiteral("resizable-handle-")))
            down = child;
    ASSERT_TRUE(down);
    const auto* theme = panel_kit::theme_of(view);
    // The pixel in the middle of the seam's line, as the layout placed it.
    const auto line_pixel = [&](const QImage& image, QQuickItem* seam) {
        const QPointF mid = seam->mapToItem(view, QPointF(seam->width() / 2, seam->height() / 2));
        for (const SeamFrame& f : view->frame().seams)
            if (QRectF(f.grab.x, f.grab.y, f.grab.width, f.grab.height).contains(mid))
                return image
                    .pixelColor(view->mapToScene(QPointF(f.line.x + int(f.line.width / 2),
                                                         f.line.y + int(f.line.height / 2)))
                                    .toPoint())
                    .rgb();
        return QRgb{};
    };
    const QImage image = test::grab_window(window);
    for (QQuickItem* seam : {across, down})
        EXPECT_EQ(line_pixel(image, seam), theme->border().rgb());
    EXPECT_EQ(across->cursor().shape(), Qt::SplitHCursor);
    EXPECT_EQ(down->cursor().shape(), Qt::SplitVCursor);
    // The window shows it under the pointer (the outer seam away from the
    // inner one, which crosses it).
    const QPoint on_across =
        across->mapToScene(QPointF(across->width() / 2, across->height() / 4)).toPoint();
    QTest::mouseMove(window, centre(down) + QPoint(100, 0));
    EXPECT_EQ(window->cursor().shape(), Qt::SplitVCursor);
    QTest::mouseMove(window, on_across);
    EXPECT_EQ(window->cursor().shape(), Qt::SplitHCursor);

    // Locked outside design mode: no resize cursor; seams hidden: no line.
    core::set_design_mode(false);
    core::set_resize_lock(true);
    core::set_seams(false);
    settle();
    view->relayout_now();
    const QImage hidden = test::grab_window(window);
    for (QQuickItem* seam : {across, down}) {
        EXPECT_NE(line_pixel(hidden, seam), theme->border().rgb());
        EXPECT_EQ(seam->cursor().shape(), Qt::ArrowCursor);
    }
    // The inner split's ground is the outer one's, drawn once.
    int grounds = 0;
    for (QQuickItem* child : view->childItems())
        if (child->isVisible() && child->objectName() == QStringLiteral("stack-panel-group"))
            ++grounds;
    EXPECT_EQ(grounds, 1);
    core::set_resize_lock(false);
    core::set_design_mode(true);
    core::set_seams(true);
    settle();
    view->relayout_now();
    EXPECT_EQ(across->cursor().shape(), Qt::SplitHCursor);
    EXPECT_EQ(line_pixel(test::grab_window(window), across), theme->border().rgb());
}

// A panel whose view holds no tab stop (a picture, a text, a strip) is
// reached by Tab all the same, once, on the item its focus lands on; one
// that holds a stop of its own is reached there only. Shift+Tab walks the
// same stops back. The group reached shows its focus frame and opens that
// panel's menu on Shift+F10; a panel that comes to hold a stop of its own
// no longer needs one.
TEST_F(View, TabReachesEveryPanelOnceAlsoOneWithoutStopsOfItsOwn) {
    restore(stack(0, {300, 300, 400},
                  {tabs({leaf("list a")}), tabs({leaf("b")}), tabs({leaf("c"), leaf("d")})}));
    const auto panel_of = [&](std::size_t g) {
        return view->panel_item(group_at(g)->active_panel()->panel_id());
    };
    const auto inside = [](QQuickItem* under, QQuickItem* item) {
        return item && (item == under || under->isAncestorOf(item));
    };
    const auto name_of = [](QQuickItem* item) {
        return item ? item->objectName().toStdString() : std::string("(none)");
    };
    // From the list round to it again; what the keys reach, in order.
    const auto walk = [&](Qt::KeyboardModifiers mods) {
        QQuickItem* list = named(panel_of(0), "test-list");
        list->forceActiveFocus(Qt::TabFocusReason);
        std::vector<QQuickItem*> stops{list};
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(window, Qt::Key_Tab, mods);
            QQuickItem* now = window->activeFocusItem();
            if (now == list) break;
            stops.push_back(now);
        }
        return stops;
    };
    const auto check = [&](const std::vector<QQuickItem*>& stops) {
        std::string trail;
        for (QQuickItem* stop : stops) trail += " > " + name_of(stop);
        SCOPED_TRACE(trail);
        ASSERT_LT(stops.size(), 20u) << "Tab came round";
        for (QQuickItem* stop : stops) {
            ASSERT_TRUE(stop);
            EXPECT_TRUE(stop->activeFocusOnTab()) << name_of(stop) << " took the keys unasked";
            EXPECT_EQ(std::count(stops.begin(), stops.end(), stop), 1) << name_of(stop);
        }
        for (std::size_t g = 0; g < 3; ++g)
            EXPECT_EQ(std::count_if(stops.begin(), stops.end(),
                                    [&](QQuickItem* s) { return inside(panel_of(g), s); }),
                      1)
                << "the panel of group " << g;
    };

    const std::vector<QQuickItem*> forth = walk(Qt::NoModifier);
    check(forth);
    std::vector<QQuickItem*> back = walk(Qt::ShiftModifier);
    std::reverse(back.begin() + 1, back.end());
    EXPECT_EQ(back, forth) << "Shift+Tab walks the same stops back";

    // The panel without stops, reached by Tab: its group shows the frame,
    // and Shift+F10 opens that panel's menu.
    const auto at_b = std::find_if(forth.begin(), forth.end(),
                                   [&](QQuickItem* s) { return inside(panel_of(1), s); });
    ASSERT_NE(at_b, forth.end());
    QQuickItem* b_stop = *at_b;
    forth.front()->forceActiveFocus(Qt::TabFocusReason);
    for (auto at = forth.begin(); at != at_b; ++at) QTest::keyClick(window, Qt::Key_Tab);
    ASSERT_EQ(window->activeFocusItem(), b_stop);
    view->relayout_now();
    QQuickItem* frame = named(view->group_item(*group_at(1)), "focus-frame");
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->isVisible());
    QTest::keyClick(window, Qt::Key_F10, Qt::ShiftModifier);
    settle();
    QObject* menu = test::find_named<QObject>(view, "group-menu");
    ASSERT_TRUE(menu && menu->property("visible").toBool());
    auto* model = menu->property("model").value<panel_api::MenuModel*>();
    ASSERT_TRUE(model);
    EXPECT_GE(model->rowOf("test-entry"), 0);
    EXPECT_EQ(
        model->rowCount(),
        static_cast<int>(group_at(1)->popup_menu_for(group_at(1)->active_panel()).ids().size()));
    menu->setProperty("visible", false);
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Now b shows a list: the keys reach b there, and only there.
    std::dynamic_pointer_cast<test::TestPanel>(group_at(1)->active_panel())->set_title("list b");
    settle();
    const std::vector<QQuickItem*> now = walk(Qt::NoModifier);
    check(now);
    EXPECT_TRUE(std::count(now.begin(), now.end(), named(panel_of(1), "test-list")));
}

// A container's child holding no stop of its own is reached by Tab too, and
// draws the focus frame over itself while it holds the keys after a Tab:
// its group's frame alone would not tell which child has them.
TEST_F(View, AChildPanelReachedByTabShowsItsOwnFocusFrame) {
    restore(stack(0, {500, 500}, {tabs({leaf("list a")}), tabs({leaf("b")})}));
    QQuickItem* list =
        named(view->panel_item(group_at(0)->active_panel()->panel_id()), "test-list");
    QQuickItem* outer = view->panel_item(group_at(1)->active_panel()->panel_id());
    ASSERT_TRUE(list && outer);
    // As a container frames its children.
    ViewComponents components;
    std::unique_ptr<PanelHost> inner(make_panel_host(
        test::test_panel("child"), engine->rootContext(), outer, {200, 100}, components));
    settle();
    const auto keys_inside = [&] {
        QQuickItem* focus = window->activeFocusItem();
        return focus && (focus == inner.get() || inner->isAncestorOf(focus));
    };
    const auto frame_shown = [&] {
        QQuickItem* frame = named(inner.get(), "focus-frame");
        return frame && frame->isVisible() && frame->size() == inner->size();
    };

    list->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Tab);
    ASSERT_TRUE(keys_inside()) << "Tab went to " << window->activeFocusItem();
    EXPECT_FALSE(outer->activeFocusOnTab()) << "the container holds a stop: its child";
    EXPECT_TRUE(frame_shown());
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_FALSE(keys_inside());
    EXPECT_FALSE(frame_shown()) << "the frame goes with the keys";
    QTest::keyClick(window, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(keys_inside());
    EXPECT_TRUE(frame_shown());
    // A press clears the Tab-key flag, and the window refreshes.
    set_tab_key_seen(false);
    panel_kit::refresh_appearance();
    EXPECT_FALSE(frame_shown()) << "no frame once the keys came by the pointer";
}

// Shift+F10 and the Menu key open the menu of the panel holding the keys, as
// a right press on it does; other chords with them do not.
TEST_F(View, ShiftF10AndTheMenuKeyOpenThePanelsMenu) {
    restore(stack(0, {1000}, {tabs({leaf("list a"), leaf("b")}, 0)}));
    QQuickItem* panel = view->panel_item(group_at(0)->panels()[0]->panel_id());
    ASSERT_TRUE(panel);
    QQuickItem* list = named(panel, "test-list");
    ASSERT_TRUE(list);
    const auto shown_menu = [&]() -> QObject* {
        QObject* menu = test::find_named<QObject>(view, "group-menu");
        return menu && menu->property("visible").toBool() ? menu : nullptr;
    };
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool opens;
    } cases[] = {{Qt::Key_F10, Qt::ShiftModifier, true},
                 {Qt::Key_Menu, Qt::NoModifier, true},
                 {Qt::Key_F10, Qt::NoModifier, false},
                 {Qt::Key_Menu, Qt::ControlModifier, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.mods);
        list->forceActiveFocus(Qt::TabFocusReason);
        ASSERT_TRUE(list->hasActiveFocus());
        QTest::keyClick(window, c.key, c.mods);
        settle();
        QObject* menu = shown_menu();
        EXPECT_EQ(menu != nullptr, c.opens);
        if (!menu) continue;
        auto* model = menu->property("model").value<panel_api::MenuModel*>();
        ASSERT_TRUE(model);
        std::vector<std::string> ids;
        for (int r = 0; r < model->rowCount(); ++r) {
            const std::string id =
                model->data(model->index(r), panel_api::MenuModel::IdRole).toString().toStdString();
            ids.push_back(id.empty() ? "-" : id);  // a separator row has no id
        }
        EXPECT_EQ(ids, group_at(0)->popup_menu_for(group_at(0)->panels()[0]).ids())
            << "the panel's own menu";
        QPointer<QObject> gone = menu;
        menu->setProperty("visible", false);
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(View, TheMenuButtonOpensTheGroupsMenuByPointerAndByKey) {
    restore(stack(0, {1000}, {tabs({leaf("a"), leaf("b")})}));
    QQuickItem* button = named(named(view->group_item(*group_at(0)), "tab-bar"), "menu");
    ASSERT_TRUE(button && button->isVisible());
    // A dismissed menu goes away: each opening is looked up afresh.
    const auto shown_menu = [&]() -> QObject* {
        QObject* menu = test::find_named<QObject>(view, "group-menu");
        return menu && menu->property("visible").toBool() ? menu : nullptr;
    };
    const auto dismiss = [&](QObject* menu) {
        QPointer<QObject> gone = menu;
        menu->setProperty("visible", false);
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(gone);
    };

    QTest::mouseClick(window, Qt::LeftButton, {}, centre(button));
    settle();
    QObject* menu = shown_menu();
    ASSERT_TRUE(menu);
    const QPointF below = button->mapToItem(view, QPointF(0, button->height()));
    EXPECT_EQ(menu->property("y").toReal(), below.y()) << "it opens under the button";
    auto* frame = menu->property("background").value<QQuickItem*>();
    ASSERT_TRUE(frame);
    const QRectF drawn(frame->mapToScene({0, 0}), frame->size());
    EXPECT_LE(drawn.right(), window->width()) << "and to its left at the window's edge";
    EXPECT_GE(drawn.right(), button->mapToScene({0, 0}).x()) << "still under it";
    dismiss(menu);

    for (const auto key : {Qt::Key_Return, Qt::Key_Space}) {
        button->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, key);
        settle();
        menu = shown_menu();
        ASSERT_TRUE(menu) << key;
        dismiss(menu);
    }
    button->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_X);
    settle();
    EXPECT_FALSE(shown_menu()) << "only the activation keys open it";
}

// The menu acts on its group's panel: when that leaves the tree under the
// open menu (another layout applied, the tab closed elsewhere) the menu goes.
TEST_F(View, AnOpenMenuGoesWithItsGroupOrPanel) {
    const auto shown_menu = [&]() -> QObject* {
        QObject* menu = test::find_named<QObject>(view, "group-menu");
        return menu && menu->property("visible").toBool() ? menu : nullptr;
    };
    const std::function<void()> gone_under_it[] = {
        [&] { restore(stack(1, {600}, {tabs({leaf("other")})})); },
        [&] {
            const PanelPtr first = group_at(0)->panels()[0];
            group_at(0)->remove_panel(first);
        },
    };
    for (std::size_t i = 0; i < std::size(gone_under_it); ++i) {
        SCOPED_TRACE(i);
        restore(stack(0, {1000}, {tabs({leaf("a"), leaf("b")})}));
        QQuickItem* button = named(named(view->group_item(*group_at(0)), "tab-bar"), "menu");
        ASSERT_TRUE(button);
        QTest::mouseClick(window, Qt::LeftButton, {}, centre(button));
        settle();
        QPointer<QObject> menu = shown_menu();
        ASSERT_TRUE(menu);
        gone_under_it[i]();
        settle();
        view->relayout_now();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(menu);
        EXPECT_FALSE(shown_menu());
    }
    // A change that leaves both keeps it open.
    restore(stack(0, {1000}, {tabs({leaf("a"), leaf("b")})}));
    QQuickItem* button = named(named(view->group_item(*group_at(0)), "tab-bar"), "menu");
    ASSERT_TRUE(button);
    QTest::mouseClick(window, Qt::LeftButton, {}, centre(button));
    settle();
    ASSERT_TRUE(shown_menu());
    group_at(0)->add_panel_with_active(test::test_panel("c"), false);
    settle();
    view->relayout_now();
    EXPECT_TRUE(shown_menu());
}

TEST_F(View, TabWalksATabBarsStopsLeftToRight) {
    // The one group carries both docks' toggles, its tabs, zoom and menu.
    restore(stack(0, {1000}, {tabs({leaf("a", "test", false, 0), leaf("b", "test", false, 0)})}));
    for (auto side : {core::DockPlacement::left, core::DockPlacement::right})
        area->set_dock(side, Dock::create(side, DockItem::tabs({test::test_panel("d")}, area), 150,
                                          false, area));
    area->recompute_toggle_buttons();
    view->relayout_now();
    settle();
    QQuickItem* bar = named(view->group_item(*group_at(0)), "tab-bar");
    ASSERT_TRUE(bar);

    std::vector<QQuickItem*> stops;
    std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
        for (QQuickItem* child : item->childItems()) {
            if (child->activeFocusOnTab() && child->isVisible()) stops.push_back(child);
            collect(child);
        }
    };
    collect(bar);
    std::sort(stops.begin(), stops.end(), [](QQuickItem* a, QQuickItem* b) {
        return a->mapToScene({0, 0}).x() < b->mapToScene({0, 0}).x();
    });
    std::vector<std::string> shown;
    for (QQuickItem* stop : stops) shown.push_back(stop->objectName().toStdString());
    ASSERT_EQ(shown, (std::vector<std::string>{"toggle-dock:Left", "tab-0", "tab-1", "zoom-button",
                                               "menu", "toggle-dock:Right"}));

    stops.front()->forceActiveFocus(Qt::TabFocusReason);
    std::vector<std::string> walked{shown.front()};
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QTest::keyClick(window, Qt::Key_Tab);
        QQuickItem* now = window->activeFocusItem();
        walked.push_back(now ? now->objectName().toStdString() : "(none)");
    }
    EXPECT_EQ(walked, shown);
}

TEST_F(View, ARightPressOnATabOpensThePanelsMenuWithTheZoomEntry) {
    restore(stack(0, {1000}, {tabs({leaf("a"), leaf("b")})}));
    QQuickItem* tab = named(view->group_item(*group_at(0)), "tab-0");
    ASSERT_TRUE(tab);
    QTest::mousePress(window, Qt::RightButton, {}, centre(tab));
    QTest::mouseRelease(window, Qt::RightButton, {}, centre(tab));
    settle();
    QObject* menu = test::find_named<QObject>(view, "group-menu");
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->property("visible").toBool());
    auto* model = menu->property("model").value<panel_api::MenuModel*>();
    ASSERT_TRUE(model);
    EXPECT_GE(model->rowOf("test-entry"), 0);
    const int zoom = model->rowOf("dock-zoom-in");
    ASSERT_GE(zoom, 0);
    area->set_last_tab_group(group_at(0));
    model->activate(zoom);
    settle();
    EXPECT_TRUE(group_at(0)->zoomed());
}

TEST_F(View, ARightPressInAnElementWithItsOwnMenuIsLeftToIt) {
    restore(stack(0, {1000}, {tabs({leaf("a")})}));
    QQuickItem* shown = view->panel_item(group_at(0)->active_panel()->panel_id());
    ASSERT_TRUE(shown);
    QQuickItem* own = named(shown, "own-menu-area");
    ASSERT_TRUE(own);
    QTest::mousePress(window, Qt::RightButton, {}, centre(own));
    QTest::mouseRelease(window, Qt::RightButton, {}, centre(own));
    settle();
    EXPECT_EQ(own->property("rightPresses").toInt(), 1);
    QObject* menu = test::find_named<QObject>(view, "group-menu");
    EXPECT_FALSE(menu && menu->property("visible").toBool()) << "the panel menu stays shut";

    // Anywhere else in the panel the right press still opens the panel menu.
    QTest::mousePress(window, Qt::RightButton, {}, centre(shown));
    QTest::mouseRelease(window, Qt::RightButton, {}, centre(shown));
    settle();
    menu = test::find_named<QObject>(view, "group-menu");
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->property("visible").toBool());
    EXPECT_EQ(own->property("rightPresses").toInt(), 1);
}

// An Alt drag on an element that keeps Alt drags is that element's: the
// panel is not carried, and the element sees the moves.
TEST_F(View, AnAltDragInAnElementThatKeepsItIsLeftToIt) {
    restore(stack(0, {500, 500}, {tabs({leaf("a")}), tabs({leaf("c")})}));
    QQuickItem* shown = view->panel_item(group_at(0)->active_panel()->panel_id());
    ASSERT_TRUE(shown);
    QQuickItem* own = named(shown, "own-alt-drag-area");
    ASSERT_TRUE(own);
    const QPoint from = centre(own);
    QTest::mousePress(window, Qt::LeftButton, Qt::AltModifier, from);
    QTest::mouseMove(window, from - QPoint(30, 0));
    QTest::mouseMove(window, from - QPoint(60, 0));
    EXPECT_FALSE(area->middle_drag().has_value()) << "no carry";
    EXPECT_GT(own->property("moves").toInt(), 0);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::AltModifier, from - QPoint(60, 0));
    settle();
    view->relayout_now();
    EXPECT_EQ(test::labels(*group_at(0)), (std::vector<std::string>{"a"}));
    EXPECT_EQ(test::labels(*group_at(1)), (std::vector<std::string>{"c"}));
}

TEST_F(View, TheFocusedGroupTakesTheDockActionsAndShowsItsFrameAfterTab) {
    restore(stack(0, {500, 500}, {tabs({leaf("a"), leaf("b")}), tabs({leaf("c")})}));
    QQuickItem* shown = view->panel_item(group_at(0)->active_panel()->panel_id());
    ASSERT_TRUE(shown);
    shown->forceActiveFocus();
    ASSERT_TRUE(shown->hasActiveFocus());
    register_dock_actions();
    EXPECT_TRUE(panel_kit::dispatch_action(kNextTab, window->activeFocusItem()));
    EXPECT_EQ(group_at(0)->active_ix(), 1u);

    // Made the first time it shows.
    const auto frame = [&] { return named(view->group_item(*group_at(0)), "focus-frame"); };
    view->relayout_now();
    EXPECT_TRUE(!frame() || !frame()->isVisible());
    set_tab_key_seen(true);
    view->relayout_now();
    ASSERT_TRUE(frame());
    EXPECT_TRUE(frame()->isVisible());
    EXPECT_EQ(frame()->size(), named(view->group_item(*group_at(0)), "tab-content")->size());
    set_tab_key_seen(false);
    view->relayout_now();
    EXPECT_FALSE(frame()->isVisible());
}

// The keymap's "Close Panel" row names the application's action: the
// focused group closes its active panel on it, as on its own.
TEST_F(View, TheFocusedGroupClosesItsActivePanelOnEitherCloseAction) {
    restore(stack(0, {500, 500}, {tabs({leaf("a"), leaf("b"), leaf("c")}), tabs({leaf("d")})}));
    register_dock_actions();
    // The application registers its actions with the kit, as here.
    panel_kit::register_action({std::string(kClosePanelAction), ""});
    for (std::string_view action : {kClosePanelAction, kClosePanel}) {
        SCOPED_TRACE(std::string(action));
        const std::size_t before = group_at(0)->panels().size();
        // The panel that became active on the last close gets its item here.
        view->relayout_now();
        QQuickItem* shown = view->panel_item(group_at(0)->active_panel()->panel_id());
        ASSERT_TRUE(shown);
        shown->forceActiveFocus();
        ASSERT_TRUE(shown->hasActiveFocus());
        EXPECT_TRUE(panel_kit::dispatch_action(action, window->activeFocusItem()));
        settle();
        EXPECT_EQ(group_at(0)->panels().size(), before - 1);
        EXPECT_EQ(group_at(1)->panels().size(), 1u) << "only the focused group";
    }
}

TEST_F(View, TilesDrawTheirFramesWithTheCornerHandle) {
    core::dock::PanelState center{
        "Tiles",
        {tabs({leaf("t1")}), tabs({leaf("t2"), leaf("t3")})},
        core::dock::TilesInfo{{{{{40, 40}, {360, 260}}, 0}, {{{300, 200}, {420, 300}}, 1}}}};
    ASSERT_TRUE(restore_dock_center(
        *area, core::to_pretty(core::dock::DockAreaState{1, center, {}, {}, {}}).value()));
    settle();
    view->relayout_now();
    QQuickItem* canvas = named(view, "tiles");
    ASSERT_TRUE(canvas && canvas->isVisible());
    std::vector<QQuickItem*> tiles;
    for (QQuickItem* child : view->childItems())
        if (child->objectName() == "tile" && child->isVisible()) tiles.push_back(child);
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(in_view(tiles[1]), QRectF(300, 200, 421, 301));
    QQuickItem* corner = named(tiles[1], "corner-resize-handle");
    ASSERT_TRUE(corner && corner->isVisible());
    const QImage image = test::grab_window(window);
    keep(image, "view-tiles");
    // The second tile lies over the first where they overlap.
    const QPointF inside = in_view(tiles[1]).center();
    EXPECT_EQ(image.pixelColor(inside.toPoint()),
              image.pixelColor(QPoint(int(inside.x()), int(inside.y()) + 20)));
}

// Tiles at these bounds on the 1000×600 canvas, as the view restores them.
struct CanvasCase {
    const char* name;
    std::vector<core::dock::TileMeta> metas;
    std::optional<TileScrollbars> setting;
    bool vertical, horizontal;  // the bars expected
};

TEST_F(View, TilesCanvasShowsScrollBarsWhereTheContentOutgrowsIt) {
    const core::dock::TileMeta left{{{0, 0}, {800, 500}}, 0}, far{{{900, 700}, {800, 500}}, 1},
        wide{{{0, 0}, {1700, 500}}, 0}, tall{{{0, 0}, {800, 1200}}, 0};
    const std::vector<CanvasCase> cases{
        {"both", {left, far}, std::nullopt, true, true},
        {"across only", {wide}, std::nullopt, false, true},
        {"down only", {tall}, std::nullopt, true, false},
        {"fits", {left}, std::nullopt, false, false},
        {"set to hide", {left, far}, TileScrollbars::hidden, false, false},
        {"set to auto-hide", {left, far}, TileScrollbars::auto_hide, true, true},
    };
    for (const CanvasCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<core::dock::PanelState> groups;
        for (std::size_t i = 0; i < c.metas.size(); ++i)
            groups.push_back(tabs({leaf("t" + std::to_string(i))}));
        restore({"Tiles", groups, core::dock::TilesInfo{c.metas}});
        auto tiles = std::dynamic_pointer_cast<Tiles>(area->center().view());
        ASSERT_TRUE(tiles);
        tiles->set_scrollbars(c.setting);
        view->relayout_now();
        const Point content = tile_content_size(tiles->tiles());

        QQuickItem* down = named(view, "tiles-vertical-scrollbar");
        QQuickItem* across = named(view, "tiles-horizontal-scrollbar");
        ASSERT_EQ(down && down->isVisible(), c.vertical);
        ASSERT_EQ(across && across->isVisible(), c.horizontal);
        // Along the right and bottom edges, clear of each other's corner; the
        // handle as long as the canvas's share of the content.
        const qreal corner = c.vertical && c.horizontal ? 10 : 0;
        if (c.vertical) {
            EXPECT_EQ(in_view(down), QRectF(990, 0, 10, 600 - corner));
            QQuickItem* handle = named(down, "handle");
            const qreal length = (600 - corner - 4) * 600 / content.y;
            EXPECT_EQ(in_view(handle).topLeft(), QPointF(992, 2));
            EXPECT_NEAR(handle->height(), length, 0.01);
            EXPECT_EQ(handle->width(), 6);
        }
        if (c.horizontal) {
            EXPECT_EQ(in_view(across), QRectF(0, 590, 1000 - corner, 10));
            QQuickItem* handle = named(across, "handle");
            EXPECT_EQ(in_view(handle).topLeft(), QPointF(2, 592));
            EXPECT_NEAR(handle->width(), (1000 - corner - 4) * 1000 / content.x, 0.01);
        }
        // Shown steadily unless set to hide while idle (then it fades out).
        for (QQuickItem* bar : {down, across}) {
            if (!bar || !bar->isVisible()) continue;
            EXPECT_EQ(bar->property("active").toBool(), !c.setting.has_value());
            if (!c.setting) {
                EXPECT_GT(named(bar, "handle")->opacity(), 0);
            }
        }
    }
}

TEST_F(View, DraggingTheCanvasBarScrollsTheTiles) {
    // The first tile reaches under the bar: the bar, not the tile, takes the press.
    restore({"Tiles",
             {tabs({leaf("t1")}), tabs({leaf("t2")})},
             core::dock::TilesInfo{{{{{0, 0}, {1000, 500}}, 0}, {{{900, 700}, {800, 500}}, 1}}}});
    auto tiles = std::dynamic_pointer_cast<Tiles>(area->center().view());
    ASSERT_TRUE(tiles);
    QQuickItem* bar = named(view, "tiles-vertical-scrollbar");
    ASSERT_TRUE(bar && bar->isVisible());
    QQuickItem* handle = named(bar, "handle");
    const std::uint64_t first = tiles->tiles()[0].id;
    const QPoint grip = centre(handle);
    QTest::mousePress(window, Qt::LeftButton, {}, grip);
    QTest::mouseMove(window, grip + QPoint(0, 50));
    QTest::mouseMove(window, grip + QPoint(0, 100));
    QTest::mouseRelease(window, Qt::LeftButton, {}, grip + QPoint(0, 100));
    settle();
    view->relayout_now();
    // 100 px along a 586 px track over 1200 px of content.
    const float scrolled = 100.0f * 1200 / 586;
    EXPECT_NEAR(tiles->scroll().y, scrolled, 0.01);
    EXPECT_EQ(tiles->scroll().x, 0);
    EXPECT_EQ(tiles->tiles()[0].bounds, (Rect{0, 0, 1000, 500})) << "the tile was not resized";
    EXPECT_EQ(tiles->tiles()[0].id, first) << "nor raised";
    EXPECT_TRUE(tiles->history().changes().empty());
    EXPECT_NEAR(view->frame().tiles[0].frame.y, -scrolled, 0.01);
    EXPECT_NEAR(in_view(handle).y(), 102, 0.01) << "the handle follows the scroll";

    // A press past the handle's end brings its middle there; the scroll stops
    // at the content's end.
    QTest::mouseClick(window, Qt::LeftButton, {}, bar->mapToScene({5, 588}).toPoint());
    settle();
    view->relayout_now();
    EXPECT_EQ(tiles->scroll().y, 600);
    EXPECT_NEAR(in_view(handle).y() + handle->height(), 588, 0.01);
}

}  // namespace
}  // namespace zyv::dock
