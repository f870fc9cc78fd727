#pragma once
// Operations over the store that reach into the design palette and the
// pattern language.

#include "core/settings/settings.h"
#include "design/palette.h"
#include "i18n/pattern.h"

namespace zyv::core {

/// The built-in dark palette with the live bundle's `palette_dark` overrides.
design::Palette look_dark_palette(const Settings& settings);
/// The built-in light palette with the live bundle's `palette_light` overrides.
design::Palette look_light_palette(const Settings& settings);

/// Makes `bundle` the live workspace bundle (its layout edits discarded),
/// pushes its look into the live state and the design state, and refreshes
/// every window. UI thread.
void apply_appearance(const WorkspaceBundle& bundle);
/// The second half of apply_appearance alone, for a caller that stores the
/// bundle itself in the same write as the rest of its change.
void push_appearance(const WorkspaceBundle& bundle);

/// The capture file-name pattern in force: the stored one when it parses,
/// else (with a warning naming the stored text) the built-in default.
i18n::ParsedPattern capture_pattern(const CaptureSettings& capture);

}  // namespace zyv::core
