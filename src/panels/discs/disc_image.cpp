#include "panels/discs/disc_image.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>

#include "design/assets/assets.h"

namespace zyv::panels::discs {

namespace {

constexpr int kMaxSide = 512;

/// The look's overlay picture, decoded once for the process.
const std::optional<QImage>& overlay_asset(DiscStyle style) {
    auto load = [](const char* path) -> std::optional<QImage> {
        const auto* asset = design::embedded_asset(path);
        if (!asset) return std::nullopt;
        const auto bytes = asset->bytes;
        QImage image;
        if (!image.loadFromData(bytes.data(), int(bytes.size()), "PNG") || image.isNull())
            return std::nullopt;
        return image;
    };
    static const std::optional<QImage> cd = load("disc/cd.png");
    static const std::optional<QImage> vinyl = load("disc/vinyl.png");
    static const std::optional<QImage> none;
    return style == DiscStyle::cd ? cd : style == DiscStyle::vinyl ? vinyl : none;
}

/// Area-averaged scaling (every output pixel the mean of what it covers),
/// which Qt's smooth scaling is for reductions; straight-alpha ARGB32, the
/// result's own format, so no pass converts the whole disc afterwards.
QImage scaled_argb(const QImage& image, int side) {
    // Scale first: converting the large picture would cost more than scaling.
    if (image.width() == side && image.height() == side)
        return image.convertToFormat(QImage::Format_ARGB32);
    return image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

/// One pixel of the picture `d` under the overlay pixel `s`, then the mask
/// `k`; bytes in the same order in both (colour, colour, colour, alpha).
inline void compose(unsigned char* d, const unsigned char* s, unsigned char k) {
    if (s) {
        if (s[3] == 0) {
            // Clear overlay pixels, most of a record, need no blend.
            if (d[3] == 0) d[0] = d[1] = d[2] = 0;
        } else if (s[3] == 255) {
            std::copy_n(s, 4, d);
        } else {
            const float as = s[3] / 255.0f, ad = d[3] / 255.0f;
            const float ab = (1.0f - as) * ad, sum = as + ab;
            const float inv = 1.0f / sum;
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<unsigned char>(
                    std::min(255.0f, (d[c] * ab + s[c] * as) * inv + 0.5f));
            d[3] = static_cast<unsigned char>(std::min(255.0f, sum * 255.0f + 0.5f));
        }
    }
    if (k != 255) d[3] = static_cast<unsigned char>(unsigned(d[3]) * k / 255u);
}

DiscShape build_shape(DiscStyle style, int side) {
    DiscShape s;
    s.mask = disc_mask(style, side);
    if (style != DiscStyle::off)
        if (const auto& asset = overlay_asset(style)) s.overlay = scaled_argb(*asset, side);
    if (style == DiscStyle::vinyl && s.overlay) {
        // Outside the label the record is the overlay over nothing, masked:
        // the same for every cover, so it is made once here.
        QImage base(side, side, QImage::Format_ARGB32);
        base.fill(Qt::transparent);
        for (int y = 0; y < side; ++y) {
            unsigned char* d = base.scanLine(y);
            const unsigned char* o = s.overlay->constScanLine(y);
            const unsigned char* k = s.mask.data() + std::size_t(y) * std::size_t(side);
            for (int x = 0; x < side; ++x) compose(d + 4 * x, o + 4 * x, k[x]);
        }
        s.record = std::move(base);
    }
    return s;
}

unsigned char to_byte(double v) {
    return static_cast<unsigned char>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

std::vector<unsigned char> disc_mask(DiscStyle style, int side) {
    std::vector<unsigned char> mask(std::size_t(side) * std::size_t(side));
    const double c = (side - 1) / 2.0;
    const double hole = style == DiscStyle::cd      ? c * 0.132
                        : style == DiscStyle::vinyl ? c * 0.024
                                                    : 0.0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double d = std::hypot(x - c, y - c);
            double cover = std::clamp((c - d) / 1.5, 0.0, 1.0);
            if (style != DiscStyle::off) cover *= std::clamp((d - hole) / 1.5, 0.0, 1.0);
            mask[std::size_t(y) * std::size_t(side) + std::size_t(x)] = to_byte(cover * 255.0);
        }
    return mask;
}

struct DiscShapeCache::Entry {
    DiscStyle style;
    int side;
    std::shared_ptr<const DiscShape> shape;
};

std::shared_ptr<const DiscShape> DiscShapeCache::get(DiscStyle style, int side) {
    {
        std::lock_guard lock(mutex_);
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if ((*it)->style == style && (*it)->side == side) {
                auto entry = *it;
                entries_.erase(it);
                entries_.push_back(entry);
                return entry->shape;
            }
    }
    auto built = std::make_shared<const DiscShape>(build_shape(style, side));
    std::lock_guard lock(mutex_);
    // Another job may have built the same shape meanwhile: the first one stays.
    for (const auto& e : entries_)
        if (e->style == style && e->side == side) return e->shape;
    entries_.push_back(std::make_shared<Entry>(Entry{style, side, built}));
    while (entries_.size() > capacity_) entries_.erase(entries_.begin());
    return built;
}

std::size_t DiscShapeCache::size() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

DiscShapeCache& DiscShapeCache::shared() {
    static DiscShapeCache cache;
    return cache;
}

std::optional<QImage> build_disc_image(const QImage& picture, DiscStyle style) {
    const int m = std::min(picture.width(), picture.height());
    if (picture.isNull() || m <= 0) return std::nullopt;
    const int n = std::min(m, kMaxSide);
    const QImage square =
        picture.width() == picture.height()
            ? picture
            : picture.copy((picture.width() - m) / 2, (picture.height() - m) / 2, m, m);
    const auto shape = DiscShapeCache::shared().get(style, n);

    if (style == DiscStyle::vinyl && shape->record) {
        // The record made once per size, then only the label's square under
        // its window.
        QImage out = shape->record->copy();
        const int label = std::max(int(std::floor(0.33 * n)), 1);
        const QImage l = scaled_argb(square, label);
        const int o = (n - label) / 2;
        for (int y = 0; y < label; ++y) {
            unsigned char* d = out.scanLine(o + y) + 4 * o;
            const unsigned char* src = l.constScanLine(y);
            const unsigned char* ov = shape->overlay->constScanLine(o + y) + 4 * o;
            const unsigned char* k =
                shape->mask.data() + std::size_t(o + y) * std::size_t(n) + std::size_t(o);
            for (int x = 0; x < label; ++x) {
                std::copy_n(src + 4 * x, 4, d + 4 * x);
                compose(d + 4 * x, ov + 4 * x, k[x]);
            }
        }
        return out;
    }
    QImage out = scaled_argb(square, n);
    for (int y = 0; y < n; ++y) {
        unsigned char* d = out.scanLine(y);
        const unsigned char* ov = shape->overlay ? shape->overlay->constScanLine(y) : nullptr;
        const unsigned char* k = shape->mask.data() + std::size_t(y) * std::size_t(n);
        for (int x = 0; x < n; ++x) compose(d + 4 * x, ov ? ov + 4 * x : nullptr, k[x]);
    }
    return out;
}

}  // namespace zyv::panels::discs
