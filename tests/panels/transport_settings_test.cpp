// The settings rows of the transport, seek strip and track info panels: which
// rows the record and the search leave, their catalogue texts, what each
// setter writes, the pieces editors' rows, and the transport and seek views
// offscreen following a changed row.
#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "base/log_capture.h"
#include "dock/kinds/panel_kinds.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/rows/settings_search.h"
#include "panels/panels.h"
#include "panels/transport/playback/transport_panel.h"
#include "panels/transport/seek/seek_panel.h"
#include "panels/transport/seek/seek_strip_item.h"
#include "panels/transport/track_info/track_info_panel.h"

namespace zyv::panels::transport {
namespace {

using Sections = std::vector<panel_api::SettingSection>;
using Ids = std::vector<std::string>;

// "title: row row" per section, an untitled section as ":".
std::vector<std::string> layout_of(const Sections& sections) {
    // Each section becomes one string, so a section with no title and rows a and b reads ": a b".
    // No sections at all gives an empty vector, which is how the search cases below express
    // "nothing found".
    std::vector<std::string> out;
    for (const auto& s : sections) {
        std::string line = s.title_id + ":";
        for (const auto& r : s.rows) line += " " + r.id;
        out.push_back(line);
    }
    return out;
}

// Returns a reference into the sections passed in, so the row lives no longer than they do. A call
// such as row_of(page(), id).set(1) works on a temporary page because that page lasts until the
// end of the full expression; to keep a row across statements, keep the page in a local first.
const panel_api::SettingRow& row_of(const Sections& sections, std::string_view id) {
    for (const auto& s : sections)
        for (const auto& r : s.rows)
            if (r.id == id) return r;
    // ADD_FAILURE marks the test failed without leaving the function, so something must still be
    // returned. The static row outlives the call and gives the reference a valid target.
    ADD_FAILURE() << "no row " << id;
    static const panel_api::SettingRow none;
    return none;
}

// Holds what a rendered test needs beyond its panel: the engine, the root object and a plain
// pointer to the window. Tests that only read rows never call show and leave all three null; no
// test here calls it more than once.
class TransportSettings : public ::testing::Test {
protected:
    // Runs before each test, since many expectations compare English text and the search queries
    // are English words. It also keeps a language chosen inside one test from reaching the next.
    void SetUp() override { i18n::select_locale(std::string("en-CA")); }
    // Builds a small QML window with one view of the given type filling it, hands it the panel
    // through the alias, and waits until the window is exposed. Returns the content item, or null
    // if the QML did not load, so callers wrap it in ASSERT_TRUE before searching the window.
    QQuickItem* show(const QByteArray& type, panel_api::PanelView* panel, int w, int h) {
        engine = std::make_unique<QQmlEngine>();
        // Both installs come before the QML below is compiled on this engine, as its text imports
        // Zyv.Kit and Zyv.Panels.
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
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and
        // cannot be used in a function that returns a pointer. The early return after it does the
        // stopping.
        EXPECT_TRUE(root) << errors.toStdString();
        if (!root) return nullptr;
        // The view exists before it has a panel: the alias on the root forwards this pointer to
        // view.panel. It is wrapped as QObject* so that the QVariant holds a type QML knows.
        root->setProperty("panel", QVariant::fromValue<QObject*>(panel));
        // The root element is a Window, so the same object is viewed as a QQuickWindow. The root
        // pointer keeps ownership.
        window = qobject_cast<QQuickWindow*>(root.get());
        window->show();
        EXPECT_TRUE(test::wait_until([&] { return window->isExposed(); }, 3000));
        return window->contentItem();
    }

    // Members are destroyed in reverse order of declaration, so the root object goes before the
    // engine that created it. Keep the engine declared first.
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
};

// ---------------------------------------------------------------- playback

TEST_F(TransportSettings, PlaybackRowsFollowThePlayButtonAndTheSearch) {
    using enum playback::PlaybackItem;
    auto panel = std::make_shared<playback::TransportPanel>(*dock::find_panel_kind("playback"),
                                                            panel_api::PanelContext{},
                                                            playback::transport_default());
    // Each case gives the bar's items, the search text and the expected sections. With no query
    // the alignment and buttons rows show even for an empty bar, while the highlight row needs
    // play among the items. That is why "accent" finds a row for {play} and nothing for {next}.
    const struct {
        std::vector<playback::PlaybackItem> items;
        const char* query;
        std::vector<std::string> layout;
    } cases[] = {
        {{prev, play, next}, "", {": align-row playback-buttons playback-play-highlight"}},
        {{prev, next}, "", {": align-row playback-buttons"}},
        {{}, "", {": align-row playback-buttons"}},
        {{play}, "reorder", {": playback-buttons"}},
        // By its description's words, and by its own search words.
        {{play}, "chip", {": playback-buttons"}},
        {{play}, "accent", {": playback-play-highlight"}},
        {{play}, "justify", {": align-row"}},
        {{next}, "accent", {}},
        {{play}, "qqq", {}},
    };
    // One panel serves all the cases. This is sound because set_items replaces the whole list, so
    // nothing carries over from the case before.
    for (const auto& c : cases) {
        panel->set_items(c.items);
        EXPECT_EQ(layout_of(playback::playback_settings_section(
                      *panel, panel_kit::settings_search(c.query))),
                  c.layout)
            << c.query << " " << c.items.size();
    }

    // Play has to be in the list here, or the highlight row looked up further down would not be on
    // the page.
    panel->set_items({prev, play, next});
    // Kept in a local because the row references taken below point into it.
    const auto page = panel->kind_page("Layout", {});
    const auto& buttons = row_of(page, "playback-buttons");
    EXPECT_EQ(buttons.label, "Buttons");
    EXPECT_EQ(buttons.description, std::optional<std::string>("Drag along the bar to reorder; drag "
                                                              "between the rows, or use a chip's x "
                                                              "and plus, to hide and show"));
    EXPECT_EQ(buttons.editor, "playback-items");
    // A limit of one keeps the buttons on a single row; the seek and track info editors leave this
    // optional empty.
    EXPECT_EQ(buttons.row_limit, std::optional<std::size_t>(1));
    // ASSERT, as the next lines index up to entry 17 and a shorter catalogue would be read past
    // its end.
    ASSERT_EQ(buttons.catalogue.size(), 18u);
    EXPECT_EQ(buttons.catalogue[2].name, "playback-item-play");
    EXPECT_EQ(buttons.catalogue[17].icon, "icons/minus.svg");
    EXPECT_TRUE(buttons.catalogue[16].repeatable && !buttons.catalogue[15].repeatable);
    const auto& highlight = row_of(page, "playback-play-highlight");
    // A choice's position is the number its setter takes, so the order matters: the next test
    // passes 1 and expects the square. The size is asserted because entry 2 is read next.
    ASSERT_EQ(highlight.choices.size(), 3u);
    EXPECT_EQ(highlight.choices[2].label, i18n::tr("shader-pick-none"));
    EXPECT_EQ(highlight.description,
              std::optional<std::string>("The play button's accent fill: a circle, a soft square, "
                                         "or none"));
}

TEST_F(TransportSettings, PlaybackRowsWriteTheRecordAndThePlayButtonRedraws) {
    using enum playback::PlaybackItem;
    auto panel = std::make_shared<playback::TransportPanel>(*dock::find_panel_kind("playback"),
                                                            panel_api::PanelContext{},
                                                            playback::transport_default());
    ASSERT_TRUE(show("TransportPanel", panel.get(), 420, 48));
    auto* play_button = test::find_named(window, "play");
    ASSERT_TRUE(play_button);
    // Searched for under the play button and not under the window, so that another item named
    // "background" cannot be picked up.
    auto* fill = test::find_named(play_button, "background");
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->property("radius").toReal(), fill->width() / 2) << "a circle at first";

    // This page is built once and used for several writes. Its setters reach the live record, but
    // the values it holds are those of the moment it was built, so reading a new value takes a new
    // page.
    auto page = panel->kind_page("Layout", {});
    row_of(page, "playback-play-highlight").set(1);
    EXPECT_EQ(panel->config().play_highlight, playback::PlayHighlight::square);
    // The record changes at once, as the check above shows, while the drawn button is polled to
    // allow it time to catch up. The square is drawn with a corner radius of 6 instead of half the
    // width.
    EXPECT_TRUE(test::wait_until([&] { return fill->property("radius").toReal() == 6; }));
    row_of(page, "align-row").set(2);
    EXPECT_EQ(panel->config().align, core::Align::right);

    // The editor's list: a button twice is kept once, spacers as laid; the
    // row redraws with it.
    const auto codes = [](std::vector<playback::PlaybackItem> items) {
        // Wraps one list of items as a single row, the form in which the editor hands over its
        // arrangement.
        return panel_api::arrange_codes(panel_api::PieceRows<playback::PlaybackItem>{items});
    };
    // Five pieces go in and four are stored: the second next is dropped, while both spacers stay.
    // Order is that of first appearance.
    row_of(page, "playback-buttons").set_arrangement(codes({next, spacer, play, next, spacer}));
    EXPECT_EQ(panel->config().items,
              (std::vector<playback::PlaybackItem>{next, spacer, play, spacer}));
    EXPECT_TRUE(test::wait_until([&] {
        return test::find_named(window, "next") && !test::find_named(window, "prev");
    })) << "the row shows the new list";
    // Taken from a fresh page, since the arrangement in the page above dates from before the
    // write. It shows that the reduced list, not the one submitted, comes back to the editor.
    EXPECT_EQ(row_of(panel->kind_page("Layout", {}), "playback-buttons").arrangement,
              codes({next, spacer, play, spacer}));

    // The menu's toggle after the editor: Stop goes to its canonical place,
    // the list remembered before being another.
    panel->toggle_button(stop);
    // The pair of toggles adds stop and takes it out again, leaving the panel with a remembered
    // list. The editor then cuts the bar to {play}, so the third toggle must build on that: the
    // result is {play, stop}, with no next or spacer brought back from the earlier list.
    panel->toggle_button(stop);
    row_of(panel->kind_page("Layout", {}), "playback-buttons").set_arrangement(codes({play}));
    panel->toggle_button(stop);
    EXPECT_EQ(panel->config().items, (std::vector<playback::PlaybackItem>{play, stop}));

    // An arrangement without rows is a valid way to empty the bar. Play goes with the rest, so the
    // highlight row disappears from the page as well.
    row_of(panel->kind_page("Layout", {}), "playback-buttons").set_arrangement({});
    EXPECT_TRUE(panel->config().items.empty());
    EXPECT_EQ(layout_of(panel->kind_page("Layout", {})), (Ids{": align-row playback-buttons"}));
}

// The panel takes its own right presses: the volume button's opens the
// volume popup, any other button's or one between the buttons the panel's
// menu, whose Panel Settings reaches these rows.
TEST_F(TransportSettings, RightPressesOpenTheMenuOrTheVolumePopup) {
    using enum playback::PlaybackItem;
    auto config = playback::transport_default();
    // The volume button is put in explicitly because the last press of this test needs it on the
    // bar.
    config.items = {prev, volume, play};
    auto panel = std::make_shared<playback::TransportPanel>(*dock::find_panel_kind("playback"),
                                                            panel_api::PanelContext{}, config);
    ASSERT_TRUE(show("TransportPanel", panel.get(), 420, 48));
    ASSERT_TRUE(panel->handles_right_click());
    // Looked up as a plain QObject, since the menu is not searched for as a visual item like the
    // buttons are.
    auto* menu = test::find_named<QObject>(window, "transport-menu");
    ASSERT_TRUE(menu);
    // QTest's mouse functions take window coordinates, so the item's centre is mapped from its own
    // coordinates to the scene's.
    const auto centre = [](QQuickItem* item) {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    };
    // True when the open menu holds both an entry of this panel kind and the shared settings
    // entry; rowOf gives a negative number for an entry that is absent. A menu without a model
    // counts as false, so the expectation fails instead of a null pointer being followed.
    const auto entries = [&] {
        auto* model =
            qobject_cast<panel_api::MenuModel*>(menu->property("model").value<QObject*>());
        return model
                   ? model->rowOf("playback-menu-stop") >= 0 && model->rowOf("panel-settings") >= 0
                   : false;
    };

    QTest::mousePress(window, Qt::RightButton, {}, centre(test::find_named(window, "prev")));
    EXPECT_TRUE(test::wait_until([&] { return menu->property("opened").toBool(); }));
    EXPECT_TRUE(entries()) << "the kind's toggles and the shared entries";
    EXPECT_FALSE(panel->volume_popup_open());
    QMetaObject::invokeMethod(menu, "close");
    // The menu must be seen closed before the next press. Otherwise "opened" would still be true
    // from this one and the next wait would pass without the press having done anything.
    EXPECT_TRUE(test::wait_until([&] { return !menu->property("opened").toBool(); }));

    // In a window of 420 by 48 this point is 20 px from the right edge at half height, clear of
    // the three buttons.
    QTest::mousePress(window, Qt::RightButton, {}, QPoint(400, 24));
    EXPECT_TRUE(test::wait_until([&] { return menu->property("opened").toBool(); }))
        << "between the buttons";
    QMetaObject::invokeMethod(menu, "close");
    EXPECT_TRUE(test::wait_until([&] { return !menu->property("opened").toBool(); }));

    QTest::mousePress(window, Qt::RightButton, {}, centre(test::find_named(window, "volume")));
    EXPECT_TRUE(test::wait_until([&] { return panel->volume_popup_open(); }));
    // Checked after the popup is known to be open, so the press has already been handled when the
    // menu is found closed.
    EXPECT_FALSE(menu->property("opened").toBool());
}

// ---------------------------------------------------------------- seek strip

TEST_F(TransportSettings, SeekRowsFollowTheRecordAndTheSearch) {
    using S = seek::SeekItem;
    auto panel = std::make_shared<seek::SeekStripPanel>(
        *dock::find_panel_kind("seek"), panel_api::PanelContext{}, seek::seek_config_default());
    // The start of the untitled section that the cases with no query have in common; each adds the
    // rows its own record leaves.
    const std::string all = ": transport-pieces seek-thickness seek-rounding seek-playhead";
    // Each edit is applied to a new default record, so a case states just its difference from the
    // default. Queries match a row's texts as well as its name, which is how "countdown" finds
    // seek-ending. When a query matches one row of the titled section but not the title, that row
    // appears alone under the title, as with "gap".
    const struct {
        std::function<void(seek::SeekConfig&)> edit;
        const char* query;
        std::vector<std::string> layout;
    } cases[] = {
        {[](seek::SeekConfig&) {},
         "",
         {all + " seek-playhead-width seek-playhead-max-height seek-ending seek-scrobble-marker "
                "seek-bookmarks",
          "seek-section-live: seek-lead-in seek-dash-length seek-lead-in-sweep"}},
        // A line-height playhead has no cap; a hidden one no width either.
        {[](seek::SeekConfig& c) { c.playhead_full = false; },
         "",
         {all + " seek-playhead-width seek-ending seek-scrobble-marker seek-bookmarks",
          "seek-section-live: seek-lead-in seek-dash-length seek-lead-in-sweep"}},
        {[](seek::SeekConfig& c) { c.playhead = false; },
         "",
         {all + " seek-ending seek-scrobble-marker seek-bookmarks",
          "seek-section-live: seek-lead-in seek-dash-length seek-lead-in-sweep"}},
        // Without an ending piece, nothing to count; a faint lead-in has no
        // dashes, a hidden one no sweep.
        {[](seek::SeekConfig& c) {
             // Drops the ending piece, which removes the seek-ending row from the first section.
             // The duration piece does not bring it back.
             c.items = {S::elapsed, S::strip, S::break_, S::duration};
             // Faint removes the dash length row and leaves the sweep row; hidden, in the next
             // case, removes both.
             c.live_lead_in = seek::LeadIn::faint;
         },
         "",
         {all + " seek-playhead-width seek-playhead-max-height seek-scrobble-marker seek-bookmarks",
          "seek-section-live: seek-lead-in seek-lead-in-sweep"}},
        {[](seek::SeekConfig& c) { c.live_lead_in = seek::LeadIn::hidden; },
         "",
         {all + " seek-playhead-width seek-playhead-max-height seek-ending seek-scrobble-marker "
                "seek-bookmarks",
          "seek-section-live: seek-lead-in"}},
        {[](seek::SeekConfig&) {},
         "height",
         {": seek-thickness seek-playhead seek-playhead-max-height"}},
        {[](seek::SeekConfig&) {}, "countdown", {": seek-ending"}},
        {[](seek::SeekConfig&) {}, "last.fm", {": seek-scrobble-marker"}},
        // A titled section shows whole when its title matches.
        {[](seek::SeekConfig&) {},
         "live",
         {"seek-section-live: seek-lead-in seek-dash-length seek-lead-in-sweep"}},
        {[](seek::SeekConfig&) {}, "gap", {"seek-section-live: seek-dash-length"}},
        {[](seek::SeekConfig& c) { c.live_lead_in = seek::LeadIn::hidden; }, "gap", {}},
    };
    for (const auto& c : cases) {
        auto config = seek::seek_config_default();
        c.edit(config);
        // The whole record is replaced, so edits of an earlier case cannot add up with those of a
        // later one.
        panel->change([&](seek::SeekConfig& r) { r = config; });
        EXPECT_EQ(layout_of(seek::seek_kind_page(*panel, panel_kit::settings_search(c.query))),
                  c.layout)
            << c.query;
    }

    // The last case left the lead-in hidden, and a page built from that has no seek-dash-length
    // row. The range checks below need it, so the default goes back in first.
    panel->change([](seek::SeekConfig& r) { r = seek::seek_config_default(); });
    const auto page = panel->kind_page("Layout", {});
    const auto& pieces = row_of(page, "transport-pieces");
    EXPECT_EQ(pieces.editor, "seek-items");
    EXPECT_FALSE(pieces.row_limit) << "rows without limit";
    ASSERT_EQ(pieces.catalogue.size(), 6u);
    EXPECT_EQ(pieces.description,
              std::optional<std::string>("Drag along a row to reorder and between rows to move; a "
                                         "chip's x and plus hide and show"));
    // The live section is the last one on the page, so it is reached from the back.
    EXPECT_EQ(page.back().icon, "icons/radio-tower.svg");
    EXPECT_EQ(page.back().title, "Live");
    const struct {
        const char* id;
        float min, max;
    } ranges[] = {{"seek-thickness", 1, 16},
                  {"seek-rounding", 0, 8},
                  {"seek-playhead-width", 1, 8},
                  {"seek-playhead-max-height", 0, 100},
                  {"seek-dash-length", 1, 24}};
    for (const auto& r : ranges) {
        const auto& row = row_of(page, r.id);
        EXPECT_EQ(row.kind, panel_api::SettingRow::Kind::Slider) << r.id;
        EXPECT_EQ(row.min, r.min) << r.id;
        EXPECT_EQ(row.max, r.max) << r.id;
        EXPECT_EQ(row.unit, "px") << r.id;
        EXPECT_TRUE(row.description) << r.id;
    }
}

TEST_F(TransportSettings, SeekRowsWriteTheRecordAndTheStripRedraws) {
    using S = seek::SeekItem;
    auto panel = std::make_shared<seek::SeekStripPanel>(
        *dock::find_panel_kind("seek"), panel_api::PanelContext{}, seek::seek_config_default());
    // Builds a new page on each call, because the record decides which rows exist and what they
    // show. A page kept from earlier could lack a row that a write has since brought in.
    const auto page = [&] { return panel->kind_page("Layout", {}); };

    // The playhead: Off keeps the width and the full switch; Line after Off
    // shows a line-height playhead of the same width.
    row_of(page(), "seek-playhead-width").set(5.4f);
    EXPECT_EQ(panel->config().playhead_width, 5);
    row_of(page(), "seek-playhead").set(2);
    EXPECT_FALSE(panel->config().playhead);
    EXPECT_TRUE(panel->config().playhead_full);
    // One choice stands for two switches: 0 is shown and full, 1 is shown at line height, 2 is off
    // whatever the full switch says. Storing them apart is what lets Off leave playhead_full
    // untouched.
    EXPECT_EQ(row_of(page(), "seek-playhead").value, 2);
    row_of(page(), "seek-playhead").set(1);
    EXPECT_TRUE(panel->config().playhead);
    EXPECT_FALSE(panel->config().playhead_full);
    EXPECT_EQ(panel->config().playhead_width, 5);
    EXPECT_EQ(row_of(page(), "seek-playhead").value, 1);
    row_of(page(), "seek-playhead").set(0);
    EXPECT_TRUE(panel->config().playhead && panel->config().playhead_full);

    // A thickness of 40 from the file shows as it is; the slider writes
    // within its range.
    panel->change([](seek::SeekConfig& c) { c.thickness = 40; });
    EXPECT_EQ(row_of(page(), "seek-thickness").value, 40);
    EXPECT_EQ(panel->config().thickness, 40) << "building the page writes nothing";
    // The same 40 that was accepted from the record becomes 16 here, the upper end of the slider's
    // range.
    row_of(page(), "seek-thickness").set(40);
    EXPECT_EQ(panel->config().thickness, 16);
    row_of(page(), "seek-rounding").set(3);
    row_of(page(), "seek-playhead-max-height").set(30);
    row_of(page(), "seek-ending").set(1);
    row_of(page(), "seek-scrobble-marker").set(1);
    row_of(page(), "seek-bookmarks").set(0);
    // The order of these four writes matters. The sweep row is there under a faint lead-in but the
    // dash length row is not, so choice 0 has to bring the dashes back before the length can be
    // set.
    row_of(page(), "seek-lead-in").set(1);
    EXPECT_EQ(panel->config().live_lead_in, seek::LeadIn::faint);
    row_of(page(), "seek-lead-in-sweep").set(1);
    row_of(page(), "seek-lead-in").set(0);
    row_of(page(), "seek-dash-length").set(9);
    // A reference to the panel's own record, read after all the writes above.
    const auto& c = panel->config();
    EXPECT_EQ(c.rounding, 3);
    EXPECT_EQ(c.playhead_max, 30);
    EXPECT_TRUE(c.show_total && c.scrobble_marker && c.live_sweep);
    EXPECT_FALSE(c.bookmarks);
    EXPECT_EQ(c.live_dash_len, 9);

    // The pieces editor: rows cut at breaks, an empty row kept so it can be
    // filled; duplicates dropped within a row only. The view lays out a
    // strip per row holding one (hidden while nothing plays).
    ASSERT_TRUE(show("SeekStripPanel", panel.get(), 420, 60));
    // Counts strips by walking the tree of visual items. Visibility is not looked at, so strips
    // that are hidden because nothing plays are counted too. Both the type and the object name
    // have to match.
    const auto strips = [&] {
        int n = 0;
        // A std::function and not a plain lambda, because the walk calls itself by name through
        // the reference capture.
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (qobject_cast<seek::SeekStripItem*>(item) && item->objectName() == "seek-strip") ++n;
            for (auto* child : item->childItems()) walk(child);
        };
        walk(window->contentItem());
        return n;
    };
    // The default record has one strip; seeing it first shows that the later count of two comes
    // from the editor's write.
    EXPECT_TRUE(test::wait_until([&] { return strips() == 1; }));
    using Rows = panel_api::PieceRows<S>;
    const auto codes = [](Rows rows) { return panel_api::arrange_codes(rows); };
    // Row one loses its second strip, row two is empty, and row three keeps its strip although row
    // one has one. Three rows need two breaks, so the empty row is stored as two breaks side by
    // side: strip, ending, break, break, strip, elapsed.
    row_of(page(), "transport-pieces")
        .set_arrangement(codes({{S::strip, S::strip, S::ending}, {}, {S::strip, S::elapsed}}));
    EXPECT_EQ(panel->config().items,
              (std::vector<S>{S::strip, S::ending, S::break_, S::break_, S::strip, S::elapsed}));
    EXPECT_EQ(row_of(page(), "transport-pieces").arrangement,
              codes({{S::strip, S::ending}, {}, {S::strip, S::elapsed}}));
    EXPECT_TRUE(test::wait_until([&] { return strips() == 2; })) << "a strip in each row";

    // "Show Timings" after the editor: the timings go in afresh, the rows
    // remembered before being others.
    panel->toggle_timings();
    row_of(page(), "transport-pieces").set_arrangement(codes({{S::strip}}));
    panel->toggle_timings();
    EXPECT_EQ(panel->config().items, (std::vector<S>{S::elapsed, S::strip, S::ending}));
    row_of(page(), "transport-pieces").set_arrangement({});
    EXPECT_TRUE(panel->config().items.empty());
    // An empty list reads back as one empty row and not as no rows, since the row count is the
    // number of breaks plus one. The editor thus still has a row to drop pieces into.
    EXPECT_EQ(row_of(page(), "transport-pieces").arrangement, (panel_api::ArrangeRows{{}}));
}

// ---------------------------------------------------------------- track info

TEST_F(TransportSettings, TrackInfoRowsFollowTheRecordAndTheSearch) {
    using I = track_info::InfoPiece;
    using M = track_info::MarqueeMode;
    auto panel = std::make_shared<track_info::TrackInfoPanel>(*dock::find_panel_kind("track info"),
                                                              panel_api::PanelContext{},
                                                              track_info::track_info_default());
    // The start of the second section; the size rows that follow it depend on the number of rows
    // in the record.
    const std::string pieces = ": align-row transport-pieces";
    const struct {
        std::function<void(track_info::TrackInfoConfig&)> edit;
        const char* query;
        std::vector<std::string> layout;
    } cases[] = {
        {[](track_info::TrackInfoConfig&) {},
         "",
         {": track-info-color-output-chip track-info-marquee track-info-cycle-rows",
          pieces + " track-info-text-size"}},
        {[](track_info::TrackInfoConfig& c) {
             // Three conditions meet in this case. Without an output piece the chip colour row
             // goes, the break makes two numbered size rows, and scroll together with swap brings
             // in speed, delay and the cycling interval.
             c.items = {I::title, I::break_, I::artist};
             c.marquee = M::scroll;
             c.swap = true;
         },
         "",
         {": track-info-marquee track-info-speed track-info-delay track-info-cycle-rows "
          "track-info-cycle-every",
          pieces + " track-info-row-size-1 track-info-row-size-2"}},
        // Loop crawls without rests; empty rows count.
        {[](track_info::TrackInfoConfig& c) {
             // Two breaks make three rows, of which the first and last are empty, so three size
             // rows are expected.
             c.items = {I::break_, I::output, I::break_};
             c.marquee = M::loop;
         },
         "",
         {": track-info-color-output-chip track-info-marquee track-info-speed "
          "track-info-cycle-rows",
          pieces + " track-info-row-size-1 track-info-row-size-2 track-info-row-size-3"}},
        {[](track_info::TrackInfoConfig& c) { c.marquee = M::scroll; },
         "pause",
         {": track-info-delay"}},
        {[](track_info::TrackInfoConfig& c) { c.marquee = M::off; }, "pace", {}},
        {[](track_info::TrackInfoConfig&) {}, "resample", {": track-info-color-output-chip"}},
        {[](track_info::TrackInfoConfig& c) {
             // Two rows are needed for a "Row 2 Size" label to exist; the query then matches that
             // row and not the first one's.
             c.items = {I::title, I::break_, I::artist};
         },
         "row 2",
         {": track-info-row-size-2"}},
        {[](track_info::TrackInfoConfig&) {}, "layout", {": transport-pieces"}},
        {[](track_info::TrackInfoConfig&) {}, "qqq", {}},
    };
    for (const auto& c : cases) {
        auto config = track_info::track_info_default();
        c.edit(config);
        panel->change([&](track_info::TrackInfoConfig& r) { r = config; });
        EXPECT_EQ(
            layout_of(track_info::track_info_settings(*panel, panel_kit::settings_search(c.query))),
            c.layout)
            << c.query;
    }

    // Labels: one row is the text's size, several are numbered.
    panel->change([](track_info::TrackInfoConfig& r) { r = track_info::track_info_default(); });
    EXPECT_EQ(row_of(panel->kind_page("Layout", {}), "track-info-text-size").label, "Text Size");
    // A trailing break adds an empty second row, which is enough to switch from the single text
    // size to numbered sizes.
    panel->change([](track_info::TrackInfoConfig& r) { r.items.push_back(I::break_); });
    const auto page = panel->kind_page("Layout", {});
    EXPECT_EQ(row_of(page, "track-info-row-size-1").label, "Row 1 Size");
    EXPECT_EQ(row_of(page, "track-info-row-size-2").label, "Row 2 Size");
    // The numbered rows share one description message, so the number appears in the label and not
    // in the message's name.
    EXPECT_EQ(row_of(page, "track-info-row-size-2").description,
              i18n::try_tr("track-info-row-size.description"));
    // The numbered rows' message is formatted with its number only: building
    // the page in every language warns of no missing argument.
    for (const auto& locale : i18n::LOCALES) {
        i18n::select_locale(std::string(locale.code));
        // Capturing starts after the language is selected, so the warnings checked below are those
        // logged from here on, while the page is built and read.
        test::LogCapture log;
        const auto sized = panel->kind_page("Layout", {});
        // The digit is the part of the label that can be checked in each language without knowing
        // its wording.
        EXPECT_NE(row_of(sized, "track-info-row-size-2").label.find('2'), std::string::npos)
            << locale.code;
        for (const auto& w : log.warnings()) ADD_FAILURE() << locale.code << ": " << w.text;
    }
    // The behaviour sections below are built after this and compared with English text. The page
    // above was built before the loop and keeps its English labels.
    i18n::select_locale(std::string("en-CA"));
    const auto& editor = row_of(page, "transport-pieces");
    EXPECT_EQ(editor.editor, "track-info-items");
    EXPECT_FALSE(editor.row_limit);
    ASSERT_EQ(editor.catalogue.size(), 16u);
    EXPECT_EQ(editor.catalogue[13].name, "head-piece-art");
    // The marquee and cycling group is the Behavior page's section under
    // its own header; the Layout page keeps the alignment, pieces and sizes.
    const auto behavior = panel->behavior_sections({});
    EXPECT_EQ(layout_of(behavior),
              (std::vector<std::string>{"track-info-marquee: track-info-color-output-chip "
                                        "track-info-marquee track-info-cycle-rows"}));
    EXPECT_EQ(behavior.at(0).title, "Marquee");
    EXPECT_EQ(layout_of(page),
              (std::vector<std::string>{pieces + " track-info-row-size-1 track-info-row-size-2"}));
    EXPECT_TRUE(panel->behavior_sections(panel_kit::settings_search("qqq")).empty());
    EXPECT_EQ(row_of(behavior, "track-info-marquee").choices.at(0).label,
              i18n::tr("panel-size-off"));
}

TEST_F(TransportSettings, TrackInfoRowsShowTheValuesUsedAndWriteTheRecord) {
    using I = track_info::InfoPiece;
    auto panel = std::make_shared<track_info::TrackInfoPanel>(*dock::find_panel_kind("track info"),
                                                              panel_api::PanelContext{},
                                                              track_info::track_info_default());
    // The Behavior page's Marquee section and the Layout page, together.
    const auto page = [&] {
        // Both sets of sections are joined so that row_of can find a row by its id without the
        // test knowing which page holds it.
        auto all = panel->behavior_sections({});
        for (auto& s : panel->kind_page("Layout", {})) all.push_back(std::move(s));
        return all;
    };
    // Stored past the sliders' ends: shown as used, not written back.
    panel->change([](track_info::TrackInfoConfig& c) {
        c.marquee = track_info::MarqueeMode::scroll;
        c.marquee_speed = 400;
        c.marquee_delay = 99;
        c.swap = true;
        c.swap_secs = 0.2f;
        c.scales = {12};
    });
    // What is shown may pass the slider's end, up to four times its span above the minimum. A
    // delay of 99 comes down to 0 + 4 * 10 = 40, a size of 12 to 0.5 + 4 * 2.5 = 10.5, and a speed
    // of 400 stays. An interval of 0.2 rises to the lower end, 1.
    const struct {
        const char* id;
        float value, min, max;
        int decimals;
        const char* unit;
    } shown[] = {
        {"track-info-speed", 400, 10, 120, 0, "px/s"},
        {"track-info-delay", 40, 0, 10, 1, "s"},
        {"track-info-cycle-every", 1, 1, 15, 0, "s"},
        {"track-info-text-size", 10.5f, 0.5f, 3, 2, "x"},
    };
    // A snapshot used for reading and then for writing: the values in it stay as they were, while
    // its setters change the live record.
    const auto rows = page();
    for (const auto& s : shown) {
        const auto& row = row_of(rows, s.id);
        EXPECT_EQ(row.value, s.value) << s.id;
        EXPECT_EQ(row.min, s.min) << s.id;
        EXPECT_EQ(row.max, s.max) << s.id;
        EXPECT_EQ(row.decimals, s.decimals) << s.id;
        EXPECT_EQ(row.unit, s.unit) << s.id;
    }
    EXPECT_EQ(panel->config().marquee_speed, 400);

    // Each setter rounds to its digits within its range.
    row_of(rows, "track-info-speed").set(55.4f);
    row_of(rows, "track-info-delay").set(2.46f);
    row_of(rows, "track-info-cycle-every").set(99);
    row_of(rows, "track-info-text-size").set(1.234f);
    row_of(rows, "track-info-color-output-chip").set(0);
    row_of(rows, "track-info-cycle-rows").set(0);
    row_of(rows, "align-row").set(1);
    // A reference to the live record, so the checks after later writes see the new values without
    // fetching it again.
    const auto& c = panel->config();
    EXPECT_EQ(c.marquee_speed, 55);
    EXPECT_FLOAT_EQ(c.marquee_delay, 2.5f);
    // The interval and the sizes may be typed up to four times their strip:
    // 1..15 s takes up to 57, 0.5..3 up to 10.5.
    EXPECT_EQ(c.swap_secs, 57);
    EXPECT_FLOAT_EQ(c.scales.at(0), 1.23f);
    // Beyond the slider's end of 15 but below 57, so it is stored as given.
    row_of(rows, "track-info-cycle-every").set(40);
    EXPECT_EQ(c.swap_secs, 40);
    EXPECT_EQ(row_of(rows, "track-info-cycle-every").entry_limit, 4);
    EXPECT_FALSE(c.output_tint || c.swap);
    EXPECT_EQ(c.align, core::Align::center);
    row_of(page(), "track-info-marquee").set(2);
    EXPECT_EQ(c.marquee, track_info::MarqueeMode::loop);

    // A row's size past the end of the list grows it with 1s.
    row_of(page(), "transport-pieces")
        .set_arrangement(panel_api::arrange_codes(
            panel_api::PieceRows<I>{{I::title, I::title, I::spacer, I::spacer}, {}, {I::artist}}));
    // As in the seek editor, the repeated title is dropped within its row, both spacers stay, and
    // the empty middle row becomes two adjacent breaks.
    EXPECT_EQ(c.items,
              (std::vector<I>{I::title, I::spacer, I::spacer, I::break_, I::break_, I::artist}));
    // Needs a page built after the arrangement, as the snapshot above has a single text size row.
    // The list held just 1.23; writing the third row fills the second with 1 and puts 2 at the
    // end.
    row_of(page(), "track-info-row-size-3").set(2);
    EXPECT_EQ(c.scales, (std::vector<float>{1.23f, 1, 2}));
}

}  // namespace
}  // namespace zyv::panels::transport
