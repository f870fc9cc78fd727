// The framework's QML components on the offscreen platform: the fallback
// title bar, the panel surface, the seek hover layer, the transport row and
// the track row's cells, the album head rows, the hover-card slot; and every
// icon the shared components draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <QFile>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "core/store/app_hooks.h"
#include "core/store/live_settings.h"
#include "design/state/design_state.h"
#include "library/support/temp_dir.h"
#include "panel_api/backdrop/now_playing_backdrop.h"
#include "panel_api/group_head/head_values.h"
#include "panel_api/helpers/view_objects.h"
#include "panel_api/strip/seek_hover.h"
#include "panel_api/transport/mini_transport.h"
#include "panel_api/windows/frame_look.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/actions/key_dispatcher.h"
#include "panel_kit/icons/icon_provider.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/theme/appearance.h"
#include "panel_kit/theme/theme.h"
#include "panel_kit/windows/window_registry.h"

namespace zyv::panel_api {
namespace {

// Each test gets a fixture of its own, and so a fresh QML engine. The windows that make() returns
// are locals of the test body, so they are gone before engine_ is destroyed with the fixture. Keep
// that order: QML objects must not outlive the engine that made them.
class Components : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = std::make_unique<QQmlEngine>();
        // Done before any QML is created, so that what make() builds finds the engine as this call
        // leaves it.
        install_panel_windows(*engine_);
    }
    // Wraps the body in a 400 by 200 Window and returns that window as the root, so the body's
    // items are children of its contentItem. A QML error is recorded with EXPECT, since ASSERT
    // cannot be used in a function that returns a value. The test then runs on with a null root,
    // which is why callers assert the root before using it.
    std::unique_ptr<QObject> make(const QByteArray& body) {
        QString errors;
        auto root = test::create_qml(*engine_,
                                     "import QtQuick\nimport Zyv.Kit\nimport Zyv.PanelApi\n"
                                     "Window { width: 400; height: 200\n" +
                                         body + "\n}",
                                     &errors);
        EXPECT_TRUE(root) << errors.toStdString();
        // One grab up front, so that callers measure a window that has been drawn once already.
        // The check keeps a failed creation from being grabbed.
        if (root) test::grab_window(qobject_cast<QQuickWindow*>(root.get()));
        return root;
    }
    // The item's left edge in window coordinates, so that items under different parents can be
    // compared.
    static qreal scene_x(QQuickItem* item) { return item->mapToScene({0, 0}).x(); }
    std::unique_ptr<QQmlEngine> engine_;
};

// Walks through the states in turn: theming off, theming on in a window that does not opt in, both
// on, then theming off again. The backdrop must show in the third one alone, and must give up its
// drawn contents once it has faded out.
TEST_F(Components, TheNowPlayingBackdropShowsWithSongThemingInAWindowThatPaintsIt) {
    // These settings belong to the design state, not to the fixture, so the test starts by giving
    // each a known value. With the all-windows setting off, the window has to be opted in by hand
    // further down.
    design::set_backdrop_all_windows(false);
    design::set_opacity_levels(1.0f, 1.0f);
    design::set_art_theming(false, design::Clock::now());
    auto root = make(R"(NowPlayingBackdrop { objectName: "backdrop"; anchors.fill: parent })");
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto* backdrop = test::find_named<NowPlayingBackdrop>(root.get(), "backdrop");
    ASSERT_TRUE(window && backdrop);
    // A plain cover, so that a single pixel at the centre can stand for the whole image. Its green
    // of 30 is what the last check tells apart from the bare window.
    QImage cover(16, 16, QImage::Format_ARGB32);
    cover.fill(QColor(220, 30, 30));
    // The image and its id are handed over while nothing is shown. The later fades are set off by
    // the settings alone, with no further call on the backdrop.
    backdrop->set_image(cover);
    backdrop->set_image_id(7);
    // Each call grabs a frame, so this drives the drawing as well as reading it. The calls whose
    // result is cast to void are there for the frame.
    auto centre_red = [&] {
        const QImage shot = test::grab_window(window);
        return shot.pixelColor(shot.width() / 2, shot.height() / 2).red();
    };
    // Drawn only while it paints something: no empty window-sized texture.
    auto draws = [&] { return backdrop->flags().testFlag(QQuickItem::ItemHasContents); };
    // Song theming off, then on in a window that paints no backdrop: nothing.
    (void)centre_red();
    EXPECT_FALSE(backdrop->showing());
    EXPECT_FALSE(draws());
    design::set_art_theming(true, design::Clock::now());
    (void)centre_red();
    EXPECT_FALSE(backdrop->showing());
    EXPECT_FALSE(draws());
    // A window that paints it: the cover fades in under a clear veil.
    panel_kit::set_window_shows_backdrop(window, true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return centre_red() > 200; }, 5000));
    EXPECT_TRUE(backdrop->showing());
    EXPECT_TRUE(draws());
    // Song theming off again: it fades out.
    design::set_art_theming(false, design::Clock::now());
    // The comma expression draws a frame and then yields the state, so each try of the wait moves
    // the fade on before asking whether it has ended.
    EXPECT_TRUE(QTest::qWaitFor([&] { return (void)centre_red(), !backdrop->showing(); }, 5000));
    // Waited for apart from showing(), so the contents flag may be dropped in a later frame than
    // the one in which the backdrop stops showing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return (void)centre_red(), !draws(); }, 5000));
    const QImage after = test::grab_window(window);
    EXPECT_GT(after.pixelColor(after.width() / 2, after.height() / 2).green(), 200)
        << "the cover (220, 30, 30) is gone with the node";
    // Both settings are held outside the fixture, so the test gives them fixed values before it
    // leaves.
    panel_kit::set_window_shows_backdrop(window, false);
    design::set_backdrop_all_windows(true);
}

// Side and look are independent: the side decides whether the button group stands before or after
// the title, the look decides the order of the buttons inside the group. The four cases cover
// every pairing of the two values of each.
TEST_F(Components, TitleBarSidesAndLooks) {
    struct Case {
        const char* side;
        const char* look;
        std::vector<const char*> order;
        bool buttons_first;
    };
    // The orders read from left to right on either side. Moving the group to the left does not
    // mirror it: "traffic" starts with Close in both places.
    const Case cases[] = {
        {"right", "icons", {"Minimize", "Maximize", "Close"}, false},
        {"left", "icons", {"Minimize", "Maximize", "Close"}, true},
        {"right", "traffic", {"Close", "Minimize", "Maximize"}, false},
        {"left", "traffic", {"Close", "Minimize", "Maximize"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.side) + " " + c.look);
        auto root =
            make(QByteArray("FallbackTitlebar { width: 400; title: \"zyv - Tool\"; side: \"") +
                 c.side + "\"; look: \"" + c.look + "\" }");
        ASSERT_TRUE(root);
        auto* bar = test::find_named(root.get(), "fallback-titlebar");
        EXPECT_EQ(bar->height(), 32);
        auto* title = test::find_named(bar, "titlebar-title");
        auto* buttons = test::find_named(bar, "titlebar-buttons");
        // The two items are compared in window coordinates, because their own x values would be
        // relative to their parents.
        EXPECT_EQ(scene_x(buttons) < scene_x(title), c.buttons_first);
        // Starts below zero so that a first button standing at x 0 still passes the strict
        // comparison. After that each button must stand to the right of the one before.
        qreal last = -1;
        for (const char* name : c.order) {
            auto* b = test::find_named(buttons, name);
            ASSERT_TRUE(b) << name;
            EXPECT_GT(scene_x(b), last) << name;
            last = scene_x(b);
            // The bar tints its icons as its title, fainter than the window
            // controls panel's buttons.
            if (std::string_view(c.look) == "icons") {
                // The look was turned into a string_view for the test above, since comparing two
                // const char* values would compare addresses and not text.
                EXPECT_EQ(test::find_named(b, "icon")->property("color").value<QColor>(),
                          panel_kit::theme_of(bar)->textFaint())
                    << name;
            }
        }
        EXPECT_EQ(bar->property("color").value<QColor>(), panel_kit::theme_of(bar)->bgControl());
        // The title is written from the start of its area, next to the
        // buttons when they come first.
        const QImage shot = test::grab_window(qobject_cast<QQuickWindow*>(root.get()));
        // The title's first column of ink is found by scanning from the left edge of its area,
        // rows 4 to 27, for a pixel whose lightness differs from the bar's fill by more than 40.
        // Fainter antialiased edges are passed over. Window coordinates index the image directly,
        // which holds at a device pixel ratio of 1.
        const QColor fill = panel_kit::theme_of(bar)->bgControl();
        int ink = -1;
        // Both loops also test ink, so the scan stops at the first column found and ink keeps its
        // leftmost value. It stays at -1 if nothing is drawn.
        for (int x = int(scene_x(title)); x < int(scene_x(title) + title->width()) && ink < 0; ++x)
            for (int y = 4; y < 28 && ink < 0; ++y)
                if (std::abs(shot.pixelColor(x, y).lightness() - fill.lightness()) > 40) ink = x;
        ASSERT_GE(ink, 0) << "the title is drawn";
        // Allows for the small gap before the first letter. A short title centred in a bar 400
        // wide would start much further in and fail here.
        EXPECT_LT(ink - scene_x(title), 6);
    }
    // Of the three pairs tried, (true, false) alone suppresses the bar: turning the second
    // argument on or the first one off brings the answer back to false.
    EXPECT_TRUE(titlebar_suppressed(true, false));
    EXPECT_FALSE(titlebar_suppressed(true, true));
    EXPECT_FALSE(titlebar_suppressed(false, false));
    EXPECT_FALSE(titlebar_shown(false, false)) << "the window system draws the frame";
    EXPECT_TRUE(titlebar_shown(false, true));
}

TEST_F(Components, PanelSurfaceFramesItsContent) {
    // Three surfaces, one each for border with padding, no styling, and margin. Their children
    // fill their parent, so a child's size shows the room that the surface leaves for content. The
    // colours are an object literal in round brackets, as QML would read bare braces as a block of
    // statements.
    auto root = make(R"(
        PanelScope {
            anchors.fill: parent
            colors: ({border: "#00ff00"})
            PanelSurface {
                objectName: "top-border"
                width: 100; height: 50
                border: [2, 0, 0, 0]
                padding: [0, 0, 0, 4]
                Rectangle { objectName: "inside"; anchors.fill: parent }
            }
            PanelSurface {
                objectName: "plain"
                y: 60; width: 100; height: 50
                Rectangle { objectName: "bare"; anchors.fill: parent }
            }
            PanelSurface {
                objectName: "margined"
                y: 120; width: 100; height: 50
                margin: [5, 5, 5, 5]
                drag: true
                Rectangle { objectName: "held"; anchors.fill: parent }
            }
        })");
    ASSERT_TRUE(root);
    auto* top = test::find_named(root.get(), "top-border");
    // In these lists the first number is the top side and the last the left one: the border of [2,
    // 0, 0, 0] shows up in the top strip, the padding of [0, 0, 0, 4] as a shift from the left.
    auto* strip = test::find_named(top, "surface-border-top");
    ASSERT_TRUE(strip);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->height(), 2);
    // A side of width 0 keeps its strip item and hides it, so the lookup has to find something
    // here.
    EXPECT_FALSE(test::find_named(top, "surface-border-left")->isVisible());
    EXPECT_EQ(strip->property("color").value<QColor>(), QColor("#00ff00"))
        << "the border colour of the panel's scope";
    auto* inside = test::find_named(top, "inside");
    // A left padding of 4 moves the content to x 4 and leaves 100 - 4 = 96 of the width.
    EXPECT_EQ(inside->mapToItem(top, {0, 0}).x(), 4);
    EXPECT_EQ(inside->width(), 96);
    auto* bare = test::find_named(root.get(), "bare");
    EXPECT_EQ(bare->size(), QSizeF(100, 50)) << "nothing added without styling";
    auto* held = test::find_named(root.get(), "held");
    // A margin of 5 on each side takes 10 from both dimensions: 100 by 50 becomes 90 by 40.
    // Turning drag on takes no further room.
    EXPECT_EQ(held->size(), QSizeF(90, 40));
}

// First drives a SeekHover by hand for its arithmetic and its redraw count, then checks that the
// QML layer places its marker and time from the same state.
TEST_F(Components, SeekHoverFollowsThePointer) {
    SeekHover hover;
    hover.set_duration(200);
    // The baseline for the two refused moves below. Without bounds, or with a width of 0, there is
    // no fraction to work out, so nothing becomes active and no redraw is counted.
    const int before = hover.redraws();
    hover.pointerMoved(150);
    EXPECT_FALSE(hover.active()) << "no strip bounds recorded yet";
    hover.recordStrip(100, 0);
    hover.pointerMoved(150);
    EXPECT_FALSE(hover.active()) << "a strip without width";
    EXPECT_EQ(hover.redraws(), before);
    // The strip is given as its left edge and its width, here 100 to 300. A pointer at 200 is (200
    // - 100) / 200 = 0.5 along it, and half of 200 seconds reads "1:40". Positions outside, such
    // as 0 and 999, are clamped to the ends and not refused.
    hover.recordStrip(100, 200);
    const std::pair<double, const char*> moves[] = {
        {100, "0:00"}, {300, "3:20"}, {0, "0:00"}, {999, "3:20"}, {200, "1:40"}};
    for (const auto& [x, text] : moves) {
        hover.pointerMoved(x);
        EXPECT_TRUE(hover.active());
        EXPECT_EQ(hover.label(), text) << x;
    }
    // Counted after the last move, which was to 200, so repeating 200 keeps the fraction. The
    // final count of redraws + 1 then covers the whole rest: none for the repeated move, one for
    // leaving, none for leaving twice.
    const int redraws = hover.redraws();
    hover.pointerMoved(200);
    EXPECT_EQ(hover.redraws(), redraws) << "a move that keeps the fraction draws nothing";
    hover.pointerLeft();
    EXPECT_FALSE(hover.active());
    EXPECT_EQ(hover.label(), "");
    hover.pointerLeft();
    EXPECT_EQ(hover.redraws(), redraws + 1) << "leaving again draws nothing";

    auto root = make(R"(
        Item {
            anchors.fill: parent
            SeekHoverLayer { id: layer; duration: 60 }
        })");
    ASSERT_TRUE(root);
    auto* layer = test::find_named(root.get(), "seek-hover");
    // The layer exposes its SeekHover as a property. The test calls it directly, so no mouse
    // events have to reach the layer.
    auto* state = layer->property("state").value<SeekHover*>();
    ASSERT_TRUE(state);
    // On a strip from 0 to 400, a pointer at 200 is half way, which is 30 of the 60 seconds and
    // puts the marker at x 200.
    state->recordStrip(0, 400);
    state->pointerMoved(200);
    auto* marker = test::find_named(layer, "seek-hover-marker");
    // The marker may turn visible some time after the move and not within it, so its position and
    // the time text are read once the wait has ended.
    EXPECT_TRUE(test::wait_until([&] { return marker->isVisible(); }));
    EXPECT_EQ(marker->x(), 200);
    EXPECT_EQ(test::find_named(layer, "seek-hover-time")->property("text").toString(), "0:30");

    // A layer reaching past its strip: the pointer there clamps to the strip's
    // end, and the marker stands at that end, not at the layer's.
    auto wide = make(R"(
        Item {
            x: 50; width: 300; height: 40
            SeekHoverLayer { reach: 4; duration: 60 }
        })");
    ASSERT_TRUE(wide);
    auto* reaching = test::find_named(wide.get(), "seek-hover");
    // The strip is the layer's parent, an item 300 wide at x 50. The layer itself sticks out by
    // its reach of 4 at both ends, so it starts at 50 - 4 = 46 and is 300 + 8 = 308 wide.
    auto* strip = reaching->parentItem();
    auto* wide_state = reaching->property("state").value<SeekHover*>();
    // The bounds recorded are those of the strip, 50 to 350, and not those of the wider layer.
    // Recording the layer's would shift every fraction by its reach.
    wide_state->recordStrip(scene_x(strip), strip->width());
    EXPECT_EQ(scene_x(reaching), 46);
    EXPECT_EQ(reaching->width(), 308);
    auto* end = test::find_named(reaching, "seek-hover-marker");
    // 352 is past the strip's end at 350 yet still over the layer, which ends at 354. The fraction
    // clamps to 1, giving "1:00". The marker's x is relative to the layer, so the strip's end
    // comes out as 4 + 300 = 304.
    wide_state->pointerMoved(352);
    EXPECT_TRUE(test::wait_until([&] { return end->isVisible(); }));
    EXPECT_EQ(end->x(), 304);
    EXPECT_EQ(test::find_named(reaching, "seek-hover-time")->property("text").toString(), "1:00");
}

TEST_F(Components, TransportRow) {
    EXPECT_STREQ(play_pause_icon(true), "icons/pause.svg");
    EXPECT_STREQ(play_pause_icon(false), "icons/play.svg");
    // The same row in its two forms, with random left at its default in the first. No player is
    // connected, so the play button has to show its stopped state.
    auto root = make(R"(
        Column {
            MiniTransportRow { objectName: "three" }
            MiniTransportRow { objectName: "four"; random: true }
        })");
    ASSERT_TRUE(root);
    auto* three = test::find_named(root.get(), "three");
    auto* four = test::find_named(root.get(), "four");
    // The three-button form holds the dice too, merely hidden, so both lookups succeed and
    // visibility is what differs.
    EXPECT_FALSE(test::find_named(three, "transport-random")->isVisible());
    EXPECT_TRUE(test::find_named(four, "transport-random")->isVisible());
    auto* play = test::find_named(three, "transport-play");
    EXPECT_EQ(play->property("icon").toString(), "icons/play.svg") << "stopped without a player";
    // Neighbouring buttons are 8 px apart: the next one starts at this one's x plus its width plus
    // 8.
    EXPECT_EQ(test::find_named(three, "transport-forward")->x() - play->x(), play->width() + 8);
    // The four-button form starts with the dice, as every window that shows it.
    auto* dice = test::find_named(four, "transport-random");
    auto* back = test::find_named(four, "transport-back");
    EXPECT_EQ(dice->x(), 0);
    EXPECT_EQ(back->x(), dice->width() + 8);
    EXPECT_EQ(test::find_named(three, "transport-back")->x(), 0) << "no gap where the dice is not";
}

// A window title and a dragged track's text holding markup are drawn as written: no tag
// styles them and no image they name loads.
TEST_F(Components, MarkupInATitleOrADraggedTrackIsDrawnAsWritten) {
    // The text mixes a style tag, an entity and an image tag. Read as markup, the tags would
    // vanish and "&amp;" would shrink to one character, so the drawn text would differ from what
    // was set.
    const QString awkward = QStringLiteral(
        R"(zyv - <i>My</i> &amp; Lyrics <img src="http://127.0.0.1:9/x.png"> <b>b</b>)");
    // Each case names the item, the property that takes the text, and what must then be drawn. A
    // pill for one track shows the label alone. For three it adds the others, 3 - 1 = 2, as " +2",
    // and that suffix must not change how the label is read.
    const struct {
        const char* qml;
        const char* holder;
        const char* property;
        const char* text_item;  // the holder's Text, or nullptr for its first child
        QString shown;
    } cases[] = {
        {"FallbackTitlebar { width: 600 }", "fallback-titlebar", "title", "titlebar-text", awkward},
        {"DragPill { count: 1 }", "drag-pill", "label", nullptr, awkward},
        {"DragPill { count: 3 }", "drag-pill", "label", nullptr, awkward + " +2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.qml);
        auto root = make(c.qml);
        ASSERT_TRUE(root);
        auto* holder = test::find_named(root.get(), c.holder);
        ASSERT_TRUE(holder);
        // Set as a property after creation, and not written into the QML source, where the quotes
        // in the text would end the string literal.
        holder->setProperty(c.property, awkward);
        test::grab_window(qobject_cast<QQuickWindow*>(root.get()));
        // value(0) gives a null pointer when the holder has no children, where indexing the list
        // would be out of range.
        auto* text =
            c.text_item ? test::find_named(holder, c.text_item) : holder->childItems().value(0);
        EXPECT_EQ(test::drawn_as_written_fault(text, c.shown), "");
    }
}

// Puts the cells of a track row into one window and takes them in turn: the column toggles by
// mouse and keyboard, the drag pill's text, the heart, and the rating control in both of its
// styles.
TEST_F(Components, TrackRowCells) {
    auto root = make(R"(
        Column {
            property string last: ""
            ColumnToggles {
                objectName: "toggles"
                catalogue: [{id: "title", label: "Title"}, {id: "artist", label: "Artist"}]
                columns: ["title"]
                onToggled: (id, on) => parent.last = id + (on ? " on" : " off")
            }
            DragPill { objectName: "pill"; label: "Song"; count: 3 }
            FavouriteCell { objectName: "heart" }
            RatingControl { objectName: "stars"; key: 7; rating: 50 }
        })");
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    // The Column is the window's single child item. Its last property receives what the toggles
    // ask for, since their handler writes to parent.last.
    auto* column = window->contentItem()->childItems().first();
    // A real click at the centre of the item, mapped to window coordinates because that is what
    // QTest expects.
    auto click = [&](QQuickItem* item) {
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                          item->mapToScene({item->width() / 2, item->height() / 2}).toPoint());
    };
    // A click asks for the other state of the column it is on.
    click(test::find_named(column, "column-toggle-artist"));
    // The handler only notes the request and columns stays ["title"]. The artist box is therefore
    // still off afterwards, and Space further down asks for "artist on" once more.
    EXPECT_EQ(column->property("last").toString(), "artist on");
    click(test::find_named(column, "column-toggle-title"));
    EXPECT_EQ(column->property("last").toString(), "title off");
    // Each is a tab stop with its ring that Space flips as a click does.
    column->setProperty("last", "");
    // Focus is put on the first box and a real Tab key moves it to the second, which shows that
    // both are in the tab chain. The note of the last request was cleared just before, so the
    // later answer comes from Space.
    test::find_named(column, "column-toggle-title")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Tab);
    auto* artist = test::find_named(column, "column-toggle-artist");
    ASSERT_TRUE(artist->hasActiveFocus());
    auto* ring = test::find_named(artist, "focus-ring");
    EXPECT_TRUE(ring && ring->isVisible());
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(column->property("last").toString(), "artist on");
    // The page built again after the press hands in the same columns anew,
    // with what each now shows: the box keeps the keys.
    const QPointer<QQuickItem> kept = artist;
    // The same ids in the same order, now with a checked value each. The toggles have to update
    // the boxes they have. Making new ones would destroy the focused item, and the keys would be
    // lost in the middle of use.
    test::find_named(column, "toggles")
        ->setProperty(
            "catalogue",
            QVariantList{QVariantMap{{"id", "title"}, {"label", "Title"}, {"checked", true}},
                         QVariantMap{{"id", "artist"}, {"label", "Artist"}, {"checked", true}}});
    // Runs whatever the new catalogue has posted, so that a rebuild put off until the event loop
    // would show before focus is read.
    QCoreApplication::processEvents();
    // The guarded pointer turns null when its item is destroyed, so this asks for the very same
    // box and not for a new one under the same name.
    EXPECT_TRUE(kept && kept->hasActiveFocus()) << "the focused box was made again";

    auto* pill = test::find_named(column, "pill");
    // The label stands for one track and the count includes it, so 3 reads as "+2".
    EXPECT_EQ(pill->childItems().first()->property("text").toString(), "Song +2");

    // The heart of a track that is no favourite shows only on a hovered row.
    auto* heart = test::find_named(column, "heart");
    EXPECT_EQ(heart->opacity(), 0);
    // Set by hand in place of a real hover. The opacity is read straight after, so it has to
    // answer without a frame in between.
    heart->setProperty("rowHovered", true);
    EXPECT_EQ(heart->opacity(), 1);

    // 50 shows three filled stars and two outlines.
    auto* stars = test::find_named(column, "stars");
    // A star's picture is its first child, and the path of that child tells filled from outline.
    // Slots count from 1.
    auto icon_of = [&](int slot) {
        auto* star = test::find_named(stars, QString("rating-star-%1").arg(slot));
        return star->childItems().first()->property("path").toString();
    };
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_EQ(icon_of(slot), slot <= 3 ? "icons/star-filled.svg" : "icons/star.svg") << slot;
    // Only the look in force is built: the numeric bar comes with its style.
    EXPECT_EQ(test::find_named(stars, "rating-numeric"), nullptr);
    // The style is a setting outside the control. The control takes it up when its rating next
    // changes, which is why the next line moves the rating from 50 to 60 before the numeric bar is
    // looked for.
    core::set_rating_style(core::RatingStyle::numeric);
    stars->setProperty("rating", 60);  // the controller tells its look again
    auto* bar = test::find_named(stars, "rating-numeric");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(test::find_named(stars, "rating-star-1"), nullptr);
    EXPECT_GT(bar->width(), 0);
    // The label shows the rating in tenths: 60 reads "6".
    EXPECT_EQ(test::find_named(bar, "rating-label")->property("text").toString(), "6");
    // The colour of a segment is on its first child, the segment item being the holder.
    auto fill_of = [&](int k) {
        auto* segment = test::find_named(bar, QString("rating-segment-%1").arg(k));
        return segment->childItems().first()->property("color").value<QColor>();
    };
    // 60 lights segments 1 to 12, which is 5 points to a segment. Comparing 1 with 12 and 12 with
    // 13 pins the edge of the lit part without naming either colour.
    EXPECT_EQ(fill_of(1), fill_of(12));
    EXPECT_NE(fill_of(12), fill_of(13));
    // Back to stars, again followed by a rating change so that the control takes it up. This also
    // leaves the setting at stars for the tests that come after.
    core::set_rating_style(core::RatingStyle::stars);
    stars->setProperty("rating", 50);
    // The replaced bar may be waiting for its deferred delete. Those events are sent here by type,
    // because processEvents() leaves them alone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(test::find_named(stars, "rating-numeric"), nullptr);
    EXPECT_EQ(icon_of(3), "icons/star-filled.svg");
}

// A shown control follows the unrated-dots setting the moment it changes, as
// the settings window switches it: the slots past the rating turn to dots and
// back without the rating itself changing.
TEST_F(Components, ShownStarsFollowTheDotsSetting) {
    core::AppHooks hooks;
    // The link between the setting and the controls on screen: nothing else in this test tells
    // them to look again, so the hook has to be in place before the dots setting is switched.
    hooks.refresh_windows = [] { panel_kit::refresh_appearance(); };
    core::set_app_hooks(std::move(hooks));
    // Puts the setting and the hooks back in its destructor, so that it also happens when a failed
    // ASSERT leaves the test early. It is declared before root, so the window is destroyed first
    // and no control is alive when the hooks are cleared.
    struct Back {
        ~Back() {
            core::set_rating_dots(false);
            core::set_app_hooks({});
        }
    } back;
    // A known start before the controls are made, whatever the setting was.
    core::set_rating_dots(false);
    auto root = make(R"(
        Column {
            // Away from the window's corner, where the test's pointer sits.
            x: 50; y: 50
            RatingControl { objectName: "unrated"; key: 1; rating: 0 }
            RatingControl { objectName: "rated"; key: 2; rating: 40 }
        })");
    ASSERT_TRUE(root);
    // Packs a control's five stars into one string, a digit for each slot and "?" for a star that
    // is not there, so one comparison covers them all and a failure shows the whole row.
    auto kinds = [&](const char* name) {
        auto* control = test::find_named(root.get(), name);
        std::string out;
        for (int slot = 1; slot <= 5; ++slot) {
            auto* star = test::find_named(control, QString("rating-star-%1").arg(slot));
            out += star ? char('0' + star->property("kind").toInt()) : '?';
        }
        return out;
    };
    // 1 dot, 2 filled, 3 outline.
    EXPECT_EQ(kinds("unrated"), "33333");
    // 40 points at 20 a star fill two slots, and the three past them follow the setting.
    EXPECT_EQ(kinds("rated"), "22333");
    core::set_rating_dots(true);
    // Only the unrated control is waited for. The rated one is read straight after, so both must
    // have changed by then, and its two filled stars must have stayed as they were.
    EXPECT_TRUE(test::wait_until([&] { return kinds("unrated") == "11111"; })) << kinds("unrated");
    EXPECT_EQ(kinds("rated"), "22111");
    core::set_rating_dots(false);
    EXPECT_TRUE(test::wait_until([&] { return kinds("unrated") == "33333"; })) << kinds("unrated");
    EXPECT_EQ(kinds("rated"), "22333");
}

// Highlights are byte ranges into the UTF-8 text, the end not included. Whatever order or shape
// they arrive in, the runs must give the full text once, cut where hits begin and end.
TEST(HeadValues, HighlightsSplitTheTextAndBadRangesAreClamped) {
    struct Case {
        std::vector<Highlight> highlights;
        QStringList runs;  // hits in brackets
    };
    // "Ana Lía" is 8 bytes, with "í" at bytes 5 and 6, so {4, 8} is "Lía". {2, 99} is cut to end
    // at 8. For {1, 3} and {2, 5} the second starts inside the first and is moved up to 3, leaving
    // " L" as its own hit. The empty {3, 3} makes no run and does not split the text.
    const Case cases[] = {
        {{}, {"Ana Lía"}},
        {{{0, 3}}, {"[Ana]", " Lía"}},
        {{{4, 8}, {0, 1}}, {"[A]", "na ", "[Lía]"}},  // out of order; "í" is two bytes
        {{{2, 99}}, {"An", "[a Lía]"}},
        {{{1, 3}, {2, 5}}, {"A", "[na]", "[ L]", "ía"}},  // overlapping
        {{{3, 3}}, {"Ana Lía"}},
    };
    for (const auto& c : cases) {
        HeadRow row;
        HeadItem item;
        item.text = "Ana Lía";
        item.highlights = c.highlights;
        row.items.push_back(item);
        QStringList got;
        // The row value is what QML receives: a map with a list of items, each a map whose runs
        // carry a text and a hit flag.
        const auto items = head_row_value(row)["items"].toList();
        for (const auto& r : items[0].toMap()["runs"].toList()) {
            const auto m = r.toMap();
            const QString t = m["text"].toString();
            // Brackets mark the hits, so text, flag and cut points are all compared in one list of
            // strings.
            got.push_back(m["hit"].toBool() ? "[" + t + "]" : t);
        }
        EXPECT_EQ(got, c.runs) << c.runs.join("|").toStdString();
    }
}

// Follows the whole path of an album heading: track facts are summed up, the summary becomes head
// data, the data is laid out as pieces, those make the head and meta rows, and their values go to
// QML. The drawn items are then measured against the row structs they came from.
TEST_F(Components, AlbumHeadRows) {
    GroupTrackFacts a;
    a.album = "Blue Train";
    a.artist = "Ada Wong";
    a.year = 1957;
    a.duration_ms = 60000;
    // The two tracks differ in duration alone, so album, artist and year are common to the group
    // and can stand in its heading.
    GroupTrackFacts b = a;
    b.duration_ms = 90000;
    GroupSummary summary = group_summary({a, b});
    // No picture is to be had, but the rows still reserve the art square: its geometry is read
    // from top.art and meta.art below, and a placeholder is drawn in it.
    summary.art = GroupSummary::ArtState::None;
    GroupHeadData data = head_data(summary);
    // Bytes 0 to 3 are the "Ada" of "Ada Wong", so the hit ends just before the space. That is why
    // the drawn text must end in " Wong" after the closing tag.
    data.artist_highlights = {{0, 3}};
    const GroupHeadRow head =
        group_head_row(head_pieces_for_mode(HeaderMode::expanded), data, default_head_look(1), 1);
    // Both rows are made from the same summary and the same laid-out head. The first argument is
    // the row's index, which comes back in the item names: album-head-0 and album-meta-1.
    const auto top = album_head_row(0, summary, HeaderMode::expanded, head, nullptr, nullptr);
    const auto meta = album_meta_row(1, summary, head, nullptr, nullptr);
    auto root = make(R"(
        Column {
            width: 400
            property alias headValue: top.row
            property alias metaValue: meta.row
            AlbumHeadRow { id: top; width: parent.width }
            AlbumHeadRow { id: meta; width: parent.width }
        })");
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto* column = window->contentItem()->childItems().first();
    // The values arrive after the rows were created, through the aliases, so each row goes from no
    // value to a full one. The grab that follows lets the new layout settle before anything is
    // measured.
    column->setProperty("headValue", album_row_value(top));
    column->setProperty("metaValue", album_row_value(meta));
    test::grab_window(window);

    auto* head_row = test::find_named(column, "album-head-0");
    auto* meta_row = test::find_named(column, "album-meta-1");
    ASSERT_TRUE(head_row && meta_row);
    EXPECT_EQ(head_row->height(), top.height);
    EXPECT_EQ(meta_row->y(), top.height) << "the meta row follows the head row";
    // The artist with its hit, then the year pushed to the row's end.
    auto* band = test::find_named(head_row, "album-head-0-band");
    // The names number the text pieces from the left: 0 is the artist and 2 the year.
    auto* artist = test::find_named(band, "head-text-0");
    auto* year = test::find_named(band, "head-text-2");
    ASSERT_TRUE(artist && year);
    // A hit is drawn by wrapping it in a font tag in the theme's accent colour. name() gives that
    // colour as "#rrggbb".
    EXPECT_TRUE(artist->property("text").toString().startsWith(
        "<font color=\"" + panel_kit::theme_of(artist)->accent().name()));
    EXPECT_TRUE(artist->property("text").toString().endsWith("</font> Wong"));
    EXPECT_EQ(year->property("text").toString(), "1957");
    // The end of the year is taken from its implicit width, the width of the text itself, because
    // the item may be given another width. One pixel of slack covers fractional text widths.
    const qreal year_end = year->mapToItem(head_row, {year->implicitWidth(), 0}).x();
    EXPECT_NEAR(year_end, head_row->width() - top.content.padding_right, 1);
    EXPECT_GT(artist->mapToItem(head_row, {0, 0}).x(), top.art->offset + top.art->size)
        << "the text keeps clear of the art";
    // One art square over both rows: the meta row's is shifted up by a line.
    auto* art = test::find_named(meta_row, "album-meta-1-art");
    ASSERT_TRUE(art && art->isVisible());
    // Each row draws the square in an art item of its own. In the meta row the square begins at
    // square_top, above the row, and clipping cuts off that part so it is not painted over the
    // head row. Without the clip the rows would overlap instead of joining up.
    EXPECT_EQ(art->childItems().first()->y(), meta.art->square_top);
    EXPECT_TRUE(art->clip());
    EXPECT_TRUE(test::find_named(head_row, "album-head-0-placeholder")->isVisible())
        << "no art path: the placeholder";
    // Leaves a picture in the build directory for looking at. The result of save() is not used, so
    // a failed write does not fail the test.
    window->grabWindow().save(QStringLiteral(ZYV_BINARY_DIR "/album-head-rows.png"));
}

// A queue or history line whose model row is taken (a track end moves the
// played entry out) gets an undefined head value before its delegate goes:
// the row draws empty, with no TypeError from its bindings.
TEST_F(Components, AnAlbumHeadRowGivenNoValueDrawsAnEmptyRow) {
    GroupTrackFacts a;
    a.album = "Blue Train";
    a.artist = "Ada Wong";
    a.duration_ms = 60000;
    GroupSummary summary = group_summary({a});
    summary.art = GroupSummary::ArtState::None;
    const GroupHeadRow head = group_head_row(head_pieces_for_mode(HeaderMode::expanded),
                                             head_data(summary), default_head_look(1), 1);
    const auto top = album_head_row(0, summary, HeaderMode::expanded, head, nullptr, nullptr);
    auto root = make(R"(AlbumHeadRow { objectName: "line"; width: 400 })");
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto* line = test::find_named(window->contentItem(), "line");
    ASSERT_TRUE(line);
    // The row gets a full value first and is seen to show its art box, so that the box
    // disappearing below is a real change.
    line->setProperty("row", album_row_value(top));
    test::grab_window(window);
    auto* art = test::find_named(line, "line-art");
    ASSERT_TRUE(art && art->isVisible());
    // QML sees the invalid QVariant as undefined and the other as null. Bindings must cope with
    // both, as reading a property of either is a TypeError.
    for (const QVariant& gone : {QVariant(), QVariant::fromValue(nullptr)}) {
        line->setProperty("row", gone);
        test::grab_window(window);
        // With no value to give a height, the row falls back to 30 and does not collapse to
        // nothing. The art item is reached through the pointer taken earlier, so it has to stay
        // alive and merely hide.
        EXPECT_EQ(line->height(), 30);
        EXPECT_FALSE(art->isVisible()) << "no art box without a value";
        // Filled again, so the second kind of missing value also meets a row that has something to
        // take away.
        line->setProperty("row", album_row_value(top));
    }
}

// A list line's head row gets a new value at each track change: the pieces
// it takes away must leave its layout at once, for a move or resize before
// the next frame must not lay out pieces whose deferred delete has run.
TEST_F(Components, AHeadRowLaysOutOnlyThePiecesItHasNow) {
    auto root = make(R"(
        GroupHeadRow { objectName: "head"; width: 400; height: 30 })");
    ASSERT_TRUE(root);
    auto* head = test::find_named(root.get(), "head");
    ASSERT_TRUE(head);
    // The row's first child holds the pieces, and its width is the row's width less the padding.
    QQuickItem* layout = head->childItems().first();
    auto row = [](const QStringList& texts) {
        HeadRow value;
        value.padding_left = 6;
        value.padding_right = 0;
        for (const auto& t : texts) {
            HeadItem item;
            item.text = t.toStdString();
            value.items.push_back(item);
        }
        return head_row_value(value);
    };
    // The pieces the layout holds, left to right; each keeps its text's width.
    auto pieces = [&] {
        // Children without a textWidth are not text pieces and are passed over. The order of
        // childItems() need not be the order on screen, so the pieces are sorted by x.
        QList<QQuickItem*> out;
        for (auto* child : layout->childItems())
            if (child->property("textWidth").isValid()) out.push_back(child);
        std::sort(out.begin(), out.end(),
                  [](QQuickItem* a, QQuickItem* b) { return a->x() < b->x(); });
        return out;
    };
    // Walks from left to right and asks that each piece has its full text width and starts at
    // least 8 px after the end of the one before. The ASSERT leaves only this lambda, so a wrong
    // count at one step does not stop the later ones.
    auto expect_laid_out = [&](int count, const char* when) {
        const auto now = pieces();
        ASSERT_EQ(now.size(), count) << when;
        qreal end = 0;
        for (auto* piece : now) {
            EXPECT_GT(piece->property("textWidth").toReal(), 0) << when;
            EXPECT_EQ(piece->width(), piece->property("textWidth").toReal()) << when;
            EXPECT_GE(piece->x(), end) << when;
            end = piece->x() + piece->width() + 8;
        }
        // end already includes a gap after the last piece, so 8 is taken off again. With no pieces
        // this is -8 against the width, which holds.
        EXPECT_LE(end - 8, layout->width()) << when;
    };
    head->setProperty("row", row({"Ada Wong", "1957", "Blue Train"}));
    test::grab_window(qobject_cast<QQuickWindow*>(root.get()));
    expect_laid_out(3, "drawn");
    // Three pieces to one, then none and three again, as a line turns from
    // heading to track and back; no frame in between, the taken pieces freed
    // before the row moves.
    const struct {
        QStringList texts;
        qreal width;
    } steps[] = {{{"Solo"}, 300}, {{}, 380}, {{"Ada Wong", "1957", "Blue Train"}, 360}};
    for (const auto& step : steps) {
        // The empty step passes a map without any keys and not a row with no items, so the padding
        // is missing along with the pieces.
        head->setProperty("row", step.texts.isEmpty() ? QVariantMap{} : row(step.texts));
        // Checked before the deferred deletes run: pieces just taken away may still exist, but
        // must already be out of the layout.
        expect_laid_out(int(step.texts.size()), "at once");
        // Now the old pieces are freed. The change of width after it makes the row lay out again,
        // which would touch freed items if the layout still held them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        head->setWidth(step.width);
        // One more than before, so x changes at each step.
        head->setX(head->x() + 1);
        expect_laid_out(int(step.texts.size()), "after the move");
        // The layout gives up the left padding of 6 when there is a row: 300 - 6 = 294 and 360 - 6
        // = 354. The empty step has no padding, so it keeps all 380.
        EXPECT_EQ(layout->width(), step.width - (step.texts.isEmpty() ? 0 : 6));
    }
}

TEST_F(Components, HoverCardsDrawTheirOpeningValuesWithTheirTypesView) {
    // Declared first so that the directory, and the view file in it, outlast the window that loads
    // the view.
    library::testing_support::TempDir dir;
    const QString view = QString::fromStdString((dir.path() / "TotalsCard.qml").string());
    {
        QFile f(view);
        // The block around the file closes and flushes it before the path is registered, so the
        // engine reads the complete view. The view's text is empty until it has a card, since its
        // binding runs before one is set.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            "import QtQuick\nText { property var card; objectName: \"totals-text\"\n"
            " text: card ? card.content.title + \": \" + card.content.tracks : \"\" }\n");
    }
    register_hover_card_view("test::TotalsTooltip", QUrl::fromLocalFile(view));
    // The cards come back as plain pointers and nothing here deletes them. owner is declared
    // before root, so it outlives the window that shows them.
    QObject owner;
    EXPECT_EQ(new_hover_card(&owner, "test::Unknown", {}), nullptr)
        << "a type nobody registered makes no card";

    QVariantMap totals{{"title", "Library"}, {"tracks", 12}};
    // A card holds the values it was opened with. The map is changed to 13 straight after, and the
    // first card must go on saying 12 while the second says 13.
    auto* first = new_hover_card(&owner, "test::TotalsTooltip", totals);
    ASSERT_NE(first, nullptr);
    totals["tracks"] = 13;  // the library changed after the card opened
    auto* second = new_hover_card(&owner, "test::TotalsTooltip", totals);

    auto root = make("HoverCardView { objectName: \"slot\" }");
    ASSERT_TRUE(root);
    auto* slot = test::find_named(root.get(), "slot");
    ASSERT_NE(slot, nullptr);
    EXPECT_FALSE(slot->isVisible()) << "no card, no slot";
    for (const auto& shown : {std::pair{first, "Library: 12"}, {second, "Library: 13"}}) {
        const auto card = shown.first;
        const char* expected = shown.second;
        // Passed as a QObject pointer, the form in which a QML property takes an object. The
        // second round swaps the card in the same slot, without clearing it first.
        slot->setProperty("card", QVariant::fromValue<QObject*>(card));
        QQuickItem* text = nullptr;
        ASSERT_TRUE(test::wait_until([&] {
            // Looked up again on each try, because the slot may build a new view for the new card.
            // The pointer left behind is then the view that shows the expected text, and is the
            // one measured below.
            text = test::find_named(slot, "totals-text");
            return text && text->property("text").toString() == expected;
        })) << expected;
        EXPECT_TRUE(slot->isVisible());
        // The small panels' cards: 8 px in on every side, over the shadow.
        EXPECT_EQ(slot->width(), text->width() + 16) << "the card pads its view";
        // 8 px above and 8 below the view make the 16, as for the width.
        EXPECT_EQ(slot->height(), text->height() + 16);
        auto* shadow = test::find_named(slot, "shadow");
        ASSERT_NE(shadow, nullptr) << "the card casts the medium shadow";
        EXPECT_TRUE(shadow->isVisible());
    }
}

TEST(Icons, EveryIconTheSharedComponentsNameDraws) {
    for (const char* path :
         {"icons/check.svg",         "icons/close.svg",        "icons/database.svg",
          "icons/external-link.svg", "icons/eye.svg",          "icons/folder.svg",
          "icons/globe.svg",         "icons/heart-filled.svg", "icons/heart.svg",
          "icons/info.svg",          "icons/list-music.svg",   "icons/locate-fixed.svg",
          "icons/minus.svg",         "icons/music.svg",        "icons/palette.svg",
          "icons/pencil.svg",        "icons/pin.svg",          "icons/play.svg",
          "icons/plug.svg",          "icons/search.svg",       "icons/star-filled.svg",
          "icons/star.svg",          "icons/trash-2.svg",      "icons/triangle-alert.svg"}) {
        // Drawn in white at 14 by 14 on a transparent image, so any pixel with some alpha is part
        // of the icon.
        const QImage image = panel_kit::render_icon(path, Qt::white, QSize(14, 14));
        ASSERT_FALSE(image.isNull()) << path;
        // A null image is not the only way to fail: an SVG that loads but has nothing to paint
        // gives a valid, wholly transparent image. One visible pixel is enough, and the loops stop
        // there.
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y)
            for (int x = 0; x < image.width() && !drawn; ++x) drawn = qAlpha(image.pixel(x, y)) > 0;
        EXPECT_TRUE(drawn) << path << " draws nothing";
    }
}

// Each colour role's swatch is the kit's picker: a pick writes that role's
// "#rrggbb", an emptied hex field resets the role, and the swatch shows what
// the window holds.
TEST_F(Components, ColourSwatchesPickAndResetTheirOwnRole) {
    // The settings object is a stub that writes each call, with its arguments, to one string. That
    // string shows which role was touched, in which order, and that no other call was made.
    auto root = make(R"(
        PanelSettingsColors {
            objectName: "grid"
            width: 400
            settings: QtObject {
                property string calls: ""
                property var swatches: [
                    { token: "accent", label: "Accent", group: "Accents", color: "#0090ff",
                      set: false, link: "" },
                    { token: "border", label: "Border", group: "Lines", color: "#333333",
                      set: true, link: "" }
                ]
                function pickColor(i, hex) { calls += "pick " + i + " " + hex + ";" }
                function resetColor(i) { calls += "reset " + i + ";" }
                function linkColor(i, token) { calls += "link " + i + " " + token + ";" }
            }
        })");
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    // A cell is named after its role's token, while the calls carry its index in swatches. Border
    // is the second entry, so its calls must say 1.
    auto* border = test::find_named(root.get(), "swatch:border");
    ASSERT_TRUE(border);
    auto* picker = test::find_named(border, "role-color");
    ASSERT_TRUE(picker);
    // The picker starts from the colour that the settings hold for this role.
    EXPECT_EQ(picker->property("color").value<QColor>(), QColor("#333333"));
    auto* swatch = test::find_named(picker, "color-swatch");
    QTest::mouseClick(
        window, Qt::LeftButton, {},
        swatch->mapToScene(QPointF(swatch->width() / 2, swatch->height() / 2)).toPoint());
    // Opening may take some time, so the test waits up to two seconds before it reaches for the
    // colour field inside.
    ASSERT_TRUE(QTest::qWaitFor([&] { return picker->property("open").toBool(); }, 2000));
    auto* field = test::find_named(picker, "color-field");
    ASSERT_TRUE(field);
    // The top left of the field is white.
    QTest::mouseClick(window, Qt::LeftButton, {}, field->mapToScene(QPointF(0, 0)).toPoint());
    auto* hex = test::find_named(picker, "color-hex");
    ASSERT_TRUE(hex);
    // The pick has to show in the hex field at once, as the same colour that is written to the
    // role.
    EXPECT_EQ(hex->property("text").toString(), "#ffffff");
    hex->forceActiveFocus();
    // Called by name, because selectAll() belongs to the text input and cannot be reached through
    // QQuickItem. Backspace then empties the field and Return commits it.
    QMetaObject::invokeMethod(hex, "selectAll");
    QTest::keyClick(window, Qt::Key_Backspace);
    QTest::keyClick(window, Qt::Key_Return);
    auto* settings = test::find_named(root.get(), "grid")->property("settings").value<QObject*>();
    ASSERT_TRUE(settings);
    // One pick and one reset, both for role 1. Emptying the field must not write a colour on the
    // way, and the commit of an empty field counts as a reset.
    EXPECT_EQ(settings->property("calls").toString(), "pick 1 #ffffff;reset 1;");
    EXPECT_FALSE(picker->property("open").toBool());
}

// The link menu opened from the keys closes on Escape, leaving the window
// open and the keys on the link button, as in a page whose rows a list
// makes (their objects are the list's, not the window's).
TEST_F(Components, EscapeClosesAColourRolesLinkMenuAndLeavesTheKeysOnItsButton) {
    auto root = make(R"(
        Repeater {
            model: 1
            PanelSettingsColors {
                objectName: "grid"
                width: 400
                settings: QtObject {
                    property var swatches: [
                        { token: "accent", label: "Accent", group: "Core", color: "#0090ff",
                          set: false, link: "" },
                        { token: "border", label: "Border", group: "Core", color: "#333333",
                          set: false, link: "" }
                    ]
                    function pickColor(i, hex) {}
                    function resetColor(i) {}
                    function linkColor(i, token) {}
                }
            }
        })");
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    // The window's keys as the program has them: Escape that nothing took
    // closes the window.
    panel_kit::register_window(window);
    bool closed = false;
    // Stands for closing the window. If the menu leaves Escape unhandled, the key gets this far
    // and sets the flag.
    panel_kit::KeyDispatcher::instance().set_escape_action(window, [&closed] { closed = true; });
    // Each swatch has a role-link button, so the search starts from the accent cell and not from
    // the window.
    auto* button = test::find_named(test::find_named(root.get(), "swatch:accent"), "role-link");
    ASSERT_TRUE(button);
    // Focus as by Tab and then Return, so the menu is opened from the keyboard alone. That is the
    // case in which the keys have to find their way back.
    button->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(test::wait_until([&] {
        // Searched for from the window's content item, as an open menu need not be a child of the
        // button's cell.
        auto* list = test::find_named(window->contentItem(), "role-link-list");
        return list && list->isVisible();
    }));
    QTest::keyClick(window, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(test::find_named(window->contentItem(), "role-link-list")->isVisible())
        << "the menu closed";
    EXPECT_FALSE(closed) << "the window stays";
    // Focus may return after the menu has hidden, so it is waited for. On failure the message
    // names the class of the item that has the keys instead.
    EXPECT_TRUE(test::wait_until([&] { return button->hasActiveFocus(); }, 2000))
        << "the keys are on "
        << (window->activeFocusItem() ? window->activeFocusItem()->metaObject()->className()
                                      : "nothing");
    // The action refers to the local flag, so it is taken away before the flag goes out of scope.
    panel_kit::KeyDispatcher::instance().set_escape_action(window, {});
}

// The link menu lists every other role under its group's name, wide enough
// to read: its rows are made only as it opens, and the list must still take
// its size from them.
TEST_F(Components, AColourRolesLinkMenuShowsTheOtherRolesWhole) {
    auto root = make(R"(
        PanelSettingsColors {
            objectName: "grid"
            width: 400
            settings: QtObject {
                property string calls: ""
                property var swatches: [
                    { token: "accent", label: "Accent", group: "Core", color: "#0090ff",
                      set: true, link: "text" },
                    { token: "border", label: "Border", group: "Core", color: "#333333",
                      set: false, link: "" },
                    { token: "bg_input", label: "Input", group: "Tints", color: "#222222",
                      set: false, link: "" },
                    { token: "bg_toolbar", label: "Toolbar", group: "Tints", color: "#111111",
                      set: false, link: "" },
                    { token: "text", label: "Text", group: "Ink", color: "#eeeeee",
                      set: false, link: "" }
                ]
                function pickColor(i, hex) { calls += "pick " + i + " " + hex + ";" }
                function resetColor(i) { calls += "reset " + i + ";" }
                function linkColor(i, token) { calls += "link " + i + " " + token + ";" }
            }
        })");
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    // make() gives a height of 200. The taller window leaves the list room to stand at its full
    // size, so the labels can be checked against its frame.
    window->resize(400, 600);
    auto* settings = test::find_named(root.get(), "grid")->property("settings").value<QObject*>();
    ASSERT_TRUE(settings);
    struct Case {
        const char* own;
        std::vector<const char*> groups;  // the captions shown, in order
        std::vector<const char*> offered;
        const char* checked;  // the label with the mark, or none
        const char* pick;     // the row clicked and the call it makes
        const char* call;
    };
    // In both cases the role itself is the first of its group and so is hidden, and the caption
    // must move to the next row that shows. Without accent, "Core" stands over border. Without
    // bg_input, "Tints" stands over bg_toolbar. Accent is linked to text, so that row has the
    // mark, while bg_input has no link and no row is marked.
    const Case cases[] = {
        {"accent",
         {"Core", "Tints", "Ink"},
         {"border", "bg_input", "bg_toolbar", "text"},
         "Text",
         "border",
         "link 0 border;"},
        {"bg_input",
         {"Core", "Tints", "Ink"},
         {"accent", "border", "bg_toolbar", "text"},
         nullptr,
         "bg_toolbar",
         "link 2 bg_toolbar;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.own);
        // Cleared for each case, so the string compared at the end holds this case's call and
        // nothing before it.
        settings->setProperty("calls", "");
        auto* cell = test::find_named(root.get(), QString("swatch:") + c.own);
        ASSERT_TRUE(cell);
        auto* button = test::find_named(cell, "role-link");
        ASSERT_TRUE(button);
        QTest::mouseClick(
            window, Qt::LeftButton, {},
            button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        QQuickItem* list = nullptr;
        // Visible is not enough: the rows are made as the menu opens, so the wait also asks for a
        // width and for the first offered row.
        ASSERT_TRUE(test::wait_until([&] {
            list = test::find_named(window->contentItem(), "role-link-list");
            return list && list->isVisible() && list->width() > 0 &&
                   test::find_named(list, QStringLiteral("link:") + c.offered.front());
        }));
        // A frame drawn, so the rows stand where the menu shows them.
        test::grab_window(window);
        const QRectF frame = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        auto* own = test::find_named(list, QStringLiteral("link:") + c.own);
        ASSERT_TRUE(own);
        // The role's own row is made like the others and then hidden, so it can be looked up.
        EXPECT_FALSE(own->isVisible()) << "a role is not offered as a link to itself";
        std::vector<std::string> groups;
        for (const char* token : {"accent", "border", "bg_input", "bg_toolbar", "text"}) {
            auto* row = test::find_named(list, QStringLiteral("link:") + token);
            ASSERT_TRUE(row) << token;
            // Hidden rows are left out before their captions are read, so the list of groups holds
            // what is seen, in the order of the roles.
            if (!row->isVisible()) continue;
            auto* caption = test::find_named(row, "link-group");
            if (caption && caption->isVisible())
                groups.push_back(caption->property("text").toString().toStdString());
            auto* label = test::find_named(row, "link-label");
            ASSERT_TRUE(label) << token;
            // Measured by the implicit width, which is what the whole text needs. A label cut
            // short to fit would have a smaller width and pass, while its implicit width would
            // reach out of the frame.
            const QRectF drawn =
                label->mapRectToScene(QRectF(0, 0, label->implicitWidth(), label->height()));
            EXPECT_TRUE(frame.contains(drawn))
                << token << ": the label lies outside the menu, " << frame.width() << " wide";
            const bool marked = label->property("text").toString().startsWith(QStringLiteral("✓"));
            // A marked row starts with the tick and still ends with its label. When no role is
            // linked, checked is null and the right side is false for each row, so no row may have
            // the tick.
            EXPECT_EQ(marked, c.checked && label->property("text").toString().endsWith(c.checked))
                << token;
        }
        EXPECT_EQ(groups, std::vector<std::string>(c.groups.begin(), c.groups.end()));
        auto* pick = test::find_named(test::find_named(list, QStringLiteral("link:") + c.pick),
                                      "link-label");
        ASSERT_TRUE(pick);
        // 20 px in from the left of the label, which is on the text, at half its height.
        QTest::mouseClick(window, Qt::LeftButton, {},
                          pick->mapToScene(QPointF(20, pick->height() / 2)).toPoint());
        // The index is that of the role being linked and the token that of its target: "link 2
        // bg_toolbar" links bg_input, the third entry, to bg_toolbar.
        EXPECT_EQ(settings->property("calls").toString(), QString(c.call));
        // The menu must be gone before the next case clicks a button, or that click could land on
        // the open list.
        ASSERT_TRUE(test::wait_until([&] { return !list->isVisible(); }));
    }
}

}  // namespace
}  // namespace zyv::panel_api
