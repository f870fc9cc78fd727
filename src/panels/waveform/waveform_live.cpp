/*
 * Keeps the rolling trace of a live stream and prepares the expression that can be drawn in its
 * place. advance_live_trace() folds new samples into the column being built, writes finished
 * columns into a ring and then publishes an ordered copy as the snapshot. The painter holds that
 * snapshot by shared pointer, so the ring can change in place beneath it. Leaving trace mode goes
 * through reset_live_trace(), so old sound does not reappear later.
 */
#include "panels/waveform/waveform_live.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "panels/waveform/waveform_config.h"
#include "panels/waveform/waveform_paint.h"

namespace zyv::panels::waveform {

LiveTraceState new_live_trace(std::size_t columns, float window) {
    LiveTraceState s;
    s.columns = std::max<std::size_t>(columns, 1);
    s.window = window;
    s.ring.assign(s.columns, PeakBucket{});
    s.snapshot = std::make_shared<const std::vector<PeakBucket>>(s.ring);
    return s;
}

std::size_t live_columns(std::optional<float> width, float bar_width, float bar_gap) {
    // The negated test also catches a NaN width.
    if (!width || !(*width > 0)) return 256;
    return strip_layout(*width, bar_width, bar_gap).bars;
}

bool advance_live_trace(LiveTraceState& s, const services::AnalysisFeed& feed, std::size_t columns,
                        float window) {
    columns = std::max<std::size_t>(columns, 1);
    if (window != s.window || columns != s.columns) {
        // The sample buffer is carried over to reuse its memory. The new state starts with
        // feed_position 0, so it must be set to the feed's current count, or the read below would
        // start from an old position.
        std::vector<float> keep = std::move(s.buffer);
        s = new_live_trace(columns, window);
        s.buffer = std::move(keep);
        s.feed_position = feed.generation();
    }
    s.in_use = true;
    const float rate = std::clamp(float(feed.sample_rate()), 8000.0f, 384000.0f);
    // At 48000 Hz, 8 s and 256 columns the span is 384000 frames, which gives 1500 frames per
    // column. A span too large for 64 bits is capped, as converting it would be undefined, and a
    // column takes at least one frame.
    const double span = std::floor(double(rate * s.window));
    const std::uint64_t whole = span >= double(std::numeric_limits<std::uint64_t>::max())
                                    ? ~std::uint64_t(0)
                                    : std::uint64_t(span);
    const std::uint64_t per_column = std::max<std::uint64_t>(whole / s.columns, 1);
    s.feed_position = feed.recent_into(s.feed_position, s.buffer);
    bool appended = false;
    // Samples come in pairs that are averaged to one mono value; a lone last sample is ignored.
    for (std::size_t i = 0; i + 1 < s.buffer.size(); i += 2) {
        const float m = (s.buffer[i] + s.buffer[i + 1]) * 0.5f;
        if (!std::isnan(m)) {
            s.min = std::min(s.min, m);
            s.max = std::max(s.max, m);
        }
        s.squares += m * m;
        if (++s.count < per_column) continue;
        s.ring[s.head] = {s.min, s.max, std::sqrt(s.squares / float(s.count))};
        s.head = (s.head + 1) % s.columns;
        s.count = 0;
        // The extremes restart at 0, not at the next sample, so a column's range always includes
        // the zero line.
        s.min = s.max = s.squares = 0;
        appended = true;
    }
    if (appended) {
        // After a write, head points at the oldest column. With 4 columns and head at 1 the copy
        // runs 1, 2, 3, 0.
        std::vector<PeakBucket> ordered;
        ordered.reserve(s.columns);
        ordered.insert(ordered.end(), s.ring.begin() + std::ptrdiff_t(s.head), s.ring.end());
        ordered.insert(ordered.end(), s.ring.begin(), s.ring.begin() + std::ptrdiff_t(s.head));
        s.snapshot = std::make_shared<const std::vector<PeakBucket>>(std::move(ordered));
    }
    return appended;
}

// The fresh state has in_use false, so calling this on every frame outside trace mode costs
// nothing after the first time.
void reset_live_trace(LiveTraceState& s, const services::AnalysisFeed& feed) {
    if (!s.in_use) return;
    std::vector<float> keep = std::move(s.buffer);
    s = new_live_trace(s.columns, s.window);
    s.buffer = std::move(keep);
    s.feed_position = feed.generation();
}

std::vector<float> live_marks_in_window(const std::vector<double>& ages, float window) {
    std::vector<float> out;
    // With a window of 8 s, an age of 2 gives 0.75 and an age of 8 gives 0, the left edge.
    // Negative ages and older marks are dropped, so the result can be shorter than the input.
    for (double a : ages)
        if (a >= 0 && a <= double(window)) out.push_back(float(1.0 - a / double(window)));
    return out;
}

std::string motion_text(const std::string& live_motion) {
    return live_motion.find_first_not_of(" \t\n\f\r") == std::string::npos
               ? std::string(kDefaultMotion)
               : live_motion;
}

// Always returns a program to draw: a text that fails to compile keeps its error for display while
// the default shape stands in. Should that fail too where asserts are off, an empty program is
// used rather than a null pointer.
MotionExpression parse_live_expression(const std::string& text) {
    auto parsed = panel_kit::compile_expr(text);
    if (parsed) return {text, std::nullopt, *parsed};
    auto fallback = panel_kit::compile_expr(kDefaultMotion);
    assert(fallback && "the default expression parses");
    return {text, panel_kit::expr_error_text(parsed.error()),
            fallback ? *fallback : std::make_shared<const panel_kit::ExprProgram>()};
}

}  // namespace zyv::panels::waveform
