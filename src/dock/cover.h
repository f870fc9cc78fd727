#pragma once
// Whether rectangles cover an area between them, for the grounds the dock
// need not fill because opaque ones over them hide them. Any thread.

#include <span>

#include "dock/geometry.h"

namespace zyv::dock {

/// Whether every point of `area` lies in one of `parts` (which may overlap
/// and stick out of it). An empty area is covered.
bool covers(std::span<const Rect> parts, const Rect& area);

}  // namespace zyv::dock
