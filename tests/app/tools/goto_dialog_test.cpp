// The go-to-time card over a real player: how the typed time reads against
// the playing track, the seek on Enter, and the strip.

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/tools/goto/goto_dialog.h"
#include "i18n/locales.h"
#include "services/player/player_rig.h"

namespace zyv::tools::go_to {
namespace {

using namespace services::testing;

TEST(GoToDialog, ReadsAgainstThePlayingTrackAndSeeksOnEnter) {
    app();
    i18n::select_locale(std::string("en-CA"));
    TempDir dir;
    const auto tone = make_tone(dir, "long.wav", 20.0);
    MemoryDevices devices;
    *devices.held = true;  // the entry stays where it is
    services::PlayerEnv env;
    env.open_output = devices.opener();
    env.library_db = dir / "library.db";
    services::Player player(std::move(env));

    panel_api::PanelContext context;
    context.player = &player;
    GoTo card(context);
    EXPECT_FALSE(card.playing());
    EXPECT_EQ(card.nothing_playing(), "Nothing is playing");
    EXPECT_EQ(card.placeholder(), "1:23, 83, or 1:02:03");
    EXPECT_EQ(card.feedback(), "") << "an empty input says nothing";

    player.play_items({local(tone)}, 0);
    ASSERT_TRUE(wait_until([&] {
        auto now = player.now_playing();
        return now && now->duration && *now->duration > 19.0;
    }));
    EXPECT_TRUE(card.playing());
    EXPECT_EQ(card.duration_text(), "0:20");

    QSignalSpy dismissed(&card, &GoTo::dismissed);
    card.setText("abc");
    EXPECT_EQ(card.feedback(), "Not a time");
    card.submit();
    EXPECT_EQ(dismissed.count(), 0) << "an unreadable time keeps the card";

    card.setText("10:00");
    EXPECT_EQ(card.feedback(), "Go to 0:20") << "clamped to the track";
    card.setText("0:13");
    EXPECT_EQ(card.feedback(), "Go to 0:13");
    card.submit();
    EXPECT_EQ(dismissed.count(), 1);
    ASSERT_TRUE(wait_until([&] {
        auto now = player.now_playing();
        return now && now->position > 12.5 && now->position < 13.5;
    }));
    EXPECT_NEAR(card.fraction(), 13.0 / 20.0, 0.03);

    // The strip's ends seek to the start and the end.
    card.seekFraction(-2.0);
    ASSERT_TRUE(wait_until([&] { return player.now_playing()->position < 0.5; }));
    EXPECT_EQ(dismissed.count(), 1) << "a press on the strip keeps the card";
}

}  // namespace
}  // namespace zyv::tools::go_to
