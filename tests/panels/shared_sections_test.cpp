// The settings sections and the small menu that other panel kinds take from
// the library panel, over fake panels that hold their values the way the
// real ones hand them over: which rows show, in which order, under which
// conditions and searches, and what their setters change.
#include <gtest/gtest.h>

#include <memory>

#include "panels/library/shared/content_sections.h"
#include "panels/library/shared/grid_and_particles.h"
#include "panels/library/shared/track_list_sections.h"

namespace zyv::panels::library {
namespace {

using Kind = SettingRow::Kind;

// Row ids in display order. A missing section gives an empty list, so a comparison can run on the
// result of a failed search without touching the optional's value; where absence itself matters,
// the tests check the optional.
std::vector<std::string> ids(const std::optional<SettingSection>& s) {
    std::vector<std::string> out;
    if (s)
        for (const auto& r : s->rows) out.push_back(r.id);
    return out;
}
// The same over several sections, joined end to end: the borders between sections are lost here,
// and titles() is what checks how the rows are divided.
std::vector<std::string> ids(const std::vector<SettingSection>& sections) {
    std::vector<std::string> out;
    for (const auto& s : sections)
        for (const auto& r : s.rows) out.push_back(r.id);
    return out;
}
// Takes title_id, the message key, and not the displayed title, so the expected lists hold keys
// such as "library-section-rows".
std::vector<std::string> titles(const std::vector<SettingSection>& sections) {
    std::vector<std::string> out;
    for (const auto& s : sections) out.push_back(s.title_id);
    return out;
}
// Finds a row by id, the first match if there were two, or null when the section or the row is
// missing. The pointer points into the section held by s: it dies when s is assigned a new
// section, so the tests look rows up again after each rebuild.
const SettingRow* row(const std::optional<SettingSection>& s, std::string_view id) {
    if (s)
        for (const auto& r : s->rows)
            if (r.id == id) return &r;
    return nullptr;
}

// A track list's columns and headings, changed only through the setters.
struct FakeTrackList {
    // The stored list, in order. Both the members and their order are compared after each switch.
    std::vector<std::string> shown{"number", "name"};
    columns::Headers headings = columns::Headers::compact;
    // Counts calls of either setter. Writing the same list again leaves shown as it was, so only
    // this number can reveal a needless write.
    int writes = 0;
    // Hands over the state as it is now together with setters that reach back through this. The
    // fake must outlive the sections built from it, and the tests call values() again after a
    // write so that the next section starts from the new state.
    TrackListColumns values() {
        TrackListColumns v;
        v.shown = shown;
        v.defaults = panel_api::default_track_columns();
        // Receives the whole new list and not the one column that was switched; working out that
        // list is left to the section's own code.
        v.set_shown = [this](std::vector<std::string> s) {
            shown = std::move(s);
            ++writes;
        };
        v.headings = headings;
        v.set_headings = [this](columns::Headers h) {
            headings = h;
            ++writes;
        };
        return v;
    }
};

// Runs the same fake through three callers, so the differences in rows and descriptions can come
// only from the caller, then narrows the queue's section by search.
TEST(TrackListSections, ColumnsAndHeadingsFollowTheCallerAndTheSearch) {
    FakeTrackList list;
    // An empty query filters nothing out, which leaves the caller as the one thing that decides
    // the rows.
    const auto all = panel_kit::settings_search("");
    struct Case {
        TrackListCaller caller;
        std::vector<std::string> rows;
        const char* columns_description;
        const char* headings_description;  // none without a Headings row
    };
    // The expected texts are spelled out per caller: playlists show a title of their own, hence
    // "beside the title", and bookmarks have one row and so a null headings text.
    const Case cases[] = {
        {TrackListCaller::queue,
         {"library-columns", "panel-headings"},
         "Which track columns show",
         "How the queue's headings look"},
        {TrackListCaller::playlists,
         {"library-columns", "panel-headings"},
         "Which track columns show beside the title",
         "How the playlists' headings look"},
        {TrackListCaller::bookmarks, {"library-columns"}, "Which track columns show", nullptr},
    };
    for (const auto& c : cases) {
        auto s = track_list_columns_section(c.caller, list.values(), all);
        // The caller is printed as a number because the loop shares these lines between the cases;
        // without it a failure would not tell which one broke.
        EXPECT_EQ(ids(s), c.rows) << int(c.caller);
        // Must be fatal: the lines below dereference s, while ids() above copes with an empty one.
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->title.empty()) << "one untitled section";
        EXPECT_EQ(s->rows[0].description, c.columns_description);
        EXPECT_EQ(s->rows[0].label, "Columns");
        if (c.headings_description) {
            // Checked before rows[1] is read, since the bookmarks' section ends after its first
            // row.
            ASSERT_EQ(s->rows.size(), 2u);
            EXPECT_EQ(s->rows[1].label, "Headings");
            EXPECT_EQ(s->rows[1].description, c.headings_description) << int(c.caller);
        }
    }
    // "fields" is a keyword of Columns only.
    EXPECT_EQ(ids(track_list_columns_section(TrackListCaller::queue, list.values(),
                                             panel_kit::settings_search("fields"))),
              std::vector<std::string>{"library-columns"});
    // A search that matches no row gives no section at all, not a section with an empty list, so a
    // panel has no bare heading to draw.
    EXPECT_FALSE(track_list_columns_section(TrackListCaller::queue, list.values(),
                                            panel_kit::settings_search("nothing-like-it")));
}

// Follows one checklist through switching a column on, off, and on when it is on already, with the
// section rebuilt between the steps as a panel would on its next render.
TEST(TrackListSections, TheChooserShowsTheDefaultListAndSwitchesColumns) {
    FakeTrackList list;
    const auto all = panel_kit::settings_search("");
    auto s = track_list_columns_section(TrackListCaller::bookmarks, list.values(), all);
    const auto* columns = row(s, "library-columns");
    ASSERT_TRUE(columns);
    EXPECT_EQ(columns->kind, Kind::TrackColumns);
    const auto defaults = panel_api::default_track_columns();
    // Fatal, because the loop indexes the checklist by the positions of the defaults.
    ASSERT_EQ(columns->checklist.size(), defaults.size());
    for (std::size_t i = 0; i < defaults.size(); ++i) {
        // The checklist lists the default columns in their default order, shown or not. The stored
        // list decides only the check marks, so "genre" has an entry here while it is still
        // unchecked.
        EXPECT_EQ(columns->checklist[i].key, defaults[i].id);
        EXPECT_EQ(columns->checklist[i].checked,
                  defaults[i].id == "number" || defaults[i].id == "name")
            << defaults[i].id;
    }
    // From number, name the stored list becomes number, name, genre: the columns already there
    // keep their places.
    columns->set_column("genre", true);
    EXPECT_EQ(list.shown, (std::vector<std::string>{"number", "name", "genre"}));
    // Rebuilt before the next switch, since the section in hand was made from the list without
    // "genre". The pointer in columns is dead from here on.
    s = track_list_columns_section(TrackListCaller::bookmarks, list.values(), all);
    row(s, "library-columns")->set_column("number", false);
    EXPECT_EQ(list.shown, (std::vector<std::string>{"name", "genre"}));
    const int writes = list.writes;
    s = track_list_columns_section(TrackListCaller::bookmarks, list.values(), all);
    row(s, "library-columns")->set_column("name", true);  // already shown
    EXPECT_EQ(list.writes, writes) << "a setter given the stored value does nothing";

    // Back to the queue's section, as the one for bookmarks has no Headings row.
    s = track_list_columns_section(TrackListCaller::queue, list.values(), all);
    const auto* headings = row(s, "panel-headings");
    ASSERT_TRUE(headings);
    ASSERT_EQ(headings->choices.size(), 3u);
    EXPECT_EQ(headings->choices[2].label, "Expanded");
    // A choice row's value is the index of its current choice, held as a float: compact, the
    // fake's starting value, sits at 1.
    EXPECT_EQ(headings->value, 1.f);
    // Index 2 is the choice labelled "Expanded" above, and the setter receives the matching enum
    // value.
    headings->set(2);
    EXPECT_EQ(list.headings, columns::Headers::expanded);
}

struct FakePlaylists {
    float height = 26, spacing = 2;
    bool stripes = true, borders = false, compact = false, headings = true;
    // The setters store whatever they are given, with no rounding or limit of their own, so any
    // limit seen in the test was applied by the section before the call.
    PlaylistsAppearance values() {
        PlaylistsAppearance v;
        v.row_height = height;
        v.row_spacing = spacing;
        v.stripes = stripes;
        v.row_borders = borders;
        v.compact_plays = compact;
        v.headings_on = headings;
        v.set_row_height = [this](float f) { height = f; };
        v.set_row_spacing = [this](float f) { spacing = f; };
        v.set_stripes = [this](bool b) { stripes = b; };
        v.set_row_borders = [this](bool b) { borders = b; };
        v.set_compact_plays = [this](bool b) { compact = b; };
        // The caller fills this section itself through the builder. One row with a setter that
        // drops its argument is enough, as the test looks at whether the section appears and not
        // at what the row does.
        v.header_rows = [](SectionBuilder& s) {
            toggle(s.add(Kind::Toggle, "library-flush-background", {}), false, [](bool) {});
        };
        v.art_rows = [](SectionBuilder& s) {
            toggle(s.add(Kind::Toggle, "head-piece-art", {}), true, [](bool) {});
        };
        return v;
    }
};

// Covers the order of the sections, the ranges of the sliders and the limit on typed sizes, and
// then the one section that depends on a switch.
TEST(TrackListSections, PlaylistsAppearanceKeepsRowsWhileHeadersFollowTheHeadings) {
    FakePlaylists p;
    const auto all = panel_kit::settings_search("");
    auto sections = playlists_appearance_sections(p.values(), all);
    EXPECT_EQ(titles(sections), (std::vector<std::string>{"library-section-rows", "library-headers",
                                                          "head-piece-art"}));
    EXPECT_EQ(sections[0].icon, "icons/rows-3.svg");
    EXPECT_EQ(sections[1].icon, "icons/panel-top.svg");
    EXPECT_EQ(
        ids(std::optional(sections[0])),
        (std::vector<std::string>{"library-row-height", "library-row-spacing", "library-stripes",
                                  "library-row-borders", "library-compact-plays"}));
    // The slider strip runs from 18 to 48, a span of 30. The two steps below build on these
    // numbers.
    EXPECT_EQ(sections[0].rows[0].min, 18.f);
    EXPECT_EQ(sections[0].rows[0].max, 48.f);
    EXPECT_EQ(sections[0].rows[1].max, 32.f);
    sections[0].rows[0].set(60);  // past the strip's end: a typed size
    EXPECT_EQ(p.height, 60.f);
    // The limit is the minimum plus four spans: 18 + 4 * 30 = 138. So 60 above passes unchanged
    // although it lies beyond 48, while 300 is cut to 138.
    sections[0].rows[0].set(300);  // past four spans: the fourth
    EXPECT_EQ(p.height, 138.f);
    // Switches are set through the same numeric setter as sliders, with 1 for on. Index 4 is the
    // compact plays row in the list above.
    sections[0].rows[4].set(1);
    EXPECT_TRUE(p.compact);

    // The flag is copied by values(), so the sections have to be built again to see it. Headers
    // goes although header_rows is still supplied; the rows and the art section stay.
    p.headings = false;
    EXPECT_EQ(titles(playlists_appearance_sections(p.values(), all)),
              (std::vector<std::string>{"library-section-rows", "head-piece-art"}));
    // Rows have no built-in keywords: "zebra" finds nothing here.
    EXPECT_TRUE(
        playlists_appearance_sections(p.values(), panel_kit::settings_search("zebra")).empty());
}

// The section exists only while the metadata shows as a table, and its rows carry descriptions
// that speak of the table.
TEST(TrackListSections, MetadataRowsOnlyWithTheTable) {
    bool stripes = false, borders = true;
    MetadataRows m;
    m.table_display = true;
    m.stripes = stripes;
    m.row_borders = borders;
    // The setters change the local variables, not the copies inside m, so m.stripes is still false
    // after the switch below.
    m.set_stripes = [&](bool b) { stripes = b; };
    m.set_row_borders = [&](bool b) { borders = b; };
    const auto all = panel_kit::settings_search("");
    auto s = metadata_rows_section(m, all);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->title, "Rows");
    EXPECT_EQ(ids(s), (std::vector<std::string>{"library-stripes", "library-row-borders"}));
    EXPECT_EQ(s->rows[0].description, "Tint every other row of the table");
    EXPECT_EQ(s->rows[1].description, "The hairline under each row of the table");
    s->rows[0].set(1);
    EXPECT_TRUE(stripes);
    // The given description is searched, not the catalogue's.
    EXPECT_EQ(ids(metadata_rows_section(m, panel_kit::settings_search("tint"))),
              std::vector<std::string>{"library-stripes"});
    // Nothing but this flag changes; the values and setters are still in place, so the missing
    // section is due to the flag alone.
    m.table_display = false;
    EXPECT_FALSE(metadata_rows_section(m, all));
}

TEST(ContentSections, ArtistGridGroupingAndItsSearch) {
    std::uint8_t mode = 0;
    ArtistGridGrouping g{mode, [&](std::uint8_t m) { mode = m; }};
    // Built with a query from the start: "credited" is in neither the title nor the two choice
    // labels, so the match comes from other text of the row.
    auto s = artist_grid_grouping_section(g, "Tiles", "icons/users.svg",
                                          panel_kit::settings_search("credited"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->title, "Tiles");
    EXPECT_EQ(s->icon, "icons/users.svg");
    ASSERT_EQ(ids(s), std::vector<std::string>{"artist-grid-group-mode"});
    ASSERT_EQ(s->rows[0].choices.size(), 2u);
    EXPECT_EQ(s->rows[0].choices[0].label, "Album Artist");
    EXPECT_EQ(s->rows[0].choices[1].label, "Track Artist");
    // The index of the choice is the stored mode: 1 is "Track Artist".
    s->rows[0].set(1);
    EXPECT_EQ(mode, 1);
    EXPECT_FALSE(
        artist_grid_grouping_section(g, "Tiles", "", panel_kit::settings_search("opacity")));
}

// The biography panel's switches, each flipped through its own setter.
struct FakeBiography {
    // Names left out here, such as header_image or banner, start as off: reading a missing key
    // through operator[] adds it with false.
    std::map<std::string, bool> on{{"keep_aspect", true}, {"fill_width", true},
                                   {"cycle", false},      {"background", true},
                                   {"profile", true},     {"top_tracks", true}};
    float height = 180, opacity = 40;
    int count = 5;
    // Pairs the current value with a setter for the same key. The name is captured by copy because
    // the setter is called long after the caller's string is gone.
    PanelSwitch sw(const std::string& name) {
        return {on[name], [this, name](bool b) { on[name] = b; }};
    }
    BiographyContent values() {
        BiographyContent v;
        v.header_image = sw("header_image");
        v.keep_aspect = sw("keep_aspect");
        v.fill_width = sw("fill_width");
        v.header_blur = sw("header_blur");
        v.header_height = height;
        v.set_header_height = [this](float f) { height = f; };
        v.header_overlay = sw("overlay");
        v.header_banner = sw("banner");
        v.header_fanart = sw("fanart");
        v.cycle = sw("cycle");
        // The setter drops its number; the test reads this row's presence and labels and sets
        // nothing through it.
        v.cycle_interval = {10, {{"", "10 s", 10}, {"", "30 s", 30}}, [](int) {}};
        v.background = sw("background");
        v.background_opacity = opacity;
        v.set_background_opacity = [this](float f) { opacity = f; };
        v.profile = sw("profile");
        v.flag = sw("flag");
        v.stats = sw("stats");
        v.tags = sw("tags");
        v.top_tracks = sw("top_tracks");
        v.top_tracks_count = {count, {{"", "5", 5}, {"", "10", 10}}, [this](int n) { count = n; }};
        v.similar_artists = sw("similar");
        return v;
    }
    // One call stands for one render: it reads the switches afresh, so a row's setter shows its
    // effect on other rows in the next call and not in the section already in hand.
    std::optional<SettingSection> render(std::string_view query = "") {
        return biography_content_section(values(), "Content", "icons/book-open.svg",
                                         panel_kit::settings_search(query));
    }
};

// Walks the switches one after another without starting over, so each step inherits the state the
// one before it left behind.
TEST(ContentSections, BiographyRowsFollowTheirConditions) {
    FakeBiography b;
    auto has = [](const std::optional<SettingSection>& s, const char* id) {
        return row(s, id) != nullptr;
    };
    // Keep Aspect on, Fill Width on.
    auto s = b.render();
    EXPECT_TRUE(has(s, "biography-fill-width"));
    EXPECT_FALSE(has(s, "biography-header-blur"));
    EXPECT_FALSE(has(s, "biography-header-height"));
    // The header image is off here, yet its aspect, overlay, banner and fanart rows are all
    // listed: that switch does not hide them. The cycle interval is missing because cycling is
    // off, and Track Count is there because Top Tracks is on.
    EXPECT_EQ(ids(s),
              (std::vector<std::string>{
                  "biography-name-source", "biography-header-image", "biography-keep-aspect",
                  "biography-fill-width", "biography-header-overlay", "biography-header-banner",
                  "biography-header-fanart", "biography-cycle", "biography-background",
                  "biography-background-opacity", "biography-profile", "biography-flag",
                  "biography-stats", "biography-tags", "biography-top-tracks",
                  "biography-top-tracks-count", "biography-similar-artists"}));
    // Fill Width off brings the height back while Keep Aspect stays on.
    row(s, "biography-fill-width")->set(0);
    s = b.render();
    EXPECT_TRUE(has(s, "biography-header-height"));
    EXPECT_FALSE(has(s, "biography-header-blur"));
    // Keep Aspect off: blur and height, no fill width.
    row(s, "biography-keep-aspect")->set(0);
    // Fill Width is still off from the step before, so its row is now gone because of Keep Aspect
    // and not because of its own value.
    s = b.render();
    EXPECT_TRUE(has(s, "biography-header-blur"));
    EXPECT_TRUE(has(s, "biography-header-height"));
    EXPECT_FALSE(has(s, "biography-fill-width"));
    // Used up to the next render only; assigning s again destroys the row it points to.
    const auto* height = row(s, "biography-header-height");
    EXPECT_EQ(height->kind, Kind::Number);
    EXPECT_EQ(height->unit, "px");
    height->set(240);
    EXPECT_EQ(b.height, 240.f);
    const auto* opacity = row(s, "biography-background-opacity");
    ASSERT_TRUE(opacity);
    EXPECT_EQ(opacity->unit, "%");
    EXPECT_EQ(opacity->max, 100.f);
    // 62.4 is stored as 62: the section rounds before it calls the setter, as the fake keeps the
    // number as given.
    opacity->set(62.4f);
    EXPECT_EQ(b.opacity, 62.f) << "steps of one percent";
    // Turning Top Tracks off removes Track Count on the next render.
    row(s, "biography-top-tracks")->set(0);
    s = b.render();
    EXPECT_FALSE(has(s, "biography-top-tracks-count"));
    // Both switches are set on the same section before one render, which works because each setter
    // writes straight to the fake.
    row(s, "biography-cycle")->set(1);
    row(s, "biography-profile")->set(0);
    s = b.render();
    EXPECT_TRUE(has(s, "biography-cycle-interval"));
    EXPECT_EQ(row(s, "biography-cycle-interval")->choices[1].label, "30 s");
    EXPECT_FALSE(has(s, "biography-flag"));
    // A search by keyword (the opacity row's) and by description (the
    // background's fanart is "dimmed").
    EXPECT_EQ(ids(b.render("dim")),
              (std::vector<std::string>{"biography-background", "biography-background-opacity"}));
    // The word that finds the artist grid's grouping row matches nothing here, so there is no
    // section.
    EXPECT_FALSE(b.render("credited"));
}

// Starts at mode 1, the second entry, so a menu that always marked its first entry would fail the
// test.
struct FakeGrid : ArtistGridModes {
    std::uint8_t mode = 1;
    std::uint8_t group_mode() const override { return mode; }
    void set_group_mode(std::uint8_t m) override { mode = m; }
};

TEST(GridMenu, TheCheckFollowsTheGridAndAChoiceSetsIt) {
    auto grid = std::make_shared<FakeGrid>();
    auto menu = artist_grid_group_menu(grid, panel_api::kNoWindow);
    ASSERT_EQ(menu.ids(),
              (std::vector<std::string>{"filter-field-album-artist", "artist-grid-track-artist"}));
    const auto& album = menu.entries()[0];
    const auto& track = menu.entries()[1];
    EXPECT_EQ(album.label, "Album Artist");
    EXPECT_TRUE(album.icon.empty());
    // Mode 1 marks the track entry, and choosing the album entry below brings the mode to 0.
    EXPECT_FALSE(album.checked());
    EXPECT_TRUE(track.checked());
    EXPECT_TRUE(panel_api::activate(album));
    EXPECT_EQ(grid->mode, 0);
    auto again = artist_grid_group_menu(grid, panel_api::kNoWindow);
    EXPECT_TRUE(again.entries()[0].checked());
    EXPECT_FALSE(again.entries()[1].checked());
    // This drops the test's reference, the last one unless a menu keeps its own. The missing mark
    // afterwards shows that the menu does not hold the grid alive, and that checked() looks at the
    // grid when it is asked.
    grid.reset();
    EXPECT_FALSE(again.entries()[0].checked()) << "no mark once the grid is gone";
    panel_api::activate(again.entries()[1]);  // and nothing to set
}

// The result is a list of sections, so a search without a match shows as an empty list where the
// other builders return an empty optional.
TEST(ParticlesSection, OneRowThatTheSearchCanRemove) {
    bool hold = false;
    ParticlesPlayback p{hold, [&](bool b) { hold = b; }};
    auto sections =
        particles_playback_section(p, panel_api::kNoWindow, panel_kit::settings_search(""));
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections[0].title, "Playback");
    EXPECT_EQ(sections[0].icon, "icons/pause.svg");
    EXPECT_EQ(ids(sections), std::vector<std::string>{"particles-hold-on-pause"});
    sections[0].rows[0].set(1);
    EXPECT_TRUE(hold);
    EXPECT_TRUE(
        particles_playback_section(p, panel_api::kNoWindow, panel_kit::settings_search("bloom"))
            .empty());
    EXPECT_EQ(
        particles_playback_section(p, panel_api::kNoWindow, panel_kit::settings_search("freeze"))
            .size(),
        1u)
        << "the description matches";
}

}  // namespace
}  // namespace zyv::panels::library
