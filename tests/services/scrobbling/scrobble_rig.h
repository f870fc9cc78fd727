/*
 * The fixture puts a fake Last.fm process, a player snapshot and a small catalogue behind a
 * ScrobblerEnv, whose callbacks read the fixture's members each time they are called. A test
 * changes those members, tells the Scrobbler through follow_player() or a library event, and then
 * runs the Qt event loop with wait_until() or spin() so that replies and timers can take effect.
 * What reached the fake is read back with calls() and form_value(). The callbacks capture the
 * fixture, so a Scrobbler must not outlive it.
 */
#pragma once
// What the scrobbling suites share: an event loop, a player stand-in whose
// snapshot the test moves by hand, a catalogue of a few tracks, the Last.fm
// fake with a connected account, and the warnings the services log.

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/log.h"
#include "base/log_capture.h"
#include "core/store/settings_store.h"
#include "core/temp_home.h"
#include "net/addresses.h"
#include "net/fakes/fake_process.h"
#include "net/keys.h"
#include "services/lastfm/scrobbler.h"

namespace zyv::services::testing {

using namespace std::chrono_literals;
using zyv::testing::fakes::FakeProcess;
using zyv::testing::fakes::SeenRequest;
using Json = nlohmann::json;

inline constexpr char kFakeKey[] = "0123456789abcdef0123456789abcdef";
inline constexpr char kFakeSecret[] = "fedcba9876543210fedcba9876543210";
// The suites also search the logged warnings for this text, so it has to be one that no message
// would contain by chance.
inline constexpr char kSessionKey[] = "sk-secret-1";

// QCoreApplication keeps referring to argc and argv, so both are static and live as long as it
// does. The object is made on the first call, shared by all tests in the process and not deleted,
// since Qt allows one application at a time.
inline QCoreApplication& app() {
    static int argc = 1;
    static char name[] = "scrobbling-test";
    static char* argv[] = {name, nullptr};
    static auto* instance = new QCoreApplication(argc, argv);
    return *instance;
}

// done() is tried before the clock and before any event is processed: a condition that already
// holds returns true without running the loop, and false means the limit has passed.
inline bool wait_until(const std::function<bool()>& done,
                       std::chrono::milliseconds limit = 10000ms) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(1ms);
    }
    return true;
}
// Waits on a condition that is never met, so the event loop runs for the whole time. It mostly
// serves to show that nothing more happens.
inline void spin(std::chrono::milliseconds d) {
    wait_until([] { return false; }, d);
}

using test::LogCapture;

/// The player as the scrobbler sees it, moved by the test.
struct FakePlayer {
    // Empty means that nothing is loaded. play_for() dereferences it, so load() has to come first.
    std::optional<PlaySnapshot> snap;
    void load(ItemKey key, std::optional<double> duration, bool playing = true) {
        snap = PlaySnapshot{std::move(key), duration, 0.0, playing};
    }
};

/// The Last.fm fake, the scrobbler's address pointed at it and a session
/// for its key stored in the accounts.
class ScrobblerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        app();
        net::set_service_address(net::Service::lastfm_api, lastfm.url("/2.0/"));
        net::set_service_address(net::Service::lastfm_web, "https://auth.example");
        // Starting from default settings keeps what an earlier test saved out of this one.
        core::update_settings([](core::Settings& s) {
            s = core::Settings{};
            s.accounts.lastfm.api_key = kFakeKey;
            s.accounts.lastfm.api_secret = kFakeSecret;
            s.accounts.lastfm.sessions[kFakeKey] = core::LastfmSession{kSessionKey, "listener"};
        });
    }

    ScrobblerEnv env() {
        ScrobblerEnv e;
        e.now_playing = [this] { return player.snap; };
        e.read_track = [this](const ItemKey& key)
            -> std::optional<std::pair<std::optional<TrackId>, TrackSummary>> {
            // The path alone decides; the other parts of the key are ignored. An unknown path
            // gives no track at all, not one with empty texts.
            auto it = tracks.find(key.path);
            if (it == tracks.end()) return std::nullopt;
            return it->second;
        };
        e.favourites = [this] { return favourites; };
        // The pairs follow the order of the ids and are not sorted, so the order in which loves
        // are sent is the scrobbler's own work. Tracks without an artist or title are left out, so
        // the result can be shorter than the list of ids.
        e.artist_titles = [this](const std::vector<TrackId>& ids) {
            std::vector<std::pair<std::string, std::string>> out;
            for (auto id : ids)
                for (const auto& [path, t] : tracks)
                    if (t.first == id && !t.second.artist.empty() && !t.second.title.empty())
                        out.emplace_back(t.second.artist, t.second.title);
            return out;
        };
        e.open_browser = [this](const std::string& url) { opened.push_back(url); };
        e.wall_clock = [this] { return now; };
        // Three delays mean four tries. The suites choose their waits to fit these values and the
        // 200 ms below, so a change here has to be carried over there.
        e.love_retry_delays = {20ms, 40ms, 60ms};
        e.threshold_save_delay = 200ms;
        return e;
    }

    void add_track(const std::string& path, TrackId id, std::string artist, std::string title,
                   std::string album = "") {
        TrackSummary s;
        s.artist = std::move(artist);
        s.title = std::move(title);
        s.album = std::move(album);
        s.genre = "Rock";
        tracks[path] = {id, s};
    }

    /// Plays on by `seconds`, in notifications `step` apart.
    void play_for(Scrobbler& s, double seconds, double step = 0.5) {
        // Ten steps of 0.1 add up to slightly less than 1, and without the margin an eleventh
        // would run.
        for (double t = 0; t + 1e-9 < seconds; t += step) {
            player.snap->position += step;
            s.follow_player();
        }
    }

    // Searches the raw body for the text, so a method name that begins another one would match
    // both. "track.love" does not match "track.unlove", because "method=" stands directly before
    // the name.
    std::vector<SeenRequest> calls(const std::string& method) const {
        std::vector<SeenRequest> out;
        for (auto& r : lastfm.requests())
            if (r.method == "POST" && r.body.find("method=" + method) != std::string::npos)
                out.push_back(r);
        return out;
    }

    FakeProcess lastfm{"lastfm.py"};
    FakePlayer player;
    std::map<std::string, std::pair<std::optional<TrackId>, TrackSummary>> tracks;
    std::set<TrackId> favourites;
    std::vector<std::string> opened;
    // Stands still unless a test changes it, so start times can be compared exactly.
    std::int64_t now = 1700000000;
};

/// The value of a form pair in a fake's recorded body.
inline std::string form_value(const SeenRequest& r, const std::string& name) {
    std::string_view body = r.body;
    while (!body.empty()) {
        auto amp = body.find('&');
        auto pair = body.substr(0, amp);
        auto eq = pair.find('=');
        if (pair.substr(0, eq) == name) {
            std::string v;
            // A plus sign becomes a space and %2F a slash. A percent sign without two characters
            // after it is copied as it is.
            for (std::size_t i = eq + 1; i < pair.size(); ++i) {
                if (pair[i] == '+')
                    v.push_back(' ');
                else if (pair[i] == '%' && i + 2 < pair.size()) {
                    v.push_back(char(std::stoi(std::string(pair.substr(i + 1, 2)), nullptr, 16)));
                    i += 2;
                } else
                    v.push_back(pair[i]);
            }
            return v;
        }
        if (amp == std::string_view::npos) break;
        body.remove_prefix(amp + 1);
    }
    // Tells a missing pair from one with an empty value, which returns an empty string.
    return "<absent>";
}

}  // namespace zyv::services::testing
