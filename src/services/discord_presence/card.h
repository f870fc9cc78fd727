#pragma once
// One presence card, the activity Discord is sent for it, the link buttons,
// the cover choice and the rule that decides whether a card must go out.
// Pure; any thread.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/json.h"
#include "core/settings/enums.h"
#include "net/providers/records.h"

namespace zyv::services::discord_presence {

using StatusLine = core::DiscordStatusLine;
using WallClock = std::chrono::system_clock;

struct Presence {
    std::optional<double> duration;  // seconds; none for a live stream
    std::string first_line, second_line, hover_line;
    std::string title, artist, album, codec;
    double position = 0;  // seconds
    std::uint16_t bitrate = 0;
    bool playing = false;
    bool lastfm_button = false;
    bool youtube_button = false;
    StatusLine status_line = StatusLine::first;
};

/// Every member but the position equal.
bool same_card(const Presence& a, const Presence& b);

/// Form encoding of the UTF-8 bytes: a blank as "+", A-Z a-z 0-9 * - . _ kept.
std::string form_encode(std::string_view text);

/// Seconds times 1000, truncated toward zero and saturating; NaN gives 0.
std::int64_t seconds_to_ms(double seconds);
/// Milliseconds since the epoch; 0 before it.
std::int64_t epoch_ms(WallClock::time_point now);

/// The `activity` member of SET_ACTIVITY for `card` at `now_ms`.
core::Json activity_json(const Presence& card, std::int64_t now_ms, const std::string& large_image);

/// The candidate scoring 0.5 or more, best first, then by provider rank.
std::optional<net::CoverCandidate> best_cover(const net::TrackQuery& query,
                                              const std::vector<net::CoverCandidate>& candidates);

/// How far a playing card's position may be from where it should be, seconds,
/// before the card goes out again.
inline constexpr double kPositionJump = 3.0;

enum class SyncAction { nothing, send, clear };
/// What `fresh` asks of Discord given the card `held`, sent at `sent_at`
/// from `sent_position`.
SyncAction sync_action(const std::optional<Presence>& held, const std::optional<Presence>& fresh,
                       double sent_position, std::optional<WallClock::time_point> sent_at,
                       WallClock::time_point now);

}  // namespace zyv::services::discord_presence
