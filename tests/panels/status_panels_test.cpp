// The status panel and the statistics widget without QML: their records,
// the library figures counted over small projections, the nine listen
// counts and what the widget derives from them, and both panels over a
// catalogue on a temporary library (events, menus, cards, sizes).
#include <gtest/gtest.h>

#include <set>

#include "dock/kinds/panel_kinds.h"
#include "library/genre/genre_split.h"
#include "library/projection/fixture.h"
#include "library/store/library_db.h"
#include "panel_api/helpers/view_objects.h"
#include "panel_api/library_rig.h"
#include "panel_api/panel_api_support.h"
#include "panel_kit/rows/settings_search.h"
#include "core/json/text_tree.h"
#include "panels/common/saved_config.h"
#include "panels/stats_widget/listen_counts.h"
#include "panels/stats_widget/stats_widget_panel.h"
#include "panels/status/status_pages.h"
#include "panels/status/status_panel.h"
#include "panels/status/status_totals.h"
#include "services/player/history.h"
#include "services/selection/selection.h"

namespace zyv::panels {
namespace {

using core::Json;
using panel_api::testing::wait_for;
using zyv::library::testing::Track;
using namespace status;
using namespace stats_widget;
using S = StatusItem;

const dock::PanelKind& kind(const char* name) {
    return *dock::find_panel_kind(name);
}

std::vector<std::string> keys_of(const Json& j) {
    std::vector<std::string> keys;
    for (auto& [k, v] : j.items()) keys.push_back(k);
    return keys;
}

// ---- status record ----

TEST(StatusConfigCodec, ReadsCleanedListsAndWritesItsTwoKeys) {
    const struct {
        const char* json;
        std::vector<S> items;
        core::Align align;
    } cases[] = {
        {"{}", {S::count, S::time}, core::Align::left},
        {R"({"items": ["count", "count", "spacer", "time", "spacer"]})",
         {S::count, S::spacer, S::time, S::spacer},
         core::Align::left},
        {R"({"items": ["plays", "albums", "plays", "artists"], "align": "right"})",
         {S::plays, S::albums, S::artists},
         core::Align::right},
        {R"({"items": [], "align": "center"})", {}, core::Align::center},
    };
    for (const auto& c : cases) {
        auto r = status_config_from_json(Json::parse(c.json));
        ASSERT_TRUE(r) << c.json << ": " << r.error().message;
        EXPECT_EQ(r->items, c.items) << c.json;
        EXPECT_EQ(r->align, c.align) << c.json;
        auto out = core::config_to_json(*r);
        ASSERT_TRUE(out);
        EXPECT_EQ(keys_of(*out), (std::vector<std::string>{"align", "items"}));
        EXPECT_EQ(*status_config_from_json(*out), *r) << c.json;
    }
    EXPECT_FALSE(status_config_from_json(Json::parse(R"({"items": ["genres"]})")));
}

// ---- status figures ----

// Two albums by Ann (three and one tracks), one by Bob, one row outside
// the library and one removed row.
zyv::library::Projection status_fixture() {
    std::vector<Track> tracks = {
        {.id = 1,
         .title = "One",
         .artist = "Ann",
         .album = "Blue",
         .album_artist = "Ann",
         .genre = "Rock;Pop",
         .duration_ms = 60'000},
        {.id = 2,
         .title = "Two",
         .artist = "Ann",
         .album = "Blue",
         .album_artist = "Ann",
         .genre = "Pop",
         .duration_ms = 120'000},
        {.id = 3,
         .title = "Three",
         .artist = "Ann",
         .album = "Blue",
         .album_artist = "Ann",
         .genre = "Pop",
         .duration_ms = 30'000},
        {.id = 4,
         .title = "Four",
         .artist = "Ann",
         .album = "Red",
         .album_artist = "Ann",
         .genre = "Rock/Pop",
         .duration_ms = 3'600'000},
        {.id = 5,
         .title = "Five",
         .artist = "Bob",
         .album = "Green",
         .album_artist = "",
         .genre = "Jazz",
         .duration_ms = 1'000},
        {.id = 6,
         .title = "Stream",
         .artist = "Radio",
         .album = "",
         .source = "plugin",
         .duration_ms = 500},
        {.id = 7,
         .title = "Gone",
         .artist = "Ann",
         .album = "Blue",
         .album_artist = "Ann",
         .duration_ms = 9'000},
        {.id = 8,
         .title = "",
         .artist = "",
         .album = "Lonely",
         .album_artist = "",
         .duration_ms = 2'000},
    };
    zyv::library::Projection p = zyv::library::testing::make_projection(tracks);
    const auto rows = p.ids.size();
    p.in_library.assign(rows, 1);
    p.removed.assign(rows, 0);
    std::vector<std::uint32_t> plays(rows, 0);
    for (std::size_t r = 0; r < rows; ++r) {
        if (p.ids[r] == 6) p.in_library[r] = 0;
        if (p.ids[r] == 7) p.removed[r] = 1;
        plays[r] = std::uint32_t(p.ids[r]);  // track n was played n times
    }
    p.plays = zyv::library::RelaxedColumn<std::uint32_t>(std::move(plays));
    return p;
}

TEST(StatusTotals, CountsTheLibraryOrTheSelection) {
    zyv::library::set_split_genre_compounds(false);
    const zyv::library::Projection p = status_fixture();
    const struct {
        std::vector<zyv::library::TrackId> selected;
        StatusTotals want;
        const char* count;
    } cases[] = {
        // Removed row 7 is skipped; stream 6 adds only to plays.
        {{},
         {std::nullopt, 6, 3'813'000, 1 + 2 + 3 + 4 + 5 + 6 + 8, 4, 2, 4, 1, false},
         "6 tracks"},
        {{6}, {std::nullopt, 0, 0, 6, 0, 0, 0, 1, true}, "1 selected"},
        {{2}, {"Two", 1, 120'000, 2, 1, 1, 1, 0, true}, "Two"},
        {{1, 2, 3}, {"Ann - Blue", 3, 210'000, 6, 1, 1, 2, 0, true}, "Ann - Blue"},
        {{1, 2}, {std::nullopt, 2, 180'000, 3, 1, 1, 2, 0, true}, "2 selected"},
        {{5}, {"Five", 1, 1'000, 5, 1, 1, 1, 0, true}, "Five"},
        // A whole one-track album is still the title; an untitled one the album.
        {{8, 99}, {"", 1, 2'000, 8, 1, 1, 0, 0, true}, ""},
        {{1, 6}, {std::nullopt, 1, 60'000, 7, 1, 1, 2, 1, true}, "2 selected"},
        {{7, 99}, {std::nullopt, 0, 0, 0, 0, 0, 0, 0, true}, "0 selected"},
    };
    for (const auto& c : cases) {
        const std::unordered_set<zyv::library::TrackId> set(c.selected.begin(), c.selected.end());
        const StatusTotals t = count_totals(p, set);
        EXPECT_EQ(t, c.want) << "selection of " << c.selected.size() << " first "
                             << (c.selected.empty() ? 0 : c.selected[0]);
        EXPECT_EQ(count_text(t), c.count);
    }
    EXPECT_FALSE(totals_shown(count_totals(p, {7})));
    EXPECT_TRUE(totals_shown(count_totals(p, {6})));
    EXPECT_FALSE(totals_shown(count_totals(zyv::library::testing::make_projection({}), {})));
}

TEST(StatusTotals, WholeAlbumCaptionFallsBackToTheArtistThenTheAlbumAlone) {
    std::vector<Track> tracks = {
        {.id = 1, .title = "A", .artist = "Solo", .album = "Duo", .album_artist = ""},
        {.id = 2, .title = "B", .artist = "Solo", .album = "Duo", .album_artist = ""},
        {.id = 3, .title = "C", .artist = "", .album = "Bare", .album_artist = ""},
        {.id = 4, .title = "D", .artist = "", .album = "Bare", .album_artist = ""},
    };
    zyv::library::Projection p = zyv::library::testing::make_projection(tracks);
    p.in_library.assign(p.ids.size(), 1);
    p.removed.assign(p.ids.size(), 0);
    EXPECT_EQ(count_totals(p, {1, 2}).caption, "Solo - Duo");
    EXPECT_EQ(count_totals(p, {3, 4}).caption, "Bare");
}

// One album title under two album artists is two albums; repeats count once.
TEST(StatusTotals, AlbumsAreKeyedByAlbumArtistAndTitle) {
    std::vector<Track> tracks = {
        {.id = 1, .album = "Hits", .album_artist = "Ann"},
        {.id = 2, .album = "Hits", .album_artist = "Bob"},
        {.id = 3, .album = "Hits", .album_artist = "Ann"},
        {.id = 4, .album = "Hits", .album_artist = "Bob"},
        {.id = 5, .album = "Other", .album_artist = "Bob"},
    };
    zyv::library::Projection p = zyv::library::testing::make_projection(tracks);
    p.in_library.assign(p.ids.size(), 1);
    p.removed.assign(p.ids.size(), 0);
    const StatusTotals all = count_totals(p, {});
    EXPECT_EQ(all.albums, 3u);
    EXPECT_EQ(all.artists, 2u);
    EXPECT_EQ(count_totals(p, {2, 4}).albums, 1u);
    EXPECT_EQ(count_totals(p, {1, 2}).albums, 2u);
}

// A library larger than one counting stretch, its albums in runs that recur
// across stretches and one title under several album artists, with removed
// and non-library rows inside runs: the figures equal a plain count by
// names, for the whole library and for selections spread over it.
TEST(StatusTotals, ManyRowsCountAsAPlainCountByNames) {
    zyv::library::set_split_genre_compounds(false);
    constexpr int kRows = 150'000;
    std::vector<Track> tracks;
    tracks.reserve(kRows);
    for (int i = 0; i < kRows; ++i)
        tracks.push_back(
            {.id = zyv::library::TrackId(i + 1),
             .title = "t" + std::to_string(i),
             .album = "a" + std::to_string((i / 5) % 9),
             .album_artist = "r" + std::to_string((i / 45) % 4 + (i > 100'000 ? 4 : 0)),
             .genre = "g" + std::to_string((i / 7) % 3),
             .duration_ms = std::uint32_t(1'000 + i % 17)});
    zyv::library::Projection p = zyv::library::testing::make_projection(tracks);
    const auto rows = p.ids.size();
    ASSERT_EQ(rows, std::size_t(kRows));
    p.in_library.assign(rows, 1);
    p.removed.assign(rows, 0);
    std::vector<std::uint32_t> plays(rows, 0);
    for (std::size_t r = 0; r < rows; ++r) {
        const auto i = p.ids[r] - 1;
        if (i % 1'000 == 999) p.removed[r] = 1;
        if (i % 777 == 5) p.in_library[r] = 0;
        plays[r] = std::uint32_t(i % 3);
    }
    p.plays = zyv::library::RelaxedColumn<std::uint32_t>(std::move(plays));

    auto plain = [&](const std::unordered_set<zyv::library::TrackId>& selected) {
        StatusTotals t;
        t.selection = !selected.empty();
        std::set<std::pair<std::string, std::string>> albums;
        std::set<std::string> artists, genres;
        for (std::size_t r = 0; r < rows; ++r) {
            if (p.removed[r] || (t.selection && !selected.contains(p.ids[r]))) continue;
            const Track& k = tracks[std::size_t(p.ids[r] - 1)];
            t.plays += std::uint64_t((p.ids[r] - 1) % 3);
            if (!p.in_library[r]) {
                ++t.others;
                continue;
            }
            ++t.tracks;
            t.time_ms += k.duration_ms;
            albums.insert({k.album_artist, k.album});
            artists.insert(k.album_artist);
            genres.insert(k.genre);
        }
        t.albums = albums.size();
        t.artists = artists.size();
        t.genres = genres.size();
        return t;
    };
    std::unordered_set<zyv::library::TrackId> spread, late;
    for (int i = 0; i < kRows; i += 9'001) spread.insert(i + 1);
    for (int i = 120'000; i < 120'090; ++i) late.insert(i + 1);
    for (const auto* selected : {&spread, &late}) {
        StatusTotals got = count_totals(p, *selected);
        EXPECT_EQ(got.caption, std::nullopt);
        got.caption.reset();
        EXPECT_EQ(got, plain(*selected)) << selected->size() << " selected";
    }
    const StatusTotals all = count_totals(p, {});
    EXPECT_EQ(all, plain({}));
    EXPECT_EQ(all.albums, 9u * 8u) << "each title under every album artist";
}

TEST(StatusTotals, GenreNamesSplitOnSemicolonsAndOnCompoundsWhenAsked) {
    const struct {
        std::vector<std::string> genres;
        bool compounds;
        std::uint64_t count;
    } cases[] = {
        {{"Rock;Pop", "Pop"}, false, 2},
        {{"Rock/Pop", "Pop"}, false, 2},  // "Rock/Pop" is one name
        {{"Rock/Pop", "Rock,Pop"}, true, 2},
        {{"Rock/Pop", "Rock,Pop"}, false, 2},
        {{" Rock ; ;Pop", "Jazz/Funk"}, true, 4},
        {{"", "Jazz"}, false, 1},
    };
    for (const auto& c : cases) {
        std::vector<Track> tracks;
        for (std::size_t i = 0; i < c.genres.size(); ++i)
            tracks.push_back({.id = zyv::library::TrackId(i + 1),
                              .album = "x" + std::to_string(i),
                              .genre = c.genres[i]});
        zyv::library::Projection p = zyv::library::testing::make_projection(tracks);
        p.in_library.assign(p.ids.size(), 1);
        p.removed.assign(p.ids.size(), 0);
        zyv::library::set_split_genre_compounds(c.compounds);
        EXPECT_EQ(count_totals(p, {}).genres, c.count) << c.genres[0] << " + " << c.genres[1];
    }
    zyv::library::set_split_genre_compounds(false);
}

TEST(StatusTotals, CardRowsInOrderWithGroupedNumbersAndTheScopeTitle) {
    StatusTotals t{std::nullopt, 12345, 3'723'000, 1'000'000, 12, 3, 4, 0, false};
    QVariantMap card = totals_card_content(t);
    EXPECT_EQ(card["title"].toString(), "Library");
    QStringList lines;
    for (const QVariant& row : card["rows"].toList())
        lines << row.toMap()["label"].toString() + "=" + row.toMap()["value"].toString();
    EXPECT_EQ(lines.join(" | ").toStdString(),
              "Tracks=12,345 | Albums=12 | Artists=3 | Genres=4 | Total Time=1:02:03 | "
              "Plays=1,000,000");
    t.selection = true;
    EXPECT_EQ(totals_card_content(t)["title"].toString(), "Selection");
}

TEST(StatusTotals, HelpersForOtherPartsCountOnDemand) {
    const zyv::library::Projection p = status_fixture();
    services::Selection selection;
    QObject owner;
    EXPECT_EQ(selection_count(p, selection), std::nullopt);
    const struct {
        std::vector<zyv::library::TrackId> ids;
        std::optional<SelectionCount> count;
    } cases[] = {
        {{6}, SelectionCount{1, false}},
        {{6, 1, 2}, SelectionCount{3, true}},
        {{7, 99}, std::nullopt},  // a removed row and an unknown id count no row
    };
    for (const auto& c : cases) {
        selection.selection_set(c.ids, 1);
        EXPECT_EQ(selection_count(p, selection), c.count) << c.ids.size();
    }
    selection.selection_set({}, 1);
    auto* empty = qobject_cast<panel_api::HoverCard*>(new_selection_card(&owner, &p, selection));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->content()["title"].toString(), "Selection");
    EXPECT_EQ(empty->content()["rows"].toList()[0].toMap()["value"].toString(), "0")
        << "nothing selected is not the whole library";
    selection.selection_set({1, 2}, 1);
    auto* card = qobject_cast<panel_api::HoverCard*>(new_selection_card(&owner, &p, selection));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->content()["title"].toString(), "Selection");
    EXPECT_EQ(card->content()["rows"].toList()[0].toMap()["value"].toString(), "2");
    auto* library_card = qobject_cast<panel_api::HoverCard*>(new_library_card(&owner, &p));
    ASSERT_TRUE(library_card);
    EXPECT_EQ(library_card->content()["title"].toString(), "Library");
    EXPECT_EQ(library_card->content()["rows"].toList()[0].toMap()["value"].toString(), "6");
    EXPECT_EQ(new_library_card(&owner, nullptr), nullptr);
}

// ---- listen counts ----

TEST(ListenCounts, CurrentAndPreviousWindowsFromTheNineBounds) {
    const auto b = listen_bounds(1'000'000'000);
    EXPECT_EQ(b, (std::array<std::int64_t, 9>{
                     1'000'000'000 - 86400, 1'000'000'000 - 172800, 1'000'000'000 - 604800,
                     1'000'000'000 - 1209600, 1'000'000'000 - 2592000, 1'000'000'000 - 5184000,
                     1'000'000'000 - 31536000, 1'000'000'000 - 63072000, 0}));
    // The second read of a pair can be below the first when taken a moment
    // apart: the previous window is then 0, not a wrapped count.
    const ListenCounts c = counts_from({3, 5, 10, 9, 20, 40, 50, 50, 70});
    EXPECT_EQ(c.current, (std::array<std::uint64_t, 4>{3, 10, 20, 50}));
    EXPECT_EQ(c.previous, (std::array<std::uint64_t, 4>{2, 0, 20, 0}));
    EXPECT_EQ(c.all, 70u);
}

TEST(ListenCounts, ChangeChipAndCardTexts) {
    ListenCounts c;
    c.current = {5, 2, 7, 1'500};
    c.previous = {3, 4, 7, 0};
    c.all = 9'000;
    StatsWidgetConfig config;
    config.show_change = true;
    const struct {
        ListenRange range;
        std::optional<std::int64_t> change;
        const char* icon;
    } cases[] = {
        {ListenRange::day, 2, "icons/arrow-up.svg"},
        {ListenRange::week, -2, "icons/arrow-down.svg"},
        {ListenRange::month, 0, "icons/minus.svg"},
        {ListenRange::year, 1'500, "icons/arrow-up.svg"},
        {ListenRange::all, std::nullopt, nullptr},
    };
    for (const auto& k : cases) {
        config.range = k.range;
        EXPECT_EQ(listen_change(c, config), k.change) << int(k.range);
        if (k.change) {
            EXPECT_STREQ(change_icon(*k.change), k.icon);
        }
    }
    config.show_change = false;
    config.range = ListenRange::day;
    EXPECT_EQ(listen_change(c, config), std::nullopt);
    EXPECT_EQ(shown_count(c, ListenRange::all), 9'000u);

    for (auto [v, text] : {std::pair<std::int64_t, const char*>{0, "0"},
                           {12, "+12"},
                           {-3, "-3"},
                           {1'234'567, "+1,234,567"},
                           {-4'000, "-4,000"}}) {
        EXPECT_EQ(change_text(v), text);
    }

    config.show_change = true;
    config.range = ListenRange::week;
    const QVariantList rows = stats_card_content(c, config)["rows"].toList();
    ASSERT_EQ(rows.size(), 5);
    QStringList lines;
    for (const QVariant& v : rows) {
        const QVariantMap r = v.toMap();
        lines << (r["current"].toBool() ? "*" : "") + r["label"].toString() + " " +
                     r.value("change", "-").toString() + " " + r["count"].toString();
    }
    EXPECT_EQ(lines.join(" | ").toStdString(),
              "Today +2 5 | *This Week -2 2 | This Month 0 7 | This Year +1,500 1,500 | "
              "All Time - 9,000");
    config.show_change = false;
    for (const QVariant& v : stats_card_content(c, config)["rows"].toList())
        EXPECT_FALSE(v.toMap().contains("change"));
}

// A stored record read by a kind's own reader: a key given twice in the
// file is a record that does not decode (the defaults, one warning), as the
// core codec's records are; the parsed value alone would keep the last one.
TEST(SavedPanelConfig, AKeyGivenTwiceInTheFileGivesTheDefaults) {
    struct Case {
        const char* text;
        bool refused;
        stats_widget::ListenRange range;
    };
    const Case cases[] = {
        {R"({"range": "day"})", false, stats_widget::ListenRange::day},
        {R"({"range": "week", "range": "day"})", true, stats_widget::ListenRange::week},
        {R"({"show_count": true, "range": "day", "show_count": false})", true,
         stats_widget::ListenRange::week},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto tree = core::parse_text_tree(c.text);
        ASSERT_TRUE(tree);
        core::dock::PanelPayload payload{core::to_json(*tree)};
        payload.text = std::make_shared<const core::TextNode>(*tree);
        panel_api::testing::LogLines warnings(std::string(panel_api::kPanelTarget));
        const auto config = saved_config(core::dock::PanelInfo{payload}, "StatsWidgetConfig",
                                         stats_widget::stats_widget_config_from_json,
                                         stats_widget::stats_widget_default());
        EXPECT_EQ(config.range, c.range);
        EXPECT_EQ(warnings.lines().size(), c.refused ? 1u : 0u);
    }
}

TEST(StatsWidgetConfigCodec, DefaultsAllFourKeysAndRoundTrip) {
    auto d = stats_widget_config_from_json(Json::parse("{}"));
    ASSERT_TRUE(d);
    EXPECT_EQ(*d, stats_widget_default());
    EXPECT_EQ(d->range, ListenRange::week);
    auto c = stats_widget_config_from_json(
        Json::parse(R"({"range": "all", "show_count": false, "show_change": true})"));
    ASSERT_TRUE(c);
    auto out = core::config_to_json(*c);
    ASSERT_TRUE(out);
    EXPECT_EQ(keys_of(*out),
              (std::vector<std::string>{"range", "show_count", "show_change", "open_on_click"}));
    EXPECT_EQ(*stats_widget_config_from_json(*out), *c);
    EXPECT_FALSE(stats_widget_config_from_json(Json::parse(R"({"range": "decade"})")));
}

// ---- both panels over a catalogue ----

class StatusPanels : public panel_api::testing::LibraryRig {
protected:
    void SetUp() override {
        LibraryRig::SetUp();
        for (auto [title, album, ms] :
             {std::tuple{"Morning", "Blue", 61'000}, std::tuple{"River", "Blue", 62'000},
              std::tuple{"Noon", "Green", 63'000}}) {
            ids.push_back(add({.path = std::string("/m/") + title + ".flac",
                               .title = title,
                               .artist = "Ann",
                               .album_artist = "Ann",
                               .album = album,
                               .duration_ms = ms}));
        }
        for (std::int64_t at : {kNow - 10, kNow - 100, kNow - 90'000, kNow + 50}) listen(at);
        open_catalogue();
        context.library = catalogue.get();
        context.selection = &selection;
    }
    void listen(std::int64_t at) {
        sql("INSERT INTO listens (track_id, played_at, title, artist, album, genre) VALUES (" +
            std::to_string(ids[0]) + ", " + std::to_string(at) + ", 't', 'a', 'b', '')");
    }
    std::shared_ptr<StatusPanel> status_panel(StatusConfig config = status_default()) {
        return std::make_shared<StatusPanel>(kind("status"), context, std::move(config));
    }
    std::shared_ptr<StatsWidgetPanel> stats_panel(StatsWidgetConfig config = {}) {
        return std::make_shared<StatsWidgetPanel>(kind("stats widget"), context, config,
                                                  [this] { return now; });
    }

    static constexpr std::int64_t kNow = 2'000'000'000;
    std::int64_t now = kNow;
    std::vector<zyv::library::TrackId> ids;
    services::Selection selection;
    panel_api::PanelContext context;
};

TEST_F(StatusPanels, FiguresFollowTheSelectionAndOnlyTheEventsThatMatter) {
    auto p = status_panel();
    ASSERT_TRUE(wait_for([&] { return p->totals().has_value(); }));
    EXPECT_EQ(p->count_label(), "3 tracks");
    EXPECT_EQ(p->time_label(), "3:06");
    EXPECT_EQ(p->totals()->plays, 4u);

    selection.selection_set({ids[0], ids[1]}, 7);
    ASSERT_TRUE(wait_for([&] { return p->count_label() == "Ann - Blue"; }));
    selection.selection_set({ids[2]}, 7);
    ASSERT_TRUE(wait_for([&] { return p->count_label() == "Noon"; }));

    const auto before = p->generation();
    for (auto e : {services::LibraryEvent::RatingChanged, services::LibraryEvent::PlaylistsChanged,
                   services::LibraryEvent::BookmarksChanged})
        Q_EMIT catalogue->library_event(e);
    EXPECT_EQ(p->generation(), before) << "ignored events start no count";
    Q_EMIT catalogue->library_event(services::LibraryEvent::PlayCountsReloaded);
    Q_EMIT catalogue->library_event(services::LibraryEvent::Changed);
    EXPECT_EQ(p->generation(), before + 2);
    selection.selection_set({}, 7);
    ASSERT_TRUE(wait_for([&] { return p->count_label() == "3 tracks"; }));
}

TEST_F(StatusPanels, StatusMenuTogglesReadoutsAndCardNeedsFigures) {
    auto p = status_panel();
    auto menu = p->popup_menu({}, {});
    EXPECT_EQ(menu.ids(), (std::vector<std::string>{"status-item-count", "status-item-time",
                                                    "status-item-albums", "status-item-artists",
                                                    "status-item-plays", "-"}));
    EXPECT_TRUE(menu.find("status-item-time")->checked());
    EXPECT_FALSE(menu.find("status-item-plays")->checked());
    panel_api::activate(*menu.find("status-item-time"));
    EXPECT_EQ(p->config().items, (std::vector<S>{S::count}));
    EXPECT_FALSE(menu.find("status-item-time")->checked());
    panel_api::activate(*menu.find("status-item-plays"));
    panel_api::activate(*menu.find("status-item-time"));
    EXPECT_EQ(p->pieces(), (QStringList{"count", "time", "plays"}));

    QObject owner;
    ASSERT_TRUE(wait_for([&] { return p->shown(); }));
    auto* card = qobject_cast<panel_api::HoverCard*>(p->hoverCard(&owner));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->view_type(), "TotalsTooltip");
    EXPECT_EQ(card->content()["rows"].toList().size(), 6);

    auto dup = std::static_pointer_cast<StatusPanel>(p->duplicate());
    EXPECT_EQ(dup->config(), p->config());

    // No projection: an empty bar and no card.
    context.library = nullptr;
    auto bare = status_panel();
    EXPECT_FALSE(bare->shown());
    EXPECT_EQ(bare->hoverCard(&owner), nullptr);
}

TEST_F(StatusPanels, WidgetCountsListensAndRedrawsOnlyOnChange) {
    auto p = stats_panel();
    // 10 s, 100 s and the future one in the last day; 90000 s in the day before.
    ASSERT_TRUE(wait_for([&] { return p->counts().all == 4; }));
    EXPECT_EQ(p->counts().current, (std::array<std::uint64_t, 4>{3, 4, 4, 4}));
    EXPECT_EQ(p->counts().previous, (std::array<std::uint64_t, 4>{1, 0, 0, 0}));
    EXPECT_EQ(p->count_label(), "4");

    const auto redraws = p->redraws();
    const auto generation = p->generation();
    Q_EMIT catalogue->library_event(services::LibraryEvent::PlayCountsReloaded);
    Q_EMIT catalogue->library_event(services::LibraryEvent::RatingChanged);
    EXPECT_EQ(p->generation(), generation + 1);
    (void)wait_for([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(p->redraws(), redraws) << "the same nine counts draw nothing";

    // A listen the history recorded starts a read, whatever it carries.
    services::History history(db_path());
    context.history = &history;
    auto heard = stats_panel();
    ASSERT_TRUE(wait_for([&] { return heard->counts().all == 4; }));
    listen(kNow - 5);
    const auto heard_generation = heard->generation();
    Q_EMIT history.listen_recorded(ids[1], false);
    EXPECT_EQ(heard->generation(), heard_generation + 1);
    ASSERT_TRUE(wait_for([&] { return heard->counts().all == 5; }));

    now = kNow + 86'400;  // a day on: only the future listen is in "today"
    p->refresh_listen_counts();
    ASSERT_TRUE(wait_for([&] { return p->counts().all == 5; }));
    EXPECT_EQ(p->counts().current[0], 1u);
    EXPECT_EQ(p->counts().previous[0], 3u);
    EXPECT_GT(p->redraws(), redraws);

    // Range and readouts change without a read.
    const auto g = p->generation();
    auto menu = p->popup_menu({}, {});
    EXPECT_EQ(menu.ids(), (std::vector<std::string>{
                              "stats-open", "-", "stats-readout-section", "stats-count-menu",
                              "stats-show-number", "stats-show-change", "stats-click-opens", "-"}));
    panel_api::activate(*menu.find("stats-range-today"));
    panel_api::activate(*menu.find("stats-show-change"));
    EXPECT_EQ(p->config().range, ListenRange::day);
    EXPECT_TRUE(menu.find("stats-range-today")->checked());
    EXPECT_FALSE(menu.find("stats-range-week")->checked());
    EXPECT_EQ(p->change_sign(), -1);
    EXPECT_EQ(p->change_label(), "2");
    EXPECT_EQ(p->change_icon_path(), "icons/arrow-down.svg");
    EXPECT_EQ(p->generation(), g);

    auto dup = std::static_pointer_cast<StatsWidgetPanel>(p->duplicate());
    EXPECT_EQ(dup->config(), p->config());
    EXPECT_EQ(dup->counts(), ListenCounts{}) << "a duplicate counts afresh";
    ASSERT_TRUE(wait_for([&] { return dup->counts() == p->counts(); }));
}

// The kept read connection sees listens added after it opened, follows a
// change of path and a file made anew at the same path, and never creates a
// database where there is none.
TEST_F(StatusPanels, ReaderKeepsItsConnectionAndFollowsTheFile) {
    const auto dir = db_path().parent_path();
    auto make_db = [&](const std::filesystem::path& at, int listens) {
        auto conn = zyv::library::open_library_connection(at);
        ASSERT_TRUE(conn);
        ASSERT_TRUE(zyv::library::migrate_library_db(*conn));
        for (int i = 0; i < listens; ++i)
            ASSERT_TRUE(
                conn->exec("INSERT INTO listens (track_id, played_at, title, artist, album, "
                           "genre) VALUES (1, " +
                           std::to_string(kNow - 60 * (i + 1)) + ", 't', 'a', 'b', '')"));
    };
    ListenReader reader;
    const auto none = dir / "none.db";
    EXPECT_EQ(reader.read(none, kNow), ListenCounts{});
    EXPECT_FALSE(std::filesystem::exists(none));

    // The rig's own database: four listens, then one more through another
    // connection while the reader keeps its own.
    EXPECT_EQ(reader.read(db_path(), kNow).all, 4u);
    EXPECT_EQ(reader.whole_reads(), 1u);
    listen(kNow - 1);
    EXPECT_EQ(reader.read(db_path(), kNow).all, 5u);
    EXPECT_EQ(reader.read(db_path(), kNow).current[0], 4u);
    EXPECT_EQ(reader.whole_reads(), 1u) << "an appended listen is read alone";
    for (int i = 0; i < 70; ++i) listen(kNow - 40'000'000 + i);
    EXPECT_EQ(reader.read(db_path(), kNow).all, 75u);
    EXPECT_EQ(reader.whole_reads(), 1u);
    // Changes other than appended listens between two reads, each read in
    // the same way as by a reader opened afresh.
    const std::string add =
        "INSERT INTO listens (track_id, played_at, title, artist, album, "
        "genre) VALUES (1, ";
    const std::vector<std::vector<std::string>> changes = {
        // The newest listen gone and its id given to a listen a year old.
        {"DELETE FROM listens WHERE id = (SELECT MAX(id) FROM listens)",
         add + "1968531400, 't', 'a', 'b', '')"},
        // The oldest row, below the newest rows compared, gone, then a new
        // listen: the count is as before.
        {"DELETE FROM listens WHERE id = (SELECT MIN(id) FROM listens)",
         add + "1999999000, 't', 'a', 'b', '')"},
        {"DELETE FROM listens"},
    };
    for (const auto& change : changes) {
        for (const auto& statement : change) sql(statement);
        ListenReader fresh;
        EXPECT_EQ(reader.read(db_path(), kNow), fresh.read(db_path(), kNow)) << change[0];
    }
    EXPECT_EQ(reader.read(db_path(), kNow), ListenCounts{});

    const auto other = dir / "other.db";
    make_db(other, 2);
    EXPECT_EQ(reader.read(other, kNow).all, 2u);
    // The file removed and made anew at the same path: the new one is read.
    for (const char* tail : {"", "-wal", "-shm"}) std::filesystem::remove(other.string() + tail);
    make_db(other, 7);
    EXPECT_EQ(reader.read(other, kNow).all, 7u);
    for (const char* tail : {"", "-wal", "-shm"}) std::filesystem::remove(other.string() + tail);
    EXPECT_EQ(reader.read(other, kNow), ListenCounts{});
    EXPECT_FALSE(std::filesystem::exists(other));
}

TEST_F(StatusPanels, WidgetSizesFollowItsReadouts) {
    const struct {
        bool count, change;
        ListenRange range;
        float width;
    } cases[] = {
        {false, false, ListenRange::week, 40},
        {true, false, ListenRange::day, 64},
        {false, true, ListenRange::year, 70},
        {true, true, ListenRange::all, 94},
    };
    for (const auto& c : cases) {
        StatsWidgetConfig config;
        config.show_count = c.count;
        config.show_change = c.change;
        config.range = c.range;
        auto p = stats_panel(config);
        EXPECT_EQ(p->min_size().width, c.width);
        EXPECT_EQ(p->min_size().height, 40);
    }
    StatsWidgetConfig capped;
    capped.chrome.max_width = 20;
    EXPECT_EQ(stats_panel(capped)->max_size().width, 64);
}

TEST_F(StatusPanels, WidgetWithoutADatabaseCountsZero) {
    context.library = nullptr;
    auto p = stats_panel();
    (void)wait_for([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(p->counts(), ListenCounts{});
    EXPECT_FALSE(p->has_count());
    EXPECT_EQ(p->count_label(), "0");
    StatsWidgetConfig config;
    config.show_change = true;
    auto q = stats_panel(config);
    EXPECT_TRUE(q->has_change());
    EXPECT_EQ(q->change_icon_path(), "icons/minus.svg");
    EXPECT_EQ(q->change_label(), "");
}

}  // namespace
}  // namespace zyv::panels

namespace zyv::panels {
namespace {

std::vector<std::string> row_ids(const std::vector<panel_api::SettingSection>& sections) {
    std::vector<std::string> out;
    for (const auto& s : sections)
        for (const auto& r : s.rows) out.push_back(r.id);
    return out;
}

TEST(StatusPages, RowsFoundBySearchAndBoundToTheirOptions) {
    using V = std::vector<std::string>;
    panel_api::PanelContext none;
    auto bar = std::make_shared<status::StatusPanel>(kind("status"), none, status_default());
    auto widget =
        std::make_shared<StatsWidgetPanel>(kind("stats widget"), none, stats_widget_default());
    auto s = [&](const char* q) {
        return row_ids(status_page(*bar, panel_kit::settings_search(q)));
    };
    auto w = [&](const char* q) {
        return row_ids(stats_widget_page(*widget, panel_kit::settings_search(q)));
    };
    const struct {
        const char* query;
        V status;
        V stats;
    } cases[] = {
        {"",
         {"align-row", "status-readouts"},
         {"stats-count-menu", "stats-show-number", "stats-show-change", "stats-open-on-click"}},
        {"reorder", {"status-readouts"}, {}},
        {"justify", {"align-row"}, {}},
        {"month", {}, {"stats-count-menu"}},
        {"trend", {}, {"stats-show-change"}},
        {"window", {}, {"stats-count-menu", "stats-show-change", "stats-open-on-click"}},
        {"bare icon", {}, {"stats-show-number"}},  // found by its description
        {"zzz", {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(s(c.query), c.status) << c.query;
        EXPECT_EQ(w(c.query), c.stats) << c.query;
    }
    auto page = stats_widget_page(*widget, {});
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[0].title, "Readout");
    EXPECT_EQ(page[1].title, "Click");
    EXPECT_EQ(page[0].rows[0].value, 1) << "week";
    // The Count row offers the five windows by their short names.
    std::vector<std::pair<std::string, int>> offered;
    for (const auto& c : page[0].rows[0].choices) offered.emplace_back(c.label, c.value);
    EXPECT_EQ(offered, (std::vector<std::pair<std::string, int>>{
                           {"Day", 0}, {"Week", 1}, {"Month", 2}, {"Year", 3}, {"All", 4}}));
    page[0].rows[0].set(4);
    page[0].rows[2].set(1);
    page[1].rows[0].set(0);
    EXPECT_EQ(widget->config().range, ListenRange::all);
    EXPECT_TRUE(widget->config().show_change);
    EXPECT_FALSE(widget->config().open_on_click);
    page[0].rows[0].set(99);
    EXPECT_EQ(widget->config().range, ListenRange::all) << "out of range clamps";
    auto spage = status_page(*bar, {});
    const auto& readouts = spage[0].rows[1];
    EXPECT_EQ(readouts.editor, "status-items");
    ASSERT_EQ(readouts.catalogue.size(), 6u);
    EXPECT_EQ(readouts.catalogue[1].name, "status-item-time");
    EXPECT_EQ(readouts.row_limit, std::optional<std::size_t>(1));
    EXPECT_EQ(
        readouts.arrangement,
        panel_api::arrange_codes(panel_api::PieceRows<status::StatusItem>{bar->config().items}));
    // What the editor hands over is stored, a second copy of a readout gone.
    using I = status::StatusItem;
    readouts.set_arrangement(panel_api::arrange_codes(
        panel_api::PieceRows<I>{{I::plays, I::count, I::plays, I::spacer, I::spacer}}));
    EXPECT_EQ(bar->config().items, (std::vector<I>{I::plays, I::count, I::spacer, I::spacer}));
    spage[0].rows[0].set(2);
    EXPECT_EQ(bar->config().align, core::Align::right);
}

}  // namespace
}  // namespace zyv::panels
