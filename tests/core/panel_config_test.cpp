// Panel configuration objects: the shared chrome, the shader record, the
// panel enumerations and the dock records they travel in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "core/json/text_tree.h"
#include "core/panel/chrome.h"
#include "core/panel/dock_state.h"
#include "core/panel/panel_enums.h"

namespace zyv::core {
namespace {

// Takes the value without checking, so the text must be well-formed JSON. Wrong types and missing
// fields inside it are left to the readers under test.
Json parse(std::string_view text) {
    return parse_json(text).value();
}

// One configuration to read as StationsConfig. The check looks at the fields that were read; where
// it is null, the written text is the whole test.
struct ChromeCase {
    const char* name;
    const char* input;
    const char* written;  // config_to_json of what was read
    std::function<void(const PanelChrome&)> check;
};

TEST(PanelChrome, ReadAndWriteBack) {
    // On writing, an unset title, a false flag and a null limit are left out, while an empty title
    // stays. A limit read as the integer 300 is a float from then on and comes back as 300.0. A
    // shader, once present, writes its defaults too, even when it was read from an empty object.
    const ChromeCase cases[] = {
        {"empty object", "{}", "{}", [](const PanelChrome& c) { EXPECT_EQ(c, PanelChrome{}); }},
        {"unknown keys are dropped", R"({"title": "Now", "zoom": 3})", R"({"title":"Now"})",
         nullptr},
        {"null title is none, empty title is kept", R"({"title": ""})", R"({"title":""})", nullptr},
        {"flags only when true", R"({"locked": false, "anchor": true})", R"({"anchor":true})",
         nullptr},
        {"size limits", R"({"max_width": 300, "min_height": null})", R"({"max_width":300.0})",
         nullptr},
        {"margin linked and split", R"({"theme": {"margin": 4, "padding": {"top": 2}}})",
         R"({"theme":{"margin":4.0,"padding":{"top":2.0,"right":0.0,"bottom":0.0,"left":0.0}}})",
         nullptr},
        // A float in a tree holds the digits it was given, not its double's.
        {"floats keep their digits in trees",
         R"({"min_width": 320.51, "max_height": 1e-5, "theme": {"surface_opacity": 0.1}})",
         R"({"theme":{"surface_opacity":0.1},"max_height":1e-05,"min_width":320.51})",
         [](const PanelChrome& c) {
             // As a float this is 320.510009765625, so writing 320.51 again depends on using the
             // float's own short digits.
             EXPECT_EQ(c.min_width, 320.51f);
             // The value is unchanged, but its text is not: 1e-5 is written with a two-digit
             // exponent, as 1e-05.
             EXPECT_EQ(c.max_height, 1e-5f);
         }},
        {"colours are sorted", R"({"theme": {"colors": {"text": "#fff", "accent": "red"}}})",
         R"({"theme":{"colors":{"accent":"red","text":"#fff"}}})", nullptr},
        {"edges that are off survive", R"({"theme": {"border": 1, "border_edges": [true, false]}})",
         R"({"theme":{"border":1.0,"border_edges":{"top":true,"right":false,"bottom":true,"left":true}}})",
         [](const PanelChrome& c) {
             // The list names only top and right; bottom and left stay on. Although it was read
             // from a list, the value is written as an object with all four edges.
             EXPECT_EQ(c.theme.border_edges, (BorderEdges{true, false, true, true}));
         }},
        {"edges all on are no edges", R"({"theme": {"border_edges": {}}})", "{}",
         [](const PanelChrome& c) { EXPECT_FALSE(c.theme.border_edges); }},
        {"an empty shader", R"({"shader": {}})",
         R"({"shader":{"enabled":true,"source":"","path":null,"routes":[],"run_when_idle":false}})",
         nullptr},
        {"shader with manual values and routes",
         R"({"shader": {"name": "glow", "routes": [[false, 2]], "manual": [[1, 0.5]]}, "owner": "plugin:x"})",
         R"({"shader":{"enabled":true,"source":"","name":"glow","path":null,"routes":[{"enabled":false,"signal":2,"target":"","from":0.0,"to":1.0}],"manual":[[1,0.5]],"run_when_idle":false},"owner":"plugin:x"})",
         nullptr},
    };
    for (const auto& c : cases) {
        // Adds the name of the case to each failure below, those raised inside the check included.
        SCOPED_TRACE(c.name);
        auto config = config_from_json<StationsConfig>(parse(c.input));
        ASSERT_TRUE(config) << config.error().message;
        if (c.check) c.check(config->chrome);
        // Comparing text instead of trees makes the order of the keys and the spelling of numbers
        // part of the test.
        EXPECT_EQ(config_to_json(*config).value().dump(), c.written);
    }
}

TEST(PanelChrome, Failures) {
    // A null is accepted for a size limit but refused for theme and owner. A list of edges may
    // have at most four elements and a route five. Slot numbers are read as u8, so 256 is the
    // first one too large.
    const std::pair<const char*, const char*> cases[] = {
        {"[]", "invalid type: sequence, expected struct SpacerConfig"},
        {R"({"locked": 1})", "invalid type: integer `1`, expected a boolean"},
        {R"({"theme": null})", "invalid type: unit value, expected struct PanelThemeRepr"},
        {R"({"owner": null})", "invalid type: unit value, expected a string"},
        {R"({"theme": {"margin": "4"}})",
         "data did not match any variant of untagged enum SidesIn"},
        {R"({"theme": {"border_edges": [true, true, true, true, true]}})",
         "invalid length 5, expected 4 elements in sequence"},
        {R"({"shader": {"manual": [[256, 1]]}})", "invalid value: integer `256`, expected u8"},
        {R"({"shader": {"routes": [[true, 0, "", 0, 1, 9]]}})",
         "invalid length 6, expected 5 elements in sequence"},
    };
    for (const auto& [json, error] : cases) {
        // The outer record in a message is the type asked for: a list gives SpacerConfig here and
        // StationsConfig below. Errors from inner records name the inner type.
        auto config = config_from_json<SpacerConfig>(parse(json));
        ASSERT_FALSE(config) << json;
        EXPECT_EQ(config.error().message, error) << json;
    }
    EXPECT_EQ(config_from_json<StationsConfig>(Json::array()).error().message,
              "invalid type: sequence, expected struct StationsConfig");
    StationsConfig bad;
    bad.chrome.shader = PanelShader{};
    // The byte 0xfe cannot occur in UTF-8. A file name may still contain it, but a JSON string may
    // not, so writing has to return an error.
    bad.chrome.shader->path = std::filesystem::path(std::string("/s/\xfe.wgsl"));
    EXPECT_EQ(config_to_json(bad).error().message, "path contains invalid UTF-8 characters");
}

// The shader record on its own, as a panel's configuration carries it.
TEST(PanelShaderRecord, ReadsObjectsAndThePositionalForm) {
    struct Case {
        const char* name;
        const char* input;
        std::function<void(const PanelShader&)> check;
    };
    // A list fills the fields by place: enabled, source, name, path, routes, manual,
    // run_when_idle. A shorter list leaves the rest at their defaults, so one with two elements
    // sets only enabled and source.
    const Case cases[] = {
        {"empty object is the default", "{}",
         [](const PanelShader& s) { EXPECT_EQ(s, PanelShader{}); }},
        {"an unknown key is skipped", R"({"border": 3, "source": "x"})",
         [](const PanelShader& s) {
             // Starting from a default record and changing one field also shows that the skipped
             // key touched nothing else.
             PanelShader want;
             want.source = "x";
             EXPECT_EQ(s, want);
         }},
        {"null name and path are none", R"({"name": null, "path": null})",
         [](const PanelShader& s) {
             EXPECT_FALSE(s.name);
             EXPECT_FALSE(s.path);
         }},
        {"a slot past 15 is kept", R"({"manual": [[20, 0.5]]})",
         [](const PanelShader& s) {
             ASSERT_EQ(s.manual.size(), 1u);
             // The reader limits a slot only by the range of u8, so 20 is kept while 300 is
             // refused in the error test below.
             EXPECT_EQ(s.manual[0], (SlotValue{20, 0.5f}));
         }},
        {"positional: off with a source", R"([false, "fn fs_user"])",
         [](const PanelShader& s) {
             PanelShader want;
             want.enabled = false;
             want.source = "fn fs_user";
             EXPECT_EQ(s, want);
         }},
        {"positional: all seven", R"([true, "s", "pool", "/a.wgsl", [], [[3, 0.25]], true])",
         [](const PanelShader& s) {
             EXPECT_EQ(s.name, "pool");
             EXPECT_EQ(s.path, std::filesystem::path("/a.wgsl"));
             EXPECT_EQ(s.manual, (std::vector<SlotValue>{{3, 0.25f}}));
             EXPECT_TRUE(s.run_when_idle);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto shader = from_value<PanelShader>(parse(c.input), Dialect::Panel);
        ASSERT_TRUE(shader) << shader.error().message;
        c.check(*shader);
    }
}

TEST(PanelShaderRecord, ErrorsNameTheRecord) {
    // A good first pair does not hide a bad second one, and the message does not say which element
    // failed. Pairs need exactly two parts; the list form of the record takes seven at most.
    const std::pair<const char*, const char*> cases[] = {
        {"3", "invalid type: integer `3`, expected struct PanelShader"},
        {R"({"manual": [[3, 0.0], [300, 1]]})", "invalid value: integer `300`, expected u8"},
        {R"({"manual": [[3]]})", "invalid length 1, expected a tuple of size 2"},
        {R"({"source": 1})", "invalid type: integer `1`, expected a string"},
        {R"([true, "", null, null, [], [], false, 1])",
         "invalid length 8, expected 7 elements in sequence"},
    };
    for (const auto& [json, error] : cases) {
        auto shader = from_value<PanelShader>(parse(json), Dialect::Panel);
        ASSERT_FALSE(shader) << json;
        EXPECT_EQ(shader.error().message, error) << json;
    }
    // A repeated key is seen only in the text; the parsed tree keeps the later.
    auto twice = from_text<PanelShader>(R"({"enabled": true, "enabled": false})");
    ASSERT_FALSE(twice);
    // Errors read from text can end with a line and a column, so only the beginning is compared.
    EXPECT_THAT(twice.error().message, testing::StartsWith("duplicate field `enabled`"));
}

TEST(PanelShaderRecord, WritesItsKeysInOrderAndReadsBack) {
    PanelShader shader;
    shader.source = "fn fs_user";
    auto plain = to_value(shader).value();
    std::vector<std::string> keys;
    // This relies on the tree keeping keys in the order they were added. In a sorted tree, source
    // would come last.
    for (const auto& [key, v] : plain.items()) keys.push_back(key);
    // An unset name and an empty manual list are left out, yet an unset path is written as null
    // and empty routes as a list. That makes five of the seven keys.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"enabled", "source", "path", "routes", "run_when_idle"}));
    EXPECT_TRUE(plain["path"].is_null());
    EXPECT_EQ(from_value<PanelShader>(plain, Dialect::Panel).value(), shader);

    shader.name = "glow";
    shader.path = "/s/glow.wgsl";
    // A slot set to zero is still an entry and must be written; only an empty list drops the key.
    shader.manual = {{3, 0.0f}};
    auto full = to_value(shader).value();
    EXPECT_EQ(full.dump(),
              R"({"enabled":true,"source":"fn fs_user","name":"glow","path":"/s/glow.wgsl",)"
              R"("routes":[],"manual":[[3,0.0]],"run_when_idle":false})");
    EXPECT_EQ(from_value<PanelShader>(full, Dialect::Panel).value(), shader);
}

TEST(PanelEnums, ReadRules) {
    // Folds the result into one string, either the variant's text or the error message, so that
    // good and bad inputs are compared in the same way.
    auto read_align = [](std::string_view text) {
        auto r = from_value<Align>(parse(text), Dialect::Panel);
        return r ? std::string(enum_text(*r)) : r.error().message;
    };
    EXPECT_EQ(read_align(R"("center")"), "center");
    // A variant may also be written as an object with one key, whose value must be null. The same
    // key with true is refused below.
    EXPECT_EQ(read_align(R"({"right": null})"), "right");
    // Names are matched by exact case.
    EXPECT_EQ(read_align(R"("Center")"),
              "unknown variant `Center`, expected one of `left`, `center`, `right`");
    EXPECT_EQ(read_align(R"({"right": true})"), "invalid type: boolean `true`, expected unit");
    EXPECT_EQ(read_align("{}"), "invalid value: map, expected map with a single key");
    EXPECT_EQ(read_align("null"), "invalid type: unit value, expected string or map");
    // Read from a layout's text, the same words with the place of the value.
    auto read_align_text = [](std::string_view text) {
        // The text tree remembers where each value stood, which is what lets a message end with a
        // line and a column. A syntax error is returned as a message too.
        auto node = parse_text_tree(text);
        if (!node) return node.error().message;
        auto r = Codec<Align>::read(JsonIn(*node, Dialect::Panel));
        return r ? std::string(enum_text(*r)) : r.error().message;
    };
    // For a list or an object the column is that of the closing bracket: 3 for [1], 2 for {} and
    // 29 for the object with two keys. The bare number is a single character and reports column 1.
    const std::pair<const char*, const char*> text_cases[] = {
        {R"({"right": null})", "right"},
        {"3", "invalid type: integer `3`, expected string or map at line 1 column 1"},
        {"[1]", "invalid type: sequence, expected string or map at line 1 column 3"},
        {"{}", "invalid value: map, expected map with a single key at line 1 column 2"},
        {R"({"left": null, "right": null})",
         "invalid value: map, expected map with a single key at line 1 column 29"},
    };
    for (const auto& [text, want] : text_cases) EXPECT_EQ(read_align_text(text), want) << text;
    auto channels = from_value<Channels>(parse(R"("both")"), Dialect::Panel);
    // Two names are joined with "or"; three and more are listed after "one of", as for Align
    // above.
    EXPECT_EQ(channels.error().message, "unknown variant `both`, expected `stereo` or `mono`");
    // The enumerators end in an underscore because continue, break and inline are C++ keywords.
    // The text form has no underscore.
    EXPECT_EQ(enum_text(PlaybackItem::continue_), "continue");
    EXPECT_EQ(enum_text(InfoPiece::break_), "break");
    EXPECT_EQ(enum_text(ChipPlace::inline_), "inline");
    EXPECT_EQ(enum_names(particles::Trigger{}).size(), 2u);

    // A name outside the accepted three gives motion and no error, but a value that is not a
    // string is still refused.
    EXPECT_EQ(LiveModeCodec::read(JsonIn(parse(R"("sparkle")"))).value(), LiveMode::motion);
    EXPECT_EQ(LiveModeCodec::read(JsonIn(parse(R"("off")"))).value(), LiveMode::off);
    EXPECT_EQ(LiveModeCodec::read(JsonIn(parse("true"), Dialect::Panel)).error().message,
              "invalid type: boolean `true`, expected off, trace, or motion");

    using Gradient = BoolOrNameCodec<GradientMode>;
    // A boolean or a name is accepted: true gives theme, false gives off, and rainbow ends up as
    // off without an error. A number fits neither form and fails.
    EXPECT_EQ(Gradient::read(JsonIn(parse("true"))).value(), GradientMode::theme);
    EXPECT_EQ(Gradient::read(JsonIn(parse("false"))).value(), GradientMode::off);
    EXPECT_EQ(Gradient::read(JsonIn(parse(R"("cover")"))).value(), GradientMode::cover);
    EXPECT_EQ(Gradient::read(JsonIn(parse(R"("rainbow")"))).value(), GradientMode::off);
    EXPECT_EQ(Gradient::read(JsonIn(parse("3"))).error().message,
              "data did not match any variant of untagged enum Raw");
    // What true stands for belongs to the enumeration: theme for the gradient, pitch for these
    // labels.
    EXPECT_EQ(BoolOrNameCodec<AxisLabels>::read(JsonIn(parse("true"))).value(), AxisLabels::pitch);
}

// A small complete panel to build larger inputs from. Its payload has b before a, so a reader or
// writer that sorted the keys would be noticed.
constexpr const char* kLeaf =
    R"({"panel_name": "spacer", "children": [], "info": {"panel": {"b": 1, "a": 2}}})";

TEST(DockRecords, ReadAndWrite) {
    // A stack in the centre, one side dock of three and the unknown key note. The unknown key must
    // be skipped on reading and must not come back on writing.
    std::string area =
        std::string(R"({"version": 1, "center": {"panel_name": "StackPanel", "children": [)") +
        kLeaf +
        R"(], "info": {"stack": {"sizes": [1, 2.5], "axis": 7}}}, "bottom_dock": {"panel": )" +
        kLeaf + R"(, "placement": "bottom", "size": 300, "open": true}, "note": [1]})";
    auto a = dock::read_dock<dock::DockAreaState>(parse(area));
    ASSERT_TRUE(a) << a.error().message;
    EXPECT_EQ(a->bottom_dock->size, 300.0f);
    // std::get throws if info holds another alternative, so this line also checks that the key
    // stack selected StackInfo.
    auto& stack = std::get<dock::StackInfo>(a->center.info);
    EXPECT_EQ(stack.axis, 7u);
    // The input has no seams, so it tests false here and is not written back below.
    EXPECT_FALSE(stack.seams);
    Json j = to_value(*a).value();
    std::vector<std::string> keys;
    for (const auto& [k, v] : j.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"version", "center", "bottom_dock"}));
    // A panel's payload passes through as it came, with its integers and its key order. The
    // stack's sizes are typed floats, so there 1 turns into 1.0.
    EXPECT_EQ(j["center"]["children"][0]["info"].dump(), R"({"panel":{"b":1,"a":2}})");
    EXPECT_EQ(j["center"]["info"].dump(), R"({"stack":{"sizes":[1.0,2.5],"axis":7}})");

    // An explicit null reads like a missing key for both the version and a side dock.
    auto only_center = dock::read_dock<dock::DockAreaState>(
        parse(std::string(R"({"version": null, "left_dock": null, "center": )") + kLeaf + "}"));
    ASSERT_TRUE(only_center);
    EXPECT_FALSE(only_center->version);
    // The two keys are center and version. An unset version is written as null, while unset side
    // docks are left out.
    EXPECT_EQ(to_value(*only_center).value().size(), 2u);

    // The array form may end early: the side docks left out are none.
    const std::string leaf = kLeaf;
    // The flag says whether a left dock is expected. By place the list holds the version, the
    // centre and then the left dock, and a null in a dock's place counts as none.
    const std::pair<std::string, bool> short_forms[] = {
        {"[1, " + leaf + "]", false},
        {"[null, " + leaf + ", null]", false},
        {"[1, " + leaf + ", null, null]", false},
        {"[1, " + leaf + R"(, {"panel": )" + leaf +
             R"(, "placement": "left", "size": 2, "open": true}])",
         true},
    };
    for (const auto& [json, left] : short_forms) {
        auto s = dock::read_dock<dock::DockAreaState>(parse(json));
        ASSERT_TRUE(s) << json << ": " << s.error().message;
        EXPECT_EQ(s->left_dock.has_value(), left) << json;
        EXPECT_FALSE(s->right_dock || s->bottom_dock) << json;
        EXPECT_EQ(s->center.panel_name, "spacer") << json;
    }

    // Here origin is a list and size an object within the same bounds: each nested record may use
    // either form on its own.
    auto tiles = dock::read_dock<dock::PanelState>(parse(
        R"({"panel_name": "Tiles", "children": [], "info": {"tiles": {"metas": [{"bounds": {"origin": [1, 2], "size": {"width": 3, "height": 4}}, "z_index": 2}]}}})"));
    ASSERT_TRUE(tiles) << tiles.error().message;
    EXPECT_EQ(std::get<dock::TilesInfo>(tiles->info).metas[0].bounds.size.height, 4.0f);
}

TEST(DockRecords, Failures) {
    // kLeaf is a character pointer, and a pointer cannot be joined to a string literal with +, so
    // the cases below use a std::string.
    std::string leaf = kLeaf;
    // Field names are case-sensitive too: Center is skipped as unknown, and center is then
    // reported missing. For the version, -1 has the right type but a bad value, whereas 1.5
    // already has the wrong type.
    const std::pair<std::string, const char*> cases[] = {
        {"{}", "missing field `center`"},
        {R"({"Center": {}})", "missing field `center`"},
        {R"({"version": -1, "center": )" + leaf + "}", "invalid value: integer `-1`, expected u64"},
        {R"({"version": 1.5, "center": )" + leaf + "}",
         "invalid type: floating point `1.5`, expected u64"},
        {R"({"center": null})", "invalid type: unit value, expected struct PanelState"},
        {R"({"center": "x"})", "invalid type: string \"x\", expected struct PanelState"},
        {R"({"center": )" + leaf + R"(, "left_dock": {"panel": )" + leaf + R"(, "size": 1}})",
         "missing field `placement`"},
        {R"({"center": )" + leaf + R"(, "left_dock": {"panel": )" + leaf +
             R"(, "placement": "left", "size": 1, "open": 1}})",
         "invalid type: integer `1`, expected a boolean"},
        {R"({"center": {"panel_name": "T", "children": [], "info": {"tabs": {}}}})",
         "missing field `active_index`"},
        {R"({"center": {"panel_name": "T", "children": [], "info": {"tabs": {"active_index": -1}}}})",
         "invalid value: integer `-1`, expected u64"},
        {R"({"center": {"panel_name": "T", "children": [], "info": {"tabs": [2]}}})",
         "invalid type: sequence, expected struct variant"},
        {R"({"center": {"panel_name": "T", "children": [], "info": {"tabs": {}, "stack": {}}}})",
         "invalid value: map, expected map with a single key"},
        {R"({"center": {"panel_name": "T", "children": [], "info": "tabs"}})",
         "invalid type: unit variant, expected struct variant"},
        {R"({"center": {"panel_name": "T", "children": [], "info": "panel"}})",
         "invalid type: unit variant, expected newtype variant"},
        {R"({"center": {"panel_name": "T", "children": [], "info": {"dock": {}}}})",
         "unknown variant `dock`, expected one of `stack`, `tabs`, `panel`, `tiles`"},
        {R"({"center": {"panel_name": "T", "children": [], "info": 4}})",
         "invalid type: integer `4`, expected string or map"},
        {R"({"center": {"panel_name": "S", "children": [], "info": {"stack": {"sizes": "1", "axis": 0}}}})",
         "invalid type: string \"1\", expected a sequence"},
        {R"({"center": {"panel_name": "S", "children": [], "info": {"stack": {"sizes": [], "axis": 0, "seams": 1}}}})",
         "invalid type: integer `1`, expected a boolean"},
        {R"({"center": {"panel_name": "S", "children": [{"panel_name": 1}], "info": {"panel": null}}})",
         "invalid type: integer `1`, expected a string"},
        {"[null]", "invalid length 1, expected struct DockAreaState with 5 elements"},
        {R"([null, )" + leaf + ", null, null, null, 1]",
         "invalid length 6, expected 5 elements in sequence"},
    };
    // info picks its variant by a single key. A bare name such as "tabs" is refused because these
    // variants carry data, and the words differ by variant: struct variant for tabs, newtype
    // variant for panel. An error deep inside a child comes up unchanged, without naming the
    // child.
    for (const auto& [json, error] : cases) {
        // A list needs at least two elements, since the centre comes second and is required.
        // Beyond that it may end early, but it may not go past five.
        auto a = dock::read_dock<dock::DockAreaState>(parse(json));
        ASSERT_FALSE(a) << json;
        EXPECT_EQ(a.error().message, error) << json;
    }
    // The origin is complete and only the size is short of a field. The message names height
    // alone, not the path to it.
    auto meta = dock::read_dock<dock::TileMeta>(
        parse(R"({"bounds": {"origin": {"x": 0, "y": 0}, "size": {"width": 1}}, "z_index": 0})"));
    EXPECT_EQ(meta.error().message, "missing field `height`");
    // By place the list holds the panel, the placement, the size and the open flag. The placement
    // is given here as an object with one key, the other spelling of a plain variant.
    auto placement = dock::read_dock<dock::DockState>(
        parse(std::string("[") + kLeaf + ", {\"left\": null}, 5, false]"));
    ASSERT_TRUE(placement);
    EXPECT_EQ(placement->placement, DockPlacement::left);
    EXPECT_EQ(dock::dock_placement_deserialize(parse(R"("middle")")).error().message,
              "unknown variant `middle`, expected one of `center`, `left`, `bottom`, `right`");
    // The leaf has been read as part of a dock and is written out alone; the result must equal its
    // own parse.
    EXPECT_EQ(dock::panel_state_serialize(placement->panel).value(), parse(kLeaf));
}


// The theme record read from text, as a layout file holds it, so repeated
// keys are seen.
base::Result<PanelTheme> read_theme(std::string_view text) {
    auto node = parse_text_tree(text);
    // A syntax error takes the same way out as a refused record, so a badly typed input in a
    // refusal case shows up as a message that does not match.
    if (!node) return base::fail(node.error());
    return read_record<PanelTheme>(JsonIn(*node, Dialect::Panel));
}

TEST(PanelTheme, ValueForms) {
    struct Case {
        const char* input;
        std::function<void(const PanelTheme&)> check;
    };
    // One number sets all four sides. A list fills top, right, bottom and left in turn, so [1, 2]
    // gives top 1, right 2 and two zeros. An object sets sides by name, leaves the others at 0 and
    // skips unknown keys.
    const Case cases[] = {
        {R"({"margin": 4})", [](const PanelTheme& t) { EXPECT_EQ(t.margin, Sides::all(4)); }},
        {R"({"margin": [1, 2]})",
         [](const PanelTheme& t) { EXPECT_EQ(t.margin, (Sides{1, 2, 0, 0})); }},
        {R"({"margin": {"left": 3, "depth": "x"}})",
         [](const PanelTheme& t) { EXPECT_EQ(t.margin, (Sides{0, 0, 0, 3})); }},
        {R"({"padding": null, "border": -2})",
         [](const PanelTheme& t) {
             // A null leaves the padding unset, which is not the same as four zeros. Negative
             // widths are taken as they are.
             EXPECT_FALSE(t.padding);
             EXPECT_EQ(t.border, Sides::all(-2));
         }},
        {R"({"border_edges": {"top": false}})",
         [](const PanelTheme& t) {
             // Edges that are not named stay on, unlike sides, which fall to 0. When all four end
             // up on, as in the next three cases, the field is left unset.
             EXPECT_EQ(t.border_edges, (BorderEdges{false, true, true, true}));
         }},
        {R"({"border_edges": {}})", [](const PanelTheme& t) { EXPECT_FALSE(t.border_edges); }},
        {R"({"border_edges": []})", [](const PanelTheme& t) { EXPECT_FALSE(t.border_edges); }},
        {R"({"border_edges": [true, true, true, true]})",
         [](const PanelTheme& t) { EXPECT_FALSE(t.border_edges); }},
        {R"({"colors": {}})", [](const PanelTheme& t) { EXPECT_TRUE(t.empty()); }},
        {R"({"colors": {"accent": "#111111", "text": "accent", "accent": "#222222"}})",
         [](const PanelTheme& t) {
             // Inside colors a repeated name replaces the earlier value. A repeated field of the
             // theme itself is refused, as the next test shows.
             EXPECT_EQ(t.colors, (std::map<std::string, std::string>{{"accent", "#222222"},
                                                                     {"text", "accent"}}));
         }},
        {R"({"font_scale": 2})", [](const PanelTheme& t) { EXPECT_EQ(t.font_scale, 2.0f); }},
        {R"({"Rounding": "x", "rounding": 6})",
         [](const PanelTheme& t) { EXPECT_EQ(t.rounding, 6.0f); }},
        {R"([{}, 0.5])",
         [](const PanelTheme& t) {
             // The list form starts with the colours and the surface opacity. Fields whose places
             // are not reached stay unset.
             EXPECT_TRUE(t.colors.empty());
             EXPECT_EQ(t.surface_opacity, 0.5f);
             EXPECT_FALSE(t.margin);
             EXPECT_FALSE(t.slider_knob);
         }},
        {R"([{}, null, null, null, null, null, null, "Inter", null, null, false])",
         [](const PanelTheme& t) {
             // The font has the eighth place and the slider knob the eleventh, which is the last.
             // The nulls only hold the places before them.
             EXPECT_EQ(t.font, "Inter");
             EXPECT_EQ(t.slider_knob, false);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        auto theme = read_theme(c.input);
        ASSERT_TRUE(theme) << theme.error().message;
        c.check(*theme);
    }
}

TEST(PanelTheme, Refusals) {
    // Sides can be written in several forms, and a value that fits none of them gets this one
    // message whatever the cause: a wrong type, a fifth element or a repeated top.
    constexpr const char* kSides = "data did not match any variant of untagged enum SidesIn";
    // border_edges reports its own cause, so a repeated top is named there, while the same mistake
    // in padding disappears behind the common message.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"margin": "4"})", kSides},
        {R"({"margin": true})", kSides},
        {R"({"margin": [1, 2, 3, 4, 5]})", kSides},
        {R"({"border": [1, "2"]})", kSides},
        {R"({"padding": {"top": "1"}})", kSides},
        {R"({"padding": {"top": 1, "top": 2}})", kSides},
        {R"({"colors": null})", "invalid type: unit value, expected a map"},
        {R"({"colors": {"accent": 1}})", "invalid type: integer `1`, expected a string"},
        {R"({"font_scale": "2"})", "invalid type: string \"2\", expected f32"},
        {R"({"slider_knob": 1})", "invalid type: integer `1`, expected a boolean"},
        {R"({"border_edges": {"top": 0}})", "invalid type: integer `0`, expected a boolean"},
        {R"({"border_edges": "top"})", "invalid type: string \"top\", expected struct BorderEdges"},
        {R"({"rounding": 6, "rounding": 7})", "duplicate field `rounding`"},
        {R"({"border_edges": {"top": true, "top": false}})", "duplicate field `top`"},
        {"3", "invalid type: integer `3`, expected struct PanelThemeRepr"},
    };
    for (const auto& [json, error] : cases) {
        auto theme = read_theme(json);
        ASSERT_FALSE(theme) << json;
        EXPECT_THAT(theme.error().message, ::testing::StartsWith(error)) << json;
    }
    // Panel configurations reach the reader as value trees.
    auto too_long = read_record<PanelTheme>(
        JsonIn(parse(R"([{}, 1, 2, 3, 4, 5, 6, "f", 8, 9, true, 11])"), Dialect::Panel));
    ASSERT_FALSE(too_long);
    EXPECT_THAT(too_long.error().message, ::testing::StartsWith("invalid length 12"));
}

TEST(PanelTheme, BadSidesSayTheReadFormSidesIn) {
    // Each four-sided key of a theme, read as a panel configuration holds
    // it, names the read form, as the appearance's frame defaults do.
    for (const char* key : {"margin", "padding", "border"}) {
        // Reading from a value tree adds no line or column, so the message can be compared whole
        // here. The refusal cases above read text and compare only its beginning.
        auto theme = read_record<PanelTheme>(
            JsonIn(parse("{\"" + std::string(key) + "\": \"4\"}"), Dialect::Panel));
        ASSERT_FALSE(theme) << key;
        EXPECT_EQ(theme.error().message, "data did not match any variant of untagged enum SidesIn")
            << key;
    }
    // The frame is read without naming a dialect and still has to give the same words.
    auto frame = read_record<Frame>(JsonIn(parse(R"({"margin": "4"})")));
    ASSERT_FALSE(frame);
    EXPECT_EQ(frame.error().message, "data did not match any variant of untagged enum SidesIn");
}

}  // namespace
}  // namespace zyv::core
