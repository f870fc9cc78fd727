/*
 * Turns a Presence into the JSON activity and decides when a card must be sent. sync_action
 * compares the held card with the fresh one through same_card and, if they match while playing,
 * checks whether the position has drifted from where the clock puts it. activity_json writes the
 * card's lines, times, images and buttons, with time helpers that saturate, so extreme positions
 * or durations still give defined numbers. best_cover works apart from these and chooses among
 * scored candidates.
 */
#include "services/discord_presence/card.h"

#include <cmath>
#include <limits>

#include "net/providers/matching.h"

namespace zyv::services::discord_presence {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Overflow goes upward only when b is negative, so the sign of b alone picks the limit: 0 - kMin
// gives kMax.
std::int64_t saturating_sub(std::int64_t a, std::int64_t b) {
    std::int64_t out;
    if (__builtin_sub_overflow(a, b, &out)) return b < 0 ? kMax : kMin;
    return out;
}

// Here a negative b means falling below the range, the reverse of saturating_sub.
std::int64_t saturating_add(std::int64_t a, std::int64_t b) {
    std::int64_t out;
    if (__builtin_add_overflow(a, b, &out)) return b < 0 ? kMin : kMax;
    return out;
}

// The numbers cross over: the first line, sent as "details", maps to 2 and the second, sent as
// "state", to 1.
int status_display_type(StatusLine line) {
    switch (line) {
        case StatusLine::app: return 0;
        case StatusLine::first: return 2;
        case StatusLine::second: return 1;
    }
    return 0;
}

// Breaks ties in best_cover: the lower rank wins, and a provider not named here comes last.
int provider_rank(std::string_view provider) {
    if (provider == "deezer") return 0;
    if (provider == "lastfm") return 1;
    if (provider == "itunes") return 2;
    return 3;
}

}  // namespace

// Position is left out because it moves on during play; sync_action judges it separately. A member
// added to Presence has to be named here too, or its change alone will not send a card.
bool same_card(const Presence& a, const Presence& b) {
    return a.duration == b.duration && a.first_line == b.first_line &&
           a.second_line == b.second_line && a.hover_line == b.hover_line && a.title == b.title &&
           a.artist == b.artist && a.album == b.album && a.codec == b.codec &&
           a.bitrate == b.bitrate && a.playing == b.playing && a.lastfm_button == b.lastfm_button &&
           a.youtube_button == b.youtube_button && a.status_line == b.status_line;
}

std::string form_encode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    // The bytes must be unsigned: a negative char would shift to a negative index into kHex.
    for (unsigned char c : text) {
        if (c == ' ') {
            out += '+';
        } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                   c == '*' || c == '-' || c == '.' || c == '_') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High half first, then low: "/" is 0x2F and becomes "%2F".
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::int64_t seconds_to_ms(double seconds) {
    const double ms = seconds * 1000.0;
    // NaN fails both range checks below, and casting it or an out-of-range value to an integer is
    // undefined, hence the tests before the cast.
    if (std::isnan(ms)) return 0;
    // 2^63 is exactly representable; anything at or beyond it saturates.
    if (ms >= 9223372036854775808.0) return kMax;
    if (ms <= -9223372036854775808.0) return kMin;
    return static_cast<std::int64_t>(ms);
}

std::int64_t epoch_ms(WallClock::time_point now) {
    const auto since = now.time_since_epoch();
    if (since.count() < 0) return 0;
    const auto secs = std::chrono::duration_cast<std::chrono::seconds>(since);
    // Only the part below a second is split off, so 1.9999 s gives 1000 + 999 = 1999.
    const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(since - secs);
    return secs.count() * 1000 + nanos.count() / 1000000;
}

core::Json activity_json(const Presence& card, std::int64_t now_ms,
                         const std::string& large_image) {
    core::Json a = core::Json::object();
    if (!card.first_line.empty()) a["details"] = card.first_line;
    if (!card.second_line.empty()) a["state"] = card.second_line;
    if (card.playing) {
        // The start is dated back by the position: at now_ms 1000000 and 30 s in, start is 970000,
        // and a 200 s track ends at 1170000. A paused card gets no timestamps, a stream without
        // duration only a start.
        const std::int64_t start = saturating_sub(now_ms, seconds_to_ms(card.position));
        core::Json times = {{"start", start}};
        if (card.duration) times["end"] = saturating_add(start, seconds_to_ms(*card.duration));
        a["timestamps"] = std::move(times);
    }
    core::Json assets = core::Json::object();
    assets["large_image"] = large_image;
    if (!card.hover_line.empty()) assets["large_text"] = card.hover_line;
    assets["small_image"] = card.playing ? "play" : "pause";
    assets["small_text"] = card.playing ? "Playing" : "Paused";
    a["assets"] = std::move(assets);
    // With neither artist nor title the links would have nothing to look up, so no button is
    // built.
    if (!card.artist.empty() || !card.title.empty()) {
        core::Json buttons = core::Json::array();
        if (card.lastfm_button)
            buttons.push_back({{"label", "View on Last.fm"},
                               {"url", "https://www.last.fm/music/" + form_encode(card.artist) +
                                           "/_/" + form_encode(card.title)}});
        if (card.youtube_button)
            buttons.push_back(
                {{"label", "Search on YouTube"},
                 {"url", "https://www.youtube.com/results?search_query=" +
                             form_encode(card.artist) + "+" + form_encode(card.title)}});
        if (!buttons.empty()) a["buttons"] = std::move(buttons);
    }
    a["type"] = 2;
    a["status_display_type"] = status_display_type(card.status_line);
    return a;
}

std::optional<net::CoverCandidate> best_cover(const net::TrackQuery& query,
                                              const std::vector<net::CoverCandidate>& candidates) {
    const net::CoverCandidate* best = nullptr;
    float best_score = 0;
    for (const auto& c : candidates) {
        const float score = net::match_score(query, c);
        if (score < 0.5f) continue;
        // On equal scores the better rank wins, and on equal rank the earlier candidate stays.
        // With lastfm and deezer both at 0.8, deezer is taken; itunes at 0.9 would beat both.
        if (!best || score > best_score ||
            (score == best_score && provider_rank(c.provider) < provider_rank(best->provider))) {
            best = &c;
            best_score = score;
        }
    }
    if (!best) return std::nullopt;
    return *best;
}

SyncAction sync_action(const std::optional<Presence>& held, const std::optional<Presence>& fresh,
                       double sent_position, std::optional<WallClock::time_point> sent_at,
                       WallClock::time_point now) {
    if (!fresh) return held ? SyncAction::clear : SyncAction::nothing;
    if (!held || !same_card(*held, *fresh)) return SyncAction::send;
    // A paused card carries no times, so a changed position alone would send the same activity
    // again.
    if (!fresh->playing) return SyncAction::nothing;
    double elapsed = 0;
    // Without a send time, or when the wall clock was set back, no time counts as elapsed.
    if (sent_at && now > *sent_at) elapsed = std::chrono::duration<double>(now - *sent_at).count();
    const double expected = sent_position + elapsed;
    // Sent at 60 s and looked at 10 s later, 70 is expected: 72.5 sends nothing, 74 sends the
    // card, and a gap of exactly 3 s is still accepted.
    return std::abs(fresh->position - expected) > kPositionJump ? SyncAction::send : SyncAction::nothing;
}

}  // namespace zyv::services::discord_presence
