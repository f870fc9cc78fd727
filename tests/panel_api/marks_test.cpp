// Bookmark and cue marks on the time strips, their ribbons and chips, and the
// menus of a mark, with the writes going through a catalogue over a
// temporary library.
#include <gtest/gtest.h>

#include <optional>

#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "i18n/messages.h"
#include "library_rig.h"
#include "panel_api/bookmark_ui/bookmark_marks.h"
#include "panel_api/bookmark_ui/strip_marks.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/kit_test_support.h"
#include "services/lastfm/scrobbler.h"
#include "services/librefm/librefm.h"
#include "services/listenbrainz/listenbrainz.h"

namespace zyv::panel_api {
namespace {

// Differs from the colours parsed in these tests, so a check can tell the fallback from a parsed
// value.
const QColor kAccent(10, 20, 30);

library::Bookmark bookmark(std::int64_t id, std::int64_t ms, std::string name = "",
                           std::optional<std::string> color = std::nullopt) {
    library::Bookmark b;
    b.id = id;
    b.position_ms = ms;
    b.name = std::move(name);
    b.color = std::move(color);
    return b;
}

TEST(BookmarkMarks, LabelsColoursAndFractions) {
    // The name is trimmed first and then judged blank, so spaces alone count as no name. 65000 ms
    // is 65 s, hence 1:05.
    EXPECT_EQ(bookmark_label("  Solo  ", 65000), "Solo");
    EXPECT_EQ(bookmark_label("   ", 65000), "1:05") << "blanks show the time";
    EXPECT_EQ(bookmark_color(std::string("#E5484D"), kAccent), QColor(0xe5, 0x48, 0x4d));
    // Text that is no colour ends up like a missing colour: the mark is still drawn, in the
    // accent.
    EXPECT_EQ(bookmark_color(std::string("nope"), kAccent), kAccent);
    EXPECT_EQ(bookmark_color(std::nullopt, kAccent), kAccent);

    const std::vector<library::Bookmark> list{bookmark(1, 30000), bookmark(2, 500000)};
    // A fraction needs a duration to divide by, so an unknown or zero one gives no marks instead
    // of marks at a made-up place.
    EXPECT_TRUE(bookmark_marks(list, std::nullopt, kAccent).empty());
    EXPECT_TRUE(bookmark_marks(list, 0.0, kAccent).empty());
    // Positions are in milliseconds, the duration in seconds: 30000 ms is 30 s, and 30 / 120 =
    // 0.25. The second, 500 / 120, is about 4.17 and is cut to 1.
    const auto marks = bookmark_marks(list, 120.0, kAccent);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_FLOAT_EQ(marks[0].fraction, 0.25f);
    EXPECT_EQ(marks[1].fraction, 1.0f) << "past the end sits at the right edge";
    EXPECT_EQ(marks[0].color, kAccent);
}

TEST(BookmarkMarks, RibbonsOnTheBottomEdge) {
    const auto marks = bookmark_marks({bookmark(1, 60000, "", "#30a46c")}, 120.0, kAccent);
    // The rectangle is x, y, width, height and the last argument the opacity. Too little height,
    // no width or no opacity each give an empty list, so the caller has nothing to draw.
    EXPECT_TRUE(bookmark_ribbons(marks, {0, 0, 200, 5}, 1).empty()) << "5 px is too low";
    EXPECT_TRUE(bookmark_ribbons(marks, {0, 0, 0, 20}, 1).empty());
    EXPECT_TRUE(bookmark_ribbons(marks, {0, 0, 200, 20}, 0).empty());

    struct Case {
        float height, top, notch;
    };
    // The ribbon ends 1 px above the strip's bottom and is at most 9 px tall; its notch rises a
    // third of that height. At 30 px the bottom is 29, the top 29 - 9 = 20 and the notch 29 - 3 =
    // 26. At 6 px just 5 px are left, so the top is 0 and the notch 5 - 5/3, about 3.33.
    for (const Case& c : {Case{6, 0, 5 - 5.0f / 3}, Case{10, 0, 6}, Case{30, 20, 26}}) {
        const auto ribbons = bookmark_ribbons(marks, {10, 0, 200, c.height}, 1);
        ASSERT_EQ(ribbons.size(), 1u);
        // Three triangles together make the notched shape: the first starts at the top left
        // corner, the second has its last corner at the tip of the notch on the centre line, and
        // the third ends on the left edge again.
        const auto& t = ribbons[0].triangles;
        ASSERT_EQ(t.size(), 3u);
        const float bottom = c.height - 1;
        EXPECT_FLOAT_EQ(t[0].a.x, 107);  // cx - 3, cx = 10 + 0.5 * 200
        EXPECT_FLOAT_EQ(t[0].a.y, c.top) << c.height;
        EXPECT_FLOAT_EQ(t[0].c.y, bottom);
        EXPECT_FLOAT_EQ(t[1].c.y, c.notch) << c.height;
        EXPECT_FLOAT_EQ(t[1].c.x, 110);
        EXPECT_FLOAT_EQ(t[2].c.x, 107);
    }
    // Full opacity means an alpha of 230, so a half gives 115. The value 3 below is cut to 1 and
    // gives 230 again. The mark's own colour is kept, as the green channel shows.
    const auto half = bookmark_ribbons(marks, {0, 0, 200, 20}, 0.5f);
    EXPECT_EQ(half[0].color.alpha(), 115);
    EXPECT_EQ(half[0].color.green(), 0xa4);
    EXPECT_EQ(bookmark_ribbons(marks, {0, 0, 200, 20}, 3)[0].color.alpha(), 230);
}

TEST(BookmarkMarks, Chips) {
    const auto marks =
        bookmark_marks({bookmark(1, 65000, " Solo "), bookmark(2, 5000, " ")}, 100.0, kAccent);
    // No hovered id and an id that no mark carries are treated alike, so a caller need not check
    // that the mark still exists.
    EXPECT_FALSE(hovered_bookmark_chip(marks, std::nullopt));
    EXPECT_FALSE(hovered_bookmark_chip(marks, 9));
    const auto named = hovered_bookmark_chip(marks, 1);
    ASSERT_TRUE(named);
    EXPECT_EQ(named->name, "Solo");
    EXPECT_EQ(named->time, "1:05");
    // Unlike bookmark_label, which puts the time in place of a blank name, the chip leaves the
    // name empty, because it has a time field of its own.
    EXPECT_EQ(hovered_bookmark_chip(marks, 2)->name, "") << "a blank name shows the time alone";
}

TEST(BookmarkMarks, TheMovedPositionAndTheTrackCompared) {
    // Seconds become rounded milliseconds: 83.4567 s is 83456.7 ms, which gives 83457 where
    // cutting off would give 83456. A negative time is raised to 0 and does not wrap around in the
    // unsigned result.
    EXPECT_EQ(move_position_ms(83.4567), 83457u);
    EXPECT_EQ(move_position_ms(-3), 0u);
    // Mind the order of the fields: a TrackLocation starts with the source and then has the path,
    // while the keys compared with it below start with the path.
    library::TrackLocation at{std::make_shared<const std::string>("local"), "/m/a.flac", 2};
    // Path, source and the trailing number all have to agree; each of the cases that fail changes
    // just one of them.
    EXPECT_TRUE(same_track({"/m/a.flac", "local", 2}, at));
    EXPECT_FALSE(same_track({"/m/a.flac", "local", 1}, at));
    EXPECT_FALSE(same_track({"/m/a.flac", "radio", 2}, at));
    EXPECT_TRUE(same_track({"/m//a.flac", "local", 2}, at)) << "paths compare as paths";
    EXPECT_FALSE(same_track({"/m/b.flac", "local", 2}, at));
    // A location without a source name matches a key whose source is "local", so the null pointer
    // must be handled before the names are compared.
    library::TrackLocation bare{nullptr, "/m/a.flac", 0};
    EXPECT_TRUE(same_track({"/m/a.flac", "local", 0}, bare)) << "a bare path is local";
}

TEST(CueMarks, MarksChipsAndTheService) {
    EXPECT_TRUE(cue_marks({{1, 1000}}, 0.0).empty());
    // 30 s of 60 s is 0.5; the cue at 999 s lies past the end and is held at 1, by the same rule
    // as bookmarks.
    const auto marks = cue_marks({{4, 30000}, {5, 999000}}, 60.0);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_FLOAT_EQ(marks[0].fraction, 0.5f);
    EXPECT_EQ(marks[1].fraction, 1.0f);
    EXPECT_EQ(hovered_cue_chip(marks, 4), "0:30");
    EXPECT_FALSE(hovered_cue_chip(marks, 6));

    testing::gui_app();
    services::Cues cues;
    library::TrackLocation at{std::make_shared<const std::string>("local"), "/m/a.flac", 0};
    cues.insert_marker(at, 5000);
    // The service hands out the ids, so the test reads the id back from the list and assumes no
    // value.
    const auto id = cues.markers(at).front().id;
    // Attached after the first insert, whose signal is therefore not part of the counts below.
    QSignalSpy spy(&cues, &services::Cues::markers_changed);
    // The menu is built even when the id matches no cue; the click is where the id is looked up,
    // and it then ends without a signal.
    Menu unknown = cue_menu({}, &cues, at, id + 100);
    activate(unknown.entries()[0]);
    EXPECT_EQ(spy.count(), 0) << "an id not in the list changes nothing";
    Menu menu = cue_menu({}, &cues, at, id);
    ASSERT_EQ(menu.ids(), std::vector<std::string>{"cue-menu-remove"});
    EXPECT_EQ(menu.entries()[0].icon, "icons/trash-2.svg");
    activate(menu.entries()[0]);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(cues.holds(at)) << "the only cue gone, the track's entry goes";

    // This context has the cues but no player, so there is no playing track whose cues could be
    // cleared.
    PanelContext nothing_plays;
    nothing_plays.cues = &cues;
    cues.insert_marker(at, 7000);
    clear_playing_cues(nothing_plays);
    EXPECT_TRUE(cues.holds(at)) << "clearing while nothing plays does nothing";
    cues.clear_markers(at);
    EXPECT_FALSE(cues.holds(at));
    // One signal for the removal through the menu, one for the insert at 7000 and one for
    // clear_markers; clear_playing_cues added none.
    EXPECT_EQ(spy.count(), 3);
}

// One local track in an opened catalogue, with a context that has the library but no player. The
// menus therefore see that nothing plays, and their writes end up in the temporary database, where
// the tests read them back.
class BookmarkMenus : public testing::LibraryRig {
protected:
    void SetUp() override {
        LibraryRig::SetUp();
        // Must come before open_catalogue, since the catalogue is built from the rows present then
        // and the location below is resolved through it.
        track = add({.path = "/m/a.flac"});
        open_catalogue();
        at = catalogue->resolve_queue_items({track}).value().front();
        context.library = catalogue.get();
    }
    // Gives back the id of the new bookmark, which is the second half of the pair.
    std::int64_t mark(std::uint32_t ms, std::optional<std::string> color = std::nullopt) {
        return catalogue->catalog_add_bookmark(at, ms, "m", color).second;
    }
    // Gives 1 or 0 for each entry that has a check at all and skips the others, so a position in
    // the result counts checkable entries and not menu rows.
    std::vector<int> checks(const Menu& colours) {
        std::vector<int> out;
        for (const auto& e : colours.entries())
            if (e.checked) out.push_back(e.checked() ? 1 : 0);
        return out;
    }
    std::int64_t track = 0;
    library::TrackLocation at;
    PanelContext context;
};

TEST_F(BookmarkMenus, ItemsWhileNothingPlays) {
    const auto id = mark(1000);
    Menu menu = bookmark_menu({}, context, at, id, 3);
    EXPECT_EQ(menu.ids(), (std::vector<std::string>{"bookmark-menu-rename", "bookmark-menu-color",
                                                    "-", "bookmark-menu-remove"}))
        << "no Move to Playhead while nothing plays";
    EXPECT_EQ(menu.find("bookmark-menu-color")->icon, "icons/palette.svg");
    // The check below goes to the table itself and so proves that the click reached the database,
    // not just the catalogue's memory.
    activate(*menu.find("bookmark-menu-remove"));
    EXPECT_EQ(integer("SELECT count(*) FROM bookmarks"), 0);
}

TEST_F(BookmarkMenus, ColourChecksAndWrites) {
    const auto red = mark(1000, "#E5484D");
    const auto custom = mark(2000, "#123456");
    const auto plain = mark(3000);
    // Builds a new menu at each call; a menu made before a write would not serve to look at the
    // state after it.
    auto colours = [&](std::vector<std::int64_t> ids) {
        return bookmark_color_items({}, context, ids);
    };
    // accent, eight presets, custom
    EXPECT_EQ(checks(colours({red})), (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 0, 0, 0}))
        << "an upper-case red is the red preset";
    EXPECT_EQ(checks(colours({custom})), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(checks(colours({plain})), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The order of the ids matters. The bookmark without a colour comes first, so the accent is
    // checked although the second one is red.
    const Menu several = colours({plain, red});
    EXPECT_EQ(several.size(), 9u) << "no custom item for several bookmarks";
    EXPECT_EQ(checks(several)[0], 1) << "the first bookmark decides";

    // The check follows the first bookmark, but the write goes to each one passed in.
    activate(*several.find("bookmark-color-teal"));
    EXPECT_EQ(text("SELECT color FROM bookmarks WHERE id = " + std::to_string(plain)), "#12a594");
    EXPECT_EQ(text("SELECT color FROM bookmarks WHERE id = " + std::to_string(red)), "#12a594");
    // The menu here is a temporary. The entry found in it may be used because the temporary lives
    // until the end of the whole statement.
    activate(*colours({red}).find("bookmark-color-accent"));
    EXPECT_FALSE(catalogue->catalog_bookmark(red)->color) << "the accent stores no colour";
    EXPECT_EQ(bookmark_color_table()[5].hex, std::string("#0090ff"));
}

// Every item a right press is offered to, in the order it is offered: the
// dock sees presses in its panels this way, and opens the panel menu for
// one offered to anything outside an element with a menu of its own.
class RightPresses : public QQuickItem {
public:
    // Qt Quick calls childMouseEventFilter just for items that have this flag set; without it the
    // list would stay empty.
    RightPresses() { setFiltersChildMouseEvents(true); }
    // Pointers that are not owned. The test clears the list before each press, so it describes one
    // press at a time.
    std::vector<QQuickItem*> offered;

protected:
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
            offered.push_back(item);
        // False lets the event go on to the item, so the recorder does not change who receives the
        // press.
        return false;
    }
};

// Climbs from the item itself through its parents and stops at the first one named context-menu; a
// null item gives false.
bool in_own_menu_element(const QQuickItem* item) {
    for (; item; item = item->parentItem())
        if (item->objectName() == QLatin1String("context-menu")) return true;
    return false;
}

// A 30 px strip, as the default layout's seek row: hovering a mark shows its
// chip over the mark and the pointer, and a right press there is still the
// mark's, never offered to the chip.
TEST(StripMarks, TheHoverChipLeavesARightPressToItsMark) {
    // Declared first so that it is destroyed last, after the window and the overlay made with it.
    QQmlEngine engine;
    install_panel_windows(engine);
    QString errors;
    auto root = test::create_qml(engine, "import QtQuick\nWindow { width: 400; height: 60 }",
                                 &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    // Declared before the overlay, which gets a plain pointer to it below, so the pointer holds
    // for as long as the overlay lives.
    StripMarks marks;
    RightPresses host;
    host.setParentItem(window->contentItem());
    host.setSize({400, 30});
    QQmlComponent component(&engine);
    component.setData("import Zyv.PanelApi\nMarkOverlay { width: 400; height: 30 }", QUrl());
    std::unique_ptr<QObject> made(component.create());
    auto* overlay = qobject_cast<QQuickItem*>(made.get());
    ASSERT_TRUE(overlay) << component.errorString().toStdString();
    // Placed under the recorder and not straight into the window, because a child filter sees just
    // the events meant for its own descendants.
    overlay->setParentItem(&host);
    const library::TrackLocation track{nullptr, "/m/a.flac", 0};
    // On a 400 px strip the bookmark at 60 s of 120 s stands at x = 200 and the cue at 30 s at x =
    // 100. These are the x values of the hover points below; changing a time here means changing
    // them too.
    marks.set_marks({}, track, bookmark_marks({bookmark(7, 60000, "Solo")}, 120.0, kAccent),
                    cue_marks({{3, 30000}}, 120.0), kNoWindow);
    overlay->setProperty("marks", QVariant::fromValue(&marks));
    test::grab_window(window);

    const struct {
        const char* what;
        QPoint hover;  // on the mark: bookmarks in the lower half, cues in the upper
        const char* chip;
        const char* mark;
    } cases[] = {
        {"a named bookmark", {200, 24}, "bookmark-chip", "bookmark-mark-7"},
        {"a cue", {100, 9}, "cue-chip", "cue-mark-3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Goes to y = 50 first, which is below the 30 px strip. That ends the hover of the case
        // before and makes the next move a fresh entry.
        QTest::mouseMove(window, {c.hover.x(), 50});
        QTest::mouseMove(window, c.hover);
        auto* chip = test::find_named<QQuickItem>(overlay, c.chip);
        ASSERT_TRUE(chip);
        ASSERT_TRUE(chip->isVisible()) << "hovering the mark shows its chip";
        // The press lands where a text of the chip lies over the mark.
        auto* mark = test::find_named<QQuickItem>(overlay, c.mark);
        ASSERT_TRUE(mark);
        // Tells whether a visible text of the chip covers the point. contains() expects the item's
        // own coordinates, hence the mapping from the scene.
        auto over = [&](const char* name, QPoint p) {
            auto* text = test::find_named<QQuickItem>(chip, name);
            return text && text->isVisible() && text->contains(text->mapFromScene(QPointF(p)));
        };
        std::optional<QPoint> at;
        // Walks down the pointer's column to the first point that lies in the mark and in a text
        // of the chip as well. A press anywhere else would not show which of the two gets it.
        for (int y = 0; y < 30 && !at; ++y) {
            const QPoint p(c.hover.x(), y);
            if (mark->contains(mark->mapFromScene(QPointF(p))) &&
                (over("chip-name", p) || over("chip-time", p)))
                at = p;
        }
        ASSERT_TRUE(at) << "a text of the chip lies over the mark";
        host.offered.clear();
        QTest::mousePress(window, Qt::RightButton, {}, *at);
        QTest::mouseRelease(window, Qt::RightButton, {}, *at);
        ASSERT_FALSE(host.offered.empty());
        // The mark has to come first in the list; a chip that took right presses would stand there
        // instead.
        EXPECT_EQ(host.offered.front()->objectName().toStdString(), c.mark);
        for (QQuickItem* item : host.offered)
            EXPECT_TRUE(in_own_menu_element(item)) << item->objectName().toStdString();
    }
}

// Drives the hover calls directly, without an overlay, to pin how hover state and the handed-in
// marks depend on each other.
TEST(StripMarks, HoverShowsOneChipAndAGoneMarkDropsIt) {
    StripMarks marks;
    QSignalSpy hovered(&marks, &StripMarks::hoverChanged);
    const library::TrackLocation track{nullptr, "/m/a.flac", 0};
    marks.set_marks({}, track,
                    bookmark_marks({bookmark(7, 30000, "  Solo "), bookmark(8, 90000, " ")}, 120.0,
                                   kAccent),
                    cue_marks({{3, 60000}}, 120.0), kNoWindow);
    ASSERT_EQ(marks.qml_bookmarks().size(), 2);
    EXPECT_EQ(marks.qml_bookmarks()[0].toMap()["id"], "7") << "ids reach QML as texts";
    // 90 s of 120 s is 0.75.
    EXPECT_FLOAT_EQ(marks.qml_bookmarks()[1].toMap()["fraction"].toFloat(), 0.75f);
    EXPECT_TRUE(marks.qml_bookmark_chip().isEmpty());
    EXPECT_FALSE(marks.on_mark());

    marks.hoverBookmark("7", true);
    EXPECT_TRUE(marks.on_mark());
    EXPECT_EQ(marks.qml_bookmark_chip()["name"], "Solo");
    EXPECT_EQ(marks.qml_bookmark_chip()["time"], "0:30");
    marks.hoverBookmark("8", true);
    EXPECT_EQ(marks.qml_bookmark_chip()["name"], "") << "a blank name shows the time alone";
    EXPECT_EQ(marks.qml_bookmark_chip()["time"], "1:30");
    // The leave of 7 arrives after the enter of 8. A leave may clear the hover just when it names
    // the hovered mark, or the new chip would vanish.
    marks.hoverBookmark("7", false);
    EXPECT_EQ(marks.hovered_bookmark(), 8) << "leaving another mark keeps this one";
    marks.hoverCue("3", true);
    EXPECT_EQ(marks.qml_cue_chip()["time"], "1:00");
    EXPECT_TRUE(marks.qml_bookmark_chip().size() > 0) << "bookmark and cue hovers are apart";

    // The strip redraws without bookmark 8: its chip goes, the cue's stays.
    const int before = hovered.count();
    marks.set_marks({}, track, bookmark_marks({bookmark(7, 30000)}, 120.0, kAccent),
                    cue_marks({{3, 60000}}, 120.0), kNoWindow);
    // More than before, not an exact count: the test asks that the overlay is told, not how often.
    EXPECT_GT(hovered.count(), before);
    EXPECT_FALSE(marks.hovered_bookmark());
    EXPECT_TRUE(marks.qml_bookmark_chip().isEmpty());
    EXPECT_EQ(marks.hovered_cue(), 3u);
    // With both lists empty the hovered cue has lost its mark too, so neither hover is left.
    marks.set_marks({}, track, {}, {}, kNoWindow);
    EXPECT_FALSE(marks.on_mark());

    // Texts that are not ids, and ids of no mark, do nothing.
    marks.hoverBookmark("x", true);
    marks.hoverCue("-1", true);
    EXPECT_FALSE(marks.on_mark());
    // By now there are no marks, so "7" is a readable id without a mark. The menu is then null,
    // which a caller has to expect.
    EXPECT_EQ(marks.bookmarkMenu("7"), nullptr);
    EXPECT_EQ(marks.cueMenu("nope"), nullptr);
}

// A strip hands its marks in at every drawing: the overlay hears of them
// only when something it shows moved, and then always.
TEST(StripMarks, TellsTheOverlayOnlyOfMarksThatMoved) {
    const library::TrackLocation track{nullptr, "/m/a.flac", 0};
    // Builds both lists of one drawing from the few values that the cases vary, so each case
    // differs from the first drawing in a single respect.
    const auto marks_of = [](std::int64_t ms, std::optional<std::string> color,
                             std::vector<services::CueMarker> cues) {
        return std::pair(bookmark_marks({bookmark(7, ms, "Solo", std::move(color))}, 120.0, kAccent),
                         cue_marks(cues, 120.0));
    };
    struct Case {
        const char* what;
        std::pair<std::vector<BookmarkMark>, std::vector<CueMark>> next;
        bool told;
    };
    const Case cases[] = {
        {"the same marks again", marks_of(30000, std::nullopt, {{3, 60000}}), false},
        {"the bookmark moved", marks_of(31000, std::nullopt, {{3, 60000}}), true},
        {"the bookmark took a colour", marks_of(30000, "#0090ff", {{3, 60000}}), true},
        {"the cue moved", marks_of(30000, std::nullopt, {{3, 61000}}), true},
        {"a cue more", marks_of(30000, std::nullopt, {{3, 60000}, {4, 90000}}), true},
        {"no cue", marks_of(30000, std::nullopt, {}), true},
    };
    // Each case gets a new object, so neither marks nor signals carry over from the one before.
    for (const auto& c : cases) {
        StripMarks marks;
        auto first = marks_of(30000, std::nullopt, {{3, 60000}});
        marks.set_marks({}, track, std::move(first.first), std::move(first.second), kNoWindow);
        // Attached after the first hand-in, whose own signal would otherwise be counted.
        QSignalSpy changed(&marks, &StripMarks::marksChanged);
        marks.set_marks({}, track, c.next.first, c.next.second, kNoWindow);
        // Exactly one signal, also where bookmarks and cues are handed in together.
        EXPECT_EQ(changed.count(), c.told ? 1 : 0) << c.what;
        // The stored marks must match the last drawing whether or not a signal was sent.
        EXPECT_EQ(marks.bookmark_marks(), c.next.first) << c.what;
        EXPECT_EQ(marks.cue_marks(), c.next.second) << c.what;
    }
}

TEST(StripMarks, TheCueMenuRemovesThatCue) {
    services::Cues cues;
    const library::TrackLocation track{nullptr, "/m/a.flac", 0};
    cues.insert_marker(track, 10000);
    cues.insert_marker(track, 50000);
    PanelContext context;
    context.cues = &cues;
    StripMarks marks;
    marks.set_marks(context, track, {}, cue_marks(cues.markers(track), 100.0), kNoWindow);
    // Aims at the second of two cues. Had the menu removed the first one, the cue left over would
    // stand at 50000 and not at 10000.
    const auto second = cues.markers(track)[1].id;
    auto menu = marks.cue_menu_of(second);
    ASSERT_EQ(menu.size(), 1u);
    EXPECT_EQ(menu.entries()[0].id, "cue-menu-remove");
    menu.entries()[0].action();
    ASSERT_EQ(cues.markers(track).size(), 1u);
    EXPECT_EQ(cues.markers(track)[0].position_ms, 10000u);
}

TEST(ScrobblePoint, WhileScrobblingToAConnectedServiceWhereThePlayCrossesTheThreshold) {
    (void)core::testing::temp_home();
    // Empties the accounts, so no service counts as connected until the test writes a token and a
    // session further down.
    core::update_settings([](core::Settings& s) {
        s.scrobbling = true;
        s.scrobble_threshold = 0.5f;
        s.accounts.lastfm = {};
        s.accounts.librefm = {};
        s.accounts.listenbrainz = {};
    });
    std::optional<services::PlaySnapshot> playing;
    services::ScrobblerEnv env;
    // Captures the variable by reference: each value assigned to it later is what the scrobbler
    // sees at its next follow_player call.
    env.now_playing = [&] { return playing; };
    services::Scrobbler lastfm(std::move(env));
    services::ListenBrainz no_token(nullptr);
    services::LibreFm no_session(nullptr, nullptr, [](const std::string&) {});
    PanelContext context;
    EXPECT_FALSE(scrobble_point(context)) << "no scrobbler";
    context.lastfm = &lastfm;
    context.listenbrainz = &no_token;
    context.librefm = &no_session;
    EXPECT_FALSE(scrobble_point(context)) << "no service connected";

    core::update_settings([](core::Settings& s) {
        s.accounts.listenbrainz.token = "token";
        s.accounts.listenbrainz.username = "listener";
        s.accounts.librefm.session_key = "session";
    });
    services::ListenBrainz with_token(nullptr);
    services::LibreFm with_session(nullptr, nullptr, [](const std::string&) {});
    // Each pass pairs a service made after the accounts were filled in with one made before, to
    // check the point for ListenBrainz and for Libre.fm in turn.
    for (auto [lb, libre] :
         {std::pair{&with_token, &no_session}, std::pair{&no_token, &with_session}}) {
        context.listenbrainz = lb;
        context.librefm = libre;
        ASSERT_TRUE(scrobble_point(context));
        EXPECT_FLOAT_EQ(*scrobble_point(context), 0.5f) << "nothing playing: the threshold";
    }

    // 10 s heard from the start of a 100 s track, then a seek to 0:30: the
    // other 40 s needed put the point at 1:10.
    const services::ItemKey track{"/music/a.flac", "local", 0};
    // Moves on one second at a time, because a jump, like the one to 30 below, counts as a seek
    // and not as time heard.
    for (int at = 0; at <= 10; ++at) {
        playing = services::PlaySnapshot{track, 100.0, double(at), true};
        lastfm.follow_player();
    }
    playing = services::PlaySnapshot{track, 100.0, 30.0, true};
    lastfm.follow_player();
    ASSERT_TRUE(scrobble_point(context));
    // 30 s plus the 40 s still needed is 70 s, and 70 / 100 = 0.7.
    EXPECT_FLOAT_EQ(*scrobble_point(context), 0.7f);
    // From 1:35 the 40 s still needed lie past the end: no point.
    playing = services::PlaySnapshot{track, 100.0, 95.0, true};
    lastfm.follow_player();
    EXPECT_FALSE(scrobble_point(context));

    lastfm.set_scrobbling(false);
    // Back at 31 s the point would again fall inside the track, at 31 + 40 = 71 s, so its absence
    // can come just from the switch.
    playing = services::PlaySnapshot{track, 100.0, 31.0, true};
    lastfm.follow_player();
    EXPECT_FALSE(scrobble_point(context)) << "scrobbling off";
}

}  // namespace
}  // namespace zyv::panel_api
