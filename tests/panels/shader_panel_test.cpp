// The shader panel: its record (defaults, writing order, round trip, a bad
// value), the note it lays over its surface in each case, its operations
// (Enable, turn off, a text of its own, run when idle), the chrome shader
// setting it presents to the settings window, its Source and Bindings pages
// with their searches, the hand-set slot values, its menu and duplicate,
// and its view offscreen by element name: the software renderer has no
// shader pipeline, so a running shader ends on the fixed refusal note.
#include "core/settings/settings.h"
#include "core/store/live_settings.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "core/json/text_tree.h"
#include "core/temp_home.h"
#include "dock/kinds/panel_kinds.h"
#include "i18n/locales.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/openers/shader_edit_target.h"
#include "panel_api/panel_settings/panel_settings.h"
#include "panel_api/panel_settings/panel_settings_controller.h"
#include "panel_api/panel_settings/settings_pages.h"
#include "panel_api/shaders/builtin_presets.h"
#include "panel_api/shaders/panel_shader.h"
#include "panel_api/shaders/shader_program.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/rows/settings_search.h"
#include "panels/panels.h"
#include "panels/shader/shader_config.h"
#include "panels/shader/shader_panel.h"

namespace zyv::panels::shader {
namespace {

using Kind = ShaderNote::Kind;

// The first entry of the built-in presets, copied into a string so it can be compared with a
// config's source. Many expectations here rest on index 0 being the default text, one that runs
// without being approved first; moving Plasma within the table would break them.
const std::string kPlasma(panel_api::BUILTIN_SHADERS[0].source);

// Shared ground for the record, note, operation and page tests. The view fixture further down
// derives from it, so it starts from the same home, language and empty pool.
class ShaderPanelTest : public ::testing::Test {
protected:
    // Runs before each test. The pool is process-wide state, so it is emptied here; otherwise a
    // "glow" put there by one test would still be found by the next, and the cases that expect a
    // missing name would fail.
    void SetUp() override {
        (void)core::testing::temp_home();
        // Titles and descriptions are compared as literal English text further down, so the
        // language is fixed instead of being taken from the machine.
        i18n::select_locale(std::string("en-CA"));
        core::set_shader_pool({});
    }
    // Builds a panel with an empty context, as a shared pointer because the edit target, the
    // settings controller and the pages take the panel that way. Without an argument it gets the
    // default config, which draws Plasma.
    static std::shared_ptr<ShaderPanel> make(ShaderConfig config = shader_config_default()) {
        return std::make_shared<ShaderPanel>(*dock::find_panel_kind("shader"),
                                             panel_api::PanelContext{}, std::move(config));
    }
    // A text no one approved yet, different per test.
    static std::string foreign(std::string_view tag) {
        // Approval goes by the text itself, so the tag inside the leading comment line is enough
        // to make a new, unapproved shader. Give a new test its own tag: a text that another test
        // has enabled may already count as approved.
        return "// from a bundle " + std::string(tag) +
               "\nfn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4<f32>(uv, 0.0, 1.0); }\n";
    }
};

// ---- record

TEST_F(ShaderPanelTest, AnEmptyObjectIsTheDefaultAndTheKeysAreWrittenInOrder) {
    // An absent key takes its default, so an object with no keys must read as exactly the default
    // config. A key that is there with a wrong value is another matter and fails the read.
    auto read = core::config_from_json<ShaderConfig>(core::parse_json("{}").value());
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(*read, shader_config_default());
    EXPECT_EQ(read->source, kPlasma);
    // Ties index 0 to the Plasma preset by its heading, which the comparison with kPlasma alone
    // would not show.
    EXPECT_TRUE(read->source.starts_with("// zyv preset: Plasma."));
    EXPECT_TRUE(read->enabled);

    // Name and manual only when set; path always, null for none.
    auto plain = core::config_to_json(shader_config_default()).value();
    // Collected in the order the object yields them, so the comparison catches a key that moved as
    // well as one that was added or lost.
    std::vector<std::string> keys;
    for (const auto& [k, v] : plain.items()) keys.push_back(k);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"enabled", "source", "path", "routes", "run_when_idle"}));
    EXPECT_TRUE(plain["path"].is_null());
    EXPECT_TRUE(plain["routes"].is_array());

    // The fields set here differ from their defaults, so one that the writer or the reader forgets
    // shows up as a difference after the round trip. The fractions 0.25, 0.5 and 0.75 are exact in
    // binary, which lets the floats be compared with plain equality.
    ShaderConfig full;
    full.chrome.title = "Glow";
    full.enabled = false;
    full.source = "";
    full.name = "glow";
    full.path = "/x/glow.wgsl";
    full.routes = {core::Route{true, 3, "slot2", 0.25f, 0.75f}};
    full.manual = {core::SlotValue{4, 0.5f}};
    full.run_when_idle = true;
    auto json = core::config_to_json(full).value();
    // A slot value is written as a pair of number and value, not as an object: slot 4 at 0.5
    // becomes [4,0.5].
    EXPECT_EQ(json["manual"].dump(), "[[4,0.5]]");
    EXPECT_EQ(json["path"], "/x/glow.wgsl");
    auto back = core::config_from_json<ShaderConfig>(json);
    ASSERT_TRUE(back) << back.error().message;
    EXPECT_EQ(*back, full);
}

// One bad value rejects the whole record instead of falling back to that field's default. The
// cases are a string for a flag, slot 300 where a std::uint8_t ends at 255, a number for a text,
// and an object where a list belongs.
TEST_F(ShaderPanelTest, AValueOfTheWrongFormFailsTheRecord) {
    for (const char* text : {R"({"enabled": "yes"})", R"({"manual": [[300, 0.5]]})",
                             R"({"source": 4})", R"({"routes": {}})"})
        EXPECT_FALSE(core::config_from_json<ShaderConfig>(core::parse_json(text).value())) << text;
}

// ---- the note

TEST_F(ShaderPanelTest, TheFirstNoteThatAppliesInOrder) {
    // The pool's "glow" carries the Plasma text, so the last case resolves to a shader that may
    // run and must show no note even though its own source is empty.
    core::set_shader_pool({core::NamedShader{"glow", kPlasma, std::nullopt, {}}});
    const std::string pending = foreign("note");
    // Applies one edit to a fresh default config and returns it, so a table row states just what
    // sets it apart from a running Plasma panel.
    auto with = [](auto edit) {
        ShaderConfig c = shader_config_default();
        edit(c);
        return c;
    };
    // Several rows hold two conditions at once to pin the order: a text that is both unapproved
    // and switched off reads as Pending, and a switched-off panel with a stored error reads as
    // Off, not as CompileError. The error text "unsupported" is a marker of its own and gives
    // Unsupported, while the other error texts here are taken as compiler output.
    const struct {
        const char* what;
        ShaderConfig config;
        std::optional<std::string> error;
        Kind kind;
        std::string title;
        std::vector<std::string> buttons;
    } cases[] = {
        {"plasma runs", shader_config_default(), std::nullopt, Kind::None, "", {}},
        {"missing pool shader",
         with([](ShaderConfig& c) {
             c.name = "gone";
             c.source = "";
         }),
         std::nullopt,
         Kind::Missing,
         "gone isn't in this workspace's shaders.",
         {"pick"}},
        {"blank",
         with([](ShaderConfig& c) { c.source = "  \n "; }),
         std::nullopt,
         Kind::Empty,
         "No shader loaded.",
         {"pick"}},
        {"pending beats off",
         with([&](ShaderConfig& c) {
             c.source = pending;
             c.enabled = false;
         }),
         std::nullopt,
         Kind::Pending,
         "This shader hasn't been read yet.",
         {"inspect", "enable"}},
        {"off",
         with([](ShaderConfig& c) { c.enabled = false; }),
         "pass 'main': wgsl:1: x",
         Kind::Off,
         "This shader is off.",
         {"inspect", "enable"}},
        {"refusal",
         shader_config_default(),
         "unsupported",
         Kind::Unsupported,
         "Shaders don't run on this build.",
         {"inspect"}},
        {"compile error",
         shader_config_default(),
         "line one\nline two",
         Kind::CompileError,
         "This shader didn't compile:",
         {"inspect"}},
        {"pool shader runs",
         with([](ShaderConfig& c) {
             c.name = "glow";
             c.source = "";
         }),
         std::nullopt,
         Kind::None,
         "",
         {}},
    };
    for (const auto& c : cases) {
        // The panel is built just to resolve which text applies, the pool's or its own. The error
        // goes straight into shader_note instead of through the panel's error store, so no notice
        // has to be waited for.
        auto p = make(c.config);
        const ShaderNote note = shader_note(c.config, p->effective_source(), c.error);
        EXPECT_EQ(note.kind, c.kind) << c.what;
        EXPECT_EQ(note.title, c.title) << c.what;
        EXPECT_EQ(note.buttons, c.buttons) << c.what;
    }
    // The error text is split at its newline into separate note lines, and the block is left
    // uncentred; the refusal is one centred line instead.
    const ShaderNote error = shader_note(shader_config_default(), kPlasma, "line one\nline two");
    EXPECT_EQ(error.lines, (std::vector<std::string>{"line one", "line two"}));
    EXPECT_FALSE(error.centred) << "an error reads as it was reported";
    const ShaderNote refusal = shader_note(shader_config_default(), kPlasma, "unsupported");
    ASSERT_EQ(refusal.lines.size(), 1u);
    // The length stands in for the full sentence. The same 151 is expected of the settings row's
    // description and of the note line in the view, so rewording the refusal means changing all
    // three.
    EXPECT_EQ(refusal.lines[0].size(), 151u);
    EXPECT_TRUE(refusal.centred);
}

// A name the pool lacks: the panel's own text runs when it has one, and
// the missing note shows only when it has none.
TEST_F(ShaderPanelTest, ANameThePoolLacksGivesWayToTheOwnText) {
    // The pooled "glow" is unapproved on purpose. In the last case the panel's own text is Plasma,
    // which could run, so a Pending note proves that the pool's text was the one chosen.
    core::set_shader_pool({core::NamedShader{"glow", foreign("pooled"), std::nullopt, {}}});
    const struct {
        const char* name;
        std::string source;
        std::optional<std::string> runs;
        Kind note;
    } cases[] = {
        {"gone", kPlasma, kPlasma, Kind::None},
        {"gone", " \n", std::nullopt, Kind::Missing},
        {"glow", kPlasma, std::nullopt, Kind::Pending},  // the pool's text, not yet approved
    };
    for (const auto& c : cases) {
        ShaderConfig config = shader_config_default();
        config.name = c.name;
        config.source = c.source;
        auto p = make(config);
        EXPECT_EQ(p->note().kind, c.note) << c.name;
        // What would really be painted, checked beside the note: it is empty when there is no text
        // to run and also when the text still waits for approval. An unapproved pool text
        // therefore does not fall back to the panel's own approved one.
        const auto drawn = panel_api::shader_surface_state(p->body_shader(), {});
        EXPECT_EQ(drawn ? std::optional(drawn->source) : std::nullopt, c.runs) << c.name;
        EXPECT_EQ(p->config().name, c.name) << "the record keeps its name";
    }
}

// ---- operations

TEST_F(ShaderPanelTest, EnableApprovesAPendingTextAndDropsItsBookmark) {
    ShaderConfig c = shader_config_default();
    c.source = foreign("enable");
    c.path = "/x/from-bundle.wgsl";
    auto p = make(c);
    EXPECT_EQ(p->note().kind, Kind::Pending);
    // Stored ahead of the press so the test can see Enable clear it; an error left from before
    // would otherwise cover the newly approved shader with a CompileError note.
    panel_api::set_panel_shader_error(p->panel_id(), "old error");
    // The argument is one of the button ids that shader_note lists, here the "enable" of a Pending
    // note.
    p->press("enable");
    EXPECT_TRUE(panel_api::shader_source_approved(c.source));
    EXPECT_TRUE(p->config().enabled);
    EXPECT_EQ(p->config().path, std::nullopt) << "the file is no longer followed";
    EXPECT_EQ(panel_api::panel_shader_error(p->panel_id()), std::nullopt);
    EXPECT_EQ(p->note().kind, Kind::None);

    // Off and on again: an approved text is only switched on.
    p->turn_off();
    EXPECT_EQ(p->note().kind, Kind::Off);
    // Dropping the path belongs to the approval step. With the text approved above, enable_shader
    // only switches the panel on, so a path set while it was off must survive.
    p->edit_config([](ShaderConfig& cfg) { cfg.path = "/x/kept.wgsl"; });
    p->enable_shader();
    EXPECT_TRUE(p->config().enabled);
    EXPECT_EQ(p->config().path, std::filesystem::path("/x/kept.wgsl"));
}

// Starts from a name the empty pool lacks, no text and the panel off, which reads as Missing
// because that comes before Off. A single set_source_text call must then settle the source, the
// name, the path, the switch and the approval; a name left behind could let a pool shader take
// over from the new text.
TEST_F(ShaderPanelTest, ATextOfItsOwnIsApprovedOnAndLeavesThePool) {
    ShaderConfig c = shader_config_default();
    c.name = "glow";
    c.source = "";
    c.enabled = false;
    auto p = make(c);
    EXPECT_EQ(p->note().kind, Kind::Missing);
    const std::string text = foreign("own");
    p->set_source_text(text, std::filesystem::path("/x/own.wgsl"));
    EXPECT_EQ(p->config().source, text);
    EXPECT_EQ(p->config().name, std::nullopt);
    EXPECT_EQ(p->config().path, std::filesystem::path("/x/own.wgsl"));
    EXPECT_TRUE(p->config().enabled);
    EXPECT_TRUE(panel_api::shader_source_approved(text));
    EXPECT_EQ(p->note().kind, Kind::None);
}

// The panel's note changes when a notice of the stored error reaches it, not inside the set call,
// so both directions are waited for. A plain check straight after the call could still see the old
// note.
TEST_F(ShaderPanelTest, AStoredErrorShowsOnceTheNoticeArrives) {
    auto p = make();
    EXPECT_EQ(p->note().kind, Kind::None);
    panel_api::set_panel_shader_error(p->panel_id(), "pass 'main': wgsl:3:1: bad");
    ASSERT_TRUE(test::wait_until([&] { return p->note().kind == Kind::CompileError; }));
    EXPECT_EQ(p->note().lines, std::vector<std::string>{"pass 'main': wgsl:3:1: bad"});
    panel_api::set_panel_shader_error(p->panel_id(), std::nullopt);
    ASSERT_TRUE(test::wait_until([&] { return p->note().kind == Kind::None; }))
        << "a good build takes the note away without the user";
}

// The open settings window's Source page follows the panel's error as the
// paint step and the file operations set and clear it: a Reload's read
// failure shows, and the next frame's good program takes it away.
TEST_F(ShaderPanelTest, AnOpenSourcePageFollowsTheErrorBothWays) {
    auto p = make();
    panel_api::PanelSettingsController window(p, nullptr);
    // Selects the first page that the panel kind itself supplies, which for this panel is Source.
    window.selectPage(int(panel_api::kFirstKindPage));
    // Looks the row up anew on each call, because it comes and goes as the page is rebuilt. Call
    // it again after a change instead of keeping the pointer. Section entries are skipped, since
    // they carry no row to compare.
    auto error_row = [&]() -> const panel_api::SettingRow* {
        for (const auto& it : window.shown().items())
            if (!it.section && it.row.id == "shader-panel-error") return &it.row;
        return nullptr;
    };
    ASSERT_FALSE(error_row());
    panel_api::set_panel_shader_error(p->panel_id(), "reading /gone.wgsl: No such file");
    ASSERT_TRUE(test::wait_until([&] { return error_row() != nullptr; }));
    EXPECT_EQ(error_row()->description, "reading /gone.wgsl: No such file");
    panel_api::set_panel_shader_error(p->panel_id(), std::nullopt);
    EXPECT_TRUE(test::wait_until([&] { return error_row() == nullptr; }));
}

// The editor's heading names the panel as its tab does, not by an inner word.
TEST_F(ShaderPanelTest, TheEditorOfItsOwnTextIsTitledAsItsTab) {
    auto p = make();
    auto target = panel_api::panel_shader_edit_target(p);
    ASSERT_TRUE(target);
    // Compared both with the panel's own title and with the literal word, so a change that altered
    // the two together would still be noticed.
    EXPECT_EQ(target->title, p->panel_title());
    EXPECT_EQ(target->title, "Shader");
}

// ---- as the settings window sees it

TEST_F(ShaderPanelTest, TheChromeShaderIsTheKindsOwnKeys) {
    // The shader lives in the kind's own keys, yet the settings window edits it through the
    // chrome. These checks follow both ways: chrome() presents the keys as a shader setting, and
    // update_chrome folds the edited setting back into the keys.
    ShaderConfig c = shader_config_default();
    c.chrome.title = "Mine";
    c.routes = {core::Route{true, 1, "slot0", 0, 1}};
    auto p = make(c);
    // The body already draws this shader, so the overlay that other code asks for through
    // panel_shader must be empty, or the same shader would be laid over itself.
    EXPECT_EQ(p->panel_shader(), std::nullopt) << "no second shader over the body";
    const auto chrome = p->chrome();
    ASSERT_TRUE(chrome && chrome->shader);
    EXPECT_EQ(chrome->shader->source, kPlasma);
    EXPECT_EQ(chrome->shader->routes, c.routes);
    EXPECT_EQ(p->body_shader(), chrome->shader);

    // The chrome handed to the change already has its shader filled in from the config, which is
    // why the lambda may reach through ch.shader without testing it.
    p->update_chrome([](core::PanelChrome& ch) {
        ch.title = "Renamed";
        ch.shader->source = "";
        ch.shader->name = "glow";
        ch.shader->run_when_idle = true;
    });
    EXPECT_EQ(p->config().chrome.title, "Renamed");
    EXPECT_EQ(p->config().chrome.shader, std::nullopt) << "stored as the kind's keys";
    EXPECT_EQ(p->config().name, "glow");
    EXPECT_EQ(p->config().source, "");
    EXPECT_TRUE(p->config().run_when_idle);
    // The written record agrees with the config: the name sits at the top level, and there is no
    // nested "shader" object that could disagree with it on the next read.
    auto json = p->dump();
    EXPECT_FALSE(json.contains("shader"));
    EXPECT_EQ(json["name"], "glow");
}

// The list keeps the order in which slots were first set, not numeric order. Slot 5 comes first,
// and its later 0.25 overwrites that entry in place; slot 2 follows with -0.5 held at 0; slot 9 is
// appended. The result is 5, 2, 9.
TEST_F(ShaderPanelTest, TheSlotListenerClampsReplacesInPlaceAndAppends) {
    auto p = make();
    auto set = [&](std::uint8_t slot, float v) {
        p->update_chrome(
            [&](core::PanelChrome& ch) { panel_api::set_panel_manual_slot(ch, slot, v); });
    };
    set(5, 1.7f);
    set(2, -0.5f);
    set(5, 0.25f);
    set(9, 0.5f);
    EXPECT_EQ(p->config().manual, (std::vector<core::SlotValue>{{5, 0.25f}, {2, 0.0f}, {9, 0.5f}}));
}

// Pages need a host to be built, but these tests look at the rows and at the panel's config, so
// each call does nothing. The callback given to apply_panel_preset is never run, so this host
// can't serve a test that waits for a preset.
class FakeHost : public panel_api::PanelSettingsHost {
public:
    void redraw() override {}
    void redraw_after(std::chrono::milliseconds) override {}
    void set_search_text(std::string) override {}
    void clear_focus() override {}
    void save_shader_to_pool(std::string) override {}
    void apply_panel_preset(std::shared_ptr<panel_api::EditedPanel>, core::dock::PanelState,
                            std::function<void(std::shared_ptr<panel_api::EditedPanel>)>) override {
    }
    void reload_panel_values() override {}
};

// The settings window's view of the panel, as its controller makes it.
class Edited final : public panel_api::EditedPanel {
public:
    // Holds the panel weakly, so an open page does not keep a closed panel alive. Once the panel
    // is gone, reads give an empty chrome or title and writes are dropped.
    explicit Edited(std::weak_ptr<ShaderPanel> panel) : panel_(std::move(panel)) {}
    std::string kind() const override { return "shader"; }
    core::PanelChrome chrome() const override {
        auto p = panel_.lock();
        return p ? p->chrome().value_or(core::PanelChrome{}) : core::PanelChrome{};
    }
    std::string shader_title() const override {
        auto p = panel_.lock();
        return p ? p->shader_title() : std::string();
    }
    void update_chrome(const std::function<void(core::PanelChrome&)>& change) override {
        if (auto p = panel_.lock()) p->update_chrome(change);
    }
    void redraw() override {}
    // Errors go to the store under the panel's id, the same place the panel's note and its error
    // row are fed from, so clearing one here clears it for both.
    void clear_shader_error() override {
        if (auto p = panel_.lock()) panel_api::set_panel_shader_error(p->panel_id(), std::nullopt);
    }
    void set_shader_error(std::string text) override {
        if (auto p = panel_.lock())
            panel_api::set_panel_shader_error(p->panel_id(), std::move(text));
    }

private:
    std::weak_ptr<ShaderPanel> panel_;
};

// A built page with the window record and host its rows point at.
struct Page {
    // Kept on the heap because the rows refer to the window and the host by address. A Page is
    // returned and assigned by value, and moving it leaves these objects where they were.
    std::unique_ptr<panel_api::PanelSettingsWindow> window =
        std::make_unique<panel_api::PanelSettingsWindow>();
    std::unique_ptr<FakeHost> host = std::make_unique<FakeHost>();
    // What the window's menus act for: a pick runs only while it is there.
    std::unique_ptr<QObject> owner = std::make_unique<QObject>();
    std::shared_ptr<Edited> edited;
    std::vector<std::string> titles;
    std::vector<std::string> rows;
    std::vector<panel_api::SettingSection> sections;
    // Null when no section holds the id. The pointer leads into this page's sections, so it ends
    // when the page is assigned anew.
    const panel_api::SettingRow* row(std::string_view id) const {
        for (const auto& s : sections)
            for (const auto& r : s.rows)
                if (r.id == id) return &r;
        return nullptr;
    }
};

// Builds the named page as it stands now, and does not follow later changes; call it again after
// editing the panel. The window is given its panel before the build, since the rows reach the
// panel through it. Section and row ids are flattened in page order, and an empty query leaves the
// page unfiltered.
Page page_of(const std::shared_ptr<ShaderPanel>& p, std::string_view name,
             std::string_view query = "") {
    Page out;
    out.edited = std::make_shared<Edited>(p);
    out.window->panel = out.edited;
    const auto search = panel_kit::settings_search(query);
    panel_api::PageEnv env{*out.window, *out.host, p, search, nullptr, out.owner.get()};
    out.sections = p->kind_page_in(name, env).value();
    for (const auto& s : out.sections) {
        out.titles.push_back(s.title_id);
        for (const auto& r : s.rows) out.rows.push_back(r.id);
    }
    return out;
}

TEST_F(ShaderPanelTest, TheSourcePageReviewsRunsAndExplains) {
    ShaderConfig c = shader_config_default();
    c.source = foreign("page");
    auto pending = make(c);
    Page page = page_of(pending, "Source");
    // The approval section stands ahead of the shader section and is there because the text is
    // pending; the approved panel below shows the shader section alone.
    EXPECT_EQ(page.titles,
              (std::vector<std::string>{"panel-awaiting-approval", "panel-section-shader"}));
    EXPECT_EQ(page.rows,
              (std::vector<std::string>{"panel-awaiting-approval", "shader-panel-run-shader",
                                        "shader-source", "panel-run-when-idle"}));
    EXPECT_EQ(page.row("shader-panel-run-shader")->label, "Run Shader");
    EXPECT_EQ(page.row("shader-panel-run-shader")->description,
              "Off keeps the source, the bookmark and the bindings in place and paints nothing");
    EXPECT_EQ(page.row("panel-run-when-idle")->description,
              "Keep drawing while the audio is silent. Off, the shader parks where it stands and "
              "the panel costs nothing");
    // Turning Run Shader off and on for the pending text approves nothing.
    page.row("shader-panel-run-shader")->set(0);
    EXPECT_FALSE(pending->config().enabled);
    // Built again so that the switch comes from a page that already shows the panel as off.
    page = page_of(pending, "Source");
    page.row("shader-panel-run-shader")->set(1);
    EXPECT_TRUE(pending->config().enabled);
    // Switching on and approving are separate steps: enabled is now true, yet the text is still
    // unapproved, so the note stays Pending and nothing runs. The note's Enable does both.
    EXPECT_FALSE(panel_api::shader_source_approved(c.source));
    EXPECT_EQ(pending->note().kind, Kind::Pending);

    auto approved = make();
    // The page reads the stored error while it is being built, so no wait is needed here, unlike
    // for the note or an open window.
    panel_api::set_panel_shader_error(approved->panel_id(), "unsupported");
    page = page_of(approved, "Source");
    EXPECT_EQ(page.titles, std::vector<std::string>{"panel-section-shader"});
    ASSERT_TRUE(page.row("shader-panel-error"));
    EXPECT_EQ(page.row("shader-panel-error")->label, "Shaders don't run on this build");
    EXPECT_EQ(page.row("shader-panel-error")->description->size(), 151u);
    panel_api::set_panel_shader_error(approved->panel_id(), "pass 'main': wgsl:1: x");
    page = page_of(approved, "Source");
    // An error text other than the "unsupported" marker gets the compile label, with the reported
    // text passed on unchanged as the description.
    EXPECT_EQ(page.row("shader-panel-error")->label, "This shader didn't compile");
    EXPECT_EQ(page.row("shader-panel-error")->description, "pass 'main': wgsl:1: x");

    // The word is not in the description checked above, so the row must be findable by more than
    // that text.
    EXPECT_EQ(page_of(approved, "Source", "freeze").rows,
              std::vector<std::string>{"panel-run-when-idle"});
}

// Without a title of its own the panel's shader is named by its digest when
// it is saved or written out, never after the kind ("Shader").
TEST_F(ShaderPanelTest, AShaderWithoutACustomTitleIsNamedByItsDigest) {
    // The expected fallback name is "shader-" and the first eight characters of the digest of the
    // text, so the same source gets the same name in any panel.
    const std::string digest = "shader-" + panel_api::shader_source_digest(kPlasma).substr(0, 8);
    struct Case {
        std::optional<std::string> title;
        std::string name;
    };
    // Covers no title, a blank one and a real one. Two spaces count as no title when a name is
    // needed, though shader_title still hands them back as they are; the fallback is applied where
    // the page makes the name.
    for (const Case& k : {Case{std::nullopt, digest}, Case{"  ", digest}, Case{"Glow", "Glow"}}) {
        ShaderConfig c = shader_config_default();
        c.chrome.title = k.title;
        auto p = make(c);
        EXPECT_EQ(p->shader_title(), k.title.value_or(""));
        Page page = page_of(p, "Source");
        const auto* source = page.row("shader-source");
        ASSERT_TRUE(source && source->form);
        EXPECT_EQ(source->form->text, k.name) << "the save field";
        std::vector<std::filesystem::path> opened;
        // The opener is swapped for one that records the path, so pressing the button writes the
        // file without starting an editor on the machine running the tests.
        panel_api::DesktopOps saved = panel_api::desktop_ops(), ops = saved;
        ops.open_file = [&](const std::filesystem::path& f) { opened.push_back(f); };
        panel_api::set_desktop_ops(ops);
        const panel_api::SectionButton* eject = nullptr;
        for (const auto& b : source->buttons)
            if (b.id == "shader-edit-as-file") eject = &b;
        ASSERT_TRUE(eject);
        eject->press();
        // Put back straight after the press, ahead of the size check, since a failing ASSERT
        // leaves the test at once and would keep the recorder installed for later ones.
        panel_api::set_desktop_ops(saved);
        ASSERT_EQ(opened.size(), 1u);
        // Only the start is compared, which leaves room for the file name to carry more after the
        // shader's name.
        EXPECT_TRUE(opened[0].stem().string().starts_with(k.name)) << opened[0];
        EXPECT_EQ(p->config().path, opened[0]) << "the panel follows the file it wrote";
    }
}

// The search judges the rows by the texts this page shows, not by those of
// the shared rows they are made from.
TEST_F(ShaderPanelTest, TheSearchMatchesTheTextsThePagesShow) {
    auto p = make();
    struct Case {
        std::string_view page, query;
        std::vector<std::string> rows;
    };
    // "run" finds two rows and "paints" just one, although both rows belong to the same section:
    // filtering goes row by row. "surface" occurs in neither of the descriptions shown on Source,
    // and so must find nothing.
    const Case cases[] = {
        {"Source", "run", {"shader-panel-run-shader", "panel-run-when-idle"}},
        {"Source", "paints", {"shader-panel-run-shader"}},
        {"Source", "parks", {"panel-run-when-idle"}},
        {"Source", "surface", {}},
        {"Bindings", "routes", {"panel-section-signals"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(page_of(p, c.page, c.query).rows, c.rows) << c.page << " " << c.query;
}

// The body is the shader: the picker offers the scenes too, so a panel
// moved to an overlay finds its way back to Plasma.
TEST_F(ShaderPanelTest, TheSourcePickerOffersScenesAndLeadsBackToPlasma) {
    auto p = make();
    // The page lives while its menu's entries run: they act on its window.
    Page page = page_of(p, "Source");
    ASSERT_TRUE(page.row("shader-source") && page.row("shader-source")->menu);
    const panel_api::Menu menu = page.row("shader-source")->menu();
    // The number in an example's id is its index in BUILTIN_SHADERS, not its place in the menu, so
    // grouping leaves gaps: scenes hold 0, 1, 4 and 8, overlays the rest. Reordering the table
    // changes these ids.
    EXPECT_EQ(menu.ids(),
              (std::vector<std::string>{
                  "shader-pick-none", "shader-from-file", "-", "shader-group-scenes",
                  "shader-example-0", "shader-example-1", "shader-example-4", "shader-example-8",
                  "shader-group-overlays", "shader-example-2", "shader-example-3",
                  "shader-example-5", "shader-example-6", "shader-example-7", "shader-example-9"}));
    ASSERT_TRUE(menu.find("shader-example-0"));
    EXPECT_TRUE(menu.find("shader-example-0")->checked());

    // An overlay is picked first so that the way back to a scene is really travelled. A pick
    // copies the preset's text into the panel's own source.
    ASSERT_TRUE(panel_api::activate(*menu.find("shader-example-9")));
    EXPECT_EQ(p->config().source, std::string(panel_api::BUILTIN_SHADERS[9].source));
    // Assigning the new page destroys the old one's window and owner, so the first menu's picks no
    // longer work from here on. The way back must use the menu taken from the new page.
    page = page_of(p, "Source");
    const panel_api::Menu after = page.row("shader-source")->menu();
    ASSERT_TRUE(after.find("shader-example-0"));
    EXPECT_FALSE(after.find("shader-example-0")->checked());
    ASSERT_TRUE(panel_api::activate(*after.find("shader-example-0")));
    EXPECT_EQ(p->config().source, kPlasma);
}

TEST_F(ShaderPanelTest, TheBindingsPageHoldsTheRoutesAndTheSlots) {
    auto p = make();
    Page page = page_of(p, "Bindings");
    // The routes section has an id of its own on this panel, while the slots section goes by a
    // general panel id.
    EXPECT_EQ(page.titles,
              (std::vector<std::string>{"shader-panel-section-routes", "panel-section-slots"}));
    EXPECT_EQ(page.sections[0].title, "Routes");
    // A section whose rows all fail the query drops out with its heading, so just the routes
    // remain. The same word on Source leaves no section at all, because a search covers the page
    // it was asked for.
    EXPECT_EQ(page_of(p, "Bindings", "modulation").titles,
              std::vector<std::string>{"shader-panel-section-routes"});
    EXPECT_EQ(page_of(p, "Source", "modulation").titles, std::vector<std::string>{});
}

TEST_F(ShaderPanelTest, TheMenuStartsWithRunWhenIdleAndADuplicateCopiesTheRecord) {
    ShaderConfig c = shader_config_default();
    c.manual = {core::SlotValue{1, 0.5f}};
    auto p = make(c);
    // Stands for the entries the caller already has. The panel must put its own entry and a
    // separator in front of them and keep the rest.
    panel_api::Menu given;
    given.action("panel-duplicate", "Duplicate", "", nullptr);
    const panel_api::Menu menu = p->popup_menu(given, 0);
    EXPECT_EQ(menu.ids(),
              (std::vector<std::string>{"panel-run-when-idle", "-", "panel-duplicate"}));
    const auto& idle = menu.entries()[0];
    EXPECT_EQ(idle.icon, "icons/clock.svg");
    // The tick is worked out each time checked() is called. The same entry therefore reads false
    // before the press and true after it, with no new menu built.
    EXPECT_FALSE(idle.checked());
    panel_api::activate(idle);
    EXPECT_TRUE(p->config().run_when_idle);
    EXPECT_TRUE(idle.checked());

    auto copy = std::dynamic_pointer_cast<ShaderPanel>(p->duplicate());
    ASSERT_TRUE(copy);
    // The config is compared after run_when_idle was switched on, so the copy must hold the
    // current state, including the hand-set slot, and not the one the panel was made with.
    EXPECT_EQ(copy->config(), p->config());
    // Errors are stored by panel id, so a copy that shared the id would also share the original's
    // error note.
    EXPECT_NE(copy->panel_id(), p->panel_id());
}

// ---- the view offscreen

class ShaderPanelView : public ShaderPanelTest {
protected:
    // Shows the real view in a window. The QML types are installed before the text is compiled,
    // because its import needs them, and the panel is assigned after creation, so the view must
    // cope with a null panel at first. Waiting until the window is exposed matters because clicks
    // and frames depend on it.
    void show(panel_api::PanelView* panel) {
        engine = std::make_unique<QQmlEngine>();
        panels::install_panels(*engine);
        panel_api::install_panel_windows(*engine);
        QString errors;
        root = test::create_qml(*engine,
                                "import QtQuick\nimport Zyv.Panels\nWindow {\n width: 320; "
                                "height: 200\n id: win\n property var panel: null\n ShaderPanel {"
                                " panel: win.panel; anchors.fill: parent }\n}",
                                &errors);
        ASSERT_TRUE(root) << errors.toStdString();
        root->setProperty("panel", QVariant::fromValue<QObject*>(panel));
        window = qobject_cast<QQuickWindow*>(root.get());
        window->show();
        ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 3000));
    }
    QQuickItem* named(const QString& name) const {
        return test::find_named<QQuickItem>(window, name);
    }
    // A missing item gives a marker instead of an empty text, so a failed comparison tells an
    // absent element from a blank one.
    QString text_of(const QString& name) const {
        auto* item = named(name);
        return item ? item->property("text").toString() : QString("<missing>");
    }
    // Clicks the middle of the item through the window instead of calling its handler, so the item
    // must really lie there and accept the mouse for the test to pass.
    void press(QQuickItem* item) {
        ASSERT_TRUE(item);
        const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, c.toPoint());
    }
    // The window goes before the engine that created its objects. A test's panel is a local of its
    // body and is gone by this time, so the view also has to bear its panel vanishing while it is
    // still up.
    void TearDown() override {
        root.reset();
        engine.reset();
    }
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;
    // Points at the object that root owns; it is not to be deleted, and it is invalid once root is
    // reset.
    QQuickWindow* window = nullptr;
};

TEST_F(ShaderPanelView, APendingShaderWaitsForEnableThenMeetsTheRenderersRefusal) {
    ShaderConfig c = shader_config_default();
    c.source = foreign("view");
    auto p = make(c);
    show(p.get());
    ASSERT_TRUE(named("shader-panel-surface"));
    EXPECT_TRUE(named("shader-panel-note")->isVisible());
    EXPECT_EQ(text_of("shader-panel-note-title"), "This shader hasn't been read yet.");
    ASSERT_TRUE(named("shader-panel-inspect"));
    // One press must approve the text and switch it on. The Pending note then gives way to the
    // renderer's refusal, which arrives through the error store after a frame has been tried,
    // hence the wait that follows.
    press(named("shader-panel-enable"));
    EXPECT_TRUE(p->config().enabled);
    // Approved and on, the surface builds on its next frame; the software
    // scene has no shader pipeline.
    ASSERT_TRUE(test::wait_until(
        [&] { return text_of("shader-panel-note-title") == "Shaders don't run on this build."; }));
    EXPECT_TRUE(named("shader-panel-note")->isVisible());
    EXPECT_EQ(text_of("shader-panel-note-line-0").size(), 151);
    // Taken for a person to look at; nothing is checked on the picture, and it is saved only when
    // the environment variable names a folder.
    const QImage grab = window->grabWindow();
    if (const char* keep = std::getenv("ZYV_SHOT_DIR"))
        grab.save(QString(keep) + "/shader_panel.png");
}

// With no text there is nothing to approve or switch on, so the note offers the picker alone. The
// Enable button must be absent from the item tree, not merely hidden, since the lookup goes by
// name.
TEST_F(ShaderPanelView, AnEmptyPanelOffersPick) {
    ShaderConfig c = shader_config_default();
    c.source = "";
    auto p = make(c);
    show(p.get());
    EXPECT_EQ(text_of("shader-panel-note-title"), "No shader loaded.");
    EXPECT_EQ(text_of("shader-panel-note-line-0"), "Pick an example or a .wgsl file to start.");
    EXPECT_TRUE(named("shader-panel-pick"));
    EXPECT_FALSE(named("shader-panel-enable"));
}

}  // namespace
}  // namespace zyv::panels::shader
