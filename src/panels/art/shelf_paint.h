#pragma once
// Composites one frame of the album shelf: the glow, the reflections, the
// covers (turned through a quad-to-quad transform or flat with rounded
// corners), veils, placeholders and the accent ring. Only draws what the
// scene holds; nothing is decoded or built here. Any thread with its own
// painter.

#include <QColor>
#include <QImage>
#include <QPainter>

#include "panels/art/art_panel.h"

namespace zyv::panels::art {

struct ShelfColors {
    QColor background{18, 18, 20};  // bg_root: the veils
    QColor elevated{40, 40, 44};    // placeholders
    QColor accent{64, 132, 255};
    QColor faint{120, 120, 128};
};

/// `placeholder` is the music icon drawn on covers still loading (may be
/// null).
void paint_shelf_scene(QPainter& painter, const ShelfScene& scene, const ShelfColors& colors,
                       const QImage& placeholder);

}  // namespace zyv::panels::art
