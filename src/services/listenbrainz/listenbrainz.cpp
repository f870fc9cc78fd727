/*
 * Keeps the account's token and a queue of due listens, held in memory only. on_due adds to
 * pending_ and calls flush; a successful answer removes what was sent and flushes again while more
 * is waiting. submitting_ and checking_ each allow one exchange of their kind at a time. There is
 * no retry timer: after a retryable failure the listens wait until the next due play calls flush.
 */
#include "services/listenbrainz/listenbrainz.h"

#include "base/log.h"
#include "core/store/settings_store.h"
#include "i18n/text_util.h"
#include "services/lastfm/scrobbler.h"
#include "services/ui_job.h"

namespace zyv::services {
namespace {

// Beyond this the oldest listen is dropped: the 101st pushes out the first.
constexpr std::size_t kPendingCap = 100;

}  // namespace

ListenBrainz::ListenBrainz(Scrobbler* scrobbler, QObject* parent) : QObject(parent) {
    if (scrobbler) {
        connect(scrobbler, &Scrobbler::scrobble_started, this, &ListenBrainz::on_started);
        connect(scrobbler, &Scrobbler::scrobble_due, this, &ListenBrainz::on_due);
    }
    const auto account = core::load_settings().accounts.listenbrainz;
    token_ = account.token;
    username_ = account.username;
    // The name is filled in by a successful check and reset when the token is replaced or refused,
    // so a stored name stands for a token that has passed and needs no new check.
    if (token_.empty()) {
        status_ = {};
    } else if (!username_) {
        validate();
    } else {
        status_ = ListenBrainzStatus{ListenBrainzStatus::Kind::Connected, *username_};
    }
}

void ListenBrainz::save_account() {
    core::update_settings([token = token_, name = username_](core::Settings& s) {
        s.accounts.listenbrainz.token = token;
        s.accounts.listenbrainz.username = name;
    });
}

void ListenBrainz::on_started(const ScrobbleStarted& e) {
    if (token_.empty() || e.artist.empty() || e.title.empty()) return;
    // A playing-now notice carries no start time, unlike the listen built in on_due.
    auto listen = net::build_listen(e.artist, e.title, e.album, e.duration, std::nullopt);
    run_then_apply(
        this, "zyv-lb-now",
        [token = token_, listen = std::move(listen)] {
            return net::submit_listens(token, "playing_now", {listen});
        },
        [](ListenBrainz& self, net::ListenBrainzResult<std::monostate> r) {
            if (r) return;
            // A notice is never retried: it is lost.
            base::log_warn(kListenBrainzTarget, "listenbrainz: playing now: {}", r.error().message);
            if (r.error().status == 401) self.token_rejected();
        });
}

void ListenBrainz::on_due(const ScrobbleDue& e) {
    if (token_.empty() || e.artist.empty() || e.title.empty()) return;
    pending_.push_back(net::build_listen(e.artist, e.title, e.album, e.duration, e.started_at));
    while (pending_.size() > kPendingCap) pending_.pop_front();
    flush();
}

void ListenBrainz::flush() {
    // A call during a submission can simply return, since a successful answer flushes whatever was
    // added meanwhile.
    if (submitting_ || pending_.empty() || token_.empty()) return;
    submitting_ = true;
    // Copied, not moved out: listens leave the queue once the answer shows that they were accepted
    // or cannot be retried.
    std::vector<net::Listen> batch(pending_.begin(), pending_.end());
    // ListenBrainz takes exactly one listen under single, so two or more go as import.
    const std::string type = batch.size() == 1 ? "single" : "import";
    run_then_apply(
        this, "zyv-lb-submit",
        [token = token_, type, batch]() mutable {
            return std::pair{net::submit_listens(token, type, batch), batch};
        },
        [](ListenBrainz& self,
           std::pair<net::ListenBrainzResult<std::monostate>, std::vector<net::Listen>> done) {
            self.submitting_ = false;
            const auto& [r, batch] = done;
            // disconnect_account may have emptied the queue while the request was out, so the
            // count is capped at what is left: a batch of 3 against an empty queue erases 0.
            const std::size_t n = std::min(batch.size(), self.pending_.size());
            if (r) {
                self.pending_.erase(self.pending_.begin(),
                                    self.pending_.begin() + std::ptrdiff_t(n));
                // An accepted submission shows that the token works, so a status such as Failed is
                // out of date and is checked again.
                if (self.status_.kind != ListenBrainzStatus::Kind::Connected) self.validate();
                if (!self.pending_.empty()) self.flush();
                return;
            }
            base::log_warn(kListenBrainzTarget, "listenbrainz: submit: {}", r.error().message);
            if (r.error().status == 401) {
                // The listens stay queued, and the next due play submits them with the token set
                // by then.
                self.token_rejected();
                return;
            }
            // A batch refused for good has to go, or it would be sent again with each later
            // listen.
            if (!net::is_retryable(r.error()))
                self.pending_.erase(self.pending_.begin(),
                                    self.pending_.begin() + std::ptrdiff_t(n));
            self.status_ = ListenBrainzStatus{ListenBrainzStatus::Kind::Failed, r.error().message};
            self.notify();
        });
}

void ListenBrainz::validate() {
    if (checking_ || token_.empty()) return;
    checking_ = true;
    status_ = ListenBrainzStatus{ListenBrainzStatus::Kind::Checking, {}};
    notify();
    const std::string checked = token_;
    run_then_apply(
        this, "zyv-lb-check", [checked] { return net::validate_token(checked); },
        [checked](ListenBrainz& self, net::ListenBrainzResult<std::optional<std::string>> r) {
            // Cleared first, because the nested validate below returns at once while it is set.
            self.checking_ = false;
            // An answer about a token that is no longer the stored one says
            // nothing about the stored one: check that one instead.
            if (checked != self.token_) {
                if (self.token_.empty()) {
                    self.status_ = {};
                    self.notify();
                } else {
                    self.validate();
                }
                return;
            }
            // A failed exchange says nothing about the token and keeps the name; an answer without
            // a name means that the token is refused, and the name is cleared.
            if (!r) {
                base::log_warn(kListenBrainzTarget, "listenbrainz: validate: {}",
                               r.error().message);
                self.status_ =
                    ListenBrainzStatus{ListenBrainzStatus::Kind::Failed, r.error().message};
            } else if (*r) {
                self.username_ = **r;
                self.status_ = ListenBrainzStatus{ListenBrainzStatus::Kind::Connected, **r};
                self.save_account();
            } else {
                self.username_.reset();
                self.status_ = ListenBrainzStatus{ListenBrainzStatus::Kind::Invalid, {}};
                self.save_account();
            }
            self.notify();
        });
}

// Saved before the check, so the token is kept even if the check fails. While an older token is
// still being checked, validate returns at once, and the answer to that check starts the one for
// the new token.
void ListenBrainz::set_token(std::string token) {
    token_ = std::string(i18n::text::trim(token));
    username_.reset();
    save_account();
    if (!token_.empty()) {
        validate();
        return;
    }
    status_ = {};
    notify();
}

// Unlike setting a blank token, this also drops the waiting listens, so they do not go to an
// account connected later.
void ListenBrainz::disconnect_account() {
    token_.clear();
    username_.reset();
    save_account();
    pending_.clear();
    status_ = {};
    notify();
}

// token_ stays in memory and in the settings, so it can be checked again without being typed anew;
// with the name gone, the next start does so.
void ListenBrainz::token_rejected() {
    username_.reset();
    save_account();
    status_ = ListenBrainzStatus{ListenBrainzStatus::Kind::Invalid, {}};
    notify();
}

}  // namespace zyv::services
