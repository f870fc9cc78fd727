// Form encoding as the WHATWG URL standard writes it, and what a log line
// keeps of an address.

#include <gtest/gtest.h>

#include "http/form.h"

namespace zyv::http {
namespace {

TEST(FormEncoding, ComponentsKeepOnlyTheUnreservedSetAndSpacesBecomePlus) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"AZaz09*-._", "AZaz09*-._"},
        {"a b", "a+b"},
        {"a+b", "a%2Bb"},
        {"~!'()", "%7E%21%27%28%29"},
        {"&=?/#%", "%26%3D%3F%2F%23%25"},
        {"Björk", "Bj%C3%B6rk"},
        {std::string("\0x", 2), "%00x"},
    };
    for (const auto& c : cases) EXPECT_EQ(form_encode_component(c.in), c.out) << c.in;
}

TEST(FormEncoding, PairsKeepTheirOrderAndEmptyValuesKeepTheirEqualsSign) {
    EXPECT_EQ(form_encode({{"track", "A & B"}, {"album", ""}, {"api_key", "k"}}),
              "track=A+%26+B&album=&api_key=k");
    EXPECT_EQ(form_encode({}), "");
    EXPECT_EQ(with_query("http://h/2.0/", {{"method", "x.y"}, {"q", "a b"}}),
              "http://h/2.0/?method=x.y&q=a+b");
    EXPECT_EQ(with_query("http://h/p?a=1", {{"b", "2"}}), "http://h/p?a=1&b=2");
    EXPECT_EQ(with_query("http://h/p", {}), "http://h/p");
}

TEST(FormEncoding, LoggableAddressesLoseQueryFragmentAndUserInformation) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"https://h.example/rest/stream.view?u=me&t=abc&s=salt",
         "https://h.example/rest/stream.view"},
        {"http://user:secret@h.example:8080/a#frag", "http://h.example:8080/a"},
        {"http://h.example/a@b", "http://h.example/a@b"},
        {"http://h.example", "http://h.example"},
        {"not an address?x=1", "not an address"},
    };
    for (const auto& c : cases) EXPECT_EQ(loggable_url(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace zyv::http
