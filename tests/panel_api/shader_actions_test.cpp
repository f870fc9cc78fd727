// What the Shader page's picks and buttons do to a fake panel: the setting
// each leaves, the error cleared and the follow-up redraw, a file read or
// refused, the private copy and the save into the pool.
#include "core/settings/settings.h"
#include "core/store/live_settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/temp_home.h"
#include "panel_api/panel_settings/shader_actions.h"
#include "panel_api/shaders/builtin_presets.h"
#include "panel_api/shaders/shader_program.h"

namespace zyv::panel_api {
namespace {

// Keeps the chrome and the error text in plain public fields, so a test can set a starting state
// and read what an action left without any drawing.
class FakePanel : public EditedPanel {
public:
    std::string kind() const override { return "spectrum"; }
    core::PanelChrome chrome() const override { return chrome_; }
    // Applies the change at once, so its effect can be checked as soon as the action returns.
    void update_chrome(const std::function<void(core::PanelChrome&)>& change) override {
        change(chrome_);
    }
    void redraw() override {}
    void clear_shader_error() override { error.reset(); }
    void set_shader_error(std::string text) override { error = std::move(text); }
    bool shader_is_body() const override { return body; }
    // Says whether the shader is the panel's whole body or a layer over it; the private copy
    // behaves differently in the two cases.
    bool body = false;
    core::PanelChrome chrome_;
    std::optional<std::string> error;
};

// Counts the immediate redraws and records the requested delays without running a timer, so
// follow-ups can be checked without waiting.
class FakeHost : public PanelSettingsHost {
public:
    void redraw() override { ++redraws; }
    void redraw_after(std::chrono::milliseconds delay) override { delayed.push_back(delay); }
    void set_search_text(std::string) override {}
    void clear_focus() override {}
    void save_shader_to_pool(std::string) override {}
    void apply_panel_preset(std::shared_ptr<EditedPanel>, core::dock::PanelState,
                            std::function<void(std::shared_ptr<EditedPanel>)>) override {}
    void reload_panel_values() override {}
    int redraws = 0;
    std::vector<std::chrono::milliseconds> delayed;
};

// One panel, its host and the settings window bound to it. A test resets `panel` here to make the
// panel go away while the window remains.
struct Edited {
    std::shared_ptr<FakePanel> panel = std::make_shared<FakePanel>();
    FakeHost host;
    PanelSettingsWindow window;
    Edited() { window.panel = panel; }
    // Reads the optional directly, so the panel must already have a shader.
    const core::PanelShader& shader() const { return *panel->chrome_.shader; }
};

// A setting with a name and a leftover file path, to show which of the two an action clears.
core::PanelShader pooled(std::string name, bool enabled) {
    core::PanelShader s = default_panel_shader();
    s.name = std::move(name);
    s.path = "/x/old.wgsl";
    s.enabled = enabled;
    return s;
}

// Each case starts from the same switched-off pool shader with an old error, so an expected `true`
// must come from the action and an expected `false` means the switch was left alone.
TEST(ShaderActions, EachPickLeavesItsSettingAndRedrawsAgainLater) {
    core::set_shader_pool({core::NamedShader{"glow", "pool text", std::nullopt, {}}});
    struct Case {
        const char* what;
        std::function<void(Edited&)> run;
        std::optional<std::string> name;
        std::string source;
        bool enabled;
    };
    const std::string example(EXAMPLE_SHADERS[3].source);
    // A shader is held either by name or by text. Picking from the pool keeps the name with an
    // empty source, while an example or a private copy has the text and no name.
    const Case cases[] = {
        {"none", [](Edited& e) { pick_no_shader(e.window, e.host); }, std::nullopt, "", false},
        {"example", [](Edited& e) { pick_example(e.window, 3, e.host); }, std::nullopt, example,
         true},
        {"pool", [](Edited& e) { pick_pool(e.window, "glow", e.host); }, "glow", "", true},
        {"private copy", [](Edited& e) { copy_pool_shader(e.window, e.host); }, std::nullopt,
         "pool text", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Edited e;
        e.panel->chrome_.shader = pooled("glow", false);
        e.panel->error = "old error";
        c.run(e);
        EXPECT_EQ(e.shader().name, c.name);
        EXPECT_EQ(e.shader().source, c.source);
        EXPECT_FALSE(e.shader().path) << "the old file is dropped";
        EXPECT_EQ(e.shader().enabled, c.enabled);
        EXPECT_FALSE(e.panel->error);
        // One redraw now and a second 150 ms later, each requested exactly once.
        EXPECT_EQ(e.host.redraws, 1);
        EXPECT_EQ(e.host.delayed,
                  std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(150)});
    }
    // No shader yet: the first change creates one; an unknown example does nothing.
    Edited fresh;
    // The size is the first index past the end, the nearest one that must be refused.
    pick_example(fresh.window, EXAMPLE_SHADERS.size(), fresh.host);
    EXPECT_FALSE(fresh.panel->chrome_.shader);
    pick_no_shader(fresh.window, fresh.host);
    ASSERT_TRUE(fresh.panel->chrome_.shader);
    // A newly created setting is on by default and picking no shader leaves the switch as it is.
    // In the "none" case above it started off and stayed off.
    EXPECT_TRUE(fresh.shader().enabled);
    EXPECT_TRUE(fresh.shader().source.empty());
    // A pool entry that is gone, or a panel that is gone: nothing.
    Edited missing;
    // The pool holds just "glow" here, so the lookup for "gone" finds nothing and the setting
    // stays untouched.
    missing.panel->chrome_.shader = pooled("gone", true);
    copy_pool_shader(missing.window, missing.host);
    EXPECT_EQ(missing.shader().name, "gone");
    EXPECT_EQ(missing.host.redraws, 0);
    Edited closed;
    closed.panel.reset();
    pick_pool(closed.window, "glow", closed.host);
    EXPECT_EQ(closed.host.redraws, 0);
    // The pool is shared by the whole process, so each test that fills it empties it again.
    core::set_shader_pool({});
}

// The copy of a pool shader on a panel whose body is the shader is a text of
// its own like any other: approved, on, bound to the pool entry's file. As a
// layer over another panel it only takes the text.
TEST(ShaderActions, APrivateCopyOnAShaderBodyIsReadOnAndKeepsThePoolFile) {
    (void)core::testing::temp_home();
    // The two texts differ on purpose. Approval belongs to the text, so with one shared text the
    // first case would approve it and the second would fail its check that it is not yet approved.
    const struct {
        bool body;
        std::string text;
        std::optional<std::filesystem::path> path;
        bool on;
    } cases[] = {
        {true, "// copy onto a body\nfn fs_user() {}\n", "/x/pool.wgsl", true},
        {false, "// copy onto a layer\nfn fs_user() {}\n", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        core::set_shader_pool({core::NamedShader{"glow", c.text, "/x/pool.wgsl", {}}});
        // Without this check, a text approved earlier would make the approval test at the end of
        // the loop pass for the wrong reason.
        ASSERT_FALSE(shader_source_approved(c.text));
        Edited e;
        e.panel->body = c.body;
        e.panel->chrome_.shader = pooled("glow", false);
        copy_pool_shader(e.window, e.host);
        EXPECT_EQ(e.shader().name, std::nullopt);
        EXPECT_EQ(e.shader().source, c.text);
        // On a body this is the pool entry's file, not the panel's earlier /x/old.wgsl; on a layer
        // there is no file at all.
        EXPECT_EQ(e.shader().path, c.path);
        EXPECT_EQ(e.shader().enabled, c.on);
        EXPECT_EQ(shader_source_approved(c.text), c.body);
    }
    core::set_shader_pool({});
}

TEST(ShaderActions, AFileIsReadApprovedAndReloadedOrItsErrorShown) {
    const auto dir = core::testing::temp_home() / "shader-actions";
    std::filesystem::create_directories(dir);
    const auto file = dir / "mine.wgsl";
    const std::string text = "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4<f32>(0.25); }";
    // The unnamed stream is closed at the end of the statement, so the text is on disk before the
    // read that follows.
    std::ofstream(file) << text;
    Edited e;
    read_shader_file(e.window, file, e.host);
    EXPECT_EQ(e.shader().source, text);
    EXPECT_EQ(e.shader().path, file);
    EXPECT_TRUE(e.shader().enabled);
    EXPECT_TRUE(shader_source_approved(text)) << "a file the user chose never waits";

    std::ofstream(file) << text << "\n// edited";
    // Takes no file: it goes by the path that the first read left in the setting.
    reload_shader_file(e.window, e.host);
    EXPECT_EQ(e.shader().source, text + "\n// edited");

    std::filesystem::remove(file);
    // The two successful reads may have recorded delays, so they are cleared to let the check
    // below speak for the failed read alone.
    e.host.delayed.clear();
    reload_shader_file(e.window, e.host);
    EXPECT_EQ(e.shader().source, text + "\n// edited") << "the old text keeps drawing";
    ASSERT_TRUE(e.panel->error);
    // rfind with position 0 tests for a prefix. What follows the colon is the system's own
    // wording, which is left open.
    EXPECT_EQ(e.panel->error->rfind("reading " + file.string() + ": ", 0), 0u) << *e.panel->error;
    EXPECT_TRUE(e.host.delayed.empty()) << "no follow-up for a failed read";

    const auto latin1 = dir / "latin1.wgsl";
    // 0xE9 is é in Latin-1. In UTF-8 it opens a three-byte sequence, and here the file ends after
    // it, so the text is invalid.
    std::ofstream(latin1) << "caf\xe9";
    read_shader_file(e.window, latin1, e.host);
    EXPECT_EQ(*e.panel->error, "reading " + latin1.string() + ": not UTF-8 text");
}

TEST(ShaderActions, SavingPutsTheTextInThePoolAndNamesIt) {
    core::set_shader_pool({});
    Edited e;
    e.panel->chrome_.shader = default_panel_shader();
    e.panel->chrome_.shader->source = "fn a() {}";
    e.panel->chrome_.shader->enabled = false;
    // Blanks alone count as no name; below, "  Mine " is trimmed and stored as "Mine".
    save_shader_in_pool(e.window, "   ", e.host);
    EXPECT_TRUE(core::shader_pool().empty()) << "a blank name saves nothing";
    save_shader_in_pool(e.window, "  Mine ", e.host);
    ASSERT_TRUE(core::shader_by_name("Mine"));
    EXPECT_EQ(core::shader_by_name("Mine")->source, "fn a() {}");
    // Saving turns the panel's own text into a reference: the pool now holds the source, the
    // setting keeps the name and its own source is emptied.
    EXPECT_EQ(e.shader().name, "Mine");
    EXPECT_TRUE(e.shader().source.empty());
    EXPECT_FALSE(e.shader().enabled) << "saving does not switch it on";
    // Now the panel's own text is empty: a second save writes nothing.
    save_shader_in_pool(e.window, "Other", e.host);
    EXPECT_FALSE(core::shader_by_name("Other"));
    core::set_shader_pool({});
}

}  // namespace
}  // namespace zyv::panel_api
