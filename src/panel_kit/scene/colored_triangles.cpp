/*
 * Builds and refills a scene graph node that draws triangles with a colour per vertex.
 * `colored_vertex` prepares the vertices, and `colored_triangles_node` copies them into a node it
 * reuses between calls, whose buffer grows but never shrinks.
 */
#include "panel_kit/scene/colored_triangles.h"

#include <QColor>
#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

#include <algorithm>
#include <cmath>

namespace zyv::panel_kit {

ColoredVertex colored_vertex(float x, float y, const QColor& color, float alpha) {
    // Channels are multiplied by alpha because the vertex colour material blends premultiplied
    // colours: opaque white at alpha 0.5 gives 128 in all four bytes.
    const float a = std::clamp(alpha, 0.0f, 1.0f) * float(color.alphaF());
    auto ch = [a](float v) {
        return (unsigned char)std::lround(std::clamp(v * a, 0.0f, 1.0f) * 255);
    };
    return {x,
            y,
            ch(float(color.redF())),
            ch(float(color.greenF())),
            ch(float(color.blueF())),
            (unsigned char)std::lround(a * 255)};
}

QSGNode* colored_triangles_node(QSGNode* old, std::span<const ColoredVertex> vertices) {
    // Unchecked cast: `old` must be null or a node made here.
    auto* node = static_cast<QSGGeometryNode*>(old);
    if (!node) {
        node = new QSGGeometryNode;
        auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }
    QSGGeometry* g = node->geometry();
    const int needed = int(vertices.size());
    // At least doubles, so slow growth rarely reallocates: from 6 vertices, a need of 9 allocates
    // 12.
    if (needed > g->vertexCount()) g->allocate(std::max(needed, g->vertexCount() * 2));
    // Fetched after `allocate`, which may replace the storage.
    auto* v = g->vertexDataAsColoredPoint2D();
    for (int i = 0; i < needed; ++i) {
        const auto& s = vertices[std::size_t(i)];
        v[i].set(s.x, s.y, s.r, s.g, s.b, s.a);
    }
    // Spare vertices collapse to one transparent point, so triangles left from a longer list do
    // not show.
    for (int i = needed; i < g->vertexCount(); ++i) v[i].set(0, 0, 0, 0, 0, 0);
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

}  // namespace zyv::panel_kit
