#include "dock/dock_flags.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QQuickWindow>

#include "core/store/app_hooks.h"
#include "core/store/live_settings.h"
#include "dock/dock_actions.h"
#include "dock/panel_registry.h"
#include "dock/view/panel_host.h"
#include "panel_kit/actions/key_dispatcher.h"

namespace zyv::dock {

namespace {

bool g_tab_key_seen = false;

void saw_key(QObject* watched, const QKeyEvent& key) {
    if (!is_tab_key(key.key())) return;
    if (!g_tab_key_seen) set_tab_key_seen(true);
    // Before the window walks it: the panels' stops as they are now.
    if (auto* window = qobject_cast<QQuickWindow*>(watched)) follow_panel_tab_stops(window);
}

// Watches every key press of the application and lets each one pass. The
// key dispatcher, which may run first and take a bound Tab (next tab), shows
// it its keys too; seeing one twice changes nothing.
class TabKeyObserver final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) saw_key(watched, *static_cast<QKeyEvent*>(event));
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

bool dock_design_mode() {
    return core::design_mode();
}
bool dock_resize_lock() {
    return core::resize_lock();
}
bool dock_seams() {
    return core::seams();
}

bool resize_locked_outside_design() {
    return dock_resize_lock() && !dock_design_mode();
}
bool panels_resizable() {
    return !resize_locked_outside_design();
}

bool tab_key_seen() {
    return g_tab_key_seen;
}

void set_tab_key_seen(bool seen) {
    if (g_tab_key_seen == seen) return;
    g_tab_key_seen = seen;
    core::hooks::refresh_windows();
}

bool is_tab_key(int qt_key) {
    return qt_key == Qt::Key_Tab || qt_key == Qt::Key_Backtab;
}

void init_dock() {
    static bool done = false;
    if (done) return;
    done = true;
    ensure_panel_registry();
    register_dock_actions();
    if (auto* app = QCoreApplication::instance()) {
        auto* observer = new TabKeyObserver(app);
        app->installEventFilter(observer);
    }
    panel_kit::KeyDispatcher::watch_key_presses(
        [](QWindow* window, const QKeyEvent& key) { saw_key(window, key); });
}

}  // namespace zyv::dock
