#pragma once
// Filled rectangles for the visualizers' many thin bars. On an image the
// raster engine shares out every rectangle taller than a few dozen lines
// among its threads, and the hand-over costs far more than the fill of a
// bar one or two pixels wide; this fills such rectangles straight into the
// image's premultiplied pixels (source-over, the same edge rounding as the
// raster engine) and hands anything else to the painter. UI thread.

#include <Qt>

class QPainter;
class QRectF;
class QColor;

namespace zyv::panels {

void fill_rect(QPainter& painter, const QRectF& rect, const QColor& colour);

/// The rectangle filled with a two-stop ramp from `at_base` on its `base`
/// edge to `at_tip` on the opposite one, as a linear gradient across it
/// paints it; on an image without building a gradient and brush each time
/// (a spectrum's hundred bars a frame).
void fill_ramp(QPainter& painter, const QRectF& rect, Qt::Edge base, const QColor& at_base,
               const QColor& at_tip);

}  // namespace zyv::panels
