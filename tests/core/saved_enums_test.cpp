// Saved enumerations: accepted forms, their errors, and the lenient keys.
#include <gtest/gtest.h>

#include "core/json/codec.h"
#include "core/json/text_tree.h"
#include "core/log_capture.h"
#include "core/settings/appearance.h"
#include "core/settings/enums.h"
#include "core/settings/session.h"

namespace zyv::core {
namespace {

using testing::kDropped;
using testing::LenientLog;

// Reduces a read to one string, either the variant's saved name or the error text, so that
// successes and failures fit in the same table.
template <class E>
std::string read_tree(std::string_view text) {
    auto r = from_value<E>(parse_json(text).value());
    return r ? std::string(enum_text(*r)) : "error: " + r.error().message;
}

// Does the same from raw text, where the error message also carries a line and column.
template <class E>
std::string read_text(std::string_view text) {
    auto r = from_text<E>(text);
    return r ? std::string(enum_text(*r)) : "error: " + r.error().message;
}

TEST(SavedEnums, FormsAndErrors) {
    struct Case {
        // Holds one instantiation of the readers above, which lets a single table mix different
        // enum types.
        std::function<std::string(std::string_view)> read;
        const char* input;
        const char* result;
    };
    // A variant may be written as a string or as a map with that one key and a null value. Names
    // are case-sensitive, and a map with no key fails like a map with two. Two variants are listed
    // as "a or b", more as "one of". In the text cases the column is that of the last character
    // read: surround_7_1 with its quotes is 14 characters long, hence column 14.
    const Case cases[] = {
        {read_tree<Theme>, R"("light")", "light"},
        {read_tree<Theme>, R"({"light": null})", "light"},
        {read_tree<Theme>, R"("Dark")",
         "error: unknown variant `Dark`, expected one of `dark`, `light`, `system`"},
        {read_tree<ShuffleMode>, R"("x")",
         "error: unknown variant `x`, expected `random` or `similar`"},
        {read_tree<ShuffleMode>, R"({"random": 1})",
         "error: invalid type: integer `1`, expected unit"},
        {read_tree<ShuffleMode>, R"({"random": null, "similar": null})",
         "error: invalid value: map, expected map with a single key"},
        {read_tree<ShuffleMode>, "5", "error: invalid type: integer `5`, expected string or map"},
        {read_tree<ShuffleMode>, "null", "error: invalid type: null, expected string or map"},
        {read_text<ShuffleMode>, "[1]",
         "error: invalid type: sequence, expected string or map at line 1 column 3"},
        {read_text<ShuffleMode>, R"({"random": null, "similar": null})",
         "error: invalid value: map, expected map with a single key at line 1 column 33"},
        {read_text<ShuffleMode>, "{}",
         "error: invalid value: map, expected map with a single key at line 1 column 2"},
        {read_text<MilkdropColor>, "7",
         "error: invalid type: integer `7`, expected string or map at line 1 column 1"},
        {read_text<ConvolverMode>, R"("surround_7_1")",
         "error: unknown variant `surround_7_1`, expected `virtual_stereo` or `surround7_1` at "
         "line 1 column 14"},
        {read_tree<BuiltinHesuviProfile>, R"({"dolby_headphone": null})", "dolby_headphone"},
        {read_tree<BuiltinHesuviProfile>, R"("Atmos")",
         "error: unknown variant `Atmos`, expected one of `none`, `atmos`, `gsx`, `dtshx`, "
         "`cmss_game`, `sbx67`, "
         "`razer`, `sonic`, `dolby_headphone`"},
        {read_tree<MilkdropColor>, "7", "error: invalid type: integer `7`, expected string or map"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.read(c.input), c.result) << c.input;
}

// Walks an enum by casting 0, 1, 2 and so on, up to the size of its name table. This relies on
// variants numbered from zero without gaps, in step with that table.
template <class E>
void expect_round_trip() {
    // The default value passed here just picks the enum type.
    for (std::size_t k = 0; k < enum_names(E{}).size(); ++k) {
        E v = static_cast<E>(k);
        auto text = to_compact(v).value();
        // Writing uses the plain string form, although reading accepts the map form too.
        EXPECT_EQ(text, "\"" + std::string(enum_text(v)) + "\"");
        EXPECT_EQ(from_text<E>(text).value(), v);
    }
}

TEST(SavedEnums, EveryVariantRoundTrips) {
    expect_round_trip<Theme>();
    expect_round_trip<AcousticSave>();
    expect_round_trip<ReplayGainSave>();
    expect_round_trip<GainModeSetting>();
    expect_round_trip<AnalyzerStyle>();
    expect_round_trip<ConvolverMode>();
    expect_round_trip<BuiltinHesuviProfile>();
    expect_round_trip<LyricsSave>();
    expect_round_trip<DiscordStatusLine>();
    expect_round_trip<RatingStyle>();
    expect_round_trip<ChromeStyle>();
    expect_round_trip<ChromeSide>();
    expect_round_trip<MilkdropColor>();
    expect_round_trip<ShuffleMode>();
    expect_round_trip<ContinuationMode>();
}

TEST(SavedEnums, ContinuationAcceptsAnythingAndNeverWarns) {
    // Must exist before the reads, since the check at the end is that none of them logged a line.
    LenientLog log;
    // Unlike the enums above, the map form is not honoured here: {"off": null} gives continue_, as
    // do a wrong case, a null, a boolean and an array.
    const std::pair<const char*, ContinuationMode> cases[] = {
        {R"("off")", ContinuationMode::off},
        {R"("weighted")", ContinuationMode::weighted},
        {R"("Weighted")", ContinuationMode::continue_},
        {"true", ContinuationMode::continue_},
        {"null", ContinuationMode::continue_},
        {R"({"off": null})", ContinuationMode::continue_},
        {"[1, 2]", ContinuationMode::continue_},
    };
    for (const auto& [json, want] : cases) {
        // The value is wrapped in a session object, so the test covers the field as SessionState
        // reads it.
        auto s = from_text<SessionState>(std::string(R"({"continuation": )") + json + "}");
        ASSERT_TRUE(s) << json;
        EXPECT_EQ(s->continuation, want) << json;
    }
    EXPECT_TRUE(log.lines().empty());
    // The trailing underscore exists in the C++ name because continue is a keyword; the saved text
    // has none.
    EXPECT_EQ(to_compact(ContinuationMode::continue_).value(), R"("continue")");
}

TEST(SavedEnums, LenientKeysFallBackToTheirOwnDefaults) {
    LenientLog log;
    // The map form with a value other than null is an error for this enum, but the session read
    // survives it and still takes the volume that follows.
    auto session = from_text<SessionState>(R"({"shuffle_mode": {"random": 1}, "volume": 0.5})");
    ASSERT_TRUE(session);
    EXPECT_EQ(session->shuffle_mode, ShuffleMode::random);
    EXPECT_EQ(session->volume, 0.5f);
    // Three bad values of different types in one object, each replaced on its own without failing
    // the bundle.
    auto look = from_text<AppearanceBundle>(
        R"({"chrome_side": "middle", "chrome_style": true, "rating_style": 3})");
    ASSERT_TRUE(look);
    EXPECT_EQ(look->chrome_side, ChromeSide::right);  // not the first variant
    EXPECT_EQ(look->chrome_style, ChromeStyle::icons);
    EXPECT_EQ(look->rating_style, RatingStyle::stars);
    auto lines = log.lines();
    // One line comes from the session and three from the bundle, so each dropped value is reported
    // once.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], std::string(kDropped) + "invalid type: integer `1`, expected unit");
    EXPECT_EQ(lines[1],
              std::string(kDropped) + "unknown variant `middle`, expected `left` or `right`");
}

}  // namespace
}  // namespace zyv::core
