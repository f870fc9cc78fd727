// The player driving real engines: queues play through, transport and queue
// edits behave, modes reach the engine, the session survives a restart.

#include <QObject>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

#include "base/log.h"
#include "base/log_capture.h"
#include "core/settings/paths.h"
#include "core/store/settings_store.h"
#include "services/player/player_rig.h"

namespace zyv::services::testing {
namespace {

class PlayerPlayback : public ::testing::Test {
protected:
    void SetUp() override {
        app();
        std::filesystem::remove(core::session_path());
        std::filesystem::remove(core::settings_path());
        a = make_tone(dir, "a.wav", 1.5, 440);
        b = make_tone(dir, "b.wav", 1.5, 550);
        c = make_tone(dir, "c.wav", 1.5, 660);
    }

    std::unique_ptr<Player> make_player() { return make_player_on(devices); }

    // A station that answers only when let go, as a slow server does:
    // `opening` is set once it is asked, and it fails with "no answer" once
    // `release` is set.
    struct HeldStation {
        std::shared_ptr<std::atomic<bool>> release = std::make_shared<std::atomic<bool>>(false);
        std::shared_ptr<std::atomic<bool>> opening = std::make_shared<std::atomic<bool>>(false);
    };
    PlayerEnv env_with(const HeldStation& held) {
        PlayerEnv env;
        env.open_output = devices.opener();
        env.library_db = dir / "library.db";
        env.station_opener = [release = held.release, opening = held.opening](
                                 const playback::RemoteEntry&, const playback::EntryHooks&,
                                 std::shared_ptr<std::atomic<bool>>,
                                 std::uint32_t) -> base::Result<playback::StationStream> {
            opening->store(true);
            while (!release->load()) std::this_thread::sleep_for(1ms);
            return base::fail("no answer");
        };
        return env;
    }

    std::unique_ptr<Player> make_player_on(MemoryDevices& on) {
        PlayerEnv env;
        env.open_output = on.opener();
        env.library_db = dir / "library.db";
        auto p = std::make_unique<Player>(std::move(env));
        QObject::connect(p.get(), &Player::changed, p.get(), [this, raw = p.get()] {
            auto np = raw->now_playing();
            if (np && (heard.empty() || heard.back() != np->item.path)) heard.push_back(np->item.path);
        });
        return p;
    }

    std::optional<std::string> audible_path(Player& p) {
        auto np = p.now_playing();
        if (!np) return std::nullopt;
        return np->item.path;
    }

    std::vector<std::string> queue_paths(Player& p) {
        std::vector<std::string> out;
        if (auto view = p.queue_view())
            for (const auto& row : view->first) out.push_back(row.item.path);
        return out;
    }

    TempDir dir;
    MemoryDevices devices;
    std::string a, b, c;
    std::vector<std::string> heard;
};

TEST_F(PlayerPlayback, CreatingThePlayerOpensNothingAndCommandsWithoutEngineAreDropped) {
    auto p = make_player();
    EXPECT_EQ(devices.opens.load(), 0);
    EXPECT_FALSE(p->engine_running());
    p->next_track();
    p->seek_to(3);
    p->set_volume(0.5f);
    p->toggle_pause();
    EXPECT_FALSE(p->engine_running());
    EXPECT_EQ(devices.opens.load(), 0);
    EXPECT_FLOAT_EQ(p->settings().session.volume, 0.5f);
    EXPECT_FALSE(p->now_playing());
    EXPECT_FALSE(p->queue_view());
    EXPECT_TRUE(p->upcoming().empty());
    EXPECT_FALSE(p->is_playing());
    EXPECT_FALSE(p->simulate_device_lost());
    auto t = p->transport_snapshot();
    EXPECT_FALSE(t.engine_running);
    EXPECT_FALSE(t.item);
}

TEST_F(PlayerPlayback, AQueuePlaysThroughInOrder) {
    auto p = make_player();
    p->play_items({local(a), local(b), local(c)}, 0);
    ASSERT_TRUE(p->engine_running());
    EXPECT_EQ(devices.opens.load(), 1);
    ASSERT_TRUE(wait_until([&] { return p->queue_ended(); }));
    EXPECT_EQ(heard, (std::vector<std::string>{a, b, c}));
    EXPECT_FALSE(p->notice());
    // What reached the device went on to the visualizers.
    auto feed = p->analysis_feed();
    EXPECT_EQ(feed->sample_rate(), 44100u);
    EXPECT_GT(feed->generation(), 10u);
    std::vector<float> samples;
    EXPECT_EQ(feed->recent_into(0, samples), feed->generation());
    ASSERT_EQ(samples.size(), AnalysisFeed::kCapacity);
    EXPECT_GT(*std::max_element(samples.begin(), samples.end()), 0.1f);
}

TEST_F(PlayerPlayback, AQueuePlayedToItsEndPlaysNothingUntilPlayIsPressed) {
    auto p = make_player();
    p->play_items({local(a)}, 0);
    ASSERT_TRUE(wait_until([&] { return p->queue_ended(); }));
    EXPECT_FALSE(p->is_playing());
    EXPECT_FALSE(p->transport_snapshot().playing);
    EXPECT_TRUE(p->engine_running());
    // Play starts the last track again.
    p->toggle_pause();
    ASSERT_TRUE(wait_until([&] { return p->is_playing(); }));
    EXPECT_FALSE(p->queue_ended());
}

TEST_F(PlayerPlayback, EmptyStartLeavesTheRunningEngineAndAStartIndexPastTheEndPlaysTheLast) {
    auto p = make_player();
    p->play_items({local(a), local(b), local(c)}, 10);
    ASSERT_TRUE(wait_until([&] { return audible_path(*p).has_value(); }));
    EXPECT_EQ(*audible_path(*p), c);
    auto shared = p->engine_shared();
    p->start_engine({}, 0, false, {}, false, 0);
    EXPECT_EQ(p->engine_shared(), shared);
}

TEST_F(PlayerPlayback, NextAndPreviousMoveThroughTheQueue) {
    auto p = make_player();
    p->play_items({local(a), local(b), local(c)}, 0);
    ASSERT_TRUE(wait_until([&] { return audible_path(*p) == a; }));
    p->next_track();
    ASSERT_TRUE(wait_until([&] { return audible_path(*p) == b; }));
    p->previous_track();
    ASSERT_TRUE(wait_until([&] { return audible_path(*p) == a; }));
}

TEST_F(PlayerPlayback, SeekMovesThePositionAndSeekByNeverGoesBelowZero) {
    const auto longer = make_tone(dir, "long.wav", 8.0);
    auto p = make_player();
    p->play_items({local(longer)}, 0);
    ASSERT_TRUE(wait_until([&] { return p->now_playing().has_value(); }));
    p->seek_to(5.0);
    ASSERT_TRUE(wait_until([&] {
        auto np = p->now_playing();
        return np && np->position >= 5.0;
    }));
    p->toggle_pause();
    ASSERT_TRUE(wait_until([&] { return !p->is_playing(); }));
    p->seek_by(-100.0);
    ASSERT_TRUE(wait_until([&] {
        auto np = p->now_playing();
        return np && np->position < 0.5;
    }));
}

TEST_F(PlayerPlayback, PausedStepsPreviewAndLeaveThePlayheadOneStepAway) {
    const auto longer = make_tone(dir, "long.wav", 8.0);
    auto p = make_player();
    p->play_items({local(longer)}, 0);
    ASSERT_TRUE(wait_until([&] { return p->now_playing().has_value(); }));
    p->toggle_pause();
    ASSERT_TRUE(wait_until([&] { return !p->is_playing(); }));
    p->seek_to(5.0);
    const auto position = [&] { return p->now_playing() ? p->now_playing()->position : -1.0; };
    ASSERT_TRUE(wait_until([&] { return std::abs(position() - 5.0) < 1e-3; }));
    auto shared = p->engine_shared();
    const std::uint64_t preview = 4410;  // the default 100 ms at 44.1 kHz
    // Backward three times, then forward once: each step's preview is heard,
    // and the playhead then stands one step (25 ms) from where it stood.
    const struct {
        bool backward;
        double expected;
    } steps[] = {{true, 4.975}, {true, 4.95}, {true, 4.925}, {false, 4.95}};
    for (const auto& s : steps) {
        const auto played = shared->frames_played.load();
        p->step(s.backward);
        ASSERT_TRUE(wait_until([&] {
            return shared->frames_played.load() >= played + preview && shared->preview_frames.load() == 0 &&
                   std::abs(position() - s.expected) < 1e-3;
        })) << "after a step to " << s.expected << " the playhead is at " << position();
        EXPECT_FALSE(p->is_playing());
    }
}

TEST_F(PlayerPlayback, PausedStartShowsThePositionAndPauseTogglesPlayback) {
    auto p = make_player();
    p->restore_queue({local(a), local(b), local(c)}, {}, 1, 0.75);
    ASSERT_TRUE(p->engine_running());
    EXPECT_FALSE(p->is_playing());
    EXPECT_TRUE(wait_until([&] { return queue_paths(*p) == (std::vector<std::string>{a, b, c}); }));
    spin(200ms);
    EXPECT_FALSE(p->is_playing());
    p->toggle_pause();
    ASSERT_TRUE(wait_until([&] { return p->is_playing() && audible_path(*p) == b; }));
    auto np = p->now_playing();
    ASSERT_TRUE(np);
    EXPECT_GE(np->position, 0.7);
}

TEST_F(PlayerPlayback, APausedStartShowsItsSpectrumBeforeAnythingPlays) {
    auto p = make_player();
    const auto before = p->analysis_feed()->generation();
    p->restore_queue({local(a)}, {}, 0, 0.5);
    ASSERT_TRUE(wait_until([&] { return p->analysis_feed()->generation() > before; }));
    EXPECT_FALSE(p->is_playing());
    std::vector<float> samples;
    p->analysis_feed()->recent_into(0, samples);
    ASSERT_FALSE(samples.empty());
    EXPECT_GT(*std::max_element(samples.begin(), samples.end()), 0.1f);
}

TEST_F(PlayerPlayback, ShuffleAppliesToPlayRequestsButNotToRestoredQueues) {
    // Twelve entries: a shuffle that leaves eleven in their order is too
    // rare to meet.
    std::vector<ItemKey> items;
    std::vector<std::string> paths;
    for (int i = 0; i < 12; ++i) {
        paths.push_back(make_tone(dir, "s" + std::to_string(i) + ".wav", 0.3, 300 + 40 * i));
        items.push_back(local(paths.back()));
    }
    auto p = make_player();
    p->toggle_shuffle();
    ASSERT_TRUE(p->settings().session.shuffle);

    p->restore_queue(items, {}, 0, 0);
    ASSERT_TRUE(wait_until([&] { return queue_paths(*p).size() == 12; }));
    EXPECT_TRUE(wait_until([&] { return queue_paths(*p) == paths; }));
    // The restored entry is the current one, so what follows it is what a
    // play request keeps behind the new entries.
    ASSERT_TRUE(wait_until([&] { return audible_path(*p) == paths.front(); }));
    const std::vector<std::string> rest(paths.begin() + 1, paths.end());

    // A play request shuffles what follows the chosen entry; the old
    // upcoming entries come right behind the chosen one, in their order.
    // The engine shuffles and inserts after it starts, so the wait is for
    // that state.
    p->play_items(items, 0);
    auto shuffled_with_rest_kept = [&] {
        auto q = queue_paths(*p);
        if (q.size() != 23 || q.front() != paths.front()) return false;
        const std::vector<std::string> kept(q.begin() + 1, q.begin() + 12);
        const std::vector<std::string> played(q.begin() + 12, q.end());
        return played != rest &&
               std::multiset<std::string>(played.begin(), played.end()) ==
                   std::multiset<std::string>(rest.begin(), rest.end()) &&
               kept == rest;
    };
    EXPECT_TRUE(wait_until(shuffled_with_rest_kept)) << ::testing::PrintToString(queue_paths(*p));
}

TEST_F(PlayerPlayback, LoopOneRepeatsTheTrackAndLoopAllTheQueue) {
    auto p = make_player();
    p->cycle_loop_mode();
    EXPECT_EQ(p->loop_mode(), 1);
    p->play_items({local(a), local(b)}, 0);
    ASSERT_TRUE(wait_until([&] { return heard.size() >= 3; }));
    EXPECT_EQ((std::vector<std::string>(heard.begin(), heard.begin() + 3)), (std::vector<std::string>{a, b, a}));
    EXPECT_FALSE(p->queue_ended());

    p->cycle_loop_mode();
    EXPECT_EQ(p->loop_mode(), 2);
    heard.clear();
    p->play_items({local(a), local(b)}, 0);
    // Two lengths of the track pass and only the first entry is heard.
    ASSERT_TRUE(wait_until([&] { return audible_path(*p) == a; }));
    double last = 0;
    int wraps = 0;
    ASSERT_TRUE(wait_until([&] {
        auto np = p->now_playing();
        if (np && np->position + 0.5 < last) ++wraps;
        if (np) last = np->position;
        return wraps >= 2;
    }));
    EXPECT_EQ(heard, std::vector<std::string>{a});
}

TEST_F(PlayerPlayback, StopAfterEndsPlaybackWithTheCurrentEntryAndReachesNewEngines) {
    auto p = make_player();
    p->toggle_stop_after();
    EXPECT_TRUE(p->stop_after());
    p->play_items({local(a), local(b)}, 0);
    ASSERT_TRUE(wait_until([&] { return audible_path(*p) == a; }));
    ASSERT_TRUE(wait_until([&] { return !p->is_playing(); }));
    spin(300ms);
    EXPECT_FALSE(p->is_playing());
    // The engine may hold the next entry ready at its start; none of it plays.
    auto np = p->now_playing();
    ASSERT_TRUE(!np || np->item.path == a || np->position < 0.05);
    EXPECT_EQ(heard.front(), a);
}

TEST_F(PlayerPlayback, StopDropsTheEngineAndClearsTheNotice) {
    auto p = make_player();
    int notified = 0;
    QObject::connect(p.get(), &Player::changed, [&] { ++notified; });
    p->play_items({local(a)}, 0);
    ASSERT_TRUE(wait_until([&] { return p->is_playing(); }));
    p->stop();
    EXPECT_FALSE(p->engine_running());
    EXPECT_FALSE(p->now_playing());
    const int after_stop = notified;
    spin(100ms);
    EXPECT_EQ(notified, after_stop);
}

// An engine let go in the middle of an open ends before the player is gone:
// a decode thread running on past it could reach what is torn down next
// (at the program's end, its statics).
TEST_F(PlayerPlayback, ThePlayerWaitsForTheDecodeThreadOfAnEngineInTheMiddleOfAnOpen) {
    auto opening = std::make_shared<std::atomic<bool>>(false);
    PlayerEnv env;
    env.open_output = devices.opener();
    env.library_db = dir / "library.db";
    // A station that answers only once the open is interrupted, as a stalled
    // server does; the interrupt is a flag, looked at as a network read would.
    env.station_opener = [opening](const playback::RemoteEntry&, const playback::EntryHooks&,
                                   std::shared_ptr<std::atomic<bool>> interrupt,
                                   std::uint32_t) -> base::Result<playback::StationStream> {
        opening->store(true);
        while (!interrupt->load()) std::this_thread::sleep_for(1ms);
        return base::fail("interrupted");
    };
    auto p = std::make_unique<Player>(std::move(env));
    p->play_items({ItemKey{"http://127.0.0.1:9/live", "radio", 0}}, 0);
    ASSERT_TRUE(wait_until([&] { return opening->load(); }));
    const std::weak_ptr<playback::EngineShared> engine = p->engine_shared();
    ASSERT_FALSE(engine.expired());
    p.reset();
    EXPECT_TRUE(engine.expired()) << "the engine's thread still runs";
}

// A station played first sounds nothing while it connects: the transport
// reads its connecting state all the same, not that a track is opening.
TEST_F(PlayerPlayback, AStationConnectingAsTheFirstEntryReadsAsConnecting) {
    const HeldStation held;
    const auto& [release, opening] = held;
    Player p(env_with(held));
    const ItemKey station{"http://127.0.0.1:9/live", "radio", 0};
    p.play_items({station}, 0);
    ASSERT_TRUE(wait_until([&] { return opening->load(); }));
    const auto connecting = p.transport_snapshot();
    EXPECT_FALSE(p.now_playing());
    EXPECT_EQ(connecting.entry_state, playback::kStateOpening);
    ASSERT_TRUE(connecting.opening);
    EXPECT_EQ(connecting.opening->path, station.path);
    release->store(true);
    EXPECT_TRUE(wait_until([&] { return p.queue_ended(); }));
    EXPECT_EQ(p.transport_snapshot().entry_state, 255) << "nothing is being opened any more";
}

// What the engine cannot open it names by a short label: a file by its
// name, made readable when it is not UTF-8; a stream by the last piece of
// its address, never its query (a server's credentials can ride there). A
// file is skipped; a station asked for stops the player on it.
TEST_F(PlayerPlayback, WhatCannotOpenIsNamedByItsShortLabel) {
    test::LogCapture log;
    auto skipped = [&] {
        std::vector<std::string> out;
        for (const auto& line : log.warnings())
            if (line.text.starts_with("skipping ") || line.text.starts_with("cannot open "))
                out.push_back(line.text);
        return out;
    };
    const auto broken = (dir / "\xff broken.wav").string();
    std::ofstream(broken) << "not audio";
    auto p = make_player();
    p->play_items({local(broken), local(a)}, 0);
    ASSERT_TRUE(wait_until([&] { return skipped().size() == 1; }));
    EXPECT_TRUE(skipped()[0].starts_with("skipping \xEF\xBF\xBD broken.wav: ")) << skipped()[0];
    p->stop();

    p->play_items({ItemKey{"http://127.0.0.1:9/live/stream.mp3?token=abc", "radio", 0}}, 0);
    ASSERT_TRUE(wait_until([&] { return skipped().size() == 2; }));
    EXPECT_TRUE(skipped()[1].starts_with("cannot open stream.mp3: ")) << skipped()[1];
    EXPECT_EQ(skipped()[1].find("token"), std::string::npos) << skipped()[1];
}

// Queued entries carry the queued mark through the engine; it must not make
// them refuse seeks as a station would.
TEST_F(PlayerPlayback, ATrackPlayedThroughPlayNextSeeks) {
    const auto longer = make_tone(dir, "long.wav", 8.0);
    auto p = make_player();
    p->play_items({local(a)}, 0);
    ASSERT_TRUE(wait_until([&] { return audible_path(*p) == a; }));
    p->enqueue_next({local(longer)});
    ASSERT_TRUE(wait_until([&] { return queue_paths(*p).size() == 2; }));
    p->next_track();
    ASSERT_TRUE(wait_until([&] { return audible_path(*p) == longer; }));
    auto view = p->queue_view();
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->first[1].queued);
    // Paused, so that only the seek can move the position there.
    p->toggle_pause();
    ASSERT_TRUE(wait_until([&] { return !p->is_playing(); }));
    p->seek_to(5.0);
    EXPECT_TRUE(wait_until([&] {
        auto np = p->now_playing();
        return np && np->item.path == longer && np->position >= 5.0;
    }));
}

TEST_F(PlayerPlayback, QueuedRunsKeepTheirOrderAndNextGoesRightBehindTheCurrentEntry) {
    const auto x = make_tone(dir, "x.wav", 0.5), y = make_tone(dir, "y.wav", 0.5), d = make_tone(dir, "d.wav", 0.5),
               e = make_tone(dir, "e.wav", 0.5);
    auto p = make_player();
    p->restore_queue({local(a), local(d), local(e)}, {}, 0, 0);
    ASSERT_TRUE(wait_until([&] { return queue_paths(*p).size() == 3; }));
    p->enqueue_end({local(b)});
    ASSERT_TRUE(wait_until([&] { return queue_paths(*p).size() == 4; }));
    p->enqueue_end({local(c)});
    ASSERT_TRUE(wait_until([&] { return queue_paths(*p).size() == 5; }));
    p->enqueue_end({local(x)});
    ASSERT_TRUE(wait_until([&] { return queue_paths(*p).size() == 6; }));
    EXPECT_TRUE(wait_until([&] { return queue_paths(*p) == (std::vector<std::string>{a, b, c, x, d, e}); }));
    p->enqueue_next({local(y)});
    ASSERT_TRUE(wait_until([&] { return queue_paths(*p).size() == 7; }));
    EXPECT_TRUE(wait_until([&] { return queue_paths(*p) == (std::vector<std::string>{a, y, b, c, x, d, e}); }));
    auto view = p->queue_view();
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->first[0].queued);
    EXPECT_TRUE(view->first[1].queued);
    EXPECT_FALSE(view->first[5].queued);
}

// The engine publishes its queue as it starts and reads the insertions sent
// meanwhile only once its first entry is open: successive `end` calls made
// in between still land in the order they were made.
TEST_F(PlayerPlayback, EndCallsKeepTheirOrderWhileTheEngineHasNotReadThem) {
    const HeldStation held;
    const auto& [release, opening] = held;
    Player p(env_with(held));
    const ItemKey station{"http://127.0.0.1:9/live", "radio", 0};
    p.play_items({station}, 0);
    ASSERT_TRUE(wait_until([&] { return opening->load(); }));
    std::vector<std::string> tones{a, b, c};
    for (int i = 0; i < 3; ++i)
        tones.push_back(make_tone(dir, "t" + std::to_string(i) + ".wav", 0.5));
    for (const auto& t : tones) p.enqueue_end({local(t)});
    p.enqueue_next({local(c)});
    std::vector<std::string> expected{station.path, c};
    expected.insert(expected.end(), tones.begin(), tones.end());
    release->store(true);
    EXPECT_TRUE(wait_until([&] { return queue_paths(p) == expected; }))
        << ::testing::PrintToString(queue_paths(p));
}

// `now` queues what it plays: an `end` after it goes behind all of it.
TEST_F(PlayerPlayback, EndAfterNowGoesBehindWhatNowQueued) {
    const auto x = make_tone(dir, "x.wav", 0.5);
    devices.held->store(true);
    auto p = make_player();
    p->enqueue_now({local(a), local(b), local(c)});
    ASSERT_TRUE(wait_until([&] { return audible_path(*p) == a; }));
    p->enqueue_end({local(x)});
    EXPECT_TRUE(wait_until([&] {
        return queue_paths(*p) == (std::vector<std::string>{a, b, c, x});
    })) << ::testing::PrintToString(queue_paths(*p));
}

// Stop lets go of the engine but not of the queue: Play starts it again at
// its cursor, and the queue reads as it did, for views and edits alike.
TEST_F(PlayerPlayback, StopKeepsTheQueueAndItsCursorForPlay) {
    devices.held->store(true);
    const auto x = make_tone(dir, "x.wav", 0.5);
    auto p = make_player();
    p->play_items({local(a), local(b), local(c), local(x)}, 1);
    ASSERT_TRUE(wait_until([&] { return audible_path(*p) == b; }));
    p->stop();
    EXPECT_FALSE(p->engine_running());
    EXPECT_FALSE(p->now_playing());
    ASSERT_EQ(queue_paths(*p), (std::vector<std::string>{a, b, c, x}));
    EXPECT_EQ(p->queue_view()->second, 1u);
    std::vector<std::string> upcoming;
    for (const auto& e : p->upcoming()) upcoming.push_back(p->entry_item(e)->first.path);
    EXPECT_EQ(upcoming, (std::vector<std::string>{b, c, x}))
        << "the cursor's entry is still to come";
    const auto revision = p->queue_revision();
    ASSERT_TRUE(revision);

    // Edits while stopped: the keys are the entries' places.
    p->remove_from_queue({0});
    EXPECT_EQ(queue_paths(*p), (std::vector<std::string>{b, c, x}));
    EXPECT_NE(p->queue_revision(), revision);
    p->move_in_queue(2, std::nullopt);
    EXPECT_EQ(queue_paths(*p), (std::vector<std::string>{x, b, c}));
    EXPECT_EQ(p->queue_view()->second, 1u) << "the cursor stays on its entry";
    p->stop();
    EXPECT_EQ(queue_paths(*p), (std::vector<std::string>{x, b, c})) << "a second stop keeps it";

    p->toggle_pause();
    ASSERT_TRUE(p->engine_running());
    ASSERT_TRUE(wait_until([&] { return audible_path(*p) == b && p->is_playing(); }));
    EXPECT_EQ(queue_paths(*p), (std::vector<std::string>{x, b, c}));

    // Jumping to an entry of a stopped queue plays it; clearing empties it.
    p->stop();
    p->jump_to(2);
    ASSERT_TRUE(wait_until([&] { return audible_path(*p) == c && p->is_playing(); }));
    p->stop();
    p->clear_upcoming();
    EXPECT_FALSE(p->queue_view());
    p->toggle_pause();
    EXPECT_FALSE(p->engine_running()) << "nothing left to play";
}

// Tracks queued after a stop go behind what the stop kept, in order.
TEST_F(PlayerPlayback, QueuingAfterAStopAddsToTheKeptQueue) {
    devices.held->store(true);
    const auto x = make_tone(dir, "x.wav", 0.5), y = make_tone(dir, "y.wav", 0.5);
    auto p = make_player();
    p->play_items({local(a), local(b)}, 0);
    ASSERT_TRUE(wait_until([&] { return audible_path(*p) == a; }));
    p->stop();
    for (const auto& t : {c, x, y}) p->enqueue_end({local(t)});
    EXPECT_TRUE(p->engine_running());
    EXPECT_FALSE(p->is_playing()) << "queuing plays nothing";
    EXPECT_TRUE(wait_until([&] {
        return queue_paths(*p) == (std::vector<std::string>{a, c, x, y, b});
    })) << ::testing::PrintToString(queue_paths(*p));
}

// Playing new tracks replaces the current one and keeps what was to come
// after it, stopped as while playing: the stopped track is not queued again
// behind them.
TEST_F(PlayerPlayback, PlayingAfterAStopKeepsWhatCameAfterTheStoppedTrack) {
    devices.held->store(true);
    const auto x = make_tone(dir, "x.wav", 0.5);
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped" : "playing");
        auto p = make_player();
        p->play_items({local(a), local(b), local(c)}, 0);
        ASSERT_TRUE(wait_until([&] { return audible_path(*p) == a; }));
        if (stopped) p->stop();
        p->play_items({local(x)}, 0);
        EXPECT_TRUE(wait_until([&] {
            return queue_paths(*p) == (std::vector<std::string>{x, b, c});
        })) << ::testing::PrintToString(queue_paths(*p));
    }
}

TEST_F(PlayerPlayback, EnqueueIntoAnIdlePlayerStartsPausedAndRemoveMoveAndClearEditTheQueue) {
    auto p = make_player();
    p->enqueue_end({local(a), local(b), local(c)});
    ASSERT_TRUE(p->engine_running());
    spin(150ms);
    EXPECT_FALSE(p->is_playing());
    ASSERT_TRUE(wait_until([&] { return queue_paths(*p).size() == 3; }));
    auto view = *p->queue_view();
    p->move_in_queue(view.first[2].key, std::nullopt);
    ASSERT_TRUE(wait_until([&] { return queue_paths(*p).front() == c; }));
    p->remove_from_queue({view.first[1].key});
    ASSERT_TRUE(wait_until([&] { return queue_paths(*p).size() == 2; }));
    EXPECT_TRUE(wait_until([&] { return queue_paths(*p) == (std::vector<std::string>{c, a}); }));
    const auto revision = p->queue_revision();
    p->remove_from_queue({});
    spin(50ms);
    EXPECT_EQ(p->queue_revision(), revision);
}

TEST_F(PlayerPlayback, PlayItemsKeepsTheOldUpcomingEntriesBehindTheNewStart) {
    auto p = make_player();
    const auto x = make_tone(dir, "x.wav", 0.5);
    p->play_items({local(a), local(b), local(c)}, 0);
    ASSERT_TRUE(wait_until([&] { return audible_path(*p) == a; }));
    p->play_items({local(x)}, 0);
    EXPECT_TRUE(wait_until([&] { return queue_paths(*p) == (std::vector<std::string>{x, b, c}); }));
    auto view = p->queue_view();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->first[1].queued);
}

// A second play meets the first either with its entry audible or while its
// engine is still starting (the queue published, nothing heard yet); either
// way the entry that was current stays behind, its followers come along.
TEST_F(PlayerPlayback, PlayItemsNeverCarriesTheCurrentEntryIntoTheNewQueue) {
    devices.held->store(true);  // nothing ends, so the first entry stays current
    const auto x = make_tone(dir, "x.wav", 0.5), y = make_tone(dir, "y.wav", 0.5);
    for (const bool heard_first : {true, false}) {
        SCOPED_TRACE(heard_first ? "audible" : "starting");
        auto p = make_player();
        p->play_items({local(a), local(b), local(c)}, 0);
        if (heard_first)
            ASSERT_TRUE(wait_until([&] { return audible_path(*p) == a; }));
        else
            ASSERT_TRUE(wait_until([&] { return queue_paths(*p).size() == 3; }));
        p->play_items({local(x), local(y)}, 0);
        EXPECT_TRUE(wait_until([&] {
            return queue_paths(*p) == (std::vector<std::string>{x, b, c, y});
        })) << ::testing::PrintToString(queue_paths(*p));
    }
}

TEST_F(PlayerPlayback, PlayEntryNowBringsTheEntryRightBehindTheCurrentOneAndPlaysIt) {
    auto p = make_player();
    const auto longer = make_tone(dir, "long.wav", 6.0);
    p->play_items({local(longer), local(a), local(b), local(c)}, 0);
    ASSERT_TRUE(wait_until([&] { return audible_path(*p) == longer; }));
    auto view = *p->queue_view();
    p->play_entry_now(view.first[3].key);
    ASSERT_TRUE(wait_until([&] { return audible_path(*p) == c; }));
    EXPECT_TRUE(wait_until([&] { return queue_paths(*p) == (std::vector<std::string>{longer, c, a, b}); }));
}

TEST_F(PlayerPlayback, PlayEntryAtMakesTheEntryTheQueueAndStartsThere) {
    auto p = make_player();
    const auto longer = make_tone(dir, "long.wav", 6.0);
    p->play_entry_at(local(longer), 3.5);  // no engine yet: one is started
    // Played from the start, the position would pass through the seconds
    // before 3.5; the first reading may still be the entry's 0.
    std::vector<double> seen;
    ASSERT_TRUE(wait_until([&] {
        auto np = p->now_playing();
        if (!np || np->item.path != longer) return false;
        seen.push_back(np->position);
        return np->position >= 3.4;
    }));
    for (double at : seen) EXPECT_TRUE(at < 0.05 || at >= 3.4) << at;
    EXPECT_TRUE(p->is_playing());
    p->play_items({local(a), local(b)}, 0);
    ASSERT_TRUE(wait_until([&] { return audible_path(*p) == a; }));
    p->play_entry_at(local(c), -2.0);  // a negative position plays from 0
    ASSERT_TRUE(wait_until([&] { return audible_path(*p) == c; }));
    EXPECT_EQ(queue_paths(*p), std::vector<std::string>{c}) << "the entry replaces the queue";
    auto np = p->now_playing();
    ASSERT_TRUE(np);
    EXPECT_LT(np->position, 1.0);
}

TEST_F(PlayerPlayback, AFailedOutputLeavesNoEngineAndSaysWhy) {
    auto p = make_player();
    devices.fail = true;
    p->play_items({local(a)}, 0);
    EXPECT_FALSE(p->engine_running());
    EXPECT_EQ(p->notice(), "audio output: no such device");
    devices.fail = false;
    p->play_items({local(a)}, 0);
    EXPECT_TRUE(p->engine_running());
    EXPECT_FALSE(p->notice());
}

TEST_F(PlayerPlayback, ADeviceBackAtTheSameRateKeepsTheEngineAndAnotherRateRebuildsIt) {
    const auto longer = make_tone(dir, "long.wav", 6.0);
    auto p = make_player();
    p->play_items({local(longer), local(a)}, 0);
    ASSERT_TRUE(wait_until([&] {
        auto np = p->now_playing();
        return np && np->position > 0.5;
    }));
    auto shared = p->engine_shared();
    ASSERT_TRUE(p->simulate_device_lost());
    ASSERT_TRUE(wait_until([&] { return devices.opens.load() == 2; }));
    EXPECT_EQ(p->engine_shared(), shared);
    ASSERT_TRUE(wait_until([&] {
        auto np = p->now_playing();
        return np && np->position > 1.0 && np->item.path == longer;
    }));

    devices.rate = 48000;
    ASSERT_TRUE(p->simulate_device_lost());
    ASSERT_TRUE(wait_until([&] { return p->engine_shared() != shared; }));
    EXPECT_EQ(devices.opens.load(), 4);  // the probe at the new rate, then the rebuild
    ASSERT_TRUE(wait_until([&] { return p->is_playing() && audible_path(*p) == longer; }));
    EXPECT_TRUE(wait_until([&] { return queue_paths(*p) == (std::vector<std::string>{longer, a}); }));
}

// A rebuild that starts inside the tick (a device back at another rate, an
// exclusive device keeping its own rate) hands the tick to the new engine:
// observers go on hearing of playback, a later device loss is still handled
// and the queue moves on to its next entry.
TEST_F(PlayerPlayback, TheTickGoesOnAfterARebuildStartedInsideIt) {
    const auto longer = make_tone(dir, "long.wav", 4.0);
    struct Case {
        const char* name;
        bool exclusive;               // the rebuild follows the file's rate
        bool second_loss;             // then the device goes away once more
        std::uint32_t reported_rate;  // the device's own rate, when it converts
    } cases[] = {
        {"device back at another rate", false, false, 96000},
        {"exclusive rate change", true, false, 0},
        {"second device loss", false, true, 0},
    };
    struct Lines {
        std::mutex mutex;
        std::vector<std::string> text;
    } lines;
    base::set_log_sink([&](const base::LogRecord& r) {
        if (r.target != "zyv_services::player") return;
        std::lock_guard lock(lines.mutex);
        lines.text.emplace_back(r.text);
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(core::settings_path());
        heard.clear();
        MemoryDevices on;
        on.exclusive = c.exclusive;
        if (c.exclusive) on.rate = 48000;
        auto p = make_player_on(on);
        int notified = 0;
        QObject::connect(p.get(), &Player::changed, [&] { ++notified; });
        if (c.exclusive) p->set_exclusive(true);
        p->play_items({local(longer), local(a)}, 0);
        if (c.exclusive) {
            ASSERT_TRUE(wait_until([&] { return p->tried_rates().size() == 1; }));
        } else {
            ASSERT_TRUE(wait_until([&] {
                auto np = p->now_playing();
                return np && np->position > 0.5;
            }));
            auto shared = p->engine_shared();
            on.rate = 48000;
            on.reported_rate = c.reported_rate;
            ASSERT_TRUE(p->simulate_device_lost());
            ASSERT_TRUE(wait_until([&] { return p->engine_shared() != shared; }));
        }
        ASSERT_TRUE(wait_until([&] { return p->is_playing(); }));
        notified = 0;
        EXPECT_TRUE(wait_until([&] { return notified >= 5; }, 3000ms));
        if (c.second_loss) {
            const int opens = on.opens.load();
            auto shared = p->engine_shared();
            ASSERT_TRUE(p->simulate_device_lost());
            EXPECT_TRUE(wait_until([&] { return on.opens.load() == opens + 1; }, 3000ms));
            EXPECT_EQ(p->engine_shared(), shared);  // back at the same rate: kept
            notified = 0;
            EXPECT_TRUE(wait_until([&] { return notified >= 5; }, 3000ms));
        }
        EXPECT_TRUE(wait_until([&] { return heard == std::vector<std::string>{longer, a}; }));
        if (c.reported_rate) {
            // The rate compared is the engine's, and that is the one named.
            const std::string want =
                "audio output came back at 48000 Hz, was 44100; rebuilding the session";
            std::lock_guard lock(lines.mutex);
            EXPECT_NE(std::find(lines.text.begin(), lines.text.end(), want), lines.text.end())
                << ::testing::PrintToString(lines.text);
        }
    }
    base::set_log_sink({});
}

TEST_F(PlayerPlayback, RestartKeepsQueuePositionAndPauseState) {
    const auto longer = make_tone(dir, "long.wav", 6.0);
    auto p = make_player();
    p->restore_queue({local(a), local(longer)}, {}, 1, 2.0);
    ASSERT_TRUE(wait_until([&] { return queue_paths(*p).size() == 2; }));
    ASSERT_TRUE(p->restart_engine());
    EXPECT_FALSE(p->is_playing());
    EXPECT_TRUE(wait_until([&] { return queue_paths(*p) == (std::vector<std::string>{a, longer}); }));
    p->toggle_pause();
    ASSERT_TRUE(wait_until([&] {
        auto np = p->now_playing();
        return np && np->item.path == longer && np->position >= 2.0;
    }));
    ASSERT_TRUE(p->restart_engine());
    ASSERT_TRUE(wait_until([&] { return p->is_playing() && audible_path(*p) == longer; }));
    p->stop();
    EXPECT_FALSE(p->restart_engine());
}

TEST_F(PlayerPlayback, PausedTicksNotifyOnlyOnChange) {
    auto p = make_player();
    int notified = 0;
    QObject::connect(p.get(), &Player::changed, [&] { ++notified; });
    const auto longer = make_tone(dir, "long.wav", 6.0);
    p->play_items({local(longer)}, 0);
    ASSERT_TRUE(wait_until([&] { return p->is_playing() && p->now_playing(); }));
    p->toggle_pause();
    ASSERT_TRUE(wait_until([&] { return !p->is_playing(); }));
    spin(150ms);
    notified = 0;
    spin(200ms);
    EXPECT_EQ(notified, 0);
    p->seek_to(3.0);
    ASSERT_TRUE(wait_until([&] { return notified > 0; }, 2000ms));
}

// A pause with nothing moving slows the poll; whatever the player asks of the
// engine then shows on the very next tick, and a resume is heard at once.
TEST_F(PlayerPlayback, APausedPollSlowsAndTheNextCommandBringsItBack) {
    auto p = make_player();
    int notified = 0;
    QObject::connect(p.get(), &Player::changed, [&] { ++notified; });
    const auto longer = make_tone(dir, "long.wav", 6.0);
    p->play_items({local(longer)}, 0);
    ASSERT_TRUE(wait_until([&] { return p->is_playing() && p->now_playing(); }));
    EXPECT_EQ(p->poll_interval(), 16ms);
    p->toggle_pause();
    ASSERT_TRUE(wait_until([&] { return !p->is_playing(); }));
    ASSERT_TRUE(wait_until([&] { return p->poll_interval() == 250ms; }));

    notified = 0;
    p->seek_to(3.0);
    EXPECT_EQ(p->poll_interval(), 16ms);
    EXPECT_TRUE(wait_until([&] {
        auto np = p->now_playing();
        return notified > 0 && np && std::abs(np->position - 3.0) < 0.1;
    }));
    ASSERT_TRUE(wait_until([&] { return p->poll_interval() == 250ms; }));

    p->toggle_pause();
    EXPECT_EQ(p->poll_interval(), 16ms);
    EXPECT_TRUE(wait_until([&] {
        auto np = p->now_playing();
        return p->is_playing() && np && np->position > 3.1;
    }));
    EXPECT_EQ(p->poll_interval(), 16ms);
}

TEST_F(PlayerPlayback, PlaceholdersAreAskedAboutOnceAndResolvedInPlace) {
    const auto longer = make_tone(dir, "long.wav", 6.0);
    const ItemKey placeholder{"Artist - Song", "unknown", 0};
    auto p = make_player();
    p->play_items({local(longer), placeholder, local(b)}, 0);
    ASSERT_TRUE(wait_until([&] { return audible_path(*p) == longer && queue_paths(*p).size() == 3; }));
    const auto key = p->queue_view()->first[1].key;
    auto requests = p->unresolved_upcoming();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].key, key);
    EXPECT_EQ(requests[0].item.source, "unknown");
    EXPECT_TRUE(p->unresolved_upcoming().empty());
    // An answer meant for an older engine changes nothing.
    p->placeholder_resolved(requests[0].generation - 1, key, local(c));
    spin(50ms);
    EXPECT_EQ(queue_paths(*p)[1], placeholder.path);
    p->placeholder_resolved(requests[0].generation, key, local(c));
    EXPECT_TRUE(wait_until([&] { return queue_paths(*p) == (std::vector<std::string>{longer, c, b}); }));
    EXPECT_EQ(audible_path(*p), longer);
}

TEST_F(PlayerPlayback, NextWaitsForAPlaceholderAndTheAnswerSkipsOntoTheFoundTrack) {
    const auto longer = make_tone(dir, "long.wav", 6.0);
    auto p = make_player();
    p->play_items({local(longer), ItemKey{"Artist - Song", "unknown", 0}, local(b)}, 0);
    ASSERT_TRUE(wait_until([&] { return audible_path(*p) == longer && queue_paths(*p).size() == 3; }));
    p->next_track();
    spin(150ms);
    EXPECT_EQ(audible_path(*p), longer);  // no Next was sent
    auto requests = p->unresolved_upcoming();
    ASSERT_EQ(requests.size(), 1u);
    p->placeholder_resolved(requests[0].generation, requests[0].key, local(c));
    EXPECT_TRUE(wait_until([&] { return audible_path(*p) == c; }));
}

TEST_F(PlayerPlayback, AnAnswerForAPlaceholderGivenUpChangesNothing) {
    const auto longer = make_tone(dir, "long.wav", 6.0);
    auto p = make_player();
    p->play_items({local(longer), ItemKey{"Artist - Song", "unknown", 0}, local(b)}, 0);
    ASSERT_TRUE(
        wait_until([&] { return audible_path(*p) == longer && queue_paths(*p).size() == 3; }));
    auto requests = p->unresolved_upcoming();
    ASSERT_EQ(requests.size(), 1u);
    p->next_track();  // waits on the placeholder
    p->next_track();  // asked again: the placeholder is given up
    // The look-up's answer lands at once, while the queue may still show the
    // placeholder: it must not bring the found track in after all.
    p->placeholder_resolved(requests[0].generation, requests[0].key, local(c));
    // A later edit (a track put at the very end) is applied after everything
    // sent before it.
    p->insert_items(std::nullopt, {local(a)}, false);
    ASSERT_TRUE(wait_until([&] { return queue_paths(*p).back() == a && audible_path(*p) == b; }));
    EXPECT_EQ(queue_paths(*p), (std::vector<std::string>{longer, b, a}));
}

TEST_F(PlayerPlayback, RequeuedTracksMoveToTheBackOfTheRecentListWhichHoldsAThousand) {
    PlayerEnv env;
    env.open_output = devices.opener();
    env.library_db = dir / "library.db";
    env.lookup_facts = [](library::sqlite::Connection&, const ItemKey& item) {
        LibraryFacts f;
        f.track_id = std::stoll(std::filesystem::path(item.path).stem().string().substr(1));
        return f;
    };
    Player p(std::move(env));
    const auto base = make_tone(dir, "base.wav", 0.3);
    auto item = [&](int id) {
        const auto path = dir / ("t" + std::to_string(id) + ".wav");
        if (!std::filesystem::exists(path)) std::filesystem::create_hard_link(base, path);
        return local(path.string());
    };
    p.restore_queue({item(1), item(2)}, {}, 0, 0);
    p.restore_queue({item(2), item(3)}, {}, 0, 0);
    p.restore_queue({item(9)}, {}, 0, 0);
    EXPECT_EQ(std::vector<TrackId>(p.recent_tracks().begin(), p.recent_tracks().end()),
              (std::vector<TrackId>{1, 2, 3}));
    std::vector<ItemKey> many;
    for (int i = 100; i < 1101; ++i) many.push_back(item(i));
    p.restore_queue(many, {}, 0, 0);
    ASSERT_TRUE(wait_until([&] { return queue_paths(p).size() == 1001; }));
    p.restore_queue({item(9)}, {}, 0, 0);
    ASSERT_EQ(p.recent_tracks().size(), 1000u);
    EXPECT_EQ(p.recent_tracks().front(), 101);
    EXPECT_EQ(p.recent_tracks().back(), 1100);
}

/// Ids 1..n name the test's files.
class FileCatalog final : public PlayerCatalog {
public:
    explicit FileCatalog(std::vector<std::string> files) : files_(std::move(files)) {}
    base::Result<std::vector<ItemKey>> resolve_queue_items(const std::vector<TrackId>& ids) override {
        std::vector<ItemKey> out;
        for (TrackId id : ids)
            if (id >= 1 && std::size_t(id) <= files_.size()) out.push_back(local(files_[std::size_t(id - 1)]));
        return out;
    }
    std::vector<TrackId> projection_tracks() override {
        std::vector<TrackId> ids;
        for (std::size_t i = 0; i < files_.size(); ++i) ids.push_back(TrackId(i + 1));
        return ids;
    }
    std::optional<PlayerTrack> catalog_read_track(const ItemKey&) override { return std::nullopt; }

private:
    std::vector<std::string> files_;
};

TEST_F(PlayerPlayback, PlayRandomPlaysTheLibraryFromARandomTrack) {
    PlayerEnv env;
    env.open_output = devices.opener();
    env.library_db = dir / "library.db";
    env.catalog = std::make_shared<FileCatalog>(std::vector<std::string>{a, b, c});
    Player p(std::move(env));
    p.play_random();
    ASSERT_TRUE(p.engine_running());
    ASSERT_TRUE(wait_until([&] { return p.now_playing().has_value(); }));
    EXPECT_TRUE(wait_until([&] { return queue_paths(p).size() == 3; }));
    auto view = p.queue_view();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->first[view->second].item.path, p.now_playing()->item.path);
}

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(PlayerPlayback, TheSessionSurvivesARestart) {
    {
        auto p = make_player();
        p->set_volume(0.25f);
        p->cycle_loop_mode();
        p->toggle_shuffle();
        p->set_continuation(core::ContinuationMode::weighted);
        p->set_crossfade(3.0f);
        // The debounced values are written 200 ms after the last change.
        EXPECT_EQ(read_file(core::session_path()).find("0.25"), std::string::npos);
        spin(400ms);
    }
    auto text = read_file(core::session_path());
    EXPECT_NE(text.find("0.25"), std::string::npos);
    auto p = make_player();
    EXPECT_FLOAT_EQ(p->settings().session.volume, 0.25f);
    EXPECT_EQ(p->settings().session.loop_mode, "all");
    EXPECT_TRUE(p->settings().session.shuffle);
    EXPECT_EQ(p->settings().session.continuation, core::ContinuationMode::weighted);
    EXPECT_FLOAT_EQ(p->settings().crossfade_secs, 3.0f);
    // A restored queue comes back paused where it was.
    p->restore_queue({local(a), local(b)}, {}, 1, 0.5);
    EXPECT_TRUE(wait_until([&] { return queue_paths(*p) == (std::vector<std::string>{a, b}); }));
    EXPECT_FALSE(p->is_playing());
    EXPECT_EQ(p->transport_snapshot().loop_mode, 1);
}

TEST_F(PlayerPlayback, VolumeBurstsSaveOnceAfterTheLastChange) {
    auto p = make_player();
    spin(10ms);
    for (int i = 1; i <= 5; ++i) {
        p->set_volume(0.1f * float(i));
        spin(50ms);
        EXPECT_FLOAT_EQ(core::load_settings().session.volume, 1.0f);
    }
    spin(300ms);
    EXPECT_FLOAT_EQ(core::load_settings().session.volume, 0.5f);
}

}  // namespace
}  // namespace zyv::services::testing
