// The presets block of a panel's settings window: what its button reads,
// when Reset is off, where it shows, how the menu groups a kind's presets
// and what picking one or resetting hands the application.
#include <gtest/gtest.h>

#include <set>

#include "i18n/locales.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_api/panel_settings/panel_settings_controller.h"
#include "panel_api/panel_settings/preset_origins.h"
#include "panel_api/panel_settings/presets_block.h"
#include "panel_kit/i18n/i18n.h"
#include "test_panel.h"

namespace zyv::panel_api {
namespace {

using core::Json;

// A panel whose dump is a small record the test edits.
class LivePanel final : public PanelView {
public:
    // This string is the kind that presets are matched on: an entry is offered for the panel when
    // its stored panel_name equals "queue". The opening state taken in a snapshot bears the same
    // name.
    std::string panel_name() const override { return "queue"; }
    Json dump() const override { return config; }
    // zoom starts as an integer, and that matters, because 4 and 4.0 compare as different. The
    // field is plain data, so an edit announces nothing; it shows once something calls dump()
    // again.
    Json config = {{"zoom", 4}, {"label", "q"}};
};

// What the installed application table saw and answers.
struct App {
    std::vector<PresetSourceEntry> sources;
    std::set<std::uint64_t> in_containers;
    // One pair for each apply call, in call order: the id of the panel it was asked to replace and
    // the request handed over.
    std::vector<std::pair<std::uint64_t, PresetApplyRequest>> applied;
    // While this is null the stub apply records the request but never calls back, so the panel
    // stays as it is.
    std::shared_ptr<PanelView> replacement;
};
// A function-local static gives the installed callbacks and the test bodies the same object, built
// on first use.
App& app() {
    static App a;
    return a;
}

class PresetsBlockTest : public ::testing::Test {
protected:
    // Runs once for the suite. The callbacks look app() up each time they are called, so the table
    // can stay installed while the data behind it changes from test to test.
    static void SetUpTestSuite() {
        i18n::select_locale(std::string("en-CA"));
        AppCallbacks t;
        t.open_preset_sources = [](std::string) { return app().sources; };
        t.check_composite_host = [](EntityId id) { return app().in_containers.count(id) > 0; };
        // The callback runs before this function returns, so a test can check the effects of a
        // pick or a reset right after triggering it, without an event loop.
        t.apply_panel_preset = [](std::shared_ptr<PanelView> panel, PresetApplyRequest request,
                                  PanelContext, PanelReplaced done) {
            app().applied.emplace_back(panel->panel_id(), std::move(request));
            if (done && app().replacement) done(app().replacement);
        };
        install_app_callbacks(std::move(t));
    }
    // Drops the records, sources, containers and replacement left by the test before; the
    // installed callbacks are untouched.
    void SetUp() override { app() = App{}; }
};

// The panel part holds just panel_name, which is enough for grouping by kind. It does not equal a
// live panel's full state, so a preset made here cannot match one as it stands.
core::PanelPreset preset(std::string name, std::string kind) {
    return {std::move(name), Json{{"panel_name", std::move(kind)}}};
}

TEST(SameJson, ObjectsInAnyOrderNumbersByTheirStoredForm) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    // Key order inside an object is ignored, while order inside an array counts. An absent key
    // differs from one holding null, and true differs from 1.
    const Case cases[] = {
        {R"({"a":1,"b":[1,{"c":2}]})", R"({"b":[1,{"c":2}],"a":1})", true},
        {R"({"zoom":4})", R"({"zoom":4.0})", false},
        {R"({"zoom":4.5})", R"({"zoom":4.5})", true},
        {R"([1,2])", R"([2,1])", false},
        {R"({"a":1})", R"({"a":1,"b":null})", false},
        {R"({"a":true})", R"({"a":1})", false},
        {R"({"a":"x"})", R"({"a":"x"})", true},
        {R"(null)", R"(null)", true},
        {R"({"a":{"b":1}})", R"({"a":{"b":2}})", false},
    };
    // Each pair is compared both ways round, since a check that walks the keys of one side only
    // would miss the extra "b" in one of the two directions.
    for (const auto& c : cases) {
        EXPECT_EQ(same_json(Json::parse(c.a), Json::parse(c.b)), c.same) << c.a << " " << c.b;
        EXPECT_EQ(same_json(Json::parse(c.b), Json::parse(c.a)), c.same) << c.b << " " << c.a;
    }
    // The values are built directly so that one comes from an unsigned and the other from a signed
    // integer. That difference is ignored, unlike the one between integer and float.
    EXPECT_TRUE(same_json(Json(4u), Json(4))) << "whole numbers of either sign kind";
}

TEST(PanelInLists, AnyListHoldingTheWholeIdentity) {
    // The id is 4294967298, too large for 32 bits. The other id is 4294967299: the upper 32 bits
    // are equal and the lower ones are 2 and 3, so comparing the upper half alone would wrongly
    // report a match.
    const std::uint64_t id = (std::uint64_t{1} << 32) | 2;
    const std::uint64_t same_first_half = (std::uint64_t{1} << 32) | 3;
    const std::pair<std::vector<std::vector<std::uint64_t>>, bool> cases[] = {
        {{}, false},
        {{{}, {}}, false},
        {{{5, 6}, {7, id}}, true},
        {{{same_first_half}}, false},
        {{{id}, {id}}, true},
    };
    for (const auto& [lists, found] : cases) EXPECT_EQ(panel_in_lists(lists, id), found);
}

TEST(PresetsLabelAndReset, DumpsCompareWithDumps) {
    // The two states differ only in how zoom is stored, 4 here and 4.0 below, and that is enough
    // to lose the label and enable Reset.
    const Json state = {{"panel_name", "queue"}, {"info", {{"panel", {{"zoom", 4}}}}}};
    const Json other = {{"panel_name", "queue"}, {"info", {{"panel", {{"zoom", 4.0}}}}}};
    const core::PanelPreset named{"Wide", state};
    struct Case {
        std::optional<Json> current;
        std::optional<core::PanelPreset> against;
        std::optional<std::string> label;
        bool reset_off;
    };
    // The two absent values act differently. Without something to compare against, Reset is off;
    // with a target but no current state, the panel counts as changed and Reset stays on.
    const Case cases[] = {
        {state, named, "Wide", true},
        {other, named, std::nullopt, false},
        {std::nullopt, named, std::nullopt, false},  // the state did not encode
        {state, std::nullopt, std::nullopt, true},   // no origin, no opening state
    };
    for (const auto& c : cases) {
        EXPECT_EQ(matched_preset_name(c.current, c.against), c.label);
        EXPECT_EQ(reset_disabled(c.current, c.against), c.reset_off);
    }
}

TEST(GroupPresetsForKind, BuiltInGlobalWorkspaceThenOtherWorkspacesInFirstOrder) {
    const PresetOrigin builtin{PresetOriginKind::builtin, ""};
    const PresetOrigin global{PresetOriginKind::global, ""};
    const PresetOrigin ours{PresetOriginKind::workspace, ""};
    const PresetOrigin w1{PresetOriginKind::other_workspace, "W1"};
    const PresetOrigin w2{PresetOriginKind::other_workspace, "W2"};
    const std::vector<PresetSourceEntry> entries = {
        {preset("B", "queue"), w1},      {preset("C", "queue"), global},
        {preset("D", "queue"), w2},      {preset("E", "queue"), ours},
        {preset("F", "queue"), w1},      {preset("G", "lyrics"), global},
        {{"H", Json::object()}, global}, {preset("A", "queue"), builtin},
        {preset("I", "Queue"), ours},
    };
    const auto groups = group_presets_for_kind(entries, "queue");
    std::vector<std::string> seen;
    for (const auto& g : groups) {
        // The first three groups have an empty workspace, so their lines start with a bare colon,
        // and only their position and presets tell them apart.
        std::string line = g.origin.workspace + ":";
        for (const auto& p : g.presets) line += p.name;
        seen.push_back(line);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{":A", ":C", ":E", "W1:BF", "W2:D"}));
    EXPECT_EQ(groups[0].origin, builtin);
    // Kinds of origin without a matching preset leave no empty group behind.
    const auto only_others = group_presets_for_kind({{preset("X", "queue"), w2}}, "queue");
    ASSERT_EQ(only_others.size(), 1u);
    EXPECT_EQ(only_others[0].origin, w2);
    EXPECT_TRUE(group_presets_for_kind(entries, "spacer").empty());
}

TEST_F(PresetsBlockTest, TheMenuGroupsAndAppliesThePick) {
    auto panel = std::make_shared<LivePanel>();
    auto replacement = std::make_shared<LivePanel>();
    app().replacement = replacement;
    // Two entries share name and kind and differ only in origin, so the menu ids have to carry the
    // origin to stay distinct.
    app().sources = {{preset("panel-title-queue", "queue"), {PresetOriginKind::builtin, ""}},
                     {preset("panel-title-queue", "queue"), {PresetOriginKind::global, ""}},
                     {preset("Theirs", "queue"), {PresetOriginKind::other_workspace, "Home"}}};
    std::vector<std::shared_ptr<PanelView>> adopted;
    const auto menu =
        presets_menu(panel, {}, [&](std::shared_ptr<PanelView> p) { adopted.push_back(p); });
    // The built-in id ends in the looked-up text "Queue", the saved one in its stored name. The
    // preset from Home is missing from this list because it sits in that entry's submenu.
    EXPECT_EQ(menu.ids(), (std::vector<std::string>{
                              "preset-group-builtin", "preset:builtin:Queue", "preset-group-global",
                              "preset:global:panel-title-queue", "preset-group-other:Home"}));
    EXPECT_EQ(menu.entries()[0].kind, MenuEntry::Kind::Header);
    EXPECT_EQ(menu.entries()[0].label, "Built In");
    // A built-in name is a message id; a saved one is shown as stored.
    EXPECT_EQ(menu.entries()[1].label, "Queue");
    EXPECT_EQ(menu.entries()[3].label, "panel-title-queue");
    const auto& other = menu.entries()[4];
    EXPECT_EQ(other.label, "From Home");
    EXPECT_EQ(other.icon, "icons/layers-2.svg");
    ASSERT_EQ(other.submenu.size(), 1u);

    // The pick travels through the apply callback, which hands the replacement back through done,
    // and from there it reaches the lambda that fills adopted.
    ASSERT_TRUE(activate(menu.entries()[1]));
    ASSERT_EQ(app().applied.size(), 1u);
    EXPECT_EQ(app().applied[0].first, panel->panel_id());
    const auto& request = app().applied[0].second;
    EXPECT_EQ(request.preset.name, "panel-title-queue");
    ASSERT_TRUE(request.origin);
    EXPECT_EQ(request.origin->name, "panel-title-queue")
        << "the origin keeps the message id, looked up where it is shown";
    EXPECT_TRUE(request.origin->builtin);
    // Checked before the second pick, because the replacement is still set and the stub would
    // report it again.
    EXPECT_EQ(adopted, (std::vector<std::shared_ptr<PanelView>>{replacement}));
    ASSERT_TRUE(activate(menu.entries()[3]));
    ASSERT_EQ(app().applied.size(), 2u);
    ASSERT_TRUE(app().applied[1].second.origin);
    EXPECT_FALSE(app().applied[1].second.origin->builtin) << "a saved preset";

    // An empty source list still yields one disabled row saying so, whereas a panel that no longer
    // exists yields a menu with no entries.
    app().sources.clear();
    const auto none = presets_menu(panel, {}, {});
    ASSERT_EQ(none.ids(), (std::vector<std::string>{"preset-none-for-kind"}));
    EXPECT_FALSE(none.entries()[0].enabled);
    std::weak_ptr<PanelView> gone;
    EXPECT_TRUE(presets_menu(gone, {}, {}).empty());
}

TEST_F(PresetsBlockTest, TheButtonFollowsThePanelAndResetTheOpeningState) {
    TabHosts hosts;
    PanelContext context;
    context.tab_hosts = &hosts;
    auto panel = std::make_shared<LivePanel>();
    EXPECT_FALSE(presets_block(*panel, context, {})) << "a panel nowhere gets no block";
    app().in_containers = {panel->panel_id()};
    EXPECT_TRUE(presets_block(*panel, context, {})) << "inside a container";
    // With the container answer gone, the blocks below can appear only because the panel sits in a
    // tab group.
    app().in_containers.clear();
    auto group = std::make_shared<testing::TestTabHost>();
    hosts.add(group);
    group->add_panel(panel, true);

    // The origin is recorded under the panel's id before the snapshot is taken, so the snapshot
    // can pick it up. It stores the panel's present state, zoom 4, and therefore matches at first.
    move_preset_origin(0, panel->panel_id(), core::PanelPreset{"Wide", *panel_state_value(*panel)});
    const PresetsSnapshot snapshot = take_presets_snapshot(*panel);
    ASSERT_TRUE(snapshot.opening);
    EXPECT_EQ(snapshot.opening->name, "queue");
    ASSERT_TRUE(snapshot.origin);
    EXPECT_EQ(snapshot.origin->name, "Wide");
    // The opening state matches too, but the label comes from the origin: "Wide", not "queue".
    auto block = presets_block(*panel, context, snapshot);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->label, "Wide");
    EXPECT_TRUE(block->reset_disabled);

    panel->config["zoom"] = 4.0;  // the same value written as a float is a change
    // A block is a value worked out at the time of the call, so it is asked for again after each
    // edit.
    block = presets_block(*panel, context, snapshot);
    EXPECT_EQ(block->label, "Presets");
    EXPECT_FALSE(block->reset_disabled);
    // Going back to the integer restores both answers: they rest on comparing states, not on a
    // flag that remembers an edit.
    panel->config["zoom"] = 4;
    block = presets_block(*panel, context, snapshot);
    EXPECT_EQ(block->label, "Wide");
    EXPECT_TRUE(block->reset_disabled);

    panel->config["zoom"] = 9;
    reset_panel_changes(panel, context, snapshot, {});
    ASSERT_EQ(app().applied.size(), 1u);
    const auto& request = app().applied[0].second;
    // Reset applies the opening state rather than the origin's preset, and passes the origin along
    // so that the link to "Wide" is kept.
    EXPECT_EQ(request.preset, *snapshot.opening);
    EXPECT_EQ(request.origin, snapshot.origin);
    // An empty snapshot has no opening state, so nothing is applied and the count stays at 1.
    reset_panel_changes(panel, context, PresetsSnapshot{}, {});
    EXPECT_EQ(app().applied.size(), 1u) << "nothing to go back to";
}

// The block in the window: the menu button over the same answers, Reset
// enabled by a change and the window following the panel that replaced it.
TEST_F(PresetsBlockTest, TheWindowsBlockResetsAndFollowsTheReplacement) {
    TabHosts hosts;
    auto context = std::make_shared<PanelContext>();
    context->tab_hosts = &hosts;
    auto panel = std::make_shared<LivePanel>();
    auto group = std::make_shared<testing::TestTabHost>();
    hosts.add(group);
    // The panel joins a group before the controller is built, since a panel without a host gets no
    // block.
    group->add_panel(panel, true);
    PanelSettingsController c(panel, context);
    const auto* block = static_cast<SettingsItems*>(c.block_items());
    ASSERT_EQ(block->items().size(), 1u);
    // This reference is used only until the redraw below; after that the items are read afresh, as
    // a redraw may replace them.
    const auto& row = block->items()[0].row;
    EXPECT_EQ(row.kind, SettingRow::Kind::MenuButton);
    EXPECT_EQ(row.id, "panel-presets");
    // The panel equals its opening state, yet the button keeps its general text, because no origin
    // was recorded to lend a name.
    EXPECT_EQ(row.menu_label, "Presets");
    ASSERT_EQ(row.buttons.size(), 2u);
    EXPECT_EQ(row.buttons[0].id, "preset-save");
    EXPECT_EQ(row.buttons[1].id, "preset-reset");
    EXPECT_FALSE(row.buttons[1].enabled) << "nothing changed yet";

    // The sources are set after the window was built, and the menu still lists them: they are read
    // when the menu is asked for.
    app().sources = {{preset("Tall", "queue"), {PresetOriginKind::global, ""}}};
    auto* menu = qobject_cast<MenuModel*>(c.rowMenu(block->items()[0].key));
    ASSERT_TRUE(menu);
    EXPECT_GE(menu->rowOf(QStringLiteral("preset-group-global")), 0);

    panel->config["zoom"] = 9;
    // Editing config notifies no one, so the window has to be told to compare again before Reset
    // turns on.
    c.redraw();
    ASSERT_EQ(block->items().size(), 1u);
    EXPECT_TRUE(block->items()[0].row.buttons[1].enabled);
    auto replacement = std::make_shared<LivePanel>();
    app().replacement = replacement;
    c.press(block->items()[0].key, QStringLiteral("preset-reset"));
    ASSERT_EQ(app().applied.size(), 1u);
    EXPECT_EQ(app().applied[0].first, panel->panel_id());
    EXPECT_EQ(app().applied[0].second.preset.name, "queue");
    EXPECT_EQ(c.panel(), replacement) << "the window edits the panel put in its place";
}

// With the window open, the button names the built-in preset the panel came
// from in the language switched to; a saved preset's name is its own text,
// even one that reads like a message id.
TEST_F(PresetsBlockTest, TheButtonNamesABuiltInPresetInTheLanguageInForce) {
    TabHosts hosts;
    auto context = std::make_shared<PanelContext>();
    context->tab_hosts = &hosts;
    auto panel = std::make_shared<LivePanel>();
    auto group = std::make_shared<testing::TestTabHost>();
    hosts.add(group);
    group->add_panel(panel, true);
    PanelSettingsController c(panel, context);
    const auto* block = static_cast<SettingsItems*>(c.block_items());
    // Reads the items on each call, and gives an empty string when there is no block, so a missing
    // block fails the comparison instead of indexing an empty list.
    auto label = [&] {
        return block->items().empty() ? std::string() : block->items()[0].row.menu_label;
    };
    struct Case {
        PresetOriginKind from;
        std::vector<std::string> labels;  // in en-CA, then in German
    };
    const Case cases[] = {
        {PresetOriginKind::builtin, {"Queue", "Warteschlange"}},
        {PresetOriginKind::global, {"panel-title-queue", "panel-title-queue"}},
    };
    for (const auto& k : cases) {
        // The pass before ends in German, so each one sets the starting language again, both for
        // the lookup and for the panel kit that follows it.
        i18n::select_locale(std::string("en-CA"));
        panel_kit::I18n::follow_language();
        app().sources = {{preset("panel-title-queue", "queue"), {k.from, ""}}};
        const Menu built = presets_menu(panel, *context, {});
        ASSERT_EQ(built.entries().size(), 2u);
        // SetUp runs once per test, not per pass, so the record of the first pass must go before
        // the count is checked.
        app().applied.clear();
        ASSERT_TRUE(activate(built.entries()[1]));
        ASSERT_EQ(app().applied.size(), 1u);
        // What the application's apply records for the panel it puts in place.
        auto origin = app().applied[0].second.origin;
        ASSERT_TRUE(origin);
        // The preset's own record is only {"panel_name": "queue"}, which would not match the panel
        // and would leave the general label. The full state makes the names comparable.
        origin->panel = *panel_state_value(*panel);
        // The same id stands on both sides because no replacement was made here; the second pass
        // records its origin over the first.
        move_preset_origin(panel->panel_id(), panel->panel_id(), origin);
        c.redraw();
        EXPECT_EQ(label(), k.labels[0]);
        i18n::select_locale(std::string("de"));
        panel_kit::I18n::follow_language();
        // No redraw happens between the switch and this check, so the open window must have
        // updated its label by following the language.
        EXPECT_EQ(label(), k.labels[1]) << "after the switch, with the window open";
    }
    // The suite picks its language only once, before its first test, so it is put back here for
    // whichever test runs next.
    i18n::select_locale(std::string("en-CA"));
    panel_kit::I18n::follow_language();
}

}  // namespace
}  // namespace zyv::panel_api
