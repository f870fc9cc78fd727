// The playlists and history views on the offscreen platform, found by
// objectName over a catalogue of a temporary library: a heading click opens
// its playlist, a track click selects, the history lists plays; screenshots
// land in the build folder's screenshots/.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include "core/store/live_settings.h"
#include "dock/kinds/panel_kinds.h"
#include "i18n/messages.h"
#include "library/listens/history_writes.h"
#include "panel_api/library_rig.h"
#include "panel_api/query/shared_query.h"
#include "panel_kit/kit_test_support.h"
#include "panels/history/history_panel.h"
#include "panels/panels.h"
#include "panels/playlists/playlists_panel.h"
#include "services/plugin_hooks.h"
#include "services/selection/selection.h"

namespace zyv::panels {
namespace {

using panel_api::testing::wait_for;

class ListViews : public panel_api::testing::LibraryRig {
protected:
    void SetUp() override {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        LibraryRig::SetUp();
        const char* titles[] = {"Morning", "River Song", "Noon", "Evening"};
        for (int i = 0; i < 4; ++i)
            ids.push_back(add({.path = "/m/" + std::to_string(i) + ".flac",
                               .title = titles[i],
                               .artist = i < 2 ? "Ann" : "Bob",
                               .album_artist = i < 2 ? "Ann" : "Bob",
                               .album = i < 2 ? "Blue" : "Green",
                               .track_no = i + 1}));
        open_catalogue();
        context.library = catalogue.get();
        context.query = &query;
        context.selection = &selection;
    }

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
                          QUrl("qrc:/zyv-test/ListViews.qml"));
        std::unique_ptr<QObject> root(
            component.createWithInitialProperties({{"thePanel", QVariant::fromValue(panel)}}));
        EXPECT_TRUE(root) << component.errorString().toStdString();
        if (auto* w = qobject_cast<QQuickWindow*>(root.get())) {
            w->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
            // Keys go to the focused item of the active window only; a
            // platform activates a shown window when it gets to it, if ever.
            w->requestActivate();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        }
        return root;
    }

    /// The theme's faint text colour as styled text names it.
    QString faint_colour() {
        QQmlComponent c(engine.get());
        c.setData(
            "import QtQuick\nimport Zyv.Kit\n"
            "QtObject { readonly property string faint: \"\" + Theme.textFaint }",
            QUrl("qrc:/zyv-test/Faint.qml"));
        std::unique_ptr<QObject> o(c.create());
        return o ? o->property("faint").toString() : QString();
    }

    /// A "Road Trip" playlist of the first two tracks, and into `c` the
    /// playlists' default settings with it open.
    void road_trip_config(playlists::PlaylistsConfig& c) {
        auto [ok, road] = catalogue->catalog_create_playlist("Road Trip");
        ASSERT_TRUE(ok);
        catalogue->catalog_add_to_playlist(road, {ids[0], ids[1]});
        c = playlists::playlists_config_default();
        c.expanded = {road};
    }

    /// The item of a cell that draws its text: the one with a text format.
    static QQuickItem* styled_text(QQuickItem* cell) {
        if (!cell) return nullptr;
        for (auto* item : cell->findChildren<QQuickItem*>())
            if (item->metaObject()->indexOfProperty("textFormat") >= 0) return item;
        return nullptr;
    }

    static void save(QQuickWindow* window, const QString& name) {
        const QString dir = QStringLiteral(ZYV_BINARY_DIR "/screenshots");
        QDir().mkpath(dir);
        EXPECT_TRUE(test::grab_window(window).save(dir + "/" + name + ".png"));
    }

    static void click(QQuickWindow* w, QQuickItem* item) {
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier,
                          item->mapToScene(QPointF(60, item->height() / 2)).toPoint());
    }

    std::vector<services::TrackId> ids;
    panel_api::query::SharedQuery query;
    services::Selection selection;
    panel_api::PanelContext context;
    std::unique_ptr<QQmlEngine> engine;
};

TEST_F(ListViews, AHeadingOpensItsPlaylistAndATrackLineSelects) {
    auto [ok, road] = catalogue->catalog_create_playlist("Road Trip");
    ASSERT_TRUE(ok);
    catalogue->catalog_add_to_playlist(road, {ids[2], ids[0], ids[1]});
    playlists::PlaylistsPanel panel(*dock::find_panel_kind("playlists"), context,
                                    playlists::playlists_config_default());
    auto root = show("PlaylistsPanel", &panel);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    // Favourites, then Road Trip, both closed.
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "playlist-head-1"); }));
    EXPECT_EQ(test::find_named(root.get(), "playlist-track-2"), nullptr);
    click(window, test::find_named(root.get(), "playlist-head-1"));
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "playlist-track-4"); }));
    auto* line = test::find_named(root.get(), "playlist-track-3");
    ASSERT_NE(line, nullptr);
    // The shown columns in catalogue order: number, name, artist, rating, favourite.
    for (const char* cell :
         {"cell-number", "cell-name", "cell-artist", "cell-rating", "cell-favourite"})
        EXPECT_NE(test::find_named(line, cell), nullptr) << cell;
    EXPECT_EQ(test::find_named(line, "cell-album"), nullptr);
    auto* name = test::find_named(line, "cell-name");
    ASSERT_NE(name, nullptr);
    EXPECT_GT(name->width(), 100) << "the flexible cells share the free width";
    bool named = false;
    for (auto* child : name->childItems())
        if (child->property("text").toString() == "Morning") named = child->isVisible();
    EXPECT_TRUE(named);
    click(window, line);
    ASSERT_TRUE(wait_for([&] { return panel.selected().size() == 1; }));
    EXPECT_EQ(selection.ids(), std::vector<services::TrackId>{ids[0]});
    save(window, "playlists_open");
}

// A refusal shows in the strip under the list, its 1 px top border above
// its 4 px padding.
TEST_F(ListViews, ARefusalsStripHasItsBorderAboveItsPadding) {
    playlists::PlaylistsPanel panel(*dock::find_panel_kind("playlists"), context,
                                    playlists::playlists_config_default());
    auto root = show("PlaylistsPanel", &panel);
    ASSERT_TRUE(root);
    auto* strip = test::find_named(root.get(), "playlists-status");
    ASSERT_TRUE(strip);
    EXPECT_FALSE(strip->isVisible());
    panel.remove_entries({-1});  // an entry of a query playlist: refused
    ASSERT_TRUE(wait_for([&] { return strip->isVisible(); }));
    EXPECT_EQ(test::border_above_padding_fault(strip, 4, 4), "");
}

TEST_F(ListViews, APlaylistLinesStarsPreviewAndAPressSetsTheRating) {
    playlists::PlaylistsConfig c;
    ASSERT_NO_FATAL_FAILURE(road_trip_config(c));
    catalogue->catalog_set_rating(ids[1], 40);
    playlists::PlaylistsPanel panel(*dock::find_panel_kind("playlists"), context, c);
    auto root = show("PlaylistsPanel", &panel);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    // Favourites, Road Trip, Morning, River Song.
    QQuickItem* line = nullptr;
    QQuickItem* stars = nullptr;
    ASSERT_TRUE(wait_for([&] {
        line = test::find_named(root.get(), "playlist-track-3");
        stars = line ? test::find_named(line, "rating-stars-" + QString::number(ids[1])) : nullptr;
        return stars != nullptr;
    }));
    // Found afresh each time: new cells replace the line's when its rating changes.
    auto star = [&](int i) {
        auto* l = test::find_named(root.get(), "playlist-track-3");
        auto* row = l ? test::find_named(l, "rating-stars-" + QString::number(ids[1])) : nullptr;
        return row ? test::find_named(row, "rating-star-" + QString::number(i)) : nullptr;
    };
    ASSERT_NE(star(5), nullptr);
    // 40 shows two filled stars (20 points a star), not four.
    EXPECT_EQ(star(2)->property("kind").toInt(), 2);
    EXPECT_EQ(star(3)->property("kind").toInt(), 3);
    QTest::mouseMove(window, star(4)->mapToScene(QPointF(7, 7)).toPoint());
    EXPECT_TRUE(wait_for([&] { return star(4)->property("kind").toInt() == 0; }))
        << "the stars up to the pointer preview";
    EXPECT_EQ(star(5)->property("kind").toInt(), 3);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      star(4)->mapToScene(QPointF(7, 7)).toPoint());
    ASSERT_TRUE(wait_for([&] { return catalogue->catalog_ratings_of({ids[1]})[ids[1]] == 80; }));
    EXPECT_TRUE(panel.selected().empty()) << "the press was the stars', not the line's";
    EXPECT_TRUE(wait_for([&] { return panel.entry_at(3)->rating == 80; }));
    // Once the pointer leaves, the line shows the rating it now has.
    QTest::mouseMove(window, QPoint(5, window->height() - 5));
    EXPECT_TRUE(wait_for([&] {
        return star(4)->property("kind").toInt() == 2 && star(5)->property("kind").toInt() == 3;
    })) << "no preview is left behind";
    QTest::mouseMove(window, star(4)->mapToScene(QPointF(7, 7)).toPoint());
    // A press on the value the track has clears it.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      star(4)->mapToScene(QPointF(7, 7)).toPoint());
    EXPECT_TRUE(wait_for([&] { return catalogue->catalog_ratings_of({ids[1]})[ids[1]] == 0; }));
}

// A stored position is where the list opens, and what the next save keeps.
TEST_F(ListViews, APlaylistsListOpensAtItsStoredLine) {
    playlists::PlaylistsConfig c;
    ASSERT_NO_FATAL_FAILURE(road_trip_config(c));
    // Favourites, Road Trip, then 2 + 38 tracks: far taller than the window.
    std::vector<services::TrackId> more;
    for (int i = 0; i < 19; ++i) more.insert(more.end(), {ids[2], ids[3]});
    catalogue->catalog_add_to_playlist(c.expanded.front(), more);
    c.scroll_row = 20;
    playlists::PlaylistsPanel panel(*dock::find_panel_kind("playlists"), context, c);
    auto root = show("PlaylistsPanel", &panel);
    ASSERT_TRUE(root);
    auto* list = test::find_named(root.get(), "playlist-rows");
    ASSERT_NE(list, nullptr);
    auto top_line = [&] {
        int at = -1;
        QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, at), Q_ARG(qreal, 1),
                                  Q_ARG(qreal, list->property("contentY").toReal() + 1));
        return at;
    };
    EXPECT_TRUE(wait_for([&] { return top_line() == 20; })) << top_line();
    EXPECT_EQ(panel.dump().value("scroll_row", 0), 20);
}

TEST_F(ListViews, APlaylistLinesHiddenHeartShowsOnHoverAndAPressMakesAFavourite) {
    playlists::PlaylistsConfig c;
    ASSERT_NO_FATAL_FAILURE(road_trip_config(c));
    playlists::PlaylistsPanel panel(*dock::find_panel_kind("playlists"), context, c);
    auto root = show("PlaylistsPanel", &panel);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    // Favourites, Road Trip, Morning, River Song; found afresh, as the cells
    // are rebound when the favourites change.
    auto heart = [&]() -> QQuickItem* {
        auto* line = test::find_named(root.get(), "playlist-track-3");
        auto* cell = line ? test::find_named(line, "cell-favourite") : nullptr;
        return cell ? test::find_named(cell, "favourite-cell") : nullptr;
    };
    ASSERT_TRUE(wait_for([&] { return heart() != nullptr; }));
    EXPECT_EQ(heart()->opacity(), 0) << "an ordinary track's heart waits for the pointer";
    // The heart takes presses over the line's full height, not only on the
    // icon: a point near the cell's top edge, above the 15 px icon.
    auto* cell = heart()->parentItem();
    ASSERT_GE(cell->height(), 20);
    const QPoint at = cell->mapToScene(QPointF(cell->width() / 2, 1)).toPoint();
    QTest::mouseMove(window, at);
    EXPECT_TRUE(wait_for([&] { return heart()->opacity() == 1; }));
    EXPECT_EQ(heart()->property("favourite").toBool(), false);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(wait_for([&] { return catalogue->catalog_is_favourite(ids[1]); }));
    EXPECT_FALSE(catalogue->catalog_is_favourite(ids[0]));
    EXPECT_TRUE(panel.selected().empty()) << "the press was the heart's, not the line's";
    EXPECT_TRUE(wait_for([&] { return heart() && heart()->property("favourite").toBool(); }));
    QTest::mouseMove(window, QPoint(5, window->height() - 5));
    EXPECT_TRUE(wait_for([&] { return heart()->opacity() == 1; }))
        << "a favourite's heart stays without the pointer";
}

// With compact play counts a line shows its count, then a faint bar; a
// track never played shows nothing there.
TEST_F(ListViews, CompactPlayCountsEndInAFaintBar) {
    auto* store = catalogue->store();
    ASSERT_NE(store, nullptr);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(zyv::library::record_listen(
            *store, {"", "", "", "", "/m/0.flac", ids[0], 1700000000 + i}));
    // The counts are read when the catalogue opens.
    open_catalogue();
    context.library = catalogue.get();
    playlists::PlaylistsConfig c;
    ASSERT_NO_FATAL_FAILURE(road_trip_config(c));
    c.columns = {"name", "plays"};
    c.compact_plays = true;
    playlists::PlaylistsPanel panel(*dock::find_panel_kind("playlists"), context, c);
    auto root = show("PlaylistsPanel", &panel);
    ASSERT_TRUE(root);
    auto plays_text = [&](const char* line_name) -> QQuickItem* {
        auto* line = test::find_named(root.get(), line_name);
        return styled_text(line ? test::find_named(line, "cell-plays") : nullptr);
    };
    ASSERT_TRUE(wait_for([&] { return plays_text("playlist-track-3") != nullptr; }));
    // Morning has three plays, River Song none.
    ASSERT_TRUE(wait_for([&] {
        return plays_text("playlist-track-2") &&
               plays_text("playlist-track-2")->property("text").toString().startsWith("3");
    }));
    auto* played = plays_text("playlist-track-2");
    const QString faint = faint_colour();
    ASSERT_FALSE(faint.isEmpty());
    EXPECT_EQ(played->property("textFormat").toInt(), 4) << "styled text";
    EXPECT_EQ(played->property("text").toString(), "3<font color=\"" + faint + "\">|</font>");
    EXPECT_EQ(plays_text("playlist-track-3")->property("text").toString(), "");
}

// A name with a reading shows the reading in parentheses in the faint
// colour after it; the name's own characters stay text, never markup.
TEST_F(ListViews, ATrackLinesReadingFollowsItsNameFaintAndTheNameStaysText) {
    engine = test::make_kit_engine();
    install_panels(*engine);
    QQmlComponent component(engine.get());
    component.setData(QByteArray(R"(
        import QtQuick
        import Zyv.Panels
        Window {
            width: 480; height: 40
            TrackCellRow {
                objectName: "line"
                anchors.fill: parent
                cells: [{id: "name", kind: 0, text: "東京 <b>&", reading: "Tokyo", color: "text"},
                        {id: "artist", kind: 0, text: "<i>Ann</i>", reading: "", color: "text_secondary"}]
            }
        }
    )"),
                      QUrl("qrc:/zyv-test/Reading.qml"));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto text_of = [&](const char* cell) -> QQuickItem* {
        return styled_text(test::find_named(root.get(), cell));
    };
    ASSERT_TRUE(wait_for([&] { return text_of("cell-name") && text_of("cell-artist"); }));
    const QString faint = faint_colour();
    ASSERT_FALSE(faint.isEmpty());
    auto* name = text_of("cell-name");
    EXPECT_EQ(name->property("textFormat").toInt(), 4) << "styled text";
    EXPECT_EQ(
        name->property("text").toString(),
        QString::fromUtf8("東京 &lt;b&gt;&amp;<font color=\"") + faint + "\"> (Tokyo)</font>");
    auto* artist = text_of("cell-artist");
    EXPECT_EQ(artist->property("textFormat").toInt(), 0) << "plain text without a reading";
    EXPECT_EQ(artist->property("text").toString(), "<i>Ann</i>");
}

// A name's mark (a live play's station) stands 4 px after the name's text,
// not at the far end of the name's share; a name too long for its share is
// cut before the mark, which stays whole inside the cell.
TEST_F(ListViews, ANamesMarkFollowsItsTextAndStaysInsideTheCell) {
    engine = test::make_kit_engine();
    install_panels(*engine);
    for (const char* title : {"Noon", "A name far too long for the share a narrow line gives it"}) {
        SCOPED_TRACE(title);
        QQmlComponent component(engine.get());
        component.setData(QByteArray(R"(
            import QtQuick
            import Zyv.Panels
            Window {
                width: 300; height: 30
                visible: true
                TrackCellRow {
                    objectName: "line"
                    anchors.fill: parent
                    cells: [{id: "name", kind: 0, text: ")") +
                              title +
                              R"(", mark: "icons/radio.svg", color: "text"},
                            {id: "duration", kind: 1, text: "0:08", width: 40, color: "text_muted"}]
                }
            }
        )",
                          QUrl("qrc:/zyv-test/MarkedName.qml"));
        std::unique_ptr<QObject> root(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        auto* cell = test::find_named(root.get(), "cell-name");
        QQuickItem* text = nullptr;
        QQuickItem* mark = nullptr;
        ASSERT_TRUE(wait_for([&] {
            text = styled_text(cell);
            mark = test::find_named(root.get(), "cell-mark");
            return text && mark && cell->width() > 0;
        }));
        const double text_end = text->mapToItem(cell, QPointF(text->width(), 0)).x();
        const double mark_x = mark->mapToItem(cell, QPointF(0, 0)).x();
        EXPECT_NEAR(mark_x, text_end + 4, 0.5);
        EXPECT_LE(text->width(), text->implicitWidth() + 0.5);
        EXPECT_LE(mark_x + 12, cell->width() + 0.5) << "the mark stays inside the cell";
        if (std::string(title) == "Noon") {
            EXPECT_LT(mark_x + 12, cell->width() - 100);
        }
    }
}

// What the name after a cut title keeps: its first four letters and "…".
double readable_start(QQuickItem* text) {
    const QFont font = text->property("font").value<QFont>();
    return QFontMetricsF(font).horizontalAdvance(text->property("text").toString().left(4) +
                                                 QStringLiteral("…"));
}

// A narrow track line keeps its title readable: the title takes the room its
// text needs before the artist and album do, which are cut to their start
// and "…" first (the bookmarks' 300 px group read "Harb… Amb… Amb…"); a line
// wide enough gives the three equal shares.
// A title holding a tab and a line break, cut in a narrow line, reads as
// it did once the line is wide again.
TEST_F(ListViews, ATitleWithALineBreakGrowsBackAsItsLineWidens) {
    engine = test::make_kit_engine();
    install_panels(*engine);
    QQmlComponent component(engine.get());
    component.setData(R"(
        import QtQuick
        import Zyv.Panels
        Window {
            width: 900; height: 30
            visible: true
            TrackCellRow {
                objectName: "line"
                anchors.fill: parent
                cells: [{id: "name", kind: 0, text: "Tabbed\tand\nbroken line", color: "text"},
                        {id: "duration", kind: 1, text: "0:08", width: 40, color: "text_muted"}]
            }
        }
    )",
                      QUrl("qrc:/zyv-test/BrokenTitle.qml"));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto* line = test::find_named(root.get(), "line");
    QQuickItem* name = nullptr;
    ASSERT_TRUE(wait_for([&] {
        name = styled_text(test::find_named(line, "cell-name"));
        return name && name->width() > 0 && line->property("shown").toInt() == 2;
    }));
    const qreal room = name->width();
    const qreal drawn = name->property("contentWidth").toReal();
    window->setWidth(70);
    ASSERT_TRUE(wait_for([&] { return name->width() <= 70; })) << name->width();
    window->setWidth(900);
    ASSERT_TRUE(wait_for([&] { return name->width() == room; }));
    EXPECT_EQ(name->property("contentWidth").toReal(), drawn);
    EXPECT_FALSE(name->property("truncated").toBool()) << "the whole title has the room";
}

TEST_F(ListViews, ANarrowLineKeepsTheTitleAndCutsTheOthersFirst) {
    engine = test::make_kit_engine();
    install_panels(*engine);
    const struct {
        int width;
        bool equal;  // whether the names share the line equally
    } cases[] = {{300, false}, {340, false}, {900, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        QQmlComponent component(engine.get());
        component.setData(QByteArray(R"(
            import QtQuick
            import Zyv.Panels
            Window {
                width: )") + QByteArray::number(c.width) +
                              R"(; height: 30
                visible: true
                TrackCellRow {
                    objectName: "line"
                    anchors.fill: parent
                    anchors.leftMargin: 8; anchors.rightMargin: 8
                    cells: [{id: "name", kind: 0, text: "Harbor harbor harbor", color: "text"},
                            {id: "artist", kind: 0, text: "Amber Amber", color: "text_secondary"},
                            {id: "album", kind: 0, text: "Amber Amber", color: "text_secondary"},
                            {id: "duration", kind: 1, text: "0:08", width: 40, color: "text_muted"}]
                }
            }
        )",
                          QUrl("qrc:/zyv-test/NarrowLine.qml"));
        std::unique_ptr<QObject> root(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        auto* line = test::find_named(root.get(), "line");
        ASSERT_NE(line, nullptr);
        auto text_of = [&](const char* cell) { return styled_text(test::find_named(line, cell)); };
        ASSERT_TRUE(wait_for([&] {
            return text_of("cell-name") && text_of("cell-artist") && text_of("cell-album") &&
                   line->property("shown").toInt() == 4;
        }));
        auto* name = text_of("cell-name");
        auto* artist = text_of("cell-artist");
        auto* album = text_of("cell-album");
        const double least = 48;
        if (c.equal) {
            // Shares rounded to whole pixels.
            EXPECT_TRUE(wait_for([&] { return std::abs(name->width() - artist->width()) <= 1.5; }))
                << name->width() << " and " << artist->width();
            EXPECT_NEAR(album->width(), artist->width(), 1.5);
            EXPECT_FALSE(name->property("truncated").toBool());
        } else {
            // The title gives way only once the artist and the album are
            // down to their least; the artist reads four letters and "…"
            // only beside a whole title.
            EXPECT_TRUE(wait_for([&] {
                return name->width() + 0.5 >= name->implicitWidth() ||
                       (artist->width() <= least + 0.5 && album->width() <= least + 0.5);
            })) << "the title at "
                << name->width() << " of " << name->implicitWidth() << ", the artist at "
                << artist->width() << ", the album at " << album->width();
            EXPECT_GT(name->width(), artist->width() + 1) << "the title is not cut first";
            EXPECT_GE(artist->width(), least - 0.5) << "the artist keeps its start";
            EXPECT_GE(album->width(), least - 0.5) << "the album keeps its start";
            if (name->width() + 0.5 >= name->implicitWidth()) {
                EXPECT_GE(artist->width() + 0.5, readable_start(artist))
                    << "the artist reads four letters and \"…\"";
            }
            EXPECT_TRUE(artist->property("truncated").toBool());
        }
        // The cells stay inside the line.
        auto* duration = test::find_named(line, "cell-duration");
        ASSERT_NE(duration, nullptr);
        EXPECT_LE(duration->mapToItem(line, QPointF(duration->width(), 0)).x(),
                  line->width() + 0.5);
    }
}

// What a text cut at the right in its width shows.
QString shown_text(QQuickItem* text) {
    const QFont font = text->property("font").value<QFont>();
    return QFontMetricsF(font).elidedText(text->property("text").toString(), Qt::ElideRight,
                                          text->width());
}

// Two titles alike at the start read apart at 300 px in the history's and
// the bookmarks' lines ("Kestrel …" and "Kestrel …" could not be told
// apart): the title keeps the room it needs before the artist keeps more
// than its least.
TEST_F(ListViews, TitlesAlikeAtTheStartReadApartInANarrowLine) {
    engine = test::make_kit_engine();
    install_panels(*engine);
    const struct {
        const char* what;
        const char* before;  // the cells before the title
        const char* after;   // the cells after the artist
        const char* titles[2];
    } cases[] = {
        {"history",
         "",
         R"({id: "plays", kind: 1, text: "1 play", width: 56, color: "text_muted"},
            {id: "lastplayed", kind: 1, text: "just now", width: 84, color: "text_muted"})",
         {"Kestrel grove", "Kestrel iris"}},
        {"bookmarks",
         R"({id: "cover", kind: 4, width: 30},)",
         R"({id: "album", kind: 0, text: "Amber Amber", color: "text_secondary"},
            {id: "duration", kind: 1, text: "0:08", width: 64, color: "text_muted"})",
         {"Harbor grove", "Harbor iris"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList shown;
        for (const char* title : c.titles) {
            QQmlComponent component(engine.get());
            component.setData(QByteArray(R"(
                import QtQuick
                import Zyv.Panels
                Window {
                    width: 300; height: 30
                    visible: true
                    TrackCellRow {
                        objectName: "line"
                        anchors.fill: parent
                        anchors.leftMargin: 8; anchors.rightMargin: 8
                        cells: [)") +
                                  c.before + R"({id: "name", kind: 0, text: ")" + title +
                                  R"(", color: "text"},
                            {id: "artist", kind: 0, text: "Amber Amber", color: "text_secondary"},
                            )" + c.after +
                                  R"(]
                    }
                }
            )",
                              QUrl("qrc:/zyv-test/AlikeTitles.qml"));
            std::unique_ptr<QObject> root(component.create());
            ASSERT_TRUE(root) << component.errorString().toStdString();
            auto* line = test::find_named(root.get(), "line");
            ASSERT_NE(line, nullptr);
            QQuickItem* name = nullptr;
            QQuickItem* artist = nullptr;
            // Laid out once the cells have been measured: the title at its share.
            ASSERT_TRUE(wait_for([&] {
                name = styled_text(test::find_named(line, "cell-name"));
                artist = styled_text(test::find_named(line, "cell-artist"));
                const QVariantList shares = line->property("flexibleWidths").toList();
                return name && artist && line->property("tight").toBool() && !shares.isEmpty() &&
                       std::abs(name->width() - shares[0].toDouble()) <= 1;
            }));
            EXPECT_GE(artist->width(), 48 - 0.5) << "the artist keeps its start";
            shown << shown_text(name);
        }
        EXPECT_NE(shown[0], shown[1]) << "both read \"" << shown[0].toStdString() << "\"";
    }
}

// The 300 px groups of the bookmarks and the history: a time or a play count
// takes only its text's width there, not its column's ("1 Wiedergabe" took
// the most room of the line), and what it leaves goes to the title; the
// artist and album keep their start. A wide line keeps the columns' widths.
TEST_F(ListViews, ANarrowLineGivesTheTitleTheRoomTheCountsDoNotUse) {
    engine = test::make_kit_engine();
    install_panels(*engine);
    const struct {
        const char* what;
        int width;
        const char* cells;
        const char* fixed;  // the fixed text cell
        double full;        // its column's width
        bool tight;
        // Whether the line has room for the whole title beside the others'
        // least.
        bool title_whole;
    } cases[] = {
        {"bookmarks", 300,
         R"({id: "cover", kind: 4, width: 30},
            {id: "name", kind: 0, text: "Harbor harbor", color: "text"},
            {id: "artist", kind: 0, text: "Amber Amber", color: "text_secondary"},
            {id: "album", kind: 0, text: "Amber Amber", color: "text_secondary"},
            {id: "duration", kind: 1, text: "0:08", width: 64, color: "text_muted"})",
         "cell-duration", 64, true, false},
        {"bookmarks, wider", 340,
         R"({id: "cover", kind: 4, width: 30},
            {id: "name", kind: 0, text: "Harbor harbor", color: "text"},
            {id: "artist", kind: 0, text: "Amber Amber", color: "text_secondary"},
            {id: "album", kind: 0, text: "Amber Amber", color: "text_secondary"},
            {id: "duration", kind: 1, text: "0:08", width: 64, color: "text_muted"})",
         "cell-duration", 64, true, true},
        {"history", 300,
         R"({id: "cover", kind: 4, width: 30},
            {id: "name", kind: 0, text: "Juniper kestrel", color: "text"},
            {id: "artist", kind: 0, text: "Amber Amber", color: "text_secondary"},
            {id: "plays", kind: 1, text: "1 Wiedergabe", width: 120, color: "text_muted"})",
         "cell-plays", 120, true, false},
        {"history, wide", 900,
         R"({id: "cover", kind: 4, width: 30},
            {id: "name", kind: 0, text: "Juniper kestrel", color: "text"},
            {id: "artist", kind: 0, text: "Amber Amber", color: "text_secondary"},
            {id: "plays", kind: 1, text: "1 Wiedergabe", width: 120, color: "text_muted"})",
         "cell-plays", 120, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QQmlComponent component(engine.get());
        component.setData(QByteArray(R"(
            import QtQuick
            import Zyv.Panels
            Window {
                width: )") + QByteArray::number(c.width) +
                              R"(; height: 30
                visible: true
                TrackCellRow {
                    objectName: "line"
                    anchors.fill: parent
                    anchors.leftMargin: 8; anchors.rightMargin: 8
                    cells: [)" +
                              QByteArray(c.cells) + R"(]
                }
            }
        )",
                          QUrl("qrc:/zyv-test/NarrowCounts.qml"));
        std::unique_ptr<QObject> root(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        auto* line = test::find_named(root.get(), "line");
        ASSERT_NE(line, nullptr);
        auto text_of = [&](const char* cell) { return styled_text(test::find_named(line, cell)); };
        auto* fixed = test::find_named(line, c.fixed);
        ASSERT_TRUE(
            wait_for([&] { return text_of("cell-name") && text_of("cell-artist") && fixed; }));
        auto* name = text_of("cell-name");
        auto* artist = text_of("cell-artist");
        auto* count = text_of(c.fixed);
        ASSERT_NE(count, nullptr);
        if (c.tight) {
            EXPECT_TRUE(wait_for([&] {
                return fixed->width() <= std::ceil(count->implicitWidth()) + 0.5;
            })) << "the count or time takes its text's width, not "
                << fixed->width();
            EXPECT_GE(fixed->width() + 0.5, count->implicitWidth()) << "and shows it whole";
            // What the count leaves goes to the title, until the others are
            // down to their least; the artist reads four letters and "…"
            // beside a whole title.
            const double least = 48;
            EXPECT_TRUE(name->width() + 0.5 >= name->implicitWidth() ||
                        artist->width() <= least + 0.5)
                << "the title at " << name->width() << " of " << name->implicitWidth()
                << ", the artist at " << artist->width();
            EXPECT_GT(name->width(), artist->width() + 1) << "the title is not cut first";
            EXPECT_GE(artist->width(), least - 0.5) << "the artist keeps its start";
            if (c.title_whole) {
                EXPECT_GE(name->width() + 0.5, name->implicitWidth()) << "the title reads whole";
                EXPECT_GE(artist->width() + 0.5, readable_start(artist))
                    << "the artist reads four letters and \"…\", not \"Am…\"";
            }
        } else {
            EXPECT_TRUE(wait_for([&] { return std::abs(fixed->width() - c.full) <= 0.5; }))
                << fixed->width();
            EXPECT_FALSE(name->property("truncated").toBool());
        }
        EXPECT_LE(fixed->mapToItem(line, QPointF(fixed->width(), 0)).x(), line->width() + 0.5)
            << "inside the line";
    }
}

// The shared caption text of a name and its reading, as the track lines
// and the album shelf's captions draw it: none added for an empty reading.
TEST_F(ListViews, ANameAndItsReadingMakeOneStyledText) {
    engine = test::make_kit_engine();
    install_panels(*engine);
    QQmlComponent component(engine.get());
    component.setData(QByteArray(R"(
        import QtQuick
        import "qrc:/qt/qml/Zyv/Panels/qml/reading.js" as Reading
        QtObject {
            property string bare: Reading.withReading("<i>A</i> & B", "", "#123456")
            property string read: Reading.withReading("東京", "<To>kyo", "#123456")
        }
    )"),
                      QUrl("qrc:/zyv-test/ReadingText.qml"));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    EXPECT_EQ(root->property("bare").toString(), "&lt;i&gt;A&lt;/i&gt; &amp; B");
    EXPECT_EQ(root->property("read").toString(),
              QString::fromUtf8("東京<font color=\"#123456\"> (&lt;To&gt;kyo)</font>"));
}

// Album runs with their head and detail lines, the heading's buttons and
// export menu, the row menu, the picker of an unknown line and the notice
// of a search that matches nothing.
TEST_F(ListViews, PlaylistHeadingsRunsMenusAndThePicker) {
    const auto ghost = add({.source = "unknown",
                            .path = "Ghost - Song",
                            .title = "Ghost Song",
                            .artist = "Ghost",
                            .album = "Nowhere"});
    open_catalogue();
    context.library = catalogue.get();
    auto [ok, road] = catalogue->catalog_create_playlist("Road Trip");
    ASSERT_TRUE(ok);
    catalogue->catalog_add_to_playlist(road, {ids[0], ids[1], ids[2]});
    // Only the favourites take songs the library knows only by name.
    std::int64_t favourites = 0;
    for (const auto& s : catalogue->catalog_playlists())
        if (s.favourite) favourites = s.id;
    ASSERT_NE(favourites, 0);
    catalogue->catalog_add_to_playlist(favourites, {ghost});
    core::set_plugins_enabled(true);
    services::PluginHooks hooks;
    hooks.running_plugin_names = [] {
        return std::vector<std::pair<std::string, std::string>>{{"a", "Alpha"}, {"b", "Beta"}};
    };
    hooks.declares_source = [](std::string_view) { return true; };
    services::set_plugin_hooks(hooks);
    auto config = playlists::playlists_config_default();
    config.expanded = {favourites, road};
    config.headers = core::Headers::expanded;
    config.columns = {"number", "name", "source"};
    auto panel = std::make_shared<playlists::PlaylistsPanel>(*dock::find_panel_kind("playlists"),
                                                             context, config);
    auto root = show("PlaylistsPanel", panel.get());
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    window->resize(520, 420);
    // Favourites with the ghost's run, then Road Trip with Blue's and Green's.
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "playlist-detail-6"); }));
    EXPECT_NE(test::find_named(root.get(), "album-head-5"), nullptr);
    EXPECT_NE(test::find_named(root.get(), "album-meta-6"), nullptr);
    // A head's texts are never cut while the line has room for them.
    auto* artist = test::find_named(test::find_named(root.get(), "album-head-5"), "head-text-0");
    ASSERT_NE(artist, nullptr);
    EXPECT_EQ(artist->property("text").toString(), "Ann");
    EXPECT_FALSE(artist->property("truncated").toBool());
    auto* ghost_line = test::find_named(root.get(), "playlist-track-3");
    ASSERT_NE(ghost_line, nullptr);
    EXPECT_NE(test::find_named(ghost_line, "source-cell"), nullptr);
    save(window, "playlists_runs");

    // The export button opens its format menu and leaves the heading open.
    auto* exporter = test::find_named(root.get(), "playlist-export-4");
    ASSERT_NE(exporter, nullptr);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      exporter->mapToScene(QPointF(11, 11)).toPoint());
    ASSERT_TRUE(wait_for([&] {
        auto* pls = test::find_named(root.get(), "playlist-export-pls");
        return pls && pls->isVisible();
    }));
    EXPECT_TRUE(panel->lines()[4].open);
    QTest::keyClick(window, Qt::Key_Escape);
    // Escape closes the menu; while it is open it covers the reverse
    // button and a click there is the menu's.
    auto* export_menu = root->findChild<QObject*>("playlists-export-menu");
    ASSERT_NE(export_menu, nullptr);
    ASSERT_TRUE(wait_for([&] { return !export_menu->property("visible").toBool(); }));
    // The reverse button reverses without closing.
    auto* reverse = test::find_named(root.get(), "playlist-reverse-4");
    ASSERT_NE(reverse, nullptr);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      reverse->mapToScene(QPointF(11, 11)).toPoint());
    ASSERT_TRUE(wait_for([&] { return !panel->config().reversed.empty(); }));
    EXPECT_TRUE(panel->lines()[4].open);

    // A right press on a track line opens its menu with Remove.
    auto* line = test::find_named(root.get(), "playlist-track-7");
    ASSERT_NE(line, nullptr);
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier,
                      line->mapToScene(QPointF(60, line->height() / 2)).toPoint());
    ASSERT_TRUE(wait_for([&] {
        auto* remove = test::find_named(root.get(), "playlists-remove");
        return remove && remove->isVisible();
    }));
    if (auto* menu = root->findChild<QObject*>("playlists-menu"))
        menu->setProperty("visible", false);

    // Dragging Noon onto the Favourites heading moves it there, its title
    // under the pointer on the way.
    auto* noon = test::find_named(root.get(), "playlist-track-7");
    auto* favourites_head = test::find_named(root.get(), "playlist-head-0");
    ASSERT_TRUE(noon && favourites_head);
    ASSERT_EQ(panel->entry_at(7)->title, "Noon");
    const QPoint from = noon->mapToScene(QPointF(80, noon->height() / 2)).toPoint();
    const QPoint to =
        favourites_head->mapToScene(QPointF(80, favourites_head->height() / 2)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= 8; ++i) QTest::mouseMove(window, from + (to - from) * i / 8);
    auto* pill = test::find_named(root.get(), "playlists-drag-preview");
    ASSERT_NE(pill, nullptr);
    EXPECT_TRUE(pill->isVisible());
    EXPECT_EQ(pill->property("label").toString(), "Noon");
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
    ASSERT_TRUE(wait_for([&] { return panel->playlists()[0].count == 2; }));
    EXPECT_FALSE(pill->isVisible());

    // A double click on the unknown line, with two sources: the picker.
    int ghost_row = -1;
    for (std::size_t r = 0; r < panel->lines().size(); ++r)
        if (auto* e = panel->entry_at(r); e && e->track_id == ghost) ghost_row = int(r);
    ASSERT_GE(ghost_row, 0);
    panel->playUnknown(ghost_row, 40, 60);
    ASSERT_TRUE(wait_for([&] {
        auto* picker = test::find_named(root.get(), "playlists-picker");
        return picker && picker->isVisible() && test::find_named(picker, "play-from:b");
    }));
    save(window, "playlists_picker");
    panel->closePicker();

    // A search that matches nothing says so, without the import button.
    query.set_text("zzzz");
    ASSERT_TRUE(wait_for([&] { return panel->lines().empty(); }));
    auto* empty = test::find_named(root.get(), "playlists-empty");
    ASSERT_TRUE(wait_for([&] { return empty->isVisible(); }));
    EXPECT_EQ(empty->property("text").toString().toStdString(), i18n::tr("picker-no-matches"));
    EXPECT_FALSE(test::find_named(root.get(), "playlists-empty-import")->isVisible());
    services::set_plugin_hooks({});
    core::set_plugins_enabled(false);
}

TEST_F(ListViews, WithNoPlaylistsANarrowGroupKeepsTheWhyAndTheImportButtonInside) {
    for (const auto& list : catalogue->catalog_playlists())
        catalogue->catalog_delete_playlist(list.id);
    playlists::PlaylistsPanel panel(*dock::find_panel_kind("playlists"), context,
                                    playlists::playlists_config_default());
    auto root = show("PlaylistsPanel", &panel);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto* note = test::find_named(root.get(), "playlists-empty");
    auto* button = test::find_named(root.get(), "playlists-empty-import");
    auto* label = test::find_named(root.get(), "playlists-empty-import-label");
    ASSERT_TRUE(note && button && label);
    ASSERT_TRUE(wait_for([&] { return note->isVisible() && button->isVisible(); }));
    window->setWidth(140);
    for (auto* item : {note, button, label}) {
        ASSERT_TRUE(wait_for([&] {
            const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            return box.left() >= 0 && box.right() <= 140;
        })) << item->objectName().toStdString()
            << " at " << item->mapToScene(QPointF(0, 0)).x() << ", " << item->width() << " wide";
    }
    EXPECT_GT(note->property("lineCount").toInt(), 1);
    EXPECT_LE(note->property("contentWidth").toDouble(), note->width());
    EXPECT_LE(label->property("contentWidth").toDouble(), label->width());
}

TEST_F(ListViews, TheHistoryListsPlaysNewestFirst) {
    auto* store = catalogue->store();
    ASSERT_NE(store, nullptr);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(zyv::library::record_listen(
            *store, {"", "", "", "", "/m/" + std::to_string(i) + ".flac", ids[std::size_t(i)],
                     1700000000 + i}));
    history::HistoryPanel panel(*dock::find_panel_kind("history"), context,
                                history::history_config_default());
    ASSERT_EQ(panel.entries().size(), 3u);
    auto root = show("HistoryPanel", &panel);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "history-row2"); }));
    auto* first = test::find_named(test::find_named(root.get(), "history-row0"), "cell-name");
    ASSERT_NE(first, nullptr);
    // The text the cell shows, however deep its piece sits.
    QString name;
    std::function<void(QQuickItem*)> read = [&](QQuickItem* item) {
        for (auto* child : item->childItems()) {
            if (!child->isVisible()) continue;
            if (!child->property("text").toString().isEmpty())
                name = child->property("text").toString();
            read(child);
        }
    };
    read(first);
    EXPECT_EQ(name, "Noon");
    // A cell builds the piece of its kind only: no stars or cover in a name.
    EXPECT_EQ(test::find_named(first, "rating-cell"), nullptr);
    EXPECT_EQ(test::find_named(first, "cover-square"), nullptr);
    auto* line = test::find_named(root.get(), "history-row0");
    for (const char* cell : {"cell-rating", "cell-cover"}) {
        if (auto* c = test::find_named(line, cell)) {
            SCOPED_TRACE(cell);
            const bool stars = test::find_named(c, "rating-cell") != nullptr;
            const bool cover = test::find_named(c, "cover-square") != nullptr;
            EXPECT_NE(stars, cover);
        }
    }
    EXPECT_FALSE(test::find_named(root.get(), "history-empty")->isVisible());
    click(window, test::find_named(root.get(), "history-row1"));
    ASSERT_TRUE(wait_for([&] { return panel.selected().size() == 1; }));
    save(window, "history_three_plays");

    // A column turned off or on from the menu changes the lines already drawn.
    ASSERT_NE(test::find_named(test::find_named(root.get(), "history-row0"), "cell-artist"),
              nullptr);
    panel.set_column("artist", false);
    panel.set_column("duration", true);
    EXPECT_TRUE(wait_for([&] {
        auto* drawn = test::find_named(root.get(), "history-row0");
        return drawn && !test::find_named(drawn, "cell-artist") &&
               test::find_named(drawn, "cell-duration");
    }));
}

}  // namespace
}  // namespace zyv::panels
