#pragma once
// The repairs every load applies: values brought back into range, and the
// fields of older versions carried over to their current places.

#include "core/json/json.h"
#include "core/settings/settings.h"

namespace zyv::core {

/// Clamps `value` to lo..hi; a value that is not finite gives `fallback`.
float clamp_or(float value, float lo, float hi, float fallback);
double clamp_or(double value, double lo, double hi, double fallback);

/// Each finite side clamped to 0..max (max not negative), each other side 0.
Sides clamp_sides(Sides sides, float max);

/// A frame with each side of margin and padding and the rounding in 0..24 and
/// each side of border in 0..6; a value that is not finite becomes 0.
Frame clamp_frame(Frame frame);

/// The backdrop visual's ranges; the look copy's strength in 0..1.
BackdropVisualConfig clamp_backdrop_visual(BackdropVisualConfig config);

/// Copies the live bundle's MilkDrop look into the unstored look of
/// `backdrop_visual`, then clamps as above.
void seed_backdrop_look(Settings& s);

/// Normalisation and legacy carry-over, in load order; `old` is the parsed
/// settings.json (null when it gave none).
void normalise_loaded(Settings& s, const Json& old);

}  // namespace zyv::core
