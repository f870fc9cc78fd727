/*
 * Shrinks an image to a small pixel buffer and stores it in two byte orders. `tray_picture`
 * decodes the embedded PNG, hands it to `reduce_picture` with the default box and keeps the result
 * until the program ends; concurrent first callers wait for that one decode. The reduction works
 * out the target size, averages one source block per target pixel, then reorders the finished RGBA
 * bytes into ARGB.
 */
#include "app/integrations/tray/tray_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "design/assets/assets.h"

namespace zyv::integrations::tray {

TrayPicture reduce_picture(const QImage& source, int box) {
    const QImage image = source.convertToFormat(QImage::Format_RGBA8888);
    TrayPicture out;
    const int w = image.width(), h = image.height();
    // A null image has no size; leaving here returns an empty picture and avoids dividing by zero
    // below.
    if (w <= 0 || h <= 0) return out;
    // The scale is not capped at 1, so small images grow: 32 x 16 in a box of 64 gives 64 x 32.
    const double scale = std::min(double(box) / w, double(box) / h);
    out.width = std::max(1, int(std::lround(w * scale)));
    out.height = std::max(1, int(std::lround(h * scale)));
    out.rgba.resize(std::size_t(out.width) * out.height * 4);
    for (int ty = 0; ty < out.height; ++ty) {
        const int y0 = int(std::int64_t(ty) * h / out.height);
        // Each block spans at least one row. When enlarging 16 rows to 64, target row 1 would
        // otherwise run from 0 to 0, and `n` would be zero.
        const int y1 = std::max(y0 + 1, int(std::int64_t(ty + 1) * h / out.height));
        for (int tx = 0; tx < out.width; ++tx) {
            const int x0 = int(std::int64_t(tx) * w / out.width);
            const int x1 = std::max(x0 + 1, int(std::int64_t(tx + 1) * w / out.width));
            std::uint64_t sum[4] = {0, 0, 0, 0};
            for (int y = y0; y < y1; ++y) {
                const uchar* row = image.constScanLine(y);
                for (int x = x0; x < x1; ++x)
                    for (int c = 0; c < 4; ++c) sum[c] += row[x * 4 + c];
            }
            const std::uint64_t n = std::uint64_t(y1 - y0) * (x1 - x0);
            std::uint8_t* px = &out.rgba[(std::size_t(ty) * out.width + tx) * 4];
            // Adding half of `n` first rounds to the nearest value instead of down.
            for (int c = 0; c < 4; ++c) px[c] = std::uint8_t((sum[c] + n / 2) / n);
        }
    }
    out.argb.resize(out.rgba.size());
    for (std::size_t i = 0; i < out.rgba.size(); i += 4) {
        out.argb[i] = out.rgba[i + 3];
        out.argb[i + 1] = out.rgba[i];
        out.argb[i + 2] = out.rgba[i + 1];
        out.argb[i + 3] = out.rgba[i + 2];
    }
    return out;
}

const TrayPicture& tray_picture() {
    static const TrayPicture picture = [] {
        const auto* asset = design::embedded_asset("app/tray.png");
        QImage image;
        if (asset) image.loadFromData(asset->bytes.data(), int(asset->bytes.size()), "PNG");
        if (image.isNull()) {
            std::fprintf(stderr, "zyv: the built-in tray icon does not decode\n");
            std::abort();
        }
        return reduce_picture(image);
    }();
    return picture;
}

}  // namespace zyv::integrations::tray
