// A station played through the player from a small server on 127.0.0.1: its
// in-band titles reach observers and the now-playing record, time-shift seeks
// stay inside the tape, a long enough station play becomes one listen, and
// the capture service as the workspace builds it saves whole songs tagged.

#include <QObject>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <fstream>
#include <map>
#include <sstream>

#include "core/settings/paths.h"
#include "core/store/settings_store.h"
#include "library/stations/stations.h"
#include "library/store/library_db.h"
#include "library/store/track_queries.h"
#include "library/tags/read_track.h"
#include "net/providers/switches.h"
#include "playback/streams/http_server.h"
#include "playback/streams/station.h"
#include "services/player/history.h"
#include "services/player/player_rig.h"
#include "services/player/player_services.h"
#include "services/player/scrobbler_rig.h"

namespace zyv::services::testing {
namespace {

using playback::testing::HttpConn;
using playback::testing::HttpRequest;
using playback::testing::HttpServer;

// One in-band block is 8192 bytes, 0.512 s of 128 kbit/s audio.
constexpr std::size_t kMetaint = 8192;
// The first 50 s arrive at once, the rest in real time, so the tape holds a
// wide window and the live edge moves on as a station's does.
constexpr std::size_t kBurstBlocks = 98;

std::string title_after(std::size_t block) {
    if (block < 10) return "Artist - Song";
    if (block < 76) return "Other - Tune";
    return "Third - Piece";
}

/// 120 s of 128 kbit/s MP3 frames without tags, made once for the suite.
const std::string& station_audio() {
    static const std::string bytes = [] {
        TempDir dir;
        const auto path = (dir / "station.mp3").string();
        if (!run_tool({"ffmpeg", "-v", "quiet", "-f", "lavfi", "-i", "sine=frequency=440:duration=120", "-ac", "2",
                       "-ar", "44100", "-c:a", "libmp3lame", "-b:a", "128k", "-write_xing", "0", "-id3v2_version",
                       "0", "-y", path}))
            return std::string();
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }();
    return bytes;
}

/// Serves the MP3 as a station with a title after every block.
struct Station {
    std::unique_ptr<HttpServer> server;
    Station() {
        server = std::make_unique<HttpServer>([](const HttpRequest&, HttpConn& conn) {
            const std::string& mp3 = station_audio();
            if (!conn.write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Type: audio/mpeg\r\n"
                            "icy-name: Test FM\r\nicy-url: https://test.fm/\r\nicy-br: 128\r\nicy-metaint: 8192\r\n\r\n"))
                return;
            for (std::size_t block = 0; (block + 1) * kMetaint <= mp3.size(); ++block) {
                if (!conn.write(std::string_view(mp3).substr(block * kMetaint, kMetaint))) return;
                const std::string text = "StreamTitle='" + title_after(block) + "';";
                std::string meta(((text.size() + 15) / 16) * 16, '\0');
                meta.replace(0, text.size(), text);
                if (!conn.write(std::string(1, char(meta.size() / 16)) + meta)) return;
                const auto pause = block < kBurstBlocks ? 20ms : 512ms;
                for (auto waited = 0ms; waited < pause && !conn.stopping(); waited += 10ms)
                    std::this_thread::sleep_for(10ms);
            }
        });
    }
    ItemKey item() const { return ItemKey{server->url("/live"), "radio", 0}; }
};

/// The catalogue's record of a station: its library row when there is one,
/// titled with the station's name.
class StationCatalog final : public PlayerCatalog {
public:
    explicit StationCatalog(std::filesystem::path db) : db_(std::move(db)) {}
    base::Result<std::vector<ItemKey>> resolve_queue_items(const std::vector<TrackId>&) override { return {}; }
    std::vector<TrackId> projection_tracks() override { return {}; }
    std::optional<PlayerTrack> catalog_read_track(const ItemKey& item) override {
        std::optional<TrackId> id;
        if (auto conn = library::open_library_connection(db_))
            if (auto found = library::track_id_by_path(*conn, item.source, item.path); found) id = *found;
        return PlayerTrack{id, "Test FM", "", "", "Electronic"};
    }

private:
    std::filesystem::path db_;
};

using Tags = std::pair<std::string, std::string>;

class PlayerStation : public ::testing::Test {
protected:
    void SetUp() override {
        app();
        std::filesystem::remove(core::session_path());
        // Nothing refills the queue from the library behind the test's back.
        core::update_settings([](core::Settings& s) { s.session.continuation = core::ContinuationMode::off; });
        ASSERT_FALSE(station_audio().empty()) << "ffmpeg could not make the station's audio";
        db = dir / "library.db";
        auto conn = library::open_library_connection(db);
        ASSERT_TRUE(conn);
        ASSERT_TRUE(library::migrate_library_db(*conn));
    }

    std::unique_ptr<Player> make_player() {
        PlayerEnv env;
        env.open_output = devices.opener();
        env.library_db = db;
        env.catalog = std::make_shared<StationCatalog>(db);
        env.station_opener = playback::streams::station_opener();
        return std::make_unique<Player>(std::move(env));
    }

    static std::optional<LiveTiming> timing(Player& p) {
        auto np = p.now_playing();
        return np ? np->live_timing : std::nullopt;
    }
    /// For failure messages: -1 when there is no live timing.
    static double behind(Player& p) {
        auto t = timing(p);
        return t ? t->behind_secs : -1.0;
    }

    TempDir dir;
    std::filesystem::path db;
    MemoryDevices devices;
    Station station;
};

TEST_F(PlayerStation, InBandTitlesReachObserversAndTheNowPlayingRecord) {
    auto p = make_player();
    // Per title heard, in order: whether observers saw it marked as changed.
    std::vector<Tags> order;
    std::map<Tags, std::pair<bool, bool>> marked;  // (seen unchanged, seen changed)
    QObject::connect(p.get(), &Player::changed, [&] {
        auto np = p->now_playing();
        auto tags = p->now_playing_live_tags();
        if (!np || !tags) return;
        if (order.empty() || order.back() != *tags) order.push_back(*tags);
        (np->title_changed ? marked[*tags].second : marked[*tags].first) = true;
    });
    p->play_items({station.item()}, 0);
    // The engine publishes its live timing on its own beat, so the first
    // title can be heard a moment before the timing is there.
    ASSERT_TRUE(wait_until(
        [&] { return p->now_playing_live_tags() == Tags{"Artist", "Song"} && timing(*p); }));

    auto np = p->now_playing();
    ASSERT_TRUE(np);
    EXPECT_TRUE(np->live);
    EXPECT_EQ(np->source_kind, SourceKind::radio);
    EXPECT_FALSE(np->title_changed);
    ASSERT_TRUE(np->live_timing);
    EXPECT_EQ(np->live_timing->behind_secs, 0.0);  // playing from the start of the tape is not time-shifted
    auto track = p->now_playing_track();
    ASSERT_TRUE(track);
    EXPECT_EQ(track->title, "Song");
    EXPECT_EQ(track->artist, "Artist");
    EXPECT_EQ(track->album, "Test FM");  // the station's own title moves aside
    EXPECT_EQ(track->genre, "Electronic");
    // The station's name and homepage come from its headers, the rest from the title.
    EXPECT_EQ(p->stream_tags(), (AudibleStreamTags{"Artist", "Song", "Test FM", "https://test.fm/"}));

    ASSERT_TRUE(wait_until([&] { return p->now_playing_live_tags() == Tags{"Third", "Piece"}; }, 30000ms));
    spin(100ms);
    EXPECT_EQ(order, (std::vector<Tags>{{"Artist", "Song"}, {"Other", "Tune"}, {"Third", "Piece"}}));
    EXPECT_FALSE(marked[Tags("Artist", "Song")].second);
    EXPECT_TRUE(marked[Tags("Other", "Tune")].second);
    EXPECT_TRUE(marked[Tags("Third", "Piece")].second);
    np = p->now_playing();
    ASSERT_TRUE(np);
    EXPECT_TRUE(np->title_changed);
    // Once the audible point passes the third title's mark, its time counts from there.
    EXPECT_TRUE(wait_until([&] {
        auto now = p->now_playing();
        auto elapsed = p->live_title_elapsed();
        return now && elapsed && *elapsed < now->position - 30.0;
    }));
    // The first title is where the connection began; the later ones are marks on the tape.
    std::vector<std::string> history;
    for (const auto& mark : p->live_title_history()) history.push_back(mark.artist + " - " + mark.title);
    EXPECT_EQ(history, (std::vector<std::string>{"Other - Tune", "Third - Piece"}));
    EXPECT_EQ(p->now_playing_track()->album, "Test FM");
}

TEST_F(PlayerStation, TimeShiftSeeksStayInsideTheTape) {
    auto p = make_player();
    p->play_items({station.item()}, 0);
    // The burst is on the tape and the player is well into it.
    ASSERT_TRUE(wait_until([&] {
        auto t = timing(*p);
        return t && t->window_secs > 45.0 && p->now_playing()->position > 2.0;
    }));
    p->toggle_pause();
    ASSERT_TRUE(wait_until([&] { return !p->is_playing(); }));
    const double window = timing(*p)->window_secs;

    auto behind_near = [&](double want) {
        return wait_until([&] {
            auto t = timing(*p);
            return t && std::abs(t->behind_secs - want) < 1.5;
        });
    };
    p->seek_live(20.0);
    ASSERT_TRUE(behind_near(20.0)) << behind(*p);
    p->seek_by(8.0);
    ASSERT_TRUE(behind_near(12.0)) << behind(*p);
    spin(300ms);

    // Less than 2 s is no move at all: while paused the audible point stays put.
    const auto before = timing(*p);
    ASSERT_TRUE(before && before->title_elapsed);
    p->seek_by(1.0);
    spin(500ms);
    const auto after = timing(*p);
    ASSERT_TRUE(after && after->title_elapsed);
    EXPECT_NEAR(*after->title_elapsed, *before->title_elapsed, 0.05);
    EXPECT_GT(after->behind_secs, before->behind_secs - 0.5);

    // Far back stops at the back of the tape, where the first title is heard again.
    p->seek_by(-500.0);
    ASSERT_TRUE(wait_until([&] {
        auto t = timing(*p);
        return t && t->behind_secs > window - 2.0;
    })) << behind(*p);
    const auto back = timing(*p);
    EXPECT_LE(back->behind_secs, back->window_secs + 0.5);
    ASSERT_TRUE(wait_until([&] { return p->now_playing_live_tags() == Tags{"Artist", "Song"}; }));

    // Negative distances are the live edge.
    p->seek_live(-5.0);
    ASSERT_TRUE(wait_until([&] {
        auto t = timing(*p);
        return t && t->behind_secs == 0.0;
    })) << behind(*p);
    ASSERT_TRUE(wait_until([&] { return p->now_playing_live_tags() == Tags{"Third", "Piece"}; }));

    p->seek_live(30.0);
    ASSERT_TRUE(behind_near(30.0)) << behind(*p);
    p->go_live();
    ASSERT_TRUE(wait_until([&] { return timing(*p) && timing(*p)->behind_secs == 0.0; }));
    // One connection served all of it: the tape answered every seek.
    EXPECT_EQ(station.server->requests(), 1);
}

TEST_F(PlayerStation, AStationPlayIsOneListenOnceANewTitleComesAfterThirtySeconds) {
    const ItemKey item = station.item();
    TrackId station_id = 0;
    {
        auto conn = library::open_library_connection(db);
        ASSERT_TRUE(conn);
        const library::StationEntry entry{item.path, "Test FM", "Electronic"};
        ASSERT_TRUE(library::save_stations(*conn, std::span(&entry, 1)));
        auto id = library::track_id_by_path(*conn, "radio", item.path);
        ASSERT_TRUE(id && *id);
        station_id = **id;
    }
    auto p = make_player();
    auto scrobbler = scrobbler_for(*p, std::make_shared<StationCatalog>(db), [] { return std::int64_t(1700000000); });
    // The radio's part until it exists: each new in-band title reaches the scrobbler.
    std::optional<Tags> announced;
    QObject::connect(p.get(), &Player::changed, [&] {
        auto tags = p->now_playing_live_tags();
        if (!tags || tags == announced) return;
        announced = tags;
        scrobbler->on_station_title(item, tags);
    });
    History history(db);
    std::vector<std::optional<Tags>> heard_at_listen;
    std::vector<TrackId> recorded;
    QObject::connect(scrobbler.get(), &Scrobbler::listen_counted, &history, &History::record_play);
    QObject::connect(scrobbler.get(), &Scrobbler::listen_counted,
                     [&] { heard_at_listen.push_back(p->now_playing_live_tags()); });
    QObject::connect(&history, &History::listen_recorded, [&](TrackId id, bool) { recorded.push_back(id); });

    p->play_items({item}, 0);
    // The second title comes after 5 s: too early to count.
    ASSERT_TRUE(wait_until([&] { return p->now_playing_live_tags() == Tags{"Other", "Tune"}; }));
    spin(300ms);
    EXPECT_TRUE(heard_at_listen.empty());
    ASSERT_TRUE(wait_until([&] { return recorded.size() == 1; }, 30000ms));
    EXPECT_EQ(heard_at_listen, (std::vector<std::optional<Tags>>{Tags{"Third", "Piece"}}));
    EXPECT_EQ(recorded, std::vector<TrackId>{station_id});
    // Titles after the listen belong to the same play.
    spin(500ms);
    EXPECT_EQ(recorded.size(), 1u);

    auto conn = library::open_library_connection(db);
    ASSERT_TRUE(conn);
    auto stmt = conn->prepare("SELECT track_id, played_at, path, source, album FROM listens");
    ASSERT_TRUE(stmt);
    ASSERT_TRUE(*stmt->step());
    EXPECT_EQ(*stmt->integer(0), station_id);
    EXPECT_EQ(*stmt->integer(1), 1700000000);
    EXPECT_EQ(std::string(stmt->text(2)), "radio|" + item.path);
    EXPECT_EQ(std::string(stmt->text(3)), "radio");
    EXPECT_EQ(std::string(stmt->text(4)), "Test FM");  // the stream's tags were laid over the station's record
    EXPECT_FALSE(*stmt->step());
}

TEST_F(PlayerStation, CapturedSongsAreSavedWithTheirTags) {
    // No cover search leaves the machine while the song is saved.
    const net::CoverSwitches covers = net::cover_switches();
    net::set_itunes_enabled(false);
    net::set_deezer_enabled(false);
    net::set_lastfm_art_enabled(false);
    const std::filesystem::path folder = dir / "captures";
    core::update_settings([&](core::Settings& s) {
        s.capture.enabled = true;
        s.capture.folder = folder;
        s.capture.pattern = "%station%/%artist% - %title%";
        s.capture.album = "%station% Live";
    });
    std::mutex mutex;
    std::vector<std::string> outcomes;
    base::set_log_sink([&](const base::LogRecord& r) {
        if (r.target != "zyv_services::capture") return;
        std::lock_guard lock(mutex);
        outcomes.emplace_back(r.text);
    });
    auto saved = [&] {
        std::lock_guard lock(mutex);
        return std::any_of(outcomes.begin(), outcomes.end(),
                           [](const std::string& t) { return t.starts_with("capture: saved "); });
    };
    {
        auto p = make_player();
        auto capture = new_capture_service(*p, nullptr);
        p->play_items({station.item()}, 0);
        // The first title was joined late; the second is whole once the third begins.
        const bool done = wait_until(saved, 30000ms);
        capture.reset();
        p.reset();
        base::set_log_sink({});
        ASSERT_TRUE(done);
    }
    net::set_itunes_enabled(covers.itunes);
    net::set_deezer_enabled(covers.deezer);
    net::set_lastfm_art_enabled(covers.lastfm_art);

    const auto path = folder / "Test FM" / "Other - Tune.mp3";
    EXPECT_NE(std::find(outcomes.begin(), outcomes.end(), "capture: saved " + path.string()),
              outcomes.end())
        << fmt::format("{}", fmt::join(outcomes, "\n"));
    for (const auto& text : outcomes) EXPECT_EQ(text.find("untagged"), std::string::npos) << text;
    auto tags = library::read_track_tags(path);
    ASSERT_TRUE(tags);
    EXPECT_EQ(tags->title, "Tune");
    EXPECT_EQ(tags->artist, "Other");
    EXPECT_EQ(tags->album, "Test FM Live");
    EXPECT_EQ(tags->comment, "Test FM (" + station.item().path + ")");
}

}  // namespace
}  // namespace zyv::services::testing
