// The source browser's page model: its configuration record, how answers
// merge by serial, where opening nodes and crumbs lead, value cell texts and
// the window of tracks a click plays.
#include <gtest/gtest.h>

#include "i18n/messages.h"
#include "panels/source_browser/source_page.h"

namespace zyv::panels::source_browser {
namespace {

namespace sp = services::plugins;

TrackItem track(std::string key) {
    TrackItem t;
    t.key = key;
    t.title = "T " + key;
    return t;
}

NodeItem node(std::string id, std::optional<NodeKind> kind = std::nullopt,
              bool collection = false) {
    NodeItem n;
    n.id = id;
    n.title = "N " + id;
    n.kind = kind;
    n.collection = collection;
    return n;
}

sp::PluginPage page_of(std::vector<PageRow> rows, std::optional<std::string> cursor = {}) {
    sp::PluginPage p;
    p.items = std::move(rows);
    p.cursor = std::move(cursor);
    return p;
}

Location at(std::vector<PathStep> path, std::optional<std::string> query = {}) {
    Location l;
    l.path = std::move(path);
    l.query = std::move(query);
    return l;
}

PathStep step(std::string id, std::optional<NodeKind> kind = std::nullopt) {
    return {id, "N " + id, std::nullopt, false, kind};
}

TEST(SourceBrowserConfig, RoundTripsAndRefusesWrongTypes) {
    auto read = source_browser_config_from_json(core::Json::parse(R"({"source":"plugin:x"})"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->source, "plugin:x");
    EXPECT_TRUE(read->home);  // missing: its default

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
    EXPECT_EQ(wrong.error().message.rfind("invalid type: string \"yes\", expected a boolean", 0),
              0u)
        << wrong.error().message;
}

TEST(SourcePageMerge, OnlyTheAnswerToTheRequestInFlightIsApplied) {
    SourceState s;
    const auto first = begin_request(s, at({step("a")}));
    const auto second = begin_request(s, at({step("b")}));
    // The older answer arrives after the newer request: dropped untouched.
    EXPECT_EQ(merge_page(s, first, page_of({track("old")})), PageOutcome::stale);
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
    auto p = page_of({track("1"), track("2")}, "c2");
    p.item_values = {{{"plays", 3.0}}};  // shorter than the rows: padded
    ASSERT_EQ(merge_page(s, begin_request(s, at({step("a")})), p), PageOutcome::moved);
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
    EXPECT_EQ(s.load_error, "fell over");
    EXPECT_EQ(s.rows.size(), 3u);
    EXPECT_EQ(s.location, at({step("a")}));

    EXPECT_EQ(merge_page(s, begin_request(s, at({step("a")})), page_of({track("x")})),
              PageOutcome::same);
    EXPECT_FALSE(s.load_error);
    EXPECT_FALSE(s.sort);  // a new page starts unsorted
}

TEST(SourcePageLocations, OpeningNodesCutsReplacesAndKeepsSearches) {
    const NodeRef artist{"ar", "Artist", false, NodeKind::artist};
    const NodeRef other{"x", "Other", true, NodeKind::playlist};
    struct Case {
        const char* name;
        Location base;
        NodeRef node;
        Location want;
    };
    PathStep search_step{"", "blue", std::string("blue"), false, std::nullopt};
    PathStep artist_step{"ar", "Artist", std::nullopt, false, NodeKind::artist};
    PathStep other_step{"x", "Other", std::nullopt, true, NodeKind::playlist};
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
    for (const auto& c : cases) EXPECT_EQ(location_for_node(c.base, c.node), c.want) << c.name;

    SourceState s;
    s.location = at({step("al", NodeKind::album)});
    s.rows = {SectionItem{"Head"}, node("x", NodeKind::playlist, true)};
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
    EXPECT_EQ(kept_at(at({step("k1")}, "q"), kept), nullptr);
}

TEST(SourcePageCrumbs, LabelsAndReturns) {
    PathStep search_step{"", "blue", std::string("blue"), false, std::nullopt};
    const Location loc = at({search_step, step("p")});
    auto c = crumbs(loc);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].label, i18n::tr("source-browser-home"));
    EXPECT_EQ(c[1].label, i18n::tr("source-browser-results", {{"query", "blue"}}));
    EXPECT_EQ(c[2].label, "N p");

    Location lib = at({}, "q");
    lib.library = true;
    c = crumbs(lib);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].label, i18n::tr("source-browser-library"));
    EXPECT_TRUE(c[1].results);

    EXPECT_EQ(return_to_crumb(loc, 1), at({}, "blue"));  // a search step: its results
    EXPECT_EQ(return_to_crumb(loc, 0), at({}));
    EXPECT_EQ(return_to_crumb(loc, 2), loc);
    Location back = return_to_crumb(lib, 0);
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
}

TEST(SourcePagePlay, WindowsAroundTheClickedTrack) {
    std::vector<PageRow> rows;
    rows.push_back(SectionItem{"Head"});
    for (int k = 0; k < 3000; ++k) rows.push_back(track(std::to_string(k)));
    struct Case {
        std::size_t track;
        std::size_t first, size, start;
    };
    const std::vector<Case> cases = {
        {2900, 2000, 1000, 900}, {100, 0, 1000, 100}, {1500, 1000, 1000, 500}, {0, 0, 1000, 0}};
    for (const auto& c : cases) {
        auto w = play_window(rows, c.track + 1);
        ASSERT_TRUE(w);
        ASSERT_EQ(w->rows.size(), c.size);
        EXPECT_EQ(w->rows.front(), c.first + 1) << c.track;
        EXPECT_EQ(w->start, c.start) << c.track;
        EXPECT_EQ(w->rows[w->start], c.track + 1);
    }
    EXPECT_FALSE(play_window(rows, 0));  // a heading plays nothing
    std::vector<PageRow> few = {track("a"), node("n"), track("b")};
    auto w = play_window(few, 2);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->rows, (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(w->start, 1u);
}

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
                const auto& original = c.values[std::size_t(std::stoi(t->key))];
                const auto* v = value_of(s.row_values[k], "f");
                EXPECT_EQ(v != nullptr, !(std::get_if<std::string>(&*original) &&
                                          std::get<std::string>(*original).empty()));
            }
    }
    SourceState unknown;
    unknown.rows = {track("b"), track("a")};
    unknown.row_values = {{{"x", 1.0}}, {{"x", 2.0}}};
    unknown.sort = "x";  // the page offers no such field
    apply_sort(unknown);
    EXPECT_EQ(keys_of(unknown), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(compare_field_values(K::count, nullptr, nullptr), 0);
    const ValueCell nz = -0.0, pz = 0.0;
    EXPECT_EQ(compare_field_values(K::count, &pz, &nz), -1);  // +0 is the larger
}

TEST(SourcePageRows, KindsIconsAndKeptRows) {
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
    EXPECT_FALSE(std::get<NodeItem>(rows[1]).kind);
}

}  // namespace
}  // namespace zyv::panels::source_browser
