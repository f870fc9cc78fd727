/*
 * Brings the registered windows, the detached theme state and the language up to date after a
 * design change, and repeats that while a theme transition runs. KitListener receives the design
 * state's calls; they lead to refresh_now at once, through the event queue, or on the ticks of
 * TransitionDriver. Windows and the timer belong to the UI thread, so work requested elsewhere is
 * queued to the application object, and dropped when there is none.
 */
#include "panel_kit/theme/appearance.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QThread>
#include <QTimer>

#include "design/state/design_state.h"
#include "design/state/window_themes.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/theme/controls_palette.h"
#include "panel_kit/theme/window_theme_state.h"
#include "panel_kit/windows/window_registry.h"

namespace zyv::panel_kit {
namespace {

// Also false without an application object; callers then find no object to queue to and do
// nothing.
bool on_ui_thread() {
    auto* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void refresh_window(QQuickWindow* window, design::Instant now) {
    // A window being destroyed (a slot of its destroyed signal asked) has no
    // look to refresh any more.
    if (QPointer<QQuickWindow>(window).isNull()) return;
    WindowThemeState* state = window_theme_state(window);
    if (!state) return;
    state->refresh(now);
    // Has to follow the state's refresh, because the roles are computed from the theme it has just
    // updated.
    apply_controls_palette(window, controls_roles(state->themed(), state->state().surface_opacity));
    window->update();
}

void refresh_now() {
    // One time for the whole pass, so every window shows the same moment of a transition.
    const design::Instant now = design::Clock::now();
    design::prune_window_themes(now);
    for (QQuickWindow* window : registered_windows()) refresh_window(window, now);
    WindowThemeState::detached()->refresh(now);
    I18n::follow_language();
}

// One timer serves every transition: a newer start only moves the
// generation it answers to, so at most one driver ever ticks.
class TransitionDriver final : public QObject {
public:
    TransitionDriver() {
        timer_.setInterval(16);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    }

    void start(std::uint64_t generation) {
        generation_ = generation;
        if (!timer_.isActive()) timer_.start();
    }

    bool running() const { return timer_.isActive(); }

private:
    void tick() {
        // A generation that is no longer current ends the ticking without a refresh; the next
        // start call sets the new one and restarts the timer.
        if (design::transition_generation() != generation_) {
            timer_.stop();
            return;
        }
        // Noted before the refresh, so the last refresh comes after the end.
        const bool running = design::any_transition_running(design::Clock::now());
        refresh_now();
        if (!running) timer_.stop();
    }

    QTimer timer_;
    std::uint64_t generation_ = 0;
};

TransitionDriver& driver() {
    // Created on first use, which must be on the UI thread because a QTimer runs in the thread its
    // object belongs to.
    static auto* d = [] {
        auto* created = new TransitionDriver;
        if (auto* app = QCoreApplication::instance()) created->setParent(app);
        return created;
    }();
    return *d;
}

class KitListener final : public design::DesignListener {
public:
    // The qualified name matters: a bare refresh_appearance() would find this member and recurse.
    void refresh_appearance() override { panel_kit::refresh_appearance(); }

    // Queued even when called on the UI thread, so the refresh runs only after control is back in
    // the event loop.
    void defer_refresh_appearance() override {
        if (auto* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, &refresh_now, Qt::QueuedConnection);
    }

    void start_transition_driver(std::uint64_t generation) override {
        if (on_ui_thread()) {
            driver().start(generation);
        } else if (auto* app = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(
                app, [generation] { driver().start(generation); }, Qt::QueuedConnection);
        }
    }
};

}  // namespace

void refresh_appearance() {
    if (on_ui_thread()) {
        refresh_now();
    } else if (auto* app = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(app, &refresh_now, Qt::QueuedConnection);
    }
}

void refresh_window_appearance(QQuickWindow* window) {
    // The window pointer is not carried into the queued call, as the window could be gone by then;
    // a refresh of all registered windows takes its place.
    if (!on_ui_thread()) {
        refresh_appearance();
        return;
    }
    const design::Instant now = design::Clock::now();
    design::prune_window_themes(now);
    refresh_window(window, now);
    WindowThemeState::detached()->refresh(now);
    I18n::follow_language();
}

void install_design_listener() {
    // Handed over by address, so it has static storage and outlives the call.
    static KitListener listener;
    design::set_design_listener(&listener);
}

bool transition_driver_running() {
    return driver().running();
}

}  // namespace zyv::panel_kit
