#pragma once
// The welcome window's rules: its two stages and how keys move between them,
// the shelf's columns and tiles for a measured width, how a preview fits its
// box and pans, and the tour's hint lines as text and key pieces. Pure; any
// thread (the hint lines look their texts up in the active language).

#include <cstdint>
#include <string>
#include <vector>

#include "panel_kit/elements/hint_line.h"

namespace zyv::tools::welcome {

enum class WelcomeStage : std::uint8_t { welcome, quick_start };
inline constexpr int kStageCount = 2;

/// The stage index clamped into 0..1.
int clamp_stage(int index);
/// "welcome-stage-title-welcome", "welcome-stage-lead-quick-start", ...
std::string stage_title_id(WelcomeStage stage);
std::string stage_lead_id(WelcomeStage stage);

/// The stage a key press asks for: Left one back, Right one on, with no
/// modifier held; the stage itself for anything else (clamped either way).
int stage_after_key(int stage, int qt_key, int qt_modifiers);

/// The shelf for a width W: C = floor(W / 400) in 1..3 columns, 8 px gaps,
/// tiles floor(min((W - gaps) / C, 900)) wide, the block C tiles and gaps.
struct ShelfLayout {
    int columns = 1;
    int tile = 0;
    int block = 0;
    friend bool operator==(const ShelfLayout&, const ShelfLayout&) = default;
};
ShelfLayout shelf_layout(float width);
inline constexpr float kFirstShelfWidth = 458.0f;
/// Whether a measured width moves the stored one (by more than half a pixel).
bool shelf_width_moved(float stored, float measured);

/// A preview in a tile `tile` wide: the box is 16:9; a picture of `ratio`
/// (width / height) taller than the box pans over `excess` px in `period_s`
/// seconds, (excess / 12) in 4..16.
struct PreviewFit {
    int box = 0;
    int height = 0;  // the picture at tile width
    bool pans = false;
    int excess = 0;
    double period_s = 0;
};
PreviewFit preview_fit(int tile, float ratio);
/// How far up a panning picture is shifted at phase t (0..1) of its period.
int pan_offset(int excess, double t);

/// The tour's hint lines, texts looked up: the step hint, quick play,
/// playback, settings, rearranging and the menubar, in that order.
enum class TourHint : std::uint8_t { step, quick_play, playback, settings, rearrange, menubar };
std::vector<panel_kit::HintSegment> tour_hint(TourHint hint);

}  // namespace zyv::tools::welcome
