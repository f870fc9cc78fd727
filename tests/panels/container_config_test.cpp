// The saved records of the group, slide, drawer and overlay panels: the
// defaults of an empty object written back key by key, the value forms and
// their exact errors, and the empty-place node of a container's dump.
#include <gtest/gtest.h>

#include "panels/composite/container.h"
#include "panels/drawer/drawer_config.h"
#include "panels/group/group_config.h"
#include "panels/overlay/overlay_config.h"
#include "panels/slide/slide_config.h"

namespace zyv::panels {
namespace {

using core::Json;

// Parses, reads, writes back and dumps, turning each failure into text, so a test compares one
// string whatever happens. The two prefixes tell a failed read from a failed write.
template <class C, class Read>
std::string round_trip(const char* json, Read read) {
    auto c = read(Json::parse(json));
    if (!c) return "error: " + c.error().message;
    auto out = core::config_to_json(*c);
    if (!out) return "write error: " + out.error().message;
    return out->dump();
}

// Own keys are written even at their defaults, while chrome keys such as title are left out when
// not set. Floats keep a decimal point (1.0), integers do not (0).
TEST(ContainerConfigs, EmptyObjectsWriteEveryOwnKeyInOrder) {
    EXPECT_EQ(round_trip<group::GroupConfig>("{}", group::group_config_from_json),
              R"({"stacked":false,"ratio":0.5,"dividers":[]})");
    EXPECT_EQ(round_trip<slide::SlideConfig>("{}", slide::slide_config_from_json),
              R"({"active":0})");
    EXPECT_EQ(round_trip<drawer::DrawerConfig>("{}", drawer::drawer_config_from_json),
              R"({"edge":"bottom","reveal":1.0,"dim":0.0,"open_on":"hover","scope":"main",)"
              R"("hide_handle":false})");
    // The float nearest 150/255 in its shortest digits.
    EXPECT_EQ(round_trip<overlay::OverlayConfig>("{}", overlay::overlay_config_from_json),
              R"({"revealed":false,"dim":0.5882353})");
}

TEST(ContainerConfigs, ChromeKeysComeFirstAndOwnKeysRoundTrip) {
    // The input order does not matter: title comes third here and first in the output. The unknown
    // key zz is dropped without an error, and the integer 1 is accepted for ratio and written as
    // 1.0.
    EXPECT_EQ(round_trip<group::GroupConfig>(
                  R"({"dividers":[0.25,0.75],"title":"Pair","stacked":true,"ratio":1,"zz":3})",
                  group::group_config_from_json),
              R"({"title":"Pair","stacked":true,"ratio":1.0,"dividers":[0.25,0.75]})");
    // An edge may also be given as an object with the variant as its key and null as its value; it
    // is written back as the plain string. The chrome key locked moves from last to first.
    EXPECT_EQ(round_trip<drawer::DrawerConfig>(
                  R"({"edge":{"right":null},"reveal":0.38,"dim":0.25,"open_on":"selection",)"
                  R"("scope":"any","hide_handle":true,"locked":true})",
                  drawer::drawer_config_from_json),
              R"({"locked":true,"edge":"right","reveal":0.38,)"
              R"("dim":0.25,"open_on":"selection","scope":"any","hide_handle":true})");
    EXPECT_EQ(round_trip<overlay::OverlayConfig>(R"({"revealed":true,"dim":1})",
                                                 overlay::overlay_config_from_json),
              R"({"revealed":true,"dim":1.0})");
    // The index is kept as stored: the record does not know how many slides there are, so 3 passes
    // here.
    EXPECT_EQ(round_trip<slide::SlideConfig>(R"({"active":3})", slide::slide_config_from_json),
              R"({"active":3})");
}

TEST(ContainerConfigs, WrongFormsFailWithTheirTexts) {
    const struct {
        const char* json;
        // The readers return different types, so each row wraps its own in a lambda without
        // captures, which converts to this one plain function pointer type.
        std::string (*read)(const char*);
        const char* error;
    } cases[] = {
        {R"({"ratio":"0.5"})",
         [](const char* j) {
             // Numbers in quotes are refused, not converted.
             return round_trip<group::GroupConfig>(j, group::group_config_from_json);
         },
         "invalid type: string \"0.5\", expected f32"},
        {R"({"stacked":1})",
         [](const char* j) {
             // A number does not stand in for a boolean, not even 1.
             return round_trip<group::GroupConfig>(j, group::group_config_from_json);
         },
         "expected a boolean"},
        {R"({"dividers":0.5})",
         [](const char* j) {
             // A single number is not taken as a list of one.
             return round_trip<group::GroupConfig>(j, group::group_config_from_json);
         },
         "expected a sequence"},
        {R"({"active":-1})",
         [](const char* j) {
             // The index is unsigned, so a negative integer is a wrong value, while the fraction
             // in the next row is a wrong type.
             return round_trip<slide::SlideConfig>(j, slide::slide_config_from_json);
         },
         "invalid value: integer `-1`, expected u64"},
        {R"({"active":1.5})",
         [](const char* j) {
             return round_trip<slide::SlideConfig>(j, slide::slide_config_from_json);
         },
         "invalid type: floating point `1.5`, expected u64"},
        {R"({"edge":"middle"})",
         [](const char* j) {
             return round_trip<drawer::DrawerConfig>(j, drawer::drawer_config_from_json);
         },
         "unknown variant `middle`, expected one of `top`, `bottom`, `left`, `right`"},
        {R"({"scope":"elsewhere"})",
         [](const char* j) {
             // With two variants the text joins them with "or"; the four edges above are listed
             // after "one of".
             return round_trip<drawer::DrawerConfig>(j, drawer::drawer_config_from_json);
         },
         "unknown variant `elsewhere`, expected `main` or `any`"},
        {R"([true])",
         [](const char* j) {
             return round_trip<overlay::OverlayConfig>(j, overlay::overlay_config_from_json);
         },
         "invalid type: sequence, expected struct OverlayConfig"},
        {R"("x")",
         [](const char* j) {
             return round_trip<group::GroupConfig>(j, group::group_config_from_json);
         },
         "expected struct GroupConfig"},
    };
    for (const auto& c : cases) {
        const std::string got = c.read(c.json);
        // Finding the prefix at position 0 means the text starts with it. A "write error: " result
        // would fail here, so the fault must come from reading.
        EXPECT_EQ(got.rfind("error: ", 0), 0u) << c.json << " -> " << got;
        // The expected text may sit anywhere in the message, which leaves room for context around
        // it.
        EXPECT_NE(got.find(c.error), std::string::npos) << c.json << " -> " << got;
    }
}

// Reveal is held between 0.15 and 1, a plain fraction between 0 and 1, so 0.05 becomes 0.15 as a
// reveal but stays 0.05 as a fraction. Values that are not finite are no ordinary clamp: infinity
// gives a fraction of 0, not 1, and NaN gives a reveal of 1.
TEST(ContainerConfigs, DrawerValuesAreUsedClamped) {
    const struct {
        float stored, reveal, fraction;
    } cases[] = {
        {0.05f, 0.15f, 0.05f}, {1.4f, 1.0f, 1.0f}, {0.5f, 0.5f, 0.5f},
        {-2.0f, 0.15f, 0.0f},  {NAN, 1.0f, 0.0f},  {INFINITY, 1.0f, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(drawer::used_reveal(c.stored), c.reveal) << c.stored;
        EXPECT_FLOAT_EQ(drawer::used_fraction(c.stored), c.fraction) << c.stored;
    }
}

TEST(ContainerConfigs, AnEmptyPlaceDumpsAsANamelessNodeWithANullConfiguration) {
    auto out = core::dock::panel_state_serialize(composite::empty_slot_state());
    ASSERT_TRUE(out) << out.error().message;
    // The node keeps its usual keys, with an empty name, no children and a null configuration, so
    // an empty place still takes up its position among the children.
    EXPECT_EQ(out->dump(), R"({"panel_name":"","children":[],"info":{"panel":null}})");
    // Any node without a name is an empty place, whatever else it holds.
    auto odd = core::dock::read_dock<core::dock::PanelState>(
        Json::parse(R"({"panel_name":"","children":[],"info":{"panel":{"title":"x"}}})"));
    ASSERT_TRUE(odd) << odd.error().message;
    // The node carries a configuration with a title and still counts as empty, because the missing
    // name decides.
    EXPECT_TRUE(composite::is_empty_slot(*odd));
}

}  // namespace
}  // namespace zyv::panels
