// The account side of the scrobbler: keys in use, the browser-approval
// connection (token, approval, session), forgetting a session and saving
// the account with the two scrobbling settings.

#include <QDesktopServices>
#include <QUrl>

#include <atomic>

#include "base/log.h"
#include "core/store/live_settings.h"
#include "core/store/record_helpers.h"
#include "core/store/settings_store.h"
#include "http/form.h"
#include "net/addresses.h"
#include "net/keys.h"
#include "services/lastfm/scrobbler.h"
#include "services/ui_job.h"

namespace zyv::services {
namespace {

// Dragging the threshold slider saves once, after the last change.
std::atomic<std::uint64_t> g_threshold_changes{0};

}  // namespace

// The clock and the browser are called without a check later on, so empty ones get defaults here.
// The player and catalogue functions may stay empty, because their callers test them first.
Scrobbler::Scrobbler(ScrobblerEnv env, QObject* parent) : QObject(parent), env_(std::move(env)) {
    if (!env_.wall_clock)
        env_.wall_clock = [] {
            return std::int64_t(std::chrono::duration_cast<std::chrono::seconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count());
        };
    if (!env_.open_browser)
        env_.open_browser = [](const std::string& url) {
            QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
        };
    // Settings are read once. From here on the members hold the current values, and save_lastfm
    // writes them back.
    const auto settings = core::load_settings();
    account_ = settings.accounts.lastfm;
    scrobbling_ = settings.scrobbling;
    // Clamped on loading as in set_threshold, so a stored value out of range never reaches the
    // play watch.
    threshold_ = core::clamp_scrobble_threshold(settings.scrobble_threshold);
}

Scrobbler::~Scrobbler() = default;

// Read afresh at each use, so emptying the user's key falls back to the built-in one at once. Key
// and secret fall back separately.
std::string Scrobbler::api_key_in_use() const {
    return account_.api_key.empty() ? net::builtin_keys().lastfm_api_key : account_.api_key;
}

std::string Scrobbler::secret_in_use() const {
    return account_.api_secret.empty() ? net::builtin_keys().lastfm_secret : account_.api_secret;
}

// The session is looked up under the key in use, so changing the key can change whether the
// account counts as connected.
std::optional<core::LastfmSession> Scrobbler::session() const {
    return core::lastfm_session_for(account_, api_key_in_use());
}

bool Scrobbler::lastfm_connected() const {
    return session().has_value();
}

std::string Scrobbler::lastfm_username() const {
    return core::lastfm_username_for(account_, api_key_in_use());
}

bool Scrobbler::session_for_other_key() const {
    return core::has_other_lastfm_session(account_, api_key_in_use());
}

// Writes only the Last.fm fields and the two scrobbling settings into the settings that
// update_settings hands over, and leaves the others as they are.
void Scrobbler::save_lastfm() {
    const core::Lastfm account = account_;
    const bool scrobbling = scrobbling_;
    const float threshold = threshold_;
    core::update_settings([&](core::Settings& s) {
        auto& stored = s.accounts.lastfm;
        stored.api_key = account.api_key;
        stored.api_secret = account.api_secret;
        stored.sessions = account.sessions;
        stored.love_favourites = account.love_favourites;
        s.scrobbling = scrobbling;
        s.scrobble_threshold = threshold;
    });
}

// First half of the sign-in. The token is fetched in the background, then the browser opens the
// approval page and the token waits in status_ until finish_connect is called.
void Scrobbler::connect_account() {
    status_ = LastfmStatus{LastfmStatus::Kind::RequestingToken, {}, {}};
    notify();
    // Key and secret are copied, so the background call does not touch members, and the approval
    // page names the same key the token was asked for even if the user edits it meanwhile.
    const std::string key = api_key_in_use();
    const std::string secret = secret_in_use();
    run_then_apply(
        this, "zyv-lastfm-token",
        [key, secret] {
            return net::answer_token(
                net::lastfm_signed_call("auth.getToken", secret, {{"api_key", key}}));
        },
        [key](Scrobbler& self, base::Result<std::string> token) {
            if (token) {
                self.env_.open_browser(
                    http::with_query(net::service_address(net::Service::lastfm_web) + "/api/auth/",
                                     {{"api_key", key}, {"token", *token}}));
                self.status_ = LastfmStatus{LastfmStatus::Kind::AwaitingAuthorization, *token, {}};
            } else {
                self.status_ = LastfmStatus{
                    LastfmStatus::Kind::Failed, {}, "getting a token: " + token.error().message};
            }
            self.notify();
        });
}

// Second half of the sign-in, trading the approved token for a session. A second call while the
// first is running returns at once, since the status is then Confirming.
void Scrobbler::finish_connect() {
    if (status_.kind != LastfmStatus::Kind::AwaitingAuthorization) return;
    // Copied out first, because the next assignment clears the token in status_.
    const std::string token = status_.token;
    status_ = LastfmStatus{LastfmStatus::Kind::Confirming, {}, {}};
    notify();
    const std::string key = api_key_in_use();
    const std::string secret = secret_in_use();
    run_then_apply(
        this, "zyv-lastfm-session",
        [key, secret, token] {
            return net::answer_session(net::lastfm_signed_call(
                "auth.getSession", secret, {{"api_key", key}, {"token", token}}));
        },
        [key](Scrobbler& self, base::Result<std::pair<std::string, std::string>> session) {
            if (!session) {
                self.status_ = LastfmStatus{
                    LastfmStatus::Kind::Failed, {}, "confirming: " + session.error().message};
                self.notify();
                return;
            }
            // Stored under the key that was used for the call. This must come before the snapshot,
            // which is taken only while connected.
            core::store_lastfm_session(self.account_, key, session->first, session->second);
            self.status_ = LastfmStatus{};
            self.save_lastfm();
            // Favourites that exist at this moment become the baseline, so connecting does not
            // send them all as loves.
            self.take_favourites_snapshot();
            self.notify();
        });
}

void Scrobbler::disconnect_account() {
    forget_session(LastfmStatus{});
}

// Shared by a disconnect the user asked for and a session that Last.fm rejected; `status` tells
// the two apart. Only the session of the key in use is cleared. Queued loves are dropped, and a
// love worker still running finds no session at its next step and stops.
void Scrobbler::forget_session(LastfmStatus status) {
    core::clear_lastfm_session(account_, api_key_in_use());
    status_ = std::move(status);
    snapshot_.reset();
    love_queue_.clear();
    last_error_.reset();
    save_lastfm();
    notify();
}

// Runs after a Last.fm call has succeeded. Settings are written and listeners told only when the
// account has changed, not after each call.
void Scrobbler::adopt_unkeyed_session() {
    if (!core::adopt_legacy_lastfm_session(account_, api_key_in_use())) return;
    save_lastfm();
    notify();
}

void Scrobbler::set_api_key(std::string key) {
    account_.api_key = std::move(key);
    save_lastfm();
    notify();
}

void Scrobbler::set_api_secret(std::string secret) {
    account_.api_secret = std::move(secret);
    save_lastfm();
    notify();
}

// Switching off does not stop the play watch: listens are still counted, while the started and due
// events and the Last.fm track calls are held back.
void Scrobbler::set_scrobbling(bool on) {
    scrobbling_ = on;
    save_lastfm();
    notify();
}

// The new threshold applies to the current play at once; only the save is delayed.
void Scrobbler::set_threshold(float fraction) {
    threshold_ = core::clamp_scrobble_threshold(fraction);
    notify();
    const std::uint64_t mine = ++g_threshold_changes;
    QTimer::singleShot(env_.threshold_save_delay, this, [this, mine] {
        // Only the timer of the latest change saves. After three quick changes the count is 3, so
        // the timers holding 1 and 2 do nothing.
        if (g_threshold_changes.load() == mine) save_lastfm();
    });
}

}  // namespace zyv::services
