// The track table's type-ahead over a projection: word starts in one field or
// in title, artist, album artist and album, and the cyclic search over the
// table's rows with their headers.
#include "library/projection/type_ahead_rows.h"

#include <gtest/gtest.h>

#include "fixture.h"

namespace zyv::library {
namespace {

using testing::make_projection;
using testing::Track;

std::vector<Track> tracks() {
    return {
        {.id = 1,
         .title = "Rock and Roll",
         .artist = "Led Zeppelin",
         .album = "IV",
         .genre = "Rock"},
        {.id = 2,
         .title = "Trolls",
         .artist = "Beat Happening",
         .album = "Jamboree",
         .codec = "FLAC"},
        {.id = 3,
         .title = "Überall",
         .artist = "Die Ärzte",
         .album = "Jazz ist anders",
         .album_artist = "Die Ärzte",
         .comment = "live take"},
        {.id = 4, .title = "Intro", .artist = "Various", .album = "Beats Volume 1"},
        {.id = 5,
         .title = "rock'n'roll",
         .artist = "Beatles",
         .album = "Help",
         .source = "plugin:x"},
    };
}

std::vector<TrackId> matches(const Projection& p, std::optional<TypeAheadField> field,
                             std::string_view needle) {
    const auto v = type_ahead_verdicts(p, field, needle);
    std::vector<TrackId> out;
    for (RowIndex r = 0; r < p.row_count(); ++r)
        if (type_ahead_row_matches(p, v, r)) out.push_back(p.ids[r]);
    return out;
}

TEST(TypeAheadRows, WordStartsInTheDefaultFieldsOrOneField) {
    for (bool fold : {false, true}) {
        const Projection p = make_projection(tracks(), fold, 2);
        EXPECT_EQ(matches(p, std::nullopt, "roll"), (std::vector<TrackId>{1, 5})) << fold;
        EXPECT_EQ(matches(p, std::nullopt, "ROLL"), (std::vector<TrackId>{1, 5}));
        // Artist "Beat Happening", "Beatles" and album "Beats Volume 1".
        EXPECT_EQ(matches(p, std::nullopt, "beat"), (std::vector<TrackId>{2, 4, 5}));
        EXPECT_EQ(matches(p, TypeAheadField::artist, "beat"), (std::vector<TrackId>{2, 5}));
        EXPECT_EQ(matches(p, TypeAheadField::album, "beat"), (std::vector<TrackId>{4}));
        // Only ASCII letters ignore case: "über" does not find "Überall".
        EXPECT_EQ(matches(p, std::nullopt, "über"), (std::vector<TrackId>{}));
        EXPECT_EQ(matches(p, std::nullopt, "Über"), (std::vector<TrackId>{3}));
        EXPECT_EQ(matches(p, TypeAheadField::album_artist, "ärz"), (std::vector<TrackId>{}));
        EXPECT_EQ(matches(p, TypeAheadField::album_artist, "Ärz"), (std::vector<TrackId>{3}));
        EXPECT_EQ(matches(p, TypeAheadField::genre, "ro"), (std::vector<TrackId>{1}));
        EXPECT_EQ(matches(p, TypeAheadField::codec, "fl"), (std::vector<TrackId>{2}));
        EXPECT_EQ(matches(p, TypeAheadField::source, "plug"), (std::vector<TrackId>{5}));
        EXPECT_EQ(matches(p, TypeAheadField::comment, "take"), (std::vector<TrackId>{3}));
        EXPECT_EQ(matches(p, TypeAheadField::title, "in"), (std::vector<TrackId>{4}));
        EXPECT_EQ(matches(p, std::nullopt, "zzz"), (std::vector<TrackId>{}));
        // A needle inside a word is no word start.
        EXPECT_EQ(matches(p, std::nullopt, "olls"), (std::vector<TrackId>{}));
    }
}

TEST(TypeAheadRows, TheCyclicSearchSkipsHeadersAndWraps) {
    const Projection p = make_projection(tracks());
    using K = ViewEntry::Kind;
    // A header, rows 1 and 0, a disc marker, rows 4 and 3.
    const std::vector<ViewEntry> entries = {{K::Header, 0}, {K::Track, 1}, {K::Track, 0},
                                            {K::Disc, 2},   {K::Track, 4}, {K::Track, 3}};
    const auto beat = type_ahead_verdicts(p, std::nullopt, "beat");
    EXPECT_EQ(type_ahead_find(p, beat, entries, 0, false), 1u);
    EXPECT_EQ(type_ahead_find(p, beat, entries, 2, false), 4u);  // row 4: "Beatles"
    EXPECT_EQ(type_ahead_find(p, beat, entries, 5, false), 5u);  // row 3: album "Beats Volume 1"
    EXPECT_EQ(type_ahead_find(p, beat, entries, 6, false), 1u);  // a start of n wraps to 0
    EXPECT_EQ(type_ahead_find(p, beat, entries, 3, true), 1u);
    EXPECT_EQ(type_ahead_find(p, beat, entries, 0, true), 5u);  // backward past the start
    const auto happening = type_ahead_verdicts(p, TypeAheadField::artist, "happ");
    EXPECT_EQ(type_ahead_find(p, happening, entries, 2, false), 1u);  // wraps past the end
    const auto none = type_ahead_verdicts(p, std::nullopt, "qqq");
    EXPECT_FALSE(type_ahead_find(p, none, entries, 0, false));
    EXPECT_FALSE(type_ahead_find(p, beat, {}, 0, false));
}

}  // namespace
}  // namespace zyv::library
