// The ListenBrainz client: the listen's JSON form, and token checks and
// submissions against the python fake, which checks the documented payload.

#include <gtest/gtest.h>

#include "base/version.h"
#include "net/addresses.h"
#include "net/fakes/fake_process.h"
#include "net/listenbrainz/client.h"

namespace zyv::net {
namespace {

using testing::fakes::FakeProcess;
using Json = nlohmann::json;

TEST(ListenForm, MembersInOrderAndAbsentOnesLeftOut) {
    // An empty album and the unset duration and time leave no member behind, not even a null.
    // Comparing the whole dump also fixes the order, which is not alphabetical.
    const auto now_playing = listen_json(build_listen("A", "T", "", std::nullopt, std::nullopt));
    EXPECT_EQ(now_playing.dump(),
              R"({"track_metadata":{"artist_name":"A","track_name":"T","additional_info":)"
              R"({"media_player":"zyv","submission_client":"zyv","submission_client_version":")" +
                  std::string(base::program_version()) + R"("}}})");
    // Only an empty album counts as absent, so a single space is sent as it is. 215.4996 s is
    // 215499.6 ms and is rounded to 215500, not cut off.
    const auto timed = listen_json(build_listen("A", "T", " ", 215.4996, 1700000000u));
    EXPECT_EQ(timed.begin().key(), "listened_at");
    EXPECT_EQ(timed["listened_at"], 1700000000u);
    EXPECT_EQ(timed["track_metadata"]["release_name"], " ");
    EXPECT_EQ(timed["track_metadata"]["additional_info"]["duration_ms"], 215500u);
    // Zero, negative and NaN lengths give no duration. 0.0004 s is above zero, so it is kept
    // although it rounds to 0 ms, and 1e30 s stops at the largest 64-bit value, since converting
    // it directly would be undefined.
    const struct {
        std::optional<double> seconds;
        std::optional<std::uint64_t> ms;
    } durations[] = {{std::nullopt, std::nullopt}, {0.0, std::nullopt},
                     {-3.0, std::nullopt},         {0.0004, 0u},
                     {std::nan(""), std::nullopt}, {1e30, UINT64_MAX}};
    for (const auto& d : durations)
        EXPECT_EQ(build_listen("A", "T", "", d.seconds, std::nullopt)
                      .track_metadata.additional_info.duration_ms,
                  d.ms);
}

TEST(ListenBrainzErrors, RetryableAreNoStatus429And5xx) {
    // No status stands for a request that got no answer. 599 and 600 pin the upper end of the
    // retryable range.
    const struct {
        std::optional<std::uint16_t> status;
        bool retry;
    } cases[] = {{std::nullopt, true}, {429, true},  {500, true},  {599, true}, {400, false},
                 {401, false},         {403, false}, {404, false}, {600, false}};
    for (const auto& c : cases) EXPECT_EQ(is_retryable({"x", c.status}), c.retry);
}

class ListenBrainzFake : public ::testing::Test {
protected:
    void SetUp() override { set_service_address(Service::listenbrainz_api, fake.url("/1/")); }
    FakeProcess fake{"listenbrainz.py"};
};

TEST_F(ListenBrainzFake, TokenChecks) {
    // The result has two levels: the outer one fails only if the check could not be made, the
    // inner one holds the user name or is unset for a refused token.
    auto valid = validate_token("lb-token-secret");
    ASSERT_TRUE(valid) << valid.error().message;
    EXPECT_EQ(*valid, "lbuser");
    EXPECT_EQ(fake.requests().back().header("Authorization"), "Token lb-token-secret");
    EXPECT_EQ(fake.requests().back().method, "GET");
    auto invalid = validate_token("other");
    ASSERT_TRUE(invalid);
    EXPECT_FALSE(*invalid);
    auto refused = validate_token("");  // "Token " alone: the fake answers 401
    ASSERT_TRUE(refused);
    EXPECT_FALSE(*refused);
    // A dead address gives a failure without a status, which must not be mistaken for a bad token.
    set_service_address(Service::listenbrainz_api, "http://127.0.0.1:1/1/");
    auto offline = validate_token("lb-token-secret");
    ASSERT_FALSE(offline);
    EXPECT_EQ(offline.error().message, "no connection");
    EXPECT_FALSE(offline.error().status);
}

TEST_F(ListenBrainzFake, SubmissionsAreAcceptedAndFailuresCarryTheirStatus) {
    const auto one = build_listen("Artist", "Title", "Album", 200.0, 1700000000u);
    ASSERT_TRUE(submit_listens("lb-token-secret", "single", {one}));
    const auto sent = Json::parse(fake.requests().back().body);
    EXPECT_EQ(sent.begin().key(), "listen_type");
    EXPECT_EQ(sent["payload"].size(), 1u);
    EXPECT_EQ(fake.requests().back().header("Content-Type"), "application/json");
    // The listen's own texts hold no spaces, so any space found would come from formatting.
    EXPECT_EQ(fake.requests().back().body.find(' '), std::string::npos);  // compact
    // A listen without a time is accepted as "playing_now"; the same kind is refused as "single"
    // below.
    ASSERT_TRUE(submit_listens("lb-token-secret", "playing_now",
                               {build_listen("A", "T", "", 3.0, std::nullopt)}));
    ASSERT_TRUE(submit_listens("lb-token-secret", "import", {one, one}));

    auto shape = submit_listens("lb-token-secret", "single",
                                {build_listen("A", "T", "", 3.0, std::nullopt)});
    ASSERT_FALSE(shape);
    EXPECT_EQ(shape.error().message, "listened_at is required");
    // The service's own message and status are passed on. Sending the same listen again could not
    // help, so 400 is not retryable.
    EXPECT_EQ(shape.error().status, 400);
    EXPECT_FALSE(is_retryable(shape.error()));

    auto token = submit_listens("wrong", "single", {one});
    ASSERT_FALSE(token);
    EXPECT_EQ(token.error().status, 401);
    EXPECT_EQ(token.error().message, "Invalid authorization token.");

    // Two failures for the next two calls. The first comes back as 502 and the second as 429, so a
    // submission makes one request and leaves the retry to its caller.
    fake.cue({{"fail", {502, 429}}});
    auto gateway = submit_listens("lb-token-secret", "single", {one});
    ASSERT_FALSE(gateway);
    EXPECT_EQ(gateway.error().message, "service returned 502");
    EXPECT_TRUE(is_retryable(gateway.error()));
    auto busy = submit_listens("lb-token-secret", "single", {one});
    EXPECT_EQ(busy.error().status, 429);
}

}  // namespace
}  // namespace zyv::net
