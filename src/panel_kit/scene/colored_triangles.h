#pragma once
// Painted strips and plots drawn as one geometry node of coloured triangles,
// so a frame re-uploads vertices and rasterises nothing on the CPU.

#include <span>

class QColor;
class QSGNode;

namespace zyv::panel_kit {

/// One corner of a triangle: position and premultiplied colour.
struct ColoredVertex {
    float x, y;
    unsigned char r, g, b, a;
};

/// The corner at (x, y) in `color` at `alpha` (clamped to 0..1) times the
/// colour's own alpha, premultiplied.
ColoredVertex colored_vertex(float x, float y, const QColor& color, float alpha);

/// The node that draws `vertices` (three per triangle), made on the first
/// call and reused after. Its vertex store only grows: the unused tail is
/// zeroed, which draws nothing. Render thread.
QSGNode* colored_triangles_node(QSGNode* old, std::span<const ColoredVertex> vertices);

}  // namespace zyv::panel_kit
