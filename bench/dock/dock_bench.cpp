// Restoring and laying out 60 panels at 1920 x 1080 (a split layout of 48
// and a tiles layout of 12), against reading the same records from their
// text; and one step of a seam drag (a resize and a layout pass), against
// the 16 ms of a frame.
#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench_layouts.h"
#include "dock/layout/dock_layout.h"
#include "dock/tree/dock_area.h"
#include "dock/tree/dock_dump.h"
#include "dock/tree/stack_panel.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 41;
constexpr zyv::dock::Rect kScreen{0, 0, 1920, 1080};

double median(std::vector<double> times) {
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

template <class F>
double time_ms(F&& f) {
    const auto t0 = Clock::now();
    f();
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zyv;
    QCoreApplication app(argc, argv);
    bench::register_rect_kind();
    const auto panels = bench::sixty_panels();
    const std::string& split_text = panels.first;
    const std::string& tiles_text = panels.second;

    std::vector<double> restore_ms, read_ms;
    std::size_t groups = 0;
    for (int i = 0; i < kRuns; ++i) {
        std::shared_ptr<dock::DockArea> split_area, tiles_area;
        restore_ms.push_back(time_ms([&] {
            split_area = dock::DockArea::create("zyv", 1);
            tiles_area = dock::DockArea::create("zyv", 1);
            if (!dock::restore_dock_center(*split_area, split_text) ||
                !dock::restore_dock_center(*tiles_area, tiles_text))
                std::abort();
            QCoreApplication::processEvents();
            groups = dock::layout_dock(*split_area, kScreen).groups.size() +
                     dock::layout_dock(*tiles_area, kScreen).groups.size();
        }));
        read_ms.push_back(time_ms([&] {
            if (!dock::read_dock_dump(split_text) || !dock::read_dock_dump(tiles_text))
                std::abort();
        }));
    }

    // A seam of the outer split dragged back and forth, one step per frame.
    auto area = dock::DockArea::create("zyv", 1);
    if (!dock::restore_dock_center(*area, split_text)) return 1;
    QCoreApplication::processEvents();
    dock::layout_dock(*area, kScreen);
    auto root = area->center().as_split()->view;
    auto& state = root->state();
    std::vector<double> step_ms;
    for (int i = 0; i < 240; ++i) {
        const float wanted = 300.0f + static_cast<float>(i % 120) * 4.0f;
        step_ms.push_back(time_ms([&] {
            state.resize_panel(0, wanted);
            dock::layout_dock(*area, kScreen);
        }));
    }

    const double restore = median(restore_ms), read = median(read_ms), step = median(step_ms);
    std::printf("dock/restore-layout-60: %.3f ms ratio %.2f vs dock-state-read\n", restore,
                restore / read);
    std::printf("dock/seam-drag-step: %.4f ms ratio %.4f vs frame-16ms\n", step, step / 16.0);
    std::fprintf(stderr, "reading the records: %.3f ms; %zu groups laid out\n", read, groups);
    return 0;
}
