// The add-panel menus: presets of both pools, the catalogue groups and the
// plugins' panels, in the workspace and inside a container; what a choice
// builds and where it goes. And a preset applied to a placed panel: what
// takes its place, what it then records as its origin.
#include "app/workspace/workspace_support.h"

#include <QQuickWindow>

#include "app/panel_presets/add_panel_menu.h"
#include "app/panel_presets/apply_preset.h"
#include "app/workspace/app_openers.h"
#include "app/workspace/dock_root.h"
#include "core/store/live_settings.h"
#include "dock/panel_registry.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/panel/tab_hosts.h"
#include "panel_api/panel_api_support.h"
#include "panel_api/panel_settings/preset_origins.h"
#include "panels/composite/add_panel_menus.h"
#include "panels/composite/container_kinds.h"
#include "panels/composite/container_menus.h"

namespace zyv::workspace {
namespace {

using testing::dump_of;
using testing::tree_shape;
using testing::WorkspaceTest;
using zyv::test::leaf;
using zyv::test::stack;
using zyv::test::tabs;

// Gives the JSON form in which a preset stores its panel. The result is dereferenced without a
// check, so pass only states that serialize.
core::Json state_of(const core::dock::PanelState& s) {
    return *core::to_value(s);
}

// Replaces both pools completely, so a test also uses it to delete presets. The first list goes to
// the global pool and the second to the workspace's own. The lists are moved out inside the
// callback, which is therefore good for a single run.
void store_presets(std::vector<core::PanelPreset> global, std::vector<core::PanelPreset> ours) {
    core::update_settings([&](core::Settings& s) {
        s.presets.panel_presets = std::move(global);
        s.look.bundle.panel_presets = std::move(ours);
    });
}

// The labels of what a sink received, in order.
struct Received {
    std::vector<std::string> labels;
    // The function captures this object, so a Received must outlive each menu built with its sink.
    // Only the title is kept; the sink's own hold on the panel ends with the call.
    panels::PanelSink sink() {
        return [this](panels::PanelPtr p) { labels.push_back(p->panel_title()); };
    }
};

class AddPanelMenu : public WorkspaceTest {
protected:
    std::shared_ptr<dock::DockArea> area = dock::DockArea::create("t", 1, {});
    panels::CatalogHost host{};
};

TEST_F(AddPanelMenu, WithoutPresetsItStartsWithTheApplicationGroup) {
    // Plugins are switched off because they would add to the menu and change the exact lists
    // checked below.
    core::set_plugins_enabled(false);
    Received got;
    const auto menu = panels::add_panel_menu(false, host, got.sink(), area);
    EXPECT_EQ(menu.ids(), (std::vector<std::string>{
                              "panel-catalog-group-application", "panel-catalog-group-arrangement",
                              "panel-catalog-group-controls", "panel-catalog-group-catalogue",
                              "panel-catalog-group-details", "panel-catalog-group-visualizers",
                              "panel-catalog-group-widgets"}));
    const auto* catalogue = menu.find("panel-catalog-group-catalogue");
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(catalogue->submenu.size(), 13u);  // no source browser while plugins are off
    EXPECT_EQ(catalogue->icon, "icons/disc-3.svg");
    // Kinds this build lacks say so and do nothing.
    for (const auto& entry : catalogue->submenu) {
        if (!entry.enabled) {
            EXPECT_EQ(entry.tooltip, "Not available in this build") << entry.id;
            EXPECT_FALSE(panel_api::activate(entry));
        }
    }
}

TEST_F(AddPanelMenu, OnlyTheShaderAndParticlesKindsCarryTheAudioMark) {
    core::set_plugins_enabled(false);
    // Experimental kinds are switched on so that they are searched for the mark too.
    core::set_experimental(true);
    Received got;
    const auto menu = panels::add_panel_menu(false, host, got.sink(), area);
    std::vector<std::string> marked;
    std::size_t kinds = 0;
    for (const auto& group : menu.entries())
        for (const auto& entry : group.submenu) {
            ++kinds;
            if (entry.trail_icon.empty()) continue;
            EXPECT_EQ(entry.trail_icon, "icons/audio-waveform.svg") << entry.id;
            marked.push_back(entry.id);
        }
    // Nothing in the loop above can leave the test early, since EXPECT failures carry on, so this
    // reset is reached before the results are judged.
    core::set_experimental(false);
    // Guards against an empty or shrunken catalogue, in which the loop would have had next to
    // nothing to inspect.
    EXPECT_GT(kinds, 40u);
    EXPECT_EQ(marked, (std::vector<std::string>{"panel-title-shader", "panel-catalog-particles"}));
    // The menu's model hands the mark to the popup.
    panel_api::MenuModel model(menu.find("panel-catalog-group-visualizers")->submenu, nullptr);
    QStringList icons;
    for (int r = 0; r < model.rowCount(); ++r)
        icons << model.data(model.index(r), panel_api::MenuModel::TrailIconRole).toString();
    // Just one of the two marked kinds is in the visualizers group; the other is listed under a
    // different group.
    EXPECT_EQ(icons.count("icons/audio-waveform.svg"), 1) << icons.join(",").toStdString();
}

TEST_F(AddPanelMenu, BothPoolsAreListedGlobalFirstAndEachOpensItsOwn) {
    // "Same" is in both pools and "Twice" is two times in one pool, to show what identifies a
    // preset when it is chosen.
    store_presets({{"Same", state_of(leaf("global one"))},
                   {"Twice", state_of(leaf("first"))},
                   {"Twice", state_of(leaf("second"))}},
                  {{"Same", state_of(leaf("workspace one"))}});
    Received got;
    const auto menu = panels::add_panel_menu(false, host, got.sink(), area);
    ASSERT_EQ(menu.ids().front(), "menu-panels-presets");
    const auto& presets = menu.entries().front();
    EXPECT_EQ(presets.icon, "icons/copy.svg");
    ASSERT_EQ(presets.submenu.size(), 4u);
    std::vector<std::string> labels;
    for (const auto& e : presets.submenu) labels.push_back(e.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"Same", "Twice", "Twice", "Same"}));
    // An entry finds its preset again by pool and name. The two "Same" entries therefore open
    // different panels, while both "Twice" entries open the first of that name: the second is
    // listed but cannot be reached from here.
    for (const auto& e : presets.submenu) ASSERT_TRUE(panel_api::activate(e));
    EXPECT_EQ(got.labels,
              (std::vector<std::string>{"global one", "first", "first", "workspace one"}));
}

TEST_F(AddPanelMenu, ContainersGetNoContainers) {
    store_presets({{"A group", state_of(leaf("g", "group"))},
                   {"No kind", core::Json::parse(R"({"children": [], "info": null})")},
                   {"Lyrics", state_of(leaf("l", "lyrics"))}},
                  {});
    Received got;
    // The same list is built for the workspace and for the inside of a container. Only the "group"
    // preset changes: it stays listed in a container, but disabled.
    for (bool inside : {false, true}) {
        const auto menu = panels::presets_submenu(
            {}, panels::preset_menu_list(core::load_settings()), inside, got.sink(), area);
        ASSERT_EQ(menu.size(), 3u);
        EXPECT_EQ(menu.entries()[0].enabled, !inside);
        EXPECT_EQ(menu.entries()[0].icon, panels::panel_catalog_item("group")->icon);
        // A preset whose state names no kind cannot be recognised as a container, so it stays
        // enabled in both places and gets the general preset icon in place of a kind's own.
        EXPECT_TRUE(menu.entries()[1].enabled);
        EXPECT_EQ(menu.entries()[1].icon, "icons/copy.svg");
        EXPECT_EQ(menu.entries()[2].icon, panels::panel_catalog_item("lyrics")->icon);
    }
}

TEST_F(AddPanelMenu, ChoicesActOnThePresetAsStoredNow) {
    store_presets({{"Gone soon", state_of(leaf("x"))},
                   {"Split", state_of(stack(0, {}, {tabs({leaf("a")})}))}},
                  {});
    Received got;
    // The menu is built from the presets as they are at this moment. The store changes before
    // anything is chosen, so the entries have to look their presets up again when activated.
    const auto menu = panels::presets_submenu({}, panels::preset_menu_list(core::load_settings()),
                                              false, got.sink(), area);
    store_presets({{"Split", state_of(stack(0, {}, {tabs({leaf("a")})}))}}, {});
    panel_api::testing::LogLines log{"zyv::panel_presets"};
    // A true result means that the entry was enabled and ran, not that a panel came of it.
    ASSERT_TRUE(panel_api::activate(menu.entries()[0]));
    EXPECT_TRUE(log.lines().empty());  // deleted meanwhile: nothing, silently
    ASSERT_TRUE(panel_api::activate(menu.entries()[1]));
    // The root of "Split" is a stack, which cannot be handed to the sink as one panel, so the
    // choice ends in the warning below.
    EXPECT_TRUE(got.labels.empty());
    EXPECT_EQ(
        log.lines(),
        (std::vector<std::string>{"WARN panel presets: Split holds a container, not a panel"}));
}

TEST_F(AddPanelMenu, PluginsWithOnePanelGetAnEntryOthersASubmenu) {
    // With one panel the plugin becomes a direct action under its own name, and the panel's title
    // "browse solo" does not show. With two, as in the next group, the plugin's name labels a
    // submenu that lists them.
    panels::PluginCatalogGroup solo{"Solo", "solo", {{"", state_of(leaf("browse solo"))}}};
    panels::PluginCatalogGroup duo{"Duo",
                                   "duo",
                                   {{"", state_of(leaf("browse duo", "source browser"))},
                                    {"Lyrics", state_of(leaf("x", "lyrics"))}}};
    Received got;
    const auto menu = panels::plugin_panels_submenu({}, {solo, duo}, false, got.sink(), area);
    ASSERT_EQ(menu.size(), 2u);
    EXPECT_EQ(menu.entries()[0].label, "Solo");
    EXPECT_EQ(menu.entries()[0].icon, "icons/plug.svg");
    EXPECT_EQ(menu.entries()[0].kind, panel_api::MenuEntry::Kind::Action);
    const auto& sub = menu.entries()[1];
    EXPECT_EQ(sub.kind, panel_api::MenuEntry::Kind::Submenu);
    EXPECT_EQ(sub.label, "Duo");
    ASSERT_EQ(sub.submenu.size(), 2u);
    EXPECT_EQ(sub.submenu[0].label, "External Sources");
    EXPECT_EQ(sub.submenu[0].icon, panels::panel_catalog_item("source browser")->icon);
    EXPECT_EQ(sub.submenu[1].label, "Lyrics");
    // The plugin is not loaded: looked up again, nothing is found.
    EXPECT_TRUE(panel_api::activate(sub.submenu[1]));
    // The states in the groups above serve only to build the menu. A choice asks for the plugin's
    // panel again, so nothing may arrive from these copies.
    EXPECT_TRUE(got.labels.empty());
}

TEST_F(WorkspaceTest, TabGroupMenuAddsTheChosenPresetAsItsActiveTab) {
    store_presets({{"Mine", state_of(leaf("from menu"))}}, {});
    // The layout has to be stored before make(), since the workspace builds its tree from the
    // settings.
    core::update_settings([](core::Settings& s) {
        s.look.layout = dump_of(stack(0, {}, {tabs({leaf("a"), leaf("b")}), tabs({leaf("c")})}));
    });
    auto ws = make();
    QQuickWindow window;
    ws->attach(&window);
    const auto group = ws->handles().main_tabs;
    // A main window's tab group gets the submenu; anything else does not.
    auto menu = add_panel_flyout({}, group.get(), ws->window_id());
    ASSERT_EQ(menu.ids(), (std::vector<std::string>{"workspace-context-add-panel"}));
    EXPECT_EQ(menu.entries()[0].icon, "icons/plus.svg");
    EXPECT_TRUE(add_panel_flyout({}, group.get(), ws->window_id() + 1).empty());
    EXPECT_TRUE(add_panel_flyout({}, ws.get(), ws->window_id()).empty());

    // The id is made of the pool and the preset's name. The top level holds only the add-panel
    // entry, so find also searches the submenus.
    const auto* preset = menu.find("preset:global:Mine");
    ASSERT_TRUE(preset);
    ASSERT_TRUE(panel_api::activate(*preset));
    // Lets the pending events run, so that the tree is complete when it is read.
    zyv::test::settle();
    // In this notation H is a horizontal split, brackets enclose a tab group and the star follows
    // its active tab. The new panel goes to the end and becomes active; the single tab in [c] has
    // no star.
    EXPECT_EQ(tree_shape(*ws), "H([a,b,from menu*] [c])");

    // A panel's own menu is handed the panel: the group holding it adds.
    std::shared_ptr<dock::TabPanel> other;
    // Looks for the second tab group, the one holding c. Live tab hosts need not be tab groups,
    // hence the cast.
    for (const auto& host : ws->context().tab_hosts->live())
        if (auto tabs = std::dynamic_pointer_cast<dock::TabPanel>(host); tabs && tabs != group)
            other = tabs;
    ASSERT_TRUE(other);
    ASSERT_FALSE(other->panels().empty());
    const auto from_panel = add_panel_flyout({}, other->panels()[0].get(), ws->window_id());
    ASSERT_EQ(from_panel.ids(), menu.ids());
    ASSERT_TRUE(panel_api::activate(*from_panel.find("preset:global:Mine")));
    zyv::test::settle();
    // The panel passed in was c, so its group takes the new tab and the first group stays as it
    // was.
    EXPECT_EQ(tree_shape(*ws), "H([a,b,from menu*] [c,from menu*])");
}

TEST_F(WorkspaceTest, AContainerFromTheCatalogueOffersPresetsOnceInATabGroup) {
    store_presets({{"Mine", state_of(leaf("from menu"))}}, {});
    core::update_settings(
        [](core::Settings& s) { s.look.layout = dump_of(stack(0, {}, {tabs({leaf("a")})})); });
    auto ws = make();
    QQuickWindow window;
    ws->attach(&window);
    const auto made = panels::new_group_panel(ws->context(), ws.get(), ws->window_id());
    // Borrowed from made, which keeps the container alive for the whole test.
    auto* group = dynamic_cast<panels::composite::Container*>(made.get());
    ASSERT_TRUE(group);
    // Builds the menu for slot 0 anew on each call, because what it offers depends on where the
    // container is at that moment.
    auto add_menu = [&] {
        return panels::composite::composite_add_menu({}, group->env(), {made, std::size_t(0)});
    };
    // Loose it knows no dock area: the catalogue groups only.
    ASSERT_FALSE(add_menu().empty());
    EXPECT_EQ(add_menu().find("menu-panels-presets"), nullptr);

    // In a tab group it learns the group's area: the presets come first and
    // a chosen one lands in the slot.
    ws->handles().main_tabs->add_panel(made);
    zyv::test::settle();
    // Kept in a variable because find returns a pointer into the menu. Taken from a temporary, it
    // would dangle before the preset is activated.
    const auto menu = add_menu();
    ASSERT_FALSE(menu.empty());
    EXPECT_EQ(menu.ids().front(), "menu-panels-presets");
    const auto* preset = menu.find("preset:global:Mine");
    ASSERT_TRUE(preset);
    ASSERT_TRUE(panel_api::activate(*preset));
    zyv::test::settle();
    ASSERT_TRUE(group->child_at(0));
    // The chosen preset goes into the container's slot 0, for which the menu was built, and not
    // into the tab group around it.
    EXPECT_EQ(group->child_at(0)->panel_title(), "from menu");
}

// The menu a panel's QML asks for on a right press in its body: `method`
// on the panel, or on its `wall` for the tile walls.
QObject* body_menu(QObject& panel, const char* method, const char* arg_shape) {
    QObject* on = &panel;
    // A panel without such a property gives a null pointer here, and the call then goes to the
    // panel itself.
    if (QObject* wall = panel.property("wall").value<QObject*>()) on = wall;
    QObject* out = nullptr;
    // A return value can only be collected from a direct call, so each call below asks for
    // Qt::DirectConnection.
    const auto ret = Q_RETURN_ARG(QObject*, out);
    const std::string shape = arg_shape;
    bool ok = false;
    // Qt finds the method by its name and its argument types, so each shape has to spell out its
    // own arguments. A shape not listed here calls nothing and leaves ok false.
    if (shape.empty())
        ok = QMetaObject::invokeMethod(on, method, Qt::DirectConnection, ret);
    else if (shape == "row")  // off every row
        ok = QMetaObject::invokeMethod(on, method, Qt::DirectConnection, ret, Q_ARG(int, -1));
    else if (shape == "point")
        ok = QMetaObject::invokeMethod(on, method, Qt::DirectConnection, ret, Q_ARG(qreal, 4.0),
                                       Q_ARG(qreal, 4.0));
    // Null stands both for a call that could not be made and for a method that returned no menu.
    return ok ? out : nullptr;
}

// A right press in the body of a docked panel offers what a right press on
// its tab does: the workspace's Add Panel, and the zoom of its group.
TEST_F(WorkspaceTest, APanelsBodyMenuOffersAddPanelAndZoomAsItsTabDoes) {
    // The registry must know the kinds before build_registered_panel can make them by name below.
    register_panel_kinds();
    panel_api::install_app_callbacks(app_openers());
    const bool design = core::design_mode();
    core::set_design_mode(true);
    core::update_settings(
        [](core::Settings& s) { s.look.layout = dump_of(stack(0, {}, {tabs({leaf("a")})})); });
    auto ws = make();
    QQuickWindow window;
    ws->attach(&window);
    const auto group = ws->handles().main_tabs;
    ASSERT_TRUE(group);
    // Each row gives a panel kind, the method its body calls for the menu and the shape of that
    // method's arguments. A new kind with a body menu needs a row here to be covered.
    const struct {
        const char* kind;
        const char* method;
        const char* args;
    } cases[] = {
        {"genre grid", "tileMenu", "row"},  {"album grid", "tileMenu", "row"},
        {"artist grid", "tileMenu", "row"}, {"metadata", "contextMenu", ""},
        {"lyrics", "contextMenu", ""},      {"biography", "contextMenu", ""},
        {"cover art", "contextMenu", ""},   {"playlists", "popupMenu", "row"},
        {"library", "rowMenu", "row"},      {"queue", "rowMenu", "row"},
        {"history", "rowMenu", "row"},      {"stations", "rowMenu", "row"},
        {"folder tree", "rowMenu", "row"},  {"source browser", "rowMenu", "row"},
        {"bookmarks", "panelMenu", ""},     {"art view", "contextMenu", "point"},
        {"playback", "contextMenu", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The payload is an empty object, so each panel starts without stored settings of its own.
        const core::dock::PanelState node{
            c.kind, {}, core::dock::PanelPayload{core::Json::object()}};
        auto panel =
            dock::build_registered_panel(c.kind, ws->dock_area()->handle(), node, node.info);
        ASSERT_TRUE(panel);
        // The panel has to be docked before its menu is asked for, as both entries looked for
        // below concern the group that holds it. Earlier panels stay, so the group grows by one
        // tab per row.
        group->add_panel(panel);
        zyv::test::settle();
        // The cast also gives null for a null input, so the assertion below covers a missing
        // method, no menu and an object of another type.
        auto* model = qobject_cast<panel_api::MenuModel*>(body_menu(*panel, c.method, c.args));
        ASSERT_TRUE(model) << c.method;
        // rowOf gives a negative number for an id that is not in the menu, so row 0 counts as
        // found.
        EXPECT_GE(model->rowOf("workspace-context-add-panel"), 0);
        EXPECT_GE(model->rowOf("dock-zoom-in"), 0);
        // The menu belongs to the caller, so it is freed before the next kind is tried.
        delete model;
    }
    core::set_design_mode(design);
}

// A workspace holding [a, b*] [c], and what the preset apply hands back.
class ApplyPreset : public WorkspaceTest {
protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        // Stored before make(), which reads it. The 1 makes b the active tab, so the tests can see
        // whether a replacement keeps both the position and the active state.
        core::update_settings([](core::Settings& s) {
            s.look.layout =
                dump_of(stack(0, {}, {tabs({leaf("a"), leaf("b")}, 1), tabs({leaf("c")})}));
        });
        ws = make();
        ws->attach(&window);
        group = ws->handles().main_tabs;
        ASSERT_TRUE(group);
        ASSERT_EQ(zyv::test::labels(*group), (std::vector<std::string>{"a", "b"}));
        old = group->panels()[1];
    }
    // Applies a preset to b unless another panel is given. The origin is passed separately because
    // it may differ from the preset or be absent, and each swap that takes place is noted in
    // replaced.
    void apply(core::PanelPreset preset, std::optional<core::PanelPreset> origin,
               dock::PanelPtr panel = nullptr) {
        workspace::apply_panel_preset(panel ? panel : old, {std::move(preset), std::move(origin)},
                                      ws->context(),
                                      [this](dock::PanelPtr made) { replaced.push_back(made); });
    }
    // A preset that names only the label: the kind's other keys are left out.
    static core::PanelPreset bare(std::string name, std::string label) {
        // Written by hand in the serialized form, with the label as the only setting. A panel
        // built from it dumps more keys than this, which lets the tests tell a recorded preset
        // from the panel's own dump.
        return {std::move(name), core::Json{{"panel_name", "test"},
                                            {"children", core::Json::array()},
                                            {"info", {{"panel", {{"label", label}}}}}}};
    }

    // Declared before the workspace attached to it. Members are destroyed in reverse order, so the
    // workspace goes first while its window still exists.
    QQuickWindow window;
    std::unique_ptr<Workspace> ws;
    std::shared_ptr<dock::TabPanel> group;
    // Keeps b alive after it has left the tree, so its id can still be used to ask for its origin.
    dock::PanelPtr old;
    // Filled by the callback. It stays empty when the swap did not happen, even if a new panel was
    // built.
    std::vector<dock::PanelPtr> replaced;
};

TEST_F(ApplyPreset, TheNewPanelTakesTheOldOnesTabAndOrigin) {
    // Gives the old panel an origin beforehand, so that the check after the swap shows it being
    // removed. Without this the check would pass with nothing done.
    panel_api::move_preset_origin(0, old->panel_id(), bare("Before", "b"));
    apply(bare("Wide", "new"), bare("Wide", "new"));
    EXPECT_TRUE(replaced.empty()) << "the swap waits for the current event to end";
    zyv::test::settle();
    // The new panel takes index 1 from b and stays the active tab, and the neighbouring group is
    // untouched.
    EXPECT_EQ(tree_shape(*ws), "H([a,new*] [c])");
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_EQ(replaced[0], group->panels()[1]);
    EXPECT_FALSE(panel_api::preset_origin_of(old->panel_id()));
    // The origin holds what the new panel itself writes, every key of its
    // kind included, so it equals the panel's dump until that changes.
    const auto origin = panel_api::preset_origin_of(replaced[0]->panel_id());
    ASSERT_TRUE(origin);
    EXPECT_EQ(origin->name, "Wide");
    EXPECT_EQ(origin->panel, *core::dock::panel_state_serialize(replaced[0]->dump_state()));
    // The preset passed in had no "color" key, so its presence shows that the panel's dump was
    // recorded and not the preset's text.
    EXPECT_TRUE(origin->panel["info"]["panel"].contains("color"));
}

// Reset hands back the state of the window's opening with the origin the
// panel had then: that origin is recorded as it was, not as the state put
// back, so a panel changed since its preset no longer bears that name.
TEST_F(ApplyPreset, AnOriginOtherThanThePresetIsRestoredAsItWas) {
    const core::PanelPreset minimal = bare("Minimal", "m");
    // The state is labelled "changed" while the origin is "Minimal" with the label "m". As the two
    // differ, the origin has to be stored exactly as given, without the keys that the new panel
    // would add.
    apply(bare("test", "changed"), minimal);
    zyv::test::settle();
    ASSERT_EQ(replaced.size(), 1u);
    const auto origin = panel_api::preset_origin_of(replaced[0]->panel_id());
    ASSERT_TRUE(origin);
    EXPECT_EQ(origin->name, "Minimal");
    EXPECT_EQ(origin->panel, minimal.panel);
    EXPECT_NE(origin->panel, *core::dock::panel_state_serialize(replaced[0]->dump_state()));
}

TEST_F(ApplyPreset, WithoutAnOriginTheNewPanelRecordsNone) {
    // The old origin must neither stay with the removed panel nor pass to its successor, so there
    // has to be one to lose.
    panel_api::move_preset_origin(0, old->panel_id(), bare("Before", "b"));
    apply(bare("Back", "again"), std::nullopt);
    zyv::test::settle();
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_FALSE(panel_api::preset_origin_of(old->panel_id()));
    EXPECT_FALSE(panel_api::preset_origin_of(replaced[0]->panel_id()));
}

TEST_F(ApplyPreset, APanelThatLeftFirstIsNotReplaced) {
    testing::LogCapture log;
    // Lowered to Debug so that the capture receives the message checked at the end, and set back
    // before the checks.
    base::set_log_level(base::LogLevel::Debug);
    apply(bare("Late", "late"), bare("Late", "late"));
    // Removed after apply() has returned but before the events run, which is the gap in which the
    // swap is still waiting. When its turn comes, the old panel has no slot left to give.
    group->remove_panel(old);
    zyv::test::settle();
    base::set_log_level(base::LogLevel::Info);
    // The callback reports completed swaps only, so a caller hears nothing although the new panel
    // now exists.
    EXPECT_TRUE(replaced.empty());
    // The new panel stays where it was put, as an extra tab.
    EXPECT_EQ(zyv::test::labels(*group), (std::vector<std::string>{"a", "late"}));
    EXPECT_TRUE(log.has("zyv::workspace panel presets: " + std::to_string(old->panel_id()) +
                        " left its slot before Late applied"));
}

TEST_F(ApplyPreset, APresetThatBuildsNoPanelChangesNothing) {
    // A stack is a valid layout state but not a single panel, so no panel is built and b keeps its
    // place as the active tab.
    apply({"Split", state_of(stack(0, {}, {tabs({leaf("x")})}))}, std::nullopt);
    zyv::test::settle();
    EXPECT_TRUE(replaced.empty());
    EXPECT_EQ(tree_shape(*ws), "H([a,b*] [c])");
}

TEST_F(ApplyPreset, InsideAContainerTheContainerTakesTheNewPanel) {
    const auto made = panels::new_group_panel(ws->context(), ws.get(), ws->window_id());
    auto* container = dynamic_cast<panels::composite::Container*>(made.get());
    ASSERT_TRUE(container);
    // The container becomes a tab of the group first, so the child put into it below is part of
    // the workspace's tree when the preset is applied.
    group->add_panel(made);
    auto child = zyv::test::test_panel("inner");
    container->put_child(0, child);
    container->prepare_render();
    // The child is passed explicitly; without it, the helper would replace b.
    apply(bare("Inner", "swapped"), bare("Inner", "swapped"), child);
    zyv::test::settle();
    ASSERT_EQ(replaced.size(), 1u);
    ASSERT_TRUE(container->child_at(0));
    EXPECT_EQ(container->child_at(0)->panel_title(), "swapped");
    // The panel in the slot is the same object that the callback received, not a second one built
    // from the same preset.
    EXPECT_EQ(container->child_at(0), replaced[0]);
    EXPECT_TRUE(panel_api::preset_origin_of(replaced[0]->panel_id()));
    // The group keeps its three tabs, so the new panel went straight into the container and left
    // no extra tab behind.
    EXPECT_EQ(zyv::test::labels(*group), (std::vector<std::string>{"a", "b", "Group"}));
}

}  // namespace
}  // namespace zyv::workspace
