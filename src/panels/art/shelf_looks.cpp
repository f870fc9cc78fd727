/*
 * Derives pictures from a cover or disc and builds the cache keys they go by. make_look greys
 * first and mirrors second, working on copies so the source stays as it was, and ends in
 * premultiplied pixels ready for compositing.
 */
#include "panels/art/shelf_looks.h"

#include <algorithm>
#include <cmath>

namespace zyv::panels::art {

// The separator keeps kind and base apart, so two different pairs cannot run together into one key
// while kinds hold no such character.
std::string look_key(const std::string& kind, const std::string& base) {
    return std::string(kLookPrefix) + kind + "\x1f" + base;
}

QImage greyed(const QImage& from) {
    // Fixes the layout at 32 bits a pixel for the QRgb cast, with colours not yet multiplied by
    // alpha.
    QImage out = from.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int g = qGray(line[x]);
            line[x] = qRgba(g, g, g, qAlpha(line[x]));
        }
    }
    return out;
}

namespace {

// Mirrored and cut to the part that shows, its alpha falling from the edge
// at the cover to nothing at 1 / 3.125 of the cover's length.
QImage mirrored(const QImage& from, const std::string& side) {
    // The middle square is kept and only ever shrunk: 600 x 400 is cut to 400 from x = 100, then
    // scaled to 256.
    const int s = std::min(from.width(), from.height());
    QImage square = from.copy((from.width() - s) / 2, (from.height() - s) / 2, s, s);
    const int n = std::min(s, kReflectionSide);
    if (n != s) square = square.scaled(n, n, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const bool below = side == "mirror-below";
    QImage flipped = square.mirrored(!below, below).convertToFormat(QImage::Format_ARGB32);
    const int reach = std::max(1, int(std::ceil(n * kReflectionReach)));
    // The strip must start at the edge touching the cover: row 0 below, the last columns on the
    // left, the first on the right. For n = 256 it is 82 pixels deep.
    QImage cut = below                   ? flipped.copy(0, 0, n, reach)
                 : side == "mirror-left" ? flipped.copy(n - reach, 0, reach, n)
                                         : flipped.copy(0, 0, reach, n);
    for (int y = 0; y < cut.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(cut.scanLine(y));
        for (int x = 0; x < cut.width(); ++x) {
            // Distance from the cover's edge, as a share of the whole length.
            const int d = below ? y : side == "mirror-left" ? reach - 1 - x : x;
            const float t = (float(d) + 0.5f) / float(n);
            // 1 / 3.125 equals kReflectionReach, so the two must change together. The clamp
            // catches a rounded-up reach: n = 10 gives 4 rows, and the last, at t = 0.35, would
            // fall below zero.
            const float a = std::clamp(1.0f - 3.125f * t, 0.0f, 1.0f);
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]),
                            int(std::lround(float(qAlpha(line[x])) * a)));
        }
    }
    return cut.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

std::optional<QImage> make_look(const std::string& kind, const QImage& from) {
    if (from.isNull()) return std::nullopt;
    std::string rest = kind;
    QImage image = from;
    if (rest.rfind("grey", 0) == 0) {
        image = greyed(image);
        // Plain "grey" leaves nothing, which the next line takes as no mirroring.
        rest = rest.size() > 5 ? rest.substr(5) : std::string();  // "grey+…"
    }
    if (rest.empty()) return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (rest == "mirror-below" || rest == "mirror-left" || rest == "mirror-right")
        return mirrored(image, rest);
    return std::nullopt;
}

std::string blank_disc_key(core::DiscStyle style) {
    // The literal is split because "b" is a hex digit and would be read as part of the escape.
    return std::string(
               "\x1f"
               "blank-") +
           std::to_string(int(style));
}

QImage blank_cover() {
    QImage image(256, 256, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until filled.
    image.fill(QColor(96, 96, 104));
    return image;
}

}  // namespace zyv::panels::art
