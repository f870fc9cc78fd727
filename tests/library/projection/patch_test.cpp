/*
 * Tests changing a projection in place. A patch appends the rows of a delta builder and marks the
 * rows they replace, so existing row numbers stay valid; the caller supplies the map from track id
 * to current row. Cached name orders and the album order list are then kept, dropped or updated
 * according to what changed.
 */
#include "library/projection/projection_patch.h"

#include <gtest/gtest.h>

#include <numeric>

#include "library/projection/fixture.h"
#include "library/projection/name_orders.h"
#include "library/projection/sort_rows.h"

namespace zyv::library {
namespace {

using testing::ids_of;
using testing::make_builder;
using testing::make_projection;
using testing::row_map;
using testing::Track;

// Tracks 1, 2 and 3 sit in rows 0, 1 and 2, so the first row a patch adds is row 3.
std::vector<Track> base_tracks() {
    return {Track{.id = 1, .title = "One", .artist = "A", .album = "X", .track_no = 1},
            Track{.id = 2, .title = "Two", .artist = "A", .album = "X", .track_no = 2},
            Track{.id = 3, .title = "Three", .artist = "B", .album = "Y", .track_no = 1}};
}

TEST(ProjectionPatch, EmptyDeltaChangesNothing) {
    auto p = make_projection(base_tracks());
    const auto& ranks = name_ranks(p, NamePool::Artist);
    auto out = apply_projection_patch(p, new_projection_builder(false), row_map(p), {}, {});
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->added_rows.empty());
    EXPECT_EQ(p.row_count(), 3u);
    EXPECT_EQ(&ranks, &name_ranks(p, NamePool::Artist));
}

TEST(ProjectionPatch, ReplacesRowsAndKeepsOldOnesMarked) {
    auto p = make_projection(base_tracks());
    (void)name_ranks(p, NamePool::Artist);
    auto delta = make_builder({Track{.id = 2, .title = "Two (edit)", .artist = "A", .album = "X",
                                     .track_no = 2}});
    // Plays and cue ranges are keyed by track id here and end up on the new row, 3.
    auto out = apply_projection_patch(p, std::move(delta), row_map(p), {{2, 7}},
                                      {{2, CueRange{5, 9}}});
    ASSERT_TRUE(out);
    EXPECT_EQ(out->added_rows, std::vector<RowIndex>{3});
    EXPECT_EQ(out->removed_rows, std::vector<RowIndex>{1});
    EXPECT_FALSE(out->sort_names_changed);
    // The replaced row is still counted: 3 + 1 rows, one of them removed.
    EXPECT_EQ(p.row_count(), 4u);
    EXPECT_EQ(p.removed_count, 1u);
    EXPECT_EQ(p.plays.load(3), 7u);
    EXPECT_EQ(p.cue_ranges.at(3), (CueRange{5, 9}));
    EXPECT_EQ(arena_str(p.folded_titles, 3), "two (edit)");
    EXPECT_EQ(p.artist_pool.size(), 2u);
    EXPECT_TRUE(p.artist_order.has_value());  // no pool changed: ranks survive

    // Patching again marks the row the map now names; an already removed row
    // is not reported again.
    auto again = apply_projection_patch(
        p, make_builder({Track{.id = 2, .title = "Two", .artist = "New"}}),
        {{2, 1}}, {}, {});
    ASSERT_TRUE(again);
    // The map passed in names row 1, already marked, so nothing is removed although row 3 also
    // holds track 2. The patch goes by the map and does not search, so a caller has to keep the
    // map current.
    EXPECT_TRUE(again->removed_rows.empty());
    EXPECT_EQ(p.artist_pool.size(), 3u);
    EXPECT_FALSE(p.artist_order.has_value());  // a new name drops the orders
}

TEST(ProjectionPatch, NewCommentAndTitleSortColumnsAppear) {
    auto p = make_projection(base_tracks());
    ASSERT_FALSE(p.comment);
    ASSERT_FALSE(p.title_sorts);
    auto out = apply_projection_patch(
        p, make_builder({Track{.id = 9, .title = "Nine", .title_sort = "9", .comment = "c"}}),
        row_map(p), {}, {});
    ASSERT_TRUE(out);
    ASSERT_TRUE(p.comment);
    // A column that appears late is filled for the older rows too, 3 + 1, so it can still be
    // indexed by row.
    EXPECT_EQ(p.comment->size(), 4u);
    EXPECT_EQ(p.comment_pool.names[(*p.comment)[0]], "");
    EXPECT_EQ(p.comment_pool.names[(*p.comment)[3]], "c");
    ASSERT_TRUE(p.title_sorts);
    EXPECT_EQ(arena_str(p.title_sorts->raw, 0), "");
    EXPECT_EQ(arena_str(p.title_sorts->raw, 3), "9");
}

TEST(ProjectionPatch, RefusesADeltaThatHitTheCeiling) {
    auto p = make_projection(base_tracks());
    auto delta = make_builder({Track{.id = 9}});
    // The flag is set by hand; the refusal has to come before anything is appended, hence still 3
    // rows.
    delta.hit_ceiling = true;
    EXPECT_FALSE(apply_projection_patch(p, std::move(delta), row_map(p), {}, {}));
    EXPECT_EQ(p.row_count(), 3u);
}

TEST(ProjectionPatch, SortNameOfExistingEntryIsReported) {
    auto p = make_projection(base_tracks());
    // Track 4 joins the existing album "X" and brings a sort name for it. Pool entries are shared,
    // so this also affects row 0, which is not in the delta; the flag reports that.
    auto out = apply_projection_patch(
        p, make_builder({Track{.id = 4, .artist = "A", .album = "X", .album_sort = "Ex"}}),
        row_map(p), {}, {});
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->sort_names_changed);
    EXPECT_EQ(p.album_pool.sort_names[p.album[0]], "Ex");
}

TEST(ProjectionPatch, RemoveIds) {
    auto p = make_projection(base_tracks());
    // The repeated 3 is reported once and the unknown 42 is ignored.
    auto out = remove_projection_ids(p, {3, 42, 3}, row_map(p));
    EXPECT_EQ(out.removed_rows, std::vector<RowIndex>{2});
    EXPECT_EQ(out.removed_ids, std::vector<TrackId>{3});
    EXPECT_EQ(p.removed_count, 1u);
    auto none = remove_projection_ids(p, {42}, row_map(p));
    EXPECT_TRUE(none.removed_rows.empty());
}

TEST(ProjectionPatch, AlbumOrderListIsUpdatedInPlace) {
    auto p = make_projection(base_tracks());
    const auto before = rows_in_album_order(p);
    EXPECT_EQ(ids_of(p, before), (std::vector<TrackId>{1, 2, 3}));
    // Taken before the patch, this map still serves for the removal below, since patching moves no
    // row: track 3 stays in row 2.
    auto map = row_map(p);
    auto out = apply_projection_patch(
        p,
        make_builder({Track{.id = 2, .title = "Two'", .artist = "A", .album = "X", .track_no = 2},
                      Track{.id = 5, .artist = "A", .album = "X", .track_no = 1},
                      Track{.id = 6, .artist = "A", .album = "X", .track_no = 1},
                      Track{.id = 7, .source = "radio"}}),
        map, {}, {});
    ASSERT_TRUE(out);
    auto removal = remove_projection_ids(p, {3}, map);
    // The list is updated from one outcome, so the removal is merged into the patch result first.
    out->removed_rows.insert(out->removed_rows.end(), removal.removed_rows.begin(),
                             removal.removed_rows.end());
    const auto updated = update_album_order_rows(p, before, *out);
    auto full = rows_in_album_order(p);
    // Tracks 1, 5 and 6 share a sort key, so two valid lists can differ in order; only the sizes
    // are compared.
    EXPECT_EQ(updated.size(), full.size());
    const auto ids = ids_of(p, updated);
    // New rows with the key of row 1 come before it; row 2's old version and
    // row 3 are gone; the radio row never enters.
    ASSERT_EQ(ids.size(), 4u);
    EXPECT_EQ(ids[2], 1);
    EXPECT_EQ(ids[3], 2);
    // Row 3 is the new version of track 2, the first track of the delta.
    EXPECT_EQ(updated[3], 3u);
    const auto ctx = album_order_context(p);
    EXPECT_TRUE(std::is_sorted(updated.begin(), updated.end(), [&](RowIndex a, RowIndex b) {
        return album_order_key(ctx, a) < album_order_key(ctx, b);
    }));
}

}  // namespace
}  // namespace zyv::library
