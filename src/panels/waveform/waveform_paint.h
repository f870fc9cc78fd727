#pragma once
// The waveform strip's painting: bars laid out across the width, one row per
// channel when split, each bar computed from the source (peaks, growing
// peaks, the placeholder shimmer, a live trace or a motion shape), a
// cross-fade between the previous and the current source after a switch,
// and the overlays (played tint, loudness band, live marks, scrobble point,
// A-B loop, bookmarks, cues, playhead). Bar geometry is worked out here
// without a window; `paint_waveform` draws it with QPainter. UI thread.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "design/palette.h"
#include "panel_api/bookmark_ui/bookmark_marks.h"
#include "panel_api/strip/strip_marks.h"
#include "panels/waveform/wave_source.h"
#include "panels/waveform/waveform_config.h"

class QPainter;

namespace zyv::panels::waveform {

/// One bar: its colours and four positions relative to the strip's top.
struct BarResult {
    design::Color envelope, band;
    float top = 0, bottom = 0, band_top = 0, band_bottom = 0;
};

struct Summary {
    float min = 0, max = 0, rms = 0;
};

/// The bars across a strip: n bars in slots of `slot` px, each drawn
/// `drawn` px wide from its slot's left edge.
struct StripLayout {
    std::size_t bars = 1;
    float slot = 0, drawn = 1, gap = 0;
};
StripLayout strip_layout(float width, float bar_width, float bar_gap);
/// The rows a source draws: the channel series of split peaks, else 1; none
/// for empty and pending.
std::size_t source_rows(const WaveSource& s);

std::optional<Summary> summarise_buckets(std::span<const PeakBucket> buckets, std::size_t bar,
                                         std::size_t bars);
/// Buckets [j, k) weighted by how far each has faded in at `t` against the
/// bar's fade `fade`.
std::optional<Summary> summarise_growing_buckets(std::span<const PeakBucket> buckets, std::size_t j,
                                                 std::size_t k, const ArrivalList& arrivals,
                                                 float t, float fade);

/// Everything of one bar's context: its place among the bars and rows, the
/// strip width, the clock and the row's centre and amplitude scale.
struct BarPlace {
    std::size_t row = 0, rows = 1, bar = 0, bars = 1;
    float x_centre = 0, width = 0, t = 0, centre = 0, scale = 0;
};
BarResult waveform_bar(const WaveSource& source, const BarPlace& at, const WaveScheme& scheme,
                       const design::Palette& palette);

/// The A-B loop as fractions: A alone, or A and B.
struct AbMarks {
    float a = 0;
    std::optional<float> b;
};

/// What the strip shows over its bars.
struct WaveMarks {
    std::optional<float> scrobble;  // the scrobble point, a fraction
    std::optional<AbMarks> ab;
    std::vector<panel_api::BookmarkMark> bookmarks;
    std::vector<float> cues;
    std::vector<float> live;  // fractions of the width
};

/// Draws both slots with the cross-fade progress `c` (0..1) at panel clock
/// `t` into `bounds`; nothing on bounds without width or height. `palette`
/// and `stored` as for `waveform_scheme`.
void paint_waveform(QPainter& painter, const WaveSource& previous, const WaveSource& current,
                    const WaveMarks& marks, float c, float t, const WaveformConfig& config,
                    const panel_api::StripBounds& bounds, const design::Palette& palette,
                    const design::Palette& stored);

}  // namespace zyv::panels::waveform
