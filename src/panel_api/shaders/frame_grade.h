#pragma once
// The colour grade of a MilkDrop frame on its way to the screen (the
// MilkDrop panel's canvas, the backdrop's layer): the item is drawn as a
// layer through one pass of the grading prelude that decodes each pixel to
// linear light, grades it and encodes it again (qml: FrameGrade). Built
// once per window; on a scene without a shader pipeline nothing builds and
// the frame goes ungraded. UI thread.

#include <QVariantMap>

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "panel_api/windows/window_id.h"
#include "panel_kit/grade/grade_theme.h"

class QQuickWindow;

namespace zyv::panel_api {

/// The frame shader's WGSL, the prelude in front.
std::string frame_grade_source();

/// The sixteen slots: the theme's (write_grade_slots), slot 1 the album
/// tint's hue and 2 its amount; the rest 0.
std::array<float, 16> frame_grade_slots(const panel_kit::GradeTheme& theme, float tint_hue, float tint_amount);

/// The frame shader built for each window it was asked for, released with
/// its owner.
class FrameGradePrograms {
public:
    FrameGradePrograms() = default;
    FrameGradePrograms(const FrameGradePrograms&) = delete;
    FrameGradePrograms& operator=(const FrameGradePrograms&) = delete;
    ~FrameGradePrograms();
    /// "vertex" and "fragment" (baked shader files; the layer binds as
    /// tex0), or empty where none builds.
    QVariantMap program_for(QQuickWindow* window);

private:
    std::vector<std::pair<WindowId, std::size_t>> built_;
};

}  // namespace zyv::panel_api
