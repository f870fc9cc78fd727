// On a real window system (Xvfb in the test run), with a 120 BPM click
// track made by sox playing on a memory output in real time: a window with
// the signal pool list makes a band, an onset and a total following the
// band; the meters follow the clicks, the total wraps, Flush drains it; the
// pool reaches the workspace file in one write after the last edit; a test
// shader's routes editor routes slot 0 to the band and the slots block's
// read-out moves. Grabs go to the temporary folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "core/settings/paths.h"
#include "core/store/settings_store.h"
#include "core/store/state_reads.h"
#include "i18n/locales.h"
#include "panel_api/routes/route_editor.h"
#include "panel_api/routes/slot_editor.h"
#include "panel_api/signals/signal_meter.h"
#include "panel_api/signals/signal_pool_save.h"
#include "panel_api/signals/signals_host.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/step_timer.h"
#include "services/player/player_rig.h"
#include "viz/signals/signal_router.h"

namespace zyv::panel_api {
namespace {

void type_text(QQuickWindow* window, const char* text) {
    for (const char* c = text; *c; ++c) QTest::keyClick(window, *c);
}

using namespace services::testing;
using namespace std::chrono_literals;
using Kind = core::Source::Kind;

QStringList& warnings() {
    static QStringList all;
    return all;
}

void record(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg) warnings().push_back(text);
}

QPoint centre(QQuickItem* item) {
    return item->mapToScene({item->width() / 2, item->height() / 2}).toPoint();
}

std::string file_text(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

void save_grab(QQuickWindow* window, const char* name) {
    const QString path = test::save_shot(window->grabWindow(), name);
    std::printf("grab: %s\n", path.toUtf8().constData());
}

TEST(SignalsOnScreen, AClickTrackDrivesMetersTotalsAndSlots) {
    i18n::select_locale(std::string("en-CA"));
    core::update_settings([](core::Settings& s) { s.look.bundle.signals.clear(); });
    TempDir dir;
    const auto clicks = (dir / "clicks.wav").string();
    ASSERT_TRUE(run_tool({"sox", "-n", "-r", "44100", "-c", "2", "-b", "16", clicks, "synth",
                          "0.06", "sine", "60", "pad", "0", "0.44", "repeat", "39"}));
    services::PlayerEnv env;
    env.open_output = real_time_output();
    env.library_db = dir / "library.db";
    services::Player player(std::move(env));
    auto router = viz::signal_router_with_feed({}, player.analysis_feed());

    QQmlEngine engine;
    install_panel_windows(engine);
    qInstallMessageHandler(record);
    SignalsHost host(router, &player);
    std::vector<core::Route> routes;
    std::vector<core::SlotValue> manual;
    RouteEditor editor("panel-shader-route", &host,
                       SlotRoutesSource{[&] { return routes; }, [] { return viz::SlotLabels{}; },
                                        [&](const SlotRouteEdit& edit) { return edit(routes); }});
    SlotEditor slots(&host, ShaderSlotsSource{[&] { return routes; }, [&] { return manual; },
                                              [] { return viz::SlotLabels{}; },
                                              [&](std::size_t slot, float v) {
                                                  viz::set_manual_slot(manual, std::uint8_t(slot),
                                                                       v);
                                              }});
    QObject::connect(&editor, &RouteEditor::changed, &slots, &SlotEditor::refresh);
    engine.rootContext()->setContextProperty("signalsHost", &host);
    engine.rootContext()->setContextProperty("routeEditor", &editor);
    engine.rootContext()->setContextProperty("slotEditor", &slots);
    QString errors;
    auto root =
        test::create_qml(engine,
                         "import QtQuick\nimport Zyv.Kit\nimport Zyv.PanelApi\n"
                         "Window { width: 1180; height: 1000; color: Theme.bgPanel\n"
                         "  Row { x: 12; y: 12; spacing: 24\n"
                         "    SignalPoolList { width: 560; host: signalsHost }\n"
                         "    FillColumn { width: 560; spacing: 12\n"
                         "      AddRouteButton { objectName: \"add-route\"; editor: routeEditor }\n"
                         "      RouteEditorView { editor: routeEditor }\n"
                         "      SlotEditorView { editor: slotEditor } } } }",
                         &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto named = [&](const QString& name) { return test::find_named(root.get(), name); };
    auto click = [&](QQuickItem* item) {
        ASSERT_TRUE(item);
        window->grabWindow();  // a drawn frame: what changed is laid out
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre(item));
    };

    // The saves wait on a timer the test steps, so what is awaited is the
    // write itself, not the 200 ms.
    panel_kit::ManualClock save_clock;
    test::StepTimer save_timer(save_clock);
    set_signal_pool_save_timer(&save_timer);
    const auto writes = core::state_file_writes();
    const auto workspace_before = file_text(core::workspace_file_path());

    // A band, an onset and a total, made through the list.
    for (int i = 0; i < 3; ++i) click(named("Add Signal:icons/plus.svg"));
    ASSERT_TRUE(test::wait_until([&] { return named("signal-editor-3") != nullptr; }));
    click(test::find_named(named("signal-editor-2"), "segment-2"));
    click(test::find_named(named("signal-editor-3"), "segment-4"));
    ASSERT_TRUE(test::wait_until([&] {
        const auto pool = router->signal_snapshot();
        return pool.size() == 3 && pool[1].source.kind == Kind::onset &&
               pool[2].source.kind == Kind::aggregate;
    }));
    EXPECT_EQ(router->signal_snapshot()[2].source.of, 1u) << "the total follows the band";
    auto* adds_up = named("aggregate-of-3");
    ASSERT_TRUE(adds_up);
    EXPECT_EQ(test::find_named(adds_up, "picker-caption")->property("text").toString(),
              "Band 30 - 120 Hz");

    // And the total's rate, typed: the last edit of the burst.
    auto* rate = test::find_named(named("signal-editor-3"), "signal-value-4");
    ASSERT_TRUE(rate);
    click(test::find_named(rate, "value-box"));
    ASSERT_TRUE(test::wait_until([&] {
        auto* field = test::find_named(rate, "value-field");
        return field && field->hasActiveFocus();
    }));
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    type_text(window, "4");
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(test::wait_until([&] { return router->signal_snapshot()[2].source.rate == 4.0f; }));

    // Six edits, six saves waiting 200 ms each; only the last one writes.
    EXPECT_EQ(core::state_file_writes(), writes) << "nothing is written while editing";
    ASSERT_EQ(save_timer.pending.size(), 6u);
    for (const auto& wait : save_timer.pending) EXPECT_EQ(wait.span, 200ms);
    while (save_timer.pending.size() > 1) save_timer.fire();
    EXPECT_EQ(core::state_file_writes(), writes);
    EXPECT_EQ(file_text(core::workspace_file_path()), workspace_before);
    save_timer.fire();
    EXPECT_EQ(core::state_file_writes(), writes + 1);
    EXPECT_NE(file_text(core::workspace_file_path()), workspace_before);
    EXPECT_EQ(core::load_settings().look.bundle.signals, router->signal_snapshot());

    // Playing: the band's meter follows the clicks up and down again.
    player.play_items({local(clicks)}, 0);
    auto* band_meter = qobject_cast<SignalMeterItem*>(named("signal-meter-1"));
    ASSERT_TRUE(band_meter);
    for (int click_no = 0; click_no < 2; ++click_no) {
        ASSERT_TRUE(test::wait_until([&] { return band_meter->level() > 0.6; }, 10000));
        ASSERT_TRUE(test::wait_until([&] { return band_meter->level() < 0.2; }, 10000));
    }
    save_grab(window, "zyv-signals-playing.png");

    // The onset pulses and the total wraps.
    ASSERT_TRUE(test::wait_until([&] { return router->signal_raw_value(2) > 0.9f; }, 10000));
    float last = *router->signal_raw_value(3);
    bool wrapped = false;
    ASSERT_TRUE(test::wait_until(
        [&] {
            const float now = *router->signal_raw_value(3);
            wrapped = wrapped || now < last - 0.5f;
            last = now;
            return wrapped;
        },
        10000));

    // Flush drains it to zero (from where it adds the band up again, so
    // the moment it reads nothing is what is awaited).
    ASSERT_TRUE(test::wait_until([&] { return router->signal_raw_value(3) > 0.3f; }, 10000));
    click(test::find_named(named("signal-editor-3"), "Flush:icons/refresh-cw.svg"));
    ASSERT_TRUE(test::wait_until([&] { return router->signal_raw_value(3) < 0.01f; }, 5000));
    save_grab(window, "zyv-signals-flushed.png");

    // Slot 0 routed to the band: its read-out moves with the clicks.
    click(named("add-route"));
    ASSERT_TRUE(test::wait_until([&] { return routes.size() == 1; }));
    EXPECT_EQ(routes[0], (core::Route{true, 1, "slot0", 0, 1}));
    ASSERT_TRUE(test::wait_until([&] { return named("slot-readout-0") != nullptr; }));
    std::set<QString> seen;
    ASSERT_TRUE(test::wait_until(
        [&] {
            auto* readout = test::find_named(named("slot-readout-0"), "slot-readout-value");
            if (readout) seen.insert(readout->property("text").toString());
            return seen.size() >= 4;
        },
        10000));
    save_grab(window, "zyv-signals-slots.png");

    root.reset();
    set_signal_pool_save_timer(nullptr);
    qInstallMessageHandler(nullptr);
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join("\n").toStdString();
}

}  // namespace
}  // namespace zyv::panel_api

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
