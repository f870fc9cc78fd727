/*
 * Opens the C library by name and calls a function bound from it, then checks that a failed open
 * and a failed bind both report what was asked for.
 */
#include "base/shared_library.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

namespace zyv::base {
namespace {

TEST(SharedLibrary, BindsAFunctionItHas) {
    auto libc = SharedLibrary::open("libc.so.6");
    ASSERT_TRUE(libc) << libc.error().message;
    // Taking the type from strlen's declaration keeps the call below on the right signature.
    decltype(&std::strlen) length = nullptr;
    ASSERT_TRUE(libc->bind("strlen", length));
    EXPECT_EQ(length("seven!!"), 7u);
}

TEST(SharedLibrary, ErrorsNameTheLibraryAndTheFunction) {
    auto missing = SharedLibrary::open("libzyv-no-such-library.so.1");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().message.find("libzyv-no-such-library.so.1"), std::string::npos)
        << missing.error().message;

    auto libc = SharedLibrary::open("libc.so.6");
    ASSERT_TRUE(libc);
    int (*none)(int) = nullptr;
    auto r = libc->bind("zyv_no_such_function", none);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message, "libc.so.6: no function zyv_no_such_function");
    EXPECT_EQ(none, nullptr);
}

}  // namespace
}  // namespace zyv::base
