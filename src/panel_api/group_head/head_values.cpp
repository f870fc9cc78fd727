/*
 * Turns head rows and album rows into nested QVariant maps for QML, and paints thumbnails. The
 * value builders keep no state: album_row_value nests the map made by head_row_value, whose texts
 * are cut into runs by runs_of. ThumbView's setters store a value, emit changed and ask repaint_
 * for a paint. paint() then fills two caches in order, the scaled picture and its grey copy,
 * before it clips and draws. A new picture or a new size in device pixels drops the caches, while
 * radius, corners and grey leave them alone.
 */
#include "panel_api/group_head/head_values.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>

namespace zyv::panel_api {

namespace {

const char* kind_name(HeadItem::Kind kind) {
    switch (kind) {
        case HeadItem::Kind::Text: return "text";
        case HeadItem::Kind::Spacer: return "spacer";
        case HeadItem::Kind::Divider: return "divider";
        case HeadItem::Kind::Art: return "art";
    }
    return "text";
}

// The view is a slice of a longer text with no zero at its end, so its length goes along.
QVariantMap run(std::string_view text, bool hit) {
    return {{"text", QString::fromUtf8(text.data(), qsizetype(text.size()))}, {"hit", hit}};
}

/// The text cut at its highlights; ranges out of order, overlapping or past
/// the end are clamped rather than trusted.
QVariantList runs_of(const std::string& text, std::vector<Highlight> highlights) {
    // Sorted by start, one pass with `at` as the lower bound is enough. The list came by value, so
    // the caller's order stays.
    std::sort(highlights.begin(), highlights.end(),
              [](const Highlight& a, const Highlight& b) { return a.start < b.start; });
    QVariantList out;
    std::size_t at = 0;
    for (const auto& h : highlights) {
        // "abcdef" with 1-3 and 2-5: the first gives "a" plain and "bc" hit, the second is cut to
        // 3-5 and gives "de" hit, and "f" follows plain. `at` never passes the text's size, which
        // keeps the bounds of both clamps in order.
        const std::size_t start = std::clamp(h.start, at, text.size());
        const std::size_t end = std::clamp(h.end, start, text.size());
        if (start == end) continue;
        if (start > at) out.push_back(run(std::string_view(text).substr(at, start - at), false));
        out.push_back(run(std::string_view(text).substr(start, end - start), true));
        at = end;
    }
    // An empty text still gives one empty run, so the list has at least one entry.
    if (at < text.size() || out.isEmpty())
        out.push_back(run(std::string_view(text).substr(at), false));
    return out;
}

/// The box with the chosen corners rounded (bits as ThumbView::corners).
QPainterPath rounded_corners(const QRectF& box, qreal radius, int corners) {
    QPainterPath path;
    if ((corners & 15) == 15) {
        path.addRoundedRect(box, radius, radius);
        return path;
    }
    // Half the shorter side is the limit, so neighbouring arcs can't overlap: a 40 by 20 box with
    // radius 15 gets 10.
    const qreal r = std::min({radius, box.width() / 2, box.height() / 2});
    const qreal d = 2 * r;
    const qreal l = box.left(), t = box.top(), rt = box.right(), b = box.bottom();
    auto round = [&](int bit) { return (corners & bit) != 0 && r > 0; };
    // The outline runs clockwise from the top edge. Qt counts arc angles counter-clockwise from
    // three o'clock, hence the sweeps of -90. A rounded top left corner starts the path at l + r,
    // which is where its arc, drawn last, ends.
    path.moveTo(round(1) ? l + r : l, t);
    if (round(2)) {
        path.lineTo(rt - r, t);
        path.arcTo(rt - d, t, d, d, 90, -90);
    } else {
        path.lineTo(rt, t);
    }
    if (round(4)) {
        path.lineTo(rt, b - r);
        path.arcTo(rt - d, b - d, d, d, 0, -90);
    } else {
        path.lineTo(rt, b);
    }
    if (round(8)) {
        path.lineTo(l + r, b);
        path.arcTo(l, b - d, d, d, 270, -90);
    } else {
        path.lineTo(l, b);
    }
    if (round(1)) {
        path.lineTo(l, t + r);
        path.arcTo(l, t, d, d, 180, -90);
    }
    path.closeSubpath();
    return path;
}

}  // namespace

QVariantMap head_row_value(const HeadRow& row) {
    QVariantList items;
    // Each item carries the full set of keys whatever its kind, so a spacer has runs and an art
    // size too.
    for (const auto& item : row.items)
        items.push_back(QVariantMap{{"kind", kind_name(item.kind)},
                                    {"color", QString::fromStdString(item.color)},
                                    {"size", item.size},
                                    {"grows", item.grows},
                                    {"shrinks", item.shrinks},
                                    {"elide", item.elide},
                                    {"minWidthZero", item.min_width_zero},
                                    {"artSize", item.art_size},
                                    {"artRadius", item.art_radius},
                                    {"runs", runs_of(item.text, item.highlights)}});
    return {
        {"paddingLeft", row.padding_left}, {"paddingRight", row.padding_right}, {"items", items}};
}

QVariantMap album_row_value(const AlbumRowLayout& row) {
    // Stays an invalid QVariant for a row without art. Art whose picture is absent still gets its
    // map, with a null QImage that ThumbView treats as empty.
    QVariant art;
    if (row.art)
        art = QVariantMap{{"right", row.art->right},
                          {"offset", row.art->offset},
                          {"size", row.art->size},
                          {"squareTop", row.art->square_top},
                          {"rounding", row.art->rounding},
                          {"image", row.art->image ? row.art->image->image : QImage()}};
    return {{"id", QString::fromStdString(row.id)},
            {"height", row.height},
            {"bandTop", row.band_top},
            {"bandHeight", row.band_height},
            {"bandBackground", row.band_background},
            {"content", head_row_value(row.content)},
            {"art", art}};
}

ThumbView::ThumbView(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void ThumbView::set_image(const QImage& image) {
    if (image == image_) return;
    image_ = image;
    // scale_to compares only sizes, so without this a new picture shown at the same size would
    // keep the old pixels.
    scaled_ = QImage();
    grey_image_ = QImage();
    Q_EMIT changed();
    repaint_.request(*this);
}

void ThumbView::set_image_value(const QVariant& image) {
    // The type must be QImage exactly; nothing is converted, so a QPixmap also counts as no
    // picture.
    set_image(image.metaType() == QMetaType::fromType<QImage>() ? image.value<QImage>() : QImage());
}

void ThumbView::set_corners(int corners) {
    if (corners == corners_) return;
    corners_ = corners;
    Q_EMIT changed();
    repaint_.request(*this);
}

void ThumbView::set_radius(qreal radius) {
    if (radius == radius_) return;
    radius_ = radius;
    Q_EMIT changed();
    repaint_.request(*this);
}

// Switching back and forth is cheap: the grey copy stays until the scaled picture it came from is
// replaced.
void ThumbView::set_grey(bool on) {
    if (on == grey_) return;
    grey_ = on;
    Q_EMIT changed();
    repaint_.request(*this);
}

void ThumbView::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickPaintedItem::itemChange(change, value);
    repaint_.item_changed(*this, change);
}

void ThumbView::scale_to(QSize size) {
    if (!scaled_.isNull() && scaled_.size() == size) return;
    grey_image_ = QImage();
    // Cover: the image's middle part of the box's shape, scaled once per
    // picture and size. Painting it scaled would go through the raster
    // engine's transformed blend, which splits a tile's lines over worker
    // threads and waits for them: slow wherever the cores are busy.
    const QSizeF source = image_.size();
    // The larger ratio fills the box both ways and the overhang is cut evenly. A 400 by 200
    // picture in a 100 by 100 box: the ratios are 0.25 and 0.5, so the part is 200 by 200, taken
    // from x = 100.
    const qreal scale = std::max(size.width() / source.width(), size.height() / source.height());
    const QSizeF part(size.width() / scale, size.height() / scale);
    const QRect from(qRound((source.width() - part.width()) / 2),
                     qRound((source.height() - part.height()) / 2),
                     std::max(1, qRound(part.width())), std::max(1, qRound(part.height())));
    // Scaling 32-bit pixels is far quicker than the decoder's 24-bit ones;
    // an opaque picture takes the quick conversion to RGB32 (converting in
    // place, or to premultiplied pixels, takes a slow one).
    const QImage crop = image_.copy(from.intersected(image_.rect()));
    // The crop already has the box's shape but for rounding, so the aspect ratio can be ignored.
    // The result is then exactly `size`, which the early return above relies on.
    scaled_ = crop.convertToFormat(crop.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                          : QImage::Format_RGB32)
                  .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void ThumbView::paint(QPainter* painter) {
    // A null picture has zero width and height, which scale_to divides by.
    if (image_.isNull() || width() <= 0 || height() <= 0) return;
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    // Rounded up so the picture reaches the item's far edges: a width of 50 at ratio 1.25 is 62.5,
    // drawn from 63 pixels.
    scale_to(QSize(std::max(1, qCeil(width() * dpr)), std::max(1, qCeil(height() * dpr))));
    if (grey_ && grey_image_.isNull()) {
        // Luma of each pixel (premultiplied, so it stays within its alpha).
        grey_image_ = scaled_.copy();
        for (int y = 0; y < grey_image_.height(); ++y) {
            // Reading the line as QRgb needs 32 bits a pixel, which both formats chosen in
            // scale_to have.
            auto* line = reinterpret_cast<QRgb*>(grey_image_.scanLine(y));
            for (int x = 0; x < grey_image_.width(); ++x) {
                const int l = qGray(line[x]);
                line[x] = qRgba(l, l, l, qAlpha(line[x]));
            }
        }
    }
    QImage picture = grey_ ? grey_image_ : scaled_;
    // With the ratio set, one picture pixel lands on one device pixel and no scaling happens while
    // drawing. It is set on a local QImage, so the cached ones keep their own.
    picture.setDevicePixelRatio(dpr);
    if (radius_ > 0 && (corners_ & 15) != 0) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setClipPath(rounded_corners(QRectF(0, 0, width(), height()), radius_, corners_));
    }
    painter->drawImage(QPointF(0, 0), picture);
}

}  // namespace zyv::panel_api
