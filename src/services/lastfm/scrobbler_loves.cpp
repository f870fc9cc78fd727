// Library favourites mirrored as Last.fm loves: snapshots of the favourites
// playlist compared at each playlist change, a queue per artist and title,
// and one worker that sends them one call at a time and retries temporary
// failures.

#include <algorithm>

#include "base/log.h"
#include "services/lastfm/scrobbler.h"
#include "services/ui_job.h"

namespace zyv::services {
namespace {

// An error without a code counts as temporary, as do the four codes listed. Any other code ends
// the love at its first failure.
bool temporary(const net::ApiError& e) {
    if (!e.code) return true;
    return *e.code == 8 || *e.code == 11 || *e.code == 16 || *e.code == 29;
}

}  // namespace

// Switching on records the present favourites as the baseline, so only later changes are sent.
// Switching off drops what is queued, but a call already under way still finishes.
void Scrobbler::set_love_favourites(bool on) {
    account_.love_favourites = on;
    save_lastfm();
    if (on) {
        take_favourites_snapshot();
    } else {
        snapshot_.reset();
        love_queue_.clear();
        last_error_.reset();
    }
    notify();
}

// Replaces the baseline without comparing, so changes since the last snapshot are not sent. An
// empty snapshot means there is nothing to compare with yet.
void Scrobbler::take_favourites_snapshot() {
    if (account_.love_favourites && lastfm_connected() && env_.favourites)
        snapshot_ = env_.favourites();
    else
        snapshot_.reset();
}

// Must run before the ids are marked as favourites. The next comparison then finds them on both
// sides and queues nothing. Without a snapshot there is nothing to add to.
void Scrobbler::adopt_favourites(const std::vector<TrackId>& ids) {
    if (snapshot_) snapshot_->insert(ids.begin(), ids.end());
}

void Scrobbler::on_library_event(LibraryEvent event) {
    if (event == LibraryEvent::Changed)
        take_favourites_snapshot();
    else if (event == LibraryEvent::PlaylistsChanged)
        favourites_changed();
}

void Scrobbler::queue_love(std::pair<std::string, std::string> pair, bool love) {
    // A newer request for a pair replaces the pending one.
    love_queue_.insert_or_assign(std::move(pair), LoveEntry{0, love});
}

// Compares the favourites with the last snapshot. With {1, 2, 3} before and {2, 3, 4} now, track 4
// is queued as a love and track 1 as an unlove.
void Scrobbler::favourites_changed() {
    if (!account_.love_favourites || !lastfm_connected() || !env_.favourites) {
        snapshot_.reset();
        return;
    }
    auto now = env_.favourites();
    // The snapshot moves on even if nothing can be queued below, so each change is seen once.
    auto before = std::exchange(snapshot_, now);
    if (!before) return;  // the first sight only records
    std::vector<TrackId> added, removed;
    // Both sides are std::set, which gives the sorted ranges that set_difference requires.
    std::set_difference(now.begin(), now.end(), before->begin(), before->end(),
                        std::back_inserter(added));
    std::set_difference(before->begin(), before->end(), now.begin(), now.end(),
                        std::back_inserter(removed));
    if (added.empty() && removed.empty()) return;
    if (env_.artist_titles) {
        for (auto& pair : env_.artist_titles(added))
            if (!pair.first.empty() && !pair.second.empty()) queue_love(std::move(pair), true);
        for (auto& pair : env_.artist_titles(removed))
            if (!pair.first.empty() && !pair.second.empty()) queue_love(std::move(pair), false);
    }
    // The flag stays set during a call and during the wait before a retry, so new entries join the
    // running worker's queue and no second worker starts.
    if (!love_worker_running_ && !love_queue_.empty()) {
        love_worker_running_ = true;
        love_worker_step();
    }
    notify();
}

// Takes the first entry in artist and title order. Session and option are checked again for each
// job, since either may have gone while the worker was waiting.
std::optional<Scrobbler::LoveJob> Scrobbler::next_love_job() {
    const auto s = session();
    if (!account_.love_favourites || !s) {
        love_queue_.clear();
        return std::nullopt;
    }
    if (love_queue_.empty()) return std::nullopt;
    // Taken out before the call, so a newer request for the same pair made during the call gets
    // its own entry.
    auto node = love_queue_.extract(love_queue_.begin());
    LoveJob job;
    job.artist = node.key().first;
    job.title = node.key().second;
    job.attempts = node.mapped().attempts;
    job.love = node.mapped().love;
    job.method = job.love ? "track.love" : "track.unlove";
    job.params = {{"api_key", api_key_in_use()},
                  {"sk", s->key},
                  {"artist", job.artist},
                  {"track", job.title}};
    job.secret = secret_in_use();
    return job;
}

// Each step sends one love and starts the next from its result, so calls never overlap. The worker
// ends when no job is left.
void Scrobbler::love_worker_step() {
    auto job = next_love_job();
    if (!job) {
        love_worker_running_ = false;
        return;
    }
    run_then_apply(
        this, "zyv-lastfm-love",
        [job = *job]() mutable {
            // The job travels back with the result, because love_done needs its attempt count and
            // pair.
            return std::pair{job, net::lastfm_signed_call(job.method, job.secret, job.params)};
        },
        [](Scrobbler& self, std::pair<LoveJob, net::ApiResult> done) {
            const auto delay = self.love_done(done.first, done.second);
            if (!delay) {
                self.love_worker_step();
                return;
            }
            // A timer, not a blocked thread, holds the worker between tries.
            QTimer::singleShot(*delay, &self, [&self] { self.love_worker_step(); });
        });
}

// Returns the wait before the worker's next step, or nothing to go on at once. The wait holds back
// the whole queue, not just the failed pair.
std::optional<std::chrono::milliseconds> Scrobbler::love_done(const LoveJob& job,
                                                              const net::ApiResult& result) {
    if (result) {
        last_error_.reset();
        adopt_unkeyed_session();
        notify();
        return std::nullopt;
    }
    const auto& e = result.error();
    if (e.code == 9) {
        base::log_warn(kLastfmTarget, "lastfm: the session was rejected, reconnecting is the fix");
        forget_session(LastfmStatus{LastfmStatus::Kind::SessionRejected, {}, {}});
        return std::nullopt;
    }
    notify();
    // With the three default delays a love gets four tries: attempts 0, 1 and 2 wait 5, 30 and 120
    // seconds, and a failure at attempts 3 is final.
    if (temporary(e) && job.attempts < env_.love_retry_delays.size()) {
        const auto pair = std::pair{job.artist, job.title};
        // An entry already there is a newer request made during the call, so it wins over the
        // retry of the old one.
        if (!love_queue_.contains(pair))
            love_queue_.emplace(pair, LoveEntry{job.attempts + 1, job.love});
        return env_.love_retry_delays[job.attempts];
    }
    base::log_warn(kLastfmTarget, "lastfm: {}: {}", job.method, e.message);
    last_error_ = e.message;
    return std::nullopt;
}

}  // namespace zyv::services
