/*
 * Draws icon assets in a chosen colour and serves them to QML as images. icon_url packs colour and
 * path into a URL, requestImage takes them apart again, and render_icon loads the asset and paints
 * it. A failure at any stage ends in a null image.
 */
#include "panel_kit/icons/icon_provider.h"

#include <QPainter>
#include <QSvgRenderer>

#include "base/log.h"
#include "panel_kit/icons/kit_assets.h"

namespace zyv::panel_kit {
namespace {

constexpr int kDefaultSide = 24;

}  // namespace

QImage render_icon(const QString& path, const QColor& color, QSize size) {
    const std::string key = path.toStdString();
    auto loaded = load_asset(key);
    // Two outcomes count as missing: an error, and a success that holds no asset, which is logged
    // as an empty path.
    if (!loaded || !*loaded) {
        base::log_warn("zyv_panel_kit", "icon {} is not available: {}", key,
                       loaded ? std::string("empty path") : loaded.error().message);
        return {};
    }
    const auto bytes = (*loaded)->bytes();
    const QByteArray data(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    // A size with either side at zero is replaced as a whole: 48 x 0 becomes 24 x 24.
    if (!size.isValid() || size.isEmpty()) size = QSize(kDefaultSide, kDefaultSide);
    // The ending alone decides, in lower case. Other assets are decoded as bitmaps and scaled
    // within the size with their proportions kept, so one side may come out shorter; their colours
    // are not touched.
    if (!path.endsWith(QLatin1String(".svg"))) {
        QImage image = QImage::fromData(data);
        return image.isNull() ? image
                              : image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QSvgRenderer renderer(data);
    if (!renderer.isValid()) return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and the tint below relies on the alpha of each one.
    image.fill(Qt::transparent);
    {
        // Painted through a view of the same pixels: an image keeps the paint
        // engine of its first painter, with its buffers, as long as it lives,
        // and the kept icon needs only its pixels.
        QImage canvas(image.bits(), image.width(), image.height(), image.bytesPerLine(),
                      image.format());
        // The inner scope ends the painter, then the canvas, before the pixels they share are
        // returned.
        QPainter painter(&canvas);
        renderer.render(&painter);
        // Keep the drawing's coverage, take the colour.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        // SourceIn multiplies the fill by the alpha already drawn, so an edge pixel of half
        // coverage stays half transparent in the new colour. The colour is rebuilt without its
        // alpha, leaving opacity to the item that shows the icon.
        painter.fillRect(canvas.rect(), QColor(color.red(), color.green(), color.blue()));
    }
    return image;
}

QString icon_url(const QString& path, const QColor& color) {
    // The leading # is cut off because it would start a fragment in a URL. Passing all three
    // values to one `arg` call keeps a percent sign in the path from being taken for a
    // placeholder.
    return QStringLiteral("image://%1/%2/%3")
        .arg(QLatin1String(kIconProviderId), color.name(QColor::HexRgb).mid(1), path);
}

TintedIconProvider::TintedIconProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage TintedIconProvider::requestImage(const QString& id, QSize* size, const QSize& requested) {
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    // The first slash must follow exactly six characters, as in "ff8800/a/b.svg"; later slashes
    // belong to the path. Another length or non-hex digits give an invalid colour, and nothing is
    // drawn.
    const QColor color = slash == 6 ? QColor(QLatin1Char('#') + id.left(6)) : QColor();
    QImage image;
    if (color.isValid()) image = render_icon(id.mid(slash + 1), color, requested);
    // Reports the size actually produced, which can differ from the one requested.
    if (size) *size = image.size();
    return image;
}

}  // namespace zyv::panel_kit
