#include "panel_kit/theme/window_theme_state.h"

#include <QCoreApplication>
#include <QQuickWindow>

#include "design/state/token_access.h"
#include "panel_kit/theme/controls_palette.h"
#include "panel_kit/theme/theme.h"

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
    fill_unscoped();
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
    fill_unscoped();
    Q_EMIT changed();
}

void WindowThemeState::fill_unscoped() {
    const float factor = design::translucency_factor(nullptr, shows_backdrop_, state_);
    for (std::size_t i = 0; i < unscoped_.size(); ++i)
        unscoped_[i] = to_qcolor(design::token_from(design::Token(i), themed_, nullptr, factor));
}

}  // namespace zyv::panel_kit
