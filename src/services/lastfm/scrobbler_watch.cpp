// The play watch: when a play counts as a listen, when it is due for a
// scrobble, the three events, and Last.fm's two track calls.

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "core/store/settings_store.h"
#include "services/lastfm/scrobbler.h"
#include "services/plugin_hooks.h"
#include "services/ui_job.h"

namespace zyv::services {
namespace {

// Longest listening time, in seconds, that a listen can require, however long the track is.
constexpr double kLongestListen = 240.0;
constexpr double kShortestScrobble = 30.0;
constexpr double kStationTitle = 30.0;
// Largest advance in position between two notifications that counts as listening; a bigger one is
// taken as a seek.
constexpr double kLargestStep = 1.0;
constexpr double kRestartWindow = 5.0;
constexpr std::size_t kRecentTitles = 16;

// Gives whole seconds as text, so 212.5 becomes "213". Zero, negative values and NaN give "0". The
// upper bound is tested before the cast, since casting a double beyond the integer's range is
// undefined.
std::string rounded_seconds(double seconds) {
    const double r = std::round(seconds);  // halves away from zero
    if (!(r > 0)) return "0";
    if (r >= 18446744073709551615.0) return "18446744073709551615";
    return std::to_string(static_cast<std::uint64_t>(r));
}

// What a listen and a scrobble both say of the watched play.
template <class Event, class Watch>
Event play_event(const Watch& w) {
    Event e;
    e.duration = w.duration;
    e.key = w.key;
    if (w.facts) {
        e.title = w.facts->title;
        e.artist = w.facts->artist;
        e.album = w.facts->album;
    }
    e.started_at = w.started_at;
    return e;
}

}  // namespace

TrackSummary with_stream_tags(std::optional<TrackSummary> facts, const StreamTags& tags) {
    TrackSummary out = facts.value_or(TrackSummary{});
    // The old title must move to the album before the next line overwrites it.
    out.album = std::move(out.title);
    out.title = tags.second;
    out.artist = tags.first;
    out.duration_ms = 0;
    return out;
}

// Plugin items need both the user's permission in the settings and the plugin's own consent.
// Settings are loaded at each check, but the answer is kept for the whole watch, so a change takes
// effect with the next play.
bool Scrobbler::eligible(const ItemKey& key) const {
    if (source_kind_of(key.source) != SourceKind::plugin) return true;
    const std::string id = key.source.substr(7);
    const auto settings = core::load_settings();
    const auto& records = settings.accounts.plugins;
    const bool allowed =
        std::any_of(records.begin(), records.end(),
                    [&](const core::PluginRecord& r) { return r.id == id && r.scrobble; });
    if (!allowed) return false;
    const auto hooks = plugin_hooks();
    return hooks.source_scrobbles && hooks.source_scrobbles(id);
}

void Scrobbler::begin_watch(const ItemKey& key, std::optional<double> duration,
                            std::optional<StreamTags> tags, double position) {
    // A station title already dealt with on this station starts with its listen, due event and
    // scrobble marked as done, so it is not counted twice. The now-playing notice is not marked
    // and still goes out.
    const bool handled =
        tags &&
        std::any_of(recent_station_titles_.begin(), recent_station_titles_.end(),
                    [&](const auto& t) { return same_item(t.first, key) && t.second == *tags; });
    PlayWatch w;
    w.key = key;
    w.duration = duration;
    if (auto found = env_.read_track ? env_.read_track(key) : std::nullopt) {
        w.track = found->first;
        w.facts = std::move(found->second);
    }
    if (tags) w.facts = with_stream_tags(std::move(w.facts), *tags);
    w.tags = std::move(tags);
    w.eligible = eligible(key);
    // Listening is measured from here, so joining a play at 90 seconds does not credit those 90
    // seconds.
    w.last_position = position;
    w.listen_counted = w.due_emitted = w.scrobble_sent = handled;
    if (w.eligible && scrobbling_ && w.facts)
        Q_EMIT scrobble_started(
            ScrobbleStarted{w.duration, w.key, w.facts->title, w.facts->artist, w.facts->album});
    // Set after the signal, so during scrobble_started watch_ still holds the previous play, if
    // there was one.
    watch_ = std::move(w);
}

void Scrobbler::emit_listen() {
    auto& w = *watch_;
    w.listen_counted = true;
    auto e = play_event<ListenCounted>(w);
    e.track = w.track;
    if (w.facts) e.genre = w.facts->genre;
    Q_EMIT listen_counted(e);
}

void Scrobbler::emit_due() {
    auto& w = *watch_;
    // Marked even with scrobbling off, so switching it on later in the same play raises no late
    // event.
    w.due_emitted = true;
    if (!scrobbling_) return;
    Q_EMIT scrobble_due(play_event<ScrobbleDue>(w));
}

// Adds up the time really heard from the steps between notifications, then applies the listen and
// scrobble rules to it. Having nothing loaded drops the watch and its progress.
void Scrobbler::follow_player() {
    const auto snap = env_.now_playing ? env_.now_playing() : std::nullopt;
    if (!snap) {
        watch_.reset();
        return;
    }
    if (watch_ && same_item(watch_->key, snap->key)) {
        auto& w = *watch_;
        if (snap->duration) w.duration = snap->duration;
        const double step = snap->position - w.last_position;
        // Seeks and backward jumps add nothing. Going from 40 to 41 seconds adds 1, and from 41 to
        // 120 adds 0.
        if (snap->playing && step > 0 && step <= kLargestStep) {
            w.listened += step;
        } else if (w.listen_counted) {
            // Back to the start after the listen counted: a replay, a new play.
            double h = kRestartWindow;
            // Short tracks get a smaller window: 8 seconds long gives 4, and 200 seconds long
            // gives 5. In the latter, a jump from 190 to 2 is a replay. Before the listen has
            // counted, going back keeps the same watch and the seconds heard so far.
            if (w.duration && *w.duration > 0) h = std::min(*w.duration / 2, kRestartWindow);
            if (step < -h && snap->position < h) {
                begin_watch(snap->key, snap->duration, std::nullopt, snap->position);
                return;
            }
        }
        w.last_position = snap->position;
    } else {
        begin_watch(snap->key, snap->duration, std::nullopt, snap->position);
    }
    auto& w = *watch_;
    // Zero means not yet playing, so a play loaded while paused gets its start time only when it
    // first plays.
    if (snap->playing && w.started_at == 0)
        w.started_at = std::uint64_t(std::max<std::int64_t>(env_.wall_clock(), 0));
    const bool known = w.duration && *w.duration > 0;
    // Half the track or 240 seconds, whichever is less: 100 seconds for a 200-second track, 240
    // for a 600-second one. An unknown duration never meets this rule; stations go through
    // on_station_title.
    const bool listen_rule = known && w.listened >= std::min(0.5 * *w.duration, kLongestListen);
    const bool threshold_rule = w.eligible && w.duration && *w.duration > kShortestScrobble &&
                                w.listened >= double(threshold_) * *w.duration;
    if (listen_rule && !w.listen_counted) emit_listen();
    if (threshold_rule) {
        if (!w.mark_set) {
            // Fixed at the position where the threshold was first crossed, so later seeks or
            // threshold changes do not move the mark.
            w.mark = float(std::clamp(w.last_position / *w.duration, 0.0, 1.0));
            w.mark_set = true;
        }
        if (!w.due_emitted) emit_due();
    }
    if (!scrobbling_ || !lastfm_connected() || !w.eligible) return;
    // At most one call is started per notification, with the now-playing notice first. A scrobble
    // that is due at the same moment goes out with the next notification.
    if (snap->playing && !w.now_playing_sent) {
        w.now_playing_sent = true;
        send_track_call("track.updateNowPlaying");
    } else if (threshold_rule && !w.scrobble_sent) {
        w.scrobble_sent = true;
        send_track_call("track.scrobble");
    }
}

// Keeps the latest titles, oldest first. A title already listed keeps its place, so it can be
// counted again once enough newer ones have pushed it out.
void Scrobbler::remember_station_title(const ItemKey& key, const StreamTags& tags) {
    for (const auto& t : recent_station_titles_)
        if (same_item(t.first, key) && t.second == tags) return;
    while (recent_station_titles_.size() >= kRecentTitles) recent_station_titles_.pop_front();
    recent_station_titles_.emplace_back(key, tags);
}

// A new title ends the previous one, which is settled here if it was heard for 30 seconds, before
// the watch is replaced. Events for a station that is not being watched are ignored.
void Scrobbler::on_station_title(const ItemKey& key, std::optional<StreamTags> tags) {
    if (!watch_ || !same_item(watch_->key, key)) return;
    auto& w = *watch_;
    if (!w.duration && w.listened >= kStationTitle) {
        bool acted = false;
        if (!w.listen_counted) {
            emit_listen();
            acted = true;
        }
        if (scrobbling_ && w.eligible && !w.due_emitted) {
            emit_due();
            acted = true;
        }
        if (scrobbling_ && lastfm_connected() && w.eligible && !w.scrobble_sent) {
            w.scrobble_sent = true;
            send_track_call("track.scrobble");
            acted = true;
        }
        // Remembered before begin_watch looks the new title up, so a repeat of the same title is
        // recognised at once.
        if (acted && w.tags) remember_station_title(w.key, *w.tags);
    }
    begin_watch(key, std::nullopt, std::move(tags), w.last_position);
}

// Estimates where the threshold will be crossed if playback goes on from here. For 200 seconds at
// 0.5, with 40 heard and the position at 120, 60 more are needed, giving (60 + 120) / 200 = 0.9.
// At position 160 the result would be 1.1, past the end, so there is no mark.
std::optional<float> Scrobbler::scrobble_mark() const {
    if (!watch_) return threshold_;
    const auto& w = *watch_;
    if (!w.eligible) return std::nullopt;
    if (w.mark_set) return w.mark;
    if (w.duration && *w.duration > 0) {
        const double at =
            (std::max(double(threshold_) * *w.duration - w.listened, 0.0) + w.last_position) /
            *w.duration;
        if (at > 1.0000000596046448) return std::nullopt;
        return float(at);
    }
    return threshold_;
}

// Sends nothing unless both artist and title are known. Everything the call needs is copied here,
// so the background thread does not read the watch, which may be replaced meanwhile.
void Scrobbler::send_track_call(const std::string& method) {
    if (!watch_ || !watch_->facts) return;
    const auto& w = *watch_;
    const auto& f = *w.facts;
    if (f.artist.empty() || f.title.empty()) return;
    const std::string key = api_key_in_use();
    const auto s = session();
    net::ApiParams params{{"api_key", key},
                          {"sk", s ? s->key : std::string()},
                          {"artist", f.artist},
                          {"track", f.title}};
    if (!f.album.empty()) params["album"] = f.album;
    if (w.duration) params["duration"] = rounded_seconds(*w.duration);
    // Only a scrobble carries the start time; the now-playing notice goes without it.
    if (method == "track.scrobble") params["timestamp"] = std::to_string(w.started_at);
    run_then_apply(
        this, "zyv-lastfm-track",
        [method, secret = secret_in_use(), params = std::move(params)]() mutable {
            return net::lastfm_signed_call(method, secret, std::move(params));
        },
        [method](Scrobbler& self, net::ApiResult result) {
            self.track_call_done(method, std::move(result));
        });
}

void Scrobbler::track_call_done(const std::string& method, net::ApiResult result) {
    if (!result) {
        // A rejected session would fail each later call too, so it is forgotten and the status
        // asks for a new sign-in.
        if (result.error().code == 9) {
            base::log_warn(kLastfmTarget,
                           "lastfm: the session was rejected, reconnecting is the fix");
            forget_session(LastfmStatus{LastfmStatus::Kind::SessionRejected, {}, {}});
            return;
        }
        // Nothing is retried or kept: the notice or scrobble is lost.
        base::log_warn(kLastfmTarget, "lastfm: {}: {}", method, result.error().message);
        return;
    }
    adopt_unkeyed_session();
}

}  // namespace zyv::services
