// Saving and deleting panel presets through the store.
#include <gtest/gtest.h>

#include "core/store/live_settings.h"
#include "core/store/panel_presets.h"
#include "core/store/settings_store.h"
#include "core/store/store_fixture.h"

namespace zyv::core {
namespace {

using testing::StoreTest;
using PanelPresets = StoreTest;

// Pushes small panel descriptions through the save and delete calls, then checks the global and
// workspace preset pools in the settings read back. A global preset has its named shader reference
// swapped for the shader's source, while a workspace preset keeps the name. The source is looked
// up at the moment of saving, so each shader case fills the pool first.
Json panel_with_shader(const char* shader_name) {
    return Json{{"panel_name", "spectrum"},
                {"info", {{"panel", {{"shader", {{"name", shader_name}, {"path", "/x.wgsl"}}}}}}}};
}

TEST_F(PanelPresets, GlobalPresetsCarryTheShaderSourceWorkspacePresetsKeepTheName) {
    store_shader_pool({NamedShader{"glow", "fn glow() {}", {}, {}}});
    save_panel_preset(PresetPool::global, "Bright", panel_with_shader("glow"));
    save_panel_preset(PresetPool::workspace, "Bright", panel_with_shader("glow"));

    Settings s = load_settings();
    ASSERT_EQ(s.presets.panel_presets.size(), 1u);
    const Json& global = s.presets.panel_presets[0].panel["info"]["panel"]["shader"];
    // Comparing the whole object also shows that "name" and "path" are gone, not just that a
    // source was added.
    EXPECT_EQ(global, (Json{{"source", "fn glow() {}"}}));
    ASSERT_EQ(s.look.bundle.panel_presets.size(), 1u);
    const Json& local = s.look.bundle.panel_presets[0].panel["info"]["panel"]["shader"];
    EXPECT_EQ(local["name"], "glow");
}

// An edit in the shader editor reaches the live pool before the workspace is
// saved; a global preset saved meanwhile carries the edited source.
TEST_F(PanelPresets, GlobalPresetsTakeTheSourceFromTheLivePool) {
    store_shader_pool(
        {NamedShader{"glow", "saved", {}, {}}, NamedShader{"rim", "saved rim", {}, {}}});
    // This replaces the whole live pool, so "rim" drops out of it while the stored workspace still
    // has it.
    set_shader_pool({NamedShader{"glow", "edited", {}, {}}});
    save_panel_preset(PresetPool::global, "Edited", panel_with_shader("glow"));
    save_panel_preset(PresetPool::global, "Gone", panel_with_shader("rim"));

    Settings s = load_settings();
    ASSERT_EQ(s.presets.panel_presets.size(), 2u);
    EXPECT_EQ(s.presets.panel_presets[0].panel["info"]["panel"]["shader"],
              (Json{{"source", "edited"}}));
    // A name the live pool lacks gives an empty source, not the "saved rim" still on disk.
    EXPECT_EQ(s.presets.panel_presets[1].panel["info"]["panel"]["shader"], (Json{{"source", ""}}));
    EXPECT_EQ(s.look.bundle.shaders[0].source, "saved") << "the stored workspace is left alone";
}

TEST_F(PanelPresets, SavingANameAgainReplacesInPlaceAndDeleteRemovesEveryCopy) {
    // The duplicate "a" is put in directly, because saving "a" twice would replace the first one
    // instead of adding another.
    update_settings([](Settings& s) {
        s.look.bundle.panel_presets = {{"a", Json{{"n", 1}}}, {"b", Json{{"n", 2}}}, {"a", Json{{"n", 3}}}};
    });
    save_panel_preset(PresetPool::workspace, "a", Json{{"n", 9}});
    save_panel_preset(PresetPool::workspace, "c", Json{{"n", 4}});
    auto presets = load_settings().look.bundle.panel_presets;
    ASSERT_EQ(presets.size(), 4u);
    EXPECT_EQ(presets[0].panel["n"], 9);  // the first "a", in its place
    EXPECT_EQ(presets[2].panel["n"], 3);
    EXPECT_EQ(presets[3].name, "c");

    delete_panel_preset(PresetPool::workspace, "a");
    delete_panel_preset(PresetPool::workspace, "missing");
    presets = load_settings().look.bundle.panel_presets;
    // Of a, b, a, c both copies of "a" are gone, and deleting the unknown name changed nothing.
    ASSERT_EQ(presets.size(), 2u);
    EXPECT_EQ(presets[0].name, "b");
    EXPECT_EQ(presets[1].name, "c");
}

}  // namespace
}  // namespace zyv::core
