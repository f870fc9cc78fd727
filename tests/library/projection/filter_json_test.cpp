/*
 * Checks the JSON form of a filter set in both directions. One test writes a set, reads the text
 * back and compares, then reads further input shapes. The other feeds malformed text and looks for
 * a fragment of the expected message.
 */
#include "library/projection/filter_set_json.h"

#include <gtest/gtest.h>

namespace zyv::library {
namespace {

TEST(FilterSetJson, RoundTripsBothForms) {
    FilterSet f{{{FilterField::Artist, {"ABBA"}}, {FilterField::Year, {"1965", "1966"}}}, {}};
    const core::Json saved = filter_set_to_json(f);
    EXPECT_EQ(saved.dump(), R"({"fields":[["Artist",["ABBA"]],["Year",["1965","1966"]]],"ids":null})");
    auto back = filter_set_from_text(saved.dump());
    ASSERT_TRUE(back) << back.error().message;
    EXPECT_EQ(*back, f);

    // An unordered set has no order of its own, so this pins the writer to ascending ids: {9, -2,
    // 4} is written as [-2,4,9].
    f.ids = std::unordered_set<TrackId>{9, -2, 4};
    EXPECT_EQ(filter_set_to_json(f)["ids"].dump(), "[-2,4,9]");
    // The positional form is an array of fields, then ids; the set comparison ignores the order
    // the ids arrive in.
    auto tuple = filter_set_from_text(R"([[["Genre", ["Rock"]]], [4, 9, -2]])");
    ASSERT_TRUE(tuple) << tuple.error().message;
    EXPECT_EQ(tuple->fields, (std::vector<FilterEntry>{{FilterField::Genre, {"Rock"}}}));
    EXPECT_EQ(tuple->ids, f.ids);
    // An unknown key is skipped, and null ids mean no id restriction.
    auto extra = filter_set_from_text(R"({"other": 1, "fields": [], "ids": null})");
    ASSERT_TRUE(extra);
    EXPECT_TRUE(filter_is_empty(*extra));
}

TEST(FilterSetJson, ErrorsNameWhatWasExpected) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    const Case cases[] = {
        {R"("x")", "expected struct FilterSet"},
        {R"({"fields": 3, "ids": null})", "expected a sequence"},
        {R"({"fields": [["Artist"]], "ids": null})", "expected a tuple of size 2"},
        {R"({"fields": [[1, []]], "ids": null})", "expected variant identifier"},
        {R"({"fields": [["Mood", []]], "ids": null})", "unknown variant `Mood`"},
        {R"({"fields": [], "fields": [], "ids": null})", "duplicate field `fields`"},
        {R"({"fields": [], "ids": [1, "2"]})", "invalid type"},
        {R"({"fields": [)", ""},
    };
    for (const auto& c : cases) {
        auto r = filter_set_from_text(c.text);
        ASSERT_FALSE(r) << c.text;
        EXPECT_NE(r.error().message.find(c.fragment), std::string::npos)
            << c.text << " -> " << r.error().message;
    }
}

}  // namespace
}  // namespace zyv::library
