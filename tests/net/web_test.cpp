// The provider HTTP layer against the echo fake: the words of a failed
// request, the JSON procedure and the image cap.

#include <gtest/gtest.h>

#include "http/form.h"
#include "net/fakes/fake_process.h"
#include "net/providers/web.h"

namespace zyv::net {
namespace {

using http::curl::Failure;
using http::curl::FailureKind;
using testing::fakes::FakeProcess;

TEST(NetErrorText, StatusesAndFailureKinds) {
    EXPECT_EQ(net_error_text(std::uint16_t(503)), "service returned 503");
    // Five kinds share "no connection", so a user reads the same words whether the name, the link
    // or the TLS handshake failed. Each row is given the same detail text, which shows that only
    // the kind other passes it through.
    const struct {
        FailureKind kind;
        std::string text;
    } cases[] = {
        {FailureKind::resolve, "no connection"},
        {FailureKind::connect, "no connection"},
        {FailureKind::io, "no connection"},
        {FailureKind::timeout, "no connection"},
        {FailureKind::tls, "no connection"},
        {FailureKind::bad_url, "Bad URL"},
        {FailureKind::unknown_scheme, "Unknown Scheme"},
        {FailureKind::too_many_redirects, "Too Many Redirects"},
        {FailureKind::bad_status, "Bad Status"},
        {FailureKind::bad_header, "Bad Header"},
        {FailureKind::bad_proxy, "Malformed proxy"},
        {FailureKind::proxy_connect, "Proxy failed to connect"},
        {FailureKind::proxy_auth, "Provided proxy credentials are incorrect"},
        {FailureKind::protocol, "HTTP status error"},
        {FailureKind::other, "libcurl's own words"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(net_error_text(Failure{c.kind, "libcurl's own words"}), c.text);
    // Unlike net_error_text, this form keeps the detail after the words for the kind.
    EXPECT_EQ(failure_description(Failure{FailureKind::bad_url, "malformed"}),
              "Bad URL: malformed");
}

class ProviderWeb : public ::testing::Test {
protected:
    FakeProcess fake{"echo.py"};
};

TEST_F(ProviderWeb, TheJsonProcedureWordsEachFailure) {
    // Failures are provoked at different stages: an HTTP status, a local port expected to refuse,
    // a name under .invalid, which is reserved and never resolves, and a 200 answer that is not
    // JSON. The last row sends the same kind of request with a valid body, so the parse error is
    // down to the text alone.
    const struct {
        std::string url;
        http::FormPairs query;
        std::string error;  // empty: parses
    } cases[] = {
        {fake.url("/status/404"), {}, "service returned 404"},
        {"http://127.0.0.1:1/", {}, "no connection"},
        {"http://no-such-host.invalid/", {}, "no connection"},
        {fake.url("/text/200"), {{"body", "<html>oops</html>"}}, "parse error"},
        {fake.url("/text/200"), {{"body", R"({"ok":true})"}}, ""},
    };
    for (const auto& c : cases) {
        auto got = web_json_get(c.url, c.query);
        if (c.error.empty()) {
            ASSERT_TRUE(got) << got.error().message;
            EXPECT_EQ((*got)["ok"], true);
        } else {
            ASSERT_FALSE(got) << c.url;
            // A search instead of an equality, so the message may hold more than the expected
            // words.
            EXPECT_NE(got.error().message.find(c.error), std::string::npos) << got.error().message;
        }
    }
    // The query pairs go out in order, spaces as plus signs.
    ASSERT_TRUE(web_json_get(fake.url("/text/200"), {{"body", "[]"}, {"q", "a b&c"}}));
    // The & inside the value becomes %26, otherwise it would split the pair in two.
    EXPECT_EQ(fake.requests().back().raw_query, "body=%5B%5D&q=a+b%26c");
}

TEST_F(ProviderWeb, TextBodiesReplaceInvalidUtf8) {
    http::curl::Request r;
    // The bytes are a, a lone ff that no UTF-8 text can contain, b, and the two bytes of é.
    r.url = fake.url("/raw?hex=61ff62c3a9");
    auto got = web_text(r);
    ASSERT_TRUE(got) << got.error().message;
    // Only ff turns into U+FFFD, three bytes long, and the valid é stays. The literal is split
    // because a hex escape takes in every hex digit after it, so a b right behind \xBD would
    // become part of the escape.
    EXPECT_EQ(got->text,
              "a\xEF\xBF\xBD"
              "b\xC3\xA9");
}

TEST_F(ProviderWeb, ASuccessBodyIsReadUpToTheCapAFailingOneNever) {
    // The cap itself still fits and one byte more does not. For the row over the cap the body
    // number is not compared.
    const struct {
        std::string path;
        std::uint16_t status;
        std::size_t body;
        bool over;
    } cases[] = {
        {"/bytes/" + std::to_string(kTextCap), 200, kTextCap, false},
        {"/bytes/" + std::to_string(kTextCap + 1), 200, 0, true},
        {"/status/404", 404, 0, false},
    };
    for (const auto& c : cases) {
        http::curl::Request r;
        r.url = fake.url(c.path);
        const auto read = read_success_body(r);
        ASSERT_TRUE(read.head) << c.path;
        EXPECT_EQ(read.head->status, c.status) << c.path;
        // The head arrives in all three rows, even when the body is refused, so a caller can still
        // read the status. The body counts as got only for a status below 400 that stayed within
        // the cap.
        EXPECT_EQ(bool(read.got), c.status < 400 && !c.over) << c.path;
        if (!c.over) {
            EXPECT_EQ(read.body.size(), c.body) << c.path;
        }
        EXPECT_EQ(read.over, c.over) << c.path;
    }
}

TEST_F(ProviderWeb, ImagesUpToTheCapAreKeptOneByteMoreFails) {
    auto exact = fetch_image_bytes(fake.url("/bytes/" + std::to_string(kImageCap)));
    ASSERT_TRUE(exact) << exact.error().message;
    EXPECT_EQ(exact->size(), kImageCap);
    // A body over the cap is an error, not a shortened image. The cap in the message is 20 × 1024
    // × 1024 = 20971520, and this body has 20971521 bytes.
    auto over = fetch_image_bytes(fake.url("/bytes/" + std::to_string(kImageCap + 1)));
    ASSERT_FALSE(over);
    EXPECT_EQ(over.error().message, "image exceeds the 20971520 byte cap");
    auto missing = fetch_image_bytes(fake.url("/status/404"));
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().message, "service returned 404");
}

}  // namespace
}  // namespace zyv::net
