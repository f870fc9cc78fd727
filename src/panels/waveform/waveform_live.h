#pragma once
// What the waveform draws for a live stream: a trace of the stream's own
// sound rolling in from the right over the last few seconds, fed from the
// analysis feed by its write counter, or a shape drawn by an expression of
// x and t. The ring keeps a fixed column count and is updated in place; a
// new snapshot for the painter is made only when a column completed. UI
// thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "panel_kit/expr/expr.h"
#include "panels/waveform/wave_source.h"
#include "services/player/analysis_feed.h"

namespace zyv::panels::waveform {

struct LiveTraceState {
    std::size_t columns = 1;
    float window = 8;              // s
    std::vector<PeakBucket> ring;  // oldest first from `head`
    std::size_t head = 0;
    std::shared_ptr<const std::vector<PeakBucket>> snapshot;  // oldest first
    std::uint64_t feed_position = 0;
    std::size_t count = 0;
    float min = 0, max = 0, squares = 0;
    std::vector<float> buffer;
    bool in_use = false;
};

/// A zeroed trace of `columns` (0 counts as 1) over `window` seconds.
LiveTraceState new_live_trace(std::size_t columns, float window);

/// The columns the trace keeps for a strip `width` px wide (the painter's
/// bar count), 256 before the strip has been laid out.
std::size_t live_columns(std::optional<float> width, float bar_width, float bar_gap);

/// One render in trace mode: restarts the trace from now when the column
/// count or the window changed, then folds the feed's new samples into
/// columns. True when a column completed (the snapshot is new).
bool advance_live_trace(LiveTraceState& state, const services::AnalysisFeed& feed,
                        std::size_t columns, float window);
/// Leaving trace mode: an empty trace of the same size from the feed's
/// current count, not in use. Nothing while the trace is not in use.
void reset_live_trace(LiveTraceState& state, const services::AnalysisFeed& feed);

/// The x fractions (1 at the right edge) of marks whose ages (s) lie in the
/// window, in list order.
std::vector<float> live_marks_in_window(const std::vector<double>& ages, float window);

/// The parsed motion shape: the text it came from, the last parse's error
/// text (the default shape is drawn meanwhile) and the program.
struct MotionExpression {
    std::string text;
    std::optional<std::string> error;
    std::shared_ptr<const panel_kit::ExprProgram> program;
};
MotionExpression parse_live_expression(const std::string& text);
/// The text both the panel and its settings row compile: `live_motion` as
/// stored, so error positions count in what was typed, or the default shape
/// when it holds nothing but the white space the expression skips.
std::string motion_text(const std::string& live_motion);

}  // namespace zyv::panels::waveform
