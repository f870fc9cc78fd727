#pragma once
// The VU meter's running state and its per-frame measurement: the newest
// samples per channel (or their mid) reduced to RMS or peak, mapped from
// -60..0 dBFS onto 0..1, smoothed by the chosen ballistics and followed by
// caps falling under gravity; and the painting of a frame (dB scale,
// columns or segment stacks, caps) in any orientation. The feed is read
// only when its counter moved; the two sample buffers are made once, and
// the scale's labels once per font. UI thread.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "design/palette.h"
#include "panels/common/label_text.h"
#include "panels/vu/vu_config.h"
#include "services/player/analysis_feed.h"

class QPainter;

namespace zyv::panels::vu {

struct VuMeterState {
    static constexpr std::size_t kSamples = 4096;
    std::vector<float> left_samples = std::vector<float>(kSamples, 0.0f);
    std::vector<float> right_samples = std::vector<float>(kSamples, 0.0f);
    std::optional<double> last_frame, last_data;  // s, steady clock
    std::uint64_t seen_generation = 0;
    unsigned channel_count = 1;
    std::array<float, 2> target{}, level{}, cap{}, cap_speed{};
    bool active = false;
    // The dB scale's labels, laid out for `label_font`; painting keeps them.
    mutable LabelFont label_font;
    mutable std::array<LabelText, 3> scale_labels;
};

/// A linear amplitude on the meter's scale: 0 at -60 dBFS, 1 at 0 dBFS.
float vu_level_of(float amplitude);

/// One frame at `now` (s): measurement, ballistics and caps. `hold` keeps
/// the meters while paused.
void update_vu_levels(VuMeterState& state, const services::AnalysisFeed& feed,
                      const VuConfig& config, bool hold, double now);

/// A span `s` along the meter at distance `d` from the base edge, `t` across
/// it at cross offset `o`, as a rectangle of a W × H canvas.
struct VuRect {
    float x = 0, y = 0, width = 0, height = 0;
};
VuRect vu_place(Orientation orientation, float w, float h, float d, float s, float o, float t);

/// Segment stacks: the cell count for a usable length and how many are lit.
struct VuCells {
    float height = 0, pitch = 0;
    int count = 1;
};
VuCells vu_cells(const VuConfig& config, float usable);
int vu_lit_cells(float level, int count);

void paint_vu_meter(QPainter& painter, const VuMeterState& state, float width, float height,
                    const VuConfig& config, const design::Palette& palette, float text_scale);

}  // namespace zyv::panels::vu
