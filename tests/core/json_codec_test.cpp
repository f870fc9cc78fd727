// The codec rules every state record follows, checked on real records.
#include "core/json/codec.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/json/text_tree.h"
#include "core/log_capture.h"
#include "core/settings/appearance.h"
#include "core/settings/audio.h"
#include "core/settings/session.h"
#include "core/settings/workspace.h"

namespace zyv::core {
namespace {

using testing::kDropped;
using testing::LenientLog;

// Reads the record straight from the text, so an error carries its line and column. Success gives
// a marker instead of an empty string, which shows plainly when a case that should fail does not.
template <class T>
std::string text_error(std::string_view text) {
    auto r = from_text<T>(text);
    return r ? std::string("<ok>") : r.error().message;
}

// Reads the text into a tree first and the record from the tree, so record errors have no
// position. A syntax error gets a prefix and cannot pass for a record error.
template <class T>
std::string tree_error(std::string_view text) {
    auto j = parse_json(text);
    if (!j) return "<bad json> " + j.error().message;
    auto r = from_value<T>(*j);
    return r ? std::string("<ok>") : r.error().message;
}

// The reader is stored as a function, so the text and tree helpers for different record types fit
// in one table.
struct ErrorCase {
    const char* name;
    std::function<std::string(std::string_view)> read;
    const char* input;
    const char* error;
};

TEST(CodecRules, StrictFailuresCarryTheExactTexts) {
    // Columns count from 1 and point at the byte where reading stopped: 27 is the closing quote of
    // the second key and 13 the closing brace. For a short array, the length in the message is the
    // position of the required field that got no value, so [7] reports 2: the 7 fills the first
    // field, the second may be left out, and the third is missing.
    const ErrorCase cases[] = {
        {"duplicate from text", text_error<MilkdropLook>, R"({"enabled": true, "enabled": false})",
         "duplicate field `enabled` at line 1 column 27"},
        {"missing required key", tree_error<NamedLayout>, "{}", "missing field `name`"},
        {"missing required key, text", text_error<NamedLayout>, R"({"name": "a"})",
         "missing field `dump` at line 1 column 13"},
        {"empty array for required keys", tree_error<NamedLayout>, "[]",
         "invalid length 0, expected struct NamedLayout with 3 elements"},
        {"short array before a required key", tree_error<QueuedTrack>, "[7]",
         "invalid length 2, expected struct QueuedTrack with 3 elements"},
        {"long array from a tree", tree_error<LayoutSize>, "[1, 2, 3]",
         "invalid length 3, expected fewer elements in array"},
        {"long array from text", text_error<LayoutSize>, "[1, 2, 3]",
         "trailing characters at line 1 column 8"},
        {"null for a float", tree_error<LayoutSize>, R"({"width": null})",
         "invalid type: null, expected f32"},
        {"negative for unsigned", tree_error<BroadcastSettings>, R"({"bitrate": -1})",
         "invalid value: integer `-1`, expected u32"},
        {"float for unsigned", tree_error<BroadcastSettings>, R"({"bitrate": 2.0})",
         "invalid type: floating point `2.0`, expected u32"},
        {"too large for u16", tree_error<BroadcastSettings>, R"({"port": 70000})",
         "invalid value: integer `70000`, expected u16"},
        {"usize names its type", tree_error<EqSettings>, R"({"fft_size": 8192.0})",
         "invalid type: floating point `8192.0`, expected usize"},
        {"string for a flag, text", text_error<MenubarButtons>, R"({"tasks": "yes"})",
         "invalid type: string \"yes\", expected a boolean at line 1 column 15"},
        {"record given a number", tree_error<Frame>, "5",
         "invalid type: integer `5`, expected struct Frame"},
        {"path given a number", tree_error<CaptureSettings>, R"({"folder": 3})",
         "invalid type: integer `3`, expected path string"},
        {"list given null", tree_error<EqSettings>, R"({"gains": null})",
         "invalid type: null, expected a sequence"},
        {"trailing text", text_error<LayoutSize>, "{} x", "trailing characters at line 1 column 4"},
        {"i64 too large", tree_error<LastTrack>, R"({"id": 9223372036854775808})",
         "invalid value: integer `9223372036854775808`, expected i64"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.read(c.input), c.error) << c.name;
    }
}

TEST(CodecRules, RecursionLimitIs127Levels) {
    // Gives depth opening brackets and as many closing ones: nested(2) is [[]].
    auto nested = [](int depth) {
        return std::string(std::size_t(depth), '[') + std::string(std::size_t(depth), ']');
    };
    EXPECT_TRUE(parse_text_tree(nested(127)));
    auto deep = parse_text_tree(nested(128));
    ASSERT_FALSE(deep);
    // Column 128 is the bracket that goes one level too deep.
    EXPECT_EQ(deep.error().message, "recursion limit exceeded at line 1 column 128");
    // The limit counts the enclosing object and holds inside a key the record skips.
    std::string skipped = R"({"extra": )" + nested(127) + "}";
    // The object is level 1, so the last of the 127 brackets is level 128. Ten characters stand
    // before the first bracket, which puts the error at column 137.
    EXPECT_EQ(text_error<LayoutSize>(skipped), "recursion limit exceeded at line 1 column 137");
}

TEST(CodecRules, RepeatedKeyInATreeKeepsTheLaterValue) {
    // The tree has merged the two keys before the record is read. The duplicate error that
    // from_text gives for the same record therefore cannot arise here.
    auto j = parse_json(R"({"enabled": true, "strength": 1, "enabled": false})");
    ASSERT_TRUE(j);
    EXPECT_EQ(j->dump(), R"({"enabled":false,"strength":1})");  // first place, later value
    auto look = from_value<MilkdropLook>(*j);
    ASSERT_TRUE(look);
    EXPECT_FALSE(look->enabled);
    EXPECT_EQ(look->strength, 1.0f);
}

TEST(CodecRules, UnknownKeysAreSkippedWhateverTheyHold) {
    auto with = from_text<LayoutSize>(R"({"x": {"a": [1, {"b": [null, true]}]}, "width": 3})");
    ASSERT_TRUE(with) << with.error().message;
    // The missing height takes its default of 0, and the nested value under x leaves no trace.
    EXPECT_EQ(*with, (LayoutSize{3.0f, 0.0f}));
    EXPECT_EQ(from_text<LayoutSize>(R"({"width": 3})").value(), *with);
}

TEST(CodecRules, EmptyFormsReadAsDefaults) {
    // An empty array is accepted because every field here has a default; a record with required
    // keys refuses it, as NamedLayout does above.
    EXPECT_EQ(from_text<AppearanceBundle>("{}").value(), AppearanceBundle{});
    EXPECT_EQ(from_text<AppearanceBundle>("[]").value(), AppearanceBundle{});
    EXPECT_EQ(from_text<SessionState>("[]").value(), SessionState{});
}

TEST(CodecRules, FloatsWriteTheirShortestDigitsInTextAndInTrees) {
    // 0.3f is not exactly 0.3. Written as a double it would show the digits 0.30000001192092896,
    // so the tree and the text must both treat it as a 32-bit value.
    LayoutSize size{30.0f, 0.3f};
    EXPECT_EQ(to_compact(size).value(), R"({"width":30.0,"height":0.3})");
    EXPECT_EQ(to_value(size).value().dump(), R"({"width":30.0,"height":0.3})");
    EXPECT_EQ(from_value<LayoutSize>(to_value(size).value()).value(), size);
    // JSON has no NaN, so null is written. That text does not read back, since null is refused for
    // a float.
    size.width = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(to_compact(size).value(), R"({"width":null,"height":0.3})");
    // An integer reads into a float, and a number past the 32-bit range stays finite.
    EXPECT_EQ(from_text<LayoutSize>(R"({"width": 2, "height": 1e300})").value(),
              (LayoutSize{2.0f, std::numeric_limits<float>::max()}));
}

// The shortest digits, with a fraction in the middle range and an exponent
// (no plus, no leading zero) at both ends; each text reads back as the float.
TEST(CodecRules, FloatTextsAreTheShortestThatReadBack) {
    struct Case {
        float value;
        const char* text;
    };
    // The form changes between 1e-5 and 0.0001 at the low end, and between 9.99e12 and 1e13 at the
    // high end. 123456789 is stored as 123456792, and 123456790 is the shortest text that still
    // leads back to that float.
    for (const Case& c : {
             Case{1e-5f, "1e-5"},
             Case{1e15f, "1e15"},
             Case{1e13f, "1e13"},
             Case{2.5e-7f, "2.5e-7"},
             Case{-1.25e20f, "-1.25e20"},
             Case{0.0001f, "0.0001"},
             Case{0.00012f, "0.00012"},
             Case{9.99e12f, "9990000000000.0"},
             Case{123456789.0f, "123456790.0"},
             Case{30.0f, "30.0"},
             Case{0.35f, "0.35"},
             Case{0.0f, "0.0"},
             Case{-0.0f, "-0.0"},
             Case{std::numeric_limits<float>::max(), "3.4028235e38"},
             Case{std::numeric_limits<float>::denorm_min(), "1e-45"},
         }) {
        const LayoutSize size{c.value, 1.0f};
        const std::string want = std::string(R"({"width":)") + c.text + R"(,"height":1.0})";
        EXPECT_EQ(to_compact(size).value(), want) << c.text;
        // -0.0 and 0.0 compare equal, so the sign of zero is proved by the text check above and
        // not by this one.
        EXPECT_EQ(from_text<LayoutSize>(want).value(), size) << c.text;
        EXPECT_NE(to_pretty(size).value().find(std::string("\"width\": ") + c.text), std::string::npos);
    }
}

// Apart from the floats, the text is the JSON library's own: layout, key
// order, escapes and the replacement of bytes that are not UTF-8.
TEST(CodecRules, TextLayoutIsTheLibrarys) {
    // The tree holds no fractions, because floats are the one place where the two writers may
    // differ. The large number is the greatest unsigned 64-bit value.
    const Json tree = Json::parse(R"({"b": [1, -2, 18446744073709551615, true, null, [], {}],
        "a": {"q\"\\\n\u0001\u007f\u00e9": "x\ty", "e": {}}, "c": []})");
    Json odd = tree;
    // Added after parsing, as the parser would refuse these bytes. The literal is split because b
    // is a hex digit and would join the \xff escape.
    odd["bad"] = std::string("a\xff" "b\xC0\xAF");
    // An indent of -1 is the library's compact form.
    for (int indent : {-1, 2}) {
        const std::string mine = indent < 0 ? dump_compact(odd) : dump_pretty(odd);
        EXPECT_EQ(mine, odd.dump(indent, ' ', false, Json::error_handler_t::replace));
    }
}

TEST(CodecRules, PrettyAndCompactCarryTheSameTree) {
    SessionState s;
    s.acoustic_pace = {{"b", 0.25f}, {"a", 1.5f}};
    s.approved_plugins = {{"radio", "abc"}};
    s.last_track = LastTrack{5, 1, 12.5};
    auto pretty = to_pretty(s).value();
    auto compact = to_compact(s).value();
    EXPECT_NE(pretty, compact);
    // Holds because no key or string in this state has a space in it.
    EXPECT_EQ(compact.find(' '), std::string::npos);
    // The texts differ in white space alone, so both must parse to equal trees.
    EXPECT_EQ(parse_json(pretty).value(), parse_json(compact).value());
    EXPECT_EQ(pretty.substr(0, 17), "{\n  \"volume\": 1.0");
    EXPECT_EQ(pretty.back(), '}');
    // A state with nothing to write stays on one line even in the pretty form.
    EXPECT_EQ(to_pretty(PresetsState{}).value(), "{}");
}

TEST(CodecRules, RawValuesKeepTheirKeyOrder) {
    auto layout = from_text<NamedLayout>(R"({"name": "a", "dump": {"b": 1, "a": [2.5, -3]}})");
    ASSERT_TRUE(layout);
    // The raw value keeps b before a, so the tree type must hold keys in the order they came and
    // not sort them.
    EXPECT_EQ(to_compact(*layout).value(), R"({"name":"a","dump":{"b":1,"a":[2.5,-3]}})");
}

TEST(CodecRules, OptionalNullReadsAsAbsentAndIsWrittenBackAsNull) {
    auto out = from_text<OutputSettings>(R"({"rate": null, "device": "hw:0"})");
    ASSERT_TRUE(out);
    EXPECT_FALSE(out->rate);
    // The device is kept, and the options without a value are written as null instead of being
    // left out.
    EXPECT_EQ(
        to_compact(*out).value(),
        R"({"exclusive":false,"device":"hw:0","exclusive_device":null,"rate":null,"format":null,"period_ms":null})");
}

TEST(CodecRules, LenientKeyTakesItsDefaultWithOneWarning) {
    // Must exist before the reading, as the warnings are collected while it is alive.
    LenientLog log;
    auto eq = from_text<EqSettings>(R"({"analyzer": "spectrum", "fft_size": 4096})");
    ASSERT_TRUE(eq) << eq.error().message;
    // The unknown style falls back to the default without failing the record, and the key after it
    // is still read.
    EXPECT_EQ(eq->analyzer, AnalyzerStyle::wave);
    EXPECT_EQ(eq->fft_size, 4096u);
    auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], std::string(kDropped) +
                            "unknown variant `spectrum`, expected one of `wave`, `bars`, `off`");
}

TEST(CodecRules, LenientListsAndMapsDropOnlyFailingEntries) {
    LenientLog log;
    // The 5 is dropped and its neighbours stay in order. The null in the last entry counts as a
    // present value, because dump accepts any JSON.
    auto layouts = lenient_list<NamedLayout>(
        parse_json(R"([{"name": "a", "dump": 1}, 5, {"name": "c", "dump": null}])").value());
    ASSERT_TRUE(layouts);
    ASSERT_EQ(layouts->size(), 2u);
    EXPECT_EQ((*layouts)[1].name, "c");
    // Leniency covers the entries and not the container: a map in place of a list is still an
    // error.
    EXPECT_EQ(lenient_list<NamedLayout>(Json::object()).error().message,
              "invalid type: map, expected a sequence");
    // The later b replaces the earlier one in the tree, so its dump is 2. The empty array under a
    // lacks the required fields and is dropped.
    auto edits = lenient_map<LayoutEdit>(
        parse_json(R"({"b": {"dump": 1}, "a": [], "b": {"dump": 2}})").value());
    ASSERT_TRUE(edits);
    ASSERT_EQ(edits->size(), 1u);
    EXPECT_EQ(edits->at("b").dump, Json(2));
    // A single value that fails gives an empty result, with the reason in the log.
    EXPECT_FALSE(lenient_parse<LayoutSize>(Json("wide")));
    auto lines = log.lines();
    // One warning for each dropped value, in reading order: the list entry, the map entry, the
    // single value. The refused map is returned as an error and adds no line.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0],
              std::string(kDropped) + "invalid type: integer `5`, expected struct NamedLayout");
    EXPECT_EQ(lines[1], std::string(kDropped) +
                            "invalid length 0, expected struct LayoutEdit with 2 elements");
    EXPECT_EQ(lines[2],
              std::string(kDropped) + "invalid type: string \"wide\", expected struct LayoutSize");
}

}  // namespace
}  // namespace zyv::core
