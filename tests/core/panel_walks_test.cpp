// Walks over raw panel JSON for the shader references and plugin owners.
#include <gtest/gtest.h>

#include "core/json/text_tree.h"
#include "core/settings/panel_walks.h"

namespace zyv::core {
namespace {

// For well-formed literals: the result is unwrapped without a check.
Json parse(std::string_view text) {
    return parse_json(text).value();
}

TEST(PanelWalks, CountingShaderReferences) {
    // A shader object counts when its name or source has visible text and enabled is not the
    // boolean false; the string "no" does not switch it off. A panel named shader also counts with
    // empty or absent settings, but not with a blank source. The settings of a cover panel are not
    // taken for a shader, and neither is a plain string under the shader key.
    const std::pair<const char*, bool> cases[] = {
        {R"({"shader": {"enabled": false, "name": "glow"}})", false},
        {R"({"shader": {"name": "glow"}})", true},
        {R"({"shader": {"name": "  ", "source": "\t"}})", false},
        {R"({"shader": {"source": "fn x"}})", true},
        {R"([{"children": [{"shader": {"name": "deep"}}]}])", true},
        {R"({"panel_name": "shader"})", true},
        {R"({"panel_name": "shader", "info": {"panel": {"source": " "}}})", false},
        {R"({"panel_name": "shader", "info": {"panel": {}}})", true},
        {R"({"panel_name": "shader", "info": {"panel": {"name": "g", "enabled": false}}})", false},
        {R"({"panel_name": "shader", "info": {"panel": {"name": "g", "enabled": "no"}}})", true},
        {R"({"panel_name": "cover", "info": {"panel": {"source": "x"}}})", false},
        {R"({"shader": "glow"})", false},
    };
    for (const auto& [json, want] : cases) EXPECT_EQ(panels_use_shaders(parse(json)), want) << json;
}

TEST(PanelWalks, EditsAndCollections) {
    Json tree = parse(R"({"children": [
        {"panel_name": "shader", "info": {"panel": {"name": "a", "path": "/a.wgsl", "source": "one"}}},
        {"shader": {"name": "b", "path": "/b.wgsl", "source": "two", "enabled": true}, "owner": "plugin:radio"},
        {"owner": "plugin:"}, {"owner": "app:x"}, {"owner": "plugin:tv"}]})");
    // Both shapes are collected in tree order: the settings of a shader panel, and a shader object
    // attached to another panel.
    EXPECT_EQ(panel_shader_sources(tree), (std::vector<std::string>{"one", "two"}));
    // The set starts with an entry to show that owners are added to it. An empty plugin id and an
    // owner with another prefix are skipped.
    std::set<std::string> ids{"old"};
    plugin_owner_ids(tree, ids);
    EXPECT_EQ(ids, (std::set<std::string>{"old", "radio", "tv"}));
    strip_panel_shader_paths(tree);
    // Path is removed and the remaining keys keep their order.
    EXPECT_EQ(tree["children"][0]["info"]["panel"].dump(), R"({"name":"a","source":"one"})");
    EXPECT_EQ(tree["children"][1]["shader"].dump(),
              R"({"name":"b","source":"two","enabled":true})");
    disable_panel_shaders(tree);
    EXPECT_EQ(tree["children"][1]["shader"]["enabled"], false);
    // This panel had no enabled key, so disabling has to add one; a missing key would count as
    // enabled.
    EXPECT_EQ(tree["children"][0]["info"]["panel"]["enabled"], false);
    EXPECT_FALSE(panels_use_shaders(tree));
}

TEST(PanelWalks, HasText) {
    // The no-break space and the line separator count as blank, and a number is not text.
    Json o = parse(R"({"a": " x ", "b": " \u00a0\u2028 ", "c": 5, "d": ""})");
    EXPECT_TRUE(has_text(o, "a"));
    EXPECT_FALSE(has_text(o, "b"));
    EXPECT_FALSE(has_text(o, "c"));
    EXPECT_FALSE(has_text(o, "d"));
    EXPECT_FALSE(has_text(o, "missing"));
}

}  // namespace
}  // namespace zyv::core
