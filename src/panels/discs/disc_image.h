#pragma once
// A picture as a disc: cut to a circle, printed on a CD, or set as a vinyl
// record's centre label; square, at most 512 px, straight alpha in B, G, R,
// A byte order (QImage::Format_ARGB32). The masks and scaled overlays of a
// look and size are shared through one small process-wide cache. Any
// thread; meant for background jobs.

#include <QImage>

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "core/panel/panel_enums.h"

namespace zyv::panels::discs {

using core::DiscStyle;

/// The disc of `picture` in `style`; none when a side of it is 0.
std::optional<QImage> build_disc_image(const QImage& picture, DiscStyle style);

/// The alpha mask and the look's overlay scaled to one size.
struct DiscShape {
    std::vector<unsigned char> mask;  // side x side, row-major
    std::optional<QImage> overlay;    // straight ARGB32, none for `off` or a missing asset
    /// Vinyl: the record without its label (the overlay, masked).
    std::optional<QImage> record;
};

/// The shapes of the last used (look, side) pairs, the oldest let go past
/// `capacity`; shared by every caller, guarded by one lock that is never held
/// while a shape is built.
class DiscShapeCache {
public:
    explicit DiscShapeCache(std::size_t capacity = 32) : capacity_(capacity) {}
    std::shared_ptr<const DiscShape> get(DiscStyle style, int side);
    std::size_t size() const;
    static DiscShapeCache& shared();

private:
    struct Entry;
    std::size_t capacity_;
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Entry>> entries_;  // most recently used last
};

/// The mask alone: coverage of each pixel, anti-aliased over 1.5 px, with the
/// look's hole.
std::vector<unsigned char> disc_mask(DiscStyle style, int side);

}  // namespace zyv::panels::discs
