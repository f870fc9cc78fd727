#include "i18n/messages.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "i18n/locales.h"

namespace zyv::i18n {
namespace {

// The flag is read once per process, on the first lookup: set it (to the empty
// value, which counts as set) before any test runs.
const bool flag_set = [] { return setenv("ZYV_PSEUDOLOCALE", "", 1) == 0; }();

TEST(PseudolocaleOn, LookupsArePseudoButMarkersAreNot) {
    ASSERT_TRUE(flag_set);
    select_locale(std::string("en-CA"));
    EXPECT_EQ(tr("ago-just-now"), "⟦just now~~~⟧");
    EXPECT_EQ(try_tr("ago-just-now").value_or(""), "⟦just now~~~⟧");
    EXPECT_EQ(tr("pseudo-missing-key"), "⟦pseudo-missing-key⟧");
}

}  // namespace
}  // namespace zyv::i18n
