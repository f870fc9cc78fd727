#include "library/projection/search_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "library/projection/fixture.h"
#include "library/projection/projection_patch.h"
#include "library/projection/row_lists.h"
#include "library/projection/search.h"
#include "library/projection/visibility.h"

namespace zyv::library {
namespace {

using testing::ids_of;
using testing::make_builder;
using testing::make_projection;
using testing::row_map;
using testing::Track;

constexpr std::int64_t now = 400 * 86400;

// Enough rows for several scan blocks, with accents, CJK, repeated words,
// spaces inside titles, title sort texts, sort names, comments, folders and
// several sources.
std::vector<Track> varied_library() {
    const char* words[] = {"love",  "Night", "midnight", "Café",  "déjà", "東京", "夜明け",
                           "사랑",  "STRASSE", "straße", "ab",   "a",    "rock'n'roll", "nine"};
    const char* artists[] = {"Kalo Mira", "Bjö Ström", "Zoë", "田中", "The Kalos", "", "AC/DC"};
    // Zoë's sort name holds a word her name lacks.
    const char* sorts[] = {"", "Strom, Bjo", "Quillan, Zoe", "", "Kalos, The", "", ""};
    const char* albums[] = {"Night Songs", "Über Alles", "", "ラブソング", "Blue"};
    const char* genres[] = {"Rock", "Jazz", "", "K-Pop", "Blues"};
    const char* sources[] = {"local", "local", "local", "radio", "plugin:shelf"};
    std::vector<Track> tracks;
    for (int i = 0; i < 140000; ++i) {
        const int n = 1 + i % 4;
        std::string title;
        for (int k = 0; k < n; ++k) {
            if (k) title += (i + k) % 9 == 0 ? "  " : " ";
            title += words[(i * 7 + k * 3) % 14];
        }
        if (i % 53 == 0) title.clear();
        const int a = (i / 5) % 7;
        tracks.push_back(Track{
            .id = i + 1,
            .title = title,
            .artist = artists[a],
            .album = albums[(i / 11) % 5],
            .album_artist = i % 17 == 0 ? "Various" : artists[a],
            .year = static_cast<std::uint16_t>(i % 13 == 0 ? 0 : 1950 + i % 75),
            .genre = genres[(i / 3) % 5],
            .source = sources[i % 23 == 0 ? 3 : (i % 31 == 0 ? 4 : 0)],
            .path = "/music/" + std::string(artists[a]) + "/" + std::to_string(i % 40) + "/t.flac",
            .title_sort = i % 89 == 0 ? "zz sort " + std::to_string(i % 7) : "",
            .artist_sort = sorts[a],
            .codec = i % 3 == 0 ? "FLAC" : "MP3",
            .comment = i % 29 == 0 ? "live at Budokan" : "",
            .rating = static_cast<std::uint8_t>((i % 6) * 20),
            .added = now - (i % 50) * 86400,
        });
    }
    return tracks;
}

const char* const queries[] = {
    "l",          "n",             "ab",         "a",           "night",       "NIGHT",
    "cafe",       "déjà",          "deja",       "東京",        "夜",          "사",
    "strasse",    "love night",    "ni -love",   "\"love night\"", "\"e  n\"",   "\" \"",
    "title:ght",  "title:\"a n\"", "-title:rain", "-title",     "artist:kalo", "artist:ka",
    "artist:田",  "-artist:bjö",   "artist:strom", "albumartist:various", "album:songs",
    "album:ラブ", "genre:pop",     "-genre",      "genre:b",     "folder:kalo", "folder:/music/z",
    "codec:fl",   "source:radio",  "comment:budokan", "-comment", "comment:at",  "year:196",
    "-year",      "rating:>=3",    "plays:0",     "added:<10",   "zz",          "sort 3",
    "kalo night", "rock'n",        "'n'",         "nomatchanywhere", "ac/dc",   "c/d",
    "quill",      "artist:quillan", "-artist:quill", "an, z",     "artist:\"n, z\"",
};

// Every plan must give exactly the rows of the plain scan, which must give
// the rows the one-row test accepts.
void expect_plans_agree(const Projection& p) {
    for (const char* q : queries) {
        const auto matchers = compile_terms(p, tokenize_query(q));
        std::vector<RowIndex> expected;
        for (RowIndex r = 0; r < p.row_count(); ++r)
            if (is_library_row(p, r) && row_matches(p, matchers, r, now)) expected.push_back(r);
        const auto scan = search_rows_planned(p, q, now, SearchPlan::Scan);
        ASSERT_EQ(scan, expected) << q;
        const auto scan_set = search_row_set_planned(p, q, now, SearchPlan::Scan);
        for (SearchPlan plan : {SearchPlan::Auto, SearchPlan::Probe, SearchPlan::Blocks}) {
            EXPECT_EQ(search_rows_planned(p, q, now, plan), scan)
                << q << " plan " << static_cast<int>(plan);
            EXPECT_EQ(search_row_set_planned(p, q, now, plan), scan_set)
                << q << " plan " << static_cast<int>(plan);
        }
    }
}

TEST(SearchIndex, EveryPlanGivesThePlainScanRows) {
    auto p = make_projection(varied_library(), true, 3);
    // Hidden plugin source, removed rows: eligibility is read at search time.
    apply_hidden_sources(p, {});
    remove_projection_ids(p, {2, 3, 5, 8, 13, 70001}, row_map(p));
    expect_plans_agree(p);
}

TEST(SearchIndex, CaseKeepingPoolsAgreeToo) {
    auto tracks = varied_library();
    tracks.resize(20000);
    expect_plans_agree(make_projection(tracks, false, 2));
}

TEST(SearchIndex, APatchThatAddsRowsIsSearchedWithIt) {
    auto p = make_projection(varied_library(), true, 2);
    ASSERT_TRUE(search_rows_planned(p, "brandnew", now, SearchPlan::Probe).empty());
    auto delta = make_builder({Track{.id = 200001, .title = "Brandnew Night", .artist = "Newcomer"},
                               Track{.id = 4, .title = "brandnew take", .artist = "Kalo Mira"}},
                              true);
    ASSERT_TRUE(apply_projection_patch(p, std::move(delta), row_map(p), {}, {}));
    for (SearchPlan plan : {SearchPlan::Auto, SearchPlan::Probe, SearchPlan::Blocks}) {
        EXPECT_EQ(ids_of(p, search_rows_planned(p, "brandnew", now, plan)),
                  (std::vector<TrackId>{200001, 4}));
        EXPECT_EQ(ids_of(p, search_rows_planned(p, "artist:newcomer", now, plan)),
                  (std::vector<TrackId>{200001}));
    }
    // Track 4's old row is gone from every plan's answer.
    for (SearchPlan plan : {SearchPlan::Auto, SearchPlan::Probe, SearchPlan::Blocks})
        EXPECT_EQ(search_rows_planned(p, "kalo", now, plan),
                  search_rows_planned(p, "kalo", now, SearchPlan::Scan));
    expect_plans_agree(p);
}

TEST(SearchIndex, GramCandidatesHoldEveryTextWithTheNeedle) {
    auto p = make_projection(varied_library(), true, 1);
    const SearchIndex& idx = search_index(p);
    const StringPool& folders = p.folder_pool;
    for (std::string_view needle : {"/mu", "kalo", "ström/3", "田中/", "zzz"}) {
        const auto [first, last] =
            gram_candidates(idx.pool_grams[static_cast<std::size_t>(IndexedPool::Folder)], needle);
        const std::vector<std::uint32_t> listed(first, last);
        for (std::uint32_t id = 0; id < folders.size(); ++id) {
            if (folders.folded_names[id].find(needle) == std::string::npos) continue;
            EXPECT_TRUE(std::binary_search(listed.begin(), listed.end(), id))
                << needle << " " << folders.folded_names[id];
        }
    }
    // Words are the space-separated runs of the folded titles and sort texts.
    const auto ab = words_containing(idx.title_words, "ab");
    std::vector<std::string_view> found;
    for (auto w : ab) found.push_back(arena_str(idx.title_words.words, w));
    EXPECT_EQ(found, (std::vector<std::string_view>{"ab"}));
    EXPECT_FALSE(words_containing(idx.title_words, "zz").empty());
}

}  // namespace
}  // namespace zyv::library
