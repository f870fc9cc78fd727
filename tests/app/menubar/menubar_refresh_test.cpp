// The bar against a playing player: the position ticks of steady playback
// rebuild nothing, while what the bar shows of the player (the sleep chip's
// minutes, the rows of an open menu) still follows at the next notice.

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <QVariantMap>

#include <chrono>

#include "app/workspace/menubar/menubar_controller.h"
#include "app/workspace/workspace.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "panel_kit/actions/app_menu.h"
#include "services/player/player.h"
#include "services/player/player_rig.h"

namespace zyv {
namespace {

using namespace std::chrono_literals;
using services::testing::wait_until;
using workspace::MenubarController;

class MenubarRefresh : public ::testing::Test {
protected:
    void SetUp() override {
        i18n::select_locale(std::string("en-CA"));
        tone = services::testing::make_tone(dir, "long.wav", 30.0);
        services::PlayerEnv env;
        env.library_db = dir / "library.db";
        env.open_output = services::testing::real_time_output();
        player = std::make_unique<services::Player>(std::move(env));
        panel_api::PanelContext shared;
        shared.player = player.get();
        ws = std::make_unique<workspace::Workspace>(workspace::LayoutChoice::empty(), shared,
                                                    workspace::Workspace::Options{});
        bar.set_workspace(ws.get());
    }

    // Plays the tone until its notices have settled into steady advance.
    void play_steadily() {
        player->play_items({services::testing::local(tone)}, 0);
        ASSERT_TRUE(wait_until([&] {
            auto np = player->now_playing();
            return player->is_playing() && np && np->position > 0.5;
        }));
    }

    QString sleep_tip() const { return bar.status_cached()["sleepTip"].toString(); }

    services::testing::TempDir dir;
    std::string tone;
    std::unique_ptr<services::Player> player;
    std::unique_ptr<workspace::Workspace> ws;
    MenubarController bar;
};

TEST_F(MenubarRefresh, PositionTicksRebuildNothingButAPauseDoes) {
    play_steadily();
    // Steady playback: the player notifies at each of its ticks and its
    // change revision stays; the bar is left as it is.
    int notices = 0;
    QObject::connect(player.get(), &services::Player::changed, &bar, [&] { ++notices; });
    const auto revision = player->change_revision();
    const auto before = bar.refreshes();
    services::testing::spin(1000ms);
    ASSERT_EQ(player->change_revision(), revision) << "playback was not steady";
    EXPECT_GT(notices, 20);
    EXPECT_EQ(bar.refreshes(), before);

    // A pause is a change of what the bar reads: the next notice rebuilds.
    player->toggle_pause();
    EXPECT_TRUE(wait_until([&] { return bar.refreshes() > before; }, 2000ms));
}

TEST_F(MenubarRefresh, TheSleepTipCountsItsMinutesDownBetweenRevisions) {
    play_steadily();
    // Setting the timer moves the revision; its minutes then pass with no
    // further change the player announces, and the tip follows each.
    player->set_sleep_timer(std::chrono::nanoseconds(61500ms));
    ASSERT_TRUE(wait_until([&] { return bar.status_cached()["sleepActive"].toBool(); }, 2000ms));
    EXPECT_EQ(sleep_tip(),
              QString::fromStdString(i18n::tr("playback-sleep-tip-remaining", {{"minutes", 2.0}})));
    const auto revision = player->change_revision();
    EXPECT_TRUE(wait_until(
        [&] {
            return sleep_tip() == QString::fromStdString(
                                      i18n::tr("playback-sleep-tip-remaining", {{"minutes", 1.0}}));
        },
        5000ms))
        << sleep_tip().toStdString();
    EXPECT_EQ(player->change_revision(), revision);
}

TEST_F(MenubarRefresh, AnOpenMenusPlayRowFollowsThePlayer) {
    // The Playback menu opened before anything plays, then the tone played:
    // its play row turns to Pause, and back to Play on a pause.
    std::size_t playback = 0;
    const auto menus = panel_kit::app_menu_table();
    for (std::size_t i = 0; i < menus.size(); ++i)
        for (const auto& item : menus[i].items)
            if (item.action == panel_kit::MenuAction::toggle_playback) playback = i;
    bar.titlePressed(int(playback));
    ASSERT_EQ(bar.open_menu(), int(playback));
    auto shows = [&](const char* id) {
        const QString label = QString::fromStdString(i18n::tr(id));
        for (const auto& row : bar.menu_rows_cached())
            if (row.toMap()["label"].toString() == label) return true;
        return false;
    };
    EXPECT_TRUE(shows("playback-item-play"));
    play_steadily();
    EXPECT_TRUE(wait_until([&] { return shows("menu-pause"); }, 2000ms));
    player->toggle_pause();
    EXPECT_TRUE(wait_until([&] { return shows("playback-item-play"); }, 2000ms));
}

}  // namespace
}  // namespace zyv
