#include "library/projection/visibility.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <set>
#include <tuple>

#include "library/projection/fixture.h"
#include "library/projection/query_terms.h"
#include "library/projection/search_index.h"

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
    using Album = AlbumListEntry;
    using Artist = AlbumArtistListEntry;
    const PoolId a = p.album_artist[2], b = p.album_artist[1], x = p.album[1], y = p.album[3];
    // The lists themselves: in the order of their first shown rows.
    const auto& albums = album_list(p);
    EXPECT_EQ(albums, (std::vector<Album>{{b, x, 1}, {a, x, 2}, {a, y, 3}}));
    EXPECT_EQ(&albums, &album_list(p));  // computed once
    EXPECT_EQ(album_artist_list(p), (std::vector<Artist>{{b, 1}, {a, 2}}));
    // In lookup order: album artist's name, then the album's.
    const auto& by_name = albums_in_name_order(p);
    EXPECT_EQ(by_name, (std::vector<Album>{{a, x, 2}, {a, y, 3}, {b, x, 1}}));
    EXPECT_EQ(&by_name, &albums_in_name_order(p));
    EXPECT_EQ(album_artists_in_name_order(p), (std::vector<Artist>{{a, 2}, {b, 1}}));
    EXPECT_TRUE(album_list(make_projection({})).empty());
    EXPECT_TRUE(albums_in_name_order(make_projection({})).empty());
}

// A long list (past the few hits sorted outright): one entry per album artist
// and album at its first shown row, albums shared by several artists under
// each, in the order of the artist's name, then the album's, then the row.
TEST(Visibility, LongAlbumListKeepsNameOrderAndEachArtistsAlbums) {
    std::vector<Track> tracks;
    for (TrackId n = 1; n <= 3000; ++n)
        tracks.push_back(
            Track{.id = n,
                  .album = n % 5 == 0 ? "Greatest Hits" : fmt::format("Al {}", n % 997),
                  .album_artist = fmt::format("Artist {}", (n * 7) % 61)});
    auto p = make_projection(tracks);
    for (RowIndex r = 0; r < p.row_count(); r += 11) p.removed[r] = 1;

    std::vector<AlbumListEntry> expected;
    std::set<std::pair<std::string, std::string>> met;
    for (RowIndex r = 0; r < p.row_count(); ++r) {
        if (p.removed[r]) continue;
        const auto& artist = p.album_artist_pool.names[p.album_artist[r]];
        const auto& album = p.album_pool.names[p.album[r]];
        if (met.insert({artist, album}).second)
            expected.push_back({p.album_artist[r], p.album[r], r});
    }
    EXPECT_EQ(album_list(p), expected);  // first-row order
    std::stable_sort(expected.begin(), expected.end(), [&](const auto& a, const auto& b) {
        const auto ka =
            std::tie(p.album_artist_pool.names[a.album_artist], p.album_pool.names[a.album]);
        const auto kb =
            std::tie(p.album_artist_pool.names[b.album_artist], p.album_pool.names[b.album]);
        return ka < kb;
    });
    ASSERT_GT(expected.size(), 1000u);
    const auto& got = albums_in_name_order(p);
    EXPECT_EQ(got, expected);
    const auto hits = std::count_if(got.begin(), got.end(), [&](const AlbumListEntry& e) {
        return p.album_pool.names[e.album] == "Greatest Hits";
    });
    EXPECT_EQ(hits, 61);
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

// A rare term is answered for whole pools at once once a capped lookup has
// tested a few hundred entries without filling its cap: the hits and their
// order stay those of testing each entry's names in turn, with the search
// index built and without it.
TEST(Visibility, QuickPlaySearchPastTheFirstEntriesKeepsItsHits) {
    std::vector<Track> tracks;
    for (TrackId n = 1; n <= 1500; ++n) {
        Track t{.id = n, .album = fmt::format("Album {:04}", n),
                .album_artist = fmt::format("Artist {:04}", n % 700)};
        if (n % 601 == 0) t.album = fmt::format("Album {} ZEPHYR", n);
        if (n % 700 == 650) t.album_artist_sort = "Quill, Zed";
        if (n % 700 == 600) t.album_artist = "Zephyr Band";
        if (n == 1400) t.album = "";
        tracks.push_back(std::move(t));
    }
    const auto p = make_projection(tracks, true);

    // Each entry's folded name and folded sort name, tested in turn.
    auto in_pool = [](const StringPool& pool, PoolId id, const std::string& needle) {
        return pool.folded_names.at(id).find(needle) != std::string::npos ||
               pool_folded_sort_name(pool, id).find(needle) != std::string_view::npos;
    };
    auto holds = [&](const QueryTerm& t, PoolId aa, std::optional<PoolId> album) {
        if (t.mode == TermMode::Empty) return false;
        bool hit = false;
        if (!t.field)
            hit = in_pool(p.album_artist_pool, aa, t.text) ||
                  (album && in_pool(p.album_pool, *album, t.text));
        else if (*t.field == TermField::Artist || *t.field == TermField::AlbumArtist)
            hit = in_pool(p.album_artist_pool, aa, t.text);
        else if (*t.field == TermField::Album && album)
            hit = in_pool(p.album_pool, *album, t.text);
        else
            return false;
        return t.mode == TermMode::Exclude ? !hit : hit;
    };
    auto expected_albums = [&](std::string_view q, std::size_t limit) {
        const auto terms = tokenize_query(q);
        std::vector<AlbumListEntry> out;
        for (const auto& e : albums_in_name_order(p)) {
            if (terms.empty() || out.size() >= limit) break;
            if (p.album_pool.names[e.album].empty()) continue;
            if (std::all_of(terms.begin(), terms.end(),
                            [&](const QueryTerm& t) { return holds(t, e.album_artist, e.album); }))
                out.push_back(e);
        }
        return out;
    };
    auto expected_artists = [&](std::string_view q, std::size_t limit) {
        const auto terms = tokenize_query(q);
        std::vector<AlbumArtistListEntry> out;
        for (const auto& e : album_artists_in_name_order(p)) {
            if (terms.empty() || out.size() >= limit) break;
            if (std::all_of(terms.begin(), terms.end(), [&](const QueryTerm& t) {
                    return holds(t, e.album_artist, std::nullopt);
                }))
                out.push_back(e);
        }
        return out;
    };

    struct Case {
        const char* query;
        std::size_t limit;
        std::size_t albums;  // hits expected, so no case passes by finding nothing
        std::size_t artists;
    };
    const Case cases[] = {
        {"zephyr", SIZE_MAX, 4, 1},      // rare album names and one album artist
        {"zephyr", 3, 3, 1},             // the cap still stops the walk
        {"ZEPHYR 1202", 8, 1, 0},        // two terms, both read from the pools
        {"zed", 8, 2, 1},                // a sort name alone
        {"album:zephyr", 8, 2, 0},       // album names only; artists never
        {"artist:zephyr", 8, 2, 1},      // album artists only
        {"-album:0", 8, 8, 0},           // an excluded term, hits late in the walk
        {"-artist:artist -album:album", 20, 0, 0},
        {"genre:zephyr", 8, 0, 0},       // fields these lookups do not read
        {"-genre:zephyr", 8, 0, 0},
        {"1499", 8, 1, 0},
        {"zephyr nowhere", 8, 0, 0},     // a term no entry holds ends the walk
        {"zephyr -album:nowhere", 8, 4, 0},
        {"album", 8, 8, 0},              // a common term fills the cap at once
        {"\"zephyr band\"", 8, 2, 1},   // a phrase: no single word holds it
        {"\"quill, zed\"", 8, 2, 1},    // a phrase in a sort name alone
        {"ze", 8, 6, 2},                 // shorter than a gram
        {"-album", 8, 0, 0},             // an empty-value term these lookups never hold
    };
    for (const bool indexed : {false, true}) {
        if (indexed) (void)search_index(p);
        for (const Case& c : cases) {
            SCOPED_TRACE(fmt::format("{} limit {} indexed {}", c.query, c.limit, indexed));
            const auto albums = search_albums(p, c.query, c.limit);
            EXPECT_EQ(albums, expected_albums(c.query, c.limit));
            EXPECT_EQ(albums.size(), c.albums);
            const auto artists = search_album_artists(p, c.query, c.limit);
            EXPECT_EQ(artists, expected_artists(c.query, c.limit));
            EXPECT_EQ(artists.size(), c.artists);
        }
    }
}

}  // namespace
}  // namespace zyv::library
