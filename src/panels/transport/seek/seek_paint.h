#pragma once
// The seek line of a file and the time-shift tape of a station as lists of
// filled shapes: rounded spans and mark triangles, each with a palette role
// and an alpha. Qt-free geometry, tested by its numbers; the strip item
// turns the lists into one reused scene-graph geometry. The output lists
// are cleared and refilled, so a caller that keeps them allocates nothing
// once they have grown.

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "panel_api/strip/strip_marks.h"
#include "panels/transport/seek/seek_config.h"

namespace zyv::panels::transport::seek {

using panel_api::StripBounds;
using panel_api::StripTriangle;

enum class Ink : std::uint8_t { accent, highlight, bg_root, text_muted };

struct SeekLook {
    bool sweep_on = false;
    float sweep_pos = 0;
    float thickness = 6, rounding = 0, playhead_width = 2, playhead_max = 0;
    float dash_len = 4;
    bool playhead = true, playhead_full = true;
    bool dim = false;  // a paused station
    LeadIn lead_in = LeadIn::dashed;
};
SeekLook seek_look(const SeekConfig& config, bool dim, double clock_secs);

/// A rectangle with rounded corners; with `alpha_end` a left-to-right
/// gradient from `alpha` to it.
struct SeekFill {
    float x = 0, y = 0, width = 0, height = 0, radius = 0;
    Ink ink = Ink::accent;
    float alpha = 1;
    std::optional<float> alpha_end;
    bool operator==(const SeekFill&) const = default;
};
struct SeekMark {
    StripTriangle triangle;
    Ink ink = Ink::accent;
    float alpha = 1;
    std::optional<std::uint32_t> rgb;  // 0xRRGGBB standing in for `ink`
};
struct SeekPaint {
    std::vector<SeekFill> fills;
    std::vector<SeekMark> marks;
    void clear() {
        fills.clear();
        marks.clear();
    }
};

/// The A-B loop in fractions: A alone, or A and B.
struct AbFractions {
    float a = 0;
    std::optional<float> b;
};

struct LineInputs {
    std::span<const std::pair<float, float>> loaded;
    float played = 0;
    std::optional<float> scrobble;
    std::optional<AbFractions> ab;
    std::span<const float> bookmarks, chapters, cues;
    /// The bookmarks' own colours (0xRRGGBB) by index; a bookmark without
    /// one, or past the end, is drawn in the accent.
    std::span<const std::optional<std::uint32_t>> bookmark_colors;
};

/// The line's thickness t (1..height) and top edge, and the radius (0..t/2).
struct LineGeometry {
    float thickness = 0, top = 0, radius = 0;
};
std::optional<LineGeometry> line_geometry(const StripBounds& b, const SeekLook& look);

void paint_seek_line(const StripBounds& b, const SeekLook& look, const LineInputs& in,
                     SeekPaint& out);
void paint_seek_line_idle(const StripBounds& b, const SeekLook& look, SeekPaint& out);
void paint_playhead(const StripBounds& b, const SeekLook& look, float offset, SeekPaint& out);

/// A station's tape: window length W, filled F and seconds behind B.
struct TapeTimes {
    double window = 0, filled = 0, behind = 0;
};
struct TapeGeometry {
    float lead_in = 0;     // I, px from the left
    float playhead_x = 0;  // px from the left
};
TapeGeometry tape_geometry(float width, const TapeTimes& t);
/// 1 − secs / W clamped to 0..1; the right end while W is 0 or less.
float tape_fraction(double secs_behind, double window);

/// Whether a file's loaded ranges still grow: some are known and they are
/// not yet the one range over the whole file.
bool loading_underway(std::span<const std::pair<float, float>> loaded);

/// A download's byte ranges as fractions of its length, into `out` (cleared
/// first); a length of 0 counts as 1.
void download_fractions(std::uint64_t total,
                        std::span<const std::pair<std::uint64_t, std::uint64_t>> ranges,
                        std::vector<std::pair<float, float>>& out);
/// Seconds behind of a press at `fraction`: W × (1 − fraction), at most F.
double tape_seek_behind(float fraction, const TapeTimes& t);

struct TapeInputs {
    TapeTimes times;
    std::span<const float> songs;  // fractions
    std::span<const float> cuts;   // fractions
};
void paint_live_tape(const StripBounds& b, const SeekLook& look, const TapeInputs& in,
                     SeekPaint& out);

}  // namespace zyv::panels::transport::seek
