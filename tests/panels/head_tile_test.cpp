// The art tile of the library's header blocks: what the panel hands the
// view for a genre group (every cover of the group counted, loaded or not),
// and what HeadTile.qml draws from it on the offscreen platform: a gradient
// card at the name's angle with the name's emblem, a mosaic rounded at its
// outer corners only with a plain cell for a missing cover, the note as the
// placeholder, and a picture list replaced by a shorter one.
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <utility>

#include "design/name_color.h"
#include "design/palette.h"
#include "dock/kinds/panel_kinds.h"
#include "library/support/images.h"
#include "library/thumbs/thumb_store.h"
#include "panel_api/group_head/group_head.h"
#include "panel_api/library_rig.h"
#include "panel_api/query/shared_query.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/theme/theme.h"
#include "panels/library/library_panel.h"
#include "panels/panels.h"
#include "services/selection/selection.h"
#include "services/thumbs/thumbs.h"

namespace zyv::panels {
namespace {

using library::LibraryPanel;
using library::columns::LibraryConfig;
using panel_api::testing::wait_for;
using K = zyv::library::ViewEntry::Kind;

class GenreTiles : public panel_api::testing::LibraryRig {
protected:
    void SetUp() override {
        LibraryRig::SetUp();
        // One genre over four albums; the third album has no cover.
        for (const char* album : {"A", "B", "C", "D"})
            add({.path = std::string("/m/") + album + ".flac",
                 .title = album,
                 .artist = "Ann",
                 .album = album,
                 .extra = "genre = 'Ambient'"});
        open_catalogue();
        context.library = catalogue.get();
        context.query = &query;
        context.selection = &selection;
        auto conn = zyv::library::open_thumbs_db(dir / "thumbs.db");
        ASSERT_TRUE(conn) << conn.error().message;
        services::ThumbsDeps deps;
        deps.db = std::make_shared<zyv::library::ThumbCache>(std::move(*conn));
        deps.fetch =
            [this](
                const services::ThumbDb&, const std::string& key,
                const std::optional<services::RemoteItem>&) -> std::optional<services::ImageBytes> {
            if (no_cover.count(key)) return std::nullopt;
            return zyv::library::testing_support::make_image(40, 40, "JPG", 0xcc3366);
        };
        deps.run_background = [](std::function<void()> job) { job(); };
        deps.run_later = [](std::chrono::milliseconds, std::function<void()>) {};
        thumbs = std::make_unique<services::Thumbs>(catalogue.get(), std::move(deps));
        context.thumbs = thumbs.get();
    }

    /// The tile value of the first header line.
    QVariantMap first_tile(LibraryPanel& p) {
        for (const auto& slot : p.qml_slots()) {
            const auto m = slot.toMap();
            if (m.value("kind").toInt() == int(K::Header) && m.value("line").toInt() == 0)
                return m.value("tile").toMap();
        }
        return {};
    }

    /// The tracks without a cover.
    std::set<std::string> no_cover = {"/m/C.flac"};
    zyv::library::testing_support::TempDir dir;
    panel_api::query::SharedQuery query;
    services::Selection selection;
    panel_api::PanelContext context;
    std::unique_ptr<services::Thumbs> thumbs;
};

TEST_F(GenreTiles, AMosaicCountsEveryCoverOfTheGroupAndLeavesAMissingOneAsAnEmptyCell) {
    LibraryConfig config;
    config.headers = library::columns::Headers::expanded;
    config.group_by = library::columns::GroupBy::genre;
    config.header_art = true;
    config.genre_face = core::TileFace::mosaic;
    LibraryPanel p(*dock::find_panel_kind("library"), context, config);
    ASSERT_TRUE(wait_for([&] { return p.table().projection != nullptr; }));
    p.setViewport(0, 1000);
    // Once the three thumbnails there are have come in.
    auto loaded = [&] {
        int n = 0;
        for (const auto& image : first_tile(p).value("images").toList())
            n += !image.value<QImage>().isNull();
        return n;
    };
    ASSERT_TRUE(wait_for([&] { return loaded() == 3; }));
    const auto tile = first_tile(p);
    EXPECT_EQ(tile.value("kind").toString(), "mosaic");
    const auto images = tile.value("images").toList();
    ASSERT_EQ(images.size(), 4);
    EXPECT_TRUE(images[2].value<QImage>().isNull()) << "album C's cell, in group order";
    // The tinted face lays the genre's colour over the same mosaic.
    config.genre_face = core::TileFace::tinted;
    LibraryPanel three(*dock::find_panel_kind("library"), context, config);
    ASSERT_TRUE(wait_for([&] { return three.table().projection != nullptr; }));
    three.setViewport(0, 1000);
    EXPECT_EQ(first_tile(three).value("kind").toString(), "mosaic");
    EXPECT_TRUE(first_tile(three).value("tint").toBool());
}

// None of the genre's tracks has a cover: the mosaic is the placeholder and
// the tinted face the genre's colour card, not four empty cells.
TEST_F(GenreTiles, AGroupWithNoCoverAtAllShowsTheFacesLookWithoutCovers) {
    no_cover = {"/m/A.flac", "/m/B.flac", "/m/C.flac", "/m/D.flac"};
    const struct {
        core::TileFace face;
        const char* kind;
    } cases[] = {{core::TileFace::mosaic, "placeholder"}, {core::TileFace::tinted, "card"}};
    for (const auto& c : cases) {
        LibraryConfig config;
        config.headers = library::columns::Headers::expanded;
        config.group_by = library::columns::GroupBy::genre;
        config.header_art = true;
        config.genre_face = c.face;
        LibraryPanel p(*dock::find_panel_kind("library"), context, config);
        ASSERT_TRUE(wait_for([&] { return p.table().projection != nullptr; }));
        p.setViewport(0, 1000);
        (void)first_tile(p);
        // Once every track's lookup has found it has no cover.
        ASSERT_TRUE(wait_for([&] {
            for (const auto& path : no_cover)
                if (thumbs->thumbnail(path).state != services::ThumbLookup::State::Missing)
                    return false;
            return true;
        }));
        const auto tile = first_tile(p);
        EXPECT_EQ(tile.value("kind").toString().toStdString(), c.kind);
        EXPECT_TRUE(tile.value("images").toList().isEmpty()) << c.kind;
        EXPECT_FALSE(tile.value("tint").toBool()) << c.kind;
    }
}

/// HeadTile.qml in a window of its own, with a tile value set from here.
class HeadTileView : public ::testing::Test {
protected:
    void SetUp() override {
        panel_api::testing::gui_app();
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine = test::make_kit_engine();
        install_panels(*engine);
        QQmlComponent component(engine.get());
        component.setData(R"(
            import QtQuick
            import Zyv.Kit
            Window {
                id: win
                width: 100; height: 100
                color: "#000000"
                property var tile: null
                readonly property color elevated: Theme.bgElevated
                Loader {
                    x: 10; y: 10; width: 80; height: 80
                    source: "qrc:/qt/qml/Zyv/Panels/qml/HeadTile.qml"
                    onLoaded: item.tile = Qt.binding(() => win.tile)
                }
            }
        )",
                          QUrl("qrc:/zyv-test/HeadTile.qml"));
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << component.errorString().toStdString();
    }

    QImage shot() { return test::grab_window(window.get()); }
    /// A pixel of the tile, in its own coordinates.
    QColor at(const QImage& image, double x, double y) {
        return image.pixelColor(int(10 + x), int(10 + y));
    }

    static bool near(const QColor& a, const QColor& b, double tolerance = 0.04) {
        return std::abs(a.redF() - b.redF()) < tolerance &&
               std::abs(a.greenF() - b.greenF()) < tolerance &&
               std::abs(a.blueF() - b.blueF()) < tolerance;
    }

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
};

TEST_F(HeadTileView, AGradientCardRunsAtItsNamesAngleUnderTheNamesEmblem) {
    panel_api::TileInput in;
    in.face = panel_api::TileFace::gradient;
    in.name = "Ambient";
    in.light = design::palette_is_light();
    const auto look = panel_api::render_tile_face(in);
    // Far from level, so a card drawn left to right shows it.
    ASSERT_GT(std::abs(std::sin(look.angle * std::numbers::pi / 180)), 0.1);
    ASSERT_LT(std::abs(std::sin(look.angle * std::numbers::pi / 180)), 0.9);
    // The colours handed with the value are those of the other theme (a
    // value made before a theme switch): the card takes the name's own.
    window->setProperty("tile", QVariantMap{{"kind", "card"},
                                            {"radius", 0.0},
                                            {"first", QColor(20, 20, 20)},
                                            {"second", QColor(250, 250, 0)},
                                            {"gradient", true},
                                            {"angle", look.angle},
                                            {"name", "Ambient"}});
    const QImage image = shot();
    ASSERT_FALSE(image.isNull());
    // Across the gradient's line the colour stays, along it the colour runs
    // from the first colour to the second.
    const double a = look.angle * std::numbers::pi / 180;
    const double dx = std::sin(a), dy = -std::cos(a);
    const double c = 40;
    const QColor across_a = at(image, c - dy * 14, c + dx * 14);
    const QColor across_b = at(image, c + dy * 14, c - dx * 14);
    EXPECT_TRUE(near(across_a, across_b, 0.02))
        << across_a.name().toStdString() << " " << across_b.name().toStdString();
    const QColor start = at(image, c - dx * 30, c - dy * 30);
    const QColor end = at(image, c + dx * 30, c + dy * 30);
    const QColor first = panel_kit::to_qcolor(look.first),
                 second = panel_kit::to_qcolor(look.second);
    ASSERT_FALSE(near(first, second, 0.05)) << "the pair differs";
    EXPECT_TRUE(near(start, first, 0.08)) << start.name().toStdString();
    EXPECT_TRUE(near(end, second, 0.08)) << end.name().toStdString();
    // The pattern is the name's emblem in the ink that reads on the first
    // colour; the name itself is not written on the card.
    auto* emblem = test::find_named(window.get(), "emblem");
    ASSERT_NE(emblem, nullptr);
    EXPECT_TRUE(emblem->isVisible());
    EXPECT_EQ(emblem->property("name").toString(), "Ambient");
    EXPECT_EQ(emblem->property("color").value<QColor>().rgb(),
              panel_kit::to_qcolor(design::readable_text_on(look.first)).rgb());
    for (auto* text : window->contentItem()->findChildren<QQuickItem*>())
        if (text->isVisible() && text->property("text").toString() == "Ambient")
            ADD_FAILURE() << "the name is written on the card";
}

// The card's pattern stays inside its rounded corners: outside the curve
// the ground behind the tile shows, whatever the name's emblem reaches.
TEST_F(HeadTileView, ACardsPatternIsClippedToItsRoundedCorners) {
    int painted_near_corner = 0;
    for (const char* name : {"Ambient", "Jazz", "Rock", "Folk", "Soul", "Blues", "Techno", "Opera",
                             "Dub", "Ska", "Drone", "Gospel"}) {
        window->setProperty(
            "tile",
            QVariantMap{{"kind", "card"}, {"radius", 20.0}, {"gradient", false}, {"name", name}});
        const QImage image = shot();
        ASSERT_FALSE(image.isNull());
        const QColor card =
            panel_kit::to_qcolor(design::name_color(name, {}, design::palette_is_light()).first);
        // Outside the curve of every corner: the black ground.
        for (const auto& [x, y] : {std::pair{1.0, 1.0}, {78.0, 1.0}, {1.0, 78.0}, {78.0, 78.0}})
            EXPECT_TRUE(near(at(image, x, y), QColor(0, 0, 0)))
                << name << " at " << x << "," << y << ": " << at(image, x, y).name().toStdString();
        // Just inside a corner's curve the card shows, its pattern included.
        for (const auto& [x, y] : {std::pair{8.0, 8.0}, {71.0, 8.0}, {8.0, 71.0}, {71.0, 71.0}})
            painted_near_corner += !near(at(image, x, y), card);
    }
    EXPECT_GT(painted_near_corner, 0) << "some emblem reaches a corner, so the clip is seen";
}

TEST_F(HeadTileView, AMosaicRoundsOnlyItsOuterCornersAndShowsAMissingCoverAsAPlainCell) {
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(QColor(200, 30, 30));
    window->setProperty("tile", QVariantMap{{"kind", "mosaic"},
                                            {"radius", 16.0},
                                            {"images", QVariantList{red, red, QImage(), red}}});
    const QImage image = shot();
    ASSERT_FALSE(image.isNull());
    const QColor cover(200, 30, 30);
    const QColor ground = window->property("color").value<QColor>();
    // The four outer corners show the window through; the inner corners of
    // the cells meet in the middle unrounded.
    for (auto [x, y] : {std::pair{1.0, 1.0}, {78.0, 1.0}, {1.0, 78.0}, {78.0, 78.0}})
        EXPECT_TRUE(near(at(image, x, y), ground)) << x << "," << y;
    for (auto [x, y] : {std::pair{38.5, 38.5}, {41.5, 38.5}, {41.5, 41.5}})
        EXPECT_TRUE(near(at(image, x, y), cover)) << x << "," << y;
    // Cell 2 (bottom left) has no cover: the elevated ground, its own outer
    // corner rounded too.
    const QColor elevated = window->property("elevated").value<QColor>();
    EXPECT_TRUE(near(at(image, 20, 60), elevated)) << at(image, 20, 60).name().toStdString();
    EXPECT_TRUE(near(at(image, 38.5, 41.5), elevated));
    EXPECT_TRUE(near(at(image, 1, 78), ground));
}

TEST_F(HeadTileView, APlaceholderIsTheNoteAndAShorterPictureListIsTakenWithoutAnError) {
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(QColor(200, 30, 30));
    QImage blue(8, 8, QImage::Format_RGB32);
    blue.fill(QColor(30, 30, 200));
    QStringList warnings;
    static QStringList* sink = nullptr;
    sink = &warnings;
    const auto previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { sink->push_back(text); });
    window->setProperty("tile", QVariantMap{{"kind", "mosaic"},
                                            {"radius", 0.0},
                                            {"grey", false},
                                            {"first", QColor(90, 90, 200)},
                                            {"images", QVariantList{red, red, red, red}}});
    shot();
    window->setProperty("tile", QVariantMap{{"kind", "cover"},
                                            {"radius", 0.0},
                                            {"first", QColor(90, 90, 200)},
                                            {"images", QVariantList{blue}}});
    const QImage cover = shot();
    window->setProperty("tile", QVariantMap{{"kind", "placeholder"},
                                            {"radius", 0.0},
                                            {"first", QColor(90, 90, 200)},
                                            {"images", QVariantList{}}});
    shot();
    qInstallMessageHandler(previous);
    for (const auto& w : warnings)
        EXPECT_FALSE(w.contains("Unable to assign") || w.contains("TypeError")) << w.toStdString();
    EXPECT_TRUE(near(at(cover, 40, 40), QColor(30, 30, 200)))
        << "the new picture: " << at(cover, 40, 40).name().toStdString();
    auto* icon = test::find_named(window.get(), "head-tile-placeholder");
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->property("path").toString(), "icons/music.svg")
        << "a genre tile's placeholder is the note too";
}

// A cell that reads past the end of a picture list being replaced gets
// undefined: it shows no picture, rather than failing the binding and
// keeping the picture of the group the line showed before.
TEST_F(HeadTileView, AThumbnailGivenUndefinedShowsNothing) {
    QString errors;
    auto object = test::create_qml(*engine, R"(
        import QtQuick
        import Zyv.PanelApi
        ThumbView {
            property var pictures: []
            width: 10; height: 10
            image: pictures[0]
        }
    )",
                                   &errors);
    ASSERT_TRUE(object) << errors.toStdString();
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    object->setProperty("pictures", QVariantList{red});
    ASSERT_FALSE(object->property("empty").toBool());
    static QStringList* sink = nullptr;
    QStringList warnings;
    sink = &warnings;
    const auto previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { sink->push_back(text); });
    object->setProperty("pictures", QVariantList{});
    qInstallMessageHandler(previous);
    EXPECT_TRUE(object->property("empty").toBool()) << "the old picture stays";
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
}

}  // namespace
}  // namespace zyv::panels
