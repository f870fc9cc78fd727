// What shader choosers share: the text a setting runs, its classification
// and label, whether it is active, and the pick menu's entries, marks,
// headers and clicks (also as the popup's model sees them); the source
// section's note, actions and save form, the pending-approval notice, and
// the Shader page's sections as the settings search keeps them.
#include "core/settings/settings.h"
#include "core/store/live_settings.h"

#include <gtest/gtest.h>

#include <QObject>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/temp_home.h"
#include "i18n/messages.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/panel_settings/shader_sections.h"
#include "panel_api/shaders/builtin_presets.h"
#include "panel_api/shaders/panel_shader.h"
#include "panel_api/shaders/pending_notice.h"
#include "panel_api/shaders/shader_pick.h"
#include "panel_api/shaders/shader_program.h"
#include "panel_api/shaders/shader_source_section.h"

namespace {

using namespace zyv::panel_api;
using zyv::core::NamedShader;
using C = ShaderChoice;

// Without the @overlay line a text counts as a scene; the two constants differ in that line alone.
const std::string kScene = "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4<f32>(1.0); }\n";
const std::string kOverlay = "// @overlay\n" + kScene;

// Fills the live pool with a shader that has text and one that has only spaces, so tests can tell
// a blank entry from a missing one. Names such as "gone" and "missing" are in neither.
class ShaderPick : public ::testing::Test {
protected:
    void SetUp() override {
        zyv::core::set_shader_pool({NamedShader{"glow", "pooled text", std::nullopt, {}},
                                    NamedShader{"blank", "  ", std::nullopt, {}}});
    }
    void TearDown() override { zyv::core::set_shader_pool({}); }
};

// A name decides alone. If the pool has it, the pool's text is returned, even when blank; if not,
// there is no text, and the setting's own source is no fallback.
TEST_F(ShaderPick, TheTextASettingRuns) {
    struct Case {
        std::optional<std::string> name;
        std::string source;
        std::optional<std::string> expected;
    };
    // The own text comes back untrimmed, as "  own \n" shows, yet one made only of white space
    // counts as no text. The blank pool entry is not filtered that way.
    const Case cases[] = {
        {"glow", "own", "pooled text"},
        {"missing", "own text", std::nullopt},  // the own text is not consulted
        {"blank", "own", "  "},
        {std::nullopt, "  own \n", "  own \n"},
        {std::nullopt, " \n\t", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(resolve_panel_shader(c.name, c.source), c.expected);
    }
}

TEST_F(ShaderPick, ClassificationAndLabel) {
    // The examples are addressed by their index in the table; the labels below pin 0 to Plasma and
    // 9 to Tube, so reordering the table breaks these cases.
    const std::string plasma(EXAMPLE_SHADERS[0].source);
    const std::string tube(EXAMPLE_SHADERS[9].source);
    // The three parts of a setting, then the choice they should give and the label shown for it.
    struct Case {
        std::optional<std::string> name;
        std::optional<std::filesystem::path> path;
        std::optional<std::string> source;
        ShaderChoice choice;
        std::string label;
    };
    // The order of precedence is name, then blank text, then path, then example, then custom. So
    // "glow" wins over a path, a blank text with a path is None, and Plasma's exact text with a
    // path is a File. The flag in Pool is true when the pool lacks the name. A file is labelled by
    // its last part, or by the whole path when that part is empty or a dot name.
    const Case cases[] = {
        {"glow", "/x/a.wgsl", "text", {C::Pool{"glow", false}}, "glow"},
        {"gone",
         std::nullopt,
         std::nullopt,
         {C::Pool{"gone", true}},
         zyv::i18n::tr("shader-pick-missing", {{"name", "gone"}})},
        {std::nullopt, "/x/a.wgsl", "  \n", {C::None{}}, zyv::i18n::tr("shader-pick-none")},
        {std::nullopt, std::nullopt, std::nullopt, {C::None{}}, zyv::i18n::tr("shader-pick-none")},
        {std::nullopt, "/x/glow.wgsl", plasma, {C::File{"/x/glow.wgsl"}}, "glow.wgsl"},
        {std::nullopt, "/", "text", {C::File{"/"}}, "/"},
        {std::nullopt, "/x/..", "text", {C::File{"/x/.."}}, "/x/.."},
        {std::nullopt, std::nullopt, "\n  " + tube + "\n\n", {C::Example{9}}, "Tube"},
        {std::nullopt, std::nullopt, plasma, {C::Example{0}}, "Plasma"},
        {std::nullopt,
         std::nullopt,
         plasma + "// mine",
         {C::Custom{}},
         zyv::i18n::tr("shader-pick-custom")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // No pool is passed, so whether a name is missing depends on the live pool that SetUp
        // filled.
        const ShaderChoice got = shader_choice(c.name, c.path, c.source);
        EXPECT_EQ(got, c.choice);
        EXPECT_EQ(shader_choice_label(got), c.label);
    }
    // The table ends at index 9, so 12 is out of range: the label falls back to the custom one
    // instead of reading past the end.
    EXPECT_EQ(shader_choice_label({C::Example{12}}), zyv::i18n::tr("shader-pick-custom"));
    EXPECT_EQ(example_note(0), zyv::i18n::tr("shader-blurb-plasma"));
}

TEST_F(ShaderPick, ActiveWhenEnabledWithANameOrAText) {
    struct Case {
        bool enabled;
        std::optional<std::string> name;
        std::string source;
        bool active;
    };
    // A name is enough even when the pool lacks it and there is no text to run; without a name the
    // text must hold more than white space. Switched off, neither counts.
    const Case cases[] = {
        {true, std::nullopt, kScene, true},
        {true, "gone", "", true},
        {true, std::nullopt, " \n", false},
        {false, "glow", kScene, false},
    };
    for (const auto& c : cases) {
        zyv::core::PanelShader s;
        s.enabled = c.enabled;
        s.name = c.name;
        s.source = c.source;
        EXPECT_EQ(shader_is_active(s), c.active) << c.source;
    }
}

std::vector<std::string> ids(const Menu& menu) {
    return menu.ids();
}

// An entry without a checked function cannot carry a mark, so the function is tested before it is
// called. Ids are listed once per marked entry, so duplicates stay visible.
std::vector<std::string> ticked(const Menu& menu) {
    std::vector<std::string> out;
    for (const auto& e : menu.entries())
        if (e.checked && e.checked()) out.push_back(e.id);
    return out;
}

TEST_F(ShaderPick, TheMenuListsExamplesAndPoolShadersByKind) {
    ShaderPickMenu input;
    // One scene, one overlay and one empty text. The empty one has no @overlay line and so is
    // listed with the scenes.
    input.pool = {NamedShader{"mine", kScene, std::nullopt, {}},
                  NamedShader{"veil", kOverlay, std::nullopt, {}},
                  NamedShader{"empty", "", std::nullopt, {}}};
    // The None and From File entries appear only when their handlers are set, which the second
    // half uses to drop None.
    input.on_none = [] {};
    input.on_file = [] {};
    const Menu mixed = shader_pick_menu(input);
    // Scenes come before overlays, and in each kind the examples come before the workspace's own.
    // The number in an example's id is its index in the table, not its place in the group, hence
    // 0, 1, 4, 8.
    EXPECT_EQ(ids(mixed), (std::vector<std::string>{"shader-pick-none",
                                                    "shader-from-file",
                                                    "-",
                                                    "shader-group-scenes",
                                                    "shader-example-0",
                                                    "shader-example-1",
                                                    "shader-example-4",
                                                    "shader-example-8",
                                                    "shader-group-workspace-scenes",
                                                    "shader-pool-mine",
                                                    "shader-pool-empty",
                                                    "shader-group-overlays",
                                                    "shader-example-2",
                                                    "shader-example-3",
                                                    "shader-example-5",
                                                    "shader-example-6",
                                                    "shader-example-7",
                                                    "shader-example-9",
                                                    "shader-group-workspace-overlays",
                                                    "shader-pool-veil"}));
    EXPECT_EQ(mixed.find("shader-example-8")->label, "Bloom");
    EXPECT_EQ(mixed.find("shader-group-scenes")->label, zyv::i18n::tr("shader-group-scenes"));
    EXPECT_EQ(mixed.find("shader-from-file")->icon, "icons/folder.svg");

    input.overlays_only = true;
    input.on_none = nullptr;
    // Removes "empty" from the end and then "veil" at index 1, leaving "mine", a scene that an
    // overlay menu must not offer.
    input.pool.pop_back();
    input.pool.erase(input.pool.begin() + 1);  // no pool overlay left
    const Menu overlays = shader_pick_menu(input);
    // With no pool overlay there is no workspace header either, and the examples stand under a
    // general header, since there are no scenes to tell them apart from.
    EXPECT_EQ(ids(overlays), (std::vector<std::string>{
                                 "shader-from-file", "-", "shader-group-examples",
                                 "shader-example-2", "shader-example-3", "shader-example-5",
                                 "shader-example-6", "shader-example-7", "shader-example-9"}));
}

TEST_F(ShaderPick, TheMarkFollowsTheCurrentChoice) {
    ShaderPickMenu input;
    // Two entries with the same name: a choice holds only the name, so the menu cannot tell them
    // apart and marks both.
    input.pool = {NamedShader{"twin", kScene, std::nullopt, {}},
                  NamedShader{"twin", kScene, std::nullopt, {}}};
    // Without a handler the None entry would be missing, and the first case would have nothing to
    // mark.
    input.on_none = [] {};
    struct Case {
        ShaderChoice current;
        std::vector<std::string> ticked;
    };
    // A pool mark compares the name alone: the missing flag is ignored, but case is not, so "Twin"
    // marks nothing. A file or a custom text has no entry of its own in the menu, so no mark
    // appears.
    const Case cases[] = {
        {{C::None{}}, {"shader-pick-none"}},
        {{C::Example{6}}, {"shader-example-6"}},
        {{C::Pool{"twin", true}}, {"shader-pool-twin", "shader-pool-twin"}},
        {{C::Pool{"Twin", false}}, {}},
        {{C::File{"/x/twin.wgsl"}}, {}},
        {{C::Custom{}}, {}},
    };
    for (const auto& c : cases) {
        input.current = c.current;
        EXPECT_EQ(ticked(shader_pick_menu(input)), c.ticked);
    }
}

TEST_F(ShaderPick, ClicksReportThePickWhileTheTargetLives) {
    // The picks act on this object. It is held by pointer so that the test can destroy it while
    // the menu still exists.
    auto target = std::make_unique<QObject>();
    std::vector<std::string> picks;
    ShaderPickMenu input;
    input.pool = {NamedShader{"veil", kOverlay, std::nullopt, {}}};
    input.target = target.get();
    input.on_none = [&] { picks.push_back("none"); };
    input.on_file = [&] { picks.push_back("file"); };
    input.on_example = [&](std::size_t i) { picks.push_back("example " + std::to_string(i)); };
    input.on_pool = [&](const std::string& name) { picks.push_back("pool " + name); };
    // The menu is built once and used both before and after the target dies, as a popup left open
    // would be.
    const Menu menu = shader_pick_menu(input);
    for (const char* id :
         {"shader-pick-none", "shader-from-file", "shader-example-3", "shader-pool-veil"})
        EXPECT_TRUE(activate(*menu.find(id))) << id;
    // A header does nothing when clicked and reports so by returning false.
    EXPECT_FALSE(activate(*menu.find("shader-group-overlays")));
    EXPECT_EQ(picks, (std::vector<std::string>{"none", "file", "example 3", "pool veil"}));

    // From here on the clicks must reach no handler: the count stays at the four picks made while
    // the target lived.
    target.reset();
    activate(*menu.find("shader-example-3"));
    activate(*menu.find("shader-pool-veil"));
    EXPECT_EQ(picks.size(), 4u);
}

TEST_F(ShaderPick, HeadersAreNeverHighlighted) {
    ShaderPickMenu input;
    input.on_file = [] {};
    MenuModel model(shader_pick_menu(input));
    // An absent id gives a negative row, so this check comes before the row is used as an index.
    const int header = model.rowOf("shader-group-scenes");
    ASSERT_GE(header, 0);
    EXPECT_EQ(model.data(model.index(header), MenuModel::KindRole).toString(), "header");
    // Highlighting a header by row clears the highlight; it does not move on to the next entry.
    model.set_highlighted(header);
    EXPECT_EQ(model.highlighted(), -1);
    // Down from From File passes the separator and the header.
    model.set_highlighted(model.rowOf("shader-from-file"));
    model.key("down", false);
    EXPECT_EQ(model.highlighted(), model.rowOf("shader-example-0"));
}

TEST_F(ShaderPick, TheSourceSectionFitsItsActionsAndSaveFormToTheOrigin) {
    using A = ShaderSourceAction;
    // The actions as they look when usable: id, icon and enabled. The cases reuse them, so a wrong
    // icon or state fails as well as a wrong id.
    const A edit{"shader-edit-here", "icons/pencil.svg", true};
    const A reload{"shader-reload", "icons/refresh-cw.svg", true};
    const A as_file{"shader-edit-as-file", "icons/external-link.svg", true};
    const A copy{"shader-make-private-copy", "icons/copy.svg", true};
    // Takes the action by value, so the shared constant stays enabled for the other cases.
    auto off = [](A a) {
        a.enabled = false;
        return a;
    };
    const std::string plasma(EXAMPLE_SHADERS[0].source);
    // The setting's three parts, then the note, the actions in order and whether a save form is
    // offered.
    struct Case {
        const char* what;
        std::optional<std::string> name;
        std::optional<std::filesystem::path> path;
        std::optional<std::string> source;
        std::string note;
        std::vector<A> actions;
        bool save;
    };
    // A pool shader has no save form, being in the pool already, and its path is not looked at. A
    // missing one shows the same three actions greyed out. A file offers reload in place of
    // edit-as-file, since it already is one. Blank text has neither actions nor a form, even with
    // a path.
    const Case cases[] = {
        {"pool",
         "glow",
         "/x/a.wgsl",
         "pooled text",
         zyv::i18n::tr("shader-note-shared"),
         {edit, as_file, copy},
         false},
        {"missing pool",
         "gone",
         std::nullopt,
         std::nullopt,
         zyv::i18n::tr("shader-note-missing", {{"name", "gone"}}),
         {off(edit), off(as_file), off(copy)},
         false},
        {"blank with a path",
         std::nullopt,
         "/x/a.wgsl",
         " \n",
         zyv::i18n::tr("shader-note-empty"),
         {},
         false},
        {"file",
         std::nullopt,
         "/x/a.wgsl",
         "text",
         zyv::i18n::tr("shader-note-file", {{"path", "/x/a.wgsl"}}),
         {edit, reload},
         true},
        {"example",
         std::nullopt,
         std::nullopt,
         plasma,
         zyv::i18n::tr("shader-blurb-plasma"),
         {edit, as_file},
         true},
        {"custom",
         std::nullopt,
         std::nullopt,
         "mine",
         zyv::i18n::tr("shader-note-custom"),
         {edit, as_file},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first field is a prefix: "panel-shader" gives the picker id "panel-shader-source",
        // so one section can serve several pages without sharing ids.
        const auto section = shader_source_section(
            {"panel-shader", c.name, c.path, c.source, "Queue", ""}, zyv::core::shader_pool());
        EXPECT_EQ(section.picker_id, "panel-shader-source");
        EXPECT_EQ(section.picker_label, shader_choice_label(section.choice));
        // The picker is muted exactly when there are no actions at all. Greyed actions still
        // count, so a missing pool shader is not muted.
        EXPECT_EQ(section.picker_muted, section.actions.empty());
        EXPECT_EQ(section.note, c.note);
        EXPECT_EQ(section.actions, c.actions);
        EXPECT_EQ(section.save.has_value(), c.save);
    }
}

TEST_F(ShaderPick, TheSaveFormNamesTheTypedOrDefaultNameAndSaysWhenItReplaces) {
    struct Case {
        std::string typed;
        std::string name;
        bool taken;
    };
    // The typed name is trimmed, and a blank one gives way to the default "Queue". So "  glow " is
    // the pool's "glow" and would replace it, while "Glow" differs in case and would be added.
    const Case cases[] = {{"", "Queue", false},
                          {"   ", "Queue", false},
                          {"  glow ", "glow", true},
                          {"Glow", "Glow", false}};
    for (const auto& c : cases) {
        // The text is the setting's own, which is a kind that offers a save form; without one
        // there would be nothing to check here.
        const auto section = shader_source_section(
            {"screen-shader", std::nullopt, std::nullopt, "mine", "Queue", c.typed},
            zyv::core::shader_pool());
        ASSERT_TRUE(section.save) << c.typed;
        EXPECT_EQ(section.save->name, c.name);
        EXPECT_EQ(section.save->taken, c.taken);
        // The button's id changes with the outcome, so replacing an entry is a different action
        // from adding one and not just another label.
        EXPECT_EQ(section.save->button_id,
                  c.taken ? "shader-save-replace" : "shader-save-to-workspace");
        EXPECT_EQ(section.save->hint,
                  zyv::i18n::tr(c.taken ? "shader-save-replaces" : "shader-save-adds",
                                {{"name", c.name}}));
    }
}

TEST(PendingShaderNotice, ShowsAtMost400LinesAndTheTrimmedSourcesDigest) {
    // Builds numbered lines, each closed by the given ending, so the last line is terminated too.
    auto text = [](std::size_t lines, const std::string& end) {
        std::string s;
        for (std::size_t i = 0; i < lines; ++i) s += "l" + std::to_string(i) + end;
        return s;
    };
    struct Case {
        std::string source;
        std::size_t shown;
        std::size_t hidden;
    };
    // A closing newline ends the last line and does not start another: "a\nb" has two lines, and
    // "a\n\n" has two, the second of them empty. Past 400 the rest is only counted, so 401 lines
    // give 400 shown and 1 hidden.
    const Case cases[] = {
        {text(400, "\n"), 400, 0}, {text(401, "\n"), 400, 1},
        {text(3, "\r\n"), 3, 0},   {"a\nb", 2, 0},
        {"a\n\n", 2, 0},           {"", 0, 0},
    };
    for (const auto& c : cases) {
        const auto notice = pending_shader_notice(c.source, std::nullopt);
        EXPECT_EQ(notice.lines.size(), c.shown);
        EXPECT_EQ(notice.hidden, c.hidden);
        // The text about further lines is present only when some are hidden.
        EXPECT_EQ(notice.more.empty(), c.hidden == 0);
    }
    const auto crlf = pending_shader_notice("x\r\ny\r\n", std::nullopt);
    // The carriage return belongs to the line ending and must not show at the end of a line.
    EXPECT_EQ(crlf.lines, (std::vector<std::string>{"x", "y"}));
    const auto one_more = pending_shader_notice(text(401, "\n"), std::nullopt);
    EXPECT_EQ(one_more.more, zyv::i18n::tr("shader-pending-more-lines", {{"count", 1.0}}));
    // Sources that differ only around the text share one hash and one approval.
    const auto padded = pending_shader_notice("  \nfn x() {}\n\n", "/x/a.wgsl");
    EXPECT_EQ(padded.hash, "Hash " + shader_source_digest("fn x() {}"));
    EXPECT_EQ(padded.hash, pending_shader_notice("fn x() {}", std::nullopt).hash);
    // Five characters for "Hash " and its space, then the 64 of the digest in full, not shortened.
    EXPECT_EQ(padded.hash.size(), 5u + 64u);
    // The origin line names the file when there is a path and otherwise calls the text inline.
    EXPECT_EQ(padded.origin, zyv::i18n::tr("shader-pending-origin-file", {{"path", "/x/a.wgsl"}}));
    EXPECT_EQ(pending_shader_notice("x", std::nullopt).origin,
              zyv::i18n::tr("shader-pending-origin-inline"));
}

// The ids of each section's rows, "title: row row".
std::vector<std::string> shape(const std::vector<SettingSection>& sections) {
    std::vector<std::string> out;
    for (const auto& s : sections) {
        std::string line = s.title_id + ":";
        for (const auto& r : s.rows) line += " " + r.id;
        out.push_back(line);
    }
    return out;
}

TEST_F(ShaderPick, TheShaderPageKeepsTheRowsTheSearchFinds) {
    zyv::core::PanelChrome scene;
    scene.shader = zyv::core::PanelShader{};
    scene.shader->enabled = true;
    // Differs from kScene in its colour value, so an approval given to another test's text does
    // not cover it.
    scene.shader->source = "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4<f32>(0.5); }";
    // Errors are kept per panel id outside the chrome, so the same 991 must be passed to
    // shader_page_facts for the error to be found.
    set_panel_shader_error(991, std::string("line 1: nope"));
    ShaderPageFacts facts = shader_page_facts(scene, 991, "Queue", "");
    // The approval section depends on this fact, so the cases below would mean nothing without it.
    ASSERT_TRUE(facts.pending) << "a text of its own that was never approved";
    EXPECT_TRUE(facts.is_scene);
    ASSERT_TRUE(facts.error);
    // The full section in display order, used both for the empty search and for a search on the
    // section's title.
    const std::string shader_rows =
        "panel-section-shader: panel-surface-shader shader-source panel-shader-is-scene "
        "shader-panel-compile-error panel-run-when-idle";
    struct Case {
        const char* query;
        std::vector<std::string> shape;
    };
    // An empty search keeps everything; otherwise a section stays only with the rows that match. A
    // row can be found by words that its id lacks: "reload" finds shader-source, and "knob" finds
    // the slots.
    const Case cases[] = {
        {"",
         {"panel-awaiting-approval: panel-awaiting-approval", shader_rows,
          "panel-section-signals: panel-section-signals",
          "panel-section-slots: panel-section-slots"}},
        {"idle", {"panel-section-shader: panel-run-when-idle"}},
        {"reload", {"panel-section-shader: shader-source"}},
        {"approve", {"panel-awaiting-approval: panel-awaiting-approval"}},
        {"knob", {"panel-section-slots: panel-section-slots"}},
        {"modulation", {"panel-section-signals: panel-section-signals"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(
            shape(shader_page_sections(zyv::panel_kit::settings_search(c.query), facts, {}, {})),
            c.shape);
    }
    // The scene note and the error line are found by their own words only,
    // not by what they say ("fills" is in the note, "didn" in the error's
    // label, "nope" in the error).
    const struct {
        // The search word, and whether the scene note and the error row should survive it.
        const char* query;
        bool note, error;
    } notes[] = {
        {"fills", false, false}, {"didn", false, false}, {"nope", false, false},
        {"covers", true, false}, {"scene", true, false}, {"compile", false, true},
        {"error", false, true},
    };
    for (const auto& c : notes) {
        SCOPED_TRACE(c.query);
        const auto section =
            surface_shader_section(zyv::panel_kit::settings_search(c.query), facts, {}, {});
        // A search that finds nothing gives no section at all, so that is tested before its rows
        // are read.
        const auto has = [&](std::string_view id) {
            return section && std::any_of(section->rows.begin(), section->rows.end(),
                                          [&](const SettingRow& r) { return r.id == id; });
        };
        EXPECT_EQ(has("panel-shader-is-scene"), c.note);
        EXPECT_EQ(has("shader-panel-compile-error"), c.error);
    }

    // The title's own word keeps every row of the section.
    const auto titled =
        surface_shader_section(zyv::panel_kit::settings_search("shader"), facts, {}, {});
    // The rows are read by index next, which needs the section and its full set of rows.
    ASSERT_TRUE(titled);
    EXPECT_EQ(shape({*titled}), std::vector<std::string>{shader_rows});
    // Index 2 is the scene note and index 3 the compile error, following the order in shader_rows.
    EXPECT_EQ(titled->rows[2].label, zyv::i18n::tr("panel-shader-is-scene"));
    EXPECT_FALSE(titled->rows[2].description) << "the scene note shows its text alone";
    EXPECT_EQ(titled->rows[3].description, "line 1: nope");

    // An approved overlay without an error: the toggle, the column and idle.
    zyv::core::PanelChrome overlay = scene;
    // The @overlay line makes this no scene, so the scene note goes away along with the error row.
    overlay.shader->source = kOverlay;
    approve_shader_source(kOverlay);
    // Passing no text removes the error stored for this panel; otherwise it would show up again in
    // the facts read next.
    set_panel_shader_error(991, std::nullopt);
    facts = shader_page_facts(overlay, 991, "Queue", "");
    EXPECT_FALSE(facts.pending);
    const auto plain = surface_shader_section(zyv::panel_kit::settings_search(""), facts, {}, {});
    ASSERT_TRUE(plain);
    EXPECT_EQ(shape({*plain}),
              std::vector<std::string>{
                  "panel-section-shader: panel-surface-shader shader-source panel-run-when-idle"});
}

TEST_F(ShaderPick, TheTogglesReportWhatTheyShowed) {
    // No shader setting at all shows switched off, though the page's default
    // is on: the switch is on only for a real shader, so its first click asks
    // for one that is drawn.
    zyv::core::PanelChrome none;
    // Has a shader setting that is switched off, unlike the one above, which has none; both must
    // show the same.
    zyv::core::PanelChrome off;
    off.shader = zyv::core::PanelShader{};
    off.shader->enabled = false;
    // Leaves enabled at its default, which the last case expects to be on.
    zyv::core::PanelChrome on;
    on.shader = zyv::core::PanelShader{};
    const struct {
        // The chrome to show, and the call its shader toggle should make when clicked.
        const char* what;
        const zyv::core::PanelChrome& chrome;
        const char* shown;
    } cases[] = {{"no setting", none, "shader off"},
                 {"switched off", off, "shader off"},
                 {"switched on", on, "shader on"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> calls;
        const auto facts = shader_page_facts(c.chrome, 992, "Queue", "");
        // An empty source needs no approval, even when the setting is switched on.
        EXPECT_FALSE(facts.pending) << "nothing to approve";
        EXPECT_FALSE(facts.is_scene) << "no source, no scene";
        const auto section = surface_shader_section(
            zyv::panel_kit::settings_search(""), facts,
            [&](bool shown) { calls.push_back(std::string("shader ") + (shown ? "on" : "off")); },
            [&](bool shown) { calls.push_back(std::string("idle ") + (shown ? "on" : "off")); });
        ASSERT_TRUE(section);
        // Every toggle is sent 1, yet the expected calls carry the state that was on display: a
        // row passes on what it showed, not the value it is given. The handler can then work out
        // the opposite itself.
        for (const auto& row : section->rows)
            if (row.kind == SettingRow::Kind::Toggle) row.set(1.f);
        // The idle toggle follows the shader toggle and shows off in all three cases.
        EXPECT_EQ(calls, (std::vector<std::string>{c.shown, "idle off"}));
        // Row 1 is the source row; with no text its description is the note for an empty shader.
        EXPECT_EQ(section->rows[1].description, zyv::i18n::tr("shader-note-empty"));
    }
}

}  // namespace
