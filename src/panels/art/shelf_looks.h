#pragma once
// The looks the album shelf makes of a cover or disc on the thread pool:
// grey, and mirrored into the floor (below a row, left or right of a
// column) already faded over the part that shows, so a frame only
// composites. Kinds combine as "grey+mirror-below". Any thread.

#include <QImage>

#include <optional>
#include <string>

#include "core/panel/panel_enums.h"

namespace zyv::panels::art {

/// A mirrored look shows the 32 % of the cover's length nearest the cover.
inline constexpr float kReflectionReach = 0.32f;
/// Mirrored looks are made at most this many pixels across.
inline constexpr int kReflectionSide = 256;
/// Every look's cache key begins so; disc keys never do.
inline constexpr char kLookPrefix[] = "look:";

std::string look_key(const std::string& kind, const std::string& base);
/// The look `kind` of `from`; none for an unknown kind or an empty image.
std::optional<QImage> make_look(const std::string& kind, const QImage& from);
/// Grey with the alpha kept.
QImage greyed(const QImage& from);

/// The key and the picture of the blank disc of a style (a disc while its
/// cover has none yet).
std::string blank_disc_key(core::DiscStyle style);
QImage blank_cover();

}  // namespace zyv::panels::art
