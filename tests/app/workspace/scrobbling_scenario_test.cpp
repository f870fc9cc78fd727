// The program's services as the first window builds them, playing two
// generated tracks on a memory output while fakes stand in for Last.fm,
// Libre.fm and ListenBrainz: each service gets the now-playing notice, then
// the scrobble stamped with the play's start; the listens land in
// library.db; a failed scrobble is lost and logged once, and no secret
// reaches the log file.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/workspace/workspace_services.h"
#include "core/logging/logger.h"
#include "core/store/settings_store.h"
#include "i18n/locales.h"
#include "library/store/library_db.h"
#include "library/support/run_tool.h"
#include "library/support/temp_dir.h"
#include "net/addresses.h"
#include "net/fakes/fake_process.h"
#include "net/keys.h"
#include "services/player/player_rig.h"

namespace zyv::workspace {
namespace {

namespace fs = std::filesystem;
using library::testing_support::run_tool;
using library::testing_support::TempDir;
using services::testing::MemoryDevices;
using services::testing::wait_until;
using testing::fakes::FakeProcess;
using testing::fakes::SeenRequest;
using Json = nlohmann::json;

// The credentials are distinct strings, so a hit in the log search at the end tells which one
// leaked.
constexpr char kKey[] = "0123456789abcdef0123456789abcdef";
constexpr char kSecret[] = "fedcba9876543210fedcba9876543210";
constexpr char kSession[] = "sk-secret-1";
constexpr char kLibreKey[] = "librefmapikey0000000000000000000";
constexpr char kLibreSecret[] = "librefmsecret0000000000000000000";
constexpr char kLibreSession[] = "libre-session-secret";
constexpr char kToken[] = "lb-token-secret";

// Writes a tagged sine tone of the given length. `-nostdin` keeps ffmpeg off the test's input and
// `-y` overwrites without asking. False means the tool failed.
bool make_flac(const fs::path& out, const std::string& title, int seconds) {
    return run_tool({"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                     "sine=frequency=440:duration=" + std::to_string(seconds), "-metadata",
                     "title=" + title, "-metadata", "artist=Band", "-metadata", "album=Album",
                     out.string()});
}

// Walks the body's name=value pairs and returns the first match as sent, without percent-decoding,
// which is enough for the plain values compared here. A missing name gives an empty string.
std::string form_value(const SeenRequest& r, const std::string& name) {
    for (const auto& part : {r.body}) {
        std::string_view body = part;
        while (!body.empty()) {
            auto amp = body.find('&');
            auto pair = body.substr(0, amp);
            auto eq = pair.find('=');
            if (pair.substr(0, eq) == name) return std::string(pair.substr(eq + 1));
            if (amp == std::string_view::npos) break;
            body.remove_prefix(amp + 1);
        }
    }
    return {};
}

// Keeps the order of `requests()`, so the test can take index 0 as the first track's call and
// index 1 as the second's.
std::vector<SeenRequest> calls(const FakeProcess& fake, const std::string& method) {
    std::vector<SeenRequest> out;
    for (auto& r : fake.requests())
        if (form_value(r, "method") == method) out.push_back(r);
    return out;
}

// Whole seconds since the epoch, the unit of the scrobble and listen stamps it is compared with.
std::int64_t unix_now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

TEST(ScrobblingScenario, NoticesScrobblesListensAndALostScrobbleWithoutSecrets) {
    services::testing::app();
    i18n::select_locale(std::string("en-CA"));
    TempDir data;
    // Installed before the services exist, so what they log from their start on lands in the file
    // searched at the end.
    ASSERT_TRUE(core::install_logger(data.path()));
    const fs::path music = data.path() / "music";
    fs::create_directories(music);
    // Both tracks run longer than 30 seconds, the shortest Last.fm accepts for a scrobble, and
    // their lengths differ so the duration field can tell them apart.
    ASSERT_TRUE(make_flac(music / "first.flac", "First", 36));
    ASSERT_TRUE(make_flac(music / "second.flac", "Second", 40));

    FakeProcess lastfm("lastfm.py", {"--option", std::string("session_key=") + kSession});
    // Libre.fm speaks Last.fm's protocol, so the same script plays both, with other credentials.
    FakeProcess librefm("lastfm.py", {"--option", std::string("api_key=") + kLibreKey, "--option",
                                      std::string("secret=") + kLibreSecret, "--option",
                                      std::string("session_key=") + kLibreSession});
    FakeProcess listenbrainz("listenbrainz.py", {"--option", std::string("token=") + kToken});
    // Addresses and built-in keys are set before the services are created, so no request goes out
    // to the real sites.
    net::set_service_address(net::Service::lastfm_api, lastfm.url("/2.0/"));
    net::set_service_address(net::Service::librefm_api, librefm.url("/2.0/"));
    net::set_service_address(net::Service::listenbrainz_api, listenbrainz.url("/1/"));
    net::set_builtin_keys(
        net::BuiltinKeys{.librefm_api_key = kLibreKey, .librefm_secret = kLibreSecret});
    core::update_settings([&](core::Settings& s) {
        s.library_roots = {music};
        s.watch_library = true;
        s.scrobbling = true;
        // Half of 36 seconds is 18 and half of 40 is 20: the points where the two scrobbles fall
        // due.
        s.scrobble_threshold = 0.5f;
        // With continuation off nothing follows the second track, so the wait for `queue_ended()`
        // can finish.
        s.session.continuation = core::ContinuationMode::off;
        s.accounts.lastfm.api_key = kKey;
        s.accounts.lastfm.api_secret = kSecret;
        // Last.fm sessions are filed under the API key they belong to, so this entry must use the
        // same key as `api_key`. Libre.fm's account holds no key; that comes from the built-in
        // ones above.
        s.accounts.lastfm.sessions[kKey] = core::LastfmSession{kSession, "listener"};
        s.accounts.librefm = core::LibreFm{kLibreSession, "freeuser"};
        s.accounts.listenbrainz = core::ListenBrainz{kToken, "lbuser"};
    });

    MemoryDevices devices;
    QObject owner;
    auto ws = create_workspace_services(data.path() / "db", &owner, {devices.opener()});
    auto& lib = *ws->context().library;
    auto& player = *ws->context().player;
    ASSERT_TRUE(wait_until(
        [&] { return lib.idle() && lib.projection() && lib.projection()->row_count() == 2; },
        std::chrono::seconds(30)))
        << lib.notice();

    std::vector<std::int64_t> starts;  // the clock when each track was first seen playing
    std::optional<std::string> seen_path;
    // Connected before `play_items`, or the first start could be missed. The signal may fire many
    // times during a track; comparing the path records one time per track.
    QObject::connect(&player, &services::Player::changed, [&] {
        auto np = player.now_playing();
        if (!np || !player.is_playing() || np->item.path == seen_path) return;
        seen_path = np->item.path;
        starts.push_back(unix_now());
    });
    player.play_items({services::ItemKey{(music / "first.flac").string(), "local", 0},
                       services::ItemKey{(music / "second.flac").string(), "local", 0}},
                      0);
    // First's scrobble must have arrived before the error is cued, or the refusal would hit the
    // wrong track.
    ASSERT_TRUE(wait_until([&] { return calls(lastfm, "track.scrobble").size() == 1; },
                           std::chrono::seconds(60)));
    // The second track's scrobble is refused by Last.fm.
    lastfm.cue({{"errors",
                 {{{"method", "track.scrobble"},
                   {"code", 11},
                   {"message", "Service Offline"},
                   {"status", 503}}}}});
    ASSERT_TRUE(wait_until([&] { return player.queue_ended(); }, std::chrono::seconds(60)));
    // The queue can end before the last requests arrive. ListenBrainz is due four: a notice and a
    // listen for each track.
    ASSERT_TRUE(wait_until([&] {
        return calls(lastfm, "track.scrobble").size() == 2 &&
               calls(librefm, "track.scrobble").size() == 2 && listenbrainz.requests().size() >= 4;
    }));
    // Leaves time for a repeat of the refused scrobble to show up; it would make the count of two
    // below fail.
    services::testing::spin(std::chrono::milliseconds(300));
    ASSERT_EQ(starts.size(), 2u);

    for (const FakeProcess* fake : {&lastfm, &librefm}) {
        const auto notices = calls(*fake, "track.updateNowPlaying");
        const auto scrobbles = calls(*fake, "track.scrobble");
        ASSERT_EQ(notices.size(), 2u);
        // The refused request is recorded too, so Last.fm also shows two.
        ASSERT_EQ(scrobbles.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(form_value(notices[i], "track"), i == 0 ? "First" : "Second");
            EXPECT_EQ(form_value(scrobbles[i], "track"), i == 0 ? "First" : "Second");
            EXPECT_LT(notices[i].at,
                      scrobbles[i].at);  // the notice at the start, the scrobble past half
            const auto stamp = std::stoll(form_value(scrobbles[i], "timestamp"));
            // Whole seconds can differ by one: a play stamped at 1000.9 gives 1000, while the
            // handler seeing it at 1001.1 notes 1001.
            EXPECT_GE(stamp, starts[i] - 1);
            EXPECT_LE(stamp, starts[i] + 1);
            EXPECT_EQ(form_value(scrobbles[i], "duration"), i == 0 ? "36" : "40");
        }
        EXPECT_EQ(scrobbles[0].status, 200);
    }
    EXPECT_EQ(calls(lastfm, "track.scrobble")[1].status, 503);

    std::vector<std::string> kinds;
    for (const auto& r : listenbrainz.requests()) {
        if (r.path != "/1/submit-listens") continue;
        const auto body = Json::parse(r.body);
        kinds.push_back(body["listen_type"].get<std::string>() + " " +
                        body["payload"][0]["track_metadata"]["track_name"].get<std::string>());
        // Only a finished listen carries `listened_at`; a playing_now notice has no time to check.
        if (body["listen_type"] == "single") {
            const auto at = body["payload"][0]["listened_at"].get<std::int64_t>();
            // This request is already in `kinds`: the size is 2 at First's listen, giving
            // `starts[0]`, and 4 at Second's, giving `starts[1]`.
            EXPECT_NEAR(double(at), double(starts[kinds.size() > 2 ? 1 : 0]), 1.0);
        }
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"playing_now First", "single First",
                                               "playing_now Second", "single Second"}));

    // Both plays are listens, stamped with their start.
    auto conn = library::open_library_connection(data.path() / "db" / "library.db");
    ASSERT_TRUE(conn);
    // Ordering by id returns the rows as they were inserted, First before Second.
    auto stmt = conn->prepare("SELECT title, played_at FROM listens ORDER BY id");
    ASSERT_TRUE(stmt);
    std::vector<std::pair<std::string, std::int64_t>> listens;
    while (*stmt->step()) listens.emplace_back(std::string(stmt->text(0)), *stmt->integer(1));
    ASSERT_EQ(listens.size(), 2u);
    EXPECT_EQ(listens[0].first, "First");
    EXPECT_NEAR(double(listens[0].second), double(starts[0]), 1.0);
    // Second is kept as a listen although Last.fm refused its scrobble.
    EXPECT_EQ(listens[1].first, "Second");

    // The lost scrobble: one warning with the method and the service's words, and no
    // secret of any of the three accounts in the whole log file.
    std::ifstream in(*core::installed_log_file_path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string log = text.str();
    // The newline is part of the search, so nothing may follow the service's words on that line.
    const std::string warning = "lastfm: track.scrobble: Service Offline\n";
    const auto first = log.find(warning);
    ASSERT_NE(first, std::string::npos) << log;
    // Searching on from just past the first hit proves there is no second one.
    EXPECT_EQ(log.find(warning, first + 1), std::string::npos);
    EXPECT_NE(log.rfind("WARN", first), std::string::npos);
    // The last three are names, not values: they would reveal a logged request body or header.
    std::vector<std::string> secrets = {kKey,         kSecret,        kSession, kLibreKey,
                                        kLibreSecret, kLibreSession,  kToken,   "api_sig",
                                        "sk=",        "Authorization"};
    // A signature depends on the request's parameters, so the real ones are collected from what
    // the fake received.
    for (const auto& r : lastfm.requests()) secrets.push_back(form_value(r, "api_sig"));
    for (const auto& s : secrets) {
        // A request without a signature yields an empty string, which `find` would report at
        // position 0 of any log.
        if (s.empty()) continue;
        EXPECT_EQ(log.find(s), std::string::npos) << s;
    }
    // The built-in keys are process-wide; clearing them keeps them from later tests in the same
    // program.
    net::set_builtin_keys({});
}

}  // namespace
}  // namespace zyv::workspace
