#pragma once
// What sits over the spectrum's canvas rather than in it: axis labels
// (octave or frequency marks with their thin lines), the split marker
// shown while the split position is dragged, and band marks (the ranges of
// band signals, for whoever shows them over a spectrum). Each is a list of
// marks at a fraction of the frequency axis, mapped logarithmically over
// the bounds the analysis uses and repeated on both halves of a folded
// axis; the view lays them out. Pure; any thread.

#include <optional>
#include <string>
#include <vector>

#include "panels/spectrum/spectrum_config.h"

namespace zyv::panels::spectrum {

/// A label of the axis: where (0 the low end, 1 the high end) and its text.
struct AxisLabel {
    float fraction = 0;
    std::string text;
    bool operator==(const AxisLabel&) const = default;
};

/// Where a text stands beside its line: after it (towards the far end of
/// the panel's axis) or before it (ending at the line).
enum class MarkSide { after, before };

/// One mark on the panel: a 1 px line across the panel at `at` (a fraction
/// of the width from the left for bottom and top, of the height from the
/// bottom for left and right), in palette token `line_role` at `line_alpha`,
/// with an optional text in `text_role` at `text_scale` of the base size.
struct OverlayMark {
    float at = 0;
    std::string line_role;
    float line_alpha = 1;
    std::optional<std::string> text;
    std::string text_role;
    float text_alpha = 1;
    float text_scale = 0.75f;
    MarkSide side = MarkSide::after;
    /// A band edge's text stays short of the other edge's line, at this
    /// fraction, so it never hides that mark; none: only the panel bounds it.
    std::optional<float> room_to;
    /// The other edge's text, which the room goes to first: this text shows
    /// only when both fit in it.
    std::optional<std::string> yields_to;
    bool operator==(const OverlayMark&) const = default;
};

/// The axis fraction of `hz` over the analysed bounds of `config`.
float axis_fraction(const SpectrumConfig& config, float hz);
/// [p]; forward [p / 2, 1 - p / 2]; reverse [(1 - p) / 2, 1 - (1 - p) / 2].
std::vector<float> mirror_positions(Symmetry symmetry, float p);
/// C0 … C10 within lo … hi ("C1", "C2", …).
std::vector<AxisLabel> pitch_labels(float lo, float hi);
/// The 1, 2 and 5 of each decade within lo … hi ("50", "1k", "10k").
std::vector<AxisLabel> frequency_labels(float lo, float hi);

/// The axis labels of the record's `labels` kind, each at its mirror
/// positions: the first with its text (dropped when the only position is
/// past 0.97, where it would run off the panel), the second a bare mark.
std::vector<OverlayMark> axis_label_marks(const SpectrumConfig& config);
/// The split frequency's marks in highlight, when `split` is on and it
/// lies on the axis; the configured frequency, not the bar boundary.
std::vector<OverlayMark> split_marks(const SpectrumConfig& config);

/// A band signal's range as the signals window hands it over.
struct BandMarkItem {
    std::optional<std::string> name;
    float low_hz = 0, high_hz = 0;
    bool selected = false;
    bool operator==(const BandMarkItem&) const = default;
};
/// The band's two edges in highlight (brighter when selected): the low
/// edge's text ("Bass, 120 Hz") from its line towards higher frequencies,
/// the high edge's ending at its line and only when the band covers at
/// least 0.08 of the axis, each kept within the band (the high text giving
/// way to the low one); an edge off the axis is left out; the mirror copies
/// are bare marks.
std::vector<OverlayMark> band_marks(const SpectrumConfig& config, const BandMarkItem& item);

}  // namespace zyv::panels::spectrum
