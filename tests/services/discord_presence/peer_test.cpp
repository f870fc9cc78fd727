// The presence against a stand-in Discord client on a socket of the runtime
// folder: the framing and handshake, the peer and size checks, and a player
// on the memory output whose playing track becomes the recorded activity.

#include <gtest/gtest.h>

#include "core/temp_home.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <mutex>

#include "base/log.h"
#include "core/json/json.h"
#include "core/settings/paths.h"
#include "library/source_name.h"
#include "library/store/track_queries.h"
#include "playback/rt/realtime.h"
#include "services/catalogue/library.h"
#include "services/discord_presence/discord_presence.h"
#include "services/discord_presence/ipc_client.h"
#include "services/jobs/job_threads.h"
#include "services/player/player_rig.h"

namespace zyv::services {
namespace {

using namespace std::chrono_literals;
using namespace services::testing;
namespace dp = discord_presence;

// Runs the presence against a separate Python process that listens on a socket in a folder of the
// test's own and records what arrives as lines of JSON. RuntimeDir must come first, since it sets
// the environment by which the client finds that folder; FakeDiscord then starts the process and
// waits until it is ready. The DiscordIpc cases drive the client directly, while the
// PresenceWithPlayer cases play a tone and read the resulting commands back from the record. The
// same prefix serves to create the folder and to check it before removal.
constexpr char kPrefix[] = "/tmp/zyv-discord-test-";

// A runtime folder of the test's own, set as XDG_RUNTIME_DIR.
class RuntimeDir {
public:
    RuntimeDir() {
        // mkdtemp replaces the six X in place, so the pattern has to be a writable string.
        std::string pattern = std::string(kPrefix) + "XXXXXX";
        path_ = ::mkdtemp(pattern.data());
        ::chmod(path_.c_str(), 0755);  // the other-user server must reach it
        ::setenv("XDG_RUNTIME_DIR", path_.c_str(), 1);
        // A lookup by way of these variables ends in the test's folder as well, and not at the
        // socket of a Discord running on the same machine.
        for (const char* v : {"TMPDIR", "TMP", "TEMP"}) ::setenv(v, path_.c_str(), 1);
    }
    ~RuntimeDir() {
        // The removal is recursive, so it goes ahead only for a path that starts with the test's
        // own prefix.
        if (path_.string().rfind(kPrefix, 0) != 0) return;
        // With an error code remove_all reports failure without throwing, which a destructor must
        // not do.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class FakeDiscord {
public:
    FakeDiscord(const RuntimeDir& dir, const std::string& mode = "ok", int uid = -1)
        : record_(dir.path() / "record.jsonl") {
        const std::string script =
            std::string(ZYV_SOURCE_DIR) + "/tests/services/discord_presence/fake_discord.py";
        const std::string socket = (dir.path() / "discord-ipc-0").string();
        pid_ = ::fork();
        if (pid_ == 0) {
            std::vector<std::string> args = {"python3", script, socket, record_.string(), mode};
            if (uid >= 0) args.push_back(std::to_string(uid));
            // The pointers lead into the strings of args, so they are taken after the last
            // push_back; growing the vector later would leave them dangling. A failed exec ends in
            // _exit, which keeps the child from running the parent's exit handlers and the rest of
            // the tests.
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execvp("python3", argv.data());
            ::_exit(127);
        }
        const auto ready = record_.string() + ".ready";
        // At most 500 waits of 10 ms, about 5 s. Running out of time fails the test but does not
        // stop the constructor.
        for (int i = 0; i < 500 && !std::filesystem::exists(ready); ++i)
            std::this_thread::sleep_for(10ms);
        EXPECT_TRUE(std::filesystem::exists(ready)) << "fake Discord did not start";
    }
    ~FakeDiscord() {
        // The check matters because a pid of -1 would make kill address every process it may
        // signal.
        if (pid_ > 0) ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    std::vector<core::Json> frames() const {
        std::vector<core::Json> out;
        std::ifstream in(record_);
        // A line without its line feed is still being written.
        for (std::string line; std::getline(in, line) && !in.eof();)
            if (!line.empty()) out.push_back(core::Json::parse(line));
        return out;
    }
    // Opcode 1 marks commands, so the handshake (0) and the close (2) drop out. A clear is a
    // command too and counts towards the size, with a null activity.
    std::vector<core::Json> activities() const {
        std::vector<core::Json> out;
        for (const auto& f : frames())
            if (f["op"] == 1) out.push_back(f["payload"]);
        return out;
    }

private:
    std::filesystem::path record_;
    pid_t pid_ = -1;
};

// Log lines of the presence, kept for the test to look at.
struct LogLines {
    // The sink may be called from the presence's thread while the test reads, hence the lock on
    // both sides.
    LogLines() {
        base::set_log_sink([this](const base::LogRecord& r) {
            std::lock_guard lock(mutex);
            lines.emplace_back(r.text);
        });
    }
    // The sink holds a pointer to this object and is taken out here, before the mutex and the
    // lines are destroyed.
    ~LogLines() { base::set_log_sink({}); }
    // Looks for a part of a line in everything logged so far. Lines are not removed, so an earlier
    // match satisfies a later check too.
    bool has(const std::string& text) {
        std::lock_guard lock(mutex);
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    std::mutex mutex;
    std::vector<std::string> lines;
};

std::string dump(const std::vector<core::Json>& frames) {
    std::string out;
    for (const auto& f : frames) out += f.dump() + "\n";
    return out;
}

// Waits with the Qt event loop running, so signals and timers of the player and the presence are
// delivered in the meantime. It returns false when the limit passes first.
bool eventually(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
    return wait_until(done, limit);
}

TEST(DiscordIpc, FrameIsOpcodeLengthAndPayloadLittleEndian) {
    const std::string f = dp::encode_frame(1, "{}");
    ASSERT_EQ(f.size(), 10u);
    // Four bytes of opcode, four of length and two of payload make ten. memcmp is needed because
    // the header holds zero bytes, at which a string comparison would stop.
    EXPECT_EQ(std::memcmp(f.data(), "\x01\0\0\0\x02\0\0\0{}", 10), 0);
}

TEST(DiscordIpc, HandshakeActivityClearAndClose) {
    RuntimeDir dir;
    FakeDiscord discord(dir);
    dp::IpcClient client("1234567890123456789");
    ASSERT_TRUE(client.connect());
    ASSERT_TRUE(client.set_activity(core::Json{{"type", 2}}));
    ASSERT_TRUE(client.clear_activity());
    ASSERT_TRUE(client.close());
    // Four calls make four frames, in the order handshake, activity, clear and close. The record
    // is written by another process, so the test has to wait for it.
    ASSERT_TRUE(eventually([&] { return discord.frames().size() == 4; })) << dump(discord.frames());
    const auto f = discord.frames();
    EXPECT_EQ(f[0]["op"], 0);
    EXPECT_EQ(f[0]["payload"].dump(), R"({"v":1,"client_id":"1234567890123456789"})");
    EXPECT_EQ(f[1]["payload"]["cmd"], "SET_ACTIVITY");
    EXPECT_EQ(f[1]["payload"]["args"]["pid"], ::getpid());
    EXPECT_EQ(f[1]["payload"]["args"]["activity"]["type"], 2);
    const std::string nonce = f[1]["payload"]["nonce"];
    EXPECT_EQ(nonce.size(), 36u);
    // The nonce is a UUID in text form: 8 + 1 + 4 + 1 characters come before index 14, where the
    // version digit stands. Each command needs a new one, as the next line checks.
    EXPECT_EQ(nonce[14], '4');
    EXPECT_NE(f[2]["payload"]["nonce"], f[1]["payload"]["nonce"]);
    // A clear is the same command as an update, with null in place of the activity.
    EXPECT_TRUE(f[2]["payload"]["args"]["activity"].is_null());
    EXPECT_EQ(f[3]["op"], 2);
    EXPECT_EQ(f[3]["payload"].dump(), "{}");
}

TEST(DiscordIpc, RepliesThatAreNeverReadDoNotStallCommands) {
    RuntimeDir dir;
    FakeDiscord discord(dir, "reply-flood");
    dp::IpcClient client("1");
    ASSERT_TRUE(client.connect());
    // Each command brings 20 KiB of replies; unread, they would fill both
    // socket buffers within some twenty commands and the stand-in would stop
    // taking commands.
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE(client.set_activity(core::Json{{"n", i}})) << i;
        // Waiting after each command pins a stall to the command that caused it, and i shows up in
        // the message.
        ASSERT_TRUE(
            eventually([&] { return discord.activities().size() == std::size_t(i + 1); }, 5s))
            << i;
    }
}

TEST(DiscordIpc, AnOversizedReplyIsRefused) {
    RuntimeDir dir;
    FakeDiscord discord(dir, "huge");
    dp::IpcClient client("1");
    auto ok = client.connect();
    ASSERT_FALSE(ok);
    // The refusal names the limit of 1048576 bytes, and the client counts as not connected
    // afterwards.
    EXPECT_NE(ok.error().message.find("1048576"), std::string::npos) << ok.error().message;
    EXPECT_FALSE(client.connected());
}

TEST(DiscordIpc, NoSocketFails) {
    RuntimeDir dir;
    // The folder is empty, so there is no socket to connect to.
    dp::IpcClient client("1");
    EXPECT_FALSE(client.connect());
}

TEST(DiscordIpc, ASocketServedByAnotherUserIsNotDiscord) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to serve as another user";
    RuntimeDir dir;
    // A folder any user may write to, as the shared temporary folder is.
    ::chmod(dir.path().c_str(), 01777);
    FakeDiscord discord(dir, "ok", 65534);
    dp::IpcClient client("1");
    auto ok = client.connect();
    ASSERT_FALSE(ok);
    EXPECT_NE(ok.error().message.find("another user"), std::string::npos) << ok.error().message;
    // Time for a handshake that was sent all the same to reach the record. The peer's user has to
    // be checked before the first byte goes out.
    spin(200ms);
    EXPECT_TRUE(discord.frames().empty()) << "the handshake went to a stranger";
}

// Sets up a player on a memory output, a tone to play and an environment for the presence that
// reads the test's own settings, clock and cover search. A test changes settings or env first and
// then calls presence(); later changes to settings take effect with reload().
class PresenceWithPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        app();
        tone = make_tone(tones, "Harbour Lights.wav", 30);
        PlayerEnv penv;
        penv.open_output = devices.opener();
        player = std::make_unique<Player>(std::move(penv));
        // The lambda reads the member when it is called, so a test can change settings while the
        // presence lives.
        env.settings = [this] { return settings; };
        // By default the search finds nothing, which gives the app icon and keeps the tests off
        // the network.
        env.find_cover =
            [](const net::TrackQuery&) -> base::Result<std::vector<net::CoverCandidate>> {
            return std::vector<net::CoverCandidate>{};
        };
        // The skew moves the presence's clock ahead without waiting. It is atomic because the
        // clock may be read on a different thread from the one that sets it.
        env.clock = [this] { return dp::WallClock::now() + skew.load(); };
    }
    // The test holds the result as a local, so the presence is gone before the fixture destroys
    // the player it points to. Without a catalogue the card rests on what the player knows.
    std::unique_ptr<DiscordPresence> presence() {
        return std::make_unique<DiscordPresence>(player.get(), nullptr, nullptr, env);
    }

    // Members are destroyed in reverse order, so the log comes first to outlast the player, and
    // the player follows the devices that open its output.
    LogLines log;
    RuntimeDir dir;
    playback::testing::TempDir tones;
    std::string tone;
    MemoryDevices devices;
    std::unique_ptr<Player> player;
    core::DiscordSettings settings;
    std::atomic<std::chrono::seconds> skew{0s};
    dp::PresenceEnv env;
};

TEST(DiscordIpc, ASilentPeerEndsTheHandshakeInTime) {
    RuntimeDir dir;
    FakeDiscord discord(dir, "silent");
    dp::IpcClient client("1");
    const auto started = std::chrono::steady_clock::now();
    auto ok = client.connect();
    ASSERT_FALSE(ok);
    EXPECT_NE(ok.error().message.find("no reply"), std::string::npos) << ok.error().message;
    EXPECT_LT(std::chrono::steady_clock::now() - started, 8s);
}

TEST_F(PresenceWithPlayer, ThePlayingTrackBecomesTheActivity) {
    FakeDiscord discord(dir);
    settings.enabled = true;
    settings.status_line = core::DiscordStatusLine::second;
    auto p = presence();
    player->play_items({local(tone)}, 0);
    ASSERT_TRUE(eventually([&] { return discord.activities().size() >= 1; }));
    const auto a = discord.activities()[0]["args"]["activity"];
    // The tone has no tags, so the title comes from the file name and the artist is the
    // placeholder.
    EXPECT_EQ(a["details"], "Unknown Artist - Harbour Lights");
    EXPECT_FALSE(a.contains("state"));  // no album
    EXPECT_EQ(a["type"], 2);
    EXPECT_EQ(a["status_display_type"], 1);
    EXPECT_EQ(a["assets"]["large_image"], "app_icon");
    EXPECT_EQ(a["assets"]["small_image"], "play");
    const std::int64_t start = a["timestamps"]["start"];
    const std::int64_t end = a["timestamps"]["end"];
    // The distance between the two times is the length of the tone, 30 s. The start lies near now
    // because play has just begun at position 0; its margin is wide to allow for a slow start.
    EXPECT_NEAR(double(end - start), 30000.0, 50.0);
    EXPECT_NEAR(double(start), double(dp::epoch_ms(dp::WallClock::now())), 5000.0);
    EXPECT_EQ(a["buttons"].size(), 2u);
    EXPECT_TRUE(log.has("Discord IPC client connected successfully"));
    ASSERT_TRUE(eventually([&] {
        return log.has("Discord RPC status updated: 'Unknown Artist - Harbour Lights' / ''");
    }));

    // Steady play sends nothing more; a pause sends the paused card.
    spin(1500ms);
    // The count still being 1 shows that the advancing position alone does not bring a new card.
    EXPECT_EQ(discord.activities().size(), 1u);
    player->toggle_pause();
    ASSERT_TRUE(eventually([&] { return discord.activities().size() == 2; }));
    const auto paused = discord.activities()[1]["args"]["activity"];
    EXPECT_FALSE(paused.contains("timestamps"));
    EXPECT_EQ(paused["assets"]["small_text"], "Paused");

    // Turned off: the card is cleared once; idle notifications add nothing.
    settings.enabled = false;
    p->reload();
    // reload() logs both lines before it returns, so they are checked without waiting.
    EXPECT_TRUE(log.has("Discord RPC settings reloaded: enabled=false, lastfm_button=true, "
                        "youtube_button=true, status_line=Second, lines=\"%artist% - %title%\" / "
                        "\"%album%\", hover=\"%format%\""));
    EXPECT_TRUE(log.has("Discord RPC disabled; clearing presence"));
    ASSERT_TRUE(eventually([&] { return discord.activities().size() == 3; }));
    EXPECT_TRUE(discord.activities()[2]["args"]["activity"].is_null());
    // After the clear nothing is held, which is why turning on again sends the card although the
    // track has not changed. The player is still paused at that point.
    EXPECT_FALSE(p->last_sent());
    // Turned on again: the card goes out afresh at once.
    settings.enabled = true;
    p->reload();
    ASSERT_TRUE(eventually([&] { return discord.activities().size() == 4; }));
    // Stopped: one clear, and idle notifications add nothing.
    player->stop();
    ASSERT_TRUE(eventually([&] { return discord.activities().size() == 5; }));
    EXPECT_TRUE(discord.activities()[4]["args"]["activity"].is_null());
    EXPECT_TRUE(log.has("Discord RPC status cleared"));
    // With nothing playing and nothing held there is nothing to clear, so further calls send
    // nothing. The five commands so far are play, pause, clear, card again and clear.
    p->sync();
    p->sync();
    spin(300ms);
    EXPECT_EQ(discord.activities().size(), 5u);
    // Destroying the presence ends its loop and closes the connection with a frame of opcode 2.
    p.reset();
    ASSERT_TRUE(eventually([&] { return log.has("Discord IPC loop closed"); }));
    EXPECT_TRUE(eventually([&] { return discord.frames().back()["op"] == 2; }));
}

TEST_F(PresenceWithPlayer, ASeekSendsTheCardAgainWithItsNewStart) {
    FakeDiscord discord(dir);
    settings.enabled = true;
    auto p = presence();
    player->play_items({local(tone)}, 0);
    ASSERT_TRUE(eventually([&] { return discord.activities().size() == 1; }));
    spin(1000ms);
    // A second of steady play must not have sent anything, or the next count of 2 would not prove
    // that the seek did it.
    ASSERT_EQ(discord.activities().size(), 1u);
    player->seek_to(20.0);
    ASSERT_TRUE(eventually([&] { return discord.activities().size() == 2; }));
    // The new start lies the seek's 20 s before now, where the first lay at now.
    const std::int64_t start = discord.activities()[1]["args"]["activity"]["timestamps"]["start"];
    EXPECT_NEAR(double(start), double(dp::epoch_ms(dp::WallClock::now())) - 20000.0, 1500.0);
    // After the seek the new position is what progress is measured from, so steady play is quiet
    // again.
    spin(1000ms);
    EXPECT_EQ(discord.activities().size(), 2u);
}

TEST_F(PresenceWithPlayer, ACatalogueTrackShowsItsTagsAndFormat) {
    const auto folder = tones.path / "music";
    std::filesystem::create_directories(folder);
    const auto flac = (folder / "t.flac").string();
    ASSERT_TRUE(
        run_tool({"ffmpeg", "-v", "quiet", "-f", "lavfi", "-i", "sine=d=20", "-metadata",
                  "artist=A/B", "-metadata", "title=C D", "-metadata", "album=Low Tide", flac}));
    Library catalogue(CatalogueSetup{core::data_dir()});
    // The catalogue settles before the root is added, so the next wait is about the scan of the
    // new folder.
    ASSERT_TRUE(eventually([&] { return catalogue.idle(); }, 30s));
    catalogue.catalog_add_root(folder);
    ASSERT_TRUE(eventually(
        [&] {
            // Being idle is not enough, because it may hold before the scan has begun; the track
            // must be found as well.
            return catalogue.idle() && catalogue.catalog_track(library::TrackLocation{
                                           library::source_name("local"), flac, 0});
        },
        60s));
    FakeDiscord discord(dir);
    settings.enabled = true;
    settings.status_line = core::DiscordStatusLine::app;
    // Declared after the catalogue it points to, so it is destroyed first.
    DiscordPresence p(player.get(), &catalogue, nullptr, env);
    player->play_items({local(flac)}, 0);
    ASSERT_TRUE(eventually([&] { return discord.activities().size() == 1; }));
    const auto a = discord.activities()[0]["args"]["activity"];
    EXPECT_EQ(a["details"], "A/B - C D");
    EXPECT_EQ(a["state"], "Low Tide");
    EXPECT_EQ(a["assets"]["large_text"], "FLAC Lossless");
    EXPECT_EQ(a["status_display_type"], 0);
    // The slash in the artist is escaped and does not split the path of the link.
    EXPECT_EQ(a["buttons"][0]["url"], "https://www.last.fm/music/A%2FB/_/C+D");
    EXPECT_EQ(a["buttons"][1]["url"], "https://www.youtube.com/results?search_query=A%2FB+C+D");
    EXPECT_EQ(*p.preview_line("%format%"), "FLAC Lossless");
}

TEST_F(PresenceWithPlayer, OffFromTheStartNeverTouchesTheSocket) {
    FakeDiscord discord(dir);
    auto p = presence();
    player->play_items({local(tone)}, 0);
    ASSERT_TRUE(eventually([&] { return player->is_playing(); }));
    spin(500ms);
    EXPECT_TRUE(discord.frames().empty());
    EXPECT_FALSE(p->last_sent());
    settings.enabled = true;
    p->reload();
    ASSERT_TRUE(eventually([&] { return discord.activities().size() == 1; }));
}

TEST_F(PresenceWithPlayer, ConnectionAttemptsAreFiveSecondsApart) {
    settings.enabled = true;
    auto p = presence();
    player->play_items({local(tone)}, 0);
    ASSERT_TRUE(eventually([&] { return log.has("Failed to connect Discord IPC client"); }));
    // Counts lines that begin with the message, where has() would tell only that there is one. It
    // takes the log's own lock since the sink may add a line meanwhile.
    auto failures = [&] {
        std::lock_guard lock(log.mutex);
        return std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& l) {
            return l.rfind("Failed to connect Discord IPC client", 0) == 0;
        });
    };
    // Discord starts now; a new card within 5 s is dropped without a try.
    FakeDiscord discord(dir);
    player->toggle_pause();
    ASSERT_TRUE(eventually([&] { return !player->is_playing(); }));
    spin(300ms);
    EXPECT_EQ(failures(), 1);
    EXPECT_TRUE(discord.frames().empty());
    // Five seconds later by the clock, the next card connects.
    skew = 6s;
    // Resuming makes the next card; with the clock 6 s ahead the wait is over and the attempt
    // succeeds.
    player->toggle_pause();
    ASSERT_TRUE(eventually([&] { return discord.activities().size() == 1; }));
    EXPECT_EQ(failures(), 1);
}

TEST_F(PresenceWithPlayer, CoverArtFromTheBestCandidateElseTheIcon) {
    FakeDiscord discord(dir);
    settings.enabled = true;
    // Picks the search's outcome: 0 gives a matching candidate, 1 an error and 2 a candidate too
    // far from the track. It is atomic as the search may run on another thread.
    std::atomic<int> mode{0};
    env.find_cover =
        [&](const net::TrackQuery& q) -> base::Result<std::vector<net::CoverCandidate>> {
        EXPECT_EQ(q.title, "Harbour Lights");
        EXPECT_EQ(q.artist, "Unknown Artist");
        EXPECT_NEAR(q.duration.value_or(0), 30.0, 0.1);
        if (mode == 1) return base::fail("offline");
        net::CoverCandidate c;
        c.title = mode == 0 ? "Harbour Lights" : "Nothing Alike";
        c.artist = mode == 0 ? "Unknown Artist" : "Someone";
        c.image_url = "https://img.example/cover.jpg";
        c.provider = "deezer";
        return std::vector<net::CoverCandidate>{c};
    };
    auto p = presence();
    player->play_items({local(tone)}, 0);
    ASSERT_TRUE(eventually([&] { return discord.activities().size() == 1; }));
    EXPECT_EQ(discord.activities()[0]["args"]["activity"]["assets"]["large_image"],
              "https://img.example/cover.jpg");
    EXPECT_TRUE(log.has(
        "Resolved cover art for 'Harbour Lights' via deezer: https://img.example/cover.jpg"));
    const std::vector<std::pair<int, std::string>> fallbacks = {
        {1, "Artwork search error for 'Harbour Lights': offline"},
        {2, "No cover art candidate matched 'Harbour Lights' closely enough; using app icon"},
    };
    // Both failures must still give a card, with the app icon in place of the cover. The reload
    // makes the presence search again for the same track.
    for (const auto& [m, line] : fallbacks) {
        mode = m;
        p->reload();
        const std::size_t want = discord.activities().size() + 1;
        ASSERT_TRUE(eventually([&] { return discord.activities().size() == want; })) << line;
        EXPECT_EQ(discord.activities().back()["args"]["activity"]["assets"]["large_image"],
                  "app_icon");
        EXPECT_TRUE(log.has(line)) << line;
    }
}

TEST_F(PresenceWithPlayer, SixteenMessagesWaitBehindASlowSearchAndMoreAreDropped) {
    FakeDiscord discord(dir);
    settings.enabled = true;
    std::atomic<bool> release{false};
    std::atomic<int> searches{0};
    env.find_cover = [&](const net::TrackQuery&) -> base::Result<std::vector<net::CoverCandidate>> {
        // The first search blocks until released, which keeps the presence's thread busy while
        // messages pile up; later searches return at once.
        if (searches++ == 0)
            while (!release) std::this_thread::sleep_for(5ms);
        return std::vector<net::CoverCandidate>{};
    };
    auto p = presence();
    player->play_items({local(tone)}, 0);
    ASSERT_TRUE(eventually([&] { return searches.load() == 1; }));
    // Each reload with the presence on sends the card again.
    for (int i = 0; i < 20; ++i) p->reload();
    // One card is held in the search and 16 wait behind it, so 17 go out; of the 20 reloads the
    // last 4 find the queue full and are dropped.
    release = true;
    ASSERT_TRUE(eventually([&] { return discord.activities().size() >= 17; }));
    spin(500ms);
    // Checked again after a pause, since the wait above would also accept more than 17.
    EXPECT_EQ(discord.activities().size(), 17u);
}

// Whether the presence's thread ("discord-ipc") runs in this program.
bool presence_thread() {
    // Looks among this process's own threads by name, so it sees a thread left over from an
    // earlier test as well.
    return playback::find_task_by_name("/proc/self/task", "discord-ipc").has_value();
}

// The presence's owner may outlive the quit; its task must not, or it would
// wait on its inbox (or talk to the network) while the process tears down.
TEST_F(PresenceWithPlayer, TheQuitEndsTheTaskWhileThePresenceLivesOn) {
    // A thread left running before this point would make the next check pass for the wrong reason.
    ASSERT_FALSE(presence_thread());
    auto p = presence();
    ASSERT_TRUE(presence_thread());
    stop_and_join_jobs();
    // A joined thread can linger in /proc for a moment after the join.
    EXPECT_TRUE(eventually([] { return !presence_thread(); }));
    p->reload();  // a card told after the quit goes nowhere, and nothing waits on it
}

TEST_F(PresenceWithPlayer, PreviewRendersTheHeldTrackElseTheSample) {
    settings.enabled = true;
    auto p = presence();
    // Nothing is playing yet, so the pattern is filled from a built-in sample track.
    auto sample = p->preview_line("%format%");
    ASSERT_TRUE(sample);
    EXPECT_EQ(*sample, "FLAC Lossless");
    // The percent sign is not closed, so this is not a pattern and there is no line to show.
    EXPECT_FALSE(p->preview_line("%artist"));
    player->play_items({local(tone)}, 0);
    ASSERT_TRUE(eventually([&] { return p->last_sent().has_value(); }));
    EXPECT_EQ(*p->preview_line("%title%"), "Harbour Lights");
}

TEST_F(PresenceWithPlayer, ABrokenLineFallsBackToItsDefault) {
    FakeDiscord discord(dir);
    settings.enabled = true;
    settings.first_line = "%artist - x";
    auto p = presence();
    // The line is logged as soon as the presence has been built, before any track plays, so the
    // patterns are read at construction.
    EXPECT_TRUE(log.has("discord: \"%artist - x\" is not a pattern ("));
    player->play_items({local(tone)}, 0);
    ASSERT_TRUE(eventually([&] { return discord.activities().size() == 1; }));
    // The default for the first line is artist and title, so the card goes out as if the setting
    // had not been changed.
    EXPECT_EQ(discord.activities()[0]["args"]["activity"]["details"],
              "Unknown Artist - Harbour Lights");
}

}  // namespace
}  // namespace zyv::services
