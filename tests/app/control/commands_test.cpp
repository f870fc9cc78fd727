// The command handler over a real player on memory outputs: transport, A-B,
// queue edits and "queue.add" resolution, the answers' shapes and the events
// subscribed clients receive.

#include <QObject>

#include <gtest/gtest.h>

#include <fstream>

#include "app/control/app_commands.h"
#include "app/control/player_events.h"
#include "app/control/queue_keys.h"
#include "ipc/event_hub.h"
#include "services/player/player_rig.h"

namespace zyv::control {
namespace {

using namespace services::testing;
using ipc::Json;
using M = ipc::Method;

// Sends commands to the handler as a client would and compares the JSON answers, while a real
// player does the work on in-memory devices. Many commands answer before the engine has acted, so
// the tests wait on the player's state before checking an effect. Refusals come in two kinds:
// -32602 for parameters of the wrong form and -32000 for a request that can't be met as things
// stand. Further tests cover the parsing of track keys, the events a subscriber receives and the
// thumbnail counters, the last with a handler that has no player.
class Commands : public ::testing::Test {
protected:
    // The player must exist before the handler, which is given a plain pointer to it. The null
    // beside it is a service these tests do without.
    void SetUp() override {
        app();
        a = make_tone(dir, "a.wav", 3.0, 440);
        b = make_tone(dir, "b.wav", 3.0, 550);
        services::PlayerEnv env;
        env.open_output = devices.opener();
        env.library_db = dir / "library.db";
        player = std::make_unique<services::Player>(std::move(env));
        commands = std::make_unique<AppCommands>(AppServices{player.get(), nullptr});
    }

    // Folds an error into an ordinary JSON value, so that a test can compare answers and refusals
    // in the same way. Its shape must match what error() below builds.
    Json call(M method, Json params = nullptr) {
        auto answer = commands->call(method, params);
        if (answer) return *answer;
        Json e = Json::object();
        e["code"] = answer.error().code;
        e["message"] = answer.error().message;
        return Json{{"error", e}};
    }

    // Queues both tones and starts at the first. Playing and having a current track are both
    // awaited, since a test may read either right after.
    bool play_both() {
        player->play_items({local(a), local(b)}, 0);
        return wait_until([&] { return player->is_playing() && player->now_playing(); });
    }

    // Members are destroyed in reverse order: the handler goes before the player it points to, and
    // the player before the devices and the directory it uses.
    TempDir dir;
    MemoryDevices devices;
    std::string a, b;
    std::unique_ptr<services::Player> player;
    std::unique_ptr<AppCommands> commands;
};

Json error(std::int64_t code, std::string message) {
    return Json{{"error", Json{{"code", code}, {"message", std::move(message)}}}};
}

TEST_F(Commands, StatusWithNothingPlayingHasItsKeysInOrder) {
    const Json s = call(M::TransportStatus);
    std::vector<std::string> keys;
    // The keys are collected by iterating, so their order is checked as well as their presence.
    for (const auto& [k, v] : s.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"playing", "active", "live", "position_secs", "duration_secs", "volume",
                                              "muted", "queue_rev", "ab", "shift", "track"}));
    EXPECT_EQ(s["active"], false);
    EXPECT_TRUE(s["track"].is_null());
    EXPECT_TRUE(s["queue_rev"].is_null());
    EXPECT_EQ(call(M::QueueList), (Json{{"entries", Json::array()}, {"cursor", nullptr}, {"queue_rev", nullptr}}));
    EXPECT_TRUE(call(M::LibraryNowPlaying).is_null());
    EXPECT_EQ(call(M::DebugDeviceLost), error(-32000, "nothing is playing"));
}

TEST_F(Commands, VolumeIsClampedAndOnlyNumbersAreTaken) {
    // Values outside 0..2 are moved to the nearest end instead of refused: 5 becomes 2 and -1
    // becomes 0.
    EXPECT_DOUBLE_EQ(call(M::TransportSetVolume, {{"volume", 5}})["volume"].get<double>(), 2.0);
    EXPECT_DOUBLE_EQ(call(M::TransportSetVolume, {{"volume", -1}})["volume"].get<double>(), 0.0);
    // Written as the 32-bit value widened.
    EXPECT_EQ(call(M::TransportSetVolume, {{"volume", 0.8}})["volume"].get<double>(), static_cast<double>(0.8f));
    // A numeral in a string isn't converted; it is refused like any other wrong type.
    EXPECT_EQ(call(M::TransportSetVolume, {{"volume", "1"}}),
              error(-32602, "invalid params: set_volume takes {\"volume\": 0..2}"));
}

TEST_F(Commands, TransportAndSeekRulesOnAFile) {
    ASSERT_TRUE(play_both());
    Json s = call(M::TransportPlay);  // already playing: no toggle
    EXPECT_EQ(s["playing"], true);
    EXPECT_EQ(s["track"]["path"], a);
    EXPECT_TRUE(s["track"]["title"].is_null());  // no catalogue record
    // The parameter has the right form, so the refusal is about the state: a file has no live edge
    // to be behind.
    EXPECT_EQ(call(M::TransportSeek, {{"behind", 30}}),
              error(-32000, "nothing live is playing; \"behind\" only means something on a station"));
    EXPECT_EQ(call(M::TransportSeek, Json::array()),
              error(-32602, "invalid params: seek takes {\"to\": seconds}, {\"by\": seconds}, or {\"behind\": "
                            "seconds} on a station"));
    // A "behind" that isn't a number is passed over and "to" is used instead. The seek takes
    // effect later, hence the wait, and 1.9 leaves a little room below the 2 seconds asked for.
    call(M::TransportSeek, {{"behind", "x"}, {"to", 2}});
    EXPECT_TRUE(wait_until([&] {
        auto np = player->now_playing();
        return np && np->position >= 1.9;
    }));
    call(M::TransportPause);
    EXPECT_TRUE(wait_until([&] { return !player->is_playing(); }));
    EXPECT_EQ(call(M::TransportPause)["playing"], false);  // paused stays paused
    // A paused track is still active, so the fault is accepted here; after the stop below the same
    // command is refused.
    EXPECT_EQ(call(M::DebugDeviceLost), (Json{{"faulted", true}}));
    EXPECT_EQ(call(M::TransportStop)["active"], false);
    EXPECT_EQ(call(M::DebugDeviceLost), error(-32000, "nothing is playing"));
    // The queue the stop kept starts again at its cursor.
    EXPECT_EQ(call(M::TransportPlay)["active"], true);
    EXPECT_TRUE(wait_until([&] { return player->is_playing() && player->now_playing(); }));
    EXPECT_EQ(player->now_playing()->item.path, a);
    EXPECT_EQ(call(M::TransportStop)["active"], false);
}

TEST_F(Commands, AbSections) {
    const Json usage = error(-32602, "invalid params: ab takes {\"action\": \"mark\"|\"clear\"} or {\"a\": secs, \"b\": secs}");
    // The parameters are valid, so this refusal comes from the player having no track.
    EXPECT_EQ(call(M::TransportAb, {{"action", "mark"}}), error(-32000, "nothing is playing"));
    ASSERT_TRUE(play_both());
    // Marking uses the current position, so explicit positions beside it are contradictory and get
    // the usage text. A lone "b" gets it too.
    EXPECT_EQ(call(M::TransportAb, {{"action", "mark"}, {"a", 3}}), usage);
    EXPECT_EQ(call(M::TransportAb, {{"b", 3}}), usage);
    // 1.2 - 1.0 is 0.2 seconds, just under the minimum of 0.25.
    EXPECT_EQ(call(M::TransportAb, {{"a", 1.0}, {"b", 1.2}}),
              error(-32000, "a section needs two positions in seconds at least 0.25 apart"));
    // The section reaches the status once the engine has taken it.
    using Kind = services::AbLoopState::Kind;
    auto running = [&] { return player->ab_loop_state().kind == Kind::Running; };
    // The ends are given backwards and come out sorted: a = 2, b = 1 is reported as 1.0 to 2.0.
    // Only the answer's form is checked here, because the section itself shows up later.
    EXPECT_TRUE(call(M::TransportAb, {{"a", 2}, {"b", 1}})["playing"].is_boolean());
    ASSERT_TRUE(wait_until(running));
    EXPECT_EQ(call(M::TransportStatus)["ab"], (Json{{"a", 1.0}, {"b", 2.0}}));
    call(M::TransportAb, {{"action", "clear"}});
    ASSERT_TRUE(wait_until([&] { return !running(); }));
    EXPECT_TRUE(call(M::TransportStatus)["ab"].is_null());
    // Unlike "mark", the action "set" goes together with positions.
    call(M::TransportAb, {{"action", "set"}, {"a", 0.5}, {"b", 1.5}});
    ASSERT_TRUE(wait_until(running));
    EXPECT_EQ(call(M::TransportStatus)["ab"], (Json{{"a", 0.5}, {"b", 1.5}}));
}

TEST_F(Commands, QueueAddResolvesEverythingBeforeQueuing) {
    const auto album = dir / "album";
    std::filesystem::create_directories(album / "sub");
    // The files are created in the opposite order to their names, so the listing below shows that
    // the queue is sorted by name.
    std::filesystem::copy_file(a, album / "2.wav");
    std::filesystem::copy_file(b, album / "1.wav");
    std::filesystem::copy_file(b, album / "sub" / "3.wav");
    std::ofstream(album / "notes.txt") << "x";
    std::filesystem::create_directories(dir / "empty");

    EXPECT_EQ(call(M::QueueAdd, {{"paths", "x"}}), error(-32602, "invalid params: add takes {\"paths\": [..], \"mode\"?}"));
    // One entry that isn't a string refuses the whole batch, although the folder before it is
    // valid.
    EXPECT_EQ(call(M::QueueAdd, {{"paths", {album.string(), 3}}}), error(-32602, "invalid params: paths are strings"));
    EXPECT_EQ(call(M::QueueAdd, {{"paths", {(dir / "empty").string()}}}),
              error(-32000, "no playable files in the batch"));
    // A web address is looked up among the library's stations rather than opened, and this library
    // is new and has none.
    EXPECT_EQ(call(M::QueueAdd, {{"paths", {"https://radio.example/live"}}}),
              error(-32000, "no station in the library at https://radio.example/live; add it on Settings > Sources first"));
    EXPECT_EQ(call(M::QueueAdd, {{"paths", {"subsonic:home|42"}}}),
              error(-32000, "nothing in the library under subsonic:home|42; see the key field of library.search"));
    // The folder is playable, so only the mode is at fault. The answer quotes it with JSON
    // escaping, which turns la"ter into "la\"ter".
    EXPECT_EQ(call(M::QueueAdd, {{"paths", {album.string()}}, {"mode", "la\"ter"}}),
              error(-32602, "invalid params: unknown mode \"la\\\"ter\": end, next, or now"));
    EXPECT_FALSE(player->engine_running());  // nothing was queued by any refusal

    // Only the two tones directly in the folder count: the text file is passed over, and sub/3.wav
    // shows that subfolders aren't entered.
    EXPECT_EQ(call(M::QueueAdd, {{"paths", {album.string()}}, {"mode", "now"}}), (Json{{"queued", 2}}));
    ASSERT_TRUE(wait_until([&] { return player->queue_view().has_value(); }));
    const Json list = call(M::QueueList);
    ASSERT_EQ(list["entries"].size(), 2u);
    EXPECT_EQ(list["entries"][0]["path"], (album / "1.wav").string());
    EXPECT_EQ(list["entries"][1]["path"], (album / "2.wav").string());
    EXPECT_EQ(list["cursor"], 0);
    EXPECT_EQ(list["entries"][0]["current"], true);
    EXPECT_TRUE(list["queue_rev"].is_number_unsigned());
}

TEST_F(Commands, QueueEditsReadTheirIds) {
    // Neither the string "5" nor the fractional type 6.0 counts as an id. These three refusals
    // come with nothing playing, so the form is checked before the player's state.
    EXPECT_EQ(call(M::QueueRemove, {{"ids", {"5", 6.0}}}), error(-32602, "invalid params: remove takes {\"ids\": [..]}"));
    // An array holding "id" and 3 isn't read as an object with that key.
    EXPECT_EQ(call(M::QueueJump, Json::array({"id", 3})), error(-32602, "invalid params: jump takes {\"id\"}"));
    EXPECT_EQ(call(M::QueueMove, {{"id", -1}}), error(-32602, "invalid params: move takes {\"id\", \"after\"?}"));
    ASSERT_TRUE(play_both());
    ASSERT_TRUE(wait_until([&] { return player->queue_view() && player->queue_view()->first.size() == 2; }));
    // This is a copy, so the keys can still be compared after the queue has changed.
    const auto rows = player->queue_view()->first;
    EXPECT_TRUE(call(M::QueueRemove, {{"id", rows[1].key}, {"ids", {rows[0].key}}}).is_null());
    EXPECT_TRUE(wait_until([&] { return player->queue_view() && player->queue_view()->first.size() == 1; }));
    EXPECT_EQ(player->queue_view()->first[0].key, rows[0].key);  // only "id" was taken
}

// For a local path, "#n" is a track number only if the file before it exists and n lies in
// 1..65535; otherwise the whole key is the path. So "disc.flac#2" gives track 2, while "#0",
// "#65536" and the missing file keep their suffix. A sign and leading zeros are allowed. A key
// with a source before "|" is split without looking for a file, but "local" and an empty source
// aren't taken as prefixes.
TEST(TrackKeys, ParseTable) {
    TempDir dir;
    const auto disc = (dir / "disc.flac").string();
    std::ofstream(disc) << "x";
    const auto hashed = (dir / "a#2").string();
    std::ofstream(hashed) << "x";
    struct Case {
        std::string key;
        ParsedKey expected;
    };
    const std::vector<Case> cases = {
        {disc + "#2", {"local", disc, 2}},
        {disc + "#+02", {"local", disc, 2}},
        {disc + "#000002", {"local", disc, 2}},
        {disc + "#0", {"local", disc + "#0", 0}},
        {disc + "#65536", {"local", disc + "#65536", 0}},
        {disc + "#", {"local", disc + "#", 0}},
        {hashed, {"local", hashed, 0}},  // an existing file is taken whole
        {"/music/a#b.flac", {"local", "/music/a#b.flac", 0}},
        {"/missing/disc.flac#2", {"local", "/missing/disc.flac#2", 0}},
        {"local|/music/a.flac", {"local", "local|/music/a.flac", 0}},
        {"|/music/a.flac", {"local", "|/music/a.flac", 0}},
        {"radio|http://host/live", {"radio", "http://host/live", 0}},
        {"plugin:x|item#3", {"plugin:x", "item", 3}},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_track_key(c.key), c.expected) << c.key;
}

TEST_F(Commands, SubscribersHearTrackPlaybackAndQueueInOrder) {
    auto hub = std::make_shared<ipc::EventHub>();
    auto [tx, rx] = base::make_channel<ipc::SharedLine>(ipc::kLineQueueCapacity);
    // The subscription and the publisher are both in place before playback starts, so the first
    // events aren't missed.
    ipc::ipc_subscribe(*hub, std::move(tx), [] {});
    publish_player_events(AppServices{player.get(), nullptr}, hub);

    // Empties the channel and returns the method names in order of arrival. Each call therefore
    // covers only what came since the last one, which the later checks rely on.
    auto methods = [&rx = rx] {
        std::vector<std::string> out;
        for (;;) {
            auto [status, line] = rx.try_recv();
            if (!line) return out;
            out.push_back(Json::parse(**line)["method"].get<std::string>());
        }
    };
    ASSERT_TRUE(play_both());
    // Lets events that are still on their way arrive now, so they don't spill into the next check.
    spin(std::chrono::milliseconds(50));
    auto started = methods();
    // Starting may send several events of a kind, so only the presence of each kind is checked.
    for (const char* kind : {"event.track", "event.playback", "event.queue"})
        EXPECT_NE(std::find(started.begin(), started.end(), kind), started.end()) << kind;

    call(M::TransportSetVolume, {{"volume", player->transport_snapshot().volume}});
    spin(std::chrono::milliseconds(50));
    EXPECT_TRUE(methods().empty());  // the same volume changes nothing

    player->toggle_pause();
    ASSERT_TRUE(wait_until([&] { return !player->is_playing(); }));
    spin(std::chrono::milliseconds(50));
    // A pause must send exactly one event: the track and the queue haven't changed.
    EXPECT_EQ(methods(), (std::vector<std::string>{"event.playback"}));
}

}  // namespace
}  // namespace zyv::control

namespace zyv::control {
namespace {

// The handler answers this command without a player; the thumbnail service alone decides between
// counters and refusal.
TEST(ThumbsCommand, AnswersTheSixCountersInOrderOrSaysTheServiceIsNotRunning) {
    services::testing::app();
    services::testing::TempDir dir;
    AppCommands without{AppServices{}};
    auto refused = without.call(M::DebugThumbs, nullptr);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message, "the thumbnail service is not running");

    services::ThumbsDeps deps;
    deps.db = std::make_shared<library::ThumbCache>(*library::open_thumbs_db(dir / "thumbs.db"));
    // The background work is dropped, so a thumbnail that was started stays pending for the rest
    // of the test.
    deps.run_background = [](std::function<void()>) {};  // nothing lands
    services::Thumbs thumbs({}, std::move(deps));
    (void)thumbs.thumbnail("a");
    (void)thumbs.thumbnail("a");
    AppCommands with{AppServices{nullptr, nullptr, &thumbs}};
    auto answer = with.call(M::DebugThumbs, nullptr);
    ASSERT_TRUE(answer);
    // The first request for "a" is started and stays pending. The second finds it pending and is
    // refused, which gives 2 requests, 1 start and 1 refusal. Comparing the dumped text checks the
    // order of the keys too.
    EXPECT_EQ(answer->dump(),
              R"({"requests":2,"starts":1,"lands":0,"refused":1,"pending":1,"entries":0})");
}

}  // namespace
}  // namespace zyv::control
