// The container views on the offscreen platform, by objectName: children
// drawn in their places with items made once and moved (never made again)
// when places swap or slides glide; the placeholder and the design-mode
// buttons; the drawer handle opening its drawer; Tab toggling the overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <QDir>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

#include "core/store/live_settings.h"
#include "design/state/design_state.h"
#include "dock/tree/dock_area.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_api/test_panel.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/theme/appearance.h"
#include "panel_kit/theme/theme.h"
#include "panels/composite/composite_child_item.h"
#include "panels/composite/host_registry.h"
#include "panels/container_probe.h"
#include "panels/drawer/drawer_panel.h"
#include "panels/group/group_panel.h"
#include "panels/overlay/overlay_panel.h"
#include "panels/panels.h"
#include "panels/slide/slide_panel.h"

namespace zyv::panels {
namespace {

using composite::ContainerEnv;
using composite::PanelPtr;

PanelPtr titled(const std::string& title) {
    auto p = std::make_shared<panel_api::testing::TestPanel>(panel_api::PanelContext{});
    p->title = title;
    return p;
}

// A child whose smallest size can be edited, as a typed minimum width edits
// a panel's chrome.
class SizedPanel final : public panel_api::PanelView {
public:
    std::string panel_name() const override { return "sized panel"; }
    QUrl view_source() const override { return panel_api::testing::test_panel_view(); }
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId) override { return menu; }
    panel_api::PanelSize min_size() const override { return min; }
    panel_api::PanelSize min{40, 40};
};

class ContainersQml : public ::testing::Test {
protected:
    void SetUp() override {
        core::set_design_mode(false);
        // The host entry of a child's menu is the application's, as at start-up.
        if (!panel_api::app_callbacks_installed()) {
            panel_api::AppCallbacks table;
            table.host_settings_entry = [](panel_api::Menu menu, panel_api::EntityId child) {
                return composite::composite_host_settings_entry(std::move(menu), child);
            };
            panel_api::install_app_callbacks(std::move(table));
        }
    }
    void TearDown() override { core::set_design_mode(false); }
    QQuickItem* show(const QByteArray& type, panel_api::PanelView* panel, int w = 600,
                     int h = 400) {
        engine = std::make_unique<QQmlEngine>();
        panels::install_panels(*engine);
        panel_api::install_panel_windows(*engine);
        QString errors;
        root = test::create_qml(
            *engine,
            "import QtQuick\nimport Zyv.Kit\nimport Zyv.Panels\nWindow {\n width: " +
                QByteArray::number(w) + "; height: " + QByteArray::number(h) +
                "\n property alias panel: view.panel\n " + type +
                " { id: view; anchors.fill: parent }\n}",
            &errors);
        EXPECT_TRUE(root) << errors.toStdString();
        if (!root) return nullptr;
        QQmlEngine::setObjectOwnership(panel, QQmlEngine::CppOwnership);
        root->setProperty("panel", QVariant::fromValue<QObject*>(panel));
        window = qobject_cast<QQuickWindow*>(root.get());
        window->show();
        EXPECT_TRUE(test::wait_until([&] { return window->isExposed(); }, 3000));
        settle();
        return window->contentItem();
    }
    void settle() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(10);
        }
    }
    // Kept under the build folder for a look by eye.
    void screenshot(const char* name) {
        QDir().mkpath(QStringLiteral(ZYV_BINARY_DIR "/screenshots"));
        const QImage image = window->grabWindow();
        EXPECT_FALSE(image.isNull());
        image.save(QStringLiteral(ZYV_BINARY_DIR "/screenshots/") + QLatin1String(name));
    }
    template <class T = QQuickItem>
    T* named(const QString& name) {
        return test::find_named<T>(root.get(), name);
    }
    // The title text drawn inside `place`, or "" when it draws no child.
    QString drawn_title(QQuickItem* place) {
        auto* text = test::find_named<QQuickItem>(place, "test-panel-title");
        return text && text->isVisible() ? text->property("text").toString() : QString();
    }

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
};

TEST_F(ContainersQml, GroupDrawsItsSlotsAndSwapsMoveTheSameItems) {
    auto a = titled("Alpha"), b = titled("Beta");
    group::GroupConfig config;
    config.dividers = {0.25f};
    auto g =
        std::make_shared<group::GroupPanel>(config, ContainerEnv{}, std::vector<PanelPtr>{a, b});
    ASSERT_TRUE(show("GroupPanel", g.get()));
    auto* left = named<composite::CompositeChildItem>("group-child-0");
    auto* right = named<composite::CompositeChildItem>("group-child-1");
    ASSERT_TRUE(left && right);
    EXPECT_EQ(drawn_title(left), "Alpha");
    EXPECT_EQ(drawn_title(right), "Beta");
    EXPECT_NEAR(named("group-slot-box-0")->width(), (600 - 5) * 0.25, 1);
    QQuickItem* alpha_item = left->child_item();
    ASSERT_TRUE(alpha_item);
    EXPECT_EQ(g->child_items().items_made(), 2u);

    g->swap_first_slots();
    settle();
    EXPECT_EQ(drawn_title(left), "Beta");
    EXPECT_EQ(drawn_title(right), "Alpha");
    EXPECT_EQ(right->child_item(), alpha_item);  // moved, not made again
    EXPECT_EQ(g->child_items().items_made(), 2u);

    // A right press the child leaves alone opens its menu.
    QTest::mouseClick(window, Qt::RightButton, {}, right->mapToScene({40, 40}).toPoint());
    settle();
    ASSERT_TRUE(g->menus()->menu());
    EXPECT_TRUE(g->menus()->menu()->find("composite-host-settings"));
    g->menus()->close();

    // Cleared: the placeholder shows, without Add Panel outside design mode.
    g->clear_slot(0);
    settle();
    EXPECT_FALSE(left->filled());
    EXPECT_FALSE(named("group-add-0")->isVisible());
    core::set_design_mode(true);
    g->refreshFlags();
    settle();
    EXPECT_TRUE(named("group-add-0")->isVisible());
    EXPECT_TRUE(named("composite-parent")->isVisible());
    EXPECT_TRUE(named("group-slot-1")->isVisible());
    EXPECT_FALSE(named("group-drop-0")->isVisible());  // two slots: no remove button
    g->add_group_slot();
    settle();
    EXPECT_TRUE(named("group-drop-0")->isVisible());
    EXPECT_TRUE(named("group-drop-2")->isVisible());
    screenshot("containers-group-design.png");

    // The host badge opens the group's own menu.
    auto* badge = named("composite-parent");
    QTest::mouseClick(window, Qt::LeftButton, {}, badge->mapToScene({5, 5}).toPoint());
    settle();
    ASSERT_TRUE(g->menus()->menu());
    EXPECT_EQ(g->menus()->menu()->ids()[0], "group-panel-split-stacked");
}

// A child's edit reaches the dock area through the tab group the group sits
// in, not the group: an edited smallest size (a minimum width typed in the
// child's settings) still lays the group's places out again at once, with
// no divider drag.
TEST_F(ContainersQml, AChildsEditedMinimumTakesEffectWithoutADrag) {
    auto area = dock::DockArea::create("zyv", 1);
    auto sized = std::make_shared<SizedPanel>();
    group::GroupConfig config;
    config.dividers = {0.25f};
    ContainerEnv env;
    env.area = area;
    auto g = std::make_shared<group::GroupPanel>(config, env,
                                                 std::vector<PanelPtr>{sized, titled("Beta")});
    ASSERT_TRUE(show("GroupPanel", g.get()));
    auto* box = named("group-slot-box-0");
    ASSERT_TRUE(box);
    ASSERT_NEAR(box->width(), (600 - 5) * 0.25, 1);
    sized->min = {400, 40};
    area->note_panel_edited();  // what the tab group does with a child's edit
    EXPECT_TRUE(test::wait_until([&] { return std::abs(box->width() - 400) < 1; })) << box->width();
}

// Switching the split lays the same slots out along the other axis, in
// both directions and with three slots too; the grid never holds more
// cells than it has places for (the engine would warn, failing the test).
TEST_F(ContainersQml, SwitchingTheSplitStacksTheSlotsAndBack) {
    auto a = titled("Alpha"), b = titled("Beta");
    auto g = std::make_shared<group::GroupPanel>(group::GroupConfig{}, ContainerEnv{},
                                                 std::vector<PanelPtr>{a, b});
    ASSERT_TRUE(show("GroupPanel", g.get()));
    const auto placed = [&](QQuickItem* box) { return box->mapToScene(QPointF(0, 0)); };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // A slot more makes the cells again; the second still starts halfway.
        auto* first = named("group-slot-box-0");
        auto* second = named("group-slot-box-1");
        ASSERT_TRUE(first && second);
        const qreal across = (600 - 5 * (round + 1)) / 2.0;
        const qreal down = (400 - 5 * (round + 1)) / 2.0;
        g->toggle_group_stacked();
        settle();
        EXPECT_EQ(placed(first), QPointF(0, 0));
        EXPECT_NEAR(placed(second).y(), down + 5, 0.5) << "stacked";
        EXPECT_EQ(placed(second).x(), 0);
        EXPECT_EQ(first->width(), 600);
        g->toggle_group_stacked();
        settle();
        EXPECT_NEAR(placed(second).x(), across + 5, 0.5) << "side by side";
        EXPECT_EQ(placed(second).y(), 0);
        EXPECT_EQ(first->height(), 400);
        g->add_group_slot();
        settle();
    }
    EXPECT_EQ(g->slot_count(), 4);
}

// An empty place shows no child to offer a menu: a right press there opens
// the container's own menu, as its host badge does, with or without design
// mode. A filled child's menu carries the container's menu as a submenu.
TEST_F(ContainersQml, ARightPressOnAnEmptyPlaceOpensTheContainersMenu) {
    const struct {
        const char* type;
        std::function<std::shared_ptr<panel_api::PanelView>()> make;
        const char* first;
    } cases[] = {
        {"GroupPanel",
         [] {
             return std::make_shared<group::GroupPanel>(group::GroupConfig{}, ContainerEnv{},
                                                        std::vector<PanelPtr>{});
         },
         "group-panel-split-stacked"},
        {"DrawerPanel",
         [] {
             return std::make_shared<drawer::DrawerPanel>(drawer::DrawerConfig{}, ContainerEnv{},
                                                          std::vector<PanelPtr>{});
         },
         "drawer-pin-open"},
        {"OverlayPanel",
         [] {
             return std::make_shared<overlay::OverlayPanel>(
                 overlay::OverlayConfig{}, ContainerEnv{}, std::vector<PanelPtr>{});
         },
         "overlay-toggle"},
        {"SlidePanel",
         [] {
             return std::make_shared<slide::SlidePanel>(slide::SlideConfig{}, ContainerEnv{},
                                                        std::vector<PanelPtr>{});
         },
         "slide-previous"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto container = c.make();
        ASSERT_TRUE(show(c.type, container.get()));
        QTest::mouseClick(window, Qt::RightButton, {}, QPoint(150, 200));
        settle();
        auto* shown =
            qobject_cast<composite::MenuSlot*>(container->property("menus").value<QObject*>());
        ASSERT_TRUE(shown && shown->menu());
        EXPECT_EQ(shown->menu()->ids().front(), c.first);
        EXPECT_TRUE(shown->menu()->find("panel-settings"));
        shown->close();
    }

    auto a = titled("Alpha");
    auto g = std::make_shared<group::GroupPanel>(group::GroupConfig{}, ContainerEnv{},
                                                 std::vector<PanelPtr>{a});
    ASSERT_TRUE(show("GroupPanel", g.get()));
    QTest::mouseClick(window, Qt::RightButton, {}, QPoint(150, 200));  // on Alpha
    settle();
    ASSERT_TRUE(g->menus()->menu());
    const auto* own = g->menus()->menu()->find("composite-host-menu");
    ASSERT_TRUE(own) << "the child's menu offers the group's";
    EXPECT_EQ(own->label, "Group");
    ASSERT_FALSE(own->submenu.empty());
    EXPECT_EQ(own->submenu.front().id, "group-panel-split-stacked");
    g->menus()->close();
}

// In design mode the host badge sits in a band of its own above the
// children, as the slide's does: it covers no child's top (a table's "#"
// header, a track's title).
TEST_F(ContainersQml, TheHostBadgeCoversNoChildInDesignMode) {
    core::set_design_mode(true);
    const struct {
        const char* type;
        std::function<std::shared_ptr<panel_api::PanelView>()> make;
        const char* child;
    } cases[] = {
        {"GroupPanel",
         [] {
             return std::make_shared<group::GroupPanel>(
                 group::GroupConfig{}, ContainerEnv{},
                 std::vector<PanelPtr>{titled("A"), titled("B")});
         },
         "group-child-0"},
        {"DrawerPanel",
         [] {
             return std::make_shared<drawer::DrawerPanel>(
                 drawer::DrawerConfig{}, ContainerEnv{},
                 std::vector<PanelPtr>{titled("A"), titled("B")});
         },
         "drawer-child-0"},
        {"OverlayPanel",
         [] {
             return std::make_shared<overlay::OverlayPanel>(
                 overlay::OverlayConfig{}, ContainerEnv{},
                 std::vector<PanelPtr>{titled("A"), titled("B")});
         },
         "overlay-child-0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto container = c.make();
        ASSERT_TRUE(show(c.type, container.get()));
        QMetaObject::invokeMethod(container.get(), "refreshFlags");
        settle();
        QQuickItem* badge = named("composite-parent");
        QQuickItem* child = named(c.child);
        ASSERT_TRUE(badge && child);
        ASSERT_TRUE(badge->isVisible());
        EXPECT_EQ(drawn_title(child), "A");
        const QRectF b = badge->mapRectToScene(QRectF(0, 0, badge->width(), badge->height()));
        const QRectF shown = child->mapRectToScene(QRectF(0, 0, child->width(), child->height()));
        EXPECT_LE(b.bottom(), shown.top());
        // Down to the bottom, or to the drawer's handle there.
        EXPECT_GE(shown.bottom(), 400 - 18 - 0.5) << "the child still reaches the bottom";
    }
    // A strip 100 px high keeps its height for its children.
    auto strip = cases[0].make();
    ASSERT_TRUE(show(cases[0].type, strip.get(), 600, 100));
    QMetaObject::invokeMethod(strip.get(), "refreshFlags");
    settle();
    QQuickItem* child = named(cases[0].child);
    ASSERT_TRUE(child);
    EXPECT_EQ(child->mapToScene(QPointF(0, 0)).y(), 0);
    EXPECT_EQ(child->height(), 100);
}

// The dots of the slides not shown stand out from the strip in both themes
// (the control ground alone is all but the panel's in the light one).
TEST_F(ContainersQml, EveryPageDotShowsAgainstItsStripInBothThemes) {
    const auto contrast = test::contrast_ratio;
    // Each slide outlives its window, which reads it until it goes, and the
    // theme goes back while the last window still has its slide.
    std::vector<std::shared_ptr<slide::SlidePanel>> kept;
    const auto set_light = [](bool light) {
        design::set_theme_light(light, design::Clock::now());
        EXPECT_TRUE(test::wait_until([] { return !panel_kit::transition_driver_running(); }, 3000));
    };
    struct Restore {
        std::function<void(bool)> set;
        ~Restore() { set(false); }
    } restore{set_light};
    for (const bool light : {false, true}) {
        SCOPED_TRACE(light ? "light" : "dark");
        set_light(light);
        auto s = std::make_shared<slide::SlidePanel>(
            slide::SlideConfig{}, ContainerEnv{},
            std::vector<PanelPtr>{titled("One"), titled("Two"), titled("Three")});
        kept.push_back(s);
        ASSERT_TRUE(show("SlidePanel", s.get()));
        auto* ground = named("slide-panel");
        auto* dot = named("slide-dot-1");
        ASSERT_TRUE(ground && dot && dot->isVisible());
        const QColor under = ground->property("color").value<QColor>();
        const QColor fill = dot->property("color").value<QColor>();
        const QColor ring =
            dot->property("border").value<QObject*>()->property("color").value<QColor>();
        const int ring_width = dot->property("border").value<QObject*>()->property("width").toInt();
        const double seen =
            std::max(contrast(fill, under), ring_width > 0 ? contrast(ring, under) : 1.0);
        // A mark that is no text, read at 3 to 1.
        EXPECT_GE(seen, 3.0) << fill.name().toStdString() << " ringed " << ring.name().toStdString()
                             << " on " << under.name().toStdString();
    }
}

// In design mode the group's own button and each slot's menu button stand
// in strips of their own: no child's content lies under them, side by side
// or stacked.
TEST_F(ContainersQml, TheGroupsCornerButtonsCoverNoChild) {
    std::vector<std::shared_ptr<group::GroupPanel>> groups;
    core::set_design_mode(true);
    for (const bool stacked : {false, true}) {
        SCOPED_TRACE(stacked);
        group::GroupConfig config;
        config.stacked = stacked;
        root.reset();  // the view of the group before goes before that group
        groups.push_back(std::make_shared<group::GroupPanel>(
            config, ContainerEnv{}, std::vector<PanelPtr>{titled("A"), titled("B")}));
        ASSERT_TRUE(show("GroupPanel", groups.back().get()));
        const auto box = [&](QQuickItem* item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        const QRectF corner = box(named("composite-parent"));
        ASSERT_TRUE(named("composite-parent")->isVisible());
        for (const char* child : {"group-child-0", "group-child-1"}) {
            const QRectF area = box(named(child));
            EXPECT_FALSE(area.intersects(corner)) << child;
        }
        for (const char* menu : {"group-slot-0", "group-slot-1"}) {
            const QRectF button = box(named(menu));
            for (const char* child : {"group-child-0", "group-child-1"})
                EXPECT_FALSE(box(named(child)).intersects(button)) << menu << " over " << child;
        }
    }
    root.reset();
}

TEST_F(ContainersQml, TabReadsEachContainersCornerButtonsLeftToRight) {
    core::set_design_mode(true);
    const auto children = [] { return std::vector<PanelPtr>{titled("One"), titled("Two")}; };
    struct Case {
        const char* type;
        std::function<std::shared_ptr<panel_api::PanelView>()> make;
    };
    const Case cases[] = {
        {"GroupPanel",
         [&] {
             return std::make_shared<group::GroupPanel>(group::GroupConfig{}, ContainerEnv{},
                                                        children());
         }},
        {"OverlayPanel",
         [&] {
             return std::make_shared<overlay::OverlayPanel>(overlay::OverlayConfig{},
                                                            ContainerEnv{}, children());
         }},
        {"SlidePanel",
         [&] {
             return std::make_shared<slide::SlidePanel>(slide::SlideConfig{}, ContainerEnv{},
                                                        children());
         }},
        {"DrawerPanel",
         [&] {
             return std::make_shared<drawer::DrawerPanel>(drawer::DrawerConfig{}, ContainerEnv{},
                                                          children());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto panel = c.make();
        ASSERT_TRUE(show(c.type, panel.get()));
        QMetaObject::invokeMethod(panel.get(), "refreshFlags");
        settle();
        // The buttons along the container's top edge, as they read: in its
        // band, and those at the top of its first children, just below.
        std::vector<QQuickItem*> corners;
        std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
            for (QQuickItem* child : item->childItems()) {
                if (child->activeFocusOnTab() && child->isVisible() &&
                    child->mapToScene({0, 0}).y() < 40)
                    corners.push_back(child);
                collect(child);
            }
        };
        collect(window->contentItem());
        std::sort(corners.begin(), corners.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene({0, 0}).x() < b->mapToScene({0, 0}).x();
        });
        ASSERT_GE(corners.size(), 2u);
        EXPECT_EQ(corners.front()->objectName(), "composite-parent");

        // Tab from the last stop wraps to the first, then walks them all.
        QQuickItem* last = window->contentItem()->nextItemInFocusChain(false);
        ASSERT_TRUE(last);
        last->forceActiveFocus(Qt::TabFocusReason);
        std::vector<QQuickItem*> walked;
        for (int i = 0; i < 50; ++i) {
            QTest::keyClick(window, Qt::Key_Tab);
            QQuickItem* now = window->activeFocusItem();
            if (std::find(corners.begin(), corners.end(), now) != corners.end())
                walked.push_back(now);
            if (now == last) break;
        }
        std::vector<std::string> want, got;
        for (QQuickItem* item : corners) want.push_back(item->objectName().toStdString());
        for (QQuickItem* item : walked) got.push_back(item->objectName().toStdString());
        EXPECT_EQ(got, want);
    }
}

TEST_F(ContainersQml, SlideDrawsTwoPagesMidwayAndItsDotsNavigate) {
    testing::ManualClock time;
    ContainerEnv env;
    env.clock = time.clock();
    auto s = std::make_shared<slide::SlidePanel>(
        slide::SlideConfig{}, env,
        std::vector<PanelPtr>{titled("One"), titled("Two"), titled("Three")});
    ASSERT_TRUE(show("SlidePanel", s.get()));
    EXPECT_EQ(drawn_title(named("slide-page-0")), "One");
    EXPECT_FALSE(named("slide-page-1")->isVisible());
    EXPECT_FALSE(named("slide-prev")->isVisible());
    EXPECT_TRUE(named("slide-next")->isVisible());
    EXPECT_TRUE(named("slide-dots")->isVisible());

    auto* dot = named("slide-dot-1");
    ASSERT_TRUE(dot);
    QTest::mousePress(window, Qt::LeftButton, {}, dot->mapToScene({4, 4}).toPoint());
    QTest::mouseRelease(window, Qt::LeftButton, {}, dot->mapToScene({4, 4}).toPoint());
    EXPECT_EQ(s->active(), 1u);
    time.advance(0.175);
    s->tick();
    settle();
    EXPECT_EQ(drawn_title(named("slide-page-0")), "One");
    EXPECT_EQ(drawn_title(named("slide-page-1")), "Two");
    EXPECT_NEAR(named("slide-page-0")->x(), -300, 1);
    EXPECT_NEAR(named("slide-page-1")->x(), 300, 1);
    screenshot("containers-slide-midway.png");
    const std::size_t made = s->child_items().items_made();
    time.advance(1);
    s->tick();
    settle();
    EXPECT_EQ(drawn_title(named("slide-page-0")), "Two");
    EXPECT_FALSE(named("slide-page-1")->isVisible());
    EXPECT_EQ(s->child_items().items_made(), made);
    EXPECT_TRUE(named("slide-prev")->isVisible());
    EXPECT_TRUE(named("slide-dot-1")->property("color").value<QColor>() !=
                named("slide-dot-0")->property("color").value<QColor>());

    // One notch of a mouse wheel down over the dots (three lines) is the next slide.
    const QPointF over = named("slide-dots")->mapToScene({2, 2});
    QWheelEvent notch(over, over, {}, QPoint(0, -120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &notch);
    EXPECT_EQ(s->active(), 2u);

    // An empty slide shows the placeholder only.
    auto empty = std::make_shared<slide::SlidePanel>(slide::SlideConfig{}, ContainerEnv{},
                                                     std::vector<PanelPtr>{});
    ASSERT_TRUE(show("SlidePanel", empty.get()));
    EXPECT_FALSE(named("slide-dots")->isVisible());
    EXPECT_FALSE(named("slide-add-first")->isVisible());
}

// In design mode the slide's corner buttons keep to a band above the shown
// slide: a library page's column header starts below them.
TEST_F(ContainersQml, TheSlidesCornerButtonsStayAboveTheShownSlide) {
    core::set_design_mode(true);
    auto s = std::make_shared<slide::SlidePanel>(slide::SlideConfig{}, ContainerEnv{},
                                                 std::vector<PanelPtr>{titled("One")});
    ASSERT_TRUE(show("SlidePanel", s.get()));
    QMetaObject::invokeMethod(s.get(), "refreshFlags");
    settle();
    QQuickItem* page = named("slide-page-0");
    ASSERT_TRUE(page);
    EXPECT_EQ(drawn_title(page), "One");
    const QRectF shown = page->mapRectToScene(QRectF(0, 0, page->width(), page->height()));
    EXPECT_NEAR(shown.bottom(), 400, 0.5) << "the slide still reaches the bottom";
    for (const char* corner : {"composite-parent", "slide-add", "slide-slot-0"}) {
        SCOPED_TRACE(corner);
        QQuickItem* button = named(corner);
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->isVisible());
        EXPECT_LE(button->mapRectToScene(QRectF(0, 0, button->width(), button->height())).bottom(),
                  shown.top());
    }

    // Out of design mode the slide fills the panel again.
    core::set_design_mode(false);
    QMetaObject::invokeMethod(s.get(), "refreshFlags");
    settle();
    EXPECT_FALSE(named("slide-add")->isVisible());
    EXPECT_EQ(page->mapToScene({0, 0}).y(), 0);
}

// An empty slide in design mode offers its placeholder's Add Panel and the
// host button, not the toolbar of a slide that has something to show.
TEST_F(ContainersQml, AnEmptySlideInDesignModeShowsNoToolbar) {
    core::set_design_mode(true);
    auto s = std::make_shared<slide::SlidePanel>(slide::SlideConfig{}, ContainerEnv{},
                                                 std::vector<PanelPtr>{});
    ASSERT_TRUE(show("SlidePanel", s.get()));
    QMetaObject::invokeMethod(s.get(), "refreshFlags");
    settle();
    for (const auto& [name, shown] :
         {std::pair{"slide-add-first", true}, std::pair{"composite-parent", true},
          std::pair{"slide-add", false}}) {
        QQuickItem* item = named(name);
        ASSERT_TRUE(item) << name;
        EXPECT_EQ(item->isVisible(), shown) << name;
    }
    core::set_design_mode(false);
}

TEST_F(ContainersQml, DrawerHandleOpensTheDrawerOverTheDimmedMain) {
    testing::ManualClock time;
    ContainerEnv env;
    env.clock = time.clock();
    drawer::DrawerConfig config;
    config.reveal = 0.5f;
    config.dim = 0.5f;
    auto d = std::make_shared<drawer::DrawerPanel>(
        config, env, std::vector<PanelPtr>{titled("Main"), titled("Queue")});
    ASSERT_TRUE(show("DrawerPanel", d.get(), 400, 600));
    auto* layer = named("drawer-layer");
    ASSERT_TRUE(layer);
    EXPECT_NEAR(layer->height(), 18, 0.5);
    EXPECT_NEAR(layer->y(), 582, 0.5);
    EXPECT_NEAR(named("drawer-main")->height(), 582, 0.5);
    EXPECT_FALSE(named("drawer-dim")->isVisible());

    auto* handle = named("drawer-handle");
    QTest::mouseMove(window, handle->mapToScene({200, 9}).toPoint());
    settle();
    EXPECT_TRUE(d->is_open());
    time.advance(0.35);
    d->tick();
    settle();
    EXPECT_NEAR(layer->height(), 300, 0.5);
    EXPECT_EQ(drawn_title(named("drawer-child-1")), "Queue");
    EXPECT_TRUE(named("drawer-dim")->isVisible());
    EXPECT_EQ(drawn_title(named("drawer-child-0")), "Main");
    screenshot("containers-drawer-open.png");
}

// Looks with see-through surfaces let the main layer show through the open
// drawer: the main layer's container buttons hide while the drawer is out
// (nothing under them moves), the drawer's own stay, and they come back once
// it folds.
TEST_F(ContainersQml, AnOpenDrawerHidesTheMainLayersButtonsUnderIt) {
    core::set_design_mode(true);
    testing::ManualClock time;
    ContainerEnv env;
    env.clock = time.clock();
    auto main = std::make_shared<group::GroupPanel>(
        group::GroupConfig{}, ContainerEnv{}, std::vector<PanelPtr>{titled("A"), titled("B")});
    auto d = std::make_shared<drawer::DrawerPanel>(drawer::DrawerConfig{}, env,
                                                   std::vector<PanelPtr>{main, titled("Queue")});
    ASSERT_TRUE(show("DrawerPanel", d.get(), 400, 600));
    const char* const under[] = {"group-slot-0", "group-slot-1"};
    for (const char* name : under) ASSERT_TRUE(named(name) && named(name)->isVisible()) << name;
    const QRectF child = named("group-child-0")->mapRectToScene(QRectF(0, 0, 1, 1));

    // From somewhere else first: a pointer already resting on that spot (left
    // there by an earlier case in this process) makes no move at all.
    QTest::mouseMove(window, QPoint(200, 300));
    QTest::mouseMove(window, named("drawer-handle")->mapToScene({200, 9}).toPoint());
    settle();
    ASSERT_TRUE(d->is_open());
    time.advance(0.35);
    d->tick();
    settle();
    for (const char* name : under) EXPECT_FALSE(named(name)->isVisible()) << name;
    EXPECT_TRUE(named("drawer-slot-1")->isVisible()) << "the drawer's own button";
    EXPECT_EQ(named("group-child-0")->mapRectToScene(QRectF(0, 0, 1, 1)), child);

    d->set_drawer_open(false);
    time.advance(0.35);
    d->tick();
    settle();
    for (const char* name : under) EXPECT_TRUE(named(name)->isVisible()) << name;
    root.reset();
}

// A right-edge drawer whose grip hides while no pick holds it: folding after
// the pick is cleared, the grip is gone and the body starts at the layer's
// edge, as wide as the layer.
TEST_F(ContainersQml, ARightDrawerFoldingWithoutItsGripKeepsItsBodyInTheLayer) {
    testing::ManualClock time;
    ContainerEnv env;
    env.clock = time.clock();
    drawer::DrawerConfig config;
    config.edge = drawer::DrawerEdge::right;
    config.reveal = 0.5f;
    config.open_on = drawer::DrawerTrigger::selection;
    config.hide_handle = true;
    auto main = titled("Main");
    auto d = std::make_shared<drawer::DrawerPanel>(config, env,
                                                   std::vector<PanelPtr>{main, titled("Queue")});
    ASSERT_TRUE(show("DrawerPanel", d.get(), 600, 400));
    d->selection_changed(main->panel_id(), false);
    d->apply_pending();
    time.advance(0.35);
    d->tick();
    settle();
    auto* layer = named("drawer-layer");
    auto* body = named("drawer-body");
    ASSERT_TRUE(layer && body);
    EXPECT_NEAR(layer->width(), 300, 0.5);
    EXPECT_TRUE(named("drawer-handle")->isVisible());
    EXPECT_NEAR(body->x(), 18, 0.5);

    d->selection_changed(main->panel_id(), true);
    d->apply_pending();
    time.advance(0.175);
    d->tick();
    settle();
    ASSERT_GT(layer->width(), 1);
    EXPECT_FALSE(named("drawer-handle")->isVisible());
    EXPECT_NEAR(body->x(), 0, 0.5);
    EXPECT_NEAR(body->width(), layer->width(), 0.5);
}

TEST_F(ContainersQml, TabInsideTheOverlayTogglesItAndTheBoxShowsTheOverlayChild) {
    testing::ManualClock time;
    ContainerEnv env;
    env.clock = time.clock();
    auto o = std::make_shared<overlay::OverlayPanel>(
        overlay::OverlayConfig{}, env, std::vector<PanelPtr>{titled("Base"), titled("Over")});
    ASSERT_TRUE(show("OverlayPanel", o.get()));
    EXPECT_FALSE(named("overlay-fade")->isVisible());
    EXPECT_EQ(drawn_title(named("overlay-child-0")), "Base");
    auto* view = named("overlay-panel");
    QTest::mouseClick(window, Qt::LeftButton, {}, view->mapToScene({300, 200}).toPoint());
    settle();
    EXPECT_TRUE(view->hasActiveFocus() || view->isAncestorOf(window->activeFocusItem()));
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_TRUE(o->revealed());
    time.advance(0.35);
    o->tick();
    settle();
    EXPECT_TRUE(named("overlay-fade")->isVisible());
    EXPECT_EQ(drawn_title(named("overlay-child-1")), "Over");
    auto* box = named("overlay-box");
    EXPECT_NEAR(box->width(), 600 - 24, 0.5);
    // The framed box lies on its medium shadow, which spreads past its edges
    // (the box clips its child, so the shadow cannot sit inside it).
    auto* shadow = named("overlay-shadow");
    ASSERT_TRUE(shadow);
    EXPECT_TRUE(shadow->isVisible());
    EXPECT_FALSE(box->isAncestorOf(shadow));
    const QRectF under = shadow->mapRectToScene(shadow->boundingRect());
    const QRectF over = box->mapRectToScene(box->boundingRect());
    EXPECT_TRUE(under.contains(over)) << under.width() << " x " << under.height();
    EXPECT_GT(under.width(), over.width());
    EXPECT_EQ(shadow->property("status").toInt(), 1);  // Image.Ready
    screenshot("containers-overlay-revealed.png");
    QTest::keyClick(window, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(o->revealed());
}

// An open drawer's border line, on the side facing the main panel, is drawn
// in the border colour on every edge, over its translucent handle.
TEST_F(ContainersQml, TheOpenDrawersBorderLineIsTheBorderColourOnEveryEdge) {
    using drawer::DrawerEdge;
    for (const DrawerEdge edge :
         {DrawerEdge::top, DrawerEdge::bottom, DrawerEdge::left, DrawerEdge::right}) {
        SCOPED_TRACE(int(edge));
        testing::ManualClock time;
        ContainerEnv env;
        env.clock = time.clock();
        drawer::DrawerConfig config;
        config.edge = edge;
        config.reveal = 0.5f;
        auto d = std::make_shared<drawer::DrawerPanel>(
            config, env, std::vector<PanelPtr>{titled("Main"), titled("Queue")});
        ASSERT_TRUE(show("DrawerPanel", d.get(), 400, 400));
        d->set_drawer_open(true);
        time.advance(0.35);
        d->tick();
        settle();
        auto* layer = named("drawer-layer");
        ASSERT_TRUE(layer && layer->width() > 20 && layer->height() > 20);
        // The middle of the line: the layer's edge pixel facing the main panel.
        const QPointF line = edge == DrawerEdge::top      ? QPointF(200, layer->height() - 0.5)
                             : edge == DrawerEdge::bottom ? QPointF(200, 0.5)
                             : edge == DrawerEdge::left   ? QPointF(layer->width() - 0.5, 200)
                                                          : QPointF(0.5, 200);
        const QImage image = window->grabWindow();
        const QPointF at = layer->mapToScene(line);
        EXPECT_EQ(image.pixelColor(int(at.x()), int(at.y())).rgb(),
                  panel_kit::theme_of(layer)->border().rgb());
        root.reset();
    }
}

}  // namespace
}  // namespace zyv::panels
