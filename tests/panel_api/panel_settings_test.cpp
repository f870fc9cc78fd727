// The callbacks of a panel's settings window on a fake panel and window:
// pages and search, colour overrides, shader switches and approval, saving
// under a name, the routes editor's rows and retargeting after a preset.
#include "panel_api/panel_settings/panel_settings.h"
#include "panel_api/panel_settings/panel_settings_controller.h"
#include "panel_api/panel_settings/setting_rows.h"
#include "panel_api/panel_settings/settings_pages.h"
#include "panel_api/panel_settings/theme_edits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <stdlib.h>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/panel/panel_look.h"
#include "core/store/live_settings.h"
#include "core/temp_home.h"
#include "design/state/design_state.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "panel_api/arrangement/arrange_editor.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/query/search_box.h"
#include "panel_api/routes/route_editor.h"
#include "panel_api/shaders/panel_shader.h"
#include "panel_api/shaders/shader_program.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/theme/appearance.h"

namespace zyv::panel_api {
namespace {

// Tests a panel's settings window at three levels. FakePanel, FakeWindow and Edited drive the free
// functions directly and record each effect as a plain value or count. The ThemeEdits tests work
// on a bare core::PanelTheme. From ViewOfTest on, a real PanelSettingsController runs over a small
// view: a test finds a row by id, acts through its key, then reads both the view's chrome and the
// rebuilt row. The locale, shader pool, theme and desktop operations are process-wide, so several
// tests set or restore them.
class FakePanel : public EditedPanel {
public:
    explicit FakePanel(std::string kind = "spectrum") : kind_(std::move(kind)) {}
    std::string kind() const override { return kind_; }
    core::PanelChrome chrome() const override { return chrome_; }
    // Changes the stored chrome in place and counts the call, but tells nobody; ViewOfTest further
    // down does the same and then sends changed(), which a live controller needs.
    void update_chrome(const std::function<void(core::PanelChrome&)>& change) override {
        change(chrome_);
        ++updates;
    }
    void redraw() override { ++redraws; }
    void clear_shader_error() override { ++errors_cleared; }
    void set_shader_error(std::string text) override { shader_error = std::move(text); }

    core::PanelChrome chrome_;
    std::string shader_error;
    int updates = 0, redraws = 0, errors_cleared = 0;

private:
    std::string kind_;
};

// Records what the settings code asks of its window and carries none of it out. A text passed to
// set_search_text is stored here and does not reach PanelSettingsWindow::search_text, so a test
// that sees that field emptied has seen the callback itself do it.
class FakeWindow : public PanelSettingsHost {
public:
    void redraw() override { ++redraws; }
    void redraw_after(std::chrono::milliseconds delay) override { delayed.push_back(delay); }
    void set_search_text(std::string text) override { search = std::move(text); }
    void clear_focus() override { ++focus_cleared; }
    void save_shader_to_pool(std::string name) override { saved.push_back(std::move(name)); }
    // Keeps only the completion callback and applies nothing, so the test decides when the preset
    // is done and with which panel.
    void apply_panel_preset(std::shared_ptr<EditedPanel>, core::dock::PanelState,
                            std::function<void(std::shared_ptr<EditedPanel>)> done) override {
        pending = std::move(done);
    }
    void reload_panel_values() override { ++reloads; }
    std::optional<std::uint64_t> default_signal() const override { return signal; }

    int redraws = 0, focus_cleared = 0, reloads = 0;
    std::vector<std::chrono::milliseconds> delayed;
    std::optional<std::string> search;
    std::vector<std::string> saved;
    std::function<void(std::shared_ptr<EditedPanel>)> pending;
    std::optional<std::uint64_t> signal;
};

// Ties a panel, a host and a window together. The window holds the panel weakly, so resetting the
// pointer here closes the panel for the window; several tests use that to check that the callbacks
// cope with a panel that is gone.
struct Edited {
    std::shared_ptr<FakePanel> panel = std::make_shared<FakePanel>();
    FakeWindow host;
    PanelSettingsWindow window;
    Edited() {
        window.kind = "spectrum";
        window.panel = panel;
    }
    // Dereferences the optional without a check, so use it only once the panel has a shader.
    const core::PanelShader& shader() const { return *panel->chrome_.shader; }
};

// Leaves the other fields at the defaults of core::Route, as the tests that use it care only about
// which slots are taken.
core::Route route_to(std::string target) {
    core::Route r;
    r.target = std::move(target);
    return r;
}

// A frame section of three rows under each search: a title match admits
// every row, else label, description or the caller's words must hold every
// term; a section that keeps nothing is none.
TEST(SettingRows, SectionsKeepTheRowsTheSearchAdmits) {
    // Title, labels and descriptions come from the catalogue, so the queries below match only
    // under an English locale.
    i18n::select_locale(std::string("en-CA"));
    // FRAME matches the section title whatever its case and admits all three rows. "outside frame"
    // is no title match and keeps margin alone, whose description holds both words. "sides inset"
    // drops margin, which has sides but not inset.
    const struct {
        const char* query;
        std::vector<std::string> kept;
    } cases[] = {
        {"", {"panel-margin", "panel-padding", "panel-rounding"}},
        {"FRAME", {"panel-margin", "panel-padding", "panel-rounding"}},
        {"corner", {"panel-rounding"}},
        {"outside frame", {"panel-margin"}},
        {"outside side", {"panel-margin"}},
        {"sides inset", {"panel-padding"}},
        {"nothing-like-this", {}},
    };
    for (const auto& c : cases) {
        const auto search = panel_kit::settings_search(c.query);
        SectionBuilder b(search, "panel-section-frame", "icons/square-dashed.svg");
        int set_to = -1;
        b.add(SettingRow::Kind::Slider, "panel-margin", {"gap", "spacing", "outside", "sides"}, 4,
              [&set_to](float v) { set_to = int(v); });
        b.add(SettingRow::Kind::Slider, "panel-padding", {"spacing", "inset", "inside", "sides"});
        b.add(SettingRow::Kind::Slider, "panel-rounding", {"corner radius", "rounded"});
        auto section = b.finish();
        std::vector<std::string> ids;
        if (section)
            for (const auto& r : section->rows) ids.push_back(r.id);
        EXPECT_EQ(ids, c.kept) << c.query;
        // A search that keeps nothing gives no section at all, not an empty one, so a caller has
        // no heading to draw above nothing.
        ASSERT_EQ(section.has_value(), !c.kept.empty()) << c.query;
        if (!section) continue;
        EXPECT_EQ(section->kept(), c.kept.size());
        EXPECT_EQ(section->title, "Frame");
        // The checks below need the margin row, which stands first whenever it is kept; searches
        // such as "corner" skip them.
        if (section->rows.front().id != "panel-margin") continue;
        const auto& margin = section->rows.front();
        EXPECT_EQ(margin.label, "Margin");
        EXPECT_EQ(margin.description, "The space this panel keeps outside its frame, per side");
        EXPECT_EQ(margin.keywords,
                  (std::vector<std::string>{"gap", "spacing", "outside", "sides"}));
        EXPECT_EQ(margin.value, 4);
        margin.set(7);
        EXPECT_EQ(set_to, 7);
    }
}

// A new list of items tells the view only what changed: nothing for an item
// shown as it was, the changed roles alone for one that changed, and each run
// of items gone or new as one removal or insertion, so a view keeps the
// delegates of the items that stay and lays itself out once per run.
TEST(SettingsItemsModel, ChangesAreToldByRunAndByRole) {
    // The key depends on n alone while the label can differ, so the model can recognise a row as
    // the same one with new content.
    auto item = [](int n, std::string label = {}) {
        SettingsItems::Item it;
        it.key = QStringLiteral("r|%1").arg(n);
        it.row.kind = SettingRow::Kind::Toggle;
        it.row.id = "row-" + std::to_string(n);
        it.row.label = label.empty() ? "Row " + std::to_string(n) : label;
        return it;
    };
    auto items = [&](int from, int to) {
        std::vector<SettingsItems::Item> out;
        for (int n = from; n < to; ++n) out.push_back(item(n));
        return out;
    };
    SettingsItems model;
    // Filled before the signals are connected, so the first hundred insertions are not recorded.
    model.set_items(items(0, 100));
    std::vector<std::pair<int, int>> removed, inserted;
    std::vector<QList<int>> changed;
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
                     [&](const QModelIndex&, int a, int b) { removed.emplace_back(a, b); });
    QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int a, int b) { inserted.emplace_back(a, b); });
    QObject::connect(&model, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                         changed.push_back(roles);
                     });
    // The same items again: nothing to tell.
    model.set_items(items(0, 100));
    EXPECT_TRUE(removed.empty() && inserted.empty() && changed.empty());
    // One label changed: that role of that item only.
    auto next = items(0, 100);
    // Same key r|7 with a new label: the model has to match by key and then compare the content
    // role by role.
    next[7] = item(7, "Renamed");
    model.set_items(next);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], QList<int>{SettingsItems::LabelRole});
    EXPECT_EQ(model.data(model.index(7), SettingsItems::LabelRole).toString(), "Renamed");
    // A search keeps a few: the runs between them go at once.
    changed.clear();
    std::vector<SettingsItems::Item> kept = {item(0), item(50), item(51), item(99)};
    model.set_items(kept);
    // Removals run from the end to the front, so the row numbers of the earlier run stay valid:
    // taking out 52 to 98 first leaves 1 to 49 where they were.
    EXPECT_EQ(removed, (std::vector<std::pair<int, int>>{{52, 98}, {1, 49}}));
    EXPECT_EQ(model.rowCount(), 4);
    // The page again: each run of new items comes in at once.
    removed.clear();
    model.set_items(items(0, 100));
    // Insertions run from front to back in final positions: once 1 to 49 are in, the kept items 50
    // and 51 stand at their own numbers and the second run starts at 52.
    EXPECT_EQ(inserted, (std::vector<std::pair<int, int>>{{1, 49}, {52, 98}}));
    EXPECT_TRUE(removed.empty());
    EXPECT_TRUE(changed.empty());
    ASSERT_EQ(model.rowCount(), 100);
    for (int n = 0; n < 100; ++n)
        EXPECT_EQ(model.data(model.index(n), SettingsItems::KeyRole).toString(),
                  QStringLiteral("r|%1").arg(n));
    // Out of order: an item that must come later is taken out of the way.
    std::vector<SettingsItems::Item> swapped = {item(1), item(0)};
    // Only the final order is asserted here, not which signals brought it about.
    model.set_items(swapped);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(0), SettingsItems::KeyRole).toString(), "r|1");
    EXPECT_EQ(model.data(model.index(1), SettingsItems::KeyRole).toString(), "r|0");
}

TEST(PanelSettings, PagesEmptyTheSearchOnlyWhenItHoldsAQuery) {
    Edited s;
    s.window.search_text = "gain";
    // The search is emptied in two places: the window's own search_text, which filters the rows,
    // and through the host the box the user sees. Changing just one would leave the box and the
    // rows disagreeing.
    select_page(s.window, kShaderPage, s.host);
    EXPECT_EQ(s.window.page, kShaderPage);
    EXPECT_EQ(s.host.search, "");
    EXPECT_EQ(s.window.search_text, "");
    // Back to nullopt, so that a second request, even one for an empty text, can be told from no
    // request at all.
    s.host.search.reset();
    select_page(s.window, kBehaviorPage, s.host);
    EXPECT_FALSE(s.host.search) << "an empty search box is left alone";
    EXPECT_EQ(s.host.redraws, 2);
    // A press outside matters only while the search has the focus: this one changes nothing, the
    // later one clears the window's flag and asks the host to drop the focus.
    press_outside_search(s.window, s.host);
    EXPECT_EQ(s.host.focus_cleared, 0);
    s.window.search_focused = true;
    press_outside_search(s.window, s.host);
    EXPECT_EQ(s.host.focus_cleared, 1);
    EXPECT_FALSE(s.window.search_focused);
}

TEST(PanelSettings, ColourOverrides) {
    Edited s;
    const design::Palette in_force = design::dark_palette();
    const std::size_t accent = 0, border = 3;
    set_colour_override(s.window, accent, design::rgb_hex(0x00FF00), in_force, s.host);
    // Overrides are stored under the token's name as lower-case hex text, while the swatch holds
    // the colour itself.
    EXPECT_EQ(s.panel->chrome_.theme.colors.at("accent"), "#00ff00");
    EXPECT_EQ(s.window.swatches[accent], design::rgb_hex(0x00FF00));
    // A cleared picker: the token follows the palette and the swatch shows it.
    set_colour_override(s.window, accent, std::nullopt, in_force, s.host);
    EXPECT_FALSE(s.panel->chrome_.theme.colors.contains("accent"));
    EXPECT_EQ(s.window.swatches[accent], in_force.accent);
    // Applying a palette writes every token, so the map's size equals kTokenCount although the
    // accent had just been removed.
    apply_palette_overrides(s.window, design::light_palette(), s.host);
    EXPECT_EQ(s.panel->chrome_.theme.colors.size(), design::kTokenCount);
    EXPECT_EQ(s.panel->chrome_.theme.colors.at("border"),
              design::color_hex(design::light_palette().border));
    EXPECT_EQ(s.window.swatches[border], design::light_palette().border);
    // The panel closed: nothing to change, the swatch still refreshes.
    s.panel.reset();
    // Put in by hand, so that the check below shows the swatch was really taken from the palette
    // in force even with the panel gone.
    s.window.swatches[border] = design::rgb_hex(0x123456);
    reset_colour_override(s.window, border, in_force, s.host);
    EXPECT_EQ(s.window.swatches[border], in_force.border);
}

TEST(PanelSettings, ShaderSwitchesOnAPanelWithoutAShader) {
    // A switch on a panel without a shader creates one. The flag passed to a toggle is what the
    // switch showed, so false turns it on; turning off through the notice takes no flag and leaves
    // the new shader disabled.
    const struct {
        const char* row;
        bool enabled, idle;
    } cases[] = {
        {"run-when-idle", true, true}, {"surface-shader", true, false}, {"turn-off", false, false}};
    for (const auto& c : cases) {
        Edited s;
        const std::string row = c.row;
        if (row == "run-when-idle") toggle_run_when_idle(s.window, false, s.host);
        if (row == "surface-shader") toggle_surface_shader(s.window, false, s.host);
        if (row == "turn-off") turn_off_notice(s.window, s.host);
        ASSERT_TRUE(s.panel->chrome_.shader) << c.row;
        EXPECT_EQ(s.shader().enabled, c.enabled) << c.row;
        EXPECT_EQ(s.shader().run_when_idle, c.idle) << c.row;
        EXPECT_EQ(s.shader().source, "");
        EXPECT_EQ(s.panel->errors_cleared, 1);
        // The panel is redrawn at once and the window asked for one more redraw 150 ms later, when
        // an error from building the changed shader can be shown.
        EXPECT_EQ(s.panel->redraws, 1);
        EXPECT_EQ(s.host.delayed,
                  std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(150)});
    }
    // A switch acts on what it showed, not on the stored value.
    Edited s;
    s.panel->chrome_.shader = default_panel_shader();
    s.panel->chrome_.shader->enabled = false;
    toggle_surface_shader(s.window, false, s.host);
    EXPECT_TRUE(s.shader().enabled);
    // false is passed again although the shader is now on, as from a window that has not been
    // redrawn yet. The result is on both times, because the new value is the opposite of the
    // argument and not of the stored flag.
    toggle_surface_shader(s.window, false, s.host);
    EXPECT_TRUE(s.shader().enabled);
    // A closed panel changes nothing and nothing is redrawn later.
    s.panel.reset();
    toggle_run_when_idle(s.window, false, s.host);
    EXPECT_EQ(s.host.delayed.size(), 2u);
}

TEST(PanelSettings, ApprovalKeepsTheTrimmedSourcesDigest) {
    (void)core::testing::kTempHomeReady;
    Edited s;
    core::PanelShader shader = default_panel_shader();
    // The surrounding spaces and the newline show that the digest is taken from trimmed text: both
    // forms give the same 64 characters.
    shader.source = "  fn main() {}\n";
    shader.path = "/shaders/glow.wgsl";
    shader.enabled = false;
    s.panel->chrome_.shader = shader;
    const std::string digest = shader_source_digest(shader.source);
    EXPECT_EQ(digest, shader_source_digest("fn main() {}"));
    EXPECT_EQ(digest.size(), 64u);
    // The digest has to start out unapproved, or the check after approve_notice would prove
    // nothing; another test in this process must not approve the same text.
    EXPECT_FALSE(core::shader_is_approved(digest));
    approve_notice(s.window, shader.source, s.host);
    EXPECT_TRUE(core::shader_is_approved(digest));
    EXPECT_EQ(s.shader().source, shader.source) << "the source stays";
    // Approving drops the file path and switches the shader on, so the panel is left with the
    // approved text stored in it and no file behind it.
    EXPECT_FALSE(s.shader().path);
    EXPECT_TRUE(s.shader().enabled);
    // Blank sources are not approved, and the panel side still runs.
    Edited blank;
    // A source of spaces and newlines trims to nothing. No digest is recorded for it, yet the
    // panel still gets a shader and has it enabled.
    approve_notice(blank.window, " \n ", blank.host);
    EXPECT_FALSE(core::shader_is_approved(shader_source_digest("")));
    EXPECT_TRUE(blank.shader().enabled);
    EXPECT_FALSE(blank.shader().path);
}

TEST(PanelSettings, SavingUnderAName) {
    Edited s;
    // A blank name falls back to the default "Glow", " Mine " is trimmed, and with both empty
    // nothing is saved, so three calls leave two names.
    save_under_name(s.window, "   ", "Glow", s.host);
    save_under_name(s.window, " Mine ", "Glow", s.host);
    save_under_name(s.window, "", "", s.host);
    EXPECT_EQ(s.host.saved, (std::vector<std::string>{"Glow", "Mine"}));
}

TEST(PanelSettings, AddingARouteOpensOnlyItsRow) {
    Edited s;
    s.panel->chrome_.shader = default_panel_shader();
    // slot1 is the gap: the new route takes the lowest slot not in use, not the one after the
    // highest.
    s.panel->chrome_.shader->routes = {route_to("slot0"), route_to("slot2")};
    // One set of sliders per route: the editor's rows and the panel's routes belong together by
    // index and must keep the same length.
    s.window.routes_editor.sliders.resize(2);
    s.window.routes_editor.open = {0};
    s.host.signal = 7;
    // The route is appended, takes the host's default signal 7 and spans 0 to 1. Its row, index 2,
    // becomes the only open one, which closes row 0.
    add_route(s.window, s.host);
    ASSERT_EQ(s.shader().routes.size(), 3u);
    const core::Route& added = s.shader().routes.back();
    EXPECT_EQ(added.target, "slot1");
    EXPECT_EQ(added.signal, 7u);
    EXPECT_EQ(added.from, 0.0f);
    EXPECT_EQ(added.to, 1.0f);
    EXPECT_TRUE(added.enabled);
    EXPECT_EQ(s.window.routes_editor.sliders.size(), 3u);
    EXPECT_EQ(s.window.routes_editor.open, (std::set<std::size_t>{2}));
    // The flag passed is what the row showed: true means the route was on, so the click turns it
    // off.
    toggle_route_enabled(s.window, 2, true, s.host);
    EXPECT_FALSE(s.shader().routes[2].enabled);
    toggle_route_enabled(s.window, 9, true, s.host);  // a row gone since: nothing
    EXPECT_EQ(s.shader().routes.size(), 3u);
    // Opening by the header adds to the open set, unlike adding a route, which replaces it.
    toggle_route_header(s.window, 0, s.host);
    EXPECT_EQ(s.window.routes_editor.open, (std::set<std::size_t>{0, 2}));
}

TEST(PanelSettings, RemovingARouteMovesTheOpenRowsUp) {
    Edited s;
    s.panel->chrome_.shader = default_panel_shader();
    s.panel->chrome_.shader->routes = {route_to("slot0"), route_to("slot1"), route_to("slot2")};
    s.window.routes_editor.sliders.resize(3);
    // Open rows are kept by index, so removing route 1 has to shift what lies behind it: 0 stays
    // and 2 becomes 1. Without the shift the open mark would point past the two remaining routes.
    s.window.routes_editor.open = {0, 2};
    remove_route(s.window, 1, s.host);
    EXPECT_EQ(s.shader().routes.size(), 2u);
    EXPECT_EQ(s.shader().routes[1].target, "slot2");
    EXPECT_EQ(s.window.routes_editor.open, (std::set<std::size_t>{0, 1}));
    EXPECT_EQ(s.window.routes_editor.sliders.size(), 2u);
    remove_route(s.window, 5, s.host);
    EXPECT_EQ(s.shader().routes.size(), 2u);
}

TEST(PanelSettings, RouteRowsFollowTheNumberOfRoutes) {
    SlotRouteRows state;
    state.sliders.resize(5);
    // The key identifies a slider across the resize; an equal key afterwards means the row was
    // kept and not built again.
    const auto kept_key = state.sliders[1].quiet.key();
    state.open = {1, 3, 4};
    // Shrinking to three rows also has to drop 3 and 4 from the open set, so that no open index
    // points past the sliders.
    resize_slot_route_rows(state, 3);
    EXPECT_EQ(state.sliders.size(), 3u);
    EXPECT_EQ(state.sliders[1].quiet.key(), kept_key) << "kept rows keep their sliders";
    EXPECT_EQ(state.open, (std::set<std::size_t>{1}));
    EXPECT_TRUE(slot_route_row_is_open(state, 1));
    EXPECT_FALSE(slot_route_row_is_open(state, 0));
}

TEST(PanelSettings, AddingARouteTakesTheFirstFreeSlotOrSlotZero) {
    std::vector<core::Route> routes = {route_to("slot0"), route_to("slot2"), route_to("slot0")};
    // The result is the index of the new route, here the old size 3. slot0 is used twice and slot2
    // once, so slot1 is the first free one.
    EXPECT_EQ(add_slot_route(routes, 4), 3u);
    EXPECT_EQ(routes[3], (core::Route{true, 4, "slot1", 0.0f, 1.0f}));
    routes.clear();
    // With all sixteen slots taken the route is still added and shares slot0; a missing signal is
    // stored as 0.
    for (int i = 0; i < 16; ++i) routes.push_back(route_to("slot" + std::to_string(i)));
    add_slot_route(routes, std::nullopt);
    EXPECT_EQ(routes.back(), (core::Route{true, 0, "slot0", 0.0f, 1.0f}));
}

TEST(PanelSettings, SlotSignalQuietAndLoudEdits) {
    // The leading zeros show that the target is rewritten as a whole: slot007 becomes slot12 with
    // no padding kept.
    std::vector<core::Route> routes = {route_to("slot007")};
    set_slot_route_slot(routes, 0, 12);
    EXPECT_EQ(routes[0].target, "slot12");
    set_slot_route_signal(routes, 0, 9);
    EXPECT_EQ(routes[0].signal, 9u);
    struct Case {
        // Levels are held to 0 to 4 and not rounded: 7 gives 4, -1 gives 0, and 0.015 stays. NaN
        // gives 0, which needs care because it compares false with both ends.
        float value, stored;
    } cases[] = {{1.5f, 1.5f}, {7.0f, 4.0f}, {-1.0f, 0.0f}, {NAN, 0.0f}, {0.015f, 0.015f}};
    for (const auto& c : cases) {
        set_slot_route_quiet(routes, 0, c.value);
        set_slot_route_loud(routes, 0, c.value);
        EXPECT_EQ(routes[0].from, c.stored) << c.value;
        EXPECT_EQ(routes[0].to, c.stored) << c.value;
    }
    // Past the end: nothing.
    const auto before = routes;
    set_slot_route_slot(routes, 1, 3);
    set_slot_route_signal(routes, 1, 3);
    set_slot_route_quiet(routes, 1, 3);
    set_slot_route_loud(routes, 1, 3);
    EXPECT_EQ(routes, before);
}

TEST(PanelSettings, APickedPresetRetargetsTheWindowToTheNewPanel) {
    Edited s;
    // Picking only hands the host a callback; the window stays on its old panel until that
    // callback runs with a panel it can take.
    pick_preset(s.window, core::dock::PanelState{}, s.host);
    ASSERT_TRUE(s.host.pending);
    auto other_kind = std::make_shared<FakePanel>("lyrics");
    s.host.pending(other_kind);
    EXPECT_EQ(s.window.panel.lock(), s.panel) << "a panel of another kind is not taken";
    // The same kind as before, so it is taken and the panel's values are reloaded once; the
    // refused lyrics panel caused no reload.
    auto replaced = std::make_shared<FakePanel>("spectrum");
    s.host.pending(replaced);
    EXPECT_EQ(s.window.panel.lock(), replaced);
    EXPECT_EQ(s.host.reloads, 1);
}

}  // namespace
}  // namespace zyv::panel_api

namespace zyv::panel_api {
namespace {

// ---- frame, size and split edits on the panel's own look

core::Sides sides(float t, float r, float b, float l) {
    // The order is top, right, bottom, left, and the side indexes passed to set_frame_side count
    // in it, so 1 is the right side.
    return {t, r, b, l};
}

TEST(ThemeEdits, SidesLinkAndReset) {
    core::Frame defaults;
    defaults.margin = sides(3, 3, 3, 3);
    defaults.border = sides(1, 2, 1, 2);
    core::PanelTheme t;
    t.border = sides(1, 1, 1, 1);
    t.border_edges = core::BorderEdges{true, false, true, false};
    // border_edges masks the stored widths: right and left are off, so the knob reads 1, 0, 1, 0
    // and counts as split although all four widths are 1.
    EXPECT_TRUE(sides_split(knob_sides(t, FrameKnob::border, defaults)));
    // Setting one side first writes out the widths as they were seen: the masked left side becomes
    // a plain 0, right becomes 3, and the mask is dropped because the widths now say it all.
    set_frame_side(t, FrameKnob::border, 1, 3, defaults);
    EXPECT_EQ(t.border, sides(1, 3, 1, 0));
    EXPECT_FALSE(t.border_edges);

    core::PanelTheme linked;
    linked.border = sides(1, 1, 1, 1);
    linked.border_edges = core::BorderEdges{true, false, true, false};
    // Linking takes the largest visible side, 1, for all four and drops the mask, which would
    // otherwise go on hiding right and left.
    link_frame_knob(linked, FrameKnob::border, defaults);
    EXPECT_EQ(linked.border, sides(1, 1, 1, 1));
    EXPECT_FALSE(linked.border_edges);

    core::PanelTheme m;
    m.margin = sides(2, 8, 4, 4);
    link_frame_knob(m, FrameKnob::margin, defaults);
    EXPECT_EQ(m.margin, sides(8, 8, 8, 8));
    core::PanelTheme unset;
    link_frame_knob(unset, FrameKnob::margin, defaults);
    EXPECT_FALSE(unset.margin) << "equal inherited sides stay inherited";
    link_frame_knob(unset, FrameKnob::border, defaults);
    EXPECT_EQ(unset.border, sides(2, 2, 2, 2)) << "unequal inherited sides take the largest";
    set_frame_side(unset, FrameKnob::padding, 4, 5, defaults);
    EXPECT_EQ(unset.padding, sides(5, 5, 5, 5)) << "index 4 sets all four";

    // Border and padding were set above; empty() holds afterwards only if neither of them is left
    // behind.
    reset_frame(unset);
    EXPECT_TRUE(unset.empty());
}

TEST(ThemeEdits, SizeFieldsKeepDigitsAndAPointAndRefuseWhatCannotBeStored) {
    // The two sit on either side of the cut-off: 38 nines are just under 1e38 and are kept, while
    // 1e38 written out is refused, though a float could hold either.
    const std::string digits38(38, '9'), digits39 = "1" + std::string(38, '0');
    const struct {
        std::string typed;
        std::string text;
        bool refused;
        std::optional<float> limit;
    } cases[] = {
        {"12a0", "120", false, 120.f},
        {"", "", false, std::nullopt},
        {"0", "0", false, std::nullopt},
        {"px", "", false, std::nullopt},
        {digits38, digits38, false, 1e38f},
        {digits39, "64", true, std::nullopt},
        {std::string(60, '7'), "64", true, std::nullopt},
        // A fractional limit stays one while it is edited.
        {"320.51", "320.51", false, 320.51f},
        {"32a0.5", "320.5", false, 320.5f},
        {"1.2.3", "1.23", false, 1.23f},
        {"320.", "320.", false, 320.f},
        {".5", ".5", false, 0.5f},
        {".", ".", false, std::nullopt},
        {"0.0", "0.0", false, std::nullopt},
        {digits38 + ".5", digits38 + ".5", false, 1e38f},
    };
    for (const auto& c : cases) {
        // The second argument is the field's present text, to which a refused edit falls back,
        // hence the 64 in the refused cases. Accepted text need not be the shortest form of its
        // limit: "320." stays as typed so that a digit can follow, while the limit is already 320.
        const auto edit = size_field_edit(c.typed, "64");
        EXPECT_EQ(edit.text, c.text) << c.typed;
        EXPECT_EQ(edit.refused, c.refused) << c.typed;
        // An empty, zero or lone-point text means no limit, so presence is compared before the
        // value is read.
        ASSERT_EQ(edit.limit.has_value(), c.limit.has_value()) << c.typed;
        if (c.limit) {
            EXPECT_FLOAT_EQ(*edit.limit, *c.limit);
        }
    }
    // A limit written by hand or by a preset shows as it is stored.
    const std::pair<std::optional<float>, const char*> shown[] = {
        {320.f, "320"},  {320.5f, "320.5"},  {320.4f, "320.4"},
        {0.25f, "0.25"}, {std::nullopt, ""}, {1e20f, "100000000000000000000"},
    };
    // The text has no exponent and no trailing zeros: 320 shows without a point, 1e20 is written
    // out in full and an absent limit is empty.
    for (const auto& [limit, text] : shown) EXPECT_EQ(size_field_text(limit), text) << text;
}

// ---- the window's controller on a panel of its own kind

class ViewOfTest : public PanelView {
public:
    explicit ViewOfTest(std::string name = "spectrum") : name_(std::move(name)) {}
    std::string panel_name() const override { return name_; }
    std::optional<core::PanelChrome> chrome() const override { return chrome_; }
    void update_chrome(const std::function<void(core::PanelChrome&)>& change) override {
        change(chrome_);
        ++updates;
        // Sent last, since a listener that reads chrome_ has to find the new values there.
        Q_EMIT changed();
    }
    SettingsTraits settings_traits() const override { return traits; }
    std::vector<SettingSection> behavior_sections(
        const panel_kit::SettingsSearch& search) override {
        SectionBuilder b(search, "query-search", "icons/search.svg");
        toggle(b.add(SettingRow::Kind::Toggle, "query-search-box", {"filter"}), own,
               [this](bool on) {
                   own = on;
                   Q_EMIT changed();
               });
        std::vector<SettingSection> out;
        b.into(out);
        return out;
    }

    core::PanelChrome chrome_;
    SettingsTraits traits;
    bool own = false;
    int updates = 0;

private:
    std::string name_;
};

// Keys in display order: comparing two of these lists shows whether a rebuild kept each item in
// its place.
std::vector<std::string> keys(const PanelSettingsController& c) {
    std::vector<std::string> out;
    for (const auto& it : c.shown().items()) out.push_back(it.key.toStdString());
    return out;
}

// Finds a row by id, passing over section headings; null means the row is not shown. The pointer
// goes into the model's item list, so it must be fetched again after an action that rebuilds the
// rows, which is why the tests keep calling this.
const SettingsItems::Item* row_of(const PanelSettingsController& c, std::string_view id) {
    for (const auto& it : c.shown().items())
        if (!it.section && it.row.id == id) return &it;
    return nullptr;
}

// A panel whose theme sets no frame is drawn with the application's frame
// defaults; its Frame rows show them, split where their sides differ, and a
// side typed into an unset knob keeps the other sides as they are drawn.
TEST(PanelSettingsController, UnsetFrameRowsShowTheFrameDefaultsThePanelIsDrawnWith) {
    i18n::select_locale(std::string("en-CA"));
    const core::Frame before = core::frame_defaults();
    // A destructor puts the process-wide defaults back, because a failed ASSERT leaves the test
    // early and would skip a plain line at the end.
    struct Restore {
        core::Frame frame;
        ~Restore() { core::set_frame_defaults(frame); }
    } restore{before};
    core::Frame defaults;
    defaults.margin = sides(20, 20, 20, 20);
    defaults.padding = sides(10, 10, 10, 3);
    defaults.border = sides(4, 4, 4, 4);
    defaults.rounding = 6;
    core::set_frame_defaults(defaults);

    auto view = std::make_shared<ViewOfTest>();
    PanelSettingsController c(view, nullptr);
    // The expectation is computed from the empty theme and the defaults; the literal 10, 10, 10, 3
    // and 6 further down make sure that the computation itself did not go wrong.
    const core::PanelFrameMeasures drawn =
        core::panel_frame_measures(view->chrome_.theme, core::frame_defaults());
    const struct {
        const char* id;
        core::Sides drawn;
        bool split;
    } knobs[] = {
        {"panel-margin", drawn.margin, false},
        {"panel-padding", drawn.padding, true},
        {"panel-border", drawn.border, false},
    };
    for (const auto& k : knobs) {
        SCOPED_TRACE(k.id);
        const auto* row = row_of(c, k.id);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->row.sides,
                  (std::array<float, 4>{k.drawn.top, k.drawn.right, k.drawn.bottom, k.drawn.left}));
        EXPECT_EQ(row->row.split, k.split);
        EXPECT_FALSE(row->row.reset) << "nothing of the panel's own to reset";
    }
    EXPECT_EQ(row_of(c, "panel-padding")->row.sides, (std::array<float, 4>{10, 10, 10, 3}));
    ASSERT_TRUE(row_of(c, "panel-rounding"));
    EXPECT_EQ(row_of(c, "panel-rounding")->row.value, drawn.rounding);
    EXPECT_EQ(row_of(c, "panel-rounding")->row.value, 6);

    c.setSplit(row_of(c, "panel-margin")->key, true);
    // Index 1 is the right side. The margin was unset, so its other sides are first filled with
    // the drawn 20: the stored result is 20, 12, 20, 20 and not 12 beside zeros.
    c.setSide(row_of(c, "panel-margin")->key, 1, 12);
    EXPECT_EQ(view->chrome_.theme.margin, sides(20, 12, 20, 20));
    EXPECT_EQ(row_of(c, "panel-margin")->row.sides, (std::array<float, 4>{20, 12, 20, 20}));
    EXPECT_TRUE(row_of(c, "panel-margin")->row.reset);
}

TEST(PanelSettingsController, PagesSearchAndLiveRows) {
    i18n::select_locale(std::string("en-CA"));
    auto view = std::make_shared<ViewOfTest>();
    view->chrome_.max_width = 320.5f;
    view->chrome_.theme.margin = sides(4, 8, 4, 8);
    PanelSettingsController c(view, nullptr);
    EXPECT_EQ(c.title().toStdString(), "zyv - Spectrum settings");
    EXPECT_EQ(c.record().size_texts[2], "320.5");
    // 4, 8, 4, 8 has unequal sides, so the controller starts with the margin row split.
    EXPECT_TRUE(c.record().margin_split);
    ASSERT_TRUE(c.record().opening_state);
    EXPECT_EQ(c.record().opening_state->first, "spectrum");

    std::vector<std::string> sections;
    for (const auto& it : c.shown().items())
        if (it.section) sections.push_back(it.head.title_id);
    EXPECT_EQ(sections, (std::vector<std::string>{"panel-section-opacity", "panel-section-frame",
                                                  "panel-section-font", "panel-section-colors"}));

    // A change through a row is one chrome update, and the rebuilt body keeps
    // every item (no delegate made again).
    int inserted = 0, removed = 0;
    // Connected only now, so that the rows inserted while the controller was being built are not
    // counted.
    QObject::connect(&c.shown(), &QAbstractItemModel::rowsInserted, [&] { ++inserted; });
    QObject::connect(&c.shown(), &QAbstractItemModel::rowsRemoved, [&] { ++removed; });
    const auto before = keys(c);
    const auto* margin = row_of(c, "panel-margin");
    ASSERT_TRUE(margin);
    EXPECT_TRUE(margin->row.split);
    c.setSide(margin->key, 1, 12);
    EXPECT_EQ(view->chrome_.theme.margin, sides(4, 12, 4, 8));
    EXPECT_EQ(view->updates, 1);
    // Joining the sides takes the largest of 4, 12, 4, 8, so all four become 12.
    c.setSplit(row_of(c, "panel-margin")->key, false);
    EXPECT_EQ(view->chrome_.theme.margin, sides(12, 12, 12, 12));
    EXPECT_EQ(keys(c), before);
    EXPECT_EQ(inserted + removed, 0);

    c.selectPage(kBehaviorPage);
    const auto* max_width = row_of(c, "panel-max-width");
    ASSERT_TRUE(max_width);
    c.setText(max_width->key, "12a0");
    EXPECT_EQ(view->chrome_.max_width, 120.f);
    EXPECT_EQ(row_of(c, "panel-max-width")->row.text, "120");
    // Forty digits are too many to store; both the limit and the shown text stay at 120 and the
    // number is not cut short.
    c.setText(row_of(c, "panel-max-width")->key, std::string(40, '9').c_str());
    EXPECT_EQ(view->chrome_.max_width, 120.f) << "the field keeps its last value";
    EXPECT_EQ(row_of(c, "panel-max-width")->row.text, "120");
    c.reset(row_of(c, "panel-max-width")->key);
    EXPECT_FALSE(view->chrome_.max_width);
    EXPECT_EQ(row_of(c, "panel-max-width")->row.text, "");
    EXPECT_TRUE(row_of(c, "query-search-box")) << "the kind's behaviour section follows Size";
    // The slot controls row is made only for a kind whose traits ask for it, and this view leaves
    // its traits at their defaults.
    EXPECT_FALSE(row_of(c, "panel-slot-controls"));

    // Under a search every page is searched; "cap" leaves the two maxima.
    c.set_search_text("cap");
    c.redraw();
    std::vector<std::string> ids;
    for (const auto& it : c.shown().items())
        if (!it.section) ids.push_back(it.row.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"panel-max-width", "panel-max-height"}));
    EXPECT_EQ(c.no_matches(), "");
    // Every page entry but Behavior dims.
    auto dimmed = [&] {
        std::vector<int> out;
        for (const QVariant& p : c.pages())
            if (p.toMap().value("dimmed").toBool()) out.push_back(p.toMap().value("id").toInt());
        return out;
    };
    std::vector<int> others;
    for (const QVariant& p : c.pages())
        if (p.toMap().value("id").toInt() != int(kBehaviorPage))
            others.push_back(p.toMap().value("id").toInt());
    EXPECT_EQ(dimmed(), others);
    c.set_search_text("zebra");
    c.redraw();
    EXPECT_EQ(c.shown().rowCount(), 0);
    EXPECT_EQ(c.no_matches().toStdString(), "Nothing matches \"zebra\"");
    EXPECT_EQ(dimmed().size(), std::size_t(c.pages().size())) << "no match: every page dims";
    c.set_search_text("");
    c.redraw();
    EXPECT_TRUE(dimmed().empty()) << "no search, nothing dims";

    // A panel gone: the window shows it closed and its rows change nothing.
    view.reset();
    // The test held the last strong pointer, so the controller, which keeps the view only weakly,
    // finds it gone on this redraw.
    c.redraw();
    EXPECT_TRUE(c.closed());
    EXPECT_EQ(c.shown().rowCount(), 0);
}

// A kind page whose rows stand in an untitled section: under a search its
// matches still come under the page's heading, which opens the page.
class UntitledPageView : public ViewOfTest {
public:
    // The middle field, the id of the page's label, is empty here, and the page is then titled by
    // its name, "Layout".
    UntitledPageView() { traits.pages = {{"Layout", "", "icons/move.svg"}}; }
    std::vector<SettingSection> kind_page(std::string_view name,
                                          const panel_kit::SettingsSearch& search) override {
        std::vector<SettingSection> out;
        if (name != "Layout") return out;
        // An empty title and icon make the untitled section. Its row and the row of the titled
        // section share the keyword "stretchy", so one search admits a row from each.
        SectionBuilder untitled(search, "", "");
        toggle(untitled.add(SettingRow::Kind::Toggle, "query-search-box", {"stretchy"}), false,
               [](bool) {});
        untitled.into(out);
        SectionBuilder titled(search, "query-search", "icons/search.svg");
        toggle(titled.add(SettingRow::Kind::Toggle, "panel-run-when-idle", {"stretchy"}), false,
               [](bool) {});
        titled.into(out);
        return out;
    }
};

TEST(PanelSettingsController, MatchesInAnUntitledSectionComeUnderTheirPagesHeading) {
    i18n::select_locale(std::string("en-CA"));
    auto view = std::make_shared<UntitledPageView>();
    PanelSettingsController c(view, nullptr);
    c.set_search_text("stretchy");
    c.redraw();
    struct Shown {
        bool section;
        std::string page_title, title, row;
        bool first;
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> shown;
    for (const auto& it : c.shown().items())
        shown.push_back({it.section, it.page_title.toStdString(), it.head.title,
                         it.section ? std::string() : it.row.id, it.first});
    const std::string section_title = i18n::tr("query-search");
    // The page's heading, with an empty title, stands in for the one the untitled section lacks;
    // its row follows, then the titled section with its own. Both headings carry the page title,
    // but only the first item is marked first.
    const std::vector<Shown> expected = {
        {true, "Layout", "", "", true},
        {false, "Layout", "", "query-search-box", false},
        {true, "Layout", section_title, "", false},
        {false, "Layout", "", "panel-run-when-idle", false},
    };
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].section, expected[i].section) << i;
        EXPECT_EQ(shown[i].page_title, expected[i].page_title) << i;
        EXPECT_EQ(shown[i].title, expected[i].title) << i;
        EXPECT_EQ(shown[i].row, expected[i].row) << i;
        EXPECT_EQ(shown[i].first, expected[i].first) << i;
    }
    // The heading's key names its page, as a press on it opens that page.
    EXPECT_TRUE(
        c.shown().items().front().key.startsWith(QStringLiteral("s|%1|").arg(kFirstKindPage)));

    // Without a search the untitled section draws no header.
    c.set_search_text("");
    c.selectPage(int(kFirstKindPage));
    c.redraw();
    ASSERT_FALSE(c.shown().items().empty());
    EXPECT_FALSE(c.shown().items().front().section);
    EXPECT_EQ(c.shown().items().front().row.id, "query-search-box");
}

// The panel's own opacity is the slider's value itself, 0 to 1, read in
// whole percent; the keys step it by 2.5 % and a typed 42.5 % is stored as
// it was typed, not rounded to a whole percent.
TEST(PanelSettingsController, TheOwnOpacityIsTheSlidersValueInFineSteps) {
    i18n::select_locale(std::string("en-CA"));
    auto view = std::make_shared<ViewOfTest>();
    view->chrome_.theme.surface_opacity = 0.333f;
    PanelSettingsController c(view, nullptr);
    const auto* row = row_of(c, "panel-surface-opacity");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->row.kind, SettingRow::Kind::Slider);
    EXPECT_FLOAT_EQ(row->row.min, 0);
    EXPECT_FLOAT_EQ(row->row.max, 1);
    EXPECT_FLOAT_EQ(row->row.value, 0.333f);
    EXPECT_TRUE(row->row.percent_of_one);
    EXPECT_FLOAT_EQ(row->row.fine_step, 0.025f);
    EXPECT_EQ(row->row.unit, "%");
    // None of the four may be snapped to a whole percent: 0.425 and 0.925 lie on a half. 0 has to
    // be stored as a value of its own and not be taken for unset.
    for (const float typed : {0.425f, 0.925f, 0.0f, 1.0f}) {
        c.setValue(row_of(c, "panel-surface-opacity")->key, typed);
        ASSERT_TRUE(view->chrome_.theme.surface_opacity);
        EXPECT_FLOAT_EQ(*view->chrome_.theme.surface_opacity, typed);
    }
    c.setValue(row_of(c, "panel-surface-opacity")->key, 1.5f);
    EXPECT_FLOAT_EQ(*view->chrome_.theme.surface_opacity, 1.0f) << "no more than opaque";
}

// The placement, size and frame rows say what they do under their labels
// in every language, and a search for a word of that text alone finds the
// row.
TEST(PanelSettingsController, FrameAndPlacementRowsCarryTheirDescriptions) {
    const struct {
        const char* id;
        unsigned page;
        const char* query;  // words of the English description only
    } rows[] = {
        {"panel-locked", kBehaviorPage, "rearranged"},
        {"panel-drag-anchor", kBehaviorPage, "clicks controls"},
        {"panel-slot-controls", kBehaviorPage, "holds"},
        {"panel-min-width", kBehaviorPage, "squeezing narrower"},
        {"panel-max-width", kBehaviorPage, "stretching wider"},
        {"panel-min-height", kBehaviorPage, "squeezing shorter"},
        {"panel-max-height", kBehaviorPage, "stretching taller"},
        {"panel-padding", kAppearancePage, "edge background"},
        {"panel-rounding", kAppearancePage, "corners"},
        {"panel-border", kAppearancePage, "line drawn"},
    };
    auto view = std::make_shared<ViewOfTest>();
    // Without this trait the panel-slot-controls row is not made, and that entry of the table
    // could not be found.
    view->traits.slot_controls = true;
    for (const auto& locale : i18n::LOCALES) {
        i18n::select_locale(std::string(locale.code));
        PanelSettingsController c(view, nullptr);
        for (const auto& r : rows) {
            c.selectPage(int(r.page));
            const auto* row = row_of(c, r.id);
            ASSERT_TRUE(row) << r.id;
            EXPECT_TRUE(row->row.description && !row->row.description->empty())
                << locale.code << ": " << r.id << " says nothing under its label";
        }
    }
    // Back to English, because the queries are English words and because the locale stays set for
    // the tests that follow.
    i18n::select_locale(std::string("en-CA"));
    PanelSettingsController c(view, nullptr);
    auto* search = qobject_cast<query::SearchBox*>(c.search_box());
    ASSERT_TRUE(search);
    for (const auto& r : rows) {
        // Goes in through the search box, as typing does. No page is selected first, since a
        // search covers all pages, and no redraw is asked for by hand.
        search->edited(QString::fromLatin1(r.query), 0);
        EXPECT_TRUE(row_of(c, r.id)) << "\"" << r.query << "\" finds no " << r.id;
    }
}

// The Behavior page's rows in the order a person reads them: the width
// limits before the height limits, each field writing its own limit.
TEST(PanelSettingsController, BehaviorRowsInTheirOrder) {
    i18n::select_locale(std::string("en-CA"));
    auto view = std::make_shared<ViewOfTest>();
    view->traits.slot_controls = true;
    PanelSettingsController c(view, nullptr);
    c.selectPage(kBehaviorPage);
    std::vector<std::string> ids;
    for (const auto& it : c.shown().items())
        if (!it.section) ids.push_back(it.row.id);
    EXPECT_EQ(ids,
              (std::vector<std::string>{"panel-locked", "panel-drag-anchor", "panel-slot-controls",
                                        "panel-min-width", "panel-max-width", "panel-min-height",
                                        "panel-max-height", "query-search-box"}));
    const struct {
        const char* id;
        std::optional<float> core::PanelChrome::*field;
    } fields[] = {{"panel-min-width", &core::PanelChrome::min_width},
                  {"panel-max-width", &core::PanelChrome::max_width},
                  {"panel-min-height", &core::PanelChrome::min_height},
                  {"panel-max-height", &core::PanelChrome::max_height}};
    float typed = 100;
    for (const auto& f : fields) {
        // Each field gets a different number, 110, 120, 130 and 140, so one that wrote a
        // neighbour's limit would be caught.
        typed += 10;
        c.setText(row_of(c, f.id)->key, QString::number(typed));
        EXPECT_EQ(view->chrome_.*f.field, typed) << f.id;
        EXPECT_EQ(row_of(c, f.id)->row.text, QString::number(typed).toStdString()) << f.id;
    }
}

// A swatch's hex field: a colour overrides the role, an emptied field gives
// it back to the palette, and a text that is no colour changes nothing.
TEST(PanelSettingsController, ASwatchsHexFieldOverridesClearsOrKeeps) {
    auto view = std::make_shared<ViewOfTest>();
    PanelSettingsController c(view, nullptr);
    const int accent = 0;
    // Gives an empty string when the theme has no accent of its own, which is how the table below
    // writes a cleared role.
    const auto accent_of = [&]() -> std::string {
        const auto& colors = view->chrome_.theme.colors;
        auto it = colors.find("accent");
        return it == colors.end() ? "" : it->second;
    };
    // The cases run in sequence on one panel, each starting from what the last one left: "#12345"
    // and "zz" are no colours and leave "#112233" standing, while an empty or blank text removes
    // the override. "#778899" gives the last case something to clear.
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"#112233", "#112233"},
        {"#12345", "#112233"},
        {"zz", "#112233"},
        {" #445566 ", "#445566"},
        {"", ""},
        {"#778899", "#778899"},
        {"   ", ""},
    };
    for (const auto& k : cases) {
        c.pickColor(accent, QString::fromLatin1(k.typed));
        EXPECT_EQ(accent_of(), k.stored) << "typed \"" << k.typed << "\"";
        const QVariantMap swatch = c.swatches()[accent].toMap();
        // Once the override is cleared the swatch shows the palette's colour, which this test does
        // not pin down.
        if (*k.stored) {
            EXPECT_EQ(swatch["color"].toString().toStdString(), k.stored);
        }
    }
}

// A theme switched while the Appearance page is open: the swatches of roles
// without a colour of their own, and of linked roles, show the new palette
// at once; a role given a colour keeps it.
TEST(PanelSettingsController, SwatchesFollowALiveThemeSwitch) {
    panel_kit::install_design_listener();
    const bool was_light = design::palette_is_light();
    auto view = std::make_shared<ViewOfTest>();
    view->chrome_.theme.colors["accent"] = "#112233";
    // A role may hold another role's name in place of a hex colour; border then shows whatever
    // text has in the current palette.
    view->chrome_.theme.colors["border"] = "text";
    PanelSettingsController c(view, nullptr);
    ASSERT_EQ(c.page(), int(kAppearancePage));
    const auto& tokens = design::color_tokens();
    // The swatches stand in the same order as color_tokens(), so the index of a token's name picks
    // its swatch.
    const auto shown = [&](std::string_view name) {
        for (std::size_t i = 0; i < tokens.size(); ++i)
            if (tokens[i].name == name)
                return c.swatches()[int(i)].toMap()["color"].toString().toStdString();
        return std::string("no such role");
    };
    const auto hex = [&](const design::Palette& p, std::string_view name) {
        for (const auto& t : tokens)
            if (t.name == name) return design::color_hex(t.get(p));
        return std::string("no such role");
    };
    // Switches to the other theme and then back, which covers both directions and leaves the
    // process with the theme it started with.
    for (const bool light : {!was_light, was_light}) {
        design::set_theme_light(light, design::Clock::now());
        const design::Palette now = design::theme_palette(light);
        ASSERT_EQ(design::palette_is_light(), light);
        EXPECT_EQ(shown("bg_root"), hex(now, "bg_root")) << (light ? "light" : "dark");
        EXPECT_EQ(shown("border"), hex(now, "text")) << "a linked role follows its link";
        EXPECT_EQ(shown("accent"), "#112233") << "a role's own colour stays";
    }
    // Gives the loop its meaning: if both themes had the same bg_root, a swatch that stayed as it
    // was would have passed.
    ASSERT_NE(hex(design::theme_palette(true), "bg_root"),
              hex(design::theme_palette(false), "bg_root"));
}

// Song theming switched while the Appearance page is open, with nothing
// playing (so no colour moves): the colours header's song-theme button is
// enabled exactly while song theming is on, without another rebuild.
TEST(PanelSettingsController, TheSongThemeButtonFollowsSongThemingWhileOpen) {
    panel_kit::install_design_listener();
    const bool was_on = design::art_theming();
    auto view = std::make_shared<ViewOfTest>();
    PanelSettingsController c(view, nullptr);
    ASSERT_EQ(c.page(), int(kAppearancePage));
    // The button sits in a section heading, so the rows are passed over; null means it is not
    // shown. The pointer is good only until the next rebuild, hence a fresh call for each check.
    const auto song_button = [&]() -> const SectionButton* {
        for (const auto& item : c.shown().items())
            if (item.section)
                for (const auto& b : item.head.buttons)
                    if (b.id == "colors-song") return &b;
        return nullptr;
    };
    ASSERT_TRUE(song_button());
    EXPECT_EQ(song_button()->enabled, was_on);
    // Starts with the opposite of the present state, so that the first step is a real change, and
    // goes both ways.
    for (const bool on : {!was_on, was_on, !was_on}) {
        design::set_art_theming(on, design::Clock::now());
        // Delivers what the switch has queued; the test asks for no redraw, so the button has to
        // change by this alone.
        QCoreApplication::processEvents();
        ASSERT_TRUE(song_button());
        EXPECT_EQ(song_button()->enabled, on) << (on ? "switched on" : "switched off");
    }
    // The three steps end on the opposite of was_on, so the original state is put back here.
    design::set_art_theming(was_on, design::Clock::now());
}

// The frame's sizes may be typed up to four times their strip's range:
// 40 typed on the 0..24 margin is stored as 40, and what lies beyond 96 is
// held at 96.
TEST(PanelSettingsController, FrameSizesAreTypedUpToFourTimesTheirStrip) {
    i18n::select_locale(std::string("en-CA"));
    auto view = std::make_shared<ViewOfTest>();
    PanelSettingsController c(view, nullptr);
    auto limit_of = [&](std::string_view id) {
        const auto& items = c.shown().items();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (!items[i].section && items[i].row.id == id)
                return c.shown()
                    .data(c.shown().index(int(i)), SettingsItems::EntryLimitRole)
                    .toDouble();
        ADD_FAILURE() << id;
        return 0.0;
    };
    // QML reaches a role by its name, so this spelling is part of what the page's delegates depend
    // on.
    EXPECT_EQ(c.shown().roleNames().value(SettingsItems::EntryLimitRole), "entryLimit");
    struct Case {
        const char* id;
        float typed, stored;
    };
    // The ceilings follow from the factor 4: 96 for margin and rounding means a strip up to 24,
    // and 24 for the border means one up to 6. So 25 typed for the border is held at 24, and -3
    // for the padding at 0.
    const Case cases[] = {
        {"panel-margin", 40, 40},   {"panel-margin", 500, 96},  {"panel-padding", 30, 30},
        {"panel-padding", -3, 0},   {"panel-border", 20, 20},   {"panel-border", 25, 24},
        {"panel-rounding", 40, 40}, {"panel-rounding", 97, 96},
    };
    for (const auto& k : cases) {
        ASSERT_TRUE(row_of(c, k.id)) << k.id;
        EXPECT_EQ(limit_of(k.id), 4.0) << k.id;
        const auto key = row_of(c, k.id)->key;
        const std::string id = k.id;
        // Rounding is a single number and goes through setValue; the other three are kept per
        // side, where index 4 sets all four at once.
        if (id == "panel-rounding") {
            c.setValue(key, k.typed);
            EXPECT_EQ(view->chrome_.theme.rounding, k.stored) << id << " " << k.typed;
            continue;
        }
        c.setSide(key, 4, k.typed);
        const auto& theme = view->chrome_.theme;
        const auto& got = id == "panel-margin"    ? theme.margin
                          : id == "panel-padding" ? theme.padding
                                                  : theme.border;
        ASSERT_TRUE(got) << id;
        EXPECT_EQ(got->top, k.stored) << id << " " << k.typed;
    }
}

// The page list and what each page id shows, by the kind's facts.
TEST(PanelSettingsController, PageListsAndClamping) {
    i18n::select_locale(std::string("en-CA"));
    SettingsTraits shader;
    shader.pages = {{"Source", "panel-page-source", "icons/blend.svg"},
                    {"Bindings", "panel-page-bindings", "icons/sliders-horizontal.svg"}};
    // The built-in pages have ids 0 to 2 and a kind's own pages start at 3. With the shader page
    // switched off, id 2 stays unused and is not given to Source.
    shader.shader_page = false;
    std::vector<std::string> labels;
    for (const auto& e : page_entries(shader))
        labels.push_back(e.label + "@" + std::to_string(e.id));
    EXPECT_EQ(labels,
              (std::vector<std::string>{"Appearance@0", "Behavior@1", "Source@3", "Bindings@4"}));
    // Id 2 names no page of this kind, so it falls back to the first one; 9 lies beyond the last
    // page and is held at 4.
    EXPECT_EQ(clamp_page(2, shader), 0u);
    EXPECT_EQ(clamp_page(9, shader), 4u);
    SettingsTraits plain;
    // A kind without pages of its own ends at the shader page, 2.
    EXPECT_EQ(clamp_page(3, plain), 2u);
    EXPECT_EQ(clamp_page(1, plain), 1u);
}

std::vector<std::string> button_ids(const SettingRow& row) {
    std::vector<std::string> out;
    for (const auto& b : row.buttons) out.push_back(b.id);
    return out;
}

// A panel without a shader shows Surface Shader off; its first click makes a
// shader that is drawn, the next switches that one off.
TEST(PanelSettingsController, SurfaceShaderIsOnOnlyForAShaderThatIsOn) {
    (void)core::testing::kTempHomeReady;
    i18n::select_locale(std::string("en-CA"));
    auto view = std::make_shared<ViewOfTest>();
    ASSERT_FALSE(view->chrome_.shader);
    PanelSettingsController c(view, nullptr);
    c.selectPage(int(kShaderPage));
    const auto* toggle = row_of(c, "panel-surface-shader");
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->row.value, 0.f) << "no shader, nothing is drawn";
    c.setValue(toggle->key, 1);
    ASSERT_TRUE(view->chrome_.shader);
    EXPECT_TRUE(view->chrome_.shader->enabled);
    EXPECT_EQ(row_of(c, "panel-surface-shader")->row.value, 1.f);
    c.setValue(row_of(c, "panel-surface-shader")->key, 0);
    ASSERT_TRUE(view->chrome_.shader);
    EXPECT_FALSE(view->chrome_.shader->enabled);
    EXPECT_EQ(row_of(c, "panel-surface-shader")->row.value, 0.f);
}

// The Shader page through the window: its sections, the notice's lines and
// answers, the source column's pick menu, actions and save form, and the
// route list writing the panel's routes.
TEST(PanelSettingsController, ShaderPageRowsRunTheirActions) {
    (void)core::testing::kTempHomeReady;
    i18n::select_locale(std::string("en-CA"));
    // The pool is process-wide and the checks below count its entries, so it is emptied here and
    // again at the end.
    core::set_shader_pool({});
    auto view = std::make_shared<ViewOfTest>();
    core::PanelShader shader = default_panel_shader();
    // The pending notice appears only while this text is unapproved, so no other test may approve
    // it. The final newline must not give a third line of code in the notice.
    shader.source = "// arrived in a layout: controller test\nfn fs_user(uv: vec2<f32>) {}\n";
    shader.enabled = false;
    view->chrome_.shader = shader;
    PanelSettingsController c(view, nullptr);
    c.selectPage(int(kShaderPage));
    std::vector<std::string> sections;
    for (const auto& it : c.shown().items())
        if (it.section) sections.push_back(it.head.title_id);
    EXPECT_EQ(sections, (std::vector<std::string>{"panel-awaiting-approval", "panel-section-shader",
                                                  "panel-section-signals", "panel-section-slots"}));

    const auto* notice = row_of(c, "panel-awaiting-approval");
    ASSERT_TRUE(notice);
    ASSERT_EQ(notice->row.notes.size(), 3u);
    EXPECT_EQ(notice->row.notes[1], i18n::tr("shader-pending-origin-inline"));
    // The hash shown is the same digest that an approval is recorded under.
    EXPECT_EQ(notice->row.notes[2], "Hash " + shader_source_digest(shader.source));
    EXPECT_EQ(notice->row.code, (std::vector<std::string>{"// arrived in a layout: controller test",
                                                          "fn fs_user(uv: vec2<f32>) {}"}));
    EXPECT_EQ(button_ids(notice->row),
              (std::vector<std::string>{"panel-approve", "panel-turn-off"}));

    const auto* source = row_of(c, "shader-source");
    ASSERT_TRUE(source);
    EXPECT_EQ(source->row.menu_label, i18n::tr("shader-pick-custom"));
    EXPECT_EQ(source->row.description, i18n::tr("shader-note-custom"));
    EXPECT_EQ(button_ids(source->row),
              (std::vector<std::string>{"shader-edit-here", "shader-edit-as-file"}));
    ASSERT_TRUE(source->row.form);
    EXPECT_EQ(source->row.form->text, "Spectrum") << "the save name starts as the panel's title";
    EXPECT_EQ(source->row.form->button.id, "shader-save-to-workspace");

    int redrawn = 0;
    QObject::connect(&c, &PanelSettingsController::rebuilt, [&] { ++redrawn; });
    // The shader was stored disabled, so approving also has to switch it on. The notice row is
    // gone after this call and its pointer must not be used again.
    c.press(notice->key, "panel-approve");
    EXPECT_FALSE(row_of(c, "panel-awaiting-approval")) << "approved, the notice goes";
    EXPECT_TRUE(view->chrome_.shader->enabled);
    // Once the panel has drawn with it, the window draws again by itself: a
    // build error of the new text shows without another change.
    const int at_press = redrawn;
    // at_press was read after press() returned, so the rebuilds it caused directly are already
    // counted; only a later one can end the wait.
    EXPECT_TRUE(test::wait_until([&] { return redrawn > at_press; }));

    // The typed name stays in the window; the save uses it trimmed.
    c.setText(row_of(c, "shader-source")->key, "  Glow ");
    // source pointed into the rows as they were before the edit, so it is fetched again; the same
    // is done after the actions below.
    source = row_of(c, "shader-source");
    EXPECT_EQ(source->row.form->text, "  Glow ");
    EXPECT_EQ(source->row.form->hint, i18n::tr("shader-save-adds", {{"name", "Glow"}}));
    // Saving moves the text: the pool gains an entry, the panel keeps only its name, and the
    // panel's own source becomes empty.
    c.press(source->key, "shader-save-to-workspace");
    ASSERT_EQ(core::shader_pool().size(), 1u);
    EXPECT_EQ(core::shader_pool()[0].name, "Glow");
    EXPECT_EQ(view->chrome_.shader->name, "Glow");
    EXPECT_EQ(view->chrome_.shader->source, "");
    source = row_of(c, "shader-source");
    EXPECT_EQ(source->row.menu_label, "Glow");
    EXPECT_FALSE(source->row.form) << "a pool shader has no save form";
    EXPECT_EQ(button_ids(source->row),
              (std::vector<std::string>{"shader-edit-here", "shader-edit-as-file",
                                        "shader-make-private-copy"}));
    // The way back: the pool's text is copied into the panel and the name removed, so later edits
    // stay with this panel.
    c.press(source->key, "shader-make-private-copy");
    EXPECT_FALSE(view->chrome_.shader->name);
    EXPECT_EQ(view->chrome_.shader->source, core::shader_pool()[0].source);

    // The pick menu is built when it opens; choosing None clears the text.
    auto* menu = qobject_cast<MenuModel*>(c.rowMenu(row_of(c, "shader-source")->key));
    ASSERT_TRUE(menu);
    ASSERT_GE(menu->rowOf(QStringLiteral("shader-pick-none")), 0);
    EXPECT_TRUE(menu->activate(menu->rowOf(QStringLiteral("shader-pick-none"))));
    EXPECT_EQ(view->chrome_.shader->source, "");
    EXPECT_TRUE(row_of(c, "shader-source")->row.muted);
    EXPECT_TRUE(row_of(c, "shader-source")->row.buttons.empty());
    EXPECT_FALSE(c.rowMenu(row_of(c, "panel-surface-shader")->key)) << "a toggle has no menu";

    // The route list edits the panel's routes as one shader change.
    auto* routes = qobject_cast<RouteEditor*>(c.route_editor());
    ASSERT_TRUE(routes);
    const int before = view->updates;
    routes->addRoute();
    EXPECT_EQ(view->chrome_.shader->routes.size(), 1u);
    EXPECT_EQ(view->updates, before + 1);
    EXPECT_EQ(routes->route_count(), 1);
    core::set_shader_pool({});
}

// The window's panel is the real one: the page shows the error the paint
// step left for it, and its shader actions clear that same entry.
TEST(PanelSettingsController, TheShaderPageShowsAndClearsThePanelsBuildError) {
    (void)core::testing::kTempHomeReady;
    i18n::select_locale(std::string("en-CA"));
    auto view = std::make_shared<ViewOfTest>();
    core::PanelShader shader = default_panel_shader();
    shader.source =
        "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4<f32>(uv, 0.0, 1.0); }\n"
        "// controller error test\n";
    shader.enabled = true;
    // Approved up front, so that the page is about the build error and not about a pending
    // approval.
    approve_shader_source(shader.source);
    view->chrome_.shader = shader;
    const std::string error = "pass 'main': wgsl:1:1: error: controller test";
    // Build errors are kept by panel id, outside the chrome; the test plays the paint step by
    // writing one there.
    set_panel_shader_error(view->panel_id(), error);
    PanelSettingsController c(view, nullptr);
    c.selectPage(int(kShaderPage));
    const auto* shown = row_of(c, "shader-panel-compile-error");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->row.description, error);

    // Edit as File writes the text out, binds it and clears the error.
    std::vector<std::filesystem::path> opened;
    // The desktop operations are process-wide. The replacement records the path in place of
    // opening an editor, and the saved ones are put back right after the press, before an ASSERT
    // can leave the test.
    const DesktopOps saved = desktop_ops();
    DesktopOps ops;
    ops.open_file = [&](const std::filesystem::path& f) { opened.push_back(f); };
    set_desktop_ops(ops);
    c.press(row_of(c, "shader-source")->key, "shader-edit-as-file");
    set_desktop_ops(saved);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(view->chrome_.shader->path, opened[0]);
    EXPECT_FALSE(panel_shader_error(view->panel_id()));
    EXPECT_FALSE(row_of(c, "shader-panel-compile-error"));

    // A later error, then a pick from the menu: gone again.
    set_panel_shader_error(view->panel_id(), error);
    auto* menu = qobject_cast<MenuModel*>(c.rowMenu(row_of(c, "shader-source")->key));
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->activate(menu->rowOf(QStringLiteral("shader-pick-none"))));
    EXPECT_FALSE(panel_shader_error(view->panel_id()));
    std::filesystem::remove(opened[0]);
}

// New text of the watched file reaches the panel's stored source while its
// Shader page is shown, without another render asked for, so a layout saved
// then keeps what the panel draws; on another page it waits for the Shader
// page to be shown.
TEST(PanelSettingsController, AWatchedFilesNewTextIsStoredWhileTheShaderPageIsShown) {
    (void)core::testing::kTempHomeReady;
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "zyv-watched-mirror-XXXXXX").string();
    // mkdtemp fills in the X's in place, so pattern holds the real directory name only after this
    // call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    const fs::path file = dir / "watch.wgsl";
    // The stream is a temporary that closes at the end of the statement, so the whole text is in
    // the file before the next frame reads it.
    const auto write = [&](const std::string& text) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    };
    const auto text = [](const char* colour) {
        return "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return " + std::string(colour) + "; }\n";
    };
    const std::string red = text("vec4<f32>(1.0, 0.0, 0.0, 1.0)");
    const std::string green = text("vec4<f32>(0.0, 1.0, 0.0, 1.0)");
    const std::string blue = text("vec4<f32>(0.0, 0.0, 1.0, 1.0)");
    write(red);
    // Only red is approved here. Green and blue come in through the watched file, and the frames
    // below take them all the same.
    approve_shader_source(red);
    auto view = std::make_shared<ViewOfTest>();
    core::PanelShader shader = default_panel_shader();
    shader.source = red;
    shader.path = file;
    shader.enabled = true;
    view->chrome_.shader = shader;
    // What the paint step is handed. It stays at red throughout, so a frame with another source
    // can only have taken it from the file.
    ShaderSurfaceSetting setting;
    setting.source = red;
    setting.path = file;
    panel_kit::ManualClock clock;
    // One frame of the panel told by its watcher that the file was saved.
    const auto paint = [&] {
        return begin_panel_shader_frame(
            WindowId(0x5eed0a11), view->panel_id(), setting, [] { return std::uint64_t(0); }, clock,
            true);
    };
    PanelSettingsController c(view, nullptr);
    c.selectPage(int(kShaderPage));
    EXPECT_EQ(paint().source, red);

    write(green);
    EXPECT_EQ(paint().source, green);
    // The wait is needed because the stored shader gets the new text later than the frame that
    // read it.
    EXPECT_TRUE(test::wait_until([&] { return view->chrome_.shader->source == green; }))
        << "the stored text stayed " << view->chrome_.shader->source;

    c.selectPage(int(kBehaviorPage));
    write(blue);
    EXPECT_EQ(paint().source, blue);
    // Delivers what is still queued, so that a source left at green means the text was held back
    // and was not merely late.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(view->chrome_.shader->source, green);
    c.selectPage(int(kShaderPage));
    EXPECT_EQ(view->chrome_.shader->source, blue);
    // The name is checked before the recursive delete, so a wrong path could not take another
    // directory with it.
    if (dir.filename().string().starts_with("zyv-watched-mirror-")) fs::remove_all(dir);
}

// The paint step records a new error while the window is open: the page
// shows it without another change, and loses it once it is cleared; the
// same error set again on the next frame draws nothing new.
TEST(PanelSettingsController, AnOpenShaderPageShowsANewBuildErrorAtOnce) {
    (void)core::testing::kTempHomeReady;
    i18n::select_locale(std::string("en-CA"));
    // The registry's change arrives queued, through the test's application.
    auto view = std::make_shared<ViewOfTest>();
    core::PanelShader shader = default_panel_shader();
    shader.source =
        "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4<f32>(uv, 1.0, 1.0); }\n"
        "// controller notice test\n";
    shader.enabled = true;
    approve_shader_source(shader.source);
    view->chrome_.shader = shader;
    PanelSettingsController c(view, nullptr);
    c.selectPage(int(kShaderPage));
    ASSERT_FALSE(row_of(c, "shader-panel-compile-error"));

    const std::string error = "pass 'main': wgsl:2:3: error: notice test";
    set_panel_shader_error(view->panel_id(), error);
    // redraw() is not called: the queued change alone must bring the row in.
    QCoreApplication::sendPostedEvents();
    const auto* shown = row_of(c, "shader-panel-compile-error");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->row.description, error);
    // The revision moves with a rebuild, so an unchanged number shows that setting the same error
    // caused none.
    const int revision = c.revision();
    set_panel_shader_error(view->panel_id(), error);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(c.revision(), revision);

    // Another panel's error leaves this page as it is.
    set_panel_shader_error(view->panel_id() + 1, "other");
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(c.revision(), revision);
    // Panel errors are process-wide, so the entry of the made-up neighbour is removed again.
    set_panel_shader_error(view->panel_id() + 1, std::nullopt);

    set_panel_shader_error(view->panel_id(), std::nullopt);
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(row_of(c, "shader-panel-compile-error"));
}

TEST(PanelSettings, TheSaveNameFollowsANewDefault) {
    PanelSettingsWindow w;
    // The window remembers the default it last saw: this first one fills the field, the same one
    // again keeps the typed text and returns it trimmed, and another one replaces it.
    EXPECT_EQ(sync_save_name(w, "Queue"), "Queue");
    w.save_name_text = "  Mine ";
    EXPECT_EQ(sync_save_name(w, "Queue"), "Mine") << "typed text stays while the default does";
    EXPECT_EQ(sync_save_name(w, "Mix"), "Mix") << "a new default replaces it";
    EXPECT_EQ(w.save_name_text, "Mix");
}

// A kind whose behaviour page holds a header editor, a column list and a
// number, each writing the view's own fields.
class RowsView : public ViewOfTest {
public:
    std::vector<SettingSection> behavior_sections(
        const panel_kit::SettingsSearch& search) override {
        SectionBuilder b(search, "query-search", "icons/search.svg");
        // add() gives null when the search leaves the row out, so the fields are filled only
        // behind this check.
        if (auto* row = b.add(SettingRow::Kind::HeadLines, "library-header-lines", {})) {
            row->editor = "test-head";
            // 0 and 1 are the numbers the chip editor uses for these pieces: a line holding artist
            // alone is {0} in its arrangement, and addFromPool(1) adds the album.
            row->catalogue = {{"head-piece-artist", "Artist", "", 0, false},
                              {"head-piece-album", "Album", "", 1, false}};
            row->row_limit = 3;
            row->lines = lines;
            row->set_lines = [this](std::vector<std::vector<core::HeadPiece>> next) {
                lines = std::move(next);
                Q_EMIT changed();
            };
        }
        if (auto* row = b.add(SettingRow::Kind::TrackColumns, "library-columns", {})) {
            for (const char* id : {"a", "b", "c"})
                row->checklist.push_back(
                    {id, id, std::find(shown.begin(), shown.end(), id) != shown.end()});
            row->set_column = [this](const std::string& id, bool on) {
                // Erased first in either case, so switching on a column that is already shown
                // moves it to the end and does not list it twice.
                std::erase(shown, id);
                if (on) shown.push_back(id);
                Q_EMIT changed();
            };
            row->move_entry = [this](const std::string& id, int step) {
                // Records just the direction, "c-" or "c+", since the controller passes on single
                // steps.
                moves.push_back(id + (step < 0 ? "-" : "+"));
            };
        }
        b.add(SettingRow::Kind::Number, "lyrics-line-spacing", {}, spacing, [this](float v) {
            spacing = v;
            Q_EMIT changed();
        });
        std::vector<SettingSection> out;
        b.into(out);
        return out;
    }
    std::vector<std::vector<core::HeadPiece>> lines{{core::HeadPiece::artist}};
    std::vector<std::string> shown{"a"};
    std::vector<std::string> moves;
    float spacing = 1.2f;
};

TEST(PanelSettingsController, HeaderColumnAndNumberRowsWriteThePanel) {
    i18n::select_locale(std::string("en-CA"));
    // The chip editor hands its edits on later, through the test's application.
    auto view = std::make_shared<RowsView>();
    PanelSettingsController c(view, nullptr);
    c.selectPage(int(kBehaviorPage));
    const auto* head = row_of(c, "library-header-lines");
    ASSERT_TRUE(head);
    // A copy, because the last check asks for the editor after the row, and with it this pointer,
    // is gone.
    const QString head_key = head->key;
    auto* editor = qobject_cast<ArrangeEditorModel*>(c.arrangeEditor(head_key));
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->arrangement(), (ArrangeRows{{0}}));
    EXPECT_FALSE(c.arrangeEditor(row_of(c, "library-columns")->key)) << "no chips there";

    // Adds the chip to the editor's model only; the panel's lines change when the posted event
    // below is delivered.
    editor->addFromPool(1);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(view->lines, (std::vector<std::vector<core::HeadPiece>>{
                               {core::HeadPiece::artist, core::HeadPiece::album}}));
    EXPECT_EQ(c.arrangeEditor(row_of(c, "library-header-lines")->key), editor)
        << "the editor outlives the rebuild its edit caused";
    EXPECT_EQ(editor->arrangement(), (ArrangeRows{{0, 1}}));

    // The panel changed elsewhere: the editor follows.
    view->lines = {{core::HeadPiece::album}, {core::HeadPiece::artist}};
    // lines was written directly and no changed() was sent, so this redraw has to carry it into
    // the open editor.
    c.redraw();
    EXPECT_EQ(editor->arrangement(), (ArrangeRows{{1}, {0}}));

    const QString columns = row_of(c, "library-columns")->key;
    c.setColumn(columns, QStringLiteral("c"), true);
    EXPECT_EQ(view->shown, (std::vector<std::string>{"a", "c"}));
    std::vector<bool> checked;
    for (const auto& e : row_of(c, "library-columns")->row.checklist) checked.push_back(e.checked);
    EXPECT_EQ(checked, (std::vector<bool>{true, false, true}));
    c.moveEntry(columns, QStringLiteral("c"), -1);
    // A step of 5 is refused outright and not cut down to 1, which would have added "c+".
    c.moveEntry(columns, QStringLiteral("c"), 5);
    EXPECT_EQ(view->moves, (std::vector<std::string>{"c-"})) << "one step at a time";

    const auto* number = row_of(c, "lyrics-line-spacing");
    ASSERT_TRUE(number);
    EXPECT_EQ(number->row.kind, SettingRow::Kind::Number);
    c.setValue(number->key, 1.5);
    EXPECT_FLOAT_EQ(view->spacing, 1.5f);
    EXPECT_FLOAT_EQ(row_of(c, "lyrics-line-spacing")->row.value, 1.5f);

    // A search that leaves the header row out drops its editor.
    c.set_search_text("spacing");
    c.redraw();
    EXPECT_FALSE(row_of(c, "library-header-lines"));
    EXPECT_FALSE(c.arrangeEditor(head_key));
}

// A slider row's scale and its drag reach the panel through the window.
class SliderView : public ViewOfTest {
public:
    std::vector<SettingSection> behavior_sections(
        const panel_kit::SettingsSearch& search) override {
        SectionBuilder b(search, "query-search", "icons/search.svg");
        if (auto* row = b.add(SettingRow::Kind::Slider, "signal-low-bound", {})) {
            slider(row, 20, 20000, 1000, [](float) {});
            // Only the low bound gets a logarithmic scale and a drag handler, so the high bound
            // shows what a slider row does without either.
            row->log = true;
            row->drag = [this](bool on) { drags.push_back(on); };
        }
        slider(b.add(SettingRow::Kind::Slider, "signal-high-bound", {}), 0, 10, 5, [](float) {});
        std::vector<SettingSection> out;
        b.into(out);
        return out;
    }
    std::vector<bool> drags;
};

TEST(PanelSettingsController, SliderRowsShowTheirScaleAndReportDrags) {
    i18n::select_locale(std::string("en-CA"));
    auto view = std::make_shared<SliderView>();
    PanelSettingsController c(view, nullptr);
    c.selectPage(int(kBehaviorPage));
    auto role_of = [&](std::string_view id) {
        const auto& items = c.shown().items();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (!items[i].section && items[i].row.id == id)
                return c.shown().data(c.shown().index(int(i)), SettingsItems::LogRole).toBool();
        ADD_FAILURE() << id;
        return false;
    };
    EXPECT_TRUE(role_of("signal-low-bound"));
    EXPECT_FALSE(role_of("signal-high-bound"));
    EXPECT_EQ(c.shown().roleNames().value(SettingsItems::LogRole), "logScale");
    c.setDragging(row_of(c, "signal-low-bound")->key, true);
    c.setDragging(row_of(c, "signal-low-bound")->key, false);
    c.setDragging(row_of(c, "signal-high-bound")->key, true);  // no drag handler: nothing
    // A key that names no row is ignored. Like the slider without a handler, it adds nothing to
    // the two recorded drags.
    c.setDragging(QStringLiteral("no-such-row"), true);
    EXPECT_EQ(view->drags, (std::vector<bool>{true, false}));
}

// Choice rows as the window's pickers read them: a labelled choice by its
// text, a choice without a text by the icon its id names.
class ChoiceView : public ViewOfTest {
public:
    std::vector<SettingSection> behavior_sections(
        const panel_kit::SettingsSearch& search) override {
        SectionBuilder b(search, "query-search", "icons/search.svg");
        // choice() takes ids whose labels come from the catalogue; choice_of() takes finished
        // entries, here an id that names the icon, an empty label and the value.
        choice(b.add(SettingRow::Kind::Choice, "valign-row", {}),
               {{"valign-top", 0}, {"valign-bottom", 1}}, 1, [](int) {});
        choice_of(b.add(SettingRow::Kind::Choice, "align-row", {}),
                  {{"icons/align-left.svg", "", 0}, {"icons/align-right.svg", "", 1}}, 0,
                  [](int) {});
        std::vector<SettingSection> out;
        b.into(out);
        return out;
    }
};

TEST(PanelSettingsController, IconChoicesCarryTheirIcons) {
    i18n::select_locale(std::string("en-CA"));
    auto view = std::make_shared<ChoiceView>();
    PanelSettingsController c(view, nullptr);
    c.selectPage(int(kBehaviorPage));
    auto choices_of = [&](std::string_view id) {
        const auto& items = c.shown().items();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (!items[i].section && items[i].row.id == id)
                return c.shown().data(c.shown().index(int(i)), SettingsItems::ChoicesRole).toList();
        ADD_FAILURE() << id;
        return QVariantList{};
    };
    const auto labelled = choices_of("valign-row");
    ASSERT_EQ(labelled.size(), 2);
    EXPECT_EQ(labelled[0].toMap().value("label").toString().toStdString(), i18n::tr("valign-top"));
    EXPECT_FALSE(labelled[0].toMap().contains("icon")) << "a label is drawn as text";
    const auto icons = choices_of("align-row");
    ASSERT_EQ(icons.size(), 2);
    EXPECT_EQ(icons[0].toMap().value("icon").toString(), "icons/align-left.svg");
    EXPECT_EQ(icons[1].toMap().value("icon").toString(), "icons/align-right.svg");
    EXPECT_EQ(icons[1].toMap().value("value").toInt(), 1);
}

}  // namespace
}  // namespace zyv::panel_api
