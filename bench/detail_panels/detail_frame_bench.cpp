// A 1920 x 1080 window on the software renderer holding a biography panel in
// the middle of a header cross-fade beside a metadata table of every field,
// both following the selected track of a small synthetic library: one frame
// is the window's events and its render, measured while the fade runs
// (a new step starts whenever one ends). Then idle player notifications:
// they must make neither panel draw again.
#include <stdlib.h>

#include <QBuffer>
#include <QColor>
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
#include <string>
#include <vector>

#include "core/store/settings_store.h"
#include "dock/kinds/panel_kinds.h"
#include "panels/biography/biography_panel.h"
#include "panels/metadata/field_catalog.h"
#include "panels/metadata/metadata_panel.h"
#include "panels/panels.h"
#include "projection/synthetic_library.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"
#include "services/selection/selection.h"

using Clock = std::chrono::steady_clock;
using namespace zyv;

namespace {

// Ends the process with 1, which keeps a broken setup apart from the 2 that main returns when idle
// notifications cause drawing.
[[noreturn]] void fail(const char* what, const std::string& why) {
    std::fprintf(stderr, "detail_panels frame: %s failed: %s\n", what, why.c_str());
    std::exit(1);
}

// Runs the event loop between checks, since the catalogue and the panels need this thread to
// handle events before the condition can come true. The short sleep keeps the wait from spinning.
bool wait_until(const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto until = Clock::now() + limit;
    while (!done() && Clock::now() < until) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return done();
}

// Builds a flat picture and encodes it as PNG, so the panel receives encoded bytes rather than a
// ready image. The 1280 x 720 size matches the 16:9 aspect set below; change them together.
services::artists::ArtistImage picture(QColor colour) {
    QImage image(1280, 720, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    // The buffer writes straight into png, which therefore holds the whole file once save returns.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    services::artists::ArtistImage out;
    out.image = services::artists::EncodedImage{
        std::make_shared<const std::vector<std::uint8_t>>(png.begin(), png.end()),
        services::artists::ImageFormat::Png};
    out.aspect = 16.0f / 9.0f;
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    // Must be a writable array: mkdtemp replaces the X's in place.
    char home[] = "/tmp/zyv-bench-detail-frame-XXXXXX";
    if (!mkdtemp(home)) fail("temp", "mkdtemp");
    const std::filesystem::path dir = home;
    // These come before the application and the settings call, so later lookups of the home and
    // XDG folders stay inside the temporary one.
    setenv("HOME", home, 1);
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Has to run before the first QQuickWindow is created, or the choice has no effect.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    int rc = 0;
    {
        QGuiApplication app(argc, argv);
        // With no roots and no watching, the tracks come from the synthetic database alone.
        core::update_settings([](core::Settings& s) {
            s.library_roots.clear();
            s.watch_library = false;
        });
        const auto data = dir / "library";
        std::filesystem::create_directories(data);
        if (auto r = bench::write_synthetic_library(data / "library.db", 2000); !r)
            fail("library", r.error().message);
        services::Library catalogue(services::CatalogueSetup{data});
        if (!wait_until([&] { return catalogue.idle() && catalogue.projection(); },
                        std::chrono::seconds(120)))
            fail("load", "the projection did not load");
        services::PlayerEnv env;
        env.library_db = data / "library.db";
        services::Player player(std::move(env));
        services::Selection selection;
        // The context holds plain pointers, so the catalogue, player and selection are declared
        // before the panels and outlive them.
        panel_api::PanelContext context;
        context.library = &catalogue;
        context.player = &player;
        context.selection = &selection;

        // Every field, none hidden, as a table.
        auto mc = panels::metadata::metadata_config_default();
        mc.source = panels::metadata::MetadataSource::selected;
        mc.display = panels::metadata::MetadataDisplay::table;
        mc.hide_empty = false;
        mc.cover = false;
        // Cleared first so that the list holds each catalogue key once, in catalogue order,
        // without the default choice in front.
        mc.shown.clear();
        for (const auto& f : panels::metadata::metadata_field_catalog())
            mc.shown.emplace_back(f.key);
        panels::metadata::MetadataDeps md;
        // Runs the job on the spot, so the facts are computed on this thread and no worker adds
        // noise to the frame times.
        md.run = [](std::function<void()> job) { job(); };
        // The lookups return fixed values whatever track is asked for, so no request leaves the
        // machine and the table has the same content in every run.
        md.track_stats = [](const std::string&, const std::string&, const std::string&,
                            const std::string&, std::string*) {
            services::artists::TrackStats s;
            s.listeners = 120000;
            s.playcount = 900000;
            s.tags = {"city pop", "j-pop", "funk"};
            return std::optional<services::artists::TrackStats>(s);
        };
        md.release_facts = [](const std::string&, const std::string&, const std::string&,
                              std::optional<double>, std::string*) {
            services::artists::ReleaseFacts r;
            r.label = "Moon";
            r.country = "JP";
            r.release_date = "1984-04-25";
            return std::optional<services::artists::ReleaseFacts>(r);
        };
        md.file_facts = [](const std::string&, library::TrackId, bool) {
            panels::metadata::FileFacts f;
            // 31457280 bytes is 30 MiB.
            f.size = 31457280;
            return f;
        };
        auto metadata = std::make_shared<panels::metadata::MetadataPanel>(
            *dock::find_panel_kind("metadata"), context, mc, std::move(md));

        panels::biography::BiographyConfig bc;
        bc.source = panels::biography::TrackSource::selected;
        // Rotation offers every picture; the bench steps them itself, long
        // before the minute a picture stays.
        bc.cycle = true;
        bc.cycle_secs = 60;
        panels::biography::BiographyDeps bd;
        // Inline here too: the biography's fetch has finished by the time run returns.
        bd.run = [](std::function<void()> job) { job(); };
        // A fade needs at least two pictures; three clearly different colours give stepHeader a
        // cycle to walk. The fetch below holds this vector by reference, and being declared before
        // the panel it outlives it.
        const std::vector<services::artists::ArtistImage> fanarts = {
            picture(QColor(200, 60, 60)), picture(QColor(60, 60, 200)),
            picture(QColor(60, 160, 90))};
        bd.fetch = [&fanarts](const std::string& name, bool)
            -> base::Result<std::optional<services::artists::ArtistBiography>> {
            services::artists::ArtistBiography b;
            b.info.name = name;
            b.info.url = "https://www.last.fm/music/x";
            std::string text;
            // Forty sentences of 40 characters make 1,600 characters, enough to wrap over many
            // lines in a pane 960 wide.
            for (int i = 0; i < 40; ++i) text += "A sentence of the biography that wraps. ";
            b.info.bio = text;
            b.info.listeners = 123456;
            b.info.playcount = 2500000;
            b.info.tags = {"j-pop", "city pop", "funk", "soul"};
            b.info.similar = {"Mariya", "Tatsuro", "Anri", "Junko"};
            b.info.top_tracks = std::vector<services::artists::TopTrack>{
                {"One", 900, 1, ""}, {"Two", 800, 1, ""}, {"Three", 700, 1, ""}};
            b.profile.country = "jp";
            b.profile.formed = 1978;
            b.backgrounds = fanarts;
            return b;
        };
        auto biography = std::make_shared<panels::biography::BiographyPanel>(
            *dock::find_panel_kind("biography"), context, bc, std::move(bd));

        // Declared after both panels, so the engine and the views it built are destroyed while the
        // panels still exist.
        QQmlEngine engine;
        panels::install_panels(engine);
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            Window {
                width: 1920; height: 1080
                property var bioPanel
                property var metaPanel
                Row {
                    anchors.fill: parent
                    Loader {
                        width: 960; height: parent.height
                        Component.onCompleted: setSource("qrc:/qt/qml/Zyv/Panels/qml/BiographyPanel.qml",
                                                         {panel: bioPanel})
                    }
                    Loader {
                        width: 960; height: parent.height
                        Component.onCompleted: setSource("qrc:/qt/qml/Zyv/Panels/qml/MetadataPanel.qml",
                                                         {panel: metaPanel})
                    }
                }
            }
        )",
                          QUrl("qrc:/zyv-bench/DetailFrame.qml"));
        // The two panels are passed as initial properties so that they are already set when each
        // Loader's onCompleted hands them to its view. The pointers are borrowed; the shared_ptrs
        // above keep ownership.
        std::unique_ptr<QObject> root(component.createWithInitialProperties(
            {{"bioPanel", QVariant::fromValue<QObject*>(biography.get())},
             {"metaPanel", QVariant::fromValue<QObject*>(metadata.get())}}));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        // Also covers a component that failed to build: root is then null, the cast gives null,
        // and the component's own errors are printed.
        if (!window) fail("window", component.errorString().toStdString());
        window->show();

        // Both panels follow the selection, so this one call gives the biography and the table
        // their track.
        selection.selection_set({1}, 1);
        if (!wait_until(
                [&] {
                    // Two headers are the least that allow a cross-fade, so the timing does not
                    // start before both pictures are there.
                    return biography->face() == "sheet" && biography->header_count() >= 2 &&
                           metadata->face() == "track";
                },
                std::chrono::seconds(30)))
            fail("sheet", "the biography (" + biography->face().toStdString() + ", " +
                              std::to_string(biography->header_count()) +
                              " headers) or the metadata table (" +
                              metadata->face().toStdString() + ") did not show");
        (void)window->grabWindow();
        // When the variable is set, the window is saved to that path, which lets someone check
        // what is being measured. It happens before the timing starts.
        if (const char* shot = std::getenv("ZYV_BENCH_SHOT"))
            window->grabWindow().save(QString::fromUtf8(shot));

        std::vector<double> ms;
        // Stops at 300 samples or after 5,000 rounds, whichever comes first, so the loop ends even
        // if no fade ever runs.
        for (int i = 0; ms.size() < 300 && i < 5000; ++i) {
            // Another step as soon as a fade is over, so every frame fades.
            if (biography->previous_header_url().isEmpty()) biography->stepHeader(1);
            // Started after the step, so the cost of choosing the next picture is left out of the
            // frame.
            const auto t0 = Clock::now();
            QCoreApplication::processEvents();
            (void)window->grabWindow();
            const double t = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            // Checked again after the frame: if the outgoing picture is already gone, the fade
            // ended during this frame and the sample is dropped.
            if (!biography->previous_header_url().isEmpty()) ms.push_back(t);
        }
        // Also protects the median below, which would otherwise index an empty vector.
        if (ms.empty()) fail("fade", "no frame was drawn mid cross-fade");
        std::sort(ms.begin(), ms.end());
        const double median = ms[ms.size() / 2];

        // Idle notifications: the snapshot is unchanged, so nothing is drawn.
        int drawn = 0;
        // Connected only now, so the draws made during the fade are not counted.
        QObject::connect(biography.get(), &panels::biography::BiographyPanel::drawn,
                         [&drawn] { ++drawn; });
        QObject::connect(metadata.get(), &panels::metadata::MetadataPanel::drawn,
                         [&drawn] { ++drawn; });
        // The signals are emitted back to back without running the event loop, so the count covers
        // what the panels draw directly in response.
        for (int i = 0; i < 1000; ++i) Q_EMIT player.changed();
        std::printf(
            "detail_panels/frame: %.2f ms ratio %.3f vs target-16 (%zu frames mid fade, %zu "
            "table rows, idle notifications drew %d times)\n",
            median, median / 16.0, ms.size(), metadata->rows().size(), drawn);
        // Any draw at all fails the run, while the frame time is only reported.
        if (drawn != 0) rc = 2;
    }
    // Everything that used the folder was destroyed with the block above. The prefix check keeps
    // the recursive delete to this run's own folder.
    std::error_code ec;
    if (dir.filename().string().starts_with("zyv-bench-detail-frame-"))
        std::filesystem::remove_all(dir, ec);
    return rc;
}
