#pragma once
// The tray's picture: the built-in 2048 x 2048 logo reduced once per process
// to at most 64 x 64 by plain block averages.

#include <QImage>

#include <cstdint>
#include <vector>

namespace zyv::integrations::tray {

struct TrayPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // 4 bytes a pixel, rows top to bottom
    std::vector<std::uint8_t> argb;  // the same pixels as A, R, G, B
};

/// The largest size keeping the aspect ratio within `box` x `box` (at least
/// 1 each way); every target pixel is the mean of the source block mapping
/// onto it, with no colour management.
TrayPicture reduce_picture(const QImage& image, int box = 64);

/// The built-in picture reduced; decoded on first use by whichever thread
/// asks first. A build without it cannot run: that stops the program.
const TrayPicture& tray_picture();

}  // namespace zyv::integrations::tray
