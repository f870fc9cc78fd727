#pragma once
// Volume arithmetic shared by the transport panel's volume button and popup
// and the volume panel. The player's volume runs 0..2 (1 is unity gain);
// sliders and the wheel work on 0..1 of it.

#include <string>

namespace zyv::panels::transport {

/// The lines a vertical wheel event turns: a pixel delta (a touchpad)
/// counts pixels / 20, else a mouse notch of 120 eighths of a degree counts
/// three lines, so one notch moves the volume 5 %.
double wheel_lines(double angle_eighths, double pixels);
/// clamp(volume + (lines / 3) × 0.05, 0, 1): never above 1, so one step on a
/// boosted volume brings it to 100 %.
float wheel_volume(float volume, double lines);
/// round(volume × 100), 0 for a negative or non-finite value.
int volume_percent(float volume);
/// 20 × log10(volume) with one fraction digit and " dB", "-inf dB" at 0.
std::string volume_db_text(float volume);
/// The slider fraction of a pointer at `x` over a strip from `left`,
/// `width` wide, clamped to 0..1 (0 for a strip not painted yet).
float strip_fraction(double x, double left, double width);

}  // namespace zyv::panels::transport
