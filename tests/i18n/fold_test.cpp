#include "i18n/fold.h"

#include <gtest/gtest.h>

namespace zyv::i18n {
namespace {

TEST(SearchFolding, CaseAndAccentsVanish) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"Français", "francais"},
        {"FRANCAIS", "francais"},
        {"Straße", "strasse"},
        {"STRASSE", "strasse"},
        {"\u1E9E", "ss"},  // capital sharp s
        {"ΟΔΟΣ", "οδος"},  // final sigma at the word end
        {"ΣΑΣ ΣΟΣ", "σας σος"},
        {"Ångström", "angstrom"},
        {"Ökologie", "okologie"},
        {"\uFB01", "\uFB01"},  // compatibility ligature kept
        {"ガ", "カ"},
        {"İ", "i"},  // dotted capital I: lower case adds a combining dot, which goes
        {"", ""},
        {"a\u0903b", "a\u0903b"},  // a spacing mark stays
        {"x\u20DDy", "x\u20DDy"},  // an enclosing mark stays
        {"Tab\tand, punctuation!", "tab\tand, punctuation!"},
    };
    for (const auto& c : cases) EXPECT_EQ(fold_for_search(c.in), c.out) << c.in;
    EXPECT_NE(fold_for_search("ΟΔΟΣ"), fold_for_search("οδοσ"));
}

}  // namespace
}  // namespace zyv::i18n
