#include "library/projection/visibility.h"

#include <gtest/gtest.h>

#include <functional>

#include "library/projection/fixture.h"

namespace zyv::library {
namespace {

using testing::make_projection;
using testing::Track;

TEST(Visibility, HiddenSourcesAndUnlistedRows) {
    auto p = make_projection({Track{.id = 1, .source = "local"},
                              Track{.id = 2, .source = "subsonic:home"},
                              Track{.id = 3, .source = "plugin:x"},
                              Track{.id = 4, .source = "radio"},
                              Track{.id = 5, .source = "Radio"}});
    apply_hidden_sources(p, {"plugin:x"});
    EXPECT_EQ(p.in_library, (std::vector<std::uint8_t>{1, 0, 1, 0, 1}));
    EXPECT_EQ(p.hidden_sources[p.source[1]], 1);
    EXPECT_EQ(visible_row_count(p), 3u);

    apply_hidden_sources(p, {"plugin:x", "subsonic:home"});
    EXPECT_TRUE(p.hidden_sources.empty());
    EXPECT_EQ(p.in_library, (std::vector<std::uint8_t>{1, 1, 1, 0, 1}));

    const std::unordered_map<TrackId, RowIndex> row_of{{1, 0}, {3, 2}};
    mark_unlisted_rows(p, {3, 99}, row_of);
    EXPECT_EQ(p.unlisted, (std::vector<std::uint8_t>{0, 0, 1, 0, 0}));
    EXPECT_EQ(p.in_library[2], 0);
    mark_unlisted_rows(p, {}, row_of);
    EXPECT_TRUE(p.unlisted.empty());
    EXPECT_EQ(p.in_library[2], 0);  // only apply_hidden_sources restores it
}

// A broken projection ends the operation with an error instead of a read past
// the source flags, and no flag changes.
TEST(Visibility, ASourceOutsideThePoolEndsTheOperationAndChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(Projection&)> break_it;
        std::string error;
    } cases[] = {
        {"source id past the pool", [](Projection& p) { p.source[1] = PoolId(1u << 30); },
         "row 1 names source 1073741824 of a pool of 2"},
        {"source column too short", [](Projection& p) { p.source.pop_back(); },
         "the source column holds 1 of 2 rows"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = make_projection(
            {Track{.id = 1, .source = "local"}, Track{.id = 2, .source = "subsonic:home"}});
        ASSERT_TRUE(apply_hidden_sources(p, {}));
        const auto in_library = p.in_library;
        const auto hidden = p.hidden_sources;
        c.break_it(p);
        auto applied = apply_hidden_sources(p, {"subsonic:home"});
        ASSERT_FALSE(applied);
        EXPECT_EQ(applied.error().message, c.error);
        EXPECT_EQ(p.in_library, in_library);
        EXPECT_EQ(p.hidden_sources, hidden);
    }
}

TEST(Visibility, YearsCueRangesAndListText) {
    auto p = make_projection({Track{.id = 1, .year = 1999}, Track{.id = 2, .year = 0},
                              Track{.id = 3, .year = 2005}, Track{.id = 4, .year = 1999},
                              Track{.id = 5, .year = 2010, .source = "radio"}});
    EXPECT_EQ(distinct_years(p), (std::vector<std::uint16_t>{2005, 1999}));
    p.cue_ranges[1] = CueRange{10, std::nullopt};
    EXPECT_EQ(cue_range(p, 1), (CueRange{10, std::nullopt}));
    EXPECT_FALSE(cue_range(p, 0));
    EXPECT_EQ(split_list_text("a, b;;c"), (std::vector<std::string>{"a", " b", "", "c"}));
    EXPECT_EQ(split_list_text(""), std::vector<std::string>{""});
}

TEST(Visibility, AlbumListsSkipHiddenRows) {
    auto p = make_projection({Track{.id = 1, .album = "X", .album_artist = "A"},
                              Track{.id = 2, .album = "X", .album_artist = "B"},
                              Track{.id = 3, .album = "X", .album_artist = "A"},
                              Track{.id = 4, .album = "Y", .album_artist = "A"}});
    p.removed[0] = 1;
    const auto& albums = album_list(p);
    ASSERT_EQ(albums.size(), 3u);
    // In lookup order: album artist's name, then the album's.
    EXPECT_EQ(albums[0].first_row, 2u);
    EXPECT_EQ(albums[1].first_row, 3u);
    EXPECT_EQ(albums[2].first_row, 1u);
    EXPECT_EQ(&albums, &album_list(p));  // computed once
    EXPECT_EQ(album_artist_list(p).size(), 2u);
    EXPECT_TRUE(album_list(make_projection({})).empty());
}

TEST(Visibility, QuickPlaySearch) {
    const auto p = make_projection(
        {Track{.id = 1, .album = "Live at Leeds", .album_artist = "The Who",
               .album_artist_sort = "Who, The"},
         Track{.id = 2, .album = "Abbey Road", .album_artist = "The Beatles"},
         Track{.id = 3, .album = "", .album_artist = "Nobody"},
         Track{.id = 4, .album = "Alive", .album_artist = "Live"},
         Track{.id = 5, .album = "Tommy", .album_artist = "The Who"}});
    auto names = [&](const std::vector<AlbumListEntry>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(p.album_pool.names[h.album]);
        return out;
    };
    EXPECT_EQ(names(search_albums(p, "-artist:live")),
              (std::vector<std::string>{"Abbey Road", "Live at Leeds", "Tommy"}));
    EXPECT_EQ(names(search_albums(p, "who")), (std::vector<std::string>{"Live at Leeds", "Tommy"}));
    EXPECT_EQ(names(search_albums(p, "album:leeds")), std::vector<std::string>{"Live at Leeds"});
    EXPECT_TRUE(search_albums(p, "title:x").empty());
    EXPECT_TRUE(search_albums(p, "").empty());
    EXPECT_TRUE(search_album_artists(p, "album:x").empty());
    const auto artists = search_album_artists(p, "the");
    ASSERT_EQ(artists.size(), 2u);
    EXPECT_EQ(p.album_artist_pool.names[artists[0].album_artist], "The Beatles");
    // A limit keeps the first hits of the same order.
    EXPECT_EQ(names(search_albums(p, "who", 1)), std::vector<std::string>{"Live at Leeds"});
    EXPECT_EQ(names(search_albums(p, "-artist:live", 2)),
              (std::vector<std::string>{"Abbey Road", "Live at Leeds"}));
    EXPECT_TRUE(search_albums(p, "who", 0).empty());
    const auto first = search_album_artists(p, "the", 1);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(p.album_artist_pool.names[first[0].album_artist], "The Beatles");
}

}  // namespace
}  // namespace zyv::library
