#pragma once
// The lyrics panel's motion and look as plain functions of its state: the
// active line's fade-in, each line's opacity, a word's reveal in the build
// style, wheel steps, the follow-playback glide, the end pads and which
// lines are built in full. Times are seconds, sizes pixels; text offsets are
// bytes of the UTF-8 line text. Nothing here keeps state; any thread.

#include <QColor>

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "library/lyrics/lyrics_types.h"
#include "panels/lyrics/lyrics_config.h"

namespace zyv::panels::lyrics {

/// The longest step one frame may take, so a stall does not jump.
constexpr double kMaxFrameSecs = 0.05;
/// How long the active line takes to fade in.
constexpr double kFadeSecs = 0.35;

/// The active line the fade belongs to and how far it has run (0..1).
struct Fade {
    std::optional<std::size_t> line;
    float progress = 1.0f;
};
/// One frame: a new active line (none included) restarts the fade while
/// `fade_lines` is on; off, the fade stays complete.
void step_fade(Fade& fade, std::optional<std::size_t> active, bool fade_lines, double dt);

/// What a line's opacity depends on besides the configuration.
struct LineState {
    std::optional<std::size_t> active;
    std::optional<std::size_t> first_timed;  // of the sheet with rests
    bool playing_this = false;               // the shown track is the player's entry
    float fade_progress = 1.0f;
};
float line_opacity(std::size_t line, const LineState& state, const LyricsConfig& config);

/// The reveal (0..1) of the word [start, end) with the read head at `head`:
/// fully shown once the head passes the word's middle.
float word_reveal(std::size_t start, std::size_t end, std::size_t head);

/// The words of a line for the build style, split at Unicode white space,
/// as byte spans.
std::vector<std::pair<std::size_t, std::size_t>> word_spans(std::string_view text);

/// The colour of the not yet sung part: `word_dim` of the way from bright to
/// faint, on each of red, green, blue and alpha.
QColor unsung_colour(const QColor& bright, const QColor& faint, float word_dim);

/// A wheel movement in lines (a pixel delta over 20): adds it to `rest` and
/// returns how many lines to step, later lines positive (the wheel down).
int wheel_steps(float& rest, float delta_lines);
/// The line `steps` timed lines from the active one (none active counts as
/// just before the first); none when that falls before the first; past the
/// last, the last.
std::optional<std::size_t> wheel_target(const std::vector<zyv::library::LyricLine>& lines,
                                        std::optional<std::size_t> active, int steps);

/// One frame of the glide toward `target`: the fraction 1 - 0.08^(10 dt) of
/// the way, snapped once under a pixel remains.
struct GlideStep {
    double position = 0;
    bool arrived = false;
};
GlideStep glide_step(double position, double target, double dt);
/// The scroll offset that centres a line of `height` at `top` in a viewport
/// `viewport` tall, clamped to the content.
double centred_scroll(double top, double height, double viewport, double content);

/// The blank above the first and below the last synced line: half the
/// viewport while centring, twelve lines while its height is unknown.
float end_pad(bool pre_scroll, float viewport, float line_height);

/// Which lines are built in full: those overlapping half a viewport above
/// to half below the view; every line when a height is missing or not
/// valid, the viewport is unknown or none falls in the band. `heights` are
/// the lines' measured heights, the content starting with `pad`.
std::vector<bool> built_lines(const std::vector<float>& heights, float pad, double scroll,
                              double viewport);

/// The UTF-16 length of the first `bytes` bytes of `text` (a character
/// boundary), where Qt text places the read head.
int utf16_offset(std::string_view text, std::size_t bytes);

}  // namespace zyv::panels::lyrics
