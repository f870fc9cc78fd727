// The HTTP client against a fake on 127.0.0.1: what goes out, how answers
// and failures come back, the limits every client keeps, and TLS through the
// test's own certificate authority.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "http/curl/client.h"
#include "http/curl/reader.h"
#include "net/fakes/fake_process.h"

namespace zyv::http::curl {
namespace {

using testing::fakes::FakeProcess;
using testing::fakes::TestCertificate;
using namespace std::chrono_literals;

Request get(std::string url) {
    Request r;
    r.url = std::move(url);
    return r;
}

class HttpClient : public ::testing::Test {
protected:
    FakeProcess fake{"echo.py"};
};

// libcurl and the libraries it pulls in come with the first request, not
// with the program (in a process of its own, so no other test has asked
// before).
TEST(HttpClientLibrary, LibcurlComesWithTheFirstRequestNotBefore) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            auto loaded = [] { return dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD) != nullptr; };
            const bool before = loaded();
            FakeProcess fake{"echo.py"};
            const auto got = fetch(agent_config(), get(fake.url("/echo")), 1 << 20);
            const bool answered = got && got->response.status == 200;
            std::fprintf(stderr, "before %d answered %d after %d\n", before, answered, loaded());
            std::exit(!before && answered && loaded() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "before 0 answered 1 after 1");
}

TEST_F(HttpClient, TheSharedAgentAndTheDownloadClientKeepTheirLimits) {
    const ClientConfig agent = agent_config();
    EXPECT_EQ(agent.overall_timeout, 10s);
    EXPECT_EQ(agent.max_redirects, 5);
    EXPECT_TRUE(agent.user_agent.starts_with("zyv/"));
    EXPECT_NE(agent.user_agent.find(" ("), std::string::npos);
    const ClientConfig download = download_config();
    EXPECT_EQ(download.connect_timeout, 15s);
    EXPECT_EQ(download.stall_timeout, 30s);
    EXPECT_EQ(download.overall_timeout, 0s);
}

TEST_F(HttpClient, APostCarriesItsHeadersBodyAndOnlyTheTypeTheCallerSet) {
    Request r;
    r.method = Method::post;
    r.url = fake.url("/echo");
    r.headers = {{"Authorization", "Token abc"}, {"Content-Type", "application/json"}};
    r.body = R"({"a":1})";
    auto got = fetch(agent_config(), r, 1 << 20);
    ASSERT_TRUE(got) << got.error().detail;
    EXPECT_EQ(got->response.status, 200);
    EXPECT_EQ(got->response.header("content-type"), "application/json");
    const auto seen = fake.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].body, R"({"a":1})");
    EXPECT_EQ(seen[0].header("Authorization"), "Token abc");
    EXPECT_EQ(seen[0].header("Content-Type"), "application/json");
    EXPECT_EQ(seen[0].header("User-Agent"), user_agent());

    Request bare;
    bare.method = Method::post;
    bare.url = fake.url("/echo");
    bare.body = "x=1";
    ASSERT_TRUE(fetch(agent_config(), bare, 1 << 20));
    EXPECT_EQ(fake.requests().back().header("Content-Type"), "");
}

TEST_F(HttpClient, AFailingStatusIsAnAnswerNotAFailure) {
    auto got = fetch(agent_config(), get(fake.url("/status/404")), 1024);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->response.status, 404);
    EXPECT_EQ(got->body, "status 404");
    // Stopping after the head still gives the head.
    auto head = fetch(agent_config(), get(fake.url("/status/503")), 1024, false);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->response.status, 503);
    EXPECT_TRUE(head->body.empty());
}

TEST_F(HttpClient, BodiesStopAtTheLimit) {
    for (const std::size_t size : {0u, 1000u, 1001u}) {
        auto got = fetch(agent_config(), get(fake.url("/bytes/" + std::to_string(size))), 1000);
        ASSERT_TRUE(got) << size;
        EXPECT_EQ(got->over_limit, size > 1000) << size;
        EXPECT_EQ(got->body.size(), std::min<std::size_t>(size, 1000)) << size;
    }
}

TEST_F(HttpClient, HandlersSeeTheHeadFirstAndTheirErrorEndsTheExchange) {
    std::vector<std::string> order;
    auto got = perform(
        agent_config(), get(fake.url("/bytes/10")),
        [&](const Response& r) -> base::Result<> {
            order.push_back("head " + std::to_string(r.status));
            return {};
        },
        [&](std::span<const std::uint8_t> piece) -> base::Result<> {
            order.push_back("data " + std::to_string(piece.size()));
            return base::fail("enough");
        });
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error().kind, FailureKind::aborted);
    EXPECT_EQ(got.error().detail, "enough");
    EXPECT_EQ(order, (std::vector<std::string>{"head 200", "data 10"}));
}

TEST_F(HttpClient, FailureKinds) {
    const struct {
        std::string url;
        FailureKind kind;
    } cases[] = {
        {"http://127.0.0.1:1/x", FailureKind::connect},
        {"http://no-such-host.invalid/x", FailureKind::resolve},
        {"ftp://127.0.0.1/x", FailureKind::unknown_scheme},
        {fake.url("/to-ftp"), FailureKind::unknown_scheme},
        {"http://[::1/x", FailureKind::bad_url},
        {fake.url("/redirect/6"), FailureKind::too_many_redirects},
        {fake.url("/drop"), FailureKind::io},
    };
    for (const auto& c : cases) {
        auto got = fetch(agent_config(), get(c.url), 1024);
        ASSERT_FALSE(got) << c.url;
        EXPECT_EQ(got.error().kind, c.kind) << c.url << ": " << got.error().detail;
        EXPECT_FALSE(got.error().detail.empty());
    }
    auto five = fetch(agent_config(), get(fake.url("/redirect/5")), 1024);
    ASSERT_TRUE(five);
    EXPECT_EQ(five->body, "arrived");
}

TEST_F(HttpClient, TheOverallTimeOutCoversTheWholeAnswer) {
    ClientConfig quick = agent_config();
    quick.overall_timeout = 500ms;
    const auto began = std::chrono::steady_clock::now();
    auto got = fetch(quick, get(fake.url("/stall/3")), 1024);
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error().kind, FailureKind::timeout);
    EXPECT_LT(std::chrono::steady_clock::now() - began, 2500ms);
}

TEST_F(HttpClient, AProxyFromTheEnvironmentIsNeverUsed) {
    ::setenv("http_proxy", "http://127.0.0.1:1", 1);
    ::setenv("HTTP_PROXY", "http://127.0.0.1:1", 1);
    auto got = fetch(agent_config(), get(fake.url("/status/200")), 1024);
    ::unsetenv("http_proxy");
    ::unsetenv("HTTP_PROXY");
    ASSERT_TRUE(got) << got.error().detail;
    EXPECT_EQ(got->response.status, 200);
}

TEST_F(HttpClient, TheReaderReturnsAtTheHeadAndPullsTheBodyLater) {
    ClientConfig config = agent_config();
    config.overall_timeout = 0ms;
    auto reader = open_reader(config, get(fake.url("/stall/1")), nullptr, 5s);
    ASSERT_TRUE(reader) << reader.error().detail;
    EXPECT_EQ((*reader)->response().status, 200);
    EXPECT_EQ((*reader)->response().header("Content-Length"), "4");
    std::string body;
    std::uint8_t buf[16];
    while (true) {
        auto n = (*reader)->read(buf, sizeof buf);
        ASSERT_TRUE(n);
        if (*n == 0) break;
        body.append(reinterpret_cast<char*>(buf), *n);
    }
    EXPECT_EQ(body, "tail");
}

TEST(HttpsClient, AnUnknownAuthorityIsRefusedUntilTheTestTrustsIt) {
    TestCertificate certificate;
    FakeProcess fake("echo.py", certificate.fake_args());
    const auto url = fake.url("/status/200", "https");
    auto refused = fetch(agent_config(), get(url), 1024);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind, FailureKind::tls) << refused.error().detail;
    set_ca_bundle(certificate.cert());
    auto trusted = fetch(agent_config(), get(url), 1024);
    set_ca_bundle(std::nullopt);
    ASSERT_TRUE(trusted) << trusted.error().detail;
    EXPECT_EQ(trusted->response.status, 200);
    EXPECT_EQ(trusted->body, "status 200");
    // Back to the system's authorities: refused again.
    EXPECT_FALSE(fetch(agent_config(), get(url), 1024));
}

}  // namespace
}  // namespace zyv::http::curl
