// The results index and profile fetches against a fake raw-file host: the
// addresses made from an entry's path, the parametric file after a missing
// fixed-band one, and the failure texts.

#include <gtest/gtest.h>

#include "net/addresses.h"
#include "net/autoeq/index.h"
#include "net/fakes/fake_process.h"

namespace zyv::net {
namespace {

using testing::fakes::FakeProcess;
using Json = nlohmann::json;

// Runs the index and profile fetches against a local fake that answers by path. SetUp points the
// service address at the fake before each test, files() cues what each path returns, and the test
// then compares results, error texts and the fake's request log. Each test gets its own fixture,
// so the log starts empty and its counts are exact.
class AutoEq : public ::testing::Test {
protected:
    void SetUp() override { set_service_address(Service::autoeq, fake.url("/")); }
    void files(Json answers) { fake.cue({{"answers", std::move(answers)}}); }
    FakeProcess fake{"autoeq.py"};
};

TEST_F(AutoEq, IndexIsFetchedAsText) {
    files({{"/results/INDEX.md", {{{"body", "# Index\n- [Acme X1](./lab/Acme%20X1) by lab\n"}}}}});
    auto text = fetch_autoeq_index();
    ASSERT_TRUE(text) << text.error().message;
    auto entries = parse_autoeq_index(*text);
    ASSERT_EQ(entries.size(), 1u);
    // The leading "./" is gone, but the path stays percent-encoded, because it goes into later
    // addresses as it stands.
    EXPECT_EQ(entries[0].path, "lab/Acme%20X1");

    files({{"/results/INDEX.md", {{{"status", 503}, {"body", "down"}}}}});
    auto failed = fetch_autoeq_index();
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().message, "service returned 503");
}

TEST_F(AutoEq, FixedBandFileFirstThenParametric) {
    files({{"/results/lab/over-ear/Acme%20X1/Acme%20X1%20FixedBandEQ.txt",
            {{{"body", "Preamp: -6.2 dB\nFilter 1: ON PK Fc 1000 Hz Gain -3.5 dB Q 1.41\n"}}}},
           {"/results/lab/Acme%20X2/Acme%20X2%20ParametricEQ.txt",
            {{{"body", "Filter 1: ON LSC Fc 105 Hz Gain 6.0 dB Q 0.7\n"}}}}});
    // The same addresses whatever the path's leading "./" and trailing "/".
    for (const char* path : {"lab/over-ear/Acme%20X1", "././lab/over-ear/Acme%20X1//"}) {
        auto p = fetch_autoeq_profile(path, "Acme X1");
        ASSERT_TRUE(p) << path << ": " << p.error().message;
        EXPECT_EQ(p->name, "Acme X1");
        EXPECT_TRUE(p->has_preamp);
        EXPECT_FLOAT_EQ(p->preamp, -6.2f);
        EXPECT_FLOAT_EQ(p->gains[5], -3.5f);
    }
    // No fixed-band file is cued for this path, so the fake answers 404 and the fetch goes on to
    // the parametric one.
    auto parametric = fetch_autoeq_profile("./lab/Acme%20X2", "Acme X2");
    ASSERT_TRUE(parametric) << parametric.error().message;
    EXPECT_FLOAT_EQ(parametric->gains[2], 6.0f);
    const auto seen = fake.requests();
    // One request for each pass of the loop, where the first file was found, and two for the
    // second headphone.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[2].path, "/results/lab/Acme%20X2/Acme%20X2%20FixedBandEQ.txt");
    EXPECT_EQ(seen[2].status, 404);
    EXPECT_EQ(seen[3].path, "/results/lab/Acme%20X2/Acme%20X2%20ParametricEQ.txt");
}

TEST_F(AutoEq, FailuresGiveTheirTexts) {
    files({{"/results/a/b/b%20FixedBandEQ.txt", {{{"status", 500}}}},
           {"/results/c/c%20FixedBandEQ.txt", {{{"body", "# nothing here\n"}}}}});
    struct Case {
        const char* path;
        const char* error;
        std::size_t requests;  // made by this fetch
    };
    const Case cases[] = {
        {"a/b", "service returned 500", 1},  // only a 404 leads to the second file
        {"missing/x", "service returned 404", 2},
        {"c", "no valid filter settings found in profile", 1},
    };
    // The log only grows, so each case counts the requests added since the case before.
    std::size_t before = 0;
    for (const Case& c : cases) {
        auto p = fetch_autoeq_profile(c.path, "n");
        ASSERT_FALSE(p) << c.path;
        EXPECT_EQ(p.error().message, c.error) << c.path;
        const std::size_t now = fake.requests().size();
        EXPECT_EQ(now - before, c.requests) << c.path;
        before = now;
    }
    // With nothing listening on this port there is no HTTP status to report, which gives a text of
    // its own.
    set_service_address(Service::autoeq, "http://127.0.0.1:1/");
    auto offline = fetch_autoeq_index();
    ASSERT_FALSE(offline);
    EXPECT_EQ(offline.error().message, "no connection");
}

}  // namespace
}  // namespace zyv::net
