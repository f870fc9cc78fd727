#include "app/startup/software_frames.h"

#include <QCoreApplication>
#include <QEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace zyv::startup {

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

std::string opengl_renderer() {
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface)) return {};
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    std::string out = name ? name : "";
    context.doneCurrent();
    return out;
}

// One frame at a time, across the render threads. Entered and left on the
// render thread of the window whose frame it is.
class FrameGate {
public:
    void enter() {
        std::unique_lock lock(mutex_);
        const auto self = std::this_thread::get_id();
        if (owner_ == self) return;  // its last frame ended without the signal
        if (owner_ != std::thread::id{}) {
            ++waited_;
            // A frame that never ends (its context lost on the way) is passed
            // after a while rather than holding every window.
            ready_.wait_for(lock, std::chrono::milliseconds(500),
                            [&] { return owner_ == std::thread::id{}; });
        }
        owner_ = self;
    }
    void leave() {
        {
            std::lock_guard lock(mutex_);
            if (owner_ != std::this_thread::get_id()) return;
            owner_ = {};
        }
        ready_.notify_one();
    }
    std::uint64_t waited() {
        std::lock_guard lock(mutex_);
        return waited_;
    }

private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::thread::id owner_;
    std::uint64_t waited_ = 0;
};

FrameGate& gate() {
    static auto* g = new FrameGate;  // render threads may end after statics
    return *g;
}

void guard_frames(QQuickWindow* window) {
    constexpr const char* kGuarded = "zyvFramesGuarded";
    if (window->property(kGuarded).toBool()) return;
    window->setProperty(kGuarded, true);
    // On the render thread, from before the frame's start to after its swap.
    QObject::connect(
        window, &QQuickWindow::beforeFrameBegin, window, [] { gate().enter(); },
        Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::afterFrameEnd, window, [] { gate().leave(); }, Qt::DirectConnection);
}

// Meets every window at its first show or exposure, before its first frame.
class WindowWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (type == QEvent::Show || type == QEvent::Expose || type == QEvent::PlatformSurface)
            if (auto* window = qobject_cast<QQuickWindow*>(watched)) guard_frames(window);
        return false;
    }
};

}  // namespace

bool software_renderer(std::string_view renderer) {
    const std::string name = lower(renderer);
    constexpr std::array<std::string_view, 4> kSoftware = {"llvmpipe", "softpipe", "swrast",
                                                           "software rasterizer"};
    return std::any_of(kSoftware.begin(), kSoftware.end(),
                       [&](std::string_view s) { return name.find(s) != std::string::npos; });
}

std::string serialize_software_frames() {
    auto* app = QCoreApplication::instance();
    // Qt reads an empty variable as unset, and so does this: a script that
    // exports QT_QUICK_BACKEND= still draws through OpenGL.
    if (!app || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND") ||
        !qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        return {};
    const auto api = QQuickWindow::graphicsApi();
    if (api != QSGRendererInterface::OpenGL && api != QSGRendererInterface::Unknown) return {};
    std::string renderer = opengl_renderer();
    if (software_renderer(renderer)) app->installEventFilter(new WindowWatch(app));
    return renderer;
}

std::uint64_t frames_that_waited() {
    return gate().waited();
}

}  // namespace zyv::startup
