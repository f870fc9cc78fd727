// The disc look of a 1200 px cover, built as the cover panel builds it off
// the UI thread, against the plain area-averaged scaling of the same cover
// to 512 px: the cut, the overlay and the mask on top of that scaling.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "panels/discs/disc_image.h"

namespace {

using Clock = std::chrono::steady_clock;

double median_ms(const std::function<void()>& run) {
    std::vector<double> ms;
    for (int round = 0; round < 15; ++round) {
        const auto t0 = Clock::now();
        run();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QImage cover(1200, 1200, QImage::Format_RGB32);
    QPainter paint(&cover);
    for (int i = 0; i < 12; ++i)
        paint.fillRect(i * 100, 0, 100, 1200, QColor::fromHsv(i * 30, 200, 220));
    paint.end();
    // The shapes are built once per look and size; warm them as a panel would.
    (void)zyv::panels::discs::build_disc_image(cover, zyv::core::DiscStyle::vinyl);
    std::size_t sink = 0;
    const double disc = median_ms([&] {
        auto d = zyv::panels::discs::build_disc_image(cover, zyv::core::DiscStyle::vinyl);
        sink += d ? std::size_t(d->width()) : 0;
    });
    const double scale = median_ms([&] {
        const QImage s = cover.scaled(512, 512, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        sink += std::size_t(s.width());
    });
    std::printf("art_panels/disc-512: %.2f ms ratio %.2f vs qimage-scale\n", disc, disc / scale);
    return sink == 0 ? 1 : 0;
}
