// On a real display (it starts itself under xvfb-run when there is none):
// the settings window as the program opens it, a key pressed in its search
// field while the search covers every page, to the window's next drawn
// frame, which shows the rows the text keeps. The reference is the same key
// pressed in a plain text field of a window of the same size, to the frame
// that shows it echoed: the least a keystroke can cost on this display.
// The figure is the mean keystroke; within 50 ms.

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSurfaceFormat>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_scene.h"
#include "app/settings_window/settings_window.h"
#include "core/store/settings_store.h"
#include "display/real_display.h"
#include "i18n/locales.h"
#include "panel_api/windows/panel_window_host.h"

namespace {

using namespace zyv;
using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// The mean, not the median: the first letter of a word, which keeps the
// most rows, is the keystroke a user waits on longest.
double mean(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return sum / double(v.size());
}

QQuickItem* find_named(QQuickItem* root, const QString& name) {
    if (root->objectName() == name) return root;
    for (auto* child : root->childItems())
        if (auto* f = find_named(child, name)) return f;
    return nullptr;
}

// What a user types while looking for a row: each prefix is one keystroke.
const std::vector<std::string_view> kWords = {"frameless", "vacuum", "tray", "shuffle", "socket"};

void press(QQuickWindow* window, Qt::Key key, const QString& text,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(window, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(window, &up);
}

// Types every word into the focused field, a key at a time, each timed from
// the press to the frame drawn after it; the field is emptied between words.
// Empty when a frame never came.
std::vector<double> type_words(QQuickWindow* window, QQuickItem* field) {
    std::vector<double> out;
    for (int round = 0; round < 3; ++round)
        for (std::string_view word : kWords) {
            for (char c : word) {
                const auto t0 = Clock::now();
                press(window, Qt::Key(Qt::Key_A + (c - 'a')), QString(QChar(c)));
                if (!zyv::bench::wait_frame(window, 10000)) return {};
                out.push_back(ms_since(t0));
            }
            // Emptied as a user would; the window shows its open page again.
            press(window, Qt::Key_A, QString(), Qt::ControlModifier);
            press(window, Qt::Key_Backspace, QString());
            if (!zyv::bench::wait_frame(window, 10000) ||
                !field->property("text").toString().isEmpty())
                return {};
        }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    zyv::bench::ensure_display(argc, argv);
    char home[] = "/tmp/zyv-bench-settings-keystroke-XXXXXX";
    if (!mkdtemp(home)) return 1;
    const std::filesystem::path dir = home;
    // Its own folder goes with it on every way out, checked by its prefix.
    struct Removal {
        std::filesystem::path dir;
        ~Removal() {
            std::error_code ec;
            if (dir.string().starts_with("/tmp/zyv-bench-settings-keystroke-"))
                std::filesystem::remove_all(dir, ec);
        }
    } removal{dir};
    setenv("HOME", home, 1);
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", home, 1);
    zyv::bench::draw_unpaced();
    QGuiApplication app(argc, argv);
    i18n::select_locale(std::string("en-CA"));
    // Every page listed, the two of the AI features too.
    core::update_settings([](core::Settings& s) { s.ai_enabled = true; });
    QQmlEngine engine;
    install_app_qml(engine);
    panel_api::install_panel_windows(engine);

    // ---- the settings window's search field
    QPointer<QQuickWindow> window = settings_window::open_settings_window({});
    if (!window || !zyv::bench::wait_frame(window, 10000)) {
        std::fprintf(stderr, "the settings window drew no frame\n");
        return 1;
    }
    QQuickItem* search = find_named(window->contentItem(), QStringLiteral("settings-search"));
    QQuickItem* field = search ? find_named(search, QStringLiteral("search-input")) : nullptr;
    if (!field) {
        std::fprintf(stderr, "no search field in the settings window\n");
        return 1;
    }
    window->requestActivate();
    field->forceActiveFocus();
    const std::vector<double> search_ms = type_words(window, field);
    if (search_ms.empty()) {
        std::fprintf(stderr, "a keystroke in the search drew no frame\n");
        return 1;
    }
    delete window.data();
    QCoreApplication::processEvents();

    // ---- a plain field in a window of the same size
    QQmlComponent plain(&engine);
    plain.setData(R"(
        import QtQuick
        import QtQuick.Window
        import Zyv.Kit
        Window {
            width: 720; height: 520; visible: true
            color: Theme.bgElevated
            TextInput {
                objectName: "plain-input"
                x: 20; y: 20; width: 200; height: 28
                color: Theme.text
                font.pixelSize: Theme.fontPx * 0.8125
            }
        }
    )",
                  QUrl(QStringLiteral("qrc:/zyv-bench/PlainField.qml")));
    std::unique_ptr<QObject> root(plain.create());
    auto* plain_window = qobject_cast<QQuickWindow*>(root.get());
    if (!plain_window || !zyv::bench::wait_frame(plain_window, 10000)) {
        std::fprintf(stderr, "%s\n", qPrintable(plain.errorString()));
        return 1;
    }
    QQuickItem* input = find_named(plain_window->contentItem(), QStringLiteral("plain-input"));
    plain_window->requestActivate();
    input->forceActiveFocus();
    const std::vector<double> plain_ms = type_words(plain_window, input);
    if (plain_ms.empty()) {
        std::fprintf(stderr, "a keystroke in the plain field drew no frame\n");
        return 1;
    }

    const double ours = mean(search_ms), base = mean(plain_ms);
    std::printf("settings_window/search-keystroke-frame: %.1f ms ratio %.2f vs plain-field-echo\n",
                ours, ours / base);
    std::fprintf(stderr,
                 "%zu keystrokes; the slowest drew in %.1f ms; the plain field echoed in %.1f ms\n",
                 search_ms.size(), *std::max_element(search_ms.begin(), search_ms.end()), base);
    return ours <= 50.0 ? 0 : 1;
}
