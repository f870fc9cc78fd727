// The source browser's page model: its configuration record, how answers
// merge by serial, where opening nodes and crumbs lead, value cell texts and
// the window of tracks a click plays; the inline home node and the next-rows
// request; the listing's slots, tile geometry, fades and shelf offsets.
#include <gtest/gtest.h>

#include <cmath>

#include "i18n/locales.h"
#include "i18n/messages.h"
#include "panels/source_browser/source_page.h"
#include "panels/source_browser/source_slots.h"

namespace zyv::panels::source_browser {
namespace {

namespace sp = services::plugins;

// The title is derived from the key, so `track("1")` is titled "T 1". Tests identify a track by
// its key alone, and the sort test even turns it back into a number.
TrackItem track(std::string key) {
    TrackItem t;
    t.key = key;
    t.title = "T " + key;
    return t;
}

// Without a kind or the collection flag this is a plain folder-like node. The title "N " plus the
// id is the same one `step` builds, so both describe a node alike.
NodeItem node(std::string id, std::optional<NodeKind> kind = std::nullopt,
              bool collection = false) {
    NodeItem n;
    n.id = id;
    n.title = "N " + id;
    n.kind = kind;
    n.collection = collection;
    return n;
}

// Leaves `item_values` empty, so a page built here has rows but no values unless the caller fills
// them in. No cursor means the listing ends with this page.
sp::PluginPage page_of(std::vector<PageRow> rows, std::optional<std::string> cursor = {}) {
    sp::PluginPage p;
    p.items = std::move(rows);
    p.cursor = std::move(cursor);
    return p;
}

// Sets path and query and leaves `view` and `library` at their defaults. Tests that need those
// assign them afterwards, and they count when whole locations are compared.
Location at(std::vector<PathStep> path, std::optional<std::string> query = {}) {
    Location l;
    l.path = std::move(path);
    l.query = std::move(query);
    return l;
}

// The fields in order are id, title, search text, collection flag and kind. A step with a search
// text and an empty id stands for a search rather than a node.
PathStep step(std::string id, std::optional<NodeKind> kind = std::nullopt) {
    return {id, "N " + id, std::nullopt, false, kind};
}

TEST(SourceBrowserConfig, RoundTripsAndRefusesWrongTypes) {
    auto read = source_browser_config_from_json(core::Json::parse(R"({"source":"plugin:x"})"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->source, "plugin:x");
    EXPECT_TRUE(read->home);  // missing: its default

    // Both `source` and `home` are moved off their defaults before writing, so a field lost on the
    // way out or in would come back different and be noticed.
    SourceBrowserConfig c;
    c.source = "plugin:shelf";
    c.home = false;
    c.chrome.title = "Mine";
    auto json = core::config_to_json(c);
    ASSERT_TRUE(json);
    auto back = source_browser_config_from_json(*json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->source, "plugin:shelf");
    EXPECT_FALSE(back->home);
    EXPECT_EQ(back->chrome.title, "Mine");

    // What the plugin groups store reads without complaint.
    auto group = source_browser_config_from_json(
        core::Json::parse(R"({"source":"plugin:x","owner":"plugin:x"})"));
    ASSERT_TRUE(group) << group.error().message;
    EXPECT_EQ(group->chrome.owner, "plugin:x");

    auto wrong = source_browser_config_from_json(core::Json::parse(R"({"home":"yes"})"));
    ASSERT_FALSE(wrong);
    // `rfind` with position 0 matches only at the start, so this is a prefix check: the message
    // may go on after "expected a boolean" without failing here.
    EXPECT_EQ(wrong.error().message.rfind("invalid type: string \"yes\", expected a boolean", 0),
              0u)
        << wrong.error().message;
}

// A page's collection nodes bring a kept collection's title, subtitle, kind
// and art up to date; its token is the keeper's, and others stay as kept.
TEST(SourcePageKept, CollectionsOnAPageRefreshTheKeptOnes) {
    // Fields in order: id, title, subtitle, kind, art and token. The kind is kept as text here,
    // while a page's node carries a `NodeKind`, so comparing the two needs a conversion.
    std::vector<core::SyncedCollection> kept{
        {"a1", "Old", "Band", "album", "art:a", "tok1"},
        {"p1", "Mix", "", "playlist", "", "tok2"},
        {"z9", "Gone", "", "album", "", "tok3"},
    };
    // Hides the file's `node` helper inside this test, because all the compared values must be set
    // freely and the result has to be a `PageRow`.
    auto node = [](std::string id, std::string title, std::string subtitle,
                   std::optional<NodeKind> kind, std::string art, bool collection = true) {
        NodeItem n;
        n.id = std::move(id);
        n.title = std::move(title);
        n.subtitle = std::move(subtitle);
        n.kind = kind;
        n.art = std::move(art);
        n.collection = collection;
        return PageRow{n};
    };
    const std::vector<PageRow> rows{
        node("a1", "New", "Band", NodeKind::album, "art:a"),  // retitled
        node("p1", "Mix", "", NodeKind::playlist, ""),        // the same
        node("z9", "Other", "", NodeKind::album, "", false),  // no collection: not its
    };
    // `kept` is edited in place and the return value lists just the entries that changed. Here a1
    // is retitled, p1 matches already, and z9 is skipped because its node has no collection flag,
    // so one entry comes back.
    const auto changed = refresh_kept_collections(kept, rows);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].id, "a1");
    EXPECT_EQ(changed[0].title, "New");
    EXPECT_EQ(changed[0].token, "tok1") << "the keeper's token stays";
    EXPECT_EQ(kept[0].title, "New");
    EXPECT_EQ(kept[2].title, "Gone");
    // Each of the four values counts; the token does not.
    auto base = std::get<NodeItem>(node("a1", "New", "Band", NodeKind::album, "art:a"));
    // `kept[0]` was refreshed above and now equals `base`, so this is the unchanged starting point
    // from which the edits below each alter one value.
    EXPECT_FALSE(kept_collection_changed(kept[0], base));
    auto k = kept[0];
    k.token = "other";
    EXPECT_FALSE(kept_collection_changed(k, base));
    // The unary plus turns each lambda into a plain function pointer. Without it the four lambdas
    // would have four different types and the braced list could not be deduced.
    for (auto edit : {+[](NodeItem& n) { n.title = "x"; }, +[](NodeItem& n) { n.subtitle = "x"; },
                      +[](NodeItem& n) { n.kind.reset(); }, +[](NodeItem& n) { n.art = "x"; }}) {
        auto n = base;
        edit(n);
        EXPECT_TRUE(kept_collection_changed(kept[0], n));
    }
}

// More rows are asked for once the slots shown end within 20 of the last.
TEST(SourcePageMore, AListingEndingTwentySlotsShortAsksForMore) {
    struct Case {
        int end, slots;
        bool want;
    };
    // With 60 slots, an end at 40 leaves exactly 20 and asks, while 39 leaves 21 and does not. An
    // end of 0 asks although 60 slots remain, and an end beyond the slot count asks as well.
    for (const auto& c : {Case{40, 60, true}, Case{39, 60, false}, Case{60, 60, true},
                          Case{0, 60, true}, Case{5, 0, true}}) {
        EXPECT_EQ(wants_more_rows(c.end, c.slots), c.want) << c.end << " of " << c.slots;
    }
}

TEST(SourcePageMerge, OnlyTheAnswerToTheRequestInFlightIsApplied) {
    SourceState s;
    // `begin_request` hands out the serial that the answer must bring back to `merge_page`.
    // Starting the second request replaces the first as the one in flight, so the first serial
    // stops matching from then on.
    const auto first = begin_request(s, at({step("a")}));
    const auto second = begin_request(s, at({step("b")}));
    // The older answer arrives after the newer request: dropped untouched.
    EXPECT_EQ(merge_page(s, first, page_of({track("old")})), PageOutcome::stale);
    // A stale answer must leave the state alone: no rows are taken and the place being opened is
    // still pending, so the newer answer can be merged normally.
    EXPECT_TRUE(s.rows.empty());
    EXPECT_NE(s.opening(), nullptr);
    EXPECT_EQ(merge_page(s, second, page_of({track("new")})), PageOutcome::moved);
    ASSERT_EQ(s.rows.size(), 1u);
    EXPECT_EQ(std::get<TrackItem>(s.rows[0]).key, "new");
    EXPECT_EQ(s.location, at({step("b")}));
    EXPECT_TRUE(s.idle());
    // Nothing in flight: any answer is stale, also with the last serial.
    EXPECT_EQ(merge_page(s, second, page_of({})), PageOutcome::stale);
    EXPECT_EQ(s.rows.size(), 1u);
}

TEST(SourcePageMerge, ReloadsAppendsAndFailuresKeepWhatIsShown) {
    SourceState s;
    // The outcome depends on what was requested: a different place gives `moved`, the place
    // already shown gives `same`, `More{}` gives `appended`, and an error gives `failed`.
    auto p = page_of({track("1"), track("2")}, "c2");
    p.item_values = {{{"plays", 3.0}}};  // shorter than the rows: padded
    ASSERT_EQ(merge_page(s, begin_request(s, at({step("a")})), p), PageOutcome::moved);
    // Rows and values are matched by index, so the two lists must have equal length. One value
    // list for two rows is padded to two, and the appended page without values brings both lists
    // to three.
    EXPECT_EQ(s.row_values.size(), 2u);
    s.sort = "plays";
    EXPECT_EQ(merge_page(s, begin_request(s, More{}), page_of({track("3")})),
              PageOutcome::appended);
    EXPECT_EQ(s.rows.size(), 3u);
    EXPECT_EQ(s.row_values.size(), 3u);
    EXPECT_FALSE(s.cursor);      // the last page gave none
    EXPECT_EQ(s.sort, "plays");  // appending keeps the sort

    EXPECT_EQ(merge_page(s, begin_request(s, at({step("b")})), base::fail("fell over")),
              PageOutcome::failed);
    // The failed move to b records its error but leaves both the rows and the location of a, so
    // what is shown and where it claims to be still agree.
    EXPECT_EQ(s.load_error, "fell over");
    EXPECT_EQ(s.rows.size(), 3u);
    EXPECT_EQ(s.location, at({step("a")}));

    // Asking for the place already shown replaces the three rows instead of adding to them, and
    // its success clears the error left by the failed request.
    EXPECT_EQ(merge_page(s, begin_request(s, at({step("a")})), page_of({track("x")})),
              PageOutcome::same);
    EXPECT_FALSE(s.load_error);
    EXPECT_FALSE(s.sort);  // a new page starts unsorted
}

TEST(SourcePageLocations, OpeningNodesCutsReplacesAndKeepsSearches) {
    // Opened by reference, as from a link to the artist, so there is no listing row behind it. Its
    // title "Artist" differs from the "N ar" that `step` gives, which shows whose title survives a
    // cut.
    const NodeRef artist{"ar", "Artist", false, NodeKind::artist};
    const NodeRef other{"x", "Other", true, NodeKind::playlist};
    struct Case {
        const char* name;
        Location base;
        NodeRef node;
        Location want;
    };
    // The form a live query takes once something is opened from its results: empty id, with the
    // query as both title and search text. The way back to the results is kept in the path.
    PathStep search_step{"", "blue", std::string("blue"), false, std::nullopt};
    PathStep artist_step{"ar", "Artist", std::nullopt, false, NodeKind::artist};
    PathStep other_step{"x", "Other", std::nullopt, true, NodeKind::playlist};
    // The view belongs to the place being left. Opening a node from the folder's "new" view must
    // not carry that view over to the opened node.
    Location viewed = at({step("f", NodeKind::folder)});
    viewed.view = "new";
    const std::vector<Case> cases = {
        {"an album is replaced by its artist", at({step("f"), step("al", NodeKind::album)}), artist,
         at({step("f"), artist_step})},
        {"a node on the path cuts back to it and drops the search",
         at({step("ar", NodeKind::artist), step("al", NodeKind::album)}, "q"), artist,
         at({step("ar", NodeKind::artist)})},
        {"a node opened from results keeps the search as a step", at({}, "blue"), other,
         at({search_step, other_step})},
        {"a folder nests, its view dropped", viewed, other,
         at({step("f", NodeKind::folder), other_step})},
    };
    // For the cut case, path ar, al with query "q" becomes just ar. The step already on the path
    // is kept with its own title "N ar", not rebuilt from the reference.
    for (const auto& c : cases) EXPECT_EQ(location_for_node(c.base, c.node), c.want) << c.name;

    SourceState s;
    s.location = at({step("al", NodeKind::album)});
    s.rows = {SectionItem{"Head"}, node("x", NodeKind::playlist, true)};
    // Row 0 is a heading and row 2 is past the end of the two rows. Both give no location, so a
    // caller has to check the result before opening it.
    EXPECT_FALSE(location_for_row(s, 0));
    EXPECT_FALSE(location_for_row(s, 2));
    // A row nests even under an album: only references replace.
    auto row = location_for_row(s, 1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->path.size(), 2u);
    EXPECT_TRUE(row->path.back().collection);
}

TEST(SourcePageLocations, LibraryLocationsEndAtKeptCollections) {
    std::vector<core::SyncedCollection> kept = {{"k1", "Kept", "", "album", "", ""}};
    Location lib;
    lib.library = true;
    // An empty path with the library flag is valid by itself. With a path, the flag survives if
    // the path leads to a kept collection: k1 keeps it, k2 loses it.
    EXPECT_TRUE(library_checked(lib, kept).library);  // the Library page
    Location in_kept = at({step("k1")});
    in_kept.library = true;
    EXPECT_TRUE(library_checked(in_kept, kept).library);
    EXPECT_NE(kept_at(in_kept, kept), nullptr);
    Location gone = at({step("k2")});
    gone.library = true;
    EXPECT_FALSE(library_checked(gone, kept).library);
    // A kept collection opened from the plugin's pages is still the library's copy.
    EXPECT_NE(kept_at(at({step("f"), step("k1")}), kept), nullptr);
    // With a live query the place shows search results, not the collection, so the same path no
    // longer counts as the kept copy.
    EXPECT_EQ(kept_at(at({step("k1")}, "q"), kept), nullptr);
}

TEST(SourcePageCrumbs, LabelsAndReturns) {
    PathStep search_step{"", "blue", std::string("blue"), false, std::nullopt};
    const Location loc = at({search_step, step("p")});
    // The home crumb comes first, followed by one for each path step, so two steps give three
    // crumbs. A live query adds one more at the end, as the library case below shows.
    auto c = crumbs(loc);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].label, i18n::tr("source-browser-home"));
    EXPECT_EQ(c[1].label, i18n::tr("source-browser-results", {{"query", "blue"}}));
    EXPECT_EQ(c[2].label, "N p");
    // Every place leads back to itself, a search step to its results.
    EXPECT_EQ(c[0].target, 0u);
    EXPECT_EQ(c[1].target, 1u);
    EXPECT_EQ(c[2].target, 2u);

    Location lib = at({}, "q");
    lib.library = true;
    c = crumbs(lib);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].label, i18n::tr("source-browser-library"));
    EXPECT_EQ(c[1].target, std::nullopt) << "the shown results lead nowhere else";

    // Keeping one step leaves the search step last, and it is turned back into a live query with
    // an empty path. Leaving it as a step would name a node with an empty id.
    EXPECT_EQ(return_to_crumb(loc, 1), at({}, "blue"));  // a search step: its results
    EXPECT_EQ(return_to_crumb(loc, 0), at({}));
    EXPECT_EQ(return_to_crumb(loc, 2), loc);
    Location back = return_to_crumb(lib, 0);
    // Returning to the first crumb drops the query but keeps the library flag, so the user lands
    // on the Library page and not on the plugin's home.
    EXPECT_TRUE(back.library);
    EXPECT_FALSE(back.query);
}

TEST(SourcePageValues, CellTexts) {
    using K = zyv::plugins::FieldKind;
    struct Case {
        K kind;
        ValueCell value;
        const char* want;
    };
    // The unit is chosen before rounding: 999950 is 999.95 thousand and becomes "1000k", not "1M".
    // A fraction shows for 1.5k but not for 123k, a zero fraction is dropped, and -2.5 rounds away
    // from zero to -3. A text value is shown as it is, even in a count field.
    const std::vector<Case> cases = {
        {K::count, 1500.0, "1.5k"},
        {K::count, 1000.0, "1k"},
        {K::count, 123456.0, "123k"},
        {K::count, 2e6, "2M"},
        {K::count, 999950.0, "1000k"},
        {K::count, 999.4, "999"},
        {K::count, -2.5, "-3"},
        {K::count, 3.2e9, "3.2B"},
        {K::percent, 0.4, "0%"},
        {K::percent, 99.5, "100%"},
        {K::date, 2019.0, "2019"},
        {K::text, 2.5, "2.5"},
        {K::count, std::string("x"), "x"},
    };
    for (const auto& c : cases) EXPECT_EQ(value_text(c.kind, c.value), c.want) << c.want;

    // The fraction is written in the language's own way.
    i18n::select_locale(std::string("de"));
    const std::vector<Case> german = {
        {K::count, 1500.0, "1,5k"},  {K::count, 1000.0, "1k"},     {K::count, 2.5e6, "2,5M"},
        {K::count, -3.2e9, "-3,2B"}, {K::count, 123456.0, "123k"},
    };
    for (const auto& c : german) EXPECT_EQ(value_text(c.kind, c.value), c.want) << c.want;
    // The locale is shared state that `value_text` reads without being passed it, so it must be
    // put back or later tests would run in German.
    i18n::select_locale(std::string("en-CA"));
}

TEST(SourcePagePlay, WindowsAroundTheClickedTrack) {
    std::vector<PageRow> rows;
    rows.push_back(SectionItem{"Head"});
    // The heading takes row 0, so track k sits at row k + 1. That is the reason for the `+ 1` in
    // the checks below.
    for (int k = 0; k < 3000; ++k) rows.push_back(track(std::to_string(k)));
    struct Case {
        std::size_t track;
        std::size_t first, size, start;
    };
    // Of 3000 tracks at most 1000 are played. Clicking track 2900 gives tracks 2000 to 2999 with
    // start 900, and track 100 gives 0 to 999 with start 100.
    const std::vector<Case> cases = {
        {2900, 2000, 1000, 900}, {100, 0, 1000, 100}, {1500, 1000, 1000, 500}, {0, 0, 1000, 0}};
    for (const auto& c : cases) {
        auto w = play_window(rows, c.track + 1);
        ASSERT_TRUE(w);
        ASSERT_EQ(w->rows.size(), c.size);
        EXPECT_EQ(w->rows.front(), c.first + 1) << c.track;
        EXPECT_EQ(w->start, c.start) << c.track;
        // `start` is a position within the window, while the window's entries are row indices.
        // Looking one up through the other must give the clicked row.
        EXPECT_EQ(w->rows[w->start], c.track + 1);
    }
    EXPECT_FALSE(play_window(rows, 0));  // a heading plays nothing
    std::vector<PageRow> few = {track("a"), node("n"), track("b")};
    auto w = play_window(few, 2);
    ASSERT_TRUE(w);
    // The node at row 1 is left out, so clicking row 2 gives rows 0 and 2 with start 1: the second
    // entry of the window, not row 1 of the page.
    EXPECT_EQ(w->rows, (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(w->start, 1u);
}

// Writes the row order as a short list, with "|" for a heading, so that a heading moved by the
// sort shows up. Nodes are skipped.
std::vector<std::string> keys_of(const SourceState& s) {
    std::vector<std::string> out;
    for (const auto& r : s.rows) {
        if (const auto* t = std::get_if<TrackItem>(&r)) out.push_back(t->key);
        if (std::holds_alternative<SectionItem>(r)) out.push_back("|");
    }
    return out;
}

TEST(SourcePageSort, RunsBetweenHeadingsSortStablyByTheField) {
    using K = zyv::plugins::FieldKind;
    struct Case {
        const char* name;
        K kind;
        std::vector<std::optional<ValueCell>> values;  // none: a heading
        std::vector<std::string> want;
    };
    using V = std::optional<ValueCell>;
    const V heading = std::nullopt;
    // The expected keys are original indices. For counts 5, 12, none, 7 the order is 12, 7, 5,
    // none, hence 1, 3, 0, 2. Dates compare as text, so "2024-05-01" comes ahead of the shorter
    // "2024". Numbers run largest first even in a text field.
    const std::vector<Case> cases = {
        {"counts largest first, missing last",
         K::count,
         {V(5.0), V(12.0), V(std::string()), V(7.0)},
         {"1", "3", "0", "2"}},
        {"case ignored, stable",
         K::text,
         {V(std::string("beta")), V(std::string("Alpha")), V(std::string("alpha"))},
         {"1", "2", "0"}},
        {"dates newest first",
         K::date,
         {V(std::string("2023-12-31")), V(std::string("2024-05-01")), V(std::string("2024"))},
         {"1", "2", "0"}},
        {"numbers before texts",
         K::text,
         {V(std::string("b")), V(1.0), V(std::string("a")), V(3.0)},
         {"3", "1", "2", "0"}},
        {"headings keep their places",
         K::count,
         {V(1.0), V(2.0), heading, V(3.0), V(9.0), V(5.0)},
         {"1", "0", "|", "4", "5", "3"}},
    };
    for (const auto& c : cases) {
        SourceState s;
        s.fields = {{"f", "F", c.kind}};
        s.sort = "f";
        for (std::size_t k = 0; k < c.values.size(); ++k) {
            if (!c.values[k]) {
                s.rows.push_back(SectionItem{"H"});
                // A heading gets an empty value list too, since rows and values are matched by
                // index. It also uses up an index, so the track after a heading at 2 has key 3.
                s.row_values.push_back({});
                continue;
            }
            s.rows.push_back(track(std::to_string(k)));
            // An empty text stands for a row without the field.
            const auto* text = std::get_if<std::string>(&*c.values[k]);
            s.row_values.push_back(text && text->empty() ? ValueList{}
                                                         : ValueList{{"f", *c.values[k]}});
        }
        apply_sort(s);
        EXPECT_EQ(keys_of(s), c.want) << c.name;
        // The values travel with their rows.
        for (std::size_t k = 0; k < s.rows.size(); ++k)
            if (const auto* t = std::get_if<TrackItem>(&s.rows[k])) {
                // The key is the row's index before sorting, which leads back to the value it was
                // given. A row must have a value afterwards exactly when it had one before, so
                // values left behind by their rows would be caught.
                const auto& original = c.values[std::size_t(std::stoi(t->key))];
                const auto* v = value_of(s.row_values[k], "f");
                EXPECT_EQ(v != nullptr, !(std::get_if<std::string>(&*original) &&
                                          std::get<std::string>(*original).empty()));
            }
    }
    SourceState unknown;
    unknown.rows = {track("b"), track("a")};
    unknown.row_values = {{{"x", 1.0}}, {{"x", 2.0}}};
    // `fields` is empty here, so the sort names nothing the page offers and the rows keep their
    // order, although their values 1 and 2 would otherwise swap them.
    unknown.sort = "x";  // the page offers no such field
    apply_sort(unknown);
    EXPECT_EQ(keys_of(unknown), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(compare_field_values(K::count, nullptr, nullptr), 0);
    // Plain `==` calls the two zeros equal, but this comparison ranks them. A result of -1 puts
    // the first argument ahead, and as counts run largest first, +0 goes before -0.
    const ValueCell nz = -0.0, pz = 0.0;
    EXPECT_EQ(compare_field_values(K::count, &pz, &nz), -1);  // +0 is the larger
}

TEST(SourcePageRows, KindsIconsAndKeptRows) {
    // Without a kind the collection flag decides between list and folder icon. A known kind such
    // as artist has its own icon.
    EXPECT_EQ(node_icon(node("a", std::nullopt, true)), "icons/list-music.svg");
    EXPECT_EQ(node_icon(node("a")), "icons/folder.svg");
    EXPECT_EQ(node_icon(node("a", NodeKind::artist)), "icons/user-round.svg");
    auto rows = kept_collection_rows(
        {{"k", "T", "S", "playlist", "art", "tok"}, {"j", "U", "", "", "", ""}});
    ASSERT_EQ(rows.size(), 2u);
    const auto& n = std::get<NodeItem>(rows[0]);
    EXPECT_TRUE(n.collection);
    EXPECT_EQ(n.kind, NodeKind::playlist);
    EXPECT_EQ(n.subtitle, "S");
    // An empty kind text in the kept record becomes no kind at all, not some default one.
    EXPECT_FALSE(std::get<NodeItem>(rows[1]).kind);
}

SectionItem heading(std::string title, bool tiles = false) {
    return {title, tiles ? zyv::plugins::Layout::tiles : zyv::plugins::Layout::rows};
}

// Marks the node as the one whose rows may be listed inline on the root page; `take_home_node`
// looks for this flag.
NodeItem home_node(std::string id) {
    auto n = node(id);
    n.home = true;
    return n;
}

/// Opens the root page with `rows` and merges it as the panel does.
SourceState root_with(std::vector<PageRow> rows, std::optional<std::string> cursor, bool home_on) {
    SourceState state;
    const auto serial = begin_request(state, Location{});
    auto page = page_of(std::move(rows), std::move(cursor));
    // One value list per row has to exist before index 1 is written, so callers must pass at least
    // two rows. In the rows used here, index 1 is the home node.
    page.item_values.resize(page.items.size());
    page.item_values[1] = {{"plays", 7.0}};  // the home node's values leave with it
    EXPECT_EQ(merge_page(state, serial, page), PageOutcome::same);
    // Must follow the merge, since it takes the node out of the merged rows. The outcome above is
    // `same` because a fresh state is already at the root.
    take_home_node(state, home_on);
    return state;
}

TEST(SourcePageHome, TheHomeNodeIsListedInlineAfterTheRootsOwnRows) {
    const std::vector<PageRow> rows = {node("a"), home_node("h"), node("b"), home_node("h2")};
    // Off: the home node stays an ordinary row and nothing more is fetched.
    auto off = root_with(rows, std::nullopt, false);
    EXPECT_EQ(off.rows.size(), 4u);
    EXPECT_EQ(off.home_inline.stage, HomeInline::Stage::none);
    EXPECT_FALSE(next_rows_request(off));
    EXPECT_FALSE(has_more_rows(off));

    // On, with a cursor: the first home node leaves the rows (its values too),
    // the root's own rows come first, then the home node's, then its cursor.
    auto state = root_with(rows, "c1", true);
    // Four rows minus the first home node leaves a, b and h2: a second home node stays an ordinary
    // row. Index 1 is now b, whose empty values show that the home node's were removed with it.
    ASSERT_EQ(state.rows.size(), 3u);
    EXPECT_EQ(std::get<NodeItem>(state.rows[1]).id, "b");
    EXPECT_TRUE(state.row_values[1].empty());
    EXPECT_EQ(state.home_inline, (HomeInline{HomeInline::Stage::waiting, "h"}));
    struct Step {
        std::optional<std::string> answer_cursor;
        MoreRequest asked;
        HomeInline::Stage after;
    };
    // `MoreRequest` holds query, node, view, cursor and the first-home-page flag. The root's
    // cursor c1 is used up first, then h is asked for without a cursor, then again with h-c. The
    // last answer has no cursor, which ends the listing.
    const Step steps[] = {
        {std::nullopt,
         {std::nullopt, std::nullopt, std::nullopt, "c1", false},
         HomeInline::Stage::waiting},
        {"h-c", {std::nullopt, "h", std::nullopt, std::nullopt, true}, HomeInline::Stage::loaded},
        {std::nullopt, {std::nullopt, "h", std::nullopt, "h-c", false}, HomeInline::Stage::loaded},
    };
    for (const auto& s : steps) {
        auto asked = next_rows_request(state);
        ASSERT_TRUE(asked);
        EXPECT_EQ(*asked, s.asked);
        const auto serial = begin_request(state, More{});
        // `begin_request` is told just `More{}`, so the caller copies the flag over while the
        // request is in flight. It marks the answer as the home node's first page, the step at
        // which the stage goes from waiting to loaded.
        state.home_first = asked->home_first;
        EXPECT_FALSE(next_rows_request(state)) << "one continuation at a time";
        EXPECT_EQ(merge_page(state, serial, page_of({track("x")}, s.answer_cursor)),
                  PageOutcome::appended);
        EXPECT_EQ(state.home_inline.stage, s.after);
    }
    EXPECT_FALSE(next_rows_request(state));
    // Three rows from the root page plus one from each of the three continuations.
    EXPECT_EQ(state.rows.size(), 6u);

    // A failed continuation stops the fetching until a new page arrives,
    // and a new page forgets the inline node.
    auto failing = root_with(rows, "c1", true);
    auto serial = begin_request(failing, More{});
    EXPECT_EQ(merge_page(failing, serial, base::fail("gone")), PageOutcome::failed);
    // The root page came with cursor c1, yet nothing is requested after the failure. Otherwise a
    // listing near its end would repeat the failing request over and over.
    EXPECT_FALSE(next_rows_request(failing));
    serial = begin_request(failing, at({step("a")}));
    merge_page(failing, serial, page_of({home_node("h")}));
    EXPECT_EQ(failing.home_inline.stage, HomeInline::Stage::none);
    EXPECT_FALSE(take_home_node(failing, true)) << "only the root page lists its home inline";
}

TEST(SourcePageHome, NextRowsOfSearchesAndNodesKeepTheirView) {
    SourceState state;
    state.location = at({step("n1")});
    state.location.view = "new";
    state.cursor = "c";
    // A node's request carries its id, view and cursor together. For a live query the text takes
    // the place of the node and no view is sent.
    EXPECT_EQ(*next_rows_request(state), (MoreRequest{std::nullopt, "n1", "new", "c", false}));
    state.location = at({}, "blue");
    EXPECT_EQ(*next_rows_request(state),
              (MoreRequest{"blue", std::nullopt, std::nullopt, "c", false}));
    PathStep search{"", "blue", "blue", false, std::nullopt};
    state.location = at({search});
    // The last step is a search with an empty id and there is no live query, so neither a node nor
    // a query is sent, just the cursor.
    EXPECT_EQ(*next_rows_request(state),
              (MoreRequest{std::nullopt, std::nullopt, std::nullopt, "c", false}));
}

TEST(SourceSlots, TileGeometryFollowsTheWidth) {
    struct Case {
        double width;
        std::size_t columns;
        double tile, line;
    };
    // Width 600 gives four tiles of 137, leaving 52 for the space around them. At 400 three tiles
    // of 120 fit, as four would fall below the minimum of 112. Zero or negative widths fall back
    // to four columns of 112, and a line is always 60 taller than its tile.
    const Case cases[] = {
        {0, 4, 112, 172},   {-5, 4, 112, 172},  {140, 1, 124, 184}, {512, 4, 115, 175},
        {400, 3, 120, 180}, {600, 4, 137, 197}, {200, 1, 184, 244}, {100, 1, 112, 172},
    };
    for (const auto& c : cases) {
        const auto g = tile_geometry(c.width);
        EXPECT_EQ(g.columns, c.columns) << c.width;
        EXPECT_DOUBLE_EQ(g.tile_width, c.tile) << c.width;
        EXPECT_DOUBLE_EQ(g.line_height, c.line) << c.width;
    }
}

TEST(SourceSlots, RowsShelvesAndTileLines) {
    using K = SlotKind;
    std::vector<PageRow> grid = {heading("All", true)};
    for (int k = 0; k < 9; ++k) grid.push_back(node("g" + std::to_string(k)));
    struct Case {
        const char* name;
        std::vector<PageRow> rows;
        std::vector<ListSlot> slots;
    };
    const Case cases[] = {
        {"one tiles section is a grid of lines of four",
         grid,
         {{K::row, 0, 1}, {K::tile_line, 1, 5}, {K::tile_line, 5, 9}, {K::tile_line, 9, 10}}},
        {"two tiles sections are shelves",
         {heading("A", true), node("a"), node("b"), heading("B", true), track("t")},
         {{K::row, 0, 1}, {K::shelf, 1, 3}, {K::row, 3, 4}, {K::shelf, 4, 5}}},
        {"a tiles heading followed by a heading has no shelf",
         {heading("A", true), heading("B"), track("t")},
         {{K::row, 0, 1}, {K::row, 1, 2}, {K::row, 2, 3}}},
        {"rows sections are rows",
         {heading("A"), node("a"), track("t")},
         {{K::row, 0, 1}, {K::row, 1, 2}, {K::row, 2, 3}}},
        {"a shelf after rows is no grid",
         {track("t"), heading("A", true), node("a")},
         {{K::row, 0, 1}, {K::row, 1, 2}, {K::shelf, 2, 3}}},
        {"nothing", {}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(layout_slots(c.rows, 4), c.slots) << c.name;
    // Columns below one count as one; slot heights and the slot of a row.
    const auto lines = layout_slots(grid, 0);
    // One heading plus nine lines of a single tile.
    EXPECT_EQ(lines.size(), 10u);
    const auto g = tile_geometry(600);
    EXPECT_DOUBLE_EQ(slot_height(lines[0], g), 40);
    EXPECT_DOUBLE_EQ(slot_height(lines[1], g), 197);
    // A shelf stays 172 high, the minimum tile of 112 plus 60, even though the geometry for width
    // 600 has larger tiles.
    EXPECT_DOUBLE_EQ(slot_height({K::shelf, 1, 3}, g), 172);
    const auto four = layout_slots(grid, 4);
    // Row 6 lies in the slot covering rows 5 to 8, which is the third slot. A row in no slot gives
    // the slot count, so the result must be checked before indexing.
    EXPECT_EQ(slot_of_row(four, 6), 2u);
    EXPECT_EQ(slot_of_row(four, 99), four.size());
}

TEST(SourceSlots, FadesVeilAndShelfOffsets) {
    EXPECT_DOUBLE_EQ(fade_opacity(0), 0);
    // The curve is slow at both ends: 2t² up to the middle, giving 0.125 at 0.25, then its mirror
    // image, giving 0.875 at 0.75. Input above 1 stays at 1.
    EXPECT_DOUBLE_EQ(fade_opacity(0.25), 0.125);
    EXPECT_DOUBLE_EQ(fade_opacity(0.5), 0.5);
    EXPECT_DOUBLE_EQ(fade_opacity(0.75), 0.875);
    EXPECT_DOUBLE_EQ(fade_opacity(1), 1);
    EXPECT_DOUBLE_EQ(fade_opacity(3), 1);
    EXPECT_DOUBLE_EQ(veil_opacity(0), 1);
    // The veil falls from 1 to 0.45 over 0.35, quickly at first. Halfway, 0.5 to the fifth power
    // is left of the way, so 1 - 0.55 × 0.96875 gives about 0.467.
    EXPECT_NEAR(veil_opacity(0.175), 1 - 0.55 * (1 - std::pow(0.5, 5)), 1e-12);
    EXPECT_NEAR(veil_opacity(0.175), 0.467, 1e-3);
    EXPECT_DOUBLE_EQ(veil_opacity(0.35), 0.45);
    EXPECT_DOUBLE_EQ(veil_opacity(10), 0.45);
    // 0 at the start, negative towards the end, clamped both ways.
    EXPECT_DOUBLE_EQ(shelf_offset(0, -100, 300), -100);
    // The arguments are the current offset, the movement and the furthest scroll. -250 and -100
    // add up to -350, which is held at -300.
    EXPECT_DOUBLE_EQ(shelf_offset(-250, -100, 300), -300);
    EXPECT_DOUBLE_EQ(shelf_offset(-50, 100, 300), 0);
    EXPECT_DOUBLE_EQ(shelf_offset(0, -60, 0), 0) << "a shelf that fits cannot scroll";
    // A wheel that reports lines moves 20 per line, so 3 gives 60, while other deltas pass
    // unchanged. When there is sideways movement it wins over the vertical one: -2 and 3 give -40.
    EXPECT_DOUBLE_EQ(shelf_wheel_step(0, 3, true), 60);
    EXPECT_DOUBLE_EQ(shelf_wheel_step(-2, 3, true), -40);
    EXPECT_DOUBLE_EQ(shelf_wheel_step(0, -45, false), -45);
}

}  // namespace
}  // namespace zyv::panels::source_browser
