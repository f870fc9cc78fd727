// The album shelf's view on the offscreen platform, over a catalogue of a
// temporary library, beside a text field that stands for another panel's:
// where the keyboard goes when the shelf's search field lets go of it, the
// status strip a failed play shows under the shelf, the caption after the
// panel was hidden (as behind another tab) and shown again, and the pointer:
// a double click while the shelf glides, a pointer that jumps onto a cover.
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "dock/kinds/panel_kinds.h"
#include "panel_api/library_rig.h"
#include "panel_api/query/shared_query.h"
#include "panel_kit/kit_test_support.h"
#include "panels/art/art_panel.h"
#include "panels/panels.h"

namespace zyv::panels::art {
namespace {

class ArtView : public panel_api::testing::LibraryRig {
protected:
    void SetUp() override {
        LibraryRig::SetUp();
        sql("BEGIN");
        for (int a = 0; a < 4; ++a)
            for (int t = 0; t < 2; ++t)
                add({.path = "/m/" + std::to_string(a) + "/" + std::to_string(t) + ".flac",
                     .artist = "Artist " + std::to_string(a),
                     .album_artist = "Artist " + std::to_string(a),
                     .album = "Album " + std::to_string(a),
                     .track_no = t + 1});
        sql("COMMIT");
        open_catalogue();
        context.library = catalogue.get();
        context.query = &query;
        ArtDeps deps;
        deps.cover = [](const std::string&) { return QImage(); };
        panel = std::make_shared<ArtPanel>(*dock::find_panel_kind("art view"), context, ArtConfig{},
                                           std::move(deps));
        engine = test::make_kit_engine();
        install_panels(*engine);
        QQmlComponent component(engine.get());
        component.setData(QByteArray(R"(
            import QtQuick
            Window {
                id: win
                width: 900; height: 400
                property var thePanel
                Loader {
                    objectName: "shelf-host"
                    width: 600; height: 400
                    Component.onCompleted: setSource("qrc:/qt/qml/Zyv/Panels/qml/ArtShelfPanel.qml",
                                                     {panel: win.thePanel})
                }
                Rectangle {
                    x: 620; y: 20; width: 260; height: 24
                    color: "white"
                    TextInput { objectName: "elsewhere"; anchors.fill: parent }
                }
            }
        )"),
                          QUrl("qrc:/zyv-test/ArtView.qml"));
        root.reset(component.createWithInitialProperties(
            {{"thePanel", QVariant::fromValue(static_cast<QObject*>(panel.get()))}}));
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        window->show();
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ASSERT_TRUE(test::wait_until([&] { return panel->album_count() == 4; }));
    }
    void TearDown() override {
        root.reset();
        engine.reset();
        panel.reset();
        LibraryRig::TearDown();
    }
    void type(const char* text) {
        for (const char* c = text; *c; ++c) QTest::keyClick(window, *c);
    }
    QQuickItem* named(const char* name) { return test::find_named(root.get(), name); }
    /// The middle of `album`'s cover as the last frame laid it, in the window.
    QPoint on_cover(std::size_t album) {
        for (const ShelfHit& h : panel->hits()) {
            if (h.album != album) continue;
            QPointF mid;
            for (const auto& corner : h.quad) mid += QPointF(corner.x, corner.y) / 4;
            return (named("art-shelf")->mapToScene(QPointF(0, 0)) + mid).toPoint();
        }
        ADD_FAILURE() << "album " << album << " has no cover on the shelf";
        return {};
    }
    std::optional<std::size_t> album_at(QPoint at) {
        const QPointF in = QPointF(at) - named("art-shelf")->mapToScene(QPointF(0, 0));
        return hit_album(panel->hits(), float(in.x()), float(in.y()));
    }
    bool settled_on(float album) {
        return test::wait_until(
            [&] { return !panel->animating() && panel->motion().position == album; });
    }
    void click(QQuickItem* item) {
        ASSERT_TRUE(item);
        const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
    }

    panel_api::query::SharedQuery query;
    panel_api::PanelContext context;
    std::shared_ptr<ArtPanel> panel;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
};

// A click on another field takes the keyboard there and keeps it: what is
// typed next goes into that field, not the shelf's type-ahead. When the
// search row goes away while its field has the keyboard, the shelf's keys
// take it, so nothing is typed unseen into the hidden field.
TEST_F(ArtView, TheSearchFieldLetsTheKeyboardGoWhereTheUserClicked) {
    panel->set_search_shown(true);
    QQuickItem* search = named("art-search");
    QQuickItem* elsewhere = named("elsewhere");
    ASSERT_TRUE(test::wait_until([&] { return search && search->isVisible(); }));
    click(search);
    ASSERT_TRUE(search->hasActiveFocus());
    type("al");
    EXPECT_EQ(panel->search_text(), "al");

    click(elsewhere);
    EXPECT_TRUE(elsewhere->hasActiveFocus())
        << "focus went to "
        << (window->activeFocusItem() ? window->activeFocusItem()->objectName().toStdString()
                                      : std::string("nothing"));
    type("ab");
    EXPECT_EQ(elsewhere->property("text").toString(), "ab");
    EXPECT_EQ(panel->typed(), "") << "the shelf took keys typed into another field";
    EXPECT_EQ(panel->search_text(), "al");

    click(search);
    ASSERT_TRUE(search->hasActiveFocus());
    panel->set_search_shown(false);
    ASSERT_TRUE(test::wait_until([&] { return !search->isVisible(); }));
    EXPECT_TRUE(named("art-keys")->hasActiveFocus())
        << "focus is on "
        << (window->activeFocusItem() ? window->activeFocusItem()->objectName().toStdString()
                                      : std::string("nothing"));
    type("al");
    EXPECT_EQ(panel->typed(), "al") << "the shelf's type-ahead has the keys";
    EXPECT_EQ(panel->search_text(), "al") << "nothing went into the hidden field";
}

// Without a player the album cannot play: the strip under the shelf says so
// and the shelf gives it room.
TEST_F(ArtView, AFailedPlayShowsWhyUnderTheShelf) {
    QQuickItem* strip = named("art-status");
    QQuickItem* keys = named("art-keys");
    ASSERT_TRUE(strip && keys);
    EXPECT_FALSE(strip->isVisible());
    const qreal full = keys->height();
    click(keys);
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_EQ(panel->status(), "library: no player");
    ASSERT_TRUE(test::wait_until([&] { return strip->isVisible(); }));
    bool shown = false;
    for (QQuickItem* child : strip->childItems())
        if (child->property("text").toString() == "library: no player") shown = child->isVisible();
    EXPECT_TRUE(shown) << "the strip reads the panel's status";
    EXPECT_EQ(test::border_above_padding_fault(strip, 4, 4), "")
        << "its 1 px top border stands above its 4 px padding";
    EXPECT_LT(keys->height(), full);
    EXPECT_DOUBLE_EQ(keys->y() + keys->height(), strip->y());
}

TEST_F(ArtView, TheCaptionComesBackWhenThePanelShowsAgain) {
    QQuickItem* host = named("shelf-host");
    QQuickItem* caption = named("art-caption");
    ASSERT_TRUE(host && caption);
    ASSERT_TRUE(test::wait_until([&] { return caption->isVisible(); }));
    EXPECT_EQ(panel->caption_title(), "Album 0");
    host->setVisible(false);
    ASSERT_FALSE(caption->isVisible());
    host->setVisible(true);
    EXPECT_TRUE(caption->isVisible()) << "the caption stayed hidden";
    // And it follows the centre album as before.
    click(named("art-keys"));
    QTest::keyClick(window, Qt::Key_End);
    ASSERT_TRUE(test::wait_until([&] { return panel->caption_title() == "Album 3"; }));
    EXPECT_TRUE(caption->isVisible());
}

// The first click of a double click on a side cover sets the shelf gliding
// towards it; by the second, the next album has come under the pointer. The
// double click plays and centres the album the first click hit.
TEST_F(ArtView, ADoubleClickOnASideCoverKeepsToTheAlbumItsFirstClickHit) {
    ASSERT_TRUE(named("art-shelf"));
    ASSERT_TRUE(settled_on(0));
    const QPoint at = on_cover(1);
    ASSERT_EQ(album_at(at), 1u);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(panel->marked(), (std::set<std::size_t>{1}));
    ASSERT_TRUE(settled_on(1));
    ASSERT_EQ(album_at(at), 2u) << "the glide should bring album 2 under the pointer";
    // QTest spaces separate clicks past the double-click interval; step back
    // so that this click pairs with the first, as one quick double click.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(panel->status(), "library: no player") << "the double click did not play";
    EXPECT_FLOAT_EQ(panel->motion().target, 1) << "another album was played and centred";
    EXPECT_EQ(panel->marked(), (std::set<std::size_t>{1}));
}

// The pointer jumps from another field straight onto a side cover, with no
// move over the shelf: the cover under it is hovered at once.
TEST_F(ArtView, APointerThatJumpsOntoACoverHoversIt) {
    ASSERT_TRUE(settled_on(0));
    const QPoint at = on_cover(1);
    ASSERT_EQ(album_at(at), 1u);
    QTest::mouseMove(window, QPoint(750, 30));
    ASSERT_EQ(panel->hovered(), std::nullopt);
    QTest::mouseMove(window, at);
    EXPECT_EQ(panel->hovered(), 1u);
    QTest::mouseMove(window, QPoint(750, 30));
    EXPECT_EQ(panel->hovered(), std::nullopt);
}

}  // namespace
}  // namespace zyv::panels::art
