// Outside names joined into one line: a line with a right-to-left name keeps
// reading from the left, first name first, each name in its own direction.
#include <gtest/gtest.h>

#include <string>

#include "i18n/name_join.h"

namespace zyv::i18n {
namespace {

TEST(NameJoin, ALineWithARightToLeftNameIsolatesEachName) {
    const struct {
        const char *first, *second, *want;
    } cases[] = {
        {"Amber", "Grove", "Amber - Grove"},
        {"Amber", "", "Amber"},
        {"", "Grove", "Grove"},
        {"", "", ""},
        {"فيروز", "Iris 1", "\u2068فيروز\u2069 - \u2068Iris 1\u2069"},
        {"Amber", "שלום עולם (Live)", "\u2068Amber\u2069 - \u2068שלום עולם (Live)\u2069"},
        {"فيروز", "", "فيروز"},
    };
    for (const auto& c : cases) EXPECT_EQ(join_names(c.first, c.second, " - "), c.want) << c.first;
    EXPECT_TRUE(holds_right_to_left("Live שלום"));
    EXPECT_FALSE(holds_right_to_left("Amber 12 ☺"));
}

}  // namespace
}  // namespace zyv::i18n
