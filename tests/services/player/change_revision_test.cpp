// The player's change revision against what its observers read: it moves on
// every notification where something they read changed, and stays through
// steady playback, whose position keeps close to its plain advance.

#include <QObject>

#include <cmath>

#include "services/player/player_rig.h"

namespace zyv::services::testing {
namespace {

using Clock = std::chrono::steady_clock;

// What the media controls, Discord presence and the tray read of a
// notification, and whether it differs from the one before.
struct Seen {
    std::optional<std::string> path;
    bool playing = false;
    std::optional<std::uint64_t> tags;
    std::optional<double> duration;
    bool operator==(const Seen&) const = default;
};

// Follows every notification and records each breach of the revision's promise.
struct Watcher {
    explicit Watcher(Player& p) : player(p) {
        QObject::connect(&player, &Player::changed, &player, [this] { notified(); });
    }

    void notified() {
        ++notifications;
        const auto np = player.now_playing();
        Seen now;
        if (np)
            now = Seen{np->item.path, player.is_playing(), player.tags_revision(), np->duration};
        const double position = np ? np->position : 0;
        const auto at = Clock::now();
        const std::uint64_t revision = player.change_revision();
        if (last && revision == last_revision) {
            if (!(now == *last)) breaches.push_back("a change of what plays kept the revision");
            // Steady advance from where the revision last moved, within the
            // slack and a little for the clocks read at different moments.
            const double expected =
                anchor_position +
                (anchor_playing ? std::chrono::duration<double>(at - anchor_at).count() : 0.0);
            if (std::abs(position - expected) > Player::kSteadySlack + 0.05)
                breaches.push_back("the position strayed " + std::to_string(position - expected) +
                                   " s under one revision");
            if (std::abs(player.notified_position() - position) > 0.05)
                breaches.push_back("the notified position is not the one played");
        } else {
            ++moves;
            anchor_position = position;
            anchor_at = at;
            anchor_playing = now.playing;
        }
        last = now;
        last_revision = revision;
    }

    Player& player;
    std::optional<Seen> last;
    std::uint64_t last_revision = 0;
    double anchor_position = 0;
    Clock::time_point anchor_at;
    bool anchor_playing = false;
    int notifications = 0;
    int moves = 0;
    std::vector<std::string> breaches;
};

class PlayerChangeRevision : public ::testing::Test {
protected:
    void SetUp() override {
        app();
        longer = make_tone(dir, "long.wav", 8.0, 440);
        shorter = make_tone(dir, "short.wav", 1.0, 550);
        PlayerEnv env;
        env.library_db = dir / "library.db";
        env.open_output = real_time_output();
        player = std::make_unique<Player>(std::move(env));
        watcher = std::make_unique<Watcher>(*player);
    }

    // Plays until notifications have settled into steady playback.
    void play_steadily(std::vector<ItemKey> items) {
        player->play_items(std::move(items), 0);
        ASSERT_TRUE(wait_until([&] {
            auto np = player->now_playing();
            return player->is_playing() && np && np->position > 0.3;
        }));
    }

    TempDir dir;
    std::string longer, shorter;
    std::unique_ptr<Player> player;
    std::unique_ptr<Watcher> watcher;
};

TEST_F(PlayerChangeRevision, SteadyPlaybackKeepsItWhileTheTicksGoOn) {
    play_steadily({local(longer)});
    spin(100ms);
    const auto revision = player->change_revision();
    const int before = watcher->notifications;
    spin(1500ms);
    // About one notification per 16 ms tick, none of them a change.
    EXPECT_GT(watcher->notifications - before, 40);
    EXPECT_EQ(player->change_revision(), revision);
    EXPECT_NEAR(player->notified_position(), player->now_playing()->position, 0.05);
    EXPECT_TRUE(watcher->breaches.empty()) << watcher->breaches.front();
}

TEST_F(PlayerChangeRevision, EachKindOfChangeMovesIt) {
    struct Case {
        const char* name;
        std::function<void()> change;
        std::function<bool()> done;  // what plays shows the change
    };
    auto position = [&] {
        auto np = player->now_playing();
        return np ? np->position : -1.0;
    };
    auto path = [&] {
        auto np = player->now_playing();
        return np ? np->item.path : std::string();
    };
    const std::vector<Case> cases = {
        {"seek forward", [&] { player->seek_to(5.0); }, [&] { return position() >= 5.0; }},
        {"seek back by 3 s", [&] { player->seek_by(-3.0); },
         [&] { return position() >= 0 && position() < 3.0; }},
        {"pause", [&] { player->toggle_pause(); }, [&] { return !player->is_playing(); }},
        {"seek while paused", [&] { player->seek_to(4.0); },
         [&] { return std::abs(position() - 4.0) < 0.1; }},
        {"play", [&] { player->toggle_pause(); }, [&] { return player->is_playing(); }},
        {"volume", [&] { player->set_volume(0.4f); }, [] { return true; }},
        {"next entry", [&] { player->next_track(); }, [&] { return path() == shorter; }},
        {"stop", [&] { player->stop(); }, [&] { return !player->now_playing(); }},
    };
    play_steadily({local(longer), local(shorter)});
    for (const auto& c : cases) {
        const auto before = player->change_revision();
        c.change();
        ASSERT_TRUE(wait_until(c.done)) << c.name;
        // What plays shows the change before the tick that notifies it.
        EXPECT_TRUE(wait_until([&] { return player->change_revision() != before; })) << c.name;
    }
    EXPECT_TRUE(watcher->breaches.empty()) << watcher->breaches.front();
}

TEST_F(PlayerChangeRevision, TheEngineMovingOnByItselfMovesIt) {
    // The short track ends and the long one follows with no call to the player.
    play_steadily({local(shorter), local(longer)});
    ASSERT_TRUE(wait_until([&] {
        auto np = player->now_playing();
        return np && np->item.path == longer && np->position > 0.3;
    }));
    spin(200ms);
    EXPECT_TRUE(watcher->breaches.empty()) << watcher->breaches.front();
    // The start, the entry change and little else.
    EXPECT_GE(watcher->moves, 2);
    EXPECT_LT(watcher->moves, watcher->notifications / 4);
}

TEST_F(PlayerChangeRevision, TheQueuePlayingToItsEndMovesIt) {
    // The engine keeps its play flag at the queue's end; what observers read
    // turns to not playing, and that notification must carry a new revision.
    play_steadily({local(shorter)});
    ASSERT_TRUE(wait_until([&] { return watcher->last && !watcher->last->playing; }));
    EXPECT_TRUE(watcher->breaches.empty()) << watcher->breaches.front();
}

}  // namespace
}  // namespace zyv::services::testing
