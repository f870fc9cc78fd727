/*
 * Checks the order that sort_rows gives for each column, the rank arrays and album order behind
 * it, and the names of the columns. Rows go in as a list of row numbers and come out reordered,
 * without the removed ones. Album order settles ties and keeps its direction when the column is
 * descending. Fixed expectations cover a four-track library, and a larger generated set is
 * compared with column_order_cmp. Source labels are shared state outside the projection, so the
 * test that sets them also clears them.
 */
#include "library/projection/sort_rows.h"

#include <gtest/gtest.h>

#include <numeric>

#include "library/projection/fixture.h"
#include "library/projection/source_labels.h"

namespace zyv::library {
namespace {

using testing::ids_of;
using testing::make_projection;
using testing::Track;

// Gives 0, 1, 2 and so on without looking at the removed flags. Because the list is ascending and
// complete, it also serves as the expected value when a sorted result is checked for lost or
// repeated rows.
std::vector<RowIndex> all_rows(const Projection& p) {
    std::vector<RowIndex> rows(p.row_count());
    std::iota(rows.begin(), rows.end(), RowIndex{0});
    return rows;
}

// Two albums by A (sort name "Alpha"), one album by B without sort name.
std::vector<Track> library() {
    // Ids are row numbers plus one. Tracks 2 and 3 share an album and differ in codec spelling, so
    // they tie on several columns, and track 4 has year 0 and the only title sort text.
    return {
        Track{.id = 1, .title = "Zebra", .artist = "B", .album = "X", .album_artist = "B",
              .year = 2001, .disc_no = 1, .track_no = 2, .codec = "MP3", .duration_ms = 300,
              .rating = 20, .added = -10, .track_gain = 1.0f},
        Track{.id = 2, .title = "apple", .artist = "A", .album = "Y", .album_artist = "A",
              .year = 2001, .disc_no = 1, .track_no = 10, .artist_sort = "Zed",
              .album_artist_sort = "Zed", .codec = "FLAC", .duration_ms = 100, .rating = 90,
              .added = 5, .album_gain = 2.5f},
        Track{.id = 3, .title = "Track 10", .artist = "A", .album = "Y", .album_artist = "A",
              .year = 1999, .disc_no = 1, .track_no = 2, .artist_sort = "Zed",
              .album_artist_sort = "Zed", .codec = "flac", .duration_ms = 200, .rating = 50,
              .added = 0},
        Track{.id = 4, .title = "Track 2", .artist = "C", .album = "W", .album_artist = "C",
              .year = 0, .disc_no = 0, .track_no = 1, .title_sort = "aaa", .codec = "MP3",
              .duration_ms = 400, .added = 1, .track_gain = -3.0f},
    };
}

TEST(SortRows, ColumnsAscendingAndDescending) {
    const auto p = make_projection(library());
    // Two kinds of missing value behave differently. A missing sort name goes last in both
    // directions, while a missing gain counts as the lowest value, first ascending and last
    // descending. Descending is not the ascending list reversed: years give 4, 3, 1, 2 one way and
    // 1, 2, 3, 4 the other, because tracks 1 and 2 tie on 2001 and stay in album order.
    struct Case {
        SortColumn column;
        bool descending;
        std::vector<TrackId> expected;
    };
    // Album order: album artists A(Zed) < B < C by name order key (zed sorts last):
    // name order keys: A -> "zed", B -> "b", C -> "c"  => B, C, A.
    const Case cases[] = {
        {SortColumn::Title, false, {4, 2, 3, 1}},  // "aaa"(sort), apple, track 10, zebra
        {SortColumn::Title, true, {1, 3, 2, 4}},
        {SortColumn::TitleSort, false, {4, 1, 3, 2}},  // missing last, album order among them
        {SortColumn::TitleSort, true, {4, 1, 3, 2}},
        {SortColumn::Year, false, {4, 3, 1, 2}},  // 0 first; 2001 ties by album order (B, A)
        {SortColumn::Year, true, {1, 2, 3, 4}},
        {SortColumn::Duration, false, {2, 3, 1, 4}},
        {SortColumn::Rating, true, {2, 3, 1, 4}},
        {SortColumn::Added, false, {1, 3, 4, 2}},
        {SortColumn::TrackGain, false, {3, 4, 1, 2}},  // row 3 has none; row 2 uses album gain
        {SortColumn::TrackGain, true, {2, 1, 4, 3}},
        {SortColumn::ArtistSort, false, {3, 2, 1, 4}},  // only A has one; others in album order
        {SortColumn::ArtistSort, true, {3, 2, 1, 4}},
        {SortColumn::Artist, false, {1, 4, 3, 2}},
        {SortColumn::Artist, true, {3, 2, 4, 1}},
        {SortColumn::Codec, false, {3, 2, 1, 4}},  // FLAC and flac fold alike; then album order
        {SortColumn::Comment, false, {1, 4, 3, 2}},  // no comment column: album order
        {SortColumn::Comment, true, {1, 4, 3, 2}},
    };
    for (const auto& c : cases) {
        auto got = sort_rows(p, all_rows(p), c.column, c.descending);
        // Codec: FLAC and flac are distinct entries with equal keys, so only group order holds.
        if (c.column == SortColumn::Codec) {
            // Track 2 holds "FLAC" and track 3 "flac". Either may lead, but both must come before
            // the two MP3 tracks, which stay in album order.
            std::vector<TrackId> ids = ids_of(p, got);
            EXPECT_TRUE((ids == std::vector<TrackId>{3, 2, 1, 4}) ||
                        (ids == std::vector<TrackId>{2, 3, 1, 4}));
            continue;
        }
        EXPECT_EQ(ids_of(p, got), c.expected)
            << sort_column_name(c.column) << (c.descending ? " desc" : " asc");
    }
}

TEST(SortRows, ByteOrderNotNaturalOrder) {
    // The texts first differ at the digit after the space, where '1' is a smaller byte than '2',
    // so "Track 10" comes before "Track 2".
    const auto p = make_projection({Track{.id = 1, .title = "Track 2"},
                                    Track{.id = 2, .title = "Track 10"}});
    EXPECT_EQ(ids_of(p, sort_rows(p, all_rows(p), SortColumn::Title, false)),
              (std::vector<TrackId>{2, 1}));
}

TEST(SortRows, SkipsRemovedRowsKeepsRepeats) {
    auto p = make_projection(library());
    EXPECT_TRUE(sort_rows(p, {}, SortColumn::Year, false).empty());
    // The input is a list and not a set: row 0 is named twice and must be returned twice.
    const std::vector<RowIndex> twice{0, 0, 1};
    EXPECT_EQ(sort_rows(p, twice, SortColumn::Year, false).size(), 3u);
    // The flag and the count are changed together to keep the projection consistent. Both mentions
    // of row 0 then vanish, leaving row 1 alone.
    p.removed[0] = 1;
    p.removed_count = 1;
    EXPECT_EQ(sort_rows(p, twice, SortColumn::Year, false), std::vector<RowIndex>{1});
    EXPECT_TRUE(sort_rows(p, {0}, SortColumn::Title, false).empty());
}

TEST(SortRows, RatingChangesDuringSortDoNotReachTheComparator) {
    std::vector<Track> tracks;
    // Track numbers wrap at 16 bits, so i = 65536 gets track number 0 again, and ratings cycle
    // through 0 to 100. Many rows therefore tie on the sorted column.
    for (int i = 0; i < 200000; ++i)
        tracks.push_back(Track{.id = i + 1, .album = "a", .track_no = static_cast<std::uint16_t>(i),
                               .rating = static_cast<std::uint8_t>(i % 101)});
    auto p = make_projection(tracks);
    std::atomic<bool> stop{false};
    // The thread rewrites ratings for as long as the sort runs. If comparisons read these live
    // values, two of them could contradict each other, and std::sort has undefined behaviour
    // without a consistent order. The stored value is the low byte of n, so it also goes above
    // 100.
    std::thread writer([&] {
        std::uint32_t n = 0;
        while (!stop.load()) {
            p.rating.store(n % p.row_count(), static_cast<std::uint8_t>(n));
            ++n;
        }
    });
    auto rows = sort_rows(p, all_rows(p), SortColumn::Rating, false);
    // The flag has to be set before the join, since the writer loops until it sees it. Only the
    // set of rows is checked afterwards, because their order depends on which ratings the sort
    // happened to read.
    stop = true;
    writer.join();
    EXPECT_EQ(rows.size(), p.row_count());
    std::vector<RowIndex> sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, all_rows(p));  // a permutation: nothing lost or duplicated
}

TEST(SortRows, SourceOrderFollowsLabels) {
    // The labels are picked to turn the raw order around: local, radio, subsonic by source text,
    // but "Aaa radio" first and "Zzz files" last by label. The subsonic source has no label here
    // and lands between the two.
    set_source_labels({{"local", "Zzz files"}, {"radio", "Aaa radio"}});
    const auto p = make_projection({Track{.id = 1, .source = "local"},
                                    Track{.id = 2, .source = "radio"},
                                    Track{.id = 3, .source = "subsonic:me"}});
    EXPECT_EQ(ids_of(p, sort_rows(p, all_rows(p), SortColumn::Source, false)),
              (std::vector<TrackId>{2, 3, 1}));
    // The labels outlive this test's projection, so they are cleared for the tests that follow.
    // EXPECT_EQ does not leave the function on failure, so this line runs even then.
    set_source_labels({});
}

TEST(SortColumnNames, RoundTrip) {
    // Casting the counter works only while the enumerators run from 0 to sort_column_count - 1
    // without gaps. A new column needs a name that maps back to it.
    for (std::size_t i = 0; i < sort_column_count; ++i) {
        const auto c = static_cast<SortColumn>(i);
        EXPECT_EQ(sort_column_by_name(sort_column_name(c)), c);
    }
    EXPECT_EQ(sort_column_name(SortColumn::AlbumArtistSort), "AlbumArtistSort");
    // Lookup by name minds case, so the lower-case spelling finds no column.
    EXPECT_FALSE(sort_column_by_name("title"));
}

TEST(NameOrders, RanksFollowFoldedSortNames) {
    // Interning order fixes the ids: 0 The Beatles, 1 Bee Gees, 2 Abba, 3 Cher. Cher borrows the
    // sort name of id 0 so that two ids share one key.
    auto b = new_string_pool_builder(false);
    string_pool_intern(b, "The Beatles", "Beatles, The", 1);
    string_pool_intern(b, "Bee Gees", "", 1);
    string_pool_intern(b, "Abba", "", 1);
    string_pool_intern(b, "Cher", "Beatles, The", 1);
    const auto pool = freeze_pool(std::move(b));
    // The result is indexed by pool id and holds that name's place in the order. The sort name is
    // used where there is one and the name itself otherwise, so Cher ranks before Bee Gees here.
    const auto names = name_order_ranks(pool);
    EXPECT_EQ(names[2], 0u);
    EXPECT_LT(names[0], names[1]);  // "beatles, the" < "bee gees"
    EXPECT_LT(names[3], names[1]);
    const auto sorts = sort_name_ranks(pool);
    // Ids 1 and 2 have no sort name and take ranks 0 and 1; ids 0 and 3 share a key and take 2 and
    // 3. Empty names lead in these ranks, whereas the ArtistSort column lists tracks without a
    // sort name last.
    EXPECT_EQ(sorts, (RankArray{2, 0, 1, 3}));  // empties first by id, equal keys by id
    EXPECT_TRUE(name_order_ranks(StringPool{}).empty());
}

TEST(NameOrders, AlbumOrderUsesNumbers) {
    const auto p = make_projection({Track{.id = 1, .album = "X", .disc_no = 1, .track_no = 10},
                                    Track{.id = 2, .album = "X", .disc_no = 1, .track_no = 2},
                                    Track{.id = 3, .album = "X", .disc_no = 0, .track_no = 5},
                                    Track{.id = 4, .album = "X", .source = "radio"}});
    // Disc 0 comes before disc 1, and within disc 1 track 2 comes before track 10 because numbers
    // are compared, not digits. The radio track shares the album name but is left out.
    EXPECT_EQ(ids_of(p, rows_in_album_order(p)), (std::vector<TrackId>{3, 2, 1}));
}

}  // namespace
}  // namespace zyv::library

namespace zyv::library {
namespace {

// The sort's precomputed keys must give exactly the comparator's order.
TEST(SortRows, AgreesWithTheComparatorOnEveryColumn) {
    std::vector<testing::Track> tracks;
    // Long titles share their first 8 and 16 bytes, so every word of the
    // packed prefixes and the fallback to the full texts is reached.
    const char* titles[] = {"alpha", "Alpha", "alphabet soup", "alphabet soup 2", "b", "",
                            "zeta", "alphabet soup number 10", "alphabet soup number 1",
                            "alphabet soup numbe"};
    const char* sorts[] = {"", "", "soup, alphabet", "", "", "", "", "soup, alphabet and more",
                           "soup, alphabet and more!", "soup, alphabet an"};
    for (int i = 0; i < 300; ++i) {
        // k selects a title and its sort text together, so both arrays must keep ten entries. The
        // other fields use different divisors to mix ties with missing values; for example, both
        // gains are absent when i is a multiple of 15.
        const int k = i % 10;
        tracks.push_back(testing::Track{
            .id = i + 1, .title = titles[k], .artist = "art" + std::to_string(i % 5),
            .album = "alb" + std::to_string(i % 4), .album_artist = "aa" + std::to_string(i % 3),
            .year = static_cast<std::uint16_t>(1990 + i % 9), .disc_no = static_cast<std::uint16_t>(i % 2),
            .track_no = static_cast<std::uint16_t>(i % 11), .genre = i % 2 ? "g" : "h",
            .title_sort = sorts[k], .artist_sort = i % 5 == 1 ? "zz" : "",
            .album_sort = i % 4 == 2 ? "sorted" : "", .codec = i % 3 ? "MP3" : "FLAC",
            .comment = i % 6 ? "" : "c", .duration_ms = static_cast<std::uint32_t>(i * 37 % 101),
            .bitrate = static_cast<std::uint16_t>(i % 4 * 64), .rating = static_cast<std::uint8_t>(i % 6 * 20),
            .added = (i % 13) - 6, .track_gain = i % 3 ? std::optional<float>(i % 7 - 3.0f) : std::nullopt,
            .album_gain = i % 5 ? std::optional<float>(1.5f) : std::nullopt,
            .bpm = i % 4 ? std::optional<float>(60.0f + i % 50) : std::nullopt});
    }
    const auto p = testing::make_projection(tracks, true, 3);
    std::vector<RowIndex> rows(p.row_count());
    std::iota(rows.begin(), rows.end(), RowIndex{0});
    for (std::size_t c = 0; c < sort_column_count; ++c) {
        for (bool desc : {false, true}) {
            const auto column = static_cast<SortColumn>(c);
            const auto sorted = sort_rows(p, rows, column, desc);
            // The context must be made for the same column and direction as the sort, or the check
            // below would compare two different orders.
            const auto ctx = make_sort_context(p, column, desc);
            ASSERT_EQ(sorted.size(), rows.size());
            // No row may rank strictly before its predecessor. Testing neighbours is enough when
            // the comparator is a consistent ordering, and equal rows pass in either order.
            for (std::size_t i = 1; i < sorted.size(); ++i)
                ASSERT_FALSE(column_order_cmp(ctx, sorted[i], sorted[i - 1]))
                    << sort_column_name(column) << (desc ? " desc" : " asc") << " at " << i;
        }
    }
}

}  // namespace
}  // namespace zyv::library
