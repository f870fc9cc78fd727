// Workspace bundles with their appearance, shader, signal and route records.
#include <gtest/gtest.h>

#include <functional>

#include "core/json/text_tree.h"
#include "core/log_capture.h"
#include "core/settings/workspace.h"

namespace zyv::core {
namespace {

using testing::kDropped;
using testing::LenientLog;

// Goes through the written text and parses it again, so the checks see what a saved file would
// hold, including key order and the way floats are spelled.
template <class T>
Json written(const T& v) {
    return parse_json(to_pretty(v).value()).value();
}

// One text to read, the number of log lines that reading must produce, and a check on the result.
// The read itself must succeed in each case; texts that must fail belong to the Failures tests.
struct Case {
    const char* name;
    const char* text;
    std::size_t warnings;
    // An ASSERT inside one of these functions returns from that function only, so a failed check
    // does not stop the cases after it.
    std::function<void(const WorkspaceBundle&)> check;
};

TEST(WorkspaceBundle, Reads) {
    const Case cases[] = {
        {"empty object writes version, name and appearance", "{}", 0,
         [](const WorkspaceBundle& b) {
             // Reading an empty object gives the same value as a default bundle. Of its fields
             // just three are written back, and "version" comes first, which shows that Json keeps
             // insertion order instead of sorting keys.
             EXPECT_EQ(b, WorkspaceBundle{});
             Json j = written(b);
             ASSERT_EQ(j.size(), 3u);
             EXPECT_EQ(j.begin().key(), "version");
             EXPECT_EQ(j["version"], 1);
             EXPECT_EQ(j["appearance"].size(), 20u);
         }},
        {"a $schema key is skipped",
         R"({"$schema": "../schemas/workspace.schema.json", "version": 2})", 0,
         [](const WorkspaceBundle& b) {
             EXPECT_EQ(b.version, 2u);
             EXPECT_FALSE(written(b).contains("$schema"));
         }},
        {"a layout without dump is dropped",
         R"({"layouts": [{"name": "a", "dump": {}}, {"name": "b"}]})", 1,
         [](const WorkspaceBundle& b) {
             // An empty dump is a valid one, but a missing dump fails the entry. The failure costs
             // that layout and one warning, not the list or the bundle.
             ASSERT_EQ(b.layouts.size(), 1u);
             EXPECT_EQ(b.layouts[0].name, "a");
         }},
        {"requires keeps the texts", R"({"requires": ["a", 5, "b"]})", 1,
         [](const WorkspaceBundle& b) {
             // The number 5 is dropped with one warning and the order of the remaining texts is
             // kept. The field ends in an underscore because `requires` is a C++20 keyword.
             EXPECT_EQ(b.requires_, (std::vector<std::string>{"a", "b"}));
         }},
        {"an empty layout list is left out", R"({"layouts": []})", 0,
         [](const WorkspaceBundle& b) { EXPECT_FALSE(written(b).contains("layouts")); }},
        {"primary layout null and empty", R"({"primary_layout": null, "mini_layout": ""})", 0,
         [](const WorkspaceBundle& b) {
             // Null and the empty string are different states: null means not set and is left out
             // on writing, while "" is a set value and is written back.
             Json j = written(b);
             EXPECT_FALSE(j.contains("primary_layout"));
             EXPECT_EQ(j["mini_layout"], "");
         }},
        {"palettes are written in role order",
         R"({"palette_dark": {"b": "#000000", "a": "#ffffff"}})", 0,
         [](const WorkspaceBundle& b) {
             // The input names "b" before "a"; the output is sorted by key, so the same palette
             // gives the same text whatever order it was read in.
             EXPECT_EQ(written(b)["palette_dark"].dump(), R"({"a":"#ffffff","b":"#000000"})");
         }},
        {"a card with an author only", R"({"meta": {"author": "me"}})", 0,
         [](const WorkspaceBundle& b) {
             EXPECT_EQ(written(b)["meta"].dump(), R"({"author":"me"})");
         }},
        {"layout array forms and sizes",
         R"({"layouts": [["a", {}], ["b"], {"name": "c", "dump": 5, "size": [1280, 720]}]})", 1,
         [](const WorkspaceBundle& b) {
             // An array fills the fields by position: name, dump, then size. ["b"] has no dump and
             // is dropped, which moves "c" to index 1. Its size is also read from an array, yet it
             // is written as an object with named floats.
             ASSERT_EQ(b.layouts.size(), 2u);
             EXPECT_FALSE(b.layouts[0].size);
             EXPECT_EQ(written(b)["layouts"][1]["size"].dump(),
                       R"({"width":1280.0,"height":720.0})");
         }},
        {"a repeated name inside a layout keeps the later value",
         R"({"layouts": [{"name": "x", "name": "y", "dump": null}]})", 0,
         [](const WorkspaceBundle& b) {
             // Inside a layout the later value wins without a warning, whereas a repeated key at
             // the top level of the bundle is an error (see Failures). A null dump counts as
             // present, so the layout is kept.
             EXPECT_EQ(b.layouts.at(0).name, "y");
             EXPECT_TRUE(b.layouts[0].dump.is_null());
         }},
        {"signals drop what fails and keep the rest",
         R"({"signals": [{"id": 1, "source": {"lo": 40, "kind": "onset", "hi": 90}}, {"source": {"kind": "band", "lo": 40}},
                         {"id": 3, "source": ["aggregate", 3, 0.5]}, {"id": 4, "source": {"kind": "level", "lo": 5}}]})",
         1,
         [](const WorkspaceBundle& b) {
             // The band without `hi` is dropped, so index 1 holds the signal with id 3. Its array
             // form gives the kind first and then that kind's own fields: of = 3, rate = 0.5, a
             // value a float holds exactly.
             ASSERT_EQ(b.signals.size(), 3u);
             EXPECT_EQ(b.signals[0].source.kind, Source::Kind::onset);
             EXPECT_EQ(b.signals[1].source.of, 3u);
             EXPECT_EQ(b.signals[1].source.rate, 0.5f);
             Json j = written(b);
             // Writing puts `kind` first whatever the input order, and writes only the fields that
             // belong to the kind. The `lo` given to the level source is accepted without a
             // warning and then lost on writing.
             EXPECT_EQ(j["signals"][0]["source"].dump(), R"({"kind":"onset","lo":40.0,"hi":90.0})");
             EXPECT_EQ(j["signals"][2]["source"].dump(), R"({"kind":"level"})");
         }},
        {"a signal without source", R"({"signals": [{}]})", 0,
         [](const WorkspaceBundle& b) {
             // Unlike a layout's dump, a signal's source may be missing: the default, a band from
             // 30 to 120, takes its place without a warning.
             EXPECT_EQ(b.signals.at(0), Signal{});
             EXPECT_EQ(
                 written(b)["signals"][0].dump(),
                 R"({"id":0,"name":"","source":{"kind":"band","lo":30.0,"hi":120.0},"smooth":0.3,"threshold":0.0,"reset_on_track":false})");
         }},
        {"shader assets drop a bad image, a null list drops the shader",
         R"({"shaders": [{"name": "s", "assets": [{"file": "a.png"}, 5]}, {"name": "t", "assets": null}]})",
         2,
         [](const WorkspaceBundle& b) {
             // The two warnings come from different levels. The number 5 costs shader "s" one
             // image, while a null asset list fails shader "t" as a whole. An image without data
             // is kept and written with an empty text.
             ASSERT_EQ(b.shaders.size(), 1u);
             EXPECT_EQ(b.shaders[0].assets.size(), 1u);
             EXPECT_EQ(written(b)["shaders"][0].dump(),
                       R"({"name":"s","source":"","assets":[{"file":"a.png","data":""}]})");
         }},
        {"a post shader at its defaults", R"({"post_shader": {}, "backdrop_shader": null})", 0,
         [](const WorkspaceBundle& b) {
             // An empty object makes a config that is present, and its three flags are written
             // even at their defaults. Null leaves the config absent, so no key is written for it.
             Json j = written(b);
             EXPECT_EQ(j["post_shader"].dump(),
                       R"({"enabled":false,"all_windows":false,"run_when_idle":false})");
             EXPECT_FALSE(j.contains("backdrop_shader"));
         }},
        {"routes and manual values", R"({"post_shader": {"routes": [{}], "manual": [[3, 0.5]]}})",
         0,
         [](const WorkspaceBundle& b) {
             // The empty route is filled with defaults, all of which are written, and a manual
             // value stays a two-element array instead of turning into an object.
             Json j = written(b);
             EXPECT_EQ(j["post_shader"]["routes"].dump(),
                       R"([{"enabled":true,"signal":0,"target":"","from":0.0,"to":1.0}])");
             EXPECT_EQ(j["post_shader"]["manual"].dump(), "[[3,0.5]]");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new log, set up before the read, so the count covers the warnings of
        // this text alone.
        LenientLog log;
        auto b = from_text<WorkspaceBundle>(c.text);
        ASSERT_TRUE(b) << b.error().message;
        EXPECT_EQ(log.lines().size(), c.warnings);
        c.check(*b);
    }
}

TEST(WorkspaceBundle, Failures) {
    // These go through from_value, which has no source text to point into, so the messages carry
    // no position. A whole number written as 1.0 is still refused for an integer, and 300 is over
    // the u8 limit of 255. A null layout list fails the bundle, while a bad entry inside a list is
    // only dropped.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"version": -1})", "invalid value: integer `-1`, expected u32"},
        {R"({"version": 1.0})", "invalid type: floating point `1.0`, expected u32"},
        {R"({"version": "1"})", "invalid type: string \"1\", expected u32"},
        {R"({"layouts": null})", "invalid type: null, expected a sequence"},
        {R"({"palette_dark": {"a": 5}})", "invalid type: integer `5`, expected a string"},
        {R"({"meta": {"author": null}})", "invalid type: null, expected a string"},
        {R"({"post_shader": {"manual": [[300, 1]]}})", "invalid value: integer `300`, expected u8"},
        {R"({"post_shader": {"manual": [[1, 1, 1]]}})",
         "invalid length 3, expected a tuple of size 2"},
        {R"({"post_shader": {"routes": [{"signal": -1}]}})",
         "invalid value: integer `-1`, expected u64"},
        {R"({"appearance": {"milkdrop": {"enabled": "yes"}}})",
         "invalid type: string \"yes\", expected a boolean"},
        {R"({"appearance": {"milkdrop": {"color": "neon"}}})",
         "unknown variant `neon`, expected one of `preset`, `theme`, `palette`, `cover`"},
        {R"({"appearance": {"frame": {"margin": "4"}}})",
         "data did not match any variant of untagged enum SidesIn"},
    };
    for (const auto& [json, error] : cases) {
        auto b = from_value<WorkspaceBundle>(parse_json(json).value());
        ASSERT_FALSE(b) << json;
        EXPECT_EQ(b.error().message, error) << json;
    }
    // One element more than the bundle's 15 fields. The length is what gets reported, although a
    // null on its own is already the wrong type for some fields, such as layouts.
    Json sixteen = Json::array();
    for (int k = 0; k < 16; ++k) sixteen.push_back(nullptr);
    EXPECT_EQ(from_value<WorkspaceBundle>(sixteen).error().message,
              "invalid length 16, expected fewer elements in array");
    // Reading from text adds the position. Column 20 is the closing quote of the second "name", so
    // the repeat is found at the key, before its value is read.
    EXPECT_EQ(from_text<WorkspaceBundle>(R"({"name": "a", "name": "b"})").error().message,
              "duplicate field `name` at line 1 column 20");
}

TEST(SourceRecord, Failures) {
    // In the array form the kind is the first element and lengths count only what follows it, so
    // ["band", 1] has length 1 and ["aggregate", 1, 2, 3] has length 3. An empty array therefore
    // fails for its missing kind, not for its length. Kind names are matched by exact case.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"kind": "band", "lo": 40})", "missing field `hi`"},
        {R"({"lo": 40})", "missing field `kind`"},
        {R"({"kind": "Band", "lo": 1, "hi": 2})",
         "unknown variant `Band`, expected one of `band`, `level`, `onset`, `trigger`, "
         "`aggregate`"},
        {R"({"kind": 3})", "invalid type: integer `3`, expected variant identifier"},
        {"[]", "missing field `kind`"},
        {R"(["band", 1])",
         "invalid length 1, expected struct variant Source::Band with 2 elements"},
        {R"(["level", 1])", "invalid length 1, expected 0 elements in sequence"},
        {R"(["aggregate", 1, 2, 3])", "invalid length 3, expected 2 elements in sequence"},
        {R"("band")", "invalid type: string \"band\", expected internally tagged enum Source"},
        {R"({"kind": "aggregate", "of": -3, "rate": 1})",
         "invalid value: integer `-3`, expected u64"},
    };
    for (const auto& [json, error] : cases) {
        auto s = from_value<Source>(parse_json(json).value());
        ASSERT_FALSE(s) << json;
        EXPECT_EQ(s.error().message, error) << json;
    }
    // A source refuses a repeated field as well; column 30 is the closing quote of the second
    // "lo".
    EXPECT_EQ(from_text<Source>(R"({"kind": "band", "lo": 1, "lo": 2, "hi": 3})").error().message,
              "duplicate field `lo` at line 1 column 30");
}

TEST(SignalRecords, WrongShapesNameWhatWasExpected) {
    // Only part of each message is compared, since text may stand around it. The rows cover a
    // record that is not an object, and three kinds whose array form has too few elements after
    // the kind.
    const std::pair<const char*, const char*> signals[] = {
        {R"("kick")", "invalid type: string \"kick\", expected struct Signal"},
        {R"({"source": ["onset", 1]})",
         "invalid length 1, expected struct variant Source::Onset with 2 elements"},
        {R"({"source": ["trigger"]})",
         "invalid length 0, expected struct variant Source::Trigger with 2 elements"},
        {R"({"source": ["aggregate", 2]})",
         "invalid length 1, expected struct variant Source::Aggregate with 2 elements"},
    };
    for (const auto& [json, error] : signals) {
        auto s = from_value<Signal>(parse_json(json).value());
        ASSERT_FALSE(s) << json;
        EXPECT_NE(s.error().message.find(error), std::string::npos) << s.error().message;
    }
    auto r = from_value<Route>(parse_json(R"("slot0")").value());
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().message.find("expected struct Route"), std::string::npos)
        << r.error().message;
    // An empty object is a complete route at its defaults, so the string above fails for its type
    // and not for missing fields.
    EXPECT_EQ(from_value<Route>(parse_json("{}").value()).value(), Route{});
}

TEST(AppearanceRecords, ReadsAndWrites) {
    // An appearance read from nothing still writes its nested records in full; the unset app_font
    // is left out rather than written as null.
    auto empty = from_text<AppearanceBundle>("{}").value();
    Json j = written(empty);
    EXPECT_FALSE(j.contains("app_font"));
    EXPECT_EQ(j["frame"].dump(), R"({"margin":0.0,"padding":0.0,"rounding":0.0,"border":0.0})");
    EXPECT_EQ(
        j["milkdrop"].dump(),
        R"({"enabled":false,"strength":0.35,"color":"theme","flip_horizontal":false,"flip_vertical":false})");
    // Checks the value tree itself, not the parsed text. The strength is a float, and plain
    // widening to double would print 0.3499999940395355, so the conversion has to keep the short
    // decimal form.
    EXPECT_EQ(to_value(empty).value()["milkdrop"]["strength"].dump(), "0.35");

    struct SidesCase {
        const char* json;
        Sides sides;
        const char* written;
    };
    // Sides can be read from one number, an object or an array in the order top, right, bottom,
    // left, and whatever is not given is 0: [1, 2] does not repeat its values for the opposite
    // sides. Four equal sides are written as one number, so [3, 3, 3, 3] comes back as 3.0.
    const SidesCase sides[] = {
        {"4", Sides::all(4), "4.0"},
        {R"({"left": 2})", {0, 0, 0, 2}, R"({"top":0.0,"right":0.0,"bottom":0.0,"left":2.0})"},
        {"[1, 2]", {1, 2, 0, 0}, R"({"top":1.0,"right":2.0,"bottom":0.0,"left":0.0})"},
        {"[3, 3, 3, 3]", Sides::all(3), "3.0"},
        {"[1, 2, 3, 4]", {1, 2, 3, 4}, R"({"top":1.0,"right":2.0,"bottom":3.0,"left":4.0})"},
    };
    for (const auto& c : sides) {
        auto frame = from_text<Frame>(std::string(R"({"margin": )") + c.json + "}");
        ASSERT_TRUE(frame) << c.json;
        EXPECT_EQ(frame->margin, c.sides) << c.json;
        EXPECT_EQ(written(*frame)["margin"].dump(), c.written) << c.json;
    }
    // More than four elements fit none of the accepted forms. Column 26 is the closing bracket, so
    // the error is placed at the end of the whole value and not at the fifth element.
    EXPECT_EQ(from_text<Frame>(R"({"margin": [1, 2, 3, 4, 5]})").error().message,
              "data did not match any variant of untagged enum SidesIn at line 1 column 26");
    Frame nan_frame;
    // NaN is not equal to itself, so four NaN sides do not collapse into one number as other equal
    // sides do. JSON has no NaN, and each side is written as null.
    nan_frame.border = Sides::all(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(written(nan_frame)["border"].dump(),
              R"({"top":null,"right":null,"bottom":null,"left":null})");

    // The array form fills fields in order, so the single element goes to surface_opacity, and
    // fields past the end of the array keep their defaults.
    auto arr = from_text<AppearanceBundle>("[0.5]").value();
    EXPECT_EQ(arr.surface_opacity, 0.5f);
    EXPECT_EQ(arr.backdrop_strength, 1.0f);
    // Column 23 is the closing quote of the second "seams".
    EXPECT_EQ(from_text<AppearanceBundle>(R"({"seams": true, "seams": false})").error().message,
              "duplicate field `seams` at line 1 column 23");
    // The colour is also accepted as an object with the variant name as its only key and null as
    // the value. The integer 1 is a valid strength, although 1.0 is not accepted where an integer
    // is expected.
    auto color =
        from_text<AppearanceBundle>(R"({"milkdrop": {"color": {"palette": null}, "strength": 1}})")
            .value();
    EXPECT_EQ(color.milkdrop.color, MilkdropColor::palette);
    EXPECT_EQ(color.milkdrop.strength, 1.0f);
}

}  // namespace
}  // namespace zyv::core
