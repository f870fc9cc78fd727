#include "library/projection/search_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "library/projection/fixture.h"
#include "library/projection/projection_patch.h"
#include "library/projection/row_lists.h"
#include "library/projection/search.h"
#include "library/projection/search_bits.h"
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

// `rows` as the bits search_row_bits answers with.
std::vector<std::uint64_t> bits_of(const Projection& p, const std::vector<RowIndex>& rows) {
    std::vector<std::uint64_t> bits((p.row_count() + 63) / 64 + 1, 0);
    for (const RowIndex r : rows) bits[r / 64] |= std::uint64_t{1} << (r % 64);
    return bits;
}

// Every plan must give exactly the rows of the plain scan, which must give
// the rows the one-row test accepts, as a list and as bits.
template <class Queries>
void expect_plans_agree_on(const Projection& p, const Queries& queries) {
    for (const char* q : queries) {
        const auto matchers = compile_terms(p, tokenize_query(q));
        std::vector<RowIndex> expected;
        for (RowIndex r = 0; r < p.row_count(); ++r)
            if (is_library_row(p, r) && row_matches(p, matchers, r, now)) expected.push_back(r);
        const auto scan = search_rows_planned(p, q, now, SearchPlan::Scan);
        ASSERT_EQ(scan, expected) << q;
        const auto scan_set = search_row_set_planned(p, q, now, SearchPlan::Scan);
        const auto scan_bits = bits_of(p, scan);
        for (SearchPlan plan :
             {SearchPlan::Scan, SearchPlan::Auto, SearchPlan::Probe, SearchPlan::Blocks})
            EXPECT_EQ(search_row_bits(p, q, now, plan), scan_bits)
                << q << " plan " << static_cast<int>(plan);
        for (SearchPlan plan : {SearchPlan::Auto, SearchPlan::Probe, SearchPlan::Blocks}) {
            EXPECT_EQ(search_rows_planned(p, q, now, plan), scan)
                << q << " plan " << static_cast<int>(plan);
            EXPECT_EQ(search_row_set_planned(p, q, now, plan), scan_set)
                << q << " plan " << static_cast<int>(plan);
        }
    }
}

void expect_plans_agree(const Projection& p) {
    expect_plans_agree_on(p, queries);
}

TEST(SearchIndex, EveryPlanGivesThePlainScanRows) {
    auto p = make_projection(varied_library(), true, 3);
    // Hidden plugin source, removed rows: eligibility is read at search time.
    apply_hidden_sources(p, {});
    remove_projection_ids(p, {2, 3, 5, 8, 13, 70001}, row_map(p));
    expect_plans_agree(p);
}

// A query typed on from another is answered from that one's rows alone,
// with exactly the rows a search of its own finds. Where typing on widens
// instead (an excluded text grows, a text shrinks, a field changes), a
// search among the last rows would miss rows: the fixture holds such rows.
TEST(SearchIndex, AQueryTypedOnIsSearchedAmongTheLastOnesRows) {
    auto p = make_projection(varied_library(), true, 3);
    apply_hidden_sources(p, {});
    remove_projection_ids(p, {2, 3, 5, 8, 13, 70001}, row_map(p));
    const struct {
        const char* wider;
        const char* narrower;
        bool narrows;
    } cases[] = {
        {"l", "lo", true},
        {"lo", "love", true},
        {"n", "night", true},
        {"ni", "midni", true},  // the text grew at its start
        {"love", "love night", true},
        {"love", "kalo love", true},
        {"love", "love -artist:kalo", true},
        {"ni -title:love", "nig -title:love", true},
        {"\"love c", "\"love café\"", true},
        {"caf", "café", true},
        {"artist:ka", "artist:kalo", true},
        {"title:gh", "title:ght", true},
        {"year:19", "year:196", true},
        {"folder:/music/", "folder:/music/z", true},
        {"codec:f", "codec:fl", true},
        {"source:ra", "source:radio", true},
        {"-genre", "-genre ab", true},
        {"-album:s", "-album:so", false},
        {"ab", "a", false},
        {"title:ni", "ni", false},
        {"genre:blue", "album:blue", false},
        {"love night", "night", false},
        {"-title", "title:a", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.wider) + " -> " + c.narrower);
        EXPECT_EQ(query_narrows(c.narrower, c.wider), c.narrows);
        const auto wider_rows = search_row_set_at(p, c.wider, now);
        const auto own = search_row_set_at(p, c.narrower, now);
        ASSERT_FALSE(own.empty());
        const auto within = search_row_set_within(p, c.narrower, now, wider_rows);
        if (c.narrows)
            EXPECT_EQ(within, own);
        else
            EXPECT_NE(within, own) << "the fixture shows no row the last rows miss";
    }
    // Nothing narrows a query without terms (quick play lists every track
    // for it, shuffled), and a query loses nothing when its rows are none.
    EXPECT_FALSE(query_narrows("love", ""));
    EXPECT_FALSE(query_narrows("love", "  "));
    EXPECT_TRUE(search_row_set_within(p, "lovex", now, {}).empty());
}

// Ratings and plays are written into the projection in place and "added"
// answers move with the clock: such a query never narrows, nor is narrowed,
// even by itself, as its last rows may no longer be its answer.
TEST(SearchIndex, RatingsWrittenInPlaceKeepAQueryFromNarrowing) {
    auto p = make_projection(varied_library(), true, 2);
    const auto before = search_row_set_at(p, "rating:>=4", now);
    // An unrated library track with "love" in its title, rated five stars.
    RowIndex unrated = 0;
    while (p.rating.load(unrated) != 0 || !is_library_row(p, unrated) ||
           arena_str(p.folded_titles, unrated).find("love") == std::string_view::npos)
        ++unrated;
    p.rating.store(unrated, 100);
    const auto own = search_row_set_at(p, "rating:>=4 love", now);
    EXPECT_NE(search_row_set_within(p, "rating:>=4 love", now, before), own)
        << "the stale rows miss the row rated since";
    for (const char* wider : {"rating:>=4", "plays:0", "added:<10"}) {
        EXPECT_FALSE(query_narrows(std::string(wider) + " love", wider)) << wider;
        EXPECT_FALSE(query_narrows(wider, wider)) << wider;
    }
    EXPECT_FALSE(query_narrows("love rating:>=4", "love"));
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

// A needle held by several words (or one) of a large pool's names, in few
// of its entries: those entries are listed for the probe, from every word.
TEST(SearchIndex, FewEntriesFoundThroughSeveralWordsAreAllListed) {
    const char* holders[] = {"Amber Lane", "Lamberts", "The Amberlight", "Ambers"};
    std::vector<Track> tracks;
    for (int i = 0; i < 40000; ++i) {
        const bool holder = i % 250 < 10;
        const std::string artist =
            holder ? holders[(i / 250) % 4] : "Artist " + std::to_string(i % 500);
        tracks.push_back(Track{.id = i + 1,
                               .title = "Song " + std::to_string(i % 300),
                               .artist = artist,
                               .album = "Album " + std::to_string(i / 12),
                               .album_artist = artist,
                               .genre = "Pop",
                               .source = "local",
                               .path = "/m/" + std::to_string(i) + ".flac"});
    }
    const auto p = make_projection(tracks, true, 2);
    const char* const amber[] = {"amber",  "artist:amber",       "albumartist:mber", "amber lane",
                                 "-amber", "artist:amber -lane", "lamberts",         "artist:lane"};
    expect_plans_agree_on(p, amber);
    // Ten of every 250 tracks are by one of the four.
    EXPECT_EQ(search_rows_planned(p, "artist:amber", now, SearchPlan::Probe).size(),
              std::size_t{40000 / 250 * 10});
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

// An album at a time with now and then a track of another artist between
// them, many distinct artists, albums and long folder paths: enough entries
// that the indexes are built in several ranges and blocks.
std::vector<Track> many_albums() {
    const char* syllables[] = {"ka", "lo", "mi", "Ré", "ne",  "so",    "tu", "vi",
                               "an", "el", "or", "is", "Bjö", "ström", "田", "zo"};
    const char* words[] = {"love", "Night", "café", "river", "東京", "blue", "déjà", "fire"};
    auto name = [&](int k, int parts) {
        std::string s;
        for (int i = 0; i < parts; ++i) {
            if (i) s += ' ';
            s += syllables[(k >> (4 * i)) % 16];
            s += syllables[(k * 7 + i) % 16];
        }
        return s;
    };
    std::vector<Track> tracks;
    TrackId id = 0;
    for (int album = 0; album < 9000; ++album) {
        const std::string artist = name(album * 13 % 2500, 1 + album % 2);
        const std::string title = std::string(words[album % 8]) + " " + words[(album / 8) % 8] +
                                  " " + std::to_string(album % 97);
        // One word each (no spaces), so the folder pool's words are not kept.
        std::string folder = "/srv/music/collection/lossless/" + artist + "/" +
                             std::to_string(1950 + album % 70) + "-" + std::to_string(album) + "-" +
                             title;
        std::replace(folder.begin(), folder.end(), ' ', '_');
        for (int t = 0; t < 4 + album % 5; ++t) {
            const bool stray = (album + t) % 23 == 0;
            tracks.push_back(Track{
                .id = ++id,
                .title = std::string(words[(album + t) % 8]) + (t % 3 ? " " : "  ") +
                         words[(album * 3 + t) % 8] + " " + name(t + album, 1),
                .artist = stray ? "Stray Guest" : artist,
                .album = title,
                .album_artist = artist,
                .genre = t % 7 == 0 ? "Jazz" : "Rock",
                .path = folder + "/" + std::to_string(t) + ".flac",
                .title_sort = id % 41 == 0 ? "sort " + name(t, 2) : "",
                .artist_sort = album % 11 == 0 ? "Sorted " + artist : "",
                .comment = t % 9 == 0 ? "live take " + std::to_string(album % 5) : "",
            });
        }
    }
    return tracks;
}

// Keys (rows or pool entries) of each word, as the index defines them: the
// words are the runs of bytes other than the space, in order of first
// appearance; a key is listed once per word.
std::vector<std::pair<std::string, std::vector<std::uint32_t>>> words_of(
    std::size_t keys, const std::function<std::vector<std::string_view>(std::size_t)>& texts) {
    std::vector<std::pair<std::string, std::vector<std::uint32_t>>> out;
    std::map<std::string, std::size_t, std::less<>> at;
    for (std::size_t k = 0; k < keys; ++k)
        for (std::string_view text : texts(k)) {
            std::size_t i = 0;
            while (i < text.size()) {
                while (i < text.size() && text[i] == ' ') ++i;
                const std::size_t start = i;
                while (i < text.size() && text[i] != ' ') ++i;
                if (i == start) continue;
                const std::string word(text.substr(start, i - start));
                auto [it, fresh] = at.try_emplace(word, out.size());
                if (fresh) out.push_back({word, {}});
                auto& list = out[it->second].second;
                if (list.empty() || list.back() != k) list.push_back(static_cast<std::uint32_t>(k));
            }
        }
    return out;
}

void expect_words(const WordPostings& w,
                  const std::vector<std::pair<std::string, std::vector<std::uint32_t>>>& expected,
                  const char* what) {
    ASSERT_EQ(w.words.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(arena_str(w.words, i), expected[i].first) << what;
        const std::vector<std::uint32_t> keys(w.keys.rows.begin() + w.keys.offsets[i],
                                              w.keys.rows.begin() + w.keys.offsets[i + 1]);
        ASSERT_EQ(keys, expected[i].second) << what << " " << expected[i].first;
    }
}

// Every three bytes of every text find their id among the candidates, and
// each bucket lists its ids ascending, once.
void expect_grams(const GramIndex& g, std::size_t ids,
                  const std::function<std::vector<std::string_view>(std::size_t)>& texts,
                  const char* what) {
    for (std::size_t b = 0; b + 1 < g.offsets.size(); ++b)
        for (std::uint32_t i = g.offsets[b] + 1; i < g.offsets[b + 1]; ++i)
            ASSERT_LT(g.ids[i - 1], g.ids[i]) << what << " bucket " << b;
    for (std::size_t id = 0; id < ids; ++id)
        for (std::string_view text : texts(id))
            for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
                const auto [first, last] = gram_candidates(g, text.substr(i, 3));
                ASSERT_TRUE(std::binary_search(first, last, static_cast<std::uint32_t>(id)))
                    << what << " " << text;
            }
}

TEST(SearchIndex, EachIndexHoldsWhatItsDefinitionSays) {
    auto p = make_projection(many_albums(), true, 5);
    const SearchIndex& idx = search_index(p);
    const std::size_t n = p.row_count();
    ASSERT_EQ(idx.rows, n);
    // Runs: a new one wherever one of the five ids changes.
    const std::vector<PoolId>* run_columns[5] = {&p.artist, &p.album_artist, &p.album, &p.genre,
                                                 &p.folder};
    std::vector<RowIndex> starts;
    for (std::size_t r = 0; r < n; ++r) {
        bool same = r > 0;
        for (const auto* c : run_columns) same = same && (*c)[r] == (*c)[r - 1];
        if (!same) starts.push_back(static_cast<RowIndex>(r));
    }
    starts.push_back(static_cast<RowIndex>(n));
    ASSERT_EQ(idx.runs.starts, starts);
    for (std::size_t c = 0; c < 5; ++c)
        for (std::size_t k = 0; k + 1 < starts.size(); ++k)
            ASSERT_EQ(idx.runs.ids[c][k], (*run_columns[c])[starts[k]]);
    ASSERT_TRUE(p.comment.has_value());
    const std::vector<PoolId>* columns[indexed_pool_count] = {
        &p.artist, &p.album_artist, &p.album, &p.genre, &p.folder, &*p.comment};
    for (std::size_t slot = 0; slot < indexed_pool_count; ++slot) {
        const StringPool& pool = indexed_pool(p, static_cast<IndexedPool>(slot));
        const char* what =
            filter_field_name(static_cast<FilterField>(slot < 4 ? slot : slot + 1)).data();
        // Rows of each entry ascending, and the same rows as maximal stretches.
        ASSERT_TRUE(idx.has_pool_rows[slot]) << what;
        std::vector<std::vector<RowIndex>> rows(pool.size());
        for (std::size_t r = 0; r < n; ++r)
            rows[(*columns[slot])[r]].push_back(static_cast<RowIndex>(r));
        const RowPostings& pr = idx.pool_rows[slot];
        const StretchPostings& ps = idx.pool_stretches[slot];
        ASSERT_EQ(pr.keys(), pool.size()) << what;
        for (std::uint32_t key = 0; key < pool.size(); ++key) {
            ASSERT_EQ(std::vector<RowIndex>(pr.rows.begin() + pr.offsets[key],
                                            pr.rows.begin() + pr.offsets[key + 1]),
                      rows[key])
                << what;
            std::vector<std::pair<RowIndex, RowIndex>> stretches;
            for (RowIndex r : rows[key]) {
                if (!stretches.empty() && stretches.back().second + 1 == r)
                    stretches.back().second = r;
                else
                    stretches.emplace_back(r, r);
            }
            using Stretches = std::vector<std::pair<RowIndex, RowIndex>>;
            const Stretches listed(ps.stretches.begin() + ps.offsets[key],
                                   ps.stretches.begin() + ps.offsets[key + 1]);
            ASSERT_EQ(listed, stretches) << what;
        }
        auto texts = [&](std::size_t id) {
            std::vector<std::string_view> t{pool.folded_names[id]};
            if (slot != static_cast<std::size_t>(IndexedPool::Comment))
                t.push_back(pool_folded_sort_name(pool, static_cast<PoolId>(id)));
            return t;
        };
        expect_grams(
            idx.pool_grams[slot], pool.size(),
            [&](std::size_t id) {
                return std::vector<std::string_view>{
                    pool.folded_names[id], pool_folded_sort_name(pool, static_cast<PoolId>(id))};
            },
            what);
        // Words only where they take at most half the texts' bytes.
        const auto words = words_of(pool.size(), texts);
        std::size_t word_bytes = 0, text_bytes = 0;
        for (const auto& [w, keys] : words) word_bytes += w.size();
        for (std::size_t id = 0; id < pool.size(); ++id)
            for (std::string_view t : texts(id)) text_bytes += t.size();
        ASSERT_EQ(idx.pool_words[slot].ready, word_bytes * 2 <= text_bytes) << what;
        if (idx.pool_words[slot].ready) {
            expect_words(idx.pool_words[slot], words, what);
            const StringArena& vocabulary = idx.pool_words[slot].words;
            expect_grams(
                idx.pool_words[slot].grams, vocabulary.size(),
                [&](std::size_t w) {
                    return std::vector<std::string_view>{arena_str(vocabulary, w)};
                },
                what);
        }
    }
    // Folders are one word each, albums' words few: one of each kind.
    EXPECT_FALSE(idx.pool_words[static_cast<std::size_t>(IndexedPool::Folder)].ready);
    EXPECT_TRUE(idx.pool_words[static_cast<std::size_t>(IndexedPool::Album)].ready);
    ASSERT_TRUE(p.title_sorts.has_value());
    expect_words(idx.title_words,
                 words_of(n,
                          [&](std::size_t r) {
                              return std::vector<std::string_view>{
                                  arena_str(p.folded_titles, r),
                                  arena_str(p.title_sorts->folded, r)};
                          }),
                 "titles");
    EXPECT_TRUE(idx.title_words.ready);
    // The frequent words' bits are their rows; the others have none.
    const RowPostings& wr = idx.title_words.keys;
    std::size_t dense = 0;
    for (std::uint32_t w = 0; w < wr.keys(); ++w) {
        const std::uint64_t* bits = idx.title_dense.of(w);
        ASSERT_EQ(bits != nullptr, wr.count(w) * 32 >= n) << arena_str(idx.title_words.words, w);
        if (!bits) continue;
        ++dense;
        std::vector<RowIndex> rows;
        for (std::size_t r = 0; r < n; ++r)
            if (bits[r / 64] >> (r % 64) & 1) rows.push_back(static_cast<RowIndex>(r));
        for (std::size_t r = n; r < idx.title_dense.stride * 64; ++r)
            ASSERT_FALSE(bits[r / 64] >> (r % 64) & 1);
        ASSERT_EQ(rows, std::vector<RowIndex>(wr.rows.begin() + wr.offsets[w],
                                              wr.rows.begin() + wr.offsets[w + 1]));
    }
    EXPECT_GT(dense, 0u);
    EXPECT_LT(dense, wr.keys());
}

}  // namespace
}  // namespace zyv::library
