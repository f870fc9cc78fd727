// Completions of search texts over a small library, and the keys of the
// search box that shows them.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/store/settings_store.h"
#include "library/projection/source_labels.h"
#include "library_rig.h"
#include "panel_api/query/search_box.h"
#include "panel_api/suggest/completions.h"
#include "services/catalogue/neighbours.h"

namespace zyv::panel_api::suggest {
namespace {

// Keeps the order of the list, so comparing labels also checks the ranking.
std::vector<std::string> labels(const std::vector<Suggestion>& list) {
    std::vector<std::string> out;
    for (const auto& s : list) out.push_back(s.label);
    return out;
}

using Labels = std::vector<std::string>;

// A token is a half-open byte range. A cursor right at its end still belongs to it, which is where
// the cursor stands while typing: in "artist:ada genre:x" both 3 and 10 give 0..10.
TEST(Completions, TokenUnderTheCursor) {
    struct Case {
        const char* text;
        std::size_t cursor;
        std::optional<Token> want;
    };
    const Case cases[] = {
        {"artist:ada genre:x", 3, Token{0, 10}},
        {"artist:ada genre:x", 10, Token{0, 10}},
        {"artist:ada  genre:x", 11, std::nullopt},  // between terms
        {"artist:ada ", 11, std::nullopt},          // after trailing white space
        {"album:\"a b\" x", 8, Token{0, 11}},       // quotes hold the space
        {"x", 99, Token{0, 1}},                     // cursor clamped
        {"", 0, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(current_token(c.text, c.cursor), c.want) << c.text;
}

// The result holds indices into the given list, not names. For "bo" the prefixes "bob" (0) and
// "bo" (3) come in list order, with no preference for the exact match, and "zbo" (4) follows
// because it only contains the text.
TEST(Completions, RankingPrefixesBeforeContainment) {
    std::vector<std::string> folded{"bob", "", "abba", "bo", "zbo"};
    EXPECT_EQ(rank_candidates(folded, "bo"), (std::vector<std::size_t>{0, 3, 4}));
    EXPECT_EQ(rank_candidates(folded, ""), (std::vector<std::size_t>{0, 2, 3, 4}))
        << "empty entries are never offered";
    std::vector<std::string> many;
    for (int i = 0; i < 30; ++i) many.push_back("x" + std::to_string(i));
    for (int i = 0; i < 30; ++i) many.push_back("y" + std::to_string(i));
    // The "y" names sit at indices 30 to 59. All 30 are prefix matches, so the first 20 of them
    // fill the result.
    const auto ranked = rank_candidates(many, "y");
    ASSERT_EQ(ranked.size(), 20u);
    EXPECT_EQ(ranked.front(), 30u) << "the walk stops at 20 prefix matches";
}

// FoldedRun is a second way to search the same names. The overload that walks the plain vector
// serves as the reference here: both must return the same indices in the same order, limit
// included.
TEST(Completions, TheFoldedRunRanksAsThePool) {
    // Empty names between and at the ends, names holding the text twice, at
    // their start and later, and more than 20 matches of each kind.
    std::vector<std::string> folded{"", "bob", "", "abba", "bo", "zbo", "bobo", "obo", "b", ""};
    // These names hold "q" only at their end and the next 25 start with it, so "q" has more prefix
    // matches than the limit as well as many contained ones.
    for (int i = 0; i < 25; ++i) folded.push_back("x" + std::to_string(i) + "q");
    for (int i = 0; i < 25; ++i) folded.push_back("q" + std::to_string(i));
    const FoldedRun run(folded);
    // The contained ones are sought by the text's rarest byte: "zb" and "1q"
    // by a byte after their first, "bb" by one that often fails to match.
    for (const char* typed :
         {"bo", "b", "o", "bob", "obo", "zz", "q", "x1", "1q", "q2", "0", "zb", "bb", "ob", "2q"})
        EXPECT_EQ(rank_candidates(run, typed), rank_candidates(folded, typed)) << typed;
    // The two overloads differ here on purpose of contract: the vector walk lists the non-empty
    // names for an empty text, the run returns an empty list. A caller has to choose the walk when
    // nothing is typed.
    EXPECT_TRUE(rank_candidates(run, "").empty()) << "the pool's walk takes an empty text";
    EXPECT_TRUE(rank_candidates(FoldedRun({}), "a").empty());
}

// The matched part is cut from the label in the label's own spelling, so "ád" gives "Ád". It is
// empty when the text occurs only later in the label, when no text is typed, and when the text is
// longer than the label.
TEST(Completions, MatchedPart) {
    EXPECT_EQ(matched_prefix("Ádám", "ád"), "Ád");
    EXPECT_EQ(matched_prefix("Ada", "da"), "");
    EXPECT_EQ(matched_prefix("Ada", ""), "");
    EXPECT_EQ(matched_prefix("ada", "adam"), "");
}

TEST(Completions, Utf16Positions) {
    const std::string text = "a\u00e9\U0001F600b";  // 1 + 2 + 4 + 1 bytes; 1 + 1 + 2 + 1 units
    // In bytes the characters start at 0, 1, 3 and 7, in UTF-16 units at 0, 1, 2 and 4, because
    // the emoji takes two units. So unit 4 is byte 7, and a position past the end is held to the
    // text's 8 bytes.
    EXPECT_EQ(utf16_to_byte(text, 2), 3u);
    EXPECT_EQ(utf16_to_byte(text, 4), 7u);
    EXPECT_EQ(utf16_to_byte(text, 99), text.size());
    EXPECT_EQ(byte_to_utf16(text, 7), 4);
    EXPECT_EQ(byte_to_utf16(text, text.size()), 5);
}

class Suggestions : public testing::LibraryRig {
protected:
    void SetUp() override {
        LibraryRig::SetUp();
        // "demo" is installed; "gone" is not, so its source is hidden.
        core::update_settings([](core::Settings& s) {
            s.accounts.plugins.clear();
            core::PluginRecord record;
            record.id = "demo";
            record.enabled = true;
            s.accounts.plugins.push_back(record);
        });
        // The lookup decides which plugin sources count as installed; it answers yes for "demo"
        // alone.
        services::set_source_plugin_lookup([](std::string_view id) { return id == "demo"; });
        // The artist and the year 1900 belong to this track only, so either one in a list would
        // show that a hidden source had leaked in.
        add({.source = "plugin:gone", .path = "item-9", .artist = "Gone", .year = 1900});
        // "Zed Ada" is added ahead of the names that start with "Ada", so ranking has to move it
        // behind them.
        add({.path = "/m/1.flac", .artist = "Zed Ada", .album = "Blue", .year = 1999});
        add({.path = "/m/2.flac",
             .artist = "Ada Lovelace",
             .album = "Red",
             .year = 2004,
             .extra = "genre = 'Jazz; Jazz Fusion', codec = 'FLAC'"});
        // Year 0 and the empty album stand for missing values, which must not turn into
        // suggestions.
        add({.path = "/m/3.flac",
             .artist = "Adams",
             .album = "",
             .year = 0,
             .extra = "genre = 'Ambient'"});
        // Shares the year 2004 with another track; the year list must name it once.
        add({.source = "plugin:demo", .path = "item", .artist = "Bo", .year = 2004});
        add({.source = "radio", .path = "http://r.example/s", .artist = "R"});
        open_catalogue();
        // Comes last because it takes the opened catalogue; given a null one it returns no
        // provider.
        query = query_completions_for(catalogue.get());
        ASSERT_TRUE(query);
    }
    // Completes as if the cursor stood at the end of the text, counted in bytes.
    std::vector<Suggestion> at_end(const std::string& text) {
        return query->completions(text, text.size());
    }
    std::shared_ptr<QueryCompletions> query;
};

TEST_F(Suggestions, FieldValuesPrefixFirstAndQuotedWhenSpaced) {
    const auto all = labels(at_end("artist:"));
    // Only the last five labels are compared, in the order their tracks were added.
    EXPECT_EQ(std::vector<std::string>(all.end() - 5, all.end()),
              (Labels{"Zed Ada", "Ada Lovelace", "Adams", "Bo", "R"}))
        << "an empty value lists the pool in pool order";
    // Only the term under the cursor is completed. "genre:Jazz " takes 11 bytes and "artist:" 7
    // more, so the value to replace is 18..21. The two prefix matches go before "Zed Ada",
    // although that one is first in the pool.
    const auto list = at_end("genre:Jazz artist:ada");
    EXPECT_EQ(labels(list), (Labels{"Ada Lovelace", "Adams", "Zed Ada"}));
    EXPECT_EQ(list[0].matched, "Ada");
    // A value with a space is quoted, since without quotes the space would end the token.
    EXPECT_EQ(list[0].replacement, "\"Ada Lovelace\"");
    EXPECT_EQ(list[1].replacement, "Adams");
    EXPECT_EQ(list[2].matched, "") << "containment only";
    EXPECT_EQ(list[0].start, 18u) << "the field name and colon stay";
    EXPECT_EQ(list[0].end, 21u);

    // A leading minus and a capital in the field name do not hinder the lookup. The value starts
    // at 1 + 7 = 8, so a pick keeps "-Artist:" as typed.
    const auto negated = at_end("-Artist:adam");
    EXPECT_EQ(labels(negated), Labels{"Adams"});
    EXPECT_EQ(negated[0].start, 8u);
    EXPECT_EQ(labels(at_end("artist:a:b")), Labels{}) << "the second colon belongs to the value";
    EXPECT_EQ(labels(at_end("artiste:ada")), Labels{}) << "unknown field";
    EXPECT_EQ(labels(at_end("\"artist\":ada")), Labels{});
    EXPECT_EQ(labels(at_end("title:a")), Labels{}) << "titles are not suggested";
}

TEST_F(Suggestions, GenresYearsSourcesAndFixedLists) {
    // The track's genre text "Jazz; Jazz Fusion" is split at the semicolon into two entries, each
    // offered by itself.
    EXPECT_EQ(labels(at_end("genre:jazz")), (Labels{"Jazz", "Jazz Fusion"}));
    EXPECT_EQ(at_end("genre:jazz")[1].replacement, "\"Jazz Fusion\"");
    EXPECT_EQ(labels(at_end("year:")), (Labels{"2004", "1999"})) << "newest first, no 0";
    EXPECT_EQ(at_end("year:19")[0].replacement, "1999");

    // These labels are not held by the fixture, so they are cleared again below to keep them out
    // of later tests.
    library::set_source_labels({{"plugin:demo", "Demo Cloud"}, {"local", "Local Files"}});
    const auto sources = at_end("source:");
    EXPECT_EQ(labels(sources), (Labels{"Local Files", "Demo Cloud"}))
        << "neither radio nor the hidden source of a plugin that is gone";
    EXPECT_EQ(sources[1].replacement, "\"Demo Cloud\"");
    // Sources are matched by the label shown, here by containment, not by the id "plugin:demo".
    EXPECT_EQ(labels(at_end("source:cloud")), Labels{"Demo Cloud"});
    library::set_source_labels({});

    // The text after the colon narrows these lists by what they begin with, operator included:
    // "<3" keeps both "<30d" and "<365d".
    EXPECT_EQ(labels(at_end("rating:>")), (Labels{">=4", ">=3"}));
    EXPECT_EQ(labels(at_end("added:<3")), (Labels{"<30d", "<365d"}));
    EXPECT_EQ(labels(at_end("plays:")), (Labels{"0", ">0", ">10"}));
    EXPECT_EQ(labels(at_end("codec:fl")), Labels{"FLAC"});
}

TEST_F(Suggestions, FieldNames) {
    EXPECT_EQ(labels(at_end("a")), Labels{}) << "one byte is too little";
    const auto al = at_end("al");
    // "albumartist:" comes ahead of "album:", so field names are neither sorted by length nor by
    // alphabet.
    EXPECT_EQ(labels(al), (Labels{"albumartist:", "album:"}));
    EXPECT_EQ(al[0].matched, "al");
    // A negated field can be offered in two forms: with a colon, ready for a value, and bare,
    // which is the empty form.
    EXPECT_EQ(labels(at_end("-ge")), (Labels{"-genre:", "-genre"}));
    EXPECT_EQ(labels(at_end("-fo")), Labels{"-folder:"}) << "no empty form for folder";
    EXPECT_EQ(labels(at_end("-so")), Labels{"-source:"});
    // The cursor at 4 touches the end of "ye", so that token, 2..4, is completed and its
    // neighbours stay.
    const auto mid = query->completions("x ye z", 4);
    ASSERT_EQ(mid.size(), 1u);
    EXPECT_EQ(mid[0].start, 2u);
    EXPECT_EQ(mid[0].end, 4u);
    EXPECT_TRUE(query->completions("artist:a  b", 9).empty()) << "cursor between terms";
}

TEST_F(Suggestions, TagFieldsAndCriteria) {
    // The provider is chosen by field number; 4 is the genre.
    auto genre = field_completions_for(4, catalogue.get());
    ASSERT_TRUE(genre);
    const std::string text = "Ambient;  ja";
    // The cursor is passed as 0 and the part after the semicolon is completed all the same: a tag
    // field goes by its text, not by the cursor. "Ambient;" is 8 bytes and the two blanks are
    // skipped, hence the start at 10.
    const auto list = genre->completions(text, 0);
    EXPECT_EQ(labels(list), (Labels{"Jazz", "Jazz Fusion"}));
    EXPECT_EQ(list[1].replacement, "Jazz Fusion") << "tag values are never quoted";
    EXPECT_EQ(list[0].start, 10u) << "only the part after the semicolon is replaced";
    EXPECT_EQ(list[0].end, text.size());
    EXPECT_EQ(labels(genre->completions("Ambient;", 0)).size(), 3u) << "after ';' all genres";
    // An empty input lists nothing, unlike an empty part after a semicolon, which lists the
    // genres.
    EXPECT_TRUE(genre->completions("", 0).empty());
    auto artist = field_completions_for(1, catalogue.get());
    ASSERT_TRUE(artist);
    EXPECT_EQ(labels(artist->completions("ada", 3)), (Labels{"Ada Lovelace", "Adams", "Zed Ada"}));
    // A field number without a pool of names gives a null provider, so callers must test the
    // pointer.
    EXPECT_FALSE(field_completions_for(5, catalogue.get()));

    // The criteria provider needs no catalogue because it offers field names only. Its set differs
    // from the search box's: "al" brings just "album:" here, and "title:" is offered.
    auto criteria = criteria_completions();
    EXPECT_EQ(labels(criteria->completions("x al", 4)), Labels{"album:"});
    EXPECT_EQ(labels(criteria->completions("ti", 2)), Labels{"title:"});
    EXPECT_TRUE(criteria->completions("a", 1).empty());
    // Once the colon is typed the field name is complete, and values are not offered.
    EXPECT_TRUE(criteria->completions("al:", 3).empty());
}

// The tag editor's fields: the whole input is one value, matched against
// the library's folded names, and a pick replaces the whole input (for the
// genre, the part after the last ';').
class TagValueSuggestions : public testing::LibraryRig {
protected:
    void SetUp() override {
        LibraryRig::SetUp();
        // The accented names fold to "adam nagy" and "ete", so plain typed letters must find them.
        add({.path = "/t/1.flac",
             .artist = "\u00c1d\u00e1m Nagy",
             .album_artist = "Ada Crew",
             .album = "\u00c9t\u00e9",
             .extra = "genre = 'Rock'"});
        // The empty album and genre would show up as blank entries if the pools took them in.
        add({.path = "/t/2.flac", .artist = "adam", .album = "", .extra = "genre = ''"});
        // "Madam X" holds "ada" only inside the name, which makes it the contained match. Its
        // genre text names Rock a second time, yet Rock may be listed only once.
        add({.path = "/t/3.flac",
             .artist = "Madam X",
             .album = "Adagio",
             .extra = "genre = 'Jazz; Rock'"});
        add({.path = "/t/4.flac", .artist = "", .album = "Night", .extra = "genre = 'Ambient'"});
        open_catalogue();
    }
};

TEST_F(TagValueSuggestions, TheWholeInputAgainstTheFieldsPool) {
    const struct {
        std::uint8_t field;  // 1 artist, 2 album, 3 album artist, 4 genre
        const char* text;
        Labels want;
        std::size_t start;  // where the replaced part begins
    } cases[] = {
        // Upper case and accents fold away; prefixes (in pool order) before
        // containment.
        {1, "ADA", {"\u00c1d\u00e1m Nagy", "adam", "Madam X"}, 0},
        {1, "x", {"Madam X"}, 0},
        // A space is part of the value: nothing is split or quoted.
        {1, "adam n", {"\u00c1d\u00e1m Nagy"}, 0},
        {2, "ete", {"\u00c9t\u00e9"}, 0},
        {2, "ag", {"Adagio"}, 0},
        {3, "crew", {"Ada Crew"}, 0},
        // After a ';' only the new genre counts, leading blanks skipped.
        {4, "Jazz;  ro", {"Rock"}, 7},
        {4, "Ambient;", {"Rock", "Jazz", "Ambient"}, 8},
        {4, "zz", {"Jazz"}, 0},
    };
    // Each provider gets the whole input with cursor 0. For "Jazz;  ro" the replaced part starts
    // at 5 + 2 = 7; for "Ambient;" it starts at 8, the end of the text, so a pick is appended.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in field " + std::to_string(c.field));
        auto provider = field_completions_for(c.field, catalogue.get());
        ASSERT_TRUE(provider);
        const std::string text = c.text;
        const auto list = provider->completions(text, 0);
        EXPECT_EQ(labels(list), c.want);
        for (const auto& s : list) {
            EXPECT_EQ(s.replacement, s.label) << "a tag value goes in as it is";
            EXPECT_EQ(s.start, c.start);
            EXPECT_EQ(s.end, text.size()) << "the rest of the input is replaced";
        }
    }
}

TEST_F(TagValueSuggestions, EmptyValuesAreNeverOffered) {
    // Every artist, album and album artist shares a letter with "a"; the
    // tracks without one must not show up as an empty entry.
    for (std::uint8_t field : {1, 2, 3}) {
        auto provider = field_completions_for(field, catalogue.get());
        ASSERT_TRUE(provider);
        for (const auto& s : provider->completions("a", 1))
            EXPECT_FALSE(s.label.empty()) << "field " << int(field);
        EXPECT_TRUE(provider->completions("", 0).empty()) << "an empty input lists nothing";
    }
    auto genre = field_completions_for(4, catalogue.get());
    // The empty part after the semicolon lists every genre, so a blank one from the track without
    // a genre would appear here.
    for (const auto& s : genre->completions("Rock;", 5)) EXPECT_FALSE(s.label.empty());
    // Both an unknown field number and a missing catalogue give a null provider rather than one
    // that finds nothing.
    EXPECT_FALSE(field_completions_for(0, catalogue.get()));
    EXPECT_FALSE(field_completions_for(1, nullptr));
}

TEST(SuggestionsWithoutLibrary, NothingWithoutAProjection) {
    EXPECT_FALSE(query_completions_for(nullptr));
    // Built directly, the object can exist without a projection; it must then answer "artist:",
    // which otherwise lists the pool, with an empty list.
    QueryCompletions orphan({2000}, nullptr);
    EXPECT_TRUE(orphan.completions("artist:", 7).empty());
}

// ---- the search box

class FixedProvider final : public CompletionProvider {
public:
    // Offers the same two names for any text with a colon, replacing all that follows the first
    // one. The cursor is ignored, so the search box tests depend on the box's own handling and not
    // on ranking.
    std::vector<Suggestion> completions(std::string_view text, std::size_t) const override {
        if (text.find(':') == std::string_view::npos) return {};
        const std::size_t at = text.find(':') + 1;
        return {{"Ada Lovelace", "", "\"Ada Lovelace\"", at, text.size()},
                {"Adams", "", "Adams", at, text.size()}};
    }
};

TEST(SearchBox, KeysAndCompletion) {
    testing::gui_app();
    query::SearchBox box;
    QSignalSpy events(&box, &query::SearchBox::box_event);
    QSignalSpy replaced(&box, &query::SearchBox::replace_input);
    box.set_completion_provider(std::make_shared<FixedProvider>());

    // The key methods return whether the box used the key; false lets it travel on to other items.
    EXPECT_FALSE(box.tab()) << "Tab propagates while the menu is closed";
    EXPECT_FALSE(box.down());
    EXPECT_TRUE(box.escape()) << "Escape never propagates";
    ASSERT_EQ(events.count(), 1);
    EXPECT_EQ(events.back().at(0).toInt(), int(query::SearchBoxEvent::Dismissed))
        << "an empty box is left";
    EXPECT_EQ(replaced.count(), 0) << "and its input stays as it is";
    events.clear();

    // The cursor is given in UTF-16 units: "é" counts as one, so 10 is the end of this text
    // although it is 11 bytes long.
    box.edited("é artist:a", 10);
    ASSERT_EQ(events.count(), 1);
    EXPECT_EQ(events.back().at(0).toInt(), int(query::SearchBoxEvent::Changed));
    EXPECT_EQ(box.text(), "é artist:a");
    ASSERT_TRUE(box.completions()->open());
    // With two entries the highlight goes from 0 to 1 and back to 0, then wraps up to 1. The last
    // step down wraps to 0 again, so that Tab below takes the first entry.
    EXPECT_TRUE(box.down());
    EXPECT_TRUE(box.up());
    EXPECT_EQ(box.completions()->highlighted(), 0);
    EXPECT_TRUE(box.up()) << "wraps";
    EXPECT_EQ(box.completions()->highlighted(), 1);
    EXPECT_TRUE(box.down());

    // Tab takes the highlighted entry and closes the menu. The box changes its own text and sends
    // one replace_input so that the visible input follows.
    EXPECT_TRUE(box.tab());
    EXPECT_EQ(box.text(), "é artist:\"Ada Lovelace\"");
    EXPECT_FALSE(box.completions()->open());
    ASSERT_EQ(replaced.count(), 1);
    EXPECT_EQ(replaced.back().at(0).toString(), QString::fromUtf8("é artist:\"Ada Lovelace\""));
    // "é artist:" is 9 units and the quoted name 14, which makes 23; counted in bytes it would be
    // 24.
    EXPECT_EQ(replaced.back().at(1).toInt(), 23) << "the cursor after the insert, in UTF-16";

    box.enter();
    EXPECT_EQ(events.back().at(0).toInt(), int(query::SearchBoxEvent::Submitted));
    // With the menu closed and text present, Escape clears the box. Only on an empty box does it
    // report Dismissed, as at the start of this test.
    EXPECT_TRUE(box.escape());
    EXPECT_EQ(box.text(), "");
    EXPECT_EQ(replaced.back().at(0).toString(), QString());
    EXPECT_EQ(events.back().at(0).toInt(), int(query::SearchBoxEvent::Changed))
        << "a box that held text is emptied, not left";

    box.focus_reported(true);
    EXPECT_EQ(events.back().at(0).toInt(), int(query::SearchBoxEvent::FocusChanged));
}

TEST(SearchBox, TheOwnersReplacementShowsInTheInputWithoutAnEvent) {
    testing::gui_app();
    query::SearchBox box;
    box.set_completion_provider(std::make_shared<FixedProvider>());
    box.edited("artist:a", 8);
    ASSERT_TRUE(box.completions()->open());
    // The spies are attached after the edit, so their counts cover the owner's replacements alone.
    QSignalSpy events(&box, &query::SearchBox::box_event);
    QSignalSpy replaced(&box, &query::SearchBox::replace_input);

    box.replace_text("artist:a");
    EXPECT_EQ(replaced.count(), 0) << "the same text leaves the input and its cursor";
    EXPECT_TRUE(box.completions()->open());
    // The provider would offer its two names for this text as well, since it has a colon. The menu
    // closes because the text was replaced, not for lack of suggestions.
    box.replace_text("year:1978");
    EXPECT_EQ(box.text(), "year:1978");
    ASSERT_EQ(replaced.count(), 1);
    EXPECT_EQ(replaced.back().at(0).toString(), "year:1978");
    // The cursor goes to the end of the new text, 9 units in.
    EXPECT_EQ(replaced.back().at(1).toInt(), 9);
    EXPECT_FALSE(box.completions()->open()) << "a menu for the old text goes";
    EXPECT_EQ(events.count(), 0) << "not an edit: the owner changed it";
}

TEST(SearchBox, ExtraSmallWinsOverSize) {
    testing::gui_app();
    query::SearchBox box;
    EXPECT_EQ(box.input_size(), 0);
    box.set_size(1);
    EXPECT_EQ(box.input_size(), 1);
    // A size of 3 gives the same input size as a fresh box, 0, and does not keep the 1 set before.
    box.set_size(3);
    EXPECT_EQ(box.input_size(), 0);
    // Size 1 is set again so that the 2 below can only come from the extra small flag overruling
    // it.
    box.set_size(1);
    box.set_extra_small(true);
    EXPECT_EQ(box.input_size(), 2);
}

}  // namespace
}  // namespace zyv::panel_api::suggest
