// Which events a player change calls for, by the comparison rules of each.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "ipc/player_events.h"

namespace zyv::ipc {
namespace {

// The state before each change. Every call makes its own source string, so two snapshots from here
// are equal by content while their source pointers differ.
PlayerSnapshot playing_file() {
    PlayerSnapshot s;
    s.queue_rev = 4;
    s.track = TrackIdentity{"/music/a.flac", std::make_shared<const std::string>("local"), 0};
    s.volume = 0.8f;
    s.playing = true;
    s.engine = true;
    return s;
}

// One row of the table: change edits a fresh playing_file() snapshot, and expected holds the flags
// for the track, playback and queue events, in that order.
struct Case {
    const char* name;
    std::function<void(PlayerSnapshot&)> change;
    PlayerEventKinds expected;
};

TEST(PlayerEvents, EachChangeCallsForItsEventsOnly) {
    const double nan = std::nan("");
    // Paths and sources are compared by meaning, so "/music//a.flac" and a new instance of "local"
    // call for nothing. The flags are independent: a queue edit sets just the third, while a stop
    // sets all three because the track, the playing state and the queue revision change together.
    const std::vector<Case> cases = {
        {"nothing", [](PlayerSnapshot&) {}, {}},
        {"pause", [](PlayerSnapshot& s) { s.playing = false; }, {false, true, false}},
        {"same path written differently", [](PlayerSnapshot& s) { s.track->path = "/music//a.flac"; }, {}},
        {"same source text, another instance",
         [](PlayerSnapshot& s) { s.track->source = std::make_shared<const std::string>("local"); },
         {}},
        {"other file", [](PlayerSnapshot& s) { s.track->path = "/music/b.flac"; }, {true, false, false}},
        {"next sub-track", [](PlayerSnapshot& s) { s.track->sub = 2; }, {true, false, false}},
        {"other source", [](PlayerSnapshot& s) { s.track->source = std::make_shared<const std::string>("radio"); },
         {true, false, false}},
        {"same volume", [](PlayerSnapshot& s) { s.volume = 0.8f; }, {}},
        {"volume", [](PlayerSnapshot& s) { s.volume = 1.0f; }, {false, true, false}},
        {"NaN volume", [](PlayerSnapshot& s) { s.volume = std::nanf(""); }, {false, true, false}},
        {"mute", [](PlayerSnapshot& s) { s.muted = true; }, {false, true, false}},
        {"first A-B point", [](PlayerSnapshot& s) { s.ab_loop = AbLoop{3.0, std::nullopt}; }, {false, true, false}},
        {"NaN A-B point", [nan](PlayerSnapshot& s) { s.ab_loop = AbLoop{nan, std::nullopt}; }, {false, true, false}},
        {"queue edit", [](PlayerSnapshot& s) { s.queue_rev = 5; }, {false, false, true}},
        {"stop",
         [](PlayerSnapshot& s) {
             s.track.reset();
             s.playing = false;
             s.engine = false;
             s.queue_rev.reset();
         },
         {true, true, true}},
    };
    for (const auto& c : cases) {
        PlayerSnapshot after = playing_file();
        c.change(after);
        EXPECT_EQ(player_event_kinds(playing_file(), after), c.expected) << c.name;
    }
}

TEST(PlayerEvents, SecondAbPointAndItsMoveAreChanges) {
    PlayerSnapshot a = playing_file(), b = playing_file();
    // The start stays at 3.0 throughout. No end against 9.0 is a change, and so is 9.5 against
    // 9.0; once both points agree the flag is clear again.
    a.ab_loop = AbLoop{3.0, std::nullopt};
    b.ab_loop = AbLoop{3.0, 9.0};
    EXPECT_TRUE(player_event_kinds(a, b).playback);
    a.ab_loop = AbLoop{3.0, 9.5};
    EXPECT_TRUE(player_event_kinds(a, b).playback);
    a.ab_loop = AbLoop{3.0, 9.0};
    EXPECT_FALSE(player_event_kinds(a, b).playback);
}

TEST(PlayerEvents, StartingFromAnEmptyPlayerCallsForAllThree) {
    // An empty snapshot has no track and no queue revision, so gaining them counts as a change
    // just as losing them does in the "stop" row.
    EXPECT_EQ(player_event_kinds(PlayerSnapshot{}, playing_file()), (PlayerEventKinds{true, true, true}));
}

}  // namespace
}  // namespace zyv::ipc
