// Look-ups and edits on the layout and panel preset pools.
#include <gtest/gtest.h>

#include "core/json/text_tree.h"
#include "core/settings/preset_pools.h"
#include "core/temp_home.h"

namespace zyv::core {
namespace {

Json parse(std::string_view text) {
    return parse_json(text).value();
}

TEST(PresetPools, LookUpsCompareExactBytes) {
    Settings s;
    // The name "a" appears twice to show that the first match wins. Case matters and nothing is
    // trimmed, so "A " finds no preset.
    s.look.bundle.panel_presets = {{"A", Json(1)}, {"a", Json(2)}, {"a", Json(3)}};
    s.presets.panel_presets = {{"g", Json(4)}};
    s.look.bundle.layouts = {{"main", Json(5), LayoutSize{1, 2}}};
    EXPECT_EQ(find_panel_preset(s, false, "a")->panel, Json(2));
    EXPECT_FALSE(find_panel_preset(s, false, "A "));
    // True selects the global pool and false the workspace pool. The lookup does not fall back
    // from one to the other.
    EXPECT_FALSE(find_panel_preset(s, true, "a"));
    EXPECT_EQ(find_panel_preset(s, true, "g")->panel, Json(4));
    EXPECT_EQ(find_layout(s, "main")->size, (LayoutSize{1, 2}));
    EXPECT_EQ(global_panel_presets(s).size(), 1u);
    EXPECT_EQ(workspace_panel_presets(s).size(), 3u);
}

TEST(PresetPools, UpsertReplacesInPlaceOrAppends) {
    std::vector<PanelPreset> pool = {{"x", Json(1)}, {"y", Json(2)}};
    // An existing name keeps its position and gets the new panel; an unknown name goes to the end.
    upsert_panel_preset(pool, "x", Json(9));
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool[0].panel, Json(9));
    upsert_panel_preset(pool, "z", Json(3));
    ASSERT_EQ(pool.size(), 3u);
    EXPECT_EQ(pool[2].name, "z");
}

TEST(PresetPools, InliningShaderReferences) {
    std::vector<NamedShader> pool = {{"glow", "fn glow()", std::nullopt, {}}};
    // The children cover three situations: a name found in the pool, a name the pool lacks, and a
    // shader without a name.
    Json group = parse(R"({"panel_name": "group", "children": [
        {"panel_name": "shader", "children": [], "info": {"panel": {"name": "glow", "path": "/g.wgsl", "speed": 2}}},
        {"panel_name": "spacer", "children": [], "info": {"panel": {"shader": {"name": "gone", "enabled": true}}}},
        {"panel_name": "cover", "children": [], "info": {"panel": {"shader": {"path": "/only/path.wgsl"}}}}],
        "info": {"panel": {}}})");
    PanelPreset preset{"p", group};
    PanelPreset inlined = preset_with_inlined_shaders(preset, pool);
    // Name and path give way to the source text from the pool, and the unrelated speed key stays.
    EXPECT_EQ(inlined.panel["children"][0]["info"]["panel"].dump(),
              R"x({"speed":2,"source":"fn glow()"})x");
    // A name that cannot be found still goes, leaving an empty source.
    EXPECT_EQ(inlined.panel["children"][1]["info"]["panel"]["shader"].dump(),
              R"({"enabled":true,"source":""})");
    // Without a name there is nothing to look up, so the object stays as it is, path included.
    EXPECT_EQ(inlined.panel["children"][2]["info"]["panel"]["shader"].dump(),
              R"({"path":"/only/path.wgsl"})");
    EXPECT_EQ(preset.panel, group);  // the original is untouched
    Json twice = inlined.panel;
    // The second pass offers a different source for glow. Nothing changes, because the first pass
    // removed the names that would have matched.
    inline_shader_refs(twice, {{"glow", "other", std::nullopt, {}}});
    EXPECT_EQ(twice, inlined.panel);
}

}  // namespace
}  // namespace zyv::core
