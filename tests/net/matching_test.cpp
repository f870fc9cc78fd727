// Folding, similarity and the two candidate scores, and the lenient reading
// of JSON text members.

#include <gtest/gtest.h>

#include "net/providers/matching.h"

namespace zyv::net {
namespace {

// Each run of other characters becomes one blank and the ends are trimmed, so "AC/DC" turns into
// two words. Accents stay, which is where this differs from the folding tested next.
TEST(MatchText, NormalizeKeepsAlphanumericsLowerCasedWithSingleBlanks) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"---", ""},
        {"AC/DC", "ac dc"},
        {"P!nk", "p nk"},
        {"  The  Beatles! ", "the beatles"},
        {"\u0130stanbul", "i\u0307stanbul"},  // capital dotted I: two characters
        {"ÄRGER -- über", "ärger über"},
        {"Σ", "σ"},          // alone, never the final form
        {"Ⅻ ½ ٣", "ⅻ ½ ٣"},  // letter, other and decimal numbers
        {"日本の歌", "日本の歌"},
        {"ß", "ß"},
    };
    for (const auto& c : cases) EXPECT_EQ(normalize_match_text(c.in), c.out) << c.in;
}

// Folding does what normalizing does and also drops accents and spells out joined letters: "Œ"
// becomes "oe" and "ß" becomes "ss". Other scripts are lower-cased and otherwise kept.
TEST(MatchText, FoldTurnsLatinLettersToAsciiAndLeavesTheRest) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"Björk Guðmundsdóttir", "bjork gudmundsdottir"},
        {"Œuvre", "oeuvre"},
        {"Straße Þór Æon ĳssel ſ", "strasse thor aeon ijssel s"},
        {"Ünïcödé Łódź", "unicode lodz"},
        {"Кино", "кино"},
        {"×÷", ""},  // not alphanumeric at all
        {"plain ascii", "plain ascii"},
    };
    for (const auto& c : cases) EXPECT_EQ(fold_match_text(c.in), c.out) << c.in;
}

TEST(MatchText, SimilarityComparesWordSets) {
    const struct {
        std::string a, b;
        // Shared words divided by all distinct words: "Abbey Road" and "Abbey Road Remastered"
        // share two of three. Repeats count once, and a side without words gives 0.
        float similarity;
    } cases[] = {
        {"The Beatles", "the beatles!", 1.0f},
        {"Abbey Road", "Abbey Road Remastered", 2.0f / 3.0f},
        {"", "anything", 0.0f},
        {"anything", "--", 0.0f},
        {"la la land", "la land", 1.0f},
        {"one two", "three four", 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(text_similarity(c.a, c.b), c.similarity) << c.a << " / " << c.b;
}

TEST(MatchText, CoverScoresWeighTitleAgainstArtist) {
    TrackQuery q;
    q.album = "Abbey Road";
    q.title = "Something";
    q.artist = "The Beatles";
    CoverCandidate c;
    c.title = "Abbey Road";
    c.artist = "Nobody Else";
    // The title matches in full and is worth 0.6. The artists share no word, so the other 0.4 is
    // lost.
    EXPECT_FLOAT_EQ(match_score(q, c), 0.6f);
    c.artist.clear();
    // A candidate without an artist is not marked down for it: the title alone then decides the
    // score.
    EXPECT_FLOAT_EQ(match_score(q, c), 1.0f);
    q.album.clear();  // the title stands in for a missing album
    c.title = "Something";
    c.artist = "The Beatles";
    EXPECT_FLOAT_EQ(match_score(q, c), 1.0f);
}

TEST(MatchText, TagScoresAddTitleArtistAlbumAndDurationParts) {
    TrackQuery q{200.0, "Artist", "Title", "Album"};
    // With title, artist and album equal, 0.15 hangs on the duration: 1 s apart keeps all of it, 7
    // s half (0.925), 12 s nothing (0.85), and unknown durations count as half. In the last case
    // the missing album costs 0.05.
    const struct {
        std::optional<double> query_duration, duration;
        std::string album;
        float score;
    } cases[] = {
        {200.0, 207.0, "Album", 0.925f}, {std::nullopt, std::nullopt, "Album", 0.925f},
        {200.0, 201.0, "Album", 1.0f},   {200.0, 212.0, "Album", 0.85f},
        {200.0, 202.0, "", 0.95f},
    };
    for (const auto& c : cases) {
        q.duration = c.query_duration;
        EXPECT_NEAR(tag_match_score(q, "Title", "Artist", c.album, c.duration), c.score, 1e-6)
            << c.album;
    }
}

TEST(JsonText, StringsAreTrimmedAndNullWordsAreEmpty) {
    const core::Json doc =
        core::Json::parse(R"({"a":"  NULL ","b":5,"c":"  Name  ","d":"null!","e":null})");
    // The text is trimmed first and compared without regard to case, and the word must stand
    // alone: "null!" below is kept.
    EXPECT_EQ(json_member_text(doc, "a"), "");
    // A number is not turned into text.
    EXPECT_EQ(json_member_text(doc, "b"), "");
    EXPECT_EQ(json_member_text(doc, "c"), "Name");
    EXPECT_EQ(json_member_text(doc, "d"), "null!");
    EXPECT_EQ(json_member_text(doc, "e"), "");
    EXPECT_EQ(json_member_text(doc, "missing"), "");
    // Asking a value that is no object for a member gives empty text instead of an exception.
    EXPECT_EQ(json_member_text(core::Json::array(), "a"), "");
    EXPECT_EQ(json_text(nullptr), "");
}

}  // namespace
}  // namespace zyv::net
