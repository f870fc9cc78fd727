/*
 * Paints an item into an image at device resolution, uploads it as a texture and puts that on an
 * image node, reused from the last call where there is one. Whenever nothing can be shown, the old
 * node is deleted and null returned, so the caller must not keep using the pointer it passed in.
 */
#include "panel_kit/chrome/painted_node.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include <cmath>

namespace zyv::panel_kit {

QSGNode* painted_node(QSGNode* old, QQuickItem& item, bool opaque,
                      const std::function<void(QPainter*)>& paint) {
    auto* node = static_cast<QSGImageNode*>(old);
    QQuickWindow* win = item.window();
    const qreal dpr = win ? win->effectiveDevicePixelRatio() : 1.0;
    // Rounded up so a fractional size loses no edge pixel: 10.5 wide at ratio 1.5 is 15.75, so 16.
    const QSize px(static_cast<int>(std::ceil(item.width() * dpr)),
                   static_cast<int>(std::ceil(item.height() * dpr)));
    if (!win || px.isEmpty()) {
        delete node;
        return nullptr;
    }
    QImage image(px, QImage::Format_ARGB32_Premultiplied);
    // Set before painting, so that `paint` draws in the item's logical units.
    image.setDevicePixelRatio(dpr);
    if (!opaque) image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is read for the texture.
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        paint(&painter);
    }
    QQuickWindow::CreateTextureOptions options = QQuickWindow::TextureCanUseAtlas;
    options |= opaque ? QQuickWindow::TextureIsOpaque : QQuickWindow::TextureHasAlphaChannel;
    QSGTexture* texture = win->createTextureFromImage(image, options);
    if (!texture) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = win->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
    }
    node->setTexture(texture);  // the node drops the one before
    node->setRect(item.boundingRect());
    return node;
}

}  // namespace zyv::panel_kit
