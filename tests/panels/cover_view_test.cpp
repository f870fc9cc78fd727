// The cover panel's view on the offscreen platform, found by objectName,
// over a fake player and clock and pictures made here: the placeholder kept
// 8 px from the edges, a portrait picture at the right edge of a wide
// panel, the stretched picture, the disc turned by the panel's angle, and
// the picture's corners rounded by the panel theme (by pixels), and each
// item of a layer given only its own kind of URL; the spin sliders of the
// settings page read "10 rpm" and "2.0s" and step a fortieth of their track
// per arrow key.
// Screenshots land in the build folder's screenshots/.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <deque>
#include <limits>
#include <map>

#include "dock/kinds/panel_kinds.h"
#include "i18n/locales.h"
#include "panel_api/panel_api_support.h"
#include "panel_api/panel_settings/panel_settings.h"
#include "panel_kit/kit_test_support.h"
#include "panels/cover/cover_panel.h"
#include "panels/cover/cover_picture.h"
#include "panels/panels.h"
#include "panels/settings_view_support.h"

namespace zyv::panels::cover {
namespace {

std::vector<std::uint8_t> png_of(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(40, 120, 200));
    QPainter p(&img);
    p.fillRect(0, 0, w / 2, h / 4, Qt::white);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

class CoverView : public ::testing::Test {
protected:
    void SetUp() override { panel_api::testing::gui_app(); }
    std::shared_ptr<CoverArtPanel> make(CoverConfig config) {
        CoverDeps d;
        d.run = [this](std::function<void()> job) { jobs.push_back(std::move(job)); };
        d.now = [this] { return clock; };
        d.load = [](const std::string&, bool, library::CoverKind, std::optional<DiscStyle> disc) {
            return load_cover_image(png_of(150, 300), "image/png", disc);
        };
        d.now_playing = [this]() -> std::optional<services::NowPlaying> {
            if (path.empty()) return std::nullopt;
            services::NowPlaying n;
            n.item = {path, "local", 0};
            return n;
        };
        d.is_playing = [] { return true; };
        return std::make_shared<CoverArtPanel>(*dock::find_panel_kind("cover art"),
                                               panel_api::PanelContext{}, std::move(config),
                                               std::move(d));
    }
    std::unique_ptr<QObject> show(QObject* panel) {
        engine = test::make_kit_engine();
        install_panels(*engine);
        QQmlComponent component(engine.get());
        component.setData(QByteArray(R"(
            import QtQuick
            Window {
                id: win
                width: 600; height: 300
                property var thePanel
                Loader {
                    anchors.fill: parent
                    Component.onCompleted: setSource("qrc:/qt/qml/Zyv/Panels/qml/CoverArtPanel.qml",
                                                     {panel: win.thePanel})
                }
            }
        )"),
                          QUrl("qrc:/zyv-test/CoverView.qml"));
        std::unique_ptr<QObject> root(
            component.createWithInitialProperties({{"thePanel", QVariant::fromValue(panel)}}));
        EXPECT_TRUE(root) << component.errorString().toStdString();
        if (auto* w = qobject_cast<QQuickWindow*>(root.get())) {
            w->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        }
        return root;
    }
    // Loads land and the fade ends.
    void settle(CoverArtPanel& p) {
        for (int i = 0; i < 3; ++i) {
            while (!jobs.empty()) {
                auto job = std::move(jobs.front());
                jobs.pop_front();
                job();
            }
            QCoreApplication::processEvents();
        }
        clock += 1;
        p.frame();
        QCoreApplication::processEvents();
    }
    static QRectF box_of(QObject* root) {
        auto* current = test::find_named<QQuickItem>(root, "cover-current");
        auto* box = current ? test::find_named<QQuickItem>(current, "cover-box") : nullptr;
        if (!box) return {};
        return QRectF(box->mapToScene(QPointF(0, 0)), QSizeF(box->width(), box->height()));
    }
    static void save(QObject* root, const QString& name) {
        const QString dir = QStringLiteral(ZYV_BINARY_DIR "/screenshots");
        QDir().mkpath(dir);
        auto* w = qobject_cast<QQuickWindow*>(root);
        ASSERT_TRUE(w);
        EXPECT_TRUE(test::grab_window(w).save(dir + "/" + name + ".png"));
    }

    std::unique_ptr<QQmlEngine> engine;
    std::deque<std::function<void()>> jobs;
    std::string path;
    double clock = 10;
};

TEST_F(CoverView, PlaceholderPictureStretchAndTurnedDisc) {
    CoverConfig c = cover_config_default();
    c.align = core::Align::right;
    auto panel = make(c);
    auto root = show(panel.get());
    ASSERT_TRUE(root);
    settle(*panel);
    ASSERT_EQ(panel->current_kind().toStdString(), "no-track");
    // The placeholder's square keeps 8 px from the edges, at the right.
    EXPECT_EQ(box_of(root.get()), QRectF(600 - 8 - 284, 8, 284, 284));

    // A portrait picture at the right edge, full height.
    path = "/m/a.flac";
    panel->render();
    settle(*panel);
    ASSERT_EQ(panel->current_kind().toStdString(), "cover");
    EXPECT_EQ(box_of(root.get()), QRectF(450, 0, 150, 300));
    auto* picture = test::find_named<QQuickItem>(
        test::find_named<QQuickItem>(root.get(), "cover-current"), "cover-picture");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(test::wait_until([&] { return picture->property("ready").toBool(); }))
        << "the picture loads";
    save(root.get(), "cover-portrait-right");

    // Stretched, a picture fills the panel.
    panel->toggle_stretch();
    QCoreApplication::processEvents();
    EXPECT_EQ(box_of(root.get()), QRectF(0, 0, 600, 300));

    // A disc is never stretched: a square, turned by the panel's angle.
    panel->set_disc_style(DiscStyle::cd);
    panel->set_spin(true);
    settle(*panel);
    ASSERT_TRUE(panel->current_disc());
    EXPECT_EQ(box_of(root.get()), QRectF(300, 0, 300, 300));
    for (int i = 0; i < 20; ++i) {
        clock += 0.05;
        panel->frame();
    }
    QCoreApplication::processEvents();
    ASSERT_GT(panel->angle_degrees(), 1.0);
    auto* image = test::find_named<QQuickItem>(
        test::find_named<QQuickItem>(root.get(), "cover-current"), "cover-image");
    ASSERT_TRUE(image);
    EXPECT_NEAR(image->rotation(), panel->angle_degrees(), 1e-3);
    save(root.get(), "cover-cd-turned");
}

// The theme's rounding cuts the picture's corners to the panel's background
// and leaves its middle; the disc that replaces it keeps its own shape.
TEST_F(CoverView, PictureCornersRoundByTheTheme) {
    CoverConfig c = cover_config_default();
    c.align = core::Align::right;
    path = "/m/a.flac";
    auto panel = make(c);
    auto root = show(panel.get());
    ASSERT_TRUE(root);
    settle(*panel);
    ASSERT_EQ(panel->current_kind().toStdString(), "cover");
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto* picture = test::find_named<QQuickItem>(
        test::find_named<QQuickItem>(root.get(), "cover-current"), "cover-picture");
    ASSERT_TRUE(window && picture);
    ASSERT_TRUE(test::wait_until([&] { return picture->property("ready").toBool(); }));
    // The picture is 150 x 300 at x 450: white top-left quarter, blue elsewhere.
    const QColor blue(40, 120, 200);
    auto colours = [&] {
        const QImage shot = test::grab_window(window);
        struct Seen {
            QColor background, top_right, bottom_right, middle, top_left_inside;
        };
        return Seen{shot.pixelColor(20, 150), shot.pixelColor(599, 0), shot.pixelColor(599, 299),
                    shot.pixelColor(525, 150), shot.pixelColor(470, 8)};
    };
    auto square = colours();
    EXPECT_EQ(square.top_right.rgb(), blue.rgb()) << "no rounding: square corners";
    EXPECT_EQ(square.bottom_right.rgb(), blue.rgb());
    EXPECT_NE(square.background.rgb(), blue.rgb());

    panel->update_chrome([](core::PanelChrome& chrome) { chrome.theme.rounding = 24.0f; });
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->rounding(), 24.0);
    EXPECT_EQ(picture->property("radius").toReal(), 24.0);
    auto round = colours();
    EXPECT_EQ(round.top_right.rgb(), round.background.rgb()) << "the corner shows the panel";
    EXPECT_EQ(round.bottom_right.rgb(), round.background.rgb());
    EXPECT_EQ(round.middle.rgb(), blue.rgb()) << "the middle is the picture";
    EXPECT_EQ(round.top_left_inside.rgb(), QColor(Qt::white).rgb())
        << "inside the curve the picture stays";
    save(root.get(), "cover-rounded");

    // A stretched picture rounds at the panel's corners.
    panel->toggle_stretch();
    QCoreApplication::processEvents();
    const QImage stretched = test::grab_window(window);
    EXPECT_EQ(stretched.pixelColor(599, 299).rgb(), round.background.rgb());
    EXPECT_EQ(stretched.pixelColor(300, 150).rgb(), blue.rgb());
    panel->toggle_stretch();

    // A disc is drawn by the turned image, not the rounded picture.
    panel->set_disc_style(DiscStyle::cd);
    settle(*panel);
    ASSERT_TRUE(panel->current_disc());
    auto* disc = test::find_named<QQuickItem>(
        test::find_named<QQuickItem>(root.get(), "cover-current"), "cover-image");
    ASSERT_TRUE(disc);
    EXPECT_TRUE(disc->isVisible());
    EXPECT_FALSE(picture->isVisible());

    // Nonsense radii draw square corners.
    for (const float bad :
         {-4.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        panel->update_chrome([bad](core::PanelChrome& chrome) { chrome.theme.rounding = bad; });
        EXPECT_EQ(panel->rounding(), 0.0) << bad;
    }
}

// Each layer's rounded picture is only ever given the picture's URL and its
// turned image only the disc's, when a picture becomes a disc and back,
// settled or in the middle of a fade, whichever binding the engine updates
// first: a stray URL would draw the disc with rounded corners, decode it on
// the UI thread, or ask for a picture the art has already dropped.
TEST_F(CoverView, PictureAndDiscNeverTakeEachOthersUrl) {
    path = "/m/a.flac";
    auto panel = make(cover_config_default());
    auto root = show(panel.get());
    ASSERT_TRUE(root);
    settle(*panel);
    ASSERT_EQ(panel->current_kind().toStdString(), "cover");
    ASSERT_FALSE(panel->current_disc());

    struct Seen {
        std::vector<QString> pictures, discs;
    };
    std::map<QString, Seen> seen;
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    std::map<QString, QQuickItem*> discs;
    for (const QString& layer :
         {QStringLiteral("cover-current"), QStringLiteral("cover-previous")}) {
        auto* item = test::find_named<QQuickItem>(root.get(), layer);
        ASSERT_TRUE(item) << layer.toStdString();
        auto* picture = test::find_named<CoverPicture>(item, "cover-picture");
        auto* disc = test::find_named<QQuickItem>(item, "cover-image");
        ASSERT_TRUE(picture && disc) << layer.toStdString();
        QObject::connect(picture, &CoverPicture::changed, picture, [&seen, layer, picture] {
            if (!picture->source().isEmpty()) seen[layer].pictures.push_back(picture->source());
        });
        spies.push_back(std::make_unique<QSignalSpy>(disc, SIGNAL(sourceChanged(QUrl))));
        discs[layer] = disc;
    }
    const QString picture_url =
        test::find_named<CoverPicture>(test::find_named<QQuickItem>(root.get(), "cover-current"),
                                       "cover-picture")
            ->source();
    ASSERT_FALSE(picture_url.isEmpty());

    // Picture to disc and back, each settled, then twice more inside a fade.
    panel->set_disc_style(DiscStyle::cd);
    settle(*panel);
    ASSERT_TRUE(panel->current_disc());
    const QString disc_url = discs["cover-current"]->property("source").toUrl().toString();
    ASSERT_FALSE(disc_url.isEmpty());
    ASSERT_NE(disc_url, picture_url);
    panel->set_disc_style(DiscStyle::off);
    settle(*panel);
    ASSERT_FALSE(panel->current_disc());
    for (const DiscStyle style : {DiscStyle::cd, DiscStyle::off}) {
        panel->set_disc_style(style);
        for (int i = 0; i < 3; ++i) {
            while (!jobs.empty()) {
                auto job = std::move(jobs.front());
                jobs.pop_front();
                job();
            }
            QCoreApplication::processEvents();
        }
        clock += 0.05;
        panel->frame();
        QCoreApplication::processEvents();
    }
    settle(*panel);
    ASSERT_FALSE(panel->current_disc());

    for (const auto& [layer, s] : seen)
        for (const QString& url : s.pictures)
            EXPECT_EQ(url, picture_url)
                << layer.toStdString() << ": the rounded picture drew " << url.toStdString();
    std::size_t disc_loads = 0;
    for (const auto& spy : spies)
        for (const auto& args : *spy) {
            const QString url = args.at(0).toUrl().toString();
            if (url.isEmpty()) continue;
            ++disc_loads;
            EXPECT_EQ(url, disc_url) << "the turned image drew " << url.toStdString();
        }
    EXPECT_GT(disc_loads, 0u) << "the disc was shown at all";
}

// The spin rows as the settings page draws them: the speed reads its whole
// turns a space from "rpm", the ramp its tenths with the "s" right after
// them, and an arrow key moves either knob a fortieth of its track, which
// is a quarter of a second on the ramp's ten.
TEST_F(CoverView, SpinSlidersReadTheirUnitsAndStepAFortiethOfTheTrack) {
    i18n::select_locale(std::string("en-CA"));
    CoverConfig c = cover_config_default();
    c.spin = true;
    auto panel = make(c);
    test::SettingsPageView view(panel, int(panel_api::kFirstKindPage), 900, 1400);
    ASSERT_TRUE(view.root) << view.errors.toStdString();

    auto row = [&](const char* id) -> QQuickItem* {
        QString key;
        for (const auto& it : view.settings.shown().items())
            if (!it.section && it.row.id == id) key = it.key;
        if (key.isEmpty()) return nullptr;
        QQuickItem* found = nullptr;
        test::wait_until([&] {
            found = test::find_named<QQuickItem>(view.window, key);
            auto* readout = found ? test::find_named<QQuickItem>(found, "readout") : nullptr;
            return readout && readout->width() > 0 && test::slider_strip_in(found);
        });
        return found;
    };
    auto readout = [&](const char* id) {
        auto* r = row(id);
        auto* text = r ? test::find_named<QQuickItem>(r, "readout") : nullptr;
        return text ? text->property("text").toString().toStdString() : std::string("(none)");
    };

    struct Case {
        float rpm, ramp;
        const char *speed_text, *ramp_text;
        Qt::Key key;
        float rpm_after, ramp_after;
    };
    const Case cases[] = {
        {10, 2.0f, "10 rpm", "2.0s", Qt::Key_Right, 11, 2.3f},
        {33, 5.0f, "33 rpm", "5.0s", Qt::Key_Left, 32, 4.8f},
        {100, 0.0f, "100 rpm", "0.0s", Qt::Key_Left, 59, 0.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.speed_text);
        panel->write([&](CoverConfig& r) {
            r.spin_rpm = k.rpm;
            r.spin_ramp = k.ramp;
        });
        view.settings.redraw();
        EXPECT_EQ(readout("cover-spin-speed"), k.speed_text);
        EXPECT_EQ(readout("cover-spin-ramp"), k.ramp_text);

        auto* speed = test::slider_strip_in(row("cover-spin-speed"));
        ASSERT_TRUE(speed);
        speed->forceActiveFocus();
        QTest::keyClick(view.window, k.key);
        EXPECT_FLOAT_EQ(panel->config().spin_rpm, k.rpm_after);
        view.settings.redraw();
        auto* ramp = test::slider_strip_in(row("cover-spin-ramp"));
        ASSERT_TRUE(ramp);
        ramp->forceActiveFocus();
        QTest::keyClick(view.window, k.key);
        EXPECT_FLOAT_EQ(panel->config().spin_ramp, k.ramp_after);
    }
}

}  // namespace
}  // namespace zyv::panels::cover
