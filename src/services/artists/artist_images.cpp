/*
 * Loads a cached image file for display without decoding it for the caller, and pairs it with a
 * tiny blurred PNG. load_artist_image reads the bytes, takes format and size through QImageReader,
 * then reuses the companion file or has make_soft_image build one. make_soft_image decodes,
 * shrinks or enlarges, blurs in two passes and encodes again. The bytes end up in shared constant
 * buffers, so copies of the result are cheap.
 */
#include "services/artists/artist_images.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cmath>

#include "services/artists/artist_files.h"

namespace zyv::services::artists {
namespace {

// A companion already on disk is reused as it is, so a new side or sigma reaches only those made
// afterwards.
constexpr int kSoftSide = 32;
constexpr double kSoftSigma = 1.5;

// The QByteArray borrows the vector's memory, so the vector must outlive it and stay unchanged
// meanwhile.
QByteArray view_of(const std::vector<std::uint8_t>& bytes) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                   qsizetype(bytes.size()));
}

// One separable pass of a Gaussian over premultiplied pixels, edges clamped.
QImage blur_pass(const QImage& in, const std::vector<double>& kernel, bool horizontal) {
    QImage out(in.size(), in.format());
    const int radius = int(kernel.size() / 2);
    const int w = in.width(), h = in.height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            double sum[4] = {0, 0, 0, 0};
            for (int k = -radius; k <= radius; ++k) {
                // Past the border the edge pixel repeats: at x = 0 the offsets -5 to 0 all read
                // column 0, so edges do not darken.
                const int sx = horizontal ? std::clamp(x + k, 0, w - 1) : x;
                const int sy = horizontal ? y : std::clamp(y + k, 0, h - 1);
                const QRgb p = reinterpret_cast<const QRgb*>(in.constScanLine(sy))[sx];
                const double weight = kernel[std::size_t(k + radius)];
                sum[0] += weight * qRed(p);
                sum[1] += weight * qGreen(p);
                sum[2] += weight * qBlue(p);
                sum[3] += weight * qAlpha(p);
            }
            // Colour and alpha get the same weights and rounding, so no colour channel rises above
            // its alpha and the pixel stays validly premultiplied.
            auto channel = [](double v) { return int(std::clamp(std::lround(v), 0L, 255L)); };
            reinterpret_cast<QRgb*>(out.scanLine(y))[x] =
                qRgba(channel(sum[0]), channel(sum[1]), channel(sum[2]), channel(sum[3]));
        }
    }
    return out;
}

QImage gaussian_blur(const QImage& image, double sigma) {
    // Three sigmas hold nearly all of the bell curve: sigma 1.5 gives ceil(4.5) = 5, so 11
    // weights. Two passes then take 22 samples per pixel where a square kernel would take 121.
    const int radius = int(std::ceil(3 * sigma));
    std::vector<double> kernel(std::size_t(2 * radius + 1));
    double total = 0;
    for (int k = -radius; k <= radius; ++k) {
        kernel[std::size_t(k + radius)] = std::exp(-(k * k) / (2 * sigma * sigma));
        total += kernel[std::size_t(k + radius)];
    }
    // Weights that sum to 1 keep the overall brightness, although the curve is cut off at the
    // radius.
    for (auto& v : kernel) v /= total;
    const QImage premultiplied = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return blur_pass(blur_pass(premultiplied, kernel, true), kernel, false);
}

ImageFormat format_of(const QByteArray& name) {
    if (name == "png") return ImageFormat::Png;
    if (name == "gif") return ImageFormat::Gif;
    if (name == "webp") return ImageFormat::WebP;
    return ImageFormat::Jpeg;  // JPEG, and anything not recognised
}

EncodedImage encoded(std::vector<std::uint8_t> bytes, ImageFormat format) {
    return EncodedImage{std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes)),
                        format};
}

}  // namespace

std::optional<std::vector<std::uint8_t>> make_soft_image(const std::vector<std::uint8_t>& bytes) {
    QImage image;
    if (!image.loadFromData(view_of(bytes)) || image.isNull()) return std::nullopt;
    // Full colour before shrinking: a palette image scaled in its own format
    // comes out in grey.
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The smaller ratio makes the longer side 32: 640 × 360 gives 0.05 and so 32 × 18. For 2000 ×
    // 10 the height would round to 0, which the lower bound of 1 prevents.
    const double ratio =
        std::min(double(kSoftSide) / image.width(), double(kSoftSide) / image.height());
    const int w = std::max(1, int(std::lround(image.width() * ratio)));
    const int h = std::max(1, int(std::lround(image.height() * ratio)));
    image = gaussian_blur(image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                          kSoftSigma);
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return std::nullopt;
    return std::vector<std::uint8_t>(png.begin(), png.end());
}

ArtistImage load_artist_image(const std::filesystem::path& path) {
    ArtistImage out;
    auto text = read_cache_file(path);
    // A missing and an empty file look the same to the caller: no image, no companion, aspect 1.
    if (!text || text->empty()) return out;
    std::vector<std::uint8_t> bytes(text->begin(), text->end());

    QByteArray data = view_of(bytes);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    const QSize size = reader.size();
    // QSize counts a zero side as valid, hence the extra checks on width and height. 1920 × 1080
    // gives about 1.78; an unrecognised header leaves 1.
    if (!format.isEmpty() && size.isValid() && size.width() > 0)
        out.aspect = float(size.width()) / float(std::max(1, size.height()));

    std::filesystem::path soft_path = path;
    soft_path += ".soft";
    // When the bytes do not decode, nothing is written and `soft` stays none, but the image bytes
    // are still handed on.
    if (auto soft = read_cache_file(soft_path); soft && !soft->empty()) {
        out.soft = encoded(std::vector<std::uint8_t>(soft->begin(), soft->end()), ImageFormat::Png);
    } else if (auto made = make_soft_image(bytes)) {
        write_cache_file(
            soft_path, std::string_view(reinterpret_cast<const char*>(made->data()), made->size()));
        out.soft = encoded(std::move(*made), ImageFormat::Png);
    }
    // This comes last because it moves `bytes` away, which the reader and make_soft_image work on
    // above.
    out.image = encoded(std::move(bytes), format_of(format));
    return out;
}

}  // namespace zyv::services::artists
