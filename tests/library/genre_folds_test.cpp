/*
 * Runs genre folding against a scratch library database, then checks the text helpers that need
 * none. Folds are written to genre_meta, loaded back as a map and handed to set_genre_aliases,
 * which canonical_genre consults; the database alone changes no lookup. That alias table and the
 * compound-splitting switch are process-wide, so tests that set them put them back. The remaining
 * tests are tables of input and expected output for path prefixes, title case and natural order.
 */
#include "library/genre/genre_folds.h"

#include "library/common_path_prefix.h"

#include <gtest/gtest.h>

#include "library/genre/genre_split.h"
#include "library/sort/natural_order.h"
#include "library/support/library_fixture.h"

namespace zyv::library {
namespace {

class GenreFoldsDb : public testing_support::LibraryDb {
protected:
    // The alias table outlives the fixture's connection, so folds left in it would still rename
    // genres in later tests.
    void TearDown() override { set_genre_aliases({}); }
};

TEST_F(GenreFoldsDb, ChainsStayFlat) {
    ASSERT_TRUE(fold_genre(conn(), " Synthpop ", "Electronic"));
    // Folding Electronic into Music also rewrites the synthpop row that pointed at Electronic, so
    // one lookup reaches the final name.
    ASSERT_TRUE(fold_genre(conn(), "Electronic", "Music"));
    EXPECT_EQ(text("SELECT fold_into FROM genre_meta WHERE name = 'synthpop'"), "Music");
    set_genre_aliases(*load_genre_folds(conn()));
    EXPECT_EQ(canonical_genre("SYNTHPOP"), "Music");
    // A genre without an alias comes back untouched, spaces included.
    EXPECT_EQ(canonical_genre(" Jazz "), " Jazz ");
    ASSERT_TRUE(fold_genre(conn(), "Music", "Synthpop"));  // resolves back to itself
    EXPECT_EQ(text("SELECT fold_into FROM genre_meta WHERE name = 'electronic'"), "Music");
    EXPECT_EQ(integer("SELECT COUNT(*) FROM genre_meta WHERE name = 'music'"), 0);
    // A blank source or target succeeds but writes nothing, so the count stays at the two rows
    // from above.
    ASSERT_TRUE(fold_genre(conn(), "  ", "Music"));
    ASSERT_TRUE(fold_genre(conn(), "Rock", ""));
    EXPECT_EQ(integer("SELECT COUNT(*) FROM genre_meta"), 2);
    EXPECT_EQ(*genre_fold_members(conn(), "MUSIC"), (std::vector<std::string>{"electronic", "synthpop"}));
    // Unfolding takes the target's name in any case and returns how many rows it released.
    EXPECT_EQ(*unfold_genre(conn(), "music"), 2);
    EXPECT_TRUE(load_genre_folds(conn())->empty());
}

TEST_F(GenreFoldsDb, LoopsLoadWithoutHanging) {
    // Written by SQL to get a loop into the table; the loader must stop following a to b to a
    // before a name maps to itself.
    sql("INSERT INTO genre_meta (name, fold_into) VALUES ('a', 'b'), ('b', 'a')");
    auto folds = load_genre_folds(conn());
    ASSERT_TRUE(folds);
    EXPECT_EQ(folds->at("a"), "b");
    EXPECT_EQ(folds->at("b"), "a");
}

TEST(GenreAliases, NoTableMapsToItself) {
    set_genre_aliases({{"x", "Y"}});
    EXPECT_EQ(canonical_genre("X"), "Y");
    set_genre_aliases({});
    EXPECT_EQ(canonical_genre("X"), "X");
}

TEST(GenreAliases, CanonicalGenresOfOneValueKeepOrderAndRepeats) {
    set_genre_aliases({{"hip hop", "Hip-Hop"}, {"hiphop", "Hip-Hop"}});
    struct Case {
        const char* value;
        bool compounds;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"Hip Hop; HipHop", false, {"Hip-Hop", "Hip-Hop"}},  // one genre, two spellings
        {"Jazz; hip hop", false, {"Jazz", "Hip-Hop"}},
        {"Jazz, Hip Hop", false, {"Jazz, Hip Hop"}},  // ',' splits only with compounds
        {"Jazz, Hip Hop", true, {"Jazz", "Hip-Hop"}},
        {"", false, {}},
        {" ;  ; ", false, {}},
        {" , / ; ", true, {}},
    };
    for (const auto& c : cases) {
        set_split_genre_compounds(c.compounds);
        EXPECT_EQ(canonical_genres(c.value), c.names) << c.value;
    }
    set_split_genre_compounds(false);
    set_genre_aliases({});
}

TEST(CommonPathPrefix, WholeComponentsFromTheStart) {
    struct Case {
        const char* a;
        const char* b;
        const char* built;
    };
    // Components are compared, not characters, so rock and rockabilly share only /music. Doubled
    // slashes and an inner dot vanish, while a leading dot counts as a component.
    const Case cases[] = {
        {"/music/jazz/a.flac", "/music/rock/b.flac", "/music"},
        {"/music/jazz/a.flac", "/music/jazz/a.flac", "/music/jazz/a.flac"},
        {"music/a.flac", "/music/a.flac", ""},  // relative against absolute
        {"/music/rock", "/music/rockabilly/b.flac", "/music"},
        {"/music//jazz/./a.flac", "/music/jazz/b.flac", "/music/jazz"},
        {"/music/jazz/", "/music/jazz/x", "/music/jazz"},
        {"./music/a", "./music/b", "./music"},
        {"./music/a", "music/a", ""},
        {"../up/a", "../up/b", "../up"},
        {"", "/music", ""},
    };
    for (const auto& c : cases) {
        std::filesystem::path built;
        common_path_prefix(c.a, c.b, built);
        EXPECT_EQ(built, std::filesystem::path(c.built)) << c.a << " | " << c.b;
    }
    // The path being built keeps what it held.
    std::filesystem::path built = "base";
    common_path_prefix("x/y/1", "x/y/2", built);
    EXPECT_EQ(built, std::filesystem::path("base/x/y"));
}

TEST(GenreText, TitleCaseAndTidy) {
    // A letter rises at the start and after a space or hyphen, not after '&'. A word that already
    // holds a capital is kept, as in dubStep.
    const std::pair<const char*, const char*> cases[] = {
        {"hip-hop", "Hip-Hop"}, {"drum and bass", "Drum And Bass"}, {"k-pop", "K-Pop"}, {"EDM", "EDM"},
        {"dubStep", "dubStep"}, {"r&B", "r&B"},   {"r&b", "R&b"},  {"  a--b", "  A--B"}, {"ßpop", "SSpop"},
        {"élan", "Élan"}, {"", ""}};
    for (const auto& [in, out] : cases) EXPECT_EQ(title_case_genre(in), out) << in;
    set_split_genre_compounds(false);
    EXPECT_EQ(tidy_genre_list("rock; hip-hop;; "), "Rock; Hip-Hop");
    EXPECT_EQ(tidy_genre_list(" ; "), "");
}

TEST(NaturalCmp, Orders) {
    // Digit runs compare by value at any length, beyond 64 bits too. On equal values the less
    // padded run wins before later characters count: a1c precedes a01b.
    const std::pair<const char*, const char*> less[] = {
        {"Disc 2", "Disc 10"}, {"track9", "track10"}, {"a9z", "a10b"}, {"x9", "x09"}, {"0", "00"},
        {"a1c", "a01b"},       {"B", "a"},            {"", "0"},       {"abc", "abcd"}, {"1.9", "1.10"},
        {"99999999999999999999999", "100000000000000000000000"}, {"a\xc3\xa9", "a\xe4\xb8\x80"}};
    for (const auto& [a, b] : less) {
        EXPECT_LT(natural_cmp(a, b), 0) << a << " < " << b;
        EXPECT_GT(natural_cmp(b, a), 0) << b << " > " << a;
    }
    EXPECT_EQ(natural_cmp("", ""), 0);
    EXPECT_EQ(natural_cmp("a10", "a10"), 0);
}

}  // namespace
}  // namespace zyv::library
