#pragma once
// The ready-made controls (text inputs, lists, menus, scroll bars) draw with
// the window's palette; this keeps it in step with the design palette. The
// roles are set on each window, never on the application, whose palette is
// how the desktop's own light or dark look is read.

#include <QColor>
#include <QString>

#include <vector>

#include "design/palette.h"

class QQuickWindow;

namespace zyv::panel_kit {

/// One role of the controls' palette: its colour group ("active",
/// "inactive", "disabled", or empty for all three) and role name as the
/// window's palette names them.
struct ControlsRole {
    const char* group;
    const char* role;
    QColor color;
};

/// True when the mean OKLab lightness of the ten surface tokens is above 0.7.
bool controls_light(const design::Palette& palette);
/// The 30 roles taken from the palette; `surface_opacity` scales the base.
std::vector<ControlsRole> controls_roles(const design::Palette& palette, float surface_opacity);
/// Sets the roles on the window's own palette.
void apply_controls_palette(QQuickWindow* window, const std::vector<ControlsRole>& roles);

}  // namespace zyv::panel_kit
