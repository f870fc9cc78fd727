#pragma once
// Icons drawn in one colour: "image://zyv-icon/<rrggbb>/<asset path>" renders
// the SVG at the requested size and paints it in that colour. The asset is
// looked up in the compiled table first, then among the kit's own.

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QImage>
#include <QObject>
#include <QQuickImageProvider>
#include <QString>

namespace zyv::panel_kit {

inline constexpr const char* kIconProviderId = "zyv-icon";

/// The icon at `path` drawn at `size` in `color`; a null image when the
/// asset is missing or is not a picture. PNG assets keep their own colours.
QImage render_icon(const QString& path, const QColor& color, QSize size);

/// The image URL of an icon in a colour (alpha is the drawing item's opacity).
QString icon_url(const QString& path, const QColor& color);

class TintedIconProvider final : public QQuickImageProvider {
public:
    TintedIconProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override;
};

/// `Icons.url(path, color)` in QML.
class Icons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE QString url(const QString& path, const QColor& color) const {
        return icon_url(path, color);
    }
};

}  // namespace zyv::panel_kit
