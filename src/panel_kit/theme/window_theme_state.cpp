#include "panel_kit/theme/window_theme_state.h"

#include <QCoreApplication>
#include <QQuickWindow>

#include "panel_kit/theme/controls_palette.h"

namespace zyv::panel_kit {

WindowThemeState::WindowThemeState(QQuickWindow* window, std::uint64_t id)
    : QObject(window), window_(window), id_(id) {
    refresh(design::Clock::now());
}

WindowThemeState* WindowThemeState::detached() {
    static WindowThemeState* state = [] {
        auto* s = new WindowThemeState(nullptr, 0);
        // Lives as long as the application object, which outlives every item.
        if (QCoreApplication::instance()) s->setParent(QCoreApplication::instance());
        return s;
    }();
    return state;
}

void WindowThemeState::set_shows_backdrop(bool on) {
    if (shows_backdrop_ == on) return;
    shows_backdrop_ = on;
    Q_EMIT changed();
}

void WindowThemeState::refresh(design::Instant now) {
    state_ = design::design_state();
    if (id_ == 0) {
        themed_ = state_.light_mode ? state_.light : state_.dark;
        target_ = themed_;
    } else {
        const design::WindowKey key{id_};
        // Every shown window keeps a record, so that its next change fades;
        // a window without a cover reports no tint.
        design::set_window_art(key, design::window_art(key), now);
        const design::WindowTheme record = design::window_palette(key, now);
        themed_ = design::theme_blend(record, now);
        target_ = record.to;
    }
    light_ = controls_light(themed_);
    Q_EMIT changed();
}

}  // namespace zyv::panel_kit
