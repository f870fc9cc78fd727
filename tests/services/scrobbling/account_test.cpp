// The scrobbler's Last.fm account: the keys in use, the browser-approval
// connection against the fake, forgetting and adopting sessions, and the
// saving of the two scrobbling settings.

#include "services/scrobbling/scrobble_rig.h"

namespace zyv::services::testing {
namespace {

// The tests build a Scrobbler on env() and call it directly, starting from settings that the
// fixture resets and gives one session under kFakeKey. connect_account() asks for a token and
// opens the approval page, then finish_connect() trades the token for a session, so the two calls
// have to come in that order. Answers arrive while wait_until() runs the event loop, so a status
// is read after the wait has seen it change. What was saved is checked by loading the settings
// again, not by asking the Scrobbler.
class Account : public ScrobblerFixture {};

TEST_F(Account, ConnectingOpensTheApprovalPageThenStoresTheSession) {
    // The fixture has stored a session under kFakeKey; with that entry left in place the account
    // would start out connected.
    core::update_settings([](core::Settings& s) { s.accounts.lastfm.sessions.clear(); });
    Scrobbler s(env());
    EXPECT_FALSE(s.lastfm_connected());
    s.finish_connect();  // Idle: nothing happens
    EXPECT_EQ(s.status().kind, LastfmStatus::Kind::Idle);
    s.connect_account();
    // This status is already set when connect_account() returns, before the event loop has run.
    // The token itself needs the wait below.
    EXPECT_EQ(s.status().kind, LastfmStatus::Kind::RequestingToken);
    ASSERT_TRUE(
        wait_until([&] { return s.status().kind == LastfmStatus::Kind::AwaitingAuthorization; }));
    EXPECT_EQ(s.status().token, "tok-1");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0],
              "https://auth.example/api/auth/?api_key=" + std::string(kFakeKey) + "&token=tok-1");

    lastfm.cue({{"approved", false}});  // finishing before the user approved
    s.finish_connect();
    EXPECT_EQ(s.status().kind, LastfmStatus::Kind::Confirming);
    ASSERT_TRUE(wait_until([&] { return s.status().kind == LastfmStatus::Kind::Failed; }));
    EXPECT_EQ(s.status().message,
              "confirming: Unauthorized Token - This token has not been authorized");
    EXPECT_FALSE(s.lastfm_connected());

    // An empty cue takes back the unapproved answer. The Failed status left by the first round
    // does not stop a new connection, which starts again with a fresh token request.
    lastfm.cue({});
    s.connect_account();
    ASSERT_TRUE(
        wait_until([&] { return s.status().kind == LastfmStatus::Kind::AwaitingAuthorization; }));
    s.finish_connect();
    ASSERT_TRUE(wait_until([&] { return s.status().kind == LastfmStatus::Kind::Idle; }));
    EXPECT_TRUE(s.lastfm_connected());
    EXPECT_EQ(s.lastfm_username(), "listener");
    const auto stored = core::load_settings().accounts.lastfm.sessions.at(kFakeKey);
    EXPECT_EQ(stored.key, kSessionKey);
    EXPECT_EQ(stored.username, "listener");

    s.disconnect_account();
    EXPECT_FALSE(s.lastfm_connected());
    // Disconnecting leaves an entry with empty fields under the key instead of erasing it; at()
    // would throw if the entry were gone.
    const auto after = core::load_settings().accounts.lastfm.sessions.at(kFakeKey);
    EXPECT_TRUE(after.key.empty());
    EXPECT_TRUE(after.username.empty());
}

TEST_F(Account, TokenFailuresAndTheKeysInUse) {
    // The secret matches the fake's but the key does not, so the first token request fails on the
    // key alone. The user's own key and secret are cleared below because they come before the
    // built-in ones.
    net::set_builtin_keys(
        net::BuiltinKeys{.lastfm_api_key = "builtin-key", .lastfm_secret = kFakeSecret});
    core::update_settings([](core::Settings& s) {
        s.accounts.lastfm.api_key.clear();
        s.accounts.lastfm.api_secret.clear();
    });
    Scrobbler s(env());
    EXPECT_EQ(s.api_key_in_use(), "builtin-key");
    EXPECT_EQ(s.secret_in_use(), kFakeSecret);
    s.connect_account();  // the fake knows another key
    ASSERT_TRUE(wait_until([&] { return s.status().kind == LastfmStatus::Kind::Failed; }));
    EXPECT_EQ(s.status().message,
              "getting a token: Invalid API key - You must be granted a valid key by last.fm");
    s.set_api_key(kFakeKey);  // only the key: the built-in secret still signs
    EXPECT_EQ(s.secret_in_use(), kFakeSecret);
    s.connect_account();
    ASSERT_TRUE(
        wait_until([&] { return s.status().kind == LastfmStatus::Kind::AwaitingAuthorization; }));
    EXPECT_TRUE(s.lastfm_connected());  // the session stored under the fake's key counts again
    // A 200 answer in valid JSON that holds no token is still a failure, reported with the
    // scrobbler's own text because the server gave none.
    lastfm.cue(
        {{"raw", {{{"status", 200}, {"type", "application/json"}, {"body", R"({"nothing":1})"}}}}});
    s.connect_account();
    ASSERT_TRUE(wait_until([&] { return s.status().kind == LastfmStatus::Kind::Failed; }));
    EXPECT_EQ(s.status().message, "getting a token: no token in the response");
    // The built-in keys belong to the process and SetUp() does not reset them, so they would carry
    // over into later tests.
    net::set_builtin_keys({});
}

TEST_F(Account, SessionsAreKeptPerKeyAndAnUnkeyedOneIsAdoptedByTheFirstCall) {
    core::update_settings([](core::Settings& s) {
        s.accounts.lastfm.sessions.clear();
        s.accounts.lastfm.sessions[""] = core::LastfmSession{kSessionKey, "old"};
    });
    add_track("/m/a.flac", 1, "A", "T");
    Scrobbler s(env());
    EXPECT_TRUE(s.lastfm_connected());  // the unkeyed session answers for the key
    // Following a playing track makes the scrobbler send its now-playing call, and with that call
    // the session moves under kFakeKey, keeping its user name.
    player.load(ItemKey{"/m/a.flac", "local", 0}, 100);
    s.follow_player();
    ASSERT_TRUE(wait_until(
        [&] { return core::load_settings().accounts.lastfm.sessions.contains(kFakeKey); }));
    const auto sessions = core::load_settings().accounts.lastfm.sessions;
    EXPECT_FALSE(sessions.contains(""));
    EXPECT_EQ(sessions.at(kFakeKey).username, "old");

    // A change of key deletes no session. The old one stays under kFakeKey, so going back to that
    // key connects again without a new approval.
    s.set_api_key("another-key");
    EXPECT_FALSE(s.lastfm_connected());
    EXPECT_TRUE(s.session_for_other_key());
    s.set_api_key(kFakeKey);
    EXPECT_TRUE(s.lastfm_connected());
    s.disconnect_account();
    core::update_settings([](core::Settings& st) {
        st.accounts.lastfm.sessions[""] = core::LastfmSession{"k", "u"};
    });
    // A second Scrobbler starts from the stored settings, so this checks what was saved and not
    // what the first one still holds.
    Scrobbler fresh(env());
    EXPECT_FALSE(fresh.lastfm_connected());  // the empty entry under the key hides the unkeyed one
}

TEST_F(Account, ThresholdsAreClampedAndSavedOnceAfterTheLastChange) {
    Scrobbler s(env());
    // The range is 0.1 to 1.0: 0.05 is raised to 0.1 and 2.0 lowered to 1.0. NaN has no nearest
    // end and becomes 0.5. threshold() gives the corrected value at once, before anything is
    // saved.
    const struct {
        float in, stored;
    } cases[] = {{0.05f, 0.1f}, {2.0f, 1.0f}, {std::nanf(""), 0.5f}, {0.7f, 0.7f}};
    for (const auto& c : cases) {
        s.set_threshold(c.in);
        EXPECT_FLOAT_EQ(s.threshold(), c.stored);
    }
    spin(300ms);
    EXPECT_FLOAT_EQ(core::load_settings().scrobble_threshold, 0.7f);
    // Five changes 30 ms apart take about 150 ms, less than the 200 ms save delay set in env(), so
    // the settings still hold 0.7. The 300 ms after that are enough for 0.6 to be written.
    for (float f : {0.2f, 0.3f, 0.4f, 0.5f, 0.6f}) {
        s.set_threshold(f);
        spin(30ms);
    }
    EXPECT_FLOAT_EQ(core::load_settings().scrobble_threshold, 0.7f);  // not yet
    spin(300ms);
    EXPECT_FLOAT_EQ(core::load_settings().scrobble_threshold, 0.6f);
    // The switch has no save delay: it is in the settings when the call returns.
    s.set_scrobbling(false);
    EXPECT_FALSE(core::load_settings().scrobbling);
}

}  // namespace
}  // namespace zyv::services::testing
