/*
 * Shows both outcomes of a Result: a value, or an Error with its message, optional message id and
 * named arguments. Two small helpers produce them.
 */
#include "base/result.h"

#include <gtest/gtest.h>

#include <string>

namespace zyv::base {
namespace {

Result<int> parse_positive(int v) {
    // The cast fixes which type the argument holds; the std::get<std::int64_t> below would throw
    // for another.
    if (v <= 0) return fail(Error("not positive", "error-not-positive", {{"value", std::int64_t(v)}}));
    return v;
}

Result<> check(bool ok) {
    if (!ok) return fail("refused");
    // With no value to carry, an empty Result<> means success.
    return {};
}

TEST(Result, CarriesValueOrErrorWithMessageId) {
    auto good = parse_positive(3);
    ASSERT_TRUE(good);
    EXPECT_EQ(*good, 3);
    auto bad = parse_positive(-2);
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().message, "not positive");
    EXPECT_EQ(bad.error().message_id.value(), "error-not-positive");
    EXPECT_EQ(std::get<std::int64_t>(bad.error().args.at(0).value), -2);
    EXPECT_EQ(bad.value_or(9), 9);
    EXPECT_TRUE(check(true).has_value());
    EXPECT_EQ(check(false).error().message, "refused");
}

}  // namespace
}  // namespace zyv::base
