#pragma once
// Thin vertical marks across a horizontal strip, each at a fraction of its
// width, on a dark backing so a mark reads over any picture, with a small
// cap above it. The waveform draws its live marks with it. Geometry is
// worked out here (tested without a window) and painted with QPainter. UI
// thread.

#include <cstdint>
#include <vector>

#include "panel_api/strip/strip_marks.h"

class QPainter;
class QColor;

namespace zyv::panel_api {

/// One rectangle of the marks: the backing (in the backing colour, drawn as
/// it is) or a mark or cap (in the mark colour at `alpha`, 0..1).
struct MarkRect {
    enum class Role : std::uint8_t { backing, mark, cap };
    Role role = Role::mark;
    float x = 0, y = 0, width = 0, height = 0;
};

/// The alpha byte of marks at `strength` (clamped to 0..1): 204 at full.
int strip_mark_alpha(float strength);

/// The rectangles for marks at `positions` (fractions of the width, clamped
/// to 0..1), starting `top` px below the strip's top and `height` px tall;
/// `top` also sets the cap (at most 3 px, none at 0). None for no positions,
/// a height or width not above 0, or a strength whose alpha byte is 0. Per
/// mark: backing, mark, then the cap.
std::vector<MarkRect> strip_mark_rects(const std::vector<float>& positions,
                                       const StripBounds& bounds, float top, float height,
                                       float strength);

/// Paints `strip_mark_rects`: marks and caps in `text_muted` with the alpha
/// byte as its alpha, backings in `bg_root` as given.
void paint_strip_marks(QPainter& painter, const std::vector<float>& positions,
                       const StripBounds& bounds, float top, float height, float strength,
                       const QColor& text_muted, const QColor& bg_root);

}  // namespace zyv::panel_api
