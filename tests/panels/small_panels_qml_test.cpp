// The output, equaliser widget, spacer, drag anchor and theme toggle views
// offscreen, found by objectName: the output panel over a real player on a
// memory output (steady notifications draw nothing, the opened output does),
// the widget over a fake equaliser, and screenshots of each view.
#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

#include "design/contrast_support.h"
#include "design/state/design_state.h"
#include "dock/kinds/panel_kinds.h"
#include "panel_api/helpers/view_objects.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/controls/focus_visible.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/theme/appearance.h"
#include "panel_kit/theme/theme.h"
#include "panels/eq_widget/eq_widget_panel.h"
#include "panels/output/output_panel.h"
#include "panels/panels.h"
#include "panels/utility/utility_panels.h"
#include "services/player/player_rig.h"

namespace zyv::panels {
namespace {

// Shared by the tests below: a real player on memory devices and a QML window around one view.
// Each test makes its own panel and hands show() a plain pointer, so the panel must stay alive for
// as long as the test works with the window.
class SmallPanelsQml : public ::testing::Test {
protected:
    void SetUp() override {
        services::PlayerEnv env;
        // The opener comes from the fixture's devices, which is how a test can later make opening
        // fail by setting a flag there.
        env.open_output = devices.opener();
        env.library_db = dir / "library.db";
        player = std::make_unique<services::Player>(std::move(env));
        // A borrowed pointer: the panels read the player through the context, so the player has to
        // outlive them.
        context.player = player.get();
    }
    // Makes a mono 16 bit tone of 20 seconds at 8000 Hz with sox and queues it. The low rate
    // matters: it differs from the device's, which is what gives the output panel something to
    // warn about. A failed ASSERT in here leaves only this helper; the calling test carries on.
    void queue_paused_track() {
        const auto path = (dir / "01 Tone.flac").string();
        ASSERT_TRUE(zyv::playback::testing::run_tool({"sox", "-n", "-r", "8000", "-c", "1", "-b",
                                                      "16", path, "synth", "20", "sine", "330"}));
        player->start_engine(std::vector<services::ItemKey>{services::testing::local(path)}, 0,
                             true, {}, false, 0);
    }
    // Builds a window that holds one view of the given type, binds the panel and waits for the
    // window to be exposed. It returns the content item, or null when the QML does not load, so
    // callers wrap it in ASSERT_TRUE.
    QQuickItem* show(const QByteArray& type, panel_api::PanelView* panel, int w, int h) {
        engine = std::make_unique<QQmlEngine>();
        panels::install_panels(*engine);
        panel_api::install_panel_windows(*engine);
        QString errors;
        // The alias on the window leads to the view's own panel property, so setting it on the
        // root is enough and the view need not be looked up.
        root = test::create_qml(*engine,
                                "import QtQuick\nimport Zyv.Kit\nimport Zyv.Panels\nWindow {\n "
                                "width: " +
                                    QByteArray::number(w) + "; height: " + QByteArray::number(h) +
                                    "\n property alias panel: view.panel\n " + type +
                                    " { id: view; anchors.fill: parent }\n}",
                                &errors);
        // ASSERT cannot be used in a function that returns a value, hence the EXPECT followed by a
        // return of its own.
        EXPECT_TRUE(root) << errors.toStdString();
        if (!root) return nullptr;
        // Set before the window is shown, so the first frame already has its panel.
        root->setProperty("panel", QVariant::fromValue<QObject*>(panel));
        window = qobject_cast<QQuickWindow*>(root.get());
        window->show();
        EXPECT_TRUE(test::wait_until([&] { return window->isExposed(); }, 3000));
        return window->contentItem();
    }
    // The window is grabbed on every call, so a view that cannot be rendered fails the test even
    // when no pictures are wanted. A file is written only when ZYV_SHOT_DIR names a directory.
    void shot(const char* name) {
        const auto grab = window->grabWindow();
        ASSERT_FALSE(grab.isNull());
        if (const char* keep = std::getenv("ZYV_SHOT_DIR"))
            grab.save(QString(keep) + "/" + QString::fromLatin1(name) + ".png");
    }
    // Scene coordinates are the window's own, which is what the mouse functions of QTest expect.
    QPoint centre(QQuickItem* item) {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    // A missing item gives a text of its own, so a failure tells it apart from an item that is
    // there with an empty text.
    QString text_of(const char* name) {
        auto* item = test::find_named(window, QString::fromLatin1(name));
        return item ? item->property("text").toString() : QStringLiteral("<missing>");
    }

    // The order of these members matters, as they are destroyed from the last to the first: the
    // window before its engine, the engine before the player, and the player before the devices
    // and the directory that holds its files.
    zyv::playback::testing::TempDir dir;
    services::testing::MemoryDevices devices;
    std::unique_ptr<services::Player> player;
    panel_api::PanelContext context;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;
    // Points at the object root owns; it is not to be deleted.
    QQuickWindow* window = nullptr;
};

// Follows one panel from nothing playing to a lost device, and counts its redraws on the way:
// notifications that change nothing must not add to the count.
TEST_F(SmallPanelsQml, OutputDrawsOnlyWhenTheOutputChanges) {
    auto panel = std::make_shared<output::OutputPanel>(*dock::find_panel_kind("output"), context,
                                                       output::OutputConfig{});
    ASSERT_TRUE(show("OutputPanel", panel.get(), 420, 140));
    EXPECT_EQ(text_of("output-badge-text"), "Nothing playing");
    // The player's polling without a change draws nothing.
    for (int i = 0; i < 20; ++i) Q_EMIT player->changed();
    // The twenty signals were emitted by hand with the player untouched, so even one redraw would
    // mean the panel redraws without comparing.
    EXPECT_EQ(panel->redraws(), 0u);

    queue_paused_track();
    // The tone leaves neutral once the output is open; the long limit is for slow machines, and
    // the wait ends as soon as the condition holds.
    ASSERT_TRUE(
        test::wait_until([&] { return panel->report().tone != output::Tone::neutral; }, 15000));
    // The file's own rate joins once the entry is audible; then it holds.
    ASSERT_TRUE(test::wait_until(
        [&] {
            // Two things can still be missing: the status as a whole, and the source rate inside
            // it.
            auto s = player->output_status();
            return s && s->source_rate;
        },
        15000));
    // Lets late updates from the opening arrive before the count is taken. One that came after it
    // would look like a needless redraw below.
    QTest::qWait(300);
    const auto drawn = panel->redraws();
    EXPECT_GE(drawn, 1u);
    EXPECT_EQ(panel->report().tone, output::Tone::warning);  // 8 kHz file, 44.1 kHz device
    EXPECT_EQ(text_of("output-badge-text"), panel->badge());
    EXPECT_TRUE(panel->badge().startsWith("Shared ")) << panel->badge().toStdString();
    // Volume is real player state but no part of what the badge says, so neither the two steps nor
    // the bare signals may raise the count.
    player->set_volume(0.3f);
    player->set_volume(0.4f);
    for (int i = 0; i < 20; ++i) Q_EMIT player->changed();
    QTest::qWait(100);
    EXPECT_EQ(panel->redraws(), drawn);
    shot("output_badge");

    // On a light theme the warning ink stays readable on its chip: the
    // fixed amber would fade to pale yellow there.
    design::set_theme_light(true, design::Clock::now());
    // Theme colours move over in a transition. Read halfway, ink and chip would be a blend of both
    // themes and the contrast would mean nothing.
    ASSERT_TRUE(test::wait_until([] { return !panel_kit::transition_driver_running(); }, 3000));
    {
        auto* text = test::find_named(window, "output-badge-text");
        auto* chip = test::find_named(window, "output-badge");
        ASSERT_TRUE(text && chip);
        const QColor ink = text->property("color").value<QColor>();
        const QColor ground = chip->property("color").value<QColor>();
        // 4.5 to 1 is the minimum that WCAG level AA sets for text of normal size.
        EXPECT_GE(
            design::testing::contrast(panel_kit::from_qcolor(ink), panel_kit::from_qcolor(ground)),
            4.5)
            << ink.name().toStdString() << " on " << ground.name().toStdString();
        shot("output_badge_light");
    }
    // The theme is set through a free function and is not part of the fixture, so it would stay
    // light for the tests that follow.
    design::set_theme_light(false, design::Clock::now());
    ASSERT_TRUE(test::wait_until([] { return !panel_kit::transition_driver_running(); }, 3000));

    // The chip's card holds the headline and the reasons.
    auto* chip = test::find_named(window, "output-badge");
    ASSERT_NE(chip, nullptr);
    // 420 - 24 = 396: a long badge text may not push the chip out to the window's edges.
    EXPECT_LE(chip->width(), 420.0 - 24);
    QTest::mouseMove(window, centre(chip));
    // The card appears some time after the pointer arrives and may not exist before that, so it is
    // looked up anew on each try.
    ASSERT_TRUE(test::wait_until([&] {
        auto* card = test::find_named(window, "hover-card");
        return card && card->isVisible();
    }));
    EXPECT_EQ(text_of("badge-note-headline"), panel->headline());
    shot("output_badge_card");

    // The views follow a new detail level at once, with no wait. The chip is hidden and not
    // destroyed, which is why the pointer found earlier can still be asked below.
    panel->set_detail(core::OutputDetail::compact);
    auto* headline = test::find_named(window, "output-headline");
    ASSERT_TRUE(headline && headline->isVisible());
    EXPECT_FALSE(chip->isVisible());
    EXPECT_EQ(headline->property("text").toString(), panel->headline());
    shot("output_compact");

    panel->set_detail(core::OutputDetail::expanded);
    auto* callout = test::find_named(window, "output-callout");
    ASSERT_TRUE(callout && callout->isVisible());
    EXPECT_FALSE(headline->isVisible());
    shot("output_expanded");

    // A lost device that cannot be opened again: the notice, in red.
    devices.fail = true;
    // Refusal has to be in force before the loss is simulated; otherwise the player could open an
    // output again and "No output" might never show.
    ASSERT_TRUE(player->simulate_device_lost());
    ASSERT_TRUE(test::wait_until([&] { return panel->headline() == "No output"; }, 15000))
        << panel->headline().toStdString();
    EXPECT_EQ(panel->report().tone, output::Tone::error);
    // Fatal, since both entries are read by index next.
    ASSERT_EQ(panel->reasons().size(), 2);
    EXPECT_EQ(panel->reasons()[0].toStdString(), player->notice().value_or("<none>"));
    EXPECT_EQ(panel->reasons()[1], "Pick another device, or turn exclusive off");
    shot("output_lost");
}

TEST_F(SmallPanelsQml, EqWidgetBadgeHaloCurveAndClick) {
    // The source below captures this by reference, so a later change to it is what the panel finds
    // the next time it reads the state.
    eq_widget::EqState state;
    state.enabled = true;
    // Two of the gains are not zero, 4 and -2, and the badge is expected to read "2": it counts
    // changed bands, whatever their sign.
    state.gains = {4, 0, 0, 0, 0, 0, 0, 0, -2};
    state.spatial = true;
    int opened = 0;
    eq_widget::EqSource source;
    source.state = [&] { return state; };
    // A made-up response that agrees with the gains: raised by 4 below 200 Hz, lowered by 2 above
    // 10000 Hz, flat between.
    source.response_db = [](float hz) { return hz < 200 ? 4.0f : hz > 10000 ? -2.0f : 0.0f; };
    source.open_window = [&] { ++opened; };
    auto panel = std::make_shared<eq_widget::EqWidgetPanel>(
        *dock::find_panel_kind("eq widget"), context, eq_widget::EqWidgetConfig{}, source);
    ASSERT_TRUE(show("EqWidgetPanel", panel.get(), 240, 220));
    auto* badge = test::find_named(window, "eq-badge");
    auto* halo = test::find_named(window, "eq-spatial-halo");
    auto* curve = test::find_named(window, "eq-curve");
    auto* icon = test::find_named(window, "eq-icon-block");
    ASSERT_TRUE(badge && halo && curve && icon);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(text_of("eq-badge-text"), "2");
    EXPECT_TRUE(halo->isVisible());
    EXPECT_EQ(curve->width(), 44.0);
    EXPECT_EQ(curve->height(), 16.0);
    // The icon comes first in the row.
    EXPECT_LT(icon->mapToScene({0, 0}).x(), curve->mapToScene({0, 0}).x());
    shot("eq_widget");

    // Press and release together must open the window once; a view that reacted to both would
    // count 2.
    QTest::mousePress(window, Qt::LeftButton, {}, centre(curve));
    QTest::mouseRelease(window, Qt::LeftButton, {}, centre(curve));
    EXPECT_EQ(opened, 1);

    QTest::mouseMove(window, centre(icon));
    ASSERT_TRUE(test::wait_until([&] {
        auto* card = test::find_named(window, "hover-card");
        return card && card->isVisible();
    }));
    EXPECT_EQ(text_of("eq-tooltip-row0"), "Equalizer on");
    EXPECT_EQ(text_of("eq-tooltip-row3"), "No IR loaded (Built-in Crossfeed)");
    shot("eq_widget_card");
    // The open card follows an equaliser change, as the icon does.
    state.enabled = false;
    // The state is a plain variable that signals nothing, so the panel has to be told to read it
    // again.
    panel->refresh();
    // No second hover and no wait: the card opened above is still up, and refresh() has already
    // changed its text.
    EXPECT_EQ(text_of("eq-tooltip-row0"), "Equalizer off");

    // "curve" hides the icon and with it the badge; "nothing" takes no click.
    panel->set_readout(core::EqReadout::curve);
    panel->set_click(core::EqClick::nothing);
    EXPECT_FALSE(icon->isVisible());
    // The click point is worked out again, as hiding the icon can move the curve within the row.
    // The count staying at 1 shows the click was ignored.
    QTest::mousePress(window, Qt::LeftButton, {}, centre(curve));
    QTest::mouseRelease(window, Qt::LeftButton, {}, centre(curve));
    EXPECT_EQ(opened, 1);
}

// The panel reports the chosen theme through its callback, and the test only records it, so the
// theme in force stays as it was.
TEST_F(SmallPanelsQml, ThemeToggleShowsTheOtherThemeAndStoresIt) {
    std::vector<core::Theme> stored;
    utility::ThemeToggleConfig config;
    config.align = core::Align::right;
    auto panel = std::make_shared<utility::ThemeTogglePanel>(
        *dock::find_panel_kind("theme toggle"), context, config,
        [&](core::Theme t) { stored.push_back(t); });
    ASSERT_TRUE(show("ThemeTogglePanel", panel.get(), 200, 40));
    auto* button = test::find_named(window, "theme-toggle");
    auto* icon = test::find_named(window, "theme-toggle-icon");
    ASSERT_TRUE(button && icon);
    EXPECT_EQ(button->width(), 24.0);
    EXPECT_EQ(button->height(), 24.0);
    // Aligned right, the button keeps 12 pixels to the edge: 200 - 24 - 12 = 164.
    EXPECT_EQ(button->x(), 200.0 - 24 - 12);
    // Either theme may be in force when the test starts. The icon shows the one a click would
    // choose, so sun means light, and the expected value is taken from it.
    const bool sun = icon->property("path").toString() == "icons/sun.svg";
    EXPECT_TRUE(sun || icon->property("path").toString() == "icons/moon.svg");
    QTest::mousePress(window, Qt::LeftButton, {}, centre(button));
    QTest::mouseRelease(window, Qt::LeftButton, {}, centre(button));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0], sun ? core::Theme::light : core::Theme::dark);
    shot("theme_toggle");
}

// The toggle is a tab stop with the focus ring; Space and Enter press it as
// the pointer does.
TEST_F(SmallPanelsQml, TheThemeToggleIsReachedAndPressedByKeys) {
    std::vector<core::Theme> stored;
    auto panel = std::make_shared<utility::ThemeTogglePanel>(
        *dock::find_panel_kind("theme toggle"), context, utility::ThemeToggleConfig{},
        [&](core::Theme t) { stored.push_back(t); });
    ASSERT_TRUE(show("ThemeTogglePanel", panel.get(), 200, 40));
    // The ring is drawn only while focus is marked as visible. The flag lives in a shared
    // instance, so the last line of the test clears it again.
    panel_kit::FocusVisible::instance()->set_shown(true);
    QTest::keyClick(window, Qt::Key_Tab);
    QQuickItem* focus = window->activeFocusItem();
    ASSERT_TRUE(focus);
    EXPECT_EQ(focus->objectName(), "theme-toggle");
    // Searched beneath the focused item, so a ring that belongs to another control would not
    // count.
    auto* ring = test::find_named(focus, "focus-ring");
    EXPECT_TRUE(ring && ring->isVisible());
    const bool sun = test::find_named(window, "theme-toggle-icon")->property("path").toString() ==
                     "icons/sun.svg";
    const core::Theme other = sun ? core::Theme::light : core::Theme::dark;
    QTest::keyClick(window, Qt::Key_Space);
    QTest::keyClick(window, Qt::Key_Return);
    // The same theme twice, not one and then the other: the callback just records, so the second
    // key press still starts from the same theme.
    EXPECT_EQ(stored, (std::vector<core::Theme>{other, other}));
    panel_kit::FocusVisible::instance()->set_shown(false);
}

TEST_F(SmallPanelsQml, DragAnchorPlacesItsHandleAndSpacerIsEmpty) {
    // Expected places of a 14 pixel icon in a window 200 wide with margins of 12: left 12, centre
    // (200 - 14) / 2 = 93, right 200 - 14 - 12 = 174.
    const struct {
        core::Align align;
        double x;
    } cases[] = {{core::Align::left, 12}, {core::Align::center, 93}, {core::Align::right, 174}};
    for (const auto& c : cases) {
        utility::DragAnchorConfig config;
        config.align = c.align;
        auto panel = std::make_shared<utility::DragAnchorPanel>(
            *dock::find_panel_kind("drag anchor"), context, config);
        ASSERT_TRUE(show("DragAnchorPanel", panel.get(), 200, 40));
        auto* icon = test::find_named(window, "drag-anchor-icon");
        auto* area = test::find_named(window, "drag-anchor-area");
        ASSERT_TRUE(icon && area);
        EXPECT_EQ(icon->x(), c.x);
        EXPECT_EQ(icon->width(), 14.0);
        // The cursor belongs to the area around the icon and not to the icon, so the hand shows
        // wherever a drag can start.
        EXPECT_EQ(area->cursor().shape(), Qt::OpenHandCursor);
        if (c.align == core::Align::center) shot("drag_anchor");
    }
    auto spacer = std::make_shared<utility::SpacerPanel>(*dock::find_panel_kind("spacer"), context,
                                                         core::SpacerConfig{});
    ASSERT_TRUE(show("SpacerPanel", spacer.get(), 200, 40));
    auto* view = test::find_named(window, "spacer-panel");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->childItems().isEmpty());
}

// The MilkDrop status fits the room it has: in a row of a hundred pixels
// the title and the action stay whole and the detail keeps the lines that
// fit; with room to spare all of it shows; in a sliver the detail goes.
TEST_F(SmallPanelsQml, TheMilkdropStatusFitsTheRoomItHas) {
    // Long on purpose: it needs several lines at this width, so the low windows cannot show all of
    // it.
    const char* detail =
        "Put preset packs (.milk files) in /usr/share/projectM/presets, or add a folder of your "
        "own under Presets in a Milkdrop panel's settings, then rescan";
    // A row, a roomy window and a sliver. The trace adds the height to each failure, since the
    // checks are shared by the three.
    for (const int height : {84, 300, 48}) {
        SCOPED_TRACE(height);
        // The old window goes first: its objects belong to the engine that the next line replaces.
        root.reset();
        engine = std::make_unique<QQmlEngine>();
        panels::install_panels(*engine);
        QString errors;
        root = test::create_qml(*engine,
                                "import QtQuick\nimport Zyv.Panels\nWindow { width: 420; height: " +
                                    QByteArray::number(height) +
                                    "\n MilkdropStatus { anchors.fill: parent } }",
                                &errors);
        ASSERT_TRUE(root) << errors.toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        window->show();
        ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 3000));
        auto* status = test::find_named(window, "milkdrop-status");
        ASSERT_TRUE(status);
        status->setProperty("title", "No presets found.");
        status->setProperty("detail", detail);
        status->setProperty("action", "Add the Presets in /usr/share/projectM/presets");
        (void)window->grabWindow();
        // The grab above has rendered a frame and so settled the layout; the sizes read from here
        // on belong to the texts just set.
        auto* title = test::find_named(window, "milkdrop-status-title");
        auto* more = test::find_named(window, "milkdrop-status-detail");
        auto* button = test::find_named(window, "milkdrop-add-installed");
        ASSERT_TRUE(title && more && button);
        for (QQuickItem* item : {title, button}) {
            EXPECT_TRUE(item->isVisible());
            // Measured in the status view's coordinates. The view fills the window, so a box
            // between 0 and the window's height is shown uncut.
            const QRectF box =
                item->mapRectToItem(status, QRectF(0, 0, item->width(), item->height()));
            EXPECT_GE(box.top(), 0.0) << item->objectName().toStdString();
            EXPECT_LE(box.bottom(), double(height)) << item->objectName().toStdString();
        }
        // The detail's box is checked only while it shows, because the place of a hidden item says
        // nothing about what the user sees.
        if (more->isVisible()) {
            const QRectF box =
                more->mapRectToItem(status, QRectF(0, 0, more->width(), more->height()));
            EXPECT_GE(box.top(), 0.0);
            EXPECT_LE(box.bottom(), double(height));
        }
        if (height == 84) {
            EXPECT_TRUE(more->isVisible()) << "a line of the detail fits";
            shot("milkdrop_status_row");
        } else if (height == 300) {
            // Being visible is not enough here: truncated is true as soon as a line is cut or
            // elided, so this asks for the whole text.
            EXPECT_FALSE(more->property("truncated").toBool());
        } else {
            EXPECT_FALSE(more->isVisible());
        }
    }
}

}  // namespace
}  // namespace zyv::panels
