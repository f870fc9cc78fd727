// Building one panel from a stored panel state through the panel registry.
#include <gtest/gtest.h>

#include "core/json/text_tree.h"
#include "core/store/settings_store.h"
#include "core/temp_home.h"
#include "dock/dock_test_support.h"
#include "dock/tree/invalid_panel.h"
#include "panel_api/panel_api_support.h"
#include "panels/catalog/panel_from_preset.h"

namespace zyv::panels {
namespace {

// A state that does not parse fails the test here and becomes an empty Json, so a typing slip in a
// literal is not mistaken for a state that the code under test refused.
core::PanelPreset preset(std::string name, std::string_view state) {
    auto parsed = core::parse_json(state);
    EXPECT_TRUE(parsed) << state;
    return {std::move(name), parsed ? *parsed : core::Json()};
}

// GoogleTest builds a new fixture for each TEST_F, so the area and the captured log lines start
// fresh. That is what lets a test expect an empty log without clearing it first. The kinds named
// "test" come from SetUp.
class PanelFromPreset : public ::testing::Test {
protected:
    void SetUp() override { test::register_test_kinds(); }
    std::shared_ptr<dock::DockArea> area = dock::DockArea::create("zyv", 1);
    panel_api::testing::LogLines log{"zyv::panel_presets"};
};

TEST_F(PanelFromPreset, ContainersAndUnreadableStatesBuildNothing) {
    struct Case {
        std::string_view state;
        std::string warning;
    };
    const Case cases[] = {
        {R"({"panel_name":"TabPanel","children":[],"info":{"tabs":{"active_index":0}}})",
         "WARN panel presets: Saved holds a container, not a panel"},
        {R"({"panel_name":"StackPanel","children":[],"info":{"stack":{"sizes":[],"axis":1}}})",
         "WARN panel presets: Saved holds a container, not a panel"},
        {R"({"panel_name":"test","children":[]})",
         "WARN panel presets: Saved did not parse: missing field `info`"},
        {R"({"panel_name":"test","children":[],"info":"panel"})",
         "WARN panel presets: Saved did not parse: invalid type: unit variant, expected newtype "
         "variant"},
        {R"("test")",
         "WARN panel presets: Saved did not parse: invalid type: string \"test\", expected "
         "struct PanelState"},
    };
    for (const Case& c : cases) {
        // One log serves all the rows. Without the clear, the second row would see two warnings
        // and the exact one-line comparison below would fail.
        log.clear();
        const auto stored = preset("Saved", c.state);
        EXPECT_EQ(panel_from_preset_state(stored, area), nullptr) << c.state;
        // The decoder's own message follows the preset's name.
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.warning}) << c.state;
        // The expected state is parsed anew from the same text, since comparing the preset with
        // itself would hide a change made while building.
        EXPECT_EQ(stored.panel, preset("", c.state).panel) << "the preset itself changed";
    }
}

TEST_F(PanelFromPreset, ThePanelComesFromTheRegistryWithItsConfiguration) {
    const auto stored = preset("Mine", R"({"panel_name":"test",)"
                                       R"("children":[{"panel_name":"test-b","children":[],)"
                                       R"("info":{"panel":{"label":"Child"}}}],)"
                                       R"("info":{"panel":{"label":"Mine","colour":"extra"}}})");
    // The state carries a child and a "colour" field besides the label. Neither may stop the build
    // or cause a warning, as the empty log at the end shows.
    auto first = panel_from_preset_state(stored, area);
    auto second = panel_from_preset_state(stored, area);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second) << "each call builds its own panel";
    EXPECT_EQ(first->panel_name(), "test");
    EXPECT_EQ(first->panel_title(), "Mine");
    // The helper gives a weak pointer to the area used in the last build. Locking it and comparing
    // shows that the caller's area reached the builder, not merely that some area did.
    EXPECT_EQ(test::last_build_area().lock(), area);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PanelFromPreset, AKindNothingServesBecomesThePlaceholder) {
    const auto stored =
        preset("Later", R"({"panel_name":"karaoke","children":[],"info":{"panel":{"a":1}}})");
    auto panel = panel_from_preset_state(stored, area);
    ASSERT_NE(panel, nullptr);
    // A non-null panel is not enough here, as a real panel would pass that too. The cast tells the
    // placeholder from a panel that a registered kind had built.
    auto placeholder = std::dynamic_pointer_cast<dock::InvalidPanel>(panel);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->name(), "karaoke");
    // It keeps the whole record for the next save.
    auto kept = core::dock::panel_state_serialize(placeholder->dump_state());
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, stored.panel);
}

TEST_F(PanelFromPreset, ANamedPresetIsFoundByItsExactNameInTheAskedPoolOnly) {
    (void)core::testing::temp_home();
    const auto global = preset("Shared", R"({"panel_name":"test","children":[],)"
                                         R"("info":{"panel":{"label":"From the global pool"}}})");
    const auto mine = preset("Mine", R"({"panel_name":"test","children":[],)"
                                     R"("info":{"panel":{"label":"From the workspace"}}})");
    // Both pools are filled in one update. With global true the look-up reads
    // presets.panel_presets, with false the workspace bundle. Each name lives in just one pool and
    // has its own title, so the title shows where a panel was found.
    core::update_settings([&](core::Settings& s) {
        s.presets.panel_presets = {global};
        s.look.bundle.panel_presets = {mine};
    });
    const struct {
        bool global;
        const char* name;
        const char* title;  // none: nothing is built
    } cases[] = {
        {true, "Shared", "From the global pool"},
        {false, "Mine", "From the workspace"},
        {true, "shared", nullptr},  // case counts
        {false, "MINE", nullptr},
        {false, "Shared", nullptr},  // only in the other pool
        {true, "Mine", nullptr},
        {true, "", nullptr},
    };
    for (const auto& c : cases) {
        auto panel = panel_from_named_preset(c.global, c.name, area);
        // A null title marks a row that must build nothing. It is tested before the ASSERT below,
        // so the remaining rows still run.
        if (!c.title) {
            EXPECT_EQ(panel, nullptr) << c.name << " global " << c.global;
            continue;
        }
        ASSERT_NE(panel, nullptr) << c.name;
        EXPECT_EQ(panel->panel_title(), c.title);
    }
}

}  // namespace
}  // namespace zyv::panels
