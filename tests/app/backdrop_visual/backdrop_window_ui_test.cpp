// On a real window system: the MilkDrop backdrop in a workspace window, its
// layer bound to the window once the window is attached, drawing what a real
// host renders from one of our own presets under the window's content.
// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <fstream>

#include "app/app_scene.h"
#include "app/backdrop_visual/backdrop_item.h"
#include "app/backdrop_visual/backdrop_visual.h"
#include "app/workspace/workspace.h"
#include "milkdrop/host.h"
#include "panel_kit/kit_test_support.h"
#include "services/player/player_rig.h"

namespace zyv::backdrop_visual {
namespace {

using namespace std::chrono_literals;

TEST(BackdropWindow, TheWorkspaceWindowsLayerDrawsTheHostsFramesUnderItsContent) {
    testing::reset();
    zyv::milkdrop::testing::set_host_program(ZYV_MILKDROP_HOST);
    playback::testing::TempDir dir;
    std::filesystem::create_directories(dir / "pack");
    // A solid red outer border on black.
    std::ofstream(dir / "pack" / "border.milk") << "[preset00]\nfDecay=0.0\nzoom=1.0\nrot=0.0\nwarp=0.0\n"
                                                   "fWaveAlpha=0.0\nwave_a=0.0\nob_size=0.05\nob_r=1.0\n"
                                                   "ob_g=0.0\nob_b=0.0\nob_a=1.0\nib_size=0.0\nib_a=0.0\n";
    core::set_milkdrop_roots({dir / "pack"});
    core::BackdropVisualConfig c;
    c.look.enabled = true;
    c.look.strength = 1.0f;
    c.fade_secs = 0.0f;
    core::set_backdrop_visual_config(c);

    services::PlayerEnv env;
    services::testing::MemoryDevices devices;
    *devices.held = true;
    env.open_output = devices.opener();
    env.library_db = dir / "library.db";
    services::Player player(std::move(env));
    player.play_items({services::testing::local(services::testing::make_tone(dir, "t.wav", 2.0))}, 0);
    ASSERT_TRUE(services::testing::wait_until([&] { return player.is_playing(); }));

    QQmlApplicationEngine engine;
    panel_api::PanelContext shared;
    shared.player = &player;
    auto* ws = new workspace::Workspace(workspace::LayoutChoice::empty(), shared, {});
    QQuickWindow* window = create_workspace_window(engine, ws);
    ASSERT_NE(window, nullptr);
    window->resize(320, 180);
    window->show();
    auto* layer = zyv::test::find_named<MilkdropBackdropItem>(window, "workspace-milkdrop-backdrop");
    ASSERT_NE(layer, nullptr);
    // The content covers the underlay; hidden, the window shows what lies under it.
    auto* content = zyv::test::find_named<QQuickItem>(window, "workspace-content");
    ASSERT_NE(content, nullptr);
    content->setVisible(false);
    ASSERT_TRUE(services::testing::wait_until(
        [&] { return (layer->drawing() && layer->frames_uploaded() >= 3) || backdrop_engine_error(); }, 60s));
    ASSERT_FALSE(backdrop_engine_error()) << *backdrop_engine_error();
    EXPECT_EQ(backdrop_probe().entries, 1u);
    EXPECT_EQ(backdrop_probe().engine_size, (PixelSize{160, 128})) << "half the window, at least 128";
    ASSERT_TRUE(services::testing::wait_until(
        [&] { return window->grabWindow().pixelColor(2, 90).red() > 150; }, 10s));
    const QImage grab = window->grabWindow();
    if (const char* keep = std::getenv("ZYV_SHOT_DIR")) grab.save(QString(keep) + "/milkdrop-backdrop-window.png");
    EXPECT_LT(grab.pixelColor(160, 90).red(), 80) << "black inside the border";

    delete window;
    EXPECT_EQ(backdrop_probe().entries, 0u) << "a closed window's entry goes";
    core::set_backdrop_visual_config({});
    core::set_milkdrop_roots({});
    testing::reset();
}

}  // namespace
}  // namespace zyv::backdrop_visual
