// The tile walls on the synthetic library: the album wall flung across its
// whole length by the kit's DragFling on a hand-stepped clock, drawn
// offscreen at 1280x720 with the software renderer (208 px tiles, three
// caption lines, a cover per album from thumbs.db), against a GridView of as
// many plain tiles with the same texts flung the same way; and the album and
// genre tile builds for a search at a million tracks against the library
// table's view rows.
//
// The program's own start-up tuning of malloc is made first, so the builds
// allocate as they do in the window.
//
// ZYV_BENCH_TRACKS overrides the wall's track count (220,000, about 20,000
// albums), ZYV_BENCH_BUILD_TRACKS the builds' (1,000,000); ZYV_BENCH_DIR the
// folder that caches the generated databases.

#include <stdlib.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

#include <fmt/format.h>

#include "app/startup/allocator.h"
#include "core/store/settings_store.h"
#include "dock/kinds/panel_kinds.h"
#include "library/projection/view_rows.h"
#include "library/thumbs/thumb_store.h"
#include "panel_kit/gestures/clock.h"
#include "panel_kit/gestures/drag_fling.h"
#include "panels/grid/album/grid_panel.h"
#include "panels/grid/tiles.h"
#include "panels/panels.h"
#include "projection/synthetic_library.h"
#include "services/catalogue/library.h"
#include "services/thumbs/thumbs.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace zyv;

namespace {

[[noreturn]] void fail(const char* what, const std::string& why) {
    std::fprintf(stderr, "grid bench: %s: %s\n", what, why.c_str());
    std::exit(1);
}

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double mean(const std::vector<double>& v) {
    return std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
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

std::int64_t env_count(const char* name, std::int64_t fallback) {
    return std::getenv(name) ? std::atoll(std::getenv(name)) : fallback;
}

/// A catalogue over a copy of the cached synthetic library of `tracks`.
std::unique_ptr<services::Library> open_library(const fs::path& cache_dir, const fs::path& home,
                                                std::int64_t tracks) {
    const fs::path cached = cache_dir / fmt::format("zyv-bench-library-{}.db", tracks);
    if (!fs::exists(cached))
        if (auto r = bench::write_synthetic_library(cached, tracks); !r)
            fail("library", r.error().message);
    const fs::path data = home / fmt::format("library-{}", tracks);
    fs::create_directories(data);
    fs::copy_file(cached, data / "library.db", fs::copy_options::overwrite_existing);
    auto catalogue = std::make_unique<services::Library>(services::CatalogueSetup{data});
    if (!pump_until([&] { return catalogue->idle() && catalogue->projection(); },
                    std::chrono::minutes(5)))
        fail("load", "the projection did not load");
    return catalogue;
}

/// The scroll offsets of 60 Hz frames from one end of a list of `length`
/// px to the other, as a hand flicking it again and again makes them: each
/// flick is a press, three quick moves up and a release on a DragFling read
/// on a hand-stepped clock, and the next flick comes once the coasting has
/// slowed to a quarter of its speed.
std::vector<double> fling_offsets(double length) {
    panel_kit::ManualClock clock;
    panel_kit::DragFling fling(clock);
    constexpr double kFrame = 1.0 / 60.0;
    std::vector<double> out;
    double y = 0;
    while (y < length) {
        fling.drag_begin(900);
        for (int k = 1; k <= 3; ++k) {
            clock.advance_seconds(kFrame);
            y = std::min(length, y - double(fling.drag_move(900.0f - 300.0f * float(k))));
            out.push_back(y);
        }
        fling.drag_release();
        const float start = std::abs(fling.velocity());
        while (y < length && std::abs(fling.velocity()) > start / 4) {
            clock.advance_seconds(kFrame);
            const auto d = fling.gesture_fling_step(float(kFrame));
            if (!d) break;
            y = std::min(length, y - double(*d));
            out.push_back(y);
        }
    }
    return out;
}

/// Frames of a fling from one end of the list to the other: each frame
/// moves the view to its offset and is drawn; covers landing meanwhile are
/// drawn on the frame after.
std::vector<double> fling_frames(QQuickWindow* window, QQuickItem* flick) {
    const double end = flick->property("contentHeight").toDouble() - flick->height();
    std::vector<double> t;
    for (const double y : fling_offsets(end)) {
        const auto t0 = Clock::now();
        QCoreApplication::processEvents();
        flick->setProperty("contentY", y);
        (void)window->grabWindow();
        t.push_back(ms_since(t0));
    }
    return t;
}

/// A small cover, one of eight colours by `k`.
std::vector<std::uint8_t> cover_jpeg(std::size_t k) {
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(int(k % 8) * 45, 150, 210));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return {bytes.begin(), bytes.end()};
}

/// thumbs.db with a thumbnail per album stored under the path of the track
/// the wall draws the album's cover from, made once per track count in the
/// cache folder and copied into `home`.
library::ThumbStore album_thumbs(const fs::path& cache_dir, const fs::path& home,
                                 std::int64_t tracks, services::Library& catalogue,
                                 const panels::grid::GridPanel& wall) {
    const fs::path cached = cache_dir / fmt::format("zyv-bench-grid-thumbs-{}.db", tracks);
    if (!fs::exists(cached)) {
        const auto p = catalogue.projection();
        std::vector<library::TrackId> ids;
        for (const auto& tile : wall.tiles()) ids.push_back(p->ids[(*wall.rows())[tile.first]]);
        auto paths = catalogue.catalog_track_paths(ids);
        if (!paths || paths->size() != ids.size()) fail("thumbs", "the albums' paths");
        const fs::path making = cached.string() + ".part";
        fs::remove(making);
        {
            auto conn = library::open_thumbs_db(making);
            if (!conn) fail("thumbs", conn.error().message);
            std::vector<std::vector<std::uint8_t>> art;
            for (std::size_t k = 0; k < 8; ++k) art.push_back(cover_jpeg(k));
            (void)conn->exec("BEGIN");
            for (std::size_t i = 0; i < paths->size(); ++i)
                if (!library::store_keyed_thumb(*conn, art[i % 8], (*paths)[i]))
                    fail("thumbs", "a thumbnail was not stored");
            (void)conn->exec("COMMIT");
        }
        fs::rename(making, cached);
    }
    fs::copy_file(cached, home / "thumbs.db", fs::copy_options::overwrite_existing);
    auto conn = library::open_thumbs_db(home / "thumbs.db");
    if (!conn) fail("thumbs", conn.error().message);
    return std::make_shared<library::ThumbCache>(std::move(*conn));
}

QQuickItem* find_flickable(QObject* root, const char* name) {
    auto* item = root->findChild<QQuickItem*>(name);
    if (!item) fail("window", std::string("no ") + name);
    return item;
}

}  // namespace

int main(int argc, char** argv) {
    startup::tune_allocator();
    const std::int64_t wall_tracks = env_count("ZYV_BENCH_TRACKS", 220000);
    const std::int64_t build_tracks = env_count("ZYV_BENCH_BUILD_TRACKS", 1000000);
    const fs::path cache_dir = std::getenv("ZYV_BENCH_DIR") ? fs::path(std::getenv("ZYV_BENCH_DIR"))
                                                            : fs::temp_directory_path();
    char home[] = "/tmp/zyv-bench-grid-XXXXXX";
    if (!mkdtemp(home)) fail("temp", "mkdtemp");
    const fs::path dir = home;
    setenv("HOME", home, 1);
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    core::update_settings([](core::Settings& s) {
        s.library_roots.clear();
        s.watch_library = false;
    });

    {
        auto catalogue = open_library(cache_dir, dir, wall_tracks);
        panel_api::PanelContext context;
        context.library = catalogue.get();
        panels::grid::GridConfig config;
        config.tile = 208;
        config.gap = 8;
        config.labels = true;
        config.label_artist = config.label_year = true;  // with the title: three lines
        // The covers come through the thumbnail service, as in the window.
        panels::grid::GridPanel bare(*dock::find_panel_kind("album grid"), context, config);
        if (!pump_until([&] { return !bare.building(); }, std::chrono::seconds(60)))
            fail("wall", "the tiles were not built");
        services::ThumbsDeps deps;
        deps.db = album_thumbs(cache_dir, dir, wall_tracks, *catalogue, bare);
        services::Thumbs thumbs(catalogue.get(), std::move(deps));
        context.thumbs = &thumbs;
        panels::grid::GridPanel wall(*dock::find_panel_kind("album grid"), context, config);
        if (!pump_until([&] { return !wall.building(); }, std::chrono::seconds(60)))
            fail("wall", "the tiles were not built");
        const std::size_t albums = wall.tiles().size();
        QStringList names, artists;
        for (std::size_t i = 0; i < albums; ++i) {
            const QVariantMap tile = wall.wall_tile(i);
            names << tile["name"].toString();
            artists << tile["artist"].toString();
        }

        auto engine = std::make_unique<QQmlEngine>();
        panels::install_panels(*engine);
        const auto frames = [&](const QByteArray& qml, const char* list, QVariantMap props) {
            QQmlComponent component(engine.get());
            component.setData(qml, QUrl("qrc:/zyv-bench/Window.qml"));
            std::unique_ptr<QObject> root(component.createWithInitialProperties(props));
            auto* window = qobject_cast<QQuickWindow*>(root.get());
            if (!window) fail("window", component.errorString().toStdString());
            window->show();
            pump_until([] { return false; }, std::chrono::seconds(1));
            (void)window->grabWindow();
            return fling_frames(window, find_flickable(root.get(), list));
        };
        const auto walled =
            frames(R"(
            import QtQuick
            Window {
                id: win
                width: 1280; height: 720
                property var panel
                Loader {
                    anchors.fill: parent
                    Component.onCompleted: setSource("qrc:/qt/qml/Zyv/Panels/qml/TileWall.qml",
                                                     {panel: win.panel})
                }
            })",
                   "album-grid", {{"panel", QVariant::fromValue(static_cast<QObject*>(&wall))}});
        const auto plain = frames(R"(
            import QtQuick
            Window {
                width: 1280; height: 720
                property var names
                property var artists
                GridView {
                    objectName: "plain-tiles"
                    anchors.fill: parent
                    cellWidth: 1280 / 6; cellHeight: 1280 / 6 + 56
                    cacheBuffer: 0
                    model: names.length
                    delegate: Item {
                        width: GridView.view.cellWidth; height: GridView.view.cellHeight
                        Rectangle { width: parent.width - 8; height: width; color: "#556677" }
                        Column {
                            y: parent.width
                            Text { text: names[index]; elide: Text.ElideRight; width: 200 }
                            Text { text: artists[index]; elide: Text.ElideRight; width: 200 }
                            Text { text: "2001"; width: 200 }
                        }
                    }
                }
            })",
                                  "plain-tiles", {{"names", names}, {"artists", artists}});
        const double ms = mean(walled), ref = mean(plain);
        fmt::print(
            "grid/album-wall-fling: {:.1f} ms ratio {:.2f} vs plain-tiles ({} albums, {} "
            "frames; plain {:.1f} ms)\n",
            ms, ms / ref, albums, walled.size(), ref);
    }

    {
        auto catalogue = open_library(cache_dir, dir, build_tracks);
        const auto p = catalogue->projection();
        const auto order = catalogue->order();
        const std::string text = "river";
        // Each wall's own build: the rows in force, its grouping, order and
        // rail, as it runs in the background (the first also indexes the
        // catalogue's list, which the later ones share: the median leaves
        // it out).
        panels::grid::TileRequest request;
        request.projection = p;
        request.order = order;
        request.projection_generation = catalogue->generation();
        request.text = text;
        std::vector<double> album_ms, genre_ms, theirs;
        // A build takes under a millisecond: enough rounds that the median
        // is not one busy moment of a shared machine.
        for (int k = 0; k < 41; ++k) {
            auto t0 = Clock::now();
            const auto albums = panels::grid::build_album_wall(request, core::GridSort::artist);
            album_ms.push_back(ms_since(t0));
            t0 = Clock::now();
            const auto genres = panels::grid::build_genre_wall(request);
            genre_ms.push_back(ms_since(t0));
            if (albums.tiles.empty() || genres.tiles.empty()) fail("tiles", "nothing matched");
            library::ViewSpec spec;
            spec.search = text;
            t0 = Clock::now();
            const auto view = library::library_view_rows(*p, order, spec);
            theirs.push_back(ms_since(t0));
            if (!view.rows || view.rows->empty()) fail("view rows", "nothing matched");
        }
        const double ms = std::max(median(album_ms), median(genre_ms)), ref = median(theirs);
        // The slowest is the first album build's, which indexes the list.
        const double slowest = std::max(*std::max_element(album_ms.begin(), album_ms.end()),
                                        *std::max_element(genre_ms.begin(), genre_ms.end()));
        fmt::print(
            "grid/tiles-1m: {:.2f} ms ratio {:.2f} vs view-rows (albums {:.2f} ms, "
            "genres {:.2f} ms, view rows {:.2f} ms; slowest build {:.2f} ms, view rows' {:.2f} "
            "ms)\n",
            ms, ms / ref, median(album_ms), median(genre_ms), ref, slowest,
            *std::max_element(theirs.begin(), theirs.end()));
    }

    std::error_code ec;
    if (dir.string().starts_with("/tmp/zyv-bench-grid-")) fs::remove_all(dir, ec);
    return 0;
}
