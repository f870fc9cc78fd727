/*
 * Derives a key for cover art and turns the art into a small JPEG. Both functions depend only on
 * the bytes and the square flag, and keep no state. The thumbnail path decodes, possibly at
 * reduced size, then crops, scales and encodes, giving none at the first step that fails.
 */
#include "library/thumbs/thumbnail.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cmath>

#include "base/hash.h"

namespace zyv::library {

std::uint64_t thumb_image_key(std::span<const std::uint8_t> art, bool square) {
    std::uint64_t h = base::fnv1a64(
        std::string_view(reinterpret_cast<const char*>(art.data()), art.size()));
    if (h == 0) h = 1;
    if (square) {
        // Gives the cropped and the uncropped thumbnail of the same art different keys.
        h ^= 0x5351554152450000ULL;
        if (h == 0) h = 1;
    }
    return h;
}

std::optional<std::vector<std::uint8_t>> make_thumbnail(std::span<const std::uint8_t> art, bool square) {
    if (art.empty() || art.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;
    // Wraps the bytes without copying them; the length check above keeps the int cast exact.
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(art.data()),
                                              static_cast<int>(art.size()));
    QBuffer source(&data);
    if (!source.open(QIODevice::ReadOnly)) return std::nullopt;
    QImageReader reader(&source);
    // A JPEG decodes at 1/2, 1/4 or 1/8 of its size for little more than the
    // cost of reading it: take the smallest of those still at least 256 px.
    if (const QSize full = reader.size(); reader.format() == "jpeg" && full.isValid()) {
        const int side =
            square ? std::min(full.width(), full.height()) : std::max(full.width(), full.height());
        // Uncropped 3000 × 2000 art has side 3000 and reaches factor 8 (375 × 250); square has
        // side 2000, where 2000 / 8 = 250 is too small, so it stays at 4.
        int factor = 1;
        while (factor < 8 && side / (factor * 2) >= 256) factor *= 2;
        if (factor > 1)
            reader.setScaledSize(
                QSize((full.width() + factor - 1) / factor, (full.height() + factor - 1) / factor));
    }
    QImage img = reader.read();
    if (img.isNull()) return std::nullopt;
    if (square) {
        const int m = std::min(img.width(), img.height());
        img = img.copy((img.width() - m) / 2, (img.height() - m) / 2, m, m);
    }
    const double ratio = std::min(256.0 / img.width(), 256.0 / img.height());
    // Rounding can reach 0 for extreme shapes: 1000 × 1 gives lround(0.256) = 0, raised to 1 so
    // the image is not empty.
    const int w = std::max(1, static_cast<int>(std::lround(img.width() * ratio)));
    const int h = std::max(1, static_cast<int>(std::lround(img.height() * ratio)));
    img = img.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB888);
    if (img.isNull()) return std::nullopt;
    QByteArray out;
    QBuffer buffer(&out);
    if (!buffer.open(QIODevice::WriteOnly) || !img.save(&buffer, "JPG", 85)) return std::nullopt;
    return std::vector<std::uint8_t>(out.begin(), out.end());
}

}  // namespace zyv::library
