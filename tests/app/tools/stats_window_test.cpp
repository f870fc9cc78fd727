// The statistics window's controller over a library.db with listens built
// here and a fixed clock: the figures of each range, the saved range, a bar
// opened as a day, the clear dialog, the play hand-overs, and stale answers.

#include <gtest/gtest.h>

#include <map>

#include "app/tools/stats/stats_window.h"
#include "core/store/settings_store.h"
#include "core/temp_home.h"
#include "i18n/locales.h"
#include "library/support/images.h"
#include "library/support/library_fixture.h"
#include "library/thumbs/thumb_store.h"
#include "services/catalogue/library.h"
#include "services/portraits/portraits.h"
#include "services/thumbs/thumbs.h"
#include "services/player/player_rig.h"

namespace zyv::tools::stats {
namespace {

using services::testing::wait_until;
using K = StatsRange::Kind;

constexpr std::int64_t kNow = 1'773'144'000;  // 2026-03-10 12:00 UTC

class StatsWindowTest : public library::testing_support::LibraryDb {
protected:
    void SetUp() override {
        services::testing::app();
        (void)core::testing::temp_home();
        i18n::select_locale(std::string("en-CA"));
        LibraryDb::SetUp();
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
    const auto heard = [&](const std::string& title, const std::string& artist,
                           std::int64_t ago) {
        sql("INSERT INTO listens (track_id, played_at, title, artist, album, genre, origin) "
            "VALUES (" + std::to_string(station) + ", " + std::to_string(kNow - ago) + ", '" +
            title + "', '" + artist + "', '', '', '')");
    };
    heard("Blue", "Ann", 20);
    heard("Gone", "Nobody", 10);
    // No folders to scan and no watching: the catalogue only opens the library.
    core::update_settings([](core::Settings& s) {
        s.library_roots.clear();
        s.watch_library = false;
    });
    services::Library catalogue(services::CatalogueSetup{db_path().parent_path()});
    ASSERT_TRUE(wait_until([&] { return catalogue.idle(); }));
    panel_api::PanelContext context;
    context.library = &catalogue;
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

}  // namespace
}  // namespace zyv::tools::stats
