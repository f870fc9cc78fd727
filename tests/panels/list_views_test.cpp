// The playlists and history views on the offscreen platform, found by
// objectName over a catalogue of a temporary library: a heading click opens
// its playlist, a track click selects, the history lists plays; screenshots
// land in the build folder's screenshots/.
#include <gtest/gtest.h>

#include <QDir>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include "dock/kinds/panel_kinds.h"
#include "library/listens/history_writes.h"
#include "panel_api/library_rig.h"
#include "panel_api/query/shared_query.h"
#include "panel_kit/kit_test_support.h"
#include "panels/history/history_panel.h"
#include "panels/panels.h"
#include "panels/playlists/playlists_panel.h"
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
        }
        return root;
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
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "playlist-heading-1"); }));
    EXPECT_EQ(test::find_named(root.get(), "playlist-line-2"), nullptr);
    click(window, test::find_named(root.get(), "playlist-heading-1"));
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "playlist-line-4"); }));
    auto* line = test::find_named(root.get(), "playlist-line-3");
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
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "history-line-2"); }));
    auto* first = test::find_named(test::find_named(root.get(), "history-line-0"), "cell-name");
    ASSERT_NE(first, nullptr);
    QString name;
    for (auto* child : first->childItems())
        if (child->isVisible() && !child->property("text").toString().isEmpty())
            name = child->property("text").toString();
    EXPECT_EQ(name, "Noon");
    EXPECT_FALSE(test::find_named(root.get(), "history-empty")->isVisible());
    click(window, test::find_named(root.get(), "history-line-1"));
    ASSERT_TRUE(wait_for([&] { return panel.selected().size() == 1; }));
    save(window, "history_three_plays");
}

}  // namespace
}  // namespace zyv::panels
