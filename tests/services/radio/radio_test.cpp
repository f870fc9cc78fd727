// The station service on a scripted player: facts written once per station
// into the empty fields of its row (off the UI thread), the favicon address,
// the icon download and store against a server on 127.0.0.1, and one
// `LiveTitleChanged` per new in-band title.

#include <QSignalSpy>

#include "library/stations/stations.h"
#include "library/store/library_db.h"
#include "playback/streams/http_server.h"
#include "services/radio/radio.h"
#include "services/thumbs/thumbs_rig.h"

namespace zyv::services::testing {
namespace {

using playback::testing::HttpConn;
using playback::testing::HttpRequest;
using playback::testing::HttpServer;

// Serves as the key of the station's row and of its thumbnail. The player is scripted, so nothing
// has to answer at this address.
constexpr const char* kStation = "http://radio.example:8000/live";

// Hands back whatever the test put in its fields and announces nothing itself: after a change the
// test has to call on_player_changed().
struct ScriptedPlayer final : RadioPlayer {
    std::optional<ItemKey> entry;
    std::optional<std::uint64_t> revision;
    AudibleTags tags;
    std::optional<ItemKey> audible() const override { return entry; }
    std::optional<std::uint64_t> tags_revision() const override { return revision; }
    AudibleTags audible_tags() const override { return tags; }
};

ItemKey station_key(const std::string& url = kStation) {
    return ItemKey{url, "radio", 0};
}

// The default url yields a favicon address. Facts with empty genre, type and bitrate therefore
// still lead to an icon job, which several tests rely on.
playback::HeaderTags facts(std::string genre, std::string type, std::uint32_t bitrate,
                           std::string url = "http://home.example/about") {
    playback::HeaderTags t;
    t.name = "Night Owl";
    t.genre = std::move(genre);
    t.content_type = std::move(type);
    t.bitrate = bitrate;
    t.url = std::move(url);
    return t;
}

struct RadioRig {
    ThumbsRig thumbs_rig;
    std::shared_ptr<ScriptedPlayer> player = std::make_shared<ScriptedPlayer>();
    HeldJobs background;
    int refreshes = 0;
    std::vector<std::pair<std::string, std::string>> icon_fetches;  // icon, key
    bool icon_result = true;
    std::unique_ptr<Radio> radio;

    explicit RadioRig(std::vector<library::StationEntry> stations = {{kStation, "Night Owl", ""}}) {
        auto conn = library::open_library_connection(db());
        // EXPECT, not ASSERT: the ASSERT macros return from the function, which a constructor does
        // not allow.
        EXPECT_TRUE(conn);
        EXPECT_TRUE(library::migrate_library_db(*conn));
        EXPECT_TRUE(library::save_stations(*conn, stations));
        RadioDeps deps;
        deps.library_db = [this] { return db(); };
        deps.request_refresh = [this] { ++refreshes; };
        deps.run_background = [this](std::function<void()> job) {
            background.jobs.push_back(std::move(job));
        };
        // Notes the request first, so that a failing fetch is counted as well, then stores a small
        // picture under the key while holding the store's lock. With icon_result false it stores
        // nothing and reports failure.
        deps.fetch_icon = [this](const std::string& icon, const std::string& key,
                                 const ThumbDb& db) {
            icon_fetches.emplace_back(icon, key);
            if (!icon_result) return false;
            std::lock_guard guard(db->lock);
            return library::store_keyed_thumb(db->conn, jpeg(0x224466, 48), key).has_value();
        };
        radio = std::make_unique<Radio>(player, thumbs_rig.thumbs.get(), std::move(deps));
    }
    std::filesystem::path db() const { return thumbs_rig.dir / "library.db"; }
    // Gives the row as genre|codec|bitrate. A station with no facts yet reads "||0", and an
    // address without a row reads "none".
    std::string row(const std::string& url = kStation) {
        auto conn = library::open_library_connection(db());
        auto rows = library::station_rows(*conn);
        for (const auto& r : *rows)
            if (r.path == url) return r.genre + "|" + r.codec + "|" + std::to_string(r.bitrate);
        return "none";
    }
    // Sets entry, revision and tags together before the one notification, so the service never
    // sees a half-changed player. Tests that need a repeated or unchanged revision pass the number
    // themselves.
    void play(ItemKey key, std::uint64_t revision, std::optional<playback::HeaderTags> f,
              std::optional<LiveTags> live = std::nullopt) {
        player->entry = std::move(key);
        player->revision = revision;
        player->tags = {std::move(f), std::move(live)};
        radio->on_player_changed();
    }
};

TEST(RadioStationPass, FillsEmptyFieldsOnceAndAsksForARefresh) {
    RadioRig rig;
    rig.play(station_key(), 1, facts("  Jazz \t", "audio/mpeg", 128));
    EXPECT_EQ(rig.row(), "||0");  // nothing written on the UI thread
    rig.background.run_all();
    // The genre lost its surrounding white space, and audio/mpeg became the codec mp3.
    EXPECT_EQ(rig.row(), "Jazz|mp3|128");
    EXPECT_EQ(rig.refreshes, 1);
    EXPECT_TRUE(rig.radio->recorded(kStation));

    // A later pass in the same run, with other facts, writes nothing.
    rig.play(station_key(), 2, facts("Blues", "audio/aac", 64));
    EXPECT_TRUE(rig.background.jobs.empty());
    EXPECT_EQ(rig.row(), "Jazz|mp3|128");
    EXPECT_EQ(rig.icon_fetches.size(), 1u);
}

TEST(RadioStationPass, AKnownGenreStaysWhileAnEmptyCodecFills) {
    RadioRig rig;
    {
        auto conn = library::open_library_connection(rig.db());
        // The row starts with a genre only. "Pop" must not replace "Rock", audio/ogg fills the
        // empty codec, and a bitrate of 0 adds nothing. The one field written is enough for a
        // refresh.
        ASSERT_TRUE(library::fill_station_facts(*conn, kStation, {"Rock", "", 0}));
    }
    rig.play(station_key(), 1, facts("Pop", "audio/ogg", 0));
    rig.background.run_all();
    EXPECT_EQ(rig.row(), "Rock|ogg|0");
    EXPECT_EQ(rig.refreshes, 1);
}

TEST(RadioStationPass, SilentFactsOpenNoConnectionButTheIconIsFetched) {
    RadioRig rig;
    // Blank genre, unrecognised type and zero bitrate leave nothing to write, so no database job
    // is queued. The home page address still gives an icon.
    rig.play(station_key(), 1,
             facts("   ", "application/x-unknown", 0, " HTTPS://Home.Example./x?y "));
    ASSERT_EQ(rig.background.jobs.size(), 1u);  // the icon job alone
    rig.background.run_all();
    EXPECT_EQ(rig.refreshes, 0);
    ASSERT_EQ(rig.icon_fetches.size(), 1u);
    // The scheme is put in lower case and the dot after the host is dropped, while the host keeps
    // its capitals.
    EXPECT_EQ(rig.icon_fetches[0].first, "https://Home.Example/favicon.ico");
    EXPECT_EQ(rig.icon_fetches[0].second, kStation);
}

TEST(RadioStationPass, AStoredIconIsKeptAndNoRequestIsSent) {
    RadioRig rig;
    {
        // The scope gives up the lock once the picture is in, before the held jobs run against the
        // same store.
        auto db = *rig.thumbs_rig.thumbs->thumb_db();
        std::lock_guard guard(db->lock);
        ASSERT_TRUE(library::store_keyed_thumb(db->conn, jpeg(0x884422), kStation));
    }
    // The default home page would give an icon address, so only the picture already stored holds
    // the request back.
    rig.play(station_key(), 1, facts("", "", 0));
    rig.background.run_all();
    EXPECT_TRUE(rig.icon_fetches.empty());
}

TEST(RadioStationPass, AStoredIconMakesTheThumbnailStaleAndNotifies) {
    RadioRig rig;
    // The station's entry is known (without art) before its icon lands.
    EXPECT_EQ(rig.thumbs_rig.state(kStation), ThumbLookup::State::Loading);
    // Running the held lookup settles the entry as Missing. Without that there would be no
    // finished answer for the icon to make stale.
    rig.thumbs_rig.held.run_all();
    EXPECT_EQ(rig.thumbs_rig.state(kStation), ThumbLookup::State::Missing);
    QSignalSpy changed(rig.thumbs_rig.thumbs.get(), &Thumbs::changed);
    rig.play(station_key(), 1, facts("", "", 0));
    rig.background.run_all();
    EXPECT_EQ(changed.count(), 1);
    // The stale entry still answers Missing, but this call also queues a new lookup. The job is
    // left held, so the picture itself is not seen here.
    EXPECT_EQ(rig.thumbs_rig.state(kStation), ThumbLookup::State::Missing);
    EXPECT_EQ(rig.thumbs_rig.held.jobs.size(), 1u);  // looked up anew

    // A failed store leaves the entry alone.
    RadioRig failing;
    failing.icon_result = false;
    EXPECT_EQ(failing.thumbs_rig.state(kStation), ThumbLookup::State::Loading);
    failing.thumbs_rig.held.run_all();
    // The spy is attached after the first lookup has finished, so only a notification caused by
    // the icon job could be counted.
    QSignalSpy quiet(failing.thumbs_rig.thumbs.get(), &Thumbs::changed);
    failing.play(station_key(), 1, facts("", "", 0));
    failing.background.run_all();
    EXPECT_EQ(quiet.count(), 0);
}

TEST(RadioStationPass, AFailedWriteIsNotRetriedInTheSameRun) {
    RadioRig rig;
    // A directory in place of the file makes every attempt to open the database fail.
    std::filesystem::remove(rig.db());
    std::filesystem::create_directory(rig.db());  // no database can be opened here
    rig.play(station_key(), 1, facts("Jazz", "audio/mpeg", 128));
    rig.background.run_all();
    EXPECT_EQ(rig.refreshes, 0);
    rig.play(station_key(), 2, facts("Jazz", "audio/mpeg", 128));
    // The station counts as handled although its write failed: the same facts under a new revision
    // queue neither a write nor an icon job.
    EXPECT_TRUE(rig.background.jobs.empty());
}

TEST(RadioStationPass, LocalFilesAndStationsWithoutFactsNeverReachIt) {
    RadioRig rig;
    // Facts alone are not enough: the key's source is "local", so the entry is not taken for a
    // station.
    rig.play(ItemKey{"/music/a.flac", "local", 0}, 1, facts("Jazz", "audio/flac", 900));
    rig.play(station_key("http://other.example/s"), 2, std::nullopt);
    EXPECT_TRUE(rig.background.jobs.empty());
    EXPECT_FALSE(rig.radio->recorded("/music/a.flac"));
    ASSERT_TRUE(rig.radio->station());
    // A station that sent no facts gets no pass but is still the current station.
    EXPECT_EQ(rig.radio->station()->path, "http://other.example/s");
}

TEST(RadioLiveTitle, OneEventPerNewTitleOnTheSameEntry) {
    RadioRig rig;
    QSignalSpy titles(rig.radio.get(), &Radio::LiveTitleChanged);
    QSignalSpy changed(rig.radio.get(), &Radio::changed);
    // A title that arrives with a new entry is only the starting point for later comparisons. The
    // next call keeps the entry and changes "Home" to "Away", which is the first event.
    rig.play(station_key(), 1, facts("", "", 0), LiveTags{"Ada Falls", "Home"});
    EXPECT_EQ(titles.count(), 0);  // seen together with a new entry
    rig.play(station_key(), 2, facts("", "", 0), LiveTags{"Ada Falls", "Away"});
    ASSERT_EQ(titles.count(), 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(titles[0][1].value<std::string>(), "Ada Falls");
    EXPECT_EQ(titles[0][2].value<std::string>(), "Away");
    // A new revision with the same artist and title is no event.
    rig.play(station_key(), 3, facts("", "", 0), LiveTags{"Ada Falls", "Away"});
    rig.play(station_key(), 4, facts("", "", 0), std::nullopt);  // no tags: the title stays
    rig.play(station_key(), 4, facts("", "", 0), LiveTags{"Other", "Song"});  // unchanged revision
    EXPECT_EQ(titles.count(), 1);
    ASSERT_TRUE(rig.radio->live());
    // Neither the missing tags nor the tags under the repeated revision 4 replaced the title.
    EXPECT_EQ(rig.radio->live()->second, "Away");
    rig.play(station_key(), 5, facts("", "", 0), LiveTags{"Ada Falls", "away"});  // byte for byte
    EXPECT_EQ(titles.count(), 2);
    EXPECT_EQ(changed.count(), 2);

    // Another station starts over: its first title is again taken without an event.
    rig.play(station_key("http://other.example/s"), 6, facts("", "", 0), LiveTags{"B", "C"});
    EXPECT_EQ(titles.count(), 2);
}

TEST(RadioLiveTitle, StoppingClearsAndNotifiesOnce) {
    RadioRig rig;
    QSignalSpy changed(rig.radio.get(), &Radio::changed);
    rig.play(station_key(), 1, facts("", "", 0), LiveTags{"A", "B"});
    // Only the entry is cleared. The revision and the tags stay set in the player, so the service
    // has to go by the missing entry.
    rig.player->entry.reset();
    rig.radio->on_player_changed();
    // The second call finds nothing left to clear and stays silent. The spy was there before play,
    // so the count also shows that starting an entry does not emit changed.
    rig.radio->on_player_changed();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(rig.radio->station());
    EXPECT_FALSE(rig.radio->live());
}

TEST(StationIconUrl, OnlyHttpHostsGiveAFavicon) {
    // A dot after the host is dropped when no port follows and kept before a port. A query may
    // follow the host without a slash. User names, hosts made only of dots, empty hosts and
    // schemes other than http and https give no address.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"HTTP://Radio.Example./listen?x=1#y", "http://Radio.Example/favicon.ico"},
        {"  https://radio.example:8443/a  ", "https://radio.example:8443/favicon.ico"},
        {"http://radio.example.:8000/", "http://radio.example.:8000/favicon.ico"},
        {"http://radio.example?q", "http://radio.example/favicon.ico"},
        {"ftp://radio.example/", std::nullopt},
        {"radio.example/index.html", std::nullopt},
        {"http://user@radio.example/", std::nullopt},
        {"http://.../", std::nullopt},
        {"http:///path", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [address, want] : cases) EXPECT_EQ(station_icon_url(address), want) << address;
}

// One scripted reply and whether its icon should be kept. The size is that of the body sent, which
// may differ from the picture's own length.
struct IconAnswer {
    int status;
    std::string type;
    std::size_t size;
    bool stored;
};

TEST(StationIconDownload, OnlyImagesOfOneByteTo512KiBAreKept) {
    const auto picture = jpeg(0x335577, 40);
    // A body of exactly kStationIconCap bytes passes, and one byte more does not. The type is
    // compared with its case, so "Image/jpeg" is refused. The image/x-icon case sends JPEG bytes
    // and is still stored: the type has to be an accepted one but need not match the bytes.
    const std::vector<IconAnswer> cases = {
        {200, "image/jpeg", picture.size(), true},
        {200, "image/x-icon", kStationIconCap, true},
        {200, "image/jpeg", kStationIconCap + 1, false},
        {200, "text/html", picture.size(), false},
        {200, "Image/jpeg", picture.size(), false},
        {404, "image/jpeg", picture.size(), false},
        {200, "image/jpeg", 0, false},
    };
    for (const auto& c : cases) {
        HttpServer server([&](const HttpRequest&, HttpConn& conn) {
            std::string body(picture.begin(), picture.end());
            // For size 0 the same call cuts the body down to nothing.
            body.resize(c.size, '\0');  // trailing bytes after the picture's end
            conn.write("HTTP/1.1 " + std::to_string(c.status) + " X\r\nContent-Type: " + c.type +
                       "\r\nContent-Length: " + std::to_string(body.size()) +
                       "\r\nConnection: close\r\n\r\n" + body);
        });
        const auto got = download_station_icon(server.url("/favicon.ico"));
        EXPECT_EQ(got.has_value(), c.stored) << c.status << " " << c.type << " " << c.size;
        if (got) {
            EXPECT_EQ(got->size(), c.size);
        }

        // Each case gets its own store. All of them use the key kStation, so a picture kept by an
        // earlier case would make a refused one look stored.
        TempDir dir;
        auto db = open_temp_thumbs(dir);
        ASSERT_TRUE(db);
        // This downloads the icon again, so both the bare download and the path that stores it are
        // checked against the same reply.
        EXPECT_EQ(fetch_station_icon(server.url("/favicon.ico"), kStation, *db), c.stored);
        EXPECT_EQ(library::thumb_get_or_make(*db, kStation).has_value(), c.stored);
    }
}

TEST(StationIconDownload, BytesThatAreNoPictureAreNotStored) {
    HttpServer server([](const HttpRequest&, HttpConn& conn) {
        // Type and length are both acceptable here, so the refusal has to come from the bytes not
        // being a picture.
        conn.write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 5\r\n\r\nhello");
    });
    TempDir dir;
    auto db = open_temp_thumbs(dir);
    ASSERT_TRUE(db);
    EXPECT_FALSE(fetch_station_icon(server.url("/favicon.ico"), kStation, *db));
    EXPECT_FALSE(library::thumb_get_or_make(*db, kStation));
}

}  // namespace
}  // namespace zyv::services::testing
