// The album shelf gliding over 2,000 albums of a synthetic library: one
// frame is the panel's layout step (motion, lights, hits, the scene) and
// the software painting of a 1280 x 400 shelf with perspective, reflections
// and shadows, against the same covers painted flat into their boxes.
#include <stdlib.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "core/store/settings_store.h"
#include "dock/kinds/panel_kinds.h"
#include "panel_kit/gestures/clock.h"
#include "panels/art/art_panel.h"
#include "panels/art/shelf_paint.h"
#include "projection/synthetic_library.h"
#include "services/catalogue/library.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace zyv;

namespace {

[[noreturn]] void fail(const char* what, const std::string& why) {
    std::fprintf(stderr, "art shelf bench: %s: %s\n", what, why.c_str());
    std::exit(1);
}

bool pump_until(const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto until = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > until) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(200);
    }
    return true;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Sixteen striped covers, 256 px, handed out by path.
std::vector<QImage> make_covers() {
    std::vector<QImage> out;
    for (int k = 0; k < 16; ++k) {
        QImage img(256, 256, QImage::Format_RGB32);
        QPainter p(&img);
        for (int i = 0; i < 8; ++i)
            p.fillRect(i * 32, 0, 32, 256, QColor::fromHsv((k * 23 + i * 40) % 360, 180, 210));
        out.push_back(img);
    }
    return out;
}

void paint_flat(QPainter& p, const panels::art::ShelfScene& scene) {
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const panels::art::SceneCover& c : scene.covers) {
        QPolygonF quad;
        for (const auto& q : c.quad) quad << QPointF(q.x, q.y);
        if (!c.image.isNull()) p.drawImage(quad.boundingRect(), c.image, c.source);
    }
}

}  // namespace

int main(int argc, char** argv) {
    char home[] = "/tmp/zyv-bench-shelf-XXXXXX";
    if (!mkdtemp(home)) fail("temp", "mkdtemp");
    const fs::path dir = home;
    setenv("HOME", home, 1);
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    core::update_settings([](core::Settings& s) {
        s.library_roots.clear();
        s.watch_library = false;
    });
    const fs::path data = dir / "library";
    fs::create_directories(data);
    if (auto r = bench::write_synthetic_library(data / "library.db", 22200); !r)
        fail("library", r.error().message);
    services::Library catalogue(services::CatalogueSetup{data});
    if (!pump_until([&] { return catalogue.idle() && catalogue.projection(); },
                    std::chrono::minutes(5)))
        fail("load", "the projection did not load");

    const auto covers = make_covers();
    panel_api::PanelContext context;
    context.library = &catalogue;
    panels::art::ArtDeps deps;
    deps.cover = [&covers](const std::string& path) {
        return covers[std::hash<std::string>()(path) % covers.size()];
    };
    panels::art::ArtConfig config;
    config.shadow = true;  // perspective and reflections are on by default
    panels::art::ArtPanel panel(*dock::find_panel_kind("art view"), context, config, deps);
    if (panel.album_count() < 2000)
        fail("library", fmt::format("only {} albums", panel.album_count()));
    panel.shelf_laid_out(1280, 400, QPointF(0, 0));

    QImage target(1280, 400, QImage::Format_ARGB32_Premultiplied);
    const panels::art::ShelfColors colors;
    const auto draw = [&](bool flat) {
        target.fill(colors.background);
        QPainter p(&target);
        if (flat)
            paint_flat(p, panel.scene());
        else
            panels::art::paint_shelf_scene(p, panel.scene(), colors, QImage());
    };
    // Let the looks of the first stretch be made, as a shelf at rest has them.
    for (int i = 0;
         i < 400 && (i < 5 || panel.scene().reflections.size() < panel.scene().covers.size());
         ++i) {
        panel.frame();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(500);
    }

    // A glide across 40 albums, one frame per 16 ms of its easing; looks
    // for albums entering the window are made meanwhile, as in the panel.
    std::vector<double> shelf, flat;
    for (int round = 0; round < 3; ++round) {
        panel.centre_album(round % 2 ? 0 : 40);
        for (int f = 0; f < 120 && (panel.animating() || f == 0); ++f) {
            const auto t0 = Clock::now();
            panel.frame();
            draw(false);
            shelf.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            const auto t1 = Clock::now();
            draw(true);
            flat.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t1).count());
            QCoreApplication::processEvents();
            QThread::usleep(16000);
        }
    }
    const double ms = median(shelf), base = median(flat);
    std::printf("art_panels/shelf-glide-frame: %.2f ms ratio %.2f vs flat-covers\n", ms, ms / base);
    // Only the folder made above, under its own prefix.
    std::error_code ec;
    if (dir.string().starts_with("/tmp/zyv-bench-shelf-")) fs::remove_all(dir, ec);
    return 0;
}
