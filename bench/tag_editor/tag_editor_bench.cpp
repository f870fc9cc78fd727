// The tag editor: a save of 200 files (FLAC, MP3 and M4A) through its four
// workers against four threads looping the verified writer over the same
// files, and one scroll frame of its table over 10,000 files drawn
// offscreen at 1400x680.
//
// ZYV_BENCH_DIR holds the generated files (default: the system temporary folder).

#include <stdlib.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "app/tags/editor/save_pool.h"
#include "app/tags/editor/tag_editor_controller.h"
#include "i18n/locales.h"
#include "library/tag_writer/write_tags_atomic.h"
#include "panel_kit/kit.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace zyv;
using namespace zyv::tags::editor;

namespace {

// Being noreturn, it lets callers go on after a failed check without an else branch, as with the
// null window and table below.
[[noreturn]] void fail(const char* what, const std::string& why) {
    std::fprintf(stderr, "tag_editor bench: %s: %s\n", what, why.c_str());
    std::exit(1);
}

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Takes a copy, so sorting leaves the caller's rounds in order; the worst ratio below pairs them
// by index. For an even count it returns the upper of the two middle values, the fourth smallest
// of six. The input must not be empty.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Keeps the event loop turning for the whole span, even when the queue is empty, so that work
// posted later in the span still runs.
void pump_for(std::chrono::milliseconds span) {
    const auto until = Clock::now() + span;
    while (Clock::now() < until) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
}

// Quotes each argument so the shell passes it on unchanged. Any status but 0, as when ffmpeg is
// not installed, ends the bench with the command line as the reason.
void run(const std::vector<std::string>& args) {
    std::string line;
    for (const auto& a : args) line += "'" + a + "' ";
    if (std::system(line.c_str()) != 0) fail("fixture", line);
}

// Searches the visual tree depth first and returns the first match, or null. It follows childItems
// because an item's visual parent need not be its QObject parent, so findChild could miss items
// that are on screen.
QQuickItem* find(QQuickItem* root, const QString& name) {
    if (root->objectName() == name) return root;
    for (auto* child : root->childItems())
        if (auto* f = find(child, name)) return f;
    return nullptr;
}

library::TagEdit album(const std::string& value) {
    return {{library::TagFieldKind::Album, {}, {}}, value};
}

}  // namespace

int main(int argc, char** argv) {
    const char* base = std::getenv("ZYV_BENCH_DIR");
    const fs::path dir = fs::path(base && *base ? base : fs::temp_directory_path().string()) /
                         ("zyv-bench-tag-editor-" + std::to_string(::getpid()));
    fs::create_directories(dir / "music");
    // The environment is set before the application object exists: Qt picks its platform plugin
    // while constructing it, and code that looks up the home or XDG folders then lands in the
    // bench folder, not in the user's own.
    setenv("HOME", dir.c_str(), 1);
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Has to come before the first QQuickWindow is made. The software renderer lets the frames be
    // drawn without a GPU.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    i18n::select_locale(std::string("en-CA"));

    // 200 files: three encoded seeds copied.
    std::vector<fs::path> paths;
    const char* exts[] = {"flac", "mp3", "m4a"};
    for (const char* ext : exts)
        run({"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
             "sine=frequency=440:duration=20:sample_rate=44100", "-metadata", "album=Seed",
             (dir / (std::string("seed.") + ext)).string()});
    // The formats alternate: song0 is FLAC, song1 MP3, song2 M4A, which gives 67, 67 and 66 files.
    // Copying seeds means only three encodes.
    for (int i = 0; i < 200; ++i) {
        const fs::path p = dir / "music" / ("song" + std::to_string(i) + "." + exts[i % 3]);
        fs::copy_file(dir / (std::string("seed.") + exts[i % 3]), p);
        paths.push_back(p);
    }

    // The save, both sides on four threads, each run writing a new album.
    {
        std::vector<double> editor, loop;
        // An even number of rounds, so each side goes first three times.
        for (int round = 0; round < 6; ++round) {
            std::vector<FileEntry> files;
            std::vector<FileLoad> loads;
            for (const auto& p : paths) {
                files.push_back({p.filename().string(), p, 0});
                // Read again each round, as the round before has changed the tags on disk. Neither
                // side's time includes this.
                loads.push_back(read_file_tags(p));
            }
            TagEditor e(std::move(files), std::nullopt);
            e.apply_loaded_tags(loads);
            if (!e.loaded()) fail("load", e.status().value_or("not loaded"));
            e.toggle_table_view();
            // The round number makes the text differ from what the files hold, so there is a
            // change to save in all 200; by_editor ends the run when it does not get one job per
            // file.
            e.set_form_text(6, "Editor " + std::to_string(round));
            auto by_editor = [&] {
                // Collecting the edits counts as part of the save. The clock stops before the
                // outcome is checked.
                const auto t0 = Clock::now();
                auto collected = e.collect_tag_edits();
                if (!collected || collected->jobs.size() != paths.size())
                    fail("collect", "no jobs");
                const SaveOutcome out = run_save_jobs(collected->jobs);
                editor.push_back(seconds_since(t0));
                if (out.failed != 0) fail("save", out.first_error ? out.first_error->text() : "");
            };

            const library::TagEdit edit = album("Loop " + std::to_string(round));
            // Hands out the files: each worker takes the next index, so no file is written twice
            // and a worker that gets quick files takes more of them. A worker stops at the first
            // index past the end.
            std::atomic<std::size_t> next = 0;
            std::atomic<bool> failed = false;
            auto by_loop = [&] {
                const auto t0 = Clock::now();
                {
                    // The inner scope is what ends the work: the jthread destructors join the
                    // workers, so the time below is taken after the last write.
                    std::vector<std::jthread> pool;
                    for (int w = 0; w < 4; ++w)
                        pool.emplace_back([&] {
                            for (std::size_t i; (i = next++) < paths.size();)
                                if (!library::write_tags_atomic(paths[i], {&edit, 1}))
                                    failed = true;
                        });
                }
                loop.push_back(seconds_since(t0));
            };
            // Both sides rewrite the same files, so neither always works on
            // the files the other has just written: they take turns first.
            if (round % 2 == 0) {
                by_editor();
                by_loop();
            } else {
                by_loop();
                by_editor();
            }
            if (failed) fail("loop", "a write failed");
        }
        const double s = median(editor), ref = median(loop);
        const double slowest = *std::max_element(editor.begin(), editor.end());
        // Both lists get one entry per round, whichever side goes first, so the same index is the
        // same round. The ratio printed first is between the two medians, which may be of
        // different rounds.
        double worst_ratio = 0;
        for (std::size_t i = 0; i < editor.size(); ++i)
            worst_ratio = std::max(worst_ratio, editor[i] / loop[i]);
        fmt::print(
            "tag_editor/save-200: {:.2f} s ratio {:.2f} vs write-tags-atomic-loop (slowest round "
            "{:.2f} s, ratio {:.2f})\n",
            s, s / ref, slowest, worst_ratio);
    }

    // Scroll frames of the table over 10,000 files.
    {
        // These paths need not exist: the tags are made up here and handed to the controller as if
        // they had been read.
        std::vector<FileEntry> files;
        std::vector<FileLoad> loads;
        for (int i = 0; i < 10000; ++i) {
            files.push_back({"Song " + std::to_string(i),
                             "/music/Band/Album/" + std::to_string(i) + ".flac", 0});
            FileLoad l;
            l.fields = {{{library::TagFieldKind::Title, {}, {}}, "Song " + std::to_string(i)},
                        {{library::TagFieldKind::Artist, {}, {}}, "Band " + std::to_string(i % 97)},
                        {{library::TagFieldKind::Album, {}, {}}, "Album " + std::to_string(i % 13)},
                        {{library::TagFieldKind::TrackNo, {}, {}}, std::to_string(i % 20 + 1)}};
            loads.push_back(std::move(l));
        }
        auto* controller = new TagEditorController(std::move(files), nullptr);
        controller->apply_loaded(loads);
        QQmlEngine engine;
        panel_kit::install_kit(engine);
        QQmlComponent component(&engine);
        // The window passes `editor` on to the view. It is set as an initial property, so it is in
        // place before the view's bindings are first evaluated.
        component.setData(
            "import QtQuick\nimport QtQuick.Window\nimport Zyv.Kit\n"
            "import \"qrc:/qt/qml/Zyv/App/qml\"\n"
            "Window { id: win; width: 1400; height: 680; property var editor\n"
            "TagEditorView { editor: win.editor } }",
            QUrl("qrc:/zyv-bench/TagEditor.qml"));
        std::unique_ptr<QObject> root(component.createWithInitialProperties(
            {{"editor", QVariant::fromValue(static_cast<QObject*>(controller))}}));
        // Null when the QML did not compile or its root is not a window; the component's error
        // string then tells why.
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        if (!window) fail("window", component.errorString().toStdString());
        window->show();
        pump_for(std::chrono::milliseconds(500));
        (void)window->grabWindow();
        QQuickItem* table = find(window->contentItem(), "tag-table");
        if (!table) fail("table", "not found");
        // Without this check an empty table would scroll very fast and pass for a good result.
        if (table->property("rows").toInt() != 10000) fail("table", "rows missing");
        // Jumps 104,000 pixels down, away from the top. The grab that follows is not timed, so the
        // cost of filling the view at the new place stays out of the first measured frame.
        table->setProperty("contentY", 26.0 * 4000);
        (void)window->grabWindow();
        std::vector<double> t;
        for (int k = 0; k < 120; ++k) {
            const auto t0 = Clock::now();
            // Each step moves the content, so no frame can repeat the one before: 120 steps of
            // 37.5 go from 104,000 to 108,500. grabWindow draws the frame and returns its image
            // before the clock is read, so the time includes making that image.
            table->setProperty("contentY", table->property("contentY").toReal() + 37.5);
            (void)window->grabWindow();
            t.push_back(seconds_since(t0) * 1000.0);
        }
        const double ms = median(t);
        // The reference is a fixed 16 ms per frame, not a second run: a median of 8 ms prints a
        // ratio of 0.50.
        fmt::print("tag_editor/table-scroll-10k: {:.1f} ms ratio {:.2f} vs target-16\n", ms,
                   ms / 16.0);
        // The window goes first because its bindings still refer to the controller, which is
        // deleted by hand after it.
        root.reset();
        delete controller;
    }

    std::error_code ec;
    // The test of the name keeps remove_all to a folder with the bench's own prefix, should the
    // way `dir` is built change. With the error code, a failed removal does not throw and the
    // bench still ends with 0.
    if (dir.filename().string().starts_with("zyv-bench-tag-editor-")) fs::remove_all(dir, ec);
    return 0;
}
