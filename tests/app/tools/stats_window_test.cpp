// The statistics window's controller over a library.db with listens built
// here and a fixed clock: the figures of each range, the saved range, a bar
// opened as a day, the clear dialog, the play hand-overs, and stale answers;
// then the plays themselves, through a catalogue over files into the player.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "app/tools/stats/stats_window.h"
#include "core/store/settings_store.h"
#include "core/temp_home.h"
#include "i18n/locales.h"
#include "library/support/images.h"
#include "library/support/library_fixture.h"
#include "library/thumbs/thumb_store.h"
#include "panel_api/library_rig.h"
#include "services/catalogue/library.h"
#include "services/portraits/portraits.h"
#include "services/thumbs/thumbs.h"
#include "services/player/player_rig.h"
#include "services/plugin_hooks.h"
#include "services/unknown/unknown_plays.h"
#include "services/unknown_resolver/unknown_resolver.h"
#include "core/store/live_settings.h"
#include "playback/audio_fixtures.h"

namespace zyv::tools::stats {
namespace {

using services::testing::wait_until;
using K = StatsRange::Kind;

constexpr std::int64_t kNow = 1'773'144'000;  // 2026-03-10 12:00 UTC

class StatsWindowTest : public panel_api::testing::LibraryRig {
protected:
    void SetUp() override {
        LibraryRig::SetUp();
        i18n::select_locale(std::string("en-CA"));
    }
    std::int64_t track(const std::string& title, const std::string& artist) {
        return add({.path = "/m/" + title + ".flac", .title = title, .artist = artist,
                    .album = artist + " album", .extra = "genre = 'Jazz'"});
    }
    void listen(std::int64_t id, std::int64_t ago, const std::string& origin = "") {
        sql("INSERT INTO listens (track_id, played_at, title, artist, album, genre, origin) "
            "SELECT id, " + std::to_string(kNow - ago) + ", title, artist, album, genre, '" +
            origin + "' FROM tracks WHERE id = " + std::to_string(id));
    }
    // A listen under names of its own, as a station's play or a track since
    // gone from the library leaves.
    void listen_as(std::int64_t id, std::int64_t ago, const std::string& title,
                   const std::string& artist, const std::string& album = "",
                   const std::string& genre = "") {
        sql("INSERT INTO listens (track_id, played_at, title, artist, album, genre, origin) "
            "VALUES (" + std::to_string(id) + ", " + std::to_string(kNow - ago) + ", '" + title +
            "', '" + artist + "', '" + album + "', '" + genre + "', '')");
    }
    std::unique_ptr<StatsWindow> open(panel_api::PanelContext context = {}) {
        auto w = std::make_unique<StatsWindow>(std::move(context), db_path(),
                                               [] { return kNow; });
        w->set_players({[this](int kind, const std::string& name) {
                            named.emplace_back(kind, name);
                        },
                        [this](const std::vector<library::HistoryRow>& r, std::size_t i) {
                            played_rows = r.size();
                            played_at = i;
                        }});
        EXPECT_TRUE(wait_until([&] { return !w->refreshing(); }));
        return w;
    }

    std::vector<std::pair<int, std::string>> named;
    std::size_t played_rows = 0, played_at = 0;
};

TEST_F(StatsWindowTest, WithoutListensEverythingIsEmptyAndAllChartsThirtyDays) {
    auto w = open();
    EXPECT_EQ(w->figures().count_all, 0u);
    EXPECT_FALSE(w->chart_shown());
    EXPECT_EQ(w->empty_text(), "No listens yet");
    EXPECT_EQ(w->bars().size(), 31);
    EXPECT_EQ(w->figures().window.bucket_secs, kDay);
    EXPECT_FALSE(w->clear_enabled());
    w->openClear();
    EXPECT_FALSE(w->clear_open()) << "nothing to clear";
    EXPECT_EQ(w->top_tracks_empty(), "No listens yet");
    EXPECT_EQ(w->range_labels().size(), 4);
}

TEST_F(StatsWindowTest, TheFiguresOfARangeAndTheSavedRange) {
    const auto a = track("a", "Ann"), b = track("b", "Bob"), c = track("c", "Cy");
    for (std::int64_t ago : {std::int64_t(100), std::int64_t(3600), 2 * kDay, 20 * kDay, 200 * kDay})
        listen(a, ago);
    listen(b, 50);
    listen(b, 10 * kDay, "lastfm");
    listen(c, 5);
    auto w = open();
    const StatsFigures& f = w->figures();
    EXPECT_EQ(f.count_week, 5u);
    EXPECT_EQ(f.count_month, 7u);
    EXPECT_EQ(f.count_year, 8u);
    EXPECT_EQ(f.count_all, 8u);
    EXPECT_EQ(f.imported, 1u);
    ASSERT_EQ(f.top_tracks.size(), 2u) << "c was heard once";
    EXPECT_EQ(f.top_tracks[0].title, "a");
    ASSERT_EQ(w->recent().size(), 8);
    EXPECT_EQ(w->recent()[0].toMap()["title"].toString(), "c");
    EXPECT_EQ(w->recent()[0].toMap()["subtitle"].toString(), "Cy - Cy album");
    EXPECT_EQ(w->top_artists()[0].toMap()["title"].toString(), "Ann");
    EXPECT_NEAR(w->top_artists()[1].toMap()["share"].toDouble(), 0.4, 1e-6);
    EXPECT_EQ(w->top_genres().size(), 3) << "one genre and two empty boxes";
    EXPECT_TRUE(w->chart_shown());

    w->pickTile(0);  // This Week
    ASSERT_TRUE(wait_until([&] { return !w->refreshing() && w->range().kind == K::week; }));
    EXPECT_EQ(w->figures().count_range, 5u);
    EXPECT_EQ(w->bars().size(), 29);
    EXPECT_EQ(w->count_tiles()[0].toMap()["selected"].toBool(), true);
    EXPECT_EQ(w->range_index(), 3);
    ASSERT_TRUE(core::load_settings().windows.stats);
    EXPECT_EQ(core::load_settings().windows.stats->range, "week");
    auto again = open();
    EXPECT_EQ(again->range().kind, K::week) << "reopened on the saved range";
}

TEST_F(StatsWindowTest, ABarOpensAsADayThatIsNotSaved) {
    const auto a = track("a", "Ann");
    listen(a, 18 * 3600);  // yesterday 18:00
    listen(a, 17 * 3600);
    auto w = open();
    w->setRangeIndex(3);
    ASSERT_TRUE(wait_until([&] { return !w->refreshing() && w->range().kind == K::week; }));
    w->openBar(25);
    ASSERT_TRUE(wait_until([&] { return !w->refreshing() && w->range().kind == K::span; }));
    EXPECT_EQ(w->range(), StatsRange::span(kNow - 36 * 3600, kNow - 12 * 3600));
    EXPECT_EQ(w->bars().size(), 24);
    EXPECT_FALSE(w->bars_clickable());
    EXPECT_EQ(w->caption_text(), "Hourly bars, the closest view");
    EXPECT_EQ(w->end_text(), "Midnight");
    EXPECT_EQ(w->range_labels().size(), 5);
    EXPECT_EQ(w->range_labels()[4], "Mar 9, 2026");
    EXPECT_EQ(w->range_index(), 4);
    for (const QVariant& tile : w->count_tiles()) EXPECT_FALSE(tile.toMap()["selected"].toBool());
    EXPECT_EQ(w->bars()[18].toULongLong(), 1u);
    EXPECT_EQ(w->bars()[19].toULongLong(), 1u);
    EXPECT_EQ(core::load_settings().windows.stats->range, "week");
    const std::uint64_t before = w->refreshes();
    w->openBar(3);  // a single day's bars take no clicks
    EXPECT_FALSE(w->refreshing());
    EXPECT_EQ(w->refreshes(), before);
    w->setRangeIndex(0);
    ASSERT_TRUE(wait_until([&] { return !w->refreshing() && w->range().kind == K::all; }));
    EXPECT_EQ(w->range_labels().size(), 4);
}

TEST_F(StatsWindowTest, TheClearDialogAndThePlayHandOvers) {
    const auto a = track("a", "Ann");
    listen(a, 10);
    listen(a, 20, "lastfm");
    listen(a, 30);
    auto w = open();
    w->openClear();
    EXPECT_TRUE(w->clear_open());
    EXPECT_TRUE(w->clear_has_imported());
    const std::uint64_t before = w->refreshes();
    w->cancelClear();
    EXPECT_FALSE(w->clear_open());
    EXPECT_FALSE(w->refreshing()) << "cancel runs no refresh";
    EXPECT_EQ(w->refreshes(), before);

    w->playListen(1, 2);
    EXPECT_EQ(played_rows, 3u);
    EXPECT_EQ(played_at, 2u);
    w->playNamed(0, 0);
    w->playNamed(2, 0);
    w->playNamed(1, 5);  // past the list
    EXPECT_EQ(named, (std::vector<std::pair<int, std::string>>{{0, "Ann"}, {2, "Jazz"}}));
}

// A genre or an artist with more than 1,000 tracks plays 1,000 drawn from
// all of them, not its first 1,000 in album order; an album plays its first
// 1,000 in order.
TEST_F(StatsWindowTest, ALargeNamePlaysAThousandDrawnFromAllItsTracks) {
    std::vector<std::int64_t> ids;
    sql("BEGIN");
    for (int n = 0; n < 1200; ++n)
        ids.push_back(add({.path = "/m/" + std::to_string(n) + ".flac",
                           .title = "t" + std::to_string(n),
                           .artist = "Ann",
                           .album = "Big",
                           .track_no = n + 1,
                           .extra = "genre = 'Jazz'"}));
    sql("COMMIT");
    const std::set<std::int64_t> last(ids.begin() + 1000, ids.end());
    const auto past_first = [&](const std::vector<library::TrackId>& got) {
        return std::count_if(got.begin(), got.end(),
                             [&](library::TrackId id) { return last.contains(id); });
    };
    for (int kind : {0, 2}) {
        SCOPED_TRACE(kind);
        auto got = named_play_ids(conn(), kind, kind == 0 ? "Ann" : "Jazz");
        ASSERT_TRUE(got) << got.error().message;
        ASSERT_EQ(got->size(), 1000u);
        EXPECT_EQ(std::set<library::TrackId>(got->begin(), got->end()).size(), 1000u);
        // 1,000 of 1,200 at random leave out the last 200 with no chance
        // worth counting.
        EXPECT_GT(past_first(*got), 0);
    }
    auto album = named_play_ids(conn(), 1, "Big");
    ASSERT_TRUE(album) << album.error().message;
    ASSERT_EQ(album->size(), 1000u);
    for (std::size_t i = 0; i < album->size(); ++i) ASSERT_EQ((*album)[i], ids[i]) << i;
}

TEST_F(StatsWindowTest, ARecentListenPlaysTheWholeListSongsNotInTheLibraryIncluded) {
    const auto a = track("a", "Ann"), b = track("b", "Bob");
    const auto u = add({.source = "unknown", .path = "unknown:cy", .title = "cy", .artist = "Cy"});
    listen(a, 30);
    listen(u, 20);
    listen(b, 10);
    std::vector<library::HistoryRow> rows;
    auto w = open();
    w->set_players({{}, [&](const std::vector<library::HistoryRow>& r, std::size_t) { rows = r; }});
    w->playListen(1, 0);
    ASSERT_EQ(rows.size(), 3u);
    // Newest first, the unknown song kept at its place for the look-up
    // plugin, in the list the history's play action reads.
    const services::HistoryView view = listen_play_view(rows, 1);
    std::vector<std::int64_t> ids;
    for (const auto& row : view.rows[1]) ids.push_back(std::int64_t(row.track));
    EXPECT_EQ(ids, (std::vector<std::int64_t>{b, u, a}));
    EXPECT_TRUE(view.rows[0].empty());
}

// A station's play of a song the library has stands for the library's copy:
// its tip says so and a press plays that copy; a song the library lacks
// plays the station.
TEST_F(StatsWindowTest, AStationPlayOfALibrarySongPlaysTheOwnCopy) {
    const auto blue = track("Blue", "Ann");
    const auto station =
        add({.path = "http://radio.example/live", .title = "Radio", .extra = "remote_live = 1"});
    listen_as(station, 20, "Blue", "Ann");
    listen_as(station, 10, "Gone", "Nobody");
    ASSERT_NO_FATAL_FAILURE(open_catalogue());
    panel_api::PanelContext context;
    context.library = catalogue.get();
    auto w = open(context);
    const QVariantList recent = w->recent();
    ASSERT_EQ(recent.size(), 2);
    EXPECT_EQ(recent[0].toMap()["tooltip"].toString(),
              "Plays the station; your library has no copy of this song");
    EXPECT_EQ(recent[1].toMap()["tooltip"].toString(), "Plays your own copy of this song");
    std::vector<library::HistoryRow> rows;
    w->set_players({{}, [&](const std::vector<library::HistoryRow>& r, std::size_t) { rows = r; }});
    w->playListen(1, 1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].track_id, blue) << "the library's copy";
    EXPECT_EQ(rows[0].track_id, station) << "no copy: the station";
}

TEST_F(StatsWindowTest, OnlyTheNewestRefreshIsApplied) {
    listen(track("a", "Ann"), 10);
    auto w = open();
    const std::uint64_t before = w->refreshes();
    int applied = 0;
    QObject::connect(w.get(), &StatsWindow::refreshed, [&] { ++applied; });
    w->refresh();
    w->refresh();
    w->refresh();
    ASSERT_TRUE(wait_until([&] { return !w->refreshing(); }));
    EXPECT_EQ(w->refreshes(), before + 1);
    EXPECT_EQ(applied, 1);
}

// Pictures arrive after the figures: an artist shows its portrait, else the
// cover of one of its tracks; a listen shows its track's cover; a name with
// neither keeps the placeholder. Each landing re-renders the page.
TEST_F(StatsWindowTest, RowsShowPortraitsAndCoversOnceTheyLand) {
    const auto ann = track("ann-song", "Ann"), bob = track("bob-song", "Bob"),
               cy = track("cy-song", "Cy");
    listen(ann, 30);
    listen(bob, 20);
    listen(cy, 10);
    std::vector<std::function<void()>> jobs;
    services::PortraitsDeps portrait_deps;
    portrait_deps.load = [](const std::string& name)
        -> base::Result<std::optional<services::ImageBytes>> {
        if (name != "Ann") return std::optional<services::ImageBytes>();
        return std::optional(library::testing_support::make_image(24, 24, "JPG", 0xcc3322));
    };
    portrait_deps.run_background = [&](std::function<void()> job) { jobs.push_back(std::move(job)); };
    services::Portraits portraits(std::move(portrait_deps));
    services::ThumbsDeps thumb_deps;
    auto thumbs_db = library::open_thumbs_db(db_path().parent_path() / "thumbs.db");
    ASSERT_TRUE(thumbs_db);
    thumb_deps.db = std::make_shared<library::ThumbCache>(std::move(*thumbs_db));
    thumb_deps.fetch = [](const services::ThumbDb&, const std::string& key,
                          const std::optional<services::RemoteItem>&) {
        return key == "/m/bob-song.flac"
                   ? std::optional(library::testing_support::make_image(24, 24, "JPG", 0x2233cc))
                   : std::nullopt;
    };
    thumb_deps.run_background = [&](std::function<void()> job) { jobs.push_back(std::move(job)); };
    thumb_deps.run_later = [](std::chrono::milliseconds, std::function<void()>) {};
    services::Thumbs thumbs(nullptr, std::move(thumb_deps));
    panel_api::PanelContext context;
    context.portraits = &portraits;
    context.thumbs = &thumbs;
    auto w = open(context);

    auto pictures = [](const QVariantList& rows) {
        std::map<std::string, QColor> out;  // by title: the picture's middle
        for (const QVariant& row : rows) {
            const QVariantMap m = row.toMap();
            const QImage image = m.value("thumb").value<QImage>();
            if (!image.isNull())
                out[m["title"].toString().toStdString()] = image.pixelColor(12, 12);
        }
        return out;
    };
    EXPECT_TRUE(pictures(w->top_artists()).empty()) << "asked for, not loaded yet";
    EXPECT_EQ(w->top_artists()[2].toMap()["initial"].toString(), "C");
    int redraws = 0;
    QObject::connect(w.get(), &StatsWindow::changed, [&] { ++redraws; });
    while (!jobs.empty())
        for (auto& job : std::exchange(jobs, {})) job();
    ASSERT_TRUE(wait_until([&] { return pictures(w->top_artists()).size() == 2; }));
    EXPECT_GT(redraws, 0);
    const auto artists = pictures(w->top_artists());
    EXPECT_GT(artists.at("Ann").red(), 150) << "Ann's own portrait";
    EXPECT_GT(artists.at("Bob").blue(), 150) << "Bob has none: his track's cover";
    EXPECT_FALSE(artists.contains("Cy"));
    const auto recent = pictures(w->recent());
    EXPECT_EQ(recent.size(), 1u);
    EXPECT_GT(recent.at("bob-song").blue(), 150);
    const auto albums = pictures(w->top_albums());
    EXPECT_EQ(albums.size(), 1u) << "an album shows its track's cover, never a portrait";
    EXPECT_TRUE(albums.contains("Bob album"));
}


// ---- playing through the real path: a catalogue over files, the player's
// queue and the unknown-song resolver with a plugin that answers searches.

class StatsPlays : public StatsWindowTest {
protected:
    void SetUp() override {
        StatsWindowTest::SetUp();
        core::update_settings(
            [](core::Settings& s) { s.session.continuation = core::ContinuationMode::off; });
        core::set_plugins_enabled(true);
        devices.held->store(true);  // what plays stays playing
    }
    void TearDown() override {
        services::set_plugin_hooks({});
        core::set_plugins_enabled(false);
        core::set_unknown_plugin(std::nullopt);
        player.reset();
        catalogue.reset();
        StatsWindowTest::TearDown();
    }
    // A short tone added as a track; the album and number not given are the
    // seed's own.
    std::int64_t file(const std::string& title, const std::string& artist,
                      const std::string& album = library::testing_support::TrackSeed{}.album,
                      int no = library::testing_support::TrackSeed{}.track_no,
                      const std::string& genre = "") {
        const auto path = dir.path / (title + ".wav");
        playback::testing::write_wav16(path, playback::testing::test_signal(8000, 0, 8000), 8000,
                                       2);
        return add({.path = path.string(), .title = title, .artist = artist, .album = album,
                    .track_no = no,
                    .extra = genre.empty() ? std::string() : "genre = '" + genre + "'"});
    }
    // The catalogue, the player and the resolver, with two plugins that can
    // search; every search is recorded and left unanswered.
    void start(std::optional<std::string> unknown_plugin) {
        core::set_unknown_plugin(std::move(unknown_plugin));
        services::PluginHooks hooks;
        hooks.running_plugin_names = [] {
            return services::PluginNames{{"p1", "One"}, {"p2", "Two"}};
        };
        hooks.declares_source = [](std::string_view) { return true; };
        hooks.plugin_search = [this](std::string plugin, std::string artist, std::string title,
                                     auto done) {
            searches.push_back(plugin + ": " + artist + " - " + title);
            held.push_back(std::move(done));
        };
        services::set_plugin_hooks(std::move(hooks));
        ASSERT_NO_FATAL_FAILURE(open_catalogue());
        services::PlayerEnv env;
        env.open_output = devices.opener();
        env.library_db = db_path();
        player = std::make_unique<services::Player>(std::move(env));
        services::install_unknown_resolver(catalogue.get(), player.get());
        context.library = catalogue.get();
        context.player = player.get();
    }
    // The queue by file name (an unknown song by its stub's path), and the
    // entry that plays.
    std::pair<std::vector<std::string>, std::size_t> queue() {
        std::pair<std::vector<std::string>, std::size_t> out;
        if (auto view = player->queue_view()) {
            for (const auto& row : view->first)
                out.first.push_back(std::filesystem::path(row.item.path).filename().string());
            out.second = view->second;
        }
        return out;
    }
    std::string playing() {
        auto np = player->now_playing();
        return np ? std::filesystem::path(np->item.path).filename().string() : std::string();
    }

    services::testing::TempDir dir;
    services::testing::MemoryDevices devices;
    std::unique_ptr<services::Player> player;
    panel_api::PanelContext context;
    std::vector<std::string> searches;
    std::vector<std::function<void(base::Result<std::optional<services::ItemKey>>)>> held;
};

// The recent listens, newest first: b; a station's play of Blue, which the
// library has; an unknown song; a track since removed from the library; a.
// A press queues the list in its order, the station play as the library's
// copy, the unknown song as a placeholder the chosen plugin looks up, and
// plays the pressed row.
TEST_F(StatsPlays, AListenPlaysItsListThroughThePlayersQueue) {
    const auto a = file("a", "Ann"), b = file("b", "Bob");
    file("Blue", "Cy");
    const auto station =
        add({.path = "http://radio.example/live", .title = "Radio", .extra = "remote_live = 1"});
    const auto lost = add({.source = "unknown", .path = "unknown:lost", .title = "Lost",
                           .artist = "Zed"});
    const auto gone = file("gone", "Gus");
    listen(a, 50);
    listen(gone, 40);
    listen(lost, 30);
    listen_as(station, 20, "Blue", "Cy");
    listen(b, 10);
    sql("DELETE FROM tracks WHERE id = " + std::to_string(gone));

    const std::vector<std::string> list{"b.wav", "Blue.wav", "unknown:lost", "a.wav"};
    const struct {
        const char* what;
        std::optional<std::string> unknown_plugin;
        int press;
        std::string plays;  // empty: nothing plays
        std::vector<std::string> queue;
        std::size_t at;
        std::vector<std::string> searches;  // the placeholder is looked up when it is next
    } cases[] = {
        {"the newest", "p2", 0, "b.wav", list, 0, {}},
        {"the station's play of a library song", "p2", 1, "Blue.wav", list, 1, {"p2: Zed - Lost"}},
        // Without a plugin to ask, the next placeholder is dropped; and the
        // player drops one left behind what plays.
        {"no plugin chosen among several", std::nullopt, 1, "Blue.wav",
         {"b.wav", "Blue.wav", "a.wav"}, 1, {}},
        {"the oldest, past the removed track", "p1", 4, "a.wav", {"b.wav", "Blue.wav", "a.wav"},
         2, {}},
        {"the removed track itself", "p1", 3, "", {}, 0, {}},
    };
    for (const auto& c : cases) {
        searches.clear();
        held.clear();
        start(c.unknown_plugin);
        auto w = std::make_unique<StatsWindow>(context, db_path(), [] { return kNow; });
        ASSERT_TRUE(wait_until([&] { return !w->refreshing(); })) << c.what;
        ASSERT_EQ(w->recent().size(), 5) << c.what;
        w->playListen(1, c.press);
        if (c.plays.empty()) {
            // Nothing was queued: the player's queue stays as it was, empty.
            EXPECT_FALSE(player->queue_view() && !player->queue_view()->first.empty()) << c.what;
            EXPECT_EQ(playing(), "") << c.what;
        } else {
            ASSERT_TRUE(wait_until([&] { return playing() == c.plays; })) << c.what;
            EXPECT_TRUE(wait_until([&] { return queue() == std::make_pair(c.queue, c.at); }))
                << c.what;
            EXPECT_EQ(queue(), std::make_pair(c.queue, c.at)) << c.what;
            EXPECT_EQ(player->lookup_plugin(), c.unknown_plugin) << c.what;
        }
        if (!c.searches.empty()) {
            EXPECT_TRUE(wait_until([&] { return searches == c.searches; })) << c.what;
        }
        EXPECT_EQ(searches, c.searches) << c.what;
        w.reset();
        player.reset();
        catalogue.reset();
    }
}

// An album plays its library tracks in album order; an artist and a genre
// play all of theirs (in a random order); each in place of the queue, none of
// whose upcoming entries stay; a listen's name the library lacks plays
// nothing and leaves the queue.
TEST_F(StatsPlays, ANamePlaysItsLibraryTracks) {
    // Added out of album order.
    const auto two = file("x2", "Ann", "X", 2, "Jazz");
    file("x3", "Ann", "X", 3, "Jazz");
    const auto one = file("x1", "Ann", "X", 1, "Jazz");
    file("y1", "Bob", "Y", 1, "Jazz");
    file("z1", "Cy", "Z", 1, "Folk");
    for (int i = 0; i < 3; ++i) listen(two, 100 + i);
    listen(one, 90);
    // Listens of a track long gone from the library.
    for (int i = 0; i < 2; ++i) listen_as(99999, 70 + i, "w", "Wes", "W", "Polka");

    const auto sorted = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    const struct {
        int kind;
        std::string name;
        std::vector<std::string> queue;  // in order for an album, else as a set
    } cases[] = {
        {1, "X", {"x1.wav", "x2.wav", "x3.wav"}},
        {0, "Ann", {"x1.wav", "x2.wav", "x3.wav"}},
        {2, "Jazz", {"x1.wav", "x2.wav", "x3.wav", "y1.wav"}},
        {0, "Wes", {}},
    };
    for (const auto& c : cases) {
        start(std::nullopt);
        auto w = std::make_unique<StatsWindow>(context, db_path(), [] { return kNow; });
        ASSERT_TRUE(wait_until([&] { return !w->refreshing(); })) << c.name;
        // A queue playing already, whose upcoming entries the name's tracks
        // replace. (Newest first: Wes's two, which the library lacks, then
        // x1 and x2's three.)
        w->playListen(1, 2);
        ASSERT_TRUE(wait_until([&] { return playing() == "x1.wav"; })) << c.name;
        ASSERT_TRUE(wait_until([&] { return queue().first.size() == 4; })) << c.name;
        const auto before = queue();
        const auto& names = c.kind == 0   ? w->figures().top_artists
                            : c.kind == 1 ? w->figures().top_albums
                                          : w->figures().top_genres;
        int index = -1;
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i].name == c.name) index = int(i);
        ASSERT_GE(index, 0) << c.name;
        w->playNamed(c.kind, index);
        if (c.queue.empty()) {
            EXPECT_EQ(queue(), before) << c.name << ": the queue stays as it was";
        } else {
            ASSERT_TRUE(wait_until([&] { return queue() != before; })) << c.name;
            auto got = queue();
            EXPECT_EQ(got.second, 0u) << c.name;
            if (c.kind == 1)
                EXPECT_EQ(got.first, c.queue) << c.name;
            else
                EXPECT_EQ(sorted(got.first), c.queue) << c.name;
        }
        w.reset();
        player.reset();
        catalogue.reset();
    }
}

}  // namespace
}  // namespace zyv::tools::stats
