#include "base/base64.h"

#include <gtest/gtest.h>

namespace zyv::base {
namespace {

TEST(Base64, Rfc4648Vectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (auto [plain, coded] : vectors) {
        EXPECT_EQ(base64_encode(std::string_view(plain)), coded);
        auto back = base64_decode(coded);
        ASSERT_TRUE(back.has_value()) << coded;
        EXPECT_EQ(std::string(back->begin(), back->end()), plain);
    }
}

TEST(Base64, AllByteValuesRoundTrip) {
    std::vector<std::uint8_t> bytes(256);
    for (int i = 0; i < 256; ++i) bytes[i] = static_cast<std::uint8_t>(i);
    auto back = base64_decode(base64_encode(bytes));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, bytes);
}

TEST(Base64, StrictDecodingRefusesNonCanonicalInput) {
    const char* bad[] = {
        "Zg",        // missing padding
        "Zg=",       // wrong length
        "Zm9v\n",    // whitespace
        "Z===",      // too much padding
        "Zg=a",      // padding before data
        "=Zg=",      // padding first
        "Zh==",      // non-zero trailing bits
        "Zm9=",      // non-zero trailing bits with one pad
        "Zm9v-_==",  // url-safe alphabet
        "Zg==Zg==",  // padding in the middle
    };
    for (const char* text : bad) EXPECT_FALSE(base64_decode(text).has_value()) << text;
}

}  // namespace
}  // namespace zyv::base
