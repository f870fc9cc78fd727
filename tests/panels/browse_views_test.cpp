// The folder tree and stations views on the offscreen platform, found by
// objectName over a catalogue of a temporary library: a click opens a
// folder, keys move the cursor, a dimmed row's cover fades whole, an empty
// panel says why; station rows show their names and details and select on
// a click. Screenshots land in the build folder's screenshots/.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <mutex>

#include "design/state/design_state.h"
#include "dock/kinds/panel_kinds.h"
#include "i18n/messages.h"
#include "library/stations/stations.h"
#include "library/thumbs/thumb_store.h"
#include "panel_api/actions/panel_actions.h"
#include "panel_api/library_rig.h"
#include "panel_api/query/shared_query.h"
#include "panel_kit/actions/key_dispatcher.h"
#include "panel_kit/kit_test_support.h"
#include "panels/folder_tree/folder_tree_panel.h"
#include "panels/panels.h"
#include "panels/stations/stations_panel.h"
#include "services/selection/selection.h"
#include "services/thumbs/thumbs.h"

namespace zyv::panels {
namespace {

using panel_api::testing::wait_for;

// Holds what the panels under test point at: the query, the selection and the QML engine. A test
// adds its rows, calls open(), builds a panel from the context and hands it to show(), in that
// order, because the panel is built from whatever the context holds at that moment.
class BrowseViews : public panel_api::testing::LibraryRig {
protected:
    // The library pointer is left for open() to set, since the catalogue it points at is opened
    // there.
    void SetUp() override {
        LibraryRig::SetUp();
        context.query = &query;
        context.selection = &selection;
    }
    // Run this after adding rows and before building a panel. The context gets a bare pointer, and
    // the catalogue stays owned by the rig.
    void open() {
        open_catalogue();
        context.library = catalogue.get();
    }
    // Builds a small window whose Loader fills it with the named view: "StationsView" becomes
    // qrc:/qt/qml/Zyv/Panels/qml/StationsView.qml. The caller owns the returned window but keeps
    // ownership of the panel, so the panel is declared before the window and is destroyed after
    // it. Each call replaces the engine.
    std::unique_ptr<QObject> show(const char* view, QObject* panel) {
        engine = test::make_kit_engine();
        install_panels(*engine);
        QQmlComponent component(engine.get());
        component.setData(QByteArray(R"(
            import QtQuick
            Window {
                id: win
                width: 480; height: 320
                property var thePanel
                Loader {
                    anchors.fill: parent
                    Component.onCompleted: setSource("qrc:/qt/qml/Zyv/Panels/qml/)") +
                              view + R"(.qml", {panel: win.thePanel})
                }
            }
        )",
                          QUrl("qrc:/zyv-test/BrowseViews.qml"));
        // Initial properties are set before Component.onCompleted runs, so win.thePanel already
        // holds the panel when the Loader passes it to the view.
        std::unique_ptr<QObject> root(
            component.createWithInitialProperties({{"thePanel", QVariant::fromValue(panel)}}));
        // ASSERT_TRUE can't be used in a function that returns a value, so a QML error is reported
        // here and a null root goes back, which the tests then stop on.
        EXPECT_TRUE(root) << component.errorString().toStdString();
        if (auto* w = qobject_cast<QQuickWindow*>(root.get())) {
            w->show();
            // Clicks and grabs need a window that is really on screen, and show() alone returns
            // before that.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        }
        return root;
    }
    static void save(QQuickWindow* window, const QString& name) {
        const QString dir = QStringLiteral(ZYV_BINARY_DIR "/screenshots");
        // Makes the folder with its missing parents; QImage::save does not create folders and
        // would return false.
        QDir().mkpath(dir);
        EXPECT_TRUE(test::grab_window(window).save(dir + "/" + name + ".png"));
    }
    // A click point in window coordinates, halfway down the item and 60 in from its left edge. A
    // row 24 high whose top is at 48 gives (60, 60).
    static QPoint at(QQuickItem* item, qreal x = 60) {
        return item->mapToScene(QPointF(x, item->height() / 2)).toPoint();
    }

    // The context keeps the addresses of this and the selection. Both are declared before it and
    // so are destroyed after it.
    panel_api::query::SharedQuery query;
    services::Selection selection;
    panel_api::PanelContext context;
    std::unique_ptr<QQmlEngine> engine;
};

TEST_F(BrowseViews, FolderTreeOpensOnAClickAndMovesWithTheKeys) {
    const std::string m = db_path().parent_path().string() + "/Music";
    add({.path = m + "/Rock/a.flac", .title = "Anthem", .duration_ms = 125000});
    add({.path = m + "/Rock/b.flac", .title = "Ballad"});
    add({.path = m + "/Jazz/c.flac", .title = "Cool"});
    open();
    folder_tree::FolderTreePanel panel(*dock::find_panel_kind("folder tree"), context, {});
    auto root = show("FolderTreeView", &panel);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    // The tree starts with Music open and its folders closed: row 0 is Music, row 1 Jazz, row 2
    // Rock. Row 2 is the last, so once it exists the tree is filled.
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "folder-tree-row2"); }));
    // The search box writes in the text size of every other field.
    auto* search = test::find_named(root.get(), "folder-tree-search");
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->property("font").value<QFont>().pixelSize(), int(design::app_font_size()));
    EXPECT_EQ(test::find_named(root.get(), "folder-tree-row3"), nullptr);
    auto* rock = test::find_named(root.get(), "folder-tree-row2");
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at(rock));
    // Opening Rock puts its two songs at rows 3 and 4; waiting for the later one means both are
    // in.
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "folder-tree-row4"); }));
    EXPECT_EQ(panel.tree_rows()[3].name(), "a.flac");
    // The label's name carries no row number, so it is looked up inside row 3 and not from the
    // root.
    auto* duration =
        test::find_named(test::find_named(root.get(), "folder-tree-row3"), "folder-tree-name");
    ASSERT_TRUE(duration);
    EXPECT_EQ(duration->property("text").toString(), "a.flac");
    QTest::keyClick(window, Qt::Key_Down);
    EXPECT_EQ(panel.cursor(), 3u) << "the clicked folder was the cursor";
    QTest::keyClick(window, Qt::Key_Left);  // a song: nothing
    // Home takes the cursor from the song to Music at row 0, so the next Left acts on an open
    // folder and five rows shrink to one.
    QTest::keyClick(window, Qt::Key_Home);
    QTest::keyClick(window, Qt::Key_Left);
    ASSERT_TRUE(wait_for([&] { return panel.tree_rows().size() == 1; }))
        << "left on the open top folder closes it";
    save(window, "folder-tree-view");
}

// A scroll asked to glide moves the rows to the asked one: the glide's
// animation was hidden behind the request's own flag of that name, so the
// request threw, the rows were put back where they were and stayed there.
TEST_F(BrowseViews, AGlidingScrollReachesTheRowItWasAskedFor) {
    const std::string m = db_path().parent_path().string() + "/Music/Long";
    // Starting at 100 keeps the names three digits long, 100 to 159, so they sort the same as text
    // and as numbers.
    for (int i = 0; i < 60; ++i)
        add({.path = m + "/" + std::to_string(100 + i) + ".flac", .title = "t"});
    open();
    folder_tree::FolderTreeConfig config;
    // Both folders have to be open for the songs to be rows: Music, Long and 60 songs make 62,
    // enough for a row 50 to exist.
    config.expanded = {db_path().parent_path().string() + "/Music", m};
    folder_tree::FolderTreePanel panel(*dock::find_panel_kind("folder tree"), context, config);
    auto root = show("FolderTreeView", &panel);
    ASSERT_TRUE(root);
    ASSERT_TRUE(wait_for([&] { return panel.tree_rows().size() > 50; }));
    auto* rows = test::find_named(root.get(), "folder-tree-rows");
    ASSERT_NE(rows, nullptr);
    // The starting point matters: from 0, a later value above 0 can only come from the rows having
    // moved.
    ASSERT_EQ(rows->property("contentY").toDouble(), 0.0);
    // The test emits the panel's own signal, so the view gets the request as it would from the
    // panel; true asks for the glide.
    Q_EMIT panel.scrollTo(50, true);
    EXPECT_TRUE(wait_for([&] { return rows->property("contentY").toDouble() > 0; }))
        << "the rows glide towards row 50";
}

// Tab and Shift+Tab, through the key bindings, step through the folders the
// phrase matches, wrapping, and leave the keys with the tree.
TEST_F(BrowseViews, TabStepsThroughTheFoldersThePhraseMatches) {
    panel_api::register_panel_actions();
    auto& keys = panel_kit::KeyDispatcher::instance();
    // The dispatcher is one shared instance, so bindings added here would leak into later tests.
    // The destructor puts the saved copy back even when an ASSERT returns early.
    struct Restore {
        panel_kit::KeyDispatcher& keys;
        std::vector<panel_kit::KeyBindingSpec> specs;
        ~Restore() { keys.replace_bindings(specs); }
    } restore{keys, keys.bindings()};
    keys.add_binding({"tab", "zyv::TypeAheadNext", "TypeAheadCycle"});
    keys.add_binding({"shift-tab", "zyv::TypeAheadPrev", "TypeAheadCycle"});

    const std::string m = db_path().parent_path().string() + "/Music";
    for (const char* folder : {"Rock", "Rap", "Jazz"})
        add({.path = m + "/" + folder + "/a.flac", .title = "Song"});
    open();
    folder_tree::FolderTreePanel panel(*dock::find_panel_kind("folder tree"), context, {});
    auto root = show("FolderTreeView", &panel);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto* view = test::find_named(root.get(), "folder-tree-view");
    ASSERT_TRUE(view);
    ASSERT_TRUE(wait_for([&] { return panel.tree_rows().size() == 4; }));
    // Key events go to the item with active focus, so without this the typed letter might not
    // reach the tree.
    view->forceActiveFocus();
    const auto at_cursor = [&] { return panel.tree_rows()[panel.cursor().value()].name(); };
    // The rows are Music, Jazz, Rap, Rock, so the first folder starting with r is Rap at row 2.
    QTest::keyClick(window, Qt::Key_R);
    ASSERT_EQ(at_cursor(), "Rap");
    // The steps share one cursor, so their order counts: each starts where the one before landed,
    // going Rap, Rock, Rap, Rock. Qt reports Shift+Tab as Key_Backtab, which is why the last step
    // sends that key.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* lands_on;
    } steps[] = {
        {Qt::Key_Tab, Qt::NoModifier, "Rock"},
        {Qt::Key_Tab, Qt::NoModifier, "Rap"},  // wraps past Music and Jazz
        {Qt::Key_Backtab, Qt::ShiftModifier, "Rock"},
    };
    for (const auto& s : steps) {
        QTest::keyClick(window, s.key, s.mods);
        EXPECT_EQ(at_cursor(), s.lands_on);
        // Qt Quick also uses Tab to move focus between items, so a right cursor alone would not
        // show that focus stayed.
        EXPECT_TRUE(view->hasActiveFocus()) << "the key stayed with the tree";
    }
    EXPECT_EQ(panel.typed_text(), "r") << "stepping keeps the phrase";
}

// The spread of the colours inside `item` (corners left out): a cover
// drawn as one flat picture spreads little, a glyph showing through it much.
int colour_spread(const QImage& shot, QQuickItem* item) {
    // Scene coordinates are used directly as pixel positions, so the shot must have one pixel per
    // scene unit. The 4 pixel margin on each side means the item must be over 8 pixels wide and
    // high for a pixel to be read.
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    // The lows start at the top and the highs at the bottom, so the first pixel read sets both.
    int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
    for (int y = int(box.top()) + 4; y < int(box.bottom()) - 4; ++y)
        for (int x = int(box.left()) + 4; x < int(box.right()) - 4; ++x) {
            const QColor c = shot.pixelColor(x, y);
            const int v[3] = {c.red(), c.green(), c.blue()};
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], v[k]);
                hi[k] = std::max(hi[k], v[k]);
            }
        }
    // The widest channel decides, not the sum: lows of (200, 30, 30) and highs of (206, 34, 50)
    // spread 6, 4 and 20, giving 20.
    return std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]});
}

TEST_F(BrowseViews, ADimmedRowsCoverFadesAsOnePicture) {
    const std::string m = db_path().parent_path().string() + "/Music";
    add({.path = m + "/Rock/a.flac", .title = "Anthem"});
    add({.path = m + "/Jazz/c.flac", .title = "Cool"});
    auto db = library::open_thumbs_db(db_path().parent_path() / "thumbs.db");
    ASSERT_TRUE(db);
    auto store = std::make_shared<library::ThumbCache>(std::move(*db));
    {
        // One flat colour, so that variation found later inside a cover comes from something drawn
        // with it and not from the picture.
        QImage red(48, 48, QImage::Format_RGB32);
        red.fill(QColor(230, 30, 30));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        red.save(&buffer, "JPG");
        // The store's connection is used under its lock. The enclosing block ends the guard before
        // the thumbs service is given the same store.
        std::lock_guard guard(store->lock);
        for (const char* song : {"/Rock/a.flac", "/Jazz/c.flac"})
            ASSERT_TRUE(library::store_keyed_thumb(
                store->conn, std::vector<std::uint8_t>(bytes.begin(), bytes.end()), m + song));
    }
    open();
    services::ThumbsDeps deps;
    deps.db = store;
    // Comes after open(), which makes the catalogue, and before the panel, so the service outlives
    // the panel that reaches it through the context.
    services::Thumbs thumbs(catalogue.get(), std::move(deps));
    context.thumbs = &thumbs;
    folder_tree::FolderTreeConfig config;
    config.cover = core::TreeCover::songs;
    // Rows that don't match stay in the tree, dimmed, which gives the test a faded cover to
    // compare with a full one.
    config.folders = folder_tree::NonMatch::dim;
    config.expanded = {m, m + "/Jazz", m + "/Rock"};
    folder_tree::FolderTreePanel panel(*dock::find_panel_kind("folder tree"), context, config);
    // The phrase matches only the title of a.flac, leaving row 4 at full strength and c.flac at
    // row 2 dimmed.
    query.set_text("Anthem");
    auto root = show("FolderTreeView", &panel);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    // Music, Jazz (dimmed), c.flac (dimmed), Rock, a.flac.
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "folder-tree-row4"); }));
    ASSERT_EQ(panel.tree_rows()[2].name(), "c.flac");
    ASSERT_TRUE(panel.tree_rows()[2].dim);
    ASSERT_FALSE(panel.tree_rows()[4].dim);
    // Cover cells share one name across rows, so the row is found first and the cell inside it.
    const auto cell = [&](int row) {
        const std::string name = "folder-tree-row" + std::to_string(row);
        return test::find_named(test::find_named(root.get(), name.c_str()), "cover-cell");
    };
    ASSERT_TRUE(cell(2) && cell(4));
    // Both covers in: red near a corner of each, faded on the dimmed row.
    const auto reddish = [&](const QImage& shot, QQuickItem* item) {
        const QPointF p = item->mapToScene(QPointF(5, 5));
        const QColor c = shot.pixelColor(p.toPoint());
        // The cover's red is 200 above its green, and fading over a grey backdrop scales that gap
        // by the opacity. A gap above 60 therefore still holds for a cover faded to about a third.
        return c.red() > c.green() + 60;
    };
    // Covers may arrive after the rows do, so a fresh shot is taken on each try until both show
    // red.
    ASSERT_TRUE(wait_for([&] {
        const QImage shot = test::grab_window(window);
        return reddish(shot, cell(4)) && reddish(shot, cell(2));
    }));
    const QImage shot = test::grab_window(window);
    // Flat pictures spread 0; the glyph through the faded cover spread 20.
    EXPECT_LT(colour_spread(shot, cell(4)), 8);
    EXPECT_LT(colour_spread(shot, cell(2)), 8) << "the placeholder shows through the faded cover";
    save(window, "folder-tree-dimmed-covers");
}

TEST_F(BrowseViews, AnEmptyTreeAndAnEmptyStationListSayWhy) {
    open();
    folder_tree::FolderTreePanel tree(*dock::find_panel_kind("folder tree"), context, {});
    auto root = show("FolderTreeView", &tree);
    ASSERT_TRUE(root);
    auto* empty = test::find_named(root.get(), "folder-tree-empty");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isVisible());
    // Compared with the translated message and not a literal, so rewording the text does not break
    // the test.
    EXPECT_EQ(empty->property("text").toString().toStdString(), i18n::tr("folder-tree-empty"));

    stations::StationsPanel stations(*dock::find_panel_kind("stations"), context, {});
    // The list is also empty before its first load; waiting makes the emptiness a result of
    // loading.
    ASSERT_TRUE(wait_for([&] { return stations.loads() > 0; }));
    auto shown = show("StationsView", &stations);
    ASSERT_TRUE(shown);
    auto* none = test::find_named(shown.get(), "stations-empty");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->isVisible());
    EXPECT_TRUE(test::find_named(shown.get(), "stations-find"));
    EXPECT_TRUE(test::find_named(shown.get(), "stations-manage"));
    // In a narrow group the lines wrap inside its sides instead of being cut.
    auto* window = qobject_cast<QQuickWindow*>(shown.get());
    ASSERT_TRUE(window);
    window->setWidth(140);
    for (const char* name : {"stations-empty-title", "stations-empty-note"}) {
        auto* text = test::find_named(shown.get(), name);
        ASSERT_TRUE(text) << name;
        // The new width reaches the layout through later events, so the box is measured again
        // until it lies between 0 and 140.
        ASSERT_TRUE(wait_for([&] {
            const QRectF box = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
            return box.left() >= 0 && box.right() <= 140;
        })) << name << " at " << text->mapToScene(QPointF(0, 0)).x() << ", " << text->width()
            << " wide";
        // More than one line shows the text wrapped, and a content width within the item's shows
        // that no line sticks out.
        EXPECT_GT(text->property("lineCount").toInt(), 1) << name;
        EXPECT_LE(text->property("contentWidth").toDouble(), text->width()) << name;
    }
}

TEST_F(BrowseViews, StationRowsShowNamesAndDetailsAndSelectOnAClick) {
    const zyv::library::StationEntry s[] = {{"http://r/a", "Alpha FM", "Jazz"},
                                            {"http://r/b", "Beta", ""}};
    ASSERT_TRUE(zyv::library::save_stations(conn(), s));
    open();
    stations::StationsPanel panel(*dock::find_panel_kind("stations"), context, {});
    // Two stations alone are not enough: loading must be over too, as the veil is expected to be
    // hidden further down.
    ASSERT_TRUE(wait_for([&] { return panel.stations().size() == 2 && !panel.loading(); }));
    auto root = show("StationsView", &panel);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "station-row1"); }));
    auto* first = test::find_named(root.get(), "station-row0");
    EXPECT_EQ(test::find_named(first, "station-name")->property("text").toString(), "Alpha FM");
    EXPECT_EQ(test::find_named(first, "station-details")->property("text").toString(), "Jazz");
    EXPECT_FALSE(test::find_named(root.get(), "stations-veil")->isVisible());
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      at(test::find_named(root.get(), "station-row1")));
    // The selection holds station addresses, not row numbers or names, so row 1 is checked by
    // Beta's address.
    EXPECT_EQ(panel.selection(), (std::set<std::string>{"http://r/b"}));
    // Up moves to row 0 and replaces the selection: the set then holds Alpha FM's address alone.
    QTest::keyClick(window, Qt::Key_Up);
    EXPECT_EQ(panel.selection(), (std::set<std::string>{"http://r/a"}));
    save(window, "stations-view");
}

}  // namespace
}  // namespace zyv::panels
