// The panel catalogue's table and look-ups, and the groups built for plugin
// sources from the plugin service's snapshot.
#include <gtest/gtest.h>

#include <set>

#include "core/json/text_tree.h"
#include "dock/kinds/panel_kinds.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "panel_api/panel_api_support.h"
#include "panel_kit/icons/kit_assets.h"
#include "panel_kit/text/panel_kind_title.h"
#include "panels/catalog/panel_catalog.h"
#include "panels/catalog/plugin_groups.h"

namespace zyv::panels {
namespace {

// A text that does not parse marks the running test as failed and still yields an empty Json, so
// the caller goes on to its own checks instead of reading through an empty result.
core::Json json(std::string_view text) {
    auto parsed = core::parse_json(text);
    EXPECT_TRUE(parsed) << text;
    return parsed ? *parsed : core::Json();
}

TEST(PanelCatalog, EveryEntryIsADockKindWithALabelAndAnIcon) {
    // Entry counts by group, in the order of catalog_group_order(). They add up to 4 + 4 + 6 + 14
    // + 5 + 7 + 4 + 1 = 45, the number of distinct kinds expected at the end, so a new entry
    // changes both this list and that total.
    const std::vector<std::size_t> sizes = {4, 4, 6, 14, 5, 7, 4, 1};
    ASSERT_EQ(catalog_group_order().size(), sizes.size());
    std::set<std::string_view> kinds;
    for (std::size_t g = 0; g < sizes.size(); ++g) {
        // Taken by reference because the last check of the inner loop compares addresses:
        // panel_catalog_group must hand back this very record of the table. A copy here would have
        // an address of its own and fail for each kind.
        const CatalogGroup& group = catalog_group_order()[g];
        EXPECT_EQ(group.entries.size(), sizes[g]) << group.label;
        EXPECT_TRUE(i18n::try_tr(group.label)) << group.label;
        auto icon = panel_kit::load_asset(group.icon);
        EXPECT_TRUE(icon && *icon) << group.icon;
        for (const CatalogItem& item : group.entries) {
            // The set spans all the groups, so insert reports a kind listed in two groups as well
            // as one listed twice in the same group. What it has gathered then serves the check in
            // the other direction below.
            EXPECT_TRUE(kinds.insert(item.kind).second) << "twice: " << item.kind;
            EXPECT_TRUE(dock::find_panel_kind(item.kind)) << item.kind << " is not a dock kind";
            EXPECT_TRUE(i18n::try_tr(item.label)) << item.label;
            // Two levels are tested: the load itself and the value it brought back. An asset that
            // loads as nothing fails just like one that cannot be loaded.
            auto loaded = panel_kit::load_asset(item.icon);
            EXPECT_TRUE(loaded && *loaded) << item.icon;
            EXPECT_EQ(panel_catalog_group(item.kind), &group) << item.kind;
        }
    }
    // Of the dock's 46 kinds only the theme toggle cannot be added.
    EXPECT_EQ(kinds.size(), 45u);
    // The loop above shows that catalogue kinds are dock kinds; this one shows the reverse. A kind
    // added to the dock without a catalogue entry fails here by name, where the total alone would
    // not say which one is absent.
    for (const auto& kind : dock::panel_kinds())
        EXPECT_TRUE(kinds.contains(kind.name) || kind.name == "theme toggle") << kind.name;
}

// Window titles, the layout tree and the rename field name a panel by its
// kind's title: every kind has one in the catalogues, so no language shows
// a kind by its English name, and in each language the panels whose tab
// says the same thing read alike in both places.
TEST(PanelCatalog, EveryKindHasATitleInEachLanguage) {
    for (const auto& locale : i18n::LOCALES) {
        SCOPED_TRACE(locale.code);
        // The selected locale is state shared with the look-ups below, which take no language
        // themselves. The closing select_locale leaves en-CA in force for later tests in this
        // process instead of the last entry of LOCALES.
        i18n::select_locale(std::string(locale.code));
        for (const auto& kind : dock::panel_kinds()) {
            // The message id is the kind's name with its spaces turned into hyphens: "health
            // widget" is looked up as "panel-title-health-widget". A kind whose name holds other
            // separators would need its catalogue id to carry them unchanged.
            std::string id = "panel-title-";
            for (char c : kind.name) id.push_back(c == ' ' ? '-' : c);
            EXPECT_TRUE(i18n::try_tr(id)) << kind.name;
        }
        for (const char* kind : {"stations", "bookmarks", "health widget", "status"}) {
            const dock::PanelKind* k = dock::find_panel_kind(kind);
            ASSERT_TRUE(k) << kind;
            EXPECT_EQ(panel_kit::panel_kind_title(kind), i18n::tr(k->title_id)) << kind;
        }
    }
    i18n::select_locale(std::string("en-CA"));
}

TEST(PanelCatalog, LookupsMatchKindNamesByteForByte) {
    struct Case {
        std::string_view kind;
        std::string_view label;  // empty: no entry
        Placement placement;
    };
    // The misses differ from real names by case, by a doubled space and by a trailing space, so a
    // look-up that trimmed or folded its input would fail. The others are container names, a kind
    // left out of the catalogue, a word that is no dock kind, and the empty string.
    const Case cases[] = {
        {"art view", "panel-catalog-album-carousel", Placement::main_tabs},
        {"search", "panel-title-search", Placement::top},
        {"spectrum", "panel-catalog-spectrum", Placement::row},
        {"bookmarks", "panel-catalog-bookmarks", Placement::main_tabs},
        {"Art View", "", {}},
        {"art  view", "", {}},
        {"art view ", "", {}},
        {"TabPanel", "", {}},
        {"StackPanel", "", {}},
        {"theme toggle", "", {}},
        {"rating", "", {}},
        {"", "", {}},
    };
    for (const Case& c : cases) {
        const CatalogItem* item = panel_catalog_item(c.kind);
        // Item and group must agree on a miss: both give null. The placement of such a row is just
        // a filler and is not compared.
        if (c.label.empty()) {
            EXPECT_EQ(item, nullptr) << '"' << c.kind << '"';
            EXPECT_EQ(panel_catalog_group(c.kind), nullptr) << '"' << c.kind << '"';
            continue;
        }
        ASSERT_NE(item, nullptr) << c.kind;
        EXPECT_EQ(item->label, c.label);
        EXPECT_EQ(item->placement, c.placement) << c.kind;
    }
}

TEST(PanelCatalog, MenusFollowTheExperimentalAndPluginSwitches) {
    auto labels = [](const std::vector<const CatalogGroup*>& groups) {
        std::vector<std::string_view> out;
        for (const auto* g : groups) out.push_back(g->label);
        return out;
    };
    const auto plain = catalog_menu_groups(false, false);
    EXPECT_EQ(labels(plain),
              (std::vector<std::string_view>{
                  "panel-catalog-group-application", "panel-catalog-group-arrangement",
                  "panel-catalog-group-controls", "panel-catalog-group-catalogue",
                  "panel-catalog-group-details", "panel-catalog-group-visualizers",
                  "panel-catalog-group-widgets"}));
    // Without plugins the source browser cannot be added, yet its group is
    // still the full record.
    ASSERT_EQ(plain[3]->entries.size(), 13u);
    for (const auto& item : plain[3]->entries) EXPECT_NE(item.kind, "source browser");
    // The menu's shortened group must be separate from the table's own record. If the filter
    // removed the entry from the table itself, this count would drop from 14 to 13 and the kind
    // could no longer be looked up.
    EXPECT_EQ(panel_catalog_group("source browser")->entries.size(), 14u);

    const auto all = catalog_menu_groups(true, true);
    ASSERT_EQ(all.size(), 8u);
    EXPECT_EQ(all[3]->entries.size(), 14u);
    EXPECT_EQ(all.back()->label, "panel-catalog-group-experimental");
    ASSERT_EQ(all.back()->entries.size(), 1u);
    EXPECT_EQ(all.back()->entries[0].kind, "particles");
}

services::plugins::PluginSummary plugin(std::string id, std::string name,
                                        std::vector<std::pair<std::string, std::string>> panels) {
    services::plugins::PluginSummary summary{std::move(id), std::move(name), {}};
    // The loop variable is a mutable reference into the by-value parameter, so the names can be
    // moved out of it. The preset arrives as text and goes through json(), where a mistyped
    // literal fails the test.
    for (auto& [panel_name, preset] : panels)
        summary.panels.push_back({std::move(panel_name), json(preset)});
    return summary;
}

TEST(PluginCatalogGroups, APluginWithoutPanelsOffersItsSourceBrowser) {
    const auto groups = plugin_catalog_groups_of({plugin("shelf", "Shelf", {})});
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].label, "Shelf");
    EXPECT_EQ(groups[0].plugin_id, "shelf");
    ASSERT_EQ(groups[0].presets.size(), 1u);
    EXPECT_EQ(groups[0].presets[0].name, "");
    // Key order counts: the state is stored as written.
    EXPECT_EQ(groups[0].presets[0].panel.dump(),
              R"({"panel_name":"source browser","children":[],)"
              R"("info":{"panel":{"source":"plugin:shelf","owner":"plugin:shelf"}}})");
    // With one preset in the group the entry has no second label, just the plugin's name. The
    // Radio group below has two presets, and there each entry names its own.
    const auto entries = plugin_panel_menu_entries(groups);
    EXPECT_EQ(entries, (std::vector<PluginPanelMenuEntry>{
                           {"Shelf", std::nullopt, "shelf", "", "icons/plug.svg"}}));
}

TEST(PluginCatalogGroups, DeclaredPanelsAreOwnedByThePluginAndUnknownKindsLeftOut) {
    base::set_log_level(base::LogLevel::Debug);
    panel_api::testing::LogLines log("zyv::panel_catalog");
    // Eight panels are declared and two survive: the first source browser and Bars. The second
    // browser, the unknown kind, the record without a kind, the array, the stack and the record
    // without info are dropped, and of these just the unknown kind leaves a log line.
    const auto groups = plugin_catalog_groups_of({plugin(
        "radio", "Radio",
        {
            {"Browse", R"({"panel_name":"source browser","children":[{"x":1}],)"
                       R"("info":{"panel":{"source":"plugin:radio","owner":"plugin:other"}}})"},
            {"Second browser", R"({"panel_name":"source browser","children":[],)"
                               R"("info":{"panel":{"source":"x"}}})"},
            {"Bars", R"({"info":{"panel":{"bands":32}},"panel_name":"spectrum"})"},
            {"Strange", R"({"panel_name":"karaoke","children":[],"info":{"panel":{}}})"},
            {"No kind", R"({"children":[],"info":{"panel":{}}})"},
            {"Not an object", R"(["spectrum"])"},
            {"Stack", R"({"panel_name":"waveform","children":[],"info":{"stack":[]}})"},
            {"Bare", R"({"panel_name":"waveform","children":[]})"},
        })});
    // The level goes back before the first ASSERT, which would leave the test early and keep the
    // whole process at Debug. Raising it is needed because the expected line is a DEBUG one.
    base::set_log_level(base::LogLevel::Info);
    ASSERT_EQ(groups.size(), 1u);
    const auto& presets = groups[0].presets;
    ASSERT_EQ(presets.size(), 2u);
    // The first declared browser replaces the plain one under the empty name.
    EXPECT_EQ(presets[0].name, "");
    // The declared browser is rebuilt, not passed on: its child is gone and the owner it claimed,
    // "plugin:other", has become the declaring plugin.
    EXPECT_EQ(presets[0].panel.dump(),
              R"({"panel_name":"source browser","children":[],)"
              R"("info":{"panel":{"source":"plugin:radio","owner":"plugin:radio"}}})");
    EXPECT_EQ(presets[1].name, "Bars");
    // A panel of another kind keeps its own keys in their order. The owner is appended inside
    // "panel" and the absent "children" at the end, which the text comparison would show if either
    // moved.
    EXPECT_EQ(presets[1].panel.dump(), R"({"info":{"panel":{"bands":32,"owner":"plugin:radio"}},)"
                                       R"("panel_name":"spectrum","children":[]})");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "DEBUG plugins: radio declares a \"karaoke\" panel this zyv "
                               "doesn't have"}));

    EXPECT_EQ(
        plugin_panel_menu_entries(groups),
        (std::vector<PluginPanelMenuEntry>{
            {"Radio", i18n::tr("panel-catalog-source-browser"), "radio", "", "icons/plug.svg"},
            {"Radio", "Bars", "radio", "Bars", "icons/audio-lines.svg"},
        }));
}

TEST(PluginCatalogGroups, FindAndSplitKeepTheSnapshotOrder) {
    const auto groups = plugin_catalog_groups_of({
        plugin("a", "Alpha", {}),
        plugin("b", "Beta", {{"Bars", R"({"panel_name":"spectrum","info":{"panel":{}}})"}}),
        plugin("c", "Gamma", {}),
        plugin("b", "Beta again", {}),
    });
    // Beta declares one panel and still counts among the several, because the plain source browser
    // stands beside Bars. The later group with the same id is kept apart: it is split by its own
    // presets, not merged with the first.
    auto [single, several] = split_plugin_groups(groups);
    ASSERT_EQ(single.size(), 3u);
    EXPECT_EQ(single[0].plugin_id, "a");
    EXPECT_EQ(single[1].plugin_id, "c");
    EXPECT_EQ(single[2].label, "Beta again");
    ASSERT_EQ(several.size(), 1u);
    EXPECT_EQ(several[0].label, "Beta");

    auto bars = find_plugin_panel(groups, "b", "Bars");
    ASSERT_TRUE(bars);
    EXPECT_EQ(bars->panel["panel_name"], "spectrum");
    auto browser = find_plugin_panel(groups, "c", "");
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->panel["info"]["panel"]["source"], "plugin:c");
    // Only the first group of an id is searched.
    EXPECT_FALSE(find_plugin_panel(groups, "b", "Nothing"));
    EXPECT_FALSE(find_plugin_panel(groups, "gone", ""));
    // The id exists but offers no such name. Together with the unknown id above, this shows that a
    // name is not looked for in other plugins' groups, although "b" has a "Bars".
    EXPECT_FALSE(find_plugin_panel(groups, "a", "Bars"));
}

}  // namespace
}  // namespace zyv::panels
