/*
 * Holds one account's session and turns scrobbler events into signed calls. Connecting takes
 * status_ from RequestingToken through AwaitingAuthorization and Confirming back to the default,
 * or to Failed. The token lives in status_ between connect_account and finish_connect, so the two
 * must run in that order. Network work goes through run_then_apply: the first lambda works on
 * copies, and the second receives the object as self and changes its members. A non-empty
 * session_key_ is what lets events be sent.
 */
#include "services/librefm/librefm.h"

#include <QDesktopServices>
#include <QUrl>

#include <cmath>

#include "base/log.h"
#include "core/store/settings_store.h"
#include "net/addresses.h"
#include "net/keys.h"
#include "services/lastfm/scrobbler.h"
#include "services/ui_job.h"

namespace zyv::services {
namespace {

// Whole seconds, halves away from zero, at most the largest u64; none for
// an unknown or non-positive duration.
std::optional<std::string> duration_text(std::optional<double> seconds) {
    // The negated comparison also turns away NaN, for which > is false. 0.4 passes and gives 0;
    // 215.5 gives 216.
    if (!seconds || !(*seconds > 0)) return std::nullopt;
    const double r = std::round(*seconds);
    // As a double the literal rounds to 2^64, so any value that reaches the cast below fits in 64
    // bits; casting a larger one would be undefined.
    if (r >= 18446744073709551615.0) return "18446744073709551615";
    return std::to_string(static_cast<std::uint64_t>(r));
}

}  // namespace

net::ApiResult librefm_signed_call(std::string_view method, net::ApiParams params) {
    return net::signed_call(net::service_address(net::Service::librefm_api), method,
                            net::builtin_keys().librefm_secret, std::move(params));
}

// A null scrobbler is accepted: account handling still works, but no events arrive.
LibreFm::LibreFm(Scrobbler* scrobbler, QObject* parent,
                 std::function<void(const std::string&)> open_browser)
    : QObject(parent), open_browser_(std::move(open_browser)) {
    if (scrobbler) {
        connect(scrobbler, &Scrobbler::scrobble_started, this, &LibreFm::send_now_playing);
        connect(scrobbler, &Scrobbler::scrobble_due, this, &LibreFm::send_scrobble);
    }
    if (!open_browser_)
        open_browser_ = [](const std::string& url) {
            QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
        };
    const auto account = core::load_settings().accounts.librefm;
    session_key_ = account.session_key;
    username_ = account.username;
}

// Writes both members as they stand, so a call after clearing them erases the stored account.
void LibreFm::save_account() {
    core::update_settings([key = session_key_, name = username_](core::Settings& s) {
        s.accounts.librefm.session_key = key;
        s.accounts.librefm.username = name;
    });
}

// Can be started in any state, and a new token replaces an earlier one. session_key_ is left
// alone, so an account that is already connected keeps sending until a new session arrives.
void LibreFm::connect_account() {
    status_ = LibreFmStatus{LibreFmStatus::Kind::RequestingToken, {}, {}};
    notify();
    const std::string key = net::builtin_keys().librefm_api_key;
    run_then_apply(
        this, "zyv-librefm-token",
        [key] {
            return net::answer_token(librefm_signed_call("auth.getToken", {{"api_key", key}}));
        },
        [key](LibreFm& self, base::Result<std::string> token) {
            if (!token) {
                self.status_ = LibreFmStatus{
                    LibreFmStatus::Kind::Failed, {}, "getting a token: " + token.error().message};
            } else {
                // The page takes the key and token as they are.
                self.open_browser_(net::service_address(net::Service::librefm_web) +
                                   "/api/auth/?api_key=" + key + "&token=" + *token);
                // finish_connect takes the token from the status, so it has to stay there while
                // the user approves it in the browser.
                self.status_ =
                    LibreFmStatus{LibreFmStatus::Kind::AwaitingAuthorization, *token, {}};
            }
            self.notify();
        });
}

void LibreFm::finish_connect() {
    // This also drops a second call made while the first is confirming, since the status has moved
    // on by then.
    if (status_.kind != LibreFmStatus::Kind::AwaitingAuthorization) return;
    // Copied first, because the next assignment replaces the status that holds it.
    const std::string token = status_.token;
    status_ = LibreFmStatus{LibreFmStatus::Kind::Confirming, {}, {}};
    notify();
    const std::string key = net::builtin_keys().librefm_api_key;
    run_then_apply(
        this, "zyv-librefm-session",
        [key, token] {
            return net::answer_session(
                librefm_signed_call("auth.getSession", {{"api_key", key}, {"token", token}}));
        },
        [](LibreFm& self, base::Result<std::pair<std::string, std::string>> session) {
            if (!session) {
                self.status_ = LibreFmStatus{
                    LibreFmStatus::Kind::Failed, {}, "confirming: " + session.error().message};
            } else {
                self.session_key_ = session->first;
                self.username_ = session->second;
                // Success ends in the default status; the filled session_key_ is what shows that
                // an account is connected.
                self.status_ = {};
                self.save_account();
            }
            self.notify();
        });
}

void LibreFm::disconnect_account() {
    forget_session(LibreFmStatus{});
}

// Shared by the user's disconnect and a rejected session, which differ in the status left behind.
// The cleared members are saved before the signal goes out, so its receivers find members and
// settings in agreement.
void LibreFm::forget_session(LibreFmStatus status) {
    status_ = std::move(status);
    session_key_.clear();
    username_.clear();
    save_account();
    notify();
}

void LibreFm::send_now_playing(const ScrobbleStarted& e) {
    if (session_key_.empty() || e.artist.empty() || e.title.empty()) return;
    net::ApiParams params{{"api_key", net::builtin_keys().librefm_api_key},
                          {"sk", session_key_},
                          {"artist", e.artist},
                          {"track", e.title}};
    // Album and duration are optional and are left out when unknown, not sent empty.
    if (!e.album.empty()) params["album"] = e.album;
    if (auto d = duration_text(e.duration)) params["duration"] = *d;
    send("track.updateNowPlaying", std::move(params));
}

// Differs from the now-playing notice in its timestamp, which is the start of the play and not the
// moment of sending.
void LibreFm::send_scrobble(const ScrobbleDue& e) {
    if (session_key_.empty() || e.artist.empty() || e.title.empty()) return;
    net::ApiParams params{{"api_key", net::builtin_keys().librefm_api_key},
                          {"sk", session_key_},
                          {"artist", e.artist},
                          {"track", e.title},
                          {"timestamp", std::to_string(e.started_at)}};
    if (!e.album.empty()) params["album"] = e.album;
    if (auto d = duration_text(e.duration)) params["duration"] = *d;
    send("track.scrobble", std::move(params));
}

// The method name is copied into both lambdas because the caller's string may be gone when they
// run. The parameters are moved on into the call, which is why the first lambda is mutable.
void LibreFm::send(const std::string& method, net::ApiParams params) {
    run_then_apply(
        this, "zyv-librefm-track",
        [method, params = std::move(params)]() mutable {
            return librefm_signed_call(method, std::move(params));
        },
        [method](LibreFm& self, net::ApiResult r) {
            if (r) return;
            // Never sent again: the notice or scrobble is lost.
            base::log_warn(kLibreFmTarget, "librefm: {}: {}", method, r.error().message);
            // Any other error leaves the session in place, and the next event is sent as usual.
            if (r.error().code == 9) {
                base::log_warn(kLibreFmTarget,
                               "librefm: the session was rejected, reconnecting is the fix");
                self.forget_session(LibreFmStatus{LibreFmStatus::Kind::SessionRejected, {}, {}});
            }
        });
}

}  // namespace zyv::services
