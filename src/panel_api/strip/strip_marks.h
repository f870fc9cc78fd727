#pragma once
// What the track strips (the seek strip, the waveform) draw besides their
// own content: the playhead, the part of a stream loaded ahead, the markers
// and bookmarks, and the time under the pointer; plus small helpers several
// panels share. Geometry is worked out here and painted with QPainter.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/panel/chrome.h"
#include "panel_api/panel/panel_view.h"

class QPainter;
class QColor;

namespace zyv::panel_api {

/// Where playback stands: nothing, a position, or a position and the point a
/// loading stream has reached (seconds).
struct ProgressState {
    double position = 0;
    std::optional<double> loaded;
};

/// The playhead and, for a loading stream, the loaded-up-to point, as
/// fractions of the strip (not clamped).
struct ProgressFractions {
    float playhead = 0;
    std::optional<float> loaded;
};

struct StripBounds {
    float x = 0, y = 0, width = 0, height = 0;
};

/// None without a state or a duration above 0.
std::optional<ProgressFractions> progress_fractions(const std::optional<ProgressState>& state,
                                                    std::optional<double> duration);

/// One filled rectangle of a strip's marks, in the accent colour at `alpha`.
struct StripFill {
    float x = 0, y = 0, width = 0, height = 0;
    float alpha = 0;
};
/// The loaded part (when ahead of the playhead) and the 1.5 px lines of the
/// playhead and the loaded point, faded by `opacity` (clamped to 0..1).
std::vector<StripFill> playhead_fills(const std::optional<ProgressFractions>& fractions,
                                      const StripBounds& bounds, float opacity);

struct StripPoint {
    float x = 0, y = 0;
};
struct StripTriangle {
    StripPoint a, b, c;
};
/// The downward pointer of a mark at `fraction` (clamped to 0..1): four
/// triangles sharing the apex, a 10 px wide pointer with a notch on top.
std::array<StripTriangle, 4> mark_triangles(const StripBounds& bounds, float fraction);
/// The alpha of marks at `opacity`; 0 draws none.
float marks_alpha(float opacity);

/// Paints the playhead fills in `accent`.
void paint_playhead(QPainter& painter, const std::optional<ProgressFractions>& fractions,
                    const StripBounds& bounds, float opacity, const QColor& accent);
/// Paints a mark per fraction in `accent`; nothing on a strip 6 px high or less.
void paint_position_marks(QPainter& painter, const StripBounds& bounds,
                          const std::vector<float>& fractions, float opacity, const QColor& accent);

/// The time under the pointer: minutes, a colon and two-digit seconds.
std::string hover_time_text(float fraction, double duration);

/// The largest size a panel may take: per axis the chrome's maximum, raised
/// to its minimum (the chrome's, negative as 0, else the kind's default);
/// unlimited without a maximum. Limits that are not finite count as unset.
PanelSize frame_max_size(const core::PanelChrome& chrome, float default_min_width,
                         float default_min_height);
/// The smallest size: the chrome's minimum (negative as 0) or the default.
PanelSize frame_min_size(const core::PanelChrome& chrome, float default_min_width,
                         float default_min_height);

/// A sample rate in kHz with 0, 1 or 2 fraction digits as needed ("44.1",
/// "48"); empty for 0.
std::string format_khz(std::uint32_t hz);
/// m:ss below an hour, h:mm:ss from one hour on.
std::string format_duration_ms(std::uint64_t ms);

}  // namespace zyv::panel_api
