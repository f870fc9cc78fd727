#pragma once
// The shelf's turned pictures filled by hand. A cover turned about the
// shelf's cross axis keeps two edges parallel to that axis, so the
// quad-to-quad transform sends each source column (row, on a vertical
// shelf) to one destination column and stretches it affinely: per column
// one inverse map gives the source line, per pixel one bilinear sample.
// The painter's own perspective fill divides and fetches generically per
// pixel and is several times slower. Any thread with its own images.

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QRgb>

#include <span>

#include "panels/art/shelf_geometry.h"

namespace zyv::panels::art {

/// How a warped picture is laid down: faded to `opacity`, washed with the
/// opaque `veil_colour` by `veil` (0..1) over the picture's own coverage.
/// Pixels within `hidden` (device pixels; what opaque pictures drawn later
/// cover) are left as they are, or transparent in a buffer.
struct WarpLook {
    float opacity = 1;
    float veil = 0;
    QRgb veil_colour = 0xff000000;
    std::span<const QRect> hidden;
};

/// Whether `quad` has the two axis-parallel edges the fill needs and
/// `image` a format it samples (32-bit RGB, premultiplied ARGB).
bool can_warp(const QImage& image, const CoverQuad& quad);

/// The pixels of `bounds` (device pixels, clipped by the caller) with the
/// `source` part of `image` mapped onto `quad` as `QTransform::quadToQuad`
/// maps it, sampled bilinearly within `source`, premultiplied ARGB; pixels
/// whose centre lies outside the quad are transparent. `into`
/// is reused when it is large enough; the answer shares its pixels. Null
/// when the quad cannot be filled this way (see `can_warp`) or `bounds` is
/// empty.
QImage warp_picture(const QImage& image, const QRectF& source, const CoverQuad& quad,
                    const QRect& bounds, const WarpLook& look, QImage& into);

/// Whether pictures can be laid straight onto `target`: premultiplied ARGB,
/// or premultiplied RGBA bytes (what Qt Quick's painted items paint into
/// for upload) on a little-endian machine.
bool can_warp_onto(const QImage& target);

/// The same laid straight over the pixels of `target` within `bounds`, with
/// no buffer between. False, drawing nothing, for a target `can_warp_onto`
/// refuses or what `warp_picture` leaves to the painter.
bool warp_onto(QImage& target, const QImage& image, const QRectF& source, const CoverQuad& quad,
               const QRect& bounds, const WarpLook& look);

/// A soft black shadow laid over `target` (as `can_warp_onto` takes): over the
/// rectangle `at` (device pixels) its alpha is `alpha` x profile(x) x
/// profile(y), the profile (0..1, at least one entry) stretched over each
/// side; pixels within `hidden` are left alone. The blurred square is
/// separable, so a pixel costs one product and one blend.
void shadow_onto(QImage& target, const QRectF& at, std::span<const float> profile, float alpha,
                 std::span<const QRect> hidden);

}  // namespace zyv::panels::art
