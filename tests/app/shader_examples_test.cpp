// The ten example shaders drawn by ShaderSurface items in one window on
// Mesa's OpenGL, read back pixel by pixel: what each reads (uniforms, mask,
// screen, prev, the cover or its plate) shows where it should. Time stands
// still while a surface does not run, so every frame but the Trails one is
// fixed. The window is saved as shader-examples.png in the build folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "panel_api/shaders/builtin_presets.h"
#include "panel_api/shaders/cover_binding.h"
#include "panel_api/shaders/shader_program.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/windows/window_registry.h"
#include "ui_test_support.h"

namespace {

using zyv::panel_api::BUILTIN_SHADERS;

constexpr int kSide = 120;
const QRgb kBody = qRgb(0x20, 0x40, 0x80);
const QRgb kGround = qRgb(0x80, 0x80, 0x80);
const QRgb kWhite = qRgb(255, 255, 255);

// Each cell is a window of its own: llvmpipe renders many layered
// surfaces in one window too slowly for a test.
const char* kScene = R"(
    import QtQuick
    import QtQuick.Window
    import Zyv.PanelApi
    Window {
        width: cells.length * 130; height: 130; color: "#808080"; visible: true
        Row {
            spacing: 10
            Repeater {
                model: cells
                ShaderSurface {
                    objectName: "surface-" + index
                    width: 120; height: 120
                    source: modelData.source
                    Rectangle { anchors.fill: parent; color: "#204080"; visible: !modelData.cutout }
                    Rectangle { anchors.centerIn: parent; width: 40; height: 40; color: "white" }
                }
            }
        }
    })";

QRgb at(const QImage& frame, int cell, int x, int y, double scale) {
    const int cx = cell * 130, cy = 0;
    return frame.pixel(int((cx + x) * scale), int((cy + y) * scale));
}

bool near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

std::string rgb(QRgb p) {
    return std::to_string(qRed(p)) + "," + std::to_string(qGreen(p)) + "," +
           std::to_string(qBlue(p));
}

// Pixels of the cell within `tolerance` of `colour`.
int count_in(const QImage& frame, int cell, QRgb colour, int tolerance, double scale) {
    int n = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) n += near(at(frame, cell, x, y, scale), colour, tolerance);
    return n;
}

// Runs frames of the window until `done` holds after one of them.
template <class Done>
void wait_frames(QQuickWindow* window, Done done) {
    bool held = false;
    // The connection (and a call already queued from the render thread) dies
    // with `guard`, before what it captures does.
    QObject guard;
    QObject::connect(window, &QQuickWindow::frameSwapped, &guard, [&] {
        held = held || done();
        if (!held) window->update();
    });
    window->update();
    while (!held && window->isVisible())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

class ShaderExamples : public ::testing::Test {
protected:
    void load(const QVariantList& cells) {
        zyv::panel_api::install_panel_windows(engine);
        window = nullptr;
        engine.rootContext()->setContextProperty("cells", cells);
        QQmlComponent component(&engine);
        component.setData(QByteArray(kScene), QUrl());
        root.reset(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
    }
    QQuickItem* surface(int i) {
        const QString name = "surface-" + QString::number(i);
        std::function<QQuickItem*(QQuickItem*)> find = [&](QQuickItem* item) -> QQuickItem* {
            if (item->objectName() == name) return item;
            for (QQuickItem* child : item->childItems())
                if (QQuickItem* found = find(child)) return found;
            return nullptr;
        };
        QQuickItem* found = find(window->contentItem());
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
};

TEST_F(ShaderExamples, EachDrawsWhatItReads) {
    auto cell = [](std::string_view source, bool cutout) {
        return QVariantMap{{"source", QString::fromUtf8(source.data(), source.size())},
                           {"cutout", cutout}};
    };
    std::vector<QVariantMap> cells;
    for (const auto& shader : BUILTIN_SHADERS)
        cells.push_back(cell(shader.source, shader.name == "Shadow"));
    cells.push_back(cell(BUILTIN_SHADERS[4].source, false));
    cells.push_back(cell("fn fs_user(uv: vec2<f32>) -> vec4<f32> { return uv; }\n", false));
    // Cover with art: the playing track's 40 x 20 of red, letterboxed in a
    // square, reaches the surface through its window's cover binding.
    // A folder of our own making, so only it is removed afterwards.
    std::string made =
        (std::filesystem::temp_directory_path() / "zyv-shader-cover-XXXXXX").string();
    ASSERT_NE(::mkdtemp(made.data()), nullptr);
    const std::filesystem::path folder(made);
    std::ofstream(folder / "track.flac").put('\0');
    QImage art(40, 20, QImage::Format_RGBA8888);
    art.fill(Qt::red);
    art.save(QString::fromStdString((folder / "cover.png").string()), "PNG");

    // The cells side by side in one picture, saved for a look.
    std::vector<QImage> frames;
    std::vector<QString> errors;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        load({cells[i]});
        ASSERT_FALSE(zyv::test::grab_first_frame(window).isNull()) << i;
        if (i == 10) {
            const auto id = zyv::panel_kit::register_window(window);
            const auto generation = zyv::panel_api::update_cover_binding(id, folder / "track.flac");
            QObject* state = surface(0)->property("shaderState").value<QObject*>();
            window->update();
            wait_frames(window, [&] {
                return state->property("coverGeneration").toULongLong() == generation;
            });
            // The rebuilt program fills its uniforms on the frame after.
            int swapped = 0;
            wait_frames(window, [&] { return ++swapped > 1; });
        }
        // The first frame fills the uniforms; the next one shows them.
        frames.push_back(window->grabWindow().convertToFormat(QImage::Format_RGB32));
        errors.push_back(surface(0)->property("error").toString());
        root.reset();
    }
    const double s = double(frames[0].width()) / 130;
    QImage frame(int(130 * s) * int(frames.size()), frames[0].height(), QImage::Format_RGB32);
    {
        QPainter painter(&frame);
        for (std::size_t i = 0; i < frames.size(); ++i)
            painter.drawImage(QPoint(int(130 * s) * int(i), 0), frames[i]);
    }
    frame.save(QDir(QStringLiteral(ZYV_BINARY_DIR)).filePath("shader-examples.png"));
    zyv::panel_api::prune_window_covers({});
    if (folder.filename().string().starts_with("zyv-shader-cover-"))
        std::filesystem::remove_all(folder);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(errors[i], QString()) << i;
    // The fault is told on the line the user wrote, the first.
    EXPECT_TRUE(errors[11].startsWith("pass 'main': wgsl:1:")) << errors[11].toStdString();

    const struct Check {
        const char* what;
        int cell, x, y;
        std::function<bool(QRgb)> holds;
    } checks[] = {
        // Plasma is opaque: neither the body nor its white square shows.
        {"plasma hides the body", 0, 60, 60, [](QRgb p) { return !near(p, kWhite, 30); }},
        {"plasma hides the body", 0, 10, 10, [](QRgb p) { return !near(p, kBody, 20); }},
        // Trails without a last frame is black away from its head.
        {"trails starts black", 1, 3, 3, [](QRgb p) { return near(p, qRgb(0, 0, 0), 3); }},
        // Sheen at rest: no gleam, a scrim only towards the corners.
        {"sheen leaves the middle", 2, 60, 60, [](QRgb p) { return near(p, kWhite, 2); }},
        {"sheen darkens a corner", 2, 3, 3,
         [](QRgb p) { return qBlue(p) < qBlue(kBody) - 6 && qBlue(p) > qBlue(kBody) - 40; }},
        // Shadow: the square casts below and to the right, nothing far off.
        {"shadow under the square", 3, 83, 86, [](QRgb p) { return qRed(p) < qRed(kGround) - 15; }},
        {"shadow leaves the ground", 3, 6, 6, [](QRgb p) { return near(p, kGround, 2); }},
        {"shadow leaves the square", 3, 60, 60, [](QRgb p) { return near(p, kWhite, 2); }},
        // Cover with no art is the flat plate.
        {"cover plate", 4, 60, 60, [](QRgb p) { return near(p, qRgb(26, 26, 26), 3); }},
        {"cover plate", 4, 5, 5, [](QRgb p) { return near(p, qRgb(26, 26, 26), 3); }},
        // Badge: the plate as a card in the bottom right corner only.
        {"badge card", 5, 95, 95, [](QRgb p) { return near(p, qRgb(26, 26, 26), 3); }},
        {"badge elsewhere", 5, 10, 10, [](QRgb p) { return near(p, kBody, 2); }},
        // Lamp with no cursor: only the scrim, a fifth darker.
        {"lamp scrim", 6, 60, 60, [](QRgb p) { return near(p, qRgb(204, 204, 204), 3); }},
        // Tube replays what is under it: the white square in the middle,
        // the body near a corner.
        {"tube middle", 9, 60, 60,
         [](QRgb p) { return qRed(p) > 225 && qGreen(p) > 225 && qBlue(p) > 225; }},
        {"tube body", 9, 18, 22, [](QRgb p) { return qBlue(p) > qRed(p) + 40; }},
        // Cover with art: red in the band, a dimmed red wash above it.
        {"cover art", 10, 60, 60, [](QRgb p) { return near(p, qRgb(255, 0, 0), 4); }},
        {"cover wash", 10, 60, 12, [](QRgb p) { return near(p, qRgb(115, 0, 0), 5); }},
    };
    for (const Check& c : checks) {
        const QRgb p = at(frame, c.cell, c.x, c.y, s);
        EXPECT_TRUE(c.holds(p)) << c.what << " at " << c.x << "," << c.y << ": " << rgb(p);
    }
    // Cube adds light along its edges; Bloom draws its own opaque scene.
    EXPECT_LT(count_in(frame, 7, kBody, 2, s), kSide * kSide * 9 / 10);
    EXPECT_GT(count_in(frame, 7, kBody, 2, s), kSide * kSide / 3);
    EXPECT_EQ(count_in(frame, 8, kBody, 2, s), 0);
    EXPECT_EQ(count_in(frame, 8, kWhite, 2, s), 0);
}

// The surface's own opacity over its body multiplies with what its
// window paints at: 0.5 inside 0.8 draws the white body at 0.4 on black.
TEST_F(ShaderExamples, ElementOpacityMultipliesWithTheWindows) {
    zyv::panel_api::install_panel_windows(engine);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import QtQuick.Window
        import Zyv.PanelApi
        Window {
            width: 60; height: 60; color: "black"; visible: true
            Item {
                anchors.fill: parent
                opacity: 0.8
                ShaderSurface {
                    objectName: "surface-0"
                    anchors.fill: parent
                    elementOpacity: 0.5
                    source: "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4<f32>(0.0); }\n"
                    Rectangle { anchors.fill: parent; color: "white" }
                }
            }
        })",
                      QUrl());
    root.reset(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(window);
    ASSERT_FALSE(zyv::test::grab_first_frame(window).isNull());
    EXPECT_EQ(surface(0)->property("error").toString(), QString());
    const QImage frame = window->grabWindow().convertToFormat(QImage::Format_RGB32);
    const QRgb p = frame.pixel(frame.width() / 2, frame.height() / 2);
    EXPECT_TRUE(near(p, qRgb(102, 102, 102), 3)) << rgb(p);
}

// Trails reads its own last frame: its smear grows while it runs, and a
// resize starts it again from a clear layer.
TEST_F(ShaderExamples, TrailsSmearsItsLastFrameUntilAResize) {
    load({QVariantMap{{"source", QString::fromUtf8(BUILTIN_SHADERS[1].source.data(),
                                                   BUILTIN_SHADERS[1].source.size())},
                      {"cutout", false}}});
    surface(0)->setProperty("running", true);
    ASSERT_FALSE(zyv::test::grab_first_frame(window).isNull());
    int frames = 0;
    QObject guard;  // the count's connection ends with the test body
    QObject::connect(window, &QQuickWindow::frameSwapped, &guard, [&] { ++frames; });
    auto wait_frames = [&](int n) {
        const int until = frames + n;
        while (frames < until && window->isVisible())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    };
    auto lit = [&] {
        const QImage frame = window->grabWindow().convertToFormat(QImage::Format_RGB32);
        const double s = double(frame.width()) / window->width();
        const int w = int(surface(0)->width());
        int n = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < w; ++x) n += !near(at(frame, 0, x, y, s), qRgb(0, 0, 0), 20);
        return n;
    };
    wait_frames(1);
    const int early = lit();
    wait_frames(40);
    const int later = lit();
    EXPECT_GT(later, 2 * early) << early << " then " << later;
    surface(0)->setWidth(100);
    const int resized = lit();
    EXPECT_LT(resized, early + early / 2) << early << ", " << later << ", then " << resized;
}

}  // namespace
