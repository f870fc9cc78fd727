#pragma once
// The track info panel's moving parts: lines too wide for their room crawl
// to the end and back ("scroll") or run round ("loop"), and rows take turns
// in one place, fading from one to the next. Each frame steps them and says
// whether the next frame must come at once, after a rest, or not at all.
// Time is passed in, so a test drives it. UI thread.

#include <chrono>
#include <cstddef>
#include <optional>
#include <span>

#include "panels/transport/track_info/track_info_config.h"

namespace zyv::panels::transport::track_info {

using Instant = std::chrono::steady_clock::time_point;

/// The gap between the two copies of a looping line, px.
inline constexpr float kLoopGap = 48;
/// How long a row fades in or out, s.
inline constexpr float kFadeSecs = 0.4f;

struct MarqueeLine {
    Instant timestamp;
    float offset = 0;
    float direction = 1;
    float rest_left = 2;
    float rest_length = 2;
    bool started = false;  // loop mode: drawn as two copies
    bool cycling = false;
    bool done = false;  // scroll mode while cycling: crawled to its end
    void reset(Instant now);
};

enum class LineMotion : std::uint8_t { still, moving, resting };
struct LineStep {
    LineMotion motion = LineMotion::still;
    float rest_left = 0;  // while resting
};

struct MarqueeFrame {
    MarqueeMode mode = MarqueeMode::off;
    float speed = 30;  // clamped, px/s
    float rest = 2;    // clamped, s
    bool playing = false;
    bool cycling = false;
    Instant now;
};

/// Steps one line whose room is `room` px wide and whose content is
/// `max_offset` px wider than the room (0 or less when it fits).
LineStep step_line(MarqueeLine& line, float room, float max_offset, const MarqueeFrame& frame);

struct RowCycle {
    std::size_t shown = 0;
    Instant start;
    std::optional<Instant> fade_out;
};

/// What the cycle needs of each text line of the shown row.
struct ShownLine {
    bool overflows = false;
    bool done = false;
};

struct CycleStep {
    std::size_t shown = 0;
    float opacity = 1;
    /// The row changed this frame: the caller resets the new row's lines.
    bool switched = false;
};

/// Steps the cycle over `rows` rows (at least two) held `interval` s each.
CycleStep step_cycle(RowCycle& cycle, std::size_t rows, MarqueeMode mode, float interval,
                     std::span<const ShownLine> shown_lines, Instant now);

/// What comes after a frame: the next animation frame, one wake-up after
/// the shortest rest, or nothing.
struct FramePlan {
    bool next_frame = false;
    std::optional<float> wake_after;
};
FramePlan plan_after(std::span<const LineStep> lines, bool cycling);

}  // namespace zyv::panels::transport::track_info
