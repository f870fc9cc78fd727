/*
 * Tests how genre text is split, matched and listed. The compound switch and the alias table are
 * set through free functions and outlive the call, so the tests that change them put them back; a
 * setting left on could change the results of later tests.
 */
#include <gtest/gtest.h>

#include "library/genre/genre_aliases.h"
#include "library/genre/genre_split.h"
#include "library/projection/filter_set.h"
#include "library/projection/fixture.h"
#include "library/projection/genre_index.h"

namespace zyv::library {
namespace {

using testing::make_projection;
using testing::Track;

TEST(GenreMatch, FilterValuesMatchSplitGenres) {
    struct Case {
        const char* genre;
        const char* value;
        bool fold;
        bool split;
        bool expected;
    };
    // A semicolon separates genres with the switch off, but a slash does so only with it on:
    // "Jazz/Funk" matches "Funk" only then.
    const Case cases[] = {
        {"Rock; Pop", "Pop", false, false, true},
        {"Rock; Pop", "pop", false, false, false},
        {"Rock; Pop", "pop", true, false, true},
        {"Jazz/Funk", "Funk", false, false, false},
        {"Jazz/Funk", "Funk", false, true, true},
        {" ; ", "", false, false, true},
        {"Rock", "", false, false, false},
        {"", "", false, false, true},
    };
    for (const auto& c : cases) {
        set_split_genre_compounds(c.split);
        EXPECT_EQ(genre_value_matches(c.genre, c.value, c.fold), c.expected)
            << c.genre << " / " << c.value;
    }
    set_split_genre_compounds(false);
}

TEST(GenreMatch, FilterMaskUsesGenreRules) {
    const auto p = make_projection({Track{.id = 1, .genre = "Rock; Pop"},
                                    Track{.id = 2, .genre = "Pop"},
                                    Track{.id = 3, .genre = ""}});
    const auto mask = apply_filter(p, FilterSet{{{FilterField::Genre, {"Pop", ""}}}, {}});
    ASSERT_TRUE(mask);
    EXPECT_EQ(*mask, (std::vector<std::uint8_t>{1, 1, 1}));
    const auto only_rock = apply_filter(p, FilterSet{{{FilterField::Genre, {"Rock"}}}, {}});
    EXPECT_EQ(*only_rock, (std::vector<std::uint8_t>{1, 0, 0}));
}

TEST(GenreIndex, DistinctGenresWithTheMostUsedCasing) {
    std::vector<Track> tracks;
    TrackId id = 0;
    auto add = [&](const char* genre, int n) {
        for (int i = 0; i < n; ++i) tracks.push_back(Track{.id = ++id, .genre = genre});
    };
    // Folding joins 3 uses of "rock" with 5 of "Rock", so the more frequent "Rock" is the name
    // shown.
    add("rock", 3);
    add("Rock; Jazz/Funk", 5);
    add(" ; ", 2);
    add("Gone", 1);
    auto p = make_projection(tracks, true);
    // Marking rows removed leaves their name in the pool, so the index has to go by live rows to
    // leave "Gone" out.
    for (RowIndex r = 0; r < p.row_count(); ++r)
        if (p.genre_pool.names[p.genre[r]] == "Gone") p.removed[r] = 1;
    set_split_genre_compounds(false);
    const auto& index = genre_summary(p);
    EXPECT_EQ(index.names, (std::vector<std::string>{"Rock", "Jazz/Funk"}));
    EXPECT_EQ(index.folded, (std::vector<std::string>{"rock", "jazz/funk"}));
    EXPECT_EQ(&index, &genre_summary(p));

    set_split_genre_compounds(true);
    // Without folding the two spellings stay apart, and the switch now splits at the slash. "Gone"
    // is back because this projection is new and has no removed rows.
    const auto plain = build_genre_index(make_projection(tracks, false));
    EXPECT_EQ(plain.names, (std::vector<std::string>{"rock", "Rock", "Jazz", "Funk", "Gone"}));
    set_split_genre_compounds(false);

    // Aliases ignore case even with folding off: "Synthpop" and "SynthPop" both resolve to
    // "Electronic".
    set_genre_aliases({{"synthpop", "Electronic"}});
    const auto aliased = build_genre_index(make_projection(
        {Track{.id = 1, .genre = "Synthpop"}, Track{.id = 2, .genre = "Electronic"}}, false));
    EXPECT_EQ(aliased.names, std::vector<std::string>{"Electronic"});
    EXPECT_TRUE(genre_value_matches("SynthPop; Rock", "Electronic", false));
    set_genre_aliases({});

    // With one use each, "Pop" wins although "pop" came first, so order of arrival does not settle
    // the tie.
    const auto tie = build_genre_index(make_projection(
        {Track{.id = 1, .genre = "pop"}, Track{.id = 2, .genre = "Pop"}}, true));
    EXPECT_EQ(tie.names, std::vector<std::string>{"Pop"});
}

}  // namespace
}  // namespace zyv::library
