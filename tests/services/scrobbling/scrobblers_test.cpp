// The Libre.fm and ListenBrainz services against their fakes: connecting,
// following the scrobbler's events, and what happens to failures.

#include "services/librefm/librefm.h"
#include "services/listenbrainz/listenbrainz.h"
#include "services/scrobbling/scrobble_rig.h"

namespace zyv::services::testing {
namespace {

// LibreFm and ListenBrainz are called directly with events made by started() and due(), so no
// Scrobbler takes part. Each fixture runs its own fake process, points the service's address at it
// and resets the settings. The tests wait for a status or a number of requests, then often spin a
// little longer to show that nothing else is sent. LibreFm goes through token, approval and
// session, while ListenBrainz checks a token and keeps the listens it could not deliver in a
// queue.
constexpr char kLibreKey[] = "librefmapikey0000000000000000000";
constexpr char kLibreSecret[] = "librefmsecret0000000000000000000";

// Takes the artist first, but the struct holds the title before the artist, so the two change
// places here. The default length has a half second, which shows how a service rounds it.
ScrobbleStarted started(std::string artist, std::string title,
                        std::optional<double> duration = 215.5) {
    return ScrobbleStarted{duration, ItemKey{"/m/x.flac", "local", 0}, std::move(title),
                           std::move(artist), "Album"};
}
// `at` is the start of the play in seconds since 1970; the tests look for it again as "timestamp"
// and "listened_at".
ScrobbleDue due(std::string artist, std::string title, std::uint64_t at,
                std::optional<double> duration = 215.5) {
    return ScrobbleDue{
        duration, ItemKey{"/m/x.flac", "local", 0}, std::move(title), std::move(artist), "", at};
}

class LibreFmService : public ::testing::Test {
protected:
    void SetUp() override {
        app();
        // The service takes its key and secret from the built-in keys, and the fake below is
        // started with the same pair so that it accepts the calls.
        net::set_builtin_keys(
            net::BuiltinKeys{.librefm_api_key = kLibreKey, .librefm_secret = kLibreSecret});
        net::set_service_address(net::Service::librefm_api, fake.url("/2.0/"));
        net::set_service_address(net::Service::librefm_web, "https://libre.example");
        core::update_settings([](core::Settings& s) { s = core::Settings{}; });
    }
    // The built-in keys outlive the fixture, so they are cleared for whatever test runs next.
    void TearDown() override { net::set_builtin_keys({}); }
    std::vector<SeenRequest> posts() const { return fake.requests(); }

    // This is the same script as the Last.fm fake, with its key, secret, session and user name
    // replaced through options.
    FakeProcess fake{"lastfm.py",
                     {"--option", std::string("api_key=") + kLibreKey, "--option",
                      std::string("secret=") + kLibreSecret, "--option",
                      "session_key=libre-session", "--option", "username=freeuser"}};
    std::vector<std::string> opened;
};

TEST_F(LibreFmService, ConnectingStoresTheSessionAndEventsAreRelayed) {
    LibreFm libre(nullptr, nullptr, [this](const std::string& url) { opened.push_back(url); });
    libre.send_scrobble(due("A", "T", 1700000000));  // no session: nothing
    libre.finish_connect();
    EXPECT_EQ(libre.status().kind, LibreFmStatus::Kind::Idle);
    libre.connect_account();
    ASSERT_TRUE(wait_until(
        [&] { return libre.status().kind == LibreFmStatus::Kind::AwaitingAuthorization; }));
    EXPECT_EQ(opened.at(0),
              std::string("https://libre.example/api/auth/?api_key=") + kLibreKey + "&token=tok-1");
    libre.finish_connect();
    ASSERT_TRUE(wait_until([&] { return libre.status().kind == LibreFmStatus::Kind::Idle; }));
    EXPECT_EQ(libre.session_key(), "libre-session");
    EXPECT_EQ(core::load_settings().accounts.librefm.username, "freeuser");

    // Connecting has already made requests of its own, so the events are counted from here on.
    const auto before = posts().size();
    // Of these four events two go out. The first two lack an artist or a title and are dropped;
    // the third is sent without a duration, because a length of 0 counts as unknown.
    libre.send_now_playing(started("", "T"));
    libre.send_now_playing(started("A", ""));
    libre.send_now_playing(started("A", "T", 0.0));
    libre.send_scrobble(due("A", "T", 1700000000));
    ASSERT_TRUE(wait_until([&] { return posts().size() == before + 2; }));
    spin(100ms);
    const auto seen = posts();
    ASSERT_EQ(seen.size(), before + 2);
    // The notice and the scrobble are told apart by their method, so the test does not rely on the
    // order in which they arrive.
    for (std::size_t i = before; i < seen.size(); ++i) {
        if (form_value(seen[i], "method") == "track.updateNowPlaying") {
            EXPECT_EQ(form_value(seen[i], "duration"), "<absent>");
            EXPECT_EQ(form_value(seen[i], "timestamp"), "<absent>");
        } else {
            // 215.5 s is rounded to whole seconds, not cut off to 215.
            EXPECT_EQ(form_value(seen[i], "duration"), "216");
            EXPECT_EQ(form_value(seen[i], "timestamp"), "1700000000");
            EXPECT_EQ(form_value(seen[i], "album"), "<absent>");
        }
        EXPECT_EQ(seen[i].status, 200);
    }
}

TEST_F(LibreFmService, ASessionAnswerWithoutANameFailsAndStoresNothing) {
    LibreFm libre(nullptr, nullptr, [](const std::string&) {});
    libre.connect_account();
    ASSERT_TRUE(wait_until(
        [&] { return libre.status().kind == LibreFmStatus::Kind::AwaitingAuthorization; }));
    // Cued once the token has arrived, so it answers the session request and not the one for the
    // token.
    fake.cue({{"raw",
               {{{"status", 200},
                 {"type", "application/json"},
                 {"body", R"({"session":{"key":"k"}})"}}}}});
    libre.finish_connect();
    ASSERT_TRUE(wait_until([&] { return libre.status().kind == LibreFmStatus::Kind::Failed; }));
    EXPECT_EQ(libre.status().message, "confirming: no session name in the response");
    // The answer did hold a key, but without a name it is refused as a whole and the key is not
    // kept.
    EXPECT_TRUE(libre.session_key().empty());
}

TEST_F(LibreFmService, ErrorNineDropsTheSessionOtherErrorsChangeNothing) {
    // The session is stored before the service is built, because the service picks it up when it
    // starts.
    core::update_settings([](core::Settings& s) {
        s.accounts.librefm = core::LibreFm{"libre-session", "freeuser"};
    });
    LogCapture log;
    LibreFm libre(nullptr, nullptr, [](const std::string&) {});
    EXPECT_EQ(libre.session_key(), "libre-session");  // resumes without a request
    fake.cue({{"errors", {{{"code", 11}, {"message", "Service Offline"}, {"status", 503}}}}});
    // The scrobble is lost with one warning. Code 11 says nothing about the session, so the
    // session and the status stay as they were.
    libre.send_scrobble(due("A", "T", 1700000000));
    ASSERT_TRUE(wait_until([&] { return log.warnings().size() == 1; }));
    EXPECT_EQ(log.warnings()[0].text, "librefm: track.scrobble: Service Offline");
    EXPECT_EQ(log.warnings()[0].target, "zyv_services::librefm");
    EXPECT_EQ(libre.status().kind, LibreFmStatus::Kind::Idle);
    EXPECT_EQ(libre.session_key(), "libre-session");
    fake.cue({{"errors", {{{"code", 9}, {"message", "Invalid session key"}, {"status", 403}}}}});
    libre.send_now_playing(started("A", "T"));
    ASSERT_TRUE(
        wait_until([&] { return libre.status().kind == LibreFmStatus::Kind::SessionRejected; }));
    // The rejection adds two warnings to the earlier one, and the last of them asks for a new
    // connection.
    ASSERT_EQ(log.warnings().size(), 3u);
    EXPECT_EQ(log.warnings()[2].text, "librefm: the session was rejected, reconnecting is the fix");
    EXPECT_TRUE(core::load_settings().accounts.librefm.session_key.empty());
    // Without a session a scrobble makes no request at all, so the count must stay where it is.
    const auto before = posts().size();
    libre.send_scrobble(due("A", "T", 1700000000));
    spin(200ms);
    EXPECT_EQ(posts().size(), before);
    for (const auto& w : log.warnings()) EXPECT_EQ(w.text.find("libre-session"), std::string::npos);
}

// The reset also removes any stored token, so a service built without further setup starts out
// Idle and makes no request.
class ListenBrainzService : public ::testing::Test {
protected:
    void SetUp() override {
        app();
        net::set_service_address(net::Service::listenbrainz_api, fake.url("/1/"));
        core::update_settings([](core::Settings& s) { s = core::Settings{}; });
    }
    // Token checks reach the same fake, so submissions are picked out by their path.
    std::vector<SeenRequest> submissions() const {
        std::vector<SeenRequest> out;
        for (auto& r : fake.requests())
            if (r.path == "/1/submit-listens") out.push_back(r);
        return out;
    }
    // Parsing throws if the body is not JSON, which fails the test.
    static std::string type_of(const SeenRequest& r) { return Json::parse(r.body)["listen_type"]; }
    FakeProcess fake{"listenbrainz.py"};
};

TEST_F(ListenBrainzService, TheStoredAccountDecidesTheFirstStatus) {
    ListenBrainz none(nullptr);
    EXPECT_EQ(none.status().kind, ListenBrainzStatus::Kind::Idle);
    core::update_settings([](core::Settings& s) {
        s.accounts.listenbrainz = core::ListenBrainz{"lb-token-secret", "me"};
    });
    // A token stored with a user name is taken as already checked: the service is Connected as
    // soon as it is built and asks the server nothing.
    ListenBrainz named(nullptr);
    EXPECT_EQ(named.status(), (ListenBrainzStatus{ListenBrainzStatus::Kind::Connected, "me"}));
    spin(100ms);
    EXPECT_TRUE(fake.requests().empty());
    // A token without a user name has not been confirmed, so the service checks it on starting.
    // The answer supplies the name, which is then saved, so the next start can do without the
    // check.
    core::update_settings([](core::Settings& s) { s.accounts.listenbrainz.username.reset(); });
    ListenBrainz unchecked(nullptr);
    EXPECT_EQ(unchecked.status().kind, ListenBrainzStatus::Kind::Checking);
    ASSERT_TRUE(
        wait_until([&] { return unchecked.status().kind == ListenBrainzStatus::Kind::Connected; }));
    EXPECT_EQ(unchecked.status().text, "lbuser");
    EXPECT_EQ(core::load_settings().accounts.listenbrainz.username, "lbuser");
}

TEST_F(ListenBrainzService, TokensAreTrimmedCheckedAndForgotten) {
    ListenBrainz lb(nullptr);
    // Spaces and tabs around the token are removed before it is stored and checked.
    lb.set_token("  lb-token-secret \t");
    EXPECT_EQ(lb.token(), "lb-token-secret");
    ASSERT_TRUE(
        wait_until([&] { return lb.status().kind == ListenBrainzStatus::Kind::Connected; }));
    lb.set_token("wrong");
    ASSERT_TRUE(wait_until([&] { return lb.status().kind == ListenBrainzStatus::Kind::Invalid; }));
    // A refused token stays in the settings; only the status tells that it is not valid.
    EXPECT_EQ(core::load_settings().accounts.listenbrainz.token, "wrong");
    // A token of nothing but spaces is the same as none. The status returns to Idle without a
    // check, and the events that follow are ignored.
    lb.set_token("   ");
    EXPECT_TRUE(lb.token().empty());
    EXPECT_EQ(lb.status().kind, ListenBrainzStatus::Kind::Idle);
    lb.on_due(due("A", "T", 1));
    lb.on_started(started("A", "T"));
    spin(200ms);
    EXPECT_TRUE(submissions().empty());
}

TEST_F(ListenBrainzService, ListensGoOutSingleThenInBatchesAndFailuresKeepOrDropThem) {
    LogCapture log;
    ListenBrainz lb(nullptr);
    lb.set_token("lb-token-secret");
    ASSERT_TRUE(
        wait_until([&] { return lb.status().kind == ListenBrainzStatus::Kind::Connected; }));
    lb.on_due(due("", "T", 1));  // ignored
    // This one is sent at once and alone, as "single". The event loop does not run before the next
    // three arrive, so they queue up behind it and go out together as one "import" with three
    // entries.
    lb.on_due(due("A", "one", 1700000001));
    lb.on_due(due("A", "two", 1700000002));  // while the first is in flight
    lb.on_due(due("A", "three", 1700000003));
    lb.on_due(due("A", "four", 1700000004));
    ASSERT_TRUE(wait_until([&] { return submissions().size() == 2 && lb.pending() == 0; }));
    EXPECT_EQ(type_of(submissions()[0]), "single");
    EXPECT_EQ(type_of(submissions()[1]), "import");
    EXPECT_EQ(Json::parse(submissions()[1].body)["payload"].size(), 3u);
    EXPECT_EQ(Json::parse(submissions()[0].body)["payload"][0]["listened_at"], 1700000001);

    // A 400 refuses the listen itself, so it is dropped. After a 503 it is kept for a later try.
    // After a 401 it is kept as well, but the fault lies with the token, so the status becomes
    // Invalid.
    const struct {
        int status;
        std::size_t kept;
        ListenBrainzStatus::Kind kind;
    } cases[] = {{400, 0, ListenBrainzStatus::Kind::Failed},
                 {503, 1, ListenBrainzStatus::Kind::Failed},
                 {401, 1, ListenBrainzStatus::Kind::Invalid}};
    for (const auto& c : cases) {
        // Disconnecting empties the queue, so a listen kept by one case is not counted in the
        // next.
        lb.disconnect_account();
        lb.set_token("lb-token-secret");
        ASSERT_TRUE(
            wait_until([&] { return lb.status().kind == ListenBrainzStatus::Kind::Connected; }));
        // The failure is cued after the token check has succeeded; cued earlier it could have been
        // used up by the check.
        fake.cue({{"fail", {c.status}}});
        const auto sent = submissions().size();
        lb.on_due(due("A", "failing", 1700000010));
        ASSERT_TRUE(wait_until([&] {
            return submissions().size() == sent + 1 && lb.status().kind == c.kind;
        })) << c.status;
        EXPECT_EQ(lb.pending(), c.kept) << c.status;
    }
    EXPECT_EQ(log.warnings().back().text, "listenbrainz: submit: cued failure");
    for (const auto& w : log.warnings())
        EXPECT_EQ(w.text.find("lb-token-secret"), std::string::npos);
}

TEST_F(ListenBrainzService, AFullQueueKeepsTheNewestHundred) {
    ListenBrainz lb(nullptr);
    lb.set_token("lb-token-secret");
    ASSERT_TRUE(
        wait_until([&] { return lb.status().kind == ListenBrainzStatus::Kind::Connected; }));
    // 200 failures are more than the 101 submissions below can use up, so none of them gets
    // through.
    fake.cue({{"fail", std::vector<int>(200, 503)}});
    for (int i = 0; i < 101; ++i) {
        const auto sent = submissions().size();
        lb.on_due(due("A", "t" + std::to_string(i), 1700000000 + i));
        // Waiting until the submission is over gives each new listen its own try, with none still
        // in flight.
        ASSERT_TRUE(
            wait_until([&] { return submissions().size() == sent + 1 && !lb.submitting(); }));
    }
    // Listens t0 to t100 make 101, so the oldest, t0, had to go.
    EXPECT_EQ(lb.pending(), 100u);
    fake.cue({});
    // This makes 101 again and pushes out t1. With the failures gone, t2 to t100 and this one go
    // out together in a single submission of a hundred.
    lb.on_due(due("A", "last", 1700009999));
    ASSERT_TRUE(wait_until([&] { return lb.pending() == 0; }));
    const auto last = Json::parse(submissions().back().body)["payload"];
    EXPECT_EQ(last.front()["track_metadata"]["track_name"], "t2");  // t0 and t1 pushed out
    EXPECT_EQ(last.back()["track_metadata"]["track_name"], "last");
}

TEST_F(ListenBrainzService, DisconnectDuringASubmissionEmptiesTheQueueAndItsSuccessRemovesNothing) {
    ListenBrainz lb(nullptr);
    lb.set_token("lb-token-secret");
    ASSERT_TRUE(
        wait_until([&] { return lb.status().kind == ListenBrainzStatus::Kind::Connected; }));
    lb.on_due(due("A", "one", 1700000001));
    // The submission has begun but the event loop has not run since, so its answer finds the
    // account already disconnected. The request itself still reaches the fake.
    lb.disconnect_account();
    EXPECT_EQ(lb.pending(), 0u);
    ASSERT_TRUE(wait_until([&] { return submissions().size() == 1; }));
    // Gives the answer time to come back. Its success must not take anything from the emptied
    // queue or change the status from Idle.
    spin(200ms);
    EXPECT_EQ(lb.pending(), 0u);
    EXPECT_EQ(lb.status().kind, ListenBrainzStatus::Kind::Idle);
}

}  // namespace
}  // namespace zyv::services::testing
