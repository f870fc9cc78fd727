/*
 * Checks naming patterns such as "%artist% - %title%" in both directions: rendering tag values
 * into a line or path, and reading tags back out of a path. A pattern is first parsed for a
 * context, which decides the known placeholders, whether a slash separates levels, and what a
 * missing value becomes. The parsed levels then go to render_pattern or to guess_tags_from_path.
 * Two helpers flatten results and errors into plain strings, so that most cases fit in tables.
 * Expected texts assume en-CA, which the fixture selects.
 */
#include "i18n/pattern.h"

#include <gtest/gtest.h>

#include <map>

#include "i18n/locales.h"
#include "i18n/safe_stem.h"

namespace zyv::i18n {
namespace {

using F = PatternField;
using C = PatternContext;

class Patterns : public ::testing::Test {
protected:
    void SetUp() override { select_locale(std::string("en-CA")); }

    // Runs parse and render with the same context and returns any failure as text whose prefix
    // names the stage. The result holds either a string or a path; generic_string writes paths
    // with forward slashes, so the tables read alike on each platform.
    static std::string render_text(std::string_view pattern, const PatternValues& v, C c) {
        auto parsed = parse_pattern(pattern, c);
        if (!parsed) return "parse error: " + parsed.error().message;
        auto r = render_pattern(*parsed, v, c, testing::safe_file_stem);
        if (!r) return "render error: " + r.error().message;
        if (const auto* s = std::get_if<std::string>(&*r)) return *s;
        return std::get<std::filesystem::path>(*r).generic_string();
    }
};

// The pattern is cut at slashes before placeholders are read, so %album/artist% fails as unclosed
// rather than unknown. Errors are reported from the left: %bogus% is named before the stray
// percent sign after 50. Names are case-sensitive, and %skip% alone does not count as a
// placeholder.
TEST_F(Patterns, ParseErrors) {
    struct Case {
        const char* pattern;
        C context;
        const char* error;
    } cases[] = {
        {"%Artist%", C::TagEditor, "unknown placeholder %Artist%"},
        {"100%", C::Presence, "unclosed %"},
        {"%%", C::Presence, "unknown placeholder %%"},
        {"notes", C::TagEditor, "no placeholders"},
        {"%skip%", C::Capture, "no placeholders"},
        {"", C::TagEditor, "no placeholders"},
        {"%album/artist%", C::TagEditor, "unclosed %"},
        {"%title% %bogus% 50%", C::TagEditor, "unknown placeholder %bogus%"},
    };
    for (const auto& c : cases) {
        auto r = parse_pattern(c.pattern, c.context);
        ASSERT_FALSE(r) << c.pattern;
        EXPECT_EQ(r.error().message, c.error) << c.pattern;
    }
    auto unknown = parse_pattern("%Artist%", C::TagEditor);
    // The error also carries a message id, so that it can be shown translated.
    EXPECT_EQ(unknown.error().message_id.value_or(""), "tags-guess-unknown-placeholder");
}

TEST_F(Patterns, ParsedPieces) {
    // Two levels are expected, with neighbouring placeholders kept as separate pieces. %station%
    // is accepted here but carries no tag, hence NoField.
    auto p = parse_pattern("%artist%/%album artist% - %skip%%station%", C::TagEditor);
    ASSERT_TRUE(p);
    ParsedPattern expected = {
        {FieldPiece{F::Artist}},
        {FieldPiece{F::AlbumArtist}, LiteralPiece{" - "}, SkipPiece{}, FieldPiece{F::NoField}},
    };
    EXPECT_EQ(*p, expected);
    auto text = parse_pattern("%artist%/%title%", C::Presence);
    ASSERT_TRUE(text);
    // In a presence line the slash is ordinary text, so there is a single level.
    EXPECT_EQ(text->size(), 1u);
    // The same names mean other things in a capture: %album% stands for the station, and %track%
    // has no field.
    auto capture = parse_pattern("%album%%date%%track%", C::Capture);
    ASSERT_TRUE(capture);
    EXPECT_EQ(
        *capture,
        (ParsedPattern{{FieldPiece{F::Station}, FieldPiece{F::Date}, FieldPiece{F::NoField}}}));
    EXPECT_TRUE(parse_pattern("%station%", C::TagEditor));
    EXPECT_TRUE(parse_pattern("", C::Presence));
}

TEST_F(Patterns, TidyTakesOneNeighbourPreferringTheNext) {
    using R = RenderedPiece;
    // The flag is true for a field's text and false for literal text. An empty field goes together
    // with one literal beside it, the following one if there is one, otherwise the one before.
    // That is why "A (" keeps its opening bracket: only ")" is taken. A neighbouring field is not
    // removed: with "x", an empty field and "B", the "x" goes instead.
    struct Case {
        std::vector<R> in, out;
    } cases[] = {
        {{{true, ""}, {false, " - "}, {true, "T"}}, {{true, "T"}}},
        {{{true, "A"}, {false, " - "}, {true, ""}}, {{true, "A"}}},
        {{{true, ""}, {false, " - "}, {true, ""}}, {}},
        {{{true, "A"}, {false, " ("}, {true, ""}, {false, ")"}}, {{true, "A"}, {false, " ("}}},
        {{{false, "x"}, {true, ""}, {true, "B"}}, {{true, "B"}}},
        {{{true, ""}, {true, ""}, {false, "y"}}, {}},
        {{{false, "a"}, {false, "b"}, {true, ""}}, {{false, "a"}}},
    };
    // Copied on purpose, as the tidy step edits the list in place.
    for (auto c : cases) {
        pattern_token_tidy(c.in);
        EXPECT_EQ(c.in, c.out);
    }
}

TEST_F(Patterns, CleanPathSegment) {
    EXPECT_EQ(clean_path_segment(" . My Song . "), "My Song");
    // A name made of dots alone comes out empty, which path rendering refuses.
    EXPECT_EQ(clean_path_segment("..."), "");
    // The ideographic and no-break spaces are trimmed like ordinary ones.
    EXPECT_EQ(clean_path_segment("\u3000..x..\u00A0"), "x");
    // Dots and spaces in turn: every pass, until none is left.
    EXPECT_EQ(clean_path_segment(" . .. . "), "");
    EXPECT_EQ(clean_path_segment(". . ."), "");
    EXPECT_EQ(clean_path_segment(" . . x . . "), "x");
}

TEST_F(Patterns, RenderPresenceLines) {
    // A value of spaces counts as empty, and when a field is given twice the first one is used.
    // %date% takes the year. %comment% shows nothing here even with a value, and takes the "!"
    // with it; the space left at the end is trimmed.
    struct Case {
        const char* pattern;
        PatternValues values;
        const char* text;
    } cases[] = {
        {"%artist% - %title%", {{F::Title, "Title"}}, "Title"},
        {"%artist% - %title%", {{F::Artist, "Artist"}, {F::Title, "  "}}, "Artist"},
        {"%artist% - %title%", {}, ""},
        {"%artist% (%year%)", {{F::Artist, "Artist"}}, "Artist ("},
        {"%artist%/%title%", {{F::Artist, "A"}, {F::Title, "B"}}, "A/B"},
        {"%skip%", {}, ""},
        {"%date% %comment%!", {{F::Year, "1999"}, {F::Comment, "ignored"}}, "1999"},
        {" %title% ", {{F::Title, " T "}, {F::Title, "second"}}, "T"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(render_text(c.pattern, c.values, C::Presence), c.text) << c.pattern;
}

TEST_F(Patterns, RenderPaths) {
    // The tag editor fills a gap with an "Unknown" text, while a capture with a title drops the
    // empty artist and its separator. A slash inside a value does not start a folder. Track and
    // disc numbers use the part before a slash and are padded to two digits, so "7/10" gives 07;
    // text that is not a number, such as B2, stays as it is, and a missing track gives 00.
    struct Case {
        const char* pattern;
        C context;
        PatternValues values;
        const char* path;
    } cases[] = {
        {"%artist% - %title%", C::TagEditor, {{F::Title, "Song"}}, "Unknown Artist - Song"},
        {"%title%", C::Capture, {}, "Capture"},
        {"%title%", C::Capture, {{F::Title, "AC/DC"}}, "AC DC"},
        {"%artist% - %title%", C::Capture, {{F::Title, "Live"}}, "Live"},
        {"%station%/%date%", C::Capture, {}, "Unknown Station/Unknown Date"},
        {"%track% %title%", C::TagEditor, {{F::TrackNumber, "7/10"}, {F::Title, "x"}}, "07 x"},
        {"%track% %title%", C::TagEditor, {{F::TrackNumber, "B2"}, {F::Title, "x"}}, "B2 x"},
        {"%disc%-%track%",
         C::TagEditor,
         {{F::DiscNumber, "+1"}, {F::TrackNumber, "123"}},
         "01-123"},
        {"%track%", C::TagEditor, {}, "00"},
        {"%source%", C::TagEditor, {{F::NoField, "Bandcamp"}}, "Bandcamp"},
        {"%album%/%year%", C::TagEditor, {{F::Album, "..Hidden.."}}, "Hidden/Unknown Year"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(render_text(c.pattern, c.values, c.context), c.path) << c.pattern;
    // The doubled slash leaves a level with nothing in it, and an empty level fails the whole
    // path.
    EXPECT_EQ(render_text("%artist%//%title%", {}, C::TagEditor),
              "render error: pattern renders an empty folder or file name");
    // %skip% can pass over text when reading a path but has none to write.
    EXPECT_EQ(render_text("%title% %skip%", {}, C::TagEditor),
              "render error: %skip% has nothing to render");
    EXPECT_EQ(render_text("%source%", {}, C::TagEditor),
              "render error: pattern renders an empty folder or file name");
    // Cleaning strips the dots from "..", leaving an empty level, so the parent folder step is
    // refused.
    EXPECT_EQ(render_text("../%title%", {{F::Title, "x"}}, C::TagEditor),
              "render error: pattern renders an empty folder or file name");
}

// A guess written as "field=text;..." so a table reads at a glance; "none" when it does not fit.
std::string guess_text(std::string_view pattern, const std::string& path) {
    auto parsed = parse_pattern(pattern, C::TagEditor);
    if (!parsed) return "parse error: " + parsed.error().message;
    auto guess = guess_tags_from_path(*parsed, std::filesystem::path(path));
    if (!guess) return "none";
    static const std::map<F, std::string> names = {
        {F::Artist, "artist"},     {F::AlbumArtist, "albumartist"},
        {F::Album, "album"},       {F::Title, "title"},
        {F::TrackNumber, "track"}, {F::DiscNumber, "disc"},
        {F::Year, "year"},         {F::Genre, "genre"},
        {F::Comment, "comment"},
    };
    std::string out;
    // Entries are written in the order they were found, so the tables check that order too.
    for (const auto& [field, text] : *guess) {
        auto it = names.find(field);
        out += (it == names.end() ? std::string("?") : it->second) + "=" + text + ";";
    }
    return out;
}

TEST_F(Patterns, GuessTagsFromPath) {
    // Levels are matched against the end of the path, and a path with too few of them does not
    // fit. Each literal splits at its first occurrence: "A - B - C" gives artist A and title "B -
    // C". A field read twice keeps the later text, and %date% also fills the year. Only the last
    // extension is cut, and a leading dot does not begin one. An empty guess means the pattern
    // fitted without naming a tag, which differs from "none". Names that are not valid UTF-8 do
    // not fit.
    struct Case {
        const char* pattern;
        std::string path;
        const char* guess;
    } cases[] = {
        {"%track% - %title%", "/music/01 - Intro.flac", "track=01;title=Intro;"},
        {"%artist% - %title%", "/m/A - B - C.mp3", "artist=A;title=B - C;"},
        {"%track% - %title%", "/m/01 - Intro - Part 2.flac", "track=01;title=Intro - Part 2;"},
        {"%artist%/%album%/%title%", "/x/Artist/Album/Song.mp3",
         "artist=Artist;album=Album;title=Song;"},
        {"%artist%/%album%/%title%", "Song.mp3", "none"},
        {"%artist%/%album%/%title%", "/c.mp3", "none"},
        {"%artist% -%title%", "/m/A - .mp3", "none"},
        {"%artist%/%artist% - %title%", "/m/Outer/Inner - T.ogg", "artist=Inner;title=T;"},
        {"%year% %date% %title%", "/m/1999 2001 x.flac", "year=2001;title=x;"},
        {"%track%. %title%", "/m/01 - Intro.flac", "none"},
        {"%title%", "/a/.hidden", "title=.hidden;"},
        {"%title%", "/a/song.tar.gz", "title=song.tar;"},
        {"%title% %title%", "/m/a b.mp3", "title=b;"},
        {"%skip% - %title%", "/m/x - y.mp3", "title=y;"},
        {"%station% - %title%", "/m/x - y.mp3", "title=y;"},
        {"%station%", "/m/anything.mp3", ""},
        {"%track%-%title%", "/m/01 - x.mp3", "track=01;title=x;"},
        {"%title%", std::string("/m/caf\xC3\xA9.flac"), "title=caf\xC3\xA9;"},
        {"%title%", std::string("/m/bad\xFF.flac"), "none"},
        {"%artist%/%title%", std::string("/m/\xC3/x.flac"), "none"},
        // A literal must split at a character boundary, never inside a two-byte letter.
        {"%artist%\xA9%title%", std::string("/m/\xC3\xA9\xC3\xA9.flac"), "none"},
        {"%album% (%year%)/%track% %title%", "/m/Blue (1971)/03 River.flac",
         "album=Blue;year=1971;track=03;title=River;"},
    };
    for (const auto& c : cases) EXPECT_EQ(guess_text(c.pattern, c.path), c.guess) << c.pattern;
    // A pattern without levels fits any path with nothing read.
    auto none = guess_tags_from_path(ParsedPattern{}, "/m/x.mp3");
    // Stops here if there is no guess, because the next line reads through it.
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

TEST_F(Patterns, FailedSegmentLeavesEntries) {
    auto parsed = parse_pattern("%artist% - %title%", C::TagEditor);
    ASSERT_TRUE(parsed);
    // Starts with an entry already present, to show that a failed match leaves the list alone and
    // a successful one appends to it.
    std::vector<GuessEntry> entries = {{F::Genre, "Jazz"}};
    EXPECT_FALSE(match_path_segment((*parsed)[0], "no dash here", entries));
    EXPECT_EQ(entries, (std::vector<GuessEntry>{{F::Genre, "Jazz"}}));
    // Splitting at " - " leaves spaces around both parts, which are trimmed before they are
    // stored.
    EXPECT_TRUE(match_path_segment((*parsed)[0], " A -  B ", entries));
    EXPECT_EQ(entries,
              (std::vector<GuessEntry>{{F::Genre, "Jazz"}, {F::Artist, "A"}, {F::Title, "B"}}));
}

}  // namespace
}  // namespace zyv::i18n
