#pragma once
// The oscilloscope's running state and its per-frame steps: the newest few
// milliseconds of the feed, started at a level crossing when triggered,
// reduced to one (low, high) pair per display column; earlier frames kept
// as afterglow; the fall to a flat line once the feed stops. And the
// painting of a frame: graticule, afterglow, then the trace as a band of
// the configured thickness in eight excursion colours. Buffers, traces and
// frames are kept from frame to frame. UI thread.

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "design/palette.h"
#include "panels/oscilloscope/oscilloscope_config.h"
#include "services/player/analysis_feed.h"

class QPainter;

namespace zyv::panels::oscilloscope {

/// One (low, high) pair per display column, in full-scale sample units.
using ScopeTrace = std::vector<std::pair<float, float>>;
/// One trace in mono, left and right in overlay and split.
using ScopeFrame = std::vector<ScopeTrace>;

struct ScopeState {
    std::vector<float> a, b;  // mono or left, right
    ScopeFrame current;
    std::deque<ScopeFrame> history;  // oldest first, 8 at most
    std::vector<ScopeFrame> spare;   // dropped frames whose storage is reused
    std::uint64_t seen_generation = 0;
    std::optional<double> last_moved;  // s, steady clock
    bool flat = true;
    bool animating = false;
};

/// The canvas width as display columns: truncated, 2..4096.
std::size_t scope_columns(float width);
/// The afterglow frames kept: round(persistence / 0.95 × 8), 0..8.
std::size_t afterglow_frames(float persistence);
/// The samples a window spans at a rate (8 kHz..384 kHz): 2..10922.
std::size_t window_samples(float window_ms, std::uint32_t rate);
/// Where the shown window starts in t fetched samples for a window of n:
/// the first crossing of `level` on the trigger's edge that leaves m =
/// min(t, n) samples after it, else the newest window.
std::size_t trigger_start(std::span<const float> samples, std::size_t n, Trigger trigger,
                          float level);
/// Samples reduced to `columns` columns (interpolated when fewer samples
/// than columns); `out` keeps its storage.
void make_trace(std::span<const float> samples, std::size_t columns, ScopeTrace& out);

/// One frame at `now` (s) for a canvas of `columns` columns.
void update_scope(ScopeState& state, const services::AnalysisFeed& feed,
                  const OscilloscopeConfig& config, bool hold, std::size_t columns, double now);

void paint_scope(QPainter& painter, const ScopeState& state, float width, float height,
                 const OscilloscopeConfig& config, const design::Palette& palette);

}  // namespace zyv::panels::oscilloscope
