#include "app/startup/software_frames.h"

#include <QCoreApplication>
#include <QEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPointer>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>

namespace zyv::startup {

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// The renderer of the context current on this thread; none without one.
std::optional<std::string> current_renderer() {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context) return std::nullopt;
    const auto* name =
        reinterpret_cast<const char*>(context->functions()->glGetString(GL_RENDERER));
    return std::string(name ? name : "");
}

// One frame at a time, across the render threads, on a software rasteriser.
// Entered and left on the render thread of the window whose frame it is.
// The renderer is read there, from the window's own context, at the first
// frame that has one: read from a context made for it before the first
// window, it held the program's start for the driver's loading (40-60 ms,
// Mesa's LLVM among it), which the render thread does beside the rest.
// Until it is known, frames take turns: on a GPU that costs a moment, on a
// software rasteriser their ending together crashes.
class FrameGate {
public:
    void enter() {
        if (taking_turns_.load(std::memory_order_acquire) == Turns::no) return;
        std::unique_lock lock(mutex_);
        if (!learn_renderer()) return;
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
            // After the swap the frame's context is current, if it was not
            // at the frame's start.
            (void)learn_renderer();
            if (owner_ != std::this_thread::get_id()) return;
            owner_ = {};
        }
        ready_.notify_one();
    }
    std::uint64_t waited() {
        std::lock_guard lock(mutex_);
        return waited_;
    }
    std::string renderer() {
        std::lock_guard lock(mutex_);
        return renderer_;
    }
    // Whether frames take turns, or may (the renderer not read yet).
    bool may_take_turns() const {
        return taking_turns_.load(std::memory_order_acquire) != Turns::no;
    }

private:
    // Under the lock: reads the renderer while it is unknown; whether frames
    // take turns.
    bool learn_renderer() {
        if (taking_turns_.load(std::memory_order_relaxed) == Turns::unknown)
            if (auto name = current_renderer()) {
                renderer_ = std::move(*name);
                taking_turns_.store(software_renderer(renderer_) ? Turns::yes : Turns::no,
                                    std::memory_order_release);
            }
        return taking_turns_.load(std::memory_order_relaxed) != Turns::no;
    }

    enum class Turns { unknown, yes, no };
    std::atomic<Turns> taking_turns_{Turns::unknown};
    std::string renderer_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::thread::id owner_;
    std::uint64_t waited_ = 0;
};

FrameGate& gate() {
    static auto* g = new FrameGate;  // render threads may end after statics
    return *g;
}

// Meets every window at its first show or exposure, before its first frame,
// and lets the window a key went to draw first.
class WindowWatch : public QObject {
public:
    explicit WindowWatch(QObject* parent) : QObject(parent) {
        hold_.setSingleShot(true);
        hold_.setTimerType(Qt::PreciseTimer);
        connect(&hold_, &QTimer::timeout, this,
                [this] { ask_again(turns_.expire(InputTurns::Clock::now())); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (type != QEvent::Show && type != QEvent::Expose && type != QEvent::PlatformSurface &&
            type != QEvent::KeyPress && type != QEvent::UpdateRequest)
            return false;
        auto* window = qobject_cast<QQuickWindow*>(watched);
        if (!window) return false;
        if (type == QEvent::Show || type == QEvent::Expose || type == QEvent::PlatformSurface) {
            guard_frames(window);
        } else if (type == QEvent::KeyPress && gate().may_take_turns()) {
            turns_.key_pressed(window, InputTurns::Clock::now());
            hold_.start(InputTurns::kHoldLimit);
        } else if (type == QEvent::UpdateRequest) {
            return turns_.holds_back(window, InputTurns::Clock::now());
        }
        return false;
    }

private:
    void guard_frames(QQuickWindow* window) {
        constexpr const char* kGuarded = "zyvFramesGuarded";
        if (window->property(kGuarded).toBool()) return;
        window->setProperty(kGuarded, true);
        windows_[window] = window;
        // On the render thread, from before the frame's start to after its swap.
        QObject::connect(
            window, &QQuickWindow::beforeFrameBegin, window, [] { gate().enter(); },
            Qt::DirectConnection);
        QObject::connect(
            window, &QQuickWindow::afterFrameEnd, window, [] { gate().leave(); },
            Qt::DirectConnection);
        // Back on this thread once the frame is on screen.
        const void* key = window;
        QObject::connect(window, &QQuickWindow::frameSwapped, this,
                         [this, key] { ask_again(turns_.frame_shown(key)); });
        QObject::connect(window, &QObject::destroyed, this, [this, key] {
            windows_.erase(key);
            ask_again(turns_.forget(key));
        });
    }

    void ask_again(const std::vector<const void*>& held) {
        for (const void* key : held) {
            const auto found = windows_.find(key);
            if (found != windows_.end() && found->second) found->second->requestUpdate();
        }
    }

    InputTurns turns_;
    QTimer hold_;
    std::unordered_map<const void*, QPointer<QQuickWindow>> windows_;
};

}  // namespace

void InputTurns::key_pressed(const void* window, Clock::time_point now) {
    favoured_ = window;
    until_ = now + kHoldLimit;
}

bool InputTurns::holds_back(const void* window, Clock::time_point now) {
    if (!favoured_ || window == favoured_ || now >= until_) return false;
    if (std::find(held_.begin(), held_.end(), window) == held_.end()) held_.push_back(window);
    return true;
}

std::vector<const void*> InputTurns::frame_shown(const void* window) {
    if (window != favoured_) return {};
    return release();
}

std::vector<const void*> InputTurns::expire(Clock::time_point now) {
    if (favoured_ && now < until_) return {};
    return release();
}

std::vector<const void*> InputTurns::forget(const void* window) {
    held_.erase(std::remove(held_.begin(), held_.end(), window), held_.end());
    if (window != favoured_) return {};
    return release();
}

std::vector<const void*> InputTurns::release() {
    favoured_ = nullptr;
    return std::exchange(held_, {});
}

bool software_renderer(std::string_view renderer) {
    const std::string name = lower(renderer);
    constexpr std::array<std::string_view, 4> kSoftware = {"llvmpipe", "softpipe", "swrast",
                                                           "software rasterizer"};
    return std::any_of(kSoftware.begin(), kSoftware.end(),
                       [&](std::string_view s) { return name.find(s) != std::string::npos; });
}

void serialize_software_frames() {
    auto* app = QCoreApplication::instance();
    // Qt reads an empty variable as unset, and so does this: a script that
    // exports QT_QUICK_BACKEND= still draws through OpenGL.
    if (!app || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND") ||
        !qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        return;
    const auto api = QQuickWindow::graphicsApi();
    if (api != QSGRendererInterface::OpenGL && api != QSGRendererInterface::Unknown) return;
    app->installEventFilter(new WindowWatch(app));
}

std::string frames_renderer() {
    return gate().renderer();
}

std::uint64_t frames_that_waited() {
    return gate().waited();
}

}  // namespace zyv::startup
