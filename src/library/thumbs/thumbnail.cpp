#include "library/thumbs/thumbnail.h"

#include <QBuffer>
#include <QImage>

#include <algorithm>
#include <cmath>

#include "base/hash.h"

namespace zyv::library {

std::uint64_t thumb_image_key(std::span<const std::uint8_t> art, bool square) {
    std::uint64_t h = base::fnv1a64(
        std::string_view(reinterpret_cast<const char*>(art.data()), art.size()));
    if (h == 0) h = 1;
    if (square) {
        h ^= 0x5351554152450000ULL;
        if (h == 0) h = 1;
    }
    return h;
}

std::optional<std::vector<std::uint8_t>> make_thumbnail(std::span<const std::uint8_t> art, bool square) {
    if (art.empty() || art.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;
    QImage img;
    if (!img.loadFromData(art.data(), static_cast<int>(art.size())) || img.isNull()) return std::nullopt;
    if (square) {
        const int m = std::min(img.width(), img.height());
        img = img.copy((img.width() - m) / 2, (img.height() - m) / 2, m, m);
    }
    const double ratio = std::min(256.0 / img.width(), 256.0 / img.height());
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
