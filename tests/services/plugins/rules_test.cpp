// The plugin service's pure rules: JSON equality, the change list of a
// manifest, search criteria, stored go-to texts, page conversion, pre-open
// picks, chapters, and the item flags and action memory stores.
#include <gtest/gtest.h>

#include "services/plugins/action_memory.h"
#include "services/plugins/approval.h"
#include "services/plugins/criteria.h"
#include "services/plugins/go_to.h"
#include "services/plugins/item_flags.h"
#include "services/plugins/json_equal.h"
#include "services/plugins/page.h"
#include "services/plugins/plugin_playback.h"
#include "services/plugins/radio.h"
#include "services/plugins/shaping.h"

namespace zyv::services::plugins {
namespace {

using core::Json;
using Kind = ManifestChange::Kind;

// Turns a raw literal into the `Json` value that the code under test compares or reads. Whether a
// number is written as `1` or `1.0` matters here, because the equality cases below tell the two
// apart.
Json parse(std::string_view text) {
    return Json::parse(text);
}

TEST(JsonEqual, IntegersNeverEqualFloatsAndMemberOrderDoesNotCount) {
    struct Case {
        const char* a;
        const char* b;
        // The expected answer for the pair in either order. An integer and a float differ even at
        // the same value, while the two float zeros are equal. An array is compared by position,
        // an object by member name, and a member holding null still counts as a member.
        bool equal;
    } cases[] = {
        {"1", "1.0", false},
        {"1.0", "1.0", true},
        {"-0.0", "0.0", true},
        {R"({"a":1,"b":[1,2]})", R"({"b":[1,2],"a":1})", true},
        {"[1,2]", "[2,1]", false},
        {R"({"a":1})", R"({"a":1,"b":null})", false},
        {R"({"a":{"x":true}})", R"({"a":{"x":false}})", false},
        {R"("1")", "1", false},
        {"null", "null", true},
    };
    // Each pair is compared both ways round. A check that walked only the left side's members
    // would accept `{"a":1}` against `{"a":1,"b":null}` and fail only when the sides are swapped.
    for (const auto& c : cases) {
        EXPECT_EQ(json_equal(parse(c.a), parse(c.b)), c.equal) << c.a << " vs " << c.b;
        EXPECT_EQ(json_equal(parse(c.b), parse(c.a)), c.equal) << c.b << " vs " << c.a;
    }
    // The same integer stored signed and unsigned is one value.
    EXPECT_TRUE(json_equal(Json(std::int64_t(7)), Json(std::uint64_t(7))));
    // 18446744073709551615 is 2^64 - 1, the bit pattern of a signed 64-bit -1. A comparison that
    // merely cast one side to the other's type would call these two equal.
    EXPECT_FALSE(json_equal(Json(std::int64_t(-1)), Json(std::uint64_t(18446744073709551615ull))));
}

TEST(ManifestChanges, ListsWhatTheNewManifestDeclaresDifferently) {
    // The approved side holds two things that the current one drops with different results:
    // `panels`, which is reported as removed even though its list is empty, and the action `gone`,
    // for which no change is listed at all.
    const Json approved = parse(R"({
        "entry": {"script": {"path": "a.py"}},
        "programs": ["ffmpeg"],
        "capabilities": {"source": {"label": "S", "radio": true, "scrobble": true,
                                    "actions": [{"id": "x", "label": "X", "on": ["track"]},
                                                {"id": "gone", "label": "Gone", "on": ["track"]}]},
                         "panels": []}})");
    // The number 7 among the programs is not a text and yields no change, so only `sox` is
    // reported as added. `lyrics` is false and therefore not an added capability, while the empty
    // object `links` is one.
    const Json current = parse(R"({
        "entry": {"script": {"path": "b.py"}},
        "programs": ["ffmpeg", "sox", 7],
        "capabilities": {"source": {"label": "S", "links": {}, "lyrics": false, "scrobble": false,
                                    "actions": [{"id": "x", "label": "X2", "on": ["track"]},
                                                {"id": "y", "on": ["source"]}]},
                         "extra": {}}})");
    // The vectors are compared whole, so the order is part of the result: top-level capabilities,
    // those inside the source, actions, programs, scrobbling, entry. An action is named by its new
    // label, here `X2`, or by its id when it has none, as with `y`.
    const std::vector<ManifestChange> want = {
        {Kind::CapabilityAdded, "extra", false}, {Kind::CapabilityRemoved, "panels", false},
        {Kind::CapabilityAdded, "links", false}, {Kind::CapabilityRemoved, "radio", false},
        {Kind::ActionChanged, "X2", false},      {Kind::ActionAdded, "y", false},
        {Kind::ProgramAdded, "sox", false},      {Kind::ScrobbleChanged, "", false},
        {Kind::EntryChanged, "", false},
    };
    EXPECT_EQ(manifest_changes(approved, current), want);
}

TEST(ManifestChanges, KeysInsideTheSourceThatSwitchNothingOnAreNoCapabilities) {
    // "lyrics": false, a label and a list are not capabilities; scrobbling is
    // reported once, as itself.
    const Json approved = parse(R"({"capabilities": {"source": {"label": "S"}}})");
    const Json current = parse(
        R"({"capabilities": {"source": {"label": "T", "lyrics": false, "actions": [], "scrobble": true}}})");
    // The last member of a `ScrobbleChanged` carries the new state. Scrobbling goes from absent to
    // true here, giving true; in the test above it goes from true to false, giving false.
    EXPECT_EQ(manifest_changes(approved, current),
              (std::vector<ManifestChange>{{Kind::ScrobbleChanged, "", true}}));
    // A source that is new is one capability; nothing inside it is listed.
    EXPECT_EQ(manifest_changes(parse(R"({"capabilities": {}})"),
                               parse(R"({"capabilities": {"source": {"radio": true}}})")),
              (std::vector<ManifestChange>{{Kind::CapabilityAdded, "source", false}}));
    // A manifest compared with itself gives an empty list, whatever it declares.
    EXPECT_TRUE(manifest_changes(current, current).empty());
}

// Only a member whose value is true or an object is kept, so the text, the list, the number and
// the false one drop out. `scrobble` is true and still left out, since manifest changes report it
// by a kind of its own.
TEST(DeclaredSourceCapabilities, KeepsTrueAndObjectMembersInOrderWithoutScrobble) {
    const Json source =
        parse(R"({"radio": true, "links": {}, "lyrics": false, "scrobble": true, "label": "x",
                                   "actions": [], "n": 1})");
    EXPECT_EQ(declared_source_capabilities(source), (std::vector<std::string>{"radio", "links"}));
    // A null value in place of the source object is accepted and declares nothing.
    EXPECT_TRUE(declared_source_capabilities(Json()).empty());
}

// Field names match in any letter case. A field without a value (`album:`) and an unknown field
// (`genre:jazz`) stay ordinary words. An unclosed quote runs to the end of the text, and a closing
// quote ends its term, so the `c` in `artist:"a b"c` becomes a separate word.
TEST(Criteria, ParsesTermsPhrasesAndWords) {
    struct Case {
        const char* text;
        // The text left for a plain search: field names and quotes are gone but their values stay.
        // Spaces inside quotes are kept as typed, while the ideographic space between `Kind` and
        // `of` separates words and comes out as an ordinary space.
        const char* plain;
        // A criterion without a field is a quoted phrase. A value of blanks alone, as in `artist:"
        // "`, gives neither a criterion nor any text.
        std::vector<std::pair<std::optional<CriterionField>, std::string>> criteria;
    } cases[] = {
        {"artist:bach goldberg", "bach goldberg", {{CriterionField::Artist, "bach"}}},
        {R"("well tempered" Title:"prelude  in C")",
         "well tempered prelude  in C",
         {{std::nullopt, "well tempered"}, {CriterionField::Title, "prelude  in C"}}},
        {"album: genre:jazz", "album: genre:jazz", {}},
        {R"(artist:"  ")", "", {}},
        {R"(x "open phrase runs on)",
         "x open phrase runs on",
         {{std::nullopt, "open phrase runs on"}}},
        {"ALBUM:Kind\u3000of", "Kind of", {{CriterionField::Album, "Kind"}}},
        {"artist:\"a b\"c", "a b c", {{CriterionField::Artist, "a b"}}},
    };
    for (const auto& c : cases) {
        const auto parsed = parse_criteria(c.text);
        EXPECT_EQ(parsed.text, c.plain) << c.text;
        // An assertion rather than an expectation: the loop below indexes `parsed.criteria` by the
        // expected count and would run past its end if fewer were parsed.
        ASSERT_EQ(parsed.criteria.size(), c.criteria.size()) << c.text;
        for (std::size_t i = 0; i < c.criteria.size(); ++i) {
            EXPECT_EQ(parsed.criteria[i].field, c.criteria[i].first) << c.text;
            EXPECT_EQ(parsed.criteria[i].value, c.criteria[i].second) << c.text;
        }
    }
}

TEST(Criteria, JsonNamesEachKindOnceInFirstUseOrder) {
    // Plain words alone give no value at all, not an empty object.
    EXPECT_FALSE(criteria_json(parse_criteria("plain words")));
    // The dumped text is compared, so member order counts. The phrase comes first, then `artist`,
    // then `title`; the later `artist:w` joins the list opened by `artist:x` instead of adding a
    // second member.
    EXPECT_EQ(criteria_json(parse_criteria(R"("a phrase" artist:x title:"y z" artist:w)"))->dump(),
              R"({"phrases":["a phrase"],"artist":["x","w"],"title":["y z"]})");
}

// Only the fields that these tests look at are set. An empty album artist stands for a track that
// names none.
zyv::plugins::Entry track_entry(std::string key, std::string title, std::string artist,
                                std::string album = {}, std::string album_artist = {}) {
    zyv::plugins::Track t;
    t.key = std::move(key);
    t.title = std::move(title);
    t.artist = std::move(artist);
    t.album = std::move(album);
    t.album_artist = std::move(album_artist);
    return {t};
}

// `kind` has no default, so each caller says whether the node is an album, an artist, a playlist
// or, with `std::nullopt`, of no stated kind.
zyv::plugins::Entry node_entry(std::string id, std::string title,
                               std::optional<zyv::plugins::NodeKind> kind,
                               std::string subtitle = {}) {
    zyv::plugins::Node n;
    n.id = std::move(id);
    n.title = std::move(title);
    n.kind = kind;
    n.subtitle = std::move(subtitle);
    return {n};
}

zyv::plugins::Entry heading(std::string title) {
    return {zyv::plugins::Section{std::move(title)}};
}

// Flattens a page to one text per entry, in page order, so a filtered page can be compared in one
// expression. The `#` keeps a heading apart from a track key or node id with the same text.
std::vector<std::string> keys(const std::vector<zyv::plugins::Entry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) {
        if (auto* t = std::get_if<zyv::plugins::Track>(&e.item)) out.push_back(t->key);
        if (auto* n = std::get_if<zyv::plugins::Node>(&e.item)) out.push_back(n->id);
        if (auto* s = std::get_if<zyv::plugins::Section>(&e.item)) out.push_back("#" + s->title);
    }
    return out;
}

TEST(Criteria, FilteringKeepsMatchingEntriesAndOnlyTheHeadingsInFrontOfThem) {
    using zyv::plugins::NodeKind;
    // `t2` has "Bach" only in its album artist and "some" only in its artist. It can therefore
    // pass two artist terms at once, each met by a different field.
    const std::vector<zyv::plugins::Entry> page = {
        heading("One"),
        track_entry("t1", "Aria", "Other"),
        heading("Two"),
        track_entry("t2", "Aria", "Someone", "", "J. S. Bach"),
        node_entry("al", "Goldberg", NodeKind::album, "Bach"),
        node_entry("ar", "BACH", NodeKind::artist),
        node_entry("pl", "Bach mix", NodeKind::playlist),
        heading("Three"),
        track_entry("t3", "Aria", "Nobody"),
    };
    // An artist term ignores case and looks inside the text. It is met by a track's artist or
    // album artist, an album's subtitle and an artist node's own title, but not by the title of
    // playlist `pl`. `One` and `Three` go because no entry under them matches.
    EXPECT_EQ(keys(filter_entries(parse_criteria("artist:bach"), page)),
              (std::vector<std::string>{"#Two", "t2", "al", "ar"}));
    // A title term passes no node; a phrase keeps a playlist by its title.
    EXPECT_EQ(keys(filter_entries(parse_criteria("title:aria artist:bach"), page)),
              (std::vector<std::string>{"#Two", "t2"}));
    // `Two` is kept although the three entries right after it are dropped: a heading stays if
    // anything matches before the next heading.
    EXPECT_EQ(keys(filter_entries(parse_criteria(R"("mix")"), page)),
              (std::vector<std::string>{"#Two", "pl"}));
    // Two artist terms must both hold.
    EXPECT_EQ(keys(filter_entries(parse_criteria("artist:bach artist:some"), page)),
              (std::vector<std::string>{"#Two", "t2"}));
    // Without criteria nothing is filtered, and headings with no match of their own stay too.
    EXPECT_EQ(filter_entries(parse_criteria("no criteria"), page).size(), page.size());
}

TEST(StoredGoTo, ReadsLenientlyAndWritesEveryMember) {
    // An empty record still writes both members, as null and an empty list.
    StoredGoTo none;
    EXPECT_EQ(go_to_json(none), R"({"album":null,"artists":[]})");
    StoredGoTo some{Target{"a1", "First", true, zyv::plugins::NodeKind::album},
                    {Target{"r", "R", false, {}}}};
    const auto text = go_to_json(some);
    EXPECT_EQ(text, R"({"album":{"id":"a1","title":"First","collection":true,"kind":"album"},)"
                    R"("artists":[{"id":"r","title":"R","collection":false,"kind":null}]})");
    // Reading the written text back gives an equal record, including the artist without a kind,
    // which was written as null.
    EXPECT_EQ(parse_go_to(text), some);
    // `album` may be absent, but `artists` may not. Unknown members are skipped, whatever they
    // hold. The array form goes by position, album first, and needs both elements. A newline after
    // the value is accepted; a second value is not.
    struct Case {
        const char* text;
        bool reads;
        // An empty part is found in any message, so a failing case with "" checks only that the
        // text is refused.
        const char* message_part;
    } cases[] = {
        {R"({"artists":[]})", true, ""},
        {R"({"version":{"any":[1]},"artists":[{"id":"x","title":"t","collection":true,"more":1}]})",
         true, ""},
        {R"({"album":null})", false, "missing field `artists`"},
        {R"({"artists":[{"id":"x","title":"t"}]})", false, "missing field `collection`"},
        {R"({"artists":[],"artists":[]})", false, "duplicate field `artists`"},
        {R"([null])", false, "expected struct GoTo with 2 elements"},
        {R"([null,[["x","t",false,"genre"]]])", false, "unknown variant"},
        {"{\"artists\":[]}\n", true, ""},
        {R"({"artists":[]} {})", false, ""},
        {"7", false, "struct GoTo"},
    };
    for (const auto& c : cases) {
        auto read = read_stored_go_to(c.text);
        EXPECT_EQ(bool(read), c.reads) << c.text;
        if (!read) {
            EXPECT_NE(read.error().message.find(c.message_part), std::string::npos)
                << read.error().message;
        }
    }
}

// Here the whole message is compared, not a part of it, so any position or prefix added around the
// text would fail.
TEST(StoredGoTo, FailuresAreTheMessageAlone) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"album":null})", "missing field `artists`"},
        {R"({"artists":[],"artists":[]})", "duplicate field `artists`"},
        {R"({"artists":[{"id":"x","title":"t"}]})", "missing field `collection`"},
        {R"([null])", "invalid length 1, expected struct GoTo with 2 elements"},
        {"5", "invalid type: integer `5`, expected struct GoTo"},
    };
    for (const auto& c : cases) {
        auto read = read_stored_go_to(c.text);
        ASSERT_FALSE(read) << c.text;
        EXPECT_EQ(read.error().message, c.message) << c.text;
    }
}

TEST(PageConversion, TheLaterEntryWinsAndValuesKeepNumbersAndTexts) {
    zyv::plugins::Page page;
    auto first = track_entry("k", "first", "a");
    // Flags are set on the local entries before `page.entries` is filled, because the list holds
    // copies and later edits would not reach the page.
    std::get<zyv::plugins::Track>(first.item).flags = std::vector<std::string>{"old"};
    auto second = track_entry("k", "second", "a");
    auto& t = std::get<zyv::plugins::Track>(second.item);
    t.flags = std::vector<std::string>{"new"};
    // A go-to that is present but empty still differs from none: it is stored as a JSON text,
    // where a track without one has an empty string.
    t.go_to = zyv::plugins::GoTo{std::nullopt, {}};
    // Only numbers and texts survive conversion, so `c` and `d` disappear. The integer 2 becomes
    // 2.0, and the result is in key order, `a` before `b`.
    t.values = {{"b", Json(2)}, {"a", Json("x")}, {"c", Json(true)}, {"d", Json()}};
    auto bare = node_entry("n", "node", std::nullopt);
    auto flagged = node_entry("m", "node", std::nullopt);
    // An empty flag list is a statement that the item has no flags, so `m` gets an entry in the
    // map. `bare` says nothing about flags, and `n` gets none.
    std::get<zyv::plugins::Node>(flagged.item).flags = std::vector<std::string>{};
    page.entries = {first, second, bare, flagged, heading("h")};
    const auto converted = to_plugin_page(page);
    EXPECT_EQ(converted.flags, (zyv::plugins::FlagMap{{"k", {"new"}}, {"m", {}}}));
    ASSERT_EQ(converted.go_tos.size(), 1u);
    EXPECT_EQ(go_to_json(converted.go_tos.at("k")), R"({"album":null,"artists":[]})");
    // `items` and `item_values` keep the positions of the page's entries: 1 is the second track
    // and 4 the heading, which has an empty value list.
    EXPECT_EQ(converted.item_values[1], (ValueList{{"a", std::string("x")}, {"b", 2.0}}));
    EXPECT_EQ(std::get<TrackItem>(converted.items[1]).go_to, R"({"album":null,"artists":[]})");
    // Both tracks share the key `k`, yet the first keeps its own lack of a go-to. Only the maps by
    // key let the later entry win.
    EXPECT_TRUE(std::get<TrackItem>(converted.items[0]).go_to.empty());
    EXPECT_TRUE(converted.item_values[4].empty());
}

TEST(MatchCandidates, AddsTheAlbumArtistWhenItDiffers) {
    auto item = [](std::string key, std::string album_artist) {
        TrackItem t;
        t.key = std::move(key);
        t.title = "T";
        t.artist = "X";
        t.album_artist = std::move(album_artist);
        return t;
    };
    // The number in each candidate is the index in this list. `a` repeats its artist as album
    // artist and `c` has none, so each gives one candidate; `b` gives two, both with index 1.
    const std::vector<TrackItem> tracks = {item("a", "X"), item("b", "Y"), item("c", "")};
    EXPECT_EQ(
        match_candidates(tracks),
        (std::vector<MatchCandidate>{{"X", "T", 0}, {"X", "T", 1}, {"Y", "T", 1}, {"X", "T", 2}}));
    // The set of seen keys is carried from call to call, which is what keeps a track from a later
    // batch out when its key was already gathered. The first copy stays, so the title is still
    // "T".
    std::set<std::string> seen;
    std::vector<TrackItem> gathered;
    append_new_tracks(gathered, {tracks[0], tracks[1]}, seen);
    auto again = tracks[0];
    again.title = "later";
    append_new_tracks(gathered, {again, tracks[2]}, seen);
    ASSERT_EQ(gathered.size(), 3u);
    EXPECT_EQ(gathered[0].title, "T");
}

TEST(PreOpenPicks, TakesPluginTracksThatStartWithinAMinute) {
    auto plugin = [](std::string key, std::optional<std::uint32_t> ms, bool skip = false) {
        return UpcomingEntry{true, "plugin:p", std::move(key), ms, skip};
    };
    const UpcomingEntry local{false, "", "", 30000, false};
    using Picks = std::vector<std::pair<std::string, std::string>>;
    // A local track in front ends the picking, although the plugin track behind it would start
    // after 10 + 30 = 40 seconds.
    EXPECT_EQ(pick_pre_opens({local, plugin("b", 1000)}, true, 10), Picks{});
    // The start of `b` depends on the length of `a`, which is unknown, so the picks end after `a`.
    EXPECT_EQ(pick_pre_opens({plugin("a", std::nullopt), plugin("b", 1000)}, true, 10),
              (Picks{{"plugin:p", "a"}}));
    // With false as the second argument only the first entry is picked, even though `b` would
    // start after 10 + 1 = 11 seconds.
    EXPECT_EQ(pick_pre_opens({plugin("a", 1000), plugin("b", 1000)}, false, 10),
              (Picks{{"plugin:p", "a"}}));
    // The last argument counts in seconds, the entries' lengths in milliseconds. `a` starts after
    // 30 seconds, but `b` only after 30 + 40 = 70, beyond the minute. In the next case it is 30 +
    // 20 = 50, and both are picked.
    EXPECT_EQ(pick_pre_opens({plugin("a", 40000), plugin("b", 1000)}, true, 30),
              (Picks{{"plugin:p", "a"}}));
    EXPECT_EQ(pick_pre_opens({plugin("a", 20000), plugin("b", 1000)}, true, 30),
              (Picks{{"plugin:p", "a"}, {"plugin:p", "b"}}));
    // A live track is not opened ahead, but its time still counts.
    EXPECT_EQ(pick_pre_opens({plugin("a", 20000, true), plugin("b", 1000)}, true, 30),
              (Picks{{"plugin:p", "b"}}));
}

TEST(Chapters, TrimmedSortedAndOneMarkPerStart) {
    using zyv::plugins::Chapter;
    // Of two marks at the same start the first given wins, so "Word" stays and "Other" goes. The
    // mark at 1000 has no title and is dropped.
    EXPECT_EQ(chapters_from_stream({{0, "  Word "}, {1000, ""}, {0, "Other"}}),
              (std::vector<ChapterMark>{{"Word", 0.0}}));
    // Starts arrive in milliseconds and leave in seconds, 90500 as 90.5. An ideographic space
    // counts as blank, so the mark at 5000 has no title left after trimming.
    EXPECT_EQ(chapters_from_stream({{90500, "Outro"}, {0, "  Intro "}, {5000, " \u3000"}}),
              (std::vector<ChapterMark>{{"Intro", 0.0}, {"Outro", 90.5}}));
}

TEST(ItemFlags, EveryNonEmptyMergeRaisesTheEntryAndTheOverallRevision) {
    const std::string key = "plugin:rules-flags";
    // The overall revision is not tied to one key, so the test measures from its present value
    // instead of assuming zero.
    const auto overall = flag_overrides_revision();
    merge_flag_overrides(key, {});
    EXPECT_EQ(flag_overrides_revision(), overall);
    EXPECT_FALSE(flag_overrides_since(key, 0));
    // Two items merged in one call raise the revision by one, not by two.
    merge_flag_overrides(key, {{"a", {"x"}}, {"b", {"y"}}});
    auto first = flag_overrides_since(key, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->first, 1u);
    EXPECT_EQ(flag_overrides_revision(), overall + 1);
    EXPECT_FALSE(flag_overrides_since(key, first->first));
    // The empty list replaces the flags of `a` and leaves `b` alone. The next query returns the
    // whole map of the source, not just what changed since the given revision.
    merge_flag_overrides(key, {{"a", {}}});
    auto second = flag_overrides_since(key, first->first);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->second, (zyv::plugins::FlagMap{{"a", {}}, {"b", {"y"}}}));
    // `a` has an override that says "no flags"; `c` has no override. Callers must keep the two
    // apart.
    EXPECT_EQ(flag_override(key, "a"), std::vector<std::string>{});
    EXPECT_FALSE(flag_override(key, "c"));
}

TEST(ActionMemory, OnlyNewValuesRaiseTheSourcesRevision) {
    const std::string key = "plugin:rules-memory";
    EXPECT_FALSE(action_memory_since(key, 0)) << "nothing kept yet";
    remember_action_values(key, "tag", Json{{"level", 2}});
    auto first = action_memory_since(key, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->first, 1u);
    EXPECT_EQ(first->second, (ActionMemory{{"tag", Json{{"level", 2}}}}));
    EXPECT_FALSE(action_memory_since(key, first->first));
    remember_action_values(key, "tag", Json{{"level", 2}});
    EXPECT_FALSE(action_memory_since(key, first->first)) << "the same values again";
    remember_action_values(key, "export", Json{{"to", "a"}});
    // The export values made revision 2 and the new level makes 3; the repeated level 2 above
    // counted for nothing. Asking from revision 1 therefore yields 3, with the latest values of
    // both actions.
    remember_action_values(key, "tag", Json{{"level", 3}});
    auto later = action_memory_since(key, first->first);
    ASSERT_TRUE(later);
    EXPECT_EQ(later->first, 3u);
    EXPECT_EQ(later->second,
              (ActionMemory{{"export", Json{{"to", "a"}}}, {"tag", Json{{"level", 3}}}}));
    EXPECT_FALSE(action_memory_since("plugin:rules-memory-other", 0)) << "kept per source";
}

TEST(SavedStationRecord, ReadsLenientlyAndWritesEveryKeyInOrder) {
    // Members may come in any order, and the two that may be missing read as empty. Writing puts
    // them back in a fixed order, with null for each empty one.
    auto read = core::from_text<SavedStation>(R"({"seed":"s","source":"plugin:x"})");
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(read->source, "plugin:x");
    EXPECT_FALSE(read->cursor);
    EXPECT_FALSE(read->skip);
    EXPECT_EQ(*core::to_compact(*read),
              R"({"source":"plugin:x","seed":"s","cursor":null,"skip":null})");

    // The object form may leave out `cursor` and `skip`, but the array form needs all four
    // elements, with null where there is no value. Anything but white space after the value is
    // refused.
    const struct {
        const char* text;
        bool reads;
        const char* message_part;
    } cases[] = {
        {"{\"source\":\"plugin:x\",\"seed\":\"s\",\"cursor\":\"c2\",\"other\":[1]}\n", true, ""},
        {R"({"source":"plugin:x","seed":"s"} x)", false, ""},
        {R"({"source":"plugin:x","seed":"s"}])", false, ""},
        {R"({"source":"plugin:x"})", false, "missing field `seed`"},
        {R"({"source":"a","source":"b","seed":"s"})", false, "duplicate field `source`"},
        {R"(["plugin:x","s",null])", false, "struct SavedStation with 4 elements"},
        {R"(["plugin:x","s","c",null])", true, ""},
        {R"("plugin:x")", false, "invalid type"},
    };
    for (const auto& c : cases) {
        auto r = core::from_text<SavedStation>(c.text);
        EXPECT_EQ(bool(r), c.reads) << c.text;
        if (!r) {
            EXPECT_NE(r.error().message.find(c.message_part), std::string::npos)
                << r.error().message;
        }
    }
}

TEST(TargetRecord, KindsAndRequiredMembers) {
    // A kind may be written as a text, as an object with the kind as its one member and null
    // inside, or as null. A name outside the known kinds is an error, not an empty kind.
    const struct {
        const char* text;
        bool reads;
        const char* message_part;
    } cases[] = {
        {R"({"id":"p","title":"Mix","collection":false,"kind":"playlist","extra":{"a":1}})", true,
         ""},
        {R"({"id":"a","title":"LP","collection":true,"kind":{"album":null}})", true, ""},
        {R"({"id":"a","title":"LP","collection":true,"kind":null})", true, ""},
        {R"({"id":"a","title":"LP"})", false, "missing field `collection`"},
        {R"({"id":"g","title":"Jazz","collection":false,"kind":"genre"})", false,
         "unknown variant"},
        {R"(["a","LP",true])", false, "struct Target with 4 elements"},
        {R"(["a","LP",true,"folder"])", true, ""},
    };
    for (const auto& c : cases) {
        auto r = core::from_text<Target>(c.text);
        EXPECT_EQ(bool(r), c.reads) << c.text;
        if (!r) {
            EXPECT_NE(r.error().message.find(c.message_part), std::string::npos)
                << r.error().message;
        }
    }
    // The table checks only whether a text reads; this checks that the kind itself arrives.
    EXPECT_EQ(
        core::from_text<Target>(R"({"id":"p","title":"Mix","collection":false,"kind":"playlist"})")
            ->kind,
        zyv::plugins::NodeKind::playlist);
}

}  // namespace
}  // namespace zyv::services::plugins
