// The AcoustID look-up against its fake: the key, refusals before any
// request, pacing, the service's errors, and the order of matches.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/store/settings_store.h"
#include "core/temp_home.h"
#include "net/acoustid/acoustid.h"
#include "net/addresses.h"
#include "net/fakes/fake_process.h"
#include "net/keys.h"

namespace zyv::net {
namespace {

using testing::fakes::FakeProcess;
using Json = nlohmann::json;

constexpr char kKey[] = "AbCdEfGhIj";

class Acoustid : public ::testing::Test {
protected:
    void SetUp() override {
        set_service_address(Service::acoustid, fake.url(""));
        auto keys = builtin_keys();
        keys.acoustid_key = kKey;
        set_builtin_keys(keys);
        core::update_settings([](core::Settings& s) { s.accounts.providers.acoustid_key.clear(); });
    }
    void cue(Json answer) { fake.cue({{"answers", {{"/v2/lookup", Json::array({answer})}}}}); }
    FakeProcess fake{"acoustid.py", {"--option", std::string("key=") + kKey}};
};

TEST_F(Acoustid, TheUsersKeyComesFirstAndNoKeyAsksNothing) {
    EXPECT_EQ(acoustid_application_key(), kKey);
    core::update_settings([](core::Settings& s) { s.accounts.providers.acoustid_key = " mine "; });
    EXPECT_EQ(acoustid_application_key(), " mine ");  // as stored
    auto refused = acoustid_lookup("AQAA", 200);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message, "invalid API key");

    core::update_settings([](core::Settings& s) { s.accounts.providers.acoustid_key.clear(); });
    auto keys = builtin_keys();
    keys.acoustid_key.clear();
    set_builtin_keys(keys);
    auto none = acoustid_lookup("AQAA", 200);
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error().message, "no AcoustID application key");
    EXPECT_EQ(fake.requests().size(), 1u);
}

TEST_F(Acoustid, AnIncompleteFingerprintIsRefusedWithoutPacing) {
    for (auto [print, secs] : {std::pair{"   ", 200u}, std::pair{"AQAA", 0u}}) {
        auto got = acoustid_lookup(print, secs);
        ASSERT_FALSE(got);
        EXPECT_EQ(got.error().message, "the fingerprint is incomplete");
    }
    EXPECT_TRUE(fake.requests().empty());
}

TEST_F(Acoustid, LookupsAreSpacedAndTheFormIsTheServicesOwn) {
    // The pacing is between the starts of two look-ups. The gap between the
    // server's arrival times also holds each connection's set-up, which a
    // loaded machine stretches more for one than the other, so the later
    // arrival is read against when both began instead: the fake stamps it on
    // the same monotonic clock, and a request sent before its wait would
    // arrive sooner. Two look-ups are within the service's three a second
    // however they arrive, so the fake answers both.
    const double began =
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    {
        std::jthread a([] { (void)acoustid_lookup(" AQAAf ", 241); });
        std::jthread b([] { (void)acoustid_lookup("AQAAg", 242); });
    }
    const auto seen = fake.requests();
    ASSERT_EQ(seen.size(), 2u);
    const auto& earlier = seen[0].at <= seen[1].at ? seen[0] : seen[1];
    const auto& later = seen[0].at <= seen[1].at ? seen[1] : seen[0];
    EXPECT_EQ(earlier.status, 200) << earlier.body;
    EXPECT_EQ(later.status, 200) << later.body;
    EXPECT_GE(std::max(seen[0].at, seen[1].at) - began, 0.35);
    EXPECT_TRUE(
        seen[0].body ==
            "client=AbCdEfGhIj&duration=241&fingerprint=AQAAf&meta=recordings&format=json" ||
        seen[1].body ==
            "client=AbCdEfGhIj&duration=241&fingerprint=AQAAf&meta=recordings&format=json");
}

TEST_F(Acoustid, TheServicesErrorBodyIsItsMessage) {
    cue({{"status", 400},
         {"json",
          {{"status", "error"}, {"error", {{"code", 3}, {"message", "invalid fingerprint"}}}}}});
    auto got = acoustid_lookup("AQAA", 200);
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error().message, "invalid fingerprint");
    cue({{"status", 500}, {"json", {{"status", "error"}}}});
    got = acoustid_lookup("AQAA", 200);
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error().message, "unknown api error");
    cue({{"status", 502}, {"body", "<html>bad gateway</html>"}});
    got = acoustid_lookup("AQAA", 200);
    ASSERT_FALSE(got);
    EXPECT_NE(got.error().message.find("parse error"), std::string::npos) << got.error().message;
}

TEST_F(Acoustid, MatchesBestFirstEachRecordingOnce) {
    cue({{"json", Json::parse(R"({"status": "ok", "results": [
        {"score": 0.4, "recordings": [{"id": "r1", "title": "Low"}, {"title": "no id"}, {"id": "r2"}]},
        {"score": "0.9", "recordings": [{"id": "r3"}]},
        {"score": 0.95, "recordings": [{"id": "r1", "title": "High",
                                         "artists": [{"name": "A", "joinphrase": " feat. "}, {"name": "B"}]}]},
        {"score": 0.5},
        {"score": 0.6, "recordings": [{"id": "r4"}]}]})")}});
    auto got = acoustid_lookup("AQAA", 200);
    ASSERT_TRUE(got) << got.error().message;
    std::vector<std::string> ids;
    for (const auto& m : *got) ids.push_back(m.recording_id);
    EXPECT_EQ(ids, (std::vector<std::string>{"r1", "r4", "r2", "r3"}));
    EXPECT_FLOAT_EQ((*got)[0].score, 0.95f);
    EXPECT_EQ((*got)[0].title, "High");
    EXPECT_EQ((*got)[0].artist, "A feat. B");
    EXPECT_EQ((*got)[3].score, 0.0f);  // a score given as text counts 0
}

}  // namespace
}  // namespace zyv::net
