// A 1920 x 1080 window on the software renderer holding a lyrics panel (300
// synced lines with word times, built word by word, falloff from the active
// line) beside a cover panel spinning a vinyl record, while playback moves
// through the lines: one frame is both panels' step and the window's render.
// Also reports how many items the window holds before and after the frames
// (a frame makes none).
#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dock/kinds/panel_kinds.h"
#include "library/lyrics/lrc.h"
#include "panels/cover/cover_panel.h"
#include "panels/lyrics/lyrics_panel.h"
#include "panels/panels.h"

using Clock = std::chrono::steady_clock;
using namespace zyv;

namespace {

// Counts the item itself and everything below it in the visual tree, so a leaf gives 1.
int count_items(QQuickItem* item) {
    int n = 1;
    for (QQuickItem* child : item->childItems()) n += count_items(child);
    return n;
}

// Line i starts at 3i seconds and its four words follow 0.6 s apart. For i = 25 that is
// [01:15.00]<01:15.00>Words <01:15.60>of <01:16.20>line <01:16.80>25. The last line starts at 897
// s.
std::string synced_sheet() {
    std::string lrc;
    for (int i = 0; i < 300; ++i) {
        const double t = i * 3.0;
        // A line takes about 70 characters, well within the buffer.
        char line[160];
        std::snprintf(line, sizeof line,
                      "[%02d:%05.2f]<%02d:%05.2f>Words <%02d:%05.2f>of <%02d:%05.2f>line "
                      "<%02d:%05.2f>%d\n",
                      int(t) / 60, std::fmod(t, 60), int(t) / 60, std::fmod(t, 60),
                      int(t + 0.6) / 60, std::fmod(t + 0.6, 60), int(t + 1.2) / 60,
                      std::fmod(t + 1.2, 60), int(t + 1.8) / 60, std::fmod(t + 1.8, 60), i);
        lrc += line;
    }
    return lrc;
}

// Ten stripes 60 px wide, 36 degrees of hue apart, encoded in memory so that the cover panel's
// loader starts from PNG bytes rather than a ready image.
std::vector<std::uint8_t> cover_png() {
    QImage img(600, 600, QImage::Format_RGB32);
    QPainter p(&img);
    for (int i = 0; i < 10; ++i) p.fillRect(i * 60, 0, 60, 600, QColor::fromHsv(i * 36, 190, 220));
    // The painter has to let go of the image before it is encoded.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

}  // namespace

int main(int argc, char** argv) {
    // Read when the application object is constructed, so it must be set before that. The graphics
    // API likewise has to be chosen before the first window exists.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);

    // The panels read both values through callbacks that capture them by reference, so time moves
    // only when the loops below advance it and does not depend on the machine's speed. They are
    // declared before the panels and so outlive them.
    double clock = 10, position = 0;
    // Work the panels hand to run waits here until settle runs it on this thread. No worker
    // threads are used for it, which keeps the order of jobs fixed.
    std::deque<std::function<void()>> jobs;
    const auto run = [&jobs](std::function<void()> job) { jobs.push_back(std::move(job)); };
    const std::string sheet = synced_sheet();
    const std::string path = "/m/a.flac";
    // Each panel gets a copy of this callback, but both copies refer to the same position, so the
    // lyrics and the record follow one playback.
    const auto now_playing = [&]() -> std::optional<services::NowPlaying> {
        services::NowPlaying n;
        n.item = {path, "local", 0};
        n.position = position;
        return n;
    };

    panels::lyrics::LyricsDeps ld;
    ld.run = run;
    ld.now = [&] { return clock; };
    // Answers every key with the same sheet, parsed afresh on each call.
    ld.load = [&](const library::LyricsKey&) {
        panels::lyrics::LoadedLyrics out;
        library::SavedLyrics s;
        s.raw = sheet;
        s.parsed = library::parse_lyrics(sheet);
        out.lyrics = s;
        return out;
    };
    ld.is_marked = [](const library::LyricsKey&) { return false; };
    ld.lrclib_enabled = [] { return false; };
    // Builds a request for any track, identified by its file path. Returning an empty optional
    // here would mean no request at all.
    ld.target = [](const library::TrackLocation& at, const std::optional<services::LiveTitle>&) {
        services::LyricsRequest r;
        r.identity = {library::LyricsKeyKind::File, at.path};
        r.facts = {"Ann", "Song", "", 900};
        return std::optional<services::LyricsRequest>(r);
    };
    ld.now_playing = now_playing;
    ld.is_playing = [] { return true; };
    // Seeking does nothing: the loops alone move the position.
    ld.seek = [](double) {};
    panels::lyrics::LyricsConfig lc;
    lc.word_by_word = true;
    lc.word_style = core::WordStyle::build;
    lc.fade_lines = true;
    lc.dim = 0.35f;
    auto lyrics = std::make_shared<panels::lyrics::LyricsPanel>(
        *dock::find_panel_kind("lyrics"), panel_api::PanelContext{}, lc, std::move(ld));

    const auto png = cover_png();
    panels::cover::CoverDeps cd;
    cd.run = run;
    cd.now = [&] { return clock; };
    // Runs the real image loading on the PNG bytes, including the disc look if one is asked for.
    // The bytes are captured by reference and must live as long as the panel.
    cd.load = [&png](const std::string&, bool, library::CoverKind,
                     std::optional<core::DiscStyle> disc) {
        return panels::cover::load_cover_image(png, "image/png", disc);
    };
    cd.now_playing = now_playing;
    cd.is_playing = [] { return true; };
    panels::cover::CoverConfig cc;
    cc.spin = true;
    cc.disc_style = core::DiscStyle::vinyl;
    auto cover = std::make_shared<panels::cover::CoverArtPanel>(
        *dock::find_panel_kind("cover art"), panel_api::PanelContext{}, cc, std::move(cd));

    QQmlEngine engine;
    // Comes before the component is created, since its loaders open the panels' QML files.
    panels::install_panels(engine);
    QQmlComponent component(&engine);
    // The panes are 1280 and 640 wide and together fill the 1920. Each loader calls setSource with
    // the panel as an initial property, so the panel's QML has it from creation instead of
    // starting with none.
    component.setData(R"(
        import QtQuick
        Window {
            id: win
            width: 1920; height: 1080
            property var lyricsPanel
            property var coverPanel
            Row {
                anchors.fill: parent
                Loader {
                    width: 1280; height: parent.height
                    Component.onCompleted: setSource("qrc:/qt/qml/Zyv/Panels/qml/LyricsPanel.qml",
                                                     {panel: win.lyricsPanel})
                }
                Loader {
                    width: 640; height: parent.height
                    Component.onCompleted: setSource(
                        "qrc:/qt/qml/Zyv/Panels/qml/CoverArtPanel.qml", {panel: win.coverPanel})
                }
            }
        })",
                      QUrl("qrc:/zyv-bench/LyricsCover.qml"));
    // The QML side gets raw pointers while the shared pointers above go on owning the panels. As
    // root is declared later it is destroyed first, so the window never outlives what it shows.
    std::unique_ptr<QObject> root(component.createWithInitialProperties(
        {{"lyricsPanel", QVariant::fromValue(static_cast<QObject*>(lyrics.get()))},
         {"coverPanel", QVariant::fromValue(static_cast<QObject*>(cover.get()))}}));
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    // Null both when creation failed and when the root object is not a window.
    if (!window) {
        std::fprintf(stderr, "lyrics cover bench: %s\n", component.errorString().toUtf8().data());
        return 1;
    }
    window->show();
    // A job may queue another job, which the inner loop picks up, and an event may queue more,
    // which the next round picks up. Six rounds bound the wait, so a panel that keeps asking for
    // work cannot hang the run.
    const auto settle = [&] {
        for (int i = 0; i < 6; ++i) {
            while (!jobs.empty()) {
                // Moved out and popped before the call, so the queue no longer holds the job while
                // it runs and may add to it.
                auto job = std::move(jobs.front());
                jobs.pop_front();
                job();
            }
            QCoreApplication::processEvents();
        }
    };
    settle();
    cover->render();
    settle();
    // Into the sheet, then frames at 60 a second over 30 s of playback.
    position = 300;
    for (int i = 0; i < 120; ++i) {
        clock += 1.0 / 60;
        position += 1.0 / 60;
        lyrics->frame();
        cover->frame();
        QCoreApplication::processEvents();
    }
    const QImage first = window->grabWindow();
    // Stops the run if either panel has nothing to show, as an empty window would give a
    // flattering time.
    if (lyrics->face() != "synced" || !cover->current_disc()) {
        std::fprintf(stderr, "lyrics cover bench: the sheet (%s) or the record did not show\n",
                     lyrics->face().toUtf8().data());
        return 1;
    }
    if (const char* shot = std::getenv("ZYV_BENCH_SHOT")) first.save(QString::fromUtf8(shot));
    // Taken after the warm-up, so items made while the panels first appeared do not count as
    // growth.
    const int items_before = count_items(window->contentItem());
    std::vector<double> ms;
    // 1800 steps of 1/60 s move playback from 302 s to 332 s, so ten line changes, at 303 s to 330
    // s, fall within the run.
    for (int i = 0; i < 1800; ++i) {
        clock += 1.0 / 60;
        position += 1.0 / 60;
        const auto t0 = Clock::now();
        lyrics->frame();
        cover->frame();
        QCoreApplication::processEvents();
        // Only these steps are recorded, which gives 300 samples. Each holds one step of both
        // panels, the event handling and one full render; the five steps between are left out
        // rather than averaged in.
        if (i % 6 == 0) {
            // A rendered frame every sixth step keeps the run short.
            (void)window->grabWindow();
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
    }
    const int items_after = count_items(window->contentItem());
    std::sort(ms.begin(), ms.end());
    // With 300 samples this is index 150, the upper of the two middle values.
    const double median = ms[ms.size() / 2];
    // The ratio is against a fixed 16 ms frame, not a second measurement: a median of 8 ms prints
    // 0.50, and anything above 1 misses the frame.
    std::printf("art_panels/lyrics-cover-frame: %.2f ms ratio %.2f vs target-16 (items %d -> %d)\n",
                median, median / 16.0, items_before, items_after);
    return 0;
}
