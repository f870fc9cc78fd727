#pragma once
// The medium drop shadow of dialog frames and popovers, drawn once per
// corner radius into a small picture that a BorderImage stretches around
// the box (Qt Quick has no shadow effect of its own here). The picture is
// "image://zyv-shadow/<radius>": a box of side 2 radius + 4 at
// kShadowMargin from every edge, under two black shadows at alpha 0.1:
// offset (0, 4), blur 6, spread -1, and offset (0, 2), blur 4, spread -2.

#include <QImage>
#include <QQuickImageProvider>

namespace zyv::panel_kit {

inline constexpr const char* kShadowProviderId = "zyv-shadow";
/// Room around the box for the blur and the offsets, px.
inline constexpr int kShadowMargin = 12;

/// The shadow picture for boxes of corner `radius`.
QImage render_box_shadow(int radius);

class ShadowImageProvider final : public QQuickImageProvider {
public:
    ShadowImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override;
};

}  // namespace zyv::panel_kit
