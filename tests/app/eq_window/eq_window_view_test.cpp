// The equaliser and AutoEq windows on a real display over the process
// services: opened by the equaliser widget's hook (once), a band dragged with
// the pointer and written to the settings after the drag, Dolby Atmos chosen
// on the Spatial tab switching the stage on, and an AutoEq result from a fake
// raw host applied and saved as a preset, the export and the impulse
// response load answered in the file chooser; a screenshot of each.

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/settings_store.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThread>
#include <QWheelEvent>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "app/actions/app_actions.h"
#include "app/eq_window/eq_window.h"
#include "app/workspace/app_openers.h"
#include "app/workspace/workspace_services.h"
#include "core/settings/paths.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "net/addresses.h"
#include "net/autoeq/profile_text.h"
#include "net/fakes/fake_process.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/kit.h"
#include "panels/eq_widget/eq_figures.h"
#include "playback/audio_fixtures.h"
#include "playback/engine/engine.h"
#include "services/player/eq_control.h"
#include "services/player/player_rig.h"
#include "ui_test_support.h"

namespace zyv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Json = nlohmann::json;

fs::path shots_dir() {
    const char* env = std::getenv("ZYV_SHOTS");
    fs::path dir = env && *env ? fs::path(env) : fs::path(ZYV_BINARY_DIR) / "shots";
    fs::create_directories(dir);
    return dir;
}

// By object name through the item tree of the window, the overlay's popups included.
QQuickItem* find(QObject* root, const QString& name) {
    if (auto* w = qobject_cast<QQuickWindow*>(root)) {
        QQuickItem* top = w->contentItem();
        while (top->parentItem()) top = top->parentItem();
        root = top;
    }
    if (root->objectName() == name) return qobject_cast<QQuickItem*>(root);
    if (auto* item = qobject_cast<QQuickItem*>(root))
        for (auto* child : item->childItems())
            if (auto* f = find(child, name)) return f;
    return nullptr;
}

// The event loop runs until `done` holds or the time is up.
bool wait_for(const std::function<bool()>& done, std::chrono::milliseconds limit = 30s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (done()) return true;
        QThread::msleep(5);
    }
    return done();
}

std::vector<QQuickWindow*> shown(const QString& title) {
    std::vector<QQuickWindow*> out;
    for (auto* w : QGuiApplication::topLevelWindows())
        if (w->isVisible() && w->title() == title)
            if (auto* quick = qobject_cast<QQuickWindow*>(w)) out.push_back(quick);
    return out;
}

QPoint centre(QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

void click(QQuickWindow* w, QQuickItem* item) {
    QTest::mouseClick(w, Qt::LeftButton, {}, centre(item));
}

void save(QQuickWindow* w, const std::string& name) {
    const QImage shot = w->grabWindow();
    ASSERT_FALSE(shot.isNull());
    ASSERT_TRUE(shot.save(QString::fromStdString((shots_dir() / (name + ".png")).string())));
}

class EqWindowView : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        i18n::select_locale(std::string("en-CA"));
        app_actions::register_app_actions();
        core::update_settings([](core::Settings& s) { s.restore_last_track = false; });
    }
    void SetUp() override {
        bundle = workspace::create_workspace_services(dir.path / "db", &owner, {devices.opener()});
        ASSERT_TRUE(bundle && bundle->context().player);
        panel_kit::install_kit(engine);
        panel_api::install_panel_windows(engine);
        panel_api::install_app_callbacks(workspace::app_openers());
        services::flatten_eq();
        services::reset_eq_shape();
        services::set_eq_enabled(true);
        services::clear_impulse_response();
        services::set_convolver_enabled(false);
    }
    void TearDown() override {
        for (auto* d : QCoreApplication::instance()->findChildren<QObject*>("file-chooser"))
            QMetaObject::invokeMethod(d, "reject");
        for (auto* w : QGuiApplication::topLevelWindows())
            if (w->title().startsWith("zyv - ") || w->title() == "AutoEq") w->close();
        wait_for([] { return false; }, 100ms);
    }
    // The one window of `title`, shown, active and drawn.
    static QQuickWindow* opened(const QString& title) {
        if (!wait_for([&] { return shown(title).size() == 1; })) return nullptr;
        QQuickWindow* w = shown(title).front();
        if (test::grab_first_frame(w).isNull()) return nullptr;
        w->requestActivate();
        if (!wait_for([&] { return w->isActive(); }, 5s)) return nullptr;
        return w;
    }
    // The file chooser the window opened, once it shows (answered ones stay
    // hidden until the event loop deletes them).
    static QObject* chooser() {
        QObject* found = nullptr;
        wait_for([&] {
            for (auto* d : QCoreApplication::instance()->findChildren<QObject*>("file-chooser"))
                if (d->property("visible").toBool()) found = d;
            return found != nullptr;
        });
        return found;
    }
    // Picks `path` in Qt's own dialog inside `w` and presses its accept button.
    static void choose(QQuickWindow* w, QObject* dialog, const fs::path& path) {
        QObject* own = nullptr;
        for (QObject* o : w->findChildren<QObject*>())
            if (o->inherits("QQuickFileDialogImpl") && o->property("visible").toBool()) own = o;
        ASSERT_TRUE(own) << "Qt's own dialog over the window";
        own->setProperty("selectedFile", QUrl::fromLocalFile(QString::fromStdString(path)));
        QMetaObject::invokeMethod(dialog, "accept");
    }
    QQuickWindow* open_eq() {
        eq_window::open_eq_window(bundle->context().player);
        return opened("zyv - Equalizer");
    }

    services::testing::TempDir dir;
    services::testing::MemoryDevices devices;
    QObject owner;
    std::unique_ptr<workspace::WorkspaceServices> bundle;
    QQmlEngine engine;
};

TEST_F(EqWindowView, TheWidgetOpensItOnceAndABandIsDragged) {
    const int before = playback::low_latency_counter().load();
    panels::eq_widget::shared_eq_source(nullptr).open_window();
    QQuickWindow* w = opened("zyv - Equalizer");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->size(), QSize(620, 660));
    EXPECT_EQ(playback::low_latency_counter().load(), before + 1);
    panel_api::open_equalizer_window();
    EXPECT_EQ(shown("zyv - Equalizer").size(), 1u) << "a second opening raises the first";

    QQuickItem* point = find(w, "eq-point-5");
    ASSERT_TRUE(point);
    // The label takes the ink that reads best on the point as drawn: dark on
    // the selected point's full accent, light on a flat one faint over the
    // dark plot.
    const struct {
        const char* name;
        QColor ink;
    } labels[] = {{"eq-point-0", QColor(0x1C, 0x1C, 0x1E)},
                  {"eq-point-5", QColor(0xF3, 0xF3, 0xF5)}};
    for (const auto& c : labels) {
        auto* label = find(w, c.name)->findChild<QQuickItem*>("eq-point-label");
        ASSERT_TRUE(label) << c.name;
        EXPECT_EQ(label->property("color").value<QColor>(), c.ink) << c.name;
    }
    const QPoint from = centre(point);
    // The pointer helpers run the event loop, so the deferred write may land
    // at any point after the last move; its wait is the controller test's.
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    for (int dy = 4; dy <= 40; dy += 4) QTest::mouseMove(w, from - QPoint(0, dy));
    QTest::mouseRelease(w, Qt::LeftButton, {}, from - QPoint(0, 40));
    const float gain = services::eq_band_gain(5);
    EXPECT_NEAR(gain, 40.0f / 150 * 36, 0.5f) << "40 px up on a 150 px plot of 36 dB";
    ASSERT_TRUE(wait_for([&] { return core::load_settings().eq.gains.at(5) == gain; }));
    EXPECT_EQ(find(w, "eq-band-heading")->property("text").toString(), "Band 6");
    ASSERT_TRUE(wait_for([&] { return centre(point).y() < from.y() - 30; }))
        << "the point followed";
    save(w, "eq-window-dragged");
    // One notch of a mouse wheel up (three lines) over the point widens it by 1.12.
    const float q = services::eq_band_q(5);
    const QPointF over(centre(point));
    QWheelEvent notch(over, w->mapToGlobal(over), {}, QPoint(0, 120), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &notch);
    EXPECT_NEAR(services::eq_band_q(5), q * 1.12f, 1e-3);
    w->close();
    ASSERT_TRUE(wait_for([&] { return playback::low_latency_counter().load() == before; }));
    ASSERT_TRUE(wait_for([&] { return shown("zyv - Equalizer").empty(); }));
    // The panels' opener shows the window after the caller's update, not inside it.
    panel_api::open_equalizer_window();
    EXPECT_TRUE(shown("zyv - Equalizer").empty());
    ASSERT_TRUE(wait_for([&] { return shown("zyv - Equalizer").size() == 1u; }));
    shown("zyv - Equalizer").front()->close();
    ASSERT_TRUE(wait_for([&] { return playback::low_latency_counter().load() == before; }));
}

// The window's transport row: back, play or pause, forward and the start
// at a random track.
// The band editor's three readouts read in one size, as their labels do.
TEST_F(EqWindowView, TheBandReadoutsShareOneSize) {
    QQuickWindow* w = open_eq();
    ASSERT_TRUE(w);
    QQuickItem* freq = find(w, "eq-freq");
    ASSERT_TRUE(freq);
    QQuickItem* freq_readout = find(freq, "readout");
    QQuickItem* gain = find(w, "eq-gain-readout");
    QQuickItem* width = find(w, "eq-width-readout");
    QQuickItem* label = find(w, "eq-gain-label");
    ASSERT_TRUE(freq_readout && gain && width && label);
    const auto px = [](QQuickItem* item) {
        return item->property("font").value<QFont>().pixelSize();
    };
    EXPECT_GT(px(gain), 0);
    EXPECT_EQ(px(freq_readout), px(gain));
    EXPECT_EQ(px(width), px(gain));
    EXPECT_EQ(px(label), px(gain));
}

// The presets row reads in one size: the name field's text is the buttons'
// beside it, and it stands as tall as the preset select.
TEST_F(EqWindowView, ThePresetRowReadsInOneSize) {
    QQuickWindow* w = open_eq();
    ASSERT_TRUE(w);
    QQuickItem* name = find(w, "eq-preset-name");
    QQuickItem* select = find(w, "eq-preset");
    QQuickItem* save_button = find(w, "eq-preset-save");
    ASSERT_TRUE(name && select && save_button);
    QQuickItem* hint = find(name, "line-input-placeholder");
    QQuickItem* shown_text = find(name, "line-input-shown");
    QQuickItem* label = find(save_button, "button-label");
    ASSERT_TRUE(hint && shown_text && label);
    const auto px = [](QQuickItem* item) {
        return item->property("font").value<QFont>().pixelSize();
    };
    EXPECT_GT(px(label), 0);
    EXPECT_EQ(px(hint), px(label));
    EXPECT_EQ(px(shown_text), px(label)) << "the typed name, as the field draws it";
    EXPECT_EQ(name->height(), select->height());
}

TEST_F(EqWindowView, ItsTransportRowAlsoStartsARandomTrack) {
    QQuickWindow* w = open_eq();
    ASSERT_TRUE(w);
    QQuickItem* row = find(w, "mini-transport");
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->isVisible());
    for (const char* name :
         {"transport-back", "transport-play", "transport-forward", "transport-random"}) {
        QQuickItem* button = find(row, name);
        ASSERT_TRUE(button) << name;
        EXPECT_TRUE(button->isVisible()) << name;
    }
}

TEST_F(EqWindowView, DolbyAtmosSwitchesTheSpatialStageOn) {
    QQuickWindow* w = open_eq();
    ASSERT_TRUE(w);
    click(w, find(w, "eq-tab-1"));
    ASSERT_TRUE(wait_for([&] { return find(w, "eq-spatial-tab")->isVisible(); }));
    EXPECT_FALSE(find(w, "eq-convolver-clear")->isVisible()) << "no profile, no Clear";
    EXPECT_FALSE(services::convolver_enabled());
    click(w, find(w, "eq-convolver-ir"));
    ASSERT_TRUE(wait_for([&] { return find(w, "eq-convolver-ir")->property("selected").toBool(); }))
        << "the menu opens";
    QQuickItem* atmos = nullptr;
    ASSERT_TRUE(wait_for(
        [&] { return (atmos = find(w, "eq-convolver-ir-choice-1")) && atmos->isVisible(); }));
    click(w, atmos);
    ASSERT_TRUE(wait_for([] { return services::convolver_enabled(); }));
    EXPECT_EQ(services::virtualizer_profile_kind(), core::BuiltinHesuviProfile::atmos);
    ASSERT_TRUE(wait_for([&] { return find(w, "eq-convolver-clear")->isVisible(); }));
    EXPECT_TRUE(find(w, "eq-layout-badge")->isVisible());
    EXPECT_TRUE(find(w, "eq-spatial-enabled")->property("on").toBool());
    EXPECT_TRUE(core::load_settings().eq.convolver.enabled);
    save(w, "eq-window-spatial");
}

TEST_F(EqWindowView, AnAutoEqResultIsAppliedAndSavedAsAPreset) {
    testing::fakes::FakeProcess fake{"autoeq.py"};
    net::set_service_address(net::Service::autoeq, fake.url("/"));
    fake.cue(
        {{"answers",
          {{"/results/INDEX.md", {{{"body", "# Index\n- [Acme X1](./lab/Acme%20X1) by lab\n"}}}},
           {"/results/lab/Acme%20X1/Acme%20X1%20ParametricEQ.txt",
            {{{"body", "Preamp: -6.2 dB\nFilter 1: ON PK Fc 1000 Hz Gain -3.5 dB Q 1\n"}}}}}}});
    std::error_code ec;
    fs::remove(core::data_dir() / "autoeq_index.txt", ec);
    QQuickWindow* w = open_eq();
    ASSERT_TRUE(w);
    click(w, find(w, "eq-autoeq"));
    QQuickWindow* a = opened("AutoEq");
    ASSERT_TRUE(a);
    ASSERT_TRUE(wait_for([&] { return find(a, "autoeq-row-0") != nullptr; }));
    QQuickItem* apply = find(find(a, "autoeq-row-0"), "autoeq-apply");
    ASSERT_TRUE(apply);
    click(a, apply);
    ASSERT_TRUE(wait_for([] { return services::eq_band_gain(5) == -3.5f; }));
    ASSERT_TRUE(
        wait_for([&] { return find(find(a, "autoeq-row-0"), "autoeq-apply-done")->isVisible(); }));
    EXPECT_EQ(find(a, "autoeq-status-text")->property("text").toString(),
              "Applied: Acme X1 (lab), preamp -6.2 dB");
    click(a, find(find(a, "autoeq-row-0"), "autoeq-save"));
    ASSERT_TRUE(wait_for([] { return fs::exists(core::eq_presets_dir() / "Acme X1 (lab).txt"); }));
    ASSERT_TRUE(
        wait_for([&] { return find(find(a, "autoeq-row-0"), "autoeq-save-done")->isVisible(); }));
    save(a, "autoeq-window-applied");
    // The equaliser window lists the new preset.
    ASSERT_TRUE(wait_for([&] { return find(w, "eq-preset")->isEnabled(); }));
    const auto seen = fake.requests();
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[1].status, 404) << "the fixed-band file is missing, the parametric one is read";
}

// Export writes the shown bands under the chosen path as profile text that
// reads back to the same ten bands; a cancelled chooser writes nothing.
TEST_F(EqWindowView, ExportWritesTheBandsWhereTheChooserSays) {
    services::set_eq_band_gain(5, 4.5f);
    services::set_eq_band_gain(0, -2.0f);
    QQuickWindow* w = open_eq();
    ASSERT_TRUE(w);
    click(w, find(w, "eq-preset-export"));
    QObject* dialog = chooser();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->property("saving").toBool());
    QMetaObject::invokeMethod(dialog, "reject");
    const fs::path target = dir.path / "exported.txt";
    click(w, find(w, "eq-preset-export"));
    dialog = chooser();
    ASSERT_TRUE(dialog);
    save(w, "eq-window-export-chooser");
    choose(w, dialog, target);
    ASSERT_TRUE(wait_for([&] { return fs::exists(target); }));
    std::ifstream in(target);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_TRUE(text.starts_with("# Equalizer\n")) << text;
    const auto filters = net::parse_parametric_filters(text);
    ASSERT_TRUE(filters);
    ASSERT_EQ(filters->size(), 10u);
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_FLOAT_EQ((*filters)[i].gain, services::eq_band_gain(i)) << i;
    EXPECT_FLOAT_EQ((*filters)[5].gain, 4.5f);
    EXPECT_FALSE(fs::exists(dir.path / "exported.txt.tmp")) << "written atomically";
}

// Load IR takes a wave file from the chooser into the spatial stage and
// switches it on; a file that is no impulse response shows why and keeps it.
TEST_F(EqWindowView, LoadIrTakesTheChosenFileAndShowsAFailure) {
    const fs::path room = dir.path / "room.wav";
    std::vector<std::int16_t> impulse(2 * 512, 0);
    impulse[0] = impulse[1] = 20000;
    playback::testing::write_wav16(room, impulse, 48000, 2);
    const fs::path broken = dir.path / "broken.wav";
    std::ofstream(broken) << "not a wave file";

    QQuickWindow* w = open_eq();
    ASSERT_TRUE(w);
    click(w, find(w, "eq-tab-1"));
    ASSERT_TRUE(wait_for([&] { return find(w, "eq-spatial-tab")->isVisible(); }));
    click(w, find(w, "eq-convolver-load"));
    QObject* dialog = chooser();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->property("saving").toBool());
    choose(w, dialog, broken);
    QQuickItem* error = find(w, "eq-convolver-error");
    ASSERT_TRUE(error);
    ASSERT_TRUE(wait_for([&] { return error->isVisible(); }));
    EXPECT_TRUE(error->property("text").toString().startsWith("Could not load impulse response: "))
        << error->property("text").toString().toStdString();
    EXPECT_FALSE(services::convolver_enabled());

    click(w, find(w, "eq-convolver-load"));
    dialog = chooser();
    ASSERT_TRUE(dialog);
    choose(w, dialog, room);
    ASSERT_TRUE(wait_for([] { return services::convolver_enabled(); }));
    ASSERT_TRUE(wait_for([&] { return !error->isVisible(); })) << "the error goes";
    EXPECT_EQ(core::load_settings().eq.convolver.ir_path, room.string());
    ASSERT_TRUE(wait_for([&] { return find(w, "eq-convolver-clear")->isVisible(); }));
    save(w, "eq-window-ir-loaded");
}

// At its opening size in German and at its smallest in English the window
// lays everything out inside its width, and the rows that do not fit below
// scroll into view.
TEST_F(EqWindowView, EveryControlFitsTheWindowAndTheRestScrollsIntoView) {
    struct Case {
        const char* locale;
        QSize size;
    };
    // The suite's language again afterwards, however the test ends.
    struct Suites {
        ~Suites() { i18n::select_locale(std::string("en-CA")); }
    } back;
    for (const Case& c : {Case{"de", {620, 660}}, Case{"en-CA", {560, 400}}}) {
        SCOPED_TRACE(c.locale);
        i18n::select_locale(std::string(c.locale));
        const QString title = QString::fromStdString(i18n::tr("eq-window-title"));
        eq_window::open_eq_window(bundle->context().player);
        QQuickWindow* w = opened(title);
        ASSERT_TRUE(w);
        w->resize(c.size);
        QQuickItem* page = find(w, "eq-page");
        ASSERT_TRUE(page);
        ASSERT_TRUE(wait_for([&] { return page->size() == QSizeF(c.size); }));
        (void)w->grabWindow();  // a frame: the layouts have settled
        const auto box = [&](QQuickItem* item) {
            return item->mapRectToItem(page, QRectF(0, 0, item->width(), item->height()));
        };
        for (const char* name : {"eq-enabled", "eq-preset-export", "eq-preset-save", "eq-plot",
                                 "eq-point-9", "eq-analyzer", "eq-fft", "eq-gain", "eq-width"}) {
            SCOPED_TRACE(name);
            QQuickItem* item = find(w, name);
            ASSERT_TRUE(item);
            EXPECT_GE(box(item).left(), -0.5);
            EXPECT_LE(box(item).right(), page->width() + 0.5);
        }
        // The last row is reached by the wheel over the body.
        QQuickItem* scroller = find(w, "eq-scroll");
        ASSERT_TRUE(scroller);
        QQuickItem* last = find(w, "eq-width");
        const QPointF over = centre(find(w, "eq-band-heading"));
        for (int i = 0; i < 30 && box(last).bottom() > box(scroller).bottom() + 0.5; ++i) {
            QWheelEvent wheel(over, w->mapToGlobal(over), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(w, &wheel);
            (void)w->grabWindow();
        }
        EXPECT_LE(box(last).bottom(), box(scroller).bottom() + 0.5);
        EXPECT_GE(box(last).top(), box(scroller).top() - 0.5);
        EXPECT_LE(box(scroller).bottom(), page->height());

        // On the Spatial tab each label keeps clear of its slider.
        click(w, find(w, "eq-tab-1"));
        ASSERT_TRUE(wait_for([&] { return find(w, "eq-spatial-tab")->isVisible(); }));
        (void)w->grabWindow();
        for (int i = 0; i < 4; ++i) {
            const QString row = "eq-mix-" + QString::number(i);
            SCOPED_TRACE(row.toStdString());
            QQuickItem* label = find(w, row + "-label");
            QQuickItem* strip = find(w, row + "-strip");
            ASSERT_TRUE(label && strip);
            EXPECT_LE(box(label).left() + label->property("contentWidth").toReal(),
                      box(strip).left());
            EXPECT_LE(box(strip).right(), page->width());
        }
        for (const char* name : {"eq-convolver-reset", "eq-spatial-enabled"}) {
            SCOPED_TRACE(name);
            EXPECT_LE(box(find(w, name)).right(), page->width() + 0.5);
        }
        save(w, std::string("eq-window-fits-") + c.locale);
        w->close();
        ASSERT_TRUE(wait_for([&] { return shown(title).empty(); }));
    }
}

}  // namespace
}  // namespace zyv
