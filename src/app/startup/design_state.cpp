// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/live_settings.h"

#include "app/startup/design_state.h"

#include <QColor>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <shared_mutex>
#include <utility>

namespace zyv::startup {

namespace {

std::shared_mutex& state_lock() {
    static std::shared_mutex lock;
    return lock;
}

DesignState& state() {
    static DesignState s;
    return s;
}

// Changes the state under the write lock; refreshes the windows afterwards
// when `change` says something changed.
template <class F>
void change_state(F&& change) {
    bool changed;
    {
        std::unique_lock lock(state_lock());
        changed = change(state());
    }
    if (changed) refresh_windows();
}

QColor to_qcolor(const design::Color& c) {
    return QColor::fromRgbF(c.r, c.g, c.b, c.a);
}

void theme_window(QQuickWindow* window, const design::Palette& palette) {
    window->setColor(to_qcolor(palette.bg_root));
    if (auto* placeholder = window->findChild<QQuickItem*>(QStringLiteral("placeholder")))
        placeholder->setProperty("color", to_qcolor(palette.accent));
    window->update();
}

void refresh_on_ui_thread() {
    const design::Palette palette = current_palette();
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (auto* quick = qobject_cast<QQuickWindow*>(w)) theme_window(quick, palette);
}

void record_appearance() {
    const bool light = palette_is_light(QGuiApplication::palette());
    core::update_os_appearance(light ? core::OsAppearance::light : core::OsAppearance::dark);
}

// A change of the desktop's look reaches the application as a new palette
// and every window as a theme change; either one is read afresh. Watching
// the application sees both.
class AppearanceFollower final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const auto type = event->type();
        if (type == QEvent::ApplicationPaletteChange || type == QEvent::ThemeChange)
            record_appearance();
        return false;
    }
};

}  // namespace

bool palette_is_light(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() >= 128;
}

void follow_os_appearance() {
    record_appearance();
    // One follower serves every window for the rest of the run.
    static bool following = false;
    if (following || !qApp) return;
    following = true;
    qApp->installEventFilter(new AppearanceFollower(qApp));
}

DesignState design_state() {
    std::shared_lock lock(state_lock());
    return state();
}

design::Palette current_palette() {
    std::shared_lock lock(state_lock());
    return state().light_in_force ? state().light : state().dark;
}

void set_palettes(const design::Palette& dark, const design::Palette& light) {
    change_state([&](DesignState& s) {
        s.dark = dark;
        s.light = light;
        return true;
    });
}

void set_theme_light(bool light) {
    change_state([&](DesignState& s) { return std::exchange(s.light_in_force, light) != light; });
}

void set_surface_levels(float surface_opacity, float backdrop_strength) {
    change_state([&](DesignState& s) {
        s.surface_opacity = surface_opacity;
        s.backdrop_strength = backdrop_strength;
        return true;
    });
}

void set_backdrop_all_windows(bool on) {
    change_state([&](DesignState& s) {
        s.backdrop_all_windows = on;
        return true;
    });
}

void set_keep_theme(bool on) {
    change_state([&](DesignState& s) { return std::exchange(s.keep_theme, on) != on; });
}

void set_art_theming(bool on) {
    change_state([&](DesignState& s) { return std::exchange(s.art_theming, on) != on; });
}

void set_slider_look(const core::SliderLook& look) {
    core::SliderLook kept = look;
    if (!std::isfinite(kept.rounding)) kept.rounding = 6.0f;
    if (kept.rounding < 0.0f) kept.rounding = 0.0f;
    change_state([&](DesignState& s) {
        s.slider = kept;
        return true;
    });
}

void set_app_font_size(float px) {
    const float size = std::isfinite(px) ? std::clamp(px, 12.0f, 20.0f) : 16.0f;
    change_state([&](DesignState& s) {
        s.app_font_size = size;
        return true;
    });
}

void refresh_windows() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app) return;
    if (QThread::currentThread() == app->thread()) {
        refresh_on_ui_thread();
    } else {
        QMetaObject::invokeMethod(app, &refresh_on_ui_thread, Qt::QueuedConnection);
    }
}

core::AppHooks design_hooks() {
    core::AppHooks h;
    h.set_palettes = &set_palettes;
    h.set_theme_light = &set_theme_light;
    h.set_surface_levels = &set_surface_levels;
    h.set_backdrop_all_windows = &set_backdrop_all_windows;
    h.set_keep_theme = &set_keep_theme;
    h.set_art_theming = &set_art_theming;
    h.set_slider_look = &set_slider_look;
    h.set_app_font_size = &set_app_font_size;
    h.refresh_windows = &refresh_windows;
    return h;
}

}  // namespace zyv::startup
