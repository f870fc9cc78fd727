// The names saved panel records are read by: each record's keys and each
// enumeration's variant names, matched byte for byte; what an unknown key
// does (skipped, or handed to the chrome) and what an unknown name does
// (refused, the expected names listed in order).
#include <gtest/gtest.h>

#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "core/settings/shaders.h"
#include "panels/controls/controls_config.h"
#include "panels/drawer/drawer_config.h"
#include "panels/transport/volume/volume_config.h"

namespace zyv::panels {
namespace {

using core::Json;

// Walks the record's own fields() table instead of a written record, so a renamed, added, dropped
// or moved key shows up in the comparison without any JSON being produced.
template <class R>
std::vector<std::string_view> keys_of() {
    std::vector<std::string_view> out;
    for (const auto& f : R::fields()) out.push_back(f.key);
    return out;
}

template <class E>
std::vector<std::string_view> names_of() {
    // E{} is passed so that overload resolution finds the name table belonging to E; the table is
    // then copied into a vector, in its own order, for comparison with a plain list.
    const auto& names = enum_names(E{});
    return {names.begin(), names.end()};
}

using Names = std::vector<std::string_view>;

// Whole lists are compared, so adding a field to one of these records means adding its key here at
// the same position. Renaming a key drops the values saved under the old one, because a route
// treats an unknown key as absent.
TEST(SavedNames, RecordKeysInFieldOrder) {
    EXPECT_EQ(keys_of<core::Route>(), (Names{"enabled", "signal", "target", "from", "to"}));
    EXPECT_EQ(keys_of<core::PanelShader>(),
              (Names{"enabled", "source", "name", "path", "routes", "manual", "run_when_idle"}));
    EXPECT_EQ(keys_of<drawer::DrawerConfig>(),
              (Names{"edge", "reveal", "dim", "open_on", "scope", "hide_handle"}));
    EXPECT_EQ(keys_of<transport::volume::VolumeConfigDump>(),
              (Names{"align", "stretch", "percent_db", "items", "icon_only", "icon", "slider",
                     "percent"}));
}

// The order counts as well as the spelling: the refusal messages checked further down list the
// names in this same order.
TEST(SavedNames, EnumerationNamesInVariantOrder) {
    EXPECT_EQ(names_of<drawer::DrawerEdge>(), (Names{"top", "bottom", "left", "right"}));
    EXPECT_EQ(names_of<transport::volume::VolumeItem>(), (Names{"icon", "slider", "percent", "spacer"}));
    EXPECT_EQ(names_of<controls::WellPiece>(), (Names{"spacer", "divider"}));
    EXPECT_EQ(names_of<transport::volume::Placement>(), (Names{"left", "right", "hidden"}));
}

TEST(SavedNames, AnUnknownRouteKeyReadsAsAbsent) {
    // "speed" is a valid value for target but no key of a route, and "To" differs from a real key
    // by one capital.
    auto with = core::read_record<core::Route>(core::JsonIn(
        Json::parse(R"({"signal": 3, "target": "speed", "speed": 9, "To": 0.5})")));
    ASSERT_TRUE(with) << with.error().message;
    auto without =
        core::read_record<core::Route>(core::JsonIn(Json::parse(R"({"signal": 3, "target": "speed"})")));
    ASSERT_TRUE(without);
    EXPECT_EQ(*with, *without) << "\"To\" is not \"to\"";
    // Equality alone would also hold if both reads went wrong alike, so the default of 1 is pinned
    // too; a loosely matched "To" would give 0.5.
    EXPECT_EQ(with->to, 1.0f);
}

TEST(SavedNames, ADrawerHandsKeysOutsideItsTableToTheChrome) {
    // "Edge" comes last and holds a valid edge name, so a match that ignored case would end with
    // top instead of left.
    auto config = drawer::drawer_config_from_json(
        Json::parse(R"({"edge": "left", "title": "Tray", "Edge": "top"})"));
    ASSERT_TRUE(config) << config.error().message;
    EXPECT_EQ(config->edge, drawer::DrawerEdge::left);
    EXPECT_EQ(config->chrome.title, std::optional<std::string>("Tray"));
}

TEST(SavedNames, AnUnknownNameIsRefusedWithTheNamesInOrder) {
    const struct {
        const char* json;
        const char* expected;
    } cases[] = {
        {R"({"edge": "Top"})", "unknown variant `Top`, expected one of `top`, `bottom`, `left`, `right`"},
        {R"({"edge": "side"})", "unknown variant `side`, expected one of `top`, `bottom`, `left`, `right`"},
    };
    for (const auto& c : cases) {
        auto config = drawer::drawer_config_from_json(Json::parse(c.json));
        ASSERT_FALSE(config) << c.json;
        // The message is searched, not compared whole, so text around the expected part does not
        // matter.
        EXPECT_NE(config.error().message.find(c.expected), std::string::npos)
            << config.error().message;
    }
    // A source names its variant under "kind"; the capital B is enough to have it refused.
    auto source = core::Codec<core::Source>::read(
        core::JsonIn(Json::parse(R"({"kind": "Band", "lo": 0, "hi": 1})")));
    ASSERT_FALSE(source);
    EXPECT_NE(source.error().message.find(
                  "unknown variant `Band`, expected one of `band`, `level`, `onset`, `trigger`, "
                  "`aggregate`"),
              std::string::npos)
        << source.error().message;
    auto well = controls::WellItemCodec::read(core::JsonIn(Json::parse(R"("Divider")")));
    EXPECT_FALSE(well) << "a well piece's name is matched exactly";
}

}  // namespace
}  // namespace zyv::panels
